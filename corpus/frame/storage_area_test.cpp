#include "corpus/frame/storage_area.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/exit_confirmation.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"
#include "corpus/frame/test_storage_area.h"

namespace vh::corpus {
namespace {

// The exit from the main window asks about the altered storage contents;
// Cancel keeps the program running.
void expectExitAsksAboutStorageAndStays(CorpusMainWindow &w) {
  test::PromptRecorder &prompts = test::PromptRecorder::current();
  prompts.messages.clear();
  prompts.queueAnswer(mb::Cancel);
  w.close();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(prompts.messages[0].text,
            "The storage contents have been altered.\r\n\r\nSave these contents before exiting?");
}

TEST(StorageSeparator, ALineOfEightyOneCharacters) {
  const QString s = storageSeparator();
  EXPECT_TRUE(s.startsWith("\r\n+-+-"));
  EXPECT_TRUE(s.endsWith("-+\r\n"));
  EXPECT_EQ(s.size(), 81 + 4);
}

// Ctrl+G's area carries the text's button bar, ruler and status bar, and
// the margin strip beside the text, which the view mode hides in page view
// and shows again.
TEST_F(StorageAreaTest, TheAreaHasItsBarsAndMarginStripAndTheViewModeHidesTheStrip) {
  CorpusMainWindow w;
  installStorageArea(w);
  bool bound = false, barsShown = false, stripShown = false, stripInPageView = true, stripBack = false;
  inStorage = [&](frmClipTmp &s) {
    s.show();
    ASSERT_TRUE(s.TXButtonBar1 && s.TXRuler1 && s.TXStatusBar1 && s.lblLeftMargin);
    bound = s.TXButtonBar1->textControl() == s.rtfClipboard && s.TXRuler1->textControl() == s.rtfClipboard &&
            s.TXStatusBar1->textControl() == s.rtfClipboard;
    barsShown = s.TXButtonBar1->isVisible() && s.TXRuler1->isVisible() && s.TXStatusBar1->isVisible();
    stripShown = s.lblLeftMargin->isVisible();
    s.mnuViewMode->trigger();
    stripInPageView = s.lblLeftMargin->isVisible();
    s.cmdViewMode->click();
    stripBack = s.lblLeftMargin->isVisible() && s.rtfClipboard->viewMode() == TextControl::NormalView;
  };
  w.menuAction("&Goto storage area")->trigger();
  EXPECT_TRUE(bound);
  EXPECT_TRUE(barsShown);
  EXPECT_TRUE(stripShown);
  EXPECT_FALSE(stripInPageView);
  EXPECT_TRUE(stripBack);
}

// Ctrl+8 in the text outside a table says so in an information box.
TEST_F(StorageAreaTest, CtrlEightOutsideATableIsAnInformationBox) {
  CorpusMainWindow w;
  installStorageArea(w);
  inStorage = [this](frmClipTmp &s) {
    s.show();
    s.rtfClipboard->setFocus();
    prompts().messages.clear();
    QTest::keyClick(s.rtfClipboard->editor(), Qt::Key_8, Qt::ControlModifier);
  };
  w.menuAction("&Goto storage area")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Cursor not within a table or more than one cell is selected.");
  EXPECT_EQ(prompts().messages[0].icon, mb::Information);
}

// Each addition goes on top with the separator under it; Ctrl+G's command
// opens the area to look at, without the insert commands.
TEST_F(StorageAreaTest, AdditionsGoOnTopAndGotoOpensToLookOnly) {
  CorpusMainWindow w;
  installStorageArea(w);
  depositInStorage("first find", false, w);
  EXPECT_EQ(lastMode, storagemode::AddPlain);
  EXPECT_EQ(storageState().altered, 1);
  depositInStorage("{\\rtf1\\ansi second {\\b find}\\par}", true, w);
  w.menuAction("&Goto storage area")->trigger();
  EXPECT_EQ(storageShown, 3);
  EXPECT_EQ(lastMode, storagemode::OpenOnly);
  EXPECT_FALSE(insertEnabled);
  const QString sep = QStringLiteral("+-").repeated(40) + "+";
  const QStringList lines = shownText.split(QRegularExpression("\r\n|\r|\n|\u2029"), Qt::SkipEmptyParts);
  EXPECT_EQ(lines, (QStringList{"second find", sep, "first find", sep})) << shownText.toStdString();
}

TEST_F(StorageAreaTest, SaveClearsTheChangeOnlyWhenWrittenAndBlanksEmptyTheArea) {
  CorpusMainWindow w;
  installStorageArea(w);
  inStorage = [this](frmClipTmp &s) {
    dialogAnswer = {path("no/such/folder/store.rtf")};
    EXPECT_FALSE(s.SaveFile());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(storageState().altered, 1);
    dialogAnswer = {path("store.rtf")};
    s.mnuSave->trigger();
    EXPECT_EQ(storageState().altered, 0);
  };
  depositInStorage("kept", false, w);
  EXPECT_TRUE(readFile("store.rtf").startsWith("{\\rtf"));
  EXPECT_GE(w.settings.number(308), 6000);  // its place is kept
  EXPECT_GE(w.settings.number(309), 4000);
  EXPECT_FALSE(storageState().contents.isEmpty());

  // Loading a file replaces the text but not the change mark.
  storageState().altered = 1;
  writeFile("other.txt", "from a file");
  inStorage = [this](frmClipTmp &s) {
    dialogAnswer = {path("other.txt")};
    s.cmdLoad->click();
    EXPECT_EQ(s.rtfClipboard->text(), "from a file");
    EXPECT_EQ(storageState().altered, 1);
  };
  w.runCommand("StorageArea");

  // Nothing but blanks left: the area is empty and nothing is to be saved.
  inStorage = [](frmClipTmp &s) { s.rtfClipboard->setText("   "); };
  w.runCommand("StorageArea");
  EXPECT_TRUE(storageState().contents.isEmpty());
  EXPECT_EQ(storageState().altered, 0);
}

// The exit from the main window with changed storage contents: Cancel
// stays, Yes shows the area and asks again while they are still unsaved,
// No leaves without saving.
TEST_F(StorageAreaTest, ExitWithAlteredStorageAsksUntilSavedOrRefused) {
  CorpusMainWindow w;
  installStorageArea(w);
  startOnSample(w);
  showAndActivate(w);
  depositInStorage("a return", false, w);
  QStringList states;
  frmDoExit::setRunner([&states](frmDoExit &d) {
    states << d.lblStorage1->text();
    d.cmdYes->click();
  });
  expectExitAsksAboutStorageAndStays(w);

  // Yes, but the area is closed unsaved: asked again; then No.
  const int before = storageShown;
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::No);
  w.close();
  EXPECT_EQ(storageShown, before + 1);
  EXPECT_EQ(prompts().messages.size(), 3);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(states, (QStringList{"YES", "YES"}));
}

// Opened by the program's Ctrl+G: typed quotes turn typographic, the text
// keys and the View menu change the text's look, and the Miscellaneous
// menu runs the program's commands.
TEST_F(StorageAreaTest, TypingQuotesKeysViewAndMiscellaneousMenus) {
  CorpusMainWindow w;
  installStorageArea(w);
  startOnSample(w);
  showAndActivate(w);
  QStringList ran;
  CorpusCommands::shared().provide(QStringLiteral("InternalEditor"), [&ran] { ran << "InternalEditor"; });
  CorpusCommands::shared().provide(QStringLiteral("RunCalculator"), [&ran] { ran << "RunCalculator"; });
  QString typed;
  bool boldOn = false, boldOff = true, controlChars = false, pageView = false, normalAgain = false;
  QStringList miscCaptions;
  inStorage = [&](frmClipTmp &s) {
    s.show();
    s.rtfClipboard->setFocus();
    QTest::keyClicks(s.rtfClipboard->editor(), QStringLiteral("\"a (\"b\") don't 'x'"));
    typed = s.rtfClipboard->text();
    s.rtfClipboard->selectAll();
    QTest::keyClick(s.rtfClipboard->editor(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    boldOn = s.rtfClipboard->fontBold() == 1;
    QTest::keyClick(s.rtfClipboard->editor(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    boldOff = s.rtfClipboard->fontBold() == 1;
    s.mnuCtrlChars->trigger();
    controlChars = s.rtfClipboard->controlChars();
    s.mnuViewMode->trigger();
    pageView = s.rtfClipboard->viewMode() == TextControl::PageView;
    QTest::keyClick(s.rtfClipboard->editor(), Qt::Key_F3, Qt::AltModifier);
    normalAgain = s.rtfClipboard->viewMode() == TextControl::NormalView;
    for (QAction *a : s.miscItems) miscCaptions << a->text();
    s.miscItems.at(1)->trigger();
    s.miscItems.at(9)->trigger();
  };
  w.runCommand("StorageArea");
  EXPECT_EQ(typed, QString::fromUtf8("\u201ca (\u201cb\u201d) don\u2019t \u2018x\u2019"));
  EXPECT_TRUE(boldOn);
  EXPECT_FALSE(boldOff);
  EXPECT_TRUE(controlChars);
  EXPECT_TRUE(pageView);
  EXPECT_TRUE(normalAgain);
  EXPECT_EQ(miscCaptions.value(1), "Open internal text &editor");
  EXPECT_EQ(ran, (QStringList{"InternalEditor", "RunCalculator"}));
}

// F2 in the area opened by Ctrl+G lists a folder as the main window's
// F2 does; the menu item used to be there with nothing behind it.
TEST_F(StorageAreaTest, FTwoInTheAreaOpensTheDirectoryLister) {
  CorpusMainWindow w;
  installStorageArea(w);
  startOnSample(w);
  showAndActivate(w);
  prompts().clear();
  asked.clear();
  QString caption;
  inStorage = [&](frmClipTmp &s) {
    s.show();
    QApplication::setActiveWindow(&s);
    s.rtfClipboard->setFocus();
    caption = s.mnuDirLister->text();
    QTest::keyClick(s.rtfClipboard->editor(), Qt::Key_F2);
  };
  QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(storageShown, 1);
  EXPECT_EQ(caption, "&Directory lister");
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, "Directory lister");
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The exit window carries the program's caption and picture and answers
// the program's window keys: Ctrl+G shows the storage area, Esc keeps the
// program running.
TEST_F(StorageAreaTest, ExitWindowHasTheProgramCaptionPictureAndKeys) {
  CorpusMainWindow w;
  installStorageArea(w);
  startOnSample(w);
  showAndActivate(w);
  QString caption;
  bool picture = false;
  int storageBefore = -1, storageAfter = -1;
  frmDoExit::setRunner([&](frmDoExit &d) {
    caption = d.windowTitle();
    const auto *image = d.findChild<QLabel *>(QStringLiteral("Image1"));
    picture = image && !image->pixmap().isNull();
    d.show();
    storageBefore = storageShown;
    QTest::keyClick(d.cmdYes, Qt::Key_G, Qt::ControlModifier);
    storageAfter = storageShown;
    QTest::keyClick(d.cmdYes, Qt::Key_Escape);
  });
  prompts().messages.clear();
  w.close();
  EXPECT_EQ(caption, "Varnholt 2025; Build: 2.0");
  EXPECT_TRUE(picture);
  EXPECT_EQ(storageAfter, storageBefore + 1);
  EXPECT_EQ(lastMode, storagemode::OpenOnly);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// Text put into the storage area opened with Ctrl+G over the exit window is
// told there at once, as after its "View returns storage" button.
TEST_F(StorageAreaTest, TheExitWindowTellsWhatCtrlGLeftInTheStorage) {
  CorpusMainWindow w;
  installStorageArea(w);
  startOnSample(w);
  showAndActivate(w);
  inStorage = [](frmClipTmp &s) {
    s.show();
    s.rtfClipboard->setFocus();
    QTest::keyClicks(s.rtfClipboard->editor(), QStringLiteral("typed"));
  };
  QString before, after;
  frmDoExit::setRunner([&](frmDoExit &d) {
    d.show();
    before = d.lblStorage1->text();
    QTest::keyClick(d.cmdYes, Qt::Key_G, Qt::ControlModifier);
    after = d.lblStorage1->text();
    QTest::keyClick(d.cmdYes, Qt::Key_Escape);
  });
  w.close();
  EXPECT_EQ(before, "NO");
  EXPECT_EQ(after, "YES");
  EXPECT_TRUE(w.isVisible());
}

// A file read only in part is named, and never becomes the file Save
// proposes; the caption names it as the loaded file.
TEST_F(StorageAreaTest, AFileReadOnlyInPartIsNamedAndNeverProposedForSaving) {
  CorpusMainWindow w;
  installStorageArea(w);
  const QByteArray cutOff = "{\\rtf1\\ansi older\\par {\\b lost";
  writeFile("damaged.rtf", cutOff);
  const QString before = storageFilePath(w.settings);
  QString caption, shown, proposed;
  inStorage = [&](frmClipTmp &s) {
    prompts().messages.clear();
    dialogAnswer = {path("damaged.rtf")};
    s.cmdLoad->click();
    caption = s.windowTitle();
    shown = s.rtfClipboard->text();
    asked.clear();
    dialogAnswer = {};
    s.cmdSave->click();
    if (!asked.isEmpty()) proposed = asked.last().proposedName;
  };
  w.menuAction("&Goto storage area")->trigger();
  EXPECT_TRUE(shown.contains("older"));
  EXPECT_EQ(caption, "damaged.rtf");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("damaged.rtf"))) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(storageFilePath(w.settings), before);
  EXPECT_EQ(proposed, before);
  EXPECT_EQ(readFile("damaged.rtf"), cutOff);
}

// Typing in the area after a save marks it altered again, so the exit asks
// before the typed text is lost.
TEST_F(StorageAreaTest, TypedTextMarksTheAreaAlteredSoTheExitAsks) {
  CorpusMainWindow w;
  installStorageArea(w);
  startOnSample(w);
  showAndActivate(w);
  depositInStorage("a return", false, w);
  inStorage = [this](frmClipTmp &s) {
    dialogAnswer = {path("saved.rtf")};
    s.cmdSave->click();
    s.show();
    s.rtfClipboard->setFocus();
    QTest::keyClicks(s.rtfClipboard->editor(), QStringLiteral("typed later"));
  };
  w.menuAction("&Goto storage area")->trigger();
  EXPECT_EQ(storageState().altered, 1);
  inStorage = {};
  frmDoExit::setRunner([](frmDoExit &d) { d.cmdYes->click(); });
  expectExitAsksAboutStorageAndStays(w);
}

// A save that fails names no file: the caption and the file Save proposes
// stay those of before.
TEST_F(StorageAreaTest, AFailedSaveKeepsTheFileNameAndCaption) {
  CorpusMainWindow w;
  installStorageArea(w);
  QDir().mkpath(path("blocked.rtf"));
  const QString before = storageFilePath(w.settings);
  QString captionBefore, captionAfter;
  inStorage = [&](frmClipTmp &s) {
    captionBefore = s.windowTitle();
    dialogAnswer = {path("blocked.rtf")};
    EXPECT_FALSE(s.SaveFile());
    captionAfter = s.windowTitle();
  };
  depositInStorage("kept", false, w);
  EXPECT_EQ(captionAfter, captionBefore);
  EXPECT_EQ(storageFilePath(w.settings), before);
  EXPECT_EQ(storageState().altered, 1);
}

TEST_F(StorageAreaTest, ExitAfterSavingInTheAreaLeavesAtOnce) {
  CorpusMainWindow w;
  installStorageArea(w);
  startOnSample(w);
  showAndActivate(w);
  depositInStorage("a return", false, w);
  frmDoExit::setRunner([](frmDoExit &d) { d.cmdYes->click(); });
  inStorage = [this](frmClipTmp &s) {
    dialogAnswer = {path("saved.rtf")};
    s.cmdSave->click();
  };
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(QFileInfo::exists(path("saved.rtf")));

  // Nothing stored: NO, and Yes leaves without a question.
  CorpusMainWindow empty;
  installStorageArea(empty);
  storageState() = StorageState{};
  QString state;
  frmDoExit::setRunner([&state](frmDoExit &d) {
    state = d.lblStorage1->text();
    d.cmdYes->click();
  });
  showAndActivate(empty);
  prompts().messages.clear();
  empty.close();
  EXPECT_EQ(state, "NO");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_FALSE(empty.isVisible());
}

// A plain text loaded into the area and saved again keeps the encoding it
// came in, also when it is saved at a later opening; a new text file gets
// the code page.
TEST_F(StorageAreaTest, ALoadedPlainTextIsSavedInTheEncodingItCameIn) {
  CorpusMainWindow w;
  installStorageArea(w);
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"wide.txt", QByteArray("\xFF\xFE" "G\0r\0\xFC\0\xDF\0" "e\0", 12)},
      {"big-endian.txt", QByteArray("\xFE\xFF" "\0G\0r\0\xFC\0\xDF\0e", 12)},
      {"marked.txt", QByteArray("\xEF\xBB\xBF" "Gr\xC3\xBC\xC3\x9F" "e")},
      {"utf8.lst", QByteArray("Gr\xC3\xBC\xC3\x9F" "e")},
      {"ansi.txt", QByteArray("Gr\xFC\xDF" "e")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(c.name, c.bytes);
    storageState() = StorageState{};
    inStorage = [&](frmClipTmp &s) {
      dialogAnswer = {path(c.name)};
      s.cmdLoad->click();
      EXPECT_EQ(s.rtfClipboard->text(), QString::fromUtf8("Gr\xC3\xBC\xC3\x9F" "e"));
    };
    w.menuAction("&Goto storage area")->trigger();
    QFile::remove(path(c.name));
    inStorage = [&](frmClipTmp &s) {
      dialogAnswer = {path(c.name)};
      s.cmdSave->click();
    };
    w.menuAction("&Goto storage area")->trigger();
    EXPECT_EQ(readFile(c.name), c.bytes);
  }
  storageState() = StorageState{};
  inStorage = [&](frmClipTmp &s) {
    s.rtfClipboard->setText(QString::fromUtf8("Gr\xC3\xBC\xC3\x9F" "e"));
    dialogAnswer = {path("new.txt")};
    s.cmdSave->click();
  };
  w.menuAction("&Goto storage area")->trigger();
  EXPECT_EQ(readFile("new.txt"), QByteArray("Gr\xFC\xDF" "e"));
}

}  // namespace
}  // namespace vh::corpus
