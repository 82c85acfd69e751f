#include "common/core/window_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace vh {

namespace {

class WindowKeysFirst : public QObject {
 public:
  WindowKeysFirst(QWidget *window, WindowKeyHandler ownKey)
      : QObject(window), window_(window), ownKey_(std::move(ownKey)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    auto *focus = qobject_cast<QWidget *>(watched);
    if (!focus || !window_ || focus->window() != window_) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QKeyCombination combination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
    if (type == QEvent::KeyPress) {
      // The key press that follows a key already run when it was offered
      // as a shortcut.
      if (handled_ && combination == handledKey_) {
        handled_ = false;
        return true;
      }
      return false;
    }
    handled_ = false;
    bool run = ownKey_ && ownKey_(focus, combination);
    if (!run)
      if (QAction *action = ownAction(combination)) {
        action->trigger();
        run = true;
      }
    if (!run) return false;
    // Accepted, the key is no shortcut of the program; its key press is
    // taken here, the command having run.
    key->accept();
    handled_ = true;
    handledKey_ = combination;
    return true;
  }

 private:
  QAction *ownAction(QKeyCombination combination) const {
    const QKeySequence pressed(combination);
    for (QAction *a : window_->findChildren<QAction *>()) {
      // A widget's own shortcut counts only where that widget has the focus:
      // Qt gives it that key already.
      if (!a->isEnabled() || a->shortcutContext() == Qt::WidgetShortcut ||
          a->shortcutContext() == Qt::WidgetWithChildrenShortcut)
        continue;
      for (const QKeySequence &k : a->shortcuts())
        if (k == pressed) return a;
    }
    return nullptr;
  }

  QPointer<QWidget> window_;
  WindowKeyHandler ownKey_;
  bool handled_ = false;
  QKeyCombination handledKey_;
};

}  // namespace

void keepWindowKeysFirst(QWidget *window, WindowKeyHandler ownKey) {
  if (window) new WindowKeysFirst(window, std::move(ownKey));
}

}  // namespace vh
