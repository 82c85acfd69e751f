// "&Your current text files", "&Email program", the drafts in the text
// tool's form and the tile view's large view, each reached through the
// main window's own commands.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/file_dialogs/tile_preview.h"
#include "common/file_dialogs/tile_programs_dialog.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchYourFilesTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmYourPrograms::setRunner({});
    frmSetYourProg::setRunner({});
    frmDrafts::setRunner({});
    frmTilePreview::setRunner({});
    frmTileShow::setRunner({});
    frmSetTilePrograms::setRunner({});
    WorkbenchTest::TearDown();
  }
  static QString today() { return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")); }
  QString draftName(int n) const {
    return QStringLiteral("Draft_(") + today() + QStringLiteral(")_") + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) +
           QStringLiteral(".rtf");
  }
};

// Sixteen rows in the list window; the lines past the sixteenth survive a
// save; a row's "Load" opens its file as a text.
TEST_F(WorkbenchYourFilesTest, CurrentTextFilesShowSixteenRowsKeepTheRestAndOpenTheChosenRow) {
  start();
  writeFile("texts/f2.txt", "the second file");
  QStringList lines;
  for (int i = 1; i <= 20; ++i) lines << path(QStringLiteral("texts/f%1.txt").arg(i));
  const QString list = writeFile("mine.lst", (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
  frame->GLOBAL.settings.set(line::YourFilesList, list);
  int rows = 0;
  QString caption, firstRow;
  bool saved = false;
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    rows = int(w.txtFileName.size());
    caption = w.windowTitle();
    firstRow = w.txtFileName[0]->text();
    w.MoveEntryDown(0);
    saved = w.SaveFileList();
    QTest::mouseClick(w.Load_Button[0], Qt::LeftButton);
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_FilesForAutoLoad")));
  EXPECT_EQ(rows, 16);
  EXPECT_EQ(caption, QStringLiteral("List of files: ") + QDir::toNativeSeparators(list));
  EXPECT_EQ(firstRow, QStringLiteral("f1.txt"));
  EXPECT_TRUE(saved);
  QStringList expected = lines;
  expected.swapItemsAt(0, 1);
  EXPECT_EQ(QString::fromUtf8(readFile("mine.lst")), expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(QFileInfo(active()->windowTitle()).fileName(), QStringLiteral("f2.txt"));
  EXPECT_EQ(frame->action(QStringLiteral("mnuFile_FilesForAutoLoad"))->shortcut(),
            QKeySequence(QStringLiteral("Ctrl+Shift+F11")));
}

// A short list gets empty rows; a cleared row is written as an empty line
// and 16 lines are written in all.
TEST_F(WorkbenchYourFilesTest, ACurrentFilesListOfTwoLinesIsWrittenBackAsSixteen) {
  start();
  const QString a = writeFile("texts/a.txt", "a"), b = writeFile("texts/b.txt", "b");
  const QString list = writeFile("two.lst", (a + QStringLiteral("\r\n") + b + QStringLiteral("\r\n")).toUtf8());
  frame->GLOBAL.settings.set(line::YourFilesList, list);
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    w.txtFileName[0]->setFocus();
    w.txtFileName[0]->selectAll();
    QTest::keyClick(w.txtFileName[0], Qt::Key_Delete);
    EXPECT_TRUE(w.altered());
    prompts().queueAnswer(mb::Yes);
    w.mnuQuit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_FilesForAutoLoad")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith(QStringLiteral("Save this list of files before exiting?")));
  QStringList expected{QString(), b};
  while (expected.size() < 16) expected << QString();
  EXPECT_EQ(QString::fromUtf8(readFile("two.lst")), expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
  EXPECT_EQ(active(), nullptr);
}

// Answering Yes to the closing question when the list cannot be written
// keeps the window and its altered rows; the rows are not lost with it.
TEST_F(WorkbenchYourFilesTest, AListThatCannotBeWrittenAtCloseKeepsTheWindowAndItsRows) {
  start();
  const QString a = writeFile("texts/a.txt", "a"), b = writeFile("texts/b.txt", "b");
  const QString list = writeFile("two.lst", (a + QStringLiteral("\r\n") + b + QStringLiteral("\r\n")).toUtf8());
  frame->GLOBAL.settings.set(line::YourFilesList, list);
  bool openAfterFailure = false, alteredAfterFailure = false;
  QStringList placesAfterFailure;
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    w.show();
    w.MoveEntryDown(0);
    // The list's path is now a folder with a file in it: no writer, root
    // included, can put a file there.
    ASSERT_TRUE(QFile::remove(list));
    ASSERT_TRUE(QDir().mkpath(list));
    writeFile("two.lst/inside.txt", "x");
    prompts().queueAnswer(mb::Yes);
    w.mnuQuit->trigger();
    openAfterFailure = w.isVisible();
    alteredAfterFailure = w.altered();
    placesAfterFailure = w.places().mid(0, 2);
    // The same with "&Load": the new list is not read over the rows.
    prompts().queueAnswer(mb::Yes);
    w.mnuLoadList->trigger();
    EXPECT_EQ(w.places().mid(0, 2), (QStringList{b, a}));
    prompts().queueAnswer(mb::No);
    w.mnuQuit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_FilesForAutoLoad")));
  EXPECT_TRUE(openAfterFailure);
  EXPECT_TRUE(alteredAfterFailure);
  EXPECT_EQ(placesAfterFailure, (QStringList{b, a}));
  EXPECT_TRUE(messageTexts().join(QStringLiteral("\n")).contains(QStringLiteral("Cannot save this file :")));
}

TEST_F(WorkbenchYourFilesTest, TheEmailProgramIsKeptStartedAndAMissingOneIsSaidSo) {
  start();
  const QString missing = path(QStringLiteral("no/such/mailer"));
  frame->GLOBAL.settings.set(line::EmailProgram, missing);
  QString caption, shown;
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    caption = w.windowTitle();
    shown = w.prgText1->text();
    w.cmdOk->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuMisc_EmailProgram")));
  EXPECT_EQ(caption, QStringLiteral("Your email program"));
  EXPECT_EQ(shown, missing);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot find this program:")));
  prompts().clear();
  // A program typed into the box is kept at once and started by "&Ok".
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    w.prgText1->setText(QStringLiteral("/bin/true"));
    w.cmdOk->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuMisc_EmailProgram")));
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(frame->GLOBAL.settings.text(line::EmailProgram), QStringLiteral("/bin/true"));
}

// A program kept by its bare name is looked up along PATH, never in the
// current folder: a file there must not start in its place.
TEST_F(WorkbenchYourFilesTest, AnEmailProgramKeptByItsBareNameIsNeverTakenFromTheCurrentFolder) {
  start();
  const QString planted = writeFile("only-here-mailer", "#!/bin/sh\n");
  QFile::setPermissions(planted, QFile::permissions(planted) | QFileDevice::ExeOwner);
  const QString kept = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(QFileInfo(planted).absolutePath()));
  frame->GLOBAL.settings.set(line::EmailProgram, QStringLiteral("only-here-mailer"));
  frmSetYourProg::setRunner([&](frmSetYourProg &w) { w.cmdOk->click(); });
  const bool ran = trigger(QStringLiteral("mnuMisc_EmailProgram"));
  QDir::setCurrent(kept);
  ASSERT_TRUE(ran);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot find this program:")));
}

// With 99 drafts of the day the next one is number 100; none is written
// over; the text tool's names put the month first.
TEST_F(WorkbenchYourFilesTest, DraftsAreDatedMonthFirstAndThe100thDraftOverwritesNothing) {
  QDir(folder()).mkdir(QStringLiteral("backup"));
  for (int n = 1; n <= 99; ++n) writeFile(QStringLiteral("backup/") + draftName(n), "{\\rtf1\\ansi kept\\par}");
  frame->GLOBAL.settings.set(line::BackupFolder, path(QStringLiteral("backup")));
  start();
  openEach({writeFile(QStringLiteral("notes.txt"), "the text of now")});
  ASSERT_NE(active(), nullptr);
  QString proposed, scanner, selected, previewed;
  bool savedFlag = false;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    proposed = w.txtDraftFile->text();
    scanner = w.cmdYourProg->text();
    w.SaveDraft();
    savedFlag = w.DraftSaved;
    selected = w.File1->currentItem() ? w.File1->currentItem()->text() : QString();
    previewed = w.TXTextControl1->text();
    w.CloseWindow();
  });
  ASSERT_TRUE(trigger(QStringLiteral("cmdDrafts")));
  EXPECT_EQ(proposed, draftName(100));
  // "_100" sorts between "_10" and "_11": the saved draft is still the one shown.
  EXPECT_EQ(selected, draftName(100));
  EXPECT_TRUE(previewed.contains(QStringLiteral("the text of now")));
  EXPECT_EQ(scanner, QStringLiteral("&File scanner"));
  EXPECT_TRUE(savedFlag);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_EQ(readFile(QStringLiteral("backup/") + draftName(99)), QByteArray("{\\rtf1\\ansi kept\\par}"));
  ASSERT_TRUE(QFileInfo::exists(path(QStringLiteral("backup/") + draftName(100))));
  EXPECT_TRUE(readFile(QStringLiteral("backup/") + draftName(100)).contains("the text of now"));
}

// A draft opened as a text and then deleted still has its window: the next
// draft does not take its name (the window's save would write over it), and
// a link by a draft's name that leads nowhere is passed by too, so no draft
// is written through it onto another file.
TEST_F(WorkbenchYourFilesTest, TheNextDraftPassesByTheNamesOfOpenTextsAndLinks) {
  QDir(folder()).mkdir(QStringLiteral("backup"));
  frame->GLOBAL.settings.set(line::BackupFolder, path(QStringLiteral("backup")));
  start();
  const QString opened = writeFile(QStringLiteral("backup/") + draftName(1), "the old draft");
  openEach({opened});
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(QFile::remove(opened));
  const QString elsewhere = path(QStringLiteral("elsewhere.txt"));
  ASSERT_TRUE(QFile::link(elsewhere, path(QStringLiteral("backup/") + draftName(2))));
  openEach({writeFile(QStringLiteral("notes.txt"), "the text of now")});
  ASSERT_NE(active(), nullptr);
  QString proposed;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    proposed = w.txtDraftFile->text();
    w.SaveDraft();
    w.CloseWindow();
  });
  ASSERT_TRUE(trigger(QStringLiteral("cmdDrafts")));
  EXPECT_EQ(proposed, draftName(3));
  EXPECT_FALSE(QFileInfo::exists(opened));
  EXPECT_FALSE(QFileInfo::exists(elsewhere));
  EXPECT_TRUE(readFile(QStringLiteral("backup/") + draftName(3)).contains("the text of now"));
}

