// Saving a text never saved: the save-untitled window, the bucket file that
// collects such texts newest first, and what stays when that save fails;
// the tracked paste of the Edit menu.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/file_dialogs/name_entry_windows.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchBucketTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    untitledAction = [this](frmSaveUntitled &w) {
      shownBucket = w.txtBucketFile->text();
      w.optSaveText[untitledsave::Bucket]->click();
      w.cmdSave->click();
    };
  }
  void TearDown() override {
    frmCreateNewFile::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  void newText(const QString &text) {
    ASSERT_TRUE(trigger("MenuFile_NewFile"));
    type(text);
  }
  QByteArray separator() const { return QByteArray("+-").repeated(32) + "+"; }
  QString shownBucket;
};

TEST_F(WorkbenchBucketTest, APlainBucketFileTakesTheNewestTextFirst) {
  const QString bucket = writeFile("notes.txt", "older\r\n");
  frame->GLOBAL.settings.set(line::BucketFile, bucket);
  start();
  newText(QStringLiteral("fresh"));
  mdiDocForm *w = active();
  trigger("MenuFile_Save");
  EXPECT_EQ(untitledPrompts, 1);
  EXPECT_EQ(shownBucket, bucket);
  EXPECT_EQ(readFile("notes.txt"), QByteArray("fresh\r\n") + separator() + QByteArray("\r\n\r\nolder\r\n"));
  // The text keeps its untitled name and stays open.
  EXPECT_TRUE(isUntitled(w->Caption()));
  EXPECT_EQ(openTexts(), 1);
}

TEST_F(WorkbenchBucketTest, AnRtfBucketFileIsReadAndWrittenAsRichText) {
  const QString bucket = writeFile("NOTES.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 older\\par}");
  frame->GLOBAL.settings.set(line::BucketFile, bucket);
  start();
  newText(QStringLiteral("fresh"));
  trigger("MenuFile_Save");
  const QByteArray saved = readFile("NOTES.rtf");
  EXPECT_TRUE(saved.startsWith("{\\rtf")) << saved.constData();
  openEach({bucket});
  const QString text = active()->rtfRichTextBox1->text();
  EXPECT_LT(text.indexOf(QStringLiteral("fresh")), text.indexOf(QString::fromLatin1(separator())));
  EXPECT_LT(text.indexOf(QString::fromLatin1(separator())), text.indexOf(QStringLiteral("older")));
}

TEST_F(WorkbenchBucketTest, AFailedBucketSaveKeepsTheTextOpenAndSaysSo) {
  // A folder stands where the bucket file should be: it cannot be read.
  QDir(folder()).mkpath(QStringLiteral("bucket.txt"));
  frame->GLOBAL.settings.set(line::BucketFile, path("bucket.txt"));
  start();
  newText(QStringLiteral("keep me"));
  mdiDocForm *w = active();
  closingAnswer = 1;  // save
  frame->closeDocument(w);
  QApplication::processEvents();
  EXPECT_EQ(closingQuestions, 1);
  EXPECT_EQ(untitledPrompts, 1);
  ASSERT_EQ(openTexts(), 1);
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("keep me"));
  EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.contains(QStringLiteral("stays open"))) << prompts().messages.back().text.toStdString();
}

TEST_F(WorkbenchBucketTest, ASuccessfulBucketSaveLetsTheTextClose) {
  const QString bucket = writeFile("notes.txt", "");
  frame->GLOBAL.settings.set(line::BucketFile, bucket);
  start();
  newText(QStringLiteral("gone"));
  closingAnswer = 1;
  frame->closeDocument(active());
  QApplication::processEvents();
  EXPECT_EQ(openTexts(), 0);
  EXPECT_EQ(readFile("notes.txt"), QByteArray("gone\r\n") + separator() + QByteArray("\r\n\r\n"));
}

