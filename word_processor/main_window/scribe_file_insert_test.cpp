// A file inserted at the caret (Shift+F5, Insert "&Text file"), the text
// appended to another file (Ctrl+Shift+A, File "Appen&d to file") and the
// bucket file that collects untitled texts (Save of an untitled text),
// each from the program's own keys and menus.

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QFileInfo>
#include <QDir>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/file_helpers.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/message_box.h"
#include "common/text_windows/save_untitled_window.h"
#include "word_processor/core/file_insert.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/file_save.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe::test {
namespace {

class ScribeFileInsertTest : public ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      ++dialogs;
      lastTitle = r.title;
      if (answer.isEmpty()) return std::nullopt;
      return answer;
    });
  }
  void TearDown() override {
    setFileDialogHook({});
    frmSaveUntitled::setRunner({});
    frmCreateNewFile::setRunner({});
    frmMyGetFile::setRunner({});
    ScribeTest::TearDown();
  }
  // A text typed into a new window, the system's file dialog in use.
  TextControl *newText(const QString &text) {
    start();
    G().settings.set(line::StandardFileDialog, 1);
    EXPECT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
    TextControl *t = active()->TXTextControl1;
    t->setText(text);
    return t;
  }
  static void keyOn(TextControl *t, Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(t->editor(), k, m); }
  static QByteArray separator() { return QByteArray("+-").repeated(32) + "+"; }
  // Ctrl+Shift+A onto `target`, answered "at the end" and "keep the text open".
  void appendAtEndByKey(TextControl *t, const QString &target) {
    answer = target;
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::No);
    keyOn(t, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  }
  QString plainOf(const QString &file) {
    TextControl back;
    EXPECT_TRUE(back.load(file, TextFormatFromExtension(file)));
    return back.text();
  }
  QString answer;
  QString lastTitle;
  int dialogs = 0;
};

TEST_F(ScribeFileInsertTest, ShiftF5InsertsAPlainFileAtTheCaretAndTheMenuARichOneWithItsFormatting) {
  TextControl *t = newText(QStringLiteral("ab"));
  t->setSelStart(1);
  answer = writeFile(QStringLiteral("middle.txt"), "XY");
  keyOn(t, Qt::Key_F5, Qt::ShiftModifier);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(t->text(), QStringLiteral("aXYb"));
  EXPECT_TRUE(t->dataChanged());
  answer = writeFile(QStringLiteral("bold.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 plain \\b strong\\b0\\par}");
  t->setSelStart(0);
  QAction *menu = main->findChild<QAction *>(QStringLiteral("mnuInsert_Text"));
  ASSERT_TRUE(menu);
  menu->trigger();
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("plain strong"))) << t->text().toStdString();
  t->setSelStart(int(QStringLiteral("plain s").size()));
  EXPECT_EQ(t->fontBold(), 1);
  t->setSelStart(2);
  EXPECT_EQ(t->fontBold(), 0);
}

// A picture of the file inserted, and of the text appended, comes along
// with its text rather than being dropped on the way.
TEST_F(ScribeFileInsertTest, APictureOfAnInsertedFileOrOfAnAppendedTextComesAlong) {
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  red.save(&buffer, "PNG");
  const auto pictures = [](const QTextDocument &doc) {
    int n = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat()) ++n;
    return n;
  };
  TextControl *t = newText(QStringLiteral("ab"));
  t->setSelStart(1);
  answer = writeFile(QStringLiteral("picture.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Before {\\pict\\pngblip\\picw8\\pich8 " +
                                                       png.toHex() + "}after\\par}");
  keyOn(t, Qt::Key_F5, Qt::ShiftModifier);
  ASSERT_TRUE(t->text().contains(QStringLiteral("Before"))) << t->text().toStdString();
  EXPECT_EQ(pictures(*t->document()), 1);
  appendAtEndByKey(t, writeFile(QStringLiteral("target.rtf"), "{\\rtf1\\ansi older\\par}"));
  ASSERT_EQ(prompts().messages.size(), 2);
  TextControl back;
  ASSERT_TRUE(back.load(path(QStringLiteral("target.rtf")), textformat::Rtf));
  EXPECT_TRUE(back.text().contains(QStringLiteral("older"))) << back.text().toStdString();
  EXPECT_EQ(pictures(*back.document()), 1);
}

