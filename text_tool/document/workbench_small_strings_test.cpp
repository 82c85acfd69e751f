// VH_Workbench's small strings: Ctrl+9 and the Macro menu show the list,
// the string picked goes into the text in the list's font, and the list
// file is read, refused and written as its window says.

#include <QFile>
#include <sys/stat.h>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/tree_file_picker.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/analysis/small_strings_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchSmallStringsTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmSmallStrings::setRunner({});
    frmGetFileFromTree::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  void pickerAnswers(const QString &file) {
    frmGetFileFromTree::setRunner([file](frmGetFileFromTree &) {
      Host::current().setValue(QStringLiteral("PickerPath"), file);
      Host::current().DialogResult = 1;
    });
  }
};

TEST_F(WorkbenchSmallStringsTest, CtrlNineInsertsThePickedStringInTheListFont) {
  writeFile("SmallStr.lst", "; my strings\r\n\r\nDejaVu Serif\r\n\xc2\xa7 1\r\nsee above\r\n");
  start();
  openEach({writeFile("a.txt", "ab")});
  active()->rtfRichTextBox1->setSelStart(1);
  QStringList shown;
  QString caption, fontLabel, count;
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    caption = w.windowTitle();
    shown = w.strings();
    fontLabel = w.Label1->text();
    count = w.lblDisplay->text();
    w.lstClient->setCurrentRow(1);
    QTest::keyClick(w.lstClient, Qt::Key_Return);
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_9, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(caption, path("SmallStr.lst"));
  // The first line that is no comment names the font; it is no string.
  EXPECT_EQ(shown, (QStringList{QString::fromUtf8("\xc2\xa7 1"), "see above"}));
  EXPECT_EQ(fontLabel, "Font :  DejaVu Serif");
  EXPECT_EQ(count, "2");
  EXPECT_EQ(active()->rtfRichTextBox1->text(), "asee aboveb");
  EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged());
}

TEST_F(WorkbenchSmallStringsTest, ALoadedListShowsItsOwnFontBelowTheList) {
  writeFile("SmallStr.lst", "DejaVu Serif\r\none\r\n");
  const QString other = writeFile("other.lst", "; another\r\nDejaVu Sans Mono\r\ntwo\r\nthree\r\n");
  start();
  openEach({writeFile("a.txt", "ab")});
  QString before, after, family;
  QStringList shown;
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    before = w.Label1->text();
    pickerAnswers(other);
    w.cmdGetList->click();
    after = w.Label1->text();
    family = w.lstClient->font().family();
    shown = w.strings();
    w.cmdCancel->click();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_9, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(before, "Font :  DejaVu Serif");
  EXPECT_EQ(shown, (QStringList{"two", "three"}));
  EXPECT_EQ(family, "DejaVu Sans Mono");
  EXPECT_EQ(after, "Font :  DejaVu Sans Mono");
}

TEST_F(WorkbenchSmallStringsTest, AStringWithAnEmojiTakesTheListFontAndLeavesTheCaretBehindIt) {
  writeFile("SmallStr.lst", "\xEF\xBB\xBF" "DejaVu Serif\r\n\xF0\x9F\x98\x80" "x\r\n");
  frame->GLOBAL.settings.set(line::SmallStringsFont, QStringLiteral("DejaVu Serif"));
  start();
  openEach({writeFile("a.txt", "ab")});
  TextControl *box = active()->rtfRichTextBox1;
  const QString before = box->fontName();
  box->setSelStart(1);
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    w.lstClient->setCurrentRow(0);
    QTest::keyClick(w.lstClient, Qt::Key_Return);
  });
  QTest::keyClick(box->editor(), Qt::Key_9, Qt::ControlModifier);
  QApplication::processEvents();
  // The face is one place of the text: "a", the face, "x", "b".
  EXPECT_EQ(box->text(), QStringLiteral("a") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("xb"));
  EXPECT_EQ(box->selStart(), 3);
  box->setSelStart(3);
  box->setSelLength(1);
  EXPECT_EQ(box->fontName(), before);
  box->setSelStart(1);
  box->setSelLength(2);
  EXPECT_EQ(box->fontName(), QStringLiteral("DejaVu Serif"));
}

