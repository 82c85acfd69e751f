#include "common/core/load_list_window.h"

#include <QDir>
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/test_host_settings.h"
#include "common/platform/system/units.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class LoadListTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    settings = std::make_unique<test::ScopedSettingsHost>(QStringList{"LoadList.Long", "Windows10Style", "LoadList.Splitter", "LoadList.Width"});
    a = writeFile("one.dbf", QByteArray(1234, 'x'));
    b = writeFile("two.dbf", "y");
  }
  void TearDown() override {
    settings.reset();
    ProgramFolderTest::TearDown();
  }
  QList<LoadListEntry> entries() const { return {{1, a, false}, {3, b, true}}; }
  std::unique_ptr<test::ScopedSettingsHost> settings;
  QString a, b;
};

TEST_F(LoadListTest, LinesShowNameSizeDateAndTheAlteredMark) {
  EXPECT_TRUE(loadListShortLine({1, a, false}).startsWith("one.dbf  [ disk size: 1,234; modified: "));
  EXPECT_TRUE(loadListLongLine({3, b, true}).startsWith(b + "  * * *   [ disk size: 1; modified: "));
  EXPECT_EQ(loadListInfoText(path("gone.dbf")), "  [ disk size: ; modified:  ]");
  // A folder at the path is no file.
  ASSERT_TRUE(QDir().mkpath(path("folder.dbf")));
  EXPECT_EQ(loadListInfoText(path("folder.dbf")), "  [ disk size: ; modified:  ]");
  // A program's own form: numbered, its own mark, no bracket without a file.
  LoadListEntry numbered(5, b, true);
  numbered.number = 2;
  numbered.marker = "   * * *";
  numbered.bracketWithoutFile = false;
  EXPECT_TRUE(loadListShortLine(numbered).startsWith("[2]  two.dbf   * * *  [ disk size: 1; modified: "));
  for (const QString &none : {path("gone.dbf"), path("folder.dbf"), QString()}) {
    numbered.filePath = none;
    EXPECT_EQ(loadListShortLine(numbered), "[2]  two.dbf   * * *") << none.toStdString();
  }

  frmLoadList w(entries(), 3);
  EXPECT_EQ(w.windowTitle(), "Following asterisks mean text has been altered");
  QTreeWidgetItem *root = w.FileTree->topLevelItem(0);
  EXPECT_EQ(root->text(0), " Open files");
  ASSERT_EQ(root->childCount(), 2);
  EXPECT_TRUE(root->child(0)->text(0).startsWith("one.dbf"));
  EXPECT_EQ(w.FileTree->currentItem(), root->child(1));  // the active one
  w.ToggleLongShort();
  EXPECT_TRUE(root->child(0)->text(0).startsWith(a));
  EXPECT_EQ(Host::current().setting("LoadList.Long").toInt(), 1);
  EXPECT_EQ(w.selectedFolder(), folder() + "/");
}

TEST_F(LoadListTest, OpensInTheWindowColoursWithTheExitButtonWhite) {
  settings->host().setSetting("Windows10Style", 1);
  frmLoadList w(entries(), 1);
  EXPECT_EQ(w.palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(w.cmdExit->palette().color(QPalette::Button), QColor(Qt::white));
}

TEST_F(LoadListTest, SwitchingNamesTheSlotAndTheRootNamesNone) {
  Host &h = Host::current();
  h.setValue("ChosenDocumentSlot", -1);
  frmLoadList w(entries(), 1);
  w.FileTree->setCurrentItem(w.FileTree->topLevelItem(0));
  w.SwitchToSelected();
  EXPECT_EQ(h.value("ChosenDocumentSlot").toInt(), -1);
  w.FileTree->setCurrentItem(w.FileTree->topLevelItem(0)->child(1));
  QTest::keyClick(w.FileTree, Qt::Key_Return);
  EXPECT_EQ(h.value("ChosenDocumentSlot").toInt(), 3);
  EXPECT_EQ(w.cmdOpen, nullptr);  // only for a host that opens and closes files here
  // A slot of three digits switches as one of one.
  frmLoadList many({{7, a, false}, {123, b, true}}, 7);
  many.FileTree->setCurrentItem(many.FileTree->topLevelItem(0)->child(1));
  many.SwitchToSelected();
  EXPECT_EQ(h.value("ChosenDocumentSlot").toInt(), 123);
}

TEST_F(LoadListTest, TheListGoesToTheClipboardAndOpenAndCloseGiveTheirCodes) {
  Host &h = Host::current();
  h.setValue("LoadList.OpenAndClose", 1);
  frmLoadList w(entries(), 1);
  w.ListToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), a + "\r\n" + b + "\r\n");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
  ASSERT_TRUE(w.cmdOpen && w.cmdCloseText);
  w.cmdOpen->click();
  EXPECT_EQ(h.DialogResult, 888);
  w.FileTree->setCurrentItem(w.FileTree->topLevelItem(0)->child(0));
  w.cmdCloseText->click();
  EXPECT_EQ(h.DialogResult, 999);
  EXPECT_EQ(h.value("ChosenDocumentSlot").toInt(), 1);
  EXPECT_EQ(w.cmdNewText, nullptr);  // only for a host that starts texts here
}

