#include "word_processor/lists_and_settings/auto_reload_window.h"

#include <QFileInfo>

#include "common/core/host.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_settings.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

AutoReloadForm scribeAutoReloadForm() {
  AutoReloadForm form;
  form.program = QFileInfo(programFolder() + QStringLiteral("/VH_Scribe")).absoluteFilePath();
  // Open documents with a text and a name of their own.
  form.loadedTexts = [] {
    QStringList out;
    for (int slot = 1; slot <= G().DocumentSlots.size(); ++slot) {
      DocumentWindowBase *w = DocumentInSlot(slot);
      if (w && w->TXTextControl1 && w->TXTextControl1->textLength() > 0 &&
          !w->caption().contains(QLatin1String("Untitled")))
        out << w->caption() + QStringLiteral(" | ") + QString::number(w->TXTextControl1->selStart());
    }
    return out;
  };
  form.pickFile = [](QWidget *parent, const QString &title, const QString &pattern, const QString &proposed, bool save) {
    return PickFileFromTree(parent, title, pattern, proposed, save);
  };
  form.reportWriteFailure = [](const QString &path, const QString &reason) { ReportFileError(path, false, reason, true); };
  form.reportMissing = [](const QString &path) { ReportMissingFile(path, 0); };
  form.activeFolder = [] { return FolderOfActiveText(); };
  form.smallExplorer = [](const QString &folder) { OpenSmallExplorer(folder); };
  return form;
}

void ShowAutoReloadWindow(QWidget *owner) {
  Host::current().DialogResult = 0;
  const QStringList entries = frmAutoReload::showModal(scribeAutoReloadForm(), owner);
  // Texts that open by themselves at the next start need no window then.
  if (G().settings.number(line::AutoReloadAtStart) == 1) G().settings.set(line::StartWindow, 0);
  if (Host::current().DialogResult != 33) return;
  bool opened = false;
  for (const QString &entry : entries) {
    if (entry.isEmpty()) continue;
    const QString path = autoReloadEntryPath(entry);
    if (!QFileInfo(path).isFile()) continue;
    LoadTextFiles(path);
    if (DocumentWindowBase *w = ActiveDocument(); w && SameFile(w->caption(), path)) {
      const int caret = autoReloadEntryCaret(entry);
      if (caret < w->TXTextControl1->textLength()) w->TXTextControl1->setSelStart(caret);
      opened = true;
    }
  }
  if (opened && G().frame) {
    G().frame->ListLoadedDocuments();
    ChooseLoadedText();
  }
}

}  // namespace vh::scribe
