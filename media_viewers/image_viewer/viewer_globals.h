#pragma once
// PixelGlance's program-wide values: the 34 lines of "PixelGlance.ini" in
// the program's folder, read at start-up and written at exit, and the
// values its windows hand one another (the image shown, the answers of the
// modal windows, the picker's and the previews' hand-overs).

#include <QString>
#include <QStringList>

#include "common/platform/system/positional_settings.h"

namespace vh::pixelglance {

namespace line {
enum : int {
  PickerFolder = 1,
  MainLeft = 2,
  MainTop = 3,
  MainWidth = 4,
  MainHeight = 5,
  BackgroundMode = 6,
  Kept7 = 7,
  Kept8 = 8,
  YourProgramPath = 9,
  LoadCurrentFileWithProgram = 10,
  MenuFontName = 11,
  MenuFontSize = 12,
  MenuFontBold = 13,
  WindowSizeChoice = 14,
  WindowPercentChoice = 15,
  ButtonColour = 16,
  Brightness = 17,
  Darkness = 18,
  ButtonBarShown = 19,
  PickerLeft = 20,
  PickerTop = 21,
  PickerWidth = 22,
  PickerHeight = 23,
  Kept24 = 24,
  ZoomIncrement = 25,
  PickerSplitterPos = 26,
  AutoStretchOnLoad = 27,
  AutoAdjustMode = 28,
  RenameWindowWidth = 29,
  PreviewLeft = 30,
  PreviewTop = 31,
  PreviewWidth = 32,
  PreviewHeight = 33,
  FitOnLoad = 34,
};
}  // namespace line

inline constexpr int kSettingsLines = 34;
inline constexpr const char *kSettingsFileName = "PixelGlance.ini";
// The image types the viewer lists.
inline const QString kImageFilePattern = QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico");
// The pattern of the image list frame and the previews.
inline const QString kImageListPattern = QStringLiteral("*.jpg;*.jpeg;*.png;*.gif;*.tif;*.bmp;*.ico");

struct Globals {
  Globals();

  PositionalSettings settings;
  qint64 number(int l) const { return settings.number(l); }
  QString text(int l) const { return settings.text(l); }
  double real(int l) const { return settings.value(l).toString().toDouble(); }
  void set(int l, const QVariant &v) { settings.setValue(l, v); }

  // Run-time values.
  double zoomIncrement = 0.1;
  QString CurrentImagePath;
  int CurrentImageIndex = 0;
  int DialogResult = 0;
  QString FileToLoadWithProgram;
  QStringList ImageInfoLines;
  // Tree file picker hand-over.
  QString PickerTemplate;
  QString PickerCaption;
  QString PickedFile;
  QString PickerCloseFolder;
  // Preview hand-over.
  QString PreviewPath;
  int ImageListIndex = 0;
  QString MainListPattern, MainListFolder;
  int MainListIndex = 0;
};

// The program's values (one set a process; tests start afresh with reset()).
Globals &G();
void resetGlobals();

QString settingsPath();
// Reads "PixelGlance.ini"; a missing file gives the cannot-locate box and
// leaves the settings as they are.  The zoom step is 0.1 afterwards,
// whatever line 25 holds (the line itself is written back unchanged).
void ReadParameterFile();
// Writes all 34 lines whole; a failure gives the save-failure box.
bool SaveParameterFile();
void ReportSaveFailure(const QString &path, const QString &reason);

}  // namespace vh::pixelglance
