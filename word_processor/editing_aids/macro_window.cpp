#include "word_processor/editing_aids/macro_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_receivers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/macro_interpreter.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {

QString programFile(const char *name) { return QDir(G().programFolder).filePath(QLatin1String(name)); }
QString macroPath() { return Host::current().setting(QStringLiteral("MacroFile")).toString(); }
// "Use &smart quotes when typing".
constexpr int kSmartQuotesLine = 49;
// Whose text the storage area serves while the macro editor opened it.
constexpr int kMacroTextClipCode = 11;

}  // namespace

QString macroCommandListPath() { return programFile("VH_Scribe_MacroCommands.lst"); }

QString ExpandCounter(const QString &text, int runCounter) { return expandMacroCounter(text, runCounter); }

frmMacroFunction::frmMacroFunction(QWidget *parent) : MacroFrame(macroCommandListPath(), parent) {
  Options o;
  o.askBeforeDroppingChanges = true;
  o.keepEmptyCommandLines = true;
  o.reportEmptyMacroPath = true;
  o.alteredText = QStringLiteral("Text altered");
  o.fillingDockKeys = true;
  o.inchRuler = true;
  // Every half inch, the stops the ruler marks.
  o.tabStopTwips = 720;
  o.commandButtons = true;
  o.statusPictures = true;
  o.newQuestion = QStringLiteral("Start a new macro?\r\nChoose \"No\" to save present macro.");
  setOptions(o);
  panelFolder->setToolTip(QStringLiteral("Current directory"));
  panelAltered->setToolTip(QStringLiteral("State of current text"));
  setAttribute(Qt::WA_DeleteOnClose);
  ApplyWindowStyle(this);
}

