#include "corpus/search/returns_grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTableView>
#include <QTest>

#include "common/platform/widgets/grid.h"
#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/search/returns_dialogs.h"

namespace vh::corpus {
namespace {

Return makeReturn(const QString &left, const QString &find, const QString &right, int node, qint64 position,
                  qint64 findInText, const QString &file) {
  Return r;
  r.leftFlank = left;
  r.find = find;
  r.rightFlank = right;
  r.location = QStringLiteral("%1 : %2").arg(position - 1).arg(findInText);
  r.fileName = file;
  r.nodeLabel = QStringLiteral("Work %1").arg(node);
  r.node = node;
  r.position = position;
  r.length = 3;
  r.findInText = findInText;
  return r;
}

class ReturnsGridTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    writeFile("a.txt", "the cat sat on the mat\r\nthe end");
    writeFile("b.txt", "a cat and a dog");
    services.showFind = [this](const ShownFind &f) {
      shown.append(f);
      return true;
    };
    services.runDialog = [this](QDialog &dialog) {
      ++dialogsRun;
      return answerDialog ? answerDialog(dialog) : false;
    };
    services.storageAreaAvailable = [this] { return storageArea; };
    services.depositInStorageArea = [this](const QString &text) { deposited = text; };
    panel = std::make_unique<ReturnsGridPanel>(settings, values, services);
    panel->datasetFolder = folder();
    panel->setSearchStrings("the", "");
    panel->resize(900, 400);
    panel->show();
  }
  void TearDown() override {
    panel.reset();
    ProgramFolderTest::TearDown();
  }

  // Four returns: "the" twice in a.txt, "cat" in b.txt, "the" once more.
  QList<Return> fourReturns() const {
    return {makeReturn("", "[the]", "cat sat on", 1, 0, 1, "a.txt"),
            makeReturn("sat on", "[the]", "mat the", 1, 15, 2, "a.txt"),
            makeReturn("a", "[cat]", "and a dog", 2, 2, 1, "b.txt"),
            makeReturn("the mat", "[the]", "end", 1, 24, 3, "a.txt")};
  }

