#include "common/core/ask_to_leave.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/testing/layout_check.h"

namespace vh {
namespace {

TEST(AskToLeaveTest, YesAnswersOneAndEveryOtherWayOutZero) {
  struct Case {
    const char *how;
    int answer;
  };
  const Case cases[] = {{"yes", 1}, {"no", 0}, {"close", 0}, {"escape", 0}};
  for (const Case &c : cases) {
    Host::current().DialogResult = 7;
    frmAskToLeave::setRunner([&](frmAskToLeave &w) {
      EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
      EXPECT_EQ(w.cmdYes->text(), "&Yes");
      EXPECT_EQ(w.cmdNo->text(), "&No");
      const QString how = QString::fromLatin1(c.how);
      if (how == "yes") w.cmdYes->click();
      if (how == "no") w.cmdNo->click();
      if (how == "close") w.close();
      if (how == "escape") w.reject();
    });
    EXPECT_EQ(frmAskToLeave::ask(), c.answer) << c.how;
    EXPECT_EQ(Host::current().DialogResult, c.answer) << c.how;
  }
  frmAskToLeave::setRunner({});
}

TEST(AskToLeaveTest, TheQuestionShowsWhole) {
  frmAskToLeave::setRunner([](frmAskToLeave &w) {
    w.show();
    QCoreApplication::processEvents();
    EXPECT_GE(w.lblQuestion->width(), w.lblQuestion->sizeHint().width());
    EXPECT_EQ(test::controlProblems(&w), QStringList());
    w.cmdNo->click();
  });
  EXPECT_EQ(frmAskToLeave::ask(), 0);
  frmAskToLeave::setRunner({});
}

}  // namespace
}  // namespace vh
