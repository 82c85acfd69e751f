#include "common/text_windows/clock_window.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/core/test_host_settings.h"
#include "common/platform/system/units.h"

namespace vh {
namespace {

TEST(ClockWindow, ShowsDateTimeAndSecondsAndAnyKeyCloses) {
  frmShowTimer w;
  EXPECT_EQ(w.windowTitle(), "Time & Date;  press any key to continue...");
  w.showMoment(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 4)));
  EXPECT_EQ(w.lblDate->text(), "Tuesday, 5 March 2024");
  EXPECT_EQ(w.lblTime->text(), "09:07");
  EXPECT_EQ(w.lblSeconds->text(), "[ 04 ]");
  // A modifier alone begins a combination and leaves the clock open.
  for (Qt::Key modifier : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt}) {
    QTest::keyClick(&w, modifier);
    EXPECT_NE(w.result(), QDialog::Accepted) << modifier;
  }
  QTest::keyClick(&w, Qt::Key_Q);
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(ClockWindow, KeepsItsSizeAndRefreshesTenTimesASecond) {
  frmShowTimer w;
  EXPECT_GE(w.width(), twipsToPixels(kClockWidthTwips));
  EXPECT_GE(w.height(), twipsToPixels(kClockHeightTwips));
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  const QTimer *timer = w.findChild<QTimer *>();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 100);
  EXPECT_EQ(w.lblTime->font().pointSizeF(), 90);
  // A click on a label closes it too.
  QTest::mouseClick(w.lblDate, Qt::LeftButton);
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(ClockWindow, OpensInTheProgramsWindowStyle) {
  test::ScopedSettingsHost settings({"Windows10Style"});
  settings.host().setSetting("Windows10Style", 1);
  frmShowTimer w;
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
}

}  // namespace
}  // namespace vh
