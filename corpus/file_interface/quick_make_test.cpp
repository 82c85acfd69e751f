#include "corpus/file_interface/quick_make.h"

#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QTextEdit>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTreeView>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "common/datasets/dataset.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/prompt_recorder.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/file_interface/test_quick_make.h"

namespace vh::corpus {
namespace {

TEST(QuickMakeTexts, CaptionTitleAndMessages) {
  EXPECT_EQ(askToMakeCaption(2), "Selected files:  2");
  EXPECT_EQ(askToMakeCaption(0), "Selected files:  0");
  EXPECT_EQ(saveDatasetTitle(70000), "Save dataset file to disk (contains 70000 files)");
  EXPECT_EQ(quickMakeDoneMessage("/x/mine.vhx"),
            "\"mine.vhx\"\r\n\r\nsuccessfuly created. You can load this dataset file with\r\n"
            "Varnholt to start work with the files it contains.");
  EXPECT_TRUE(sameFolderPath("/d/texts/", "/d/texts"));
  EXPECT_FALSE(sameFolderPath("/d/texts/sub", "/d/texts"));
}


// The help text an installation ships beside the program is shown, locked,
// when the quick make is asked for.
TEST_F(QuickMakeTest, TheDialogShowsTheShippedHelpText) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/VH_MakeDatasetHelp.rtf"),
                          path(QStringLiteral("VH_MakeDatasetHelp.rtf"))));
  frmAskToMakeDataset d(2, QStringLiteral("*.*"));
  EXPECT_TRUE(d.RichTextBox1->isReadOnly());
  const QString help = d.RichTextBox1->toPlainText();
  EXPECT_TRUE(help.startsWith(QStringLiteral("Quick make of a dataset"))) << help.toStdString();
  EXPECT_TRUE(help.contains(QStringLiteral("Template for dataset files:")));
  EXPECT_FALSE(help.contains(QLatin1Char('\\')));
}

// The help says where each kind of dataset may be saved, as the save
// refuses a flat dataset away from its texts.
TEST_F(QuickMakeTest, TheShippedHelpSaysAFlatDatasetStaysBesideItsTexts) {
  ASSERT_TRUE(QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/VH_MakeDatasetHelp.rtf"),
                          path(QStringLiteral("VH_MakeDatasetHelp.rtf"))));
  frmAskToMakeDataset d(1, QStringLiteral("*.*"));
  const QString help = d.RichTextBox1->toPlainText().simplified();
  EXPECT_TRUE(help.contains(QStringLiteral("A dataset made from selected files must be saved in the folder of those files")))
      << help.toStdString();
  EXPECT_FALSE(help.contains(QStringLiteral("the dataset finds its texts wherever you save it")));
}

TEST_F(QuickMakeTest, BranchFilesFollowThePatternAndLeaveDatasetsOut) {
  for (const char *n : {"b.txt", "A.rtf", "old.vhx", "OLD.VHX", "c.htm", "d.html", ".hidden.txt"}) writeFile(n, "x");
  EXPECT_EQ(branchFilesOf(folder(), "*.*"), (QStringList{"A.rtf", "b.txt", "c.htm", "d.html", "OLD.VHX"}));
  EXPECT_EQ(branchFilesOf(folder(), "*.htm;*.html"), (QStringList{"c.htm", "d.html"}));
  EXPECT_EQ(branchFilesOf(folder(), "*.txt"), QStringList{"b.txt"});
}

TEST_F(QuickMakeTest, BranchWalkStopsWhenAskedAndKeepsWhatItFound) {
  for (const char *f : {"T/a/deep", "T/b", "T/c", "T/.git/objects"}) QDir().mkpath(path(QString::fromLatin1(f)));
  const BranchWalk all = collectBranchFolders(path("T"));
  EXPECT_FALSE(all.abandoned);
  EXPECT_EQ(all.folders, (QStringList{path("T"), path("T/a"), path("T/a/deep"), path("T/b"), path("T/c")}));
  int seen = 0;
  const BranchWalk part = collectBranchFolders(path("T"), [&seen](const QString &) { return ++seen < 3; });
  EXPECT_TRUE(part.abandoned);
  EXPECT_EQ(part.folders.size(), 3);
  EXPECT_EQ(part.folders.first(), path("T"));
}

