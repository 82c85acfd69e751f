#include "corpus/frame/internal_editor.h"

#include <QDir>
#include <QPointer>
#include <QTextDocument>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/storage_area.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
QPointer<frm_RTF_HTM> &shownEditor() {
  static QPointer<frm_RTF_HTM> editor;
  return editor;
}
}  // namespace

TextControl *openEditorText() { return shownEditor() ? shownEditor()->ThisTextCtrl : nullptr; }

void installInternalEditor(CorpusMainWindow &window) {
  frm_RTF_HTM::setPreparer([](frm_RTF_HTM &editor) {
    shownEditor() = &editor;
    SharedWindowKeys::install(&editor);
    // Text written in the editor counts as a change of the storage
    // contents, so the exit asks about them.
    QObject::connect(editor.ThisTextCtrl->document(), &QTextDocument::contentsChanged, &editor,
                     [] { storageState().altered = 1; });
  });
  QPointer<CorpusMainWindow> w(&window);
  CorpusCommands::shared().provide(QStringLiteral("InternalEditor"), [w] {
    // One editor at a time: Ctrl+E inside it finds it open.
    if (!w || shownEditor()) return;
    const QString before = QDir::currentPath();
    Host &host = Host::current();
    host.setValue(QStringLiteral("TextWindowFile"), QStringLiteral("Untitled.rtf"));
    host.setValue(QStringLiteral("TextWindowMode"), 1);
    frm_RTF_HTM::showModal(w);
    shownEditor() = nullptr;
    QDir::setCurrent(before);
  });
}

void showStorageForEditor(CorpusMainWindow &window) {
  if (frmClipTmp::isOpen()) return;
  StorageState &s = storageState();
  const QString deposit = Host::current().value(QStringLiteral("ClipDepositText")).toString();
  Host::current().setValue(QStringLiteral("ClipDepositText"), QString());
  if (deposit.isEmpty()) {
    s.mode = storagemode::ForEditor;
  } else {
    s.mode = storagemode::AddRtf;
    s.addText = deposit;
  }
  frmClipTmp::showModal(s, window.settings, window.fileDialog, openEditorText() ? openEditorText()->window() : &window,
                        openEditorText());
}

}  // namespace vh::corpus
