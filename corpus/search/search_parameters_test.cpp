#include "corpus/search/search_parameters.h"

#include <QRegularExpression>
#include <QDir>
#include <QFile>

#include "common/platform/system/drives.h"
#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/search/search_parameters_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace vh::corpus {
namespace {

using vh::test::PromptRecorder;

class SearchParametersTest : public vh::test::ProgramFolderTest {
 protected:
  QString listFile(const QString &name, const QByteArray &bytes) { return writeFile(name, bytes); }
};

TEST_F(SearchParametersTest, SettingsRoundTripAndStartUpValues) {
  CorpusSettings settings;
  SearchParameters fresh;
  fresh.load(settings);
  // The settings' defaults are the store's start-up values.
  const SearchParameters startUp;
  EXPECT_EQ(fresh.flankingWords, startUp.flankingWords);
  EXPECT_EQ(fresh.interveningItems, 4);
  EXPECT_EQ(fresh.allowIntervening, 1);
  EXPECT_EQ(fresh.ignoreCase, 1);
  EXPECT_EQ(fresh.wordDelimiters, startUp.wordDelimiters);
  EXPECT_EQ(fresh.sentenceDelimiters, startUp.sentenceDelimiters);
  EXPECT_EQ(fresh.punctuation, startUp.punctuation);
  EXPECT_EQ(fresh.findDelimiterLeft, QStringLiteral("["));
  EXPECT_EQ(fresh.findDelimiterRight, QStringLiteral("]"));

  SearchParameters p;
  p.searchString1 = QStringLiteral("walk");
  p.searchString2 = QStringLiteral("ed");
  p.searchPosition1 = 1;
  p.searchPosition2 = 2;
  p.frameSearch = 1;
  p.allowIntervening = 0;
  p.interveningItems = -1;
  p.interveningItemType = 1;
  p.sentenceBoundary = 1;
  p.flankingWords = 12;
  p.returnSentences = 1;
  p.wordDelimiters = QStringLiteral(",;");
  p.sentenceDelimiters = QStringLiteral(".");
  p.punctuation = QStringLiteral("!");
  p.endOfLineCharacter = QStringLiteral("|");
  p.findDelimiterLeft = QStringLiteral("<<");
  p.findDelimiterRight = QStringLiteral(">>");
  p.useDelimiters = 1;
  p.ignoreCase = 0;
  p.keepLineBreaks = 1;
  p.listNoFinds = 1;
  p.clearPrevious = 1;
  p.showStatistics = 1;
  p.useCocoa = 1;
  p.checkFileNameSection = 1;
  p.fileNameSection = QStringLiteral("_ch");
  p.inputList(1).use = true;
  p.inputList(1).file = QStringLiteral("/x/one.lst");
  p.inputList(2).file = QStringLiteral("/x/two.lst");
  p.searchRange = CheckedFiles;
  p.confirmParameters = 1;
  p.selectFilesWithFinds = 1;
  p.parametersFileName = QStringLiteral("my.cfg");
  p.save(settings);

  SearchParameters back;
  back.load(settings);
  EXPECT_EQ(back.searchString1, p.searchString1);
  EXPECT_EQ(back.searchString2, p.searchString2);
  EXPECT_EQ(back.searchPosition1, 1);
  EXPECT_EQ(back.searchPosition2, 2);
  EXPECT_EQ(back.frameSearch, 1);
  EXPECT_EQ(back.allowIntervening, 0);
  EXPECT_EQ(back.interveningItems, -1);
  EXPECT_EQ(back.interveningItemType, 1);
  EXPECT_EQ(back.sentenceBoundary, 1);
  EXPECT_EQ(back.flankingWords, 12);
  EXPECT_EQ(back.returnSentences, 1);
  EXPECT_EQ(back.wordDelimiters, p.wordDelimiters);
  EXPECT_EQ(back.sentenceDelimiters, p.sentenceDelimiters);
  EXPECT_EQ(back.punctuation, p.punctuation);
  EXPECT_EQ(back.endOfLineCharacter, p.endOfLineCharacter);
  EXPECT_EQ(back.findDelimiterLeft, p.findDelimiterLeft);
  EXPECT_EQ(back.findDelimiterRight, p.findDelimiterRight);
  EXPECT_EQ(back.useDelimiters, 1);
  EXPECT_EQ(back.ignoreCase, 0);
  EXPECT_EQ(back.keepLineBreaks, 1);
  EXPECT_EQ(back.listNoFinds, 1);
  EXPECT_EQ(back.clearPrevious, 1);
  EXPECT_EQ(back.showStatistics, 1);
  EXPECT_EQ(back.useCocoa, 1);
  EXPECT_EQ(back.checkFileNameSection, 1);
  EXPECT_EQ(back.fileNameSection, p.fileNameSection);
  EXPECT_TRUE(back.inputList(1).use);
  EXPECT_FALSE(back.inputList(2).use);
  EXPECT_EQ(back.inputList(1).file, p.inputList(1).file);
  EXPECT_EQ(back.inputList(2).file, p.inputList(2).file);
  EXPECT_EQ(back.searchRange, CheckedFiles);
  EXPECT_EQ(back.confirmParameters, 1);
  EXPECT_EQ(back.selectFilesWithFinds, 1);
  EXPECT_EQ(back.parametersFileName, p.parametersFileName);

  // The values land on the lines the rest of the program reads by name.
  EXPECT_EQ(settings.lines().value(QStringLiteral("SearchString1")).toString(), QStringLiteral("walk"));
  EXPECT_EQ(settings.lines().value(QStringLiteral("FlankingWords")).toInt(), 12);
  EXPECT_EQ(settings.lines().value(QStringLiteral("FileNameSection")).toString(), QStringLiteral("_ch"));
}

TEST_F(SearchParametersTest, OutOfRangeSettingsAreBroughtIntoRange) {
  CorpusSettings settings;
  settings.set(35, 100);
  settings.set(25, 9);
  settings.set(38, 7);
  SearchParameters p;
  p.load(settings);
  EXPECT_EQ(p.flankingWords, 64);
  EXPECT_EQ(p.searchRange, CheckedFiles);
  EXPECT_EQ(p.searchPosition1, 3);
}

TEST(SearchParametersTyped, NumbersAsTyped) {
  struct Case {
    const char *typed;
    int flanking;
    int intervening;
  };
  const Case cases[] = {
      {"100", 64, 100}, {"0", 1, 0},        {"-1", 1, -1},  {"abc", 1, 0},        {"", 1, 0},
      {" 7 ", 7, 7},    {"12words", 12, 12}, {"2.5", 2, 2}, {"3.5", 4, 4},        {"99999", 64, 32767},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(storedFlankingWords(QString::fromLatin1(c.typed)), c.flanking) << c.typed;
    EXPECT_EQ(storedInterveningItems(QString::fromLatin1(c.typed)), c.intervening) << c.typed;
  }
}

TEST(SearchParametersTyped, RangeFromFirstTickedButtonInItsOrder) {
  struct Case {
    std::array<bool, 5> ticked;  // by range code
    int range;
  };
  const Case cases[] = {
      {{false, false, false, false, false}, FromHereToEnd},
      {{true, false, false, false, false}, JustCurrentText},
      {{false, false, false, false, true}, CheckedFiles},
      {{true, true, false, false, false}, BranchOnly},
      {{true, true, true, false, false}, FromFirstFile},
      {{true, false, false, true, true}, JustCurrentText},
      {{false, false, false, true, true}, CheckedFiles},
  };
  for (const Case &c : cases) EXPECT_EQ(searchRangeFromButtons(c.ticked), c.range);
}

TEST(SearchParametersConclude, FourChecksInOrder) {
  struct Case {
    const char *name;
    QString s1, s2;
    int frame;
    bool use1;
    QStringList items1;
    bool use2;
    QStringList items2;
    QString message;  // empty: accepted
  };
  const QString noString = QStringLiteral("You must enter a string for this search.");
  const QString noSecond = QStringLiteral("A second string is necessary for a frame search.");
  const QString empty1 = QStringLiteral("Input list 1 is empty.");
  const QString empty2 = QStringLiteral("Input list 2 is empty.");
  const QStringList some{QStringLiteral("a")};
  const Case cases[] = {
      {"no string, no list", "", "", 0, false, {}, false, {}, noString},
      {"blank string", "   ", "", 0, false, {}, false, {}, noString},
      {"list 1 ticked but empty", "", "", 0, true, {}, false, {}, noString},
      {"list 1 ticked with items", "", "", 0, true, some, false, {}, ""},
      {"list 1 with items, not ticked", "", "", 0, false, some, false, {}, noString},
      {"plain string", "walk", "", 0, false, {}, false, {}, ""},
      {"frame without string 2", "walk", "", 1, false, {}, false, {}, noSecond},
      {"frame with list 2", "walk", "", 1, false, {}, true, some, ""},
      {"frame with string 2", "walk", "ed", 1, false, {}, false, {}, ""},
      {"string 1 and empty list 1", "walk", "", 0, true, {}, false, {}, empty1},
      {"empty list 2", "walk", "", 0, false, {}, true, {}, empty2},
      {"both lists empty", "walk", "x", 1, true, {}, true, {}, empty1},
  };
  for (const Case &c : cases) {
    SearchParameters p;
    p.searchString1 = c.s1;
    p.searchString2 = c.s2;
    p.frameSearch = c.frame;
    p.inputList(1).use = c.use1;
    p.inputList(1).items = c.items1;
    p.inputList(2).use = c.use2;
    p.inputList(2).items = c.items2;
    PromptRecorder::current().clear();
    QString history;
    EXPECT_EQ(concludeParameters(p, history), c.message.isEmpty()) << c.name;
    if (c.message.isEmpty()) {
      EXPECT_TRUE(PromptRecorder::current().messages.isEmpty()) << c.name;
    } else {
      ASSERT_EQ(PromptRecorder::current().messages.size(), 1) << c.name;
      EXPECT_EQ(PromptRecorder::current().messages[0].text, c.message) << c.name;
      EXPECT_EQ(PromptRecorder::current().messages[0].icon, mb::Information) << c.name;
      EXPECT_TRUE(history.isEmpty()) << c.name;
    }
  }
}

TEST(SearchParametersHistory, AddsNewStringsUpTo128) {
  QString history = QStringLiteral("walk\rTalk\r");
  addToSearchHistory(history, QStringLiteral("talk"), QStringLiteral("walk"));
  EXPECT_EQ(history, QStringLiteral("walk\rTalk\rtalk\r"));  // case counts
  addToSearchHistory(history, QStringLiteral("run"), QString());
  EXPECT_EQ(historyItems(history), (QStringList{"walk", "Talk", "talk", "run"}));

  QStringList full;
  for (int i = 0; i < 127; ++i) full << QString::number(i);
  history = historyText(full);
  addToSearchHistory(history, QStringLiteral("a"), QStringLiteral("b"));
  EXPECT_EQ(historyItems(history).size(), 128);
  EXPECT_EQ(historyItems(history).last(), QStringLiteral("a"));
  addToSearchHistory(history, QStringLiteral("c"), QString());
  EXPECT_EQ(historyItems(history).size(), 128);

  // Text after the last CR is no item.
  EXPECT_EQ(historyItems(QStringLiteral("a\rb")), QStringList{QStringLiteral("a")});
  EXPECT_TRUE(historyItems(QString()).isEmpty());
}

TEST(SearchParametersHistory, ConcludeStoresTrimmedStrings) {
  SearchParameters p;
  p.searchString1 = QStringLiteral("  walk ");
  QString history;
  EXPECT_TRUE(concludeParameters(p, history));
  EXPECT_EQ(history, QStringLiteral("walk\r"));
}

TEST_F(SearchParametersTest, InputListLoadReplacesItems) {
  InputList list;
  list.file = listFile(QStringLiteral("forms.lst"), "; comment\r\n walk \r\n\r\n;other\r\nTalk\r\n\r\n");
  list.items = {QStringLiteral("old")};
  list.fromClipboard = true;
  EXPECT_EQ(loadInputList(list, QStringLiteral(";")), InputListLoad::Loaded);
  EXPECT_EQ(list.items, (QStringList{" walk ", "Talk"}));
  EXPECT_FALSE(list.fromClipboard);
  // A second load gives the same list, not the list twice.
  EXPECT_EQ(loadInputList(list, QStringLiteral(";")), InputListLoad::Loaded);
  EXPECT_EQ(list.items, (QStringList{" walk ", "Talk"}));
  // The comment marker is compared without regard to case.
  list.file = listFile(QStringLiteral("rem.lst"), "REM x\r\nrem y\r\nword\r\n");
  EXPECT_EQ(loadInputList(list, QStringLiteral("rem")), InputListLoad::Loaded);
  EXPECT_EQ(list.items, QStringList{QStringLiteral("word")});
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(SearchParametersTest, InputListLoadKeepsItemsWhenNothingToRead) {
  InputList list;
  list.items = {QStringLiteral("kept")};
  EXPECT_EQ(loadInputList(list, QStringLiteral(";")), InputListLoad::NoFile);
  list.file = path(QStringLiteral("missing.lst"));
  EXPECT_EQ(loadInputList(list, QStringLiteral(";")), InputListLoad::NoFile);
  EXPECT_EQ(list.items, QStringList{QStringLiteral("kept")});
  EXPECT_TRUE(prompts().messages.isEmpty());

  // A file on a CD-ROM gives only the CD-ROM warning.
  list.file = listFile(QStringLiteral("cd.lst"), "a\r\n");
  Drive cd;
  cd.letter = QLatin1Char('D');
  cd.root = folder();
  cd.type = DriveType::CdRom;
  setDriveTableOverride({cd});
  EXPECT_EQ(loadInputList(list, QStringLiteral(";")), InputListLoad::OnCdRom);
  clearDriveTableOverride();
  EXPECT_EQ(list.items, QStringList{QStringLiteral("kept")});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This file appears to be on a CD-ROM")));
}

TEST(SearchParametersInputList, ClipboardFillReplacesAndPutsInUse) {
  InputList list;
  list.items = {QStringLiteral("old")};
  fillInputListFromClipboard(list, QStringLiteral(" walk \r\nta\rlk\r\n\r\nrun\r\n"));
  EXPECT_EQ(list.items, (QStringList{"walk", "talk", "run"}));
  EXPECT_TRUE(list.use);
  EXPECT_TRUE(list.fromClipboard);
}

TEST(SearchParametersInputList, TickingAnEmptyListIsRefused) {
  SearchParameters p;
  PromptRecorder::current().clear();
  EXPECT_FALSE(checkInputListUsable(p, 2));
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("Word list 2 empty."));
  p.inputList(1).items = {QStringLiteral("a")};
  EXPECT_TRUE(checkInputListUsable(p, 1));
  EXPECT_EQ(PromptRecorder::current().messages.size(), 1);
}

TEST(SearchParametersTexts, QuestionAndCaption) {
  struct Case {
    int current;
    int answer;
    int result;
    const char *shown;
  };
  const Case cases[] = {{1, mb::Yes, 1, "YES"}, {0, mb::No, 0, "NO"}, {0, mb::Yes, 1, "NO"}};
  for (const Case &c : cases) {
    PromptRecorder::current().clear();
    PromptRecorder::current().queueAnswer(c.answer);
    EXPECT_EQ(selectFilesWithFindsQuestion(c.current), c.result);
    ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
    const MessageRequest &m = PromptRecorder::current().messages[0];
    EXPECT_EQ(m.text, QStringLiteral("This option will select files on desktop with finds for search string.\r\n"
                                     "(desktop display must be in list mode)\r\n\r\nCurrent value: ") +
                          QLatin1String(c.shown) + QStringLiteral("\r\n\r\nSelect any files with finds?"));
    EXPECT_EQ(m.buttons, mb::YesNo);
    EXPECT_EQ(m.icon, mb::Question);
  }
  EXPECT_EQ(parametersCaption(1, QString()), QStringLiteral("Fast retrieval mode: YES  |  Search parameters file: ---"));
  EXPECT_EQ(parametersCaption(0, QStringLiteral("a.cfg")),
            QStringLiteral("Fast retrieval mode: NO  |  Search parameters file: a.cfg"));
}


// ---------------------------------------------------------------- the window

TEST_F(SearchParametersTest, WindowControlsWriteTheirSettings) {
  CorpusSettings settings;
  SearchParameters store;
  store.load(settings);
  frmParams w(store, settings);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Fast retrieval mode: NO  |  Search parameters file: ---"));
  EXPECT_EQ(w.cboSearchPos_1->count(), 4);
  EXPECT_EQ(w.txtFlankingWords->text(), QStringLiteral("4"));
  // A first search takes the whole corpus.
  EXPECT_TRUE(w.rangeButtons[FromFirstFile]->isChecked());
  EXPECT_FALSE(w.chkCaseSensitive->isChecked());

  w.LocString1->setText(QStringLiteral(" walk "));
  w.LocString2->setText(QStringLiteral("ed"));
  w.cboSearchPos_1->setCurrentIndex(3);
  w.cboSearchPos_2->setCurrentIndex(2);
  w.cboTypeOfItems->setCurrentIndex(1);
  w.chkFrameSearch->click();
  w.chkInterveningSpaces->click();
  w.chkSentenceBoundary->click();
  w.chkReturnSentences->click();
  w.chkUseDelimiters->click();
  w.chkCaseSensitive->click();
  w.chkKeepLineBreaks->click();
  w.chkListNoFinds->click();
  w.chkClearPrevious->click();
  w.chkShowStatistics->click();
  w.chkCocoa->click();
  w.chkUseFileNameSection->click();
  w.chkConfirmParameters->click();
  w.txtFileNameSection->setText(QStringLiteral("_ch"));
  w.txtInterveningItems->setText(QStringLiteral("-1"));
  w.txtFlankingWords->setText(QStringLiteral("100"));
  w.txtWordDelimiters->setText(QStringLiteral(",;"));
  w.txtSentenceDelimiters->setText(QStringLiteral("."));
  w.txtPunctuation->setText(QStringLiteral("!"));
  w.txtLineDelimiter->setText(QStringLiteral("|"));
  w.txtFindDelimiterLeft->setText(QStringLiteral("<"));
  w.txtFindDelimiterRight->setText(QStringLiteral(">"));
  w.rangeButtons[CheckedFiles]->click();
  prompts().queueAnswer(mb::Yes);
  w.chkCheckFilesWithFinds->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(w.chkCheckFilesWithFinds->isChecked());
  prompts().clear();

  // With "Confirm parameters" ticked but no confirmation window, concluding
  // goes on.
  EXPECT_TRUE(w.conclude());
  EXPECT_TRUE(prompts().messages.isEmpty());
  store.save(settings);

  struct Expect {
    const char *line;
    QVariant value;
  };
  const Expect expected[] = {
      {"SearchString1", QStringLiteral("walk")}, {"SearchString2", QStringLiteral("ed")},
      {"SearchPosition1", 3},                    {"SearchPosition2", 2},
      {"InterveningItemType", 1},                {"FrameSearch", 1},
      {"InterveningSpaces", 0},                  {"SentenceBoundary", 1},
      {"ReturnSentences", 1},                    {"UseDelimiters", 1},
      {"QuickCompareMode", 0},                   {"KeepLineBreaks", 1},
      {"ListNoFinds", 1},                        {"ClearPrevious", 1},
      {"ShowStatistics", 1},                     {"UseCocoa", 1},
      {"UseFileNameSection", 1},                 {"FileNameSection", QStringLiteral("_ch")},
      {"ConfirmParameters", 1},                  {"CheckFilesWithFinds", 1},
      {"InterveningItems", -1},                  {"FlankingWords", 64},
      {"WordDelimiters", QStringLiteral(",;")},  {"SentenceDelimiters", QStringLiteral(".")},
      {"Punctuation", QStringLiteral("!")},      {"LineDelimiter", QStringLiteral("|")},
      {"FindDelimiterLeft", QStringLiteral("<")}, {"FindDelimiterRight", QStringLiteral(">")},
      {"SearchRange", int(CheckedFiles)},
  };
  for (const Expect &e : expected)
    EXPECT_EQ(settings.lines().value(QLatin1String(e.line)).toString(), e.value.toString()) << e.line;
  EXPECT_EQ(historyItems(settings.searchHistory), (QStringList{"walk", "ed"}));
}

TEST_F(SearchParametersTest, WindowRefusesToConcludeAndKeepsStringsAtOnce) {
  CorpusSettings settings;
  SearchParameters store;
  frmParams w(store, settings);
  w.chkFrameSearch->click();
  EXPECT_EQ(store.frameSearch, 1);  // stored at the click
  w.LocString1->setText(QStringLiteral("walk"));
  EXPECT_EQ(store.searchString1, QStringLiteral("walk"));  // stored at every change
  EXPECT_FALSE(w.conclude());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("A second string is necessary for a frame search."));
  EXPECT_EQ(w.result(), 0);

