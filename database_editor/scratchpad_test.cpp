#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/control_helpers.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "database_editor/scratchpad_window.h"
#include "database_editor/smart_quotes_window.h"
#include "common/text_windows/character_table.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include "common/text_windows/make_table_window.h"
#include "common/text_windows/shapes_symbols_window.h"
#include <QListWidget>
#include "common/text_windows/text_window_print.h"
#include <QPrinter>
#include <QTableWidget>
#include "database_editor/test_vault.h"

namespace vh::vault::test {
namespace {

const QString kLeftDouble = QStringLiteral("\u201C"), kRightDouble = QStringLiteral("\u201D");
const QString kLeftSingle = QStringLiteral("\u2018"), kRightSingle = QStringLiteral("\u2019");

class ScratchpadTest : public VaultTest {
 protected:
  void TearDown() override {
    frmSmartQuotes::setRunner({});
    frmMakeTable::setRunner({});
    if (frame && frame->scratchpad()) {
      frame->scratchpad()->TXTextControl1->setDataChanged(false);
      frame->scratchpad()->close();
    }
    VaultTest::TearDown();
  }
  // The window as "Load text &editor" (Ctrl+E) opens it.
  frmScratchpad *open() {
    start();
    EXPECT_TRUE(trigger("mnuMisc_Editor"));
    return frame->scratchpad();
  }
  static void type(frmScratchpad *pad, const QString &keys) {
    QTest::keyClicks(pad->TXTextControl1->editor(), keys);
  }
  QByteArray bytesOf(const QString &file) const {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }
};

TEST_F(ScratchpadTest, CtrlEOpensAnUntitledWindowAndTypedQuotesCurlByTheCharacterBefore) {
  frmScratchpad *pad = open();
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(pad->isVisible());
  EXPECT_EQ(pad->windowTitle(), "Untitled.rtf");
  EXPECT_GE(pad->width(), 320);
  type(pad, "\"(x) don't say \"no\" ('a')");
  EXPECT_EQ(pad->TXTextControl1->text(), kLeftDouble + "(x) don" + kRightSingle + "t say " + kLeftDouble + "no" +
                                             kRightDouble + " (" + kLeftSingle + "a" + kRightSingle + ")");
  EXPECT_EQ(pad->ScratchpadAltered, 1);
  // The grid's context menu reaches the same window.
  ASSERT_TRUE(frame->OpenTable(sample()));
  std::unique_ptr<QMenu> menu(active()->buildContextMenu());
  menu->findChild<QAction *>("MnuMisc_Scratchpad")->trigger();
  EXPECT_EQ(frame->scratchpad(), pad);
}

TEST_F(ScratchpadTest, SmartQuotesConvertFromTheCaretOnAndKeepTheSetting) {
  frmScratchpad *pad = open();
  TextControl &t = *pad->TXTextControl1;
  t.setText("say \"a\" and \"b\" then 'c' (\"d\")");
  t.setSelStart(8);  // after the first pair
  prompts().queueAnswer(mb::Yes);
  bool ticked = false;
  frmSmartQuotes::setRunner([&](frmSmartQuotes &w) {
    w.chkQuotes->setChecked(true);
    ticked = w.chkRemovePreviousQuotes->isChecked();
    w.cmdConvert->click();
  });
  pad->ScratchpadAltered = 0;
  pad->action("mnuMisc_SmartQuotes")->trigger();
  EXPECT_FALSE(ticked) << "the removal pass starts unticked";
  EXPECT_EQ(t.text(), "say \"a\" and " + kLeftDouble + "b" + kRightDouble + " then " + kLeftSingle + "c" +
                          kRightSingle + " (" + kLeftDouble + "d" + kRightDouble + ")");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Convert quotes now ?");
  EXPECT_EQ(prompts().messages[1].text,
            "6 replacements made\r\n\r\nQuotes removed from text :\r\n\r\nAll singles  \tYes\r\nAll doubles\tYes\r\n");
  EXPECT_EQ(pad->ScratchpadAltered, 1);
  EXPECT_EQ(frame->settings.number(line::UseSmartQuotes), 1);
}

TEST_F(ScratchpadTest, QuoteConversionRules) {
  const QString low = QStringLiteral("\u201E");
  const struct {
    const char *name;
    QString text;
    int from;
    bool remove;
    QString after;
    int count;
  } cases[] = {
      {"a double at the very start opens", "\"a\"", 0, false, kLeftDouble + "a" + kRightDouble, 2},
      {"an apostrophe in a word closes", "don't", 0, false, "don" + kRightSingle + "t", 1},
      {"after a left double quote a single closes here", kLeftDouble + "'x", 0, false,
       kLeftDouble + kRightSingle + "x", 1},
      {"nothing to turn", "plain", 0, false, "plain", 0},
      {"a wrongly curled pair is set right when removed first", low + "a" + kLeftDouble, 0, true,
       kLeftDouble + "a" + kRightDouble, 2},
      {"without removal curly quotes stay", kRightDouble + "a", 0, false, kRightDouble + "a", 0},
      {"before the start nothing changes", "\"a\" \"b\"", 4, false, "\"a\" " + kLeftDouble + "b" + kRightDouble, 2},
  };
  for (const auto &c : cases) {
    const QuoteConversionResult r = convertPlainToSmart(c.text, c.from, c.remove);
    EXPECT_EQ(r.text, c.after) << c.name;
    EXPECT_EQ(r.count, c.count) << c.name;
  }
  EXPECT_EQ(swapQuoteKind(kLeftDouble + "a" + kRightDouble, 0, true).text, kLeftSingle + "a" + kRightSingle);
  EXPECT_EQ(swapQuoteKind(kLeftSingle + "a" + kRightSingle, 1, false).text, kLeftSingle + "a" + kRightDouble);
  EXPECT_EQ(noneLeftAnswer("a' b", 2, u'\''), "Yes");
  EXPECT_EQ(noneLeftAnswer("a' b", 0, u'\''), "No");
}

TEST_F(ScratchpadTest, AnsweringNoLeavesTheTextAndTheWindowAsTheyWere) {
  frmScratchpad *pad = open();
  pad->TXTextControl1->setText("\"a\"");
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::No);
  int stillOpen = 0;
  frmSmartQuotes::setRunner([&](frmSmartQuotes &w) {
    w.cmdConvert->click();
    w.cmdDoubleToSingle->click();
    stillOpen = w.isVisible() || !w.result() ? 1 : 0;
    w.cmdOk->click();
  });
  pad->action("mnuMisc_SmartQuotes")->trigger();
  EXPECT_EQ(pad->TXTextControl1->text(), "\"a\"");
  EXPECT_EQ(stillOpen, 1);
}

TEST_F(ScratchpadTest, APlainTextIsSavedInTheFormAndEncodingItCameIn) {
  frmScratchpad *pad = open();
  // A name ending in RTF without the dot is plain text and stays so.
  const QString notes = writeFile("notesRTF", "caf\xc3\xa9 one\r\n");
  answers = {notes};
  pad->action("mnuFile_Open")->trigger();
  EXPECT_EQ(pad->windowTitle(), notes);
  EXPECT_EQ(pad->TXTextControl1->text(), QStringLiteral("caf\u00e9 one\r\n"));
  pad->TXTextControl1->setSelStart(0);
  type(pad, "X");
  pad->action("mnuFile_Save")->trigger();
  EXPECT_EQ(bytesOf(notes), "Xcaf\xc3\xa9 one\r\n");
  EXPECT_EQ(pad->ScratchpadAltered, 0);
  EXPECT_FALSE(pad->TXTextControl1->dataChanged());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ScratchpadTest, ARichTextNameLoadsAsRichTextAndSavesAsRichText) {
  frmScratchpad *pad = open();
  const QString rich = writeFile("Note.RTF", "{\\rtf1\\ansi {\\b bold} plain}");
  answers = {rich};
  pad->action("mnuFile_Open")->trigger();
  EXPECT_EQ(pad->TXTextControl1->text(), "bold plain");
  pad->TXTextControl1->setSelStart(0);
  pad->TXTextControl1->setSelLength(4);
  EXPECT_EQ(pad->TXTextControl1->fontBold(), 1);
  type(pad, "B");  // a key press alone marks the text
  pad->action("mnuFile_Save")->trigger();
  EXPECT_TRUE(bytesOf(rich).startsWith("{\\rtf1"));
}

TEST_F(ScratchpadTest, FilesItCannotShowAreNamedAndNeverWrittenBack) {
  frmScratchpad *pad = open();
  type(pad, "kept");
  const QString binary = writeFile("photo.txt", QByteArray("GIF89a\0\0\x01\x02", 10));
  const QString big = writeFile("big.txt", "x");
  QFile(big).resize(kScratchpadLargestFile + 1);
  for (const QString &file : {binary, big}) {
    prompts().clear();
    prompts().queueAnswer(mb::No);  // the kept text is not saved first
    answers = {file};
    pad->action("mnuFile_Open")->trigger();
    ASSERT_EQ(prompts().messages.size(), 2) << file.toStdString();
    EXPECT_TRUE(prompts().messages[1].text.contains(QDir::toNativeSeparators(file)));
    EXPECT_EQ(pad->TXTextControl1->text(), "kept");
    EXPECT_EQ(pad->windowTitle(), "Untitled.rtf") << "what could not be shown is not the window's file";
  }
  EXPECT_EQ(bytesOf(binary), QByteArray("GIF89a\0\0\x01\x02", 10));

  // A damaged rich text shows what could be read, and a save asks for
  // another name rather than write over it.
  const QByteArray damaged = "{\\rtf1\\ansi {\\b bold} cut off {\\i";
  const QString broken = writeFile("Broken.rtf", damaged);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  answers = {broken};
  pad->action("mnuFile_Open")->trigger();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(pad->TXTextControl1->text().left(4), "bold");
  dialogs.clear();
  answers = {std::nullopt};
  pad->action("mnuFile_Save")->trigger();
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs[0].title, "Save text file to disk");
  EXPECT_EQ(bytesOf(broken), damaged);
}

