#include "corpus/file_interface/file_interface.h"
#include "common/core/window_placement.h"

#include <QLabel>

#include "common/viewer_dialogs/open_with.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTreeView>
#include <memory>

#include "common/core/directory_lister.h"
#include "common/core/name_dialogs.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/prompt_recorder.h"
#include "corpus/file_interface/load_settings_window.h"
#include "corpus/file_interface/quick_make.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {
namespace {

class FileInterfaceTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    settings = std::make_unique<CorpusSettings>();
    for (const char *name : {"data/Zovuzo.VHX", "data/notes.txt", "data/alpha.txt", "data/words.lst", "out/old.htm"})
      writeFile(QString::fromLatin1(name), "x");
    writeFile(QStringLiteral("elsewhere/words.lst"), "y");
    data = QDir::cleanPath(path(QStringLiteral("data")));
    out = QDir::cleanPath(path(QStringLiteral("out")));
    settings->set(fiu::OutputFolder, out);
    state.FileDialogStartFolder = data;
  }
  void TearDown() override {
    setFileInterfaceDriver({});
    ProgramFolderTest::TearDown();
  }
  std::unique_ptr<frmMyGetFile> open(int mode, bool saving = false) {
    state.FileDialogMode = mode;
    state.FileDialogSaving = saving ? 1 : 0;
    auto w = std::make_unique<frmMyGetFile>(state, *settings);
    w->show();
    return w;
  }
  // The settings the window writes whenever it closes.
  void expectSettingsWritten() {
    EXPECT_GT(settings->number(fiu::Width), 0);
    EXPECT_GT(settings->number(fiu::Height), 0);
    EXPECT_GE(settings->number(fiu::Splitter), 40);
    EXPECT_EQ(state.FileDialogSaving, 0);
    EXPECT_TRUE(state.FileDialogStartFolder.isEmpty());
  }

  std::unique_ptr<CorpusSettings> settings;
  FileDialogState state;
  QString data, out;
};

