#include "common/testing/layout_check.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "common/platform/system/object_names.h"

namespace vh::test {
namespace {

// A plain window of a fixed size at the screen's top left, its controls
// placed by hand the way many of the suite's windows place them.
class LayoutCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Window"));
    window->setGeometry(20, 20, 400, 300);
  }
  QStringList problems() {
    window->show();
    QCoreApplication::processEvents();
    return layoutProblems(window.get());
  }
  template <typename T, typename... Args>
  T *add(QRect at, Args &&...args) {
    auto *w = new T(std::forward<Args>(args)..., window.get());
    w->setGeometry(at);
    return w;
  }
  std::unique_ptr<QWidget> window;
};

::testing::AssertionResult mentions(const QStringList &problems, const QString &what) {
  for (const QString &p : problems)
    if (p.contains(what)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no problem mentions \"" << what.toStdString() << "\" in:\n"
                                       << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LayoutCheckTest, AWindowWhoseControlsAreWholeAndApartHasNoProblem) {
  add<QPushButton>(QRect(10, 10, 100, 30), QStringLiteral("&Open"));
  add<QCheckBox>(QRect(10, 50, 200, 24), QStringLiteral("Keep the list"));
  add<QLabel>(QRect(10, 80, 200, 24), QStringLiteral("Folder:"));
  add<QListWidget>(QRect(10, 110, 200, 150));
  EXPECT_EQ(problems(), QStringList());
}

TEST_F(LayoutCheckTest, AControlOutsideItsWindowIsNamedWithWhereItLies) {
  add<QPushButton>(QRect(350, 10, 100, 30), QStringLiteral("Close"))->setObjectName(QStringLiteral("cmdClose"));
  add<QPushButton>(QRect(500, 10, 80, 30), QStringLiteral("Help"));
  const QStringList found = problems();
  ASSERT_EQ(found.size(), 2) << found.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(mentions(found, QStringLiteral("QPushButton cmdClose \"Close\" (100×30 at 350,10) is cut by its window: "
                                             "50×30 of it can be seen")));
  EXPECT_TRUE(mentions(found, QStringLiteral("\"Help\" (80×30 at 500,10) lies outside its window")));
}

TEST_F(LayoutCheckTest, AControlCutByTheFrameItSitsInCounts) {
  auto *frame = add<QGroupBox>(QRect(10, 10, 200, 100), QStringLiteral("Options"));
  auto *box = new QCheckBox(QStringLiteral("Whole words"), frame);
  box->setGeometry(150, 40, 120, 24);
  EXPECT_TRUE(mentions(problems(), QStringLiteral("is cut by its parent QGroupBox \"Options\"")));
}

TEST_F(LayoutCheckTest, WhatAScrollAreaHoldsIsReachedByScrolling) {
  auto *area = add<QScrollArea>(QRect(10, 10, 300, 200));
  auto *inner = new QWidget;
  inner->resize(900, 900);
  auto *far = new QPushButton(QStringLiteral("Far"), inner);
  far->setGeometry(800, 800, 80, 30);
  area->setWidget(inner);
  EXPECT_EQ(problems(), QStringList());
}

TEST_F(LayoutCheckTest, OverlappingSiblingsAreNamedWithTheSizeTheyShare) {
  add<QListWidget>(QRect(10, 10, 200, 150))->setObjectName(QStringLiteral("lstFiles"));
  add<QTreeWidget>(QRect(150, 100, 200, 150))->setObjectName(QStringLiteral("tvwFolders"));
  const QStringList found = problems();
  ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(mentions(found, QStringLiteral("QListWidget lstFiles")));
  EXPECT_TRUE(mentions(found, QStringLiteral("QTreeWidget tvwFolders")));
  EXPECT_TRUE(mentions(found, QStringLiteral("overlap by 60×60")));
}

TEST_F(LayoutCheckTest, AFramesOwnChildrenStackedPagesSplittersAndHiddenControlsAreNoOverlap) {
  auto *frame = add<QGroupBox>(QRect(10, 10, 380, 120), QStringLiteral("Frame"));
  (new QPushButton(QStringLiteral("Inside"), frame))->setGeometry(10, 30, 100, 30);
  auto *stack = add<QStackedWidget>(QRect(10, 140, 180, 150));
  stack->addWidget(new QListWidget);
  stack->addWidget(new QTreeWidget);
  auto *splitter = add<QSplitter>(QRect(200, 140, 190, 150));
  splitter->addWidget(new QListWidget);
  splitter->addWidget(new QListWidget);
  splitter->setSizes({150, 150});
  splitter->setMinimumWidth(0);
  add<QPushButton>(QRect(20, 40, 100, 30), QStringLiteral("Hidden"))->hide();
  const QStringList found = problems();
  for (const QString &p : found) EXPECT_FALSE(p.contains(QLatin1String("overlap"))) << p.toStdString();
}

TEST_F(LayoutCheckTest, AFrameRaisedOverThePanesOnPurposeIsNoOverlapButIsChecked) {
  add<QListWidget>(QRect(10, 10, 380, 280));
  auto *frame = add<QGroupBox>(QRect(100, 80, 200, 120), QStringLiteral("Pending action"));
  markAsOverlay(frame);
  (new QPushButton(QStringLiteral("Hide the pending action frame"), frame))->setGeometry(10, 30, 40, 30);
  const QStringList found = problems();
  ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(mentions(found, QStringLiteral("is narrower than its caption")));
}

TEST_F(LayoutCheckTest, MdiChildrenMayCoverEachOther) {
  auto *mdi = add<QMdiArea>(QRect(0, 0, 400, 300));
  for (int i = 0; i < 2; ++i) {
    auto *child = mdi->addSubWindow(new QListWidget);
    child->setGeometry(10 * i, 10 * i, 250, 200);
    child->show();
  }
  EXPECT_EQ(problems(), QStringList());
}

TEST_F(LayoutCheckTest, CaptionsNarrowerThanTheirTextAreCut) {
  add<QPushButton>(QRect(10, 10, 30, 30), QStringLiteral("&Browse"));
  add<QCheckBox>(QRect(10, 50, 40, 24), QStringLiteral("Match case"));
  add<QLabel>(QRect(10, 80, 30, 24), QStringLiteral("File name:"));
  add<QGroupBox>(QRect(10, 110, 30, 40), QStringLiteral("Where to look"));
  const QStringList found = problems();
  EXPECT_TRUE(mentions(found, QStringLiteral("QPushButton \"Browse\" (30×30 at 10,10) is narrower than its caption")));
  EXPECT_TRUE(mentions(found, QStringLiteral("QCheckBox \"Match case\" (40×24 at 10,50) is narrower than its caption")));
  EXPECT_TRUE(mentions(found, QStringLiteral("QLabel \"File name:\" (30×24 at 10,80) is narrower than its text")));
  EXPECT_TRUE(mentions(found, QStringLiteral("QGroupBox \"Where to look\" (30×40 at 10,110) is narrower than its title")));
}

TEST_F(LayoutCheckTest, AWrappedLabelMustBeTallEnoughForItsLines) {
  auto *label = add<QLabel>(QRect(10, 10, 120, 20),
                            QStringLiteral("A long explanation that needs several lines at this width."));
  label->setWordWrap(true);
  EXPECT_TRUE(mentions(problems(), QStringLiteral("is lower than its wrapped text")));
}

TEST_F(LayoutCheckTest, AColumnNarrowerThanItsHeaderIsCutEvenWhenTheHeaderElidesIt) {
  auto *model = new QStandardItemModel(3, 2, window.get());
  model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Date of last change")});
  auto *grid = add<QTableView>(QRect(10, 10, 380, 200));
  grid->setModel(model);
  grid->setColumnWidth(0, 120);
  grid->setColumnWidth(1, 40);
  const QStringList found = problems();
  ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(mentions(found, QStringLiteral("column \"Date of last change\" is narrower than its header (40, needs")));
}

TEST_F(LayoutCheckTest, AColumnSizedToNothingIsAHiddenColumn) {
  auto *model = new QStandardItemModel(3, 2, window.get());
  model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Key")});
  auto *grid = add<QTableView>(QRect(10, 10, 380, 200));
  grid->setModel(model);
  grid->setColumnWidth(1, 0);
  EXPECT_EQ(problems(), QStringList());
}

TEST_F(LayoutCheckTest, ATabNarrowerThanItsCaptionIsCut) {
  auto *tabs = add<QTabWidget>(QRect(10, 10, 380, 200));
  tabs->tabBar()->setElideMode(Qt::ElideRight);
  tabs->tabBar()->setUsesScrollButtons(false);
  for (const char *name : {"Search in the whole corpus", "Replace every find", "Options of the output file"})
    tabs->addTab(new QWidget, QString::fromLatin1(name));
  EXPECT_TRUE(mentions(problems(), QStringLiteral("tab \"Search in the whole corpus\" is narrower than its caption")));
}

TEST_F(LayoutCheckTest, ATreeOrListPaneSmallerThanItsReadableSizeIsNamed) {
  add<QTreeWidget>(QRect(10, 10, 140, 200))->setObjectName(QStringLiteral("tvwTree"));
  add<QListWidget>(QRect(160, 10, 200, 90))->setObjectName(QStringLiteral("lstList"));
  const QStringList found = problems();
  EXPECT_TRUE(mentions(found, QStringLiteral("QTreeWidget tvwTree (140×200 at 10,10) is a pane too small to read")));
  EXPECT_TRUE(mentions(found, QStringLiteral("QListWidget lstList (200×90 at 160,10) is a pane too small to read")));
}

TEST(LayoutContrastTest, MenusInTheColourOfTheirBarCannotBeRead) {
  QMainWindow main;
  main.setGeometry(20, 20, 400, 300);
  main.menuBar()->addMenu(QStringLiteral("&File"));
  main.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(layoutProblems(&main), QStringList());
  QPalette dark = main.palette();
  dark.setColor(QPalette::Window, Qt::black);
  main.setPalette(dark);
  const QStringList found = layoutProblems(&main);
  ASSERT_EQ(found.size(), 1) << found.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(mentions(found, QStringLiteral("QMenuBar")));
  EXPECT_TRUE(mentions(found, QStringLiteral("draws its text in #000000 on #000000, which cannot be read")));
}

// What does not fit on a tool bar goes behind its extension button, where
// the user does not see it; every window table runs the general check,
// which names such a tool bar too.
TEST(LayoutToolBarTest, ControlsBehindAToolBarsExtensionButtonAreHidden) {
  for (const int buttons : {4, 40}) {
    SCOPED_TRACE(buttons);
    QMainWindow main;
    QToolBar *bar = main.addToolBar(QStringLiteral("Bar"));
    bar->setObjectName(QStringLiteral("bar"));
    for (int k = 0; k < buttons; ++k) bar->addAction(QStringLiteral("Button %1").arg(k));
    main.setCentralWidget(new QWidget);
    main.show();
    const QStringList found = layoutProblemsAt(&main, QSize(400, 300));
    const QStringList hidden = toolBarOverflows(&main);
    const QString said = QStringLiteral("hides some of its controls behind its extension button");
    EXPECT_EQ(bool(mentions(hidden, said)), buttons == 40) << hidden.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(bool(mentions(found, said)), buttons == 40) << found.join(QLatin1Char('\n')).toStdString();
  }
}

TEST_F(LayoutCheckTest, AWindowLargerThanTheWorkAreaDoesNotFit) {
  window->setGeometry(100, 100, 5000, 300);
  EXPECT_TRUE(mentions(problems(), QStringLiteral("does not fit the work area")));
}

TEST(WindowRowsTest, EachRowsWindowIsCheckedModalOrNotAndClosedAgain) {
  QWidget main;
  main.setWindowTitle(QStringLiteral("Main"));
  main.setGeometry(10, 10, 300, 200);
  auto *cut = new QPushButton(QStringLiteral("Cut caption"), &main);
  cut->setGeometry(10, 10, 20, 30);

  QDialog modal;
  modal.setWindowTitle(QStringLiteral("Settings"));
  modal.resize(300, 200);
  (new QListWidget(&modal))->setGeometry(10, 10, 100, 100);

  QWidget tool;
  tool.setWindowTitle(QStringLiteral("Results"));
  tool.resize(300, 200);
  (new QLabel(QStringLiteral("Every find in the corpus"), &tool))->setGeometry(10, 10, 40, 20);

  const QStringList found = windowLayoutProblems({
      {QStringLiteral("main window"), [&] { main.show(); }, true},
      {QStringLiteral("settings"), [&] { modal.exec(); }},
      {QStringLiteral("results"), [&] { QTimer::singleShot(10, &tool, [&] { tool.show(); }); }},
      {QStringLiteral("nothing"), [] {}},
  });
  EXPECT_TRUE(mentions(found, QStringLiteral("main window [Main]: QPushButton \"Cut caption\"")));
  EXPECT_TRUE(mentions(found, QStringLiteral("settings [Settings]: QListWidget (100×100 at 10,10) is a pane too small")));
  EXPECT_TRUE(mentions(found, QStringLiteral("results [Results]: QLabel \"Every find in the corpus\"")));
  EXPECT_TRUE(mentions(found, QStringLiteral("nothing: no window opened")));
  EXPECT_EQ(found.size(), 4) << found.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(main.isVisible());
  EXPECT_FALSE(modal.isVisible());
  EXPECT_FALSE(tool.isVisible());
}

}  // namespace
}  // namespace vh::test
