#include "find_text/seeker_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/core/text_helpers.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/settings_layout.h"
#include "common/platform/system/suite_paths.h"

namespace vh::seeker {

namespace {

// Each line's type, and whether a number that is not negative is written
// with a blank before it.
const SettingsLayout &layout() {
  static const SettingsLayout table = {
    {1, 3, SettingType::Text, false}, {4, 4, SettingType::Int16, true}, {5, 5, SettingType::Text, false},
    {6, 6, SettingType::Int16, true}, {7, 12, SettingType::Text, false}, {13, 14, SettingType::Int32, false},
    {15, 16, SettingType::Int16, false}, {17, 17, SettingType::Text, false}, {18, 18, SettingType::Int16, true},
    {19, 51, SettingType::Text, false}, {52, 53, SettingType::Int16, false}, {54, 54, SettingType::Int32, false},
    {55, 63, SettingType::Int16, false}, {64, 64, SettingType::Int32, false}, {65, 66, SettingType::Text, false},
    {67, 68, SettingType::Int16, true}, {69, 72, SettingType::Text, false}, {73, 74, SettingType::Int16, true},
    {75, 76, SettingType::Text, false}, {77, 77, SettingType::Int16, true}, {78, 78, SettingType::Text, false},
    {79, 81, SettingType::Int16, true}, {82, 82, SettingType::Text, false}, {83, 84, SettingType::Int16, true},
    {85, 85, SettingType::Text, false}, {86, 92, SettingType::Int16, true}, {93, 93, SettingType::Text, false},
    {94, 97, SettingType::Int32, true}, {98, 98, SettingType::Text, false}, {99, 99, SettingType::NumText, true},
    {100, 103, SettingType::Int16, true}, {104, 110, SettingType::Text, false}, {111, 111, SettingType::Int16, true},
    {112, 112, SettingType::Text, false}, {113, 120, SettingType::Int32, true}, {121, 122, SettingType::Text, false},
    {123, 123, SettingType::Int16, true}, {124, 124, SettingType::Text, false}, {125, 125, SettingType::Int32, true},
    {126, 126, SettingType::Int16, true}, {127, 137, SettingType::Text, false}, {138, 141, SettingType::Int32, false},
    {142, 143, SettingType::Int16, false}, {144, 144, SettingType::Text, false}, {145, 145, SettingType::Int16, false},
    {146, 146, SettingType::Int32, false}, {147, 147, SettingType::Int16, false}, {148, 150, SettingType::Text, false},
    {151, 156, SettingType::Int32, false}, {157, 157, SettingType::Text, false}, {158, 164, SettingType::Int16, false},
    {165, 165, SettingType::Int32, false}, {166, 171, SettingType::Text, false}, {172, 174, SettingType::Int16, false},
    {175, 175, SettingType::Text, false}, {176, 177, SettingType::Int16, false}, {178, 178, SettingType::Int32, false},
    {179, 179, SettingType::Int16, false}, {180, 183, SettingType::Int32, false}, {184, 185, SettingType::Text, false},
    {186, 186, SettingType::Int32, false}, {187, 189, SettingType::Text, false}, {190, 193, SettingType::Int32, false},
    {194, 195, SettingType::Text, false}, {196, 196, SettingType::Int16, false}, {197, 197, SettingType::Int32, false},
    {198, 198, SettingType::Int16, false}, {199, 199, SettingType::Text, false}, {200, 200, SettingType::Int16, false},
    {201, 201, SettingType::Text, false}, {202, 203, SettingType::Int16, false}, {204, 204, SettingType::Text, false},
    {205, 206, SettingType::Int16, false}, {207, 207, SettingType::Text, false}, {208, 208, SettingType::Int32, false},
    {209, 209, SettingType::Text, false}, {210, 214, SettingType::Int16, true}, {215, 229, SettingType::Int32, true},
  };
  return table;
}

// The punctuation marks of line 105, in their order.
const QString kPunctuationMarks = QStringLiteral(".:,;!?()[]{}<>\\|/^\"'`\u00B4+-_*#\u00A7$%&=");

QString inProgramFolder(const QString &name) { return QDir(programFolder()).filePath(name); }

}  // namespace

bool SeekerSettings::writtenWithSignBlank(int line) { return layout().writtenWithSignBlank(line); }

SeekerSettings::SeekerSettings() : lines_(kSettingsLines) {
  layout().declare(lines_);
  // Set before the file is read; any line present, even an empty one,
  // takes their place.
  lines_.setValue(line::AltMacroFile, inProgramFolder(QStringLiteral("ALTMACRO.LST")));
  lines_.setValue(68, 12);
  lines_.setValue(104, QStringLiteral(";"));
  lines_.setValue(105, kPunctuationMarks);
  lines_.setValue(106, QStringLiteral("'\",.;:#"));
  lines_.setValue(107, QStringLiteral(".!?"));
  lines_.setValue(108, QStringLiteral("["));
  lines_.setValue(109, QStringLiteral("]"));
  lines_.setValue(line::DesktopFontName, QStringLiteral("Segoe UI"));
  lines_.setValue(line::DesktopFontSize, 8);
  lines_.setValue(line::HistoryFile, inProgramFolder(QStringLiteral("VH_Seeker_History.lst")));
  // A file without this line has never chosen a button colour: none, not
  // the black that 0 would paint.
  lines_.setValue(line::ButtonColour, kNoButtonColour);
}

QString SeekerSettings::defaultPath() { return inProgramFolder(QStringLiteral("VH_Seeker.INI")); }

QByteArray SeekerSettings::shippedDefaults() {
  SeekerSettings defaults;
  defaults.set(line::AltMacroFile, QString());
  defaults.set(line::HistoryFile, QString());
  return defaults.serialize();
}

bool SeekerSettings::read(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return false;
  }
  QFile file(path);
  QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  // A file not read whole keeps what it holds: the exit leaves it as it is.
  if (!file.isOpen() || file.error() != QFileDevice::NoError) {
    lines_.keepUnreadFile(path);
    return false;
  }
  // Saved by an editor in its "Unicode" form: taken byte by byte, every
  // character outside Latin-1 would turn into control codes, and the exit
  // would write them over the user's paths.
  if (startsWithWideMark(bytes)) {
    QByteArray utf8;
    if (wideFileAsUtf8(bytes, &utf8) != WideFileForm::Converted) {
      lines_.keepUnreadFile(path);
      return false;
    }
    bytes = std::move(utf8);
  }
  lines_.keepUnreadFile(QString());
  bytes.replace('\0', QByteArray());
  const qsizetype size = bytes.size();
  qsizetype start = 0;
  int n = 1;
  while (start < size && n <= kSettingsLines) {
    qsizetype end = start;
    while (end < size && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    QString value = decodeFileLine(bytes.mid(start, end - start));
    // A number reads past blanks, wherever they stand (" 1 2" is 12).
    if (lines_.type(n) != SettingType::Text) {
      value.remove(QLatin1Char(' '));
      value.remove(QLatin1Char('\t'));
    }
    lines_.assign(n, value);
    if (end < size && bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n') ++end;
    start = end + 1;
    ++n;
  }
  return true;
}

void SeekerSettings::applyDefaultsForEmptyValues() {
  if (text(line::StorageMark).isEmpty()) set(line::StorageMark, QStringLiteral("\u00A7"));
  if (text(line::AltMacroFile).isEmpty()) set(line::AltMacroFile, inProgramFolder(QStringLiteral("ALTMACRO.LST")));
  if (text(line::TextArrayFile).isEmpty()) set(line::TextArrayFile, QStringLiteral("VH_Seeker.TAR"));
  if (text(line::HistoryFile).trimmed().isEmpty())
    set(line::HistoryFile, inProgramFolder(QStringLiteral("VH_Seeker_History.lst")));
}

QByteArray SeekerSettings::serialize() {
  for (int n : {71, 72, line::SearchString}) set(n, RemoveControlCharacters(text(n)));
  // The start drive: the letter of the drive that holds the start folder.
  const std::optional<Drive> drive = driveOfPath(text(line::StartFolder));
  set(line::StartDrive, drive ? QString(drive->letter) + QLatin1Char(':') : text(line::StartFolder).left(2));
  set(line::AllFilesPattern, QStringLiteral("*.*"));
  return layout().serialize(lines_);
}

bool SeekerSettings::write(const QString &path) {
  QString error;
  if (lines_.writeFileAs(path, serialize(), &error)) return true;
  ReportFileError(path, false, error);
  return false;
}

void restorePlace(QWidget *window, const SeekerSettings &settings, const PlaceLines &lines) {
  const TwipsRect saved{int(settings.number(lines.left)), int(settings.number(lines.top)),
                        int(settings.number(lines.width)), int(settings.number(lines.height))};
  if (saved.width > 0 && saved.height > 0)
    restoreWindowPlacement(window, saved, Host::current().mainWindow());
}

void storePlace(const QWidget *window, SeekerSettings &settings, const PlaceLines &lines) {
  const TwipsRect place = placementOf(window);
  settings.set(lines.left, place.left);
  settings.set(lines.top, place.top);
  settings.set(lines.width, place.width);
  settings.set(lines.height, place.height);
}

}  // namespace vh::seeker