TEST_F(ScribeFileInsertTest, AFileOpenedAfterAnInsertStartsAtItsBeginning) {
  TextControl *t = newText(QStringLiteral("a longer text"));
  t->setSelStart(6);
  answer = writeFile(QStringLiteral("middle.txt"), "XY");
  keyOn(t, Qt::Key_F5, Qt::ShiftModifier);
  ASSERT_EQ(t->text(), QStringLiteral("a longXYer text"));
  // The insert's caret is no caret of the next file opened.
  answer = writeFile(QStringLiteral("next.txt"), "another text of some length");
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_TRUE(active());
  ASSERT_EQ(active()->caption(), answer);
  EXPECT_EQ(active()->TXTextControl1->selStart(), 0);
}

TEST_F(ScribeFileInsertTest, AFileThatCannotBeImportedIsSaidAndChangesNothing) {
  TextControl *t = newText(QStringLiteral("kept"));
  const QByteArray binary("\x00\x01\x02zip\x00", 7);
  for (const QString &file : {writeFile(QStringLiteral("data.bin"), binary), path(QStringLiteral("missing.txt"))}) {
    answer = file;
    prompts().clear();
    keyOn(t, Qt::Key_F5, Qt::ShiftModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Can't import file: ") + file);
    EXPECT_EQ(t->text(), QStringLiteral("kept"));
  }
  // A cancelled dialog does nothing.
  answer.clear();
  prompts().clear();
  keyOn(t, Qt::Key_F5, Qt::ShiftModifier);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ScribeFileInsertTest, CtrlShiftAAppendsTheWholeTextAtTheEndAndTheSelectionAtTheStart) {
  TextControl *t = newText(QStringLiteral("fresh words"));
  const QString target = writeFile(QStringLiteral("log.txt"), "older\r\n");
  appendAtEndByKey(t, target);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Append text to start of this file (otherwise to end) ?\r\n\r\n") + target);
  EXPECT_EQ(prompts().messages[1].text,
            QStringLiteral("Appended text to following file. Unload text now ?\r\n\r\n") + target);
  EXPECT_EQ(lastTitle, QStringLiteral("Select file(s) to load"));
  EXPECT_EQ(readFile(QStringLiteral("log.txt")),
            QByteArray(QByteArray("older\r\n\r\n\r\n") + separator() + "\r\n\r\nfresh words\r\n\r\n"))
      << readFile(QStringLiteral("log.txt")).toPercentEncoding().constData();
  // The whole text was appended and no selection is left.
  EXPECT_EQ(t->selLength(), 0);
  // A selection goes to the start, between two separator lines, and stays
  // selected.
  t->setSelStart(6);
  t->setSelLength(5);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::No);
  QAction *menu = main->findChild<QAction *>(QStringLiteral("mnuFile_Append"));
  ASSERT_TRUE(menu);
  menu->trigger();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Append selection to start")));
  const QString back = plainOf(target);
  EXPECT_TRUE(back.startsWith(QStringLiteral("\r\n") + QString::fromLatin1(separator()) +
                              QStringLiteral("\r\n\r\nwords\r\n\r\n") + QString::fromLatin1(separator())))
      << back.toStdString();
  EXPECT_TRUE(back.contains(QStringLiteral("older")));
  EXPECT_EQ(t->selStart(), 6);
  EXPECT_EQ(t->selLength(), 5);
}

TEST_F(ScribeFileInsertTest, CtrlShiftAKeepsTheLineEndsOfAPlainTarget) {
  TextControl *t = newText(QStringLiteral("fresh words"));
  appendAtEndByKey(t, writeFile(QStringLiteral("unix.txt"), "older\nline\n"));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(readFile(QStringLiteral("unix.txt")),
            QByteArray(QByteArray("older\nline\n\n\n") + separator() + "\n\nfresh words\n\n"))
      << readFile(QStringLiteral("unix.txt")).toPercentEncoding().constData();
}

