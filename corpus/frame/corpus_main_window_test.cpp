#include "corpus/frame/corpus_main_window.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QTextDocument>
#include <QTextEdit>

#include "common/core/date_stamp_window.h"
#include "common/core/launcher.h"
#include <QUrl>
#include <sys/resource.h>
#include <fcntl.h>
#include <unistd.h>

#include <QAction>
#include <QImage>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "common/platform/system/positional_settings.h"
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "common/platform/widgets/text_control.h"
#include <QTreeWidget>

#include "common/datasets/dataset.h"
#include "common/testing/program_folder_fixture.h"
#include "common/platform/system/test_write_limit.h"
#include "corpus/frame/test_corpus_main_window.h"

#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/clock_window.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/frame/ask_load_dialog.h"
#include "corpus/frame/copy_tree_window.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/node_tree.h"
#include "corpus/frame/recent_corpora_window.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {
namespace {

using test::AddressSpaceLimit;

TEST_F(CorpusMainWindowTest, StartsOnTheSampleAndShowsEachNodeAtAClick) {
  CorpusMainWindow w;
  startOnSample(w);
  EXPECT_EQ(w.NodeCount, 18);
  EXPECT_EQ(w.tree()->topLevelItemCount(), 1);
  EXPECT_EQ(w.tree()->topLevelItem(0)->childCount(), 4);
  EXPECT_EQ(w.fileList()->count(), 18);
  EXPECT_EQ(w.fileList()->item(2)->text(), "        A letter from the harbour (1901)");
  EXPECT_EQ(w.currentCorpus(), path("Sample/ZRN.VHX"));
  EXPECT_EQ(w.HonourHomeDirectory, 0);
  // Node 1 is a heading: its placeholder is shown.
  EXPECT_EQ(w.selectedNode(), 1);
  EXPECT_EQ(w.NodeFilePath, path("DUMMY.RTF"));
  EXPECT_TRUE(w.textPane()->text().contains("This node is a heading"));
  EXPECT_EQ(w.windowTitle(), path("Sample/ZRN.VHX"));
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
    // The text is loaded, but the click leaves the tree the pane in use.
    EXPECT_EQ(w.ActivePane, 1);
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

// Without the image viewer and the sound player installed, a picture or a
// sound node says so rather than asking the user to check the disk.
TEST_F(CorpusMainWindowTest, PictureAndSoundNodesWithoutTheirProgramsSaySo) {
  CorpusMainWindow w;
  w.startUp({path("Sample/ZRN.VHX")});
  for (int node : {17, 18}) {
    prompts().messages.clear();
    w.clickNode(node);
    ASSERT_EQ(prompts().messages.size(), 1) << node;
    EXPECT_EQ(prompts().messages[0].text, "This option is not available in the Varnholt suite.") << node;
  }
  EXPECT_EQ(w.Shown, ShownKind::Sound);
}

// The image viewer and the sound player are looked for as every sibling
// program is: one that lies beside the corpus program is started from there.
TEST_F(CorpusMainWindowTest, PictureAndSoundNodesFindTheirProgramsBesideTheCorpusProgram) {
  const QString viewer = writeFile("PixelGlance", "#!/bin/sh\n");
  const QString player = writeFile("ToneCue", "#!/bin/sh\n");
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  CorpusMainWindow w;
  w.startUp({path("Sample/ZRN.VHX")});
  prompts().messages.clear();
  w.clickNode(17);
  w.clickNode(18);
  setProgramStarter({});
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[0].program, viewer);
  EXPECT_EQ(started[0].arguments, QStringList{path("Sample/media/harbour.png")});
  EXPECT_EQ(started[1].program, player);
  EXPECT_EQ(started[1].arguments, QStringList{path("Sample/media/ferry_horn.wav")});
}

// A dBASE table node hands its table to the database window, which says
// it is not available until it exists.
TEST_F(CorpusMainWindowTest, ATableNodeGoesToTheDatabaseWindow) {
  writeFile("Sample/media/birds.dbf", "table");
  writeFile("Sample/ZRN.VHX", readFile("Sample/ZRN.VHX") + "    Birds\r\nmedia\\birds.dbf\r\n***\r\n");
  CorpusMainWindow w;
  startOnSample(w);
  ASSERT_EQ(w.NodeCount, 19);
  prompts().messages.clear();
  w.clickNode(19);
  EXPECT_EQ(w.Shown, ShownKind::Table);
  EXPECT_EQ(w.CurrentDbPath, path("Sample/media/birds.dbf"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This option is not available in the Varnholt suite.");
  QString shown;
  CorpusCommands::shared().provide(QStringLiteral("ShowNodeTable"), [&] { shown = w.CurrentDbPath; });
  w.clickNode(19);
  CorpusCommands::shared().clearProvided();
  EXPECT_EQ(shown, path("Sample/media/birds.dbf"));
}

// A settings file that cannot be read, or one far larger than any, holds
// the user's settings: the exit says it cannot save it and leaves it.
TEST_F(CorpusMainWindowTest, SettingsThatCouldNotBeReadWholeAreLeftAsTheyAreAtExit) {
  QByteArray large("\r\n\r\n");
  large += QByteArray(PositionalSettings::kMaxFileBytes, 'x');
  for (const bool link : {true, false}) {
    QFile::remove(path("Varnholt.INI"));
    if (link)
      ASSERT_TRUE(QFile::link("/proc/self/mem", path("Varnholt.INI")));
    else
      writeFile("Varnholt.INI", large);
    {
      CorpusMainWindow w;
      startOnSample(w);
      prompts().clear();
      w.confirmExit = [] { return true; };
      EXPECT_TRUE(w.close());
    }
    QStringList told;
    for (const auto &m : prompts().messages)
      if (m.text.contains("could not be read when the program started")) told << m.text;
    EXPECT_EQ(told.size(), 1) << link;
    if (link)
      EXPECT_EQ(QFileInfo(path("Varnholt.INI")).symLinkTarget(), "/proc/self/mem");
    else
      EXPECT_EQ(readFile("Varnholt.INI"), large);
  }
}

// The search history and the COCOA header list are written at the exit; one
// the disk takes only part of leaves the list as it was.
TEST_F(CorpusMainWindowTest, ExitPastAWriteLimitLeavesTheSearchHistoryAndCocoaListAsTheyWere) {
  const QByteArray history = "old search\r";
  const QByteArray cocoa = "<old header>\r\n";
  writeFile("VH_RetrieveHistory.lst", history);
  writeFile("COCOA.LST", cocoa);
  {
    CorpusMainWindow w;
    startOnSample(w);
    for (int i = 0; i < 20; ++i) w.settings.searchHistory += "a search made before the exit " + QString::number(i) + '\r';
    for (int i = 1; i < 10; ++i) w.settings.cocoaHeaders[i] = "<a header of the corpus " + QString::number(i) + '>';
    prompts().clear();
    w.confirmExit = [] { return true; };
    const test::WriteLimit limit(40);
    ASSERT_TRUE(limit.active());
    EXPECT_TRUE(w.close());
  }
  EXPECT_EQ(readFile("VH_RetrieveHistory.lst"), history);
  EXPECT_EQ(readFile("COCOA.LST"), cocoa);
  QStringList failed;
  for (const auto &m : prompts().messages)
    if (m.text.startsWith("Cannot save this file :")) failed << m.text;
  EXPECT_TRUE(failed.join(' ').contains("VH_RetrieveHistory.lst")) << failed.join('|').toStdString();
  EXPECT_TRUE(failed.join(' ').contains("COCOA.LST")) << failed.join('|').toStdString();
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
  EXPECT_EQ(lines[108], path("Sample/ZRN.VHX").toUtf8() + "\r");
  EXPECT_EQ(lines[54], "Times New Roman\r");  // the dataset's font
  EXPECT_TRUE(readFile("Varnholt.rec").startsWith(QByteArray(path("Sample/ZRN.VHX").toUtf8() + " | ")));

  // The next start reads them back.
  prompts().clear();
  CorpusMainWindow again;
  again.startUp({});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(again.currentCorpus(), path("Sample/ZRN.VHX"));
  EXPECT_EQ(again.recent.entries().size(), 1);
  EXPECT_TRUE(again.NothingLoaded);
}

TEST_F(CorpusMainWindowTest, CommandLinePaths) {
  QDir::setCurrent(path("Sample"));
  {
    CorpusMainWindow w;
    w.startUp({"ZRN.VHX"});  // relative to the folder the program started in
    EXPECT_EQ(w.currentCorpus(), path("Sample/ZRN.VHX"));
    EXPECT_EQ(w.NodeCount, 18);
  }
  QDir().mkpath(path("With Blank"));
  QFile::copy(path("Sample/ZRN.VHX"), path("With Blank/Set.vhx"));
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
  EXPECT_EQ(w.currentCorpus(), path("Sample/ZRN.VHX"));
  EXPECT_TRUE(w.recent.entries().isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("gone.vhx")));

  dialogAnswer = {path("Sample/ZRN.VHX")};
  w.openDatasetAnew();
  ASSERT_EQ(w.recent.entries().size(), 1);
  EXPECT_EQ(asked.last().title, "Select a file to load");
  EXPECT_EQ(asked.last().filter, "Dataset files (*.vhx)|*.vhx|All files (*.*)|*.*");
}

TEST_F(CorpusMainWindowTest, EmptyNodeTablesNeverBreakAnything) {
  CorpusMainWindow w;
  w.startUp({});
  w.settings.set(line::NoHelpTips, 1);
  w.firstActivation();  // the file dialog is cancelled
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(w.NodeCount, 0);
  w.openDataset();  // Ctrl+O, then Cancel
  EXPECT_EQ(w.NodeCount, 0);
  w.showNodeFile(1);
  w.clickNode(1);
  EXPECT_EQ(w.selectedNode(), 0);

  // A dataset without nodes is no dataset: said, and nothing changes.
  writeFile("Empty.vhx", QByteArray("$\r\n").repeated(11));
  dialogAnswer = {path("Empty.vhx")};
  const QString title = w.windowTitle();
  prompts().messages.clear();
  EXPECT_FALSE(w.loadDataset(true, false));
  EXPECT_EQ(w.NodeCount, 0);
  EXPECT_EQ(w.tree()->topLevelItemCount(), 0);
  EXPECT_EQ(w.windowTitle(), title);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The following file you have chosen is not a dataset."));
}

// A disk image or film chosen by mistake is told to be no dataset from its
// first bytes: it is never read whole, which would take more memory than the
// program may have.
TEST_F(CorpusMainWindowTest, ALargeBinaryFileIsNoDatasetAndIsNotReadWhole) {
  CorpusMainWindow w;
  startOnSample(w);
  QFile big(path("image.vhx"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(qint64(768) << 20));  // sparse: zero bytes throughout
  big.close();
  dialogAnswer = {path("image.vhx")};
  prompts().messages.clear();
  askLoad = [](AskLoadDialog &d) { d.selectButton()->click(); };
  {
    const AddressSpaceLimit limit(qint64(256) << 20);
    ASSERT_TRUE(limit.active());
    w.menuAction(QStringLiteral("&Open a dataset"))->trigger();
  }
  QFile::remove(path("image.vhx"));
  EXPECT_EQ(w.NodeCount, 18);
  EXPECT_EQ(w.currentCorpus(), path("Sample/ZRN.VHX"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The following file you have chosen is not a dataset."));
}

// A dataset from an old editor may end in the end-of-file mark Ctrl+Z, which
// Windows' text reading took as the file's end: it opens with every node.
TEST_F(CorpusMainWindowTest, ADatasetEndingInTheEndOfFileMarkOpensWhole) {
  CorpusMainWindow w;
  startOnSample(w);
  const QByteArray dataset = QByteArray("$\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nCourier New\r\n9\r\n90\r\n"
                                        "***\r\n3\r\n1\r\nOld\r\nDUMMY.RTF\r\n***\r\n    Letter\r\n"
                                        "letters/harbour_letter.txt\r\n***");
  for (const QByteArray &end : {QByteArray("\r\n\x1a"), QByteArray("\x1a"), QByteArray("\r\n\x1a\x1a")}) {
    writeFile("Sample/old.vhx", dataset + end);
    dialogAnswer = {path("Sample/old.vhx")};
    prompts().messages.clear();
    askLoad = [](AskLoadDialog &d) { d.selectButton()->click(); };
    w.menuAction(QStringLiteral("&Open a dataset"))->trigger();
    EXPECT_TRUE(prompts().messages.isEmpty()) << end.size();
    ASSERT_EQ(w.NodeCount, 2) << end.size();
    EXPECT_EQ(w.currentCorpus(), path("Sample/old.vhx"));
    EXPECT_EQ(w.NodeTable_.at(2).Extra, "***") << end.size();
    w.clickNode(2);
    EXPECT_TRUE(w.textPane()->text().contains("A letter from the harbour")) << end.size();
  }
  // Anywhere else it is a control byte that no dataset holds.
  writeFile("Sample/old.vhx", dataset + "\r\n\x1a\r\n;\r\n");
  prompts().messages.clear();
  w.menuAction(QStringLiteral("&Open a dataset"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The following file you have chosen is not a dataset."));
}

// A file chosen by mistake (empty, binary, random bytes) is no dataset:
// the user is told and the corpus on show stays; so does a cancelled
// choice.
TEST_F(CorpusMainWindowTest, AFileThatIsNoDatasetOrACancelKeepsTheCorpus) {
  CorpusMainWindow w;
  startOnSample(w);
  ASSERT_EQ(w.NodeCount, 18);
  const QString title = w.windowTitle();
  QByteArray random;
  quint32 x = 7;
  for (int i = 0; i < 3000; ++i) random.append(char((x = x * 1664525u + 1013904223u) >> 24));
  const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const struct {
    const char *name;
    QByteArray bytes;
  } files[] = {{"empty.vhx", ""}, {"random.vhx", random}, {"picture.vhx", png}};
  for (const auto &f : files) {
    writeFile(f.name, f.bytes);
    dialogAnswer = {path(f.name)};
    prompts().messages.clear();
    askLoad = [](AskLoadDialog &d) { d.selectButton()->click(); };
    w.menuAction(QStringLiteral("&Open a dataset"))->trigger();
    EXPECT_EQ(w.NodeCount, 18) << f.name;
    EXPECT_EQ(w.tree()->topLevelItemCount(), 1) << f.name;
    EXPECT_EQ(w.windowTitle(), title) << f.name;
    EXPECT_EQ(w.currentCorpus(), path("Sample/ZRN.VHX")) << f.name;
    ASSERT_EQ(prompts().messages.size(), 1) << f.name;
    EXPECT_EQ(prompts().messages[0].text, "The following file you have chosen is not a dataset.\r\n\r\n" +
                                              path(f.name) +
                                              "\r\n\r\nIt is empty, holds no nodes or is not a text file; "
                                              "the corpus shown stays loaded.");
  }
  // Esc in the load choice, then Cancel in the file dialog.
  askLoad = nullptr;
  dialogAnswer = {};
  prompts().messages.clear();
  w.menuAction(QStringLiteral("&Open a dataset"))->trigger();
  EXPECT_EQ(w.NodeCount, 18);
  EXPECT_EQ(w.tree()->topLevelItemCount(), 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Loading texts directly, cancelled: the dataset stays, and so does its
  // tree display.
  w.menuAction(QStringLiteral("&Load text file(s) directly"))->trigger();
  EXPECT_EQ(w.NodeCount, 18);
  EXPECT_EQ(w.DirectLoadMode, 0);
  EXPECT_EQ(w.FileDisplayMode, 0);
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

// A text whose name holds a line break, or a dataset name that would read
// as a comment, would shift every later node of the dataset: nothing is
// written and the user is told which name.
TEST_F(CorpusMainWindowTest, SavingTheListRefusesNamesThatCannotStandAsDatasetLines) {
  CorpusMainWindow w;
  w.startUp({});
  const QString broken = writeFile("two\nlines.txt", "text");
  const QString plain = path("Sample/letters/harbour_letter.txt");
  dialogAnswer = {plain, broken};
  w.DirectLoadMode = 1;
  w.loadDataset(true, false);
  ASSERT_EQ(w.NodeCount, 2);
  prompts().clear();
  asked.clear();
  w.menuAction("&Save list of files to dataset")->trigger();
  EXPECT_TRUE(asked.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "The file \"" + broken + "\" cannot be an item of a dataset: its name holds a line break.");

  const QString letters = path("Sample/letters");
  dialogAnswer = {plain};
  w.DirectLoadMode = 1;
  w.loadDataset(true, false);
  ASSERT_EQ(w.NodeCount, 1);
  prompts().clear();
  int tries = 0;
  setFileDialogRunner([&](const FileDialogAsk &ask) {
    asked << ask;
    return ++tries == 1 ? QStringList{letters + "/;hidden.vhx"} : QStringList{};
  });
  w.menuAction("&Save list of files to dataset")->trigger();
  EXPECT_EQ(tries, 2);  // asked again, then cancelled
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "The dataset's name \";hidden\" cannot be its top item's label.");
  EXPECT_FALSE(QFileInfo::exists(letters + "/;hidden.vhx"));
}

TEST_F(CorpusMainWindowTest, TextsLoadedDirectlyCanBeCheckedInTheFileList) {
  // The searches over checked files take their checks from the list, also
  // when its texts were loaded without a dataset.
  CorpusMainWindow w;
  w.startUp({});
  const QString letters = path("Sample/letters");
  dialogAnswer = {letters + "/harbour_letter.txt", letters + "/garden_note.txt"};
  w.menuAction("&Load text file(s) directly")->trigger();
  ASSERT_EQ(w.DirectLoadMode, 1);
  ASSERT_EQ(w.fileList()->count(), 2);
  for (int i = 0; i < 2; ++i) {
    const QListWidgetItem *item = w.fileList()->item(i);
    EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable) << i;
    EXPECT_EQ(item->data(Qt::CheckStateRole), QVariant(Qt::Unchecked)) << i;
  }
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
  EXPECT_EQ(asked.last().title, "Save file list to disk");
  EXPECT_EQ(prompts().messages[1].text,
            "The names of the current set of texts has been saved as the following dataset file:\t\r\n\r\n\ttwo.vhx\r\n\r\n"
            "This can be used in future to load your set of texts again.");
  const QByteArray written = readFile(letters + "/two.words.vhx");
  EXPECT_TRUE(written.contains(QByteArray(QByteArray("two\r\nDUMMY.RTF\r\n***\r\n;\r\n    ") + (letters + "/harbour_letter.txt").toUtf8())));
  EXPECT_EQ(w.LastDatasetName, "two");
}

// Each text of the list is named by its path: a path the dataset reader
// takes for a heading ("DUMMY.RTF" at its end in any case or within it,
// "***") or a name whose bytes are not valid UTF-8, which leads to no file,
// would vanish from the dataset, so the list is not saved and the text is
// named; others are saved.
TEST_F(CorpusMainWindowTest, AListHoldingATextTheDatasetWouldLoseIsNotSaved) {
  const struct {
    const char *folder;
    const char *name;
    bool refused;
  } cases[] = {{"f1", "Crash_test_dummy.rtf", true}, {"f2", "DUMMY.RTF.txt", true}, {"f3/x***y", "a.txt", true},
               {"f4", "bad\xffname.txt", true},     {"f5", "dummy.rtf.txt", false}, {"f6", "a**b.txt", false}};
  CorpusMainWindow w;
  w.startUp({});
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = path(QString::fromLatin1(c.folder));
    const QString good = writeFile(QString::fromLatin1(c.folder) + "/good.txt", "good");
    const QByteArray raw = QFile::encodeName(folder) + '/' + c.name;
    {
      const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
      ASSERT_GE(fd, 0);
      ::close(fd);
    }
    // The name as the file dialog gives it.
    const QString odd = QFile::decodeName(raw);
    dialogAnswer = {odd, good};
    w.menuAction("&Load text file(s) directly")->trigger();
    ASSERT_EQ(w.NodeCount, 2);
    prompts().clear();
    asked.clear();
    const QString set = folder + "/set.vhx";
    dialogAnswer = {set};
    w.menuAction("&Save list of files to dataset")->trigger();
    EXPECT_EQ(QFileInfo::exists(set), !c.refused);
    ASSERT_EQ(prompts().messages.size(), 1);
    if (c.refused) {
      EXPECT_TRUE(asked.isEmpty()) << "refused before the save dialog";
      EXPECT_TRUE(prompts().messages[0].text.startsWith("The file \"" + QDir::toNativeSeparators(odd) + "\" cannot "))
          << prompts().messages[0].text.toStdString();
      continue;
    }
    const DatasetContent d = parseDataset(readFile(set), ";", "/p/DUMMY.RTF");
    ASSERT_EQ(d.nodes.size(), 3);
    EXPECT_FALSE(d.nodes[1].Heading);
    EXPECT_EQ(d.nodes[1].FileName, odd);
  }
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

TEST_F(CorpusMainWindowTest, LoadChoiceAtTheFirstActivation) {
  CorpusMainWindow w;
  w.settings.set(line::CurrentCorpus, path("Sample/ZRN.VHX"));
  w.startUp({});
  QString shownExists;
  askLoad = [&](AskLoadDialog &d) {
    shownExists = d.existsText();
    d.lastSessionButton()->click();
  };
  w.settings.set(line::NoHelpTips, 1);
  w.firstActivation();
  EXPECT_EQ(shownExists, "YES");
  EXPECT_TRUE(asked.isEmpty());  // no file dialog for the last session's corpus
  EXPECT_EQ(w.NodeCount, 18);
  EXPECT_EQ(w.BaseFolder, path("Sample"));

  // Esc: the previous choice stands and the file dialog follows; cancelled,
  // the corpus stays.
  askLoad = nullptr;
  w.openDataset();
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(w.NodeCount, 18);

  // The recent list: no file dialog here.
  askLoad = [](AskLoadDialog &d) { d.recentButton()->click(); };
  w.openDatasetAnew();
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(w.StartChoice, -1);
  // Left without a choice, the corpus on show stays the current one.
  EXPECT_EQ(w.currentCorpus(), path("Sample/ZRN.VHX"));
  EXPECT_EQ(recentShown, 1);  // the recent corpora list came up and was left

  // A last corpus that is gone cannot be chosen.
  AskLoadDialog gone(path("gone.vhx"));
  EXPECT_EQ(gone.existsText(), "NO");
  EXPECT_FALSE(gone.lastSessionButton()->isEnabled());
  EXPECT_EQ(askLoadShown, 3);
}

// A last corpus whose name does not end in ".vhx" is taken as one text to
// load directly; when its name shows it is a dataset after all, it is
// opened as one, without a file dialog the user did not ask for.
TEST_F(CorpusMainWindowTest, ALastSessionDatasetWithAnotherEndingOpensWithoutAFileDialog) {
  ASSERT_TRUE(QFile::copy(path("Sample/ZRN.VHX"), path("Sample/ZRN.vhx.saved")));
  CorpusMainWindow w;
  w.settings.set(line::CurrentCorpus, path("Sample/ZRN.vhx.saved"));
  w.settings.set(line::NoHelpTips, 1);
  w.startUp({});
  askLoad = [](AskLoadDialog &d) { d.lastSessionButton()->click(); };
  w.firstActivation();
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_EQ(w.NodeCount, 18);
  EXPECT_EQ(w.DirectLoadMode, 0);
  EXPECT_EQ(w.currentCorpus(), path("Sample/ZRN.vhx.saved"));
}

// With the load choice switched off in the settings, Ctrl+O goes straight
// to the file dialog, but the tool-bar button and the side bar's "Open a
// corpus" still show the choice, and it stays on afterwards.
TEST_F(CorpusMainWindowTest, TheOpenButtonAndSideBarShowTheLoadChoiceEvenWhenSwitchedOff) {
  CorpusMainWindow w;
  startOnSample(w);
  const struct {
    const char *how;
    std::function<void()> open;
  } openers[] = {
      {"tool-bar button", [&w] { w.toolButton("btnFileOpenSet")->click(); }},
      {"side bar row", [&w] { w.runListBarEntry(1); }},
  };
  for (const auto &opener : openers) {
    w.settings.set(line::AskHowToLoad, 0);
    const int before = askLoadShown;
    opener.open();  // Esc in the choice, then a cancelled file dialog
    EXPECT_EQ(askLoadShown, before + 1) << opener.how;
    EXPECT_EQ(w.settings.number(line::AskHowToLoad), 1) << opener.how;
    EXPECT_EQ(w.NodeCount, 18) << opener.how;
  }
}

// Every command the window can run, answered by a spy instead.
struct CommandSpy {
  QStringList ran;
  QStringList ids;
  CommandSpy() {
    for (const MenuSpec &m : mainMenus()) {
      if (!m.command.isEmpty()) ids << m.command;
      for (const MenuItemSpec &i : m.items) ids << i.command;
    }
    for (const ToolButtonSpec &b : toolbarButtons()) ids << b.command;
    for (const SideBarItem &i : sideBarItems()) ids << i.command;
    for (const KeyCommand &k : mainWindowKeys()) ids << k.command;
    for (const KeyCommand &k : paneKeys()) ids << k.command;
    for (const KeyCommand &k : textPaneKeys()) ids << k.command;
    ids << "AdvancedSearch";
    for (const QString &id : ids) CorpusCommands::shared().provide(id, [this, id] { ran << id; });
  }
  ~CommandSpy() { CorpusCommands::shared().clearProvided(); }
};

TEST_F(CorpusMainWindowTest, EveryMenuItemToolButtonAndSideBarRowReachesItsCommand) {
  CorpusMainWindow w;
  startOnSample(w);
  CommandSpy spy;
  for (const MenuSpec &m : mainMenus()) {
    if (m.items.isEmpty()) {
      w.menuAction(m.caption)->trigger();
      EXPECT_EQ(spy.ran.takeLast(), m.command);
      continue;
    }
    QMenu *menu = w.menu(m.name);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), m.caption);
    EXPECT_EQ(menu->actions().size(), m.items.size());
    for (const MenuItemSpec &item : m.items) {
      QAction *a = w.menuAction(item.caption);
      ASSERT_TRUE(a) << item.caption.toStdString();
      // A caption that names its key in brackets shows no second one.
      const QKeySequence shown = item.caption.contains("( ")
                                     ? QKeySequence()
                                     : QKeySequence::fromString(item.shortcut, QKeySequence::PortableText);
      EXPECT_EQ(a->shortcut(), shown) << item.caption.toStdString();
      a->setEnabled(true);
      a->trigger();
      ASSERT_FALSE(spy.ran.isEmpty()) << item.caption.toStdString();
      EXPECT_EQ(spy.ran.takeLast(), item.command) << item.caption.toStdString();
    }
  }
  for (const ToolButtonSpec &b : toolbarButtons()) {
    QToolButton *button = w.toolButton(b.name);
    ASSERT_TRUE(button) << b.name.toStdString();
    EXPECT_EQ(button->toolTip(), b.toolTip);
    button->click();
    ASSERT_FALSE(spy.ran.isEmpty()) << b.name.toStdString();
    EXPECT_EQ(spy.ran.takeLast(), b.command) << b.name.toStdString();
  }
  EXPECT_EQ(w.sideBar()->count(), 16);
  for (int row = 1; row <= 16; ++row) {
    w.sideBar()->setCurrentRow(5);
    w.runListBarEntry(row);
    EXPECT_EQ(spy.ran.takeLast(), sideBarItems().at(row - 1).command);
    EXPECT_EQ(w.sideBar()->currentRow(), 5);  // the highlighted row comes back
  }
  EXPECT_TRUE(prompts().messages.size() <= 1);  // only the missing settings file
}

// Over the side bar the pointer is the open hand of the program folder's
// "HandOpen.ico", or the system's open hand where there is none.
TEST_F(CorpusMainWindowTest, TheSideBarShowsTheProgramsOpenHand) {
  {
    CorpusMainWindow w;
    EXPECT_EQ(w.sideBar()->cursor().shape(), Qt::OpenHandCursor);
  }
  QImage hand(16, 16, QImage::Format_ARGB32);
  hand.fill(Qt::red);
  ASSERT_TRUE(hand.save(path("HandOpen.ico"), "ICO"));
  CorpusMainWindow w;
  EXPECT_EQ(w.sideBar()->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(w.sideBar()->cursor().pixmap().size(), QSize(16, 16));
}

TEST_F(CorpusMainWindowTest, TheClockComesFromTheMenuAndTheFileWindowsButton) {
  CorpusMainWindow w;
  startOnSample(w);
  prompts().messages.clear();
  int shown = 0;
  QString date;
  frmShowTimer::setRunner([&](frmShowTimer &t) {
    ++shown;
    date = t.lblDate->text();
  });
  w.menuAction("Show cloc&k")->trigger();
  CorpusHost host(w);
  Host::install(&host);
  Host::current().showClock();
  Host::install(nullptr);
  frmShowTimer::setRunner({});
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(date.contains(QString::number(QDate::currentDate().year())));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The clock and the calendar of the Options menu answer the keys of every
// window of the program: Ctrl+G opens the storage area and leaves them
// open; the calendar has no Ctrl+E and its way out is "&Cancel".
TEST_F(CorpusMainWindowTest, TheClockAndTheCalendarAnswerTheSharedWindowKeys) {
  CorpusMainWindow w;
  startOnSample(w);
  installProgramSmallWindows();
  QStringList ran;
  for (const char *id : {"StorageArea", "InternalEditor"})
    CorpusCommands::shared().provide(QString::fromLatin1(id), [&ran, id] { ran << id; });
  bool clockOpenAfterCtrlG = false, clockClosedByOtherKey = false;
  frmShowTimer::setRunner([&](frmShowTimer &t) {
    t.show();
    QTest::keyClick(&t, Qt::Key_G, Qt::ControlModifier);
    clockOpenAfterCtrlG = t.isVisible() && t.result() == 0;
    QTest::keyClick(&t, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);  // not a shared key
    clockClosedByOtherKey = !t.isVisible();
  });
  QString cancelCaption;
  bool calendarOpenAfterKeys = false, calendarClosedByEsc = false;
  frmDateType::setRunner([&](frmDateType &d) {
    d.show();
    cancelCaption = d.cmdCancel->text();
    QWidget *target = d.focusWidget() ? d.focusWidget() : &d;
    QTest::keyClick(target, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_G, Qt::ControlModifier);
    calendarOpenAfterKeys = d.isVisible();
    QTest::keyClick(target, Qt::Key_Escape);
    calendarClosedByEsc = !d.isVisible();
  });
  w.menuAction("Show cloc&k")->trigger();
  EXPECT_EQ(ran, QStringList{"StorageArea"});
  ran.clear();
  w.menuAction("S&how calendar")->trigger();
  frmShowTimer::setRunner({});
  frmDateType::setRunner({});
  frmShowTimer::setPreparer({});
  frmDateType::setPreparer({});
  CorpusCommands::shared().clearProvided();
  EXPECT_TRUE(clockOpenAfterCtrlG);
  EXPECT_TRUE(clockClosedByOtherKey);
  EXPECT_EQ(ran, QStringList{"StorageArea"});  // Ctrl+E did nothing
  EXPECT_EQ(cancelCaption, "&Cancel");
  EXPECT_TRUE(calendarOpenAfterKeys);
  EXPECT_TRUE(calendarClosedByEsc);
}

// A first start with the tips switched on shows them and asks nothing
// more; a task chosen there runs after they close; Ctrl+H brings them back,
// where the check box switches them off for the next start; a sibling
// program starts at once and leaves the tips open.
TEST_F(CorpusMainWindowTest, HelpTipsAtTheFirstStartAndFromTheMenu) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/VH_QuickHelp.rtf"), path("VH_QuickHelp.rtf"));
  CorpusMainWindow w;
  w.startUp({});
  prompts().messages.clear();
  QString tipsText;
  bool boxTicked = true;
  helpTips = [&](frmQuickHelp &t) {
    tipsText = t.TXTextControl1->editor()->toPlainText();
    boxTicked = t.chkDontShowAgain->isChecked();
    ASSERT_TRUE(t.button("Recent corpora"));
    t.button("Recent corpora")->click();
  };
  w.firstActivation();
  EXPECT_EQ(helpTipsShown, 1);
  EXPECT_EQ(askLoadShown, 0);
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_EQ(recentShown, 1);  // the choice ran once the tips had closed
  EXPECT_TRUE(tipsText.contains("help tips"));
  EXPECT_FALSE(boxTicked);
  EXPECT_TRUE(prompts().messages.isEmpty());

  QStringList ran;
  CorpusCommands::shared().provide(QStringLiteral("RunFileFinder"), [&ran] { ran << "RunFileFinder"; });
  bool openAfterSibling = false;
  helpTips = [&](frmQuickHelp &t) {
    t.show();
    t.button("Find files")->click();
    openAfterSibling = t.isVisible();
    t.chkDontShowAgain->setChecked(true);
    QTest::keyClick(&t, Qt::Key_Escape);
  };
  w.menuAction("Help &tips")->trigger();
  CorpusCommands::shared().clearProvided();
  EXPECT_EQ(helpTipsShown, 2);
  EXPECT_EQ(ran, QStringList{"RunFileFinder"});
  EXPECT_TRUE(openAfterSibling);
  EXPECT_EQ(w.settings.number(line::NoHelpTips), 1);
  EXPECT_EQ(recentShown, 1);  // Esc chose nothing

  // Without its page the window still opens, and says what it misses.
  QFile::remove(path("VH_QuickHelp.rtf"));
  helpTips = nullptr;
  w.menuAction("Help &tips")->trigger();
  EXPECT_EQ(helpTipsShown, 3);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("VH_QuickHelp.rtf"));
}

// The help tips' menus hold their items in order, "&Legacy programs" last
// in "&Further programs".
TEST_F(CorpusMainWindowTest, TheHelpTipsMenusHoldTheirItemsInOrder) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/VH_QuickHelp.rtf"), path("VH_QuickHelp.rtf"));
  frmQuickHelp t(path("VH_QuickHelp.rtf"), false);
  QStringList menus;
  QHash<QString, QStringList> items;
  for (QAction *top : t.menuBar->actions()) {
    menus << top->text();
    for (QAction *a : top->menu()->actions())
      if (!a->isSeparator()) items[top->text()] << a->text();
  }
  EXPECT_EQ(menus, (QStringList{"&File", "Options &1", "Options &2", "&Further programs"}));
  EXPECT_EQ(items["&File"], (QStringList{"&Goto storage area", "&Settings", "&Website    ( Alt-W )",
                                         "&Desktop    ( Alt-D )", "E&xit"}));
  EXPECT_EQ(items["&Further programs"],
            (QStringList{"Te&xt tool", "&Word processor", "File &manager", "Find &files", "Find &text",
                         "Load calc&ulator", "List &processor", "Text &database editor", "&PDF viewer",
                         "&Legacy programs"}));
  QAction *legacy = t.menuBar->actions().last()->menu()->actions().last();
  ASSERT_TRUE(legacy->menu());
  QStringList legacyItems;
  for (QAction *a : legacy->menu()->actions()) legacyItems << a->text();
  EXPECT_EQ(legacyItems, (QStringList{"&Database editor", "&VH Foundry", "&VH Tabulist"}));
}

// The help tips' "PDF viewer" starts the suite's PDF viewer, whose absence
// the launcher names, rather than calling the option unavailable.
TEST_F(CorpusMainWindowTest, TheHelpTipsPdfViewerStartsTheSuitesViewer) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/VH_QuickHelp.rtf"), path("VH_QuickHelp.rtf"));
  CorpusMainWindow w;
  startOnSample(w);
  bool stayed = false;
  helpTips = [&](frmQuickHelp &t) {
    t.show();
    ASSERT_TRUE(t.button("PDF viewer"));
    t.button("PDF viewer")->click();
    t.menuAction("&PDF viewer")->trigger();
    stayed = t.isVisible();
    t.close();
  };
  prompts().messages.clear();
  w.menuAction("Help &tips")->trigger();
  EXPECT_TRUE(stayed);
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const auto &m : prompts().messages) {
    EXPECT_NE(m.text, "This option is not available in the Varnholt suite.");
    EXPECT_TRUE(m.text.contains("Folio_Lens")) << m.text.toStdString();
  }
}

// The text pane's page follows the arrangement: full size with a page a
// tenth wider than the pane after loading; full screen fits the page to the
// pane with 160-twip margins; back beside the tree it shows 90 per cent.
TEST_F(CorpusMainWindowTest, TheTextPanesZoomAndPageFollowTheArrangement) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  const auto paneTwips = [&w] { return w.paneGeometry().text.width() * 15; };
  TextControl *pane = w.textPane();
  // The first showing fits the page to the pane as it is on the screen.
  EXPECT_EQ(pane->zoomFactor(), 100);
  EXPECT_NEAR(pane->pageWidth(), paneTwips() * 1.1, 2);
  w.resize(1000, 700);
  QApplication::processEvents();
  w.arrangePanes();
  dialogAnswer = {path("Sample/ZRN.VHX")};
  w.openDataset();  // every load sets the page anew
  ASSERT_EQ(w.NodeCount, 18);
  EXPECT_EQ(pane->zoomFactor(), 100);
  EXPECT_NEAR(pane->pageWidth(), paneTwips() * 1.1, 2);

  w.menuAction("&Toggle full/divided screen")->trigger();
  ASSERT_EQ(w.FullScreenMode, 1);
  EXPECT_EQ(pane->zoomFactor(), 100);
  EXPECT_EQ(pane->pageWidth(), paneTwips());
  EXPECT_EQ(pane->pageMarginL(), 160);
  EXPECT_EQ(pane->pageMarginR(), 160);
  const int fullScreenPage = pane->pageWidth();

  w.menuAction("&Toggle full/divided screen")->trigger();
  ASSERT_EQ(w.FullScreenMode, 0);
  EXPECT_EQ(pane->zoomFactor(), 90);
  EXPECT_EQ(pane->pageWidth(), fullScreenPage);  // the page stays as it was
}

// Without a window manager nothing activates the window: its first showing
// runs the first activation, and only once.
TEST_F(CorpusMainWindowTest, TheFirstShowingRunsTheFirstActivationOnce) {
  CorpusMainWindow w;
  startOnSample(w);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(helpTipsShown, 1);
  w.hide();
  w.show();
  QApplication::setActiveWindow(&w);
  QApplication::processEvents();
  EXPECT_EQ(helpTipsShown, 1);
}

// Texts loaded directly while full screen is on: the tree spans the window
// and the text waits out of view; F12 brings both back side by side, and
// so does the next load.
TEST_F(CorpusMainWindowTest, TextsLoadedDirectlyInFullScreenSpanTheTree) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.menuAction("&Toggle full/divided screen")->trigger();
  ASSERT_EQ(w.FullScreenMode, 1);
  dialogAnswer = {path("Sample/letters/harbour_letter.txt"), path("Sample/essays/clocks.txt")};
  w.menuAction(QStringLiteral("&Load text file(s) directly"))->trigger();
  ASSERT_EQ(w.NodeCount, 2);
  QApplication::processEvents();
  QWidget *pane = w.FileDisplayMode == 0 ? static_cast<QWidget *>(w.tree()) : w.fileList();
  const int clientWidth = w.paneGeometry().toolbar.width();
  EXPECT_TRUE(pane->isVisible());
  EXPECT_GT(pane->width(), clientWidth / 2);
  EXPECT_GE(w.paneGeometry().text.left(), clientWidth);

