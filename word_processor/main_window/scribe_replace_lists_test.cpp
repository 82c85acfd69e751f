// The auto-replace and auto-correction lists of the word processor, opened
// from its own menu and key: pairs added, replaced in the active text,
// saved and read back; corrections of up to 64 characters taken into the
// tables the text corrects with as it is typed.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/platform/system/list_file.h"
#include "common/platform/system/units.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/auto_correct_list.h"
#include "common/text_windows/auto_replace_window.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/tree_file_picker.h"
#include "word_processor/core/auto_correction.h"
#include "word_processor/editing_aids/coloured_text_finder.h"
#include "word_processor/editing_aids/find_string_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeReplaceListsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmAutoReplace::setRunner({});
    frmAutoCorr::setRunner({});
    setListFileChooser({});
    ScribeTest::TearDown();
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  QAction *menuItem(const char *name) {
    for (QObject *o : {static_cast<QObject *>(active()), static_cast<QObject *>(main.get())})
      if (QAction *a = o->findChild<QAction *>(QLatin1String(name))) return a;
    return nullptr;
  }
};

TEST_F(ScribeReplaceListsTest, CtrlAltRReplacesThePairsInTheTextAndTheSavedListReadsBack) {
  start(writeFile(QStringLiteral("a.txt"), "teh cat and teh dog\r\n"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  const QString list = path(QStringLiteral("pairs.lst"));
  QStringList patterns;
  setListFileChooser([&](QWidget *, const QString &, const QString &pattern, const QString &, bool) {
    patterns << pattern;
    return list;
  });
  int shown = 0;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    ++shown;
    w.Text1->setText(QStringLiteral("teh"));
    w.Text2->setText(QStringLiteral("the"));
    w.cmdPutInList->click();
    w.Text1->setText(QStringLiteral("dog"));
    w.Text2->setText(QString());  // an empty string to insert is a pair too
    w.cmdPutInList->click();
    w.SelectAll();
    prompts().queueAnswer(mb::Yes);  // "Auto replace 2 forms in this text ?"
    w.cmdOk->click();
    w.cmdSave->click();
    w.cmdExit->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(shown, 1);
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("the cat and the ")));
  EXPECT_FALSE(t->text().contains(QStringLiteral("dog")));
  EXPECT_TRUE(patterns.contains(QStringLiteral("*.lst;*.cfl;*.txt;*.asc")));
  EXPECT_EQ(G().settings.text(222), list);
  QFile f(list);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<ReplacementPair> back = readReplacementList(f.readAll());
  EXPECT_EQ(back, (QList<ReplacementPair>{{QStringLiteral("teh"), QStringLiteral("the")},
                                          {QStringLiteral("dog"), QString()}}));
  // The menu item opens the same window, on the list just saved.
  int rows = -1;
  QString openCaption;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    rows = w.LV_Normalise->topLevelItemCount();
    if (auto *open = w.findChild<QAction *>(QStringLiteral("mnuLoad"))) openCaption = open->text();
    w.cmdExit->click();
  });
  QAction *item = menuItem("mnuEdit_AutoReplace");
  ASSERT_TRUE(item);
  item->trigger();
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(openCaption, QStringLiteral("&Open"));
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available")));
}

// Alt+L, the letter of the menu bar's "&List" and of the button "&Load",
// loads a list at the first press.
TEST_F(ScribeReplaceListsTest, AltLOfTheAutoReplaceWindowLoadsAList) {
  const QString list = writeFile(QStringLiteral("forms.lst"), ";\r\ncolour\r\ncolor\r\n");
  start(writeFile(QStringLiteral("a.txt"), "x\r\n"));
  ASSERT_TRUE(active());
  int asked = 0;
  setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) {
    ++asked;
    return list;
  });
  int rows = -1;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.LV_Normalise->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    rows = w.LV_Normalise->topLevelItemCount();
    w.cmdExit->click();
  });
  QAction *item = menuItem("mnuEdit_AutoReplace");
  ASSERT_TRUE(item);
  item->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(rows, 1);
}

