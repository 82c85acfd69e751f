#include "file_manager/core/notify_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest/QTest>

#include "common/testing/layout_check.h"
#include "common/text_windows/interrupt_notice.h"

namespace vh::shelver {
namespace {

struct SpaceCase {
  qint64 total, free;
  const char *text;
};

TEST(NotifyWindow, TheSpaceLineGroupsDigitsAndShowsZeroAsNothing) {
  const SpaceCase cases[] = {
      {500107862016, 123456789, "Total space  500,107,862,016  |  Used by files  499,984,405,227  |  Remaining  123,456,789"},
      // A drive as free as it is big: nothing between the words.
      {1000000, 1000000, "Total space  1,000,000  |  Used by files    |  Remaining  1,000,000"},
      {4096, 0, "Total space  4,096  |  Used by files  4,096  |  Remaining  "},
      // No drive could be read: every number is empty, the words stay.
      {0, 0, "Total space    |  Used by files    |  Remaining  "},
  };
  for (const SpaceCase &c : cases) {
    NotifyDrive d;
    d.totalBytes = c.total;
    d.freeBytes = c.free;
    EXPECT_EQ(notifySpaceText(d), QString::fromLatin1(c.text)) << c.total << " " << c.free;
  }
  NotifyDrive d{QStringLiteral("DATEN Ü"), QStringLiteral("Fixed drive"), 0, 0};
  EXPECT_EQ(notifyCaption(d), QStringLiteral("Label: DATEN Ü  |  Type: Fixed drive"));
  EXPECT_EQ(notifyCaption({}), QStringLiteral("Label:   |  Type: "));
}

class NotifyWindowKeys : public ::testing::Test {
 protected:
  void TearDown() override { frmInterrupt::setRunner({}); }
};

// Esc shows the cancel notice first; only once it has closed is the stop
// asked for.  Other keys, and a second Esc, do nothing.
TEST_F(NotifyWindowKeys, EscShowsTheCancelNoticeThenAsksTheStopOtherKeysDoNothing) {
  int request = 0;
  QStringList notices;
  QList<int> requestWhileShown;
  frmInterrupt::setRunner([&](frmInterrupt &n) {
    notices << n.lblMessage->text();
    requestWhileShown << request;
  });
  NotifyDrive drive{QStringLiteral("USB"), QStringLiteral("Removable"), 2000, 500};
  frmNotify notice(drive, request);
  notice.setTask(QStringLiteral("Scanning this branch /data"));
  notice.showNotice();
  EXPECT_EQ(notice.windowTitle(), QStringLiteral("Label: USB  |  Type: Removable"));
  EXPECT_EQ(notice.Txt1->text(), QStringLiteral("Total space  2,000  |  Used by files  1,500  |  Remaining  500"));
  EXPECT_EQ(notice.ThisTxt->text(), QStringLiteral("Scanning this branch /data"));
  for (int key : {int(Qt::Key_Return), int(Qt::Key_Space), int(Qt::Key_A), int(Qt::Key_F4)}) {
    QTest::keyClick(&notice, Qt::Key(key));
    EXPECT_EQ(request, 0) << key;
  }
  EXPECT_TRUE(notice.isVisible());
  EXPECT_TRUE(notices.isEmpty());
  QTest::keyClick(&notice, Qt::Key_Escape);
  EXPECT_EQ(request, kEscapeRequested);
  EXPECT_EQ(notices, QStringList{QStringLiteral("Key pressed / mouse clicked -- process cancelled.")});
  EXPECT_EQ(requestWhileShown, QList<int>{0});
  // Esc does not close the notice: the operation hides it when it ends.
  EXPECT_TRUE(notice.isVisible());
  QTest::keyClick(&notice, Qt::Key_Escape);
  EXPECT_EQ(notices.size(), 1);
}

// However deep the folder, the notice keeps its width and stays on the
// screen it opens on.
TEST_F(NotifyWindowKeys, ALongFolderNeitherWidensTheNoticeNorTakesItOffScreen) {
  int request = 0;
  frmNotify notice({}, request);
  notice.showNotice();
  const int width = notice.width();
  QString deep;
  for (int i = 0; i < 60; ++i) deep += QStringLiteral("/Verzeichnis Nummer %1 Ünterordner").arg(i);
  notice.setFolder(deep);
  QApplication::processEvents();
  EXPECT_EQ(notice.width(), width);
  EXPECT_NE(notice.ThisDirectory->text(), deep);
  EXPECT_EQ(notice.ThisDirectory->toolTip(), deep);
  const QRect area = notice.screen()->availableGeometry();
  EXPECT_TRUE(area.contains(notice.geometry())) << notice.geometry().width() << "x" << notice.geometry().height();
  EXPECT_GE(notice.height(), notice.minimumSizeHint().height());
  EXPECT_GE(width, notice.Txt1->sizeHint().width());
  const QStringList problems = test::controlProblems(&notice);
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
}

}  // namespace
}  // namespace vh::shelver