  w.menuAction("&Toggle full/divided screen")->trigger();
  EXPECT_EQ(w.FullScreenMode, 0);
  EXPECT_LT(w.paneGeometry().text.right(), clientWidth);
  EXPECT_LT(pane->width(), clientWidth / 2);
}

TEST_F(CorpusMainWindowTest, CommandsWithoutAWindowYetSayTheyAreNotAvailable) {
  CorpusMainWindow w;
  startOnSample(w);
  prompts().messages.clear();
  w.menuAction("Make a c&oncordance")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This option is not available in the Varnholt suite.");
}

TEST_F(CorpusMainWindowTest, TextPaneKeysArrowBrowsingAndMenus) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  QWidget *text = w.textPane()->editor();

  // Alt+F3: page view and back, kept for the next start.
  text->setFocus();
  QTest::keyClick(text, Qt::Key_F3, Qt::AltModifier);
  EXPECT_EQ(w.textPane()->viewMode(), int(TextControl::PageView));
  EXPECT_EQ(w.settings.number(line::TextViewMode), 2);
  QTest::keyClick(text, Qt::Key_F3, Qt::AltModifier);
  EXPECT_EQ(w.textPane()->viewMode(), int(TextControl::NormalView));
  EXPECT_EQ(w.settings.number(line::TextViewMode), 0);

  // Ctrl+F: the find dialog on the pane; its find is selected.
  int finds = 0;
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) {
    ++finds;
    d.txtFind->setText("heading");
    EXPECT_TRUE(d.findNext());
  });
  QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
  FindReplaceDialog::setRunner({});
  EXPECT_EQ(finds, 1);
  EXPECT_EQ(w.textPane()->selText(), "heading");

  // The arrow keys walk the tree; the node shows when the key is let go.
  w.clickNode(2);
  w.tree()->setFocus();
  QTest::keyPress(w.tree(), Qt::Key_Down);
  EXPECT_EQ(w.selectedNode(), 3);
  EXPECT_NE(w.NodeFilePath, path("Sample/letters/harbour_letter.txt"));
  QTest::keyRelease(w.tree(), Qt::Key_Down);
  EXPECT_EQ(w.NodeFilePath, path("Sample/letters/harbour_letter.txt"));

  // A shortcut named in the caption is not shown a second time.
  QAction *collapse = w.menuAction("Collapse tree to &left   ( Alt-Shift-L )");
  ASSERT_TRUE(collapse);
  EXPECT_TRUE(collapse->shortcut().isEmpty());
  CommandSpy spy;
  QTest::keyClick(w.tree(), Qt::Key_L, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(spy.ran, QStringList{"CollapseTree"});
}