// Files the window shows but could not give back as they are: a save under
// their own name, through "&Save" or "Save &As...", is refused and they
// stay as they were; a file it reads whole is saved in place as it came.
TEST_F(ScratchpadTest, AFileShownButNotHeldWholeIsNeverSavedOverItsOwnName) {
  const struct {
    const char *name;
    QByteArray bytes;
    bool whole;
  } cases[] = {
      {"object.rtf", "{\\rtf1\\ansi Before {\\object\\objemb{\\*\\objdata 0102}{\\result shown}} after.\\par}", false},
      {"picture.rtf", "{\\rtf1\\ansi Before {\\pict\\pngblip 0102} after.\\par}", false},
      {"plain named rich.rtf", "only plain text\r\n", false},
      {"mixed.txt", "one\r\ntwo\nthree\rfour\r\n", false},
      {"escape.txt", "bold \x1b[1m on\r\n", false},
      {"utf16.txt", QByteArray("\xff\xfe", 2) + QByteArray("G\0r\0\xfc\0\r\0\n\0", 10), true},
      {"lone cr.txt", "one\rtwo\r", true},
      {"cp1252.txt", "K\xf6ln\r\n", true},
  };
  frmScratchpad *pad = open();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(QString::fromUtf8(c.name), c.bytes);
    pad->TXTextControl1->setDataChanged(false);
    pad->ScratchpadAltered = 0;
    answers = {file};
    pad->action("mnuFile_Open")->trigger();
    ASSERT_EQ(pad->windowTitle(), file);
    pad->TXTextControl1->setSelStart(0);
    type(pad, "X");
    prompts().clear();
    dialogs.clear();
    answers = {std::nullopt};
    pad->action("mnuFile_Save")->trigger();
    if (c.whole) {
      EXPECT_TRUE(dialogs.isEmpty());
      EXPECT_TRUE(prompts().messages.isEmpty());
      EXPECT_EQ(pad->ScratchpadAltered, 0);
      const QByteArray saved = bytesOf(file);
      EXPECT_EQ(saved.mid(saved.startsWith("\xff\xfe") ? 2 : 0, 1), "X");
      continue;
    }
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This text is not saved over its file, which was not read whole"))
        << prompts().messages[0].text.toStdString();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].title, "Save text file to disk");
    EXPECT_EQ(pad->ScratchpadAltered, 1);
    // Chosen again in the save dialog, the file is not written over either.
    prompts().clear();
    answers = {file};
    pad->action("mnuFile_SaveAs")->trigger();
    EXPECT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(bytesOf(file), c.bytes);
    EXPECT_EQ(pad->ScratchpadAltered, 1);
    // Another name takes the text.
    const QString other = path(QStringLiteral("copy of ") + QString::fromUtf8(c.name));
    answers = {other};
    pad->action("mnuFile_SaveAs")->trigger();
    EXPECT_EQ(pad->windowTitle(), other);
    EXPECT_EQ(pad->ScratchpadAltered, 0);
    EXPECT_EQ(bytesOf(file), c.bytes);
  }
}

