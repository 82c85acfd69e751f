#include "common/core/name_dialogs.h"

#include <cerrno>
#include <cstdio>

#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/rename_window.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/system/units.h"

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

TEST_F(NameDialogsTest, DuplicateOfAPipeIsRefusedInsteadOfWaitingForAWriter) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("feed.txt")).constData(), 0600), 0);
  // The old copy opened the pipe and hung there; the test's own timeout
  // is the failure then.
  EXPECT_EQ(duplicateFileIn(folder(), "feed.txt", "feed copy.txt"),
            "File:   feed.txt\r\n\r\nError:   " + notAFileReason());
  EXPECT_FALSE(QFileInfo::exists(path("feed copy.txt")));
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

// A link whose target is gone holds its name: neither a new folder nor a
// renamed one takes it, and the link stays as it was.
TEST_F(NameDialogsTest, ALinkWhoseTargetIsGoneIsANameInUse) {
  QDir(folder()).mkdir("Texts");
  ASSERT_TRUE(QFile::link(path("nowhere"), path("Gone")));
  EXPECT_EQ(makeFolderIn(folder(), "Gone"), "This directory already exists!");
  EXPECT_EQ(renameFolderTo(path("Texts"), "Gone"), "A directory with this name already exists on the current drive!");
  EXPECT_TRUE(QFileInfo(path("Texts")).isDir());
  EXPECT_EQ(QFileInfo(path("Gone")).symLinkTarget(), path("nowhere"));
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

TEST_F(NameDialogsTest, DirectoryInfoInTheFileDialogsWords) {
  const QDateTime when(QDate(2026, 12, 17), QTime(9, 5, 7));
  const QString empty = directoryInfoText(folder(), {}, "*.rtf", when, DirectoryInfoForm::FileDialog);
  EXPECT_TRUE(empty.startsWith("\r\nCurrent dir.:      " + QDir::toNativeSeparators(folder()) + "\r\n")) << empty.toStdString();
  EXPECT_TRUE(empty.contains("\r\nNo. of files      0\r\nTotal size          bytes\r\nFile template    *.rtf\r\n\r\n"));
  EXPECT_TRUE(empty.contains("\r\nTime       09:05:07\r\nDate       Thursday, Dec 17 2026\r\n\r\n"));
  EXPECT_TRUE(empty.endsWith("2026\r\n\r\n"));
  writeFile("x.rtf", QByteArray(1234, 'x'));
  EXPECT_TRUE(directoryInfoText(folder(), {"x.rtf"}, "*.*", when, DirectoryInfoForm::FileDialog)
                  .contains("Total size         1,234 bytes\r\n"));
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

TEST_F(NameDialogsTest, DuplicateTakesNoNameThatDiffersOnlyInCase) {
  writeFile("a.rtf", "alpha");
  writeFile("B.rtf", "beta");
  EXPECT_EQ(duplicateFileIn(folder(), "a.rtf", "b.RTF"),
            "A file with this name already exists in the current directory!\r\rb.RTF\r");
  EXPECT_EQ(duplicateFileIn(folder(), "a.rtf", "A.rtf"),
            "A file with this name already exists in the current directory!\r\rA.rtf\r");
  EXPECT_FALSE(QFileInfo::exists(path("A.rtf")));
  EXPECT_FALSE(QFileInfo::exists(path("b.RTF")));
}

TEST_F(NameDialogsTest, DuplicateWindowKeysAndItsEditablePresentName) {
  writeFile("a.rtf", "alpha");
  writeFile("b c.rtf", "beta");
  host_.setValue("DuplicateFolder", folder());
  host_.setValue("DuplicateName", "a.rtf");
  frmDupFile w;
  EXPECT_FALSE(w.Text1->isReadOnly());
  EXPECT_TRUE(w.cmdUnderscoreAndCaps->isHidden()) << "the duplicate window has no title-case button";
  w.Text2->setText(" my copy of it ");
  QTest::keyClick(w.Text2, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(w.Text2->text(), "my_copy_of_it");
  w.Text2->setText("my copy of it");
  QTest::keyClick(w.Text2, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.Text2->text(), "My_Copy_of_It");
  w.Text2->setCursorPosition(2);
  QTest::keyClick(w.Text2, Qt::Key_T, Qt::ControlModifier);
  const QString stamp = "_(" + QLocale::c().toString(QDate::currentDate(), "dd-MMM-yyyy") + ")";
  EXPECT_EQ(w.Text2->text(), "My" + stamp + "_Copy_of_It") << "without a dot the stamp goes in at the caret";
  // The present name as edited is the one copied.
  w.Text1->setText("b c.rtf");
  w.Text2->setText("d.rtf");
  EXPECT_TRUE(w.AcceptName());
  EXPECT_EQ(readFile("d.rtf"), "beta");
  EXPECT_EQ(host_.value("DuplicateName").toString(), "b c.rtf");
}

TEST_F(NameDialogsTest, DuplicateWindowHasItsFixedHeightAndTheSharedWidth) {
  PositionalSettings settings;
  settings.declare(1, SettingType::Int32, 0);
  host_.setSettingsStore(&settings);
  host_.bindSetting(kNamePromptWidthRole, 1);
  host_.setSetting(kNamePromptWidthRole, 9000);
  {
    frmDupFile w;
    EXPECT_EQ(w.minimumWidth(), twipsToPixels(7845));
    EXPECT_EQ(w.maximumHeight(), twipsToPixels(3195));
    EXPECT_EQ(w.width(), twipsToPixels(9000));
    w.show();
    w.resize(twipsToPixels(10005), w.height());
  }
  EXPECT_EQ(host_.setting(kNamePromptWidthRole).toInt(), 10005) << "the rename window opens at this width too";
  host_.setSettingsStore(nullptr);
}

TEST_F(NameDialogsTest, TheTimeFormatWindowTakesThePositionOnAcceptAndChangesNothingOnCancel) {
  PositionalSettings settings(4);
  host_.setSettingsStore(&settings);
  host_.bindSetting(QStringLiteral("TimeFormat"), 4);
  host_.setValue(QStringLiteral("ChosenTimeFormat"), 2);
  struct Case {
    int row;
    bool accept;
    int chosen;
  };
  for (const Case &c : {Case{3, true, 3}, Case{0, false, 3}, Case{1, true, 1}}) {
    host_.DialogResult = 0;
    int shownRow = -1;
    frmTimeType::setRunner([&](frmTimeType &w) {
      shownRow = w.lstClient->currentRow();
      EXPECT_EQ(w.lstClient->count(), 4);
      w.lstClient->setCurrentRow(c.row);
      if (c.accept)
        QTest::keyClick(w.lstClient, Qt::Key_Return);
      else
        w.cmdCancel->click();
    });
    const int before = host_.value(QStringLiteral("ChosenTimeFormat")).toInt();
    frmTimeType::showModal();
    EXPECT_EQ(shownRow, before);
    EXPECT_EQ(host_.value(QStringLiteral("ChosenTimeFormat")).toInt(), c.chosen);
    EXPECT_EQ(host_.DialogResult, c.accept ? 1 : 0);
    if (c.accept) {
      EXPECT_EQ(settings.number(4), c.row);
    }
  }
  frmTimeType::setRunner({});
  host_.setSettingsStore(nullptr);
}

// A duplicate that cannot be written whole (past a file-size limit) is
// refused with the reason and leaves nothing in the folder: no cut copy
// under the new name, no temporary beside it.
TEST_F(NameDialogsTest, ADuplicateCutShortLeavesNoCopy) {
  writeFile("big.txt", QByteArray(200000, 'b'));
  const QStringList before = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  QString why;
  {
    test::WriteLimit limit(4096);
    ASSERT_TRUE(limit.active());
    why = duplicateFileIn(folder(), "big.txt", "big copy.txt");
  }
  EXPECT_TRUE(why.startsWith("File:   big.txt")) << why.toStdString();
  // The reason is the system's, not a word about an unknown error.
  EXPECT_TRUE(why.endsWith(qt_error_string(EFBIG))) << why.toStdString();
  EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
  EXPECT_EQ(QFileInfo(QDir(folder()).filePath("big.txt")).size(), 200000);
}

// A duplicate of a link is a copy of the file it leads to; one whose
// target is gone says so and makes nothing.
TEST_F(NameDialogsTest, ADuplicateOfALinkCopiesTheFileItLeadsTo) {
  writeFile("a.rtf", "alpha");
  ASSERT_TRUE(QFile::link(path("a.rtf"), path("to a.rtf")));
  ASSERT_TRUE(QFile::link(path("nowhere/x.rtf"), path("gone.rtf")));
  EXPECT_EQ(duplicateFileIn(folder(), "to a.rtf", "copy.rtf"), "");
  EXPECT_FALSE(QFileInfo(path("copy.rtf")).isSymLink());
  EXPECT_EQ(readFile("copy.rtf"), "alpha");
  EXPECT_EQ(duplicateFileIn(folder(), "gone.rtf", "gone copy.rtf"),
            "File:   gone.rtf\r\n\r\nError:   " + qt_error_string(ENOENT));
  EXPECT_FALSE(QFileInfo(path("gone copy.rtf")).exists() || QFileInfo(path("gone copy.rtf")).isSymLink());
}

// The copy never takes a name in use, also where the system would write
// through it: a link whose target is gone (the copy would appear there),
// another case of a Cyrillic name, a link to another file.
TEST_F(NameDialogsTest, DuplicateTakesNoNameALinkOrAnotherCaseHolds) {
  writeFile("a.rtf", "alpha");
  writeFile(QStringLiteral("Файл.rtf"), "cyr");
  ASSERT_TRUE(QFile::link(path("nowhere/x.rtf"), path("gone.rtf")));
  ASSERT_TRUE(QFile::link(path("Файл.rtf"), path("link.rtf")));
  for (const QString &copy : {QStringLiteral("gone.rtf"), QStringLiteral("GONE.rtf"), QStringLiteral("link.rtf"),
                              QStringLiteral("фАЙЛ.rtf"), QStringLiteral("   ")}) {
    const QString why = duplicateFileIn(folder(), "a.rtf", copy);
    EXPECT_FALSE(why.isEmpty()) << qPrintable(copy);
  }
  EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
  EXPECT_EQ(QFileInfo(path("gone.rtf")).symLinkTarget(), path("nowhere/x.rtf"));
  EXPECT_EQ(readFile(QStringLiteral("Файл.rtf")), "cyr");
}

// The stand-in characters of a name the encoding cannot give back spell
// another file's name: that file is not the one copied.
TEST_F(NameDialogsTest, DuplicateOfANameTheEncodingCannotGiveBackCopiesNoOtherFile) {
  for (const QByteArray name : {QByteArray("bad\xff.rtf"), QByteArray("bad\xef\xbf\xbd.rtf")}) {
    const QByteArray where = QFile::encodeName(folder()) + "/" + name;
    FILE *f = std::fopen(where.constData(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
  }
  const QString shown = QFile::decodeName(QByteArray("bad\xff.rtf"));
  EXPECT_TRUE(duplicateFileIn(folder(), shown, "copy.rtf").startsWith("This file name is not valid"));
  EXPECT_FALSE(QFileInfo::exists(path("copy.rtf")));
}

}  // namespace
}  // namespace vh
