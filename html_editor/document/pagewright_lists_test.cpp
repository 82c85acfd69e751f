// VH_Pagewright's word list, text array, quick undelete, temporary storage,
// formatting windows and symbol windows, each reached through the program's
// own menu items and keys.

#include <QTextCursor>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "common/core/quick_undelete.h"
#include "common/format_dialogs/all_fonts_table.h"
#include "common/format_dialogs/name_size_window.h"
#include "common/format_dialogs/text_array_window.h"
#include "common/text_windows/block_buffers_finder.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "html_editor/document/find_windows.h"
#include "html_editor/document/format_windows.h"
#include "html_editor/document/insert_lists.h"
#include "html_editor/document/test_pagewright.h"
#include "html_editor/document/tool_windows.h"

namespace vh::pagewright::test {
namespace {

const QString kListsViewWarning = QStringLiteral("This option is not available in the TxtPad or Preview mode !");

class PagewrightListsTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    heldWords() = HeldWordListState{};
    formatMemory() = FormatMemory{};
    writeSettings();
    start();
  }
  void TearDown() override {
    frmHoldWordList::setRunner({});
    frmListBox::setRunner({});
    frmQuickUndelete::setRunner({});
    frmBlockBuffsFinder::setRunner({});
    frmIndent::setRunner({});
    frmNameSize::setRunner({});
    frmWrdAttr::setRunner({});
    frmParaSpacing::setRunner({});
    frmAlignTxtPad::setRunner({});
    frmUnicode::setRunner({});
    frmElements::setRunner({});
    allfonts::frmASCIIBox::setRunner({});
    frmFindForm::setRunner({});
    frmFindString::setRunner({});
    if (frmTextBox *w = frmTextBox::current()) delete w;
    PagewrightTest::TearDown();
  }
  TextControl *box() { return active()->rtfText; }
  // The text without the line end the box keeps after its last paragraph.
  static QString bare(QString text) {
    while (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
    return text;
  }
  QString src() { return bare(box()->text()); }
  TextControl *pad() { return active()->TxtPad; }
  void setSource(const QString &text, int start, int length) {
    box()->setText(text);
    box()->setSelStart(start);
    box()->setSelLength(length);
  }
  void menu(const char *name) {
    QAction *a = frame->findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    if (QMenu *m = qobject_cast<QMenu *>(a->parent())) Q_EMIT m->aboutToShow();
    ASSERT_TRUE(a->isEnabled()) << name;
    a->trigger();
  }
  // A key of the active editor's own table, as the user presses it.
  void editorKey(TextControl *t, Qt::Key k, Qt::KeyboardModifiers mods) {
    QKeyEvent press(QEvent::KeyPress, k, mods);
    QApplication::sendEvent(t->editor(), &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods);
    QApplication::sendEvent(t->editor(), &release);
  }
  QString lastMessage() { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; }
};

// --- The word list ---------------------------------------------------------------------------

TEST_F(PagewrightListsTest, ASelectionOfThreeLinesGivesThreeWordListEntriesAndBlankLinesNone) {
  setSource(QStringLiteral(" alpha \r\n\r\nbeta\r\n  gamma  \r\nrest"), 0, 26);
  menu("mnuInsert_WordList");
  EXPECT_EQ(lastMessage(), QStringLiteral("This string put in word list :\r\n\r\n\"gamma\""));
  QStringList listed;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    for (int i = 0; i < w.lstWordList->count(); ++i) listed << w.lstWordList->item(i)->text();
    w.lstWordList->setCurrentRow(1);
    w.lstWordList->item(1)->setSelected(true);
    w.cmdOk->click();
  });
  setSource(QStringLiteral("<P></P>"), 3, 0);
  menu("mnuInsert_WordList");
  EXPECT_EQ(listed, QStringList({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")}));
  EXPECT_EQ(src(), QStringLiteral("<P>beta</P>"));
  EXPECT_TRUE(box()->dataChanged());
}

// The word list works on the editor shown: in the text pad its pick goes
// into the pad and its selection feeds the list; the hidden source is left
// as it is, and the page view is refused.
TEST_F(PagewrightListsTest, TheWordListWorksOnTheEditorShown) {
  setSource(QStringLiteral("<P>source</P>"), 3, 6);
  active()->selectTab(view::TextPad);
  ASSERT_EQ(G().ViewMode, view::TextPad);
  pad()->setText(QStringLiteral("pad word"));
  pad()->setSelStart(4);
  pad()->setSelLength(4);
  menu("mnuInsert_WordList");
  EXPECT_EQ(lastMessage(), QStringLiteral("This string put in word list :\r\n\r\n\"word\""));
  QStringList listed;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    for (int i = 0; i < w.lstWordList->count(); ++i) listed << w.lstWordList->item(i)->text();
    w.lstWordList->setCurrentRow(0);
    w.lstWordList->item(0)->setSelected(true);
    w.cmdOk->click();
  });
  pad()->setSelStart(0);
  pad()->setSelLength(0);
  menu("mnuInsert_WordList");
  EXPECT_EQ(listed, QStringList({QStringLiteral("word")}));
  EXPECT_EQ(bare(pad()->text()), QStringLiteral("wordpad word"));
  EXPECT_EQ(src(), QStringLiteral("<P>source</P>"));

  active()->selectTab(view::WebPage);
  ASSERT_EQ(G().ViewMode, view::WebPage);
  prompts().clear();
  bool shown = false;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    shown = true;
    w.cmdCancel->click();
  });
  menu("mnuInsert_WordList");
  EXPECT_FALSE(shown);
  EXPECT_EQ(lastMessage(), kListsViewWarning);
  EXPECT_EQ(src(), QStringLiteral("<P>source</P>"));
}