// A pipe, a device or a folder chosen to open is no file of the window's:
// it says so, and its text and name stay, so no save goes there.
TEST_F(ScratchpadTest, APipeADeviceOrAFolderChosenToOpenIsRefused) {
  const QString fifo = path("notes pipe");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QDir(folder()).mkdir("a folder");
  frmScratchpad *pad = open();
  type(pad, "kept");
  pad->TXTextControl1->setDataChanged(false);
  pad->ScratchpadAltered = 0;
  for (const QString &chosen : {fifo, QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"), path("a folder")}) {
    SCOPED_TRACE(chosen.toStdString());
    prompts().clear();
    answers = {chosen};
    pad->action("mnuFile_Open")->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(chosen)));
    EXPECT_EQ(pad->windowTitle(), "Untitled.rtf");
    EXPECT_EQ(pad->ScratchpadPath, "Untitled.rtf");
    EXPECT_EQ(pad->TXTextControl1->text(), "kept");
  }
  // A name with no file yet shows an empty text under it, which a save
  // then makes.
  const QString fresh = path("new notes.txt");
  answers = {fresh};
  pad->action("mnuFile_Open")->trigger();
  EXPECT_EQ(pad->windowTitle(), fresh);
  EXPECT_EQ(pad->TXTextControl1->text(), "");
  type(pad, "new");
  pad->action("mnuFile_Save")->trigger();
  EXPECT_EQ(bytesOf(fresh), "new");
}