// The tree stays the pane in use when it shows a node and keeps the focus:
// a second find goes on from the first, and a node reached with the arrow
// keys is found from, as a clicked one is.
TEST_F(CorpusMainWindowTest, FindInTreeGoesOnAfterAFindAndAfterTheArrowKeys) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  QAction *find = w.menuAction("Find string in &tree");
  ASSERT_TRUE(find);
  w.clickNode(2);
  w.tree()->setFocus();
  prompts().clear();
  prompts().queueInput(QString("letter"));
  find->trigger();
  ASSERT_EQ(prompts().inputs.size(), 1);
  const int first = w.selectedNode();
  EXPECT_GT(first, 2);
  prompts().queueInput(QString("letter"));
  find->trigger();
  EXPECT_EQ(prompts().inputs.size(), 2);
  EXPECT_TRUE(w.selectedNode() != first || !prompts().messages.isEmpty());

  w.clickNode(2);
  w.tree()->setFocus();
  QTest::keyPress(w.tree(), Qt::Key_Down);
  QTest::keyRelease(w.tree(), Qt::Key_Down);
  ASSERT_EQ(w.selectedNode(), 3);
  prompts().queueInput(QString("printing"));
  find->trigger();
  EXPECT_EQ(prompts().inputs.size(), 3);
  EXPECT_EQ(w.selectedNode(), 9);
}

