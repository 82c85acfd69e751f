// Named targets and link fields in VH_Scribe: the bookmarks window opened by
// its key from a text, the hyperlinks dialog from its menu item, both
// written into the text's rich text and read back.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "common/core/tree_file_picker.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/event_wait.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/annotations/bookmarks_hyperlink_dialog.h"
#include "word_processor/annotations/bookmarks_word_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/main_window/toc_chooser.h"
#include "word_processor/structure/table_of_contents_window.h"

namespace vh::scribe {
namespace {

TEST(BookmarkNames, LineFeedsAreStoredAsPilcrowsAndReadBack) {
  struct Case {
    QString typed, stored;
  } cases[] = {
      {QStringLiteral("plain"), QStringLiteral("plain")},
      {QStringLiteral("two\nlines"), QStringLiteral("two\u00B6lines")},
      {QStringLiteral("crlf\r\nend"), QStringLiteral("crlf\u00B6end")},
      {QStringLiteral("\n"), QStringLiteral("\u00B6")},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(bookmarkNameToStored(c.typed), c.stored) << c.typed.toStdString();
    QString back = c.typed;
    back.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    EXPECT_EQ(bookmarkNameFromStored(c.stored), back);
  }
}

TEST(BookmarkNames, TheTemplateFiltersWithoutRegardToCase) {
  EXPECT_TRUE(bookmarkNameListed(QStringLiteral("Figure 1"), true, QStringLiteral("fig")));
  EXPECT_TRUE(bookmarkNameListed(QStringLiteral("a FIG b"), true, QStringLiteral("fig")));
  EXPECT_FALSE(bookmarkNameListed(QStringLiteral("Table 1"), true, QStringLiteral("fig")));
  // A ticked box with no template lists nothing; unticked lists all.
  EXPECT_FALSE(bookmarkNameListed(QStringLiteral("Figure 1"), true, QString()));
  EXPECT_TRUE(bookmarkNameListed(QStringLiteral("Table 1"), false, QStringLiteral("fig")));
}

TEST(BookmarkNames, RemovingMarkupTakesEveryTagAndLeavesTheRest) {
  EXPECT_EQ(withoutMarkupTags(QStringLiteral("<B><I>x</I></B>")), QStringLiteral("x"));
  EXPECT_EQ(withoutMarkupTags(QStringLiteral("a<U>b</U><S></S>c")), QStringLiteral("abc"));
  // Lower-case and other tags are text.
  EXPECT_EQ(withoutMarkupTags(QStringLiteral("<b>x<H1>")), QStringLiteral("<b>x<H1>"));
}

TEST(BookmarkNames, TheCopiedListNumbersOnlyTickedRows) {
  const QList<BookmarkRow> rows = {{7, QStringLiteral("one"), 1, true}, {12, QStringLiteral("two"), 5, false}};
  EXPECT_EQ(bookmarkListText(rows, true), QStringLiteral("007 :\none\n\n"));
  EXPECT_EQ(bookmarkListText(rows, false), QStringLiteral("one\n\ntwo\n\n"));
}

class ScribeBookmarksTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmTXHyperlink::setRunner({});
    frmWordBookmarks::setRunner({});
    frmToC_Word::setRunner({});
    if (frmTableOfContents *c = frmTableOfContents::current()) delete c;
    if (frmWordBookmarks *w = frmWordBookmarks::current()) {
      w->nameAltered = false;
      w->close();
    }
    ScribeTest::TearDown();
  }
  static vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
  TextControl *doc() const { return active()->TXTextControl1; }
  // The bookmarks window by its key in the text (Ctrl+Alt+F11).
  frmWordBookmarks *openBookmarks() {
    QTest::keyClick(doc()->editor(), Qt::Key_F11, Qt::ControlModifier | Qt::AltModifier);
    return frmWordBookmarks::current();
  }
  static void trigger(frmWordBookmarks *w, const char *name) {
    QAction *a = w->findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    a->trigger();
  }
  void typeName(frmWordBookmarks *w, const QString &name) {
    w->txtBookmark->setText(name);
    w->txtBookmark->setSelStart(int(name.size()));
  }
};