// "Current record to &clipboard" puts the record into the notes as well:
// after all they hold, never inside their last word.
TEST_F(ScratchpadTest, AnExportedRecordGoesAfterTheNotesTheWindowHolds) {
  writeFile("Names.dbr", "yes\r\n0\r\n\r\n\r\n2\r\n~~~\r\nno\r\n0\r\n\r\n\r\n0\r\n~~~\r\n");
  start();
  frame->settings.set(line::ReportFormPath, path("Names.dbr"));
  ASSERT_TRUE(frame->OpenTable(sample()));
  ASSERT_TRUE(trigger("mnuMisc_Editor"));
  frmScratchpad *pad = frame->scratchpad();
  for (const QString &notes : {QStringLiteral("abc"), QStringLiteral("first line\rsecond\r")}) {
    SCOPED_TRACE(notes.toStdString());
    pad->TXTextControl1->setText(QString());
    type(pad, notes);
    const QString before = pad->TXTextControl1->text();
    ASSERT_TRUE(trigger("mnuEdit_ExportOneRecord"));
    const QString after = pad->TXTextControl1->text();
    ASSERT_TRUE(after.startsWith(before)) << after.toStdString();
    const QString added = after.mid(before.size());
    ASSERT_TRUE(added.startsWith(QLatin1String("\r\n"))) << added.toStdString();
    EXPECT_TRUE(added.mid(added.indexOf(QLatin1String("Common"))).startsWith(QLatin1String("Common Eider")));
    EXPECT_TRUE(QStringView(added).left(added.indexOf(QLatin1String("Common"))).trimmed().isEmpty());
    EXPECT_EQ(pad->ScratchpadAltered, 1);
  }
}

// "&New" starts a text of its own: saved, it takes none of the form of
// the file shown before (its encoding, its line ends).
TEST_F(ScratchpadTest, ANewTextIsSavedInTheProgramsFormNotInThatOfTheFileBefore) {
  frmScratchpad *pad = open();
  const QString wide = writeFile("wide.txt", QByteArray("\xff\xfe", 2) + QByteArray("a\0\r\0b\0\r\0", 8));
  answers = {wide};
  pad->action("mnuFile_Open")->trigger();
  ASSERT_EQ(pad->windowTitle(), wide);
  pad->action("mnuFile_New")->trigger();
  EXPECT_EQ(pad->windowTitle(), "Untitled.rtf");
  type(pad, "K");
  QTest::keyClick(pad->TXTextControl1->editor(), Qt::Key_Return);
  type(pad, "x");
  answers = {path("fresh.txt")};
  pad->action("mnuFile_SaveAs")->trigger();
  EXPECT_EQ(bytesOf(path("fresh.txt")), "K\r\nx");
}

// Yes to the save question runs "Save &As...", which proposes the text's
// name; cancelled, the command stops with the text as it was.
TEST_F(ScratchpadTest, YesToTheSaveQuestionAsksWhereAndACancelStopsTheCommand) {
  frmScratchpad *pad = open();
  const QString notes = writeFile("notes.txt", "one\r\n");
  answers = {notes};
  pad->action("mnuFile_Open")->trigger();
  pad->TXTextControl1->setSelStart(0);
  type(pad, "X");
  dialogs.clear();
  prompts().queueAnswer(mb::Yes);
  answers = {std::nullopt};
  pad->action("mnuFile_New")->trigger();
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs[0].title, "Save text file to disk");
  EXPECT_EQ(dialogs[0].fileName, notes);
  EXPECT_EQ(pad->windowTitle(), notes);
  EXPECT_EQ(pad->TXTextControl1->text(), "Xone\r\n");
  EXPECT_EQ(bytesOf(notes), "one\r\n");
  // Confirmed in the dialog, the text is saved and the new one begins.
  prompts().queueAnswer(mb::Yes);
  answers = {notes};
  pad->action("mnuFile_New")->trigger();
  EXPECT_EQ(bytesOf(notes), "Xone\r\n");
  EXPECT_EQ(pad->windowTitle(), "Untitled.rtf");
}

TEST_F(ScratchpadTest, FileInformationOfATextNeverSavedHasNoSize) {
  frmScratchpad *pad = open();
  QStringList shown;
  frmTxtInfo::setRunner([&shown](frmTxtInfo &) {
    shown = Host::current().value(QStringLiteral("FileInfoTexts")).toStringList();
  });
  pad->action("mnuFile_Info")->trigger();
  frmTxtInfo::setRunner({});
  ASSERT_EQ(shown.size(), 6);
  EXPECT_EQ(shown[0], "Untitled.rtf");
  EXPECT_EQ(shown[1], "(not yet saved!)");
  EXPECT_EQ(shown[2], "");
}

TEST_F(ScratchpadTest, AFailedSaveKeepsTheTextAlteredAndItsName) {
  frmScratchpad *pad = open();
  type(pad, "note");
  writeFile("plain", "a file, not a folder");
  answers = {path("plain/notes.rtf")};
  prompts().clear();
  pad->action("mnuFile_SaveAs")->trigger();
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(pad->windowTitle(), "Untitled.rtf");
  EXPECT_EQ(pad->ScratchpadAltered, 1);
  EXPECT_TRUE(pad->TXTextControl1->dataChanged());
}