// A click on an entry of the file list loads its text and leaves the list
// the pane in use, as a click in the tree does: the text pane's editing
// commands wait for a click in the text.
TEST_F(CorpusMainWindowTest, AClickInTheFileListLeavesTheListThePaneInUse) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.menuAction("Tree or list di&splay")->trigger();
  ASSERT_NE(w.FileDisplayMode, 0);
  QListWidget *list = w.fileList();
  QTest::mouseClick(w.textPane()->editor(), Qt::LeftButton);
  ASSERT_EQ(w.ActivePane, 2);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
  EXPECT_EQ(w.NodeFilePath, path("Sample/letters/harbour_letter.txt"));
  EXPECT_EQ(w.ActivePane, 1);
  w.updateMenuStates(QStringLiteral("mnuEdit"));
  EXPECT_FALSE(w.findChild<QAction *>(QStringLiteral("mnuSelectAll"))->isEnabled());
}

// The tree's find needs the tree: its key pressed while the text pane is in
// use says so, as the text pane's commands do when the tree is in use.
TEST_F(CorpusMainWindowTest, TreeFindAskedFromTheTextPaneSaysSoAndAsksNothing) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.clickNode(3);
  QWidget *text = w.textPane()->editor();
  QTest::mouseClick(text, Qt::LeftButton);
  ASSERT_EQ(w.ActivePane, 2);
  prompts().clear();
  QTest::keyClick(text, Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(prompts().inputs.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Only available when the tree on main level is active."))
      << prompts().messages[0].text.toStdString();
  // Back in the tree the key asks for the string.
  QTest::mouseClick(w.tree()->viewport(), Qt::LeftButton, {}, w.tree()->visualItemRect(w.tree()->currentItem()).center());
  ASSERT_EQ(w.ActivePane, 1);
  prompts().clear();
  QTest::keyClick(w.tree(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(prompts().inputs.size(), 1);
}

// What the settings file says about the start: straight to the directory
// level, the text pane's view, the menu font.
TEST_F(CorpusMainWindowTest, StartingSettingsAreFollowed) {
  {
    CorpusSettings stored;
    stored.set(line::StartFromDirLevel, 1);
    stored.set(line::TextViewMode, 2);
    stored.set(line::MenuFontSize, 15);
    ASSERT_TRUE(stored.write(CorpusSettings::defaultPath()));
  }
  CorpusMainWindow w;
  dialogAnswer = {path("Sample/letters/garden_note.txt")};
  w.startUp({});
  ASSERT_EQ(asked.size(), 1);  // the directory level, at once
  EXPECT_EQ(w.DirectLoadMode, 1);
  EXPECT_EQ(w.NodeCount, 1);
  EXPECT_EQ(w.textPane()->viewMode(), int(TextControl::PageView));
  EXPECT_EQ(w.menuBar()->font().pointSize(), 15);
  EXPECT_EQ(w.menu("mnuFile")->font().pointSize(), 15);
}

TEST_F(CorpusMainWindowTest, MenuKeysAreServedBeforeThePanesOwnKeys) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  CommandSpy spy;
  QWidget *text = w.textPane()->editor();
  struct Case {
    QWidget *target;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QString command;
  };
  const Case cases[] = {
      {text, Qt::Key_C, Qt::ControlModifier, "Copy"},
      {text, Qt::Key_A, Qt::ControlModifier, "AdvancedSearch"},
      {text, Qt::Key_V, Qt::ControlModifier, "Paste"},
      {text, Qt::Key_X, Qt::ControlModifier, "Cut"},
      {text, Qt::Key_K, Qt::ControlModifier, "RunWordProcessor"},
      {text, Qt::Key_F12, Qt::NoModifier, "ToggleFullScreen"},
      {text, Qt::Key_Escape, Qt::NoModifier, "SetEscapePressed"},
      {text, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier, "CycleFocus"},
      {w.tree(), Qt::Key_X, Qt::AltModifier, "CycleFocus"},
      {w.tree(), Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier, "ToggleScreenSize"},
      {w.tree(), Qt::Key_Q, Qt::AltModifier, "Exit"},
      {w.tree(), Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier, "ExploreCurrentFolder"},
      {w.tree(), Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier, "SetScreenSize"},
      {w.tree(), Qt::Key_B, Qt::AltModifier, "SetBrowser"},
      {w.tree(), Qt::Key_L, Qt::AltModifier, "QuickSearch"},
      {text, Qt::Key_B, Qt::AltModifier, "SetBrowser"},
      {text, Qt::Key_L, Qt::AltModifier, "QuickSearch"},
      {text, Qt::Key_F3, Qt::AltModifier, "ToggleViewMode"},
      {text, Qt::Key_F3, Qt::ControlModifier, "Concordance"},
      {text, Qt::Key_F, Qt::ControlModifier, "FindInTextPane"},
  };
  for (const Case &c : cases) {
    c.target->setFocus();
    QTest::keyClick(c.target, c.key, c.mods);
    ASSERT_FALSE(spy.ran.isEmpty()) << c.command.toStdString();
    EXPECT_EQ(spy.ran.takeLast(), c.command);
    EXPECT_TRUE(spy.ran.isEmpty()) << spy.ran.join(",").toStdString();
  }
  // Ctrl+Z is no menu key: the pane keeps it.
  QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(spy.ran.isEmpty());
}

TEST_F(CorpusMainWindowTest, AltLIsTheQuickSearchInTheTreeAndTheDirectoryListerInTheFileList) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  CommandSpy spy;
  w.tree()->setFocus();
  QTest::keyClick(w.tree(), Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(spy.ran, QStringList{"QuickSearch"});
  spy.ran.clear();
  w.toggleTreeListDisplay();
  ASSERT_NE(w.FileDisplayMode, 0);
  w.fileList()->setFocus();
  QTest::keyClick(w.fileList(), Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(spy.ran, QStringList{"DirectoryLister"});
}

TEST_F(CorpusMainWindowTest, EditingCommandsNeedTheTextPane) {
  CorpusMainWindow w;
  startOnSample(w);
  w.clickNode(3);
  prompts().messages.clear();
  // The tree was clicked last: every editing item is off, selection or not.
  w.ActivePane = 1;
  w.textPane()->selectAll();
  w.updateMenuStates("mnuEdit");
  for (const char *item : {"&Undo", "&Redo", "Select &all", "&Copy", "&Paste", "Cu&t", "&Delete"})
    EXPECT_FALSE(w.menuAction(item)->isEnabled()) << item;
  w.copyInTextPane();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Only available when text window on main level is active."));

  w.ActivePane = 2;
  w.updateMenuStates("mnuEdit");
  for (const char *item : {"Select &all", "&Copy", "&Paste", "Cu&t", "&Delete"})
    EXPECT_TRUE(w.menuAction(item)->isEnabled()) << item;
  EXPECT_FALSE(w.menuAction("&Undo")->isEnabled());
  EXPECT_EQ(w.menuAction("&Undo")->text(), "Undo");
  // The captions name the kind of step: typing, then taking it back.
  w.textPane()->setSelStart(0);
  w.textPane()->setSelLength(0);
  QTest::keyClicks(w.textPane()->editor(), "xy");
  w.updateMenuStates("mnuEdit");
  EXPECT_EQ(w.menuAction("&Undo")->text(), "Undo Input");
  EXPECT_TRUE(w.menuAction("&Undo")->isEnabled());
  w.menuAction("&Undo")->trigger();
  w.updateMenuStates("mnuEdit");
  EXPECT_EQ(w.menuAction("&Redo")->text(), "Redo Input");
  EXPECT_TRUE(w.menuAction("&Redo")->isEnabled());
  w.menuAction("&Redo")->trigger();

  // QuickDisplay on: the copy goes to the pane as Ctrl+Insert.
  QList<std::pair<int, Qt::KeyboardModifiers>> sent;
  w.sendKeystroke = [&](QWidget *, int key, Qt::KeyboardModifiers m) { sent.append({key, m}); };
  w.settings.set(line::QuickDisplay, 1);
  w.copyInTextPane();
  w.pasteInTextPane();
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(sent[0], std::make_pair(int(Qt::Key_Insert), Qt::KeyboardModifiers(Qt::ControlModifier)));
  EXPECT_EQ(sent[1], std::make_pair(int(Qt::Key_Insert), Qt::KeyboardModifiers(Qt::ShiftModifier)));

  // Find in tree and the node list are off while the text pane is active.
  w.updateMenuStates("mnuFile");
  w.updateMenuStates("mnuSearch");
  EXPECT_FALSE(w.menuAction("Find string in &tree")->isEnabled());
  EXPECT_FALSE(w.menuAction("&Nodes and associated files in set")->isEnabled());
  EXPECT_FALSE(w.menuAction("&Save list of files to dataset")->isEnabled());  // a dataset is loaded
}

TEST_F(CorpusMainWindowTest, CommandsOnTheFilesAreGreyedWhileNoneIsListed) {
  const QStringList onFiles = {"Open current file with...", "Extract &records from databases",
                               "&Output all databases as text", "Switc&h tree <> text    ( Ctrl-Shift-S )",
                               "Tree or list di&splay", "&Check all files"};
  const auto menusOpen = [](CorpusMainWindow &w) {
    for (const char *m : {"mnuEdit", "mnuDatabase", "mnuDisplay"}) QMetaObject::invokeMethod(w.menu(m), "aboutToShow");
  };
  CorpusMainWindow empty;
  empty.startUp({});
  empty.settings.set(line::NoHelpTips, 1);
  empty.firstActivation();  // the file dialog is cancelled
  ASSERT_EQ(empty.NodeCount, 0);
  menusOpen(empty);
  for (const QString &item : onFiles) {
    ASSERT_TRUE(empty.menuAction(item)) << item.toStdString();
    EXPECT_FALSE(empty.menuAction(item)->isEnabled()) << item.toStdString();
  }
  // Their keys are refused as the greyed items are: F11 leaves the display.
  showAndActivate(empty);
  empty.fileList()->setFocus();
  const int mode = empty.FileDisplayMode;
  QTest::keyClick(empty.fileList(), Qt::Key_F11);
  EXPECT_EQ(empty.FileDisplayMode, mode);
  // What needs no files still answers.
  EXPECT_TRUE(empty.menuAction("&Directory lister")->isEnabled());

  CorpusMainWindow w;
  startOnSample(w);
  w.clickNode(3);
  menusOpen(w);
  for (const QString &item : onFiles) EXPECT_TRUE(w.menuAction(item)->isEnabled()) << item.toStdString();
  showAndActivate(w);
  w.fileList()->setFocus();
  const int before = w.FileDisplayMode;
  QTest::keyClick(w.fileList(), Qt::Key_F11);
  EXPECT_NE(w.FileDisplayMode, before) << "the key that the empty window refused";
}

TEST_F(CorpusMainWindowTest, EachDisplayModeAndFullScreenLiesInsideTheWindow) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.resize(900, 640);
  const auto inside = [&](const char *what) {
    const QRect client = w.client()->rect();
    for (QWidget *child : w.client()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      if (child->isHidden()) continue;
      EXPECT_TRUE(client.contains(child->geometry()))
          << what << " " << child->objectName().toStdString() << " " << child->geometry().x() << ","
          << child->geometry().y() << " " << child->geometry().width() << "x" << child->geometry().height();
    }
  };
  for (int sideBar : {0, 1}) {
    w.settings.set(line::ListBarShown, sideBar);
    for (int mode = 0; mode < 3; ++mode) {
      w.FileDisplayMode = mode;
      w.FullScreenMode = 0;
      w.arrangePanes();
      inside("divided");
      EXPECT_EQ(w.tree()->isVisible(), mode == 0);
      EXPECT_EQ(w.fileList()->isVisible(), mode != 0);
      EXPECT_EQ(w.sideBar()->isVisible(), sideBar == 1);
      w.clickNode(3);
      w.toggleFullScreen();
      EXPECT_EQ(w.FullScreenMode, 1);
      inside("full screen");
      EXPECT_FALSE(w.tree()->isVisible());
      EXPECT_FALSE(w.fileList()->isVisible());
      EXPECT_GT(w.textPane()->parentWidget()->width(), w.client()->width() / 2);
      w.toggleFullScreen();
      EXPECT_EQ(w.FullScreenMode, 0);
    }
  }
}

TEST_F(CorpusMainWindowTest, SplittersResetDragAndRefuseInFullScreen) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::ListBarShown, 0);
  w.resize(900, 640);
  w.dragVerticalSplitter(300);
  EXPECT_EQ(w.settings.number(line::MainSplitterX), 300);
  EXPECT_EQ(w.verticalSplitter()->x(), 300);
  w.dragVerticalSplitter(39);
  EXPECT_EQ(w.settings.number(line::MainSplitterX), 300);
  w.resetDivision();
  EXPECT_EQ(w.settings.number(line::MainSplitterX), (w.client()->width() + 1) / 2);
  w.FileDisplayMode = 2;
  w.resetDivision();
  EXPECT_EQ(w.settings.number(line::MainSplitterY), (w.client()->height() + 1) / 2);
  EXPECT_TRUE(w.horizontalSplitter()->isVisible());
  EXPECT_FALSE(w.verticalSplitter()->isVisible());

  w.clickNode(3);
  w.toggleFullScreen();
  prompts().messages.clear();
  w.resetDivision();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Option not available in full-screen mode.");

  // No full screen on a picture node.
  w.toggleFullScreen();
  w.FileDisplayMode = 0;
  w.clickNode(17);
  w.toggleFullScreen();
  EXPECT_EQ(w.FullScreenMode, 0);
}

