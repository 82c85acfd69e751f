#pragma once
// The drive utility's sectioned INI files: its own settings file and the
// "USB.ini" a drive may carry on its root.  Reading goes through libinih;
// the keys and values of the sections read since the lists were last
// emptied are kept in two program-wide lists, key i belonging to value i.
// A file is never read past kMaxIniBytes: "USB.ini" comes from any stick.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh::drive_utility {

inline constexpr qint64 kMaxIniBytes = 64 * 1024;

class IniLists {
 public:
  // The lists do not exist until they were first emptied; reading them
  // before gives "" and a count of 0.
  void ClearIniLists();
  // Appends the keys and values of every occurrence of the section (its
  // name compared ignoring case).  A line is split at its first "=" only
  // (a ":" belongs to the key) and its value ends at a second "=".  A line
  // without "=" ends the section: its key is listed without a value.  A
  // file over kMaxIniBytes, or one that cannot be read, adds nothing.
  void ReadIniSection(const QString &file, const QString &section);
  void readIniSectionText(const QByteArray &text, const QString &section);

  // index is the list key: "0", "1", ...; "" when there is none.
  QString IniKeyAt(const QString &index) const;
  QString IniValueAt(const QString &index) const;
  int IniKeyCount() const { return int(keys_.size()); }
  int valueCount() const { return int(values_.size()); }

 private:
  QStringList keys_;
  QStringList values_;
};

// The lists the settings and the drive object share.
IniLists &iniLists();

// The file's section names in file order (each once, ignoring case),
// followed by one empty element; empty when the file cannot be read.
QStringList ReadIniSectionNames(const QString &file);
QStringList iniSectionNames(const QByteArray &text);

// The file's text, or nothing when it is missing, unreadable, larger than
// the limit, or a pipe or a device.  A file saved as UTF-16 or UTF-32 after
// its byte-order mark comes as the UTF-8 of its characters.  `unread`
// tells a file that is there but was not read whole (unreadable, failing
// part way, too large, not a file, or cut by a zero byte).
QByteArray readIniFile(const QString &file, bool *tooLarge = nullptr, bool *unread = nullptr);

// One section written as the profile functions write a new file: the
// "[section]" line, then "key=value" lines in the given order, each ending
// in CR LF; an empty value is written as one blank.
struct IniEntry {
  QString key;
  QString value;
};
QByteArray iniSectionText(const QString &section, const QList<IniEntry> &entries);
// The section put into a profile file's text as the profile functions put
// it: the file's other sections, comments and keys are kept.  Keys go
// before a line of the section that has no "=", where the reader stops.
QByteArray iniTextWithSection(const QByteArray &existing, const QString &section, const QList<IniEntry> &entries);
// Written whole or not at all; a file that is there but cannot be read is
// left as it is.
bool writeIniSection(const QString &file, const QString &section, const QList<IniEntry> &entries,
                     QString *error = nullptr);

}  // namespace vh::drive_utility
