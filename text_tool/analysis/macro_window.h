#pragma once
// frmMacroFunction, "Macro key = <Alt-D>": the macro text beside the list
// of commands, started against the active text; while it runs an
// execution log stands in its place.  Modeless, one at a time.

#include <QDialog>

#include "text_tool/analysis/macro_interpreter.h"

class QLabel;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace vh::workbench {

class Workbench;

class frmMacroFunction : public QDialog {
  Q_OBJECT
 public:
  explicit frmMacroFunction(Workbench &wb, QWidget *parent = nullptr);
  ~frmMacroFunction() override;

  QMenuBar *menuBar;
  QPlainTextEdit *txtMacro, *txtMacroExecution;
  QListWidget *lstMacroCommands;
  QLabel *lblMacroFile;
  QPushButton *cmdStartMacro, *cmdStopMacro, *cmdHelp, *cmdSurveyFiles, *cmdExit;

  void mnuStartMacro_Click();
  void cmdStopMacro_Click();
  void mnuViewExecution_Click();
  void mnuNew_Click();
  void mnuLoad_Click();
  void mnuSave_Click();
  void mnuHelp_Click();
  void cmdWordList_Click();
  void LoadMacroFile();
  void ReadCommandList();
  bool running() const { return running_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void reject() override;

 private:
  Workbench &wb_;
  bool running_ = false;
  bool stop_ = false;
  bool ranOnce_ = false;
};

// Opens the window, or brings the open one to the front.
void showMacroWindow(Workbench &wb);

}  // namespace vh::workbench
