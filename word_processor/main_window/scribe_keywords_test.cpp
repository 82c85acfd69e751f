// VH_Scribe's keywords window (Ctrl+Shift+K), keyword entry (Ctrl+Alt+K)
// and lines collected from a text (Alt+Shift+F3), driven through the
// document window's keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "common/core/control_helpers.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/first_lines_window.h"
#include "common/text_windows/keywords_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeKeywordsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmKeywordEntry::setRunner({});
    frmKeyWords::setRunner({});
    setTextWindowPicker({});
    setColourDialog(nullptr);
    if (frmKeyWords::loaded()) delete frmKeyWords::loaded();
    if (frmGetFirstLines::loaded()) delete frmGetFirstLines::loaded();
    test::ScribeTest::TearDown();
  }
  TextControl *startWith(const char *content) {
    start(writeFile(QStringLiteral("a.txt"), content));
    return active() ? active()->TXTextControl1 : nullptr;
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  QString lastMessage() const { return prompts().messages.isEmpty() ? QString() : prompts().messages.back().text; }
  static QStringList listed(const QListWidget *l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }
};

TEST_F(ScribeKeywordsTest, CtrlShiftKGathersNumbersAndUnmarksKeywordsInTheTextBesideIt) {
  TextControl *t = startWith("[[boat]] and [[7. quay]] and [[net]]");
  ASSERT_TRUE(t);
  G().settings.set(101, QStringLiteral("[["));
  G().settings.set(102, QStringLiteral("]]"));
  t->setSelStart(3);
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  frmKeyWords *w = frmKeyWords::loaded();
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->txtBegin->text(), QStringLiteral("[["));
  // From the caret on: the first keyword is behind it.
  w->cmdGather->click();
  EXPECT_EQ(listed(w->lstKeyWords), (QStringList{"7. quay", "net"}));
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" No. of keywords:   2"));
  EXPECT_EQ(t->selStart(), 0);
  // A click goes to the keyword's beginning marker; Del takes it off the list only.
  w->lstKeyWords->setCurrentRow(1);
  Q_EMIT w->lstKeyWords->itemClicked(w->lstKeyWords->item(1));
  EXPECT_EQ(t->selStart(), 29);
  QTest::keyClick(w->lstKeyWords, Qt::Key_Delete);
  EXPECT_EQ(listed(w->lstKeyWords), (QStringList{"7. quay"}));

  t->setSelStart(0);
  w->cmdNumberKeywords->click();
  EXPECT_EQ(t->text(), QStringLiteral("[[1. boat]] and [[2. quay]] and [[3. net]]"));
  EXPECT_EQ(lastMessage(), QStringLiteral("Keywords (re-)numbered:  3"));
  EXPECT_EQ(SlotOf(active())->Altered, -1);

  // Within a selection only the keywords wholly inside lose their markers.
  t->setSelStart(0);
  t->setSelLength(20);
  w->cmdRemoveMarkers->click();
  EXPECT_EQ(t->text(), QStringLiteral("1. boat and [[2. quay]] and [[3. net]]"));
  EXPECT_EQ(lastMessage(), QStringLiteral("Markers removed for keywords:  1"));

  // Deleting with questions: No, then Yes.
  t->setSelStart(0);
  t->setSelLength(0);
  prompts().queueAnswer(mb::Yes);  // confirm each
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::Yes);
  w->cmdDelete->click();
  EXPECT_TRUE(w->chkConfirmEachInstance->isChecked());
  EXPECT_EQ(t->text(), QStringLiteral("1. boat and [[2. quay]] and "));
  EXPECT_EQ(lastMessage(), QStringLiteral(" No. of deletions: 1"));

  // Black is a keyword colour like any other.
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0, 0, 0)); });
  G().settings.set(707, 255);
  w->cmdKWForeColour->click();
  EXPECT_EQ(G().settings.number(707), 0);
  w->cmdExit->click();
}

