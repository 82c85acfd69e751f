// The word list of the whole text from the Structure menu's "Total word
// &list": the build with its questions and totals, case and punctuation,
// the lists, the sort by frequency and both saves through the program's
// dialog, written whole.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "common/core/file_helpers.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/ansi.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/main_window/structure_chooser.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/total_word_list.h"
#include "word_processor/structure/total_word_list_window.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeTotalWordListTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmTotalWordList::setRunner({});
    frmMyGetFile::setRunner({});
    setFileDialogHook({});
    ScribeTest::TearDown();
  }
  void chooseFile(const QString &target) {
    frmMyGetFile::setRunner([target](frmMyGetFile &) {
      Host::current().ChosenFile = target;
      Host::current().DialogResult = 1;
    });
    setFileDialogHook([target](const FileDialogRequest &) -> std::optional<QString> { return target; });
  }
  static QStringList rows(const frmTotalWordList &w) {
    QStringList out;
    for (int i = 0; i < w.WordListView->topLevelItemCount(); ++i)
      out << w.WordListView->topLevelItem(i)->text(0) + QLatin1Char('=') + w.WordListView->topLevelItem(i)->text(1);
    return out;
  }
};

TEST_F(ScribeTotalWordListTest, TheMenuEntryBuildsTheListAfterTheWarning) {
  start(writeFile(QStringLiteral("essay.txt"), "The river, the town.\r\n; a comment line\r\nThe end"));
  G().settings.set(87, QStringLiteral(";"));
  G().settings.set(86, 0);
  G().settings.set(85, 0);
  QStringList built;
  QString title;
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    title = w.windowTitle();
    w.txtPunctuation->setText(QStringLiteral(",."));
    PromptRecorder::current().clear();
    PromptRecorder::current().queueAnswer(mb::No);
    w.cmdBegin->click();  // No to the warning: nothing is built
    EXPECT_EQ(w.WordListView->topLevelItemCount(), 0);
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    built = rows(w);
    EXPECT_EQ(w.totalWords(), 6);
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TotalWordList")));
  EXPECT_EQ(title, QStringLiteral("Word list generation"));
  // One entry for "The" and "the", in the spelling that sorts first; the
  // comment line gives no word; the last word without a line end counts.
  EXPECT_EQ(built, (QStringList{"end=0001", "river=0001", "The=0003", "town=0001"}));
  const QList<MessageRequest> &m = PromptRecorder::current().messages;
  ASSERT_GE(m.size(), 3);
  EXPECT_TRUE(m[0].text.startsWith(QStringLiteral("Unless you use an input word list, all words")));
  EXPECT_TRUE(m.last().text.startsWith(QStringLiteral("Total of unique words    4     \r\n\r\nTotal number of words   6     ")));
}

TEST_F(ScribeTotalWordListTest, TheStructureOperationsOpenItFromTheirSixthRow) {
  start(writeFile(QStringLiteral("essay.txt"), "word"));
  G().settings.set(1066, 1);  // Ctrl+F7 asks which structure operation
  int opened = 0;
  frmStructureOpSelect::setRunner([](frmStructureOpSelect &w) { w.Choose(6); });
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    ++opened;
    w.cmdExit->click();
  });
  PromptRecorder::current().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
  frmStructureOpSelect::setRunner({});
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(PromptRecorder::current().messages.isEmpty());
}

TEST_F(ScribeTotalWordListTest, HeedCaseGivesEachSpellingOneEntryAndFrequenciesSortAsNumbers) {
  QString text;
  for (int i = 0; i < 10001; ++i) text += QStringLiteral("a ");
  text += QStringLiteral("b b A a");
  TotalWordListOptions o;
  o.heedCase = true;
  const TotalWordList list = BuildTotalWordList(text, o);
  ASSERT_EQ(list.rows.size(), 3);
  EXPECT_EQ(list.rows[0].word, QStringLiteral("A"));
  EXPECT_EQ(list.rows[1].frequency, 10002);
  EXPECT_EQ(FrequencyText(7), QStringLiteral("0007"));
  EXPECT_EQ(FrequencyText(10002), QStringLiteral("10002"));

  start(writeFile(QStringLiteral("many.txt"), text.toLatin1()));
  G().settings.set(86, 1);
  QStringList sorted;
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    w.WordListView->header()->sectionClicked(1);  // descending: the order flips
    sorted = rows(w);
    w.WordListView->header()->sectionClicked(1);
    sorted += rows(w);
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TotalWordList")));
  EXPECT_EQ(sorted, (QStringList{"a=10002", "b=0002", "A=0001", "A=0001", "b=0002", "a=10002"}));
}

