#include "common/text_windows/clock_window.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(ClockWindow, ShowsDateTimeAndSecondsAndAnyKeyCloses) {
  frmShowTimer w;
  EXPECT_EQ(w.windowTitle(), "Time & Date;  press any key to continue...");
  w.showMoment(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 4)));
  EXPECT_EQ(w.lblDate->text(), "Tuesday, 5 March 2024");
  EXPECT_EQ(w.lblTime->text(), "09:07");
  EXPECT_EQ(w.lblSeconds->text(), "[ 04 ]");
  QTest::keyClick(&w, Qt::Key_Q);
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace vh
