#include "text_tool/frame/workbench_settings.h"

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "common/core/file_helpers.h"
#include "common/core/text_helpers.h"
#include "common/platform/system/password_hash.h"
#include "common/platform/system/shipped_settings.h"

#include "common/platform/system/suite_paths.h"

namespace vh::workbench {

namespace {

// Each line's type runs from the line named to the line before the next
// entry: T text, I 16-bit whole number (also check boxes), L 32-bit whole
// number (also colours and window places), R real number.
constexpr char kLineTypes[] =
    "T1 I3 T6 I7 T12 L15 R17 I19 L21 I22 L26 T27 I28 L32 T36 I38 T41 I47 T52 I56 T57 I63 L64 T65 I75 T88 I90 T91 "
    "I93 L94 T96 I97 T98 I102 T104 I106 T107 I109 T110 I116 L119 I120 L122 T124 R128 I129 L131 T133 I134 L138 I140 "
    "L141 I142 L143 I147 T148 L152 I156 T157 I163 L164 I168 T170 I171 T172 L174 T178 I179 L183 I185 T186 I187 L188 "
    "T190 I191 T194 I196 L197 I200 T201 I202 T203 I204 L206 T216 I217 T218 I219 T220 L221 I229 L232 T236 I237 T238 "
    "I239 T241 L242 T256 L257 I258 L259 T263 I264 T272 I276 T278 I279 T280 I281 T282 L284 I288 T289 I290 T291 I292 "
    "L294 I295 L297 T299 I300 L301 I306 L307 T311 L312 I313 T314 L315 I319 T321 I324 T325 I328 L330 T334 I335 T336 "
    "L337 I341 L342 R354 I357 T358 I360 T362 L363 T365 I366 T367 I368 T377 L380 T381 I382 T385 I387 T392 I393 T396 "
    "I398 T399 L400 T404 I405 L417 T418 L424 T432 I433 T436 I437 T440 I442 T443 I444 T445 I447 L448 I452 T453 L454 "
    "I458 L459 I461 L462 I463 T464 I465 L466 I468 L469 I478 T485 L486 I490 L492 I496 T497 I498 L500 T504 I506 L511 "
    "T515 L516 I518 L520 I523 L525 I526 L529 T533 I534 L539 T543 I544 T546 I547 T550 I551 T557 I558 L559 I563 T565 "
    "L566 I570 L571 I573 T575 L576 I580 L581 I585 T586 I587 L588 I589 L590 I595 T597 I600";

// Lines whose numbers are written with a blank before a value that is not
// negative, as the file has always held them.
constexpr int kSignBlankLines[] = {3, 4, 5, 7, 8, 9, 10, 11, 15, 16, 17, 18, 19, 20, 21,
                                   264, 265, 266, 267, 268, 269, 375, 376, 380};

// Lines that hold one setting twice; the later one wins on reading.
constexpr int kTwinLines[][2] = {{52, 59}, {65, 113}, {124, 543}, {299, 557}, {311, 565}, {21, 380}};

SettingType typeOf(char c, int line) {
  switch (c) {
    case 'T': return SettingType::Text;
    case 'I': return SettingType::Int16;
    case 'L': return SettingType::Int32;
    default: return line <= 18 ? SettingType::Single : SettingType::Double;
  }
}

void declareLines(PositionalSettings &lines) {
  const QStringList entries = QString::fromLatin1(kLineTypes).split(QLatin1Char(' '));
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const int first = entries[i].mid(1).toInt();
    const int last = i + 1 < entries.size() ? entries[i + 1].mid(1).toInt() - 1 : kSettingsLines;
    for (int n = first; n <= last; ++n) lines.declare(n, typeOf(entries[i].front().toLatin1(), n));
  }
  for (int n : kSignBlankLines) lines.declareForm(n, LineForm::SignBlank);
  for (const auto &pair : kTwinLines) lines.declareTwin(pair[0], pair[1]);
  lines.declareForm(line::LoadedFilesPosition, LineForm::WholeLineNumber);
  lines.setBasicNumberForms(true);
  lines.setLineBreaksDroppedOnWrite(true);
  // Files of earlier runs hold the locate window's word delimiters with
  // their LF and CR (line 440): read as they stand, the lines after them
  // keep their places.
  lines.setLineFeedsStayInCrLines(true);
}

QString inProgramFolder(const QString &name) { return QDir(programFolder()).filePath(name); }

// A Windows colour number: red in the low byte, then green, then blue.
qint64 colourNumber(const QColor &c) { return qint64(c.red()) | qint64(c.green()) << 8 | qint64(c.blue()) << 16; }

}  // namespace

