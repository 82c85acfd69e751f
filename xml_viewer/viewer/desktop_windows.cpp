#include "xml_viewer/viewer/desktop_windows.h"

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace vh::xml {

QList<TaskEntry> taskEntries(const QList<DesktopWindow> &windows, quint64 own) {
  QList<TaskEntry> out;
  for (const DesktopWindow &w : windows) {
    if (w.handle == own || !w.visible || w.hasParent) continue;
    const bool taken = (!w.hasOwner && !w.toolWindow) || (w.appWindow && w.hasOwner);
    if (!taken || w.title.isEmpty()) continue;
    out.append({w.title.left(255), w.handle});
  }
  std::stable_sort(out.begin(), out.end(), [](const TaskEntry &a, const TaskEntry &b) {
    return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
  });
  return out;
}

namespace {

DesktopWindowSource &source() {
  static DesktopWindowSource s;
  return s;
}
WindowActivator &activator() {
  static WindowActivator a;
  return a;
}

// One connection to the display with the window manager's atoms; empty
// when there is no X11 display.
struct Ewmh {
  xcb_connection_t *connection = nullptr;
  xcb_ewmh_connection_t ewmh{};
  int screen = 0;
  bool ready = false;
  Ewmh() {
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection)) return;
    xcb_intern_atom_cookie_t *cookies = xcb_ewmh_init_atoms(connection, &ewmh);
    ready = xcb_ewmh_init_atoms_replies(&ewmh, cookies, nullptr) == 1;
  }
  ~Ewmh() {
    if (ready) xcb_ewmh_connection_wipe(&ewmh);
    if (connection) xcb_disconnect(connection);
  }
  Ewmh(const Ewmh &) = delete;
  Ewmh &operator=(const Ewmh &) = delete;
};

bool hasAtom(const xcb_ewmh_get_atoms_reply_t &atoms, xcb_atom_t atom) {
  return std::find(atoms.atoms, atoms.atoms + atoms.atoms_len, atom) != atoms.atoms + atoms.atoms_len;
}

QString titleOf(Ewmh &x, xcb_window_t window) {
  xcb_ewmh_get_utf8_strings_reply_t name;
  if (xcb_ewmh_get_wm_name_reply(&x.ewmh, xcb_ewmh_get_wm_name(&x.ewmh, window), &name, nullptr)) {
    const QString title = QString::fromUtf8(name.strings, int(name.strings_len));
    xcb_ewmh_get_utf8_strings_reply_wipe(&name);
    return title;
  }
  // The older property, in Latin-1.
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(x.connection, 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 1024);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(x.connection, cookie, nullptr), &std::free);
  if (!reply) return {};
  return QString::fromLatin1(static_cast<const char *>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

DesktopWindow describe(Ewmh &x, xcb_window_t window) {
  DesktopWindow w;
  w.handle = window;
  w.title = titleOf(x, window);
  const xcb_get_property_cookie_t transient =
      xcb_get_property(x.connection, 0, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> owner(
      xcb_get_property_reply(x.connection, transient, nullptr), &std::free);
  w.hasOwner = owner && xcb_get_property_value_length(owner.get()) >= 4 &&
               *static_cast<const xcb_window_t *>(xcb_get_property_value(owner.get())) != XCB_NONE;
  xcb_ewmh_get_atoms_reply_t types;
  if (xcb_ewmh_get_wm_window_type_reply(&x.ewmh, xcb_ewmh_get_wm_window_type(&x.ewmh, window), &types, nullptr)) {
    for (const xcb_atom_t tool : {x.ewmh._NET_WM_WINDOW_TYPE_UTILITY, x.ewmh._NET_WM_WINDOW_TYPE_TOOLBAR,
                                  x.ewmh._NET_WM_WINDOW_TYPE_MENU, x.ewmh._NET_WM_WINDOW_TYPE_DOCK,
                                  x.ewmh._NET_WM_WINDOW_TYPE_DESKTOP, x.ewmh._NET_WM_WINDOW_TYPE_SPLASH})
      if (hasAtom(types, tool)) w.toolWindow = true;
    w.appWindow = hasAtom(types, x.ewmh._NET_WM_WINDOW_TYPE_NORMAL);
    xcb_ewmh_get_atoms_reply_wipe(&types);
  }
  xcb_ewmh_get_atoms_reply_t states;
  if (xcb_ewmh_get_wm_state_reply(&x.ewmh, xcb_ewmh_get_wm_state(&x.ewmh, window), &states, nullptr)) {
    // Kept off the task bar: as a tool window is on Windows.
    if (hasAtom(states, x.ewmh._NET_WM_STATE_SKIP_TASKBAR)) {
      w.toolWindow = true;
      w.appWindow = false;
    }
    xcb_ewmh_get_atoms_reply_wipe(&states);
  }
  return w;
}

std::optional<QList<DesktopWindow>> x11Windows() {
  Ewmh x;
  if (!x.ready) return std::nullopt;
  xcb_ewmh_get_windows_reply_t list;
  if (!xcb_ewmh_get_client_list_reply(&x.ewmh, xcb_ewmh_get_client_list(&x.ewmh, x.screen), &list, nullptr))
    return std::nullopt;
  QList<DesktopWindow> out;
  // The managed windows are top-level ones; a minimised one is still a task.
  for (uint32_t i = 0; i < list.windows_len; ++i) out.append(describe(x, list.windows[i]));
  xcb_ewmh_get_windows_reply_wipe(&list);
  return out;
}

bool x11Activate(quint64 handle) {
  Ewmh x;
  if (!x.ready) return false;
  xcb_window_t active = XCB_NONE;
  xcb_ewmh_get_active_window_reply(&x.ewmh, xcb_ewmh_get_active_window(&x.ewmh, x.screen), &active, nullptr);
  if (active == handle) return true;
  xcb_ewmh_request_change_active_window(&x.ewmh, x.screen, xcb_window_t(handle), XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER,
                                        XCB_CURRENT_TIME, active);
  // A round trip before the connection closes: a request only flushed may
  // be dropped by the server when it sees the connection end first.
  std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> synced(
      xcb_get_input_focus_reply(x.connection, xcb_get_input_focus(x.connection), nullptr), &std::free);
  return synced != nullptr;
}

}  // namespace

std::optional<QList<DesktopWindow>> desktopWindows() { return source() ? source()() : x11Windows(); }

bool bringWindowToFront(quint64 handle) { return activator() ? activator()(handle) : x11Activate(handle); }

void setDesktopWindowSource(DesktopWindowSource s) { source() = std::move(s); }
void setWindowActivator(WindowActivator a) { activator() = std::move(a); }

}  // namespace vh::xml
