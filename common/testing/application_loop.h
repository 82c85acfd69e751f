#pragma once
// Tests only: runs `body` from the application's own loop
// (QApplication::exec), as a program's commands run, so that what needs
// that loop reaches it: Qt asks a quit only of a running application.  The
// loop ends once `body` has returned (or a quit ended it first); `body`
// waits itself for what it wants to see of a quit.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <functional>

namespace vh::test {

inline void runInApplicationLoop(const std::function<void()> &body) {
  // Ended from inside the loop only: an exit asked with no loop running
  // would end every event loop started after it at once.
  QTimer::singleShot(0, qApp, [&body] {
    body();
    QCoreApplication::exit(0);
  });
  QApplication::exec();
}

// While it lives every widget's close is refused and counted, as a
// program's "save?" answered Cancel refuses it: what a quit asks of the
// windows is seen, and the test's windows stay for the rest of the test.
class RefuseEveryClose : public QObject {
 public:
  RefuseEveryClose() { qApp->installEventFilter(this); }
  ~RefuseEveryClose() override { qApp->removeEventFilter(this); }
  int asked = 0;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Close || !watched->isWidgetType()) return false;
    ++asked;
    event->ignore();
    return true;
  }
};

}  // namespace vh::test