// Without a size of its own the drafts window opens 10848 by 8280 twips.
TEST_F(WorkbenchYourFilesTest, WithoutAKeptSizeTheDraftsWindowOpensAtItsOwnSize) {
  QDir(folder()).mkdir(QStringLiteral("backup"));
  frame->GLOBAL.settings.set(line::BackupFolder, path(QStringLiteral("backup")));
  start();
  openEach({writeFile(QStringLiteral("notes.txt"), "words")});
  struct Case {
    int width, height, expectedWidth, expectedHeight;
  };
  const QList<Case> cases = {{0, 0, 10848, 8280}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.width);
    Host::current().keepValue(QStringLiteral("DraftsPlacement.Width"), c.width);
    Host::current().keepValue(QStringLiteral("DraftsPlacement.Height"), c.height);
    QSize size;
    frmDrafts::setRunner([&](frmDrafts &w) {
      size = w.size();
      w.CloseWindow();
    });
    ASSERT_TRUE(trigger(QStringLiteral("cmdDrafts")));
    EXPECT_EQ(size, QSize(twipsToPixels(c.expectedWidth), twipsToPixels(c.expectedHeight)));
  }
}

// A draft the disk cannot take whole (a file-size limit) leaves no file,
// is said once, with the reason, and does not count as saved.
TEST_F(WorkbenchYourFilesTest, ADraftCutShortByAFileSizeLimitLeavesNothingAndIsSaidOnce) {
  QDir(folder()).mkdir(QStringLiteral("backup"));
  frame->GLOBAL.settings.set(line::BackupFolder, path(QStringLiteral("backup")));
  start();
  openEach({writeFile(QStringLiteral("long.txt"), QByteArray(20000, 'w'))});
  ASSERT_NE(active(), nullptr);
  bool savedFlag = true;
  int listed = -1;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    {
      const vh::test::WriteLimit limit(4096);
      ASSERT_TRUE(limit.active());
      w.SaveDraft();
    }
    savedFlag = w.DraftSaved;
    listed = w.File1->count();
    w.CloseWindow();
  });
  ASSERT_TRUE(trigger(QStringLiteral("cmdDrafts")));
  EXPECT_FALSE(savedFlag);
  EXPECT_EQ(listed, 0);
  EXPECT_TRUE(QDir(path(QStringLiteral("backup"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1) << messageTexts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("disk may be full")))
      << prompts().messages[0].text.toStdString();
}

