#pragma once
// The clipboard viewer's settings file "VH_Snipwatch.ini": 42 lines, one
// value each, read once when the main window loads and written once when it
// closes.  Window rectangles are in twips, colours Windows colour values.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include "common/platform/system/positional_settings.h"

namespace vh::snipwatch {

namespace line {
// Lines 1-4 and 11-14 keep top, left, width, height; 28-31 and 39-42 keep
// left, top, width, height.
inline constexpr int MainWindowTop = 1, MainWindowLeft = 2, MainWindowWidth = 3, MainWindowHeight = 4;
inline constexpr int StorageFolder = 6;
inline constexpr int PasteWindowTop = 11, PasteWindowLeft = 12, PasteWindowWidth = 13, PasteWindowHeight = 14;
inline constexpr int CumulativeTextFile = 15;
inline constexpr int WindowPlacementChoice = 16, WindowPercentChoice = 17;
inline constexpr int ButtonColour = 18;
inline constexpr int ControlFontName = 19, ControlFontSize = 20, ControlFontBold = 21, UseControlFont = 22;
inline constexpr int EditorZoom = 23;
inline constexpr int YourBrowser = 24;
inline constexpr int ListBarWidthState = 25, ShowListBar = 26;
inline constexpr int TopicalNotesFile = 27;
inline constexpr int RtfWindowLeft = 28, RtfWindowTop = 29, RtfWindowWidth = 30, RtfWindowHeight = 31;
inline constexpr int ConfirmNoSave = 32, MsgBoxWidth = 33;
inline constexpr int ListBarFontName = 34, ListBarFontSize = 35, ListBarFontBold = 36;
inline constexpr int StartWithCumulativeBox = 37, AutoLoadLastFile = 38;
inline constexpr int ClipFormatsWindowLeft = 39, ClipFormatsWindowTop = 40, ClipFormatsWindowWidth = 41,
                     ClipFormatsWindowHeight = 42;
}  // namespace line

inline constexpr int kSettingsLines = 42;
inline const QString kSettingsFileName = QStringLiteral("VH_Snipwatch.ini");
inline const QString kDefaultCumulativeTextFile = QStringLiteral("Snipwatch_Contents.rtf");
inline const QString kDefaultCumulativeSaveName = QStringLiteral("Snipwatch_CumulativeContents.rtf");
// -1: no colour chosen; the window keeps the system's colours.
inline constexpr long kNoButtonColour = -1;
// The longest line the reader takes; the rest of a longer one is dropped
// and the file is left as it is at the exit.
inline constexpr int kLongestSettingsLine = 65536;

class SnipwatchSettings {
 public:
  // Every setting at its start value.
  SnipwatchSettings();

  PositionalSettings &lines() { return lines_; }
  const PositionalSettings &lines() const { return lines_; }
  QString text(int line) const { return lines_.text(line); }
  qint64 number(int line) const { return lines_.number(line); }
  void set(int line, const QVariant &value) { lines_.setValue(line, value); }

  // Line N to setting N; a line ends at CR or CR LF, zero bytes are
  // dropped, lines after the 42nd are ignored and a shorter file leaves the
  // other settings as they are.  A number line without a number gives 0;
  // one out of its setting's range leaves the setting as it was.  A file
  // saved as UTF-16 or UTF-32 is read by its characters; false, with no
  // setting changed, when its units make no text.  A line longer than the
  // longest taken keeps its beginning, and the file counts as not read
  // whole: false.
  bool parse(const QByteArray &bytes);
  // A missing or unreadable file leaves every setting as it is, silently;
  // one not read whole is left as it is at the exit.
  void read(const QString &path);
  // Written whole or not at all: on failure the old file stays and the
  // failed-save box names the path.  True when written.
  bool write(const QString &path) const;

 private:
  PositionalSettings lines_;
};

}  // namespace vh::snipwatch