TEST_F(ScribeReplaceListsTest, TheCorrectionMenuTakesEntriesOfUpTo64CharactersIntoTheTypingTables) {
  const QString list = writeFile(QStringLiteral("corr.lst"), "; comment\r\nteh\r\nthe\r\n\r\n");
  start(writeFile(QStringLiteral("a.txt"), "x\r\n"));
  ASSERT_TRUE(active());
  G().settings.set(52, list);
  G().settings.set(51, 0);
  const QString sixtyFour(64, QLatin1Char('a')), sixtyFive(65, QLatin1Char('b'));
  int shown = 0;
  frmAutoCorr::setRunner([&](frmAutoCorr &w) {
    ++shown;
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 1);
    const auto *caption = w.findChild<QLabel *>(QStringLiteral("lblFileList"));
    EXPECT_TRUE(caption && caption->text() == QStringLiteral("Current list ( use drop down option to choose another list )"));
    w.chkAutoCorrect->setChecked(true);
    w.cmdNewEntry->click();
    w.txtNote->setText(QStringLiteral("wrnog"));
    w.cmdPutEntry->click();
    w.txtNote->setText(sixtyFive);
    w.cmdPutCorrection->click();  // refused
    w.txtNote->setText(sixtyFour);
    w.cmdPutCorrection->click();
    prompts().queueAnswer(mb::Yes);  // "Exit although list has been altered ?"
    w.cmdExit->click();
  });
  QAction *item = menuItem("mnuFormat_AutoCorrect");
  ASSERT_TRUE(item);
  item->trigger();
  ASSERT_EQ(shown, 1);
  bool refused = false;
  for (const auto &m : prompts().messages)
    if (m.text.startsWith(QStringLiteral("This entry is longer than the limit of 64 characters"))) refused = true;
  EXPECT_TRUE(refused);
  EXPECT_EQ(G().settings.number(51), 1);
  const AutoCorrectionList &tables = autoCorrectionList();
  ASSERT_EQ(tables.wrong.size(), tables.right.size());
  const qsizetype at = tables.wrong.indexOf(QStringLiteral("wrnog"));
  ASSERT_GE(at, 0);
  EXPECT_EQ(tables.right[at], sixtyFour);
  EXPECT_EQ(tables.right[tables.wrong.indexOf(QStringLiteral("teh"))], QStringLiteral("the"));
  // Typing the wrong form and a blank corrects it.
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(t->textLength());
  QTest::keyClicks(t->editor(), QStringLiteral(" teh "));
  EXPECT_TRUE(t->text().contains(QStringLiteral(" the "))) << t->text().toStdString();
}

// The drop-down of known lists: "&Get list" adds the file to
// "VH_Scribe_AutoCorrFiles.lst", choosing an entry loads it after asking,
// and removing one rewrites the file and leaves no current list.
TEST_F(ScribeReplaceListsTest, TheKnownListsFileGrowsWithGetListAndAChosenEntryLoads) {
  const QString first = writeFile(QStringLiteral("first.lst"), "teh\r\nthe\r\n");
  const QString second = writeFile(QStringLiteral("second.lst"), "adn\r\nand\r\nwiht\r\nwith\r\n");
  writeFile(QStringLiteral("VH_Scribe_AutoCorrFiles.lst"), (first + QStringLiteral("\r\n")).toUtf8());
  start(writeFile(QStringLiteral("a.txt"), "x\r\n"));
  ASSERT_TRUE(active());
  G().settings.set(52, first);
  setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) { return second; });
  QString caption;
  int rowsAfterChoice = -1;
  frmAutoCorr::setRunner([&](frmAutoCorr &w) {
    ASSERT_TRUE(w.cboFileList);
    EXPECT_EQ(w.cboFileList->count(), 1);
    caption = w.windowTitle();
    w.cmdGetList->click();
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w.cboFileList->count(), 2);
    prompts().queueAnswer(mb::Yes);  // "Load this auto correction file:"
    w.ChooseListedFile(first);
    rowsAfterChoice = w.ListView1->topLevelItemCount();
    prompts().queueAnswer(mb::Yes);  // "Remove item from drop down list?"
    w.cboFileList->setCurrentIndex(w.cboFileList->findText(first));
    w.cmdDeleteFromFileList->click();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Item deleted. Please choose new list."));
    w.cmdExit->click();
  });
  QAction *item = menuItem("mnuFormat_AutoCorrect");
  ASSERT_TRUE(item);
  item->trigger();
  EXPECT_EQ(caption, QStringLiteral("File:  ") + first);
  EXPECT_EQ(rowsAfterChoice, 1);
  QFile known(path(QStringLiteral("VH_Scribe_AutoCorrFiles.lst")));
  ASSERT_TRUE(known.open(QIODevice::ReadOnly));
  EXPECT_EQ(known.readAll(), (second + QStringLiteral("\r\n")).toUtf8());
  EXPECT_EQ(G().settings.text(52), QString());
  EXPECT_EQ(G().settings.number(51), 1);  // "&Get list" switched correction on
}