// Chosen files, Ctrl+Q's command: the flat dataset must lie beside its
// texts, so another folder is refused and the dialog asked again.
TEST_F(QuickMakeTest, FromChosenFilesWritesTheFlatDatasetBesideItsTexts) {
  for (const char *n : {"texts/a.txt", "texts/b.rtf", "texts/c.txt"}) writeFile(QString::fromLatin1(n), "x");
  QDir().mkpath(path("other"));
  auto w = openAt(path("texts"));
  w->selectNames({"a.txt", "b.rtf"});
  answerDialog(kMakeFromFiles);
  answerSaves({path("other/mine.vhx"), path("texts/my.corpus.vhx")});
  prompts().queueAnswer(mb::Yes);
  w->mnuQuickMake->trigger();

  EXPECT_EQ(captions, QStringList{"Selected files:  2"});
  ASSERT_EQ(asks.size(), 2);
  EXPECT_EQ(asks[0].title, "Save dataset file to disk (contains 2 files)");
  EXPECT_EQ(asks[0].filter, "Dataset files (*.vhx)|*.vhx|All files (*.*)|*.*");
  EXPECT_EQ(asks[0].proposedName, QDir(path("texts")).filePath("New_data_set.vhx"));
  EXPECT_FALSE(QFileInfo::exists(path("other/mine.vhx")));
  ASSERT_EQ(prompts().messages.size(), 3);
  EXPECT_EQ(prompts().messages[0].text, "Make a dataset with [ 2 ] files ?");
  EXPECT_EQ(prompts().messages[1].text, sameFolderMessage(QDir::toNativeSeparators(path("texts"))));
  EXPECT_EQ(prompts().messages[2].text, quickMakeDoneMessage(path("texts/my.corpus.vhx")));
  EXPECT_EQ(readFile("texts/my.corpus.vhx"), serializeDataset(listDataset("my", {"a.txt", "b.rtf"}, ";")));
  // The window now shows the folder's datasets, ready to be loaded.
  EXPECT_EQ(w->txtSearchSpec->currentText(), "*.vhx");
  EXPECT_EQ(w->listedNames(), QStringList{"my.corpus.vhx"});
}

// A name typed without an ending is saved as a dataset file, which the
// window then lists under "*.vhx" and loads as a dataset.
TEST_F(QuickMakeTest, TheSaveDialogEndsANameTypedWithoutAnEndingInVhx) {
  writeFile("texts/a.txt", "x");
  auto w = openAt(path("texts"));
  w->selectNames({"a.txt"});
  answerDialog(kMakeFromFiles);
  answerSaves({});  // cancelled
  prompts().queueAnswer(mb::Yes);
  w->mnuQuickMake->trigger();
  answerDialog(kMakeFromBranch);
  w->mnuQuickMake->trigger();
  ASSERT_EQ(asks.size(), 2);
  EXPECT_EQ(asks[0].defaultSuffix, "vhx");
  EXPECT_EQ(asks[1].defaultSuffix, "vhx");
  EXPECT_TRUE(asks[0].saving);
}

TEST_F(QuickMakeTest, FromChosenFilesWithNoneChosenWritesNothing) {
  writeFile("texts/a.txt", "x");
  auto w = openAt(path("texts"));
  w->selectNames({});
  answerDialog(kMakeFromFiles);
  answerSaves({path("texts/x.vhx")});
  w->cmdQuickMake->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "You must select at least one file to make a dataset");
  EXPECT_TRUE(asks.isEmpty());
}