  // The confirmation window's refusal stores nothing.
  int asked = 0;
  ParamsWindowServices services;
  services.confirmParameters = [&] { ++asked; return false; };
  store.confirmParameters = 1;
  store.frameSearch = 0;
  frmParams confirmed(store, settings, services);
  confirmed.txtFlankingWords->setText(QStringLiteral("9"));
  EXPECT_FALSE(confirmed.conclude());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(store.flankingWords, 4);
}

TEST_F(SearchParametersTest, WindowSpinButtonsStayInRange) {
  CorpusSettings settings;
  SearchParameters store;
  store.flankingWords = 63;
  store.interveningItems = 1;
  frmParams w(store, settings);
  for (int i = 0; i < 3; ++i) w.findChild<QToolButton *>(QStringLiteral("UpDown2"))->click();
  EXPECT_EQ(w.txtFlankingWords->text(), QStringLiteral("64"));
  for (int i = 0; i < 3; ++i) w.findChild<QToolButton *>(QStringLiteral("UpDown1Down"))->click();
  EXPECT_EQ(w.txtInterveningItems->text(), QStringLiteral("0"));
  store.flankingWords = 2;
  w.fillParametersWindow();
  for (int i = 0; i < 3; ++i) w.stepFlankingWords(-1);
  EXPECT_EQ(w.txtFlankingWords->text(), QStringLiteral("1"));
}

