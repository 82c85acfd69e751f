#include "text_database/frame/cabinet_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/platform/system/drives.h"
#include "common/platform/system/password_hash.h"
#include "common/platform/system/suite_paths.h"
#include "text_database/frame/cabinet_messages.h"

namespace vh::cabinet {

namespace {

// Lines holding a text; the 16-bit lines (check boxes among them) follow;
// every other line holds a 32-bit number (geometry, colours and the rest).
constexpr int kTextLines[] = {1,   2,   7,   15,  16,  33,  38,  39,  40,  41,  42,  50,  51,  54,  63,  64,
                              75,  77,  78,  79,  80,  81,  82,  90,  102, 111, 112, 113, 114, 115, 120, 126,
                              127, 128, 129, 142, 163, 166, 167, 172, 173, 186, 197, 202, 207, 209, 214};
constexpr int kInt16Lines[] = {8,   9,   10,  43,  44,  45,  52,  53,  55,  60,  61,  62,  73,  76,  87,
                               91,  92,  93,  103, 104, 105, 110, 116, 117, 119, 124, 125, 134, 135, 136,
                               152, 153, 157, 164, 165, 168, 169, 170, 171, 174, 175, 176, 177, 181, 183,
                               184, 185, 188, 190, 191, 192, 194, 196, 198, 200, 201, 203, 206, 208, 215};

template <size_t N>
bool listed(const int (&lines)[N], int n) {
  for (int l : lines)
    if (l == n) return true;
  return false;
}

// No settings file comes near this; it keeps a wrong file out of memory.
constexpr qint64 kMaxSettingsBytes = 16 * 1024 * 1024;

}  // namespace

QString defaultWordDelimiters() {
  return QStringLiteral("'\",.;:#/()[]{} \t\f\n\r");
}

QString cabinetFile(const QString &name) { return QDir(programFolder()).filePath(name); }

CabinetSettings::CabinetSettings() : lines_(kSettingsLines) {
  for (int n = 1; n <= kSettingsLines; ++n) {
    if (listed(kTextLines, n))
      lines_.declare(n, SettingType::Text, QString());
    else if (listed(kInt16Lines, n))
      lines_.declare(n, SettingType::Int16, 0);
    else
      lines_.declare(n, SettingType::Int32, 0);
  }
  lines_.declare(line::WordDelimiters, SettingType::Text, defaultWordDelimiters());
  lines_.declare(line::TabWidth, SettingType::Int16, kDefaultTabWidth);
  lines_.setLoneCrKeepsNextByte(true);
  lines_.setLineFeedsStayInCrLines(true);
  lines_.setNumberRule(NumberRule::Full);
}

QString CabinetSettings::defaultPath() { return cabinetFile(QStringLiteral("VH_Cabinet.ini")); }

bool CabinetSettings::read(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLoad(path);
    return false;
  }
  QFile f(path);
  const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.read(kMaxSettingsBytes + 1) : QByteArray();
  // A file not read whole keeps what it holds: the exit leaves it as it is.
  if (!f.isOpen() || f.error() != QFileDevice::NoError) {
    lines_.keepUnreadFile(path);
    return false;
  }
  lines_.keepUnreadFile(bytes.size() > kMaxSettingsBytes ? path : QString());
  lines_.parse(bytes.left(kMaxSettingsBytes));
  // A password an earlier version kept in plain is protected at once.
  set(line::ScreenLockPassword, protectedPassword(text(line::ScreenLockPassword)));
  return true;
}

bool CabinetSettings::write(const QString &path) {
  const QString current = QDir::currentPath();
  const auto drive = driveOfPath(current);
  set(line::CurrentDrive, drive ? QString(drive->letter) : current.left(1));
  set(line::CurrentFolder, current);
  set(line::RecentHeight2, number(line::RecentHeight));
  set(line::RecentWidth2, number(line::RecentWidth));
  set(line::ScreenLockPassword, protectedPassword(text(line::ScreenLockPassword)));
  // The reader ends a line at a CR: a text keeps its line only without
  // one (the word delimiters keep their LF).
  for (int n : kTextLines) {
    const QString t = text(n);
    if (t.contains(QLatin1Char('\r'))) set(n, QString(t).remove(QLatin1Char('\r')));
  }
  QString error;
  if (lines_.writeFile(path, &error)) return true;
  ShowSaveFailure(path, error);
  return false;
}

}  // namespace vh::cabinet
