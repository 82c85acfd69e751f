#pragma once
// frmFoundry, "VH Foundry": the fields of a new dBASE table in a list of 80
// rows, edited one by one in the field editor frmInput or taken from a
// model table, and written as an empty table; its help and its exit.

#include <QDialog>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <QStyle>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"
#include "report_forms/new_table/field_rows.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace vh::foundry {

inline constexpr char kProgramTitle[] = "VH_Foundry";
inline constexpr char kWindowCaption[] = "VH Foundry";

// The field editor: the values of one row in, the accepted values out.
class frmInput : public QDialog, public ModalDriver<frmInput> {
 public:
  // `check` says why values cannot be accepted ("" when they can).
  frmInput(const FieldRow &row, std::function<QString(const FieldRow &)> check, QWidget *parent = nullptr);
  // The accepted values, or nullopt when the editor was cancelled.
  static std::optional<FieldRow> edit(const FieldRow &row, std::function<QString(const FieldRow &)> check,
                                      QWidget *parent = nullptr);

  void Accept();
  // The values as the controls show them, trimmed.
  FieldRow values() const;

  QLineEdit *txtFieldName;
  QListWidget *lstFieldType;
  QComboBox *cboFieldLength, *cboFieldDecimal;
  QPushButton *cmdProceed;
  QAction *mnuAccept, *mnuCancel;
  bool accepted = false;

 private:
  void nameEdited(const QString &text);
  void typeChosen();
  std::function<QString(const FieldRow &)> check_;
};

class frmFoundry : public QMainWindow {
  Q_OBJECT
 public:
  frmFoundry();
  ~frmFoundry() override;

  QString CurrentTablePath;
  bool StructureAltered = false;
  QString HelpFilePath;
  QString ModelPath;

  void startUp();
  QAction *action(const QString &name) const;

  // --- Commands ---
  void FillFieldRows();
  void EditSelectedField();
  // True when the table was written.
  bool SaveStructure();
  void LoadModelDatabase();
  void ShowHelpText();
  // Runs the exit sequence once; the window closes when it answers Yes.
  void RequestExit();

  QList<FieldRow> rows() const;
  void setRow(int index, const FieldRow &row);
  int selectedRow() const;

  QTreeWidget *ListView1;
  QLabel *cntFieldNumber;
  QLineEdit *txtDbName;
  QGroupBox *frameMain;
  QPushButton *cmdQuit, *cmdHelp, *cmdSave, *cmdModelDb, *cmdEdit;

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The save question; -1 cancel, 0 no, 1 yes.
  int askToSave();
  bool ConfirmExit();
  void showSelectedNumber(int row);
  QAction *addCommand(const char *name, const QString &caption, std::function<void()> handler);
  QPushButton *addButton(const char *name, const QString &tip, QStyle::StandardPixmap icon, QAction *command);

  QList<QAction *> commands_;
  bool exitRunning_ = false;
  bool exitApproved_ = false;
};

}  // namespace vh::foundry