// The menu's keys reach their commands, though the main window has some
// of them too: F8 in the name box inserts the typed name at the
// document's caret.
TEST_F(ScribeBookmarksTest, F8InTheNameBoxInsertsTheBookmark) {
  start(writeFile(QStringLiteral("a.txt"), "The harbour at dawn.\r\n"));
  main->show();
  doc()->setSelStart(4);
  frmWordBookmarks *w = openBookmarks();
  ASSERT_TRUE(w);
  QApplication::setActiveWindow(w);
  typeName(w, QStringLiteral("harbour"));
  w->txtBookmark->setFocus();
  QTest::keyClick(w->txtBookmark->editor(), Qt::Key_F8);
  ASSERT_EQ(doc()->targets().size(), 1);
  EXPECT_EQ(doc()->targets()[0].name, QStringLiteral("harbour"));
}

TEST_F(ScribeBookmarksTest, TheKeyOpensTheWindowWhichInsertsRenamesAndGoesToBookmarks) {
  start(writeFile(QStringLiteral("a.txt"), "The harbour at dawn.\r\nBoats come in.\r\n"));
  main->show();
  doc()->setSelStart(4);
  doc()->setSelLength(7);  // "harbour", the name proposed
  frmWordBookmarks *w = openBookmarks();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Word-compatible bookmarks"));
  EXPECT_EQ(w->txtBookmark->text(), QStringLiteral("harbour"));
  doc()->setSelStart(4);
  trigger(w, "mnuNewBookmark");  // F8
  ASSERT_EQ(doc()->targets().size(), 1);
  EXPECT_EQ(doc()->targets()[0].name, QStringLiteral("harbour"));
  EXPECT_EQ(doc()->targets()[0].position, 4);
  ASSERT_EQ(w->igBookmarks->rowCount(), 1);
  EXPECT_EQ(w->igBookmarks->item(0, 2)->text(), QStringLiteral("5"));  // counted from 1
  EXPECT_EQ(w->lblNoOfBkMarks->text(), QStringLiteral("1"));

  // A rename leaves the clipboard as it was.
  QApplication::clipboard()->setText(QStringLiteral("the user's clipboard"));
  typeName(w, QStringLiteral("port\nat dawn"));
  w->txtBookmark->setFocus();
  QTest::keyClick(w->txtBookmark->editor(), Qt::Key_F12);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's clipboard"));
  EXPECT_EQ(doc()->targets()[0].name, QStringLiteral("port\u00B6at dawn"));
  EXPECT_EQ(w->igBookmarks->item(0, 0)->text(), QStringLiteral("port\nat dawn"));
  EXPECT_FALSE(w->nameAltered);

  // Goto puts the document's caret on the bookmark.
  doc()->setSelStart(20);
  w->igBookmarks->setCurrentCell(0, 0);
  trigger(w, "mnuGoto");
  EXPECT_EQ(doc()->selStart(), 4);

  // The bookmark is a Word bookmark in the saved rich text.
  const QByteArray rtf = doc()->rtfSelText();
  EXPECT_TRUE(rtf.contains("bkmkstart")) << rtf.toStdString();
  TextControl back;
  back.setRtfSelText(rtf);
  ASSERT_EQ(back.targets().size(), 1);
  EXPECT_EQ(back.targets()[0].name, QStringLiteral("port\u00B6at dawn"));
}

// A word selected in the text is the name proposed, and the bookmark stands
// before it, where going to it lands, not behind it where the selection
// ends; the hyperlinks dialog's target mode finds it there, by the same
// selection, and Enter in its name box accepts the new name.
TEST_F(ScribeBookmarksTest, ABookmarkForASelectedWordStandsBeforeTheWord) {
  start(writeFile(QStringLiteral("a.txt"), "The harbour at dawn.\r\nBoats come in.\r\n"));
  main->show();
  doc()->setSelStart(4);
  doc()->setSelLength(7);  // "harbour", selected from left to right
  frmWordBookmarks *w = openBookmarks();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->txtBookmark->text(), QStringLiteral("harbour"));
  trigger(w, "mnuNewBookmark");  // F8
  ASSERT_EQ(doc()->targets().size(), 1);
  EXPECT_EQ(doc()->targets()[0].position, 4);
  EXPECT_EQ(doc()->text(), QStringLiteral("The harbour at dawn.\r\nBoats come in.\r\n"));
  w->nameAltered = false;
  w->close();

  // The same selection in the hyperlinks dialog: the target at its start.
  doc()->setSelStart(4);
  doc()->setSelLength(7);
  bool shown = false;
  prompts().queueAnswer(mb::No);
  frmTXHyperlink::setRunner([&](frmTXHyperlink &d) {
    shown = true;
    EXPECT_EQ(d.mode(), 2);
    EXPECT_EQ(d.txtTarget->text(), QStringLiteral("harbour"));
    d.txtTarget->setText(QStringLiteral("port"));
    d.txtTarget->setFocus();
    QTest::keyClick(d.txtTarget, Qt::Key_Return);
  });
  main->action(QStringLiteral("mnuInsert_TXHyperlink"))->trigger();
  ASSERT_TRUE(shown);
  ASSERT_EQ(doc()->targets().size(), 1);
  EXPECT_EQ(doc()->targets()[0].name, QStringLiteral("port"));
  EXPECT_EQ(doc()->targets()[0].position, 4);
}