TEST_F(ScribeKeywordsTest, MissingMarkersAreSaidAndTheSavedListIsWholeWithTheFileName) {
  TextControl *t = startWith("<a> x </a> <b>");
  ASSERT_TRUE(t);
  G().settings.set(101, QStringLiteral("<a>"));
  G().settings.set(102, QString());
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  frmKeyWords *w = frmKeyWords::loaded();
  ASSERT_TRUE(w);
  w->cmdNumberKeywords->click();
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Beginning and End markers must be entered first !")));
  EXPECT_EQ(t->text(), QStringLiteral("<a> x </a> <b>"));
  w->txtEnd->setText(QStringLiteral("</A>"));
  EXPECT_EQ(G().settings.text(102), QStringLiteral("</A>"));
  w->cmdGather->click();
  w->cmdSelectAll->click();
  const QString out = path(QStringLiteral("keywords.lst"));
  setTextWindowPicker([&](const TextWindowPick &p) {
    EXPECT_EQ(p.title, QStringLiteral("Specify a name for keyword list file"));
    return std::optional<QString>(out);
  });
  prompts().queueAnswer(mb::Yes);
  w->cmdDiskSave->click();
  EXPECT_EQ(readFile(QStringLiteral("keywords.lst")), QByteArray("x\r\na.txt\r\n"));
  // With the standard file dialog chosen (line 39) the system's dialog asks.
  G().settings.set(39, 1);
  setTextWindowPicker([&](const TextWindowPick &p) {
    EXPECT_TRUE(p.commonDialog);
    EXPECT_EQ(p.title, QStringLiteral("Specify a name for keyword list file"));
    return std::optional<QString>(path(QStringLiteral("keywords2.lst")));
  });
  prompts().queueAnswer(mb::No);
  w->cmdDiskSave->click();
  EXPECT_EQ(readFile(QStringLiteral("keywords2.lst")), QByteArray("x\r\n"));
  G().settings.set(39, 0);
  // A file that cannot be written is said; nothing else is lost.
  setTextWindowPicker([&](const TextWindowPick &) { return std::optional<QString>(path(QStringLiteral("keywords.lst/x"))); });
  prompts().queueAnswer(mb::No);
  w->cmdDiskSave->click();
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("The file could not be saved:")));
}

