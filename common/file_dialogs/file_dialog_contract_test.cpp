#include "common/file_dialogs/file_dialog_contract.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "common/core/host.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

using test::PromptRecorder;

TEST(FileDialogContract, TitlesAndCaptionsByModeAndSaveMode) {
  struct Case {
    int mode, saveMode;
    const char *title, *caption;
  };
  const Case cases[] = {
      {0, 0, "Select a file to load", "&Load file(s)"},
      {0, 1, "Specify a name for the file to save", "&Save file"},
      {0, 2, "Choose file to append data to", "&Append"},
      {0, 3, "Select a file to load", "&Return"},
      {1, 1, "Select a list file", "&Load file(s)"},
      {2, 0, "Select your program", "&Load file(s)"},
      {3, 0, "Select a list file", "&Load file(s)"},
      {4, 1, "Select a file to insert into the current one", "&Save file"},
      {11, 0, "Set folder for backup files", "&Set folder"},
      {22, 1, "Save PDF to disk", "&Save file"},
      {99, 3, "Directory lister", "&Load file(s)"},
      {999, 2, "Choose file to append data to", "&Append"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " save " << c.saveMode);
    EXPECT_EQ(fileDialogTitle(c.mode, c.saveMode), QString::fromUtf8(c.title));
    EXPECT_EQ(acceptCaption(c.mode, c.saveMode), QString::fromUtf8(c.caption));
  }
  EXPECT_EQ(proceedTooltip(1), "Save file to disk");
  EXPECT_EQ(proceedTooltip(2), "Append text to file");
  EXPECT_EQ(proceedTooltip(3), "Return to text");
  EXPECT_FALSE(acceptEnabled(fdmode::ViewOnly));
  EXPECT_TRUE(acceptHidden(fdmode::Lister));
  EXPECT_EQ(listingTitleSuffix(0, 0), "  ( 0 files, size:  )");
  EXPECT_EQ(listingTitleSuffix(3, 1234567), "  ( 3 files, size: 1,234,567 )");
}

TEST(FileDialogContract, StartFolderTakesTheFirstExistingCandidate) {
  QTemporaryDir a, b, c;
  const QString gone = a.path() + "/gone";
  EXPECT_EQ(chooseStartFolder(a.path(), 1, b.path(), c.path(), "/cur"), a.path());  // default wins, also when saving
  EXPECT_EQ(chooseStartFolder(gone, 1, b.path(), c.path(), "/cur"), b.path());
  EXPECT_EQ(chooseStartFolder(gone, 0, b.path(), c.path(), "/cur"), c.path());  // load ignores the target
  EXPECT_EQ(chooseStartFolder("", 2, gone, gone, "/cur"), "/cur");
}

TEST(FileDialogContract, SaveNamesThatCannotBeSavedAreRefusedWithAMessage) {
  EXPECT_EQ(bareSaveName("C:\\Texts\\letter.rtf"), "letter.rtf");
  EXPECT_EQ(bareSaveName("/home/u/letter.rtf"), "letter.rtf");
  EXPECT_EQ(bareSaveName("letter.rtf"), "letter.rtf");
  struct Case {
    const char *name;
    bool ok;
  };
  const Case cases[] = {{"letter.rtf", true}, {"", false},      {"  ", false},       {".", false},
                        {"..", false},        {"../x", false},  {"a/b.txt", false},  {"a\\b.txt", false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PromptRecorder::current().clear();
    EXPECT_EQ(checkSaveName(QString::fromUtf8(c.name)), c.ok);
    EXPECT_EQ(PromptRecorder::current().messages.size(), c.ok ? 0 : 1);
  }
  PromptRecorder::current().clear();
  checkSaveName("..");
  EXPECT_EQ(PromptRecorder::current().messages.value(0).text, "You must enter at least one character as a name.");
  EXPECT_EQ(joinFolderName("/", "a.txt"), "/a.txt");
  EXPECT_EQ(joinFolderName("/x", "a.txt"), "/x/a.txt");
}

TEST(FileDialogContract, ForeignFileIsOpenedAndLeavesNoResult) {
  QStringList opened;
  setForeignFileOpener([&](const QString &p) { opened.append(p); });
  Host &h = Host::current();
  FileDialogContract contract;
  contract.begin();
  // The first is taken, then the PDF goes to its program and the dialog stays.
  EXPECT_FALSE(contract.takeFiles("/d", {"a.txt", "b.PDF", "c.txt"}, 0, "*.*"));
  EXPECT_EQ(opened, QStringList{"/d/b.PDF"});
  EXPECT_EQ(h.MarkedFileCount, 0);
  EXPECT_TRUE(h.ChosenFiles.isEmpty());
  EXPECT_EQ(h.ChosenFile, "");
  EXPECT_EQ(h.SelectedFileName, "/d/b.PDF");
  EXPECT_EQ(h.SelectedFileFolder, "/d/");
  EXPECT_EQ(h.DialogResult, 0);
  contract.cancel();
  EXPECT_EQ(h.ChosenFile, "");

  EXPECT_TRUE(contract.takeFiles("/d/", {"a.txt", "c.txt"}, 0, "*.txt"));
  EXPECT_EQ(h.ChosenFiles, (QStringList{"/d/a.txt", "/d/c.txt"}));
  EXPECT_EQ(h.MarkedFileCount, 2);
  EXPECT_EQ(h.ChosenFile, "/d/c.txt");
  EXPECT_EQ(h.ChosenFolder, "/d/");
  EXPECT_EQ(h.DialogResult, 1);
  EXPECT_EQ(h.value("LastLoadPattern").toString(), "*.txt");
  setForeignFileOpener({});
}

TEST(FileDialogContract, ForeignTypesIncludeTheUsersOwnExtension) {
  EXPECT_TRUE(isForeignType("\"/a/b.Mp3\""));
  EXPECT_TRUE(isForeignType("/a/b.accdb"));
  EXPECT_FALSE(isForeignType("/a/b.rtf"));
  EXPECT_FALSE(isForeignType("/a/b.xyz"));  // the default host keeps no own extension
}

TEST(FileDialogContract, PicturesVideosAndSoundsOfLongerEndingsAreNoTexts) {
  for (const char *name : {"/a/b.jpeg", "\"/a/b.JPEG\"", "/a/b.tiff", "/a/b.Mp4", "/a/b.mpeg", "/a/b.mov", "/a/b.ogg"})
    EXPECT_TRUE(isForeignType(name)) << name;
  // Word and spreadsheet files are loaded in their own formats.
  for (const char *name : {"/a/b.docx", "/a/b.xlsx", "/a/b.txt"}) EXPECT_FALSE(isForeignType(name)) << name;
}

}  // namespace
}  // namespace vh
