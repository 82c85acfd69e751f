#include "common/platform/widgets/flow_layout.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(FlowLayout, ButtonsWrapOntoRowsAsTheWidthShrinksAndKeepTheirSize) {
  QWidget bar;
  auto *flow = new FlowLayout(&bar);
  flow->setContentsMargins(0, 0, 0, 0);
  QList<QPushButton *> buttons;
  for (int i = 0; i < 6; ++i) {
    auto *b = new QPushButton(QStringLiteral("Command number %1").arg(i), &bar);
    buttons << b;
    flow->addWidget(b);
  }
  const QSize one = buttons[0]->sizeHint();
  const int oneRow = flow->sizeHint().width();
  EXPECT_EQ(flow->heightForWidth(oneRow), one.height());
  // Room for three a row: two rows.
  const int threeWide = 3 * one.width() + 2 * 2 + 10;
  EXPECT_EQ(flow->heightForWidth(threeWide), 2 * one.height() + 2);
  bar.resize(threeWide, 2 * one.height() + 2);
  flow->setGeometry(bar.rect());
  for (QPushButton *b : buttons) {
    EXPECT_EQ(b->size(), b->sizeHint()) << "no button is squeezed";
    EXPECT_TRUE(bar.rect().contains(b->geometry()));
  }
  EXPECT_EQ(buttons[3]->y(), buttons[0]->y() + one.height() + 2);
  EXPECT_EQ(buttons[3]->x(), 0);
  // A hidden button leaves no gap.
  buttons[1]->hide();
  flow->setGeometry(bar.rect());
  EXPECT_EQ(buttons[2]->x(), buttons[0]->x() + buttons[0]->width() + 2);
  // Never narrower than its widest button.
  EXPECT_GE(flow->minimumSize().width(), one.width());
}

}  // namespace
}  // namespace vh
