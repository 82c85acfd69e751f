#pragma once
// Chore_Board.ini: 39 values beside the program, one a line, line N
// holding setting N; read once at start-up and written once at exit.  The
// return password of line 32 is kept only as a salted hash record.

#include <QString>

#include "common/platform/system/password_hash.h"
#include "common/platform/system/positional_settings.h"

namespace vh::chore {

namespace line {
enum : int {
  MainTop = 1,
  MainLeft = 2,
  DeadlinesFile = 3,
  WebmailAddress = 4,
  AddressesFile = 5,
  MenuFontName = 6,
  MenuFontSize = 7,
  MenuFontBold = 8,
  ReservedLine9 = 9,
  MainWidth = 10,
  MainHeight = 11,
  MainBackColor = 12,
  LinkImageSize = 13,
  AccessPath = 14,
  PublisherPath = 15,
  ExcelPath = 16,
  PowerPointPath = 17,
  WordPath = 18,
  SkinFile = 19,
  SkinFolder = 20,
  CustomBrowserPath = 21,
  ProgramsTop = 22,
  ProgramsLeft = 23,
  ProgramsHeight = 24,
  ProgramsWidth = 25,
  ProgramsGrid1Row = 26,
  ProgramsGrid2Row = 27,
  CustomListFile = 28,
  YourProgramPath = 29,
  WallpaperFile = 30,
  WallpaperStretch = 31,
  ReturnPassword = 32,
  WebListFile = 33,
  Browser1Path = 34,
  Browser2Path = 35,
  Browser3Path = 36,
  BrowserChoice = 37,
  ShowLinkBar = 38,
  LinkBarWidth = 39,
};
}  // namespace line

inline constexpr int kSettingsLines = 39;
inline constexpr char kSettingsFileName[] = "Chore_Board.ini";

// "$pbkdf2-sha256$100000$<salt>$<key>": the launcher's own record shape.
PasswordRecordShape launcherPasswordShape();

class LauncherSettings {
 public:
  LauncherSettings();

  // The program folder + "/Chore_Board.ini".
  static QString defaultPath();
  QString SettingsPath;

  enum class ReadOutcome { Read, Missing, Unreadable };
  // Reads the file at SettingsPath.  A missing file shows the cannot-locate
  // box; a file that exists but cannot be read says so, and is then never
  // overwritten at exit (its settings may still be worth keeping).  A plain
  // password found on line 32 is replaced by its record and the file
  // written back at once.
  ReadOutcome ReadParameterFile();
  // Writes the 39 lines whole or not at all; a failure shows the
  // cannot-save box and keeps the old file.  Refuses (false, no message)
  // when the file could not be read at start.
  bool SaveParameterFile();
  bool writeProtected() const { return unreadableAtStart_; }

  QByteArray serialize() const { return store_.serialize(); }
  void parse(const QByteArray &bytes) { store_.parse(bytes); }

  qint64 number(int line) const { return store_.number(line); }
  QString text(int line) const { return store_.text(line); }
  void set(int line, const QVariant &value) { store_.setValue(line, value); }
  PositionalSettings &store() { return store_; }

  // The return password, trimmed: blanks alone remove it.
  void SetReturnPassword(const QString &plain);
  bool CheckReturnPassword(const QString &typed) const;
  bool HasReturnPassword() const { return !text(line::ReturnPassword).isEmpty(); }

 private:
  PositionalSettings store_;
  bool unreadableAtStart_ = false;
};

// The settings file an installation ships: a strip the width of a wide
// screen with its link bar shown, menus in Tahoma 9, browser slot 1.
QByteArray shippedLauncherSettings();

// The program's one settings record.
LauncherSettings &settings();
// Makes the record the host's settings store, with the office programs'
// paths under the roles the office lookup reads.
void bindLauncherSettings();

}  // namespace vh::chore