// A branch saved away from its folders: reopened, it gives the folders'
// tree and every text is found.
TEST_F(QuickMakeTest, FromABranchTheDatasetReopensWithTheSameTree) {
  writeFile("T/t.txt", "t");
  writeFile("T/a/x.txt", "x");
  writeFile("T/a/skip.rtf", "r");
  writeFile("T/a b/z.txt", "z");
  writeFile("T/a/c/y.txt", "y");
  writeFile("T/old.vhx", "v");
  // Hidden files and folders are not listed, so they are not taken.
  writeFile("T/.draft.txt", "h");
  writeFile("T/.git/notes.txt", "h");
  QDir().mkpath(path("T/b"));
  QDir().mkpath(path("sets"));
  auto w = openAt(path("T"));
  answerDialog(kMakeFromBranch, "*.txt");
  answerSaves({path("sets/branch.vhx")});
  w->cmdQuickMake->click();

  ASSERT_EQ(asks.size(), 1);
  EXPECT_EQ(asks[0].title, "Save dataset file to disk (contains 4 files)");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, quickMakeDoneMessage(path("sets/branch.vhx")));
  const DatasetContent d = parseDataset(readFile("sets/branch.vhx"), ";", "/p/DUMMY.RTF");
  QStringList tree;
  for (const NodeRecord &n : d.nodes) {
    tree << QString::number(n.Level) + n.Label;
    if (n.FileName != "/p/DUMMY.RTF") {
      EXPECT_TRUE(QFileInfo::exists(resolveListedPath(path("sets"), n.FileName))) << n.FileName.toStdString();
    }
  }
  EXPECT_EQ(tree, (QStringList{"1T", "2t.txt", "2a", "3x.txt", "3c", "4y.txt", "2a b", "3z.txt", "2b"}));
  EXPECT_EQ(d.header.value(5), "Calibri");
}

// With a comment indicator that begins the dataset's own lines ("$" the
// home line, "C" the font's name) the dataset would not read back: nothing
// is written, and it is said.
TEST_F(QuickMakeTest, ACommentIndicatorTheDatasetWouldNotReadBackWithWritesNothing) {
  writeFile("texts/a.txt", "x");
  writeFile("T/a/x.txt", "x");
  struct Case {
    int how;
    const char *folder, *indicator;
  } const cases[] = {{kMakeFromFiles, "texts", "$"}, {kMakeFromBranch, "T", "C"}};
  for (const Case &c : cases) {
    auto w = openAt(path(c.folder));
    w->selectNames({"a.txt"});
    settings->set(line::CommentIndicator, QString::fromLatin1(c.indicator));
    answerDialog(c.how);
    answerSaves({path(QString::fromLatin1(c.folder) + "/made.vhx")});
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w->mnuQuickMake->trigger();
    EXPECT_FALSE(QFileInfo::exists(path(QString::fromLatin1(c.folder) + "/made.vhx"))) << c.indicator;
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith("The dataset is not saved: with the comment indicator \"" +
                                                          QString::fromLatin1(c.indicator) + "\""))
        << c.indicator;
  }
}

// A dataset made from a branch that the disk takes only part of leaves the
// dataset it was to replace as it was, and is not said to be made.
TEST_F(QuickMakeTest, FromABranchPastAWriteLimitTheOldDatasetStays) {
  writeFile("T/t.txt", "t");
  writeFile("T/a/x.txt", "x");
  const QByteArray old = "; made before\r\n";
  writeFile("sets/branch.vhx", old);
  auto w = openAt(path("T"));
  answerDialog(kMakeFromBranch, "*.txt");
  answerSaves({path("sets/branch.vhx")});
  {
    const test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    w->cmdQuickMake->click();
  }
  EXPECT_EQ(readFile("sets/branch.vhx"), old);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  EXPECT_EQ(QDir(path("sets")).entryList(QDir::Files | QDir::Hidden), QStringList{"branch.vhx"});
}