// A right click in the grid or in the name box opens the window's pop-up
// menu, whose entries run the commands of the buttons.
TEST_F(ScribeBookmarksTest, ARightClickOpensThePopupMenuOfTheCommands) {
  start(writeFile(QStringLiteral("a.txt"), "The harbour at dawn.\r\nBoats come in.\r\n"));
  main->show();
  ASSERT_NE(doc()->targetInsert(QStringLiteral("harbour"), 4), 0);
  ASSERT_NE(doc()->targetInsert(QStringLiteral("boats"), 22), 0);
  frmWordBookmarks *w = openBookmarks();
  ASSERT_TRUE(w);
  QApplication::setActiveWindow(w);
  QApplication::processEvents();
  ASSERT_EQ(w->igBookmarks->rowCount(), 2);
  auto rightClick = [](QWidget *on) {
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), on->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(on, &menu);
    QApplication::processEvents();
  };
  auto entries = [w] {
    QStringList out;
    if (w->popupMenu && w->popupMenu->isVisible())
      for (QAction *a : w->popupMenu->actions())
        if (!a->isSeparator()) out << a->text();
    return out;
  };
  const QStringList expected{"Goto bookmark",       "New bookmark",      "Copy text back",   "Delete bookmark",
                             "Copy list to clipb.", "Goto desktop",      "Windows Clipboard", "Cumulative clipb.",
                             "Windows Explorer",    "&Small Explorer"};
  rightClick(w->igBookmarks->viewport());
  EXPECT_EQ(entries(), expected);
  // "Goto bookmark" from the pop-up: the caret on the current row's bookmark.
  w->igBookmarks->setCurrentCell(1, 0);
  doc()->setSelStart(0);
  for (QAction *a : w->popupMenu->actions())
    if (a->text() == QStringLiteral("Goto bookmark")) a->trigger();
  EXPECT_EQ(doc()->selStart(), 22);
  w->popupMenu->hide();
  rightClick(w->txtBookmark->editor()->viewport());
  EXPECT_EQ(entries(), expected);
  // "Delete bookmark" asks and deletes the current row's bookmark only.
  prompts().queueAnswer(mb::Yes);
  for (QAction *a : w->popupMenu->actions())
    if (a->text() == QStringLiteral("Delete bookmark")) a->trigger();
  w->popupMenu->hide();
  ASSERT_EQ(doc()->targets().size(), 1);
  EXPECT_EQ(doc()->targets()[0].name, QStringLiteral("harbour"));
  EXPECT_EQ(doc()->text(), QStringLiteral("The harbour at dawn.\r\nBoats come in.\r\n"));
}

// The window stays open beside the text: a bookmark whose character the
// user deleted meanwhile is said to be gone, not to clash with another
// name, and the list shows the text's bookmarks again.
TEST_F(ScribeBookmarksTest, RenamingABookmarkGoneFromTheTextSaysSo) {
  start(writeFile(QStringLiteral("a.txt"), "The harbour at dawn.\r\n"));
  main->show();
  ASSERT_NE(doc()->targetInsert(QStringLiteral("harbour"), 4), 0);
  frmWordBookmarks *w = openBookmarks();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->igBookmarks->rowCount(), 1);
  doc()->setSelStart(4);
  doc()->setSelLength(1);
  doc()->setSelText(QString());
  ASSERT_TRUE(doc()->targets().isEmpty());
  prompts().clear();
  typeName(w, QStringLiteral("port"));
  trigger(w, "mnuCopyText");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("This bookmark is no longer in the text:\r\n\r\n\"harbour\""));
  EXPECT_EQ(w->igBookmarks->rowCount(), 0);
  EXPECT_TRUE(doc()->targets().isEmpty());
  EXPECT_EQ(doc()->text(), QStringLiteral("The arbour at dawn.\r\n"));
}