WorkbenchSettings::WorkbenchSettings() : lines_(kSettingsLines) {
  declareLines(lines_);
  // A document window on a black ground with black text cannot be read:
  // white until the user chooses a colour.
  set(line::DocumentBackColour, qint64(kWhite));
  set(line::ColourWindowBack, qint64(kWhite));
  set(line::NotesBackColour, qint64(kWhite));
  // The statistics' sentence ends until the user sets others.
  set(line::StatSentenceDelimiters, QStringLiteral(".?!"));
  set(line::DefaultFontName, QStringLiteral("Verdana"));
  set(line::DefaultFontSize, 10);
  set(line::DeleteBackupsAtExit, 1);
  set(line::TextArrayFile, QStringLiteral("VH_Workbench.tar"));
  set(line::ButtonColour, -1);
  set(line::AutoReloadListFile, inProgramFolder(QStringLiteral("VH_Workbench_AutoReload.lst")));
  set(line::OpenWithListFile, inProgramFolder(QStringLiteral("OpenFilePrograms.lst")));
  set(line::MacroFile, inProgramFolder(QStringLiteral("_Temp_Macro.mcf")));
  set(line::RulerUnit, 1440);
  set(line::DayFirstDates, 1);
  set(line::TwentyFourHourTimes, 1);
  set(line::WordListPunctuation, QStringLiteral(".,;:!?\"()[]{}"));
  set(line::PunctuationToBlanks, QStringLiteral(".,;:!?\"()[]{}"));
  set(line::ClusterLength, 3);
  // Until the user chooses otherwise the headings are found by marker 1.
  set(line::TocMarkerChoice, 1);
  set(line::SearchCompare, 1);
  set(line::TagColour, 255);
  set(line::TaggingMode, 1);
  set(line::TagInputKind, 1);
  // The printing layout: margins of an inch on a letter page.
  for (int n = 350; n <= 353; ++n) set(n, 1440);
  set(354, 1.0);
  set(355, 8.5);
  set(356, 11.0);
  set(357, 1);
}

PasswordRecordShape workbenchPasswordShape() {
  PasswordRecordShape shape = suitePasswordShape();
  shape.iterations = 600000;
  shape.base64 = true;
  return shape;
}

QString WorkbenchSettings::defaultPath() { return inProgramFolder(QStringLiteral("VH_Workbench.ini")); }

namespace {
// The program's own files that a fresh settings file names by their bare
// names, relative to the program folder.
constexpr int kProgramFileLines[] = {line::AutoReloadListFile, line::OpenWithListFile, line::MacroFile};
}  // namespace

void WorkbenchSettings::nameProgramFilesRelatively() {
  for (int n : kProgramFileLines) set(n, QFileInfo(text(n)).fileName());
}

void WorkbenchSettings::read(const QString &path) {
  ReadSettingsOrSayMissing(lines_, path);
  for (int n : kProgramFileLines) set(n, fileBesideProgram(text(n), programFolder()));
  // A password kept in plain form by an older file is protected at once;
  // only the record stays in memory.
  set(line::ReturnPassword, protectedPassword(text(line::ReturnPassword), workbenchPasswordShape()));
  const QString folder = text(line::CurrentFolder);
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) QDir::setCurrent(folder);
}

bool WorkbenchSettings::write(const QString &path) {
  const QString folder = QDir::currentPath();
  set(line::CurrentFolder, folder);
  set(line::CurrentDrive, folder.left(2));
  for (int n : {line::FindString, line::ReplaceString}) set(n, RemoveControlCharacters(text(n)));
  return WriteSettingsOrReport(lines_, path);
}

void WorkbenchSettings::applyStartValues() {
  set(8, 12);
  set(16, 0);
  set(17, 720.0);
  set(18, 10080.0);
  set(29, 1);
  set(31, 12);
  if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
    set(32, colourNumber(app->palette().color(QPalette::ToolTipBase)));
  set(line::TocMarker, QStringLiteral("\u00A7"));
  set(line::TocMarkerTwo, QStringLiteral("#"));
  set(line::AltMacroFile, inProgramFolder(QStringLiteral("ALTMACRO.LST")));
  set(line::TextArrayFile, QStringLiteral("VH_Workbench.tar"));
  set(75, 32);
  set(76, 126);
  set(95, 216);
  set(line::CommentMarker, QStringLiteral("@@@"));
  set(line::TagColour, 255);
  set(line::OutlineColour, 16252927);
  set(line::OutlineFontSize, 10);
  set(line::OutlineFontName, QStringLiteral("Arial Narrow"));
  set(line::OutlineFontStyle, 0);
  set(line::LocateFontName, QStringLiteral("Arial"));
  set(line::LocateFontSize, 10);
  set(291, QStringLiteral("Segoe UI"));
  set(292, 10);
  // Apostrophe, double quote, comma, full stop, semicolon, colon, hash,
  // slash, the brackets, then blank, tab, form feed, line feed and CR.
  set(line::LocateDelimiters, QStringLiteral("'\",.;:#/()[]{} \t\f\n\r"));
  set(line::F1OpensNotes, 0);
  // The notes file the user saved to last is kept; only an empty line
  // takes the program folder's.
  if (text(line::TopicalNotesFile).isEmpty())
    set(line::TopicalNotesFile, inProgramFolder(QStringLiteral("TopicalNotesFile.rtf")));
  set(line::BrowserProgram, text(line::BrowserFromWebList));
  lines_.setValue(line::NoExtendedFileInterface, 0);
  lines_.setValue(line::DeleteBackupsAtExit, 1);
  lines_.setValue(line::Reserved147, 0);
  lines_.setValue(line::AutoReloadArgument, QString());
  lines_.setValue(line::AutoReloadMode, 0);
  lines_.setValue(line::RulerUnit, 1440);
  // Searches ignore letter case at every start.
  lines_.setValue(line::SearchCompare, 1);
  if (text(line::DefaultFontName).isEmpty()) lines_.setValue(line::DefaultFontName, QStringLiteral("Verdana"));
  if (number(line::DefaultFontSize) < 6) lines_.setValue(line::DefaultFontSize, 10);
  for (int l : {line::OutlineWidth, line::OutlineWidthTwo})
    if (number(l) < 2400) lines_.setValue(l, 2400);
  // Double quote, apostrophe, grave and acute accent, then "!?.:,;-_".
  if (text(line::AutoCorrectPunctuation).isEmpty())
    lines_.setValue(line::AutoCorrectPunctuation, QString::fromUtf8("\"'`\u00B4!?.:,;-_"));
}

}  // namespace vh::workbench
