#include "common/core/window_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace vh {

namespace {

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
    const auto *menu = qobject_cast<QMenu *>(a->parent());
    if (menu && !menu->isEnabled()) continue;
    return a;
  }
  return nullptr;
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

class WindowKeysFirst : public QObject {
 public:
  WindowKeysFirst(QWidget *window, WindowKeyHandler run, WidgetKeyTest takes)
      : QObject(window), window_(window), run_(std::move(run)), takes_(std::move(takes)) {
    qApp->installEventFilter(this);
  }
  ~WindowKeysFirst() override {
    if (qApp) qApp->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || asking_) return false;
    auto *focus = qobject_cast<QWidget *>(watched);
    if (!focus || !window_ || focus->window() != window_) return false;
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
    // Accepted, the key is no shortcut of the program and its key press
    // reaches the focused widget.
    if (takes_ && takes_(watched, combination)) {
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
    action->trigger();
    return ran(key, combination);
  }

 private:
  bool ran(QKeyEvent *key, QKeyCombination combination) {
    key->accept();
    handled_ = true;
    handledKey_ = combination;
    return true;
  }

  QPointer<QWidget> window_;
  WindowKeyHandler run_;
  WidgetKeyTest takes_;
  bool asking_ = false;  // the focused widget is being asked whether it takes a key
  bool handled_ = false;
  QKeyCombination handledKey_;
};

}  // namespace

void keepWindowKeysFirst(QWidget *window, WindowKeyHandler ownKey) {
  if (window) new WindowKeysFirst(window, std::move(ownKey), {});
}

void keepMenuKeysFirst(QWidget *window) {
  if (!window) return;
  QPointer<QWidget> held(window);
  keepWindowKeysFirst(window, [held](QWidget *, QKeyCombination key) {
    QAction *action = held ? menuActionFor(held, key) : nullptr;
    if (!action) return false;
    action->trigger();
    return true;
  });
}

void keepWidgetKeysFirst(QWidget *window, WidgetKeyTest widgetTakes) {
  if (window) new WindowKeysFirst(window, {}, std::move(widgetTakes));
}

}  // namespace vh
