// The text statistics, automatic tagging, normalising, the text and Alt
// macro lists and the topical notes as the user reaches them: from the
// program's menus and keys, on the active text.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/file_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/alt_macro_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/text_windows/macros_window.h"
#include "common/text_windows/statistics_window.h"
#include "common/text_windows/topical_notes_window.h"
#include "text_tool/analysis/pair_tagging_window.h"
#include "text_tool/analysis/words_so_far_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class TextToolsTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmStatistics::setRunner(nullptr);
    frmAutoTag::setRunner(nullptr);
    frmNormalise::setRunner(nullptr);
    frmMacros::setRunner(nullptr);
    frmAltMacro::setRunner(nullptr);
    frmStoreSelectedText::setRunner(nullptr);
    frmInterrupt::setRunner(nullptr);
    frmWordsSoFar::setRunner(nullptr);
    shortWordLength() = 0;
    setFileDialogHook(nullptr);
    frmGetFileFromTree::setRunner(nullptr);
    topicalNotesMemory().clear();
    altMacros() = AltMacroStore{};
    WorkbenchTest::TearDown();
  }
  void openText(const char *name, const QByteArray &bytes) {
    start();
    openEach({writeFile(name, bytes)});
    ASSERT_NE(active(), nullptr);
    prompts().clear();
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  QString text() const { return box()->text(); }
  bool altered() const { return frame->GLOBAL.DocSlots[active()->Tag].Altered != 0; }
  void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(box()->editor(), key, mods);
    QApplication::processEvents();
  }
};

