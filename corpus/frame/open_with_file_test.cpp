#include "corpus/frame/open_with_file.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/units.h"
#include "common/viewer_dialogs/open_with.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

class OpenWithFileTest : public CorpusMainWindowTest {
 protected:
  void SetUp() override {
    CorpusMainWindowTest::SetUp();
    Host::install(&host_);
    setProgramStarter([this](const ProgramStart &s) {
      started << s;
      return true;
    });
  }
  void TearDown() override {
    setProgramStarter({});
    frmOpenFileWith::setRunner({});
    CorpusCommands::shared().clearProvided();
    Host::install(nullptr);
    CorpusMainWindowTest::TearDown();
  }
  Host host_;
  QList<ProgramStart> started;
};

// Alt+Backspace's command: the window keeps its width and least height,
// deletes marked entries (after the question when deletes are confirmed)
// and writes the list back without them; the program chosen gets the
// node's file; the height is kept for the next opening.
TEST_F(OpenWithFileTest, TheNodesFileGoesToTheProgramChosenInTheList) {
  const QString tool = writeFile("bin/VH_Scribe", "#!/bin/sh\n");
  QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst",
            "Other.exe\r\n/nowhere\r\nVH_Scribe\r\n" + path("bin").toUtf8() + "\r\nThird\r\n/x\r\n");
  CorpusMainWindow w;
  installOpenWith(w);
  startOnSample(w);
  w.settings.set(179, 1);  // confirm deletes
  w.settings.set(433, 9000);
  w.tree()->setCurrentItem(w.tree()->topLevelItem(0)->child(0)->child(0));  // the harbour letter

  int fixedWidth = 0, leastHeight = 0, openedHeight = 0;
  QStringList afterDelete;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    fixedWidth = o.minimumWidth() == o.maximumWidth() ? o.width() : -1;
    leastHeight = o.minimumHeight();
    openedHeight = o.height();
    ASSERT_NE(o.cmdDelete, nullptr);
    o.ListView1->clearSelection();
    o.cmdDelete->click();  // nothing selected
    o.ListView1->topLevelItem(0)->setSelected(true);
    o.ListView1->topLevelItem(2)->setSelected(true);
    prompts().queueAnswer(mb::Yes);
    o.mnuDeleteItem->trigger();
    for (int i = 0; i < o.ListView1->topLevelItemCount(); ++i) afterDelete << o.ListView1->topLevelItem(i)->text(0);
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(1));
    o.mnuLoadFile->trigger();
  });
  prompts().messages.clear();
  w.menuAction("Open current file with...")->trigger();

  EXPECT_EQ(fixedWidth, twipsToPixels(11880));
  EXPECT_EQ(leastHeight, twipsToPixels(7000));
  EXPECT_EQ(openedHeight, twipsToPixels(9000));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "No items selected.");
  EXPECT_EQ(prompts().messages[1].text, "Delete [ 2 ] items from list ? ");
  EXPECT_EQ(afterDelete, (QStringList{"---", "VH_Scribe", "---"}));
  EXPECT_EQ(readFile("OpenFilePrograms.lst"), "VH_Scribe\r\n" + path("bin").toUtf8() + "\r\n");
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, tool);
  ASSERT_EQ(started[0].arguments.size(), 1);
  EXPECT_TRUE(started[0].arguments[0].endsWith("letters/harbour_letter.txt")) << started[0].arguments[0].toStdString();
  EXPECT_TRUE(QFileInfo(started[0].arguments[0]).isFile());
  EXPECT_EQ(w.settings.number(433), 9000);
  EXPECT_EQ(host_.value("OpenWithLastRow").toInt(), 1);
}