TEST_F(WorkbenchSmallStringsTest, AnAddedStringIsSavedOnlyWhenAskedAndACommentLikeOneIsRefused) {
  writeFile("SmallStr.lst", "Arial\r\none\r\n");
  start();
  openEach({writeFile("a.txt", "ab")});
  QStringList after;
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    w.txtString->setText("; not a comment");
    QTest::keyClick(w.txtString, Qt::Key_Return);
    w.txtString->setText("two");
    QTest::keyClick(w.txtString, Qt::Key_Return);
    after = w.strings();
    prompts().queueAnswer(mb::No);
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuMacro_SmallStr"));
  EXPECT_EQ(after, (QStringList{"one", "two"}));
  EXPECT_TRUE(messageTexts().join("\n").contains("would be read back as a comment"));
  EXPECT_TRUE(messageTexts().join("\n").contains("Save altered list?"));
  EXPECT_EQ(readFile("SmallStr.lst"), QByteArray("Arial\r\none\r\n"));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), "ab");
  // Saved under a new name: the font first, then every string.
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    w.txtString->setText("three");
    w.cmdAdd->click();
    pickerAnswers(path("new.lst"));
    prompts().queueAnswer(mb::Yes);
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuMacro_SmallStr"));
  EXPECT_EQ(readFile("new.lst"), QByteArray("Arial\r\none\r\nthree\r\n"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::SmallStringsFile), path("new.lst"));
}

TEST_F(WorkbenchSmallStringsTest, EscAsksForAnAlteredListAndAListWithoutAFontLineKeepsItsStrings) {
  // Only a comment, then strings: the first string is taken as the font.
  writeFile("SmallStr.lst", "; no font here\r\n");
  start();
  openEach({writeFile("a.txt", "ab")});
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    w.txtString->setText("alpha");
    QTest::keyClick(w.txtString, Qt::Key_Return);
    w.txtString->setText("beta");
    QTest::keyClick(w.txtString, Qt::Key_Return);
    pickerAnswers(path("SmallStr.lst"));
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.lstClient, Qt::Key_Escape);
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_9, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(messageTexts().join("\n").contains("Save altered list?"));
  QStringList readBack;
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    readBack = w.strings();
    w.cmdCancel->click();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_9, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(readBack, (QStringList{"alpha", "beta"}));
}

TEST_F(WorkbenchSmallStringsTest, AMissingListIsNamedAndAFailedSaveKeepsTheWindowAndTheList) {
  writeFile("plain", "a regular file");
  start();
  openEach({writeFile("a.txt", "ab")});
  bool stayed = false;
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    w.txtString->setText("x");
    w.cmdAdd->click();
    pickerAnswers(path("plain/list.lst"));
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    stayed = w.result() == 0 && w.Altered;
    w.Altered = false;
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuMacro_SmallStr"));
  const QString shown = messageTexts().join("\n");
  EXPECT_TRUE(shown.contains("Cannot locate the following program/file:"));
  EXPECT_TRUE(shown.contains("Cannot save this file :"));
  EXPECT_TRUE(stayed);
}

TEST_F(WorkbenchSmallStringsTest, AFileThatIsNoListIsRefusedWithItsReasonAndNeverSavedOver) {
  writeFile("SmallStr.lst", "Arial\r\none\r\n");
  const QByteArray binary("Arial\r\nab\0cd\r\n", 14);
  const QString program = writeFile("program.lst", binary);
  const QString pipe = path("pipe.lst");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  start();
  openEach({writeFile("a.txt", "ab")});
  QStringList afterBinary, afterPipe;
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    pickerAnswers(program);
    w.cmdGetList->click();
    afterBinary = w.strings();
    pickerAnswers(pipe);
    w.cmdGetList->click();
    afterPipe = w.strings();
    // The list shown is saved over the file that could not be read.
    w.txtString->setText("two");
    w.cmdAdd->click();
    pickerAnswers(program);
    w.cmdSave->click();
    w.Altered = false;
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuMacro_SmallStr"));
  const QString shown = messageTexts().join("\n");
  EXPECT_TRUE(shown.contains("NUL bytes")) << shown.toStdString();
  EXPECT_TRUE(shown.contains("It is a device or a pipe, not a file.")) << shown.toStdString();
  EXPECT_EQ(afterBinary, QStringList{"one"});
  EXPECT_EQ(afterPipe, QStringList{"one"});
  EXPECT_EQ(readFile("program.lst"), binary);
  EXPECT_EQ(readFile("SmallStr.lst"), QByteArray("Arial\r\none\r\n"));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), "ab");
}

