#include "list_processor/roster_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/platform/system/suite_paths.h"

namespace vh::roster {

namespace {

int firstLineOf(ListId list) { return line::Input1FontName + 5 * int(list); }

}  // namespace

RosterSettings::RosterSettings() : store_(kSettingsLines) {
  store_.setLoneCrKeepsNextByte(true);
  store_.setNumbersSkipBlanksAnywhere(true);
  store_.declareRange(1, 3, SettingType::Int16);
  for (const ListId list : {ListId::Input1, ListId::Input2, ListId::Output}) {
    const int first = firstLineOf(list);
    store_.declare(first, SettingType::Text, QString::fromLatin1(kStartFontName));
    store_.declare(first + 1, SettingType::Int16, kStartFontSize);
    store_.declare(first + 2, SettingType::Int16, 0);
    store_.declare(first + 3, SettingType::Int16, 0);
    store_.declare(first + 4, SettingType::Int32, kStartBackColour);
  }
  store_.declare(line::CaseSensitive, SettingType::Int16);
  store_.declare(line::OutputToLowercase, SettingType::Int16);
  store_.declareRange(line::WindowLeft, line::WindowHeight, SettingType::Int32);
  store_.declare(line::ListsStacked, SettingType::Int16);
  store_.declareRange(line::SpareValue1, line::SpareValue4, SettingType::Int32);
}

QString RosterSettings::defaultPath() { return QDir(programFolder()).filePath(QStringLiteral("VH_Roster.ini")); }

bool RosterSettings::read(const QString &path) {
  return store_.readFile(path).opened;
}

bool RosterSettings::write(const QString &path, QString *error) const { return store_.writeFile(path, error); }

ListDisplay RosterSettings::display(ListId list) const {
  const int first = firstLineOf(list);
  return {store_.text(first), int(store_.number(first + 1)), int(store_.number(first + 2)),
          int(store_.number(first + 3)), store_.number(first + 4)};
}

void RosterSettings::setDisplay(ListId list, const ListDisplay &d) {
  const int first = firstLineOf(list);
  store_.setValue(first, d.fontName);
  store_.setValue(first + 1, d.fontSize);
  store_.setValue(first + 2, d.bold);
  store_.setValue(first + 3, d.italic);
  store_.setValue(first + 4, d.backColour);
}

}  // namespace vh::roster
