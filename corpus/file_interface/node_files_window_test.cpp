#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "corpus/file_interface/node_files_window.h"

#include "common/datasets/dataset.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

TEST(NodeFileLines, LabelColumnIsPaddedToFortyFourAndIndentedByLevel) {
  struct Case {
    int level;
    QString text, file, expected;
  };
  const QString fifty(50, QLatin1Char('x'));
  const Case cases[] = {
      {3, "Chapter 1", "ch1.rtf", "    Chapter 1" + QString(31, ' ') + " | ch1.rtf"},
      {1, "Root", "DUMMY.RTF", "Root" + QString(40, ' ') + " | DUMMY.RTF"},
      {6, "deep", "d.txt", QString(10, ' ') + "deep" + QString(30, ' ') + " | d.txt"},
      // Text as long as the column or longer: no padding at all.
      {1, fifty, "f.txt", fifty + " | f.txt"},
      {2, QString(42, 'y'), "g.txt", "  " + QString(42, 'y') + " | g.txt"},
  };
  for (const Case &c : cases) EXPECT_EQ(nodeFileLine(c.level, c.text, c.file), c.expected) << c.text.toStdString();
}

TEST(NodeFileLines, PathOfANodeIsFullOrBelowTheDatasetFolder) {
  EXPECT_EQ(nodeFilePath("D:\\texts\\a.rtf", "/corpus"), resolveListedPath("/corpus", "D:\\texts\\a.rtf"));
  EXPECT_FALSE(nodeFilePath("D:\\texts\\a.rtf", "/corpus").startsWith("/corpus"));
  EXPECT_EQ(nodeFilePath("letters\\a.rtf", "/corpus"), "/corpus/letters/a.rtf");
  EXPECT_EQ(nodeFilePath("/abs/a.rtf", "/corpus"), "/abs/a.rtf");
  EXPECT_EQ(nodeFilePath("sub/a.rtf", "/corpus"), "/corpus/sub/a.rtf");
  EXPECT_EQ(nodeFilePath("a.rtf", "/corpus/"), "/corpus/a.rtf");
  EXPECT_EQ(nodeFilePath("", "/corpus"), "");
}

TEST(NodeFileLines, ClipTextEndsEveryLineAndIsEmptyWithNothingMarked) {
  EXPECT_EQ(nodeFileClipText({"a", "b"}), "a\r\nb\r\n");
  EXPECT_EQ(nodeFileClipText({}), "");
}

class NodeFilesWindowTest : public CorpusMainWindowTest {
 protected:
  void SetUp() override {
    CorpusMainWindowTest::SetUp();
    frmNodeFile::setRunner([this](frmNodeFile &w) {
      ++shown;
      if (drive) drive(w);
      if (w.isVisible() || !w.result()) w.reject();
    });
  }
  void TearDown() override {
    frmNodeFile::setRunner({});
    CorpusCommands::shared().provide(QStringLiteral("NodesAndFiles"), {});
    CorpusMainWindowTest::TearDown();
  }
  // A heading, a text and a node whose file is gone.
  void writeSmallDataset() {
    writeFile("Small.vhx", QByteArray("$\r\n").repeated(11) +
                               "Root\r\nDUMMY.RTF\r\n***\r\n"
                               "    Chapter 1\r\na.txt\r\n***\r\n"
                               "    Gone\r\ngone.txt\r\n***\r\n");
    writeFile("a.txt", QByteArray(1500, 'a'));
  }
  int shown = 0;
  std::function<void(frmNodeFile &)> drive;
};

TEST_F(NodeFilesWindowTest, MenuAndF8ListEveryNodeWithItsFileAndTheCurrentOne) {
  writeSmallDataset();
  CorpusMainWindow w;
  w.startUp({path("Small.vhx")});
  installNodeFilesWiring(w);
  showAndActivate(w);
  w.clickNode(2);
  QStringList lines;
  QString total;
  int current = -1;
  drive = [&](frmNodeFile &f) {
    for (int i = 0; i < f.lstNodeFiles->count(); ++i) lines << f.lstNodeFiles->item(i)->text();
    total = f.lblTotal->text();
    current = f.lstNodeFiles->currentRow();
  };
  w.menuAction("&Nodes and associated files in set")->trigger();
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(lines, QStringList({nodeFileLine(1, "Root", "DUMMY.RTF"), nodeFileLine(2, "Chapter 1", "a.txt"),
                                nodeFileLine(2, "Gone", "gone.txt")}));
  EXPECT_EQ(total, "Node total:  3");
  EXPECT_EQ(current, 1);

  // F8 from the tree while the tree is the active pane.
  w.clickNode(1);
  w.ActivePane = 1;
  w.tree()->setFocus();
  QTest::keyClick(w.tree(), Qt::Key_F8);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(current, 0);
}

