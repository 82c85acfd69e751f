#pragma once
// The looks a multi-document program's tab strip steps through.  A style
// is a number of the cycle below; each maps to a shape and a position of
// the strip.

#include <QColor>

class QMdiArea;
class QTabWidget;

namespace vh {

// The cycle 0, 1, 5, 6, 7, 10, 11, 12, 13, 14, 20, 25, 30, 31, 32, 33, 40:
// `forwards` the next one (0 after 40), else the previous (40 before 0).
// A style outside the cycle starts again from 0.
int CycleTabStyle(int style, bool forwards);
void applyTabStyle(QTabWidget *tabs, int style);
// The same looks for a document area shown as tabs.
void applyTabStyle(QMdiArea *area, int style);
// Whether a number is one of the cycle's styles.
bool isTabStyle(int style);
// The colour of the strip in a style, which the frame's panels take.
QColor tabStripColour(int style);
// The strip's option that goes with its style: the line under the tabs,
// on for the plainer styles (numbers up to 10), off for the others.
bool tabStripBaseForStyle(int style);
void showTabStripBase(QMdiArea *area, bool on);

}  // namespace vh