TEST_F(ScribeFileInsertTest, AnRtfTargetKeepsItsTextAndTakesTheAppendedOneAsRichText) {
  TextControl *t = newText(QString());
  t->setText(QStringLiteral("bold words"));
  t->selectAll();
  t->setFontBold(1);
  t->setSelStart(0);
  const QString target = writeFile(QStringLiteral("book.rtf"), "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 chapter one\\par}");
  answer = target;
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::Yes);  // unload: the text was never saved, the save question follows
  answerSaveQuestion(closedecision::NoSave);
  keyOn(t, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_TRUE(readFile(QStringLiteral("book.rtf")).startsWith("{\\rtf"));
  TextControl back;
  ASSERT_TRUE(back.load(target, textformat::Rtf));
  const QString text = back.text();
  ASSERT_GE(text.indexOf(QStringLiteral("bold words")), 0) << text.toStdString();
  EXPECT_LT(text.indexOf(QStringLiteral("chapter one")), text.indexOf(QStringLiteral("bold words")));
  back.setSelStart(text.indexOf(QStringLiteral("bold words")) + 1);
  EXPECT_EQ(back.fontBold(), 1);
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(ScribeFileInsertTest, OpeningAsksBeforeManyFilesAndBeforeOnesThatAreNoText) {
  start();
  G().settings.set(line::StandardFileDialog, 1);
  const QString a = writeFile(QStringLiteral("a.txt"), "first");
  const QString b = writeFile(QStringLiteral("b.txt"), "second");
  const QString data = writeFile(QStringLiteral("data.xml"), "<a>third</a>");
  // Several files come back from the dialog as their folder and names.
  const auto several = [&](const QStringList &names) {
    return (QStringList{folder()} + names).join(QChar(0));
  };
  answer = several({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Load  >   2   <  text files?"));
  EXPECT_EQ(openWindows(), 0);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_EQ(openWindows(), 2);
  EXPECT_EQ(loadListShown, 1);
  EXPECT_EQ(RecentList::pathOf(G().recent.entries.value(0)), b);
  // A file of no text type is asked about; No stops the files after it.
  answer = several({QStringLiteral("data.xml"), QStringLiteral("c.txt")});
  writeFile(QStringLiteral("c.txt"), "fourth");
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text,
            QStringLiteral("Apparently not a text file:\r\n\r\n") + QDir::toNativeSeparators(data) +
                QStringLiteral("\r\n\r\nLoad anyway?"));
  EXPECT_EQ(openWindows(), 2);
  // A file already open is said and not opened twice.
  answer = a;
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This file has already been loaded: ")));
  EXPECT_EQ(openWindows(), 2);
}

// Opening records the file in the recent list unless it is rich text, a
// web page (".asp" and ".cgi" among them, though they open as plain text)
// or a Word file; a file of any other ending, such as ".xml", is recorded.
TEST_F(ScribeFileInsertTest, TheOpenCommandRecordsEveryFileOutsideTheRichWebAndWordKinds) {
  newText(QStringLiteral("x"));
  const struct {
    const char *name;
    QByteArray bytes;
    bool recorded;
  } cases[] = {
      {"notes.txt", "plain", true},
      {"data.xml", "<a>tagged</a>", true},
      {"look.css", "p { color: red }", true},
      {"page.asp", "<% x %>", false},
      {"script.cgi", "#!/bin/sh", false},
      {"page.htm", "<p>web</p>", false},
      {"rich.rtf", "{\\rtf1\\ansi rich\\par}", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    answer = writeFile(QLatin1String(c.name), c.bytes);
    G().recent.entries.clear();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // "Apparently not a text file:" ... "Load anyway?"
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
    ASSERT_EQ(active()->caption(), answer);
    EXPECT_EQ(RecentList::pathOf(G().recent.entries.value(0)) == answer, c.recorded);
  }
}

TEST_F(ScribeFileInsertTest, AWebPageTakesTheTextOnlyWhenItsMarkupIsWrittenBackAsItWas) {
  TextControl *t = newText(QStringLiteral("appended words"));
  // A page this program wrote comes back as it was, and takes the text.
  TextControl page;
  page.setText(QStringLiteral("page text"));
  const QString own = path(QStringLiteral("own.htm"));
  ASSERT_TRUE(page.save(own, textformat::Html));
  answer = own;
  prompts().clear();
  prompts().queueAnswer(mb::No);  // at the end
  prompts().queueAnswer(mb::No);  // the text stays open
  keyOn(t, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  const QString back = plainOf(own);
  EXPECT_TRUE(back.contains(QStringLiteral("page text"))) << back.toStdString();
  EXPECT_TRUE(back.contains(QStringLiteral("appended words"))) << back.toStdString();
  // What it wrote it takes again.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::No);
  keyOn(t, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(plainOf(own).count(QStringLiteral("appended words")), 2) << plainOf(own).toStdString();
  // A page of its own head and script would lose them: it is left alone.
  const QByteArray foreign =
      "<html><head><title>Site</title><script>var hits = 1;</script></head><body><p>page text</p></body></html>";
  const QString site = writeFile(QStringLiteral("site.html"), foreign);
  answer = site;
  prompts().clear();
  // Were it asked, it would keep the text open.
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::No);
  keyOn(t, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(
      QStringLiteral("Cannot read the following file whole, so nothing was appended to it:")))
      << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("web page")));
  EXPECT_EQ(readFile(QStringLiteral("site.html")), foreign);
}

TEST_F(ScribeFileInsertTest, AppendingNeverRewritesAFileItCouldNotReadNorTheTextsOwnFile) {
  TextControl *t = newText(QStringLiteral("new text"));
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"data.txt", QByteArray("\x00\x01\x02zip\x00", 7)},           // binary under a text name
      {"fake.rtf", QByteArray("PK\x03\x04 not rich text at all", 26)},  // no rich text inside
      // UTF-16 with a lone surrogate: it decodes, but would not encode back.
      {"damaged.txt", QByteArray("\xFF\xFE" "a\x00\x00\xDC" "b\x00", 8)},
      // A workbook: read as the text of its cells, written back it would
      // lose its formulas and sheets.
      {"sheet.xlsx", QByteArray("PK\x03\x04 workbook parts", 19)},
      // Lines that end in three ways would all end alike.
      {"mixed.txt", QByteArray("one\r\ntwo\nthree\r")},
  };
  for (const Case &c : cases) {
    answer = writeFile(QString::fromLatin1(c.name), c.bytes);
    prompts().clear();
    keyOn(t, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(prompts().messages.size(), 1) << c.name;
    EXPECT_TRUE(prompts().messages[0].text.startsWith(
        QStringLiteral("Cannot read the following file whole, so nothing was appended to it:")))
        << prompts().messages[0].text.toStdString();
    EXPECT_EQ(readFile(QString::fromLatin1(c.name)), c.bytes) << c.name;
    if (QByteArray(c.name) == "sheet.xlsx") {
      EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("It is a workbook")))
          << prompts().messages[0].text.toStdString();
    }
    if (QByteArray(c.name) == "mixed.txt") {
      EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("end in more than one way")))
          << prompts().messages[0].text.toStdString();
    }
    if (QByteArray(c.name) == "damaged.txt") {
      EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("would not be written back exactly")))
          << prompts().messages[0].text.toStdString();
    }
  }
  // The text's own file, by name.
  ASSERT_TRUE(SaveDocument(path(QStringLiteral("own.txt"))));
  answer = path(QStringLiteral("own.txt"));
  const QByteArray own = readFile(QStringLiteral("own.txt"));
  prompts().clear();
  keyOn(t, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, appendToSelfWarning(QStringLiteral("own.txt"), QStringLiteral("own.txt")));
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  EXPECT_EQ(readFile(QStringLiteral("own.txt")), own);
  // A file open in another window is left to that window.
  const QString other = writeFile(QStringLiteral("other.txt"), "open elsewhere\r\n");
  LoadTextFiles(other);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
  active()->TXTextControl1->setText(QStringLiteral("third"));
  answer = other;
  prompts().clear();
  keyOn(active()->TXTextControl1, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("open in another window")));
  EXPECT_EQ(readFile(QStringLiteral("other.txt")), QByteArray("open elsewhere\r\n"));
}