  Grid &grid() { return *panel->ReturnsGrid; }
  void clickRow(int row) {
    QTableView *view = grid().view();
    const QRect cell = view->visualRect(view->model()->index(row - 1, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
  }
  void runSearch(const QString &text, int all, int tick, int deposit = 0) {
    values.ReturnsSearchAll = all;
    values.ReturnsSearchDeposit = deposit;
    settings.set(returns_line::ReturnsSearchTickFinds, tick);
    answerDialog = [text](QDialog &dialog) {
      auto &search = dynamic_cast<frmReturnsSearch &>(dialog);
      search.txtFindStringInReturns->setText(text);
      search.cmdOk->click();
      return dialog.result() == QDialog::Accepted;
    };
    panel->SearchInReturns();
  }

  CorpusSettings settings;
  ReturnsHandOver values;
  ReturnsGridServices services;
  std::unique_ptr<ReturnsGridPanel> panel;
  QList<ShownFind> shown;
  int dialogsRun = 0;
  std::function<bool(QDialog &)> answerDialog;
  QString deposited;
  bool storageArea = true;
};

TEST_F(ReturnsGridTest, ARunFillsSixColumnsWithNoRowTicked) {
  panel->fillReturnsGrid(QList<QStringList>{{"l", "f", "r", "1 : 1", "a.txt", "x"}}, {"1"});
  EXPECT_TRUE(panel->isTicked(1));
  panel->fillReturnsGrid(fourReturns());
  ASSERT_EQ(grid().ColCount(), 6);
  const QStringList titles{"Left flank", "Find", "Right flank", "Location", "File name", "Node label"};
  for (int c = 1; c <= 6; ++c) {
    EXPECT_EQ(grid().ColHeaderText(c), titles[c - 1]);
    EXPECT_EQ(grid().ColKey(c), QStringLiteral("no%1").arg(c));
  }
  EXPECT_EQ(grid().RowCount(), 4);
  EXPECT_EQ(panel->ReturnCount(), 4);
  EXPECT_EQ(panel->tickedCount(), 0);
  EXPECT_TRUE(grid().CellCheckVisible(3, 1));
  EXPECT_EQ(grid().CellAlignH(3, 1), grid::AlignRight);
  EXPECT_EQ(grid().CellAlignH(3, 2), grid::AlignHCenter);
  EXPECT_EQ(grid().CellText(2, 4), "14 : 2");
  EXPECT_EQ(grid().CurRow(), 1);
  EXPECT_FALSE(grid().AllowSorting());
  EXPECT_FALSE(grid().Editable());
}

TEST_F(ReturnsGridTest, AReloadTicksTheRowsItsFileTicked) {
  QList<QStringList> rows;
  for (int i = 0; i < 3; ++i) rows.append({"l", "f", "r", "0 : 1", "a.txt", "x"});
  panel->fillReturnsGrid(rows, {"0", "1"});
  EXPECT_FALSE(panel->isTicked(1));
  EXPECT_TRUE(panel->isTicked(2));
  EXPECT_FALSE(panel->isTicked(3));
}

TEST_F(ReturnsGridTest, ManyReturnsAreAllShownBeyondSixteenBitCounts) {
  QList<Return> many;
  for (int i = 0; i < 40000; ++i) many.append(makeReturn("l", "[the]", "r", 1, 0, i + 1, "a.txt"));
  panel->fillReturnsGrid(many);
  EXPECT_EQ(grid().RowCount(), 40000);
  EXPECT_EQ(panel->ReturnCount(), 40000);
  EXPECT_EQ(grid().CellText(40000, 4), "-1 : 40000");
}

TEST_F(ReturnsGridTest, SpaceTogglesOnlyTheCurrentRow) {
  panel->fillReturnsGrid(fourReturns());
  grid().setCurRow(2);
  grid().view()->setFocus();
  QTest::keyClick(grid().view(), Qt::Key_Space);
  EXPECT_TRUE(panel->isTicked(2));
  EXPECT_EQ(panel->tickedCount(), 1);
  QTest::keyClick(grid().view(), Qt::Key_Space);
  EXPECT_EQ(panel->tickedCount(), 0);
}

TEST_F(ReturnsGridTest, CountingDividesByTheReturnsOfTheRunEvenAfterDeleting) {
  panel->fillReturnsGrid(fourReturns());
  panel->HowManySelected();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No items checked in returns list.");
  EXPECT_EQ(dialogsRun, 0);

  panel->MarkAll();
  EXPECT_EQ(panel->tickedCount(), 4);
  EXPECT_EQ(panel->howManySelectedText(), "4 items (100.0%) checked from a total of 4");
  panel->setTicked(1, false);
  panel->DeleteTickedRows();  // no confirmation asked by default
  EXPECT_EQ(grid().RowCount(), 1);
  panel->setTicked(1, true);
  panel->HowManySelected();
  EXPECT_EQ(dialogsRun, 1);
  EXPECT_EQ(values.HowManySelectedText, "1 items (25.0%) checked from a total of 4");
}

TEST_F(ReturnsGridTest, DeletingTickedRowsAsksWhenToldAndKeepsTheFindsOfTheRest) {
  settings.set(returns_line::AlwaysConfirmDelete, 1);
  panel->fillReturnsGrid(fourReturns());
  panel->setTicked(1, true);
  panel->setTicked(3, true);
  panel->DeleteTickedRows();  // No is the default
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Delete [ 2 ] checked rows ?");
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_EQ(grid().RowCount(), 4);

  prompts().queueAnswer(mb::Yes);
  panel->DeleteTickedRows();
  ASSERT_EQ(grid().RowCount(), 2);
  EXPECT_EQ(grid().CellText(1, 4), "14 : 2");
  EXPECT_EQ(grid().CellText(2, 4), "23 : 3");
  clickRow(2);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].position, 24);  // the find of the row that moved up
}

TEST_F(ReturnsGridTest, EmptyingAndDeletingTheCurrentRow) {
  panel->fillReturnsGrid(fourReturns());
  grid().setCurRow(2);
  panel->EmptyCurrentRow();
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(grid().CellText(2, c), "------");
  panel->DeleteCurrentRow();
  EXPECT_EQ(grid().RowCount(), 3);
  EXPECT_EQ(grid().CellText(2, 2), "[cat]");

  services.searchRunning = [] { return true; };
  ReturnsGridPanel busy(settings, values, services);
  busy.fillReturnsGrid(fourReturns());
  busy.ReturnsGrid->setCurRow(1);
  busy.DeleteCurrentRow();
  busy.MarkAll();
  busy.DeleteTickedRows();
  EXPECT_EQ(busy.ReturnsGrid->RowCount(), 4);
}

