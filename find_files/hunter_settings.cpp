#include "find_files/hunter_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/launcher.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/suite_paths.h"

namespace vh::hunter {

namespace {

// Type letters as PositionalSettings takes them: T text, I 16-bit, L
// 32-bit.  Form 'S': a blank before a number that is not negative.
struct LineRange {
  int first, last;
  char type;
  char form;
};

constexpr LineRange kLayout[] = {
    {1, 4, 'T', '-'},     {5, 6, 'I', 'S'},     {7, 7, 'T', '-'},     {8, 8, 'I', 'S'},     {9, 12, 'L', 'S'},
    {13, 16, 'I', 'S'},   {17, 25, 'L', 'S'},   {26, 26, 'T', '-'},   {27, 28, 'I', 'S'},   {29, 32, 'L', 'S'},
    {33, 36, 'T', '-'},   {37, 37, 'I', 'S'},   {38, 39, 'T', '-'},   {40, 44, 'I', '-'},   {45, 45, 'L', '-'},
    {46, 51, 'T', '-'},   {52, 55, 'I', '-'},   {56, 57, 'T', '-'},   {58, 61, 'L', 'S'},   {62, 64, 'T', '-'},
    {65, 70, 'I', 'S'},   {71, 74, 'L', 'S'},   {75, 76, 'T', '-'},   {77, 77, 'I', 'S'},   {78, 81, 'L', 'S'},
    {82, 82, 'T', '-'},   {83, 85, 'L', 'S'},   {86, 87, 'I', 'S'},   {88, 91, 'I', '-'},   {92, 92, 'T', '-'},
    {93, 93, 'I', '-'},   {94, 94, 'T', '-'},   {95, 96, 'I', '-'},   {97, 97, 'L', '-'},   {98, 100, 'T', '-'},
    {101, 101, 'I', '-'}, {102, 105, 'L', '-'}, {106, 106, 'I', '-'}, {107, 110, 'L', '-'}, {111, 111, 'T', '-'},
    {112, 112, 'I', '-'}, {113, 114, 'L', '-'}, {115, 115, 'T', '-'}, {116, 123, 'L', '-'}, {124, 124, 'T', '-'},
};

const LineRange *rangeOf(int n) {
  for (const LineRange &r : kLayout)
    if (n >= r.first && n <= r.last) return &r;
  return nullptr;
}

QString inProgramFolder(const QString &name) { return QDir(programFolder()).filePath(name); }

// Values the windows cannot take: the value before the line was read stays.
bool acceptable(int n, qint64 v) {
  switch (n) {
    case line::SortColumn: return v >= 0 && v <= 3;
    case line::QuickViewWidth: return v >= 1 && v <= 48;
    case line::SideBarStep: return v >= 0 && v <= 7;
    default: return true;
  }
}

// The first entry of each date list: day 1, January, the year 2000.
constexpr int kFirstListYear = 2000, kLastListYear = 2050;

}  // namespace

bool HunterSettings::writtenWithSignBlank(int n) {
  const LineRange *r = rangeOf(n);
  return r && r->form == 'S';
}

HunterSettings::HunterSettings() : lines_(kSettingsLines) {
  for (const LineRange &r : kLayout)
    for (int n = r.first; n <= r.last; ++n)
      lines_.declare(n, r.type == 'T' ? SettingType::Text : r.type == 'I' ? SettingType::Int16 : SettingType::Int32);
  lines_.setValue(line::FileNameList, inProgramFolder(QStringLiteral("ListOfFileNames.lst")));
  lines_.setValue(line::OpenWithList, inProgramFolder(QStringLiteral("OpenFilePrograms.lst")));
  // A file without this line has never chosen a button colour: none, not
  // the black that 0 would paint.
  lines_.setValue(line::ButtonColour, kNoButtonColour);
  lines_.setValue(line::QuickViewWidth, 8);
}

QString HunterSettings::defaultPath() { return inProgramFolder(QStringLiteral("VH_Hunter.ini")); }

bool HunterSettings::read(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    if (text(line::Template).isEmpty()) set(line::Template, QStringLiteral("*.*"));
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (text(line::Template).isEmpty()) set(line::Template, QStringLiteral("*.*"));
    return false;
  }
  parse(file.read(kMaxSettingsBytes));
  return true;
}

void HunterSettings::parse(QByteArray bytes) {
  bytes.replace('\0', QByteArray());
  // A line ends at CR, CR LF or LF, so a file edited on Linux keeps its
  // lines, as a list file does.
  ListFileOptions options;
  options.maxLines = kSettingsLines;
  const QStringList values = splitListLines(bytes, options);
  for (int n = 1; n <= int(values.size()); ++n) {
    const QString &value = values[n - 1];
    if (lines_.type(n) == SettingType::Text) {
      lines_.assign(n, value);
    } else if (!value.trimmed().isEmpty()) {
      // An empty number line gives nothing: the line keeps what it had
      // (no button colour rather than black ones).
      const QVariant before = lines_.value(n);
      if (lines_.assign(n, value) && !acceptable(n, lines_.number(n))) lines_.setValue(n, before);
    }
  }
  if (text(line::Template).isEmpty()) set(line::Template, QStringLiteral("*.*"));
}

void HunterSettings::enterStoredFolder() const {
  const QString letter = text(line::StartDrive).left(1).toUpper();
  if (!letter.isEmpty()) {
    if (const std::optional<Drive> drive = driveForLetter(letter[0])) QDir::setCurrent(drive->root);
  }
  const QString folder = text(line::StartFolder).trimmed();
  if (folder.isEmpty()) return;
  const QString native = isAbsoluteListPath(folder) ? nativeListPath(folder) : folder;
  if (QFileInfo(native).isDir()) QDir::setCurrent(native);
}

QByteArray HunterSettings::serialize() const {
  QByteArray out;
  out.reserve(kSettingsLines * 8);
  for (int n = 1; n <= kSettingsLines; ++n) {
    QString value = lines_.lineText(n);
    if (lines_.type(n) == SettingType::Text) {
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

bool HunterSettings::write(const QString &path) const {
  QString error;
  if (writeWholeFile(path, serialize(), &error)) return true;
  ReportFileError(path, false, error);
  return false;
}

qint64 HunterSettings::dateLimit() const {
  // A position outside its list stands for the list's first entry.
  const qint64 d = number(line::DateFilterDay), m = number(line::DateFilterMonth), y = number(line::DateFilterYear);
  const qint64 day = d >= 0 && d < 31 ? d + 1 : 1;
  const qint64 month = m >= 0 && m < 12 ? m + 1 : 1;
  const qint64 year = y >= 0 && y <= kLastListYear - kFirstListYear ? kFirstListYear + y : kFirstListYear;
  return year * 10000 + month * 100 + day;
}

}  // namespace vh::hunter