TEST_F(PagewrightListsTest, TheWordListKeepsItsFileAndPlaceInTheSettingsAndCancelInsertsNothing) {
  writeFile(QStringLiteral("words.lst"), QByteArray("; comment\r\none\r\ntwo\r\n"));
  G().settings.setValue(line::HeldWordList, path(QStringLiteral("words.lst")));
  QString caption;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    caption = w.windowTitle();
    w.cmdCancel->click();
  });
  setSource(QStringLiteral("X"), 1, 0);
  menu("mnuInsert_WordList");
  EXPECT_TRUE(caption.contains(QStringLiteral("Items: 2"))) << caption.toStdString();
  EXPECT_EQ(src(), QStringLiteral("X"));
  EXPECT_EQ(G().settings.text(line::HeldWordList), path(QStringLiteral("words.lst")));
  // This program's form: its captions and tips; "&Font" does nothing.
  QStringList captions;
  QString okTip;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    for (QAction *a : w.menuBar->findChildren<QAction *>())
      if (a->isVisible() && a->objectName().startsWith(QLatin1String("mnu"))) captions << a->text();
    okTip = w.cmdOk->toolTip();
    w.lstWordList->setCurrentRow(0);
    prompts().queueInput(QStringLiteral("   "));
    w.mnuEdit_Click();
    w.cmdCancel->click();
  });
  menu("mnuInsert_WordList");
  for (const char *c : {"&Insert", "&Save", "&Load", "&Add", "&Edit", "Select a&ll", "So&rt", "&To clipboard", "&Delete",
                        "&Cancel", "&Font"})
    EXPECT_TRUE(captions.contains(QLatin1String(c))) << c;
  EXPECT_FALSE(captions.contains(QStringLiteral("&New list")));
  EXPECT_EQ(okTip, QStringLiteral("Insert item(s)"));
  ASSERT_FALSE(prompts().inputs.isEmpty());
  EXPECT_TRUE(prompts().inputs.last().prompt.contains(QStringLiteral("then choose <OK> or <Cancel>.")));
  // Editing an entry to all blanks leaves it as it was.
  QStringList after;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    for (int i = 0; i < w.lstWordList->count(); ++i) after << w.lstWordList->item(i)->text();
    w.cmdCancel->click();
  });
  menu("mnuInsert_WordList");
  EXPECT_EQ(after, QStringList({QStringLiteral("one"), QStringLiteral("two")}));
  EXPECT_GT(G().settings.number(line::HeldWordListWidth), 0);
}

TEST_F(PagewrightListsTest, SavingTheWordListOverItsFileKeepsTheFilesCommentLines) {
  struct Case {
    const char *name;
    bool autoSave;  // the list written as the window closes, or by "&Save"
  };
  for (const Case c : {Case{"autosave", true}, Case{"save", false}}) {
    SCOPED_TRACE(c.name);
    heldWords() = HeldWordListState{};
    writeFile(QStringLiteral("words.lst"), QByteArray("; my words\r\none\r\n\r\n;second note\r\ntwo\r\n"));
    const QString file = path(QStringLiteral("words.lst"));
    G().settings.setValue(line::HeldWordList, file);
    G().settings.setValue(line::HeldWordListAutoSave, c.autoSave ? 1 : 0);
    setSource(QStringLiteral("X"), 1, 0);
    frmHoldWordList::setRunner([&](frmHoldWordList &w) {
      prompts().queueInput(QStringLiteral("three"));
      w.mnuEntry_Click();
      if (!c.autoSave) {
        setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(file); });
        w.mnuSave_Click();
        setFileDialogHook(nullptr);
      }
      w.cmdCancel->click();
    });
    menu("mnuInsert_WordList");
    EXPECT_EQ(readFile(QStringLiteral("words.lst")), QByteArray("; my words\r\n;second note\r\none\r\ntwo\r\nthree\r\n"));
  }
  // Written under another name, the list is the entries alone.
  heldWords() = HeldWordListState{};
  writeFile(QStringLiteral("words.lst"), QByteArray("; my words\r\none\r\n"));
  G().settings.setValue(line::HeldWordList, path(QStringLiteral("words.lst")));
  G().settings.setValue(line::HeldWordListAutoSave, 0);
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    setFileDialogHook(
        [&](const FileDialogRequest &) { return std::optional<QString>(path(QStringLiteral("other.lst"))); });
    w.mnuSave_Click();
    setFileDialogHook(nullptr);
    w.cmdCancel->click();
  });
  menu("mnuInsert_WordList");
  EXPECT_EQ(readFile(QStringLiteral("other.lst")), QByteArray("one\r\n"));
}

TEST_F(PagewrightListsTest, AnEntryBeginningWithASemicolonIsNotTakenIntoTheWordList) {
  setSource(QStringLiteral(";not this\r\nthis"), 0, 15);
  menu("mnuInsert_WordList");
  QStringList listed;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    for (int i = 0; i < w.lstWordList->count(); ++i) listed << w.lstWordList->item(i)->text();
    w.cmdCancel->click();
  });
  setSource(QStringLiteral("X"), 1, 0);
  menu("mnuInsert_WordList");
  EXPECT_EQ(listed, QStringList({QStringLiteral("this")}));
}

// --- The text array ----------------------------------------------------------------------------

TEST_F(PagewrightListsTest, AltF5InsertsATextArrayEntryColouredIntoTheSourceAndPlainIntoThePad) {
  writeFile(QStringLiteral("VH_Pagewright.tar"), QByteArray("; mine\r\n<B>bold</B>\r\n\r\nan address\r\n"));
  G().settings.setValue(line::TextArray, path(QStringLiteral("VH_Pagewright.tar")));
  QString caption, copyCaption, count;
  frmListBox::setRunner([&](frmListBox &w) {
    caption = w.windowTitle();
    copyCaption = w.cmdCopy->text();
    count = w.lblDisplay->text();
    w.lstItems->setCurrentRow(0);
    w.cmdCopy->click();
  });
  setSource(QString(), 0, 0);
  editorKey(box(), Qt::Key_F5, Qt::AltModifier);
  EXPECT_EQ(caption, QStringLiteral("File ") + path(QStringLiteral("VH_Pagewright.tar")));
  EXPECT_EQ(copyCaption, QStringLiteral("&To text"));
  EXPECT_EQ(count, QStringLiteral("2"));
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("<B>bold</B>")));
  active()->selectTab(view::TextPad);
  pad()->setText(QStringLiteral("pad"));
  pad()->setSelStart(3);
  menu("mnuMacro_TxtArr");
  EXPECT_TRUE(pad()->text().startsWith(QStringLiteral("pad<B>bold</B>")));
}

