// What a window's wait does with what reaches it: every kind of input
// thrown away, the closes of windows and of widgets that are no window (a
// document in an MDI area) done once the wait is over, only the user's
// close of a window (the job's own, when it has one) stopping the job, and
// a drag under way when it begins ended for its target.

#include "common/platform/widgets/stop_on_escape.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QCloseEvent>
#include <QDialog>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QPointingDevice>
#include <QToolTip>
#include <QTouchEvent>
#include <QWindow>
#include <QScopeGuard>
#include <cstring>
#include <functional>
#include <memory>
#include <new>

#include "common/testing/event_wait.h"
#include "common/testing/user_close.h"

namespace vh {
namespace {

// One turn of a job's loop on the window's thread: the window's events,
// then whether the job goes on.
bool keepGoing(const StopOnEscape &escape) {
  QCoreApplication::processEvents();
  return !escape.stopped;
}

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
      // A tooltip shown during the wait would close by itself in it.
      {"tooltip", [&] { return std::make_unique<QHelpEvent>(QEvent::ToolTip, at.toPoint(), at.toPoint()); }, true},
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

// Esc stops the wait also in a window where Esc is a command's shortcut,
// which would otherwise take the key before it is pressed; the command
// does not run.
TEST(StopOnEscape, EscStopsTheWaitWhereEscIsACommandsShortcut) {
  QWidget window;
  auto *field = new QLineEdit(&window);
  int ran = 0;
  auto *stop = new QAction(&window);
  stop->setShortcut(QKeySequence(Qt::Key_Escape));
  window.addAction(stop);
  QObject::connect(stop, &QAction::triggered, [&] { ++ran; });
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Escape);
  ASSERT_EQ(ran, 1) << "the shortcut works outside the wait";
  StopOnEscape escape;
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_TRUE(escape.stopped);
  EXPECT_EQ(ran, 1);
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
// ask a question or delete it: held back like a window's and done once the
// wait is over.  The user closes it with a click or a key, which the wait
// throws away, so a close during the wait is the program's own: it stops
// nothing.
TEST(StopOnEscape, TheCloseOfAWidgetThatIsNoWindowWaitsForTheEndToo) {
  QMdiArea area;
  auto *document = new QWidget;
  QMdiSubWindow *sub = area.addSubWindow(document);
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  area.show();
  sub->show();
  ASSERT_FALSE(sub->isWindow());
  {
    StopOnEscape escape;
    sub->close();
    EXPECT_TRUE(sub->isVisible());
    EXPECT_FALSE(escape.closing());
    EXPECT_TRUE(keepGoing(escape));
    EXPECT_TRUE(sub->isVisible());
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(sub->isVisible()) << "the close asked for during the wait was lost";
  EXPECT_TRUE(area.isVisible());
}

// Only the user's close of a window or a dialog (the window system's)
// stops the wait and counts as a close asked; a close the program makes
// itself, of a window or of a child widget, and a hide, only wait.  Every
// close is done once the wait is over.
TEST(StopOnEscape, OnlyTheUsersCloseOfAWindowOrADialogStopsTheWait) {
  const struct {
    const char *what;
    Qt::WindowType kind;  // Qt::Widget: a child of a shown window
    bool byTheUser;
    bool hideOnly;
    bool stops;
  } cases[] = {
      {"the user closes a window", Qt::Window, true, false, true},
      {"the user closes a dialog", Qt::Dialog, true, false, true},
      {"the program closes a window", Qt::Window, false, false, false},
      {"the program closes a dialog", Qt::Dialog, false, false, false},
      {"the program closes a child widget", Qt::Widget, false, false, false},
      {"the program hides a child widget", Qt::Widget, false, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    QWidget parent;
    parent.show();
    QWidget *widget = c.kind == Qt::Widget ? new QWidget(&parent) : new QWidget(nullptr, c.kind);
    const std::unique_ptr<QWidget> owned(c.kind == Qt::Widget ? nullptr : widget);
    widget->show();
    QCoreApplication::processEvents();
    {
      StopOnEscape escape;
      if (c.hideOnly) {
        widget->hide();
      } else if (c.byTheUser) {
        test::closeAsTheUserWould(*widget);
      } else {
        widget->close();
      }
      EXPECT_EQ(keepGoing(escape), !c.stops);
      EXPECT_EQ(escape.closing(), c.stops);
      EXPECT_EQ(widget->isVisible(), !c.hideOnly) << "a close was done inside the wait";
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(widget->isVisible()) << "the close asked for during the wait was lost";
    EXPECT_TRUE(parent.isVisible());
  }
}

// Qt closes a tooltip by itself once it was hidden (or the mouse left):
// no close of the user's, so the job goes on, and the tip goes at once.
TEST(StopOnEscape, ATooltipClosingDuringTheWaitIsNoCloseOfTheUsers) {
  QWidget window;
  window.show();
  QCoreApplication::processEvents();
  StopOnEscape escape;
  QToolTip::showText(window.mapToGlobal(QPoint(5, 5)), QStringLiteral("tip"), &window);
  ASSERT_TRUE(QToolTip::isVisible());
  QToolTip::hideText();
  EXPECT_TRUE(test::waitUntil([&] { return !keepGoing(escape) || !QToolTip::isVisible(); }));
  EXPECT_FALSE(QToolTip::isVisible()) << "the tooltip's own close was held back";
  EXPECT_TRUE(keepGoing(escape));
  EXPECT_FALSE(escape.closing());
}

// A widget that refuses its close, as a window whose "save?" was answered
// Cancel.
class Refusing : public QWidget {
 protected:
  void closeEvent(QCloseEvent *e) override { e->ignore(); }
};

// A job given its own widget stops only for the close of that widget's
// window or of a window above it: another window's close is held and done
// afterwards, and the job goes on.
TEST(StopOnEscape, OnlyTheCloseOfTheJobsWindowOrOneAboveItStopsTheWait) {
  enum Closed { Other, Own, Above };
  const struct {
    const char *what;
    Closed closed;
    bool stops;
  } cases[] = {
      {"another window", Other, false},
      {"the job's own window", Own, true},
      {"the window the job's window belongs to", Above, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    QWidget above, other;
    auto *own = new QWidget(&above, Qt::Window);
    auto *field = new QLineEdit(own);
    above.show();
    own->show();
    other.show();
    QCoreApplication::processEvents();
    QWidget *closed = c.closed == Other ? &other : c.closed == Own ? own : &above;
    bool after = false;
    {
      StopOnEscape escape;
      escape.setOwner(field);
      escape.afterCloses([&] { after = true; });
      test::closeAsTheUserWould(*closed);
      EXPECT_EQ(keepGoing(escape), !c.stops);
      EXPECT_EQ(escape.closing(), c.stops);
      EXPECT_TRUE(closed->isVisible()) << "a close was done inside the wait";
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(closed->isVisible()) << "the close asked for during the wait was lost";
    EXPECT_EQ(after, c.stops);
  }
}

// What follows a stopping close runs after the close was done, so it can
// tell a refused close (the window stands) from a taken one.
TEST(StopOnEscape, WhatFollowsTheCloseRunsOnceItWasDone) {
  for (const bool refuses : {true, false}) {
    SCOPED_TRACE(refuses ? "the close is refused" : "the close is taken");
    std::unique_ptr<QWidget> window(refuses ? new Refusing : new QWidget);
    window->show();
    QCoreApplication::processEvents();
    int runs = 0;
    bool standing = false;
    {
      StopOnEscape escape;
      escape.setOwner(window.get());
      escape.afterCloses([&] {
        ++runs;
        standing = window->isVisible();
      });
      test::closeAsTheUserWould(*window);
      EXPECT_FALSE(keepGoing(escape));
    }
    EXPECT_EQ(runs, 0) << "it ran before the held close";
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(standing, refuses);
  }
}

// A widget that takes every drag over it, and runs `onLeave` when one
// leaves it.
class DropTarget : public Recorder {
 public:
  std::function<void()> onLeave;

 protected:
  void dragEnterEvent(QDragEnterEvent *e) override { e->acceptProposedAction(); }
  void dragMoveEvent(QDragMoveEvent *e) override { e->acceptProposedAction(); }
  void dragLeaveEvent(QDragLeaveEvent *) override {
    if (onLeave) onLeave();
  }
};
DropTarget *fillWithDropTarget(QWidget &window) {
  window.resize(100, 100);
  auto *target = new DropTarget;
  target->setParent(&window);
  target->setGeometry(0, 0, 100, 100);
  target->setAcceptDrops(true);
  return target;
}

// A widget a drag was over when the wait began is told the drag left it,
// rather than waiting for a drop the wait refuses; a drag that goes on
// after the wait enters it afresh.
TEST(StopOnEscape, ADragOverAWidgetWhenTheWaitBeginsLeavesItAndEntersAfreshAfter) {
  QWidget window;
  DropTarget *target = fillWithDropTarget(window);
  window.show();
  QCoreApplication::processEvents();
  QWindow *handle = window.windowHandle();
  ASSERT_NE(handle, nullptr);
  QMimeData mime;
  mime.setText(QStringLiteral("dragged"));
  const QPoint at(10, 10);
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &enter);
  ASSERT_TRUE(target->seen.contains(QEvent::DragEnter));
  target->seen.clear();
  {
    StopOnEscape escape;
    EXPECT_EQ(target->seen, QList<QEvent::Type>{QEvent::DragLeave});
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);
    EXPECT_FALSE(drop.isAccepted()) << "a drop was taken during the wait";
    EXPECT_FALSE(target->seen.contains(QEvent::Drop));
  }
  target->seen.clear();
  QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &move);
  ASSERT_FALSE(target->seen.isEmpty());
  EXPECT_EQ(target->seen.first(), QEvent::DragEnter);
}

// A target's leave may delete other windows (hints it showed beside the
// drag): the wait passes over a window gone by its turn.  The hints live in
// storage of the test's own, cleared once each is destroyed, so a wait that
// went on to one would find no private part behind it and crash at once,
// not only once the freed memory happened to be reused.
TEST(StopOnEscape, WindowsADragsLeaveDeletesArePassedOver) {
  struct alignas(QWidget) Storage {
    unsigned char bytes[sizeof(QWidget)];
  };
  QWidget window;
  DropTarget *target = fillWithDropTarget(window);
  std::vector<std::unique_ptr<Storage>> storage;
  std::vector<QPointer<QWidget>> hints;
  const auto destroyHints = [&] {
    for (std::size_t i = 0; i < hints.size(); ++i) {
      if (QWidget *hint = hints[i].data()) {
        hint->~QWidget();
        std::memset(storage[i]->bytes, 0, sizeof storage[i]->bytes);
      }
    }
  };
  target->onLeave = destroyHints;
  window.show();
  // Several, so that some come after the target's window in the wait's
  // round of the windows, whatever its order.
  for (int i = 0; i < 8; ++i) {
    storage.push_back(std::make_unique<Storage>());
    auto *hint = new (storage.back()->bytes) QWidget(nullptr, Qt::Tool);
    hint->show();
    hints.emplace_back(hint);
  }
  const auto cleared = qScopeGuard(destroyHints);
  QCoreApplication::processEvents();
  QMimeData mime;
  mime.setText(QStringLiteral("dragged"));
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.windowHandle(), &enter);
  ASSERT_TRUE(target->seen.contains(QEvent::DragEnter));
  target->seen.clear();
  {
    StopOnEscape escape;
    EXPECT_EQ(target->seen, QList<QEvent::Type>{QEvent::DragLeave});
    for (const QPointer<QWidget> &hint : hints) EXPECT_TRUE(hint.isNull());
  }
}

}  // namespace
}  // namespace vh