// The text's own file reached by another name (a link to it, a hard
// link) is the text's own file all the same: appended to, it would be
// saved over by the window, which never saw the appended text.
TEST_F(ScribeFileInsertTest, TheTextsOwnFileUnderAnotherNameIsRefusedAsItsOwn) {
  TextControl *t = newText(QStringLiteral("own words"));
  ASSERT_TRUE(SaveDocument(path(QStringLiteral("own.txt"))));
  const QByteArray own = readFile(QStringLiteral("own.txt"));
  const QString soft = path(QStringLiteral("soft.txt")), hard = path(QStringLiteral("hard.txt"));
  ASSERT_TRUE(QFile::link(path(QStringLiteral("own.txt")), soft));
  ASSERT_EQ(::link(path(QStringLiteral("own.txt")).toLocal8Bit().constData(), hard.toLocal8Bit().constData()), 0);
  for (const QString &other : {soft, hard}) {
    answer = other;
    prompts().clear();
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::No);
    keyOn(t, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(prompts().messages.size(), 1) << other.toStdString();
    EXPECT_EQ(prompts().messages[0].text, appendToSelfWarning(QStringLiteral("own.txt"), QFileInfo(other).fileName()));
    EXPECT_EQ(readFile(QStringLiteral("own.txt")), own);
  }
}

