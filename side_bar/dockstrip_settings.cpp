#include "side_bar/dockstrip_settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"

namespace vh::dockstrip {

void declareDockstripSettings(PositionalSettings &s) {
  for (int i = 1; i <= line::Count; ++i) {
    const bool number = i <= line::Width || i == line::LoadFileFlag || i == line::ListBarRow;
    const SettingType type = i <= line::Width ? SettingType::Int32 : SettingType::Int16;
    s.declare(i, number ? type : SettingType::Text, number ? QVariant(0) : QVariant(QString()));
  }
  s.setCommentCharacters(";");
  s.setLoneCrKeepsNextByte(true);
  s.setLineBreaksDroppedOnWrite(true);
}

QString settingsPath() { return QDir(programFolder()).filePath(QStringLiteral("Dockstrip.ini")); }

void ReadSettingsFile(PositionalSettings &s) { ReadSettingsOrSayMissing(s, settingsPath()); }

QString saveErrorText(const QString &path) {
  return joinLines({QStringLiteral("Error saving this file :"), QString(), path, QString()});
}

bool WriteSettingsFile(const PositionalSettings &s) {
  const QString path = settingsPath();
  if (s.writeFile(path)) return true;
  QApplication::beep();
  msgBox(saveErrorText(path), mb::OkOnly | mb::Exclamation);
  return false;
}

QString AppendBackslash(const QString &path) {
  const QString trimmed = path.trimmed();
  if (trimmed.endsWith(QLatin1Char('\\')) || trimmed.endsWith(QLatin1Char('/'))) return path;
  QString out = path;
  while (!out.isEmpty() && out.back().isSpace()) out.chop(1);
  return out + QLatin1Char('/');
}

QString FindProgramFilesFolder() {
  // No registry here: the programs' folder is the one that holds the suite.
  QDir root(suiteRoot());
  if (!root.cdUp()) return QString();
  return AppendBackslash(root.absolutePath());
}

}  // namespace vh::dockstrip