// A flat dataset lists the bare names and the dataset's own name as its
// root: one that would read as a comment or as no line at all is refused,
// the file name before the save dialog, the dataset name by asking again.
TEST_F(QuickMakeTest, FromChosenFilesNamesThatWouldNotReadAsNodesAreRefused) {
  for (const char *n : {"texts/a.txt", "texts/;c.txt"}) writeFile(QString::fromLatin1(n), "x");
  auto w = openAt(path("texts"));
  w->selectNames({"a.txt", ";c.txt"});
  answerDialog(kMakeFromFiles);
  answerSaves({path("texts/x.vhx")});
  prompts().queueAnswer(mb::Yes);
  w->mnuQuickMake->trigger();
  EXPECT_TRUE(asks.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(path("texts/x.vhx")));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text, datasetItemNamesProblem({";c.txt"}, ";"));

  struct Case {
    const char *refused;
    const char *problemName;
  };
  for (const Case &c : {Case{";set.vhx", ";set"}, Case{".vhx", ""}}) {
    SCOPED_TRACE(c.refused);
    prompts().messages.clear();
    asks.clear();
    w = openAt(path("texts"));
    w->selectNames({"a.txt"});
    answerSaves({path("texts/") + QString::fromLatin1(c.refused), path("texts/ok.vhx")});
    prompts().queueAnswer(mb::Yes);
    w->mnuQuickMake->trigger();
    EXPECT_EQ(asks.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(path("texts/") + QString::fromLatin1(c.refused)));
    ASSERT_EQ(prompts().messages.size(), 3);
    EXPECT_EQ(prompts().messages[1].text, datasetNameProblem(QString::fromLatin1(c.problemName), ";"));
    const DatasetContent d = parseDataset(readFile("texts/ok.vhx"), ";", "/p/DUMMY.RTF");
    ASSERT_EQ(d.nodes.size(), 2);
    EXPECT_EQ(d.nodes[0].Label, "ok");
    EXPECT_EQ(d.nodes[1].FileName, "a.txt");
    QFile::remove(path("texts/ok.vhx"));
  }
}

// A file whose name is not valid UTF-8 shows with a replacement character,
// a name that leads to no file: a dataset must not name it in its place.
// From chosen files nothing is written and the file is named; from a
// branch it is passed over and not counted.
TEST_F(QuickMakeTest, AFileWhoseNameIsNotValidUtf8IsNeverNamedInItsPlace) {
  writeFile("texts/a.txt", "x");
  writeFile("texts/sub/b.txt", "x");
  for (const char *sub : {"/bad\xffname.txt", "/sub/deep\xfe.txt"}) {
    const QByteArray raw = QFile::encodeName(path("texts")) + sub;
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  // The listing sets such names out in the window of Unicode names.
  int unicodeWindows = 0;
  vh::frmUnicodeFiles::setRunner([&unicodeWindows](vh::frmUnicodeFiles &) { ++unicodeWindows; });
  auto w = openAt(path("texts"));
  vh::frmUnicodeFiles::setRunner({});
  EXPECT_EQ(unicodeWindows, 1);
  QString shown;
  for (const QString &n : w->listedNames())
    if (n.startsWith("bad")) shown = n;
  ASSERT_FALSE(shown.isEmpty());
  w->selectNames({"a.txt", shown});
  answerDialog(kMakeFromFiles);
  answerSaves({path("texts/mine.vhx")});
  prompts().queueAnswer(mb::Yes);
  w->mnuQuickMake->trigger();
  EXPECT_TRUE(asks.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(path("texts/mine.vhx")));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text, chosenFileProblem(path("texts"), {shown}));
  EXPECT_TRUE(prompts().messages[1].text.contains("not valid UTF-8"));
  EXPECT_TRUE(chosenFileProblem(path("texts"), {"a.txt"}).isEmpty());

  prompts().messages.clear();
  answerDialog(kMakeFromBranch);
  answerSaves({path("branch.vhx")});
  w->mnuQuickMake->trigger();
  ASSERT_EQ(asks.size(), 1);
  EXPECT_EQ(asks[0].title, saveDatasetTitle(2));
  const DatasetContent d = parseDataset(readFile("branch.vhx"), ";", "/p/DUMMY.RTF");
  QStringList files;
  for (const NodeRecord &n : d.nodes)
    if (!n.FileName.endsWith("DUMMY.RTF")) files << n.FileName;
  ASSERT_EQ(files.size(), 2);
  for (const QString &f : files) EXPECT_TRUE(QFileInfo::exists(resolveListedPath(folder(), f))) << f.toStdString();
}

