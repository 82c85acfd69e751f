#include "xml_viewer/viewer/tagscope_settings.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/suite_paths.h"

namespace vh::xml {

void declareTagscopeSettings(PositionalSettings &s) {
  using T = SettingType;
  // Every line a text or 0 unless the start-up says otherwise.
  const T types[line::Count + 1] = {
      T::Text,
      T::Text,  T::Int32, T::Int32, T::Int32, T::Int32, T::Int16, T::Text,  T::Single, T::Int16, T::Text,   // 1-10
      T::Text,  T::Int16, T::Int16, T::Int32, T::Text,  T::Int16, T::Int16, T::Int32,  T::Text,  T::Int16,  // 11-20
      T::Int16, T::Int32, T::Text,  T::Int16, T::Int16, T::Int32, T::Int16, T::Text,   T::Int32, T::Int32,  // 21-30
      T::Int32, T::Int32, T::Text,  T::Int16, T::Int16, T::Text,  T::Text,  T::Int32,  T::Text,  T::Int16,  // 31-40
      T::Int16, T::Int32, T::Int32, T::Int32, T::Int32, T::Int16, T::Text,  T::Int32,  T::Int32, T::Int32,  // 41-50
      T::Int32, T::Int32, T::Int32, T::Int32, T::Int32, T::Int32, T::Int32, T::Int16,  T::Int16, T::Int16,  // 51-60
      T::Int16, T::Int16, T::Int16, T::Text,  T::Text,  T::Int32, T::Int32, T::Text,                        // 61-68
  };
  for (int l = 1; l <= line::Count; ++l)
    s.declare(l, types[l], types[l] == T::Text ? QVariant(QString()) : QVariant(0));
  s.setValue(line::Reserved06, 9);
  s.setValue(line::Reserved07, QStringLiteral("Courier New"));
  s.setValue(line::IconStyle, 1);
  s.setValue(line::TabStep, 567);
  // A line ends at CR or CR LF; the last one is read without its end too.
  s.setLoneCrKeepsNextByte(true);
}

QString settingsPath() { return programFolder() + QStringLiteral("/VH_Tagscope.ini"); }

SettingsReadResult ReadParameterFile(PositionalSettings &settings, const QString &path, bool commandLineGiven) {
  SettingsReadResult r;
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return r;
  }
  const PositionalSettings::ReadReport report = settings.readFile(path);
  r.found = report.found;
  if (!report.opened) return r;
  const QString folder = settings.text(line::CurrentFolder);
  if (!folder.isEmpty() && !commandLineGiven && QFileInfo(folder).isDir()) r.changedFolder = QDir::setCurrent(folder);
  return r;
}

bool SaveParameterFile(const PositionalSettings &settings, const QString &path) {
  QString error;
  if (settings.writeFile(path, &error)) return true;
  ReportSaveDeleteFailure(path, false, error);
  return false;
}

}  // namespace vh::xml
