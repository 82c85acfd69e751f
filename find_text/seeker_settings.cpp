#include "find_text/seeker_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/suite_paths.h"

namespace vh::seeker {

namespace {

// Type letters as PositionalSettings takes them: T text, I 16-bit, L
// 32-bit, N a number kept as its text.  Form: 'S' a blank before a number
// that is not negative, 't' trimmed; texts have none.
struct LineRange {
  int first, last;
  char type;
  char form;
};

constexpr LineRange kLayout[] = {
    {1, 3, 'T', 't'},     {4, 4, 'I', 'S'},     {5, 5, 'T', 't'},     {6, 6, 'I', 'S'},     {7, 12, 'T', 't'},
    {13, 14, 'L', 't'},   {15, 16, 'I', 't'},   {17, 17, 'T', 't'},   {18, 18, 'I', 'S'},   {19, 51, 'T', 't'},
    {52, 53, 'I', 't'},   {54, 54, 'L', 't'},   {55, 63, 'I', 't'},   {64, 64, 'L', 't'},   {65, 66, 'T', 't'},
    {67, 68, 'I', 'S'},   {69, 72, 'T', 't'},   {73, 74, 'I', 'S'},   {75, 76, 'T', 't'},   {77, 77, 'I', 'S'},
    {78, 78, 'T', 't'},   {79, 81, 'I', 'S'},   {82, 82, 'T', 't'},   {83, 84, 'I', 'S'},   {85, 85, 'T', 't'},
    {86, 92, 'I', 'S'},   {93, 93, 'T', 't'},   {94, 97, 'L', 'S'},   {98, 98, 'T', 't'},   {99, 99, 'N', 'S'},
    {100, 103, 'I', 'S'}, {104, 110, 'T', 't'}, {111, 111, 'I', 'S'}, {112, 112, 'T', 't'}, {113, 120, 'L', 'S'},
    {121, 122, 'T', 't'}, {123, 123, 'I', 'S'}, {124, 124, 'T', 't'}, {125, 125, 'L', 'S'}, {126, 126, 'I', 'S'},
    {127, 137, 'T', 't'}, {138, 141, 'L', 't'}, {142, 143, 'I', 't'}, {144, 144, 'T', 't'}, {145, 145, 'I', 't'},
    {146, 146, 'L', 't'}, {147, 147, 'I', 't'}, {148, 150, 'T', 't'}, {151, 156, 'L', 't'}, {157, 157, 'T', 't'},
    {158, 164, 'I', 't'}, {165, 165, 'L', 't'}, {166, 171, 'T', 't'}, {172, 174, 'I', 't'}, {175, 175, 'T', 't'},
    {176, 177, 'I', 't'}, {178, 178, 'L', 't'}, {179, 179, 'I', 't'}, {180, 183, 'L', 't'}, {184, 185, 'T', 't'},
    {186, 186, 'L', 't'}, {187, 189, 'T', 't'}, {190, 193, 'L', 't'}, {194, 195, 'T', 't'}, {196, 196, 'I', 't'},
    {197, 197, 'L', 't'}, {198, 198, 'I', 't'}, {199, 199, 'T', 't'}, {200, 200, 'I', 't'}, {201, 201, 'T', 't'},
    {202, 203, 'I', 't'}, {204, 204, 'T', 't'}, {205, 206, 'I', 't'}, {207, 207, 'T', 't'}, {208, 208, 'L', 't'},
    {209, 209, 'T', 't'}, {210, 214, 'I', 'S'}, {215, 229, 'L', 'S'},
};

const LineRange *rangeOf(int line) {
  for (const LineRange &r : kLayout)
    if (line >= r.first && line <= r.last) return &r;
  return nullptr;
}

SettingType typeOf(char t) {
  switch (t) {
    case 'I': return SettingType::Int16;
    case 'L': return SettingType::Int32;
    case 'N': return SettingType::NumText;
    default: return SettingType::Text;
  }
}

// The punctuation marks of line 105, in their order.
const QString kPunctuationMarks = QStringLiteral(".:,;!?()[]{}<>\\|/^\"'`\u00B4+-_*#\u00A7$%&=");

QString inProgramFolder(const QString &name) { return QDir(programFolder()).filePath(name); }

}  // namespace

bool SeekerSettings::writtenWithSignBlank(int line) {
  const LineRange *r = rangeOf(line);
  return r && r->form == 'S';
}

SeekerSettings::SeekerSettings() : lines_(kSettingsLines) {
  for (const LineRange &r : kLayout)
    for (int n = r.first; n <= r.last; ++n) lines_.declare(n, typeOf(r.type));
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

bool SeekerSettings::read(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes = file.readAll();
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
}

QByteArray SeekerSettings::serialize() {
  for (int n : {71, 72, line::SearchString}) set(n, RemoveControlCharacters(text(n)));
  // The start drive: the letter of the drive that holds the start folder.
  const std::optional<Drive> drive = driveOfPath(text(line::StartFolder));
  set(line::StartDrive, drive ? QString(drive->letter) + QLatin1Char(':') : text(line::StartFolder).left(2));
  set(line::AllFilesPattern, QStringLiteral("*.*"));
  QByteArray out;
  out.reserve(kSettingsLines * 8);
  for (int n = 1; n <= kSettingsLines; ++n) {
    QString value = lines_.lineText(n);
    const SettingType type = lines_.type(n);
    if (type == SettingType::NumText && value.isEmpty()) value = QStringLiteral("0");
    if (type == SettingType::Text) {
      // A line break inside a value would move every later line.
      value.remove(QLatin1Char('\r'));
      value.remove(QLatin1Char('\n'));
    } else if (writtenWithSignBlank(n) && !value.startsWith(QLatin1Char('-'))) {
      value.prepend(QLatin1Char(' '));
    }
    out.append(encodeFileLine(value));
    out.append("\r\n");
  }
  return out;
}

bool SeekerSettings::write(const QString &path) {
  QString error;
  if (writeWholeFile(path, serialize(), &error)) return true;
  ReportFileError(path, false, error);
  return false;
}

}  // namespace vh::seeker
