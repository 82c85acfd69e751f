#pragma once
// What a user sees of a window: the layout checker of the window tests.
//
// layoutProblems() looks at a shown top-level window and lists, one readable
// line each, what hides or cuts its own contents:
//  - the window reaches past the work area of its screen;
//  - a visible control lies (partly) outside the part of its parent the user
//    can see: outside its window, or cut by the control it sits in.  What
//    lies in a scroll area's viewport is reachable by scrolling and counts
//    only against the scrolled contents;
//  - two visible sibling controls overlap.  Controls are compared with their
//    siblings only, so a frame's own children never count; neither do the
//    pages of a stack, splitter handles, scroll bars, size grips, the
//    windows of a viewport (MDI children, cell editors), Qt's own parts of
//    a compound control, nor a frame the window raises over its panes on
//    purpose (marked with markAsOverlay, object_names.h);
//  - a column header, button, check box, radio button, label, group-box
//    title or tab narrower (or lower) than its text.  A control that elides
//    its text is measured against the whole text: elided text is cut text;
//  - a tree or list pane smaller than 150 x 100 pixels (a grid is read by
//    its columns, whose headers are checked);
//  - a menu bar, label or button whose text colour hardly differs from the
//    colour it stands on (black on black);
//  - a tool bar that hides some of its controls behind its extension
//    button, where the user does not see them.
//
// windowLayoutProblems() runs a program's table of windows: each row opens
// its window the way the user does (a menu command, a key, a button); the
// window is found as the new top-level window, checked while it is open
// (modal ones while their event loop runs) and closed again.  With
// VH_WINDOW_PICTURES naming a folder, each checked window is also kept
// there as a PNG picture, to be looked at by eye.

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

class QAbstractItemView;
#include "common/testing/qt_print.h"

class QWidget;

namespace vh::test {

// The smallest tree or list pane that still shows a few rows of readable
// entries.
inline constexpr QSize kSmallestPane{150, 100};

QStringList layoutProblems(QWidget *window);

// The same rules for the controls shown inside root alone (a window or a
// part of one), without the work-area rule: for a window sized by the test
// rather than by a screen.
QStringList controlProblems(QWidget *root);

// The two screens every window must fit, less what a desktop keeps for its
// panel and a window for its title bar and frame.
inline constexpr QSize kLargeScreenWindow{1600 - 20, 1000 - 80};
inline constexpr QSize kSmallScreenWindow{1280 - 20, 720 - 80};

// Resizes the window to the size a screen gives it, lets it lay itself out
// and returns the problems of its controls; a window whose minimum size is
// larger than the size, or that will not take the size, says so too.
QStringList layoutProblemsAt(QWidget *window, QSize size);

// The shown tool bars of the window that hide some of their controls
// behind their extension button (a window laid out at a screen's size by
// layoutProblemsAt), one line each: the tool-bar rule of the checks above
// on its own.
QStringList toolBarOverflows(QWidget *window);

// A row of a program's table of windows.
struct LayoutRow {
  QString window;                // how the report names the row
  std::function<void()> open;    // opens the window as its user does (may be empty with `within`)
  // The program's main window stays open for the rows after it.
  bool keepOpen = false;
  // A row for a window already open (the main window the test started), or
  // for a part of one that the row shows (a pane, a frame of controls),
  // names that window: it is checked (again) instead of a new one.
  QWidget *within = nullptr;
};

// Every problem of every window the rows open, each line led by the row's
// name (and the window's title where it differs); a row that opens no
// window is a problem too.
QStringList windowLayoutProblems(const std::vector<LayoutRow> &rows);

// The rows' windows on the screen the test runs on: a failure lists every
// problem, one a line, or says that the screen is not one the windows are
// laid out for.
::testing::AssertionResult windowsShowWhole(const std::vector<LayoutRow> &rows);

// Runs the menu command (the QAction) of the given object name that the
// window holds, as the user's click does; a missing one fails the test.
void runCommand(QWidget *window, const QString &actionName);
// The same for a command known by its caption, access-key mark included
// ("&Backup one drive"), where the window names its commands by no object
// name.
void runCaptionedCommand(QWidget *window, const QString &caption);

// The screen sizes the window tests run on (the offscreen platform's
// configuration file gives them); empty when the primary screen is one of
// them, else a line that says how to run the test.
QString layoutScreenMismatch();

// Whether the view's current row can be read as it is drawn: in every cell
// of that row that holds a text, the text's part of the cell shows a
// colour that stands out from the colour the cell is filled with.  A row
// drawn in the highlight's text colour without its highlight fails.
::testing::AssertionResult currentRowReadable(QAbstractItemView *view);

}  // namespace vh::test