TEST_F(WorkbenchSmallStringsTest, LoadListOverAnAlteredListAsksFirstAndTheListReadIsUnaltered) {
  writeFile("SmallStr.lst", "Arial\r\none\r\n");
  const QString other = writeFile("other.lst", "Arial\r\ntwo\r\n");
  start();
  openEach({writeFile("a.txt", "ab")});
  QStringList shown;
  int asked = 0;
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    w.txtString->setText("added");
    w.cmdAdd->click();
    prompts().queueAnswer(mb::No);
    pickerAnswers(other);
    w.cmdGetList->click();
    asked = int(messageTexts().count("Save altered list?"));
    shown = w.strings();
    // The list read is the file's: closing asks nothing.
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuMacro_SmallStr"));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(messageTexts().count("Save altered list?"), 1);
  EXPECT_EQ(shown, QStringList{"two"});
  EXPECT_EQ(readFile("SmallStr.lst"), QByteArray("Arial\r\none\r\n"));
  EXPECT_EQ(readFile("other.lst"), QByteArray("Arial\r\ntwo\r\n"));
}

TEST_F(WorkbenchSmallStringsTest, SavedOverTheFileReadTheListKeepsItsCommentLines) {
  writeFile("SmallStr.lst", "; symbols for letters\r\nArial\r\n; the arrows\r\n\xe2\x86\x92\r\n");
  start();
  openEach({writeFile("a.txt", "ab")});
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    w.txtString->setText(QString::fromUtf8("\xc3\xa4"));
    w.cmdAdd->click();
    pickerAnswers(path("SmallStr.lst"));
    w.cmdSave->click();
    // Under another name only the list goes.
    pickerAnswers(path("copy.lst"));
    w.cmdSave->click();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuMacro_SmallStr"));
  EXPECT_EQ(readFile("SmallStr.lst"), QByteArray("; symbols for letters\r\n; the arrows\r\nArial\r\n\xe2\x86\x92\r\n\xe4\r\n"));
  EXPECT_EQ(readFile("copy.lst"), QByteArray("Arial\r\n\xe2\x86\x92\r\n\xe4\r\n"));
}

TEST_F(WorkbenchSmallStringsTest, AFailedSaveLeavesTheListFileWhereTheListLies) {
  writeFile("SmallStr.lst", "Arial\r\none\r\n");
  writeFile("plain", "a regular file");
  start();
  openEach({writeFile("a.txt", "ab")});
  const QString listFile = frame->GLOBAL.settings.text(line::SmallStringsFile);
  QString caption;
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    w.txtString->setText("two");
    w.cmdAdd->click();
    pickerAnswers(path("plain/list.lst"));
    w.cmdSave->click();
    caption = w.windowTitle();
    w.Altered = false;
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuMacro_SmallStr"));
  EXPECT_TRUE(messageTexts().join("\n").contains("Cannot save this file :"));
  EXPECT_EQ(caption, path("SmallStr.lst"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::SmallStringsFile), listFile);
  QStringList again;
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    again = w.strings();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuMacro_SmallStr"));
  EXPECT_EQ(again, QStringList{"one"});
  EXPECT_FALSE(messageTexts().join("\n").contains("Cannot locate"));
}

TEST_F(WorkbenchSmallStringsTest, AListFileThatIsRefusedLeavesTheListFileWhereTheListLies) {
  writeFile("SmallStr.lst", "Arial\r\none\r\n");
  const QString program = writeFile("program.lst", QByteArray("Arial\r\nab\0cd\r\n", 14));
  start();
  openEach({writeFile("a.txt", "ab")});
  const QString listFile = frame->GLOBAL.settings.text(line::SmallStringsFile);
  QString caption;
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    pickerAnswers(program);
    w.cmdGetList->click();
    caption = w.windowTitle();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuMacro_SmallStr"));
  EXPECT_TRUE(messageTexts().join("\n").contains("NUL bytes"));
  EXPECT_EQ(caption, path("SmallStr.lst"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::SmallStringsFile), listFile);
  QStringList again;
  frmSmallStrings::setRunner([&](frmSmallStrings &w) {
    again = w.strings();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuMacro_SmallStr"));
  EXPECT_EQ(again, QStringList{"one"});
}

TEST(SmallStringsList, ReadAndWrittenLines) {
  const SmallStringsList list = parseSmallStringsList({";c", "", "Font", "a", "", ";b", "c"});
  EXPECT_EQ(list.font, "Font");
  EXPECT_EQ(list.strings, (QStringList{"a", "c"}));
  EXPECT_EQ(smallStringsListLines(list), (QStringList{"Font", "a", "c"}));
  EXPECT_FALSE(smallStringProblem(";x").isEmpty());
  EXPECT_FALSE(smallStringProblem("a\nb").isEmpty());
  EXPECT_TRUE(smallStringProblem("x;").isEmpty());
  EXPECT_TRUE(smallStringProblem("").isEmpty());
}

}  // namespace
}  // namespace vh::workbench::test