TEST_F(CorpusMainWindowTest, FocusCycleAndSideBarSwitch) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.settings.set(line::ListBarShown, 0);
  w.runCommand("ToggleSideBar");
  EXPECT_EQ(w.settings.number(line::ListBarShown), 1);
  EXPECT_TRUE(w.sideBar()->isVisible());
  w.cycleFocus();
  EXPECT_TRUE(w.textPane()->editor()->hasFocus());
  w.cycleFocus();
  EXPECT_TRUE(w.tree()->hasFocus());
  w.cycleFocus();
  EXPECT_TRUE(w.sideBar()->hasFocus());
  EXPECT_EQ(w.focusStep(), 0);
  w.runCommand("ToggleSideBar");
  EXPECT_FALSE(w.sideBar()->isVisible());
  w.cycleFocus();
  w.cycleFocus();
  w.cycleFocus();  // side bar hidden: the step goes back without moving
  EXPECT_TRUE(w.tree()->hasFocus());
  EXPECT_EQ(w.focusStep(), 0);
}

TEST_F(CorpusMainWindowTest, SetScreenSizeAppliesTheChosenEntry) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  int shownWith = -1;
  QStringList entries;
  frmWindowSize::setRunner([&](frmWindowSize &d) {
    shownWith = d.List1->currentRow();
    for (int i = 0; i < d.List1->count(); ++i) entries << d.List1->item(i)->text();
    d.List1->setCurrentRow(9);
    QTest::keyClick(d.List1, Qt::Key_Return);
  });
  const int width = w.width();
  // The menu item and the toolbar button both reach it.
  w.menuAction(QStringLiteral("Set screen si&ze"))->trigger();
  EXPECT_EQ(shownWith, 0);
  EXPECT_EQ(entries, windowSizeEntries());
  EXPECT_EQ(w.WindowLayoutChoice, 9);
  EXPECT_EQ(w.width(), width);
  frmWindowSize::setRunner([&](frmWindowSize &d) {
    shownWith = d.List1->currentRow();
    d.cmdCancel->click();
  });
  w.toolButton(QStringLiteral("cmdCentreOnScreen"))->click();
  EXPECT_EQ(shownWith, 9);
  EXPECT_EQ(w.WindowLayoutChoice, 9);
  frmWindowSize::setRunner({});
}

