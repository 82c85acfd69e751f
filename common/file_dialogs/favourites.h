#pragma once
// The list of favourite folders (FavouriteLocations.lst, or any list file
// the user opens or saves): one entry a line, Windows-1252 text with CR LF;
// lines beginning with ";" are comments.  Every other line is an entry and
// is kept exactly as it stands, an empty line too.  An entry beginning
// with "-" separates groups; one beginning with an em dash goes without a
// question when removed; an empty or blank entry is no folder.
//
// A list is written whole or not at all, only when it was changed, and
// never over a file that exists but could not be read.  The comments of
// the file keep their places among the lines, so a changed list keeps
// them.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/core/file_helpers.h"
#include "common/platform/system/list_file.h"

namespace vh {

inline constexpr char16_t kQuietEntryMark = u'\u2014';

bool isSeparatorEntry(const QString &entry);  // begins with "-"
bool isQuietEntry(const QString &entry);      // begins with the em dash
bool isBlankEntry(const QString &entry);      // empty or all blanks
// Separators and blank entries are no items: they are not counted, list
// no files and cannot be chosen.
bool isFavouriteItem(const QString &entry);
int favouritesItemCount(const QStringList &entries);
// The window title: the list file setting, "  (", the count, " items)".
QString favouritesTitle(const QString &listSetting, int itemCount);
// The first entry, from the top, that holds the text ignoring case; an
// empty text finds the first entry; -1 when none does.
int findFavouriteEntry(const QStringList &entries, const QString &text);
// "No (further) find for:" and the text in double quotes.
QString noFurtherFindText(const QString &text);
// "Remove this entry from list?" and the entry.
QString removeEntryQuestion(const QString &entry);
// "This folder is already in the list: " and the folder.
QString folderListedText(const QString &folder);
// "Cannot read this list file:", the file, the reason, and that the file
// is left as it is.
QString unreadListFileText(const QString &path, const QString &reason);

// The entries of a list file, each with the comment lines just above it.
class FavouritesList {
 public:
  struct Entry {
    QString text;
    QStringList commentsBefore;
  };

  // Parses a list file's bytes (CR LF, lone LF or lone CR; a line that is
  // not UTF-8 is Windows-1252).
  static FavouritesList parse(const QByteArray &bytes);
  // The file's bytes: comments and entries in their order, every line
  // ended by CR LF.
  QByteArray bytes() const;

  QStringList entries() const;
  int size() const { return int(entries_.size()); }
  QString at(int i) const { return entries_.at(i).text; }
  const QStringList &trailingComments() const { return trailing_; }

  // Each change marks the list changed.
  void setEntry(int i, const QString &text);
  void insert(int i, const QString &text);  // at the end for i = size()
  void append(const QString &text) { insert(size(), text); }
  // The removed entry's comments pass to the entry that takes its place.
  void remove(int i);
  void swap(int i, int j);
  void clear();
  bool changed() const { return changed_; }
  void setChanged(bool on) { changed_ = on; }

 private:
  QList<Entry> entries_;
  QStringList trailing_;
  bool changed_ = false;
};

// A list file this large is no list of folders and is not read.
inline constexpr qint64 kFavouritesFileLimit = 64LL * 1024 * 1024;

// Reading a list file.  status Missing: no such file (an empty list);
// ReadError: the file is there but could not be read, is too large, or
// holds NUL bytes and so is no list (error holds the reason); it must not
// be written over.  A file in UTF-16 or UTF-32 after its byte-order mark is
// read as its characters.
struct FavouritesRead {
  ListFileStatus status = ListFileStatus::Missing;
  FavouritesList list;
  QString error;
};
FavouritesRead readFavouritesFile(const QString &path);
// Whole or not at all; false with the reason.  A line holding a line
// break is refused (it would come back as two), and so is a file that
// could not be read (see withholdListFile).
bool writeFavouritesFile(const QString &path, const FavouritesList &list, QString *error = nullptr);

// A list that could not be written as its window closes: "Cannot save
// this file :" with the reason, and whether to close without it (No, the
// default, keeps the window and the list as they are).  True to close.
bool closeWithoutSavingList(const QString &path, const QString &error,
                            FailureWording wording = FailureWording::Short);

// The list file in use: the setting when it names an existing file (one in
// Windows form through the drive table), else FavouriteLocations.lst in the
// program folder.
QString favouritesFilePath(const QString &listSetting, const QString &programFolder);

}  // namespace vh
