#include "common/text_windows/interrupt_notice.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/test_host_settings.h"
#include "common/platform/system/units.h"
#include "common/testing/layout_check.h"

namespace vh {
namespace {

TEST(InterruptNoticeTest, SaysTheStopAndClosesOnOk) {
  test::ScopedSettingsHost settings({});
  settings.host().setValue("BreakKey", 27);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  int shown = 0;
  frmInterrupt::setRunner([&](frmInterrupt &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), "Notification");
    EXPECT_EQ(w.lblMessage->text(), "Operation cancelled by user !");
    // The stop is answered: the next operation starts without it.
    EXPECT_EQ(Host::current().value("BreakKey").toInt(), 0);
    EXPECT_TRUE(w.cmdOk->isDefault());
    // The hourglass of the stopped work is gone while the notice shows.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    w.cmdOk->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
  });
  frmInterrupt::showNotice();
  // A program that words it its own way.
  frmInterrupt::setRunner([&](frmInterrupt &w) {
    ++shown;
    EXPECT_EQ(w.lblMessage->text(), "User pressed Escape! Process cancelled.");
  });
  frmInterrupt::showNotice(nullptr, "User pressed Escape! Process cancelled.");
  frmInterrupt::setRunner({});
  EXPECT_EQ(shown, 2);
}

// A program's own wording is longer than the suite's: the notice widens to
// show it whole, from its construction and after a program rewords it.
TEST(InterruptNoticeTest, ALongerWordingIsShownWhole) {
  test::ScopedSettingsHost settings({});
  const QString longer = QStringLiteral("Key pressed / mouse clicked -- process cancelled.");
  QStringList problems;
  int width = 0;
  frmInterrupt::setRunner([&](frmInterrupt &w) {
    w.layout()->activate();
    problems << test::controlProblems(&w);
    width = w.width();
    EXPECT_GE(w.width(), w.sizeHint().width());
    EXPECT_GE(w.width(), twipsToPixels(kInterruptWidthTwips));
    EXPECT_GE(w.height(), twipsToPixels(kInterruptHeightTwips));
  });
  frmInterrupt::showNotice(nullptr, longer);
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
  EXPECT_GT(width, 0);
  frmInterrupt reworded;
  reworded.lblMessage->setText(longer + QStringLiteral(" ") + longer);
  problems.clear();
  reworded.run();
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
  EXPECT_GT(width, twipsToPixels(kInterruptWidthTwips));
  frmInterrupt::setRunner({});
}

TEST(InterruptNoticeTest, OpensInTheProgramsWindowStyle) {
  test::ScopedSettingsHost settings({"Windows10Style"});
  settings.host().setSetting("Windows10Style", 1);
  frmInterrupt w;
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(w.cmdOk->palette().color(QPalette::Button), colourFromValue(kAcceptTypeButtonColour));
}

}  // namespace
}  // namespace vh