TEST(TotalWordListFiles, ALongWordIsCutInTheTableOnlyAndAWordOutsideTheCodePageKeepsItsLetters) {
  const QString longWord(60, QLatin1Char('w'));
  const QList<QStringList> rows{{longWord, QStringLiteral("0001"), QString()},
                                {QStringLiteral("\u0436\u0443\u043a"), QStringLiteral("0002"), QString()}};
  const QByteArray list = TotalWordListFileBytes(rows, 2, 3, 1, nullptr);
  EXPECT_TRUE(list.startsWith(QByteArray(longWord.toLatin1() + "\t0001\t\r\n")));
  EXPECT_TRUE(list.contains(QStringLiteral("\u0436\u0443\u043a\t0002\t\r\n").toUtf8()));
  EXPECT_TRUE(list.endsWith("Words selected for export to file  1\r\n\r\n"));
  const QStringList input{QStringLiteral("a"), QStringLiteral("b")};
  EXPECT_TRUE(TotalWordListFileBytes(rows, 2, 3, -1, &input).endsWith("Input list use for word list :\r\n\r\na, b"));
  const QByteArray table = dbase::characterTableBytes(TotalWordListFieldNames(), TotalWordListFieldWidths(), rows,
                                                      QDate(2026, 12, 20));
  ASSERT_EQ(table.size(), 130 + 2 * 113 + 1);
  EXPECT_EQ(table.mid(131, 48), QByteArray(48, 'w'));
  EXPECT_EQ(table.mid(131 + 48, 16), QByteArray("0001            "));
  EXPECT_EQ(table.mid(32, 4), QByteArray("WORD"));
}

TEST(TotalWordListFiles, AStopKeepsTheWordsCollectedSoFar) {
  QString text;
  for (int i = 0; i < 2000; ++i) text += QStringLiteral("w%1 ").arg(i % 7);
  const TotalWordList list = BuildTotalWordList(text, {}, [](qint64 position) { return position >= 2000; });
  EXPECT_TRUE(list.stopped);
  EXPECT_GT(list.totalWords, 0);
  EXPECT_LT(list.totalWords, 2000);
  EXPECT_EQ(list.rows.size(), 7);
}

TEST_F(ScribeTotalWordListTest, InputListDecidesAndTheStopListIsRefusedBesideIt) {
  const QString input = writeFile(QStringLiteral("input.lst"), "river\r\nTOWN\r\n");
  const QString stop = writeFile(QStringLiteral("stop.lst"), "river\r\n");
  start(writeFile(QStringLiteral("essay.txt"), "the river and the town"));
  G().settings.set(78, input);
  G().settings.set(81, stop);
  G().settings.set(83, 1);
  G().settings.set(82, 0);
  G().settings.set(86, 0);
  QStringList built;
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    EXPECT_EQ(w.InputWordList->count(), 2);
    EXPECT_EQ(w.StopWordList->count(), 1);
    PromptRecorder::current().clear();
    w.chkUseStopWordList->click();
    EXPECT_FALSE(w.chkUseStopWordList->isChecked());
    ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
    EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("Not valid when using an input word list !"));
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    EXPECT_EQ(PromptRecorder::current().messages[1].text, QStringLiteral("Do you wish to begin now ? "));
    built = rows(w);
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TotalWordList")));
  EXPECT_EQ(built, (QStringList{"river=0001", "town=0001"}));
}

// Case is ignored as the grid ignores it: "Maße" and "Masse" are two
// words, for the stop list and the input list too (upper case would make
// both "MASSE").
TEST_F(ScribeTotalWordListTest, TheListsTellSharpSFromDoubleS) {
  writeFile(QStringLiteral("stop.lst"), QStringLiteral("masse\r\n").toUtf8());
  writeFile(QStringLiteral("input.lst"), QStringLiteral("MA\u00DFE\r\n").toUtf8());
  start(writeFile(QStringLiteral("essay.txt"), QStringLiteral("Ma\u00DFe Masse Ma\u00DFe gut").toUtf8()));
  G().settings.set(78, path(QStringLiteral("input.lst")));
  G().settings.set(81, path(QStringLiteral("stop.lst")));
  G().settings.set(86, 0);
  QStringList stopped, chosen;
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    for (const bool input : {false, true}) {
      G().settings.set(83, input ? 1 : 0);
      G().settings.set(82, input ? 0 : 1);
      w.chkUseInput->setChecked(input);
      w.chkUseStopWordList->setChecked(!input);
      PromptRecorder::current().queueAnswer(mb::Yes);
      w.cmdBegin->click();
      (input ? chosen : stopped) = rows(w);
    }
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TotalWordList")));
  EXPECT_EQ(stopped, (QStringList{"gut=0001", QStringLiteral("Ma\u00DFe=0002")}));
  EXPECT_EQ(chosen, (QStringList{QStringLiteral("Ma\u00DFe=0002")}));
}

