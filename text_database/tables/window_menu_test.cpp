// The frame's "&Window" menu and its tabs as the user sees them: below the
// menu's own items, the open tables, each named whole as its tab names it;
// the one chosen comes to the front and the commands reach it.

#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class WindowMenuTest : public CabinetTest {
 protected:
  // The table entries of the menu as it shows itself.
  QList<QAction *> tableEntries() {
    QMenu *menu = frame->mnuWindow;
    EXPECT_TRUE(menu);
    if (!menu) return {};
    Q_EMIT menu->aboutToShow();
    QList<QAction *> out;
    bool below = false;
    for (QAction *a : menu->actions()) {
      if (a->isSeparator()) {
        below = true;
        out.clear();
        continue;
      }
      if (below) out << a;
    }
    return out;
  }
};

TEST_F(WindowMenuTest, ATableWhoseNameHoldsAnAmpersandIsListedByItsWholeName) {
  // Each case: the file's name, the text the entry must show.
  const struct {
    const char *name;
    const char *shown;
  } cases[] = {{"R&D.tbx", "1 R&D.tbx"}, {"A && B.tbx", "1 A && B.tbx"}, {"plain.tbx", "1 plain.tbx"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = copyOfSample(QString::fromUtf8(c.name));
    start({file});
    const QList<QAction *> entries = tableEntries();
    ASSERT_EQ(entries.size(), 1);
    // What the menu draws: "&&" is one "&", a lone "&" marks the access key.
    QString drawn = entries[0]->text();
    drawn.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    drawn.remove(QLatin1Char('&'));
    drawn.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    EXPECT_EQ(drawn, QString::fromUtf8(c.shown));
    TearDown();
    SetUp();
  }
}

// The tab strip draws "&&" as one "&"; a lone "&" would vanish and give the
// tab Alt and the next letter, the key of a menu of the frame.
TEST_F(WindowMenuTest, ATabShowsANameWithAnAmpersandWholeAlsoAfterItsTableIsRenamed) {
  start({copyOfSample(QStringLiteral("R&D.tbx"))});
  frame->openTextDatabases(copyOfSample(QStringLiteral("plain.tbx")), 1);
  QCoreApplication::processEvents();
  auto *tabs = frame->mdiArea->findChild<QTabBar *>();
  ASSERT_TRUE(tabs);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("R&&D.tbx"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("plain.tbx"));
  // The caption a save under another name gives.
  active()->setWindowTitle(QStringLiteral("Q&A.tbx"));
  QCoreApplication::processEvents();
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Q&&A.tbx"));
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("R&&D.tbx"));
}

TEST_F(WindowMenuTest, TheTableChosenInTheMenuIsTheOneTheFrameCommandsReach) {
  start({copyOfSample(QStringLiteral("first.tbx"))});
  frame->openTextDatabases(copyOfSample(QStringLiteral("second.tbx")), 1);
  ASSERT_EQ(openWindows(), 2);
  ASSERT_TRUE(active()->TxtDbFile.endsWith(QLatin1String("second.tbx")));
  const QList<QAction *> entries = tableEntries();
  ASSERT_EQ(entries.size(), 2);
  entries[0]->trigger();
  ASSERT_TRUE(active()->TxtDbFile.endsWith(QLatin1String("first.tbx")));
  TableWindow *first = active();
  TableWindow *second = nullptr;
  for (QMdiSubWindow *w : frame->mdiArea->subWindowList())
    if (w->widget() != first) second = qobject_cast<TableWindow *>(w->widget());
  ASSERT_TRUE(second);
  const int firstRows = first->iGrid1->RowCount(), secondRows = second->iGrid1->RowCount();
  QAction *addRow = frame->findChild<QAction *>(QStringLiteral("mnuEdit_AddOneRow"));
  ASSERT_TRUE(addRow);
  addRow->trigger();
  EXPECT_EQ(first->iGrid1->RowCount(), firstRows + 1);
  EXPECT_EQ(second->iGrid1->RowCount(), secondRows);
}

}  // namespace
}  // namespace vh::cabinet::test