// A hard link to a file open in another window is that window's file:
// appended to, it would be saved over by that window.
TEST_F(ScribeFileInsertTest, AHardLinkToAFileOpenInAnotherWindowIsLeftToThatWindow) {
  const QString other = writeFile(QStringLiteral("other.txt"), "open elsewhere\r\n");
  const QString hard = path(QStringLiteral("same.txt"));
  ASSERT_EQ(::link(other.toLocal8Bit().constData(), hard.toLocal8Bit().constData()), 0);
  newText(QString());
  LoadTextFiles(other);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
  TextControl *t = active()->TXTextControl1;
  t->setText(QStringLiteral("third"));
  answer = hard;
  prompts().clear();
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::No);
  keyOn(t, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1) << prompts().messages.back().text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("open in another window")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(readFile(QStringLiteral("other.txt")), QByteArray("open elsewhere\r\n"));
}

// A rich text holding what its reader does not keep (a picture in a form
// it cannot show, an embedded object) would lose it when written back.
TEST_F(ScribeFileInsertTest, AppendingLeavesAloneARichTextWhosePicturesOrObjectsWouldBeLost) {
  TextControl *t = newText(QStringLiteral("new text"));
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"metafile.rtf",
       "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Before {\\pict\\wmetafile8\\picw100\\pich100 "
       "0100090000035000000000002700000000000400000003010800050000000b0200000000050000000c02020002000300"
       "00001e00040000002701ffff030000000000}after\\par}"},
      {"object.rtf",
       "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Table {\\object\\objemb{\\*\\objclass Excel.Sheet.8}"
       "\\objw100\\objh100{\\*\\objdata 0105000002000000}{\\result shown result}} end\\par}"},
  };
  for (const Case &c : cases) {
    answer = writeFile(QString::fromLatin1(c.name), c.bytes);
    prompts().clear();
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::No);
    keyOn(t, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_FALSE(prompts().messages.isEmpty()) << c.name;
    EXPECT_TRUE(prompts().messages[0].text.startsWith(
        QStringLiteral("Cannot read the following file whole, so nothing was appended to it:")))
        << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("pictures, embedded objects or characters")))
        << prompts().messages[0].text.toStdString();
    EXPECT_EQ(readFile(QString::fromLatin1(c.name)), c.bytes) << c.name;
  }
}

