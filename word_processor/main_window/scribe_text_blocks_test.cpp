// VH_Scribe's text blocks from Alt+Shift+K in the text: the chosen blocks
// replace the text's selection (none chosen: nothing changes), edited
// blocks ask before they go, a block line beginning "]]" is saved so that
// it reads back inside its block, and an unfinished last block is kept.

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/core/tree_file_picker.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_blocks_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe::test {
namespace {

class ScribeTextBlocksTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmTextBlocks::setRunner({});
    frmTextBlockEdit::setRunner({});
    frmGetFileFromTree::setRunner({});
    ScribeTest::TearDown();
  }
  void startWithBlocks(const QByteArray &file) {
    start(writeFile(QStringLiteral("text.txt"), "ab XX cd"));
    G().settings.set(line::TextBlocksFile, writeFile(QStringLiteral("blocks.lst"), file));
    main->show();
    active()->TXTextControl1->setSelStart(3);
    active()->TXTextControl1->setSelLength(2);
  }
  // Alt+Shift+K in the text, the window driven by `run`.
  void openBlocks(std::function<void(frmTextBlocks &)> run) {
    bool shown = false;
    frmTextBlocks::setRunner([&](frmTextBlocks &w) {
      shown = true;
      run(w);
    });
    QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_TRUE(shown);
  }
  void pickerAnswers(const QString &name) {
    frmGetFileFromTree::setRunner([this, name](frmGetFileFromTree &p) {
      p.SetTreePath(folder());
      p.txtFileName->setText(name);
      p.Accept();
    });
  }
  QString text() const { return active()->TXTextControl1->text(); }
};

TEST_F(ScribeTextBlocksTest, TheChosenBlocksReplaceTheSelectionAndNoneChosenChangesNothing) {
  startWithBlocks("before\r\n[[\r\none\r\n]]\r\n[[\r\ntwo\r\n]]\r\n[[\r\nthree\r\n]]\r\n");
  openBlocks([](frmTextBlocks &w) {
    EXPECT_EQ(w.igTextBlocks->count(), 3);
    w.igTextBlocks->clearSelection();
    w.mnuInsert->trigger();  // F12
  });
  EXPECT_EQ(text(), QStringLiteral("ab XX cd"));
  EXPECT_FALSE(active()->TXTextControl1->dataChanged());
  openBlocks([](frmTextBlocks &w) {
    w.igTextBlocks->clearSelection();
    w.igTextBlocks->item(2)->setSelected(true);
    w.igTextBlocks->item(0)->setSelected(true);
    QTest::keyClick(w.igTextBlocks, Qt::Key_Return);
  });
  EXPECT_EQ(text(), QStringLiteral("ab one\r\nthree\r\n cd"));
  EXPECT_TRUE(active()->TXTextControl1->dataChanged());
  EXPECT_EQ(G().settings.number(line::TextBlocksRow), 1);
}