TEST_F(SearchParametersTest, WindowInputListsFromFileAndClipboard) {
  CorpusSettings settings;
  SearchParameters store;
  const QString file = writeFile(QStringLiteral("forms.lst"), "walk\r\ntalk\r\n");
  store.inputList(1).use = true;
  store.inputList(1).file = file;
  QString clipboard = QStringLiteral("run\r\njump");
  ParamsWindowServices services;
  services.showClipboard = [&]() -> std::optional<QString> { return clipboard; };
  services.chooseFile = [&](int mode, const QString &) { return mode == 6 ? file : QString(); };
  {
    frmParams w(store, settings, services);
    EXPECT_EQ(w.InputWordList[0]->count(), 2);
    // Opening again reads the file anew instead of adding to the list.
    frmParams again(store, settings, services);
    EXPECT_EQ(store.inputList(1).items, (QStringList{"walk", "talk"}));
    EXPECT_EQ(again.InputWordList[0]->count(), 2);

    // Ticking an empty list is refused.
    again.chkUseInputList[1]->click();
    EXPECT_FALSE(again.chkUseInputList[1]->isChecked());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Word list 2 empty."));

    again.fillFromClipboard(2);
    EXPECT_TRUE(again.chkUseInputList[1]->isChecked());
    EXPECT_EQ(again.InputWordList[1]->count(), 2);
    again.getInputList(2);
    EXPECT_EQ(store.inputList(2).file, file);
    EXPECT_EQ(store.inputList(2).items, (QStringList{"walk", "talk"}));
    again.fillFromClipboard(1);
    EXPECT_TRUE(again.conclude());
  }
  // The search opens the window hidden to store: the clipboard list stays.
  frmParams hidden(store, settings, services);
  hidden.storeParameters();
  EXPECT_EQ(store.inputList(1).items, (QStringList{"run", "jump"}));
  EXPECT_TRUE(store.inputList(1).use);
}