// A pipe or a device is no file to append to: it is refused before the
// user is asked where the text goes, and nothing is read from it (a pipe
// would hold the window until someone writes to it).
TEST_F(ScribeFileInsertTest, APipeOrADeviceIsRefusedAsAnAppendTargetBeforeAnyQuestion) {
  TextControl *t = newText(QStringLiteral("new text"));
  const QString pipe = path(QStringLiteral("pipe.txt"));
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  for (const QString &target : {pipe, QStringLiteral("/dev/null")}) {
    answer = target;
    prompts().clear();
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::No);
    keyOn(t, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(prompts().messages.size(), 1) << prompts().messages.back().text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.startsWith(
        QStringLiteral("Cannot read the following file whole, so nothing was appended to it:")))
        << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(notAFileReason())) << prompts().messages[0].text.toStdString();
  }
  const QFileInfo after(pipe);
  EXPECT_FALSE(after.isFile());
  EXPECT_TRUE(after.exists());
  EXPECT_EQ(t->text(), QStringLiteral("new text"));
}

TEST_F(ScribeFileInsertTest, AFailedAppendIsSaidAndTheTargetStaysAsItWas) {
  TextControl *t = newText(QStringLiteral("words"));
  // A file under a regular file cannot be made: the write fails.
  writeFile(QStringLiteral("plain"), "a file\r\n");
  answer = path(QStringLiteral("plain/below.txt"));
  prompts().queueAnswer(mb::No);
  keyOn(t, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 2) << prompts().messages.back().text.toStdString();
  EXPECT_FALSE(prompts().messages[1].text.contains(QStringLiteral("Appended")));
  EXPECT_FALSE(QFileInfo::exists(answer));
  EXPECT_EQ(readFile(QStringLiteral("plain")), QByteArray("a file\r\n"));
}

TEST_F(ScribeFileInsertTest, TheSuitesDialogNamesTheAppendTarget) {
  start();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
  TextControl *t = active()->TXTextControl1;
  t->setText(QStringLiteral("via the dialog"));
  const QString target = writeFile(QStringLiteral("target.txt"), "");
  QDir::setCurrent(folder());
  int shown = 0, saveMode = -1;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    ++shown;
    saveMode = Host::current().FileDialogSaveMode;
    d.show();
    d.txtFileName->setText(QStringLiteral("target.txt"));
    d.cmdRetrieve->click();
    if (d.isVisible()) d.Cancel();
  });
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::No);
  keyOn(t, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(saveMode, 2);
  EXPECT_EQ(readFile(QStringLiteral("target.txt")),
            QByteArray(QByteArray("\r\n\r\n") + separator() + "\r\n\r\nvia the dialog\r\n\r\n"))
      << readFile(QStringLiteral("target.txt")).toPercentEncoding().constData();
  (void)target;
}