TEST_F(LoadListTest, NewTextGivesTheSlotMinusTwo) {
  Host &h = Host::current();
  h.setValue("LoadList.NewText", 1);
  h.setValue("ChosenDocumentSlot", -1);
  frmLoadList w(entries(), 1);
  ASSERT_NE(w.cmdNewText, nullptr);
  w.cmdNewText->click();
  EXPECT_EQ(h.value("ChosenDocumentSlot").toInt(), -2);
  EXPECT_FALSE(w.isVisible());
}

// A program that has a directory lister of its own.
class ListerHost : public Host {
 public:
  void showDirectoryLister(const QString &folder) override { folders.push_back(folder); }
  QStringList folders;
};

TEST_F(LoadListTest, TheDirectoryListerOpensOnTheChosenFilesFolder) {
  ListerHost lister;
  Host::install(&lister);
  frmLoadList w(entries(), 3);
  w.cmdDirLister->click();
  w.FileTree->setCurrentItem(w.FileTree->topLevelItem(0)->child(0));
  QTest::keyClick(w.FileTree, Qt::Key_F2);
  w.FileTree->setCurrentItem(w.FileTree->topLevelItem(0));  // the root names no folder
  QTest::keyClick(w.FileTree, Qt::Key_F2);
  Host::install(nullptr);
  EXPECT_EQ(lister.folders, (QStringList{folder() + "/", folder() + "/", QString()}));
  EXPECT_TRUE(prompts().messages.isEmpty());

  // Without one the option is not available.
  test::ScopedSettingsHost plain({"LoadList.Long"});
  frmLoadList other(entries(), 3);
  other.cmdDirLister->click();
  ASSERT_EQ(prompts().messages.size(), 1);
}


