#include "corpus/frame/corpus_messages.h"

#include <QDir>
#include <functional>

#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::corpus {
namespace {

class CorpusMessagesTest : public vh::test::ProgramFolderTest {};

TEST_F(CorpusMessagesTest, ExactTexts) {
  QDir::setCurrent(folder());
  Drive root;
  root.letter = QChar('C');
  root.root = "/";
  Drive cd;
  cd.letter = QChar('E');
  cd.root = "/media/cd";
  cd.type = DriveType::CdRom;
  setDriveTableOverride({root, cd});
  const QString cur = QDir::currentPath();
  struct Case {
    std::function<void()> show;
    QString text;
    int icon;
    int buttons;
  };
  const Case cases[] = {
      {[] { showCannotChangeFolder("/x", "why"); },
       "Cannot change to the following directory:\r\n\r\n/x\r\n\r\nwhy\r\n\r\nCurrent dir.: " + cur, mb::Information, mb::OkOnly},
      {[] { showCannotLoadFile("/f.txt"); },
       "Cannot load the following file:\r\n\r\n/f.txt\r\n\r\nCurrent dir.: " + cur, mb::Information, mb::OkOnly},
      {[] { showCannotOpenFile("/f", 53, "File not found"); },
       "Can't open file : /f\r\n\r\nError code   \t53\r\nDescription  \tFile not found", mb::NoIcon, mb::OkOnly},
      {[] { showDriveNotAvailable("E:"); },
       "E: is not available.\r\n\r\nOn a network, check that you have the right to log onto\r\nthis drive (applies especially to Windows NT users).\r\n",
       mb::Information, mb::OkOnly},
      {[] { showNoItemsSelected(); }, "No items selected.", mb::Information, mb::OkOnly},
      {[] { showQuickDisplayOnly(); }, "This option is only available when NOT using the Quick Display mode.\r\n", mb::Information, mb::OkOnly},
      {[] { showDirectoryListingOnly(); }, "Option only available with directory listing.", mb::Information, mb::OkOnly},
      {[] { showCursorNotInTable(); }, "Cursor not within a table or more than one cell is selected.", mb::Information, mb::OkOnly},
      {[] { tellHowToPasteStoredText(); },
       "To retrieve contents, press Ctrl-V or use \"Paste\" option in either (i) the Storage window, (ii) the internal text editor, "
       "(iii) the external text tool or any other program, such as Microsoft Word.",
       mb::Information, mb::OkOnly},
      {[] { warnFastRetrievalOnly(); }, "Option only allowed in the Fast Retrieval Mode.", mb::Information, mb::OkOnly},
      {[] { warnNoMarkupCodes(); },
       "No markup codes were found in this text.\r\n\r\nPlease check the items in the following table\r\n\r\nand try turning off markup checking.",
       mb::Information, mb::OkOnly},
      {[] { askSaveAlteredText("a.rtf"); }, "a.rtf\r\n\r\nThis text has been altered. Save it to disk?\r\n", mb::Question, mb::YesNoCancel},
      {[] { warnFileOnCdRom("/media/cd/texts/a.txt"); },
       "This file appears to be on a CD-ROM ( Drive: E: )\r\n\r\na.txt\r\n\r\nCopy to hard disk to use it or select another file.",
       mb::Critical, mb::OkOnly},
      {[] { showPlaceholderMessage(); }, "The file of the current node is DUMMY.RTF\r\n\r\nThis is merely a placeholder.", mb::Information, mb::OkOnly},
      {[] { showTextPaneOnlyMessage(false); },
       "Only available when text window on main level is active.\r\n\r\nClick on the text window if visible.\r\n", mb::Information, mb::OkOnly},
      {[] { reportSaveDeleteFailure("", false, "disk full"); },
       "Cannot save this file :\r\n\r\n( no name specified or name is empty ! )\r\n\r\n"
       "The error was probably triggered for the following reason : \r\n\r\n\"disk full\"\r\n",
       mb::Critical, mb::OkOnly},
      {[] { showErrorReadingSettings(); }, "Error reading initialisation file !", mb::Critical, mb::OkOnly},
      {[] { showErrorReadingControlFile("/c/a.vhx", "/c"); },
       "Error reading control file: \r\n\r\n/c/a.vhx\r\n\r\nCurrent directory: \r\n\r\n/c\r\n\r\nClick box or press <Return> to continue...",
       mb::Exclamation, mb::OkOnly},
      {[] { showCannotFindFile("/c/a b.vhx"); }, "Cannot find this file: \r\n\r\n/c/a b.vhx", mb::Critical, mb::OkOnly},
      {[] { showMissingLastCorpus("/c/a.vhx"); },
       "Cannot find this dataset file (extension = \".vhx\") from last work session:\r\n\r\n\"/c/a.vhx\"\r\n\r\n"
       "You may now select another dataset from a directory listing.",
       mb::Information, mb::OkOnly},
  };
  for (const Case &c : cases) {
    prompts().clear();
    c.show();
    ASSERT_EQ(prompts().messages.size(), 1) << c.text.toStdString();
    EXPECT_EQ(prompts().messages[0].text, c.text);
    EXPECT_EQ(prompts().messages[0].icon, c.icon) << c.text.toStdString();
    EXPECT_EQ(prompts().messages[0].buttons, c.buttons) << c.text.toStdString();
  }
  clearDriveTableOverride();
  prompts().clear();
  showTextPaneOnlyMessage(true);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(CorpusMessagesTest, ProgramsOwnCannotLocate) {
  QDir::setCurrent(folder());
  const struct {
    QString path, shown;
  } cases[] = {{"/c/Test_VH.VHX", "/c/Test_VH.VHX"}, {"", "( Filename empty! )"}};
  for (const auto &c : cases) {
    prompts().clear();
    EXPECT_EQ(showCannotLocate(c.path), c.shown);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Cannot locate the following program/file:\r\n\r\n" + c.shown +
                                              "\r\n\r\nCheck the path before the name and see whether\r\n"
                                              "the program/file exists on your hard disk.");
    EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
    EXPECT_EQ(prompts().messages[0].title, QDir::toNativeSeparators(QDir::currentPath()));
  }
}

TEST_F(CorpusMessagesTest, CannotLocateLeavesTheCallersPathAlone) {
  QString empty;
  ShowCannotLocate(empty);
  EXPECT_TRUE(empty.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("( Filename empty! )"));
}

}  // namespace
}  // namespace vh::corpus