TEST_F(ScribeTotalWordListTest, BinaryListFileIsNamedAndLeftAlone) {
  const QString bad = writeFile(QStringLiteral("bad.lst"), QByteArray("ab\0cd", 5));
  start(writeFile(QStringLiteral("essay.txt"), "word"));
  G().settings.set(78, bad);
  int count = -1;
  PromptRecorder::current().clear();
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    count = w.InputWordList->count();
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TotalWordList")));
  EXPECT_EQ(count, 0);
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_TRUE(PromptRecorder::current().messages[0].text.startsWith(QStringLiteral("This file is not a word list")));
}

// A stop list an editor saved as "Unicode" (UTF-16 with its mark) is read
// by its characters; one cut inside a character is named and not taken.
TEST_F(ScribeTotalWordListTest, AStopListInUtf16IsReadByItsCharacters) {
  QByteArray wide("\xFF\xFE", 2);
  for (const char16_t c : u"Weg\r\n\u043C\u0438\u0440\r\n") {
    if (c == 0) break;
    wide += char(c & 0xFF);
    wide += char(c >> 8);
  }
  writeFile(QStringLiteral("stop.lst"), wide);
  start(writeFile(QStringLiteral("essay.txt"), QStringLiteral("weg Wege \u041C\u0438\u0440 gut").toUtf8()));
  G().settings.set(81, path(QStringLiteral("stop.lst")));
  G().settings.set(82, 1);
  G().settings.set(83, 0);
  G().settings.set(86, 0);
  QStringList stop, built;
  PromptRecorder::current().clear();
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    for (int i = 0; i < w.StopWordList->count(); ++i) stop << w.StopWordList->item(i)->text();
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    built = rows(w);
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TotalWordList")));
  EXPECT_EQ(stop, (QStringList{QStringLiteral("Weg"), QStringLiteral("\u043C\u0438\u0440")}));
  EXPECT_EQ(built, (QStringList{"gut=0001", "Wege=0001"}));
  EXPECT_FALSE(PromptRecorder::current().messages.first().text.startsWith(QStringLiteral("This file")));

  // An odd byte after the mark: no characters, so the box stays as it was.
  writeFile(QStringLiteral("stop.lst"), wide + 'x');
  PromptRecorder::current().clear();
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    EXPECT_EQ(w.StopWordList->count(), 0);
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TotalWordList")));
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_TRUE(PromptRecorder::current().messages[0].text.startsWith(QStringLiteral("This file cannot be read as a word list")))
      << PromptRecorder::current().messages[0].text.toStdString();
}

TEST_F(ScribeTotalWordListTest, SavesAsListAndTableWholeAndAFailedSaveIsReported) {
  start(writeFile(QStringLiteral("essay.txt"), "b a b"));
  G().settings.set(86, 0);
  G().settings.set(84, 0);
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    chooseFile(path(QStringLiteral("words.txt")));
    PromptRecorder::current().queueAnswer(mb::No);  // all rows
    w.cmdSaveAsList->click();
    chooseFile(path(QStringLiteral("words.dbf")));
    w.WordListView->clearSelection();
    w.WordListView->topLevelItem(1)->setSelected(true);
    PromptRecorder::current().queueAnswer(mb::Yes);  // the selected row
    w.cmdSaveAsDb->click();
    // A path under a regular file cannot be written: reported, nothing made.
    chooseFile(path(QStringLiteral("words.txt/inner.txt")));
    PromptRecorder::current().clear();
    PromptRecorder::current().queueAnswer(mb::No);
    w.cmdSaveAsList->click();
    EXPECT_FALSE(PromptRecorder::current().messages.isEmpty());
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TotalWordList")));
  EXPECT_EQ(readFile(QStringLiteral("words.txt")),
            QByteArray("a\t0001\t\r\nb\t0002\t\r\n\r\nTotal of unique words  2\r\n\r\nTotal number of words  3\r\n\r\n"));
  const QByteArray table = readFile(QStringLiteral("words.dbf"));
  ASSERT_EQ(table.size(), 130 + 113 + 1);
  EXPECT_EQ(table[4], char(1));
  EXPECT_EQ(table[8], char(130));
  EXPECT_EQ(table[10], char(113));
  EXPECT_EQ(table.mid(131, 4), QByteArray("b   "));
  EXPECT_EQ(table.mid(131 + 48, 4), QByteArray("0002"));
  EXPECT_EQ(G().settings.text(80), path(QStringLiteral("words.txt/inner.txt")));
}

