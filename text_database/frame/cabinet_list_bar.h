#pragma once
// The side list bar's rows and its width steps (the bar itself is part of
// CabinetFrame).

#include <QString>

namespace vh::cabinet {

inline constexpr int kListBarRows = 16;

// The caption of a row 1 to 16; "" for any other.
QString listBarCaption(int row);
// The width state after one step: 0 to 6 go one on, 7 goes back to 0; a
// state outside 0 to 7 (a settings file edited by hand) stays.
int nextListBarWidthState(int state);
// The grid's width in twips for a state: 0 the column's own width, 1 to 7
// from 2000 to 2900 in steps of 150; -1 for a state that leaves the width
// as it is.
int listBarGridTwips(int state, int columnTwips);

}  // namespace vh::cabinet
