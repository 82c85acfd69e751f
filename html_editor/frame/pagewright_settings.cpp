#include "html_editor/frame/pagewright_settings.h"

#include <QDir>

#include "common/platform/system/settings_layout.h"
#include "common/platform/system/shipped_settings.h"
#include "common/viewer_dialogs/open_with.h"

namespace vh::pagewright {

namespace {

// Every line by its type, in file order; lines 3, 4, 7 to 11 and 19 are
// written with a blank before a number that is not negative.
const SettingsLayout kLayout{
    {1, 2, SettingType::Text, false}, {3, 4, SettingType::Int16, true}, {5, 6, SettingType::Text, false},
    {7, 11, SettingType::Int16, true}, {12, 18, SettingType::Text, false}, {19, 19, SettingType::Int16, true},
    {20, 21, SettingType::Int16, false}, {22, 22, SettingType::Text, false}, {23, 23, SettingType::Int32, false},
    {24, 24, SettingType::Text, false}, {25, 26, SettingType::Int16, false}, {27, 27, SettingType::Int32, false},
    {28, 28, SettingType::Int16, false}, {29, 29, SettingType::Text, false}, {30, 30, SettingType::Int32, false},
    {31, 31, SettingType::Int16, false}, {32, 32, SettingType::Int32, false}, {33, 39, SettingType::Int16, false},
    {40, 40, SettingType::Int32, false}, {41, 44, SettingType::Int16, false}, {45, 49, SettingType::Int32, false},
    {50, 50, SettingType::Text, false}, {51, 51, SettingType::Int16, false}, {52, 53, SettingType::Text, false},
    {54, 54, SettingType::Int16, false}, {55, 55, SettingType::Int32, false}, {56, 58, SettingType::Int16, false},
    {59, 60, SettingType::Int32, false}, {61, 61, SettingType::Int16, false}, {62, 67, SettingType::Int32, false},
    {68, 70, SettingType::Int16, false}, {71, 74, SettingType::Text, false}, {75, 78, SettingType::Int32, false},
    {79, 79, SettingType::Text, false}, {80, 84, SettingType::Int16, false}, {85, 85, SettingType::Text, false},
    {86, 89, SettingType::Int32, false}, {90, 91, SettingType::Text, false}, {92, 93, SettingType::Int16, false},
    {94, 95, SettingType::Text, false}, {96, 99, SettingType::Int32, false}, {100, 100, SettingType::Int16, false},
    {101, 101, SettingType::Text, false}, {102, 107, SettingType::Int32, false}, {108, 108, SettingType::Text, false},
    {109, 109, SettingType::Int16, false}, {110, 125, SettingType::Int32, false}, {126, 128, SettingType::Text, false},
    {129, 129, SettingType::Int16, false}, {130, 137, SettingType::Int32, false}, {138, 138, SettingType::Int16, false},
    {139, 139, SettingType::Text, false}, {140, 140, SettingType::Int16, false}, {141, 144, SettingType::Text, false},
    {145, 146, SettingType::Int16, false}, {147, 147, SettingType::Text, false}, {148, 151, SettingType::Int32, false},
    {152, 153, SettingType::Int16, false}, {154, 154, SettingType::Text, false}, {155, 161, SettingType::Int16, false},
    {162, 162, SettingType::Int32, false}, {163, 163, SettingType::Text, false}, {164, 167, SettingType::Int32, false},
    {168, 168, SettingType::Int16, false}, {169, 169, SettingType::Text, false}, {170, 179, SettingType::Int16, false},
    {180, 180, SettingType::Int32, false}, {181, 181, SettingType::Text, false}, {182, 185, SettingType::Int32, false},
    {186, 186, SettingType::Text, false}, {187, 191, SettingType::Int16, false}, {192, 192, SettingType::Int32, false},
    {193, 193, SettingType::Int16, false}, {194, 195, SettingType::Int32, false}, {196, 196, SettingType::Int16, false},
    {197, 200, SettingType::Int32, false}, {201, 201, SettingType::Text, false}, {202, 206, SettingType::Int16, false},
    {207, 210, SettingType::Int32, false}, {211, 211, SettingType::Text, false}, {212, 215, SettingType::Int32, false},
    {216, 216, SettingType::Text, false}, {217, 220, SettingType::Int32, false}, {221, 222, SettingType::Text, false},
    {223, 229, SettingType::Int16, false}, {230, 230, SettingType::Text, false}, {231, 232, SettingType::Int16, false},
    {233, 233, SettingType::Text, false}, {234, 234, SettingType::Int16, false}, {235, 235, SettingType::Text, false},
    {236, 236, SettingType::Int16, false}, {237, 237, SettingType::Text, false}, {238, 238, SettingType::Int16, false},
};

}  // namespace

PositionalSettings pagewrightSettingsLayout() {
  PositionalSettings s(kSettingsLines);
  kLayout.declare(s);
  for (int l = 1; l <= kSettingsLines; ++l)
    if (kLayout.writtenWithSignBlank(l)) s.declareForm(l, LineForm::SignBlank);
  // These two are converted whole: a line that is not a number leaves them.
  s.declareForm(line::TextPadBackColour, LineForm::WholeLineNumber);
  s.declareForm(line::LoadedPanelPosition, LineForm::WholeLineNumber);
  s.declareTwin(line::DefaultDirectory, line::DefaultDirectoryTwin);
  s.declareTwin(line::HeldWordList, line::HeldWordListTwin);
  s.declare(line::CharTableSize, SettingType::Int16, 12);
  s.declare(line::DocumentFont, SettingType::Text, QStringLiteral("Courier New"));
  s.declare(line::DocumentFontSize, SettingType::Int16, 9);
  s.declare(line::Unused26, SettingType::Int16, 1);
  s.declare(line::AutoDeleteBackups, SettingType::Int16, 1);
  s.declare(line::NameBoxFontSize, SettingType::Int16, 10);
  // -1: the windows keep their own colours until the user chooses one.
  s.declare(line::MainBackColour, SettingType::Int32, -1);
  s.declare(line::GraphicalZoom, SettingType::Int16, 1);
  s.declare(line::DefaultDirectory, SettingType::Text, QDir::currentPath());
  s.declare(line::DefaultDirectoryTwin, SettingType::Text, QDir::currentPath());
  return s;
}

namespace {

struct BesideFile {
  int line;
  const char *name;
};
constexpr BesideFile kBesideFiles[] = {
    {line::MacroFile, "VH_Pagewright.mac"}, {line::EmailList, "MY_EMAIL.LST"},   {line::WebList, "MY_WEB.LST"},
    {line::TextArray, "VH_Pagewright.tar"}, {line::TemplateList, "NET_TMPL.LST"}, {line::CodeDatabase, "HTM_DB.RTF"},
    {line::CodeListFile, "HTM_CODE.LST"},   {line::OpenWithListFile, "OpenFilePrograms.lst"},
};

}  // namespace

void setProgramFolderStartValues(PositionalSettings &s, const QString &programFolder) {
  s.setValue(line::ProgramFolder, programFolder);
  for (const BesideFile &f : kBesideFiles) s.setValue(f.line, QDir(programFolder).filePath(QLatin1String(f.name)));
}

void resolveProgramFolderFiles(PositionalSettings &s, const QString &programFolder) {
  for (const BesideFile &f : kBesideFiles) s.setValue(f.line, fileBesideProgram(s.text(f.line), programFolder));
  // The open-with window writes its programs to this list: without a name
  // every program added there would be lost at its closing.
  if (s.text(line::OpenWithListFile).trimmed().isEmpty())
    s.setValue(line::OpenWithListFile, QDir(programFolder).filePath(kOpenWithListName));
}

QByteArray pagewrightShippedSettings() {
  PositionalSettings s = pagewrightSettingsLayout();
  s.setValue(line::DefaultDirectory, QString());
  s.setValue(line::DefaultDirectoryTwin, QString());
  for (const BesideFile &f : kBesideFiles) s.setValue(f.line, QString::fromLatin1(f.name));
  return s.serialize();
}

}  // namespace vh::pagewright