void frmMacroFunction::mnuStartMacro_Click() {
  if (running_) return;
  Host &h = Host::current();
  if (h.setting(QStringLiteral("MacroConfirmStart"), 0).toInt() == 1 &&
      msgBox(QStringLiteral("Execute this macro now?\r\n\r\nWarning! Save a text before using a macro on it."),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes) {
    setRanOnce();
    txtMacro->setFocus();
    return;
  }
  Global &g = G();
  // Only lines a line end closes are read: a last line without one is not run.
  const QStringList lines = parseMacroLines(macroText(), g.settings.number(kSmartQuotesLine) == 1, true);
  g.MacroRunning = true;
  running_ = true;
  stop_ = false;
  cmdStopMacro->setEnabled(true);
  txtMacroExecution->clear();
  showLog(true);

  MacroHooks hooks;
  hooks.activeText = []() -> TextControl * {
    DocumentWindowBase *doc = ActiveDocument();
    return doc ? doc->TXTextControl1 : nullptr;
  };
  hooks.activeCaption = [] {
    DocumentWindowBase *doc = ActiveDocument();
    return doc ? doc->caption() : QString();
  };
  hooks.newText = [](const QString &title) {
    // A running macro names its new texts (the new-document routine reads
    // the name while the macro runs).
    G().NewDocumentName = title;
    if (DocumentWindowBase *w = NewUntitledDocument()) {
      w->showDocument();
      if (w->TXTextControl1) w->TXTextControl1->setFocus();
    }
    G().NewDocumentName.clear();
  };
  hooks.switchText = [](const QString &caption) {
    for (int slot = 1; slot <= G().DocumentWindows.size(); ++slot) {
      DocumentWindowBase *w = DocumentInSlot(slot);
      if (w && w->caption().compare(caption, Qt::CaseInsensitive) == 0) {
        QApplication::processEvents();
        w->showDocument();
        if (w->TXTextControl1) w->TXTextControl1->setFocus();
        return true;
      }
    }
    return false;
  };
  hooks.log = [this](const QString &l) { txtMacroExecution->appendPlainText(l); };
  hooks.markAltered = [] {
    MarkActiveTextAltered();
    if (DocumentWindowBase *doc = ActiveDocument(); doc && doc->TXTextControl1)
      doc->TXTextControl1->setDataChanged(true);
  };
  hooks.stopRequested = stopTestTakingInput(stop_);
  hooks.confirmEachStep = h.setting(QStringLiteral("MacroConfirmEachStep"), 0).toInt() == 1;
  hooks.smartQuotes = g.settings.number(kSmartQuotesLine) == 1;
  // The tab width that the tab-width and indent windows set, not the
  // default they keep for the next start.
  hooks.tabWidthTwips = g.IndentStep > 0 && g.IndentStep < 31680 ? g.IndentStep : 720;
  const qint64 offset = g.settings.number(line::SuperscriptOffset);
  hooks.superscriptTwips = offset > 0 && offset < 1440 ? int(offset) : 60;
  hooks.wideCounts = true;
  hooks.paragraphCommands = true;
  hooks.takenLineLoggedOnce = true;
  hooks.repeatStartLoggedAsWord = true;
  hooks.moveHomeOnFirstLine = true;
  hooks.richClipboard = true;
  const MacroEnd end = MacroInterpreter(hooks).run(lines);

  cmdStopMacro->setEnabled(false);
  if (end == MacroEnd::Stopped)
    msgBox(QStringLiteral("Macro terminated by user."), mb::OkOnly | mb::Critical, QString(), this);
  showLog(false);
  setRanOnce();
  running_ = false;
  stop_ = false;
  g.MacroRunning = false;
  txtMacro->setFocus();
}

void frmMacroFunction::cmdStopMacro_Click() {
  if (running_) stop_ = true;
}

void frmMacroFunction::reject() {
  if (running_) {
    stop_ = true;
    return;
  }
  MacroFrame::reject();
}

void frmMacroFunction::mnuHelp_Click() {
  const QString path = programFile("VH_Scribe_MacroHelp.rtf");
  if (!QFileInfo(path).isFile()) {
    ReportMissingFile(path, 0);
    return;
  }
  text_viewer::frmShowText::showFile(path, this);
  txtMacro->setFocus();
}

void frmMacroFunction::mnuInfo_Click() { ShowFileInfo(macroPath(), nullptr); }

void frmMacroFunction::mnuSettings_Click() {
  frmMacroSettings::showModal(this);
  txtMacro->setFocus();
}

void frmMacroFunction::cmdSurveyFiles_Click() { Host::current().runSmallExplorer(FolderOfActiveText()); }

void frmMacroFunction::cmdExplorer_Click() {
  const QString keep = QDir::currentPath();
  const QString folder = ActiveDocument() ? FolderOfActiveText() : QString();
  ExploreFolder(!folder.isEmpty() && QFileInfo(folder).isDir() ? folder : keep);
  QDir::setCurrent(keep);
}

void frmMacroFunction::cmdWordList_Click() {
  const QString word = PickWordFromList(this);
  txtMacro->setFocus();
  if (!word.isEmpty()) txtMacro->insertPlainText(word);
}

void frmMacroFunction::showCumulativeClipboard() {
  // The storage area inserts under the code its opener gives; the macro
  // text is plain, so it takes the plain text of the insertion.
  TextControl taken;
  registerTextReceiver(kMacroTextClipCode, [&taken] { return TextReceiver{&taken, {}, true}; });
  Host &h = Host::current();
  h.setValue(QStringLiteral("ClipInsertTarget"), kMacroTextClipCode);
  h.setValue(QStringLiteral("ClipDepositText"), QString());
  h.showStorageArea();
  unregisterTextReceiver(kMacroTextClipCode);
  h.setValue(QStringLiteral("ClipInsertTarget"), -1);
  txtMacro->setFocus();
  if (!taken.text().isEmpty()) txtMacro->insertPlainText(taken.text());
}

void frmMacroFunction::showClipboardViewer() { pasteFromClipboardViewer(ViewAndPasteForm{}); }

QString frmMacroFunction::askMacroFile(const QString &title, bool save) {
  const QString keep = QDir::currentPath();
  const QString chosen = PickFileFromTree(this, title, QStringLiteral("*.mcf"), macroPath(), save);
  QDir::setCurrent(keep);
  return chosen;
}

namespace {
QPointer<frmMacroFunction> &openEditor() {
  static QPointer<frmMacroFunction> open;
  return open;
}
}  // namespace

frmMacroFunction *openMacroEditor() { return openEditor(); }

frmMacroFunction *showMacroEditor(QWidget *parent) {
  QPointer<frmMacroFunction> &open = openEditor();
  if (!open) {
    open = new frmMacroFunction(parent);
    open->LoadMacroFile();
    open->ReadCommandList();
    if (open->lstMacroCommands->count() > 0) open->lstMacroCommands->setCurrentRow(0);
  }
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}


}  // namespace vh::scribe
