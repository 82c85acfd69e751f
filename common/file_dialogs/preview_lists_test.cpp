// The lists of current files (".cfl") a preview reads, and the password
// window of a protected file.

#include <QDir>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/get_password_window.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class PreviewListsTest : public vh::test::ProgramFolderTest {
 protected:
  void TearDown() override {
    frmGetPassword::setRunner({});
    ProgramFolderTest::TearDown();
  }
};

TEST_F(PreviewListsTest, ACurrentFilesListCountsItsFirst48LinesAndOnlyFilesThereNow) {
  QByteArray sixty;
  for (int i = 0; i < 60; ++i) sixty += "/t/f" + QByteArray::number(i) + ".txt\r\n";
  const QStringList paths = parseCurrentFilesList(sixty);
  ASSERT_EQ(paths.size(), 48);
  EXPECT_EQ(paths.last(), "/t/f47.txt");

  writeFile("a/one.txt", "1");
  writeFile("b/two.rtf", "2");
  QDir().mkpath(path("folder"));
  const QStringList listed = {path("a/one.txt"), QString(), path("gone.txt"), path("folder"),
                              path("folder") + "/", path("b/two.rtf")};
  const QList<ListedFile> files = existingListedFiles(listed);
  ASSERT_EQ(files.size(), 2);
  EXPECT_EQ(files[0].folder, path("a") + "/");
  EXPECT_EQ(files[0].name, "one.txt");
  EXPECT_EQ(files[1].folder + files[1].name, path("b/two.rtf"));

  QStringList read = {QStringLiteral("kept")};
  EXPECT_FALSE(readCurrentFilesList(path("none.cfl"), read));
  EXPECT_FALSE(readCurrentFilesList(path("folder"), read)) << "a folder is no list";
  EXPECT_EQ(read, QStringList{"kept"});
  writeFile("list.cfl", (path("a/one.txt") + "\r\n" + path("gone.txt") + "\n").toUtf8());
  ASSERT_TRUE(readCurrentFilesList(path("list.cfl"), read));
  EXPECT_EQ(read, (QStringList{path("a/one.txt"), path("gone.txt")}));
}

TEST_F(PreviewListsTest, ThePasswordWindowNamesTheFileAndHandsOnWhatTheBoxHolds) {
  EXPECT_EQ(passwordFileName("C:\\Docs\\locked.pdf"), "locked.pdf");
  EXPECT_EQ(passwordFileFolder("C:\\Docs\\locked.pdf"), "C:\\Docs");
  EXPECT_EQ(passwordFileName("/home/ann/locked.pdf"), "locked.pdf");
  EXPECT_EQ(passwordFileFolder("/home/ann/locked.pdf"), "/home/ann");
  EXPECT_EQ(passwordFileFolder("bare.pdf"), "");

  struct Case {
    const char *typed;  // nullptr: nothing typed
    bool proceed;
    const char *expected;
  } cases[] = {{nullptr, true, "(password)"}, {"s3cret", true, "s3cret"}, {"s3cret", false, ""}};
  for (const Case &c : cases) {
    QString caption, name, folder, shown;
    bool masked = false, allSelected = false, proceedDefault = false;
    frmGetPassword::setRunner([&](frmGetPassword &w) {
      caption = w.windowTitle();
      name = w.txtFileName->text();
      folder = w.txtPath->text();
      shown = w.txtGetPassword->text();
      masked = w.txtGetPassword->echoMode() == QLineEdit::Password;
      allSelected = w.txtGetPassword->selectedText() == shown;
      proceedDefault = w.cmdProceed->isDefault();
      if (c.typed) w.txtGetPassword->setText(QString::fromLatin1(c.typed));
      if (c.proceed) w.cmdProceed->click();
      else w.cmdExit->click();
    });
    EXPECT_EQ(frmGetPassword::ask("/home/ann/locked.pdf"), QString::fromLatin1(c.expected));
    EXPECT_EQ(caption, "Enter  password");
    EXPECT_EQ(name, "locked.pdf");
    EXPECT_EQ(folder, "/home/ann");
    EXPECT_EQ(shown, "(password)");
    EXPECT_TRUE(masked);
    EXPECT_TRUE(allSelected);
    EXPECT_TRUE(proceedDefault);
  }
}

}  // namespace
}  // namespace vh