TEST_F(PagewrightListsTest, TheTextArrayListsItsEntriesAlphabeticallyWithoutRegardToCaseAndSavesThemSo) {
  writeFile(QStringLiteral("VH_Pagewright.tar"), QByteArray("Zebra\r\n; mine\r\napple\r\nMango\r\n\xC4rger\r\nAa\r\n"));
  G().settings.setValue(line::TextArray, path(QStringLiteral("VH_Pagewright.tar")));
  setFileDialogHook([this](const FileDialogRequest &) -> std::optional<QString> { return path(QStringLiteral("sorted.tar")); });
  QStringList shown, afterAdding;
  QString found;
  frmListBox::setRunner([&](frmListBox &w) {
    shown = w.entries();
    w.txtAddToList->setText(QStringLiteral("banana"));
    w.cmdAdd->click();
    afterAdding = w.entries();
    // Found by its beginning as typed, case and all.
    QTest::keyClicks(w.txtFindInList, QStringLiteral("M"));
    found = w.lstItems->currentItem() ? w.lstItems->currentItem()->text() : QString();
    w.cmdSave->click();
    w.cmdCancel->click();
  });
  menu("mnuMacro_TxtArr");
  const QString aUmlaut = QString(QChar(0xC4)) + QStringLiteral("rger");
  EXPECT_EQ(shown, (QStringList{QStringLiteral("Aa"), QStringLiteral("apple"), aUmlaut, QStringLiteral("Mango"),
                                QStringLiteral("Zebra")}));
  EXPECT_EQ(afterAdding, (QStringList{QStringLiteral("Aa"), QStringLiteral("apple"), aUmlaut, QStringLiteral("banana"),
                                      QStringLiteral("Mango"), QStringLiteral("Zebra")}));
  EXPECT_EQ(found, QStringLiteral("Mango"));
  EXPECT_EQ(readFile(QStringLiteral("sorted.tar")), QByteArray("Aa\r\napple\r\n\xC4rger\r\nbanana\r\nMango\r\nZebra\r\n"));
}

TEST_F(PagewrightListsTest, SavingTheTextArrayOverItsFileByAnotherNameKeepsTheFilesCommentLines) {
  writeFile(QStringLiteral("phrases.tar"), QByteArray("; my phrases\r\nZebra\r\napple\r\n"));
  ASSERT_TRUE(QFile::link(path(QStringLiteral("phrases.tar")), path(QStringLiteral("link.tar"))));
  QDir(folder()).mkpath(QStringLiteral("sub"));
  // The file read through its link, saved under its own name and under a
  // path that goes round through another folder.
  const QStringList others = {path(QStringLiteral("phrases.tar")), path(QStringLiteral("sub/../phrases.tar"))};
  for (const QString &read : {path(QStringLiteral("link.tar")), path(QStringLiteral("sub/../phrases.tar"))}) {
    for (const QString &saved : others) {
      SCOPED_TRACE(QString(read + QStringLiteral(" -> ") + saved).toStdString());
      writeFile(QStringLiteral("phrases.tar"), QByteArray("; my phrases\r\nZebra\r\napple\r\n"));
      G().settings.setValue(line::TextArray, read);
      setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return saved; });
      frmListBox::setRunner([&](frmListBox &w) {
        w.txtAddToList->setText(QStringLiteral("banana"));
        w.cmdAdd->click();
        w.cmdSave->click();
        w.cmdCancel->click();
      });
      menu("mnuMacro_TxtArr");  // Alt+F5
      EXPECT_EQ(readFile(QStringLiteral("phrases.tar")), QByteArray("; my phrases\r\napple\r\nbanana\r\nZebra\r\n"));
    }
  }
}

TEST_F(PagewrightListsTest, UnsavedTextArrayChangesAreAskedAboutAndASemicolonEntryIsRefused) {
  writeFile(QStringLiteral("VH_Pagewright.tar"), QByteArray("one\r\n"));
  G().settings.setValue(line::TextArray, path(QStringLiteral("VH_Pagewright.tar")));
  bool stayed = false;
  QString refusal;
  frmListBox::setRunner([&](frmListBox &w) {
    w.show();
    w.txtAddToList->setText(QStringLiteral(";comment"));
    w.cmdAdd->click();
    refusal = lastMessage();
    w.txtAddToList->setText(QStringLiteral("two"));
    w.cmdAdd->click();
    prompts().queueAnswer(mb::No);
    w.cmdCancel->click();
    stayed = w.isVisible();
    prompts().queueAnswer(mb::Yes);
    w.cmdCancel->click();
  });
  setSource(QStringLiteral("X"), 1, 0);
  menu("mnuMacro_TxtArr");
  EXPECT_TRUE(refusal.contains(QStringLiteral("\";\""))) << refusal.toStdString();
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("Discard the changes to the text array?")));
  EXPECT_EQ(readFile(QStringLiteral("VH_Pagewright.tar")), QByteArray("one\r\n"));
  EXPECT_EQ(src(), QStringLiteral("X"));
}

TEST_F(PagewrightListsTest, ATextArrayHoldingNulBytesIsNamedAndNeverSavedOver) {
  const QByteArray binary("one\r\ntw\0o\r\n", 11);
  writeFile(QStringLiteral("VH_Pagewright.tar"), binary);
  G().settings.setValue(line::TextArray, path(QStringLiteral("VH_Pagewright.tar")));
  setFileDialogHook([this](const FileDialogRequest &) -> std::optional<QString> {
    return path(QStringLiteral("VH_Pagewright.tar"));
  });
  int count = -1;
  frmListBox::setRunner([&](frmListBox &w) {
    count = w.lstItems->count();
    w.txtAddToList->setText(QStringLiteral("new"));
    w.cmdAdd->click();
    w.cmdSave->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdCancel->click();
  });
  menu("mnuMacro_TxtArr");
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(prompts().messages.first().text.contains(QStringLiteral("NUL"))) << prompts().messages.first().text.toStdString();
  EXPECT_EQ(readFile(QStringLiteral("VH_Pagewright.tar")), binary);
}

