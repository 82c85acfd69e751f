#include "corpus/frame/corpus_host.h"

#include "common/file_dialogs/shared_file_windows.h"
#include "common/core/control_helpers.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {

// The roles of the shared windows the program opens, on its lines; an
// unbound role reads as its fallback.
CorpusHost::CorpusHost(CorpusMainWindow &window) : window_(window) {
  installSharedFileWindows(*this);
  setSettingsStore(&window.settings.lines());
  WebListLines web;
  web.file = 69;
  web.top = 504, web.left = 505, web.width = 506, web.height = 507;
  web.browser1 = 508, web.browser2 = 509, web.browser3 = 510, web.choice = 511;
  bindWebListLines(*this, web);
  // The file interface's window for the name of a file to save.
  bindSetting(QStringLiteral("FileNameEntry.Width"), 393);
  bindSetting(QStringLiteral("FileNameEntry.FontSize"), 394);
}

QWidget *CorpusHost::mainWindow() const { return &window_; }

void CorpusHost::showOptionUnavailable() { ShowOptionNotAvailable(); }

void CorpusHost::showStorageArea() { showStorageForEditor(window_); }

void CorpusHost::showClipboardViewer() {
  // The internal editor asks to view the clipboard and paste from it.
  TextControl *editor = openEditorText();
  if (!editor) return showOptionUnavailable();
  DialogResult = frmViewAndPaste::showFor(*editor, corpusViewAndPasteForm(), editor->window());
}

void CorpusHost::showWebsiteList() { ShowWebsiteListWindow(&window_); }

void CorpusHost::showClock() { CorpusCommands::shared().run(QStringLiteral("ShowClock")); }

}  // namespace vh::corpus
