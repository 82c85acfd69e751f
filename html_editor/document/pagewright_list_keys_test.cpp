// The keys and buttons of VH_Pagewright's list windows as the user presses
// them in the shown window: "-" in the word list and the character grid,
// the text array's "&Delete" after any way of selecting, Esc in temporary
// storage, and what the word list does with its file on the first opening
// and when it cannot write it.

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "common/core/quick_undelete.h"
#include "common/format_dialogs/all_fonts_table.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/format_dialogs/text_array_window.h"
#include "common/text_windows/held_word_list.h"
#include "html_editor/document/find_windows.h"
#include "html_editor/document/format_windows.h"
#include "html_editor/document/insert_lists.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {

class PagewrightListKeysTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    heldWords() = HeldWordListState{};
    writeSettings();
    start();
  }
  void TearDown() override {
    frmHoldWordList::setRunner({});
    frmListBox::setRunner({});
    allfonts::frmASCIIBox::setRunner({});
    frmQuickUndelete::setRunner({});
    frmFindForm::setRunner({});
    frmFindString::setRunner({});
    if (frmTextBox *w = frmTextBox::current()) delete w;
    PagewrightTest::TearDown();
  }
  TextControl *box() { return active()->rtfText; }
  QString src() {
    QString t = box()->text();
    while (t.endsWith(QStringLiteral("\r\n"))) t.chop(2);
    return t;
  }
  void menu(const char *name) {
    QAction *a = frame->findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    if (QMenu *m = qobject_cast<QMenu *>(a->parent())) Q_EMIT m->aboutToShow();
    ASSERT_TRUE(a->isEnabled()) << name;
    a->trigger();
  }
  QStringList listed(const frmHoldWordList &w) {
    QStringList l;
    for (int i = 0; i < w.lstWordList->count(); ++i) l << w.lstWordList->item(i)->text();
    return l;
  }
};

TEST_F(PagewrightListKeysTest, MinusInTheWordListInsertsTheSelectedEntry) {
  heldWords().entries = {QStringLiteral("alpha"), QStringLiteral("beta")};
  heldWords().fileRead = true;
  bool closed = false;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    w.show();
    w.lstWordList->setFocus();
    w.lstWordList->setCurrentRow(1);
    QTest::keyClick(w.lstWordList, Qt::Key_Minus);
    closed = !w.isVisible();
    if (!closed) w.close();
  });
  box()->setText(QStringLiteral("<P></P>"));
  box()->setSelStart(3);
  menu("mnuInsert_WordList");
  EXPECT_TRUE(closed);
  EXPECT_EQ(src(), QStringLiteral("<P>beta</P>"));
}

TEST_F(PagewrightListKeysTest, TheWordListFileComesFirstAndASelectionAddsOnlyWhatItLacks) {
  writeFile(QStringLiteral("words.lst"), QByteArray("one\r\ntwo\r\n"));
  G().settings.setValue(line::HeldWordList, path(QStringLiteral("words.lst")));
  box()->setText(QStringLiteral("two\r\nthree"));
  box()->setSelStart(0);
  box()->setSelLength(10);
  menu("mnuInsert_WordList");
  QStringList first;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    first = listed(w);
    w.cmdCancel->click();
  });
  box()->setText(QStringLiteral("X"));
  box()->setSelStart(1);
  menu("mnuInsert_WordList");
  EXPECT_EQ(first, QStringList({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
}

TEST_F(PagewrightListKeysTest, AWordListThatCannotBeWrittenGetsTheFileErrorBox) {
  // A folder where the list file should be: no write can succeed, as root too.
  QDir(folder()).mkpath(QStringLiteral("taken.lst"));
  const QString target = path(QStringLiteral("taken.lst"));
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, QStringLiteral("Save Word List As"));
    return target;
  });
  heldWords().entries = {QStringLiteral("kept")};
  heldWords().fileRead = true;
  frmHoldWordList::setRunner([](frmHoldWordList &w) {
    w.cmdSave->click();
    w.cmdCancel->click();
  });
  box()->setText(QStringLiteral("X"));
  menu("mnuInsert_WordList");
  bool told = false;
  for (const auto &m : prompts().messages)
    if (m.text.contains(QStringLiteral("Cannot save this file :")) && m.text.contains(target)) told = true;
  EXPECT_TRUE(told);
  EXPECT_TRUE(QFileInfo(target).isDir());
  EXPECT_EQ(heldWords().entries, QStringList({QStringLiteral("kept")}));
}

