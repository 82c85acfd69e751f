// The list windows' tool bar: every command stays in sight, in its order,
// however narrow the window.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/testing/layout_check.h"
#include "corpus/word_lists/list_window_helpers.h"

namespace vh::corpus {
namespace {

// The bar's buttons in reading order: row by row, left to right.
QStringList buttonsAsRead(const ListToolBar &bar) {
  QList<QWidget *> buttons;
  for (QAction *a : bar.actions())
    if (QWidget *b = bar.widgetForAction(a)) buttons << b;
  std::sort(buttons.begin(), buttons.end(), [](const QWidget *l, const QWidget *r) {
    return l->y() != r->y() ? l->y() < r->y() : l->x() < r->x();
  });
  QStringList names;
  for (const QWidget *b : buttons) names << b->objectName();
  return names;
}

int rowsOf(const ListToolBar &bar) {
  QSet<int> tops;
  for (QAction *a : bar.actions())
    if (const QWidget *b = bar.widgetForAction(a)) tops.insert(b->y());
  return int(tops.size());
}

TEST(ListToolBarTest, ANarrowWindowWrapsTheButtonsIntoRowsAndShowsThemAllInTheirOrder) {
  QWidget window;
  auto *layout = new QVBoxLayout(&window);
  QMenuBar menus(&window);
  layout->setMenuBar(&menus);
  QMenu *file = menus.addMenu(QStringLiteral("&File"));
  int triggered = 0;
  for (const char *caption : {"&Open word list from disk", "&Save word list as text/HTML", "Export &returns to Excel",
                              "&Make concordance", "Show s&tatistics", "Show &word in text",
                              "&Find string in Word field", "Copy list to clip&board", "&Goto storage area",
                              "Delimiters, &punctuation"})
    QObject::connect(file->addAction(QString::fromLatin1(caption)), &QAction::triggered, [&] { ++triggered; });
  ListToolBar *bar = listToolBar(&window, &menus,
                                 {{"b0", "&Open word list from disk"}, {"b1", "&Save word list as text/HTML"},
                                  {"b2", "Export &returns to Excel"}, {"b3", "&Make concordance"},
                                  {"b4", "Show s&tatistics"}, {"b5", "Show &word in text"},
                                  {"b6", "&Find string in Word field"}, {"b7", "Copy list to clip&board"},
                                  {"b8", "&Goto storage area"}, {"b9", "Delimiters, &punctuation"},
                                  {"b10", "&Goto storage area"}});
  layout->addWidget(bar);
  layout->addStretch(1);
  const QStringList order{"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10"};
  for (const QSize size : {QSize(3000, 300), QSize(700, 400), QSize(350, 600)}) {
    SCOPED_TRACE(size.width());
    window.resize(size);
    window.show();
    EXPECT_EQ(vh::test::layoutProblemsAt(&window, size), QStringList());
    EXPECT_EQ(buttonsAsRead(*bar), order);
    for (QAction *a : bar->actions()) {
      const QWidget *b = bar->widgetForAction(a);
      ASSERT_TRUE(b);
      EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
      EXPECT_TRUE(window.rect().contains(QRect(b->mapTo(&window, QPoint(0, 0)), b->size())))
          << b->objectName().toStdString();
    }
    if (size.width() == 3000) {
      EXPECT_EQ(rowsOf(*bar), 1);
    } else {
      EXPECT_GT(rowsOf(*bar), 1);
    }
  }
  // The second button of the same entry runs the entry too.
  for (QAction *a : bar->actions()) qobject_cast<QToolButton *>(bar->widgetForAction(a))->click();
  EXPECT_EQ(triggered, 11);
}

TEST(ListToolBarTest, AnInsertedActionTakesItsPlaceAndARemovedOneLeavesNoButton) {
  ListToolBar bar;
  QAction first(QStringLiteral("First")), second(QStringLiteral("Second")), between(QStringLiteral("Between"));
  bar.addAction(&first);
  bar.addAction(&second);
  bar.insertAction(&second, &between);
  bar.widgetForAction(&first)->setObjectName(QStringLiteral("first"));
  bar.widgetForAction(&between)->setObjectName(QStringLiteral("between"));
  bar.widgetForAction(&second)->setObjectName(QStringLiteral("second"));
  bar.resize(2000, 100);
  bar.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(buttonsAsRead(bar), (QStringList{"first", "between", "second"}));
  bar.removeAction(&between);
  EXPECT_EQ(bar.widgetForAction(&between), nullptr);
  EXPECT_EQ(bar.findChildren<QToolButton *>().size(), 2);
}

}  // namespace
}  // namespace vh::corpus