// From a branch only a line break, or the comment indicator where a line is
// written unindented, would leave the dataset unreadable; a name beginning
// with it deeper down is indented or behind its path and is taken.
TEST_F(QuickMakeTest, FromABranchOnlyNamesThatWouldNotReadAsNodesAreRefused) {
  struct Case {
    const char *top;
    const char *file;
    bool refused;
  };
  const Case cases[] = {{"T1", "a/;x.txt", false}, {";T2", "a/x.txt", true}, {"T3", "a/x\ny.txt", true},
                        {"T4", "a\nb/x.txt", true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.top);
    const QString top = path(QString::fromLatin1(c.top));
    writeFile(QString::fromLatin1(c.top) + QLatin1Char('/') + QString::fromLatin1(c.file), "x");
    prompts().messages.clear();
    asks.clear();
    auto w = openAt(top);
    answerDialog(kMakeFromBranch);
    answerSaves({path("sets.vhx")});
    w->mnuQuickMake->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    if (c.refused) {
      EXPECT_TRUE(asks.isEmpty());
      EXPECT_FALSE(QFileInfo::exists(path("sets.vhx")));
      EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("cannot be")))
          << prompts().messages[0].text.toStdString();
      continue;
    }
    const DatasetContent d = parseDataset(readFile("sets.vhx"), ";", "/p/DUMMY.RTF");
    QStringList tree;
    for (const NodeRecord &n : d.nodes) tree << QString::number(n.Level) + n.Label;
    EXPECT_EQ(tree, (QStringList{"1T1", "2a", "3;x.txt"}));
    EXPECT_TRUE(QFileInfo::exists(resolveListedPath(folder(), d.nodes.value(2).FileName)));
    QFile::remove(path("sets.vhx"));
  }
}