TEST_F(ScribeFileInsertTest, TheAppendDialogListsEveryFileOfTheTextsKind) {
  start();
  G().settings.set(line::StandardFileDialog, 0);
  writeFile(QStringLiteral("words.lst"), "alpha\r\n");
  writeFile(QStringLiteral("notes.asc"), "beta\r\n");
  writeFile(QStringLiteral("other.rtf"), "{\\rtf1 gamma\\par}");
  const QString own = writeFile(QStringLiteral("own.txt"), "own text");
  LoadTextFiles(own);
  ASSERT_TRUE(active());
  QString pattern;
  QStringList listed;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    pattern = d.txtSearchSpec->currentText();
    listed = d.listedNames();
    d.Cancel();
  });
  keyOn(active()->TXTextControl1, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  // A text file is appended to list files and the other plain kinds too.
  EXPECT_EQ(pattern, QStringLiteral("*.lst;*.cfl;*.txt;*.asc"));
  EXPECT_TRUE(listed.contains(QStringLiteral("words.lst"))) << listed.join(' ').toStdString();
  EXPECT_TRUE(listed.contains(QStringLiteral("notes.asc"))) << listed.join(' ').toStdString();
  EXPECT_FALSE(listed.contains(QStringLiteral("other.rtf")));
  // A Word text goes to either Word format.
  active()->setCaption(path(QStringLiteral("report.docx")));
  keyOn(active()->TXTextControl1, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(pattern, QStringLiteral("*.doc;*.docx"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

class ScribeBucketTest : public ScribeFileInsertTest {
 protected:
  void SetUp() override {
    ScribeFileInsertTest::SetUp();
    frmSaveUntitled::setRunner([this](frmSaveUntitled &w) {
      ++untitledShown;
      shownBucket = w.txtBucketFile->text();
      if (!typedBucket.isEmpty()) w.txtBucketFile->setText(typedBucket);
      if (choice == untitledsave::Exit) {
        w.cmdExit->click();
        return;
      }
      w.optSaveText[choice]->click();
      w.cmdSave->click();
    });
  }
  void saveUntitled() { ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Save"))); }
  int untitledShown = 0;
  int choice = untitledsave::Bucket;
  QString shownBucket, typedBucket;
};

TEST_F(ScribeBucketTest, TwoUntitledTextsStandInTheBucketFileNewestFirst) {
  const QString bucket = writeFile(QStringLiteral("bucket.txt"), "");
  TextControl *t = newText(QStringLiteral("first"));
  G().settings.set(line::BucketFile, bucket);
  saveUntitled();
  EXPECT_EQ(untitledShown, 1);
  EXPECT_EQ(shownBucket, bucket);
  // The window stays, untitled and altered.
  EXPECT_TRUE(active()->caption().contains(kUntitledBase));
  EXPECT_EQ(active()->TXTextControl1, t);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
  active()->TXTextControl1->setText(QStringLiteral("second"));
  saveUntitled();
  EXPECT_EQ(readFile(QStringLiteral("bucket.txt")),
            QByteArray(QByteArray("second\r\n") + separator() + "\r\n\r\nfirst\r\n" + separator() + "\r\n\r\n"));
}

TEST_F(ScribeBucketTest, AMissingBucketFileIsOfferedForCreationAndATypedPathIsKept) {
  newText(QStringLiteral("collected"));
  typedBucket = path(QStringLiteral("new_bucket.rtf"));
  int creations = 0;
  frmCreateNewFile::setRunner([&](frmCreateNewFile &w) {
    ++creations;
    EXPECT_EQ(w.txtNewFile->text(), QStringLiteral("new_bucket.rtf"));
    w.Proceed();
  });
  prompts().queueAnswer(mb::Yes);  // create it
  saveUntitled();
  EXPECT_EQ(creations, 1);
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This Bucket File does not exist:\r\n\r\n\"") + typedBucket +
                                            QStringLiteral("\"\r\n\r\nSelect \"Yes\" to create it."));
  EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("File created:")));
  EXPECT_TRUE(plainOf(typedBucket).startsWith(QStringLiteral("collected")));
  // The path is kept in its settings line, written at exit and read back
  // into the window the next time.
  ASSERT_TRUE(G().settings.write(path(kSettingsFileName)));
  ScribeSettings again(folder());
  again.read(path(kSettingsFileName));
  EXPECT_EQ(again.text(line::BucketFile), typedBucket);
  G().settings.set(line::BucketFile, QString());
  G().settings.read(path(kSettingsFileName));
  typedBucket.clear();
  choice = untitledsave::Exit;
  saveUntitled();
  EXPECT_EQ(shownBucket, path(QStringLiteral("new_bucket.rtf")));
}

// A bucket file that is a web page the program made itself keeps taking
// the untitled texts.
TEST_F(ScribeBucketTest, AWebPageBucketFileMadeByTheProgramTakesTextAfterText) {
  newText(QStringLiteral("first page text"));
  typedBucket = path(QStringLiteral("bucket.html"));
  frmCreateNewFile::setRunner([](frmCreateNewFile &w) { w.Proceed(); });
  prompts().queueAnswer(mb::Yes);  // create it
  saveUntitled();
  ASSERT_TRUE(QFileInfo::exists(typedBucket));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
  active()->TXTextControl1->setText(QStringLiteral("second page text"));
  prompts().clear();
  saveUntitled();
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.startsWith(QStringLiteral("Cannot read"))) << m.text.toStdString();
  const QString text = plainOf(typedBucket);
  EXPECT_LT(text.indexOf(QStringLiteral("second page text")), text.indexOf(QStringLiteral("first page text")))
      << text.toStdString();
  EXPECT_GE(text.indexOf(QStringLiteral("second page text")), 0) << text.toStdString();
}