TEST_F(ScribeTextBlocksTest, EditedBlocksAskBeforeClosingWhenNotSavedAutomatically) {
  const QByteArray file = "[[\r\none\r\n]]\r\n";
  startWithBlocks(file);
  frmTextBlockEdit::setRunner([](frmTextBlockEdit &e) {
    e.txtThisBlock->setPlainText(QStringLiteral("Main Street 1\nHarbour"));
    e.cmdProceed->click();
  });
  openBlocks([&](frmTextBlocks &w) {
    w.show();
    w.mnuEntry->trigger();  // Ctrl+F5
    EXPECT_TRUE(w.Altered);
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    w.mnuExit->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QLatin1String("Save the altered text blocks before closing?")));
    EXPECT_TRUE(w.isVisible());
    prompts().queueAnswer(mb::No);
    w.mnuExit->trigger();
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(readFile(QStringLiteral("blocks.lst")), file);
  // Yes saves through the file question, and then the window closes.
  pickerAnswers(QStringLiteral("saved.lst"));
  openBlocks([&](frmTextBlocks &w) {
    w.show();
    w.mnuEntry->trigger();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.mnuExit->trigger();
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(readFile(QStringLiteral("saved.lst")), QByteArray("[[\r\none\r\n]]\r\n[[\r\nMain Street 1\r\nHarbour\r\n]]\r\n"));
  EXPECT_EQ(G().settings.text(line::TextBlocksFile), path(QStringLiteral("saved.lst")));
}

TEST_F(ScribeTextBlocksTest, ABlockLineBeginningWithTheEndMarkerIsSavedWithABlankAndTheUserIsTold) {
  // The last block has no closing line: it is listed all the same.
  startWithBlocks("[[\r\nfirst\r\n]]\r\n[[\r\nunfinished\r\n");
  frmTextBlockEdit::setRunner([](frmTextBlockEdit &e) {
    e.txtThisBlock->setPlainText(QStringLiteral("a\n]] not the end\nb"));
    e.cmdProceed->click();
  });
  pickerAnswers(QStringLiteral("blocks.lst"));
  openBlocks([&](frmTextBlocks &w) {
    ASSERT_EQ(w.blocks(), (QStringList{QStringLiteral("first\r\n"), QStringLiteral("unfinished\r\n")}));
    w.igTextBlocks->setCurrentRow(0);
    w.mnuEdit->trigger();  // F5
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // Ctrl+S (the picker asks before it is written over)
    w.mnuSave->trigger();
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.contains(QLatin1String("1 line(s)")));
    EXPECT_TRUE(prompts().messages.last().text.contains(QLatin1String("blank in front")));
    EXPECT_FALSE(w.Altered);
    EXPECT_EQ(w.blockText(1), QStringLiteral("a\r\n ]] not the end\r\nb\r\n"));
    w.mnuExit->trigger();
  });
  EXPECT_EQ(readFile(QStringLiteral("blocks.lst")),
            QByteArray("[[\r\na\r\n ]] not the end\r\nb\r\n]]\r\n[[\r\nunfinished\r\n]]\r\n"));
  openBlocks([](frmTextBlocks &w) {
    EXPECT_EQ(w.blocks(), (QStringList{QStringLiteral("a\r\n ]] not the end\r\nb\r\n"), QStringLiteral("unfinished\r\n")}));
    w.mnuExit->trigger();
  });
}

// The lines outside the blocks (a heading, a note between two blocks) stay
// in the file when the blocks are saved over it, ahead of the blocks; a
// file saved under another name holds the blocks alone.
TEST_F(ScribeTextBlocksTest, SavingOverTheFileReadKeepsTheLinesOutsideTheBlocks) {
  startWithBlocks("Addresses\r\n[[\r\none\r\n]]\r\n\r\n; two is old\r\n[[\r\ntwo\r\n]]\r\ntrailing note\r\n");
  pickerAnswers(QStringLiteral("blocks.lst"));
  frmTextBlockEdit::setRunner([](frmTextBlockEdit &e) { e.cmdCancel->click(); });
  openBlocks([&](frmTextBlocks &w) {
    ASSERT_EQ(w.igTextBlocks->count(), 2);
    w.mnuEntry->trigger();  // Ctrl+F5, the editor left without a change
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // the picker's question before the file is written over
    w.mnuSave->trigger();  // Ctrl+S
    EXPECT_FALSE(w.Altered);
    w.mnuExit->trigger();
  });
  const QByteArray kept = "Addresses\r\n; two is old\r\ntrailing note\r\n[[\r\none\r\n]]\r\n[[\r\ntwo\r\n]]\r\n[[\r\n]]\r\n";
  EXPECT_EQ(readFile(QStringLiteral("blocks.lst")), kept);
  // Read and saved again, the file stays as it is.
  pickerAnswers(QStringLiteral("blocks.lst"));
  openBlocks([&](frmTextBlocks &w) {
    ASSERT_EQ(w.igTextBlocks->count(), 3);
    prompts().queueAnswer(mb::Yes);
    w.mnuSave->trigger();
    w.mnuExit->trigger();
  });
  EXPECT_EQ(readFile(QStringLiteral("blocks.lst")), kept);
  pickerAnswers(QStringLiteral("other.lst"));
  openBlocks([&](frmTextBlocks &w) {
    w.mnuSave->trigger();
    w.mnuExit->trigger();
  });
  EXPECT_EQ(readFile(QStringLiteral("other.lst")), QByteArray("[[\r\none\r\n]]\r\n[[\r\ntwo\r\n]]\r\n[[\r\n]]\r\n"));
}

TEST_F(ScribeTextBlocksTest, AFailedWriteKeepsTheOldFileAndTheBlocksAltered) {
  writeFile(QStringLiteral("plain.txt"), "a file, not a folder");
  startWithBlocks("[[\r\none\r\n]]\r\n");
  G().settings.set(line::TextBlocksAutoSave, 1);
  frmTextBlockEdit::setRunner([](frmTextBlockEdit &e) {
    e.txtThisBlock->setPlainText(QStringLiteral("two"));
    e.cmdProceed->click();
  });
  openBlocks([&](frmTextBlocks &w) {
    w.show();
    w.mnuEntry->trigger();
    pickerAnswers(QStringLiteral("plain.txt/blocks.lst"));
    prompts().clear();
    w.mnuSave->trigger();
    EXPECT_FALSE(prompts().messages.isEmpty()) << "the failure is reported";
    EXPECT_TRUE(w.Altered);
    // The automatic save on closing fails too: the window stays.
    w.mnuExit->trigger();
    EXPECT_TRUE(w.isVisible());
    // Back to the file it came from: the save goes through, whole.
    pickerAnswers(QStringLiteral("blocks.lst"));
    prompts().queueAnswer(mb::Yes);  // to writing over it
    w.mnuSave->trigger();
    w.mnuExit->trigger();
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(readFile(QStringLiteral("blocks.lst")), QByteArray("[[\r\none\r\n]]\r\n[[\r\ntwo\r\n]]\r\n"));
}

TEST_F(ScribeTextBlocksTest, AFileThatCouldNotBeReadIsNeverWrittenOver) {
  // Larger than any list of blocks: nothing of it is read.
  const QByteArray big(qsizetype(kTextBlocksFileLimit) + 1, 'x');
  startWithBlocks(big);
  G().settings.set(line::TextBlocksAutoSave, 1);
  frmTextBlockEdit::setRunner([](frmTextBlockEdit &e) {
    e.txtThisBlock->setPlainText(QStringLiteral("new"));
    e.cmdProceed->click();
  });
  openBlocks([&](frmTextBlocks &w) {
    w.show();
    EXPECT_EQ(w.igTextBlocks->count(), 0);
    w.mnuEntry->trigger();  // Ctrl+F5
    prompts().clear();
    w.mnuExit->trigger();
    EXPECT_TRUE(w.isVisible()) << "the automatic save is refused and the window stays";
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith(QLatin1String("This file could not be read")));
    // Under another name the blocks are saved and the window closes.
    pickerAnswers(QStringLiteral("other.lst"));
    w.mnuSave->trigger();  // Ctrl+S
    w.mnuExit->trigger();
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(readFile(QStringLiteral("blocks.lst")), big);
  EXPECT_EQ(readFile(QStringLiteral("other.lst")), QByteArray("[[\r\nnew\r\n]]\r\n"));
}

// Every form a text file comes in is read by its characters and lines, and
// the automatic save on closing writes the same blocks back.
TEST_F(ScribeTextBlocksTest, BlocksAreReadInEveryEncodingAndLineEndAndSavedBackWhole) {
  QByteArray utf16("\xff\xfe", 2);
  for (const QChar c : QStringLiteral("[[\r\nGr\u00fc\u00dfe\r\n]]\r\n")) {
    utf16 += char(c.unicode() & 0xff);
    utf16 += char(c.unicode() >> 8);
  }
  const struct {
    const char *name;
    QByteArray file;
    QStringList blocks;
  } cases[] = {
      {"CR line ends", "[[\rone\rtwo\r]]\r[[\rthree\r]]\r",
       {QStringLiteral("one\r\ntwo\r\n"), QStringLiteral("three\r\n")}},
      {"LF line ends", "[[\none\n\ntwo\n]]\n", {QStringLiteral("one\r\n\r\ntwo\r\n")}},
      {"UTF-16 with its mark", utf16, {QStringLiteral("Gr\u00fc\u00dfe\r\n")}},
      {"UTF-8 beside Windows-1252", "[[\r\nGr\xc3\xbc\xc3\x9f" "e\r\nM\xfcller\r\n]]\r\n",
       {QStringLiteral("Gr\u00fc\u00dfe\r\nM\u00fcller\r\n")}},
      {"UTF-8 mark", "\xef\xbb\xbf[[\r\n\xc3\xa4\r\n]]\r\n", {QStringLiteral("\u00e4\r\n")}},
  };
  start(writeFile(QStringLiteral("text.txt"), "ab XX cd"));
  main->show();
  G().settings.set(line::TextBlocksAutoSave, 1);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    G().settings.set(line::TextBlocksFile, writeFile(QStringLiteral("blocks.lst"), c.file));
    QStringList shown;
    prompts().clear();
    openBlocks([&](frmTextBlocks &w) {
      w.show();
      shown = w.blocks();
      w.mnuExit->trigger();
      EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(shown, c.blocks);
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(parseTextBlocks(decodeFileLine(readFile(QStringLiteral("blocks.lst")))), c.blocks)
        << readFile(QStringLiteral("blocks.lst")).toStdString();
  }
  G().settings.set(line::TextBlocksAutoSave, 0);
}

// A file that is no text (zero bytes, UTF-16 cut inside a character) is
// named when the window opens and never written over, not even by the
// automatic save of a block added to the empty list.
TEST_F(ScribeTextBlocksTest, AFileThatIsNoTextIsNamedAndNeverWrittenOver) {
  const struct {
    const char *name;
    QByteArray file;
    const char *reason;
  } cases[] = {
      {"zero bytes", QByteArray("[[\r\nab\0cd\r\n]]\r\nrest\r\n", 20), "binary data"},
      {"UTF-16 cut short", QByteArray("\xff\xfe[\0[\0\r\0\n\0x", 11), "cannot be read"},
  };
  start(writeFile(QStringLiteral("text.txt"), "ab XX cd"));
  main->show();
  G().settings.set(line::TextBlocksAutoSave, 1);
  frmTextBlockEdit::setRunner([](frmTextBlockEdit &e) {
    e.txtThisBlock->setPlainText(QStringLiteral("new"));
    e.cmdProceed->click();
  });
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    G().settings.set(line::TextBlocksFile, writeFile(QStringLiteral("blocks.lst"), c.file));
    prompts().clear();
    openBlocks([&](frmTextBlocks &w) {
      w.show();
      EXPECT_EQ(w.igTextBlocks->count(), 0);
      ASSERT_FALSE(prompts().messages.isEmpty());
      EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String(c.reason))) << prompts().messages[0].text.toStdString();
      w.mnuEntry->trigger();  // Ctrl+F5
      w.mnuExit->trigger();
      EXPECT_TRUE(w.isVisible()) << "the automatic save is refused and the window stays";
      // A link to the file is the file: Save through it is refused as well.
      QFile::remove(path(QStringLiteral("link.lst")));
      ASSERT_TRUE(QFile::link(path(QStringLiteral("blocks.lst")), path(QStringLiteral("link.lst"))));
      pickerAnswers(QStringLiteral("link.lst"));
      prompts().clear();
      prompts().queueAnswer(mb::Yes);
      w.mnuSave->trigger();  // Ctrl+S
      ASSERT_FALSE(prompts().messages.isEmpty());
      EXPECT_TRUE(prompts().messages.last().text.startsWith(QLatin1String("This file could not be read")))
          << prompts().messages.last().text.toStdString();
      w.Altered = false;
      w.igTextBlocks->clear();
      w.mnuExit->trigger();
    });
    EXPECT_EQ(readFile(QStringLiteral("blocks.lst")), c.file);
  }
  G().settings.set(line::TextBlocksAutoSave, 0);
}

TEST_F(ScribeTextBlocksTest, DeletingEveryBlockEmptiesTheFileOnClosing) {
  const QByteArray two = "[[\r\none\r\n]]\r\n[[\r\ntwo\r\n]]\r\n";
  auto deleteAll = [this](frmTextBlocks &w) {
    w.mnuSelectAll->trigger();  // Ctrl+A
    prompts().queueAnswer(mb::Yes);
    w.mnuDelete->trigger();  // Shift+Del
    EXPECT_EQ(w.igTextBlocks->count(), 0);
  };
  startWithBlocks(two);
  G().settings.set(line::TextBlocksAutoSave, 1);
  openBlocks([&](frmTextBlocks &w) {
    w.show();
    deleteAll(w);
    prompts().clear();
    w.mnuExit->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(prompts().messages.isEmpty());
  });
  EXPECT_EQ(readFile(QStringLiteral("blocks.lst")), QByteArray());
  // Not saved automatically: the question, and Yes empties the file.
  writeFile(QStringLiteral("blocks.lst"), two);
  G().settings.set(line::TextBlocksAutoSave, 0);
  openBlocks([&](frmTextBlocks &w) {
    w.show();
    deleteAll(w);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.mnuExit->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QLatin1String("Save the altered text blocks before closing?")));
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(readFile(QStringLiteral("blocks.lst")), QByteArray());
}

struct KeptBlockCase {
  QString block, kept;
  int closing;
};

TEST(TextBlocksKept, ALineBeginningWithTheEndMarkerGetsABlankAndEveryBlockEndsWithALineBreak) {
  const KeptBlockCase cases[] = {
      {QString(), QString(), 0},
      {QStringLiteral("x"), QStringLiteral("x\r\n"), 0},
      {QStringLiteral("]]\r\n"), QStringLiteral(" ]]\r\n"), 1},
      {QStringLiteral("a\r\n]]b\r\n]]"), QStringLiteral("a\r\n ]]b\r\n ]]\r\n"), 2},
      {QStringLiteral("a ]]\r\n[[\r\n"), QStringLiteral("a ]]\r\n[[\r\n"), 0},
  };
  for (const KeptBlockCase &c : cases) {
    EXPECT_EQ(keptTextBlock(c.block), c.kept) << c.block.toStdString();
    EXPECT_EQ(textBlockClosingLines(c.block), c.closing) << c.block.toStdString();
    // What the file keeps reads back as the block it keeps.
    const std::optional<QByteArray> bytes = textBlocksFileBytes({c.block});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(parseTextBlocks(QString::fromUtf8(*bytes)), QStringList{c.kept});
  }
}

}  // namespace
}  // namespace vh::scribe::test
