#pragma once
// The corpus program's font dialog: preset with the font of one of five
// areas, the choice handed back in shared values that the caller copies
// into its own settings.

#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace vh::corpus {

class CorpusSettings;

// The areas a font is chosen for.
namespace fontarea {
inline constexpr int ReturnsList = 1, Text = 2, Tree = 3, FileList = 4, DataBase = 5;
}

struct FontDialogState {
  int FontDialogAccepted = 0;  // callers clear it before asking
  QString ChosenFontName;
  int ChosenFontSize = 0;
  // 0 plain, 1 bold (italic or not), 2 italic without bold.
  int ChosenFontStyle = 0;
  // The same code, kept apart for the dBASE table grid.
  int DataBaseFontStyle = 0;
};

// The font the dialog opens on for an area; nullopt outside 1 to 5.
std::optional<QFont> fontOfArea(const CorpusSettings &settings, int area);

// The dialog itself: the chosen font, nullopt on cancel.  Tests install
// their own; an empty one restores the real dialog.
using FontDialogRunner = std::function<std::optional<QFont>(const QFont &initial, QWidget *owner)>;
void setFontDialogRunner(FontDialogRunner runner);
// The dialog (or the test's runner) on a font; nullopt on cancel.
std::optional<QFont> askFont(const QFont &initial, QWidget *owner);

// Asks for a font preset with the area's font.  A cancel or a font without
// a name leaves the state as it was (so FontDialogAccepted keeps what the
// caller gave it).  True when a font was chosen.
bool chooseFontWithDialog(FontDialogState &state, const CorpusSettings &settings, int area, QWidget *owner = nullptr);

// Area 1, an accepted choice stored as the returns text font.
void chooseReturnsTextFont(FontDialogState &state, CorpusSettings &settings, QWidget *owner = nullptr);
// Area 1, an accepted choice stored as the returns list font; the returns
// grid takes the returns list font's name and size either way.
void chooseReturnsListFont(FontDialogState &state, CorpusSettings &settings, QWidget *owner = nullptr);

}  // namespace vh::corpus