// Closing an altered text, "Save d&raft" opens the drafts in exit mode: a
// draft that cannot be written is said so, is not counted as saved, and
// the exit asks before it goes on without one.
TEST_F(WorkbenchYourFilesTest, AFailedDraftInExitModeIsSaidSoAndTheTextStaysOpen) {
  writeFile(QStringLiteral("plain.txt"), "a file, not a folder");
  frame->GLOBAL.settings.set(line::BackupFolder, path(QStringLiteral("plain.txt/backup")));
  start();
  openEach({writeFile(QStringLiteral("notes.txt"), "words")});
  ASSERT_NE(active(), nullptr);
  type(QStringLiteral("more "));
  frmMyMsgBox::setRunner([](frmMyMsgBox &box) { box.cmdDrafts->click(); });
  bool exitMode = false, savedFlag = true;
  int messagesAfterSave = 0;
  frmDrafts::setRunner([&](frmDrafts &w) {
    exitMode = w.exitMode();
    w.FirstActivation();
    w.SaveDraft();
    savedFlag = w.DraftSaved;
    messagesAfterSave = int(prompts().messages.size());
    prompts().queueAnswer(mb::No);
    w.CloseWindow();
  });
  active()->close();
  QApplication::processEvents();
  EXPECT_TRUE(exitMode);
  EXPECT_FALSE(savedFlag);
  ASSERT_GE(messagesAfterSave, 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file")))
      << messageTexts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_TRUE(messageTexts().contains(QStringLiteral("Draft not yet saved. Ok to exit?")));
  // The text was not closed unsaved.
  ASSERT_NE(active(), nullptr);
  EXPECT_TRUE(active()->rtfRichTextBox1->text().contains(QStringLiteral("more")));
}

// With no backup folder set, the drafts go where the backups go (the
// program folder): "Save d&raft" at exit writes the draft, and the text
// then closes with its work kept in it.
TEST_F(WorkbenchYourFilesTest, WithoutABackupFolderTheDraftAtExitGoesToTheProgramFolder) {
  frame->GLOBAL.settings.set(line::BackupFolder, QString());
  start();
  openEach({writeFile(QStringLiteral("notes.txt"), "words")});
  ASSERT_NE(active(), nullptr);
  type(QStringLiteral("more "));
  frmMyMsgBox::setRunner([](frmMyMsgBox &box) { box.cmdDrafts->click(); });
  QString shownFolder;
  frmDrafts::setRunner([&](frmDrafts &w) {
    w.FirstActivation();
    shownFolder = w.txtBackupDir->text();
    w.SaveDraft();
    w.CloseWindow();
  });
  active()->close();
  QApplication::processEvents();
  EXPECT_EQ(shownFolder, folder());
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join(QStringLiteral(" | ")).toStdString();
  const QString draft = path(draftName(1));
  ASSERT_TRUE(QFileInfo::exists(draft));
  QFile f(draft);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("more words"));
  EXPECT_EQ(active(), nullptr);
}

