#pragma once
// The list of recently opened corpora, "Varnholt.rec": one line per corpus,
// newest first, "<path> | yyyy.mm.dd   hh:mm", at most 64 lines.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vh::corpus {

inline constexpr int kRecentMax = 64;

class RecentCorpora {
 public:
  static QString defaultPath();  // "<program folder>/Varnholt.rec"

  // At most 64 lines; a file that cannot be read leaves the list empty.
  void read(const QString &path = defaultPath());
  // The entries a file's bytes give: at most 64 lines.
  static QStringList entriesFromBytes(const QByteArray &bytes);
  // Whole or not at all; the non-empty entries, each with CR LF.  A failure
  // is reported with the save-failure box.
  bool write(const QString &path = defaultPath()) const;

  // Records a corpus: a path already listed (in any letter case) gets the
  // new time in its place; otherwise it becomes the first entry, and the
  // oldest entry falls out of a full list.  Empty paths and names beginning
  // with "Untitled" are not recorded.
  void add(const QString &path, const QDateTime &when = QDateTime::currentDateTime());

  static QString entryText(const QString &path, const QDateTime &when);
  // The path of an entry: the text before its last "|", trimmed.
  static QString pathOfEntry(const QString &entry);

  const QStringList &entries() const { return entries_; }
  void setEntries(const QStringList &e) { entries_ = e; }

 private:
  QStringList entries_;
};

}  // namespace vh::corpus