TEST_F(PagewrightListKeysTest, TheTextArrayDeletesWhateverWaySelectedTheEntry) {
  writeFile(QStringLiteral("VH_Pagewright.tar"), QByteArray("beta\r\nAlpha\r\ngamma\r\n"));
  G().settings.setValue(line::TextArray, path(QStringLiteral("VH_Pagewright.tar")));
  QStringList order, after;
  bool atOpening = false, afterFind = false, withNone = true;
  frmListBox::setRunner([&](frmListBox &w) {
    w.show();
    order = w.entries();
    atOpening = w.cmdRemove->isEnabled();
    w.lstItems->clearSelection();
    withNone = w.cmdRemove->isEnabled();
    QTest::keyClicks(w.txtFindInList, QStringLiteral("g"));
    afterFind = w.cmdRemove->isEnabled();
    w.cmdRemove->click();
    after = w.entries();
    prompts().queueAnswer(mb::Yes);
    w.cmdCancel->click();
  });
  menu("mnuMacro_TxtArr");
  // Sorted without regard to case.
  EXPECT_EQ(order, QStringList({QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}));
  EXPECT_TRUE(atOpening);
  EXPECT_FALSE(withNone);
  EXPECT_TRUE(afterFind);
  EXPECT_EQ(after, QStringList({QStringLiteral("Alpha"), QStringLiteral("beta")}));
  EXPECT_EQ(readFile(QStringLiteral("VH_Pagewright.tar")), QByteArray("beta\r\nAlpha\r\ngamma\r\n"));
}

TEST_F(PagewrightListKeysTest, MinusInTheCharacterGridInsertsTheSelectedCharacters) {
  allfonts::frmASCIIBox::setRunner([&](allfonts::frmASCIIBox &w) {
    w.show();
    w.WhichChar->setFocus();
    w.WhichChar->setCurrentRow(0);
    w.WhichChar->item(0)->setSelected(true);
    w.WhichChar->item(1)->setSelected(true);
    QTest::keyClick(w.WhichChar, Qt::Key_Minus);
    if (w.isVisible()) w.reject();
  });
  box()->setText(QString());
  QTest::keyClick(box()->editor(), Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(src(), QStringLiteral("&#33;&#34;"));
}

TEST_F(PagewrightListKeysTest, EscInTemporaryStorageAsksBeforeTheTextGoes) {
  QTest::keyClick(box()->editor(), Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
  QPointer<frmTextBox> w = frmTextBox::current();
  ASSERT_TRUE(w);
  w->MyText->setText(QStringLiteral("keep"));
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w->MyText->editor(), Qt::Key_Escape);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Exit temporary storage ?")));
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->MyText->text().startsWith(QStringLiteral("keep")));
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->MyText->editor(), Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w);
}