TEST_F(ReturnsGridTest, FindInReturnsBeforeAnySearchSaysSo) {
  panel->SearchInReturns();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No search carried out yet.");
  EXPECT_EQ(dialogsRun, 0);
}

TEST_F(ReturnsGridTest, FindInReturnsLooksOnlyInTheFirstThreeCells) {
  panel->fillReturnsGrid(fourReturns());
  for (const char *onlyElsewhere : {"b.txt", "Work 2", "14 : 2"}) {
    prompts().clear();
    runSearch(onlyElsewhere, 1, 1);
    ASSERT_EQ(prompts().messages.size(), 1) << onlyElsewhere;
    EXPECT_EQ(prompts().messages[0].text,
              QStringLiteral("No (further) find for:\r\n\r\n\"%1\"\r\n").arg(onlyElsewhere));
  }
  EXPECT_EQ(panel->tickedCount(), 0);
}

TEST_F(ReturnsGridTest, StepByStepSearchWalksDownAndThenSaysNoFurtherFind) {
  panel->fillReturnsGrid(fourReturns());
  grid().setCurRow(1);
  QList<int> rows;
  for (int i = 0; i < 3; ++i) {
    runSearch("MAT", 0, 0);
    rows.append(grid().CurRow());
  }
  EXPECT_EQ(rows, (QList<int>{2, 4, 4}));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No (further) find for:"));
  EXPECT_EQ(panel->tickedCount(), 0);

  values.ReturnsSearchCaseSensitive = 1;
  grid().setCurRow(1);
  runSearch("MAT", 0, 0);
  EXPECT_EQ(prompts().messages.size(), 2);
}

TEST_F(ReturnsGridTest, AutomaticSearchTicksAndDepositsEveryMatch) {
  panel->fillReturnsGrid(fourReturns());
  panel->setTicked(3, true);
  values.ReturnsSearchClearTicks = 1;
  runSearch("the", 1, 1, 1);
  EXPECT_TRUE(panel->isTicked(1));
  EXPECT_TRUE(panel->isTicked(2));
  EXPECT_FALSE(panel->isTicked(3));
  EXPECT_TRUE(panel->isTicked(4));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "[ 3 ] finds deposited in storage area.");
  EXPECT_EQ(deposited, "\r\n [the] cat sat on \r\nsat on [the] mat the \r\nthe mat [the] end \r\n\r\n"
                       "[ 3 ] finds for: \"the\", returns total : 4\r\n");
}

// Without a storage area nothing may be said to be kept there.
TEST_F(ReturnsGridTest, WithoutAStorageAreaNoFindIsSaidToBeDeposited) {
  storageArea = false;
  panel->fillReturnsGrid(fourReturns());
  runSearch("the", 1, 1, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "[ 3 ] finds, none deposited: the storage area is not available in the Varnholt suite.");
  EXPECT_TRUE(deposited.isEmpty());
}

TEST_F(ReturnsGridTest, ClickingAReturnShowsItsFindInItsText) {
  panel->fillReturnsGrid(fourReturns());
  clickRow(3);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].node, 2);
  EXPECT_EQ(shown[0].position, 2);
  EXPECT_EQ(shown[0].length, 3);
  EXPECT_EQ(shown[0].path, path("b.txt"));
  EXPECT_EQ(panel->OriginalSelection.start, 2);

  grid().setCurRow(2);
  QTest::keyClick(grid().view(), Qt::Key_Return);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[1].node, 1);
  EXPECT_EQ(shown[1].position, 15);
}