TEST_F(PagewrightListsTest, ArrayFileChoosesTheTextArrayAndThenInsertsFromIt) {
  writeFile(QStringLiteral("phrases.tar"), QByteArray("from the chosen file\r\n"));
  G().settings.setValue(line::UseWindowsDialogs, 1);
  setFileDialogHook([this](const FileDialogRequest &) -> std::optional<QString> { return path(QStringLiteral("phrases.tar")); });
  frmListBox::setRunner([](frmListBox &w) {
    w.lstItems->setCurrentRow(0);
    w.cmdCopy->click();
  });
  setSource(QString(), 0, 0);
  menu("mnuMacro_ArrFile");
  EXPECT_EQ(QFileInfo(G().settings.text(line::TextArray)).fileName(), QStringLiteral("phrases.tar"));
  EXPECT_EQ(src(), QStringLiteral("from the chosen file"));
}

TEST_F(PagewrightListsTest, TheTextArrayIsNotOfferedInTheWebPageView) {
  box()->setText(QStringLiteral("<p>page</p>"));
  active()->selectTab(view::WebPage);
  ASSERT_EQ(G().ViewMode, view::WebPage);
  bool shown = false;
  frmListBox::setRunner([&](frmListBox &) { shown = true; });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_TxtArr")));
  EXPECT_FALSE(shown);
  EXPECT_EQ(lastMessage(), kListsViewWarning);
}

// --- Quick undelete and temporary storage ------------------------------------------------------

TEST_F(PagewrightListsTest, QuickUndeleteLeadsToTheUndoBuffers) {
  bool undoShown = false;
  frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &) { undoShown = true; });
  frmQuickUndelete::setRunner([](frmQuickUndelete &w) { w.cmdUndoBuffers->click(); });
  menu("mnuEdit_QuickUndelete");
  EXPECT_TRUE(undoShown);
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available")));
}

TEST_F(PagewrightListsTest, TemporaryStorageSavesRtfByItsNameAndAFailedSaveKeepsTheCaption) {
  menu("mnuTempStorage");
  frmTextBox *w = frmTextBox::current();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Temporary storage"));
  w->MyText->setText(QStringLiteral("kept words"));
  writeFile(QStringLiteral("plain"), "x");
  QString answer = path(QStringLiteral("plain/under.txt"));
  setFileDialogHook([&answer](const FileDialogRequest &) -> std::optional<QString> { return answer; });
  prompts().clear();
  EXPECT_FALSE(w->Save());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Temporary storage"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("under.txt"))) << lastMessage().toStdString();
  answer = path(QStringLiteral("note.RtF"));
  w->cmdSave->click();
  EXPECT_EQ(w->windowTitle(), answer);
  EXPECT_TRUE(readFile(QStringLiteral("note.RtF")).startsWith("{\\rtf"));
  answer = path(QStringLiteral("note.txt"));
  w->cmdSave->click();
  EXPECT_TRUE(readFile(QStringLiteral("note.txt")).startsWith("kept words"));
  // No to the exit warning keeps the window and its text.
  prompts().queueAnswer(mb::No);
  w->cmdExit->click();
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Exit temporary storage ?")));
  prompts().queueAnswer(mb::Yes);
  w->cmdExit->click();
  QApplication::processEvents();
  EXPECT_FALSE(frmTextBox::current() && frmTextBox::current()->isVisible());
}

// --- Formatting ----------------------------------------------------------------------------------

TEST_F(PagewrightListsTest, IndentationsPutAnHtmlListOrABlockQuoteIntoTheSource) {
  struct Case {
    int option;
    QString count;
    QString expected;
  };
  const Case cases[] = {
      {4, QStringLiteral("3"),
       QStringLiteral("<ol type=A>\r\n    <li type=A>\r\n    <li type=A>\r\n    <li type=A>\r\n</ol>\r\n")},
      {1, QStringLiteral("2"), QStringLiteral("<ul type=circle>\r\n    <li type=circle>\r\n    <li type=circle>\r\n</ul>\r\n")},
      {8, QStringLiteral("300"), QStringLiteral("<ol type=1>\r\n    <li type=1>\r\n</ol>\r\n")},
      {2, QStringLiteral("none"), QStringLiteral("<ul type=bullet>\r\n    <li type=bullet>\r\n</ul>\r\n")},
      {9, QStringLiteral("5"), QStringLiteral("<blockquote>\r\nxxx\r\n</blockquote>")},
  };
  for (const Case &c : cases) {
    QString box1;
    frmIndent::setRunner([&](frmIndent &w) {
      w.Option[size_t(c.option - 1)]->setChecked(true);
      w.txtNoOfItems->setText(c.count);
      w.cmdAccept->click();
      box1 = w.txtNoOfItems->text();
    });
    setSource(QString(), 0, 0);
    menu("mnuFormat_Indent");
    EXPECT_EQ(src(), bare(c.expected)) << c.option;
    if (c.count == QLatin1String("300") || c.count == QLatin1String("none")) {
      EXPECT_EQ(box1, QStringLiteral("1"));
    }
  }
  active()->selectTab(view::TextPad);
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_Indent")));
  EXPECT_EQ(lastMessage(), kListsViewWarning);
}