TEST_F(TextToolsTest, StatisticsFromTheToolsMenuAndCtrlAltF8) {
  openText("texts/stats.txt", "Hello world. How are you?");
  frame->GLOBAL.settings.set(line::StatSentenceDelimiters, QStringLiteral(".?"));
  frame->GLOBAL.settings.set(line::StatPunctuation, QString());
  QString results, caption;
  frmStatistics::setRunner([&](frmStatistics &w) {
    caption = w.windowTitle();
    EXPECT_EQ(w.txtSentenceDelimiters->text(), QStringLiteral(".?"));
    w.cmdCalcWhoelText->click();
    results = w.txtResults->toPlainText();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_TextStats")));
  EXPECT_EQ(caption, QStringLiteral("Text statistics"));
  // The delimiter ends the word before it: two sentences of two and three words.
  EXPECT_TRUE(results.contains(QStringLiteral(" Total no. of words       5"))) << results.toStdString();
  EXPECT_TRUE(results.contains(QStringLiteral(" Total no. of sentences   2")));
  EXPECT_TRUE(results.contains(QStringLiteral(" Maximum sentence length  3")));
  EXPECT_TRUE(results.contains(QStringLiteral(" Minimum sentence length  2")));
  // A box edited in the window writes its line of the settings.
  frmStatistics::setRunner([&](frmStatistics &w) {
    w.txtSentenceDelimiters->setText(QStringLiteral("!"));
    results.clear();
    w.cmdCalcWhoelText->click();
    results = w.txtResults->toPlainText();
    w.cmdExit->click();
  });
  press(Qt::Key_F8, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::StatSentenceDelimiters), QStringLiteral("!"));
  // Nothing counted: the minimum is 0, not a start value.
  EXPECT_TRUE(results.contains(QStringLiteral(" Minimum sentence length  0")));
}

// The distinct words of a Greek text, saved from the statistics window of
// the Tools menu, read back as the words, not as question marks.
TEST_F(TextToolsTest, TheSavedDistinctWordsOfAGreekTextKeepTheirLetters) {
  openText("texts/greek.txt", QStringLiteral("\u03b1\u03b2 caf\u00e9 \u03b1\u03b2\r\n").toUtf8());
  frame->GLOBAL.settings.set(line::StatUniqueWords, 1);
  const QString target = path("texts/words.out");
  frmStatistics::setRunner([&](frmStatistics &w) {
    w.cmdCalcWhoelText->click();
    w.cmdUniqueWordsSelAll->click();
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
      Host::current().setValue(QStringLiteral("PickerPath"), target);
      Host::current().DialogResult = 1;
    });
    w.cmdUniqueWordsDiskSave->click();
    frmGetFileFromTree::setRunner(nullptr);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_TextStats")));
  EXPECT_EQ(QString::fromUtf8(readFile("texts/words.out")), QStringLiteral("caf\u00e9\r\n\u03b1\u03b2\r\n"));
}

// A count copied from the statistics window is said to be ready for
// pasting, as every copy of the text tool is.
TEST_F(TextToolsTest, TheStatisticsCopiesSayWhereToPasteThem) {
  openText("texts/stats.txt", "one two two\r\n");
  frame->GLOBAL.settings.set(line::StatUniqueWords, 1);
  QString results, hint, listHint, words;
  int viewers = 0;
  ClipboardViewerWindow::setRunner([&viewers](ClipboardViewerWindow &) { ++viewers; });
  frmStatistics::setRunner([&](frmStatistics &w) {
    w.cmdCalcWhoelText->click();
    results = w.txtResults->toPlainText();
    prompts().clear();
    w.cmdStop->click();  // "Copy &results"
    hint = prompts().messages.isEmpty() ? QString() : prompts().messages.last().text;
    w.cmdUniqueWordsSelAll->click();
    prompts().clear();
    w.cmdCopytoClipboard->click();
    listHint = prompts().messages.isEmpty() ? QString() : prompts().messages.last().text;
    words = QApplication::clipboard()->text();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_TextStats")));
  ClipboardViewerWindow::setRunner(nullptr);
  EXPECT_EQ(viewers, 0);
  const QString pasteHint = QStringLiteral("You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
  EXPECT_EQ(hint, pasteHint);
  EXPECT_EQ(listHint, pasteHint);
  EXPECT_EQ(words, QStringLiteral("one\r\ntwo\r\n"));
  EXPECT_TRUE(results.contains(QStringLiteral(" Total no. of words       3"))) << results.toStdString();
}

TEST_F(TextToolsTest, WordCountFromTheToolsMenuLeavesOutShortWords) {
  openText("texts/count.txt", "a cat and the dog ran");
  box()->setSelStart(9);
  QString first, second, all;
  frmWordsSoFar::setRunner([&](frmWordsSoFar &w) {
    first = w.txtInfo->text();
    w.cboSmallWords->setCurrentIndex(3);
    w.cmdWordsForAllTexts->click();
    all = w.txtInfo->text();
    w.cmdClose->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordCount")));
  EXPECT_TRUE(first.contains(QStringLiteral("Words in text so far:  3   ( current position: 9 ) "))) << first.toStdString();
  EXPECT_TRUE(first.contains(QStringLiteral("Chars. in text so far:  9")));
  EXPECT_TRUE(first.contains(QStringLiteral("Word total: 6")));
  EXPECT_TRUE(first.contains(QStringLiteral("Char. total: 21")));
  // Words of three letters or fewer are left out from the next count on.
  // Zero shows as nothing in the counts' pattern.
  EXPECT_TRUE(all.contains(QStringLiteral("Words:   \u2013  Chars.: 21"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("count.txt")));
  frmWordsSoFar::setRunner([&](frmWordsSoFar &w) {
    second = w.txtInfo->text();
    EXPECT_EQ(w.cboSmallWords->currentIndex(), 3);
    w.cmdClose->click();
  });
  box()->setSelStart(0);
  box()->setSelLength(21);
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_WordCount")));
  EXPECT_TRUE(second.contains(QStringLiteral("Words in selected text:     ( current position:  ) ")));
  EXPECT_TRUE(second.contains(QStringLiteral("Chars. in selected text:  21")));
  EXPECT_TRUE(second.contains(QStringLiteral("Word total:    \u2013   Char. total: 21")));
}

TEST_F(TextToolsTest, AutomaticTaggingFromTheToolsMenu) {
  openText("texts/animals.txt", "Cat and dog. A cat, a dogs");
  frame->GLOBAL.settings.set(line::AutoTagListFile,
                             writeFile("lists/tags.lst", "; animals\r\n_NN\r\ncat; dog\r\n_X\r\n"));
  frame->GLOBAL.settings.set(line::AutoTagWordsOnly, 1);
  int rows = -1;
  QString caption;
  frmAutoTag::setRunner([&](frmAutoTag &w) {
    rows = w.list->topLevelItemCount();
    caption = w.windowTitle();
    EXPECT_TRUE(w.chkWordsOnly->isChecked());
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging2")));
  EXPECT_EQ(rows, 2);
  EXPECT_TRUE(caption.startsWith(QStringLiteral("Automatic tag list :  ")));
  EXPECT_TRUE(caption.endsWith(QStringLiteral("  ( 2 entries )")));
  // The first character is tagged like any other; "dogs" is no word "dog".
  EXPECT_EQ(text(), QStringLiteral("Cat_NN and dog_NN. A cat_NN, a dogs"));
  EXPECT_EQ(messageTexts(), QStringList({QStringLiteral("Autotag text using  2  forms ?"),
                                         QStringLiteral("3 word forms were tagged.\r\n")}));
  EXPECT_TRUE(altered());
  EXPECT_EQ(box()->selStart(), 0);
}

// Without questions the run of whole words goes once over the words; it
// tags as answering Yes at every place does: a tag that makes a word a
// later form is tagged again, an earlier form never meets it, case aside.
TEST_F(TextToolsTest, TaggingWordsWithoutQuestionsTagsAsYesAtEveryPlace) {
  QByteArray words;
  for (int i = 0; i < 40; ++i) words += i % 7 ? "Cat cats. dog_nn CAT, dogs cat\r\n" : "Dog and cat_nn\r\n";
  frame->GLOBAL.settings.set(line::AutoTagListFile,
                             writeFile("lists/tags.lst", "_NN\r\ncat; dog\r\n_S\r\ncat_nn;cats;dog_nn\r\n_P\r\ndogs\r\n"));
  frame->GLOBAL.settings.set(line::AutoTagWordsOnly, 1);
  QStringList tagged;
  QList<int> counts;
  for (const bool confirm : {false, true}) {
    openText(confirm ? "texts/asked.txt" : "texts/unasked.txt", words);
    frame->GLOBAL.settings.set(line::AutoTagConfirm, confirm ? 1 : 0);
    frmAutoTag::setRunner([&](frmAutoTag &w) {
      EXPECT_EQ(w.chkConfirm->isChecked(), confirm);
      prompts().queueAnswer(mb::Yes);  // "Autotag text using  3  forms ?"
      if (confirm)
        for (int i = 0; i < counts.value(0); ++i) prompts().queueAnswer(mb::Yes);  // "Tag this form ?"
      w.cmdProceed->click();
      w.cmdExit->click();
    });
    prompts().messages.clear();
    ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging2")));
    tagged << text();
    const QString said = prompts().messages.last().text;
    counts << said.left(said.indexOf(u' ')).toInt();
  }
  EXPECT_EQ(tagged[0], tagged[1]);
  EXPECT_EQ(counts[0], counts[1]);
  EXPECT_TRUE(tagged[0].startsWith(QStringLiteral("Dog_NN_S and cat_nn_S\r\nCat_NN_S cats_S. dog_nn_S CAT_NN_S, dogs_P cat_NN_S\r\n"))) << tagged[0].left(120).toStdString();
}

TEST_F(TextToolsTest, TaggingAsksForEachCaseAndCancelClosesTheWindow) {
  openText("texts/ask.txt", "cat cat cat");
  frame->GLOBAL.settings.set(line::AutoTagListFile, writeFile("lists/tags.lst", "_N\r\ncat\r\n"));
  frame->GLOBAL.settings.set(line::AutoTagConfirm, 1);
  bool stillOpen = false;
  frmAutoTag::setRunner([&](frmAutoTag &w) {
    for (int a : {mb::Yes, mb::Yes, mb::No, mb::Cancel}) prompts().queueAnswer(a);
    w.cmdProceed->click();
    stillOpen = w.isVisible();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging2")));
  EXPECT_FALSE(stillOpen);
  EXPECT_EQ(text(), QStringLiteral("cat_N cat cat"));
  ASSERT_EQ(prompts().messages.size(), 4);
  EXPECT_EQ(prompts().messages[1].text, QStringLiteral("Tag this form ?\r\n\r\nWord \tcat\r\n\r\nTag  \t_N\r\n\r\n"));
}

TEST_F(TextToolsTest, TaggingListsThatCannotBeTakenSaySo) {
  openText("texts/e.txt", "cat");
  frame->GLOBAL.settings.set(line::AutoTagListFile, path("lists/none.lst"));
  frmAutoTag::setRunner([&](frmAutoTag &w) {
    EXPECT_EQ(w.list->topLevelItemCount(), 0);
    w.LoadList(writeFile("lists/binary.lst", QByteArray("_N\0cat", 6)));
    w.LoadList(path("lists"));  // a folder
    w.chkOnlySubset->setChecked(true);
    w.cmdProceed->click();
    w.chkOnlySubset->setChecked(false);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging2")));
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 4);
  EXPECT_EQ(texts[0], QStringLiteral("Can't open file: ") + path("lists/none.lst"));
  EXPECT_TRUE(texts[1].startsWith(QStringLiteral("This file is not a text list:")));
  EXPECT_EQ(texts[2], QStringLiteral("Can't open file: ") + path("lists"));
  EXPECT_EQ(texts[3], QStringLiteral("No forms selected yet !"));
  EXPECT_EQ(text(), QStringLiteral("cat"));
}

// A pipe or a device chosen as a list is refused at once, where reading
// it hung the window; a list an editor saved as UTF-16 is read by its
// characters, where its zero bytes refused it.
TEST_F(TextToolsTest, PairListsFromPipesDevicesAndUtf16) {
  openText("texts/n.txt", "K\u00f6nig colour");
  const QString fifo = path("lists/pipe.lst");
  QDir().mkpath(path("lists"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QByteArray wide("\xff\xfe", 2);
  for (QChar c : QStringLiteral("color\r\ncolour; K\u00f6nig\r\n")) {
    wide.append(char(c.unicode() & 0xff));
    wide.append(char(c.unicode() >> 8));
  }
  frame->GLOBAL.settings.set(line::NormalListFile, writeFile("lists/wide.lst", wide));
  QStringList rows;
  frmNormalise::setRunner([&](frmNormalise &w) {
    for (int i = 0; i < w.list->topLevelItemCount(); ++i)
      rows << w.list->topLevelItem(i)->text(0) + u'|' + w.list->topLevelItem(i)->text(1);
    w.LoadList(fifo);
    w.LoadList(QStringLiteral("/dev/zero"));
    rows << QString::number(w.list->topLevelItemCount());
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Normalise")));
  EXPECT_EQ(rows, QStringList({QStringLiteral("color|colour; K\u00f6nig"), QStringLiteral("1")}));
  const QStringList texts = messageTexts();
  ASSERT_GE(texts.size(), 2);
  EXPECT_EQ(texts[0], QStringLiteral("Can't open file: ") + fifo);
  EXPECT_EQ(texts[1], QStringLiteral("Can't open file: /dev/zero"));
  EXPECT_EQ(text(), QStringLiteral("color color"));
}

// A pair list saved as UTF-16 and cut inside a character is named as no
// text list, as the tag lists name it, where it was a file that could not
// be opened; the rows stay as they were.
TEST_F(TextToolsTest, APairListCutInsideACharacterIsNoTextList) {
  openText("texts/c.txt", "colour");
  frame->GLOBAL.settings.set(line::NormalListFile, writeFile("lists/norm.lst", "color\r\ncolour\r\n"));
  const QString cut = writeFile("lists/cut.lst", QByteArray("\xff\xfe" "c\0o\0l", 7));
  int rows = -1;
  bool loaded = true;
  frmNormalise::setRunner([&](frmNormalise &w) {
    loaded = w.LoadList(cut);
    rows = w.list->topLevelItemCount();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Normalise")));
  EXPECT_FALSE(loaded);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("This file is not a text list:\r\n\r\n") + cut});
}

// A run of automatic tagging or normalising, over however many forms and
// places, is taken back by one "Undo change", the colours with it.
TEST_F(TextToolsTest, OneUndoTakesBackAWholeTaggingOrNormalisingRun) {
  const QString before = QStringLiteral("Gr\u00fc\u00dfe cat, \u043a\u043e\u0442 dog\r\ncolour cat Colour\r\n");
  openText("texts/undo.txt", before.toUtf8());
  frame->GLOBAL.settings.set(line::AutoTagListFile,
                             writeFile("lists/tags.lst", "_N\r\ncat; dog\r\n_K\r\n\xd0\xba\xd0\xbe\xd1\x82\r\n"));
  frame->GLOBAL.settings.set(line::NormalListFile, writeFile("lists/norm.lst", "color\r\ncolour\r\n"));
  frame->GLOBAL.settings.set(line::AutoTagUseColour, 1);
  frame->GLOBAL.settings.set(line::NormalHighlight, 1);
  QStringList after;
  for (const bool confirm : {false, true}) {
    frame->GLOBAL.settings.set(line::AutoTagConfirm, confirm ? 1 : 0);
    frame->GLOBAL.settings.set(line::NormalConfirm, confirm ? 1 : 0);
    frmAutoTag::setRunner([&](frmAutoTag &w) {
      for (int i = 0; i < 5; ++i) prompts().queueAnswer(mb::Yes);
      w.cmdProceed->click();
      w.cmdExit->click();
    });
    ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging2")));
    after << text();
    ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_Undo")));
    EXPECT_EQ(text(), before) << confirm;
    frmNormalise::setRunner([&](frmNormalise &w) {
      for (int i = 0; i < 5; ++i) prompts().queueAnswer(mb::Yes);
      w.cmdProceed->click();
      w.cmdExit->click();
    });
    ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Normalise")));
    after << text();
    ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_Undo")));
    EXPECT_EQ(text(), before) << confirm;
  }
  EXPECT_EQ(after.value(0),
            QStringLiteral("Gr\u00fc\u00dfe cat_N, \u043a\u043e\u0442_K dog_N\r\ncolour cat_N Colour\r\n"));
  EXPECT_EQ(after.value(1), QStringLiteral("Gr\u00fc\u00dfe cat, \u043a\u043e\u0442 dog\r\ncolor cat color\r\n"));
  EXPECT_EQ(after.value(2), after.value(0));
  EXPECT_EQ(after.value(3), after.value(1));
}

TEST_F(TextToolsTest, NormalisingFromShiftF8ReplacesTheSelectedRowsVariants) {
  openText("texts/norm.txt", "Colour colourcolour, honor");
  frame->GLOBAL.settings.set(line::NormalListFile,
                             writeFile("lists/norm.lst", "color\r\n colour ; Colour\r\nhonour\r\nhonor\r\n"));
  frame->GLOBAL.settings.set(line::NormalHighlight, 1);
  QStringList variants;
  frmNormalise::setRunner([&](frmNormalise &w) {
    variants << w.list->topLevelItem(0)->text(1);
    w.chkOnlySubset->setChecked(true);
    w.list->clearSelection();
    w.list->topLevelItem(0)->setSelected(true);
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Normalise")));
  // A shorter normal form goes on right behind itself: the second variant
  // of the pair is found too.
  EXPECT_EQ(text(), QStringLiteral("color colorcolor, honor"));
  EXPECT_EQ(messageTexts().value(1), QStringLiteral("3 variant forms were normalised.\r\n"));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::NormalHighlight), 1);
  // Loading a second list shows only its rows.
  frmNormalise::setRunner([&](frmNormalise &w) {
    w.LoadList(writeFile("lists/two.lst", "a\r\nb\r\n"));
    variants << QString::number(w.list->topLevelItemCount());
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Normalise")));
  EXPECT_EQ(variants, QStringList({QStringLiteral(" colour ; Colour"), QStringLiteral("1")}));
}

// While a question asks about an occurrence, the focus is in the question:
// the occurrence must be seen selected in the text all the same, and the
// text shows its selection as before once the run is over.
TEST_F(TextToolsTest, TheOccurrenceAskedAboutIsSeenSelectedInTheText) {
  struct Watching : PromptInterceptor {
    std::function<void(const QString &)> asked;
    int message(const MessageRequest &request) override {
      asked(request.text);
      return vh::test::PromptRecorder::current().message(request);
    }
    std::optional<QString> input(const InputRequest &request) override {
      return vh::test::PromptRecorder::current().input(request);
    }
  };
  openText("texts/seen.txt", "cat and cat");
  frame->GLOBAL.settings.set(line::AutoTagListFile, writeFile("lists/seen.lst", "_N\r\ncat\r\n"));
  frame->GLOBAL.settings.set(line::AutoTagConfirm, 1);
  frame->GLOBAL.settings.set(line::NormalListFile, writeFile("lists/seenn.lst", "dog\r\ncat\r\n"));
  frame->GLOBAL.settings.set(line::NormalConfirm, 1);
  QStringList shown;
  Watching watching;
  watching.asked = [&](const QString &question) {
    if (question.contains(QStringLiteral("this form")) && box()->selText() == QStringLiteral("cat"))
      shown << (box()->selectionShownWhileInactive() ? QStringLiteral("shown") : QStringLiteral("hidden"));
  };
  const auto run = [&](auto &&proceed) {
    setPromptInterceptor(&watching);
    proceed();
    setPromptInterceptor(&vh::test::PromptRecorder::current());
  };
  frmAutoTag::setRunner([&](frmAutoTag &w) {
    prompts().queueAnswer(mb::Yes);  // the run
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::No);
    run([&] { w.cmdProceed->click(); });
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging2")));
  EXPECT_EQ(shown, (QStringList{"shown", "shown"}));
  EXPECT_FALSE(box()->selectionShownWhileInactive());
  shown.clear();
  frmNormalise::setRunner([&](frmNormalise &w) {
    prompts().queueAnswer(mb::Yes);  // the run
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::Cancel);
    run([&] { w.cmdProceed->click(); });
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Normalise")));
  EXPECT_EQ(shown, (QStringList{"shown", "shown"}));
  EXPECT_FALSE(box()->selectionShownWhileInactive());
  EXPECT_EQ(text(), QStringLiteral("cat and cat"));
}

TEST_F(TextToolsTest, ConfirmedNormalisingBehindAnEmojiReplacesTheVariantItself) {
  openText("texts/emoji.txt", "x");
  // Each such character takes two string places but one in the text box.
  box()->setText(QStringLiteral("\U0001F600\U0001F600 colour and colour"));
  frame->GLOBAL.settings.set(line::NormalListFile, writeFile("lists/emoji.lst", "color\r\ncolour\r\n"));
  frame->GLOBAL.settings.set(line::NormalConfirm, 1);
  frame->GLOBAL.settings.set(line::NormalHighlight, 1);
  QString selected;
  frmNormalise::setRunner([&](frmNormalise &w) {
    for (int i = 0; i < 3; ++i) prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    selected = box()->selText();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Normalise")));
  EXPECT_EQ(text(), QStringLiteral("\U0001F600\U0001F600 color and color"));
  EXPECT_EQ(selected, QStringLiteral("color"));
  EXPECT_TRUE(messageTexts().contains(
      QStringLiteral("Normalise this form ?\r\n\r\nInput      colour\r\n\r\nOutput    color\r\n\r\n")));
  EXPECT_TRUE(altered());
}

TEST_F(TextToolsTest, TextMacrosFromTheMacroMenu) {
  frame->GLOBAL.settings.set(line::TextMacroFile, writeFile("lists/macros.lst", "zero\r\none\r\n"));
  openText("texts/m.txt", "xy");
  int rows = 0;
  QString first, saved = path("lists/saved.lst");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host::current().setValue(QStringLiteral("PickerPath"), saved);
    Host::current().DialogResult = 1;
  });
  frmMacros::setRunner([&](frmMacros &w) {
    rows = w.lvMacros->topLevelItemCount();
    first = w.lvMacros->topLevelItem(0)->text(0).trimmed();
    EXPECT_EQ(w.lvMacros->topLevelItem(1)->text(1), QStringLiteral("one"));
    w.lvMacros->setCurrentItem(w.lvMacros->topLevelItem(5));
    w.txtMacro->setText(QStringLiteral("five"));
    w.cmdPutIntoMacro->click();
    w.cmdSaveFile->click();
    w.cmdInsert->click();
  });
  box()->setSelStart(1);
  ASSERT_TRUE(trigger(QStringLiteral("mnuMacro_Macros")));
  EXPECT_EQ(rows, 36);
  EXPECT_EQ(first, QStringLiteral("0"));
  EXPECT_EQ(text(), QStringLiteral("xfivey"));
  EXPECT_TRUE(altered());
  EXPECT_EQ(frame->GLOBAL.TextMacros[5], QStringLiteral("five"));
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().count("\r\n"), 36);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::TextMacroFile), saved);
  // Ctrl+Alt+5 types entry 5.
  press(Qt::Key_5, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(text().contains(QStringLiteral("fivefive")));
  // A double-click on a row inserts it too.
  QString hint;
  frmMacros::setRunner([&](frmMacros &w) {
    hint = w.Label1 ? w.Label1->text() : QString();
    Q_EMIT w.lvMacros->itemDoubleClicked(w.lvMacros->topLevelItem(1), 1);
  });
  box()->setSelStart(0);
  box()->setSelLength(0);
  ASSERT_TRUE(trigger(QStringLiteral("mnuMacro_Macros")));
  EXPECT_TRUE(text().startsWith(QStringLiteral("onex")));
  EXPECT_EQ(hint, QStringLiteral("In text,  Ctrl-Alt + 0-9 = insert macro; others are retrieved via this window"));
}

TEST_F(TextToolsTest, TheAltMacroListFromTheMacroMenuFeedsAltDigits) {
  frame->GLOBAL.settings.set(line::AltMacroFile, writeFile("ALTMACRO.LST", "alpha\r\nbeta\r\n"));
  openText("texts/alt.txt", "");
  QString box0;
  frmAltMacro::setRunner([&](frmAltMacro &w) {
    box0 = w.Text[0]->text();
    w.Text[1]->setText(QStringLiteral("gamma"));
    prompts().queueAnswer(mb::No);
    w.cmdOk->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuMacro_AltMacro")));
  EXPECT_EQ(box0, QStringLiteral("alpha"));
  EXPECT_TRUE(messageTexts().value(0).startsWith(QStringLiteral("The Alt macro set has been altered.")));
  // The window's boxes, saved or not, are what Alt+0 to Alt+9 type.
  press(Qt::Key_1, Qt::AltModifier);
  press(Qt::Key_0, Qt::AltModifier);
  EXPECT_EQ(text(), QStringLiteral("gammaalpha"));
  EXPECT_TRUE(altered());
}

TEST_F(TextToolsTest, SavingTheAltMacroListCaptionsTheWindowWithThePathAlone) {
  frame->GLOBAL.settings.set(line::AltMacroFile, writeFile("ALTMACRO.LST", "alpha\r\n"));
  openText("texts/alt.txt", "");
  const QString target = path("saved_alt.lst");
  // Both questions are the tree file picker's, as for the program's other
  // lists; the suite's dialog is not the one that answers.
  setFileDialogHook([](const FileDialogRequest &) -> std::optional<QString> { return std::nullopt; });
  QStringList asked;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host &h = Host::current();
    asked << h.value(QStringLiteral("PickerTitle")).toString() + QStringLiteral(" | ") +
                 h.value(QStringLiteral("PickerPattern")).toString();
    h.setValue(QStringLiteral("PickerPath"), target);
    h.DialogResult = 1;
  });
  QString before, after, reread;
  frmAltMacro::setRunner([&](frmAltMacro &w) {
    before = w.windowTitle();
    w.Text[2]->setText(QStringLiteral("third"));
    w.cmdSave->click();
    after = w.windowTitle();
    w.Text[2]->setText(QString());
    prompts().queueAnswer(mb::No);
    w.cmdNewFile->click();
    reread = w.Text[2]->text();
    w.cmdOk->click();
  });
  const bool triggered = trigger(QStringLiteral("mnuMacro_AltMacro"));
  setFileDialogHook({});
  ASSERT_TRUE(triggered);
  EXPECT_EQ(asked, (QStringList{"Save Alt macro list to disk | *.lst;*.txt;*.asc;*.tar",
                                "Get macro list from disk | *.lst;*.txt;*.asc;*.tar"}));
  EXPECT_EQ(reread, QStringLiteral("third"));
  EXPECT_TRUE(before.startsWith(QStringLiteral("File: ")));
  EXPECT_EQ(after, target);
  EXPECT_EQ(readFile("saved_alt.lst"), QByteArray("alpha\r\n\r\nthird\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
  // Saved, and read again, the set is unaltered: "&Ok" asked nothing.
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("The Alt macro set has been altered.\r\n\r\nDo you want to save it to disk ?\r\n")});
}

class TopicalNotesTest : public TextToolsTest {
 protected:
  QString notes;
  void catchNotes(std::function<void(frmStoreSelectedText &)> more = {}) {
    frmStoreSelectedText::setRunner([this, more](frmStoreSelectedText &w) {
      notes = w.RichTextBox1->text();
      if (more) more(w);
      w.close();
    });
  }
};

TEST_F(TopicalNotesTest, TheSelectionGoesOnTopOnceAShowingAndStaysForTheRun) {
  frame->GLOBAL.settings.set(line::TopicalNotesFile, writeFile("notes/TopicalNotesFile.txt", "old notes"));
  openText("texts/n.txt", "one two three");
  box()->setSelStart(4);
  box()->setSelLength(3);
  catchNotes([](frmStoreSelectedText &w) {
    // The window's own dialogs give it the focus back: nothing more comes in.
    w.hide();
    w.show();
    QApplication::processEvents();
    w.RichTextBox1->setSelStart(w.RichTextBox1->textLength());
    w.RichTextBox1->setSelText(QStringLiteral(" edited"));
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_QuickClip")));
  EXPECT_EQ(notes, QStringLiteral("two\r\n\r\nold notes"));
  EXPECT_EQ(text(), QStringLiteral("one two three"));
  EXPECT_FALSE(altered());
  // Autosave off: the file stays; reopened, the notes are the edited ones.
  box()->setSelLength(0);
  catchNotes();
  ASSERT_TRUE(trigger(QStringLiteral("mnuMacro_QuickClip")));
  EXPECT_EQ(notes, QStringLiteral("two\r\n\r\nold notes edited"));
  QFile f(path("notes/TopicalNotesFile.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("old notes"));
}

TEST_F(TopicalNotesTest, AltF1CutsTheSelectionAndMarksTheTextAltered) {
  frame->GLOBAL.settings.set(line::TopicalNotesFile, path("notes/none.rtf"));
  openText("texts/n.txt", "keep cut");
  box()->setSelStart(5);
  box()->setSelLength(3);
  catchNotes();
  press(Qt::Key_F1, Qt::AltModifier);
  EXPECT_EQ(notes, QStringLiteral("cut\r\n\r\n"));
  EXPECT_EQ(text(), QStringLiteral("keep "));
  EXPECT_TRUE(altered());
  EXPECT_EQ(frame->GLOBAL.MoveSwitch, 0);
}

TEST_F(TopicalNotesTest, TransferSaveToANewNameAndAFailedAutosave) {
  frame->GLOBAL.settings.set(line::TopicalNotesFile, path("notes/none.rtf"));
  openText("texts/n.txt", "abc");
  const QString saved = path("new notes.rtf");
  // The notes ask with the program's tree file picker.
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    EXPECT_EQ(Host::current().value(QStringLiteral("PickerTitle")).toString(), QStringLiteral("Save text contents to disk"));
    Host::current().setValue(QStringLiteral("PickerPath"), saved);
    Host::current().DialogResult = 1;
  });
  QString caption;
  catchNotes([&](frmStoreSelectedText &w) {
    w.RichTextBox1->setText(QStringLiteral("XY"));
    w.RichTextBox1->setSelStart(0);
    w.RichTextBox1->setSelLength(2);
    w.mnuTransfer_Click();
    w.mnuSave_Click();
    caption = w.windowTitle();
    prompts().queueAnswer(mb::Yes);
    w.cmdAutoSave->click();
  });
  box()->setSelStart(1);
  box()->setSelLength(1);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_QuickClip")));
  EXPECT_EQ(text(), QStringLiteral("aXYc"));
  EXPECT_TRUE(altered());
  EXPECT_EQ(caption, saved);
  EXPECT_TRUE(QFileInfo(saved).isFile());
  EXPECT_EQ(frame->GLOBAL.settings.text(line::TopicalNotesFile), saved);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::NotesAutoSave), 1);
  // The notes file's folder is a regular file: the autosave says it failed.
  writeFile("blocker", "x");
  frame->GLOBAL.settings.set(line::TopicalNotesFile, path("blocker/notes.rtf"));
  prompts().clear();
  catchNotes();
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_QuickClip")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The notes could not be saved automatically:")));
}

TEST_F(TopicalNotesTest, ABinaryNotesFileIsNamedAndNeverWrittenOver) {
  const QByteArray binary("\x01\x02\0\0\xff", 5);
  frame->GLOBAL.settings.set(line::TopicalNotesFile, writeFile("notes/bin.dat", binary));
  frame->GLOBAL.settings.set(line::NotesAutoSave, 1);
  openText("texts/n.txt", "abc");
  catchNotes();
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_QuickClip")));
  EXPECT_TRUE(notes.isEmpty());
  const QStringList texts = messageTexts();
  ASSERT_EQ(texts.size(), 2);
  EXPECT_TRUE(texts[0].startsWith(QStringLiteral("The notes file is not a text")));
  EXPECT_TRUE(texts[1].startsWith(QStringLiteral("The notes were not saved over a file that could not be read")));
  QFile f(path("notes/bin.dat"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), binary);
}

}  // namespace
}  // namespace vh::workbench::test