TEST_F(SearchParametersTest, WindowHistoryAndSpecialCharacters) {
  CorpusSettings settings;
  settings.searchHistory = QStringLiteral("walk\rtalk\r");
  SearchParameters store;
  frmParams w(store, settings);
  EXPECT_TRUE(w.frameHistory->isHidden());
  w.showHistory();
  EXPECT_FALSE(w.frameHistory->isHidden());
  w.UserHistory->setCurrentRow(1);
  w.copyHistoryTo(2);
  EXPECT_EQ(w.LocString2->text(), QStringLiteral("talk"));
  EXPECT_TRUE(w.frameHistory->isHidden());

  // "Special" puts the chosen character into its string at the caret.
  ParamsWindowServices services;
  services.driveSpecialCharacters = [](frmOEME &p) {
    p.lstSymbols->setCurrentRow(2);
    p.acceptSelection();
  };
  frmParams withSpecial(store, settings, services);
  withSpecial.LocString1->setText(QStringLiteral("ab"));
  withSpecial.LocString1->setCursorPosition(1);
  withSpecial.insertSymbol(1, true);
  EXPECT_EQ(withSpecial.LocString1->text(), QStringLiteral("a") + QChar(0x00f0) + QStringLiteral("b"));

  frmOEME picker;
  picker.lstSymbols->setCurrentRow(2);
  picker.acceptSelection();
  EXPECT_EQ(picker.result(), QString(QChar(0x00f0)));
  EXPECT_EQ(picker.lstSymbols->count(), 6);
}