// "Goto &corpus directory" (Ctrl+Shift+F1) shows the dataset's folder in
// the desktop's file manager; where none can be started a box says so
// and names the folder, as the other programs' explorer commands do.
TEST_F(CorpusMainWindowTest, TheCorpusFolderCommandOpensItOrSaysNoFileManager) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  QList<QUrl> opened;
  bool opens = false;
  setUrlOpener([&](const QUrl &url) {
    opened << url;
    return opens;
  });
  prompts().clear();
  QTest::keyClick(w.tree(), Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No file manager could be started for this folder:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(path("Sample"))));

  opens = true;
  opened.clear();
  prompts().clear();
  w.menuAction(QStringLiteral("Goto &corpus directory"))->trigger();
  setUrlOpener({});
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(QDir::cleanPath(opened[0].toLocalFile()), QDir::cleanPath(path("Sample")));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(CorpusMainWindowTest, OpeningADatasetEndsTheDirectLoad) {
  CorpusMainWindow w;
  startOnSample(w);
  w.recent.add(path("Sample/ZRN.VHX"));
  // Texts loaded straight from their folder through the load choice.
  w.StartChoice = 1;
  w.DirectLoadMode = 1;
  w.fileDialog.ChosenFiles = {path("Sample/notes/travel_postcard.txt")};
  w.loadDataset(false, false);
  EXPECT_EQ(w.NodeCount, 1);
  EXPECT_EQ(w.StartChoice, 0);

  // The recent list loads the dataset, not the texts of the old choice.
  recentAnswer = [](RecentCorporaWindow &r) {
    EXPECT_EQ(r.Label2->text(), "Files:  1");
    r.OpenSelected();
  };
  w.StartChoice = 1;  // as a load choice could have left it
  w.runCommand("OpenFromRecentList");
  EXPECT_EQ(recentShown, 1);
  EXPECT_EQ(w.NodeCount, 18);
  EXPECT_EQ(w.DirectLoadMode, 0);
  EXPECT_EQ(w.StartChoice, 0);
  // F11 now walks the three modes of a dataset.
  QList<int> modes;
  for (int i = 0; i < 3; ++i) {
    w.toggleTreeListDisplay();
    modes << w.FileDisplayMode;
  }
  std::sort(modes.begin(), modes.end());
  EXPECT_EQ(modes, QList<int>({0, 1, 2}));

  // "Close + Open corpus" runs the load choice.
  recentAnswer = [](RecentCorporaWindow &r) { r.cmdLoadExtern->click(); };
  const int asks = askLoadShown;
  w.openFromRecentList();
  EXPECT_EQ(askLoadShown, asks + 1);
}

