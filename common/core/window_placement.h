#pragma once
// Every window restores its saved place and size when it opens and must then
// lie inside the screen work area; on request it is centred on the main
// window or docked beside it.  The rules work on twips rectangles so they
// are tested without a screen; the QWidget forms below read the work area of
// the window's screen and apply the result.

#include <QString>
#include <optional>

#include "common/platform/system/units.h"

class QWidget;

namespace vh {

// A window's place and size, or a work area, in twips.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const TwipsRect &, const TwipsRect &) = default;
};

// `r` less `margin` twips on every side.
inline TwipsRect insetBy(const TwipsRect &r, int margin) {
  return {r.left + margin, r.top + margin, r.width - 2 * margin, r.height - 2 * margin};
}

inline constexpr int kMainWindowMargin = 300;
inline constexpr int kWindowMargin = 600;
// A window never saved takes this share of the work area, centred: large
// enough that every pane of it can be read.
inline constexpr double kDefaultWindowShare = 0.75;
// Docking needs more free work area than this beside the reference window.
inline constexpr int kDockingRoom = 5000;

// The place a window takes given its saved one (0 = never saved: a size of
// three quarters of the work area, a place that centres the window).  The
// main window keeps a smaller margin from the work area's edges.
TwipsRect FitFormIntoWorkArea(const TwipsRect &saved, const TwipsRect &workArea, bool isMainWindow);

// A window's designed size scaled down, its proportions kept, until it
// fits the work area with the margin a window keeps from the area's edges
// (room for the frame the window manager draws round it); a design that
// fits keeps its size.  Only width and height are set.
TwipsRect FitDesignIntoWorkArea(int designWidth, int designHeight, const TwipsRect &workArea);

// mode 1 also sizes the window to nine tenths of the main window.
TwipsRect CentreFormOnMain(const TwipsRect &main, const TwipsRect &form, int mode);

// A window centred on a screen: half of what the screen leaves, in whole
// twips, from the screen's left and top (the whole screen, not its work
// area); its size kept.
TwipsRect CentreFormOnScreen(const TwipsRect &form, const TwipsRect &screen);

// mode 1 fills the free space beside the main window, 0 keeps the width.
// nullopt when there is not enough room.
std::optional<TwipsRect> DockFormLeftOfMain(const TwipsRect &main, const TwipsRect &form,
                                            const TwipsRect &workArea, int mode);
std::optional<TwipsRect> DockFormRightOfMain(const TwipsRect &main, const TwipsRect &form,
                                             const TwipsRect &workArea, int mode);
// The main window on the upper two thirds of the work area and the window
// below it, as wide as it, down to the work area's bottom; nullopt on a
// screen 5000 twips high or less.
struct BelowMainPlaces {
  TwipsRect main, form;
};
std::optional<BelowMainPlaces> DockFormBelowMain(const TwipsRect &main, const TwipsRect &form,
                                                 const TwipsRect &workArea, int screenHeight);

// Pixels to twips; both axes have the same number of twips a pixel.
inline int PixelsToTwips(int value, int axis) {
  Q_UNUSED(axis);
  return pixelsToTwips(value);
}

// --- On windows ---

// The work area of the screen the window stands on (of the main window's
// screen when it stands on none); nullopt without any screen.
std::optional<TwipsRect> workAreaOf(const QWidget *form, const QWidget *mainForm = nullptr);
TwipsRect placementOf(const QWidget *form);
void applyPlacement(QWidget *form, const TwipsRect &place);
// A window not shown yet is placed with the frame last seen on one of the
// program's windows; a new program in the same process (a test's) starts
// knowing none, as a program's first window does.
void forgetSeenFrameMargins();

// The frame the window manager draws round a window is known only once the
// window is shown: a window placed at the work area's edge (its title bar
// above the screen) or as high as the area is moved and, where it must,
// made smaller until its whole frame lies inside the work area.  False
// while the frame is not known yet (nothing is changed then).
bool KeepFrameInsideWorkArea(QWidget *form);
// The same, done once as soon as the window is shown and its frame known
// (the window manager tells the frame some moments after the window shows).
void KeepFrameInsideWorkAreaOnceShown(QWidget *form);

// Fits the window's current place into the work area.  mainForm is the
// program's main window (the window itself when it is the main window).
void FitFormIntoWorkArea(QWidget *mainForm, QWidget *form);
// Centres on the host's main window.
void CentreFormOnMain(QWidget *form, int mode);
// Un-maximises the window, gives it `share` of the host's main window's
// width and height and centres it on that window; without a main window
// the suite's centring (nine tenths) applies.
void CentreFormOnMainAtShare(QWidget *form, double share);
// Refused with the host's not-enough-space message.
void DockFormBelowMain(QWidget *mainForm, QWidget *form);
// Centres a window that is about to open on the screen `owner` stands on
// (the primary screen without one), at the size it will open with.
void CentreFormOnScreen(QWidget *form, const QWidget *owner);
// Centres a window that is about to open over the middle of the window
// `owner` stands in, at the size its contents need, inside the work area
// (on the screen while that window is not on show).
void CentreFormOverWindow(QWidget *form, QWidget *owner);
// The widest a notice over the window `owner` stands in may be: the work
// area of that window's screen (the primary screen without one) less a
// margin.  0 without a screen.
int WidestNoticeWidth(const QWidget *owner);
// Refused with the host's not-enough-space message.
void DockFormLeftOfMain(QWidget *mainForm, QWidget *form, int mode);
void DockFormRightOfMain(QWidget *mainForm, QWidget *form, int mode);
// The docking keys of a list: Ctrl+L or Ctrl+Alt+L left of the main
// window filling the room (mode 1), Ctrl+Shift+L keeping the width (mode
// 0), the same with R on the right.  True when the key was one of them.
bool DockFormByKey(QWidget *mainForm, QWidget *form, int key, Qt::KeyboardModifiers modifiers);
// Whether DockFormByKey would take the key, given a main window.
bool isDockFormKey(int key, Qt::KeyboardModifiers modifiers);

// The load and unload pattern of every window: four settings by role,
// rolePrefix + ".Left", ".Top", ".Width", ".Height", in twips, 0 when never
// saved.  Restoring fits the place into the work area.
void restoreWindowPlacement(QWidget *form, const QString &rolePrefix, QWidget *mainForm);
void restoreWindowPlacement(QWidget *form, const TwipsRect &saved, QWidget *mainForm);
// A program's main window at its saved place; one whose size was never
// saved (0) opens at three quarters of the work area, centred.
void restoreMainWindowPlacement(QWidget *mainWindow, TwipsRect saved);
void saveWindowPlacement(const QWidget *form, const QString &rolePrefix);
// The same four values kept through the host (Host::keepValue): for the
// run always, between runs where the program binds the lines.
TwipsRect keptWindowPlacement(const QString &prefix);
void keepWindowPlacement(const QWidget *form, const QString &prefix);
void keepWindowPlacement(const TwipsRect &place, const QString &prefix);

}  // namespace vh