TEST_F(PagewrightListKeysTest, CtrlAltZShowsQuickUndeleteInThisProgramsWords) {
  quickUndeleteStore() = QuickUndeleteStore{};
  box()->setText(QStringLiteral("abc"));
  box()->setSelStart(0);
  for (int i = 0; i < 3; ++i) QTest::keyClick(box()->editor(), Qt::Key_Delete);
  QStringList captions;
  bool helpShown = true, stayed = false;
  int messagesAfterEmptyInsert = -1;
  frmQuickUndelete::setRunner([&](frmQuickUndelete &w) {
    w.show();
    for (QPushButton *b : {w.cmdInsert, w.cmdUndoBuffers, w.cmdClear, w.cmdExit}) captions << b->text();
    helpShown = w.cmdHelp->isVisible();
    const qsizetype before = prompts().messages.size();
    w.cmdInsert->click();
    messagesAfterEmptyInsert = int(prompts().messages.size() - before);
    stayed = w.isVisible();
    w.RichTextBox1->setSelStart(0);
    w.RichTextBox1->setSelLength(3);
    QTest::keyClick(w.RichTextBox1->editor(), Qt::Key_F12);
  });
  QTest::keyClick(box()->editor(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(captions, QStringList({QStringLiteral("&Insert selection"), QStringLiteral("&Undo buffers"),
                                   QStringLiteral("&Clear text"), QStringLiteral("E&xit")}));
  EXPECT_FALSE(helpShown);
  EXPECT_EQ(messagesAfterEmptyInsert, 0);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(src(), QStringLiteral("abc"));
}

TEST_F(PagewrightListKeysTest, TheReplaceWindowTakesWordsFromTheWordListByButtonAndByCtrlK) {
  heldWords().entries = {QStringLiteral("alpha"), QStringLiteral("beta")};
  heldWords().fileRead = true;
  int row = 0;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    w.lstWordList->setCurrentRow(row);
    w.cmdOk->click();
  });
  QString find, replace, question;
  frmFindForm::setRunner([&](frmFindForm &w) {
    w.show();
    w.txtFind->clear();
    w.txtReplace->clear();
    row = 1;
    prompts().queueAnswer(mb::No);
    w.cmdWordList->click();
    question = prompts().messages.isEmpty() ? QString() : prompts().messages.last().text;
    row = 0;
    prompts().queueAnswer(mb::Yes);
    w.cmdWordList->click();
    QTest::keyClick(w.txtReplace, Qt::Key_K, Qt::ControlModifier);
    find = w.txtFind->text();
    replace = w.txtReplace->text();
    w.reject();
  });
  box()->setText(QStringLiteral("text"));
  menu("mnuEdit_Replace");
  EXPECT_EQ(question, QStringLiteral("Deposit item in the search input line?\r\n\r\n( \"No\" puts it in the replace input line )\t"));
  EXPECT_EQ(find, QStringLiteral("alpha"));
  EXPECT_EQ(replace, QStringLiteral("betaalpha"));
}

TEST_F(PagewrightListKeysTest, CtrlKInTheFindBarPutsAWordListEntryIn) {
  heldWords().entries = {QStringLiteral("alpha")};
  heldWords().fileRead = true;
  frmHoldWordList::setRunner([](frmHoldWordList &w) {
    w.lstWordList->setCurrentRow(0);
    w.cmdOk->click();
  });
  QString typed;
  frmFindString::setRunner([&](frmFindString &w) {
    w.show();
    w.cboFindString->setEditText(QString());
    QTest::keyClick(w.cboFindString->lineEdit(), Qt::Key_K, Qt::ControlModifier);
    typed = w.cboFindString->currentText();
    w.close();
  });
  box()->setText(QStringLiteral("text"));
  QTest::keyClick(box()->editor(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(typed, QStringLiteral("alpha"));
}

TEST_F(PagewrightListKeysTest, TheWordListMessageNamesOnlyWhatTheListTakes) {
  box()->setText(QStringLiteral("this\r\n;not this"));
  box()->setSelStart(0);
  box()->setSelLength(15);
  menu("mnuInsert_WordList");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("This string put in word list :\r\n\r\n\"this\""));
  box()->setText(QStringLiteral(";only a comment"));
  box()->setSelStart(0);
  box()->setSelLength(15);
  menu("mnuInsert_WordList");
  EXPECT_TRUE(prompts().messages.last().text.contains(QStringLiteral("\";\""))) << prompts().messages.last().text.toStdString();
  EXPECT_EQ(heldWords().waitingLines, QStringLiteral("this\r"));
}

}  // namespace
}  // namespace vh::pagewright::test
