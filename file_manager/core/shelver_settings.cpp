#include "file_manager/core/shelver_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

#include "common/core/launcher.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/password_hash.h"
#include "common/platform/system/settings_layout.h"
#include "common/platform/system/shipped_settings.h"
#include "common/platform/system/suite_paths.h"

namespace vh::shelver {

namespace {

// Each line's type and whether a number that is not negative is written
// with a blank before it.  Flags are kept as their text: only "1" is true;
// the lines of 64-bit values are carried as they stand.
const SettingsLayout &shelverLayout() {
  static const SettingsLayout table = {
      {1, 7, SettingType::Text, false}, {8, 13, SettingType::Int16, true}, {14, 14, SettingType::Text, false},
      {15, 18, SettingType::Int16, true}, {19, 19, SettingType::Text, false},
      {20, 20, SettingType::Int16, true}, {21, 40, SettingType::Text, false},
      {41, 49, SettingType::Int16, true}, {50, 50, SettingType::Text, false},
      {51, 57, SettingType::Int16, true}, {58, 58, SettingType::Text, false},
      {59, 60, SettingType::Int32, false}, {61, 62, SettingType::Int16, false},
      {63, 63, SettingType::Text, false}, {64, 68, SettingType::Int16, false},
      {69, 70, SettingType::Text, false}, {71, 76, SettingType::Int16, true},
      {77, 79, SettingType::Int16, false}, {80, 80, SettingType::Text, false},
      {81, 82, SettingType::Int16, false}, {83, 83, SettingType::Text, false},
      {84, 84, SettingType::Int16, false}, {85, 87, SettingType::Text, false},
      {88, 88, SettingType::Int16, false}, {89, 92, SettingType::Int32, false},
      {93, 98, SettingType::Text, false}, {99, 101, SettingType::Int16, false},
      {102, 103, SettingType::Text, false}, {104, 104, SettingType::Int16, false},
      {105, 110, SettingType::Text, false}, {111, 111, SettingType::Int16, false},
      {112, 112, SettingType::Text, false}, {113, 113, SettingType::Int16, false},
      {114, 114, SettingType::Text, false}, {115, 117, SettingType::Int16, false},
      {118, 121, SettingType::Text, false}, {122, 125, SettingType::Int16, false},
      {126, 127, SettingType::Text, false}, {128, 130, SettingType::Int16, false},
      {131, 131, SettingType::Int32, false}, {132, 132, SettingType::Int16, false},
      {133, 133, SettingType::Text, false}, {134, 135, SettingType::Int16, false},
      {136, 136, SettingType::Text, false}, {137, 138, SettingType::Int16, false},
      {139, 139, SettingType::Text, false}, {140, 141, SettingType::Int16, false},
      {142, 143, SettingType::Text, false}, {144, 152, SettingType::Int16, false},
      {153, 156, SettingType::Int32, false}, {157, 157, SettingType::Text, false},
      {158, 158, SettingType::Int16, false}, {159, 162, SettingType::Int32, false},
      {163, 165, SettingType::Int16, false}, {166, 167, SettingType::Text, false},
      {168, 171, SettingType::Int16, false}, {172, 173, SettingType::Text, false},
      {174, 176, SettingType::Int16, false}, {177, 180, SettingType::Int32, false},
      {181, 181, SettingType::Int16, false}, {182, 182, SettingType::Text, false},
      {183, 183, SettingType::Int16, false}, {184, 185, SettingType::Text, false},
      {186, 186, SettingType::Int16, false}, {187, 187, SettingType::Int32, false},
      {188, 189, SettingType::Int16, false}, {190, 190, SettingType::Text, false},
      {191, 194, SettingType::Int32, false}, {195, 195, SettingType::Text, false},
      {196, 196, SettingType::Int16, false}, {197, 199, SettingType::Int32, false},
      {200, 200, SettingType::Int16, false}, {201, 204, SettingType::Int32, false},
      {205, 206, SettingType::Int16, false}, {207, 207, SettingType::Text, false},
      {208, 209, SettingType::Int16, false}, {210, 210, SettingType::Text, false},
      {211, 211, SettingType::Int16, false}, {212, 215, SettingType::Int32, false},
      {216, 216, SettingType::Text, false}, {217, 218, SettingType::Int16, false},
      {219, 219, SettingType::Text, false}, {220, 223, SettingType::Int32, false},
      {224, 224, SettingType::Int16, false}, {225, 228, SettingType::Int32, false},
      {229, 229, SettingType::Int16, false}, {230, 231, SettingType::Text, false},
      {232, 232, SettingType::Int16, false}, {233, 234, SettingType::Text, false},
      {235, 238, SettingType::Int32, false}, {239, 239, SettingType::Int16, false},
      {240, 240, SettingType::Text, false}, {241, 241, SettingType::Int16, false},
      {242, 243, SettingType::Int32, false}, {244, 245, SettingType::Text, false},
      {246, 249, SettingType::Int32, false}, {250, 250, SettingType::Text, false},
      {251, 254, SettingType::Int32, false}, {255, 257, SettingType::Text, false},
      {258, 258, SettingType::Int16, false}, {259, 259, SettingType::Text, false},
      {260, 260, SettingType::Int16, false}, {261, 264, SettingType::Int32, false},
      {265, 265, SettingType::Text, false}, {266, 269, SettingType::Int32, false},
      {270, 272, SettingType::Int16, false}, {273, 273, SettingType::Text, false},
      {274, 274, SettingType::Int32, false}, {275, 275, SettingType::Text, false},
      {276, 283, SettingType::Int32, false}, {284, 284, SettingType::Int16, false},
      {285, 285, SettingType::Text, false}, {286, 286, SettingType::Int16, false},
      {287, 287, SettingType::Text, false}, {288, 288, SettingType::Int16, false},
      {289, 289, SettingType::Text, false}, {290, 290, SettingType::Int16, false},
      {291, 294, SettingType::Int32, false}, {295, 295, SettingType::Text, false},
      {296, 298, SettingType::Int16, false}, {299, 302, SettingType::Int32, false},
      {303, 303, SettingType::Text, false}, {304, 304, SettingType::Int16, false},
      {305, 306, SettingType::Text, false}, {307, 308, SettingType::Int32, false},
      {309, 309, SettingType::Int16, false}, {310, 313, SettingType::Int32, false},
      {314, 314, SettingType::Int16, false}, {315, 317, SettingType::Int32, false},
      {318, 318, SettingType::Int16, false}, {319, 326, SettingType::Int32, false},
      {327, 329, SettingType::Int16, false}, {330, 330, SettingType::Text, false},
      {331, 334, SettingType::Int16, false}, {335, 335, SettingType::Int32, false},
      {336, 336, SettingType::Int16, false}, {337, 340, SettingType::Int32, false},
      {341, 343, SettingType::Int16, false}, {344, 347, SettingType::Int32, false},
      {348, 348, SettingType::Text, false}, {349, 349, SettingType::Int32, false},
      {350, 350, SettingType::Int16, false}, {351, 355, SettingType::Int32, false},
      {356, 356, SettingType::Text, false}, {357, 360, SettingType::Int32, false},
      {361, 361, SettingType::Int16, false}, {362, 369, SettingType::Int32, false},
      {370, 370, SettingType::Text, false}, {371, 374, SettingType::Int16, false},
      {375, 378, SettingType::Int32, false}, {379, 379, SettingType::Text, false},
      {380, 380, SettingType::Int16, false}, {381, 386, SettingType::Int32, false},
      {387, 387, SettingType::Int16, false}, {388, 395, SettingType::Text, false},
      {396, 396, SettingType::Int32, false}, {397, 397, SettingType::Int16, false},
      {398, 405, SettingType::Text, false}, {406, 406, SettingType::Int16, false},
      {407, 407, SettingType::Text, false}, {408, 415, SettingType::Int32, false},
      {416, 416, SettingType::Int16, false}, {417, 417, SettingType::Text, false},
      {418, 419, SettingType::Int16, false}, {420, 423, SettingType::Int32, false},
      {424, 424, SettingType::Int16, false}, {425, 425, SettingType::Text, false},
      {426, 431, SettingType::Int32, false}, {432, 437, SettingType::Int16, false},
      {438, 441, SettingType::Int32, false}, {442, 442, SettingType::Int16, false},
      {443, 443, SettingType::Text, false}, {444, 455, SettingType::Int32, false},
      {456, 456, SettingType::Text, false}, {457, 458, SettingType::Int16, false},
      {459, 462, SettingType::Int32, false}, {463, 464, SettingType::Int16, false},
      {465, 465, SettingType::Text, false}, {466, 469, SettingType::Int32, false},
      {470, 470, SettingType::Int16, false}, {471, 471, SettingType::Text, false},
      {472, 475, SettingType::Int32, false}, {476, 476, SettingType::Int16, false},
      {477, 477, SettingType::Text, false}, {478, 481, SettingType::Int16, false},
      {482, 482, SettingType::Int32, false}, {483, 495, SettingType::Int16, false},
      {496, 496, SettingType::Text, false}, {497, 497, SettingType::Int16, false},
      {498, 503, SettingType::Int32, false}, {504, 506, SettingType::Int16, false},
      {507, 513, SettingType::Int32, false}, {514, 514, SettingType::Text, false},
      {515, 515, SettingType::Int16, false}, {516, 519, SettingType::Int32, false},
      {520, 527, SettingType::Text, false}, {528, 528, SettingType::Int16, false},
      {529, 532, SettingType::Int32, false}, {533, 533, SettingType::Text, false},
      {534, 534, SettingType::Int16, false}, {535, 535, SettingType::Int32, false},
      {536, 536, SettingType::Int16, false}, {537, 537, SettingType::Text, false},
      {538, 538, SettingType::Int16, false}, {539, 542, SettingType::Int32, false},
      {543, 544, SettingType::Int16, false}, {545, 545, SettingType::Text, false},
      {546, 547, SettingType::Int16, false}, {548, 549, SettingType::Text, false},
      {550, 555, SettingType::Int32, false}, {556, 556, SettingType::Text, false},
      {557, 557, SettingType::Int16, false}, {558, 558, SettingType::Text, false},
      {559, 563, SettingType::Int16, false}, {564, 566, SettingType::Int32, false},
      {567, 567, SettingType::Text, false}, {568, 569, SettingType::Int16, false},
      {570, 570, SettingType::Text, false}, {571, 576, SettingType::Int16, false},
      {577, 578, SettingType::Int32, false}, {579, 583, SettingType::Int16, false},
      {584, 584, SettingType::Text, false}, {585, 585, SettingType::Int32, false},
      {586, 586, SettingType::Int16, false}, {587, 587, SettingType::Text, false},
      {588, 589, SettingType::Int16, false}, {590, 590, SettingType::Text, false},
      {591, 591, SettingType::Int16, false}, {592, 597, SettingType::Int32, false},
      {598, 598, SettingType::Int16, false}, {599, 606, SettingType::Int32, false},
      {607, 608, SettingType::Text, false}, {609, 609, SettingType::Int16, false},
      {610, 611, SettingType::Text, false}, {612, 615, SettingType::Int32, false},
      {616, 616, SettingType::Text, false}, {617, 620, SettingType::Int16, false},
      {621, 621, SettingType::Text, false}, {622, 625, SettingType::Int16, false},
      {626, 626, SettingType::Double, false}, {627, 627, SettingType::Int16, false},
      {628, 628, SettingType::Text, false}, {629, 632, SettingType::Int16, false},
      {633, 634, SettingType::Int32, false}, {635, 635, SettingType::Text, false},
      {636, 636, SettingType::Int16, false}, {637, 638, SettingType::Int32, false},
      {639, 640, SettingType::Int16, false}, {641, 641, SettingType::Text, false},
      {642, 642, SettingType::Int16, false}, {643, 643, SettingType::Text, false},
      {644, 644, SettingType::Int16, false}, {645, 645, SettingType::Text, false},
      {646, 649, SettingType::Int16, false}, {650, 655, SettingType::Int32, false},
      {656, 656, SettingType::Text, false}, {657, 657, SettingType::Int32, false},
      {658, 658, SettingType::Text, false}, {659, 659, SettingType::Int32, false},
      {660, 660, SettingType::Text, false}, {661, 661, SettingType::Int32, false},
      {662, 664, SettingType::Text, false}, {665, 665, SettingType::Int32, false},
      {666, 667, SettingType::Int16, false}, {668, 671, SettingType::Int32, false},
      {672, 672, SettingType::Int16, false}, {673, 678, SettingType::Int32, false},
      {679, 679, SettingType::Text, false}, {680, 680, SettingType::Int16, false},
      {681, 681, SettingType::Text, false}, {682, 687, SettingType::Int32, false},
      {688, 688, SettingType::Int16, false}, {689, 696, SettingType::Int32, false},
      {697, 697, SettingType::Int16, false}, {698, 698, SettingType::Text, false},
      {699, 703, SettingType::Int16, false}, {704, 704, SettingType::Int32, false},
      {705, 706, SettingType::Int16, false}, {707, 708, SettingType::Int32, false},
      {709, 709, SettingType::Text, false}, {710, 710, SettingType::Int16, false},
      {711, 711, SettingType::Text, false}, {712, 714, SettingType::Int16, false},
      {715, 715, SettingType::Int32, false}, {716, 717, SettingType::Int16, false},
      {718, 721, SettingType::Int32, false}, {722, 723, SettingType::Text, false},
      {724, 725, SettingType::Int32, false}, {726, 726, SettingType::Text, false},
      {727, 729, SettingType::Int16, false}, {730, 730, SettingType::Text, false},
      {731, 732, SettingType::Int16, false}, {733, 734, SettingType::Int32, false},
      {735, 735, SettingType::Int16, false}, {736, 736, SettingType::Text, false},
      {737, 738, SettingType::Int16, false}, {739, 739, SettingType::Text, false},
      {740, 742, SettingType::Int16, false}, {743, 743, SettingType::Text, false},
      {744, 747, SettingType::Int32, false}, {748, 750, SettingType::Int16, false},
      {751, 751, SettingType::Text, false}, {752, 755, SettingType::Int32, false},
      {756, 756, SettingType::Int16, false}, {757, 757, SettingType::Text, false},
      {758, 758, SettingType::Int16, false}, {759, 760, SettingType::Int32, false},
      {761, 761, SettingType::Int16, false}, {762, 765, SettingType::Int32, false},
      {766, 769, SettingType::Int16, false}, {770, 773, SettingType::Int32, false},
      {774, 774, SettingType::Int16, false}, {775, 778, SettingType::Int32, false},
      {779, 780, SettingType::Int16, false}, {781, 784, SettingType::Int32, false},
      {785, 785, SettingType::Int16, false}, {786, 786, SettingType::Text, false},
      {787, 790, SettingType::Int32, false}, {791, 791, SettingType::Int16, false},
      {792, 796, SettingType::Int32, false}, {797, 797, SettingType::Int16, false},
      {798, 798, SettingType::Text, false}, {799, 801, SettingType::Int16, false},
      {802, 803, SettingType::Int32, false}, {804, 804, SettingType::Text, false},
      {805, 805, SettingType::Int16, false}, {806, 809, SettingType::Int32, false},
      {810, 812, SettingType::Int16, false}, {813, 813, SettingType::Int32, false},
      {814, 815, SettingType::Int16, false}, {816, 816, SettingType::Text, false},
      {817, 823, SettingType::Single, false}, {824, 824, SettingType::Int16, false},
      {825, 828, SettingType::Int32, false}, {829, 829, SettingType::Text, false},
      {830, 830, SettingType::Int16, false}, {831, 831, SettingType::Text, false},
      {832, 832, SettingType::Int16, false}, {833, 833, SettingType::Text, false},
      {834, 834, SettingType::Int16, false}, {835, 835, SettingType::Text, false},
      {836, 837, SettingType::Int16, false}, {838, 838, SettingType::Text, false},
      {839, 842, SettingType::Int32, false}, {843, 845, SettingType::Text, false},
      {846, 850, SettingType::Int32, false}, {851, 851, SettingType::Int16, false},
      {852, 858, SettingType::Int32, false},
  };
  return table;
}

// Settings kept on two lines: both carry the value and the later line wins
// on reading.  373 and 506 hold the JPEG quality as a percentage (10 to
// 100) for every window that saves a JPEG: a list position of one window
// read as another's quality would save pictures at quality 6.
constexpr std::pair<int, int> kTwinLines[] = {{112, 190}, {184, 722}, {265, 303}, {373, 506},
                                              {482, 704}, {483, 703}, {607, 608}};
// Lines that keep their value unless the whole line is a number.
constexpr int kWholeNumberLines[] = {64, 170, 171, 315, 316, 317};
constexpr int kTrimmedTextLine = 80;  // leading blanks are dropped on reading

QString ownFile(const QString &name) { return QDir(programFolder()).filePath(name); }

// The settings lines that name a file beside the program, and its name.
struct BesideFile {
  int line;
  const char *name;
};
constexpr BesideFile kBesideFiles[] = {
    {line::BackupLog, "VH_Shelver.log"},      {line::BatchExecList, "BAT_EXEC.LST"},
    {line::BatchCopyList, "BAT_COPY.LST"},    {line::BatchBackupList, "BF_BKBT.LST"},
    {line::ExtProgList, "EXT_PROG.LST"},      {line::TopicalList, "TopicalList.lst"},
    {line::YourPrograms, "Varnholt.cfl"},     {line::OpenWithPrograms, "OpenFilePrograms.lst"},
    {line::TopicalNotes, "TopicalNotesFile.rtf"}, {line::HelpFile, "VH_Shelver_Help.rtf"},
};

// Installations before the current-files list had its own ending kept it
// as "Varnholt.lst" beside the program; while no "Varnholt.cfl" is there,
// that list stays the one the window reads and writes.
QString currentFilesListBeside(const QString &path) {
  if (QDir::cleanPath(path) != QDir::cleanPath(ownFile(QStringLiteral("Varnholt.cfl"))) || QFileInfo::exists(path))
    return path;
  const QString earlier = ownFile(QStringLiteral("Varnholt.lst"));
  return QFileInfo(earlier).isFile() ? earlier : path;
}

}  // namespace

ShelverSettings::ShelverSettings() : lines_(kSettingsLines) {
  shelverLayout().declare(lines_);
  // Fractions are kept as the program has always written them (".5").
  lines_.setBasicNumberForms(true);
  for (const auto &[first, later] : kTwinLines) lines_.declareTwin(first, later);
  for (const int n : kWholeNumberLines) lines_.declareForm(n, LineForm::WholeLineNumber);
  for (int n = line::ShowArchived; n <= line::ShowReadOnly; ++n) lines_.setValue(n, QStringLiteral("0"));
  for (const BesideFile &f : kBesideFiles) lines_.setValue(f.line, ownFile(QLatin1String(f.name)));
  lines_.setValue(line::YourPrograms, currentFilesListBeside(lines_.text(line::YourPrograms)));
  lines_.setValue(line::BackupDrive, QStringLiteral("C:"));
  lines_.setValue(line::BackupTemplate, QStringLiteral("*.*"));
  lines_.setValue(44, 2);
  lines_.setValue(62, 1);
  lines_.setValue(84, 2);
  lines_.setValue(line::ProgramFolder, programFolder());
  lines_.setValue(224, 1);
  lines_.setValue(284, 5);
  lines_.setValue(line::ListBoxFontName, QStringLiteral("Tahoma"));
  lines_.setValue(line::ListBoxFontSize, 10);
  lines_.setValue(626, QStringLiteral(".5"));
  lines_.setValue(627, 320);
  lines_.setValue(639, 24);
  lines_.setValue(665, 8770);
  lines_.setValue(line::QuickViewStep, 3);
  lines_.setValue(834, 1);
}

bool ShelverSettings::flag(int n) const {
  if (n >= line::ShowArchived && n <= line::ShowReadOnly) return lines_.text(n) == QLatin1String("1");
  return lines_.number(n) == 1;
}

void ShelverSettings::setFlag(int n, bool on) {
  if (n >= line::ShowArchived && n <= line::ShowReadOnly)
    lines_.setValue(n, on ? QStringLiteral("1") : QStringLiteral("0"));
  else
    lines_.setValue(n, on ? 1 : 0);
}

QString ShelverSettings::defaultPath() { return ownFile(QStringLiteral("VH_Shelver.ini")); }

QByteArray ShelverSettings::shippedDefaults() {
  ShelverSettings defaults;
  defaults.set(line::ProgramFolder, QString());
  // A new installation starts with both bars shown; a file that lacks the
  // lines has them hidden.
  defaults.set(line::ToolBar, 1);
  defaults.set(line::FileTypeBar, 1);
  for (const BesideFile &f : kBesideFiles) defaults.set(f.line, QString::fromLatin1(f.name));
  return defaults.serialize();
}

bool ShelverSettings::read(const QString &path) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) {
    msgBox(cannotLocateText(path), mb::OkOnly | mb::Critical, QStringLiteral("Initialisation file"));
    checkRanges();
    return false;
  }
  if (!info.isFile()) {
    // A pipe, a device or a folder under the name is there but is no file
    // to read: never opened (a pipe would wait for a writer), and left as
    // it is at exit, where the save says so.
    lines_.keepUnreadFile(path);
    checkRanges();
    return false;
  }
  const PositionalSettings::ReadReport report = lines_.readFile(path);
  // Where it could not be read the start values stand for this run, and the
  // file keeps what it holds rather than be replaced by them at exit.
  if (report.opened) {
    takeLinesRead();
  } else {
    lines_.keepUnreadFile(path);  // readFile lets go of a name that turned into a pipe meanwhile
    checkRanges();
  }
  // A file taken only in part (its tail past the size limit, or a UTF-16
  // file whose units make no characters) is as good as unread: written
  // back, the lines not taken would be this run's start values.
  return report.opened && !report.tooLarge && !report.undecodable;
}

