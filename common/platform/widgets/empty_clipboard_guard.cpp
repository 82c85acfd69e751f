#include "common/platform/widgets/empty_clipboard_guard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vh {

namespace {

class EmptyClipboardGuard : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject *receiver, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) return false;
    if (!qobject_cast<QTextEdit *>(receiver) && !qobject_cast<QPlainTextEdit *>(receiver)) return false;
    if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) || !clipboardHoldsNothing()) return false;
    event->accept();
    return true;
  }
};

}  // namespace

bool clipboardHoldsNothing() {
  const QClipboard *clipboard = QGuiApplication::clipboard();
  const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
  return !data || data->formats().isEmpty();
}

void guardPastesFromAnEmptyClipboard() {
  static EmptyClipboardGuard *guard = nullptr;
  if (guard || !qApp) return;
  guard = new EmptyClipboardGuard(qApp);
  qApp->installEventFilter(guard);
}

}  // namespace vh