// The file of known lists as an editor may have saved it: UTF-16 is read
// by its characters; one with a zero byte is refused, and "&Get list" then
// does not put its one name in place of the file's lines.
class ScribeKnownListsTest : public ScribeReplaceListsTest {
 protected:
  const QString knownName = QStringLiteral("VH_Scribe_AutoCorrFiles.lst");
  QString first, second;
  // The window opened from its menu on `known`; "&Get list" chooses `second`.
  // The drop-down's entries and text as it opened.
  std::pair<int, QString> openOn(const QByteArray &known) {
    first = writeFile(QStringLiteral("Grüße.lst"), "teh\r\nthe\r\n");
    second = writeFile(QStringLiteral("second.lst"), "adn\r\nand\r\n");
    writeFile(knownName, known);
    start(writeFile(QStringLiteral("a.txt"), "x\r\n"));
    G().settings.set(52, first);
    setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) { return second; });
    std::pair<int, QString> opened{-1, QString()};
    prompts().clear();
    frmAutoCorr::setRunner([&](frmAutoCorr &w) {
      if (!w.cboFileList) return;
      opened = {w.cboFileList->count(), w.cboFileList->currentText()};
      w.cmdGetList->click();
      w.cmdExit->click();
    });
    if (QAction *item = menuItem("mnuFormat_AutoCorrect")) item->trigger();
    return opened;
  }
};

TEST_F(ScribeKnownListsTest, AKnownListsFileSavedAsUtf16IsReadByItsCharacters) {
  QByteArray wide("\xff\xfe");
  for (const QChar c : QStringLiteral("%1\r\n").arg(path(QStringLiteral("Grüße.lst"))))
    wide += char(c.unicode() & 0xff), wide += char(c.unicode() >> 8);
  const auto [listed, shown] = openOn(wide);
  EXPECT_EQ(listed, 1);
  EXPECT_EQ(shown, first);
  EXPECT_EQ(splitListLines(readFile(knownName)), QStringList({first, second}));
}

TEST_F(ScribeKnownListsTest, AKnownListsFileThatIsNoListIsNotWrittenOverByGetList) {
  const QByteArray binary = QByteArray("one.lst\r\ntwo") + QByteArray(1, '\0') + QByteArray("\r\n");
  const auto [listed, shown] = openOn(binary);
  EXPECT_EQ(listed, 0);
  EXPECT_EQ(readFile(knownName), binary);
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Can't open file: ") + path(knownName));
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Cannot save this file :")));
}

// "&Get list" of a list that cannot be read whole, a UTF-16 list cut short
// inside a character or a named pipe, says so in an error box; the rows
// shown and the list they came from stay, and neither file is written.
TEST_F(ScribeReplaceListsTest, GetListOfAListNotReadWholeSaysSoAndKeepsTheListShown) {
  const QString first = writeFile(QStringLiteral("first.lst"), "teh\r\nthe\r\n");
  QByteArray cut("\xff\xfe");
  for (const QChar c : QStringLiteral("adn\r\nand\r\n")) cut += char(c.unicode() & 0xff), cut += char(c.unicode() >> 8);
  cut.chop(1);
  const QString shortList = writeFile(QStringLiteral("cut.lst"), cut);
  const QString pipe = path(QStringLiteral("pipe.lst"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  start(writeFile(QStringLiteral("a.txt"), "x\r\n"));
  ASSERT_TRUE(active());
  G().settings.set(52, first);
  for (const QString &chosen : {shortList, pipe}) {
    SCOPED_TRACE(chosen.toStdString());
    setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) { return chosen; });
    prompts().clear();
    int rows = -1;
    QString caption;
    frmAutoCorr::setRunner([&](frmAutoCorr &w) {
      w.cmdGetList->click();
      rows = w.ListView1->topLevelItemCount();
      caption = w.windowTitle();
      w.cmdExit->click();
    });
    menuItem("mnuFormat_AutoCorrect")->trigger();
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Can't open file: ") + chosen);
    EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(caption, QStringLiteral("File:  ") + first);
    EXPECT_EQ(G().settings.text(52), first);
    EXPECT_EQ(autoCorrectionList().wrong, QStringList{QStringLiteral("teh")});
  }
  EXPECT_EQ(readFile(QStringLiteral("cut.lst")), cut);
  EXPECT_EQ(readFile(QStringLiteral("first.lst")), QByteArray("teh\r\nthe\r\n"));
}