TEST_F(ScratchpadTest, ATableOpenInTheProgramOrItsMemoFileNeverTakesTheText) {
  frmScratchpad *pad = open();
  ASSERT_TRUE(frame->OpenTable(sample()));
  const QByteArray table = bytesOf(sample()), memo = bytesOf(sample("Birds.dbt"));
  type(pad, "note");
  for (const QString &target : {sample(), sample("Birds.dbt")}) {
    answers = {target};
    prompts().clear();
    pad->action("mnuFile_SaveAs")->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains("cannot take the text")) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(pad->windowTitle(), "Untitled.rtf");
    EXPECT_EQ(pad->ScratchpadAltered, 1);
  }
  EXPECT_EQ(bytesOf(sample()), table);
  EXPECT_EQ(bytesOf(sample("Birds.dbt")), memo);
}

TEST_F(ScratchpadTest, ClosingWithChangesAsksAndACancelledSaveKeepsTheWindow) {
  frmScratchpad *pad = open();
  type(pad, "unsaved");
  prompts().queueAnswer(mb::Yes);
  answers = {std::nullopt};
  pad->action("mnuFile_Exit")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Untitled.rtf\r\n\r\nThis text has been altered. Save it to disk?\r\n");
  EXPECT_TRUE(pad->isVisible());
  EXPECT_EQ(pad->TXTextControl1->text(), "unsaved");
  // No closes it without saving and keeps its place in the settings.
  prompts().queueAnswer(mb::No);
  pad->action("mnuFile_Exit")->trigger();
  EXPECT_FALSE(frame->scratchpad() && frame->scratchpad()->isVisible());
  EXPECT_GT(frame->settings.number(81), 0);
}

TEST_F(ScratchpadTest, MakeTableInsertsTheChosenRowsAndColumnsAtTheCaretAndCancelInsertsNothing) {
  frmScratchpad *pad = open();
  ASSERT_TRUE(pad);
  type(pad, QStringLiteral("ab"));
  pad->ScratchpadAltered = 0;
  QStringList rows, columns;
  int firstRows = -1, firstColumns = -1;
  frmMakeTable::setRunner([&](frmMakeTable &w) {
    EXPECT_EQ(w.windowTitle(), "Make table");
    for (int i = 0; i < w.lstRows->count(); ++i) rows << w.lstRows->item(i)->text();
    for (int i = 0; i < w.lstCols->count(); ++i) columns << w.lstCols->item(i)->text();
    firstRows = w.lstRows->currentRow();
    firstColumns = w.lstCols->currentRow();
    w.lstRows->setCurrentRow(2);
    w.lstCols->setCurrentRow(3);
    w.cmdOk->click();
  });
  pad->action("mnuFormat_MakeTable")->trigger();
  ASSERT_EQ(rows.size(), 24);
  EXPECT_EQ(rows.first(), "  1");
  EXPECT_EQ(rows.last(), "  24");
  ASSERT_EQ(columns.size(), 16);
  EXPECT_EQ(columns.last(), "  16");
  EXPECT_EQ(firstRows, 0);
  EXPECT_EQ(firstColumns, 0);
  TextControl *t = pad->TXTextControl1;
  int found = 0;
  for (int pos = 0; pos <= t->textLength() && !found; ++pos) {
    t->setSelStart(pos);
    found = t->tableAtInputPos();
  }
  ASSERT_NE(found, 0);
  EXPECT_EQ(t->tableRows(found), 3);
  EXPECT_EQ(t->tableColumns(found), 4);
  EXPECT_EQ(pad->ScratchpadAltered, 1);

  pad->ScratchpadAltered = 0;
  const QString before = t->text();
  frmMakeTable::setRunner([](frmMakeTable &w) { w.cmdCancel->click(); });
  pad->action("mnuFormat_MakeTable")->trigger();
  EXPECT_EQ(t->text(), before);
  EXPECT_EQ(pad->ScratchpadAltered, 0);
}

TEST_F(ScratchpadTest, ZoomStepsAlongItsLadderAndTheViewModeToggles) {
  const struct {
    int zoom, in, out;
  } cases[] = {{125, 150, 120}, {200, 200, 150}, {30, 50, 30}, {99, 99, 99}};
  for (const auto &c : cases) {
    EXPECT_EQ(scratchpadZoomIn(c.zoom), c.in) << c.zoom;
    EXPECT_EQ(scratchpadZoomOut(c.zoom), c.out) << c.zoom;
  }
  frmScratchpad *pad = open();
  pad->findChild<QAction *>("btnZoomOut")->trigger();
  EXPECT_EQ(pad->Zoom, 150);
  EXPECT_EQ(pad->TXTextControl1->zoomFactor(), 150);
  pad->action("mnuZoom_75")->trigger();
  EXPECT_EQ(pad->Zoom, 75);
  pad->action("mnuView_Mode")->trigger();
  EXPECT_EQ(pad->ViewMode, 2);
  pad->action("mnuView_Mode")->trigger();
  EXPECT_EQ(pad->ViewMode, 0);
}

