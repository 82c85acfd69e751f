// The collocates window on returns a search handed over.

#include "corpus/search/test_search_wiring.h"

namespace vh::corpus {
namespace {

using CollocatesWindowTest = SearchWiringTest;

QString column(const QTreeWidget *tree, int c) {
  QStringList l;
  for (int r = 0; r < tree->topLevelItemCount(); ++r) l << tree->topLevelItem(r)->text(c);
  return l.join(u',');
}

// A click on a header of the grid sorts the rows by that column,
// descending at the first click and ascending at the next.
TEST_F(CollocatesWindowTest, AClickOnAHeaderSortsTheGrid) {
  CollocateOptions o;
  o.span = 1;
  const QList<CollocateSource> returns = {{QStringLiteral("the old"), QStringLiteral("dog"), QStringLiteral("barked"), QString()},
                                          {QStringLiteral("a young"), QStringLiteral("dog"), QStringLiteral("ran"), QString()},
                                          {QStringLiteral("the big"), QStringLiteral("dog"), QStringLiteral("slept"), QString()}};
  frmCollocates w(window->settings, o, returns);
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(column(w.CollocatesListView, 0), QStringLiteral("old,young,big"));
  QHeaderView *header = w.CollocatesListView->header();
  const auto click = [&](int c) {
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(c) + header->sectionSize(c) / 2, 4));
  };
  click(0);
  EXPECT_EQ(column(w.CollocatesListView, 0), QStringLiteral("young,old,big"));
  click(0);
  EXPECT_EQ(column(w.CollocatesListView, 0), QStringLiteral("big,old,young"));
  w.close();
}

// The window keys Alt+X, Alt+L, Alt+D and Alt+W reach their commands from
// the report pane too, and type nothing into the report.
TEST_F(CollocatesWindowTest, AltKeysInTheReportAreTheWindowsKeys) {
  QStringList ran;
  const char *const commands[] = {"ExploreCurrentFolder", "DirectoryLister", "ToggleDesktop", "WebsiteList"};
  for (const char *c : commands)
    CorpusCommands::shared().provide(QString::fromLatin1(c), [&ran, c] { ran << QString::fromLatin1(c); });
  CollocateOptions o;
  frmCollocates w(window->settings, o, {{QStringLiteral("a b"), QStringLiteral("c"), QStringLiteral("d e"), QString()}});
  w.show();
  QApplication::setActiveWindow(&w);
  w.rtfCollocates->setFocus();
  const QString report = w.rtfCollocates->toPlainText();
  for (const Qt::Key k : {Qt::Key_X, Qt::Key_L, Qt::Key_D, Qt::Key_W}) QTest::keyClick(w.rtfCollocates, k, Qt::AltModifier);
  EXPECT_EQ(ran, QStringList({"ExploreCurrentFolder", "DirectoryLister", "ToggleDesktop", "WebsiteList"}));
  EXPECT_EQ(w.rtfCollocates->toPlainText(), report);
  for (const char *c : commands) CorpusCommands::shared().provide(QString::fromLatin1(c), {});
  w.close();
}

}  // namespace
}  // namespace vh::corpus
