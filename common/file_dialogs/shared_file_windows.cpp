#include "common/file_dialogs/todays_folders_window.h"
#include "common/file_dialogs/shared_file_windows.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/folder_op_notice.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/platform/system/vb_format.h"

namespace vh {

QString fileInformationRequestPath() {
  const Host &h = Host::current();
  const QString path = h.value(QStringLiteral("FileInfoPath")).toString();
  if (!path.isEmpty()) return path;
  const QStringList texts = h.value(QStringLiteral("FileInfoTexts")).toStringList();
  if (texts.size() >= 4) return QDir(QDir::fromNativeSeparators(texts[3])).filePath(texts[0]);
  return QString();
}

bool setFileFactsValues(const QString &path) {
  Host &h = Host::current();
  const QFileInfo fi(path);
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  h.setValue(QStringLiteral("FileInfoName"), path.mid(slash + 1));
  h.setValue(QStringLiteral("FileInfoFolder"), slash < 0 ? QString() : path.left(slash));
  const bool onDisk = !path.isEmpty() && fi.isFile();
  h.setValue(QStringLiteral("FileInfoDate"), onDisk
                                                 ? formatDateTime(fi.lastModified(), QStringLiteral("dd/mm/yyyy hh:nn:ss"))
                                                 : QStringLiteral("(not yet saved!)"));
  h.setValue(QStringLiteral("FileInfoSize"),
             onDisk ? formatNumber(double(fi.size()), QStringLiteral("###,###,###")) : QStringLiteral("0"));
  return onDisk;
}

void ShowFileFactsWindow(const QString &path, const QString &todayFormat, QWidget *parent,
                         const QStringList &counts) {
  Host &h = Host::current();
  setFileFactsValues(path);
  // What an earlier look at a text left must not show for this file.
  for (const char *text : {"FileInfoTimeDifference", "FileInfoPreviousSave", "FileInfoPages", "FileInfoParagraphs",
                           "FileInfoLines", "FileInfoSections", "FileInfoWords"})
    h.setValue(QLatin1String(text), QString());
  // What the caller counted in its text: words, then lines.
  if (!counts.isEmpty()) h.setValue(QStringLiteral("FileInfoWords"), QString(counts.value(0)).remove(QLatin1Char(',')));
  if (counts.size() > 1) h.setValue(QStringLiteral("FileInfoLines"), counts.value(1));
  const QDateTime now = QDateTime::currentDateTime();
  h.setValue(QStringLiteral("FileInfoTime"), formatTime(now.time(), QStringLiteral("hh:nn:ss")));
  h.setValue(QStringLiteral("FileInfoToday"), formatDate(now.date(), todayFormat));
  frmTxtInfo::showModal(parent ? parent : h.mainWindow());
}

void installSharedFileWindows(Host &host, std::function<void(const QString &path)> openFavouriteFile) {
  auto parent = [] { return ActiveModalOr(Host::current().mainWindow()); };
  host.setSharedWindow(QStringLiteral("FileInformation"), [parent] {
    // The word and line counts a text's caller put after the six texts.
    const QStringList texts = Host::current().value(QStringLiteral("FileInfoTexts")).toStringList();
    ShowFileFactsWindow(fileInformationRequestPath(), QStringLiteral("dddd, mmm d yyyy"), parent(), texts.mid(6));
  });
  host.setSharedWindow(QStringLiteral("CopyMove"), [parent] {
    CopyMoveOptions options;
    options.pathBox = Host::current().value(QStringLiteral("CopyMovePathBox")).toString();
    frmCopyMove::showModal(options, parent());
  });
  host.setSharedWindow(QStringLiteral("FavouriteFolders"), [parent, openFavouriteFile] {
    FavouritesOptions options;
    options.pathBox = Host::current().value(QStringLiteral("FavouritesPathBox")).toString();
    options.openFile = openFavouriteFile;
    options.dialog = parent();
    frmFavouriteLocations::showModal(options, parent());
  });
  host.setSharedWindow(QStringLiteral("TodaysFolders"), [parent] {
    TodaysFoldersOptions options;
    options.pathBox = Host::current().value(QStringLiteral("TodaysFoldersPathBox")).toString();
    options.visited = Host::current().value(QStringLiteral("TodaysFoldersVisited")).toStringList();
    frmFoldersToday::showModal(options, parent());
  });
  host.setSharedWindow(QStringLiteral("UnicodeFileNames"), [parent] {
    Host &h = Host::current();
    const QString file =
        frmUnicodeFiles::showModalForEdit(h.value(QStringLiteral("UnicodeNamesFolder")).toString(), parent());
    if (!file.isEmpty()) h.openFile(file);
  });
  host.setSharedWindow(QStringLiteral("Drafts"), [parent] { frmDrafts::showModal(parent()); });
  host.setSharedWindow(QStringLiteral("EnterFileName"), [parent] {
    // The directory lister's name line and pattern, handed in and back as
    // values: the window edits them as it edits a dialog's own.
    Host &h = Host::current();
    QLineEdit name(h.value(QStringLiteral("EnterFileNameText")).toString());
    QComboBox pattern;
    pattern.setEditable(true);
    pattern.setCurrentText(h.value(QStringLiteral("EnterFileNamePattern")).toString());
    const int result = frmEnterFileName::showModal(&name, &pattern, parent(), kEnterFileNameFrame, kAcceptAndSaveCapital,
                                                   h.value(QStringLiteral("EnterFileNameFolder")).toString());
    h.setValue(QStringLiteral("EnterFileNameText"), name.text());
    h.setValue(QStringLiteral("EnterFileNamePattern"), pattern.currentText());
    h.DialogResult = result;
  });
  host.setSharedWindow(QStringLiteral("FolderOpNotify"), [parent] {
    const Host &h = Host::current();
    frmFolderOpNotify::showModal(h.value(QStringLiteral("FolderOpCaption")).toString(),
                                 h.value(QStringLiteral("FolderOpSource")).toString(),
                                 h.value(QStringLiteral("FolderOpTarget")).toString(),
                                 h.value(QStringLiteral("FolderOpExplorer")).toString(), parent());
  });
}

}  // namespace vh