TEST_F(ScratchpadTest, CharacterCommandsActOnTheSelection) {
  frmScratchpad *pad = open();
  TextControl &t = *pad->TXTextControl1;
  t.setText("one two");
  t.setSelStart(0);
  t.setSelLength(3);
  QTest::keyClick(t.editor(), Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(t.text(), "ONE two");
  QTest::keyClick(t.editor(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t.fontBold(), 1);
  QTest::keyClick(t.editor(), Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t.fontBold(), 0);
  // Enter and Tab never type over a selection.
  QTest::keyClick(t.editor(), Qt::Key_Return);
  QTest::keyClick(t.editor(), Qt::Key_Tab);
  EXPECT_EQ(t.text(), "ONE two");
}

TEST_F(ScratchpadTest, F6PutsTheCharacterTablesPickAtTheCaret) {
  frmScratchpad *pad = open();
  type(pad, "ab");
  pad->TXTextControl1->setSelStart(1);
  pad->ScratchpadAltered = 0;
  frmASCIIBox::setRunner([](frmASCIIBox &w) {
    w.Grid1->setCurrentCell(19, 1);  // "ß"
    w.cmdInsert->click();
    w.cmdClose->click();
  });
  pad->action("mnuInsert_Symbol")->trigger();
  frmASCIIBox::setRunner({});
  EXPECT_EQ(pad->TXTextControl1->text(), QStringLiteral("a\u00DFb"));
  EXPECT_EQ(pad->ScratchpadAltered, 1);
}

// Ctrl+T: "&Apply" sets the stops and keeps the window for the next
// selection; "E&xit" takes the typed width for the next opening.
TEST_F(ScratchpadTest, SetTabsAppliesWithTheWindowOpenAndExitKeepsTheTypedWidth) {
  frmScratchpad *pad = open();
  TextControl &t = *pad->TXTextControl1;
  t.setText(QStringLiteral("a\tb"));
  t.selectAll();
  bool openAfterApply = false;
  QStringList shown;
  frmTabWidth::setRunner([&](frmTabWidth &w) {
    w.show();
    for (QWidget *c : w.findChildren<QWidget *>())
      if (c->isVisibleTo(&w) && (qobject_cast<QCheckBox *>(c) || qobject_cast<QPushButton *>(c)))
        shown << c->objectName();
    w.txtTabWidth->setText(QStringLiteral("851"));
    w.cmdApply->click();
    openAfterApply = w.isVisible();
    w.txtTabWidth->setText(QStringLiteral("1134"));
    w.cmdExit->click();
  });
  QAction *tabs = pad->action("mnuFormat_Tabs");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
  tabs->trigger();
  frmTabWidth::setRunner({});
  EXPECT_TRUE(openAfterApply);
  shown.sort();
  EXPECT_EQ(shown, QStringList({"chkDeleteTabs", "cmdApply", "cmdExit"}));
  EXPECT_EQ(pad->TabWidth, 1134);
  t.setSelStart(0);
  t.setTabCurrent(2);
  EXPECT_EQ(t.currentTabPos(), 2 * 851);  // applied; Exit sets no stops
}

// "&Print current text" (Ctrl+P) prints the range the print dialog gives;
// a cancelled dialog prints nothing.
TEST_F(ScratchpadTest, PrintSendsTheChosenPagesAndACancelPrintsNothing) {
  frmScratchpad *pad = open();
  type(pad, "a note to print");
  const QString pdf = path("printed.pdf");
  int offered = 0;
  bool answer = false;
  setPrintDialogRunner([&](QPrinter &printer, int pages, PrintRange &range) {
    offered = pages;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    range.from = 1;
    range.to = pages;
    return answer;
  });
  pad->action("mnuFile_Print")->trigger();
  EXPECT_FALSE(QFileInfo::exists(pdf));
  answer = true;
  pad->findChild<QAction *>("btnPrint")->trigger();
  setPrintDialogRunner({});
  EXPECT_EQ(offered, 1);
  EXPECT_GT(QFileInfo(pdf).size(), 0);
  EXPECT_TRUE(bytesOf(pdf).startsWith("%PDF"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// "Style ele&ments" (Ctrl+3 in the text) puts the chosen symbol at the caret.
TEST_F(ScratchpadTest, CtrlThreeInsertsAChosenSymbolFromTheShapesAndSymbols) {
  frmScratchpad *pad = open();
  type(pad, "ab");
  pad->TXTextControl1->setSelStart(1);
  QString symbol;
  frmElements::setRunner([&symbol](frmElements &w) {
    w.lstSymbols->setCurrentRow(0);
    symbol = frmElements::symbolCharacter(0);
    w.cmdAccept2->click();
  });
  QTest::keyClick(pad->TXTextControl1->editor(), Qt::Key_3, Qt::ControlModifier);
  frmElements::setRunner({});
  ASSERT_FALSE(symbol.isEmpty());
  EXPECT_EQ(pad->TXTextControl1->text(), "a" + symbol + "b");
  EXPECT_EQ(pad->ScratchpadAltered, 1);
}

// Closed without a choice, the shapes and symbols leave the notes as they
// were, not marked altered.
TEST_F(ScratchpadTest, CtrlThreeCancelledLeavesTheNotesUnaltered) {
  frmScratchpad *pad = open();
  type(pad, "ab");
  pad->ScratchpadAltered = 0;
  for (int k = 0; k < 2; ++k) {
    frmElements::setRunner([k](frmElements &w) {
      w.lstSymbols->setCurrentRow(0);
      if (k == 0) w.cmdClose->click();
      else QTest::keyClick(w.lstSymbols, Qt::Key_Escape);
    });
    QTest::keyClick(pad->TXTextControl1->editor(), Qt::Key_3, Qt::ControlModifier);
  }
  frmElements::setRunner({});
  EXPECT_EQ(pad->TXTextControl1->text(), "ab");
  EXPECT_EQ(pad->ScratchpadAltered, 0);
}

TEST_F(ScratchpadTest, QuittingWithAlteredNotesAsksFirstAndCancelKeepsTheProgramAndTheText) {
  frmScratchpad *pad = open();
  ASSERT_NE(pad, nullptr);
  frame->show();
  type(pad, "notes to keep");
  ASSERT_TRUE(pad->TXTextControl1->dataChanged());
  // Cancel on the notes' save question: nothing closes, no settings are written.
  QFile::remove(path("VH_Vault.ini"));
  prompts().queueAnswer(mb::Cancel);
  exitAnswer = true;
  EXPECT_TRUE(trigger("mnuFile_Quit"));
  EXPECT_TRUE(frame->isVisible());
  ASSERT_NE(frame->scratchpad(), nullptr);
  EXPECT_TRUE(frame->scratchpad()->isVisible());
  EXPECT_EQ(frame->scratchpad()->TXTextControl1->text(), "notes to keep");
  EXPECT_FALSE(QFileInfo::exists(path("VH_Vault.ini")));
  ASSERT_FALSE(messageTexts().isEmpty());
  EXPECT_TRUE(messageTexts().last().contains("This text has been altered. Save it to disk?"));
  // No: the notes are let go and the program ends, its settings written.
  prompts().queueAnswer(mb::No);
  EXPECT_TRUE(trigger("mnuFile_Quit"));
  EXPECT_FALSE(frame->isVisible());
  EXPECT_TRUE(frame->scratchpad() == nullptr || !frame->scratchpad()->isVisible());
  ASSERT_TRUE(QFileInfo::exists(path("VH_Vault.ini")));
  // The text window's size went into the file with the rest.
  QFile ini(path("VH_Vault.ini"));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = ini.readAll().split('\n');
  ASSERT_GE(lines.size(), 124);
  EXPECT_GT(lines[80].trimmed().toInt(), 0);  // width
  EXPECT_GT(lines[81].trimmed().toInt(), 0);  // height
}

TEST_F(ScratchpadTest, EscWithAlteredNotesAsksLikeTheCloseBoxAndCancelKeepsThem) {
  // Esc is the key a window's own close answers to; the notes go through
  // the same question as the close box, in the window and in its modal use.
  frmScratchpad *pad = open();
  ASSERT_NE(pad, nullptr);
  type(pad, "notes to keep");
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  QTest::keyClick(pad->TXTextControl1->editor(), Qt::Key_Escape);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Untitled.rtf\r\n\r\nThis text has been altered. Save it to disk?\r\n");
  ASSERT_NE(frame->scratchpad(), nullptr);
  EXPECT_TRUE(frame->scratchpad()->isVisible());
  EXPECT_EQ(frame->scratchpad()->TXTextControl1->text(), "notes to keep");
  // No lets them go: the window closes and keeps its place.
  prompts().queueAnswer(mb::No);
  QTest::keyClick(pad->TXTextControl1->editor(), Qt::Key_Escape);
  EXPECT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(frame->scratchpad() == nullptr || !frame->scratchpad()->isVisible());
  EXPECT_GT(frame->settings.number(81), 0);
}

TEST_F(ScratchpadTest, EscInTheModalWindowAsksBeforeTheNotesAreGone) {
  start();
  bool asked = false;
  QString textAfter;
  frmScratchpad::setRunner([&](frmScratchpad &pad) {
    pad.show();
    QTest::keyClicks(pad.TXTextControl1->editor(), "draft");
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    QTest::keyClick(pad.TXTextControl1->editor(), Qt::Key_Escape);
    asked = prompts().messages.size() == 1;
    textAfter = pad.isVisible() ? pad.TXTextControl1->text() : QString();
    pad.TXTextControl1->setDataChanged(false);
    pad.close();
  });
  frmScratchpad::showModal(frame->settings, frame.get());
  frmScratchpad::setRunner({});
  EXPECT_TRUE(asked);
  EXPECT_EQ(textAfter, "draft");
}

TEST_F(ScratchpadTest, ItsOwnKeysRunItsCommandsThoughTheProgramHoldsThemToo) {
  // A table open: the table commands' keys are live in the program too.
  start();
  ASSERT_TRUE(frame->OpenTable(sample()));
  frame->show();
  ASSERT_TRUE(trigger("mnuMisc_Editor"));
  frmScratchpad *pad = frame->scratchpad();
  ASSERT_NE(pad, nullptr);
  QWidget *text = pad->TXTextControl1->editor();
  pad->activateWindow();
  QApplication::setActiveWindow(pad);
  text->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(pad));
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *dialogTitle;
  } keys[] = {
      {Qt::Key_O, Qt::ControlModifier, "Load a file from disk"},      // the program's "Open database" too
      {Qt::Key_F12, Qt::ControlModifier, "Save text file to disk"},   // the program's "Open word list" too
  };
  for (const auto &k : keys) {
    dialogs.clear();
    answers = {std::nullopt};
    QTest::keyClick(text, k.key, k.modifiers);
    ASSERT_EQ(dialogs.size(), 1) << k.dialogTitle;
    EXPECT_EQ(dialogs[0].title, QString::fromLatin1(k.dialogTitle));
    EXPECT_EQ(frame->findChild<QWidget *>(QStringLiteral("frmClipList")), nullptr) << k.dialogTitle;
  }
  // Ctrl+Q ends the notes, not the program.
  QTest::keyClick(text, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(frame->scratchpad() == nullptr || !frame->scratchpad()->isVisible());
  EXPECT_EQ(exitQuestions, 0);
}

TEST_F(ScratchpadTest, AfterItsFileDialogTheKeysGoOnToTheNotesNotToTheTable) {
  start();
  TableWindow *table = frame->OpenTable(sample());
  ASSERT_TRUE(table);
  frame->show();
  ASSERT_TRUE(trigger("mnuMisc_Editor"));
  frmScratchpad *pad = frame->scratchpad();
  ASSERT_NE(pad, nullptr);
  QApplication::setActiveWindow(pad);
  pad->TXTextControl1->editor()->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(pad));
  // The file dialogs belong to the program's main window, which the
  // desktop activates when one closes.
  setFileDialogHook([this, table](const FileDialogRequest &) -> std::optional<QString> {
    QApplication::setActiveWindow(frame.get());
    table->grdDataGrid->setFocus();
    return path("Sample/notes.rtf");
  });
  QTest::keyClicks(pad->TXTextControl1->editor(), "first");
  for (const QString &command : {QStringLiteral("mnuFile_SaveAs"), QStringLiteral("mnuFile_Open")}) {
    pad->action(command)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), pad) << command.toStdString();
  }
  // And by the text's own key (Ctrl+F12 saves).
  QApplication::setActiveWindow(pad);
  pad->TXTextControl1->editor()->setFocus();
  QTest::keyClicks(pad->TXTextControl1->editor(), " more");
  QTest::keyClick(pad->TXTextControl1->editor(), Qt::Key_F10);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), pad);
  EXPECT_EQ(QApplication::focusWidget(), pad->TXTextControl1->editor());
}

