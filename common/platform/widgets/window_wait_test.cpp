// What a window's wait holds back: every kind of input, and the closes of
// windows and of widgets that are no window (a document in an MDI area),
// done once the wait is over.

#include "common/platform/widgets/window_wait.h"

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointingDevice>
#include <QTouchEvent>
#include <functional>
#include <memory>

namespace vh {
namespace {

// A widget that notes which events reached it.
class Recorder : public QWidget {
 public:
  QList<QEvent::Type> seen;

 protected:
  bool event(QEvent *e) override {
    seen << e->type();
    return QWidget::event(e);
  }
};

TEST(StopOnEscape, HoldsBackDragsTouchAndInputMethodTextAndLetsTheRestThrough) {
  QMimeData mime;
  mime.setText(QStringLiteral("dropped"));
  const QPointF at(5, 5);
  const struct {
    const char *what;
    std::function<std::unique_ptr<QEvent>()> make;
    bool held;
  } cases[] = {
      {"drag enter",
       [&] { return std::make_unique<QDragEnterEvent>(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier); },
       true},
      {"touch begin",
       [] { return std::make_unique<QTouchEvent>(QEvent::TouchBegin, QPointingDevice::primaryPointingDevice()); }, true},
      {"input method",
       [] {
         auto e = std::make_unique<QInputMethodEvent>();
         e->setCommitString(QStringLiteral("typed"));
         return e;
       },
       true},
      {"key press", [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"); }, true},
      // Not input: what a window needs to go on living.
      {"a user event", [] { return std::make_unique<QEvent>(QEvent::User); }, false},
  };
  // Each family by its first event: Qt delivers a drag's moves and drop,
  // or a touch's end, only after a begin the widget took.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Recorder target;
    target.setAcceptDrops(true);
    target.setAttribute(Qt::WA_AcceptTouchEvents);
    {
      StopOnEscape escape;
      const std::unique_ptr<QEvent> e = c.make();
      QCoreApplication::sendEvent(&target, e.get());
      EXPECT_EQ(target.seen.contains(e->type()), !c.held);
      // A refused drop, so the source sees no target.
      if (dynamic_cast<QDropEvent *>(e.get())) {
        EXPECT_FALSE(e->isAccepted());
      }
      EXPECT_FALSE(escape.stopped);
    }
    // Once the wait is over the same event reaches the widget.
    const std::unique_ptr<QEvent> after = c.make();
    QCoreApplication::sendEvent(&target, after.get());
    EXPECT_TRUE(target.seen.contains(after->type()));
  }
}

TEST(StopOnEscape, InputMethodTextNeverReachesAFieldDuringTheWait) {
  QLineEdit field;
  field.setAttribute(Qt::WA_InputMethodEnabled);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("typed"));
  {
    StopOnEscape escape;
    QCoreApplication::sendEvent(&field, &commit);
    EXPECT_EQ(field.text(), QString());
  }
  QCoreApplication::sendEvent(&field, &commit);
  EXPECT_EQ(field.text(), QStringLiteral("typed"));
}

// A document in a multiple-document area is no window, and its close may
// ask a question or delete it: held back like a window's, stopping the
// wait, and done once the wait is over.
TEST(StopOnEscape, TheCloseOfAWidgetThatIsNoWindowWaitsForTheEndToo) {
  QMdiArea area;
  auto *document = new QWidget;
  QMdiSubWindow *sub = area.addSubWindow(document);
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  area.show();
  sub->show();
  ASSERT_FALSE(sub->isWindow());
  {
    WindowWait wait;
    sub->close();
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(wait.closeAsked());
    EXPECT_FALSE(wait.keepGoing());
    EXPECT_TRUE(sub->isVisible());
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(sub->isVisible()) << "the close asked for during the wait was lost";
  EXPECT_TRUE(area.isVisible());
}

}  // namespace
}  // namespace vh
