#pragma once
// "GlyphAtlas.ini": fifteen values, one a line, in the program's folder.
// Lines beginning with ";" or "[" are skipped and take no position.  A
// folder whose name the code page cannot hold is written as UTF-8, which
// the reader recognises, so the next start finds it again.

#include <QFont>
#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh::glyphatlas {

namespace line {
enum {
  FirstLine = 1,
  Top,
  Left,
  Height,
  Width,
  LastFolder,
  SplitterPosition,
  TreeFontName,
  TreeFontSize,
  TreeFontBold,
  ListFontName,
  ListFontSize,
  ListFontBold,
  StartView,
  FirstColumnWidth,
  Count = FirstColumnWidth
};
}

// The start view: details, thumbnails; other values keep the view as loaded.
inline constexpr int kStartDetails = 1, kStartThumbnails = 2;

void declareGlyphAtlasSettings(PositionalSettings &s);
QString settingsPath();

// A missing file is named in the cannot-locate box; the defaults stay.
void ReadParameterFile(PositionalSettings &s);
// Whole or not at all; a failure shows the save-failure box.
bool SaveParameterFile(const PositionalSettings &s);

// A font as three lines (name, whole points, -1 bold or 0), and back onto
// a designed font: an empty name or a size of 0 keeps the designed one.
void storeFont(PositionalSettings &s, int nameLine, const QFont &font);
QFont savedFont(const PositionalSettings &s, int nameLine, const QFont &designed);

}  // namespace vh::glyphatlas
