#pragma once
// VH_Scribe's recent-files list "VH_Scribe.rec": newest first, at most
// 1,024 entries, each "<path> | <caret>*yyyy.mm.dd   hh:mm".  It lives in
// memory while the program runs; the file is read at start and written at
// exit.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vh::scribe {

inline constexpr int kRecentLimit = 1024;
inline const QString kRecentFileName = QStringLiteral("VH_Scribe.rec");

class RecentList {
 public:
  // Positions 1 to 1,024; "" is a free entry.
  QStringList entries;
  bool emptyWhenFull = false;

  static QString entryText(const QString &path, qint64 caret, const QDateTime &when);
  // Up to 1,024 lines; a missing or unreadable file gives an empty list.
  void read(const QString &file);
  // Written whole or not at all; false with the reason when it fails.
  bool write(const QString &file, QString *error = nullptr) const;

  // The path field of an entry: the text before its last " | ", the
  // whole line when it has none.
  static QString pathOf(const QString &entry);
  // A use of a file at the top: the entry whose path field is the path
  // (letter case counts) is renewed in place, else the list moves down by
  // one.
  void add(const QString &path, qint64 caret, const QDateTime &when = QDateTime::currentDateTime());
  // A closing file: its entry (the path field, letter case ignored)
  // is renewed in place, else it is appended after the last entry.
  void update(const QString &path, qint64 caret, const QDateTime &when = QDateTime::currentDateTime());
  int count() const;  // entries up to the first free one

 private:
  void makeRoomWhenFull();
};

}  // namespace vh::scribe
