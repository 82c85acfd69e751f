#include "xml_viewer/viewer/tagscope_settings.h"

#include <QDir>
#include <QFile>
#include <optional>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/suite_paths.h"
#include "xml_viewer/viewer/tagscope_global.h"

namespace vh::xml {

namespace {
// A line ends at CR or CR LF, and the last one is read without its end
// too.  A lone LF is part of its line (a delimiter set may hold one), so
// the lines after it keep their places; only a file without any CR (one
// edited on Linux) has its lines ended by LF.
void applyTagscopeLineRules(PositionalSettings &s) {
  s.setLoneCrKeepsNextByte(true);
  s.setLineFeedsStayInCrLines(true);
}
}  // namespace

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
  // Finds highlighted before any colour is chosen stand out as the shared
  // locate window shows them, red on yellow, not black on black.
  s.setValue(line::LocateHighlightBack, 0x00FFFF);
  s.setValue(line::LocateHighlightText, 0x0000FF);
  applyTagscopeLineRules(s);
}

QString settingsPath() { return programFolder() + QStringLiteral("/VH_Tagscope.ini"); }

QByteArray tagscopeShippedSettings() {
  PositionalSettings defaults(line::Count);
  declareTagscopeSettings(defaults);
  return defaults.serialize();
}

namespace {
// Numbers written as "&H" and hexadecimal digits, as the settings file
// has always accepted them: four digits or fewer are a 16-bit value, more
// a 32-bit one ("&HFFFF" is -1).
std::optional<qint64> hexNumber(QStringView text) {
  text = text.trimmed();
  if (!text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) return std::nullopt;
  qsizetype end = 2;
  auto hexDigit = [](QChar ch) {
    const char16_t u = ch.toLower().unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f');
  };
  while (end < text.size() && end < 10 && hexDigit(text.at(end))) ++end;
  if (end == 2) return 0;
  bool ok = false;
  qint64 value = text.mid(2, end - 2).toLongLong(&ok, 16);
  if (!ok) return 0;
  if (end - 2 <= 4 && value > 0x7FFF) value -= 0x10000;
  else if (value > 0x7FFFFFFF) value -= 0x100000000LL;
  return value;
}
}  // namespace

void readHexNumbers(PositionalSettings &settings, const QString &path) {
  QFile file(path);
  if (file.size() > PositionalSettings::kMaxFileBytes || !file.open(QIODevice::ReadOnly)) return;
  // The lines as the reader cut them, so that each number is the one of
  // its own line.
  PositionalSettings raw(settings.lineCount());
  applyTagscopeLineRules(raw);
  raw.parse(file.readAll());
  for (int number = 1; number <= settings.lineCount(); ++number) {
    const SettingType type = settings.type(number);
    if (type == SettingType::Text || type == SettingType::NumText) continue;
    if (const std::optional<qint64> value = hexNumber(raw.text(number)))
      settings.assign(number, QString::number(*value));
  }
}

SettingsReadResult ReadParameterFile(PositionalSettings &settings, const QString &path, bool commandLineGiven) {
  SettingsReadResult r;
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    // The box of any file not found: titled with the current folder.
    ShowCannotLocate(path, CannotLocateForm::BriefInFolder);
    return r;
  }
  const PositionalSettings::ReadReport report = settings.readFile(path);
  r.found = report.found;
  if (!report.opened) return r;
  readHexNumbers(settings, path);
  const QString folder = settings.text(line::CurrentFolder);
  if (!folder.isEmpty() && !commandLineGiven && QFileInfo(folder).isDir()) r.changedFolder = QDir::setCurrent(folder);
  return r;
}

bool SaveParameterFile(const PositionalSettings &settings, const QString &path) {
  QString error;
  if (settings.writeFile(path, &error)) return true;
  ReportFileError(path, false, error);
  return false;
}

}  // namespace vh::xml
