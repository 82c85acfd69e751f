#include "common/viewer_dialogs/open_with.h"

#include <QAction>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/platform/system/suite_paths.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

QList<OpenWithProgram> rows(std::initializer_list<const char *> names) {
  QList<OpenWithProgram> out;
  for (const char *n : names) out.append(OpenWithProgram{n, "/opt"});
  return out;
}

TEST(OpenWithPreselect, ByTypeAndComparison) {
  const auto list = rows({"winword.exe", "VH_Scribe.exe", "vh_pagewright.exe", "EXCEL.EXE", "EXCEL.EXE",
                          "VH_Workbench", "ToneCue"});
  struct {
    const char *file;
    int expected;
  } cases[] = {
      {"/t/a.DOCX", 0},        // capitals in the type, small letters in the row
      {"/t/a.rtf", 1},
      {"/t/a.html", 2},        // the HTML editor written otherwise: kept row
      {"/t/a.xlsx", 4},        // two rows: the last one
      {"/t/README", 5},        // no ".": the whole name is the type, the text editor
      {"/t/song.MP3", 6},      // a program without ".exe" is the same program
      {"/t/a.b/notes", 5},     // a "." in the folder is not an ending
  };
  for (const auto &c : cases) EXPECT_EQ(preselectProgramForType(c.file, list, 2), c.expected) << c.file;
  EXPECT_EQ(preselectProgramForType("/t/a.rtf", {}, -1), -1);
}

TEST(OpenWithList, PairsWithCommentsAndEmptyLines) {
  const auto p = parseOpenWithPrograms("; programs\r\nVH_Scribe\r\n\r\n/opt/suite\r\nodd-one-out\r\n");
  ASSERT_EQ(p.size(), 1);
  EXPECT_EQ(p[0].name, "VH_Scribe");
  EXPECT_EQ(p[0].folder, "/opt/suite");
}

class OpenWithWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    Host::install(&host_);
    setProgramFolderOverride(folder());
  }
  void TearDown() override {
    setProgramFolderOverride(QString());
    Host::install(nullptr);
    test::ProgramFolderTest::TearDown();
  }
  Host host_;
};

TEST_F(OpenWithWindowTest, LoadFileResolvesTheProgramOrSaysItIsMissing) {
  const QString tool = writeFile("bin/VH_Scribe", "#!/bin/sh\n");
  QFile::setPermissions(tool, QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst", "Missing.exe\r\n/nowhere\r\nVH_Scribe\r\n" + path("bin").toUtf8() + "\r\n");
  host_.setValue("OpenWithFile", path("texts/a.rtf"));
  frmOpenFileWith w;
  EXPECT_EQ(w.lblFiletoLoad->text(), "a.rtf");
  ASSERT_EQ(w.ListView1->topLevelItemCount(), 2);
  EXPECT_EQ(w.ListView1->indexOfTopLevelItem(w.ListView1->currentItem()), 1);
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
  w.mnuLoadFile->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  EXPECT_EQ(host_.DialogResult, 0);
  w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
  w.mnuLoadFile->trigger();
  EXPECT_EQ(host_.DialogResult, 1);
  EXPECT_EQ(host_.value("OpenWithCommand").toString(), tool);
}

TEST_F(OpenWithWindowTest, DeletedProgramsAreLeftOutWhenTheListIsWrittenBack) {
  writeFile("mine.lst", "; my programs\r\nA\r\n/a\r\nB\r\n/b\r\nC\r\n/c\r\n");
  OpenWithOptions options;
  options.listPath = path("mine.lst");
  options.deleteItems = true;
  options.deleteQuestion = [](int count) { return QString("Delete %1 items from list ? ").arg(count); };
  frmOpenFileWith w(nullptr, options);
  EXPECT_EQ(w.windowTitle(), path("mine.lst"));
  ASSERT_EQ(w.ListView1->topLevelItemCount(), 3);
  w.ListView1->clearSelection();
  w.mnuDeleteItem->trigger();
  EXPECT_EQ(prompts().messages.last().text, "No items selected.");
  w.ListView1->topLevelItem(0)->setSelected(true);
  w.ListView1->topLevelItem(2)->setSelected(true);
  prompts().queueAnswer(mb::No);
  w.mnuDeleteItem->trigger();
  EXPECT_EQ(prompts().messages.last().text, "Delete 2 items from list ? ");
  EXPECT_EQ(prompts().messages.last().defaultButton, 2);
  EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), "A");
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_Delete);
  EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), "---");
  w.mnuExit->trigger();
  EXPECT_EQ(readFile("mine.lst"), QByteArray("B\r\n/b\r\n"));
}

}  // namespace
}  // namespace vh
