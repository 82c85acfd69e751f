#pragma once
// The desktop's list of top-level windows, read from the window manager
// through X11 (_NET_CLIENT_LIST of the root window), and the request that
// brings one to the front (_NET_ACTIVE_WINDOW, which also restores it).
// Without X11 there is no such list: the reader says so.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace vh::xml {

struct DesktopWindow {
  quint64 handle = 0;
  QString title;
  bool visible = true;
  bool hasParent = false;
  bool hasOwner = false;     // transient for another window
  bool toolWindow = false;   // a palette, menu, dock or one kept off the task bar
  bool appWindow = false;    // an owned window that asks to be a normal one
};

struct TaskEntry {
  QString title;
  quint64 handle = 0;
};

// The windows a task list shows, sorted by title as a sorted list box does
// (ignoring case; equal titles keep the desktop's order): visible ones
// without a parent, other than `own`, with a title (at most 255
// characters), and either unowned and no tool window or owned with the
// application-window style.
QList<TaskEntry> taskEntries(const QList<DesktopWindow> &windows, quint64 own);

// The desktop's windows in its order; nullopt when the desktop gives none
// (no X11 display, no window manager's list).
using DesktopWindowSource = std::function<std::optional<QList<DesktopWindow>>()>;
std::optional<QList<DesktopWindow>> desktopWindows();
// Asks the window manager to make the window the active one (restored
// when minimised); false without X11.  Nothing happens for the window
// already active.
using WindowActivator = std::function<bool(quint64 handle)>;
bool bringWindowToFront(quint64 handle);
// Tests install their own desktop; empty functions restore X11.
void setDesktopWindowSource(DesktopWindowSource source);
void setWindowActivator(WindowActivator activator);

inline const QString kNoWindowList = QStringLiteral("The desktop does not give its list of windows.");

}  // namespace vh::xml
