// VH_Workbench starting other programs: a sibling from the side bar, the
// browser with the webmail address from a text's key, and the refusal of
// an address that would read as a switch.

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchStartsTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    setProgramStarter([this](const ProgramStart &s) {
      started.push_back(s);
      return true;
    });
  }
  void TearDown() override {
    frmFileList::setRunner({});
    frmTopicalList::setRunner({});
    setProgramStarter({});
    WorkbenchTest::TearDown();
  }
  QList<ProgramStart> started;
};

TEST_F(WorkbenchStartsTest, TheSideBarsSeekerRowStartsTheFindTextProgram) {
  // The sibling stands in the program folder, as the launcher looks for it.
  const QString seeker = writeFile("VH_Seeker", "#!/bin/sh\n");
  QFile::setPermissions(seeker, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  frame->GLOBAL.settings.set(line::SideBarShown, 1);
  start();
  QListWidgetItem *row = frame->iGrid1->item(9);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->text(), QStringLiteral("Load Seeker"));
  frame->RunDockstripCommand(frame->iGrid1->row(row) + 1);
  QApplication::processEvents();
  ASSERT_EQ(started.size(), 1) << messageTexts().join(u'|').toStdString();
  EXPECT_TRUE(started.back().program.endsWith(QStringLiteral("VH_Seeker")));
}

TEST_F(WorkbenchStartsTest, WebmailFromATextStartsTheBrowserWithTheAddressAsOneArgument) {
  frame->GLOBAL.settings.set(line::BrowserFromWebList, QStringLiteral("/usr/bin/true"));
  start();
  openEach({writeFile("a.txt", "text")});
  ASSERT_NE(active(), nullptr);
  prompts().queueInput(QStringLiteral("https://mail.example.org/a b"));
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, QStringLiteral("Enter URL for webmail interface."));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].arguments, QStringList{QStringLiteral("https://mail.example.org/a b")});

  prompts().queueInput(QStringLiteral("--help"));
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(started.size(), 1) << "an address that begins with a hyphen starts nothing";
  EXPECT_TRUE(messageTexts().back().contains(QStringLiteral("An address must not begin with a hyphen.")));
}


TEST_F(WorkbenchStartsTest, TheTopicalListsFinderRowsStartTheFindersWithoutAFolder) {
  for (const char *name : {"VH_Seeker", "VH_Hunter"}) {
    const QString program = writeFile(name, "#!/bin/sh\n");
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  writeFile("texts/a.txt", "alpha");
  writeFile("work.lst", "a.txt\r\n" + path("texts").toUtf8() + "\r\n");
  start();
  Host::current().setSetting(QStringLiteral("TopicalList.Path"), path("work.lst"));
  QStringList captions;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.selectRow(0);
    captions << w.iGridListBar->item(7)->text() << w.iGridListBar->item(8)->text();
    w.RunListBarCommand(7);
    w.RunListBarCommand(8);
    w.reject();
  });
  QTest::keyClick(frame.get(), Qt::Key_F12);
  QApplication::processEvents();
  EXPECT_EQ(captions, (QStringList{QStringLiteral("Find Text"), QStringLiteral("Find Files")}));
  ASSERT_EQ(started.size(), 2) << messageTexts().join(u'|').toStdString();
  EXPECT_TRUE(started[0].program.endsWith(QStringLiteral("VH_Seeker")));
  EXPECT_TRUE(started[1].program.endsWith(QStringLiteral("VH_Hunter")));
  // The entry's folder is not handed to them.
  EXPECT_TRUE(started[0].arguments.isEmpty()) << started[0].arguments.join(u' ').toStdString();
  EXPECT_TRUE(started[1].arguments.isEmpty()) << started[1].arguments.join(u' ').toStdString();
}

TEST_F(WorkbenchStartsTest, TheFindersGetTheRecentTextsFolderAsItIsNamed) {
  for (const char *name : {"VH_Seeker", "VH_Hunter"}) {
    const QString program = writeFile(name, "#!/bin/sh\n");
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  // A backslash, a blank, umlauts and Cyrillic all belong to the folder's
  // name here.
  const QString folder = path(QStringLiteral("Grüße\\ Файлы \"q\""));
  writeFile(QStringLiteral("Grüße\\ Файлы \"q\"/a.txt"), "alpha");
  start();
  openEach({folder + QStringLiteral("/a.txt")});
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(active()->close());
  frmFileList::setRunner([&](frmFileList &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.RunListBarCommand(7);
    w.RunListBarCommand(8);
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_Recent")));
  ASSERT_EQ(started.size(), 2) << messageTexts().join(u'|').toStdString();
  EXPECT_TRUE(started[0].program.endsWith(QStringLiteral("VH_Seeker")));
  EXPECT_TRUE(started[1].program.endsWith(QStringLiteral("VH_Hunter")));
  for (const ProgramStart &s : started) EXPECT_EQ(s.arguments, QStringList{folder}) << s.arguments.join(u'|').toStdString();
}

}  // namespace
}  // namespace vh::workbench::test