// "Load list" may take any list file; one longer than the history keeps
// loses none of its lines when the program writes its settings at the exit,
// and "Save list" writes the history where the user chose.
TEST_F(SearchParametersTest, HistoryLoadedFromALongListIsNotCutShortAtTheExit) {
  QByteArray longList;
  for (int i = 0; i < 300; ++i) longList += "word" + QByteArray::number(i) + "\r\n";
  const QString words = listFile("words.lst", longList);
  CorpusSettings settings;
  ASSERT_TRUE(settings.read(writeFile("Varnholt.INI", "\r\n"), true));
  SearchParameters store;
  ParamsWindowServices services;
  QString chosen = words;
  services.chooseFile = [&chosen](int, const QString &) { return chosen; };
  frmParams w(store, settings, services);
  w.findChild<QPushButton *>(QStringLiteral("cmdLoadHistory"))->click();
  ASSERT_EQ(w.UserHistory->count(), 128);
  EXPECT_EQ(w.UserHistory->item(0)->text(), QStringLiteral("word0"));

  const auto linesOf = [this](const char *name) {
    return QString::fromLatin1(readFile(name)).split(QRegularExpression(QStringLiteral("\r\n?")), Qt::SkipEmptyParts);
  };
  const QStringList before = linesOf("words.lst");
  ASSERT_EQ(before.size(), 300);
  ASSERT_TRUE(settings.write(path("Varnholt.INI")));
  EXPECT_EQ(linesOf("words.lst"), before);

  chosen = path("history_copy.lst");
  w.findChild<QPushButton *>(QStringLiteral("cmdSaveHistory"))->click();
  EXPECT_EQ(readFile("history_copy.lst").count('\r'), 128);
  EXPECT_EQ(linesOf("words.lst"), before);
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// In the special-characters window the keys go to its list, which has the
// focus: "-" and Enter take the selected character, Esc none.
TEST_F(SearchParametersTest, SpecialCharactersTakeTheirKeysFromTheList) {
  CorpusSettings settings;
  SearchParameters store;
  for (const auto &[key, expected] : {std::pair{Qt::Key_Minus, QString(QChar(0x00f0))},
                                      std::pair{Qt::Key_Return, QString(QChar(0x00f0))},
                                      std::pair{Qt::Key_Escape, QString()}}) {
    ParamsWindowServices services;
    services.driveSpecialCharacters = [key = key](frmOEME &p) {
      p.show();
      p.lstSymbols->setFocus();
      p.lstSymbols->setCurrentRow(2);
      QTest::keyClick(p.lstSymbols, key);
    };
    frmParams w(store, settings, services);
    w.LocString1->clear();
    w.findChild<QPushButton *>(QStringLiteral("cmdQFont1"))->click();
    EXPECT_EQ(w.LocString1->text(), expected) << key;
  }
}

}  // namespace
}  // namespace vh::corpus