// Choosing another known list over rows altered and not saved names the
// alteration in the question; No keeps the rows, Yes reads the chosen list.
TEST_F(ScribeReplaceListsTest, ChoosingAKnownListOverAnAlteredListWarnsBeforeLoading) {
  const QString first = writeFile(QStringLiteral("first.lst"), "teh\r\nthe\r\n");
  const QString second = writeFile(QStringLiteral("second.lst"), "adn\r\nand\r\nwiht\r\nwith\r\nhte\r\nthe\r\n");
  writeFile(QStringLiteral("VH_Scribe_AutoCorrFiles.lst"), (first + QStringLiteral("\r\n") + second + QStringLiteral("\r\n")).toUtf8());
  start(writeFile(QStringLiteral("a.txt"), "x\r\n"));
  ASSERT_TRUE(active());
  G().settings.set(52, first);
  const QString warning = QStringLiteral("\r\n\r\nWarning! List has been altered.");
  QStringList questions;
  int rowsKept = -1, rowsLoaded = -1;
  frmAutoCorr::setRunner([&](frmAutoCorr &w) {
    ASSERT_TRUE(w.cboFileList);
    ASSERT_EQ(w.cboFileList->count(), 2);
    // Unaltered: the plain question.
    prompts().queueAnswer(mb::No);
    Q_EMIT w.cboFileList->activated(w.cboFileList->findText(second));
    questions << prompts().messages.last().text;
    w.cmdNewEntry->click();
    const int rows = w.ListView1->topLevelItemCount();
    prompts().queueAnswer(mb::No);
    Q_EMIT w.cboFileList->activated(w.cboFileList->findText(second));
    questions << prompts().messages.last().text;
    rowsKept = w.ListView1->topLevelItemCount() == rows ? rows : -1;
    prompts().queueAnswer(mb::Yes);
    Q_EMIT w.cboFileList->activated(w.cboFileList->findText(second));
    questions << prompts().messages.last().text;
    rowsLoaded = w.ListView1->topLevelItemCount();
    w.cmdExit->click();
  });
  QAction *item = menuItem("mnuFormat_AutoCorrect");
  ASSERT_TRUE(item);
  item->trigger();
  const QString asked = QStringLiteral("Load this auto correction file:\r\n\r\n") + second;
  ASSERT_EQ(questions.size(), 3);
  EXPECT_EQ(questions[0], asked);
  EXPECT_EQ(questions[1], asked + warning);
  EXPECT_EQ(questions[2], asked + warning);
  EXPECT_EQ(rowsKept, 2);
  EXPECT_EQ(rowsLoaded, 3);
}

