// Interactive tagging, the held word list and the sorted list as the user
// reaches them: from the Tools menu of the main window, on the active text.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTextCursor>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/platform/system/units.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/sorted_list_window.h"
#include "text_tool/analysis/tagging_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class TaggingWindowsTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmTagging::setRunner(nullptr);
    frmTagConfirm::setRunner(nullptr);
    frmShowText::setRunner(nullptr);
    frmSortInput::setRunner(nullptr);
    frmGetFileFromTree::setRunner(nullptr);
    setColourDialog(nullptr);
    WorkbenchTest::TearDown();
  }
  // The held word list of a text, from the program's menu, with a list
  // file of its own.
  frmHoldWordList *openHeldList() {
    openText("texts/held.txt", "alpha\r\n");
    frame->GLOBAL.settings.set(line::HeldListFile, writeFile("lists/held.lst", "two\r\n"));
    if (!trigger(QStringLiteral("mnuEdit_WordList"))) return nullptr;
    return frame->GLOBAL.HeldWordListWindow;
  }
  void openText(const char *name, const QByteArray &bytes) {
    start();
    openEach({writeFile(name, bytes)});
    ASSERT_NE(active(), nullptr);
    prompts().clear();
  }
  QString text() const { return active()->rtfRichTextBox1->text(); }
  // The two list files, set as if chosen before.
  void setLists() {
    frame->GLOBAL.settings.set(line::TagWordListFile, writeFile("lists/words.lst", ";forms\r\ncat\r\ndog\r\n\r\nbird\r\n"));
    frame->GLOBAL.settings.set(line::TagListFile, writeFile("lists/tags.lst", "_NN\r\n_VB\r\n"));
  }
  // One run over the forms from the program's menu, the caret at caret.
  void runFromMenu(const QStringList &forms, bool automatic, int caret) {
    frmTagging::setRunner([this, forms, automatic](frmTagging &w) {
      for (int i = 0; i < w.lstInputForms->count(); ++i)
        if (forms.contains(w.lstInputForms->item(i)->text())) w.lstInputForms->item(i)->setCheckState(Qt::Checked);
      w.cmdImportForms->click();
      (automatic ? w.frm1Option1 : w.frm1Option2)->click();
      w.frm2Option1->click();
      prompts().queueAnswer(mb::Yes);
      w.cmdStart->click();
      w.cmdExit->click();
    });
    active()->rtfRichTextBox1->setSelStart(caret);
    ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging")));
  }
  QString report;
  void catchReport() {
    frmShowText::setRunner([this](frmShowText &w) { report = w.rtfText->toPlainText(); });
  }
};

void checkItems(QListWidget *list, const QStringList &texts) {
  for (int i = 0; i < list->count(); ++i)
    if (texts.contains(list->item(i)->text())) list->item(i)->setCheckState(Qt::Checked);
}

TEST_F(TaggingWindowsTest, AutomaticTaggingFromTheToolsMenu) {
  openText("texts/animals.txt", "The cat and the dog.\r\nA cat, a dog\r\nbird cat");
  setLists();
  catchReport();
  QStringList words, tags;
  QString tag;
  frmTagging::setRunner([&](frmTagging &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Interactive tagging of text(s)"));
    for (int i = 0; i < w.lstInputForms->count(); ++i) words << w.lstInputForms->item(i)->text();
    for (int i = 0; i < w.lstTagList->count(); ++i) tags << w.lstTagList->item(i)->text();
    tag = w.txtCurrentTag->text();
    EXPECT_TRUE(w.cmdStop->isHidden());
    checkItems(w.lstInputForms, {"cat", "dog"});
    w.cmdImportForms->click();
    EXPECT_EQ(w.lstSubList->count(), 2);
    w.frm1Option1->click();
    w.frm2Option1->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
    w.cmdExit->click();
  });
  active()->rtfRichTextBox1->setSelStart(0);
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging")));
  EXPECT_EQ(words, QStringList({"cat", "dog", "bird"}));
  EXPECT_EQ(tags, QStringList({"_NN", "_VB"}));
  EXPECT_EQ(tag, QStringLiteral("_NN"));
  EXPECT_TRUE(text().startsWith(QStringLiteral("The cat_NN and the dog.\r\nA cat, a dog_NN\r\nbird cat_NN")));
  EXPECT_TRUE(report.contains(QStringLiteral("Type of search: Automatic")));
  EXPECT_TRUE(report.contains(QStringLiteral("Tags inserted: 3")));
  EXPECT_NE(frame->GLOBAL.DocSlots[active()->Tag].Altered, 0);
}

