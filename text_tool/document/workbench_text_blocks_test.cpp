// VH_Workbench's text blocks: Shift+Alt+K (and Ctrl+Alt+K) in a text shows
// the blocks of the file kept in the settings; the chosen ones replace the
// text's selection, the entry editor writes a block back, and the list is
// saved whole.

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/tree_file_picker.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_blocks_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchTextBlocksTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmTextBlocks::setRunner({});
    frmTextBlockEdit::setRunner({});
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

TEST_F(WorkbenchTextBlocksTest, ShiftAltKInsertsTheChosenBlocksInRowOrderOverTheSelection) {
  const QString file = writeFile("blocks.lst", "note before\r\n[[\r\none\r\n]]\r\n[[\r\ntwo\r\n]]\r\n[[\r\nthree\r\n]]\r\n");
  frame->GLOBAL.settings.set(line::TextBlocksFile, file);
  start();
  openEach({writeFile("a.txt", "ab XX cd")});
  active()->rtfRichTextBox1->setSelStart(3);
  active()->rtfRichTextBox1->setSelLength(2);
  QString caption;
  frmTextBlocks::setRunner([&](frmTextBlocks &w) {
    caption = w.windowTitle();
    ASSERT_EQ(w.igTextBlocks->count(), 3);
    w.igTextBlocks->clearSelection();
    w.igTextBlocks->item(2)->setSelected(true);
    w.igTextBlocks->item(0)->setSelected(true);
    QTest::keyClick(w.igTextBlocks, Qt::Key_Return);
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_K, Qt::ShiftModifier | Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(caption, "File: " + QDir::toNativeSeparators(file) + "  | Items: 3");
  EXPECT_EQ(active()->rtfRichTextBox1->text(), "ab one\r\nthree\r\n cd");
  EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged());
  EXPECT_EQ(frame->GLOBAL.settings.number(line::TextBlocksRow), 1);
}

TEST_F(WorkbenchTextBlocksTest, AnAddedEntryIsWrittenBackAndSavedWithItsLineEnd) {
  start();
  openEach({writeFile("a.txt", "text")});
  QStringList afterEdit;
  QString noneSelected;
  frmTextBlockEdit::setRunner([&](frmTextBlockEdit &e) {
    e.txtThisBlock->setPlainText("Main Street 1\nHarbour");
    e.cmdProceed->click();
  });
  frmTextBlocks::setRunner([&](frmTextBlocks &w) {
    w.mnuEntry->trigger();
    afterEdit = w.blocks();
    // Delete with nothing selected removes nothing.
    w.igTextBlocks->clearSelection();
    w.mnuDelete->trigger();
    noneSelected = messageTexts().isEmpty() ? QString() : messageTexts().last();
    pickerAnswers(path("new blocks.lst"));
    w.mnuSave->trigger();
    w.mnuExit->trigger();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(afterEdit, QStringList{"Main Street 1\r\nHarbour"});
  EXPECT_EQ(noneSelected, "No items selected!");
  EXPECT_EQ(readFile(path("new blocks.lst")), QByteArray("[[\r\nMain Street 1\r\nHarbour\r\n]]\r\n"));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::TextBlocksFile), path("new blocks.lst"));
  EXPECT_EQ(active()->rtfRichTextBox1->text(), "text") << "Exit inserts nothing";
  // The next opening reads the file kept in the settings.
  QStringList reread;
  frmTextBlockEdit::setRunner({});
  frmTextBlocks::setRunner([&](frmTextBlocks &w) {
    reread = w.blocks();
    w.mnuExit->trigger();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_K, Qt::ShiftModifier | Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(reread, QStringList{"Main Street 1\r\nHarbour\r\n"});
}

TEST_F(WorkbenchTextBlocksTest, AFailedAutomaticSaveKeepsTheWindowOpen) {
  // A folder where the file goes: the write cannot be made.
  const QString file = writeFile("blocks.lst", "[[\r\none\r\n]]\r\n");
  frame->GLOBAL.settings.set(line::TextBlocksFile, file);
  frame->GLOBAL.settings.set(line::TextBlocksAutoSave, 1);
  start();
  openEach({writeFile("a.txt", "text")});
  bool stayed = false;
  frmTextBlocks::setRunner([&](frmTextBlocks &w) {
    w.show();
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    w.mnuExit->trigger();
    stayed = w.isVisible();
    // Back to a plain file: now the close goes through and writes it.
    ASSERT_TRUE(QDir().rmdir(file));
    w.mnuExit->trigger();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_K, Qt::ShiftModifier | Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_TRUE(stayed);
  EXPECT_EQ(readFile(file), QByteArray("[[\r\none\r\n]]\r\n"));
}

TEST_F(WorkbenchTextBlocksTest, AFileReadWholeAfterAFailedReadMayBeSavedOverAgain) {
  const QString file = writeFile("blocks.lst", "[[\r\none\r\n]]\r\n");
  {
    QFile f(file);
    ASSERT_TRUE(f.resize(kTextBlocksFileLimit + 1));
  }
  frame->GLOBAL.settings.set(line::TextBlocksFile, file);
  start();
  openEach({writeFile("a.txt", "text")});
  QStringList said;
  frmTextBlocks::setRunner([&](frmTextBlocks &w) {
    said = messageTexts();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[[\r\none\r\n]]\r\n");
    f.close();
    pickerAnswers(file);
    w.mnuOpen->trigger();
    ASSERT_EQ(w.blocks(), QStringList{"one\r\n"});
    w.mnuEntry->trigger();
    w.mnuSave->trigger();
    w.mnuExit->trigger();
  });
  frmTextBlockEdit::setRunner([&](frmTextBlockEdit &e) {
    e.txtThisBlock->setPlainText("two");
    e.cmdProceed->click();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_K, Qt::ShiftModifier | Qt::AltModifier);
  QApplication::processEvents();
  ASSERT_FALSE(said.isEmpty());
  EXPECT_TRUE(said.first().startsWith("This file is too large to be a list of text blocks")) << said.first().toStdString();
  EXPECT_EQ(readFile(file), QByteArray("[[\r\none\r\n]]\r\n[[\r\ntwo\r\n]]\r\n"));
  for (const QString &m : messageTexts()) EXPECT_FALSE(m.contains("could not be read")) << m.toStdString();
}

struct BlocksCase {
  const char *file;
  QStringList blocks;
};

TEST(TextBlocksFile, ReadingKeepsWhatLiesBetweenTheMarkers) {
  const BlocksCase cases[] = {
      {"", {}},
      {"loose\r\n[[\r\na\r\nb\r\n]]\r\nbetween\r\n[[\r\n]]\r\n", {"a\r\nb\r\n", ""}},
      // A "[[" inside a block is text; a block left open is kept.
      {"[[\r\n[[x\r\n]]\r\n[[\r\nopen\r\n", {"[[x\r\n", "open\r\n"}},
      {"[[ title\nline\n]] end\n", {"line\r\n"}},
  };
  for (const BlocksCase &c : cases) EXPECT_EQ(parseTextBlocks(QString::fromLatin1(c.file)), c.blocks) << c.file;
}

TEST(TextBlocksFile, WritingAndReadingBackGivesTheSameBlocks) {
  const QStringList blocks{"one\r\n", "no line end", "", "two\r\nlines\r\n"};
  const QString text = textBlocksFileText(blocks);
  EXPECT_EQ(text, "[[\r\none\r\n]]\r\n[[\r\nno line end\r\n]]\r\n[[\r\n]]\r\n[[\r\ntwo\r\nlines\r\n]]\r\n");
  EXPECT_EQ(parseTextBlocks(text), (QStringList{"one\r\n", "no line end\r\n", "", "two\r\nlines\r\n"}));
  EXPECT_EQ(textBlocksFileText(parseTextBlocks(text)), text);
  EXPECT_EQ(joinSelectedBlocks(blocks, {4, 1}), "one\r\ntwo\r\nlines\r\n");
}

}  // namespace
}  // namespace vh::workbench::test