TEST_F(ReturnsGridTest, AMissingTextIsNamedAndNothingIsShown) {
  panel->fillReturnsGrid({makeReturn("l", "[the]", "r", 3, 5, 1, "gone.txt")});
  clickRow(1);
  EXPECT_TRUE(shown.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cannot locate this file:\r\n\r\n" + path("gone.txt"));
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
}

TEST_F(ReturnsGridTest, ReloadedReturnsTakeTheirPlaceFromTheLocation) {
  struct Case {
    const char *name;
    QString file;
    bool transferred;
    qint64 position;
  } cases[] = {
      {"run offsets are one short", "a.txt\r\n", false, 15},
      {"handed-over offsets are the position", "a.txt", true, 14},
  };
  for (const Case &c : cases) {
    shown.clear();
    panel->ReturnsTransferred = c.transferred;
    panel->fillReturnsGrid(QList<QStringList>{{"sat on", "[the]", "mat", "14 : 2", c.file, "Work"}}, {});
    panel->ShowFindInText();
    ASSERT_EQ(shown.size(), 1) << c.name;
    EXPECT_EQ(shown[0].node, 0) << c.name;
    EXPECT_EQ(shown[0].path, path("a.txt")) << c.name;
    EXPECT_EQ(shown[0].position, c.position) << c.name;
    EXPECT_EQ(shown[0].length, 3) << c.name;
  }
}

TEST_F(ReturnsGridTest, AChangedMarkupDisplaySelectsTheNthOccurrence) {
  services.paneText = [](const ShownFind &) { return QStringLiteral("{note} the cat sat on the mat"); };
  ReturnsGridPanel withPane(settings, values, services);
  withPane.datasetFolder = folder();
  withPane.setSearchStrings("the", "");
  withPane.fillReturnsGrid(fourReturns());
  withPane.ReturnsGrid->setCurRow(2);  // "14 : 2"
  withPane.ShowFindInText();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].position, 15);  // the offsets still fit

  prompts().queueAnswer(mb::Yes);
  withPane.ToggleMarkup();
  EXPECT_TRUE(withPane.MarkupShown);
  EXPECT_EQ(prompts().messages.back().text,
            "Display markup (comment codes) in texts?\r\n\r\nCurrent value: NO");
  withPane.ShowFindInText();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[1].position, 22);
  EXPECT_TRUE(shown[1].markupShown);
}

TEST_F(ReturnsGridTest, TheCellViewTellsTheWholeReturn) {
  panel->fillReturnsGrid(fourReturns());
  grid().setCurRow(3);
  panel->CopyToText();
  EXPECT_EQ(dialogsRun, 1);
  EXPECT_EQ(values.CurrentCellText, "\r\n... a[cat]and a dog ...\r\n\r\nLocation: 1 : 1\r\nWork: Work 2\r\nFile: " +
                                        folder() + "/b.txt\r\n\r\n+-+-+-+-+-+-+-+-+-+-+-+-+\r\n");
}

TEST_F(ReturnsGridTest, RestructuringOpensTheCollocatesOnlyWhenConfirmed) {
  int opened = 0;
  services.openCollocates = [&] { ++opened; };
  ReturnsGridPanel p(settings, values, services);
  for (bool confirm : {false, true}) {
    answerDialog = [confirm](QDialog &dialog) {
      auto &restructure = dynamic_cast<frmRestructure &>(dialog);
      (confirm ? restructure.cmdOk : restructure.cmdCancel)->click();
      return confirm;
    };
    p.RestructureGrid();
  }
  EXPECT_EQ(opened, 1);
}

TEST_F(ReturnsGridTest, TheExportChoiceCountsAndTicksTheGridsRows) {
  panel->fillReturnsGrid(fourReturns());
  panel->setTicked(2, true);
  answerDialog = [](QDialog &dialog) {
    auto &choice = dynamic_cast<frmRetrieveExport &>(dialog);
    EXPECT_EQ(choice.lblRowsSelected->text(), "1");
    EXPECT_EQ(choice.List1->item(2)->text().trimmed(), "Save to RTF table");
    choice.cmdCheckAll->click();
    EXPECT_EQ(choice.lblRowsSelected->text(), "4");
    choice.List1->setCurrentRow(4);
    choice.cmdProceed->click();
    return true;
  };
  values.ExportCaller = 0;
  EXPECT_EQ(panel->ChooseExport(), 4);
  EXPECT_EQ(panel->tickedCount(), 4);
}

TEST_F(ReturnsGridTest, ThePaneCommandsNeedText) {
  panel->OriginalPosition();
  panel->GotoString();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Only possible when text window has contents.");
  EXPECT_EQ(prompts().messages[1].text, "Only possible when text window has contents.");
}

TEST_F(ReturnsGridTest, ZoomTakesOnlyHeightsFrom13To320) {
  panel->fillReturnsGrid(fourReturns());
  const struct {
    int value;
    int height;
  } cases[] = {{40, 40}, {12, 40}, {321, 40}, {13, 13}, {320, 320}};
  for (const auto &c : cases) {
    panel->setReturnsRowHeight(c.value);
    panel->ApplyRowHeight();
    EXPECT_EQ(panel->returnsRowHeight(), c.height) << c.value;
    EXPECT_EQ(grid().RowHeight(4), c.height) << c.value;
  }
}

}  // namespace
}  // namespace vh::corpus
