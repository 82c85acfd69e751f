#pragma once
// frmMacroFunction, "Macro key = <Alt-D>", in the word processor: the
// suite's macro frame with the program's command list
// (VH_Scribe_MacroCommands.lst), help, file information, word list and
// settings; frmMacroSettings (the run options and what Alt+D starts) is
// the suite's, in common/text_windows.
// "&Start macro" runs the macro through the suite's macro interpreter
// against the active document.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/macro_settings_window.h"
#include "common/text_windows/macro_frame.h"

class QCheckBox;
class QRadioButton;

namespace vh::scribe {

// The command list beside the program.
QString macroCommandListPath();
// The first "^n" (any case) replaced by the run counter; a text without
// one unchanged.
QString ExpandCounter(const QString &text, int runCounter);

class frmMacroFunction : public MacroFrame {
  Q_OBJECT
 public:
  explicit frmMacroFunction(QWidget *parent = nullptr);

  void mnuStartMacro_Click() override;
  void cmdStopMacro_Click() override;
  bool running() const override { return running_; }
  // Esc while a macro runs stops it; the window stays.
  void reject() override;
  void mnuHelp_Click() override;
  void mnuInfo_Click() override;
  void mnuSettings_Click() override;
  void cmdSurveyFiles_Click() override;
  // The folder of the active text, or the current one when it has none.
  void cmdExplorer_Click() override;
  void cmdWordList_Click() override;
  QString askMacroFile(const QString &title, bool save) override;
  // Ctrl+Y: the storage area, whose insert commands put its text into the
  // macro text.
  void showCumulativeClipboard() override;
  // Ctrl+Alt+V: the clipboard viewer, which pastes into the macro text.
  void showClipboardViewer() override;

 private:
  bool running_ = false;
  bool stop_ = false;
};

// Opens the editor modeless, or brings the open one to the front.
frmMacroFunction *showMacroEditor(QWidget *parent);
// The open editor, nullptr when there is none.
frmMacroFunction *openMacroEditor();

}  // namespace vh::scribe