// "Settin&gs" opens the two loading options, each stored the moment it is
// clicked; Esc leaves what was clicked.
TEST_F(FileInterfaceTest, SettingsButtonStoresTheLoadingOptionsAtOnce) {
  settings->set(line::StartFromDirLevel, 1);
  settings->set(line::LoadHtmlAsText, 0);
  auto w = open(0);
  int shown = 0;
  frmLoadSettings::setRunner([&](frmLoadSettings &d) {
    ++shown;
    EXPECT_TRUE(d.chkStartFromDirLevel->isChecked());
    EXPECT_FALSE(d.chkLoadHTMLAsText->isChecked());
    d.chkLoadHTMLAsText->click();
    EXPECT_EQ(settings->number(line::LoadHtmlAsText), 1);
    d.chkStartFromDirLevel->click();
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  w->cmdSettings->click();
  frmLoadSettings::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(settings->number(line::StartFromDirLevel), 0);
  EXPECT_EQ(settings->number(line::LoadHtmlAsText), 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(FileInterfaceTest, EachModeOpensWithItsPatternsFolderCaptionAndButtons) {
  struct Case {
    int mode;
    bool saving;
    const char *firstPattern;
    bool atOutput;
    bool loadItem;
    const char *okCaption;
    const char *caption;
  };
  const Case cases[] = {
      {0, false, "*.vhx", false, true, "&Load", "Retrieve the dataset file of a corpus |  1 files matching *.VHX"},
      {0, true, "*.vhx", true, true, "&Save", "Save the dataset file of a corpus |  0 files matching *.VHX"},
      {1, false, "*.dbf", true, false, "&Load", "Retrieve/save database  |  0 files matching *.DBF"},
      {2, false, "*.jpg;*.bmp;*.gif;*.png", true, false, "&Load", "Get wallpaper file  |  0 files matching *.JPG, etc."},
      {4, false, "*.lst", true, false, "&Load", "Get history file  |  0 files matching *.HST, etc."},
      {6, false, "*.lst", true, false, "&Load",
       "Get/save input word/concordance/stop word/web sites/history/retrieval list, etc.  |  0 files matching *.LST, etc."},
      {7, false, "*.tbx", true, false, "&Load", "Retrieve table file  |  0 files matching *.TBX, etc."},
      {8, false, "*.*", false, true, "&Load", "Direct load text file  |  4 files matching *.*"},
      {10, false, "*.htm", true, false, "&Load", "Load an internet file  |  1 files matching *.htm"},
      {11, false, "*.txt;*.asc", true, false, "&Load", "Load a text file  |  0 files matching *.txt"},
      {19, false, "*.htm", true, false, "&Load", "Save HTML file to disk  |  1 files matching *.htm"},
      {29, false, "*.htm", true, true, "&Load", "Save HTML file to disk  |  1 files matching *.htm"},
      {20, false, "*.txt", false, true, "&Load", ""},
      {21, false, "*.cfg", false, true, "&Load", ""},
      {55, false, "*.xls", true, true, "&Load", ""},
      {68, false, "*.sel", true, false, "&Load", ""},
      {99, false, "*.*", false, true, "&Load", "Directory lister  |  4 files matching *.*"},
      {100, false, "*.*", true, true, "&Select", "Select folder to use as output target"},
      {101, false, "", false, true, "&Load", ""},
      {111, false, "*.dbr", true, true, "&Load", "Get report form  |  0 files matching *.DBR"},
      {112, false, "*.dtx", true, true, "&Load", "Get delimited text file  |  0 files matching *.DTX"},
      {113, false, "*.mac", true, true, "&Load", "Get macro list  |  0 files matching *.MAC"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    state.FileDialogStartFolder = data;
    auto w = open(c.mode, c.saving);
    EXPECT_EQ(w->txtSearchSpec->currentText(), QString::fromLatin1(c.firstPattern));
    EXPECT_EQ(w->listedFolder(), c.atOutput ? out : data);
    EXPECT_EQ(w->mnuLoadSelectedItem->isEnabled(), c.loadItem);
    EXPECT_EQ(w->cmdOk->text(), QString::fromLatin1(c.okCaption));
    EXPECT_TRUE(w->windowTitle().startsWith(QString::fromLatin1(c.caption) + "  |  Total size: "))
        << w->windowTitle().toStdString();
    EXPECT_EQ(state.DialogResult, 1);
    w->Cancel();
  }
}

TEST_F(FileInterfaceTest, EveryModeHandsBackItsChoiceAndWritesItsSettings) {
  struct Case {
    int mode;
    bool saving;
    bool goToData;        // the mode opens at the output folder
    QStringList select;   // entries to select before accepting
    QString typed;        // input line for a save
    QStringList chosen;   // expected ChosenFiles, in list order
  };
  const Case cases[] = {
      {0, false, false, {"Zovuzo.VHX"}, {}, {"Zovuzo.VHX"}},
      {8, false, false, {"notes.txt", "alpha.txt"}, {}, {"alpha.txt", "notes.txt"}},
      {6, false, true, {"words.lst"}, {}, {"words.lst"}},
      {11, false, true, {"notes.txt"}, {}, {"notes.txt"}},
      {0, true, false, {}, "New.vhx", {}},
      {19, true, false, {}, "report.htm", {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    state = FileDialogState();
    state.FileDialogStartFolder = data;
    settings->set(fiu::Width, 0);
    auto w = open(c.mode, c.saving);
    if (c.goToData) w->goToFolder(data);
    const QString folder = w->listedFolder();
    if (c.saving) w->txtInputLine->setText(c.typed);
    w->selectNames(c.select);
    w->cmdOk->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(state.DialogResult, 1);
    EXPECT_EQ(state.FileDialogCancelled, 0);
    QStringList expected;
    for (const QString &n : c.chosen) expected << data + "/" + n;
    EXPECT_EQ(state.ChosenFiles, expected);
    EXPECT_EQ(state.ChosenFileCount, expected.size());
    EXPECT_EQ(state.ChosenFile, expected.value(0));
    EXPECT_EQ(state.FileDialogFileName, c.saving ? folder + "/" + c.typed : expected.value(0));
    expectSettingsWritten();
  }
}

TEST_F(FileInterfaceTest, FolderModesLeaveTheListedFolderInTheirSetting) {
  auto w = open(fimode::OutputFolder);
  w->goToFolder(data);
  w->cmdOk->click();
  EXPECT_EQ(settings->text(fiu::OutputFolder), data);
  EXPECT_EQ(state.DialogResult, 1);
  expectSettingsWritten();

  state.FileDialogStartFolder = out;
  w = open(fimode::ConfigFolder);
  EXPECT_EQ(w->listedFolder(), out);
  w->cmdOk->click();
  EXPECT_EQ(settings->text(fiu::ConfigFolder), out);
  EXPECT_EQ(state.DialogResult, 1);
}

TEST_F(FileInterfaceTest, EveryWayOutWithoutAChoiceIsNotAnAcceptance) {
  const std::pair<const char *, std::function<void(frmMyGetFile &)>> ways[] = {
      {"Esc in the list", [](frmMyGetFile &w) { QTest::keyClick(w.ListView1, Qt::Key_Escape); }},
      {"Esc on a button", [](frmMyGetFile &w) { QTest::keyClick(&w, Qt::Key_Escape); }},
      {"close box", [](frmMyGetFile &w) { w.close(); }},
      {"Cancel", [](frmMyGetFile &w) { w.cmdCancel->click(); }},
      {"Exit", [](frmMyGetFile &w) { w.mnuExit->trigger(); }},
      {"toolbar exit", [](frmMyGetFile &w) { w.btnExitProg->trigger(); }},
  };
  for (const auto &[name, leave] : ways) {
    SCOPED_TRACE(name);
    for (int mode : {0, 8, 99}) {
      state = FileDialogState();
      state.ChosenFile = QStringLiteral("stale");
      state.ChosenFiles = {QStringLiteral("stale")};
      state.ChosenFileCount = 1;
      state.FileDialogStartFolder = data;
      auto w = open(mode);
      if (mode == 0) {
        // A refused choice leaves nothing behind either.
        w->txtSearchSpec->setCurrentIndex(1);
        Q_EMIT w->txtSearchSpec->activated(1);
        w->selectNames({"notes.txt"});
        prompts().clear();
        w->AcceptChosenFiles();
        ASSERT_TRUE(w->isVisible());
        ASSERT_EQ(prompts().messages.size(), 1);
        ASSERT_EQ(state.ChosenFile, data + "/notes.txt");
      }
      leave(*w);
      EXPECT_FALSE(w->isVisible());
      EXPECT_EQ(state.DialogResult, 0);
      EXPECT_EQ(state.FileDialogCancelled, mode == 99 ? 0 : 1);
      EXPECT_TRUE(state.ChosenFile.isEmpty());
      EXPECT_TRUE(state.ChosenFiles.isEmpty());
      EXPECT_EQ(state.ChosenFileCount, 0);
      expectSettingsWritten();
    }
  }
}

TEST_F(FileInterfaceTest, DatasetModeRefusesOtherFilesButDirectLoadTakesThem) {
  auto w = open(fimode::Dataset);
  w->txtSearchSpec->setCurrentIndex(1);  // "*.*"
  Q_EMIT w->txtSearchSpec->activated(1);
  w->selectNames({"notes.txt"});
  w->cmdOk->click();
  ASSERT_TRUE(w->isVisible());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, notADatasetMessage(QDir::toNativeSeparators(data + "/notes.txt")));
  EXPECT_EQ(w->txtSearchSpec->itemText(w->txtSearchSpec->count() - 1), "*.vhx");

  w->mnuDirectLoad->trigger();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(state.DirectLoadMode, 1);
  EXPECT_EQ(state.ChosenFile, data + "/notes.txt");
  EXPECT_EQ(state.DialogResult, 1);

  // Direct load belongs to mode 8 only; other modes start without it.
  w = open(fimode::Dataset);
  EXPECT_EQ(state.DirectLoadMode, 0);
}

TEST_F(FileInterfaceTest, SaveNamesAreCheckedInTheListedFolder) {
  // The proposed name loses its folder.
  state.FileDialogFileName = QStringLiteral("C:\\Data\\lists\\words.lst");
  auto w = open(6, true);
  EXPECT_EQ(w->txtInputLine->text(), "words.lst");
  EXPECT_EQ(w->cmdOk->text(), "&Save");
  w->goToFolder(data);
  // The current folder holds no words.lst; the listed one does.
  QDir::setCurrent(out);

  struct Case {
    const char *typed;
    int answer;        // to the overwrite question; 0 = none expected
    bool closes;
    int dialogResult;
    const char *saved;  // expected FileDialogFileName when accepted
  };
  const Case cases[] = {
      {"", 0, false, 1, nullptr},                 // refused with a message
      {"   ", 0, false, 1, nullptr},
      {"words.lst", mb::No, false, 1, nullptr},   // No: stay
      {"sub/../..", 0, false, 1, nullptr},        // ".." is no name
      {"words.lst", mb::Cancel, true, 0, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed);
    prompts().clear();
    if (!w->isVisible()) {
      state.FileDialogStartFolder = data;
      settings->set(fiu::OutputFolder, data);
      w = open(6, true);
      QDir::setCurrent(out);
    }
    if (c.answer) prompts().queueAnswer(c.answer);
    w->txtInputLine->setText(QString::fromLatin1(c.typed));
    w->cmdOk->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    if (c.answer) {
      EXPECT_TRUE(prompts().messages[0].text.startsWith("The following file exists on disk :\r\n\r\nwords.lst"));
      EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(data)));
    } else {
      EXPECT_EQ(prompts().messages[0].text, "You must enter at least one character as a name.");
    }
    EXPECT_EQ(w->isVisible(), !c.closes);
    EXPECT_EQ(state.DialogResult, c.dialogResult);
  }

  // Yes overwrites in the listed folder; a typed folder is dropped.
  state.FileDialogStartFolder.clear();
  settings->set(fiu::OutputFolder, data);
  w = open(6, true);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w->txtInputLine->setText(QStringLiteral("..\\elsewhere\\words.lst"));
  QTest::keyClick(w->txtInputLine, Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(state.FileDialogFileName, data + "/words.lst");
  EXPECT_EQ(state.DialogResult, 1);

  // A new name is taken without a question.
  w = open(6, true);
  prompts().clear();
  w->txtInputLine->setText(QStringLiteral("fresh.lst"));
  w->cmdOk->click();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(state.FileDialogFileName, data + "/fresh.lst");
}

TEST_F(FileInterfaceTest, WhileSavingADoubleClickOnlyProposesTheName) {
  settings->set(fiu::OutputFolder, data);
  auto w = open(6, true);
  w->txtInputLine->setText(QStringLiteral("other.lst"));
  const int row = int(w->listedNames().indexOf("words.lst"));
  ASSERT_GE(row, 0);
  const QModelIndex index = w->listModel->index(row, 0);
  w->ListView1->setCurrentIndex(index);
  Q_EMIT w->ListView1->doubleClicked(index);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->txtInputLine->text(), "words.lst");
}

TEST_F(FileInterfaceTest, AnEmptyFolderCancelsTheLoad) {
  QDir().mkpath(path("empty"));
  state.FileDialogStartFolder = path("empty");
  auto w = open(8);
  EXPECT_TRUE(w->listedNames().isEmpty());
  w->cmdOk->click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(state.FileDialogCancelled, 1);
  EXPECT_EQ(state.DialogResult, 0);
}

TEST_F(FileInterfaceTest, LargeListFilesAreLoadedOnlyWhenConfirmed) {
  writeFile(QStringLiteral("data/big.lst"), QByteArray(kLargeListBytes, 'a'));
  writeFile(QStringLiteral("data/fits.lst"), QByteArray(kLargeListBytes - 1, 'a'));
  for (int answer : {mb::No, mb::Yes}) {
    auto w = open(8);
    prompts().clear();
    prompts().queueAnswer(answer);
    w->selectNames({"big.lst", "fits.lst"});
    w->AcceptChosenFiles();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, largeListQuestion("big.lst"));
    EXPECT_EQ(w->isVisible(), answer == mb::No);
    if (answer == mb::Yes) {
      EXPECT_EQ(state.ChosenFileCount, 2);
    }
  }
}

TEST_F(FileInterfaceTest, StartFolderThatVanishedFallsBackToTheCurrentFolder) {
  QDir::setCurrent(out);
  state.FileDialogStartFolder = path("gone");
  auto w = open(fimode::Dataset);
  EXPECT_EQ(w->listedFolder(), out);
  EXPECT_EQ(state.FileDialogFolder, out);
}

TEST_F(FileInterfaceTest, NavigationAndDisplayModes) {
  QDir().mkpath(path("data/inner"));
  writeFile(QStringLiteral("data/inner/deep.txt"), "z");
  auto w = open(8);
  w->goToFolder(path("data/inner"));
  EXPECT_EQ(w->listedNames(), QStringList{"deep.txt"});
  EXPECT_EQ(w->txtInputLine->text(), "deep.txt");
  QTest::keyClick(w->ListView1, Qt::Key_Backspace);
  EXPECT_EQ(w->listedFolder(), data);
  EXPECT_EQ(QDir::currentPath(), data);

  // Patterns narrow the list; the caption counts what is listed.
  w->txtSearchSpec->setCurrentIndex(3);  // "*.txt;*.asc"
  Q_EMIT w->txtSearchSpec->activated(3);
  EXPECT_EQ(w->listedNames(), (QStringList{"alpha.txt", "notes.txt"}));
  EXPECT_TRUE(w->windowTitle().startsWith("Direct load text file  |  2 files matching *.*  |  Total size: 2"));

  // The quick list serves the same choice and the setting follows.
  w->mnuToggleQuick->trigger();
  EXPECT_EQ(settings->number(fiu::QuickFileDisplay), 1);
  EXPECT_TRUE(w->filList->isVisibleTo(w.get()));
  EXPECT_FALSE(w->ListView1->isVisibleTo(w.get()));
  w->selectNames({"notes.txt"});
  QTest::keyClick(w->filList, Qt::Key_Return);
  EXPECT_EQ(state.ChosenFiles, QStringList{data + "/notes.txt"});
  EXPECT_EQ(state.DialogResult, 1);
}

TEST_F(FileInterfaceTest, SortOrderAndWindowPlaceAreKeptAsSettings) {
  writeFile(QStringLiteral("data/zz_large.txt"), QByteArray(9999, 'a'));
  settings->set(fiu::Splitter, 5);  // below the margin: raised to 40
  auto w = open(8);
  w->ColumnClick(ColSize);
  EXPECT_EQ(settings->number(fiu::SortColumn), ColSize);
  EXPECT_EQ(settings->number(fiu::SortDescending), 1);
  EXPECT_EQ(w->listedNames().first(), "zz_large.txt");
  w->ColumnClick(ColSize);
  EXPECT_EQ(settings->number(fiu::SortDescending), 0);
  EXPECT_EQ(w->listedNames().last(), "zz_large.txt");
  EXPECT_GE(w->imgSplitV->sizes().value(0), 40);
  w->resize(w->width() + 20, 500);
  const TwipsRect place = placementOf(w.get());  // the whole window, its frame included
  w->close();
  EXPECT_EQ(settings->number(fiu::Width), place.width);
  EXPECT_EQ(settings->number(fiu::Height), place.height);
  EXPECT_EQ(settings->number(fiu::Maximised), 0);

  // The next opening takes the stored order.
  w = open(8);
  EXPECT_EQ(w->listModel->sortState().column, ColSize);
  EXPECT_EQ(w->listedNames().last(), "zz_large.txt");
}

TEST_F(FileInterfaceTest, RunFileInterfaceReturnsTheResultAndKeepsTheCurrentFolder) {
  QDir::setCurrent(out);
  setFileInterfaceDriver([](frmMyGetFile &w) {
    w.selectNames({"alpha.txt"});
    w.cmdOk->click();
  });
  state.FileDialogMode = 8;
  EXPECT_EQ(runFileInterface(state, *settings), 1);
  EXPECT_EQ(state.ChosenFile, data + "/alpha.txt");
  EXPECT_EQ(QDir::currentPath(), out);

  setFileInterfaceDriver([](frmMyGetFile &) {});  // leaves it open: counts as cancelled
  state.FileDialogStartFolder = data;
  EXPECT_EQ(runFileInterface(state, *settings), 0);
  EXPECT_TRUE(state.ChosenFile.isEmpty());
}

TEST_F(FileInterfaceTest, BigFilesAreViewedOnlyWhenConfirmed) {
  const QString small = writeFile(QStringLiteral("small.txt"), QByteArray(int(kBigFileBytes), 'a'));
  const QString big = writeFile(QStringLiteral("big.txt"), QByteArray(int(kBigFileBytes) + 500, 'a'));
  EXPECT_TRUE(LoadBigFile(small));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_FALSE(LoadBigFile(big));  // No is the default
  prompts().queueAnswer(mb::Yes);
  EXPECT_TRUE(LoadBigFile(big));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text,
            "File name: big.txt\t\r\n\r\nFile size:    1,001 KB\r\n\r\nView this large file ?\r\n");
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// Every button, side-bar row and pop-up item reaches a command: the
// program's own, or the not-available text where it has none.
TEST_F(FileInterfaceTest, EveryButtonRowAndPopupItemReachesItsCommand) {
  QStringList ran;
  for (const char *id : {"OpenWith", "RunDatasetMaker", "RunFileFinder", "ShowClock", "ContextHelp", "RunFileManager",
                         "RunTextEditor", "RunWordProcessor", "RunClipboardViewer", "RunTextFinder",
                         "ExploreCurrentFolder", "SetBrowser", "ToggleDesktop", "WordListForChosenFiles"})
    CorpusCommands::shared().provide(QString::fromLatin1(id), [&ran, id] { ran << QString::fromLatin1(id); });
  auto w = open(0);
  const auto notAvailable = [this] {
    int n = 0;
    for (const auto &m : prompts().messages) n += m.text == "This option is not available in the Varnholt suite.";
    return n;
  };

  for (QAction *a : {w->cmdMakeDataSet, w->btnFindFile, w->btnDateTime, w->btnHelp}) a->trigger();
  EXPECT_EQ(ran, (QStringList{"RunDatasetMaker", "RunFileFinder", "ShowClock", "ContextHelp"}));
  // "Open with" hands the window's current entry, not the main window's
  // node, to the open-with list.
  QString offered;
  frmOpenFileWith::setRunner([&offered](frmOpenFileWith &o) {
    offered = QDir(o.lblDirectory->text()).filePath(o.lblFiletoLoad->text());
  });
  const QModelIndex current = w->ListView1->currentIndex();
  w->btnOpenWith->trigger();
  frmOpenFileWith::setRunner({});
  EXPECT_FALSE(ran.contains("OpenWith"));
  ASSERT_TRUE(current.isValid());
  EXPECT_EQ(offered, QDir(data).filePath("Zovuzo.VHX"));
  prompts().messages.clear();
  int infoShown = 0, nameShown = 0;
  frmDirectoryInfo::setRunner([&infoShown](frmDirectoryInfo &) { ++infoShown; });
  frmEnterFileName::setRunner([&nameShown](frmEnterFileName &) { ++nameShown; });
  for (QAction *a : {w->btnDirInfo, w->btnViewFile, w->btnNewView}) a->trigger();
  for (QPushButton *b : {w->cmdView, w->cmdEnterFileName}) b->click();
  frmDirectoryInfo::setRunner({});
  frmEnterFileName::setRunner({});
  EXPECT_EQ(notAvailable(), 3);
  EXPECT_EQ(infoShown, 1);
  EXPECT_EQ(nameShown, 1);
  int quickMakeAsked = 0;
  frmAskToMakeDataset::setRunner([&quickMakeAsked](frmAskToMakeDataset &) { ++quickMakeAsked; });
  w->cmdQuickMake->click();
  EXPECT_EQ(quickMakeAsked, 1);
  ran.clear();
  w->cmdMkDataset->click();
  EXPECT_EQ(ran, QStringList{"RunDatasetMaker"});

  // "&Word list" hands the selected files, as full paths in list order, to
  // the program's word list.
  ran.clear();
  w->txtSearchSpec->setEditText("*.*");
  Q_EMIT w->txtSearchSpec->lineEdit()->returnPressed();
  w->selectNames({"notes.txt", "alpha.txt"});
  w->cmdWordList->click();
  EXPECT_EQ(ran, QStringList{"WordListForChosenFiles"});
  EXPECT_EQ(state.ChosenFiles, (QStringList{data + "/alpha.txt", data + "/notes.txt"}));
  EXPECT_EQ(state.ChosenFileCount, 2);
  EXPECT_TRUE(w->isVisible());

  // The side bar: Enter runs the current row, and the row current before
  // stays current.
  ran.clear();
  w->iGridListBar->setFocus();
  w->iGridListBar->setCurrentRow(0);
  QFocusEvent focusIn(QEvent::FocusIn);
  QApplication::sendEvent(w->iGridListBar, &focusIn);
  const QStringList rows = {"RunFileManager", "RunTextEditor", "RunWordProcessor", "RunDatasetMaker", "",
                            "RunClipboardViewer", "RunTextFinder", "RunFileFinder", "", "ExploreCurrentFolder",
                            "SetBrowser", "ToggleDesktop"};
  for (int row = 0; row < rows.size(); ++row) {
    if (rows[row].isEmpty()) continue;
    w->iGridListBar->setCurrentRow(row);
    QTest::keyClick(w->iGridListBar, Qt::Key_Return);
    EXPECT_EQ(ran.value(ran.size() - 1), rows[row]) << row;
    EXPECT_EQ(w->iGridListBar->currentRow(), 0) << row;
  }
  prompts().messages.clear();
  w->iGridListBar->setCurrentRow(4);
  QTest::keyClick(w->iGridListBar, Qt::Key_Space);  // quick make
  EXPECT_EQ(quickMakeAsked, 2);
  EXPECT_EQ(notAvailable(), 0);
  frmAskToMakeDataset::setRunner({});

  // The lists' pop-up menu runs its choice.
  QString chosen = "Reread directory";
  ClickOptions::setRunner([&chosen](QMenu &menu) -> QAction * {
    for (QAction *a : menu.actions())
      if (a->text() == chosen) return a;
    return nullptr;
  });
  writeFile(QStringLiteral("data/later.vhx"), "z");
  Q_EMIT w->ListView1->customContextMenuRequested({1, 1});
  EXPECT_TRUE(w->listedNames().contains("later.vhx"));
  prompts().messages.clear();
  int copyShown = 0;
  frmCopyMove::setRunner([&copyShown](frmCopyMove &) { ++copyShown; });
  chosen = "Copy file(s)";
  Q_EMIT w->filList->customContextMenuRequested({1, 1});
  frmCopyMove::setRunner({});
  EXPECT_EQ(notAvailable(), 0);
  EXPECT_EQ(copyShown, 1);
  // "Delete file(s)" asks first (with ConfirmDelete), and No keeps the file.
  settings->set(179, 1);
  w->selectNames({"later.vhx"});
  prompts().messages.clear();
  prompts().queueAnswer(mb::No);
  chosen = "Delete file(s)";
  Q_EMIT w->filList->customContextMenuRequested({1, 1});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Delete this file ?\r\n\r\nlater.vhx\r\n\r\nNote:"));
  EXPECT_TRUE(QFileInfo::exists(path("data/later.vhx")));
  ClickOptions::setRunner({});

  // Pointing at a row sets it off in black on cream with the hand; leaving
  // the bar restores white on grey.
  QWidget *bar = w->iGridListBar->viewport();
  const QRect third = w->iGridListBar->visualItemRect(w->iGridListBar->item(2));
  QTest::mouseMove(bar, third.center());
  QMouseEvent move(QEvent::MouseMove, QPointF(third.center()), bar->mapToGlobal(QPointF(third.center())), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &move);
  EXPECT_EQ(w->iGridListBar->item(2)->foreground().color(), QColor(Qt::black));
  EXPECT_EQ(w->iGridListBar->item(2)->background().color(), QColor(0xFF, 0xFF, 0xF7));
  EXPECT_EQ(w->iGridListBar->item(1)->foreground().color(), QColor(Qt::white));
  EXPECT_EQ(bar->cursor().shape(), Qt::OpenHandCursor);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(bar, &leave);
  EXPECT_EQ(w->iGridListBar->item(2)->foreground().color(), QColor(Qt::white));
  EXPECT_EQ(w->iGridListBar->item(2)->background().color(), QColor(0x93, 0x94, 0x9D));
  EXPECT_EQ(bar->cursor().shape(), Qt::ArrowCursor);

  // The last row leaves the window.
  w->iGridListBar->setCurrentRow(12);
  QTest::keyClick(w->iGridListBar, Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
  CorpusCommands::shared().clearProvided();
}

}  // namespace
}  // namespace vh::corpus
