#include "word_processor/lists_and_settings/recent_files_command.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/host.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/lists_and_settings/topical_list_command.h"

namespace vh::scribe {

namespace {

// The window's table: slot 0 unused, slots 1 to 1,024 the entries.
QStringList tableFromRecentList(const RecentList &recent) {
  QStringList table(kRecentLimit + 2);
  for (int i = 0; i < recent.entries.size() && i < kRecentLimit; ++i) table[i + 1] = recent.entries[i];
  return table;
}

// Blanked slots stay blank in memory; the list file leaves them out.
void recentListFromTable(RecentList &recent, const QStringList &table) {
  QStringList entries;
  for (int slot = 1; slot <= kRecentLimit && slot < table.size(); ++slot) entries.append(table[slot]);
  while (!entries.isEmpty() && entries.last().isEmpty()) entries.removeLast();
  recent.entries = entries;
}

}  // namespace

void OpenRecentFiles(const QStringList &files, const QList<qint64> &carets) {
  Global &g = G();
  QStringList missing;
  bool opened = false;
  for (int i = 0; i < files.size(); ++i) {
    const QString &path = files[i];
    if (!QFileInfo(path).isFile()) {
      missing.append(QDir::toNativeSeparators(path));
      continue;
    }
    if (const int slot = SlotHoldingFile(path); slot > 0) {
      if (DocumentWindowBase *w = DocumentInSlot(slot)) w->showDocument();
      continue;
    }
    // As any other opening does, the file takes the place of a lone
    // untitled text that was never touched.
    if (!opened) CloseUntouchedUntitled();
    g.PendingCaret = i < carets.size() ? carets[i] : 0;
    int format = 0;
    if (LoadFileIntoNewWindow(path, format)) opened = true;
    g.PendingCaret = 0;
  }
  if (opened && g.frame) {
    g.frame->LayoutActiveText();
    g.frame->ListLoadedDocuments();
    FocusActiveText();
  }
  if (!missing.isEmpty())
    msgBox(QStringLiteral("Cannot locate the following program/file:\r\n\r\n") + missing.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
}

RecentAnswer RunRecentFilesWindow(QWidget *owner) {
  Global &g = G();
  Host &host = Host::current();
  host.setValue(QStringLiteral("RecentLastSlot"), kRecentLimit);
  host.setValue(QStringLiteral("RecentBrowseCommands"), 1);
  host.setValue(QStringLiteral("RecentTextPane"), 1);
  host.setValue(QStringLiteral("EmptyRecentListWhenFull"), g.recent.emptyWhenFull ? 1 : 0);
  host.setValue(QStringLiteral("RecentFileTable"), tableFromRecentList(g.recent));
  host.setValue(QStringLiteral("FilesToLoad"), QStringList());
  host.setValue(QStringLiteral("LoadPositions"), QVariantList());
  host.DialogResult = 0;
  frmFileList::showModal(owner);
  RecentAnswer answer;
  answer.result = host.DialogResult;
  recentListFromTable(g.recent, host.value(QStringLiteral("RecentFileTable")).toStringList());
  g.recent.emptyWhenFull = host.value(QStringLiteral("EmptyRecentListWhenFull"), 0).toInt() == 1;
  // The choice lives in the settings file, so that the next start keeps it.
  g.settings.set(line::EmptyRecentWhenFull, g.recent.emptyWhenFull ? 1 : 0);
  host.DialogResult = 0;
  answer.files = host.value(QStringLiteral("FilesToLoad")).toStringList();
  for (const QVariant &v : host.value(QStringLiteral("LoadPositions")).toList()) answer.carets.append(v.toLongLong());
  answer.folder = host.value(QStringLiteral("RecentChosenFolder")).toString();
  if (answer.result == kRecentFolder) g.settings.set(line::DefaultFolder, answer.folder);
  return answer;
}

int ShowRecentFiles(QWidget *owner) {
  const RecentAnswer answer = RunRecentFilesWindow(owner);
  const int result = answer.result;
  if (result == 1) {
    OpenRecentFiles(answer.files, answer.carets);
  } else if (result == kRecentNewText) {
    NewUntitledDocument();
  } else if (result == kRecentFolder) {
    QDir::setCurrent(answer.folder);
    LoadTextFiles(QString());
  }
  return result;
}

}  // namespace vh::scribe
