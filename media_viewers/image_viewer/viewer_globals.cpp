#include "media_viewers/image_viewer/viewer_globals.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/suite_paths.h"

namespace vh::pixelglance {

Globals::Globals() : settings(kSettingsLines) {
  using T = SettingType;
  settings.declare(line::PickerFolder, T::Text);
  settings.declareRange(line::MainLeft, line::MainHeight, T::Int32);
  settings.declareRange(line::BackgroundMode, line::Kept8, T::Int16);
  settings.declare(line::YourProgramPath, T::Text);
  settings.declare(line::LoadCurrentFileWithProgram, T::Int16);
  settings.declare(line::MenuFontName, T::Text);
  settings.declareRange(line::MenuFontSize, line::WindowPercentChoice, T::Int16);
  // A first start has no button colour: -1, not black.
  settings.declare(line::ButtonColour, T::Int32, -1);
  settings.declareRange(line::Brightness, line::ButtonBarShown, T::Int16);
  settings.declareRange(line::PickerLeft, line::PickerHeight, T::Int32);
  settings.declare(line::Kept24, T::Int16);
  settings.declare(line::ZoomIncrement, T::NumText, QStringLiteral("0"));
  settings.declareRange(line::PickerSplitterPos, line::RenameWindowWidth, T::Int16);
  settings.declareRange(line::PreviewLeft, line::PreviewHeight, T::Int32);
  settings.declare(line::FitOnLoad, T::NumText, QStringLiteral("0"));
  // Every reader of these programs goes line by line.
  settings.setLoneCrKeepsNextByte(true);
}

Globals &G() {
  static Globals globals;
  return globals;
}

void resetGlobals() { G() = Globals(); }

QString settingsPath() { return QDir(programFolder()).filePath(QString::fromLatin1(kSettingsFileName)); }

void ReadParameterFile() {
  const QString path = settingsPath();
  if (!QFileInfo(path).isFile()) {
    ShowSettingsFileMissing(path, CannotLocateForm::Short);
  } else {
    G().settings.readFile(path);
  }
  G().zoomIncrement = 0.1;
}

void ReportSaveFailure(const QString &path, const QString &reason) {
  ReportSaveDeleteFailure(path, false, reason, FailureWording::Short);
}

bool SaveParameterFile() {
  QString error;
  // Whole or not at all: the old file stays until the new one is complete.
  if (G().settings.writeFile(settingsPath(), &error)) return true;
  ReportSaveFailure(settingsPath(), error);
  return false;
}

}  // namespace vh::pixelglance