// At exit every altered text is asked about in turn, each shown as it is
// asked: the draft of each holds that text, not the one that was in front.
TEST_F(WorkbenchYourFilesTest, AtExitEachTextsDraftHoldsThatText) {
  QDir(folder()).mkdir(QStringLiteral("backup"));
  frame->GLOBAL.settings.set(line::BackupFolder, path(QStringLiteral("backup")));
  start();
  openEach({writeFile(QStringLiteral("one.txt"), "first"), writeFile(QStringLiteral("two.txt"), "second")});
  ASSERT_NE(inSlot(1), nullptr);
  ASSERT_NE(inSlot(2), nullptr);
  frame->showDocument(inSlot(1));
  type(QStringLiteral("ONE "));
  frame->showDocument(inSlot(2));
  type(QStringLiteral("TWO "));
  frmMyMsgBox::setRunner([](frmMyMsgBox &box) { box.cmdDrafts->click(); });
  frmDrafts::setRunner([](frmDrafts &w) {
    w.FirstActivation();
    w.SaveDraft();
    w.CloseWindow();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_Exit")));
  QStringList drafts;
  for (int n = 1; n <= 2; ++n) drafts << QString::fromLatin1(readFile(QStringLiteral("backup/") + draftName(n)));
  ASSERT_EQ(drafts.size(), 2);
  EXPECT_TRUE(drafts.join(QString()).contains(QStringLiteral("ONE first")));
  EXPECT_TRUE(drafts.join(QString()).contains(QStringLiteral("TWO second")));
  for (const QString &d : drafts) EXPECT_FALSE(d.contains(QStringLiteral("ONE")) && d.contains(QStringLiteral("TWO")));
}

// Ctrl+F9 in the chooser: the tiles; a broken picture says so on its tile;
// a click shows the file large with the text tool's commands; its external
// edit without a program says so and still reads the file again.
TEST_F(WorkbenchYourFilesTest, TheChoosersTileViewShowsTilesAndTheTextToolsLargeView) {
  const QString texts = QFileInfo(writeFile(QStringLiteral("tiles/a.txt"), "alpha text")).absolutePath();
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(path(QStringLiteral("tiles/b.png"))));
  writeFile(QStringLiteral("tiles/c.jpg"), "not a picture at all");
  writeFile(QStringLiteral("tiles/d.xlsx"), "PK");
  start();
  setOwnFileDialogRunner(nullptr);
  host->setSetting(QStringLiteral("FileDialogLastFolder"), texts);
  QStringList tileTexts, menus, largeMenus;
  QString largeCaption, largeText;
  bool enlargedAfter = false, reducedAfter = true;
  int edited = 0;
  frmTileShow::setRunner([&](frmTileShow &s) {
    for (QAction *a : s.findChild<QMenuBar *>()->actions()) largeMenus << a->text();
    largeCaption = s.windowTitle();
    largeText = s.TXTextControl1->text();
    s.mnuEnlarge->trigger();
    enlargedAfter = s.enlarged();
    s.mnuReduce->trigger();
    reducedAfter = s.enlarged();
    s.mnuEdit->trigger();
    edited = Host::current().value(QStringLiteral("TileFileEdited")).toInt();
    ASSERT_NE(s.mnuPrograms, nullptr);
    s.mnuPrograms->trigger();
  });
  // "&Programs": a path typed into a box is not what the box then shows,
  // since only Browse sets a program.
  QString typedShows = QStringLiteral("(not opened)");
  frmSetTilePrograms::setRunner([&](frmSetTilePrograms &p) {
    QTest::keyClicks(p.prgText[0], QStringLiteral("/usr/bin/typed"));
    typedShows = p.prgText[0]->text();
  });
  frmTilePreview::setRunner([&](frmTilePreview &t) {
    for (int i = 0; i < t.entries().size(); ++i) tileTexts << t.TXTextControl[i]->text().trimmed();
    t.OpenTileLargeView(0);
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    d.txtSearchSpec->lineEdit()->setText(QStringLiteral("*.*"));
    QTest::keyClick(d.txtSearchSpec->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    d.ListView1->setFocus();
    d.selectNames({"a.txt", "b.png", "c.jpg", "d.xlsx"});
    QTest::keyClick(d.ListView1, Qt::Key_F9, Qt::ControlModifier);
    QApplication::processEvents();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  ASSERT_EQ(tileTexts.size(), 4);
  EXPECT_EQ(tileTexts[0], QStringLiteral("alpha text"));
  EXPECT_EQ(tileTexts[2], kUnreadablePictureLabel.trimmed());
  EXPECT_EQ(tileTexts[3], QStringLiteral("[ Excel File ]"));
  EXPECT_EQ(largeMenus, (QStringList{"E&xit", "E&nlarge", "&Reduce", "&External edit", "&Programs"}));
  EXPECT_EQ(largeCaption, path(QStringLiteral("tiles/a.txt")));
  EXPECT_EQ(largeText, QStringLiteral("alpha text"));
  EXPECT_TRUE(enlargedAfter);
  EXPECT_FALSE(reducedAfter);
  EXPECT_EQ(edited, -1);
  EXPECT_EQ(typedShows, host->setting(QStringLiteral("TileRtfProgram")).toString());
  EXPECT_TRUE(messageTexts().join(QStringLiteral(" | ")).contains(QStringLiteral("Cannot locate the following program/file:")))
      << messageTexts().join(QStringLiteral(" | ")).toStdString();
}

// The large view of a small picture wraps it (its own size, the margins
// around it) in the middle of the work area; enlarged it fills the work
// area in proportion.  A picture that says it is 30000 pixels square is
// never decoded whole: its tile and its large view say it cannot be shown.
TEST_F(WorkbenchYourFilesTest, TheLargeViewWrapsASmallPictureAndAHugeOneIsSaidSo) {
  const QString folder = QFileInfo(writeFile(QStringLiteral("pictures/a.txt"), "a")).absolutePath();
  QImage small(400, 200, QImage::Format_RGB32);
  small.fill(Qt::blue);
  ASSERT_TRUE(small.save(path(QStringLiteral("pictures/b.png"))));
  const char huge[] =
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x75\x30\x00\x00\x75\x30\x08\x02\x00"
      "\x00\x00\xe9\x45\x6f\xed\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\x60\xa0\x3d\x00\x00\x00\x64\x00\x01\x86"
      "\x64\x3c\x35";
  writeFile(QStringLiteral("pictures/c.png"), QByteArray(huge, sizeof huge - 1));
  start();
  setOwnFileDialogRunner(nullptr);
  host->setSetting(QStringLiteral("FileDialogLastFolder"), folder);
  QStringList tileTexts;
  QList<QSize> pixmaps, windows;
  QList<QPoint> centres;
  QStringList largeTexts;
  QRect work;
  frmTileShow::setRunner([&](frmTileShow &s) {
    work = s.screen()->availableGeometry();
    pixmaps << s.Image1->pixmap().size();
    windows << s.size();
    centres << s.geometry().center();
    largeTexts << s.Image1->text();
    s.mnuEnlarge->trigger();
    pixmaps << s.Image1->pixmap().size();
    windows << s.size();
  });
  frmTilePreview::setRunner([&](frmTilePreview &t) {
    for (int i = 0; i < t.entries().size(); ++i) tileTexts << t.TXTextControl[i]->text().trimmed();
    t.OpenTileLargeView(0);
    t.OpenTileLargeView(1);
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    d.txtSearchSpec->lineEdit()->setText(QStringLiteral("*.png"));
    QTest::keyClick(d.txtSearchSpec->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    d.ListView1->setFocus();
    d.selectNames({"b.png", "c.png"});
    QTest::keyClick(d.ListView1, Qt::Key_F9, Qt::ControlModifier);
    QApplication::processEvents();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  ASSERT_EQ(tileTexts.size(), 2);
  EXPECT_EQ(tileTexts[1], kUnreadablePictureLabel.trimmed());
  ASSERT_EQ(pixmaps.size(), 4);
  // Reduced: the picture at its own size, the window its size and the margins, centred.
  EXPECT_EQ(pixmaps[0], QSize(400, 200));
  EXPECT_EQ(windows[0], QSize(400, 200) + QSize(twipsToPixels(1160), twipsToPixels(1360)));
  EXPECT_LE((centres[0] - work.center()).manhattanLength(), 2);
  // Enlarged: the work area, the picture grown in proportion.
  EXPECT_EQ(windows[1], work.size());
  EXPECT_GT(pixmaps[1].width(), 400);
  EXPECT_NEAR(pixmaps[1].width(), pixmaps[1].height() * 2, 2);
  // The huge one: nothing decoded, said so, the window no larger than the work area.
  EXPECT_TRUE(pixmaps[2].isEmpty());
  EXPECT_EQ(largeTexts[1], kUnreadablePictureLabel.trimmed());
  EXPECT_LE(windows[2].width(), work.width());
  EXPECT_LE(windows[2].height(), work.height());
}

// A picture that turned into a pipe since its tile was made is no picture:
// the large view never opens it (a pipe would hold the program until some
// writer came).
TEST_F(WorkbenchYourFilesTest, TheLargeViewOfAPictureTurnedIntoAPipeShowsNothingAndWaitsOnNothing) {
  const QString folder = QFileInfo(writeFile(QStringLiteral("pictures/a.txt"), "a")).absolutePath();
  QImage small(40, 20, QImage::Format_RGB32);
  small.fill(Qt::blue);
  const QString picture = path(QStringLiteral("pictures/b.png"));
  ASSERT_TRUE(small.save(picture));
  start();
  setOwnFileDialogRunner(nullptr);
  host->setSetting(QStringLiteral("FileDialogLastFolder"), folder);
  bool shown = false;
  QSize pixmap(1, 1);
  frmTileShow::setRunner([&](frmTileShow &s) {
    shown = true;
    pixmap = s.Image1->pixmap().size();
  });
  frmTilePreview::setRunner([&](frmTilePreview &t) {
    ASSERT_TRUE(QFile::remove(picture));
    ASSERT_EQ(::mkfifo(QFile::encodeName(picture).constData(), 0600), 0);
    t.OpenTileLargeView(0);
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    d.txtSearchSpec->lineEdit()->setText(QStringLiteral("*.png"));
    QTest::keyClick(d.txtSearchSpec->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    d.ListView1->setFocus();
    d.selectNames({"b.png"});
    QTest::keyClick(d.ListView1, Qt::Key_F9, Qt::ControlModifier);
    QApplication::processEvents();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_OpenFile")));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(pixmap.isEmpty());
}

TEST(TextToolTilePrograms, ExternalEditChoosesTheProgramByTheTextToolsEndings) {
  struct Case {
    const char *path;
    int row;
  } cases[] = {{"/t/a.jpg", 3}, {"/t/a.BMP", 3}, {"/t/a.gif", 3}, {"/t/a.tif", 3}, {"/t/a.png", 5},
               {"/t/a.jpeg", 5}, {"/t/a.txt", 1}, {"/t/a.asc", 1},  {"/t/a.rtf", 1}, {"/t/a.doc", 4},
               {"/t/a.docx", 5}, {"/t/a.htm", 2}, {"/t/a.php", 2},  {"/t/a.lst", 5}};
  for (const Case &c : cases) EXPECT_EQ(textToolTileProgramRowFor(QLatin1String(c.path)), c.row) << c.path;
  EXPECT_TRUE(isPreviewableTile(QStringLiteral("/t/a.jpe")));
  EXPECT_FALSE(isPreviewableTile(QStringLiteral("/t/a.jpe"), true));
  EXPECT_EQ(tileContentFor(QStringLiteral("/t/a.xlsx"), true).kind, TileKind::Label);
  EXPECT_EQ(tileContentFor(QStringLiteral("/t/a.xlsx")).kind, TileKind::Text);
}

}  // namespace
}  // namespace vh::workbench::test