PositionalSettings::ReadReport ShelverSettings::parse(const QByteArray &bytes) {
  const PositionalSettings::ReadReport report = lines_.parse(bytes);
  takeLinesRead();
  return report;
}

void ShelverSettings::takeLinesRead() {
  // The display filters are flags: what reads as false is written as "0".
  for (int n = line::ShowArchived; n <= line::ShowReadOnly; ++n) setFlag(n, flag(n));
  QString allowed = lines_.text(kTrimmedTextLine);
  while (allowed.startsWith(QLatin1Char(' '))) allowed.remove(0, 1);
  lines_.setValue(kTrimmedTextLine, allowed);
  // A password an older file kept as it was typed is kept hashed from now
  // on: the next save no longer writes it in the clear.
  lines_.setValue(line::ReturnPassword, protectedPassword(lines_.text(line::ReturnPassword)));
  // A bare file name (no folder in it) names that file beside the program.
  for (const BesideFile &f : kBesideFiles) lines_.setValue(f.line, fileBesideProgram(lines_.text(f.line), programFolder()));
  lines_.setValue(line::YourPrograms, currentFilesListBeside(lines_.text(line::YourPrograms)));
  checkRanges();
}

void ShelverSettings::checkRanges() {
  if (number(line::SortColumn) < 0 || number(line::SortColumn) > 3) set(line::SortColumn, 0);
  for (const int n : {line::SortOrder, line::DayFirst, line::TwentyFourHour})
    if (number(n) < 0 || number(n) > 1) set(n, 0);
  // Ctrl+Alt+1 and 2 step the QuickView box's width between 1 and 48.
  if (number(line::QuickViewStep) < 1 || number(line::QuickViewStep) > 48) set(line::QuickViewStep, 3);
  if (text(line::NotesFile).isEmpty()) set(line::NotesFile, QStringLiteral("My_Notes_File.rtf"));
  // Kept by the program, whatever the file held.
  set(51, 1);
  set(52, 1);
  set(304, 1);
  set(line::ScreenMode, 0);
}

QByteArray ShelverSettings::serialize() const { return shelverLayout().serialize(lines_); }

bool ShelverSettings::write(const QString &path) const {
  QString reason;
  if (lines_.writeFileAs(path, serialize(), &reason)) return true;
  // The settings file left unread holds the user's own choice of error
  // messages (line 229), not this run's start value: this run's changes
  // are lost, and that is said whatever the line holds now.
  if (lines_.keepsUnread(path))
    ReportFailedSave(path, reason);
  else
    ReportFileError(path, false, reason);
  return false;
}

}  // namespace vh::shelver