TEST_F(ScratchpadTest, TheBackgroundColourIsKeptForTheNextOpeningAndBlackLeavesIt) {
  frmScratchpad *pad = open();
  ASSERT_NE(pad, nullptr);
  std::optional<QColor> answer = QColor(0, 0, 255);
  setColourDialog([&answer](QWidget *, const QColor &, bool) { return answer; });
  pad->action("mnuMisc_Background")->trigger();
  EXPECT_EQ(frame->settings.number(78), 0xFF0000);
  EXPECT_EQ(pad->TXTextControl1->editor()->palette().color(QPalette::Base), QColor(0, 0, 255));
  // 0 there is no colour of its own: black would show now and be gone at
  // the next opening, with the colour it replaced.
  answer = QColor(Qt::black);
  pad->action("mnuMisc_Background")->trigger();
  setColourDialog(nullptr);
  EXPECT_EQ(frame->settings.number(78), 0xFF0000);
  EXPECT_EQ(pad->TXTextControl1->editor()->palette().color(QPalette::Base), QColor(0, 0, 255));
  pad->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(trigger("mnuMisc_Editor"));
  ASSERT_NE(frame->scratchpad(), nullptr);
  EXPECT_EQ(frame->scratchpad()->TXTextControl1->editor()->palette().color(QPalette::Base), QColor(0, 0, 255));
}

TEST_F(ScratchpadTest, TheDirectoryListingUsesTheStandardDialogWhenTheSettingsSaySo) {
  startWith({{line::StandardFileDialog, "1"}});
  ASSERT_TRUE(trigger("mnuMisc_Editor"));
  frmScratchpad *pad = frame->scratchpad();
  ASSERT_NE(pad, nullptr);
  const QString before = QDir::currentPath();
  answers = {path("Sample/Birds.dbf")};
  pad->action(QStringLiteral("mnuFile_DirList"))->trigger();
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs[0].initialFolder, before);
  // What was picked in the lister moves the program nowhere.
  EXPECT_EQ(QDir::currentPath(), before);
}

}  // namespace
}  // namespace vh::vault::test