// Esc while the branch is walked stops the walk: the window stays open and
// no dataset is offered for saving.
TEST_F(QuickMakeTest, EscDuringTheBranchWalkStopsItAndKeepsTheWindow) {
  for (const char *f : {"T/a/x.txt", "T/b/y.txt", "T/c/z.txt"}) writeFile(QString::fromLatin1(f), "x");
  auto w = openAt(path("T"));
  frmAskToMakeDataset::setRunner([&w](frmAskToMakeDataset &d) {
    d.result = kMakeFromBranch;
    QCoreApplication::postEvent(w->ListView1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  });
  answerSaves({path("T.vhx")});
  w->mnuQuickMake->trigger();
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(asks.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(path("T.vhx")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "The search of the folder branch was stopped; no dataset was made.");
  // The window goes on answering: Esc now leaves it.
  QTest::keyClick(w->ListView1, Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
}

// While a branch is walked, the folder being examined is shown in the
// input line's place; the input line is back afterwards.
TEST_F(QuickMakeTest, TheWalkingLabelTakesTheInputLinesPlaceDuringTheWalk) {
  for (const char *f : {"T/a/x.txt", "T/b/y.txt"}) writeFile(QString::fromLatin1(f), "x");
  auto w = openAt(path("T"));
  bool labelShown = false, inputShown = true;
  QString walking;
  frmAskToMakeDataset::setRunner([&](frmAskToMakeDataset &d) {
    d.result = kMakeFromBranch;
    QMetaObject::invokeMethod(
        w.get(),
        [&] {
          labelShown = w->lblCheckingDirectory->isVisible();
          inputShown = w->txtInputLine->isVisible();
          walking = w->lblCheckingDirectory->text();
        },
        Qt::QueuedConnection);
  });
  answerSaves({});
  w->mnuQuickMake->trigger();
  EXPECT_TRUE(labelShown);
  EXPECT_FALSE(inputShown);
  EXPECT_TRUE(walking.startsWith(path("T"))) << walking.toStdString();
  EXPECT_FALSE(w->lblCheckingDirectory->isVisible());
  EXPECT_TRUE(w->txtInputLine->isVisible());
}

// A flat dataset names its texts bare, so it must lie in their own folder:
// one reached through a link is that folder; one whose name differs in
// case alone is another folder, where the dataset would find none of them.
TEST_F(QuickMakeTest, TheSameFolderIsTheFolderItselfNotANameDifferingInCase) {
  writeFile("texts/a.txt", "x");
  QDir().mkpath(path("Texts"));
  ASSERT_TRUE(QFile::link(path("texts"), path("linked")));
  EXPECT_TRUE(sameFolderPath(path("linked"), path("texts")));
  EXPECT_FALSE(sameFolderPath(path("Texts"), path("texts")));

  auto w = openAt(path("texts"));
  w->selectNames({"a.txt"});
  answerDialog(kMakeFromFiles);
  answerSaves({path("Texts/mine.vhx"), path("linked/mine.vhx")});
  prompts().queueAnswer(mb::Yes);
  w->mnuQuickMake->trigger();
  ASSERT_EQ(asks.size(), 2);
  EXPECT_FALSE(QFileInfo::exists(path("Texts/mine.vhx")));
  ASSERT_EQ(prompts().messages.size(), 3);
  EXPECT_EQ(prompts().messages[1].text, sameFolderMessage(QDir::toNativeSeparators(path("texts"))));
  const DatasetContent d = parseDataset(readFile("texts/mine.vhx"), ";", "/p/DUMMY.RTF");
  ASSERT_EQ(d.nodes.size(), 2);
  EXPECT_TRUE(QFileInfo::exists(resolveListedPath(path("texts"), d.nodes[1].FileName)));
}


// The reader takes a file line ending in "DUMMY.RTF" (any case) or holding
// "DUMMY.RTF" or "***" for a heading: a chosen file named so would vanish
// from the dataset made of it, so the make stops and names it, from
// chosen files and from a branch alike; other names are taken.
TEST_F(QuickMakeTest, AFileTheDatasetWouldReadAsAHeadingStopsTheMake) {
  const struct {
    const char *name;
    bool refused;
  } cases[] = {{"Crash_test_dummy.rtf", true}, {"DUMMY.RTF", true}, {"a***b.txt", true},
               {"dummy.rtf.txt", false},        {"a**b.txt", false}};
  EXPECT_TRUE(fileLineNamesAFile("\\a\\x.txt"));
  EXPECT_FALSE(fileLineNamesAFile("\\***\\x.txt"));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString top = QStringLiteral("t_") + QString::number(qHash(QString::fromLatin1(c.name)));
    writeFile(top + "/sub/" + QString::fromLatin1(c.name), "x");
    for (int how : {kMakeFromFiles, kMakeFromBranch}) {
      prompts().messages.clear();
      asks.clear();
      auto w = openAt(path(top + (how == kMakeFromFiles ? "/sub" : "")));
      w->selectNames({QString::fromLatin1(c.name)});
      answerDialog(how);
      const QString set = path(top + (how == kMakeFromFiles ? "/sub/set.vhx" : "/set.vhx"));
      answerSaves({set});
      if (how == kMakeFromFiles) prompts().queueAnswer(mb::Yes);
      w->mnuQuickMake->trigger();
      EXPECT_EQ(QFileInfo::exists(set), !c.refused) << how;
      if (c.refused) {
        EXPECT_TRUE(asks.isEmpty()) << how;
        ASSERT_FALSE(prompts().messages.isEmpty());
        EXPECT_TRUE(prompts().messages.last().text.startsWith(
            datasetHeadingMarkProblem(QDir::toNativeSeparators(path(top + "/sub/" + QString::fromLatin1(c.name))))))
            << how;
        continue;
      }
      const DatasetContent d = parseDataset(readFile(set), ";", "/p/DUMMY.RTF");
      bool named = false;
      for (const NodeRecord &n : d.nodes)
        if (!n.Heading && QFileInfo(resolveListedPath(QFileInfo(set).path(), n.FileName)).fileName() ==
                              QString::fromLatin1(c.name))
          named = true;
      EXPECT_TRUE(named) << how;
      QFile::remove(set);
    }
  }
}

}  // namespace
}  // namespace vh::corpus