TEST_F(LoadListTest, ThePreviewTakesTheListsKeysAndEscapeClosesFromIt) {
  Host &h = Host::current();
  frmLoadList w(entries(), 1);
  w.show();
  QTest::keyClick(w.RichTextBox1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), a + "\r\n" + b + "\r\n");
  QTest::keyClick(w.RichTextBox1, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(h.setting("LoadList.Long").toInt(), 1);
  EXPECT_TRUE(w.FileTree->topLevelItem(0)->child(0)->text(0).startsWith(a));
  QTest::keyClick(w.RichTextBox1, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

// The small explorer, noted with the folder it is asked for.
class ScannerHost : public Host {
 public:
  QStringList folders;
  void runSmallExplorer(const QString &folder) override { folders << folder; }
};

TEST_F(LoadListTest, TheMenuRunsTheButtonsAndTheSmallExplorerGetsTheFilesFolder) {
  ScannerHost scanner;
  Host::install(&scanner);
  {
    frmLoadList w(entries(), 1);
    QMenuBar *bar = w.findChild<QMenuBar *>();
    ASSERT_TRUE(bar);
    QStringList captions;
    for (QAction *a : bar->actions()) captions << a->text();
    EXPECT_EQ(captions, QStringList({"&Close", "List to clip&board", "Long/short &display", "E&xplorer",
                                     "&Small Explorer", "Directory &lister", "&Switch to text"}));
    EXPECT_EQ(w.cmdFileScanner->toolTip(), "Small Explorer");
    bar->actions()[4]->trigger();
  }
  Host::install(nullptr);
  EXPECT_EQ(scanner.folders, QStringList({folder() + "/"}));
}

TEST_F(LoadListTest, ASplitterKeptTooNearAnEdgeIsPulledBack) {
  Host::current().setSetting("LoadList.Splitter", 5);
  frmLoadList w(entries(), 1);
  w.resize(600, 400);
  w.show();
  // At least 40 pixels (or the tree's own least width), near the edge.
  EXPECT_GE(w.splitV->sizes().value(0), 40);
  EXPECT_LT(w.splitV->sizes().value(0), 120);
}

TEST_F(LoadListTest, TheSplitterComesBackWhereItWasLeft) {
  Host &h = Host::current();
  {
    frmLoadList w(entries(), 1);
    w.resize(600, 400);
    w.show();
    w.splitV->setSizes({150, w.splitV->width() - w.splitV->handleWidth() - 150});
    w.close();
  }
  const int kept = h.setting("LoadList.Splitter").toInt();
  EXPECT_NEAR(kept, 150, 2);
  frmLoadList again(entries(), 1);
  again.resize(600, 400);
  again.show();
  EXPECT_NEAR(again.splitV->sizes().value(0), kept, 2);
}

// Esc outside the list and the preview, and the buttons' accept and reject,
// end the window through QDialog::done(), which sends no close event: the
// place and the splitter must still be kept.
TEST_F(LoadListTest, EveryWayOutKeepsTheSizeAndTheSplitter) {
  Host &h = Host::current();
  const QList<std::pair<const char *, std::function<void(frmLoadList &)>>> ways = {
      {"Esc on the window", [](frmLoadList &w) { QTest::keyClick(&w, Qt::Key_Escape); }},
      {"Esc on the Exit button", [](frmLoadList &w) {
         w.cmdExit->setFocus();
         QTest::keyClick(w.cmdExit, Qt::Key_Escape);
       }},
      {"accept", [](frmLoadList &w) { w.accept(); }},
      {"close", [](frmLoadList &w) { w.close(); }},
  };
  for (const auto &[name, leave] : ways) {
    SCOPED_TRACE(name);
    h.setSetting("LoadList.Splitter", 0);
    h.setSetting("LoadList.Width", 0);
    frmLoadList w(entries(), 1);
    w.resize(900, 400);
    w.show();
    const int width = w.frameGeometry().width();  // the whole window's
    w.splitV->setSizes({130, w.splitV->width() - w.splitV->handleWidth() - 130});
    leave(w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_NEAR(h.setting("LoadList.Splitter").toInt(), 130, 2);
    EXPECT_EQ(h.setting("LoadList.Width").toInt(), pixelsToTwips(width));
  }
}

TEST_F(LoadListTest, ThePlainFormSelectsTheActiveTextOrElseTheRoot) {
  Host::current().setValue(QStringLiteral("LoadList.Plain"), 1);
  const struct {
    int active;
    QString selected;
  } cases[] = {{3, loadListShortLine(entries()[1])}, {0, QStringLiteral(" Open files")}};
  for (const auto &c : cases) {
    frmLoadList w(entries(), c.active);
    ASSERT_TRUE(w.FileTree->currentItem());
    EXPECT_EQ(w.FileTree->currentItem()->text(0), c.selected);
  }
  frmLoadList none({}, 0);
  ASSERT_TRUE(none.FileTree->currentItem());
  EXPECT_EQ(none.FileTree->currentItem()->text(0), QStringLiteral(" Open files"));
  Host::current().setValue(QStringLiteral("LoadList.Plain"), 0);
  // The other programs' form takes a text even when none is active.
  frmLoadList other(entries(), 0);
  ASSERT_TRUE(other.FileTree->currentItem());
  EXPECT_NE(other.FileTree->currentItem()->text(0), QStringLiteral(" Open files"));
}

}  // namespace
}  // namespace vh
