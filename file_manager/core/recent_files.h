#pragma once
// VH_Shelver.rec: the 360 slots of recently opened files and folders, a
// path and a time text each, kept as 720 lines beside the program (path,
// time, path, time, ...; a free slot two empty lines).  Read when the main
// window loads, written whole when it closes: the old record stays until
// the new one is complete.  A path that holds a line break is never
// recorded and never written (it would shift every later slot).

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vh::shelver {

inline constexpr int kRecentSlots = 360;

class RecentFiles {
 public:
  RecentFiles();
  QStringList RecentPaths;  // kRecentSlots entries, index 0 is slot 1
  QStringList RecentTimes;

  // "<program folder>/VH_Shelver.rec".
  static QString defaultPath();
  // Fills the slots from the record; a missing record leaves them empty.
  // The message for the user when the record is not as it should be (more
  // than 720 lines, which are dropped at the next close; a path with a
  // line break or a zero byte, left out); "" when it is.
  QString read(const QString &path);
  // The same from the record's bytes.
  QString parse(const QByteArray &bytes);
  QByteArray serialize() const;
  // Whole or not at all; false with the reason.  A record read() could not
  // read is left as it is (false, with that reason).
  bool write(const QString &path, QString *error = nullptr) const;

  // Records a path as opened now: an ".exe" is not recorded, enclosing
  // double quotes are dropped, a path already there gets the new time,
  // else the first free slot takes it; with every slot in use nothing is
  // recorded.  False when nothing was recorded.
  bool add(const QString &path, const QDateTime &now = QDateTime::currentDateTime());

 private:
  QStringList recordLines() const;
  QString unreadPath_;
};

}  // namespace vh::shelver
