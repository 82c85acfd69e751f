#pragma once
// VH_Roster.ini: 29 lines beside the program, line N holding setting N,
// read once at start-up and written once at exit.  A line ends at CR LF or
// at a lone CR; numbers are read by the platform's numeric parse (blanks,
// tabs and line feeds skipped wherever they stand) and a number out of its
// line's range leaves the setting as it was.

#include <QString>

#include "common/platform/system/positional_settings.h"

namespace vh::roster {

namespace line {
enum : int {
  SelectedAction = 1,
  NumberOutput = 2,
  GiveInputSource = 3,
  Input1FontName = 4,  // then size, bold, italic, background colour
  Input2FontName = 9,
  OutputFontName = 14,
  CaseSensitive = 19,
  OutputToLowercase = 20,
  WindowLeft = 21,
  WindowTop = 22,
  WindowWidth = 23,
  WindowHeight = 24,
  ListsStacked = 25,
  SpareValue1 = 26,
  SpareValue4 = 29,
};
}  // namespace line

inline constexpr int kSettingsLines = 29;

// The three lists, in the order of their lines in the file.
enum class ListId { Input1 = 0, Input2 = 1, Output = 2 };

// One list's look: font name, whole points, -1/0 for bold and italic, and
// the background as a Windows colour value.
struct ListDisplay {
  QString fontName;
  int fontSize = 0;
  int bold = 0;
  int italic = 0;
  qint64 backColour = 0;
};

// The look of a first start without a settings file.
inline constexpr const char *kStartFontName = "Calibri";
inline constexpr int kStartFontSize = 11;
inline constexpr qint64 kStartBackColour = 0xFFFFFF;  // white

class RosterSettings {
 public:
  RosterSettings();

  // The program folder + "/VH_Roster.ini".
  static QString defaultPath();

  // False (and every setting at its starting value) when the file is
  // missing or cannot be read.
  bool read(const QString &path);
  QByteArray serialize() const { return store_.serialize(); }
  // Whole or not at all: a failed write keeps the old file.
  bool write(const QString &path, QString *error = nullptr) const;

  qint64 number(int line) const { return store_.number(line); }
  QString text(int line) const { return store_.text(line); }
  void set(int line, const QVariant &value) { store_.setValue(line, value); }

  ListDisplay display(ListId list) const;
  void setDisplay(ListId list, const ListDisplay &display);

 private:
  PositionalSettings store_;
};

}  // namespace vh::roster