// The text being listed (or any open text) is not written over by a list
// or a table: the window that holds it says so and its file stays.
TEST_F(ScribeTotalWordListTest, NeitherSaveWritesOverAnOpenText) {
  const QByteArray essay = "b a b\r\n";
  const QString open = writeFile(QStringLiteral("essay.txt"), essay);
  start(open);
  G().settings.set(86, 0);
  G().settings.set(84, 0);
  QList<MessageRequest> said;
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    for (QPushButton *save : {w.cmdSaveAsList, w.cmdSaveAsDb}) {
      chooseFile(open);
      PromptRecorder::current().clear();
      PromptRecorder::current().queueAnswer(mb::No);  // all rows
      save->click();
      said += PromptRecorder::current().messages;
    }
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TotalWordList")));
  EXPECT_EQ(readFile(QStringLiteral("essay.txt")), essay);
  ASSERT_EQ(said.size(), 4);  // each: the rows question, then the refusal
  for (int i : {1, 3}) EXPECT_TRUE(said[i].text.startsWith(QStringLiteral("This file is open in another window:"))) << i;
  EXPECT_NE(G().settings.text(80), open);
  EXPECT_NE(G().settings.text(79), open);
}

TEST_F(ScribeTotalWordListTest, TheTableSaysWhichRowsLostLettersAndTheBoxesWaitDuringABuild) {
  // A Greek word, one of Windows-1252 and one longer than the word field.
  QByteArray text = "\xCE\xB6\xCF\x89\xCE\xAE caf\xC3\xA9 " + QByteArray(60, 'x') + ' ';
  for (int i = 0; i < 400; ++i) text += "word ";
  start(writeFile(QStringLiteral("essay.txt"), text));
  G().settings.set(86, 0);
  G().settings.set(84, 0);
  bool readOnlyDuringBuild = false;
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    // The scan yields every 1,000 characters: the boxes take no typing then.
    QTimer::singleShot(0, &w, [&] { readOnlyDuringBuild = w.txtPunctuation->isReadOnly() && w.txtCommentChar->isReadOnly(); });
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    EXPECT_FALSE(w.txtPunctuation->isReadOnly());
    chooseFile(path(QStringLiteral("words.dbf")));
    PromptRecorder::current().clear();
    PromptRecorder::current().queueAnswer(mb::No);  // all rows
    w.cmdSaveAsDb->click();
    ASSERT_EQ(PromptRecorder::current().messages.size(), 2);
    EXPECT_TRUE(PromptRecorder::current().messages[1].text.contains(QStringLiteral("cannot hold: 2\r\n")))
        << PromptRecorder::current().messages[1].text.toStdString();
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TotalWordList")));
  EXPECT_TRUE(readOnlyDuringBuild);
  const QByteArray table = readFile(QStringLiteral("words.dbf"));
  EXPECT_TRUE(table.contains(QByteArray("caf\xE9 ")));
  EXPECT_TRUE(table.contains(QByteArray("??? ")));
}

TEST_F(ScribeTotalWordListTest, TheFileNameGoesIntoTheGridAndTheWideLayoutHidesTheLists) {
  start(writeFile(QStringLiteral("essay.txt"), "b a b"));
  G().settings.set(84, 1);  // "Put file name in grid"
  QStringList files;
  bool listsHidden = false, listsBack = false;
  frmTotalWordList::setRunner([&](frmTotalWordList &w) {
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdBegin->click();
    for (int i = 0; i < w.WordListView->topLevelItemCount(); ++i) files << w.WordListView->topLevelItem(i)->text(2);
    w.cmdWindow->click();
    listsHidden = !w.InputWordList->isVisibleTo(&w) && !w.cmdBegin->isVisibleTo(&w) && w.cmdSaveAsDb->isVisibleTo(&w);
    w.cmdWindow->click();
    listsBack = w.InputWordList->isVisibleTo(&w) && w.cmdBegin->isVisibleTo(&w);
    w.cmdExit->click();
  });
  const QString caption = active()->windowTitle();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_TotalWordList")));
  EXPECT_EQ(files, (QStringList{caption, caption}));
  EXPECT_TRUE(listsHidden);
  EXPECT_TRUE(listsBack);
}

}  // namespace
}  // namespace vh::scribe
