#include "corpus/frame/ask_load_dialog.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>

#include "common/testing/program_folder_fixture.h"

namespace vh::corpus {
namespace {

class AskLoadDialogTest : public vh::test::ProgramFolderTest {};

TEST_F(AskLoadDialogTest, EachButtonGivesItsChoice) {
  const QString corpus = writeFile("last.vhx", "x");
  struct Case {
    const char *what;
    QPushButton *(AskLoadDialog::*button)() const;
    bool chosen;
    int startChoice;
    bool directLoad;
    int sampleChoice;
    bool keepsCorpus;
  };
  const Case cases[] = {
      {"last session", &AskLoadDialog::lastSessionButton, true, 1, false, 0, true},
      {"recent list", &AskLoadDialog::recentButton, true, -1, false, 0, false},
      {"select", &AskLoadDialog::selectButton, true, 0, false, 0, false},
      {"direct", &AskLoadDialog::directButton, true, 0, true, 0, false},
      // The built-in datasets leave the start choice as it was.
      {"test dataset", &AskLoadDialog::testDatasetButton, false, 0, false, kTestDataset, true},
      {"sample corpus", &AskLoadDialog::sampleCorpusButton, false, 0, false, kSampleCorpus, true},
  };
  for (const Case &c : cases) {
    AskLoadDialog d(corpus);
    EXPECT_EQ(d.sampleChoice(), 0);
    (d.*c.button)()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted) << c.what;
    EXPECT_EQ(d.chosen(), c.chosen) << c.what;
    EXPECT_EQ(d.startChoice(), c.startChoice) << c.what;
    EXPECT_EQ(d.directLoad(), c.directLoad) << c.what;
    EXPECT_EQ(d.sampleChoice(), c.sampleChoice) << c.what;
    EXPECT_EQ(d.currentCorpus(), c.keepsCorpus ? corpus : QString()) << c.what;
  }
}

TEST_F(AskLoadDialogTest, EscChoosesNothing) {
  AskLoadDialog d(writeFile("last.vhx", "x"));
  d.show();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(d.recentButton(), &esc);
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_FALSE(d.isVisible());
  EXPECT_FALSE(d.chosen());
  EXPECT_EQ(d.sampleChoice(), 0);
  EXPECT_EQ(d.currentCorpus(), path("last.vhx"));
}

TEST_F(AskLoadDialogTest, BuiltInDatasets) {
  QDir().mkpath(path("Sample"));
  const QString start = path("start");
  QDir().mkpath(start);
  struct Case {
    const char *what;
    int sampleChoice;
    QString file;  // "" : none expected
    bool present;
  };
  const Case cases[] = {
      {"test dataset missing", kTestDataset, path("Test_VH.VHX"), false},
      {"test dataset", kTestDataset, path("Test_VH.VHX"), true},
      {"sample corpus missing", kSampleCorpus, path("Sample/ZRN.VHX"), false},
      {"sample corpus", kSampleCorpus, path("Sample/ZRN.VHX"), true},
      {"neither", 0, "", false},
      {"neither either", -1, "", false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(builtInDatasetPath(c.sampleChoice), c.file) << c.what;
    QFile::remove(c.file);
    if (c.present) writeFile(QDir(folder()).relativeFilePath(c.file), "Home\r\n");
    QDir::setCurrent(start);
    prompts().clear();
    const QString got = prepareBuiltInDataset(c.sampleChoice);
    EXPECT_EQ(got, c.present ? c.file : QString()) << c.what;
    EXPECT_EQ(QDir::currentPath(), QDir(c.present ? QFileInfo(c.file).absolutePath() : start).canonicalPath()) << c.what;
    const bool told = !c.present && !c.file.isEmpty();
    ASSERT_EQ(prompts().messages.size(), told ? 1 : 0) << c.what;
    if (told) {
      EXPECT_EQ(prompts().messages[0].text, "Cannot locate the following program/file:\r\n\r\n" + c.file +
                                                "\r\n\r\nCheck the path before the name and see whether\r\n"
                                                "the program/file exists on your hard disk.");
    }
  }
}

}  // namespace
}  // namespace vh::corpus