TEST_F(ScribeKeywordsTest, CtrlAltKPutsTheKeywordBetweenTheMarkersBehindTheSelection) {
  TextControl *t = startWith("the harbour  wall");
  ASSERT_TRUE(t);
  G().settings.set(101, QStringLiteral("{"));
  G().settings.set(102, QStringLiteral("}"));
  writeFile(QStringLiteral("words.lst"), "  pier \r\n\r\nquay\r\n");
  G().settings.set(1113, path(QStringLiteral("words.lst")));
  t->setSelStart(4);
  t->setSelLength(9);  // "harbour  "
  int settingsShown = 0;
  frmKeyWords::setRunner([&](frmKeyWords &k) {
    ++settingsShown;
    EXPECT_TRUE(k.settingsOnly);
    k.cmdGather->click();
    EXPECT_EQ(PromptRecorder::current().messages.back().text, QStringLiteral("Option not available now."));
    k.cmdExit->click();
  });
  frmKeywordEntry::setRunner([&](frmKeywordEntry &e) {
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Enter keyword to add to text at current position"));
    EXPECT_EQ(e.txtKeyword->text(), QStringLiteral("harbour"));
    EXPECT_EQ(listed(e.lstKeywords), (QStringList{"pier", "", "quay"}));
    e.cmdParameters->click();
    e.lstKeywords->setCurrentRow(2);
    e.cmdListItemToLine->click();
    e.cmdAccept->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(settingsShown, 1);
  EXPECT_EQ(t->text(), QStringLiteral("the harbour{quay}  wall"));
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  // Without an end marker nothing goes in, and that is said.
  G().settings.set(102, QString());
  frmKeywordEntry::setRunner([](frmKeywordEntry &e) {
    e.txtKeyword->setText(QStringLiteral("pier"));
    e.cmdAccept->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("the harbour{quay}  wall"));
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Beginning and End markers must be entered first !")));
}

TEST_F(ScribeKeywordsTest, GettingAnotherListOffersTheAlteredOneFirstAndNeverOverTheFileToRead) {
  TextControl *t = startWith("the harbour wall");
  ASSERT_TRUE(t);
  G().settings.set(101, QStringLiteral("{"));
  G().settings.set(102, QStringLiteral("}"));
  writeFile(QStringLiteral("words.lst"), "pier\r\n");
  writeFile(QStringLiteral("other.lst"), "quay\r\nmole\r\n");
  G().settings.set(1113, path(QStringLiteral("words.lst")));
  QStringList asked;  // what each file choice proposed, and for what
  frmKeywordEntry::setRunner([&](frmKeywordEntry &e) {
    e.txtKeyword->setText(QStringLiteral("jetty"));
    e.cmdKeywordToList->click();
    setTextWindowPicker([&](const TextWindowPick &p) {
      asked << (p.save ? QStringLiteral("save ") : QStringLiteral("open ")) + p.proposed;
      return std::optional<QString>(path(p.save ? QStringLiteral("words.lst") : QStringLiteral("other.lst")));
    });
    prompts().queueAnswer(mb::Yes);  // save the altered list
    e.cmdLoadList->click();
    EXPECT_EQ(listed(e.lstKeywords), (QStringList{"quay", "mole"}));
    e.cmdReject->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  // The altered list went to its own file, offered before the next was chosen.
  EXPECT_EQ(asked, (QStringList{"save " + path(QStringLiteral("words.lst")), "open " + path(QStringLiteral("words.lst"))}));
  EXPECT_EQ(readFile(QStringLiteral("words.lst")), QByteArray("pier\r\njetty\r\n"));
  EXPECT_EQ(readFile(QStringLiteral("other.lst")), QByteArray("quay\r\nmole\r\n"));
  EXPECT_EQ(G().settings.text(1113), path(QStringLiteral("other.lst")));
}

// A picture chosen under "All files" is no list of keywords: nothing of it is
// taken, and the list saved afterwards (which proposes that very file) is
// never written over it.
TEST_F(ScribeKeywordsTest, AFileThatIsNoListOfKeywordsIsRefusedAndNeverSavedOver) {
  TextControl *t = startWith("the harbour wall");
  ASSERT_TRUE(t);
  G().settings.set(101, QStringLiteral("{"));
  G().settings.set(102, QStringLiteral("}"));
  const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  writeFile(QStringLiteral("picture.lst"), picture);
  QStringList messages;
  frmKeywordEntry::setRunner([&](frmKeywordEntry &e) {
    setTextWindowPicker([&](const TextWindowPick &) { return std::optional<QString>(path(QStringLiteral("picture.lst"))); });
    prompts().clear();
    e.cmdLoadList->click();
    EXPECT_EQ(e.lstKeywords->count(), 0);
    e.txtKeyword->setText(QStringLiteral("jetty"));
    e.cmdKeywordToList->click();
    prompts().queueAnswer(mb::Yes);  // save the altered list
    e.cmdReject->click();
    for (const auto &m : prompts().messages) messages << m.text;
  });
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_GE(messages.size(), 2);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("The file holds NUL bytes: it is not a list of keywords.")));
  EXPECT_TRUE(messages.back().contains(QStringLiteral("could not be read when it was opened"))) << messages.back().toStdString();
  EXPECT_EQ(readFile(QStringLiteral("picture.lst")), picture);
}

TEST_F(ScribeKeywordsTest, AltShiftF3CollectsShortParagraphsAndLinesWithTheInitialString) {
  TextControl *t = startWith("\xA7" "1Harbour\r\n\r\nThe boats lay in the harbour all winter long, waiting for spring.\r\n"
                             "Q: why?\r\nQ: when");
  ASSERT_TRUE(t);
  G().settings.set(17, QString::fromUtf8("\u00A7"));
  QTest::keyClick(t->editor(), Qt::Key_F3, Qt::AltModifier | Qt::ShiftModifier);
  frmGetFirstLines *w = frmGetFirstLines::loaded();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->lstFirstLines->topLevelItemCount(), 0);  // nothing until asked
  w->optFirstLines->setChecked(true);
  w->txtMaxSinglleLineLength->setText(QStringLiteral("2000"));
  w->cmdRefresh->click();
  EXPECT_EQ(w->txtMaxSinglleLineLength->text(), QStringLiteral("48"));
  ASSERT_EQ(w->lstFirstLines->topLevelItemCount(), 3);
  EXPECT_EQ(w->lstFirstLines->topLevelItem(0)->text(0), QStringLiteral("Harbour"));
  EXPECT_EQ(w->lines[0].text, QStringLiteral("Harbour\r\n"));
  EXPECT_EQ(w->txtGridLines->text(), QStringLiteral("3"));
  w->lstFirstLines->setCurrentItem(w->lstFirstLines->topLevelItem(0));
  w->cmdGoto->click();
  EXPECT_EQ(t->selText(), QStringLiteral("Harbour"));
  // Saving with nothing selected is said; nothing is written.
  w->lstFirstLines->clearSelection();
  int picks = 0;
  setTextWindowPicker([&](const TextWindowPick &) {
    ++picks;
    return std::optional<QString>(path(QStringLiteral("lines.lst")));
  });
  ASSERT_TRUE(w->runMenuCommand(QStringLiteral("mnuSaveList")));
  EXPECT_EQ(picks, 0);
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("nothing to save")));
  w->cmdSelectAll->click();
  ASSERT_TRUE(w->runMenuCommand(QStringLiteral("mnuSaveList")));
  EXPECT_EQ(readFile(QStringLiteral("lines.lst")), QByteArray("Harbour\r\nQ: why?\r\nQ: when"));
  EXPECT_EQ(lastMessage(), QStringLiteral("3 items save to file: \r\n\r\n") + path(QStringLiteral("lines.lst")));

  // The initial string: the last line without a line end is collected too.
  w->optInitialString->setChecked(true);
  EXPECT_EQ(G().settings.number(520), 1);
  w->txtInitialString->setText(QStringLiteral("Q:"));
  w->cmdRefresh->click();
  ASSERT_EQ(w->lstFirstLines->topLevelItemCount(), 2);
  EXPECT_EQ(w->lines[1].text, QStringLiteral("\nQ: when"));
  EXPECT_TRUE(w->pane->isVisibleTo(w));
  EXPECT_EQ(w->pane->text(), QStringLiteral("Q: why?\r\nQ: when\r\n\r\n"));
  EXPECT_EQ(G().settings.text(1045), QStringLiteral("Q:"));
  // "&Clip" joins the entries as collected (each with the line feed before
  // it) and shows the clipboard viewer; "Save &text" writes the pane.
  const int viewers = clipboardViewerShown;
  w->cmdSelectAll->click();
  w->cmdClip->click();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("\nQ: why?\r\nQ: when"));
  EXPECT_EQ(clipboardViewerShown, viewers + 1);
  setTextWindowPicker([&](const TextWindowPick &) { return std::optional<QString>(path(QStringLiteral("pane.rtf"))); });
  ASSERT_TRUE(w->runMenuCommand(QStringLiteral("mnuSaveText")));
  EXPECT_TRUE(readFile(QStringLiteral("pane.rtf")).startsWith("{\\rtf"));
  EXPECT_TRUE(readFile(QStringLiteral("pane.rtf")).contains("Q: when"));
  // An empty initial string is said.
  w->txtInitialString->clear();
  w->cmdRefresh->click();
  EXPECT_EQ(lastMessage(), QStringLiteral("No \"Initial String\" specified."));
  EXPECT_EQ(w->txtGridLines->text(), QStringLiteral("0"));
  w->cmdExit->click();
}

