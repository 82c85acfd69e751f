#include "word_processor/structure/own_window_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace vh::scribe {

namespace {

// A menu item runs from its key while it and its menu are enabled.
QAction *enabledItemFor(QWidget *window, const QKeySequence &pressed) {
  for (QAction *a : window->findChildren<QAction *>()) {
    if (!a->isEnabled() || !a->shortcuts().contains(pressed)) continue;
    const auto *menu = qobject_cast<QMenu *>(a->parent());
    if (menu && !menu->isEnabled()) continue;
    return a;
  }
  return nullptr;
}

}  // namespace

OwnWindowKeys::OwnWindowKeys(QWidget *window, OwnKey ownKey)
    : QObject(window), window_(window), ownKey_(std::move(ownKey)) {
  qApp->installEventFilter(this);
}

OwnWindowKeys::~OwnWindowKeys() {
  if (qApp) qApp->removeEventFilter(this);
}

bool OwnWindowKeys::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !window_ || asking_) return false;
  auto *widget = qobject_cast<QWidget *>(watched);
  if (!widget || widget->window() != window_) return false;
  auto *k = static_cast<QKeyEvent *>(event);
  const QKeyCombination key(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier),
                            Qt::Key(k->key()));
  if (ownKey_ && ownKey_(watched, key)) {
    if (type == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    return false;
  }
  if (type == QEvent::KeyPress && claimed_ == key) {
    claimed_ = QKeyCombination();
    return false;
  }
  QAction *item = enabledItemFor(window_, QKeySequence(key));
  if (!item) return false;
  if (type == QEvent::ShortcutOverride) {
    claimed_ = QKeyCombination();
    // A widget that takes the key itself (a text's Ctrl+A) keeps it.
    QKeyEvent probe(QEvent::ShortcutOverride, k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), ushort(k->count()));
    probe.ignore();
    asking_ = true;
    QCoreApplication::sendEvent(widget, &probe);
    asking_ = false;
    if (probe.isAccepted()) {
      claimed_ = key;
      event->accept();
      return true;
    }
  }
  event->accept();
  if (type == QEvent::KeyPress) item->trigger();
  return true;
}

}  // namespace vh::scribe