TEST_F(ScribeBookmarksTest, BadNamesAreRefusedWithAMessageAndNothingChanges) {
  start(writeFile(QStringLiteral("a.txt"), "Some text to mark.\r\n"));
  main->show();
  frmWordBookmarks *w = openBookmarks();
  ASSERT_TRUE(w);
  doc()->setSelStart(2);
  typeName(w, QStringLiteral("a \u00B6 b"));
  prompts().clear();
  trigger(w, "mnuNewBookmark");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("cannot hold")));
  EXPECT_TRUE(doc()->targets().isEmpty());
  // A name in use, or a place with no character, is the insertion error.
  doc()->targetInsert(QStringLiteral("taken"), 0);
  typeName(w, QStringLiteral("taken"));
  prompts().clear();
  trigger(w, "mnuNewBookmark");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Error inserting bookmark."));
  EXPECT_EQ(doc()->targets().size(), 1);
}

TEST_F(ScribeBookmarksTest, TickedRowsAreDeletedTogetherAndTheTemplateFilters) {
  start(writeFile(QStringLiteral("a.txt"), "abcdefghijklmnop\r\n"));
  main->show();
  const QStringList names = {QStringLiteral("Fig 1"), QStringLiteral("one"), QStringLiteral("two"),
                             QStringLiteral("FIG 2"), QStringLiteral("three"), QStringLiteral("four")};
  for (int i = 0; i < names.size(); ++i) ASSERT_NE(doc()->targetInsert(names[i], i * 2), 0);
  frmWordBookmarks *w = openBookmarks();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->igBookmarks->rowCount(), 6);
  w->igBookmarks->item(1, 0)->setCheckState(Qt::Checked);
  w->igBookmarks->item(4, 0)->setCheckState(Qt::Checked);
  prompts().queueAnswer(mb::Yes);
  trigger(w, "mnuDeleteTicked");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Delete [ 2 ] selected bookmarks in text?"));
  EXPECT_EQ(w->igBookmarks->rowCount(), 4);
  EXPECT_EQ(doc()->targetFind(QStringLiteral("one")), 0);
  EXPECT_EQ(doc()->targetFind(QStringLiteral("three")), 0);
  EXPECT_EQ(SlotOf(active())->Altered, -1);

  w->txtTemplate->setText(QStringLiteral("fig"));
  w->chkUseTemplate->click();
  trigger(w, "mnuReload");
  ASSERT_EQ(w->igBookmarks->rowCount(), 2);
  EXPECT_EQ(w->igBookmarks->item(1, 0)->text(), QStringLiteral("FIG 2"));
  EXPECT_EQ(G().settings.number(1225), 1);
}