TEST_F(PagewrightListsTest, SimpleFontTypesWrapTheSelectionInFontHeadingAndAttributeTags) {
  frmNameSize::setRunner([&](frmNameSize &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Set font name, size and attribute"));
    w.lstName->setCurrentRow(1);
    w.lstSize->setCurrentRow(2);
    w.lstAttr->setCurrentRow(1);
    w.cmdApply->click();
  });
  setSource(QStringLiteral("word"), 0, 4);
  editorKey(box(), Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(src(), QStringLiteral("<FONT face=Arial><H2><B>word</B></H2></FONT>"));
  // "-----" changes no font: only the attribute.
  frmNameSize::setRunner([&](frmNameSize &w) {
    EXPECT_EQ(w.lstSize->currentRow(), 2);  // kept from the last time
    w.lstName->setCurrentRow(0);
    w.lstSize->setCurrentRow(0);
    w.lstAttr->setCurrentRow(5);
    w.cmdApply->click();
  });
  setSource(QStringLiteral("x"), 0, 1);
  menu("mnuEdit_SimpleNameSize");
  EXPECT_EQ(src(), QStringLiteral("<SUP>x</SUP>"));
}

TEST_F(PagewrightListsTest, WordAttributesApplyInThePadAndInsertATagInTheSource) {
  frmWrdAttr::setRunner([](frmWrdAttr &w) {
    w.lstAttr->setCurrentRow(0);
    w.cmdAccept->click();
  });
  setSource(QStringLiteral("abc"), 3, 0);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuTextPad_WordAttributes")));
  EXPECT_NE(box()->text(), QStringLiteral("abc\r\n"));
  EXPECT_EQ(G().DialogResult(), 1);
  active()->selectTab(view::TextPad);
  pad()->setText(QStringLiteral("bold"));
  pad()->setSelStart(0);
  pad()->setSelLength(4);
  menu("mnuTextPad_WordAttributes");
  pad()->setSelStart(1);
  pad()->setSelLength(1);
  EXPECT_TRUE(pad()->editor()->textCursor().charFormat().fontWeight() >= QFont::Bold);
  // The index is kept for the next opening.
  int row = -1;
  frmWrdAttr::setRunner([&](frmWrdAttr &w) {
    row = w.lstAttr->currentRow();
    w.cmdCancel->click();
  });
  menu("mnuTextPad_WordAttributes");
  EXPECT_EQ(row, 0);
}

TEST_F(PagewrightListsTest, ParagraphSpacingAndAlignmentSetTheTextPad) {
  active()->selectTab(view::TextPad);
  pad()->setText(QStringLiteral("para"));
  frmParaSpacing::setRunner([](frmParaSpacing &w) {
    w.lstSpacingTop->setCurrentRow(3);  // "  1.5"
    w.optTop->setChecked(true);
    w.cmdAccept->click();
  });
  editorKey(pad(), Qt::Key_4, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(pad()->indentT(), 75);
  EXPECT_EQ(pad()->indentB(), 0);
  frmParaSpacing::setRunner([](frmParaSpacing &w) {
    EXPECT_TRUE(w.optTop->isChecked());
    w.lstSpacingTop->setCurrentRow(10);
    w.optBoth->setChecked(true);
    w.cmdAccept->click();
  });
  menu("mnuTextPad_ParagraphSpacing");
  EXPECT_EQ(pad()->indentT(), 400);
  EXPECT_EQ(pad()->indentB(), 400);

  pad()->setIndentL(720);
  pad()->setIndentFL(360);
  frmAlignTxtPad::setRunner([](frmAlignTxtPad &w) {
    EXPECT_EQ(w.lstClient->currentRow(), 0);
    w.lstClient->setCurrentRow(3);
    w.cmdAccept->click();
  });
  editorKey(pad(), Qt::Key_2, Qt::ControlModifier);
  EXPECT_EQ(pad()->alignment(), int(TextControl::AlignJustify));
  EXPECT_EQ(pad()->indentL(), 0);
  EXPECT_EQ(pad()->indentFL(), 0);
}

// --- Symbols and characters ---------------------------------------------------------------------

TEST_F(PagewrightListsTest, AltQInsertsTheCodeOfAUnicodeListEntry) {
  writeFile(QStringLiteral("Unicode.lst"),
            QByteArray("; comments\r\n;more\r\n\r\nEn dash\r\n&ndash;\r\nNo code\r\n"));
  QStringList rows;
  frmUnicode::setRunner([&](frmUnicode &w) {
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      rows << w.ListView1->topLevelItem(i)->text(0) + QLatin1Char('|') + w.ListView1->topLevelItem(i)->text(1);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.Insert();
  });
  setSource(QStringLiteral("a"), 1, 0);
  editorKey(box(), Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(rows, QStringList({QStringLiteral("En dash|&ndash;"), QStringLiteral("No code|")}));
  EXPECT_EQ(src(), QStringLiteral("a&ndash;"));
  // The last item picked is selected again; an empty code inserts nothing.
  int current = -1;
  frmUnicode::setRunner([&](frmUnicode &w) {
    current = w.ListView1->indexOfTopLevelItem(w.ListView1->currentItem());
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    w.Insert();
  });
  menu("mnuUnicode_Symbol");
  EXPECT_EQ(current, 0);
  EXPECT_EQ(src(), QStringLiteral("a&ndash;"));
}

TEST_F(PagewrightListsTest, AUnicodeListSavedAsUtf16IsReadByItsCharacters) {
  const QString text = QString::fromUtf8("; saved as Unicode\r\nSmile \xF0\x9F\x98\x80\r\n\xF0\x9F\x98\x80\r\n"
                                         "M\xC3\xBC\r\n&uuml;\r\n");
  struct Form {
    const char *name;
    QByteArray bytes;
  };
  QByteArray le("\xFF\xFE"), be("\xFE\xFF");
  for (const QChar c : text) {
    le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
  }
  for (const Form &f : {Form{"UTF-16LE", le}, Form{"UTF-16BE", be}}) {
    writeFile(QStringLiteral("Unicode.lst"), f.bytes);
    QStringList rows;
    frmUnicode::setRunner([&](frmUnicode &w) {
      for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
        rows << w.ListView1->topLevelItem(i)->text(0) + QLatin1Char('|') + w.ListView1->topLevelItem(i)->text(1);
      w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
      w.Insert();
    });
    prompts().clear();
    setSource(QStringLiteral("a"), 1, 0);
    menu("mnuUnicode_Symbol");
    EXPECT_TRUE(prompts().messages.isEmpty()) << f.name << ": " << lastMessage().toStdString();
    EXPECT_EQ(rows, QStringList({QString::fromUtf8("Smile \xF0\x9F\x98\x80|\xF0\x9F\x98\x80"),
                                 QString::fromUtf8("M\xC3\xBC|&uuml;")}))
        << f.name;
    EXPECT_EQ(src(), QString::fromUtf8("a\xF0\x9F\x98\x80")) << f.name;
  }
}

TEST_F(PagewrightListsTest, AMissingUnicodeListIsNamedAndAListWithNulBytesIsRefused) {
  frmUnicode::setRunner([](frmUnicode &w) { w.Insert(); });
  setSource(QStringLiteral("a"), 1, 0);
  menu("mnuUnicode_Symbol");
  EXPECT_TRUE(lastMessage().contains(path(QStringLiteral("Unicode.lst")))) << lastMessage().toStdString();
  writeFile(QStringLiteral("Unicode.lst"), QByteArray("Name\r\nco\0de\r\n", 13));
  prompts().clear();
  menu("mnuUnicode_Symbol");
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("NUL"))) << lastMessage().toStdString();
  EXPECT_EQ(src(), QStringLiteral("a"));
}

TEST_F(PagewrightListsTest, StyleElementsPutThePadsMarkersAndShapesKeepThePadsFont) {
  active()->selectTab(view::TextPad);
  pad()->setText(QString());
  QString caption;
  frmElements::setRunner([&](frmElements &w) {
    caption = w.windowTitle();
    ASSERT_TRUE(w.cmdHorizontalLine);
    EXPECT_EQ(w.lstShapes->count(), 48);
    EXPECT_EQ(w.lstSymbols->count(), 91);
    EXPECT_EQ(w.lstShapeSize->count(), 9);
    EXPECT_EQ(w.lstShapes->item(43)->text(), QString::fromUcs4(U"\u2751", 1));  // Wingdings 113
    w.cmdHorizontalLine->click();
  });
  editorKey(pad(), Qt::Key_3, Qt::ControlModifier);
  EXPECT_TRUE(caption.startsWith(QStringLiteral("List fonts: 1) "))) << caption.toStdString();
  EXPECT_TRUE(pad()->text().startsWith(QStringLiteral("#bar")));
  frmElements::setRunner([](frmElements &w) { w.cmdPicture->click(); });
  menu("mnuTextPad_StyleElements");
  EXPECT_TRUE(pad()->text().startsWith(QStringLiteral("#bar#image: ??? #")));
  const QString before = pad()->fontName();
  const double size = pad()->fontSize();
  frmElements::setRunner([](frmElements &w) {
    w.lstShapes->setCurrentRow(0);
    w.cmdAccept1->click();
  });
  menu("mnuTextPad_StyleElements");
  EXPECT_EQ(pad()->fontName(), before);
  EXPECT_EQ(pad()->fontSize(), size);
  EXPECT_TRUE(Host::current().value(QStringLiteral("SymbolInsertTarget")).isNull());
}

TEST_F(PagewrightListsTest, TheCharacterTablePutsReferencesInTheSourceAndCharactersInThePad) {
  allfonts::frmASCIIBox::setRunner([](allfonts::frmASCIIBox &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("All available fonts"));
    for (int i : {0, 2, 4}) w.WhichChar->item(i)->setSelected(true);  // "!", "#", "%"
    w.cmdInsert->click();
  });
  setSource(QString(), 0, 0);
  editorKey(box(), Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(src(), QStringLiteral("&#33;&#35;&#37;"));
  active()->selectTab(view::TextPad);
  pad()->setText(QString());
  editorKey(pad(), Qt::Key_6, Qt::ControlModifier);
  EXPECT_EQ(bare(pad()->text()), QStringLiteral("!#%"));
  // Zoom keeps to 8 to 36 and the size is kept in settings line 8.
  allfonts::frmASCIIBox::setRunner([](allfonts::frmASCIIBox &w) {
    for (int i = 0; i < 10; ++i) w.ZoomIn();
    EXPECT_EQ(w.characterSize(), 36);
    w.cmdCancel->click();
  });
  menu("mnuTextPad_CharFromTable");
  EXPECT_EQ(G().settings.number(line::CharTableSize), 36);
}

// --- The readers --------------------------------------------------------------------------------

// The menu keys as the user presses them in the source box.
TEST_F(PagewrightListsTest, CtrlKAndAltF5OpenTheWordListAndTheTextArray) {
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  bool words = false, array = false;
  frmHoldWordList::setRunner([&](frmHoldWordList &) { words = true; });
  frmListBox::setRunner([&](frmListBox &) { array = true; });
  box()->setFocus();
  QTest::keyClick(box()->editor(), Qt::Key_K, Qt::ControlModifier);
  QTest::keyClick(box()->editor(), Qt::Key_F5, Qt::AltModifier);
  EXPECT_TRUE(words);
  EXPECT_TRUE(array);
}

// --- Keys and buttons as the user presses them ---------------------------------------------------

TEST_F(PagewrightListsTest, MinusInTheWordListInsertsTheSelectedEntry) {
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

TEST_F(PagewrightListsTest, TheWordListFileComesFirstAndASelectionAddsOnlyWhatItLacks) {
  writeFile(QStringLiteral("words.lst"), QByteArray("one\r\ntwo\r\n"));
  G().settings.setValue(line::HeldWordList, path(QStringLiteral("words.lst")));
  box()->setText(QStringLiteral("two\r\nthree"));
  box()->setSelStart(0);
  box()->setSelLength(10);
  menu("mnuInsert_WordList");
  QStringList first;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    for (int i = 0; i < w.lstWordList->count(); ++i) first << w.lstWordList->item(i)->text();
    w.cmdCancel->click();
  });
  box()->setText(QStringLiteral("X"));
  box()->setSelStart(1);
  menu("mnuInsert_WordList");
  EXPECT_EQ(first, QStringList({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}));
}