// The word processor's form of the list: its captions and menu bar, a note
// put into an empty list making the first row, "&Save list" leaving the
// window open, and its place and entry column kept (lines 1146 to 1150);
// without a list file correction while typing goes off.
TEST_F(ScribeReplaceListsTest, TheCorrectionWindowsOwnFormKeepsItsPlaceAndStaysOpenAfterASave) {
  start(writeFile(QStringLiteral("a.txt"), "x\r\n"));
  ASSERT_TRUE(active());
  G().settings.set(52, path(QStringLiteral("missing.lst")));
  G().settings.set(51, 1);
  G().settings.set(1146, 1500);
  G().settings.set(1147, 1200);
  G().settings.set(1148, 9000);
  G().settings.set(1149, 7000);
  G().settings.set(1150, 2400);
  const QString saved = path(QStringLiteral("saved.lst"));
  setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) { return saved; });
  QStringList captions;
  bool offAtStart = false, openAfterSave = false;
  int rows = -1, column = -1;
  frmAutoCorr::setRunner([&](frmAutoCorr &w) {
    offAtStart = !w.chkAutoCorrect->isChecked();
    for (QPushButton *b : {w.cmdNewEntry, w.cmdDeleteEntry, w.cmdPutEntry, w.cmdPutCorrection}) captions << b->text();
    for (const char *name : {"mnuGetList", "mnuSaveList", "mnuExit"})
      if (auto *a = w.findChild<QAction *>(QLatin1String(name))) captions << a->text();
    w.show();
    QApplication::processEvents();
    column = w.ListView1->columnWidth(0);
    w.txtNote->setText(QStringLiteral("teh"));
    w.cmdPutEntry->click();
    w.txtNote->setText(QStringLiteral("the"));
    w.cmdPutCorrection->click();
    rows = w.ListView1->topLevelItemCount();
    w.findChild<QAction *>(QStringLiteral("mnuSaveList"))->trigger();
    openAfterSave = w.result() == 0 && !w.altered;
    w.ListView1->setColumnWidth(0, 150);
    w.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
  });
  QAction *item = menuItem("mnuFormat_AutoCorrect");
  ASSERT_TRUE(item);
  item->trigger();
  frmAutoCorr::setRunner({});
  EXPECT_TRUE(offAtStart);
  EXPECT_EQ(captions, (QStringList{QStringLiteral("&New item"), QStringLiteral("&Delete item in grid"),
                                   QStringLiteral("=>  &Entry cell"), QStringLiteral("=>  &Correction cell"),
                                   QStringLiteral("&Get list"), QStringLiteral("&Save list"), QStringLiteral("E&xit")}));
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(column, twipsToPixels(2400));
  EXPECT_TRUE(openAfterSave);
  EXPECT_EQ(readFile("saved.lst"), QByteArray("teh\r\nthe\r\n\r\n"));
  EXPECT_EQ(G().settings.number(1150), pixelsToTwips(150));
  EXPECT_GT(G().settings.number(1148), 0);
}

// A last word of the list without its correction is typed as it is: it
// corrects to nothing, and correcting to nothing would delete it.
TEST_F(ScribeReplaceListsTest, AListedWordWithoutItsCorrectionStaysAsTyped) {
  const QString list = writeFile(QStringLiteral("corr.lst"), "teh\r\nthe\r\ncolour\r\n");
  QByteArray settings;
  for (int i = 1; i <= 1245; ++i)
    settings += (i == 51 ? QByteArray("1") : i == 52 ? list.toUtf8() : QByteArray()) + "\r\n";
  writeFile(kSettingsFileName, settings);
  start(writeFile(QStringLiteral("a.txt"), "x\r\n"));
  ASSERT_TRUE(active());
  ASSERT_EQ(autoCorrectionList().wrong, (QStringList{QStringLiteral("teh"), QStringLiteral("colour")}));
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(1);
  QTest::keyClicks(t->editor(), QStringLiteral(" colour teh "));
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("x colour the "))) << t->text().toStdString();
}

