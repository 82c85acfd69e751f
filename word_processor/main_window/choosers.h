#pragma once
// The small windows that pick one operation from a fixed list: "More
// commands" (frmMoreCommands, Alt+M) and the choosers behind Ctrl+F
// (frmFindOpSelect), paste (frmPasteOpSelect) and Ctrl+G
// (frmCtrlGOpSelect), and the goto options (frmCtrl_G).  None runs a
// command: each leaves the chosen row in DialogStatus (More commands also
// in ChosenCommand) and closes; the command that opened it runs the row.
// Esc runs nothing: every chooser opens with DialogStatus 0.

#include <QDialog>
#include <QFont>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace vh::scribe {

// The side-grid font the choosers and the main-commands window share
// (settings lines 1097 to 1099) over `base`.
QFont sideGridFont(const QFont &base);

// The family of the three choosers: a grid of numbered rows, a click or
// Space or Enter chooses, Esc closes with 0; the check box (when there is
// one) switches its settings line at once.
class OperationChooser : public QDialog {
 public:
  OperationChooser(const QString &name, const QString &title, const QStringList &captions, int captionWidth,
                   const QString &switchCaption, int switchLine, int openingRow, QWidget *parent);
  QTableWidget *grdOperations = nullptr;
  QCheckBox *chkSwitch = nullptr;  // none in the paste chooser
  virtual void Choose(int row);
  // The cell the pointer left: the grid's colour back, the row's caption
  // no longer selected.
  void LeaveCell();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  int hoveredRow_ = -1, hoveredColumn_ = -1;
};

class frmFindOpSelect : public OperationChooser, public ModalDriver<frmFindOpSelect> {
 public:
  explicit frmFindOpSelect(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  void Choose(int row) override;
};
const QStringList &findOperationCaptions();

class frmPasteOpSelect : public OperationChooser, public ModalDriver<frmPasteOpSelect> {
 public:
  explicit frmPasteOpSelect(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
};
const QStringList &pasteOperationCaptions();

class frmCtrlGOpSelect : public OperationChooser, public ModalDriver<frmCtrlGOpSelect> {
 public:
  explicit frmCtrlGOpSelect(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  void Choose(int row) override;
};
const QStringList &gotoOperationCaptions();

class frmMoreCommands : public QDialog, public ModalDriver<frmMoreCommands> {
 public:
  explicit frmMoreCommands(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QTableWidget *igCommands = nullptr;
  void Proceed();
  void Exit();
  void SpecialCommands();
  // "Command" and "Key" share the grid's width 4 to 2: of 92 parts when
  // the grid is first laid out, of 96 on every later resize.
  void SetColumnWidths(int parts);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Every way out (Esc on a button as well) keeps the grid's row.
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;

 private:
  bool columnsLaidOut_ = false;
};
struct MoreCommandRow {
  const char *command;
  const char *key;
};
const QList<MoreCommandRow> &moreCommandRows();

class frmCtrl_G : public QDialog, public ModalDriver<frmCtrl_G> {
 public:
  explicit frmCtrl_G(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QRadioButton *optGotoSection, *optToggleOutlineText, *optComment, *optToCMarker, *optJokerString;
  QRadioButton *optGotoSection2, *optComment2, *optToCMarker2, *optJokerString2;
  QLineEdit *txtCommentMarker, *txtJokerString;
  QLabel *lblCommentMarkerColour, *lblCommentMarkerColourBack;
  class QPushButton *cmdCommentMarkerColour, *cmdColourBack, *cmdOK;
  void StoreChoices();

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  bool stored_ = false;
};

}  // namespace vh::scribe
