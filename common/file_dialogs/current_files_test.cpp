#include "common/file_dialogs/current_files.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/message_box.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

TEST(CurrentFilesList, EighteenPlacesAtMost) {
  QByteArray many;
  for (int i = 0; i < 25; ++i) many += "/t/f" + QByteArray::number(i) + ".rtf\r\n";
  const QStringList p = parseCurrentFiles(many);
  ASSERT_EQ(p.size(), 18);
  EXPECT_EQ(p[17], "/t/f17.rtf");
  const QStringList three = parseCurrentFiles("/a\r\n\r\n/c\r\n");
  ASSERT_EQ(three.size(), 18);
  EXPECT_EQ(three[0], "/a");
  EXPECT_EQ(three[1], "");
  EXPECT_EQ(three[2], "/c");
  EXPECT_EQ(three[3], "");
  EXPECT_EQ(currentFilesCaption(""), "List of files  --  (list empty)");
  EXPECT_EQ(currentFilesCaption("/no/such.lst"), "List of files  --  (cannot find: /no/such.lst)");
}

class CurrentFilesTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    Host::install(&host_);
    a_ = writeFile("texts/a.rtf", "x");
    b_ = writeFile("texts/b.rtf", "x");
    list_ = writeFile("mine.lst", (a_ + "\r\n" + b_ + "\r\n").toUtf8());
    host_.setValue("CurrentFiles.Path", list_);
  }
  void TearDown() override {
    setListFileChooser({});
    Host::install(nullptr);
    test::ProgramFolderTest::TearDown();
  }
  Host host_;
  QString a_, b_, list_;
};

TEST_F(CurrentFilesTest, ReorderSaveAndAskBeforeClosing) {
  frmYourPrograms w;
  EXPECT_EQ(w.txtFileName[0]->text(), "a.rtf");
  EXPECT_FALSE(w.altered());
  w.MoveEntryUp(0);  // the first place does not move up
  w.MoveEntryDown(17);
  EXPECT_FALSE(w.altered());
  w.MoveEntryDown(0);
  EXPECT_EQ(w.places()[1], a_);
  EXPECT_EQ(w.currentPlace(), 1);
  EXPECT_TRUE(w.altered());
  prompts().queueAnswer(mb::Yes);
  w.mnuQuit->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Save this list of files before exiting?"));
  QByteArray expected = (b_ + "\r\n" + a_ + "\r\n").toUtf8();
  for (int i = 2; i < 18; ++i) expected += "\r\n";
  EXPECT_EQ(readFile("mine.lst"), expected);
}

TEST_F(CurrentFilesTest, EnterOnAnEmptyPlaceHandsOverNothing) {
  frmYourPrograms w;
  w.setCurrentPlace(5);
  host_.setValue("CurrentFileChosen", "stale");
  w.mnuLoadCurrentFile->trigger();
  EXPECT_EQ(host_.value("CurrentFileChosen").toString(), "");
  w.setCurrentPlace(1);
}

TEST_F(CurrentFilesTest, BrowsedFileFillsAPlaceAndCancelKeepsTheWindow) {
  setListFileChooser([this](QWidget *, const QString &title, const QString &, const QString &, bool) {
    EXPECT_EQ(title, "All files|*.*");
    return path("texts/a.rtf");
  });
  frmYourPrograms w;
  w.PickFile(4);
  EXPECT_EQ(w.places()[4], a_);
  EXPECT_EQ(w.txtFileName[4]->text(), "a.rtf");
  prompts().queueAnswer(mb::Cancel);
  w.mnuQuit->trigger();
  EXPECT_EQ(w.result(), 0);
  EXPECT_TRUE(w.altered());
  prompts().queueAnswer(mb::No);
  w.mnuQuit->trigger();
  EXPECT_EQ(readFile("mine.lst"), (a_ + "\r\n" + b_ + "\r\n").toUtf8());
}

TEST_F(CurrentFilesTest, TheArrowsMoveTheEntryInUseAndABrowseProposesItsProgram) {
  frmYourPrograms w;
  w.setCurrentPlace(1);
  w.Image2->click();  // up
  EXPECT_EQ(w.places()[0], b_);
  EXPECT_EQ(w.currentPlace(), 0);
  w.Image1->click();  // down again
  EXPECT_EQ(w.places()[1], b_);
  EXPECT_EQ(w.currentPlace(), 1);
  QString proposed;
  setListFileChooser([&proposed](QWidget *, const QString &, const QString &, const QString &start, bool) {
    proposed = start;
    return QString();
  });
  w.PickFile(1);
  EXPECT_EQ(proposed, b_);
  EXPECT_EQ(w.places()[1], b_);  // nothing chosen, nothing changed
  prompts().queueAnswer(mb::No);
  w.mnuQuit->trigger();
}

TEST_F(CurrentFilesTest, ProgramsMenuButtonsAndKeysStartTheirPrograms) {
  const QString browser = writeFile("bin/browser", "#!/bin/sh\n");
  QFile::setPermissions(browser, QFile::permissions(browser) | QFileDevice::ExeOwner);
  host_.keepValue("BrowserProgram", browser);
  setOfficeSuiteLookup([] { return QStringLiteral("/opt/office/soffice"); });
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started.append(s);
    return true;
  });
  {
    frmYourPrograms w;
    const struct {
      const char *menu, *button, *program, *kind;
    } kPrograms[] = {{"PowerPoin&t", "cmdPowerPoint", "/opt/office/soffice", "--impress"},
                     {"&Excel", "cmdExcel", "/opt/office/soffice", "--calc"},
                     {"&Word", "cmdWord", "/opt/office/soffice", "--writer"},
                     {"Your &browser", "cmdYourBrowser", "", ""}};
    for (const auto &p : kPrograms) {
      SCOPED_TRACE(p.menu);
      const QString program = *p.program ? QString::fromLatin1(p.program) : browser;
      const QStringList arguments = *p.kind ? QStringList{QString::fromLatin1(p.kind)} : QStringList();
      QAction *menu = nullptr;
      for (QAction *a : w.findChildren<QAction *>())
        if (a->text() == QLatin1String(p.menu)) menu = a;
      ASSERT_NE(menu, nullptr);
      started.clear();
      menu->trigger();
      ASSERT_EQ(started.size(), 1);
      EXPECT_EQ(started[0].program, program);
      EXPECT_EQ(started[0].arguments, arguments);
      auto *button = w.findChild<QPushButton *>(QLatin1String(p.button));
      ASSERT_NE(button, nullptr);
      started.clear();
      button->click();
      ASSERT_EQ(started.size(), 1);
      EXPECT_EQ(started[0].program, program);
    }
    EXPECT_TRUE(prompts().messages.isEmpty());

    // Alt+B in a name box starts the browser as well.
    started.clear();
    QKeyEvent altB(QEvent::KeyPress, Qt::Key_B, Qt::AltModifier);
    QApplication::sendEvent(w.txtFileName[3], &altB);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program, browser);

    // The name boxes' pop-up menu runs the window's own commands.
    ASSERT_NE(w.popupMenu, nullptr);
    QStringList popup;
    for (QAction *a : w.popupMenu->actions()) popup << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(popup, QStringList({"&Load current file", "&Choose program", "-", "L&oad list", "&Save list", "-",
                                  "E&xplorer", "Your &browser", "-", "&Quit"}));
    EXPECT_TRUE(w.popupMenu->actions().contains(w.mnuLoadCurrentFile));
  }
  setProgramStarter({});
  setOfficeSuiteLookup({});
}

}  // namespace
}  // namespace vh
