#pragma once
// VH_Tabulist's settings file "VH_Tabulist.ini": 22 positional lines, read
// at start-up and written whole at exit, nothing in between.

#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh::tabulist {

namespace line {
inline constexpr int SavedDrive = 1, SavedFolder = 2, ModelDatabasePath = 3, ReportFormPath = 4;
inline constexpr int HelpColour = 5, YourProgramPath = 6;
inline constexpr int GridFontName = 7, GridFontSize = 8, GridFontStyle = 9;
inline constexpr int ColumnWidthsPath = 10, UseStoredWidths = 11, CellHeightStep = 12, CellWidthStep = 13;
inline constexpr int MenuFontName = 14, MenuFontSize = 15, MenuFontBold = 16;
inline constexpr int ExamineSourceFolder = 17, Unused18 = 18;
inline constexpr int WindowLeft = 19, WindowTop = 20, WindowWidth = 21, WindowHeight = 22;
}  // namespace line

inline constexpr int kSettingsLines = 22;

// A file in the program's folder.
QString tabulistFile(const QString &name);

class TabulistSettings {
 public:
  TabulistSettings();

  PositionalSettings &lines() { return lines_; }
  QString text(int line) const { return lines_.text(line); }
  qint64 number(int line) const { return lines_.number(line); }
  void set(int line, const QVariant &v) { lines_.setValue(line, v); }

  // "<program folder>/VH_Tabulist.ini".
  static QString defaultPath();

  // A missing file gives the cannot-locate box and the defaults; a file
  // that cannot be read keeps the defaults silently.  Then lines 1 and 2
  // become the current drive and folder when they exist.  True when read.
  bool read(const QString &path);
  // The current folder goes into lines 1 and 2, then all 22 lines whole or
  // not at all; a failure is said in the program's save-error box.
  bool write(const QString &path);

 private:
  PositionalSettings lines_;
};

}  // namespace vh::tabulist