// The list read at start-up in each form an editor saves it in: the words
// and corrections come out as the user wrote them, umlauts, ß, the Turkish
// dotted capital I and characters beyond the basic plane included.
TEST_F(ScribeReplaceListsTest, TheListReadAtStartUpKeepsItsCharactersInEveryEncoding) {
  const QString words = QString::fromUtf8(";Kommentar\r\nstrase\r\nStraße\r\n\r\nistanbul\r\nİstanbul\r\nlachen\r\n😀\r\n");
  const auto utf16 = [&words](bool big) {
    QByteArray b(big ? "\xFE\xFF" : "\xFF\xFE", 2);
    for (const QChar c : words) {
      const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
      b += big ? QByteArray{&hi, 1} + QByteArray{&lo, 1} : QByteArray{&lo, 1} + QByteArray{&hi, 1};
    }
    return b;
  };
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"utf8", words.toUtf8()},
      {"bom", QByteArray("\xEF\xBB\xBF") + words.toUtf8()},
      {"lf", QString(words).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8()},
      {"cr", QString(words).replace(QStringLiteral("\r\n"), QStringLiteral("\r")).toUtf8()},
      {"utf16le", utf16(false)},
      {"utf16be", utf16(true)},
  };
  for (const Case &c : cases) {
    const QString list = writeFile(QStringLiteral("corr-%1.lst").arg(QLatin1String(c.name)), c.bytes);
    G().settings.set(51, 1);
    G().settings.set(52, list);
    autoCorrectionList() = {};
    LoadAutoCorrectionList(0);
    EXPECT_EQ(autoCorrectionList().wrong,
              (QStringList{QStringLiteral("strase"), QStringLiteral("istanbul"), QStringLiteral("lachen")}))
        << c.name;
    EXPECT_EQ(autoCorrectionList().right,
              (QStringList{QString::fromUtf8("Straße"), QString::fromUtf8("İstanbul"), QString::fromUtf8("😀")}))
        << c.name;
  }
  // A Windows-1252 list: its umlauts and ß as the code page has them.
  const QString ansi = writeFile(QStringLiteral("corr-ansi.lst"), "strase\r\nStra\xDF" "e\r\naerger\r\n\xC4rger\r\n");
  G().settings.set(52, ansi);
  LoadAutoCorrectionList(0);
  EXPECT_EQ(autoCorrectionList().right, (QStringList{QString::fromUtf8("Straße"), QString::fromUtf8("Ärger")}));
}

// Saving the list over the file it came from keeps what the grid does not
// show: the comment lines and a last word without its correction.
TEST_F(ScribeReplaceListsTest, SavingTheListOverItsFileKeepsItsCommentsAndItsLastWord) {
  const QString list =
      writeFile(QStringLiteral("corr.lst"), "; my corrections\r\nteh\r\nthe\r\n; names\r\ncolour\r\n");
  start(writeFile(QStringLiteral("a.txt"), "x\r\n"));
  ASSERT_TRUE(active());
  G().settings.set(52, list);
  G().settings.set(51, 1);
  setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) { return list; });
  int shown = 0;
  frmAutoCorr::setRunner([&](frmAutoCorr &w) {
    ++shown;
    w.cmdNewEntry->click();
    w.txtNote->setText(QStringLiteral("adn"));
    w.cmdPutEntry->click();
    w.txtNote->setText(QStringLiteral("and"));
    w.cmdPutCorrection->click();
    w.cmdSaveList->click();
    w.cmdExit->click();
  });
  QAction *item = menuItem("mnuFormat_AutoCorrect");
  ASSERT_TRUE(item);
  item->trigger();
  ASSERT_EQ(shown, 1);
  QFile f(list);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  const AutoCorrectListRest rest = autoCorrectListRest(bytes);
  EXPECT_EQ(rest.comments, (QStringList{QStringLiteral("; my corrections"), QStringLiteral("; names")}));
  EXPECT_EQ(rest.unpaired, QStringLiteral("colour"));
  EXPECT_EQ(parseAutoCorrectList(bytes), (AutoCorrectPairs{{QStringLiteral("teh"), QStringLiteral("the")},
                                                           {QStringLiteral("adn"), QStringLiteral("and")}}));
}