TEST_F(ScribeBookmarksTest, TheNameBoxKeysAndTheAlteredBoxQuestion) {
  start(writeFile(QStringLiteral("a.txt"), "Text.\r\n"));
  main->show();
  frmWordBookmarks *w = openBookmarks();
  ASSERT_TRUE(w);
  typeName(w, QStringLiteral("<B><I>x</I></B>"));
  w->txtBookmark->selectAll();
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->txtBookmark->editor(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(w->txtBookmark->text(), QStringLiteral("x"));
  // Alt+S at either end changes nothing; inside it swaps.
  typeName(w, QStringLiteral("ab"));
  w->txtBookmark->setSelStart(0);
  QTest::keyClick(w->txtBookmark->editor(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(w->txtBookmark->text(), QStringLiteral("ab"));
  w->txtBookmark->setSelStart(1);
  QTest::keyClick(w->txtBookmark->editor(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(w->txtBookmark->text(), QStringLiteral("ba"));
  // An altered name box answered No keeps the window.
  w->nameAltered = true;
  prompts().queueAnswer(mb::No);
  w->close();
  EXPECT_EQ(frmWordBookmarks::current(), w);
  EXPECT_TRUE(w->isVisible());
  // Esc asks the same question.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w->igBookmarks, Qt::Key_Escape);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Contents of text box altered.")));
  EXPECT_TRUE(w->isVisible());
}

// The tags are found in a copy of the name, where a character outside
// the BMP counts two; the box counts it once.
TEST_F(ScribeBookmarksTest, APairBeforeTheTagsLeavesTheTextBetweenThem) {
  start(writeFile(QStringLiteral("a.txt"), "Text.\r\n"));
  main->show();
  frmWordBookmarks *w = openBookmarks();
  ASSERT_TRUE(w);
  const QString pair = QString::fromUtf16(u"\U0001F600");
  typeName(w, pair + QStringLiteral("a<B>bc</B>d<I>e</I>"));
  w->txtBookmark->selectAll();
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->txtBookmark->editor(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(w->txtBookmark->text(), pair + QStringLiteral("abcde"));
}

// "&Browse" asks for the file with the program's tree file picker, titled
// "Open file from disk"; the file chosen is the link's target and
// "Se&lected file" is chosen.  A cancelled choice changes nothing.
TEST_F(ScribeBookmarksTest, BrowseChoosesTheLinkedFileWithTheTreePicker) {
  start(writeFile(QStringLiteral("a.txt"), "See the chapter.\r\n"));
  main->show();
  const QString linked = writeFile(QStringLiteral("chapter two.rtf"), "{\\rtf1 x\\par}");
  QString title;
  bool accept = false;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    title = p.windowTitle();
    if (!accept) return p.reject();
    p.SetTreePath(folder());
    p.txtFileName->setText(QStringLiteral("chapter two.rtf"));
    p.Accept();
  });
  bool shown = false;
  prompts().queueAnswer(mb::Yes);
  frmTXHyperlink::setRunner([&](frmTXHyperlink &d) {
    shown = true;
    d.txtLinkedTarget->setText(QStringLiteral("kept"));
    d.cmdBrowse->click();
    EXPECT_EQ(title, QStringLiteral("Open file from disk"));
    EXPECT_EQ(d.txtLinkedTarget->text(), QStringLiteral("kept"));
    accept = true;
    d.cmdBrowse->click();
    EXPECT_EQ(QFileInfo(d.txtLinkedTarget->text()).canonicalFilePath(), QFileInfo(linked).canonicalFilePath());
    EXPECT_TRUE(d.ShowTargetsOption1->isChecked());
    d.reject();
  });
  main->action(QStringLiteral("mnuInsert_TXHyperlink"))->trigger();
  EXPECT_TRUE(shown);
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(doc()->fieldNext(0), 0);
}

TEST_F(ScribeBookmarksTest, TheHyperlinksItemInsertsAndChangesLinkFieldsAndNamesTargets) {
  start(writeFile(QStringLiteral("a.txt"), "See the harbour chapter.\r\n"));
  main->show();
  ASSERT_NE(doc()->targetInsert(QStringLiteral("harbour"), 8), 0);
  QAction *item = main->action(QStringLiteral("mnuInsert_TXHyperlink"));
  ASSERT_TRUE(item);
  bool shown = false;
  // Link mode: a link to the target at the text's end.
  doc()->setSelStart(24);
  prompts().queueAnswer(mb::Yes);
  frmTXHyperlink::setRunner([&](frmTXHyperlink &d) {
    shown = true;
    EXPECT_EQ(d.mode(), 1);
    EXPECT_FALSE(d.cmdAccept->isVisibleTo(&d));
    ASSERT_EQ(d.lstTargets->count(), 1);
    EXPECT_FALSE(d.cmdProceed->isEnabled());
    d.txtLinkedText->setText(QStringLiteral(" (there)"));
    EXPECT_FALSE(d.cmdProceed->isEnabled());
    d.lstTargets->setCurrentRow(0);
    EXPECT_EQ(d.txtLinkedTarget->text(), QStringLiteral("#harbour"));
    d.cmdProceed->click();
  });
  item->trigger();
  ASSERT_TRUE(shown);
  const int link = doc()->fieldNext(0);
  ASSERT_NE(link, 0);
  doc()->setFieldCurrent(link);
  EXPECT_EQ(doc()->fieldType(), 2);
  EXPECT_EQ(doc()->fieldTypeData(), QStringLiteral("harbour"));
  EXPECT_EQ(doc()->fieldText(), QStringLiteral(" (there)"));
  EXPECT_EQ(SlotOf(active())->Altered, -1);

  // With the caret in the link the dialog shows it; Proceed changes it and inserts nothing.
  doc()->setSelStart(doc()->fieldStart() + 2);
  shown = false;
  prompts().queueAnswer(mb::Yes);
  frmTXHyperlink::setRunner([&](frmTXHyperlink &d) {
    shown = true;
    EXPECT_EQ(d.txtLinkedTarget->text(), QStringLiteral("#harbour"));
    d.txtLinkedTarget->setText(QStringLiteral("https://example.org/boats"));
    d.cmdProceed->click();
  });
  item->trigger();
  ASSERT_TRUE(shown);
  EXPECT_EQ(doc()->fieldNext(link), 0);
  doc()->setFieldCurrent(link);
  EXPECT_EQ(doc()->fieldType(), 1);
  EXPECT_EQ(doc()->fieldTypeData(), QStringLiteral("https://example.org/boats"));
  // The link is a HYPERLINK field of the rich text and reads back as one.
  const QByteArray rtf = doc()->rtfSelText();
  EXPECT_TRUE(rtf.contains("HYPERLINK \"https://example.org/boats\"")) << rtf.toStdString();
  TextControl back;
  back.setRtfSelText(rtf);
  back.setFieldCurrent(back.fieldNext(0));
  EXPECT_EQ(back.fieldType(), 1);
  EXPECT_EQ(back.fieldTypeData(), QStringLiteral("https://example.org/boats"));

  // A link to a target that does not exist gets no target.
  doc()->setSelStart(0);
  prompts().queueAnswer(mb::Yes);
  frmTXHyperlink::setRunner([&](frmTXHyperlink &d) {
    d.txtLinkedText->setText(QStringLiteral("x"));
    d.txtLinkedTarget->setText(QStringLiteral("#nowhere"));
    d.cmdProceed->click();
  });
  item->trigger();
  const int lost = doc()->fieldNext(0);
  ASSERT_NE(lost, link);
  doc()->setFieldCurrent(lost);
  EXPECT_EQ(doc()->fieldType(), 2);
  EXPECT_TRUE(doc()->fieldTypeData().isEmpty());

  // Target mode: a new target at the caret, then the same one renamed.
  doc()->setSelStart(14);
  for (const QString &name : {QStringLiteral("boats"), QStringLiteral("ships")}) {
    prompts().queueAnswer(mb::No);
    frmTXHyperlink::setRunner([&](frmTXHyperlink &d) {
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Target name"));
      EXPECT_EQ(d.txtTarget->text(), name == QLatin1String("ships") ? QStringLiteral("boats") : QString());
      d.txtTarget->setText(name);
      d.cmdAccept->click();
    });
    item->trigger();
  }
  EXPECT_EQ(doc()->targetFind(QStringLiteral("boats")), 0);
  const int ships = doc()->targetFind(QStringLiteral("ships"));
  ASSERT_NE(ships, 0);
  EXPECT_EQ(doc()->targetPosition(ships), 14);
  EXPECT_EQ(doc()->targets().size(), 2);
}

TEST_F(ScribeBookmarksTest, OnlyALinkFieldIsChangedInPlaceAlsoAfterTheTextWasSavedAndReadAgain) {
  start(writeFile(QStringLiteral("a.txt"), "See the harbour chapter and the note.\r\n"));
  main->show();
  ASSERT_NE(doc()->targetInsert(QStringLiteral("harbour"), 8), 0);
  QAction *item = main->action(QStringLiteral("mnuInsert_TXHyperlink"));
  ASSERT_TRUE(item);
  // A field of another kind (an anchor) at the caret is not a link to change.
  doc()->setSelStart(32);
  const int anchor = doc()->fieldInsert(QStringLiteral("[1]"));
  ASSERT_NE(anchor, 0);
  doc()->setFieldCurrent(anchor);
  doc()->setFieldData(QStringLiteral("AX-001"));
  doc()->setSelStart(doc()->fieldStart() + 1);
  prompts().queueAnswer(mb::Yes);
  bool shown = false;
  frmTXHyperlink::setRunner([&](frmTXHyperlink &d) {
    shown = true;
    EXPECT_TRUE(d.txtLinkedText->text().isEmpty());
    EXPECT_TRUE(d.txtLinkedTarget->text().isEmpty());
    d.txtLinkedText->setText(QStringLiteral("there"));
    d.txtLinkedTarget->setText(QStringLiteral("#harbour"));
    d.cmdProceed->click();
    EXPECT_NE(d.result(), QDialog::Accepted);  // refused: the caret is inside a field
    d.reject();
  });
  item->trigger();
  ASSERT_TRUE(shown);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains(QStringLiteral("existing field")));
  doc()->setFieldCurrent(anchor);
  EXPECT_EQ(doc()->fieldType(), 0);
  EXPECT_EQ(doc()->fieldData(), QStringLiteral("AX-001"));
  EXPECT_EQ(doc()->fieldNext(anchor), 0);

  // A link to a target, saved as rich text and read again, is the same field.
  doc()->setSelStart(24);
  prompts().queueAnswer(mb::Yes);
  frmTXHyperlink::setRunner([&](frmTXHyperlink &d) {
    d.txtLinkedText->setText(QStringLiteral(" (there)"));
    d.txtLinkedTarget->setText(QStringLiteral("#harbour"));
    d.cmdProceed->click();
  });
  item->trigger();
  const QString file = path(QStringLiteral("linked.rtf"));
  ASSERT_TRUE(doc()->save(file, TextFormatFromExtension(file)));
  ASSERT_TRUE(doc()->load(file, TextFormatFromExtension(file)));
  int link = 0;
  for (int f = doc()->fieldNext(0); f; f = doc()->fieldNext(f)) {
    doc()->setFieldCurrent(f);
    if (doc()->fieldText() == QStringLiteral(" (there)")) link = f;
  }
  ASSERT_NE(link, 0);
  doc()->setFieldCurrent(link);
  EXPECT_EQ(doc()->fieldType(), 2);
  EXPECT_EQ(doc()->fieldData(), QStringLiteral("harbour"));
  EXPECT_EQ(doc()->fieldTypeData(), QStringLiteral("harbour"));
  const auto fieldCount = [this] {
    int n = 0;
    for (int f = doc()->fieldNext(0); f; f = doc()->fieldNext(f)) ++n;
    return n;
  };
  const int fields = fieldCount();
  doc()->setSelStart(doc()->fieldStart() + 2);
  prompts().queueAnswer(mb::Yes);
  shown = false;
  frmTXHyperlink::setRunner([&](frmTXHyperlink &d) {
    shown = true;
    EXPECT_EQ(d.txtLinkedTarget->text(), QStringLiteral("#harbour"));
    d.txtLinkedText->setText(QStringLiteral(" (the harbour)"));
    d.cmdProceed->click();
  });
  item->trigger();
  ASSERT_TRUE(shown);
  EXPECT_EQ(fieldCount(), fields);
  doc()->setFieldCurrent(link);
  EXPECT_EQ(doc()->fieldText(), QStringLiteral(" (the harbour)"));
  EXPECT_EQ(doc()->fieldType(), 2);
}

TEST_F(ScribeBookmarksTest, ATargetsOwnNameWithALineBreakIsAcceptedUnchanged) {
  start(writeFile(QStringLiteral("a.txt"), "Harbour at dawn.\r\n"));
  main->show();
  const QString stored = QStringLiteral("two\u00B6lines");
  const int id = doc()->targetInsert(stored, 3);
  ASSERT_NE(id, 0);
  doc()->setSelStart(3);
  prompts().queueAnswer(mb::No);
  bool closed = false;
  frmTXHyperlink::setRunner([&](frmTXHyperlink &d) {
    EXPECT_EQ(d.txtTarget->text(), stored);
    d.cmdAccept->click();
    closed = d.result() == QDialog::Accepted;
    if (!closed) d.reject();
  });
  main->action(QStringLiteral("mnuInsert_TXHyperlink"))->trigger();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(prompts().messages.isEmpty() || !prompts().messages.last().text.contains(QStringLiteral("cannot hold")));
  EXPECT_EQ(doc()->targetName(id), stored);
  EXPECT_EQ(doc()->targets().size(), 1);
}

TEST_F(ScribeBookmarksTest, ACancelledModeQuestionLeavesTheTextAsItWas) {
  start(writeFile(QStringLiteral("a.txt"), "Text.\r\n"));
  main->show();
  prompts().queueAnswer(mb::Cancel);
  int mode = -1;
  frmTXHyperlink::setRunner([&](frmTXHyperlink &d) {
    mode = d.mode();
    d.reject();
  });
  main->action(QStringLiteral("mnuInsert_TXHyperlink"))->trigger();
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(doc()->fieldNext(0), 0);
  EXPECT_TRUE(doc()->targets().isEmpty());
}

// Answers the dialog's questions as a box on the screen does: the box takes
// the keys while it is open and hands them back to the dialog as it closes.
// Cancel up to a bound, then Yes, so that a question that keeps coming back
// ends the test instead of holding it.
class BoxOnScreen : public PromptInterceptor {
 public:
  int message(const MessageRequest &) override {
    ++asked;
    QWidget *under = QApplication::activeWindow();
    {
      QDialog box(under);
      box.show();
      box.activateWindow();
      vh::test::waitUntil([&] { return box.isActiveWindow(); }, 2000);
    }
    if (under) {
      under->activateWindow();
      vh::test::waitUntil([&] { return under->isActiveWindow(); }, 2000);
    }
    return asked < 5 ? mb::Cancel : mb::Yes;
  }
  std::optional<QString> input(const InputRequest &) override { return std::nullopt; }
  int asked = 0;
};

TEST_F(ScribeBookmarksTest, ACancelledModeQuestionComesBackOnlyWhenTheUserReturnsToTheDialog) {
  start(writeFile(QStringLiteral("a.txt"), "Text.\r\n"));
  main->show();
  BoxOnScreen boxes;
  setPromptInterceptor(&boxes);
  int askedWhenShown = -1, askedOnReturn = -1, mode = -1;
  frmTXHyperlink::setRunner([&](frmTXHyperlink &d) {
    // The dialog comes up with its question cancelled, and takes the keys.
    d.show();
    d.activateWindow();
    vh::test::waitUntil([&] { return d.isActiveWindow(); }, 2000);
    vh::test::runEventsFor(50);
    askedWhenShown = boxes.asked;
    // The user goes to another window and back: the question comes again.
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    vh::test::waitUntil([&] { return elsewhere.isActiveWindow(); }, 2000);
    elsewhere.hide();
    d.activateWindow();
    vh::test::waitUntil([&] { return d.isActiveWindow(); }, 2000);
    vh::test::runEventsFor(50);
    askedOnReturn = boxes.asked;
    mode = d.mode();
    d.reject();
  });
  main->action(QStringLiteral("mnuInsert_TXHyperlink"))->trigger();
  setPromptInterceptor(&prompts());
  EXPECT_EQ(askedWhenShown, 1);
  EXPECT_EQ(askedOnReturn, 2);
  EXPECT_EQ(mode, 0);
}

TEST_F(ScribeBookmarksTest, TheTableOfContentsOpensTheBookmarksOfTheTextModally) {
  start(writeFile(QStringLiteral("a.txt"), "\u00a71Harbour\r\nBoats.\r\n"));
  main->show();
  ASSERT_NE(doc()->targetInsert(QStringLiteral("boats"), 2), 0);
  frmToC_Word::setRunner([](frmToC_Word &c) { c.cmdScribeToC->click(); });
  QTest::keyClick(doc()->editor(), Qt::Key_F12, Qt::AltModifier | Qt::ShiftModifier);
  frmToC_Word::setRunner({});
  frmTableOfContents *contents = frmTableOfContents::current();
  ASSERT_TRUE(contents);
  int rows = -1;
  bool modal = false;
  frmWordBookmarks::setRunner([&](frmWordBookmarks &w) {
    modal = w.isModal();
    w.FillList(false);
    rows = w.igBookmarks->rowCount();
    EXPECT_EQ(w.document(), doc());
  });
  prompts().clear();
  contents->findChild<QPushButton *>(QStringLiteral("cmdBookmarks"))->click();
  EXPECT_TRUE(modal);
  EXPECT_EQ(rows, 1);
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available")));
  EXPECT_FALSE(frmWordBookmarks::current());
}

}  // namespace
}  // namespace vh::scribe
