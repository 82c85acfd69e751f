#include "html_editor/frame/pagewright_settings.h"

#include <QDir>

namespace vh::pagewright {

namespace {

struct Run {
  int first, last;
  SettingType type;
};

// Every line by its type, in file order.
constexpr Run kRuns[] = {
    {1, 2, SettingType::Text},      {3, 4, SettingType::Int16},     {5, 6, SettingType::Text},
    {7, 11, SettingType::Int16},    {12, 18, SettingType::Text},    {19, 21, SettingType::Int16},
    {22, 22, SettingType::Text},    {23, 23, SettingType::Int32},   {24, 24, SettingType::Text},
    {25, 26, SettingType::Int16},   {27, 27, SettingType::Int32},   {28, 28, SettingType::Int16},
    {29, 29, SettingType::Text},    {30, 30, SettingType::Int32},   {31, 31, SettingType::Int16},
    {32, 32, SettingType::Int32},   {33, 39, SettingType::Int16},   {40, 40, SettingType::Int32},
    {41, 44, SettingType::Int16},   {45, 49, SettingType::Int32},   {50, 50, SettingType::Text},
    {51, 51, SettingType::Int16},   {52, 53, SettingType::Text},    {54, 54, SettingType::Int16},
    {55, 55, SettingType::Int32},   {56, 58, SettingType::Int16},   {59, 60, SettingType::Int32},
    {61, 61, SettingType::Int16},   {62, 67, SettingType::Int32},   {68, 70, SettingType::Int16},
    {71, 74, SettingType::Text},    {75, 78, SettingType::Int32},   {79, 79, SettingType::Text},
    {80, 84, SettingType::Int16},   {85, 85, SettingType::Text},    {86, 89, SettingType::Int32},
    {90, 91, SettingType::Text},    {92, 93, SettingType::Int16},   {94, 95, SettingType::Text},
    {96, 99, SettingType::Int32},   {100, 100, SettingType::Int16}, {101, 101, SettingType::Text},
    {102, 107, SettingType::Int32}, {108, 108, SettingType::Text},  {109, 109, SettingType::Int16},
    {110, 125, SettingType::Int32}, {126, 128, SettingType::Text},  {129, 129, SettingType::Int16},
    {130, 137, SettingType::Int32}, {138, 138, SettingType::Int16}, {139, 139, SettingType::Text},
    {140, 140, SettingType::Int16}, {141, 144, SettingType::Text},  {145, 146, SettingType::Int16},
    {147, 147, SettingType::Text},  {148, 151, SettingType::Int32}, {152, 153, SettingType::Int16},
    {154, 154, SettingType::Text},  {155, 161, SettingType::Int16}, {162, 162, SettingType::Int32},
    {163, 163, SettingType::Text},  {164, 167, SettingType::Int32}, {168, 168, SettingType::Int16},
    {169, 169, SettingType::Text},  {170, 179, SettingType::Int16}, {180, 180, SettingType::Int32},
    {181, 181, SettingType::Text},  {182, 185, SettingType::Int32}, {186, 186, SettingType::Text},
    {187, 191, SettingType::Int16}, {192, 192, SettingType::Int32}, {193, 193, SettingType::Int16},
    {194, 195, SettingType::Int32}, {196, 196, SettingType::Int16}, {197, 200, SettingType::Int32},
    {201, 201, SettingType::Text},  {202, 206, SettingType::Int16}, {207, 210, SettingType::Int32},
    {211, 211, SettingType::Text},  {212, 215, SettingType::Int32}, {216, 216, SettingType::Text},
    {217, 220, SettingType::Int32}, {221, 222, SettingType::Text},  {223, 229, SettingType::Int16},
    {230, 230, SettingType::Text},  {231, 232, SettingType::Int16}, {233, 233, SettingType::Text},
    {234, 234, SettingType::Int16}, {235, 235, SettingType::Text},  {236, 236, SettingType::Int16},
    {237, 237, SettingType::Text},  {238, 238, SettingType::Int16},
};

}  // namespace

PositionalSettings pagewrightSettingsLayout() {
  PositionalSettings s(kSettingsLines);
  for (const Run &r : kRuns) s.declareRange(r.first, r.last, r.type);
  for (int l : {3, 4, 7, 8, 9, 10, 11, 19}) s.declareForm(l, LineForm::SignBlank);
  // These two are converted whole: a line that is not a number leaves them.
  s.declareForm(line::TextPadBackColour, LineForm::WholeLineNumber);
  s.declareForm(line::LoadedPanelPosition, LineForm::WholeLineNumber);
  s.declareTwin(line::DefaultDirectory, line::DefaultDirectoryTwin);
  s.declareTwin(line::HeldWordList, line::HeldWordListTwin);
  s.declare(line::CharTableSize, SettingType::Int16, 12);
  s.declareForm(line::CharTableSize, LineForm::SignBlank);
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

void setProgramFolderStartValues(PositionalSettings &s, const QString &programFolder) {
  const auto beside = [&](const char *name) { return QDir(programFolder).filePath(QLatin1String(name)); };
  s.setValue(line::ProgramFolder, programFolder);
  s.setValue(line::MacroFile, beside("VH_Pagewright.mac"));
  s.setValue(line::EmailList, beside("MY_EMAIL.LST"));
  s.setValue(line::WebList, beside("MY_WEB.LST"));
  s.setValue(line::TextArray, beside("VH_Pagewright.tar"));
  s.setValue(line::TemplateList, beside("NET_TMPL.LST"));
  s.setValue(line::CodeDatabase, beside("HTM_DB.RTF"));
  s.setValue(line::CodeListFile, beside("HTM_CODE.LST"));
}

}  // namespace vh::pagewright