TEST_F(NodeFilesWindowTest, AClickInTheTreeOpensTheMenuItemAndF8) {
  writeSmallDataset();
  CorpusMainWindow w;
  w.startUp({path("Small.vhx")});
  installNodeFilesWiring(w);
  showAndActivate(w);
  w.tree()->expandAll();
  QAction *item = w.menuAction("&Nodes and associated files in set");
  const auto fileMenuOpens = [&] { QMetaObject::invokeMethod(w.menu("mnuFile"), "aboutToShow"); };
  // Clicking a node shows its text and still leaves the tree in use.
  for (int node : {2, 1}) {
    QTreeWidgetItem *row = w.tree()->topLevelItem(0);
    if (node == 2) row = row->child(0);
    w.tree()->scrollToItem(row);
    const QRect place = w.tree()->visualItemRect(row);
    QTest::mouseClick(w.tree()->viewport(), Qt::LeftButton, {}, place.center());
    ASSERT_EQ(w.selectedNode(), node);
    fileMenuOpens();
    EXPECT_TRUE(item->isEnabled()) << node;
  }
  ASSERT_EQ(w.Shown, ShownKind::Text);
  w.tree()->setFocus();
  QTest::keyClick(w.tree(), Qt::Key_F8);
  EXPECT_EQ(shown, 1);
  // A click in the text makes the item grey, and F8 with it.
  QTest::mouseClick(w.textPane()->editor()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  fileMenuOpens();
  EXPECT_FALSE(item->isEnabled());
  w.tree()->setFocus();
  QTest::keyClick(w.tree(), Qt::Key_F8);
  EXPECT_EQ(shown, 1);
}

TEST_F(NodeFilesWindowTest, HelpButtonOpensTheContextHelpAtTheListsTopic) {
  writeSmallDataset();
  CorpusMainWindow w;
  w.startUp({path("Small.vhx")});
  installNodeFilesWiring(w);
  QStringList opened;
  const PageShower before = pageShower();
  pageShower() = [&](const QString &page, int anchor) { opened << page + "#P_" + QString::number(anchor); };
  drive = [&](frmNodeFile &f) {
    f.show();
    f.imgQuickHelp->click();
  };
  w.menuAction("&Nodes and associated files in set")->trigger();
  pageShower() = before;
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(opened, QStringList{contextHelpPage() + "#P_3"});
}

TEST_F(NodeFilesWindowTest, InfoClipAndKeysOfTheList) {
  writeSmallDataset();
  CorpusMainWindow w;
  w.startUp({path("Small.vhx")});
  installNodeFilesWiring(w);
  prompts().clear();
  drive = [&](frmNodeFile &f) {
    f.show();
    // Info on an existing text and on a missing one.
    f.lstNodeFiles->setCurrentRow(1);
    f.cmdInfo->click();
    f.lstNodeFiles->setCurrentRow(2);
    f.cmdInfo->click();
    // Ctrl+A marks every line; the clip takes them in order.
    QTest::keyClick(f.lstNodeFiles, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(f.markedLines().size(), 3);
    EXPECT_EQ(f.lstNodeFiles->currentRow(), 0);
    f.cmdClip->click();
    EXPECT_EQ(QApplication::clipboard()->text(), nodeFileClipText(f.markedLines()));
    // Nothing marked: the clipboard keeps what it holds.
    const QString held = QApplication::clipboard()->text();
    f.lstNodeFiles->clearSelection();
    f.cmdClip->click();
    EXPECT_EQ(QApplication::clipboard()->text(), held);
    EXPECT_EQ(prompts().messages.back().text, "No items selected.");
    QTest::keyClick(f.lstNodeFiles, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
  };
  w.menuAction("&Nodes and associated files in set")->trigger();
  ASSERT_EQ(shown, 1);
  ASSERT_GE(prompts().messages.size(), 2);
  const QString existing = prompts().messages[0].text;
  EXPECT_TRUE(existing.startsWith("\r\n" + QDir::toNativeSeparators(path("a.txt")) + "\r\n\r\nArchived: "))
      << existing.toStdString();
  EXPECT_TRUE(existing.endsWith("\r\nSize: 1,500")) << existing.toStdString();
  EXPECT_EQ(prompts().messages[1].text,
            "\r\n" + QDir::toNativeSeparators(path("gone.txt")) + "\r\n(not saved to disk)");
  // The window keeps its place.
  EXPECT_GT(w.settings.number(nodefile_line::Width), 0);
  EXPECT_GT(w.settings.number(nodefile_line::Height), 0);
}

TEST_F(NodeFilesWindowTest, MissingFileChosenInTheTreeListsTheNodesOnlyAfterYes) {
  writeSmallDataset();
  CorpusMainWindow w;
  w.startUp({path("Small.vhx")});
  installNodeFilesWiring(w);
  prompts().queueAnswer(mb::No);
  w.clickNode(3);
  EXPECT_EQ(shown, 0);
  prompts().queueAnswer(mb::Yes);
  w.clickNode(3);
  EXPECT_EQ(shown, 1);
  // A walk through the texts (a search, a list build) only asks.
  prompts().queueAnswer(mb::Yes);
  w.showNodeFile(3);
  EXPECT_EQ(shown, 1);
  // In list display the list itself names the files.
  w.toggleTreeListDisplay();
  ASSERT_EQ(w.FileDisplayMode, 1);
  prompts().queueAnswer(mb::Yes);
  w.fileList()->setCurrentRow(2);
  EXPECT_EQ(shown, 1);
}

// A label holding "|" does not shift the file "&Info" looks up.
TEST_F(NodeFilesWindowTest, InfoTakesTheFileFromTheNodeNotFromTheLine) {
  writeFile("Bars.vhx", QByteArray("$\r\n").repeated(11) + "A | B\r\na.txt\r\n***\r\n");
  writeFile("a.txt", QByteArray(12, 'a'));
  CorpusMainWindow w;
  w.startUp({path("Bars.vhx")});
  installNodeFilesWiring(w);
  prompts().clear();
  drive = [&](frmNodeFile &f) {
    f.lstNodeFiles->setCurrentRow(0);
    f.cmdInfo->click();
  };
  w.menuAction("&Nodes and associated files in set")->trigger();
  ASSERT_EQ(shown, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("\r\n" + QDir::toNativeSeparators(path("a.txt")) + "\r\n\r\nArchived: "))
      << prompts().messages[0].text.toStdString();
}

}  // namespace
}  // namespace vh::corpus