TEST_F(TaggingWindowsTest, ManualTaggingWithTheConfirmationWindow) {
  openText("texts/manual.txt", "cat cat cat dog");
  setLists();
  catchReport();
  int asked = 0;
  QStringList matches;
  frmTagConfirm::setRunner([&](frmTagConfirm &c) {
    EXPECT_EQ(c.windowTitle(), QStringLiteral("Please confirm..."));
    EXPECT_FALSE(c.cmdSaveLine->isEnabled());
    matches << c.txtMatch->text();
    switch (asked++) {
      case 0: c.cmdReject->click(); break;
      case 1:
        // A tag picked from the list.
        c.cmdGetFromList->click();
        c.lstCustomList->setCurrentRow(1);
        c.cmdListAccept->click();
        break;
      default: c.cmdAccept->click(); break;
    }
  });
  frmTagging::setRunner([&](frmTagging &w) {
    checkItems(w.lstInputForms, {"cat"});
    w.cmdImportForms->click();
    w.frm1Option2->click();
    w.Check1->click();  // case-sensitive
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging")));
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(matches, QStringList({"cat", "cat", "cat"}));
  EXPECT_TRUE(text().startsWith(QStringLiteral("cat cat_VB cat_NN dog")));
  EXPECT_TRUE(report.contains(QStringLiteral("No. of rejects: 1")));
  EXPECT_TRUE(report.contains(QStringLiteral("Tags inserted: 2")));
  // The case setting outlives the window.
  EXPECT_EQ(frame->GLOBAL.settings.number(line::SearchCompare), 0);
}

// Closing the confirmation window by its title bar or Escape is neither an
// answer nor a reject: the occurrence stays as it is, the report counts
// nothing for it, and the run goes on.
// "Acc&ept" in the list frame with no entry selected inserts the current
// tag, also when the list has the focus and so a current entry.
TEST_F(TaggingWindowsTest, AcceptFromTheListWithoutASelectionTakesTheCurrentTag) {
  openText("texts/list.txt", "cat cat");
  setLists();
  catchReport();
  int asked = 0;
  frmTagConfirm::setRunner([&](frmTagConfirm &c) {
    c.cmdGetFromList->click();
    c.lstCustomList->selectionModel()->setCurrentIndex(c.lstCustomList->model()->index(1, 0),
                                                       QItemSelectionModel::NoUpdate);
    if (asked++ == 1) c.lstCustomList->item(1)->setSelected(true);
    c.cmdListAccept->click();
  });
  runFromMenu({"cat"}, false, 0);
  EXPECT_EQ(text(), QStringLiteral("cat_NN cat_VB"));
}

TEST_F(TaggingWindowsTest, AConfirmationClosedAnotherWayCountsNoReject) {
  openText("texts/closed.txt", "cat cat");
  setLists();
  catchReport();
  int asked = 0;
  frmTagConfirm::setRunner([&](frmTagConfirm &c) {
    if (asked++ == 0) QTest::keyClick(&c, Qt::Key_Escape);
    else c.cmdAccept->click();
  });
  runFromMenu({"cat"}, false, 0);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(text(), QStringLiteral("cat cat_NN"));
  EXPECT_TRUE(report.contains(QStringLiteral("No. of rejects: 0"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Tags inserted: 1")));
}

// Characters beyond the Basic Multilingual Plane (two string units, one
// place in the text) stand before the forms: every tag still goes right
// behind its word, and the run starts at the caret.
TEST_F(TaggingWindowsTest, TagsLandBehindTheirWordsAfterWideCharacters) {
  openText("texts/wide.txt", "");
  const QString wide = QString::fromUtf16(u"\U0001D465");
  active()->rtfRichTextBox1->setText(wide + wide + QStringLiteral(" cat dog ") + wide + QStringLiteral(" cat"));
  setLists();
  catchReport();
  // The caret behind the two wide characters and the blank.
  runFromMenu({"cat", "dog"}, true, 3);
  EXPECT_EQ(text(), wide + wide + QStringLiteral(" cat_NN dog_NN ") + wide + QStringLiteral(" cat_NN"));
  EXPECT_TRUE(report.contains(QStringLiteral("Tags inserted: 3")));
}

TEST_F(TaggingWindowsTest, ManualWriteBackAfterWideCharactersReplacesJustTheContext) {
  openText("texts/wide2.txt", "");
  const QString wide = QString::fromUtf16(u"\U0001D465");
  active()->rtfRichTextBox1->setText(wide + QStringLiteral(" a cat ") + wide + QStringLiteral(" cat z"));
  setLists();
  catchReport();
  int asked = 0;
  QStringList contexts;
  QString selectedAtQuestion, textAtQuestion;
  frmTagConfirm::setRunner([&](frmTagConfirm &c) {
    contexts << c.txtContext->text();
    if (asked++ == 0) {
      c.cmdAccept->click();
      return;
    }
    selectedAtQuestion = active()->rtfRichTextBox1->selText();
    textAtQuestion = text();
    c.txtContext->setText(QStringLiteral("[edited]"));
    c.cmdSaveLine->click();
  });
  runFromMenu({"cat"}, false, 0);
  ASSERT_EQ(asked, 2);
  EXPECT_EQ(textAtQuestion, wide + QStringLiteral(" a cat_NN ") + wide + QStringLiteral(" cat z"));
  EXPECT_EQ(selectedAtQuestion, QStringLiteral("cat"));
  EXPECT_EQ(contexts.value(1), textAtQuestion);
  // The whole text was the second context: it alone is replaced.
  EXPECT_EQ(text(), QStringLiteral("[edited]"));
}

// A context over several paragraphs: the occurrence is what the window
// selects, and writing the context back untouched leaves every paragraph
// end as it was.
TEST_F(TaggingWindowsTest, AContextOverParagraphsSelectsItsMatchAndWritesBackItsLineEnds) {
  openText("texts/paragraphs.txt", "");
  const QString original = QStringLiteral("one\r\n\r\ntwo\r\nthe cat sat\r\nfour\r\n");
  active()->rtfRichTextBox1->setText(original);
  setLists();
  catchReport();
  QString selected;
  bool shownInText = false;
  frmTagConfirm::setRunner([&](frmTagConfirm &c) {
    // The occurrence is seen selected in the text behind the window too.
    shownInText = active()->rtfRichTextBox1->selectionShownWhileInactive() &&
                  active()->rtfRichTextBox1->selText() == QStringLiteral("cat");
    selected = c.txtContext->selText();
    c.txtContext->setText(c.txtContext->text());
    c.cmdSaveLine->click();
  });
  runFromMenu({"cat"}, false, 0);
  EXPECT_EQ(selected, QStringLiteral("cat"));
  EXPECT_TRUE(shownInText);
  EXPECT_FALSE(active()->rtfRichTextBox1->selectionShownWhileInactive());
  EXPECT_EQ(text(), original);
  EXPECT_TRUE(report.contains(QStringLiteral("Manually edited: 1")));
}

// A context whose 48 characters before the occurrence, or 128 in all,
// would end inside a CR LF or a character beyond the Basic Multilingual
// Plane: written back untouched it leaves the text as it was, where the
// half it took doubled the line end or broke the character.
TEST_F(TaggingWindowsTest, AContextWrittenBackNeverPartsALineEndOrAWideCharacter) {
  const QString wide = QString::fromUtf16(u"\U0001F600");
  const QString y46(46, u'y'), y123(123, u'y');
  const QString texts[] = {
      QStringLiteral("ab\r\n") + y46 + QStringLiteral(" cat end"),
      wide + y46 + QStringLiteral(" cat end"),
      QStringLiteral("cat ") + y123 + QStringLiteral("\r\nzz"),
      QStringLiteral("cat ") + y123 + wide + QStringLiteral("zz"),
  };
  openText("texts/edges.txt", "");
  setLists();
  catchReport();
  for (const QString &original : texts) {
    active()->rtfRichTextBox1->setText(original);
    ASSERT_EQ(text(), original);
    QString selected;
    frmTagConfirm::setRunner([&](frmTagConfirm &c) {
      selected = c.txtContext->selText();
      c.txtContext->setText(c.txtContext->text());
      c.cmdSaveLine->click();
    });
    runFromMenu({"cat"}, false, 0);
    EXPECT_EQ(selected, QStringLiteral("cat"));
    EXPECT_EQ(text(), original) << original.left(8).toStdString();
  }
}

// A context next to a table keeps to the occurrence's own cell or
// paragraph: written back it leaves the table, where the replacement over
// a cell's edge took the whole table away and left its text as paragraphs.
TEST_F(TaggingWindowsTest, AContextWrittenBackLeavesATableWhole) {
  openText("texts/table.rtf",
           "{\\rtf1\\ansi before cat\\par\\trowd\\cellx2000\\cellx4000 a cat\\cell dog\\cell\\row after cat\\par}");
  setLists();
  catchReport();
  const QString original = text();
  QStringList contexts;
  frmTagConfirm::setRunner([&](frmTagConfirm &c) {
    contexts << c.txtContext->text();
    c.txtContext->setText(c.txtContext->text());
    c.cmdSaveLine->click();
  });
  runFromMenu({"cat"}, false, 0);
  EXPECT_EQ(contexts, QStringList({QStringLiteral("before cat"), QStringLiteral("a cat"), QStringLiteral("after cat")}));
  EXPECT_EQ(text(), original);
  int tables = 0;
  for (QTextFrame *f : active()->rtfRichTextBox1->document()->rootFrame()->childFrames())
    if (qobject_cast<QTextTable *>(f)) ++tables;
  EXPECT_EQ(tables, 1);
}

// Tags at the ends of table cells go into their cells, and the table
// stays.
TEST_F(TaggingWindowsTest, AnAutomaticRunTagsTheEndsOfTableCellsInTheirCells) {
  openText("texts/cells.rtf",
           "{\\rtf1\\ansi cat\\par\\trowd\\cellx2000\\cellx4000 a cat\\cell cat\\cell\\row cat\\par}");
  setLists();
  catchReport();
  runFromMenu({"cat"}, true, 0);
  QTextTable *table = nullptr;
  for (QTextFrame *f : active()->rtfRichTextBox1->document()->rootFrame()->childFrames())
    if (auto *t = qobject_cast<QTextTable *>(f)) table = t;
  ASSERT_NE(table, nullptr);
  const auto cellText = [table](int column) {
    const QTextTableCell cell = table->cellAt(0, column);
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText();
  };
  EXPECT_EQ(cellText(0), QStringLiteral("a cat_NN"));
  EXPECT_EQ(cellText(1), QStringLiteral("cat_NN"));
  EXPECT_TRUE(text().startsWith(QStringLiteral("cat_NN\r\n"))) << text().toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("Tags inserted: 4"))) << report.toStdString();
}

// A tag list saved as UTF-16 gives its tags as characters, where its zero
// bytes went into the text with every tag; a binary file chosen as a word
// list is named and leaves the list as it was.
TEST_F(TaggingWindowsTest, Utf16AndBinaryListsNeverPutZeroBytesIntoTheText) {
  openText("texts/wide.txt", "cat dog");
  setLists();
  QByteArray wide("\xff\xfe", 2);
  for (QChar c : QStringLiteral("<N\u00e4>\r\n_VB\r\n")) {
    wide.append(char(c.unicode() & 0xff));
    wide.append(char(c.unicode() >> 8));
  }
  frame->GLOBAL.settings.set(line::TagListFile, writeFile("lists/wide.lst", wide));
  const QString binary = writeFile("lists/binary.lst", QByteArray("cat\0\x01\x02dog\r\n", 10));
  frame->GLOBAL.settings.set(line::TagWordListFile, binary);
  catchReport();
  QStringList tags, words;
  frmTagging::setRunner([&](frmTagging &w) {
    for (int i = 0; i < w.lstTagList->count(); ++i) tags << w.lstTagList->item(i)->text();
    words << QString::number(w.lstInputForms->count());
    frame->GLOBAL.settings.set(line::TagWordListFile, path("lists/words.lst"));
    w.LoadWordList();
    checkItems(w.lstInputForms, {"cat"});
    w.cmdImportForms->click();
    w.frm1Option1->click();
    w.frm2Option1->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
    w.cmdExit->click();
  });
  active()->rtfRichTextBox1->setSelStart(0);
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging")));
  EXPECT_EQ(tags, QStringList({QStringLiteral("<N\u00e4>"), QStringLiteral("_VB")}));
  EXPECT_EQ(words, QStringList({QStringLiteral("0")}));
  EXPECT_EQ(text(), QStringLiteral("cat<N\u00e4> dog"));
  EXPECT_EQ(messageTexts().value(0), QStringLiteral("This file is not a text list:\r\n\r\n") + binary);
}

// A tagging run, automatic or confirmed case by case, is taken back by
// one "Undo change".
TEST_F(TaggingWindowsTest, OneUndoTakesBackAWholeTaggingRun) {
  const QString before = QStringLiteral("cat dog Gr\u00fc\u00dfe cat\r\ndog bird");
  openText("texts/undo.txt", before.toUtf8());
  setLists();
  catchReport();
  QStringList tagged;
  for (const bool automatic : {true, false}) {
    frmTagConfirm::setRunner([](frmTagConfirm &c) { c.cmdAccept->click(); });
    runFromMenu({"cat", "dog"}, automatic, 0);
    tagged << text();
    ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_Undo")));
    EXPECT_EQ(text(), before) << automatic;
  }
  EXPECT_EQ(tagged.value(0), QStringLiteral("cat_NN dog_NN Gr\u00fc\u00dfe cat_NN\r\ndog_NN bird"));
  EXPECT_EQ(tagged.value(1), tagged.value(0));
}

// An automatic run tags a form's occurrences in one change of the text,
// coloured where the option asks, so that a long text is not laid out and
// read again for every tag.
TEST_F(TaggingWindowsTest, AnAutomaticRunTagsAFormInOneChangeOfTheText) {
  QString before;
  for (int i = 0; i < 400; ++i) before += QStringLiteral("cat G\u00e4ste \U0001F600 dog\r\n");
  openText("texts/many.txt", before.toUtf8());
  setLists();
  catchReport();
  frame->GLOBAL.settings.set(line::UseTagColour, 1);
  frame->GLOBAL.settings.set(line::TagColour, 0x0000FF);
  int changes = 0;
  QObject::connect(active()->rtfRichTextBox1->document(), &QTextDocument::contentsChange, frame.get(),
                   [&](int, int removed, int added) {
                     if (removed != added) ++changes;
                   });
  runFromMenu({"cat", "dog"}, true, 0);
  QString expected = before;
  expected.replace(QStringLiteral("cat"), QStringLiteral("cat_NN")).replace(QStringLiteral("dog"), QStringLiteral("dog_NN"));
  EXPECT_EQ(text(), expected);
  EXPECT_TRUE(report.contains(QStringLiteral("Tags inserted: 800"))) << report.toStdString();
  EXPECT_LE(changes, 2);
  // The last tag of the run in the tag colour.
  TextControl *t = active()->rtfRichTextBox1;
  t->setSelStart(int(text().lastIndexOf(QStringLiteral("_NN"))) - 400);
  t->setSelLength(3);
  EXPECT_EQ(t->selText(), QStringLiteral("_NN"));
  EXPECT_EQ(t->foreColor(), 0x0000FF);
}

TEST_F(TaggingWindowsTest, StartRefusesAnEmptySubListOrTag) {
  openText("texts/e.txt", "cat");
  setLists();
  frmTagging::setRunner([&](frmTagging &w) {
    w.cmdStart->click();
    checkItems(w.lstInputForms, {"cat"});
    w.cmdImportForms->click();
    w.txtCurrentTag->clear();
    w.cmdStart->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging")));
  EXPECT_EQ(messageTexts(), QStringList({"There must be at least one one item in the sub-list on left !",
                                         "You must select a tag to use; double click on item in tag list !"}));
  EXPECT_TRUE(text().startsWith(QStringLiteral("cat")));
}

TEST_F(TaggingWindowsTest, HeldWordListInsertsIntoTheActiveText) {
  openText("texts/held.txt", "alpha\r\nbeta\r\n");
  frame->GLOBAL.settings.set(line::HeldListFile, writeFile("lists/held.lst", "; words\r\none\r\n\r\ntwo\r\n"));
  // The first line goes to the list with the window.
  active()->rtfRichTextBox1->setSelStart(0);
  active()->rtfRichTextBox1->setSelLength(5);
  frame->setGeometry(10, 10, 300, 200);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_WordList")));
  frmHoldWordList *w = frame->GLOBAL.HeldWordListWindow;
  ASSERT_NE(w, nullptr);
  // Never placed before: centred in the work area, not on the main window.
  const QRect area = frame->screen()->availableGeometry();
  EXPECT_LE((w->geometry().center() - area.center()).manhattanLength(), 10);
  QStringList entries;
  for (int i = 0; i < w->lstWordList->count(); ++i) entries << w->lstWordList->item(i)->text();
  EXPECT_EQ(entries, QStringList({"alpha", "one", "two"}));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("File: held.lst  | Items: 3"));
  // One entry goes in without a line end, two each with one.
  active()->rtfRichTextBox1->setSelStart(0);
  w->lstWordList->clearSelection();
  w->lstWordList->item(1)->setSelected(true);
  w->cmdOk->click();
  EXPECT_TRUE(text().startsWith(QStringLiteral("onealpha")));
  active()->rtfRichTextBox1->setSelStart(0);
  w->lstWordList->item(2)->setSelected(true);
  w->mnuInsert_Click();
  EXPECT_TRUE(text().startsWith(QStringLiteral("one\r\ntwo\r\nonealpha")));
  // "&Edit entry": blanks change nothing, a text replaces the entry.
  w->lstWordList->setCurrentRow(0);
  prompts().queueInput(QStringLiteral("   "));
  w->cmdEdit->click();
  EXPECT_EQ(w->lstWordList->item(0)->text(), QStringLiteral("alpha"));
  prompts().queueInput(QStringLiteral("gamma"));
  w->cmdEdit->click();
  EXPECT_EQ(w->lstWordList->item(0)->text(), QStringLiteral("gamma"));
  EXPECT_EQ(prompts().inputs.last().prompt, QStringLiteral("Edit text line as required."));
  // Saving through the tree picker writes the list whole.
  const QString saved = writeFile("lists/saved.lst", "");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host::current().setValue(QStringLiteral("PickerPath"), saved);
    Host::current().DialogResult = 1;
  });
  w->cmdSave->click();
  EXPECT_EQ(readFile("lists/saved.lst"), QByteArray("gamma\r\none\r\ntwo\r\n"));
  // "&Font" through the suite's font dialog; Cancel keeps the font.
  std::optional<QFont> chosenFont = QFont(QStringLiteral("Courier"), 14);
  setFontDialog([&](QWidget *, const QFont &) { return chosenFont; });
  w->cmdFont->click();
  chosenFont.reset();
  w->cmdFont->click();
  setFontDialog(nullptr);
  EXPECT_EQ(w->lstWordList->font().pointSize(), 14);
  w->close();
  QApplication::processEvents();
  EXPECT_EQ(frame->GLOBAL.settings.text(line::HeldListFile), saved);
  // The list outlives its window and the file is not read twice.
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_WordList")));
  ASSERT_NE(frame->GLOBAL.HeldWordListWindow, nullptr);
  EXPECT_EQ(frame->GLOBAL.HeldWordListWindow->lstWordList->count(), 3);
  EXPECT_EQ(frame->GLOBAL.HeldWordListWindow->lstWordList->font().pointSize(), 14);
  frame->GLOBAL.HeldWordListWindow->close();
}

// The held word list's menu keys, pressed in its list as the user presses
// them: the window stands beside the main window, whose own keys must not
// take them.
TEST_F(TaggingWindowsTest, HeldWordListMenuKeysWorkInTheList) {
  openText("texts/held.txt", "alpha\r\n");
  frame->GLOBAL.settings.set(line::HeldListFile, writeFile("lists/held.lst", "one\r\ntwo\r\n"));
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_WordList")));
  frmHoldWordList *w = frame->GLOBAL.HeldWordListWindow;
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->lstWordList->setFocus();
  active()->rtfRichTextBox1->setSelStart(0);
  w->lstWordList->clearSelection();
  w->lstWordList->setCurrentRow(1);
  // F12: "&Insert" puts the entry into the text.
  QTest::keyClick(w->lstWordList, Qt::Key_F12);
  EXPECT_TRUE(text().startsWith(QStringLiteral("twoalpha"))) << text().toStdString();
  // F5: "&Edit entry" asks for the entry's new form.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->lstWordList->setFocus();
  w->lstWordList->setCurrentRow(0);
  prompts().queueInput(QStringLiteral("uno"));
  QTest::keyClick(w->lstWordList, Qt::Key_F5);
  EXPECT_EQ(w->lstWordList->item(0)->text(), QStringLiteral("uno"));
  // Ctrl+S: "&Save" writes the list to the file chosen.
  const QString saved = writeFile("lists/keys.lst", "");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host::current().setValue(QStringLiteral("PickerPath"), saved);
    Host::current().DialogResult = 1;
  });
  QTest::keyClick(w->lstWordList, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(readFile("lists/keys.lst"), QByteArray("uno\r\ntwo\r\n"));
  w->close();
}

// The held word list's placing keys stay its own beside the main window:
// Ctrl+R puts it right of the main window (or says there is no room), and
// the main window's Ctrl+R and Ctrl+L commands do not run instead.
TEST_F(TaggingWindowsTest, HeldWordListPlacingKeysAreTheLists) {
  openText("texts/held.txt", "alpha\r\n");
  frame->GLOBAL.settings.set(line::HeldListFile, writeFile("lists/held.lst", "one\r\n"));
  frame->setGeometry(0, 0, 300, 300);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_WordList")));
  frmHoldWordList *w = frame->GLOBAL.HeldWordListWindow;
  ASSERT_NE(w, nullptr);
  w->resize(200, 200);
  w->move(10, 10);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->lstWordList->setFocus();
  prompts().clear();
  QTest::keyClick(w->lstWordList, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  const bool placed = w->geometry().left() >= frame->frameGeometry().right();
  EXPECT_TRUE(placed || !prompts().messages.isEmpty()) << "the list was neither moved nor told why not";
  QTest::keyClick(w->lstWordList, Qt::Key_L, Qt::ControlModifier);
  QApplication::processEvents();
  for (QWidget *top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->objectName() == QStringLiteral("frmLocate") && top->isVisible()) << "Ctrl+L opened the locate window";
  w->close();
}

// Ctrl+K in the text hands its selected lines to the held word list without
// the blanks around them, and only from the selection's first 1,024
// characters.
TEST_F(TaggingWindowsTest, CtrlKGivesTheHeldWordListTheTrimmedLinesOfTheSelectionsStart) {
  // 19 characters in the first two lines, 1,003 x's: the 1,024 end after "ze".
  const QByteArray text = "  apple  \r\n\tpear \r\n" + QByteArray(1003, 'x') + "zebra\r\nyak\r\n";
  openText("texts/held.txt", text);
  frame->GLOBAL.settings.set(line::HeldListFile, writeFile("lists/held.lst", "one\r\n"));
  active()->rtfRichTextBox1->selectAll();
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_K, Qt::ControlModifier);
  frmHoldWordList *w = frame->GLOBAL.HeldWordListWindow;
  ASSERT_NE(w, nullptr);
  QStringList entries;
  for (int i = 0; i < w->lstWordList->count(); ++i) entries << w->lstWordList->item(i)->text();
  // The third line is cut at the 1,024th character; "yak" lies beyond it.
  const QString cut = QString(1003, QLatin1Char('x')) + QStringLiteral("ze");
  EXPECT_EQ(entries, QStringList({"apple", "pear", cut, "one"}));
  w->close();
}

// The list-file question is the tree picker with its menus and file
// commands: Ctrl+C hands the marked files to the copy window, and the
// picker's place is kept on the text tool's lines.
TEST_F(TaggingWindowsTest, TheListFilePickerCarriesItsFileCommandsAndKeepsItsPlace) {
  writeFile("lists/one.lst", "one\r\n");
  frmHoldWordList *w = openHeldList();
  ASSERT_NE(w, nullptr);
  QStringList copied;
  frmCopyMove::setRunner([&](frmCopyMove &) { copied = Host::current().value("MarkedFileNames").toStringList(); });
  QStringList menus;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_NE(p.menuBar, nullptr);
    for (QAction *a : p.menuBar->actions()) menus << a->text();
    ASSERT_TRUE(p.selectName(QStringLiteral("one.lst")));
    p.ListView1->clearSelection();
    p.ListItems->currentItem()->setSelected(true);
    QTest::keyClick(p.ListView1, Qt::Key_C, Qt::ControlModifier);
    p.resize(820, 560);
    p.Cancel();
  });
  w->cmdSave->click();
  frmCopyMove::setRunner(nullptr);
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Folders", "&Misc"}));
  EXPECT_EQ(copied, QStringList{"one.lst"});
  EXPECT_GT(frame->GLOBAL.settings.number(line::PickerWidth), 0);
  EXPECT_GT(frame->GLOBAL.settings.number(line::PickerSplitter), 0);
  w->close();
  QApplication::processEvents();
}

