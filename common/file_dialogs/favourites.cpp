#include "common/file_dialogs/favourites.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

bool isSeparatorEntry(const QString &entry) { return entry.startsWith(QLatin1Char('-')); }
bool isQuietEntry(const QString &entry) { return entry.startsWith(QChar(kQuietEntryMark)); }
bool isBlankEntry(const QString &entry) { return entry.trimmed().isEmpty(); }
bool isFavouriteItem(const QString &entry) { return !isSeparatorEntry(entry) && !isBlankEntry(entry); }

int favouritesItemCount(const QStringList &entries) {
  int n = 0;
  for (const QString &e : entries)
    if (isFavouriteItem(e)) ++n;
  return n;
}

QString favouritesTitle(const QString &listSetting, int itemCount) {
  return listSetting + QStringLiteral("  (") + QString::number(itemCount) + QStringLiteral(" items)");
}

int findFavouriteEntry(const QStringList &entries, const QString &text) {
  for (int i = 0; i < entries.size(); ++i)
    if (entries.at(i).contains(text, Qt::CaseInsensitive)) return i;
  return -1;
}

QString noFurtherFindText(const QString &text) {
  return joinLines({QStringLiteral("No (further) find for:"), QString(), QLatin1Char('"') + text + QLatin1Char('"')});
}

QString removeEntryQuestion(const QString &entry) {
  return joinLines({QStringLiteral("Remove this entry from list?"), QString(), entry});
}

QString folderListedText(const QString &folder) {
  return joinLines({QStringLiteral("This folder is already in the list: "), QString(), folder});
}

QString unreadListFileText(const QString &path, const QString &reason) {
  return joinLines({QStringLiteral("Cannot read this list file:"), QString(), path, QString(), reason, QString(),
                    QStringLiteral("The file is left as it is.")});
}

FavouritesList FavouritesList::parse(const QByteArray &bytes) {
  FavouritesList list;
  QStringList pending;
  for (const QString &line : splitListLines(bytes)) {
    if (line.startsWith(QLatin1Char(';'))) {
      pending.append(line);
      continue;
    }
    list.entries_.append(Entry{line, pending});
    pending.clear();
  }
  list.trailing_ = pending;
  return list;
}

QByteArray FavouritesList::bytes() const {
  QStringList lines;
  for (const Entry &e : entries_) {
    lines += e.commentsBefore;
    lines.append(e.text);
  }
  lines += trailing_;
  return joinListLines(lines);
}

QStringList FavouritesList::entries() const {
  QStringList out;
  out.reserve(entries_.size());
  for (const Entry &e : entries_) out.append(e.text);
  return out;
}

void FavouritesList::setEntry(int i, const QString &text) {
  if (i < 0 || i >= size() || entries_[i].text == text) return;
  entries_[i].text = text;
  changed_ = true;
}

void FavouritesList::insert(int i, const QString &text) {
  i = qBound(0, i, size());
  // The comments stay where they stand in the file: the new entry takes
  // the place, and the comments above it, of the entry it pushes down.
  QStringList comments;
  if (i < size()) std::swap(comments, entries_[i].commentsBefore);
  entries_.insert(i, Entry{text, comments});
  changed_ = true;
}

void FavouritesList::remove(int i) {
  if (i < 0 || i >= size()) return;
  const QStringList comments = entries_.at(i).commentsBefore;
  entries_.removeAt(i);
  if (i < size())
    entries_[i].commentsBefore = comments + entries_[i].commentsBefore;
  else
    trailing_ = comments + trailing_;
  changed_ = true;
}

void FavouritesList::swap(int i, int j) {
  if (i < 0 || j < 0 || i >= size() || j >= size() || i == j) return;
  // The comments stay in their places; the entries change places.
  std::swap(entries_[i].text, entries_[j].text);
  changed_ = true;
}

void FavouritesList::clear() {
  if (entries_.isEmpty() && trailing_.isEmpty()) return;
  entries_.clear();
  trailing_.clear();
  changed_ = true;
}

FavouritesRead readFavouritesFile(const QString &path) {
  FavouritesRead r;
  QByteArray bytes;
  r.status = readListBytes(
      path, &bytes, &r.error,
      {QStringLiteral("The file holds NUL bytes: it is not a list of folders."), kFavouritesFileLimit,
       QStringLiteral("The file is too large for a list of folders."),
       QStringLiteral("The file is marked as Unicode text but does not hold it: it is not a list of folders.")});
  if (r.status != ListFileStatus::Ok) return r;
  r.list = FavouritesList::parse(bytes);
  return r;
}

bool writeFavouritesFile(const QString &path, const FavouritesList &list, QString *error) {
  // Not even under a name the user chose: the list in hand is not the one
  // that file holds.
  if (isListFileWithheld(path)) {
    if (error) *error = withheldListFileReason(path);
    return false;
  }
  QStringList lines;
  for (const QString &e : list.entries()) lines.append(e);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].contains(QLatin1Char('\r')) || lines[i].contains(QLatin1Char('\n'))) {
      if (error) *error = QStringLiteral("Entry %1 holds a line break.").arg(i + 1);
      return false;
    }
  }
  return writeWholeFile(path, list.bytes(), error);
}

bool closeWithoutSavingList(const QString &path, const QString &error, FailureWording wording) {
  return msgBox(saveDeleteFailureText(path, false, error, wording) + QStringLiteral("\r\n\r\nClose the window without saving the list ?"),
                mb::YesNo | mb::Exclamation | mb::DefaultButton2) == mb::Yes;
}

QString favouritesFilePath(const QString &listSetting, const QString &programFolder) {
  // A settings file from Windows names the list "C:\...": that is read
  // through the drive table, not passed over for the program folder's list.
  const QString named = nativeFormPath(listSetting);
  if (!named.isEmpty() && QFileInfo(named).isFile()) return named;
  return QDir(programFolder).filePath(QStringLiteral("FavouriteLocations.lst"));
}

}  // namespace vh
