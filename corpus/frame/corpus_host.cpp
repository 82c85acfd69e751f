#include "corpus/frame/corpus_host.h"

#include "common/core/control_helpers.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {

// None of the shared windows the program opens reads a setting by role, so
// no role is bound; an unbound role reads as its fallback.
CorpusHost::CorpusHost(CorpusMainWindow &window) : window_(window) {
  setSettingsStore(&window.settings.lines());
}

QWidget *CorpusHost::mainWindow() const { return &window_; }

void CorpusHost::showOptionUnavailable() { ShowOptionNotAvailable(); }

void CorpusHost::showStorageArea() { showStorageForEditor(window_); }

void CorpusHost::showClipboardViewer() {
  // The internal editor asks to view the clipboard and paste from it.
  TextControl *editor = openEditorText();
  if (!editor) return showOptionUnavailable();
  DialogResult = frmViewAndPaste::showFor(*editor, editor->window());
}

void CorpusHost::showClock() { CorpusCommands::shared().run(QStringLiteral("ShowClock")); }

}  // namespace vh::corpus