// A list file asked for while a tree picker is open (from a window the
// picker opened) comes from the system's dialog, not from a second picker
// over the first.
TEST_F(TaggingWindowsTest, AListFileAskedWhileAPickerIsOpenComesFromTheSystemDialog) {
  frmHoldWordList *w = openHeldList();
  ASSERT_NE(w, nullptr);
  frmGetFileFromTree open;
  open.show();
  int pickers = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ++pickers;
    p.Cancel();
  });
  int dialogs = 0;
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    ++dialogs;
    return std::nullopt;
  });
  w->cmdSave->click();
  setFileDialogHook(nullptr);
  frmGetFileFromTree::setRunner(nullptr);
  EXPECT_EQ(pickers, 0);
  EXPECT_EQ(dialogs, 1);
  open.close();
  w->close();
  QApplication::processEvents();
}

TEST_F(TaggingWindowsTest, HeldWordListShowsEveryButtonCaptionWhole) {
  openText("texts/held.txt", "alpha\r\n");
  // A kept place narrower than the buttons need.
  frame->GLOBAL.settings.set(line::HeldListWidth, 3000);
  frame->GLOBAL.settings.set(line::HeldListHeight, 3000);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_WordList")));
  frmHoldWordList *w = frame->GLOBAL.HeldWordListWindow;
  ASSERT_NE(w, nullptr);
  w->show();
  QApplication::processEvents();
  for (QPushButton *b : w->findChildren<QPushButton *>()) {
    EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    EXPECT_TRUE(w->rect().contains(b->geometry())) << b->text().toStdString();
  }
  // It still fits the smaller of the two screens.
  EXPECT_LE(w->frameGeometry().width(), 1280);
  EXPECT_LE(w->frameGeometry().height(), 720);
  w->close();
  QApplication::processEvents();
}