// Cancel in the new-file window offered for a missing bucket file creates
// nothing, and nothing is said to be created or saved there.
TEST_F(ScribeBucketTest, CancellingTheNewBucketFileCreatesNothingAndSaysNothingCreated) {
  TextControl *t = newText(QStringLiteral("kept here"));
  typedBucket = path(QStringLiteral("new_bucket.rtf"));
  int creations = 0;
  frmCreateNewFile::setRunner([&](frmCreateNewFile &w) {
    ++creations;
    EXPECT_EQ(w.txtNewFile->text(), QStringLiteral("new_bucket.rtf"));
    w.cmdCancel->click();
  });
  prompts().queueAnswer(mb::Yes);  // create it
  saveUntitled();
  EXPECT_EQ(creations, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This Bucket File does not exist:")));
  EXPECT_FALSE(QFileInfo::exists(typedBucket));
  // The text stays open and altered.
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->TXTextControl1, t);
  EXPECT_TRUE(active()->caption().contains(kUntitledBase));
}

TEST_F(ScribeBucketTest, ABucketFileWithAPictureItsReaderDropsIsLeftAloneAndTheTextStaysOpen) {
  TextControl *t = newText(QStringLiteral("untitled words"));
  const QByteArray bytes =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Collected {\\pict\\wmetafile8\\picw100\\pich100 "
      "0100090000035000000000002700000000000400000003010800050000000b0200000000050000000c02020002000300"
      "00001e00040000002701ffff030000000000}texts\\par}";
  G().settings.set(line::BucketFile, writeFile(QStringLiteral("bucket.rtf"), bytes));
  saveUntitled();
  EXPECT_EQ(readFile(QStringLiteral("bucket.rtf")), bytes);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("pictures, embedded objects or characters")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(active()->TXTextControl1, t);
  EXPECT_TRUE(t->dataChanged());
}

TEST_F(ScribeBucketTest, OtherChoicesSaveAsOrKeepTheTextAndAnUnreadableBucketIsLeftAlone) {
  newText(QStringLiteral("mine"));
  // "Do not save" and Exit do nothing.
  for (int c : {untitledsave::NoSave, untitledsave::Exit}) {
    choice = c;
    prompts().clear();
    saveUntitled();
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_TRUE(active()->caption().contains(kUntitledBase));
  }
  // A custom file: Save as.
  choice = untitledsave::Custom;
  answer = path(QStringLiteral("custom.txt"));
  saveUntitled();
  EXPECT_EQ(active()->caption(), path(QStringLiteral("custom.txt")));
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("custom.txt"))));
  // A binary bucket file is never written over.
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
  active()->TXTextControl1->setText(QStringLiteral("more"));
  const QByteArray binary("\x00\x01\x02zip\x00", 7);
  G().settings.set(line::BucketFile, writeFile(QStringLiteral("bucket.dat"), binary));
  choice = untitledsave::Bucket;
  prompts().clear();
  saveUntitled();
  EXPECT_EQ(readFile(QStringLiteral("bucket.dat")), binary);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("stays open")));
  EXPECT_TRUE(active()->TXTextControl1->dataChanged());
}

}  // namespace
}  // namespace vh::scribe::test