// Enter loads the file with the selected program, wherever the window put
// the keys when it opened: the Delete button never takes it, so no entry
// goes from the list unasked.
TEST_F(OpenWithFileTest, EnterLoadsTheFileAndDeletesNothing) {
  const QString tool = writeFile("bin/viewer", "#!/bin/sh\n");
  QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);
  const QByteArray list = "viewer\r\n" + path("bin").toUtf8() + "/\r\n";
  writeFile("OpenFilePrograms.lst", list);
  CorpusMainWindow w;
  installOpenWith(w);
  startOnSample(w);
  w.tree()->setCurrentItem(w.tree()->topLevelItem(0)->child(0)->child(0));  // the harbour letter
  QStringList rows;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    o.show();
    QApplication::processEvents();
    QWidget *keys = o.focusWidget() ? o.focusWidget() : static_cast<QWidget *>(&o);
    QTest::keyClick(keys, Qt::Key_Return);
    for (int i = 0; i < o.ListView1->topLevelItemCount(); ++i) rows << o.ListView1->topLevelItem(i)->text(0);
    if (o.isVisible()) o.close();
  });
  prompts().messages.clear();
  w.menuAction("Open current file with...")->trigger();
  EXPECT_EQ(rows, QStringList{"viewer"});
  EXPECT_EQ(readFile("OpenFilePrograms.lst"), list);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, tool);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// A heading has only the placeholder: the window does not open.
TEST_F(OpenWithFileTest, AHeadingShowsThePlaceholderMessage) {
  CorpusMainWindow w;
  installOpenWith(w);
  startOnSample(w);
  w.tree()->setCurrentItem(w.tree()->topLevelItem(0)->child(0));  // "Letters"
  int shown = 0;
  frmOpenFileWith::setRunner([&shown](frmOpenFileWith &) { ++shown; });
  prompts().messages.clear();
  w.menuAction("Open current file with...")->trigger();
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The file of the current node is DUMMY.RTF"));
  EXPECT_TRUE(started.isEmpty());
}

// With no program in the list yet, "&Delete item" still says that nothing
// is selected and changes nothing.
TEST_F(OpenWithFileTest, DeletingFromAnEmptyListSaysNoItemsSelected) {
  CorpusMainWindow w;
  installOpenWith(w);
  startOnSample(w);
  w.tree()->setCurrentItem(w.tree()->topLevelItem(0)->child(0)->child(0));  // the harbour letter
  int rows = -1;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    o.mnuDeleteItem->trigger();
    rows = o.ListView1->topLevelItemCount();
    o.close();
  });
  prompts().messages.clear();
  w.menuAction("Open current file with...")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No items selected.");
  EXPECT_EQ(prompts().messages[0].icon, mb::Information);
  EXPECT_EQ(rows, 0);
  EXPECT_FALSE(QFileInfo::exists(path("OpenFilePrograms.lst")));
  EXPECT_TRUE(started.isEmpty());
}

// An entry of rundll32.exe carries its own argument line: the program gets
// it and then the node's file.
TEST_F(OpenWithFileTest, ARundllEntryStartsWithItsOwnArgumentsAndTheNodesFile) {
  writeFile("OpenFilePrograms.lst", "rundll32.exe\r\nshimgvw.dll,ImageView_Fullscreen\r\n");
  CorpusMainWindow w;
  installOpenWith(w);
  startOnSample(w);
  w.tree()->setCurrentItem(w.tree()->topLevelItem(0)->child(0)->child(0));  // the harbour letter
  frmOpenFileWith::setRunner([](frmOpenFileWith &o) {
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
    o.mnuLoadFile->trigger();
  });
  prompts().messages.clear();
  w.menuAction("Open current file with...")->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, "rundll32.exe");
  ASSERT_EQ(started[0].arguments.size(), 2);
  EXPECT_EQ(started[0].arguments[0], "shimgvw.dll,ImageView_Fullscreen");
  EXPECT_TRUE(started[0].arguments[1].endsWith("letters/harbour_letter.txt")) << started[0].arguments[1].toStdString();
}

}  // namespace
}  // namespace vh::corpus
