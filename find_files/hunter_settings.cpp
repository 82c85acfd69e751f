#include "find_files/hunter_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/launcher.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/settings_layout.h"
#include "common/platform/system/suite_paths.h"

namespace vh::hunter {

namespace {

// Each line's type, and whether a number that is not negative is written
// with a blank before it.
const SettingsLayout &layout() {
  static const SettingsLayout table = {
    {1, 4, SettingType::Text, false}, {5, 6, SettingType::Int16, true}, {7, 7, SettingType::Text, false},
    {8, 8, SettingType::Int16, true}, {9, 12, SettingType::Int32, true}, {13, 16, SettingType::Int16, true},
    {17, 25, SettingType::Int32, true}, {26, 26, SettingType::Text, false}, {27, 28, SettingType::Int16, true},
    {29, 32, SettingType::Int32, true}, {33, 36, SettingType::Text, false}, {37, 37, SettingType::Int16, true},
    {38, 39, SettingType::Text, false}, {40, 44, SettingType::Int16, false}, {45, 45, SettingType::Int32, false},
    {46, 51, SettingType::Text, false}, {52, 55, SettingType::Int16, false}, {56, 57, SettingType::Text, false},
    {58, 61, SettingType::Int32, true}, {62, 64, SettingType::Text, false}, {65, 70, SettingType::Int16, true},
    {71, 74, SettingType::Int32, true}, {75, 76, SettingType::Text, false}, {77, 77, SettingType::Int16, true},
    {78, 81, SettingType::Int32, true}, {82, 82, SettingType::Text, false}, {83, 85, SettingType::Int32, true},
    {86, 87, SettingType::Int16, true}, {88, 91, SettingType::Int16, false}, {92, 92, SettingType::Text, false},
    {93, 93, SettingType::Int16, false}, {94, 94, SettingType::Text, false}, {95, 96, SettingType::Int16, false},
    {97, 97, SettingType::Int32, false}, {98, 100, SettingType::Text, false}, {101, 101, SettingType::Int16, false},
    {102, 105, SettingType::Int32, false}, {106, 106, SettingType::Int16, false}, {107, 110, SettingType::Int32, false},
    {111, 111, SettingType::Text, false}, {112, 112, SettingType::Int16, false}, {113, 114, SettingType::Int32, false},
    {115, 115, SettingType::Text, false}, {116, 123, SettingType::Int32, false}, {124, 124, SettingType::Text, false},
  };
  return table;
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

bool HunterSettings::writtenWithSignBlank(int n) { return layout().writtenWithSignBlank(n); }

HunterSettings::HunterSettings() : lines_(kSettingsLines) {
  layout().declare(lines_);
  lines_.setValue(line::FileNameList, inProgramFolder(QStringLiteral("ListOfFileNames.lst")));
  lines_.setValue(line::OpenWithList, inProgramFolder(QStringLiteral("OpenFilePrograms.lst")));
  // A file without this line has never chosen a button colour: none, not
  // the black that 0 would paint.
  lines_.setValue(line::ButtonColour, kNoButtonColour);
  lines_.setValue(line::QuickViewWidth, 8);
}

QString HunterSettings::defaultPath() { return inProgramFolder(QStringLiteral("VH_Hunter.ini")); }

QByteArray HunterSettings::shippedDefaults() {
  HunterSettings defaults;
  defaults.set(line::FileNameList, QString());
  defaults.set(line::OpenWithList, QString());
  defaults.set(line::Template, QStringLiteral("*.*"));
  return defaults.serialize();
}

bool HunterSettings::read(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    if (text(line::Template).isEmpty()) set(line::Template, QStringLiteral("*.*"));
    return false;
  }
  QFile file(path);
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(kMaxSettingsBytes + 1) : QByteArray();
  const bool tooLarge = bytes.size() > kMaxSettingsBytes;
  QByteArray taken = bytes.left(kMaxSettingsBytes);
  // A file not read whole keeps what it holds: the exit leaves it as it is.
  // So does one saved by an editor in its "Unicode" form that is too large
  // or whose units make no characters: taken byte by byte, every character
  // outside Latin-1 would turn into control codes, and the exit would write
  // them over the user's paths.
  if (!file.isOpen() || file.error() != QFileDevice::NoError ||
      (startsWithWideMark(taken) && (tooLarge || !wideListAsUtf8(&taken)))) {
    lines_.keepUnreadFile(path);
    if (text(line::Template).isEmpty()) set(line::Template, QStringLiteral("*.*"));
    return false;
  }
  lines_.keepUnreadFile(tooLarge ? path : QString());
  parse(std::move(taken));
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
  // The shipped file leaves the program-folder paths to the folder the
  // program runs from.
  if (text(line::FileNameList).trimmed().isEmpty())
    set(line::FileNameList, inProgramFolder(QStringLiteral("ListOfFileNames.lst")));
  if (text(line::OpenWithList).trimmed().isEmpty())
    set(line::OpenWithList, inProgramFolder(QStringLiteral("OpenFilePrograms.lst")));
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

QByteArray HunterSettings::serialize() const { return layout().serialize(lines_); }

bool HunterSettings::write(const QString &path) const {
  QString error;
  if (lines_.writeFileAs(path, serialize(), &error)) return true;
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

QFont HunterSettings::displayFont(QFont base) const {
  if (const QString name = text(line::DisplayFontName); !name.isEmpty()) base.setFamily(name);
  if (const qint64 size = number(line::DisplayFontSize); size > 0 && size < 100) base.setPointSize(int(size));
  return base;
}

}  // namespace vh::hunter
