#include "common/core/window_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QShortcutEvent>
#include <QWidget>
#include <algorithm>

namespace vh {

namespace {

// A window opened from this one (a dialog's topical notes) is a child of
// it, but its menu is its own; menus and tool windows belong to the window
// below them, as they do for Qt's own shortcuts.
bool actionOfWindow(const QAction *action, const QWidget *window) {
  for (const QObject *o = action->parent(); o && o != window; o = o->parent()) {
    const auto *w = qobject_cast<const QWidget *>(o);
    if (!w || !w->isWindow()) continue;
    const Qt::WindowType type = w->windowType();
    if (type != Qt::Popup && type != Qt::Tool) return false;
  }
  return true;
}

// A menu item runs from its key while it and its menu are enabled; a
// widget's own shortcut counts only where that widget has the focus, and
// Qt gives it that key already.
QAction *menuActionFor(const QWidget *window, QKeyCombination combination, bool programWideOnly = false) {
  const QKeySequence pressed(combination);
  for (QAction *a : window->findChildren<QAction *>()) {
    if (!a->isEnabled() || a->shortcutContext() == Qt::WidgetShortcut ||
        a->shortcutContext() == Qt::WidgetWithChildrenShortcut || !a->shortcuts().contains(pressed))
      continue;
    if (programWideOnly && a->shortcutContext() != Qt::ApplicationShortcut) continue;
    if (!actionOfWindow(a, window)) continue;
    const auto *menu = qobject_cast<QMenu *>(a->parent());
    if (menu && !menu->isEnabled()) continue;
    return a;
  }
  return nullptr;
}

// Run as Qt's shortcut map hands a key over, so whatever watches the
// action's shortcuts sees this one too.
void runByKey(QAction *action, QKeyCombination combination) {
  QShortcutEvent shortcut(QKeySequence(combination), 0, false);
  QCoreApplication::sendEvent(action, &shortcut);
}

// Asked as Qt asks it before a shortcut: a text box claims its editing keys.
// `asking` keeps the filters from taking the probe for a key of the user.
bool widgetTakesItself(QWidget *focus, QKeyEvent *key, bool &asking) {
  QKeyEvent probe(QEvent::ShortcutOverride, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                  ushort(key->count()));
  probe.ignore();
  asking = true;
  QCoreApplication::sendEvent(focus, &probe);
  asking = false;
  return probe.isAccepted();
}

QKeyCombination combinationOf(const QKeyEvent *key) {
  return QKeyCombination(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier),
                         Qt::Key(key->key()));
}

constexpr const char *kOwnRouterName = "vhWindowKeysFirst";

// What the routers share: a key offered as a shortcut that a router runs is
// accepted (so no shortcut of the program runs it too) and its key press
// that follows is swallowed.
class KeyRouter : public QObject {
 public:
  explicit KeyRouter(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }
  ~KeyRouter() override {
    if (qApp) qApp->removeEventFilter(this);
  }

 protected:
  // A key offered as a shortcut in `focus`: true when the router took it.
  virtual bool offer(QWidget *focus, QKeyEvent *key, QKeyCombination combination) = 0;

  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || asking_) return false;
    auto *focus = qobject_cast<QWidget *>(watched);
    if (!focus) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QKeyCombination combination = combinationOf(key);
    if (type == QEvent::KeyPress) {
      // The key press that follows a key already run when it was offered
      // as a shortcut; any other goes to the widget as usual.
      if (handled_ && combination == handledKey_) {
        handled_ = false;
        return true;
      }
      return false;
    }
    handled_ = false;
    return offer(focus, key, combination);
  }

  bool ran(QKeyEvent *key, QKeyCombination combination) {
    key->accept();
    handled_ = true;
    handledKey_ = combination;
    return true;
  }

  bool asking_ = false;  // the focused widget is being asked whether it takes a key

 private:
  bool handled_ = false;
  QKeyCombination handledKey_;
};

class WindowKeysFirst : public KeyRouter {
 public:
  WindowKeysFirst(QWidget *window, WindowKeyHandler run, WidgetKeyTest takes)
      : KeyRouter(window), window_(window), run_(std::move(run)), takes_(std::move(takes)) {
    setObjectName(QLatin1String(kOwnRouterName));
  }

 protected:
  bool offer(QWidget *focus, QKeyEvent *key, QKeyCombination combination) override {
    if (!window_ || focus->window() != window_) return false;
    // Accepted, the key is no shortcut of the program and its key press
    // reaches the focused widget.
    if (takes_ && takes_(focus, combination)) {
      key->accept();
      return true;
    }
    if (run_ && run_(focus, combination)) return ran(key, combination);
    QAction *action = menuActionFor(window_, combination);
    if (!action) return false;
    if (widgetTakesItself(focus, key, asking_)) {
      key->accept();
      return true;
    }
    runByKey(action, combination);
    return ran(key, combination);
  }