TEST_F(WorkbenchBucketTest, ABinaryBucketFileIsLeftAsItWas) {
  const QByteArray binary("\x00\x01\x02zip\x00", 7);
  const QString bucket = writeFile("bucket.dat", binary);
  frame->GLOBAL.settings.set(line::BucketFile, bucket);
  start();
  newText(QStringLiteral("text"));
  trigger("MenuFile_Save");
  EXPECT_EQ(readFile("bucket.dat"), binary);
  EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged());
}

TEST_F(WorkbenchBucketTest, AMissingBucketFileIsMadeWhenTheUserSaysYes) {
  const QString bucket = path("new_bucket.txt");
  frame->GLOBAL.settings.set(line::BucketFile, bucket);
  int creations = 0;
  frmCreateNewFile::setRunner([&](frmCreateNewFile &w) {
    ++creations;
    EXPECT_EQ(w.txtNewFile->text(), QStringLiteral("new_bucket.txt"));
    w.Proceed();
  });
  start();
  newText(QStringLiteral("first"));
  prompts().queueAnswer(mb::Yes);  // create it
  trigger("MenuFile_Save");
  EXPECT_EQ(creations, 1);
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This Bucket File does not exist:")));
  EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("File created:")));
  const QByteArray expected = QByteArray("first\r\n") + separator() + QByteArray("\r\n\r\n");
  // The new file may hold an empty line of its own behind the text.
  EXPECT_TRUE(readFile("new_bucket.txt").startsWith(expected)) << readFile("new_bucket.txt").constData();
}

TEST_F(WorkbenchBucketTest, NoToTheCreateQuestionWritesNothing) {
  frame->GLOBAL.settings.set(line::BucketFile, path("none.txt"));
  start();
  newText(QStringLiteral("first"));
  prompts().queueAnswer(mb::No);
  trigger("MenuFile_Save");
  EXPECT_FALSE(QFile::exists(path("none.txt")));
  EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged());
}

TEST_F(WorkbenchBucketTest, ExitLeavesTheTextUnsaved) {
  untitledAction = [](frmSaveUntitled &w) { w.cmdExit->click(); };
  start();
  newText(QStringLiteral("first"));
  trigger("MenuFile_Save");
  EXPECT_EQ(untitledPrompts, 1);
  EXPECT_TRUE(requests.isEmpty());
  EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged());
}

TEST_F(WorkbenchBucketTest, ATrackedPasteFromTheMenuIsUnderlinedInTheInsertionColour) {
  start();
  openEach({writeFile("a.txt", "one two")});
  TextControl *box = active()->rtfRichTextBox1;
  frame->GLOBAL.TrackChanges = 1;
  frame->GLOBAL.settings.set(line::InsertionColour, 255);
  QApplication::clipboard()->setText(QStringLiteral("NEW "));
  box->setSelStart(4);
  ASSERT_TRUE(trigger("MenuEdit_Paste"));
  EXPECT_EQ(box->text(), QStringLiteral("one NEW two"));
  EXPECT_EQ(box->selStart(), 8);
  EXPECT_EQ(box->selLength(), 0);
  box->setSelStart(4);
  box->setSelLength(4);
  EXPECT_EQ(box->fontUnderline(), 1);
  EXPECT_EQ(box->foreColor(), 255);
  box->setSelStart(8);
  box->setSelLength(3);
  EXPECT_EQ(box->fontUnderline(), 0);
  EXPECT_TRUE(box->dataChanged());
}

TEST_F(WorkbenchBucketTest, ATrackedPasteByItsKeyIsMarkedToo) {
  start();
  openEach({writeFile("a.txt", "ab")});
  TextControl *box = active()->rtfRichTextBox1;
  frame->GLOBAL.TrackChanges = 1;
  QApplication::clipboard()->setText(QStringLiteral("XY"));
  box->setSelStart(1);
  QTest::keyClick(box->editor(), Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(box->text(), QStringLiteral("aXYb"));
  box->setSelStart(1);
  box->setSelLength(2);
  EXPECT_EQ(box->fontUnderline(), 1);
}

}  // namespace
}  // namespace vh::workbench::test
