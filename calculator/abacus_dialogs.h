#pragma once
// The calculator's other windows: the modeless running total, history and
// keypad windows, and the small modal dialogs.  Each hands its answer back
// through the shared values (DialogAnswer, the settings).

#include <QDialog>
#include <QMainWindow>

#include "calculator/abacus_logic.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vh::abacus {

class frmCalc;

// "Set decimal precision": 0 to 8 decimals.
class frmDecimalPrecision : public QDialog, public ModalDriver<frmDecimalPrecision> {
 public:
  explicit frmDecimalPrecision(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QListWidget *List1;
  QPushButton *cmdAccept, *cmdClose;
  void Accept();
};

// "Specify Excel file for grid data".
class frmAskExcel : public QDialog, public ModalDriver<frmAskExcel> {
 public:
  explicit frmAskExcel(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QLineEdit *txtExcelFileName;
  QLabel *lblExcelFileFolder;
  QPushButton *cmdFolder, *cmdProceed, *cmdCancel;
  QRadioButton *optAll, *optSelected;
  void SpecifyFolder();

 protected:
  void done(int r) override;
};

// The comment of the grid's current row (G().CommentText).
class frmEditComment : public QDialog, public ModalDriver<frmEditComment> {
 public:
  explicit frmEditComment(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QLineEdit *txtName;
  QPushButton *cmdAccept, *cmdReject;
};

// "Find string in textbox".
class frmFindString : public QDialog, public ModalDriver<frmFindString> {
 public:
  explicit frmFindString(frmCalc *main);
  static void showModal(frmCalc *main);
  QLineEdit *txtStrToFind;
  QPushButton *cmdFind, *cmdTop, *cmdClose;

 protected:
  void done(int r) override;

 private:
  frmCalc *main_;
};

// The running total's edit dialog (G().NoteAmount, G().NoteDescription).
class frmEditNote : public QDialog, public ModalDriver<frmEditNote> {
 public:
  explicit frmEditNote(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QLineEdit *Text1, *Text2;
  QPushButton *cmdAccept, *cmdReject;
};

class frmRunningTotal : public QMainWindow {
 public:
  explicit frmRunningTotal(frmCalc *main);
  QListWidget *List1, *List2;
  QLineEdit *Text1, *Text2;
  QLabel *Label1;
  QCheckBox *chkAutoLoadRunningCount;
  QPushButton *cmdAddToList;
  QToolButton *cmdLoad, *cmdSave, *cmdExit, *cmdExcel, *cmdClip, *cmdFullClip, *cmdDelete, *cmdUpArrow,
      *cmdDownArrow, *cmdCentreScreen;
  double Total = 0;

  QList<RunningRow> rows() const;
  void RecalculateTotal();
  void AddItemToList();
  void ReplaceCurrentItem();
  void EditItem();
  void DeleteItem(bool ask);
  void MoveItem(int step);
  void CopyTotal();
  void CopyListAndTotal();
  void SaveList();
  void LoadList();
  bool LoadListFile(const QString &path);
  bool WriteListFile(const QString &path);
  void SetColour();
  void ApplyColour();
  void PlaceOverMain();
  void MakeExcelSheet();

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void selectRow(int row);
  void comeBack();
  frmCalc *main_;
};

class frmHistory : public QMainWindow {
 public:
  explicit frmHistory(frmCalc *main);
  QListWidget *List1;
  QToolButton *cmdExit, *cmdBackColour, *cmdAcceptTo1, *cmdAcceptTo2, *cmdClear, *cmdClipboard;
  void FillOperationsList();
  void ValueToOperand(int which);
  void ListToClipboard();
  void ClearHistory();
  void SetColour();
  void ApplyColour();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  frmCalc *main_;
};

class frmCalculator : public QMainWindow {
 public:
  explicit frmCalculator(frmCalc *main);
  QPushButton *Number[10];
  QPushButton *Operator[5];
  QPushButton *Decimal, *Percent;
  QToolButton *CancelEntry, *cmdExit, *cmdBackColour, *cmdClip, *cmdCopyToTextBox;
  QLabel *Readout, *lblOperand, *lblOperator, *lblSecondOperand;
  QGroupBox *Frame2;
  Keypad pad;
  void refresh();
  void press(const std::function<void()> &step);
  void OperatorKey(int index);
  void ToClipboard();
  void ToTextBox();
  void SetColour();
  void ApplyColour();

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  frmCalc *main_;
};

// Paints a window and those of its controls whose names pass `keep`.
void paintWindow(QWidget *window, long colour, const std::function<bool(QWidget *)> &paints);

}  // namespace vh::abacus
