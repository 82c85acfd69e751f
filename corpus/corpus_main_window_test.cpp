#include "corpus/corpus_main_window.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include "common/platform/text_control.h"
#include <QTreeWidget>

#include "common/testing/program_folder_fixture.h"
#include "corpus/ask_load_dialog.h"
#include "corpus/recent_corpora_window.h"

namespace vh::corpus {
namespace {

class CorpusMainWindowTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    const QString from = QStringLiteral(VH_SOURCE_DIR "/sample");
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString f = it.next();
      const QString to = path("Sample/" + QDir(from).relativeFilePath(f));
      QDir().mkpath(QFileInfo(to).path());
      QFile::copy(f, to);
    }
    QFile::copy(QStringLiteral(VH_SOURCE_DIR "/DUMMY.RTF"), path("DUMMY.RTF"));
    AskLoadDialog::setRunner([this](AskLoadDialog &d) {
      ++askLoadShown;
      if (askLoad) askLoad(d);
    });
    setFileDialogRunner([this](const FileDialogAsk &ask) {
      asked << ask;
      return dialogAnswer;
    });
    RecentCorporaWindow::setRunner([this](RecentCorporaWindow &window) {
      ++recentShown;
      if (recentAnswer) recentAnswer(window);
    });
  }
  void TearDown() override {
    RecentCorporaWindow::setRunner({});
    setFileDialogRunner({});
    AskLoadDialog::setRunner({});
    ProgramFolderTest::TearDown();
  }
  void startOnSample(CorpusMainWindow &w) {
    w.runImageViewer = [this](const QString &f) { viewed << f; };
    w.runSoundPlayer = [this](const QString &f) { played << f; };
    w.startUp({path("Sample/Sample.VHX")});
  }
  QList<FileDialogAsk> asked;
  QStringList dialogAnswer, viewed, played;
  std::function<void(AskLoadDialog &)> askLoad;  // none: Esc
  int askLoadShown = 0;
  std::function<void(RecentCorporaWindow &)> recentAnswer;  // none: Exit
  int recentShown = 0;
};

TEST_F(CorpusMainWindowTest, StartsOnTheSampleAndShowsEachNodeAtAClick) {
  CorpusMainWindow w;
  startOnSample(w);
  EXPECT_EQ(w.NodeCount, 18);
  EXPECT_EQ(w.tree()->topLevelItemCount(), 1);
  EXPECT_EQ(w.tree()->topLevelItem(0)->childCount(), 4);
  EXPECT_EQ(w.fileList()->count(), 18);
  EXPECT_EQ(w.fileList()->item(2)->text(), "        A letter from the harbour (1901)");
  EXPECT_EQ(w.currentCorpus(), path("Sample/Sample.VHX"));
  EXPECT_EQ(w.HonourHomeDirectory, 0);
  // Node 1 is a heading: its placeholder is shown.
  EXPECT_EQ(w.selectedNode(), 1);
  EXPECT_EQ(w.NodeFilePath, path("DUMMY.RTF"));
  EXPECT_TRUE(w.textPane()->text().contains("This node is a heading"));
  EXPECT_EQ(w.windowTitle(), path("Sample/Sample.VHX"));
  // Settings file missing on a first run: said once, nothing else.
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));

  struct Case {
    int node;
    QString expect;
  };
  const Case texts[] = {
      {3, "<T A letter from the harbour>"},
      {4, "<T A reply from town>"},  // listed in another letter case, RTF
      {4, "a blue one"},
      {9, "The village printing press"},
      {15, "<A Ilse Brandt>"},
  };
  for (const Case &c : texts) {
    w.clickNode(c.node);
    EXPECT_TRUE(w.textPane()->text().contains(c.expect)) << c.node << " " << c.expect.toStdString();
    EXPECT_EQ(w.Shown, ShownKind::Text);
    EXPECT_EQ(w.ActivePane, 2);
  }
  EXPECT_EQ(w.NodeFilePath, path("Sample/notes/travel_postcard.txt"));

  w.clickNode(17);
  EXPECT_EQ(w.Shown, ShownKind::Picture);
  EXPECT_EQ(viewed, QStringList({path("Sample/media/harbour.png")}));
  w.clickNode(18);
  EXPECT_EQ(w.Shown, ShownKind::Sound);
  EXPECT_EQ(played, QStringList({path("Sample/media/ferry_horn.wav")}));
  EXPECT_FALSE(w.pictureView()->pixmap().isNull());
  EXPECT_EQ(prompts().messages.size(), 1);
}

