#pragma once
// frmMacroFunction, "Macro key = <Alt-D>": the shared macro window with the
// text tool's interpreter started against the active text, its help, file
// information and held word list.  Modeless, one at a time.

#include "common/text_windows/macro_frame.h"
#include "common/text_windows/macro_interpreter.h"

namespace vh::workbench {

class Workbench;

class frmMacroFunction : public MacroFrame {
  Q_OBJECT
 public:
  explicit frmMacroFunction(Workbench &wb, QWidget *parent = nullptr);
  ~frmMacroFunction() override;

  void mnuStartMacro_Click() override;
  void cmdStopMacro_Click() override;
  void mnuHelp_Click() override;
  void mnuInfo_Click() override;
  void mnuSettings_Click() override;
  void cmdSurveyFiles_Click() override;
  void cmdWordList_Click() override;
  void showCumulativeClipboard() override;
  void showClipboardViewer() override;
  QString askMacroFile(const QString &title, bool save) override;
  bool running() const override { return running_; }

 protected:
  void reject() override;

 private:
  Workbench &wb_;
  bool running_ = false;
  bool stop_ = false;
};

// Opens the window, or brings the open one to the front.
void showMacroWindow(Workbench &wb);

}  // namespace vh::workbench
