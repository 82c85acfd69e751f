#include "common/core/name_dialogs.h"

#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class NameDialogsTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    Host::install(&host_);
  }
  void TearDown() override {
    Host::install(nullptr);
    test::ProgramFolderTest::TearDown();
  }
  Host host_;
};

TEST_F(NameDialogsTest, DuplicateNeverReplacesAndNeverLeavesItsFolder) {
  writeFile("a.rtf", "alpha");
  writeFile("b.rtf", "beta");
  struct {
    const char *copy;
    const char *startsWith;
  } cases[] = {
      {"a.rtf", "Files must be different!"},
      {"b.rtf", "A file with this name already exists in the current directory!"},
      {"..", "Forbidden characters"},
      {"sub/x.rtf", "Forbidden characters"},
      {"", "Forbidden characters"},
  };
  for (const auto &c : cases)
    EXPECT_TRUE(duplicateFileIn(folder(), "a.rtf", c.copy).startsWith(c.startsWith)) << c.copy;
  EXPECT_EQ(readFile("b.rtf"), "beta");
  EXPECT_EQ(duplicateFileIn(folder(), "a.rtf", "a.rtf"), "Files must be different!\r\rSource :  a.rtf\rTarget  :  a.rtf\r");
  EXPECT_EQ(duplicateFileIn(folder(), "a.rtf", "b.rtf"),
            "A file with this name already exists in the current directory!\r\rb.rtf\r");
  EXPECT_EQ(duplicateFileIn(folder(), "a.rtf", "a copy.rtf"), "");
  EXPECT_EQ(readFile("a copy.rtf"), "alpha");
}

TEST_F(NameDialogsTest, NewFolderAndRenameFolder) {
  QString made;
  EXPECT_EQ(makeFolderIn(folder(), "Texts", &made), "");
  EXPECT_EQ(made, path("Texts"));
  EXPECT_EQ(makeFolderIn(folder(), "Texts"), "This directory already exists!");
  EXPECT_EQ(makeFolderIn(folder(), "a?b"), "Forbidden characters in file names");
  QDir(folder()).mkdir("Other");
  EXPECT_EQ(renameFolderTo(path("Texts"), "Other"), "A directory with this name already exists on the current drive!");
  QString renamed;
  EXPECT_EQ(renameFolderTo(path("Texts") + "/", "Books", &renamed), "");
  EXPECT_EQ(renamed, path("Books"));
  EXPECT_TRUE(QFileInfo(path("Books")).isDir());
  EXPECT_FALSE(renameFolderTo("/", "x").isEmpty());
}

TEST_F(NameDialogsTest, DirectoryInfoOfAnEmptyListShowsNoSizeDigits) {
  const QString text = directoryInfoText(folder(), {}, "*.rtf", QDateTime(QDate(2026, 12, 17), QTime(9, 5, 7)));
  EXPECT_TRUE(text.contains("All files\t\t0\r\n"));
  EXPECT_TRUE(text.contains("Total size\t\t\r\n"));
  EXPECT_TRUE(text.contains("Current template\t*.rtf"));
  EXPECT_TRUE(text.contains("Time       09:05:07"));
  writeFile("x.rtf", QByteArray(1234, 'x'));
  EXPECT_TRUE(directoryInfoText(folder(), {"x.rtf"}, "*.*", QDateTime::currentDateTime()).contains("Total size\t\t1,234"));
}

TEST_F(NameDialogsTest, DuplicateWindowStaysOpenOnARefusal) {
  writeFile("a.rtf", "alpha");
  host_.setValue("DuplicateFolder", folder());
  host_.setValue("DuplicateName", "a.rtf");
  frmDupFile w;
  EXPECT_EQ(w.Text2->text(), "a.rtf");
  EXPECT_FALSE(w.AcceptName());
  EXPECT_EQ(prompts().messages.size(), 1);
  w.Text2->setText("b.rtf");
  EXPECT_TRUE(w.AcceptName());
  EXPECT_EQ(host_.DialogResult, 1);
  EXPECT_EQ(readFile("b.rtf"), "alpha");
}

}  // namespace
}  // namespace vh
