// VH_Scribe's keywords window (Ctrl+Shift+K), keyword entry (Ctrl+Alt+K)
// and lines collected from a text (Alt+Shift+F3), driven through the
// document window's keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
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

}  // namespace
}  // namespace vh::scribe