 private:
  QPointer<QWidget> window_;
  WindowKeyHandler run_;
  WidgetKeyTest takes_;
};

// Every other window beside a program-wide key: where a window's own menu
// key is also a program-wide key of another window, Qt finds both and runs
// neither, so the window in front runs its own.  Windows with a router of
// their own are left to it, and a key the focused box takes stays the box's.
class OwnKeysBeforeProgramKeys : public KeyRouter {
 public:
  using KeyRouter::KeyRouter;

 protected:
  bool offer(QWidget *focus, QKeyEvent *key, QKeyCombination combination) override {
    QWidget *window = focus->window();
    if (!window || window->windowType() == Qt::Popup || qobject_cast<QMenu *>(window) ||
        window->findChild<QObject *>(QLatin1String(kOwnRouterName), Qt::FindDirectChildrenOnly))
      return false;
    QAction *own = menuActionFor(window, combination);
    // A hidden command has no key in Qt either.
    if (!own || !own->isVisible() || !programWideElsewhere(window, combination) ||
        widgetTakesItself(focus, key, asking_))
      return false;
    runByKey(own, combination);
    return ran(key, combination);
  }

 private:
  static bool programWideElsewhere(const QWidget *window, QKeyCombination combination) {
    for (const QWidget *other : QApplication::topLevelWidgets())
      if (other != window && menuActionFor(other, combination, true)) return true;
    return false;
  }
};

}  // namespace

void keepOwnKeysBeforeProgramKeys() {
  static QPointer<QObject> router;
  if (!router && qApp) router = new OwnKeysBeforeProgramKeys(qApp);
}

void keepWindowKeysFirst(QWidget *window, WindowKeyHandler ownKey) {
  if (window) new WindowKeysFirst(window, std::move(ownKey), {});
}

bool runWindowMenuKey(QWidget *window, QKeyCombination key) {
  QAction *action = window ? menuActionFor(window, key) : nullptr;
  if (!action) return false;
  action->trigger();
  return true;
}

void keepMenuKeysFirst(QWidget *window) {
  if (!window) return;
  QPointer<QWidget> held(window);
  keepWindowKeysFirst(window, [held](QWidget *, QKeyCombination key) { return runWindowMenuKey(held, key); });
}

void keepWidgetKeysFirst(QWidget *window, WidgetKeyTest widgetTakes) {
  if (window) new WindowKeysFirst(window, {}, std::move(widgetTakes));
}

namespace {

// The shown and enabled buttons of `panels` whose underlined letter is the
// one pressed with Alt.
QList<QAbstractButton *> buttonsByAltLetter(std::initializer_list<QWidget *> panels, QKeyCombination key) {
  QList<QAbstractButton *> found;
  if (key.keyboardModifiers() != Qt::AltModifier) return found;
  const QKeySequence pressed(key);
  for (QWidget *panel : panels) {
    if (!panel || !panel->isVisible()) continue;
    for (QAbstractButton *b : panel->findChildren<QAbstractButton *>())
      if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == pressed) found.append(b);
  }
  return found;
}

}  // namespace

bool pressButtonByAltLetter(std::initializer_list<QWidget *> panels, QKeyCombination key) {
  const QList<QAbstractButton *> found = buttonsByAltLetter(panels, key);
  if (found.isEmpty()) return false;
  found.first()->click();
  return true;
}

bool pressSoleButtonByAltLetter(std::initializer_list<QWidget *> panels, QKeyCombination key) {
  const QList<QAbstractButton *> found = buttonsByAltLetter(panels, key);
  if (found.size() != 1) return false;
  found.first()->click();
  return true;
}

void keepButtonLettersFirst(QWidget *window, bool soleOnly) {
  if (!window) return;
  QPointer<QWidget> held(window);
  keepWindowKeysFirst(window, [held, soleOnly](QWidget *, QKeyCombination key) {
    if (!held) return false;
    return soleOnly ? pressSoleButtonByAltLetter({held.data()}, key) : pressButtonByAltLetter({held.data()}, key);
  });
}

void keepMenuKeysFromChildWindowMenu(QMdiSubWindow *child, const std::function<bool(const QKeySequence &)> &isMenuKey) {
  QMenu *menu = child ? child->systemMenu() : nullptr;
  if (!menu) return;
  for (QAction *a : menu->actions()) {
    QList<QKeySequence> keys = a->shortcuts();
    keys.removeIf(isMenuKey);
    a->setShortcuts(keys);
  }
}

void keepMenuKeysFromChildWindowMenu(QMdiSubWindow *child, const QList<QAction *> &menuCommands) {
  keepMenuKeysFromChildWindowMenu(child, [&menuCommands](const QKeySequence &key) {
    return std::any_of(menuCommands.begin(), menuCommands.end(),
                       [&key](const QAction *c) { return c->shortcuts().contains(key); });
  });
}

}  // namespace vh