TEST_F(CorpusMainWindowTest, SavingTheListAsksWithTheSaveDialogOfTheList) {
  CorpusMainWindow w;
  const QString letters = startOnTwoLettersLoadedDirectly(w);
  ASSERT_EQ(w.NodeCount, 2);
  // The program's own file interface answers other requests; this command
  // always shows the standard save dialog.
  int ownAsked = 0;
  setOwnFileInterface([&](FileDialogState &, CorpusSettings &, QWidget *) { ++ownAsked; });
  asked.clear();
  dialogAnswer = {letters + "/kept.vhx"};
  prompts().clear();
  w.menuAction(QStringLiteral("&Save list of files to dataset"))->trigger();
  setOwnFileInterface({});
  EXPECT_EQ(ownAsked, 0);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].saving);
  EXPECT_EQ(asked[0].title, "Save file list to disk");
  EXPECT_EQ(asked[0].filter, "Dataset files (*.vhx)|*.vhx|All files (*.*)|*.*");
  EXPECT_EQ(QDir::cleanPath(asked[0].proposedName), QDir::cleanPath(letters + "/New_data_set.vhx"));
  EXPECT_TRUE(QFileInfo(letters + "/kept.vhx").isFile());
  EXPECT_EQ(w.LastDatasetName, "kept");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("\tkept.vhx"));

  // The next save proposes the name without its ending; taken as offered, it
  // is still the dataset file the message names.
  asked.clear();
  prompts().clear();
  w.menuAction(QStringLiteral("&Save list of files to dataset"))->trigger();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(QDir::cleanPath(asked[0].proposedName), QDir::cleanPath(letters + "/kept"));
  EXPECT_EQ(asked[0].defaultSuffix, "vhx");

  // Cancelled: nothing is written and nothing is said.
  asked.clear();
  dialogAnswer.clear();
  prompts().clear();
  w.menuAction(QStringLiteral("&Save list of files to dataset"))->trigger();
  EXPECT_EQ(asked.size(), 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// A comment indicator that begins lines of the dataset that are no comments
// ("*" and every "***" line) or none at all would write a dataset that reads
// back otherwise: it is not saved.
TEST_F(CorpusMainWindowTest, SavingTheListWithACommentIndicatorItWouldNotReadBackWithWritesNothing) {
  CorpusMainWindow w;
  const QString letters = startOnTwoLettersLoadedDirectly(w);
  ASSERT_EQ(w.NodeCount, 2);
  for (const QString &c : {QStringLiteral("*"), QStringLiteral("$"), QString()}) {
    w.settings.set(line::CommentIndicator, c);
    dialogAnswer = {letters + "/set.vhx"};
    prompts().clear();
    w.menuAction(QStringLiteral("&Save list of files to dataset"))->trigger();
    EXPECT_FALSE(QFileInfo::exists(letters + "/set.vhx")) << c.toStdString();
    ASSERT_EQ(prompts().messages.size(), 1) << c.toStdString();
    EXPECT_EQ(prompts().messages[0].text,
              c.isEmpty() ? QStringLiteral("The dataset is not saved: with no comment indicator its comment lines "
                                           "would read as header lines and nodes, and it would not read back as it "
                                           "is written.")
                          : "The dataset is not saved: with the comment indicator \"" + c +
                                "\" lines of it that are no comments would read as comments, and it would not read "
                                "back as it is written.");
    EXPECT_EQ(w.LastDatasetName, "New_data_set.vhx");
  }
  // "#" begins none of them: saved, and read back with it, the same texts.
  w.settings.set(line::CommentIndicator, QStringLiteral("#"));
  prompts().clear();
  w.menuAction(QStringLiteral("&Save list of files to dataset"))->trigger();
  ASSERT_TRUE(QFileInfo::exists(letters + "/set.vhx"));
  const DatasetContent read = parseDataset(readFile("Sample/letters/set.vhx"), "#", QString());
  ASSERT_EQ(read.nodes.size(), 3);
  EXPECT_EQ(read.nodes[2].FileName, letters + "/garden_note.txt");
}

// A dataset the disk takes only part of is not put in place of the file it
// was to replace, and the save is not reported as made.
TEST_F(CorpusMainWindowTest, SavingTheListPastAWriteLimitKeepsTheOldDataset) {
  CorpusMainWindow w;
  const QString letters = startOnTwoLettersLoadedDirectly(w);
  ASSERT_EQ(w.NodeCount, 2);
  const QByteArray old = "; the dataset saved before\r\n";
  writeFile("Sample/letters/kept.vhx", old);
  dialogAnswer = {letters + "/kept.vhx"};
  prompts().clear();
  {
    const test::WriteLimit limit(100);
    ASSERT_TRUE(limit.active());
    w.menuAction(QStringLiteral("&Save list of files to dataset"))->trigger();
  }
  EXPECT_EQ(readFile("Sample/letters/kept.vhx"), old);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(w.LastDatasetName, "New_data_set.vhx");
  const QStringList left = QDir(letters).entryList(QDir::Files | QDir::Hidden);
  EXPECT_FALSE(left.join(' ').contains("kept.vhx.")) << left.join(' ').toStdString();
}

TEST_F(CorpusMainWindowTest, KeysThatMoveTheTreesSelectionShowTheNodeReached) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.clickNode(3);
  ASSERT_EQ(w.NodeFilePath, path("Sample/letters/harbour_letter.txt"));
  w.tree()->setFocus();
  QTest::keyClick(w.tree(), Qt::Key_End);
  EXPECT_EQ(w.selectedNode(), 18);
  EXPECT_EQ(w.NodeFilePath, path("Sample/media/ferry_horn.wav"));
  EXPECT_EQ(played, QStringList({path("Sample/media/ferry_horn.wav")}));
  EXPECT_EQ(w.ActivePane, 1);
  QTest::keyClick(w.tree(), Qt::Key_Home);
  EXPECT_EQ(w.selectedNode(), 1);
  EXPECT_EQ(w.windowTitle(), path("DUMMY.RTF") + ", 1");
  EXPECT_TRUE(w.textPane()->text().contains("This node is a heading"));
  // A key that leaves the selection where it is shows nothing again.
  w.clickNode(3);
  played.clear();
  w.tree()->setFocus();
  w.textPane()->setText("kept");
  QTest::keyClick(w.tree(), Qt::Key_Right);
  EXPECT_EQ(w.selectedNode(), 3);
  EXPECT_EQ(w.textPane()->text(), "kept");
  // Up and Down still wait for the key to be let go.
  QTest::keyPress(w.tree(), Qt::Key_Down);
  EXPECT_EQ(w.selectedNode(), 4);
  EXPECT_EQ(w.textPane()->text(), "kept");
  QTest::keyRelease(w.tree(), Qt::Key_Down);
  EXPECT_TRUE(w.textPane()->text().contains("<T A reply from town>"));
  for (const auto &m : prompts().messages)
    EXPECT_TRUE(m.text.startsWith("Cannot locate the following program/file:")) << m.text.toStdString();
}