TEST_F(CorpusMainWindowTest, ConfirmedExitWritesSettingsAndRecentList) {
  {
    CorpusMainWindow w;
    startOnSample(w);
    w.recent.add(w.currentCorpus());
    int asks = 0;
    w.confirmExit = [&] { return ++asks == 2; };
    EXPECT_FALSE(w.close());  // declined: nothing written
    EXPECT_FALSE(QFile::exists(path("Varnholt.INI")));
    EXPECT_FALSE(QFile::exists(path("Varnholt.rec")));
    EXPECT_TRUE(w.close());
  }
  const QByteArray ini = readFile("Varnholt.INI");
  EXPECT_EQ(ini.count("\r\n"), 512);
  EXPECT_EQ(ini.count('\n'), 512);
  const QList<QByteArray> lines = ini.split('\n');
  EXPECT_EQ(lines[108], path("Sample/Sample.VHX").toUtf8() + "\r");
  EXPECT_EQ(lines[54], "Times New Roman\r");  // the dataset's font
  EXPECT_TRUE(readFile("Varnholt.rec").startsWith(QByteArray(path("Sample/Sample.VHX").toUtf8() + " | ")));

  // The next start reads them back.
  prompts().clear();
  CorpusMainWindow again;
  again.startUp({});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(again.currentCorpus(), path("Sample/Sample.VHX"));
  EXPECT_EQ(again.recent.entries().size(), 1);
  EXPECT_TRUE(again.NothingLoaded);
}

TEST_F(CorpusMainWindowTest, CommandLinePaths) {
  QDir::setCurrent(path("Sample"));
  {
    CorpusMainWindow w;
    w.startUp({"Sample.VHX"});  // relative to the folder the program started in
    EXPECT_EQ(w.currentCorpus(), path("Sample/Sample.VHX"));
    EXPECT_EQ(w.NodeCount, 18);
  }
  QDir().mkpath(path("With Blank"));
  QFile::copy(path("Sample/Sample.VHX"), path("With Blank/Set.vhx"));
  {
    CorpusMainWindow w;
    w.startUp({"\"" + path("With Blank/Set.vhx") + "\""});
    EXPECT_EQ(w.currentCorpus(), path("With Blank/Set.vhx"));
  }
  prompts().clear();
  CorpusMainWindow missing;
  missing.startUp({path("nothing.vhx")});
  EXPECT_TRUE(missing.NothingLoaded);
  EXPECT_EQ(missing.NodeCount, 0);
  EXPECT_EQ(prompts().messages.last().text, "Cannot find this file: \r\n\r\n" + path("nothing.vhx"));
}

TEST_F(CorpusMainWindowTest, FailedLoadChangesNeitherCaptionNorCurrentCorpusNorRecentList) {
  CorpusMainWindow w;
  startOnSample(w);
  w.clickNode(3);
  const QString caption = w.windowTitle();
  prompts().clear();
  dialogAnswer = {path("gone.vhx")};
  w.openDatasetAnew();
  EXPECT_EQ(w.windowTitle(), caption);
  EXPECT_EQ(w.currentCorpus(), path("Sample/Sample.VHX"));
  EXPECT_TRUE(w.recent.entries().isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("gone.vhx")));

  dialogAnswer = {path("Sample/Sample.VHX")};
  w.openDatasetAnew();
  ASSERT_EQ(w.recent.entries().size(), 1);
  EXPECT_EQ(asked.last().title, "Select a file to load");
  EXPECT_EQ(asked.last().filter, "Dataset files (*.vhx)|*.vhx|All files (*.*)|*.*");
}