TEST_F(PagewrightListsTest, AWordListThatCannotBeWrittenGetsTheFileErrorBox) {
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

TEST_F(PagewrightListsTest, TheTextArrayDeletesWhateverWaySelectedTheEntry) {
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

TEST_F(PagewrightListsTest, MinusInTheCharacterGridInsertsTheSelectedCharacters) {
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

TEST_F(PagewrightListsTest, LeavingTheProgramAsksTheTemporaryStorageAndItsNoKeepsBothOpen) {
  QTest::keyClick(box()->editor(), Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
  QPointer<frmTextBox> w = frmTextBox::current();
  ASSERT_TRUE(w);
  w->MyText->setText(QStringLiteral("notes not yet saved"));
  box()->setDataChanged(false);
  int exitQuestions = 0;
  frmDoExit::setRunner([&](frmDoExit &d) {
    ++exitQuestions;
    d.cmdYes->click();
  });
  prompts().clear();
  prompts().queueAnswer(mb::No);
  EXPECT_FALSE(frame->close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(exitQuestions, 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("Exit temporary storage ?")));
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(frame->isVisible());
  EXPECT_TRUE(w->MyText->text().startsWith(QStringLiteral("notes not yet saved")));
  // Yes lets the text go with the program.
  prompts().queueAnswer(mb::Yes);
  EXPECT_TRUE(frame->close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(exitQuestions, 2);
  EXPECT_FALSE(w && w->isVisible());
  frmDoExit::setRunner({});
}

TEST_F(PagewrightListsTest, EscInTemporaryStorageAsksBeforeTheTextGoes) {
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

TEST_F(PagewrightListsTest, CtrlAltZShowsQuickUndeleteInThisProgramsWords) {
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

TEST_F(PagewrightListsTest, QuickUndeleteGivesBackALineBreakAndACharacterOfTwoHalvesAsTheyWere) {
  quickUndeleteStore() = QuickUndeleteStore{};
  const QString face = QString::fromUcs4(U"\U0001F600", 1);
  box()->setText(QStringLiteral("x") + face + QStringLiteral("y\r\n\u0416z"));
  // Backspace over the face, Delete over the face's neighbour's line
  // break, then Delete over the face once more after it has been put back.
  QTextCursor afterFace = box()->editor()->textCursor();
  afterFace.setPosition(1 + int(face.size()));
  box()->editor()->setTextCursor(afterFace);
  QTest::keyClick(box()->editor(), Qt::Key_Backspace);
  QTest::keyClick(box()->editor(), Qt::Key_End);
  QTest::keyClick(box()->editor(), Qt::Key_Delete);
  QTest::keyClick(box()->editor(), Qt::Key_Home);
  ASSERT_EQ(src(), QStringLiteral("xy\u0416z"));
  QString shown;
  frmQuickUndelete::setRunner([&](frmQuickUndelete &w) {
    shown = w.RichTextBox1->text();
    // The first line, the face with its line end, goes back after "x".
    QTextCursor line = w.RichTextBox1->editor()->textCursor();
    line.setPosition(0);
    line.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor);
    w.RichTextBox1->editor()->setTextCursor(line);
    QTest::keyClick(w.RichTextBox1->editor(), Qt::Key_F12);
  });
  box()->setSelStart(1);
  QTest::keyClick(box()->editor(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(quickUndeleteStore().text, face + QStringLiteral("\r\n\r\n\r\n"));
  EXPECT_TRUE(shown.startsWith(face + QStringLiteral("\r\n\r\n"))) << shown.toStdString();
  EXPECT_EQ(src(), QStringLiteral("x") + face + QStringLiteral("y\u0416z"));
  EXPECT_TRUE(QStringView(box()->text()).isValidUtf16());
}

TEST_F(PagewrightListsTest, QuickUndeleteKeepsTheWordsCtrlDeleteAndCtrlBackspaceTake) {
  quickUndeleteStore() = QuickUndeleteStore{};
  box()->setText(QStringLiteral("<b>alpha beta gamma</b>"));
  box()->setSelStart(3);
  QTest::keyClick(box()->editor(), Qt::Key_Delete, Qt::ControlModifier);
  const QString afterDelete = src();
  QTest::keyClick(box()->editor(), Qt::Key_Home);
  box()->setSelStart(int(afterDelete.indexOf(QStringLiteral("</b>"))));
  QTest::keyClick(box()->editor(), Qt::Key_Backspace, Qt::ControlModifier);
  ASSERT_EQ(afterDelete, QStringLiteral("<b>beta gamma</b>"));
  ASSERT_EQ(src(), QStringLiteral("<b>beta </b>"));
  // Each run one line, the words as they stood.
  QString shown;
  frmQuickUndelete::setRunner([&](frmQuickUndelete &w) { shown = w.RichTextBox1->text(); });
  QTest::keyClick(box()->editor(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(quickUndeleteStore().text, QStringLiteral("alpha \r\ngamma\r\n"));
  EXPECT_TRUE(shown.startsWith(QStringLiteral("alpha \r\ngamma\r\n"))) << shown.toStdString();
}

TEST_F(PagewrightListsTest, QuickUndeleteKeepsWhatADeletingKeyTookAndNothingForOneThatTookNothing) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  };
  const Case cases[] = {{Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Backspace, Qt::ShiftModifier},
                        {Qt::Key_Backspace, Qt::AltModifier},  {Qt::Key_Delete, Qt::NoModifier},
                        {Qt::Key_Delete, Qt::ShiftModifier},   {Qt::Key_Delete, Qt::AltModifier}};
  for (const Case &c : cases) {
    SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString());
    quickUndeleteStore() = QuickUndeleteStore{};
    box()->setText(QStringLiteral("ab|cd"));
    box()->setSelStart(3);
    QTest::keyClick(box()->editor(), c.key, c.mods);
    const QString after = src();
    CloseUndeleteEntry();
    const QString taken = after == QStringLiteral("ab|cd") ? QString()
                          : c.key == Qt::Key_Backspace    ? QStringLiteral("|")
                                                          : QStringLiteral("c");
    EXPECT_EQ(quickUndeleteStore().text, taken.isEmpty() ? QString() : taken + QStringLiteral("\r\n"))
        << after.toStdString();
  }
}

TEST_F(PagewrightListsTest, TheReplaceWindowTakesWordsFromTheWordListByButtonAndByCtrlK) {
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

TEST_F(PagewrightListsTest, CtrlKInTheFindBarPutsAWordListEntryIn) {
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

TEST_F(PagewrightListsTest, TheWordListMessageNamesOnlyWhatTheListTakes) {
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

TEST_F(PagewrightListsTest, TemporaryStorageNeverSavesOverAFileItCouldNotReadExactly) {
  const QByteArray binary("head\0tail\r\n", 11);
  writeFile(QStringLiteral("odd.txt"), binary);
  writeFile(QStringLiteral("fine.txt"), QByteArray("plain words\r\n"));
  QString answer = path(QStringLiteral("odd.txt"));
  setFileDialogHook([&answer](const FileDialogRequest &) -> std::optional<QString> { return answer; });
  QTest::keyClick(box()->editor(), Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
  frmTextBox *w = frmTextBox::current();
  ASSERT_TRUE(w);
  w->cmdLoad->click();
  ASSERT_EQ(w->windowTitle(), answer);
  prompts().clear();
  w->cmdSave->click();
  EXPECT_EQ(readFile(QStringLiteral("odd.txt")), binary);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains(QStringLiteral("could not be read exactly")));
  // Another name takes it; a file read exactly is saved over as usual.
  answer = path(QStringLiteral("copy.txt"));
  w->cmdSave->click();
  EXPECT_TRUE(QFileInfo::exists(answer));
  answer = path(QStringLiteral("fine.txt"));
  w->cmdLoad->click();
  w->MyText->setText(QStringLiteral("changed"));
  w->cmdSave->click();
  EXPECT_TRUE(readFile(QStringLiteral("fine.txt")).startsWith("changed"));
}

TEST_F(PagewrightListsTest, TemporaryStorageKeepsAFileItCouldNotReadExactlyUnderEveryNameOfIt) {
  struct Case {
    QString name;
    QByteArray bytes;
  };
  // Mixed line ends the box evens out; a character the rich-text reader
  // drops; plain text under a rich-text name.
  const Case cases[] = {
      {QStringLiteral("mixed.txt"), QByteArray("one\r\ntwo\nthree\r")},
      {QStringLiteral("dropped.rtf"), QByteArray("{\\rtf1\\ansi Gr\\u252?n\\u8233?zwei\\par}")},
      {QStringLiteral("plain.rtf"), QByteArray("only plain words\r\n")},
  };
  QString answer;
  setFileDialogHook([&answer](const FileDialogRequest &) -> std::optional<QString> { return answer; });
  QTest::keyClick(box()->editor(), Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
  frmTextBox *w = frmTextBox::current();
  ASSERT_TRUE(w);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    writeFile(c.name, c.bytes);
    const QString link = path(QStringLiteral("link_") + c.name);
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(path(c.name), link));
    answer = path(c.name);
    w->cmdLoad->click();
    ASSERT_EQ(w->windowTitle(), answer);
    for (const QString &target : QStringList{path(c.name), link, folder() + QStringLiteral("/./") + c.name}) {
      answer = target;
      prompts().clear();
      EXPECT_FALSE(w->Save());
      EXPECT_EQ(readFile(c.name), c.bytes) << target.toStdString();
      ASSERT_FALSE(prompts().messages.isEmpty());
      EXPECT_TRUE(prompts().messages.last().text.contains(QStringLiteral("could not be read exactly")));
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
  }
}

TEST(PagewrightInsertLists, WordListPiecesAndUnicodePairs) {
  EXPECT_EQ(wordListPieces(QStringLiteral("a\r\n\r\n b \nc")), QStringList({"a", "b", "c"}));
  EXPECT_EQ(wordListPieces(QString(200, u'x')).value(0).size(), 128);
  // A character of two halves at the cut is left out whole, and the lines
  // before it are still split.
  const QString face = QString::fromUcs4(U"\U0001F600", 1);
  EXPECT_EQ(wordListPieces(QStringLiteral("one\r\n") + QString(122, u'y') + face + QStringLiteral("\r\nz")),
            QStringList({QStringLiteral("one"), QString(122, u'y')}));
  const auto list = readUnicodeList("; c\r\nOne\r\n1\r\n\r\nTwo");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2);
  EXPECT_EQ(list->at(0).code, QStringLiteral("1"));
  EXPECT_EQ(list->at(1).code, QString());
  EXPECT_FALSE(readUnicodeList(QByteArray("a\0b", 3)));
  EXPECT_EQ(numericReferences(QStringLiteral("\u2013A")), QStringLiteral("&#8211;&#65;"));
  EXPECT_EQ(indentItemCount(QStringLiteral("2.6")), 3);
  EXPECT_EQ(indentItemCount(QStringLiteral("0")), 1);
}

TEST(PagewrightInsertLists, TheShippedUnicodeListGivesEveryCharacterItsCode) {
  QFile file(QStringLiteral(VH_PROJECT_DIR "/html_editor/Unicode.lst"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto list = readUnicodeList(file.readAll());
  ASSERT_TRUE(list);
  EXPECT_GT(list->size(), 50);
  for (const UnicodeEntry &e : *list) {
    EXPECT_FALSE(e.code.isEmpty()) << e.description.toStdString();
    EXPECT_TRUE(e.code.startsWith(u'&') && e.code.endsWith(u';')) << e.code.toStdString();
  }
}

}  // namespace
}  // namespace vh::pagewright::test