// The tree's menu comes up over the node on show: a right click on another
// node neither selects nor shows it, so the menu's commands act on the
// text shown.
TEST_F(CorpusMainWindowTest, TheTreesMenuLeavesTheSelectionOnTheNodeShown) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.clickNode(3);
  QStringList offered;
  ClickOptions::setRunner([&](QMenu &menu) -> QAction * {
    for (QAction *a : menu.actions()) offered << a->text();
    return nullptr;
  });
  const QRect other = w.tree()->visualItemRect(treeItemOfNode(w.tree(), 8));
  ASSERT_TRUE(other.isValid());
  // The press, then the menu event the window system sends after it.
  QWidget *viewport = w.tree()->viewport();
  QTest::mousePress(viewport, Qt::RightButton, {}, other.center());
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, other.center(), viewport->mapToGlobal(other.center()));
  QApplication::sendEvent(viewport, &menuEvent);
  QTest::mouseRelease(viewport, Qt::RightButton, {}, other.center());
  ClickOptions::setRunner({});
  EXPECT_EQ(offered.value(0), "Open dataset");
  EXPECT_EQ(offered.value(8), "Word count for file");
  EXPECT_EQ(w.selectedNode(), 3);
  EXPECT_EQ(w.NodeFilePath, path("Sample/letters/harbour_letter.txt"));
  EXPECT_EQ(w.ActivePane, 1);
}

TEST_F(CorpusMainWindowTest, TheFileListShowsItsEntryAtEnterAClickAndADoubleClick) {
  CorpusMainWindow w;
  startOnSample(w);
  showAndActivate(w);
  w.toggleTreeListDisplay();
  ASSERT_EQ(w.FileDisplayMode, 1);
  QListWidget *list = w.fileList();
  list->setFocus();
  list->setCurrentRow(2);
  ASSERT_EQ(w.NodeFilePath, path("Sample/letters/harbour_letter.txt"));
  // A search or another window may have put another text in the pane.
  w.textPane()->setText("other");
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_TRUE(w.textPane()->text().contains("<T A letter from the harbour>"));
  EXPECT_EQ(w.selectedNode(), 3);
  EXPECT_EQ(w.tree()->currentItem(), treeItemOfNode(w.tree(), 3));

  w.textPane()->setText("other");
  const QRect row = list->visualItemRect(list->item(2));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_TRUE(w.textPane()->text().contains("<T A letter from the harbour>"));
  EXPECT_EQ(list->currentRow(), 2);

  w.textPane()->setText("other");
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_TRUE(w.textPane()->text().contains("<T A letter from the harbour>"));

  // A click on another entry shows that one once: a missing file asks once.
  QFile::remove(path("Sample/letters/reply_from_town.rtf"));
  prompts().clear();
  const QRect other = list->visualItemRect(list->item(3));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, other.center());
  EXPECT_EQ(list->currentRow(), 3);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No file to match: "));
}

TEST_F(CorpusMainWindowTest, AFieldInTheTextPaneNamesItselfInTheTooltip) {
  CorpusMainWindow w;
  startOnSample(w);
  w.clickNode(3);
  TextControl *pane = w.textPane();
  pane->setSelStart(4);
  const int first = pane->fieldInsert(QStringLiteral("[1]"));
  ASSERT_GT(first, 0);
  pane->setSelStart(0);
  EXPECT_TRUE(pane->toolTip().isEmpty());
  pane->setSelStart(6);
  EXPECT_EQ(pane->toolTip(), "Field No. " + QString::number(first) + ": [1]");
  pane->setSelStart(0);
  EXPECT_TRUE(pane->toolTip().isEmpty());
}

TEST_F(CorpusMainWindowTest, TheTextsOfADatasetShowInTheFontItsHeaderNames) {
  CorpusMainWindow w;
  startOnSample(w);
  w.clickNode(3);
  EXPECT_EQ(w.textPane()->editor()->font().family(), "Times New Roman");
  EXPECT_EQ(w.textPane()->editor()->font().pointSize(), 11);
  EXPECT_EQ(w.textPane()->document()->defaultFont().family(), "Times New Roman");

  const QString other = writeFile("Sample/other.vhx", "$\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\nEmpty.fil\r\n"
                                                      "Courier New\r\n14\r\n90\r\n***\r\n3\r\n1\r\n"
                                                      "Other\r\nDUMMY.RTF\r\n***\r\n    A letter\r\n"
                                                      "letters\\harbour_letter.txt\r\n***\r\n");
  dialogAnswer = {other};
  w.menuAction(QStringLiteral("&Open a dataset"))->trigger();
  ASSERT_EQ(w.currentCorpus(), other);
  w.clickNode(2);
  EXPECT_EQ(w.textPane()->editor()->font().family(), "Courier New");
  EXPECT_EQ(w.textPane()->editor()->font().pointSize(), 14);

  // A text font the user chose in the settings wins over the header's.
  w.settings.set(line::TextFontChosen, 1);
  dialogAnswer = {path("Sample/ZRN.VHX")};
  w.menuAction(QStringLiteral("&Open a dataset"))->trigger();
  ASSERT_EQ(w.currentCorpus(), path("Sample/ZRN.VHX"));
  w.clickNode(3);
  EXPECT_EQ(w.textPane()->editor()->font().family(), "Courier New");
  EXPECT_EQ(w.textPane()->editor()->font().pointSize(), 14);
}

TEST_F(CorpusMainWindowTest, LeavingTheRecentListOfTheLoadChoiceKeepsTheCorpusOnShow) {
  CorpusMainWindow w;
  startOnSample(w);
  askLoad = [](AskLoadDialog &d) { d.recentButton()->click(); };
  w.menuAction(QStringLiteral("&Open a dataset"))->trigger();
  EXPECT_EQ(recentShown, 1);
  EXPECT_EQ(w.NodeCount, 18);
  EXPECT_EQ(w.currentCorpus(), path("Sample/ZRN.VHX"));
  w.toolButton(QStringLiteral("btnFileOpenSet"))->click();
  EXPECT_EQ(recentShown, 2);
  EXPECT_EQ(w.currentCorpus(), path("Sample/ZRN.VHX"));
  // The next start offers it as the last session's corpus.
  w.confirmExit = [] { return true; };
  w.close();
  CorpusSettings again;
  again.read(CorpusSettings::defaultPath(), false);
  EXPECT_EQ(again.text(line::CurrentCorpus), path("Sample/ZRN.VHX"));

  // A corpus chosen there that is gone leaves the one on show current too.
  CorpusMainWindow v;
  startOnSample(v);
  v.recent.add(path("gone.vhx"));
  recentAnswer = [](RecentCorporaWindow &r) { r.OpenSelected(); };
  v.menuAction(QStringLiteral("&Open a dataset"))->trigger();
  EXPECT_EQ(v.NodeCount, 18);
  EXPECT_EQ(v.currentCorpus(), path("Sample/ZRN.VHX"));
}

TEST_F(CorpusMainWindowTest, ADatasetLoadedFromTheListDisplayEndsInTheTree) {
  CorpusMainWindow w;
  w.startUp({});
  showAndActivate(w);
  const QString letters = path("Sample/letters");
  dialogAnswer = {letters + "/harbour_letter.txt", letters + "/garden_note.txt"};
  w.menuAction(QStringLiteral("&Load text file(s) directly"))->trigger();
  ASSERT_EQ(w.NodeCount, 2);
  ASSERT_EQ(w.FileDisplayMode, 1);
  w.recent.add(path("Sample/ZRN.VHX"));
  recentAnswer = [](RecentCorporaWindow &r) { r.OpenSelected(); };
  QTest::keyClick(&w, Qt::Key_F5);
  ASSERT_EQ(w.NodeCount, 18);
  EXPECT_EQ(w.FileDisplayMode, 0);
  EXPECT_TRUE(w.tree()->isVisible());
  EXPECT_FALSE(w.fileList()->isVisible());

  // The list display of a dataset, then the tool bar's load choice.
  w.toggleTreeListDisplay();
  ASSERT_EQ(w.FileDisplayMode, 1);
  askLoad = [](AskLoadDialog &d) { d.selectButton()->click(); };
  dialogAnswer = {path("Sample/ZRN.VHX")};
  w.toolButton(QStringLiteral("btnFileOpenSet"))->click();
  EXPECT_EQ(w.FileDisplayMode, 0);
  EXPECT_TRUE(w.tree()->isVisible());
  EXPECT_FALSE(w.fileList()->isVisible());
}

}  // namespace
}  // namespace vh::corpus