// A list or a text the find windows save is never written over the file of
// a text open in the program: that text is its window's to save.
TEST_F(ScribeReplaceListsTest, NoSaveOfTheFindWindowsWritesOverAnOpenText) {
  const QByteArray kept = "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}teh {\\cf1 red}\\par}";
  const QString doc = writeFile(QStringLiteral("open doc.rtf"), kept);
  start(doc);
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) { return doc; });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText(QStringLiteral("open doc.rtf"));
    p.Accept();
  });
  frmAskOverwrite::setRunner([](frmAskOverwrite &p) { p.cmdYes->click(); });
  QStringList refused;
  const auto said = [&](const char *window) {
    for (const auto &m : prompts().messages)
      if (m.text.startsWith(QStringLiteral("This file is open in another window:"))) refused << QLatin1String(window);
    prompts().clear();
  };
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    w.Text1->setText(QStringLiteral("teh"));
    w.Text2->setText(QStringLiteral("the"));
    w.cmdPutInList->click();
    w.cmdSave->click();
    said("auto-replace");
    w.altered = false;
    w.cmdExit->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  frmAutoCorr::setRunner([&](frmAutoCorr &w) {
    w.cmdNewEntry->click();
    w.txtNote->setText(QStringLiteral("teh"));
    w.cmdPutEntry->click();
    w.txtNote->setText(QStringLiteral("the"));
    w.cmdPutCorrection->click();
    w.cmdSaveList->click();
    said("auto-correct");
    w.altered = false;
    w.cmdExit->click();
  });
  ASSERT_TRUE(menuItem("mnuFormat_AutoCorrect"));
  menuItem("mnuFormat_AutoCorrect")->trigger();
  frmFindString::setRunner([&](frmFindString &f) {
    f.txtFindString->setText(QStringLiteral("teh"));
    f.mnuFind_Click();
    prompts().queueAnswer(mb::Yes);  // the picker's "Overwrite disk version of this file ?"
    f.mnuSave_Click();
    said("find history");
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Search")));
  t->setSelStart(0);
  frmFindColouredText::setRunner([&](frmFindColouredText &w) {
    w.optFore->click();
    w.txtColourFore->setText(QStringLiteral("255"));
    w.txtColourBack->setText(QStringLiteral("-1"));
    w.cmdYes->click();
    prompts().queueAnswer(mb::Yes);  // "... Proceed now?"
    w.cmdGetText->click();
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    prompts().clear();
    w.cmdSaveList->click();
    said("coloured list");
    w.chkCopyTargetToText->setChecked(true);
    prompts().queueAnswer(mb::Yes);  // "... Proceed now?"
    prompts().queueAnswer(mb::No);   // "Confirm each copy of coloured find?"
    w.cmdGetText->click();
    prompts().clear();
    w.mnuSaveText_Click();
    said("coloured text");
    prompts().queueAnswer(mb::Yes);  // "Close window? ..."
    w.cmdExit->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_Y, Qt::ShiftModifier | Qt::AltModifier);
  frmGetFileFromTree::setRunner({});
  frmAskOverwrite::setRunner({});
  frmFindString::setRunner({});
  frmFindColouredText::setRunner({});
  EXPECT_EQ(refused, (QStringList{QStringLiteral("auto-replace"), QStringLiteral("auto-correct"),
                                  QStringLiteral("find history"), QStringLiteral("coloured list"),
                                  QStringLiteral("coloured text")}));
  QFile f(doc);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), kept);
}

