#include "text_tool/analysis/macro_window.h"
#include "common/text_windows/macro_settings_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/show_text_window.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench_host.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {

QString macroFolderFile(const char *name) { return QDir(programFolder()).filePath(QLatin1String(name)); }

}  // namespace

frmMacroFunction::frmMacroFunction(Workbench &wb, QWidget *parent)
    : MacroFrame(macroFolderFile("VH_Workbench_MacroCommands.lst"), parent), wb_(wb) {
  LoadMacroFile();
  ReadCommandList();
}

frmMacroFunction::~frmMacroFunction() = default;

void frmMacroFunction::mnuStartMacro_Click() {
  if (running_) return;
  if (wb_.settings.number(line::ConfirmMacroStart) == 1 &&
      msgBox(QStringLiteral("Execute this macro now?\r\n\r\nWarning! Save a text before using a macro on it."),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  // Quoted lines type typographic quotes where typing would.  Only a line
  // its line end closes runs: one still being typed at the end does not.
  const QStringList lines =
      parseMacroLines(txtMacro->toPlainText(), wb_.settings.number(line::SmartQuotesWhenTyping) == 1, true);
  wb_.MacroRunning = true;
  running_ = true;
  stop_ = false;
  cmdStopMacro->setEnabled(true);
  txtMacroExecution->clear();
  showLog(true);

  MacroHooks hooks;
  hooks.activeText = [this]() -> TextControl * {
    DocumentWindow *doc = wb_.activeDocument();
    return doc ? doc->rtfRichTextBox1 : nullptr;
  };
  hooks.activeCaption = [this] {
    DocumentWindow *doc = wb_.activeDocument();
    return doc ? doc->Caption() : QString();
  };
  hooks.newText = [this](const QString &title) {
    // The new text stays untitled, so a plain save asks for a name.
    const DocumentWindow *before = wb_.activeDocument();
    wb_.StartNewText();
    DocumentWindow *made = wb_.activeDocument();
    if (made && made != before && made->Tag > 0 && made->Tag < wb_.DocSlots.size())
      wb_.DocSlots[made->Tag].macroTitle = title;
  };
  hooks.switchText = [this](const QString &caption) {
    for (int s = 1; s < wb_.DocSlots.size(); ++s) {
      DocumentWindow *w = wb_.windowOfSlot(s);
      if (w && (w->Caption().compare(caption, Qt::CaseInsensitive) == 0 ||
                (!wb_.DocSlots[s].macroTitle.isEmpty() &&
                 wb_.DocSlots[s].macroTitle.compare(caption, Qt::CaseInsensitive) == 0))) {
        wb_.main().showDocument(w);
        return true;
      }
    }
    return false;
  };
  hooks.log = [this](const QString &line) { txtMacroExecution->appendPlainText(line); };
  hooks.markAltered = [this] { wb_.MarkTextAltered(wb_.activeDocument()); };
  hooks.stopRequested = stopTestTakingInput(stop_);
  hooks.confirmEachStep = wb_.settings.number(line::ConfirmMacroSteps) == 1;
  const double tab = wb_.settings.lines().value(line::TabWidth).toDouble();
  hooks.tabWidthTwips = tab > 0 ? int(tab) : 720;
  const qint64 offset = wb_.settings.number(line::SuperscriptOffset);
  hooks.superscriptTwips = offset > 0 ? int(offset) : 60;
  MacroInterpreter interpreter(hooks);
  const MacroEnd end = interpreter.run(lines);

  cmdStopMacro->setEnabled(false);
  if (end == MacroEnd::Stopped) {
    QApplication::beep();
    msgBox(QStringLiteral("Macro terminated by user."), mb::OkOnly | mb::Critical, QString(), this);
  }
  showLog(false);
  setRanOnce();
  running_ = false;
  wb_.MacroRunning = false;
  txtMacro->setFocus();
}

void frmMacroFunction::cmdStopMacro_Click() {
  if (running_) stop_ = true;
}

QString frmMacroFunction::askMacroFile(const QString &title, bool save) {
  return askFileFromTree(title, QStringLiteral("*.mcf"), wb_.settings.text(line::MacroFile), save);
}

void frmMacroFunction::mnuInfo_Click() { ShowFileInfo(wb_, wb_.settings.text(line::MacroFile), true); }
// The run options, without the word processor's Alt+D choices; the survey
// of files and the clipboard view are not part of this installation.
void frmMacroFunction::mnuSettings_Click() { frmMacroSettings::showModal(this, false); }
void frmMacroFunction::cmdSurveyFiles_Click() { ShowOptionUnavailable(); }
void frmMacroFunction::showCumulativeClipboard() {
  // Nothing is deposited from here; the clipboard's inserts go into the
  // macro text.
  Host &host = Host::current();
  host.setValue(QStringLiteral("ClipDepositText"), QString());
  host.setValue(QStringLiteral("ClipInsertTarget"), 11);
  host.setValue(QStringLiteral("ClipMacroEditor"), QVariant::fromValue<QObject *>(txtMacro));
  host.showStorageArea();
  host.setValue(QStringLiteral("ClipMacroEditor"), QVariant());
  txtMacro->setFocus();
}
void frmMacroFunction::showClipboardViewer() { pasteFromClipboardViewer(workbenchClipboardViewForm()); }

void frmMacroFunction::mnuHelp_Click() {
  const QString path = macroFolderFile("VH_Workbench_MacroHelp.rtf");
  // The viewer loads the file as rich text; a missing one is named and the
  // window stays empty.
  frmShowText::showModalFile(path, this);
}

void frmMacroFunction::cmdWordList_Click() {
  HeldWordListHooks hooks;
  hooks.mainWindow = &wb_.main();
  const QString word = frmHoldWordList::pickEntry(wb_.HeldWordList, hooks, this);
  if (!word.isEmpty()) txtMacro->insertPlainText(word);
}

void frmMacroFunction::reject() {
  if (running_) {
    stop_ = true;
    return;
  }
  MacroFrame::reject();
}

void showMacroWindow(Workbench &wb) {
  if (wb.MacroWindow) {
    wb.MacroWindow->raise();
    wb.MacroWindow->activateWindow();
    return;
  }
  auto *w = new frmMacroFunction(wb, &wb.main());
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setWindowFlag(Qt::Tool);
  wb.MacroWindow = w;
  w->show();
}

}  // namespace vh::workbench

#include "moc_macro_window.cpp"
