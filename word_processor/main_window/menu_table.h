#pragma once
// The main window's menu bar as data: its menus in order, each item's
// control name, caption and menu shortcut.  Most items forward to the
// document command of their name with "_Clack" added.

#include <QList>

namespace vh::scribe {

struct MenuItemDef {
  const char *name;      // "-" for a separator line
  const char *caption;
  const char *shortcut;  // "" when the item has no menu key
};

struct MenuDef {
  const char *name;
  const char *caption;
  QList<MenuItemDef> items;
};

const QList<MenuDef> &mainMenus();

// The zoom items' captions, index 1 to 16.
inline constexpr const char *kZoomItemCaptions[16] = {"30%",  "50%",  "62%",  "75%",  "82%",  "90%",  "95%",  "100%",
                                                      "105%", "110%", "115%", "120%", "125%", "150%", "175%", "200%"};

}  // namespace vh::scribe