// Characters beyond the basic plane count once in the text control: the
// lines collected, their places, "&Goto" and the formatted lines of the
// pane are the lines meant, wherever such characters stand before them.
TEST_F(ScribeKeywordsTest, CollectedLinesAfterCharactersBeyondTheBasicPlaneAreTheLinesMeant) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  G().settings.set(17, QString::fromUtf8("\u00A7"));
  const QString fish = QString::fromUtf8("\U0001F41F"), ship = QString::fromUtf8("\U0001F6A2");
  t->setText(fish + QStringLiteral(" intro\r\n\u00A71Harbour ") + ship + QStringLiteral("\r\n\r\nQ: ") + fish +
             QStringLiteral(" why?\r\n") + QString(47, u'w') + ship + QStringLiteral("\r\nQ: when\r\n"));
  QTest::keyClick(t->editor(), Qt::Key_F3, Qt::AltModifier | Qt::ShiftModifier);
  frmGetFirstLines *w = frmGetFirstLines::loaded();
  ASSERT_TRUE(w);
  w->optFirstLines->setChecked(true);
  w->txtMaxSinglleLineLength->setText(QStringLiteral("48"));
  w->cmdRefresh->click();
  // 47 letters and a ship are 48 characters: listed.
  ASSERT_EQ(w->lstFirstLines->topLevelItemCount(), 5);
  EXPECT_EQ(w->lstFirstLines->topLevelItem(1)->text(0), QStringLiteral("Harbour ") + ship);
  // Places as the control counts them.
  EXPECT_EQ(w->lstFirstLines->topLevelItem(1)->text(1), QStringLiteral("9"));
  EXPECT_EQ(w->lstFirstLines->topLevelItem(2)->text(1), QStringLiteral("24"));
  for (const int row : {1, 2, 3, 4}) {
    w->lstFirstLines->setCurrentItem(w->lstFirstLines->topLevelItem(row));
    w->cmdGoto->click();
    const QString want = row == 1 ? QStringLiteral("Harbour ") + ship : w->lstFirstLines->topLevelItem(row)->text(0);
    EXPECT_EQ(t->selText(), want) << row;
  }
  // The formatted lines in the pane are those of the list, whole.
  w->optInitialString->setChecked(true);
  w->txtInitialString->setText(QStringLiteral("Q:"));
  w->txtMaxSinglleLineLength->setText(QStringLiteral("5"));
  w->cmdRefresh->click();
  ASSERT_EQ(w->lstFirstLines->topLevelItemCount(), 2);
  EXPECT_EQ(w->pane->text(), QStringLiteral("Q: ") + fish + QStringLiteral(" why?\r\nQ: when\r\n\r\n"));
  // Five characters, the pair not cut: the line feed, "Q: " and the fish.
  EXPECT_EQ(w->lines[0].text, QStringLiteral("\nQ: ") + fish);
  w->lstFirstLines->setCurrentItem(w->lstFirstLines->topLevelItem(0));
  w->cmdGoto->click();
  EXPECT_EQ(t->selText(), QStringLiteral("Q: ") + fish);
  // Alt+S in the pane swaps characters whole: an emoji and a letter.
  w->pane->setText(QStringLiteral("a") + ship + QStringLiteral("b"));
  w->pane->setSelStart(2);
  QTest::keyClick(w->pane->editor(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(w->pane->text(), QStringLiteral("ab") + ship);
  w->cmdExit->click();
}

// The text open in the document window is that window's to save: none of
// these windows' lists or panes is written over it, also through a link.
TEST_F(ScribeKeywordsTest, NoListOrPaneIsWrittenOverTheTextOpenInTheDocumentWindow) {
  TextControl *t = startWith("<a>x</a>\r\nQ: one\r\nQ: two\r\n");
  ASSERT_TRUE(t);
  const QByteArray before = readFile(QStringLiteral("a.txt"));
  const QString link = path(QStringLiteral("link.txt"));
  ASSERT_TRUE(QFile::link(path(QStringLiteral("a.txt")), link));
  G().settings.set(101, QStringLiteral("<a>"));
  G().settings.set(102, QStringLiteral("</a>"));
  QString target;
  setTextWindowPicker([&](const TextWindowPick &) { return std::optional<QString>(target); });
  for (const QString &over : {path(QStringLiteral("a.txt")), link}) {
    target = over;
    // The keywords window's saved list.
    QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    frmKeyWords *k = frmKeyWords::loaded();
    ASSERT_TRUE(k);
    k->cmdGather->click();
    k->cmdSelectAll->click();
    prompts().clear();
    prompts().queueAnswer(mb::No);
    k->cmdDiskSave->click();
    EXPECT_EQ(readFile(QStringLiteral("a.txt")), before);
    EXPECT_TRUE(lastMessage().contains(path(QStringLiteral("a.txt")))) << lastMessage().toStdString();
    k->cmdExit->click();
    // The collected lines and their pane.
    QTest::keyClick(t->editor(), Qt::Key_F3, Qt::AltModifier | Qt::ShiftModifier);
    frmGetFirstLines *w = frmGetFirstLines::loaded();
    ASSERT_TRUE(w);
    w->optInitialString->setChecked(true);
    w->txtInitialString->setText(QStringLiteral("Q:"));
    w->cmdRefresh->click();
    w->cmdSelectAll->click();
    prompts().clear();
    EXPECT_FALSE(w->runMenuCommand(QStringLiteral("mnuSaveList")) && readFile(QStringLiteral("a.txt")) != before);
    EXPECT_EQ(readFile(QStringLiteral("a.txt")), before);
    EXPECT_FALSE(lastMessage().contains(QStringLiteral("items save to file"))) << lastMessage().toStdString();
    prompts().clear();
    ASSERT_TRUE(w->runMenuCommand(QStringLiteral("mnuSaveText")));
    EXPECT_EQ(readFile(QStringLiteral("a.txt")), before);
    EXPECT_FALSE(prompts().messages.isEmpty());
    w->cmdExit->click();
    // The closed windows go as the event loop would let them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The entry dialog's list: refused, and not made the list file that the
  // next opening of the dialog reads.
  G().settings.set(1113, QString());
  target = link;
  frmKeywordEntry::setRunner([&](frmKeywordEntry &e) {
    e.txtKeyword->setText(QStringLiteral("jetty"));
    e.cmdKeywordToList->click();
    prompts().clear();
    e.cmdSaveList->click();
    EXPECT_EQ(e.KeywordListAltered, 1);
    EXPECT_TRUE(lastMessage().contains(path(QStringLiteral("a.txt")))) << lastMessage().toStdString();
    prompts().queueAnswer(mb::No);  // let the altered list go
    e.cmdReject->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(readFile(QStringLiteral("a.txt")), before);
  EXPECT_EQ(G().settings.text(1113), QString());
  EXPECT_EQ(t->text(), QStringLiteral("<a>x</a>\r\nQ: one\r\nQ: two\r\n"));
}

// The windows beside the text take their own keys, although the main
// window's menu keys count in every window of the program: F12 and F8 are
// main menu keys too (they were ambiguous and ran nothing), Ctrl+F and
// Ctrl+Shift+F2 ran the main window's commands.
TEST_F(ScribeKeywordsTest, TheWindowsBesideTheTextTakeTheirOwnKeysBeforeTheMainWindows) {
  TextControl *t = startWith("Harbour\r\nQ: why?\r\nQ: when");
  ASSERT_TRUE(t);
  main->show();
  QTest::keyClick(t->editor(), Qt::Key_F3, Qt::AltModifier | Qt::ShiftModifier);
  frmGetFirstLines *w = frmGetFirstLines::loaded();
  ASSERT_TRUE(w);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->lstFirstLines->setFocus();
  QTest::keyClick(w->lstFirstLines, Qt::Key_F12);
  ASSERT_EQ(w->lstFirstLines->topLevelItemCount(), 3);
  // "&Make list" again keeps the entry chosen.
  w->lstFirstLines->setCurrentItem(w->lstFirstLines->topLevelItem(2));
  QTest::keyClick(w->lstFirstLines, Qt::Key_F12);
  EXPECT_EQ(w->lstFirstLines->indexOfTopLevelItem(w->lstFirstLines->currentItem()), 2);
  const int viewers = clipboardViewerShown;
  QTest::keyClick(w->lstFirstLines, Qt::Key_F8);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Q: when"));
  EXPECT_EQ(clipboardViewerShown, viewers + 1);
  // The pane's keys: the strings of "Strings for various key presses", and
  // the web mail.
  w->optInitialString->setChecked(true);
  w->txtInitialString->setText(QStringLiteral("Q:"));
  QTest::keyClick(w->lstFirstLines, Qt::Key_F12);
  G().settings.set(268, QStringLiteral("Yours,"));
  w->pane->editor()->setFocus();
  w->pane->setSelStart(0);
  QTest::keyClick(w->pane->editor(), Qt::Key_Return, Qt::AltModifier);
  EXPECT_TRUE(w->pane->text().startsWith(QStringLiteral("Yours,\r\nQ: why?")));
  prompts().queueInput(std::nullopt);
  QTest::keyClick(w->pane->editor(), Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_FALSE(prompts().inputs.isEmpty());
  EXPECT_EQ(prompts().inputs.back().prompt, QStringLiteral("Enter URL for webmail interface."));
  // Alt+F3: the page view, on the dark background where the user chose it.
  Host::current().keepValue(QStringLiteral("DarkPageViewBackground"), 1);
  QTest::keyClick(w->pane->editor(), Qt::Key_F3, Qt::AltModifier);
  EXPECT_EQ(w->pane->viewMode(), 2);
  EXPECT_TRUE(w->pane->darkPageBackground());
  QTest::keyClick(w->pane->editor(), Qt::Key_F3, Qt::AltModifier);
  EXPECT_EQ(w->pane->viewMode(), 0);
  QTest::keyClick(w->lstFirstLines, Qt::Key_Q, Qt::ControlModifier);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmGetFirstLines::loaded());

  // The keywords window: Ctrl+Shift+F2 on the gather button centres it
  // on the main window (the main menu has that key as well).
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  frmKeyWords *k = frmKeyWords::loaded();
  ASSERT_TRUE(k);
  k->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(k));
  k->move(main->geometry().topLeft());
  k->cmdGather->setFocus();
  QTest::keyClick(k->cmdGather, Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_LE(std::abs(k->frameGeometry().center().x() - main->frameGeometry().center().x()), 2);
  k->cmdExit->click();
}

// A new settings file holds 0 for the keyword background: no background,
// and the keyword and what is typed after it read as the text does.  A
// chosen black stays black.
TEST_F(ScribeKeywordsTest, TheKeywordBackgroundIsNoneUntilOneIsChosenAndBlackCanBeChosen) {
  TextControl *t = startWith("quay");
  ASSERT_TRUE(t);
  G().settings.set(101, QStringLiteral("{"));
  G().settings.set(102, QStringLiteral("}"));
  G().settings.set(706, 0);
  G().settings.set(707, 0xFF);
  t->setSelStart(4);
  frmKeywordEntry::setRunner([](frmKeywordEntry &e) {
    e.txtKeyword->setText(QStringLiteral("pier"));
    e.cmdAccept->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(t->text(), QStringLiteral("quay{pier}"));
  t->setSelStart(5);
  t->setSelLength(4);
  EXPECT_EQ(t->foreColor(), 0xFF);
  EXPECT_EQ(t->textBkColor(), -1);
  // Typed behind the keyword (the caret stands there): the text's own colours.
  t->setSelStart(10);
  t->setSelLength(0);
  frmKeywordEntry::setRunner([](frmKeywordEntry &e) {
    e.txtKeyword->setText(QStringLiteral("pier"));
    e.cmdAccept->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(t->text(), QStringLiteral("quay{pier}{pier}"));
  QTest::keyClicks(t->editor(), QStringLiteral("x"));
  ASSERT_EQ(t->text(), QStringLiteral("quay{pier}{pier}x"));
  t->setSelStart(16);
  t->setSelLength(1);
  EXPECT_NE(t->foreColor(), 0xFF);
  EXPECT_EQ(t->textBkColor(), -1);

  // Black chosen for the background is kept as a black that is no "none".
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  frmKeyWords *k = frmKeyWords::loaded();
  ASSERT_TRUE(k);
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0, 0, 0)); });
  k->cmdKWBackColour->click();
  EXPECT_EQ(G().settings.number(706), kKeptBlack);
  k->cmdExit->click();
  t->setSelStart(17);
  t->setSelLength(0);
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  t->setSelStart(18);
  t->setSelLength(4);
  EXPECT_EQ(t->selText(), QStringLiteral("pier"));
  EXPECT_EQ(t->textBkColor(), 0);
  // Alt-K's markers take the same black.
  t->setSelStart(0);
  t->setSelLength(4);
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::AltModifier);
  t->setSelStart(0);
  t->setSelLength(1);
  EXPECT_EQ(t->selText(), QStringLiteral("{"));
  EXPECT_EQ(t->textBkColor(), 0);
}

// Gathering without both markers says so and leaves the list as it was.
TEST_F(ScribeKeywordsTest, GatheringWithAMarkerMissingKeepsTheList) {
  TextControl *t = startWith("{a} {b}");
  ASSERT_TRUE(t);
  G().settings.set(101, QStringLiteral("{"));
  G().settings.set(102, QStringLiteral("}"));
  QTest::keyClick(t->editor(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  frmKeyWords *k = frmKeyWords::loaded();
  ASSERT_TRUE(k);
  k->cmdGather->click();
  ASSERT_EQ(listed(k->lstKeyWords), (QStringList{"a", "b"}));
  k->txtEnd->clear();
  k->cmdGather->click();
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Beginning and End markers must be entered first !")));
  EXPECT_EQ(listed(k->lstKeyWords), (QStringList{"a", "b"}));
  EXPECT_EQ(k->lstKeywordPosition->count(), 2);
  k->cmdExit->click();
}

}  // namespace
}  // namespace vh::scribe