TEST_F(CorpusMainWindowTest, EmptyNodeTablesNeverBreakAnything) {
  CorpusMainWindow w;
  w.startUp({});
  w.firstActivation();  // the file dialog is cancelled
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(w.NodeCount, 0);
  w.openDataset();  // Ctrl+O, then Cancel
  EXPECT_EQ(w.NodeCount, 0);
  w.showNodeFile(1);
  w.clickNode(1);
  EXPECT_EQ(w.selectedNode(), 0);

  writeFile("Empty.vhx", QByteArray("$\r\n").repeated(11));
  dialogAnswer = {path("Empty.vhx")};
  EXPECT_TRUE(w.loadDataset(true, false));
  EXPECT_EQ(w.NodeCount, 0);
  EXPECT_EQ(w.tree()->topLevelItemCount(), 0);
  EXPECT_EQ(w.windowTitle(), path("Empty.vhx"));
}

TEST_F(CorpusMainWindowTest, MissingNodeFileAsksWhetherToGoOn) {
  writeFile("Odd.vhx", QByteArray("$\r\n").repeated(11) + "Root\r\nmissing.txt\r\n***\r\n");
  CorpusMainWindow w;
  w.startUp({path("Odd.vhx")});
  ASSERT_GE(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages.last().text,
            "No file to match: \r\n\r\n" + path("missing.txt") + "\r\n\r\nCurrent directory: \r\n\r\n" + folder() +
                "\r\n\r\nContinue with search ?\r\n\r\n");
  EXPECT_EQ(w.ContinueSearch, 1);
  EXPECT_TRUE(w.textPane()->text().contains("No file is associated with this node."));
  prompts().queueAnswer(mb::No);
  w.showNodeFile(1);
  EXPECT_EQ(w.ContinueSearch, 0);
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

TEST_F(CorpusMainWindowTest, TreeCommandsOnTheSample) {
  CorpusMainWindow w;
  startOnSample(w);
  EXPECT_EQ(w.ExpansionLevel, 3);
  w.expandOneLevel();
  EXPECT_EQ(w.ExpansionLevel, 3);
  w.collapseOneLevel();
  EXPECT_EQ(w.ExpansionLevel, 2);
  EXPECT_TRUE(w.tree()->topLevelItem(0)->isExpanded());
  EXPECT_FALSE(w.tree()->topLevelItem(0)->child(0)->isExpanded());

  w.ActivePane = 1;
  prompts().queueInput(QString("printing"));
  w.findStringInTree();
  EXPECT_EQ(w.selectedNode(), 9);
  EXPECT_TRUE(w.textPane()->text().contains("village printing press"));
  w.ActivePane = 1;
  prompts().queueInput(QString("printing"));
  w.findStringInTree();
  EXPECT_EQ(prompts().messages.last().text, "No (further) find for:\r\n\r\n\"printing\"\r\n");
  EXPECT_EQ(prompts().inputs.last().prompt, "Enter string to find in tree.");

  w.clickNode(6);  // Essays: four texts
  w.showBranchSize();
  EXPECT_EQ(prompts().messages.last().text, "No. of files in this branch:  4\t");

  w.toggleTreeListDisplay();
  EXPECT_EQ(w.FileDisplayMode, 1);
  EXPECT_EQ(w.fileList()->currentRow(), 5);
  w.fileList()->setCurrentRow(2);
  EXPECT_TRUE(w.textPane()->text().contains("A letter from the harbour"));
  w.toggleTreeListDisplay();
  w.toggleTreeListDisplay();
  EXPECT_EQ(w.FileDisplayMode, 0);
  EXPECT_EQ(w.selectedNode(), 3);
}

TEST_F(CorpusMainWindowTest, DirectLoadAndSavingTheListAsADataset) {
  CorpusMainWindow w;
  w.startUp({});
  const QString letters = path("Sample/letters");
  dialogAnswer = {letters + "/harbour_letter.txt", letters + "/garden_note.txt"};
  w.DirectLoadMode = 1;
  EXPECT_FALSE(w.loadDataset(true, false));
  EXPECT_EQ(asked.last().title, "Select file(s) to load");
  EXPECT_EQ(w.NodeCount, 2);
  EXPECT_EQ(w.FileDisplayMode, 1);
  EXPECT_EQ(w.fileList()->item(1)->text(), "garden_note.txt");
  EXPECT_TRUE(w.textPane()->text().contains("A letter from the harbour"));

  prompts().clear();
  dialogAnswer = {path("elsewhere.vhx")};
  int tries = 0;
  setFileDialogRunner([&](const FileDialogAsk &ask) {
    asked << ask;
    return ++tries == 1 ? QStringList{path("elsewhere.vhx")} : QStringList{letters + "/two.words.vhx"};
  });
  w.saveListToDisk();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text,
            "You must save the file list to the folder containing the text files.\r\n\r\nText file folder:   " + letters + "\r\n");
  EXPECT_EQ(asked.last().title, "Specify a name for the file to be saved");
  EXPECT_EQ(prompts().messages[1].text,
            "The names of the current set of texts has been saved as the following dataset file:\t\r\n\r\n\ttwo.vhx\r\n\r\n"
            "This can be used in future to load your set of texts again.");
  const QByteArray written = readFile(letters + "/two.words.vhx");
  EXPECT_TRUE(written.contains(QByteArray(QByteArray("two\r\nDUMMY.RTF\r\n***\r\n;\r\n    ") + (letters + "/harbour_letter.txt").toUtf8())));
  EXPECT_EQ(w.LastDatasetName, "two");
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// VH_SCREENSHOT=<file.png> keeps a picture of the window on the sample.
TEST_F(CorpusMainWindowTest, PictureOfTheWindowOnTheSample) {
  const QString out = qEnvironmentVariable("VH_SCREENSHOT");
  if (out.isEmpty()) GTEST_SKIP() << "VH_SCREENSHOT not set";
  CorpusMainWindow w;
  startOnSample(w);
  w.resize(1100, 680);
  w.show();
  w.clickNode(4);
  QApplication::processEvents();
  ASSERT_TRUE(w.grab().save(out));
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

TEST_F(CorpusMainWindowTest, LoadChoiceAtTheFirstActivation) {
  CorpusMainWindow w;
  w.settings.set(line::CurrentCorpus, path("Sample/Sample.VHX"));
  w.startUp({});
  QString shownExists;
  askLoad = [&](AskLoadDialog &d) {
    shownExists = d.existsText();
    d.lastSessionButton()->click();
  };
  w.firstActivation();
  EXPECT_EQ(shownExists, "YES");
  EXPECT_TRUE(asked.isEmpty());  // no file dialog for the last session's corpus
  EXPECT_EQ(w.NodeCount, 18);
  EXPECT_EQ(w.BaseFolder, path("Sample"));

  // Esc: the previous choice stands and the file dialog follows.
  askLoad = nullptr;
  w.openDataset();
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(w.NodeCount, 0);

  // The recent list: no file dialog here.
  askLoad = [](AskLoadDialog &d) { d.recentButton()->click(); };
  w.openDatasetAnew();
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(w.StartChoice, -1);
  EXPECT_EQ(w.currentCorpus(), "");
  EXPECT_EQ(recentShown, 1);  // the recent corpora list came up and was left

  // A last corpus that is gone cannot be chosen.
  AskLoadDialog gone(path("gone.vhx"));
  EXPECT_EQ(gone.existsText(), "NO");
  EXPECT_FALSE(gone.lastSessionButton()->isEnabled());
  EXPECT_EQ(askLoadShown, 3);
}

}  // namespace
}  // namespace vh::corpus