TEST_F(TaggingWindowsTest, SortedListCopiesBackOverTheSelection) {
  openText("texts/sort.txt", "pear\r\napple\r\n\r\nFig\r\nend");
  TextControl &box = *active()->rtfRichTextBox1;
  box.setSelStart(0);
  box.setSelLength(int(text().indexOf(QStringLiteral("end"))));
  QStringList rows;
  frmSortInput::setRunner([&](frmSortInput &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sorted list"));
    w.show();
    rows = w.rows();
    w.cmdCopyBack->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_SortLines")));
  EXPECT_EQ(rows, QStringList({"apple", "Fig", "pear"}));
  EXPECT_TRUE(text().startsWith(QStringLiteral("apple\r\nFig\r\npear\r\nend")));
  // Numbered onto the clipboard, with the hint how to paste it; the text
  // stays as it is.
  box.setSelStart(0);
  box.setSelLength(int(text().indexOf(QStringLiteral("end"))));
  prompts().clear();
  frmSortInput::setRunner([&](frmSortInput &w) {
    w.show();
    w.cmdAddNumbering->click();
    w.cmdCopyToClipboard->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_SortLines")));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1)  apple\r\n2)  Fig\r\n3)  pear\r\n"));
  EXPECT_EQ(messageTexts(), QStringList({"You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option."}));
  EXPECT_TRUE(text().startsWith(QStringLiteral("apple\r\nFig\r\npear\r\nend")));
  // Nothing selected: a message, no window.
  box.setSelStart(0);
  rows.clear();
  prompts().clear();
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_SortLines")));
  EXPECT_TRUE(rows.isEmpty());
  EXPECT_EQ(prompts().messages.size(), 1);
}

TEST_F(TaggingWindowsTest, TheTagColourComesFromTheColourDialog) {
  openText("texts/animals.txt", "a cat\r\n");
  setLists();
  frame->GLOBAL.settings.set(line::TagColour, qint64(colourValue(0, 128, 0)));
  std::optional<QColor> answer = QColor(255, 0, 0);
  QList<QColor> offered;
  setColourDialog([&](QWidget *, const QColor &initial, bool) {
    offered << initial;
    return answer;
  });
  QColor shownAfterChoice, shownAfterCancel;
  frmTagging::setRunner([&](frmTagging &w) {
    w.cmdGetTagColour->click();
    shownAfterChoice = w.lblTagColour->palette().color(QPalette::Window);
    answer.reset();  // Cancel
    w.cmdGetTagColour->click();
    shownAfterCancel = w.lblTagColour->palette().color(QPalette::Window);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("MenuTools_Tagging")));
  EXPECT_EQ(offered, QList<QColor>({QColor(0, 128, 0), QColor(255, 0, 0)}));
  EXPECT_EQ(shownAfterChoice, QColor(255, 0, 0));
  EXPECT_EQ(shownAfterCancel, QColor(255, 0, 0));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::TagColour), colourValue(255, 0, 0));
}

}  // namespace
}  // namespace vh::workbench::test