// A word corrected as it is ended changes that word alone: the delimiter
// typed still takes the place of a selection behind the word, after
// umlauts and a character beyond the basic plane, and undo takes the
// correction back.
TEST_F(ScribeReplaceListsTest, ACorrectionAsTypedChangesTheWordAloneAndTheSelectionGoes) {
  const QString list = writeFile(QStringLiteral("corr.lst"), "teh\r\nthe\r\n\xC3\xA4" "ber\r\n\xC3\xBC" "ber\r\n");
  QByteArray settings;
  for (int i = 1; i <= 1245; ++i)
    settings += (i == 51 ? QByteArray("1") : i == 52 ? list.toUtf8() : QByteArray()) + "\r\n";
  writeFile(kSettingsFileName, settings);
  start(writeFile(QStringLiteral("a.txt"), "\xC3\xA4 \xF0\x9F\x98\x80 tehXYZ end\r\n"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  // "\u00e4 \U0001F600 teh" is seven positions; "XYZ" selected behind it.
  t->setSelStart(7);
  t->setSelLength(3);
  ASSERT_EQ(t->selText(), QStringLiteral("XYZ"));
  QTest::keyClick(t->editor(), Qt::Key_Space, Qt::NoModifier);
  EXPECT_EQ(t->text(), QStringLiteral("\u00e4 \U0001F600 the  end\r\n")) << t->text().toStdString();
  EXPECT_EQ(t->selStart(), 8);
  EXPECT_EQ(t->selLength(), 0);
  t->setSelStart(t->textLength());
  t->setSelText(QStringLiteral("x \u00e4ber"));
  QTest::keyClick(t->editor(), Qt::Key_Space, Qt::NoModifier);
  EXPECT_EQ(t->text(), QStringLiteral("\u00e4 \U0001F600 the  end\r\nx \u00fcber ")) << t->text().toStdString();
  // Undo gives the word back as it was typed.
  t->editor()->undo();
  EXPECT_EQ(t->text(), QStringLiteral("\u00e4 \U0001F600 the  end\r\nx \u00e4ber")) << t->text().toStdString();
}

// A confirmed run asks at each find with the form and its replacement,
// replaces the answered Yes alone, and its counter counts each replacement.
TEST_F(ScribeReplaceListsTest, AConfirmedRunCountsEachReplacementAsItGoes) {
  start(writeFile(QStringLiteral("a.txt"), "\xC3\xA4 cat, cat and Cat\r\n"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  QString counter;
  QStringList asked;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    w.Text1->setText(QStringLiteral("cat"));
    w.Text2->setText(QStringLiteral("dog"));
    w.cmdPutInList->click();
    w.SelectAll();
    w.chkConfirmAutoReplace->setChecked(true);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    for (const auto &m : prompts().messages) asked << m.text;
    counter = w.lblNormalCounter->text();
    w.altered = false;
    w.cmdExit->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("\u00e4 dog, cat and dog\r\n"));
  EXPECT_EQ(counter, QStringLiteral("1 of 1  (2)"));
  ASSERT_EQ(asked.size(), 4);
  EXPECT_EQ(asked[0], QStringLiteral("Replace this form ?\r\n\r\nInput    cat\r\n\r\nOutput  dog\r\n\r\n"));
  EXPECT_EQ(asked[3], QStringLiteral("2 strings replaced.\r\n"));
}

// A replaced word at the start of a footnote's text or of a field stays
// inside the note or the field, with or without a question at each find.
TEST_F(ScribeReplaceListsTest, AReplacementStaysInsideTheFootnoteOrFieldItReplacedIn) {
  start();
  for (const bool confirm : {false, true}) {
    DocumentWindow *doc = openWritten(confirm ? "asked.rtf" : "unasked.rtf",
                                      "{\\rtf1\\ansi one{\\super\\chftn{\\footnote\\pard\\plain{\\super\\chftn} zebra note}} two }");
    ASSERT_TRUE(doc);
    TextControl *t = doc->TXTextControl1;
    t->setSelStart(t->textLength());
    const int field = t->fieldInsert(QStringLiteral("zebra field"));
    ASSERT_GT(field, 0);
    t->setSelStart(0);
    frmAutoReplace::setRunner([&](frmAutoReplace &w) {
      w.Text1->setText(QStringLiteral("zebra"));
      w.Text2->setText(QStringLiteral("horse"));
      w.cmdPutInList->click();
      w.SelectAll();
      w.chkConfirmAutoReplace->setChecked(confirm);
      prompts().queueAnswer(mb::Yes);
      prompts().queueAnswer(mb::Yes);
      w.cmdOk->click();
      w.altered = false;
      w.cmdExit->click();
    });
    QTest::keyClick(t->editor(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(t->footnoteText(1).contains(QStringLiteral("horse note"))) << confirm << t->footnoteText(1).toStdString();
    t->setFieldCurrent(field);
    EXPECT_EQ(t->fieldText(), QStringLiteral("horse field")) << confirm;
  }
}

// The correction window's menu letters run their commands at the first
// press: Alt+G asks for a list, Alt+X closes the window.
TEST_F(ScribeReplaceListsTest, TheCorrectionWindowsMenuLettersRunTheirCommands) {
  start(writeFile(QStringLiteral("a.txt"), "x\r\n"));
  ASSERT_TRUE(active());
  QStringList asked;
  setListFileChooser([&](QWidget *, const QString &title, const QString &, const QString &, bool) {
    asked << title;
    return QString();
  });
  bool closed = false;
  frmAutoCorr::setRunner([&](frmAutoCorr &w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtNote->setFocus();
    QTest::keyClick(w.txtNote, Qt::Key_G, Qt::AltModifier);
    w.txtNote->setFocus();
    QTest::keyClick(w.txtNote, Qt::Key_X, Qt::AltModifier);
    closed = QTest::qWaitFor([&] { return !w.isVisible(); }, 1000);
    if (!closed) w.cmdExit->click();
  });
  ASSERT_TRUE(menuItem("mnuFormat_AutoCorrect"));
  menuItem("mnuFormat_AutoCorrect")->trigger();
  EXPECT_EQ(asked, QStringList{QStringLiteral("Get \"Auto Correct\" list from disk")});
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace vh::scribe
