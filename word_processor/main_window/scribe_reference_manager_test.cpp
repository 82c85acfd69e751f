// The reference manager from the Structure menu's "M&anage references":
// reading the selected reference section with its italics, locating the
// citations of the text box, saving and reading the list file, the marks,
// the row editor, the row height and closing; and the reference check's
// list files, copies and deletion.

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "common/core/launcher.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/annotations/row_height_window.h"
#include "word_processor/core/short_text_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/reference_check_window.h"
#include "word_processor/structure/reference_manager_window.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeReferenceManagerTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmGetFileFromTree::setRunner({});
    frmRowHeight::setRunner({});
    frmVeryShortText::setRunner({});
    frmCollectParams::setRunner({});
    frmCollectRefs::setRunner({});
    for (QWidget *w : QApplication::topLevelWidgets()) {
      if (auto *m = qobject_cast<frmManageReferences *>(w)) {
        m->Altered = false;
        PromptRecorder::current().queueAnswer(mb::Yes);
        m->close();
      }
      if (auto *c = qobject_cast<frmCollectRefs *>(w)) {
        PromptRecorder::current().queueAnswer(mb::Yes);
        c->close();
      }
    }
    ScribeTest::TearDown();
  }
  // The tree picker answers `target`; its title is kept in `pickerTitle`.
  void chooseFile(const QString &target) {
    frmGetFileFromTree::setRunner([this, target](frmGetFileFromTree &p) {
      pickerTitle = p.windowTitle();
      p.SetTreePath(QFileInfo(target).absolutePath());
      p.txtFileName->setText(QFileInfo(target).fileName());
      p.Accept();
    });
  }
  QString pickerTitle;
  // The manager opened over a text of references wholly selected.
  frmManageReferences *openOverWholeText(const char *rtf) {
    start(writeFile(QStringLiteral("refs.rtf"), rtf));
    TextControl *doc = active()->TXTextControl1;
    doc->setSelStart(0);
    doc->setSelLength(-1);
    return openManager();
  }
  frmManageReferences *openManager() {
    EXPECT_TRUE(main->runCommand(QStringLiteral("mnuMisc_ManageRefs")));
    frmManageReferences *w = frmManageReferences::instance();
    if (w) {
      w->activateWindow();
      QApplication::setActiveWindow(w);
    }
    return w;
  }
  frmCollectRefs *openChecker() {
    EXPECT_TRUE(main->runCommand(QStringLiteral("mnuMisc_CollectRefs")));
    frmCollectRefs *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *c = qobject_cast<frmCollectRefs *>(w)) found = c;
    if (found) {
      found->activateWindow();
      QApplication::setActiveWindow(found);
    }
    return found;
  }
  static QStringList texts(QTreeWidget *lv) {
    QStringList out;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) out << lv->topLevelItem(i)->text(0);
    return out;
  }
  static bool said(const QString &part) {
    for (const MessageRequest &m : PromptRecorder::current().messages)
      if (m.text.contains(part)) return true;
    return false;
  }
};

const char kRmReferences[] =
    "{\\rtf1\\ansi Alder, J. 2003. {\\i Rivers}.\\par Hazel, ed. 1999. {\\i Trees}.\\par "
    "Hazel, M. 1999. Woods.\\par}";

TEST_F(ScribeReferenceManagerTest, ReadLocateSaveAndReadBackThroughTheMenus) {
  start(writeFile(QStringLiteral("refs.rtf"), kRmReferences));
  TextControl *doc = active()->TXTextControl1;
  doc->setSelStart(0);
  doc->setSelLength(-1);
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Manage references"));
  // The document's selection went into the text box at the first activation.
  EXPECT_TRUE(w->rtfList->text().startsWith(QStringLiteral("Alder")));
  w->rtfList->setText(QStringLiteral("Hazel 1999\r\nAlder 2003\r\nBirch 2010"));
  QTest::keyClick(w->igReferences->view(), Qt::Key_F12);
  EXPECT_EQ(w->items(), (QStringList{"Alder, J. 2003. <I>Rivers</I>.", "Hazel, ed. 1999. <I>Trees</I>.",
                                     "Hazel, M. 1999. Woods."}));
  EXPECT_EQ(w->lblItems->text(), QStringLiteral("3"));
  // F8: no deselecting, no confirmation.
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::No);
  PromptRecorder::current().queueAnswer(mb::No);
  QTest::keyClick(w->igReferences->view(), Qt::Key_F8);
  EXPECT_TRUE(said(QStringLiteral("2 items found in text box and transferred to grid.")));
  EXPECT_FALSE(w->rowMarked(2));  // "Hazel 1999" is not the edited volume
  EXPECT_TRUE(w->rowMarked(3));
  EXPECT_TRUE(w->rowMarked(1));
  EXPECT_EQ(w->igReferences->CellBackColor(3, 2), 0xE7F9E6);
  EXPECT_EQ(w->rtfList->text(), QStringLiteral("\tHazel 1999\r\n\tAlder 2003\r\nBirch 2010"));
  EXPECT_TRUE(w->TXReferencesCtrl->text().contains(QStringLiteral("Hazel -- 1999:")));
  // Ctrl+S writes every item, one a line; Ctrl+O reads them back.
  const QString file = path(QStringLiteral("list.txt"));
  chooseFile(file);
  QTest::keyClick(w->igReferences->view(), Qt::Key_S, Qt::ControlModifier);
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("Alder, J. 2003. <I>Rivers</I>.\nHazel, ed. 1999. <I>Trees</I>.\nHazel, M. 1999. Woods.\n"));
  const QStringList saved = w->items();
  w->igReferences->Clear();
  QTest::keyClick(w->igReferences->view(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(w->items(), saved);
  QString info;
  frmVeryShortText::setRunner([&](frmVeryShortText &s) { info = s.txtVeryShortString->text(); });
  QTest::keyClick(w->igReferences->view(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_TRUE(info.startsWith(QStringLiteral("Items in grid: 3\r\nItems selected: 0\r\n\r\nFile: list.txt"))) << info.toStdString();
}

TEST_F(ScribeReferenceManagerTest, ListsOfOneRowSaveAndFileTypesWithoutTextSaySo) {
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  PromptRecorder::current().clear();
  QTest::keyClick(w->igReferences->view(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(said(QStringLiteral("List contains no entries !")));
  QTest::keyClick(w->igReferences->view(), Qt::Key_F5, Qt::ControlModifier);  // add row
  ASSERT_EQ(w->igReferences->RowCount(), 1);
  // The row editor: a line break typed in an item becomes a blank.
  QTest::keyClick(w->igReferences->view(), Qt::Key_F5);
  w->TXTextControl1->setText(QStringLiteral("Oak\r\n2001"));
  w->findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
  EXPECT_EQ(w->items(), QStringList{"Oak  2001"});
  const QString file = path(QStringLiteral("one.txt"));
  chooseFile(file);
  QTest::keyClick(w->igReferences->view(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(QFile::exists(file));
  chooseFile(path(QStringLiteral("list.png")));
  PromptRecorder::current().clear();
  QTest::keyClick(w->igReferences->view(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(said(QStringLiteral("Nothing was written.")));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("list.png"))));
  // A file that is no text is named and not read; the grid stays.
  writeFile(QStringLiteral("binary.txt"), QByteArray("a\0b\nc", 5));
  chooseFile(path(QStringLiteral("binary.txt")));
  QTest::keyClick(w->igReferences->view(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(said(QStringLiteral("holds no text")));
  EXPECT_EQ(w->items(), QStringList{"Oak  2001"});
}

TEST_F(ScribeReferenceManagerTest, MarksDeletionRowHeightAndExit) {
  start(writeFile(QStringLiteral("refs.rtf"), kRmReferences));
  TextControl *doc = active()->TXTextControl1;
  doc->setSelStart(5);
  doc->setSelLength(0);
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  doc->setSelStart(0);
  doc->setSelLength(-1);
  w->ReadReferencesFromSelection();
  ASSERT_EQ(w->igReferences->RowCount(), 3);
  // A click in "No." or Space toggles a mark; a click in "Text" does not.
  w->igReferences->setCurCell(2, 2);
  QTest::keyClick(w->igReferences->view(), Qt::Key_Space);
  EXPECT_TRUE(w->rowMarked(2));
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w->igReferences->view(), Qt::Key_Delete);
  EXPECT_EQ(w->igReferences->RowCount(), 2);
  EXPECT_EQ(w->igReferences->CellText(2, 1), QStringLiteral("3"));  // numbers keep their gaps
  // The row height: the dialog returns a height, every row gets at least it.
  frmRowHeight::setRunner([](frmRowHeight &d) {
    d.List1->setCurrentRow(39);  // "40"
    d.cmdAccept->click();
  });
  w->findChild<QAction *>(QStringLiteral("mnuRowHeight"))->trigger();
  EXPECT_EQ(G().settings.number(1051), 40);
  EXPECT_GE(w->igReferences->RowHeight(1), 40);
  // Exit answered No keeps the window and the caret where they are.
  doc->setSelStart(20);
  doc->setSelLength(0);
  w->Altered = false;
  PromptRecorder::current().queueAnswer(mb::No);
  QTest::keyClick(w->igReferences->view(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(doc->selStart(), 20);
  // An altered grid asks for a save; Cancel there keeps it open.
  w->Altered = true;
  PromptRecorder::current().queueAnswer(mb::Yes);
  PromptRecorder::current().queueAnswer(mb::Cancel);
  QTest::keyClick(w->igReferences->view(), Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());
  w->Altered = false;
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w->igReferences->view(), Qt::Key_Q, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(doc->selStart(), 5);
}

// Reading leaves the "No." column current; Space there, and a click on a
// row's tick box, mark the row once: its tick and its colours agree, and
// the marked rows are the ones the commands take.
TEST_F(ScribeReferenceManagerTest, SpaceAndAClickOnTheTickBoxMarkARowOnce) {
  frmManageReferences *w = openOverWholeText(kRmReferences);
  ASSERT_NE(w, nullptr);
  w->show();
  QTest::keyClick(w->igReferences->view(), Qt::Key_F12);
  ASSERT_EQ(w->igReferences->RowCount(), 3);
  ASSERT_EQ(w->igReferences->CurRow(), 1);
  ASSERT_EQ(w->igReferences->CurCol(), 1);
  QTest::keyClick(w->igReferences->view(), Qt::Key_Space);
  EXPECT_TRUE(w->rowMarked(1));
  EXPECT_EQ(w->igReferences->CellBackColor(1, 1), 0xE7F9E6);
  QTest::keyClick(w->igReferences->view(), Qt::Key_Space);
  EXPECT_FALSE(w->rowMarked(1));
  EXPECT_EQ(w->igReferences->CellBackColor(1, 1), 0xFFFFFF);
  // A click on the tick box of row 2.
  QTableView *view = w->igReferences->view();
  const QRect cell = view->visualRect(view->model()->index(1, 0));
  ASSERT_TRUE(cell.isValid());
  QStyleOptionViewItem option;
  option.initFrom(view);
  option.rect = cell;
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
  EXPECT_TRUE(w->rowMarked(2));
  EXPECT_EQ(w->igReferences->CellBackColor(2, 2), 0xE7F9E6);
  QString info;
  frmVeryShortText::setRunner([&](frmVeryShortText &s) { info = s.txtVeryShortString->text(); });
  QTest::keyClick(view, Qt::Key_I, Qt::ControlModifier);
  EXPECT_TRUE(info.contains(QStringLiteral("Items selected: 1"))) << info.toStdString();
}

// Exit answered Yes closes the window, whichever way it is asked for;
// the next opening reads the saved list file again.
TEST_F(ScribeReferenceManagerTest, ExitAnsweredYesClosesTheWindow) {
  const QString list = path(QStringLiteral("kept.lst"));
  writeFile(QStringLiteral("kept.lst"), "Alder, J. 2003. Rivers.\n");
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  G().settings.set(1050, list);
  const std::function<void(frmManageReferences *)> ways[] = {
      [](frmManageReferences *w) { QTest::keyClick(w->igReferences->view(), Qt::Key_Q, Qt::ControlModifier); },
      [](frmManageReferences *w) { QTest::keyClick(w->igReferences->view(), Qt::Key_Escape); },
      [](frmManageReferences *w) { w->findChild<QPushButton *>(QStringLiteral("cmdExitProg"))->click(); },
      [](frmManageReferences *w) { w->close(); },
  };
  for (const auto &way : ways) {
    QPointer<frmManageReferences> w = openManager();
    ASSERT_TRUE(w);
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->items(), QStringList{"Alder, J. 2003. Rivers."});
    PromptRecorder::current().queueAnswer(mb::Yes);
    way(w);
    QApplication::processEvents();
    EXPECT_TRUE(!w || !w->isVisible());
    ASSERT_FALSE(w && w->isVisible());
  }
}

const char kRmEssay[] =
    "As shown (Alder 2003) and (Elm 1999).\r\n"
    "References\r\n"
    "Alder, J. 2003. Rivers.\r\n"
    "Dogwood, M. 2001. Hills.\r\n";

TEST_F(ScribeReferenceManagerTest, CheckerListFilesCopiesAndDeletion) {
  start(writeFile(QStringLiteral("essay.txt"), kRmEssay));
  G().settings.set(1165, QStringLiteral("\\nReferences"));
  G().settings.set(1158, 3);
  G().settings.set(1161, 2);
  frmCollectRefs *w = openChecker();
  ASSERT_NE(w, nullptr);
  frmVeryShortText::setRunner([](frmVeryShortText &) {});
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  ASSERT_EQ(texts(w->lvRefsInText), (QStringList{"Alder 2003", "Elm 1999"}));
  // Saving without ticks says so; with a tick the row goes to the file.
  PromptRecorder::current().clear();
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(said(QStringLiteral("No items checked in list. Cannot proceed with command.")));
  w->lvRefsInText->topLevelItem(1)->setCheckState(0, Qt::Checked);
  const QString file = path(QStringLiteral("refs.lst"));
  chooseFile(file);
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(pickerTitle, QStringLiteral("Save \"Text references\" list to disk   |   SAVING FILE"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QTreeWidgetItem *elm = w->lvRefsInText->topLevelItem(1);
  EXPECT_EQ(f.readAll(), "Elm 1999|" + elm->text(1).toLatin1() + '|' + elm->text(2).toLatin1() + "\r\n");
  f.close();
  // F5 copies the ticked rows of list [1].
  QTest::keyClick(w, Qt::Key_F5);
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("\r\n[1] Items in text\r\n\r\nElm 1999\r\n\r\n1 selected items of 2 copied.\r\n\r\n"));
  // Clip all lists with list [4] only.
  QTest::keyClick(w, Qt::Key_F2, Qt::ControlModifier);
  ASSERT_TRUE(w->frameCopyLists->isVisible());
  for (int k = 0; k < 4; ++k) w->chkRefListsToCopy[k]->setChecked(k == 3);
  w->frameCopyLists->findChild<QPushButton *>(QStringLiteral("cmdContinue"))->click();
  EXPECT_EQ(G().settings.number(1159), 8);
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Dogwood M 2001")));
  // Deleting the ticked superfluous row gives its stretch its own colours
  // back (the text had none: no background).
  const QTreeWidgetItem *extra = w->lvSuperfluousRefs->topLevelItem(0);
  const int s = extra->text(1).toInt();
  w->lvSuperfluousRefs->topLevelItem(0)->setCheckState(0, Qt::Checked);
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w->lvSuperfluousRefs->topLevelItemCount(), 0);
  w->rtfText->setSelStart(s);
  w->rtfText->setSelLength(3);
  EXPECT_EQ(w->rtfText->textBkColor(), -1);
  // Reading the file back replaces list [1].
  chooseFile(file);
  QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(pickerTitle, QStringLiteral("Get \"Text references\" file"));
  EXPECT_EQ(texts(w->lvRefsInText), QStringList{"Elm 1999"});
  // A file that is no list is named; the list stays.
  writeFile(QStringLiteral("doc.rtf"), "{\\rtf1 x}");
  chooseFile(path(QStringLiteral("doc.rtf")));
  PromptRecorder::current().clear();
  QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(said(QStringLiteral("is no list file")));
  EXPECT_EQ(texts(w->lvRefsInText), QStringList{"Elm 1999"});
}

TEST_F(ScribeReferenceManagerTest, DeletingAfterAnEditLeavesTheColoursAndSaysSo) {
  start(writeFile(QStringLiteral("essay.txt"), kRmEssay));
  G().settings.set(1165, QStringLiteral("\\nReferences"));
  G().settings.set(1158, 3);
  frmCollectRefs *w = openChecker();
  ASSERT_NE(w, nullptr);
  frmVeryShortText::setRunner([](frmVeryShortText &) {});
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  ASSERT_EQ(w->lvRefsInText->topLevelItemCount(), 2);
  const int s = w->lvRefsInText->topLevelItem(0)->text(1).toInt();
  w->rtfText->setSelStart(0);
  w->rtfText->setSelText(QStringLiteral("X"));
  w->lvRefsInText->topLevelItem(0)->setCheckState(0, Qt::Checked);
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F8);
  EXPECT_TRUE(said(QStringLiteral("left as they are")));
  w->rtfText->setSelStart(s + 1);
  w->rtfText->setSelLength(3);
  EXPECT_EQ(w->rtfText->textBkColor(), 0x00FFFF);  // still marked
}

TEST_F(ScribeReferenceManagerTest, ExportsGoToTheTextAndTheClipboardAndTheCheckOpensOnTheWholeText) {
  frmManageReferences *w = openOverWholeText(kRmReferences);
  TextControl *doc = active()->TXTextControl1;
  ASSERT_NE(w, nullptr);
  w->ReadReferencesFromSelection();
  ASSERT_EQ(w->igReferences->RowCount(), 3);
  w->markRow(2, true);
  w->markRow(3, true);
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w->igReferences->view(), Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("Hazel, ed. 1999. <I>Trees</I>.\r\nHazel, M. 1999. Woods.\r\n\r\n"
                           "Items with references to editor(s):\r\n\r\nHazel, ed. 1999. <I>Trees</I>."));
  doc->setSelStart(0);
  doc->setSelLength(0);
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w->igReferences->view(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(doc->text().startsWith(QStringLiteral("Hazel, ed. 1999. <I>Trees</I>.\r\nHazel, M. 1999.")));
  // Shift+F3: the reference check, modal, on a copy of the whole text.
  QString paneText;
  frmCollectRefs::setRunner([&](frmCollectRefs &c) { paneText = c.rtfText->text(); });
  QTest::keyClick(w->igReferences->view(), Qt::Key_F3, Qt::ShiftModifier);
  frmCollectRefs::setRunner({});
  EXPECT_EQ(paneText, doc->text());
}

TEST_F(ScribeReferenceManagerTest, CheckerListKeysSortingMatchingRowsAndPaneKeys) {
  start(writeFile(QStringLiteral("essay.txt"), kRmEssay));
  G().settings.set(1165, QStringLiteral("\\nReferences"));
  G().settings.set(1158, 3);
  frmCollectRefs *w = openChecker();
  ASSERT_NE(w, nullptr);
  frmVeryShortText::setRunner([](frmVeryShortText &) {});
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F11, Qt::ControlModifier);
  ASSERT_EQ(w->lvRefsInText->topLevelItemCount(), 2);
  // Ctrl+A in a list ticks every row, Ctrl+Shift+A unticks them.
  w->lvRefsInText->setFocus();
  QTest::keyClick(w->lvRefsInText, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(w->lvRefsInText->topLevelItem(0)->checkState(0), Qt::Checked);
  EXPECT_EQ(w->lvRefsInText->topLevelItem(1)->checkState(0), Qt::Checked);
  QTest::keyClick(w->lvRefsInText, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w->lvRefsInText->topLevelItem(0)->checkState(0), Qt::Unchecked);
  // Two header clicks: descending, then ascending.
  w->SortList(1);
  EXPECT_EQ(texts(w->lvRefsInText), (QStringList{"Elm 1999", "Alder 2003"}));
  w->SortList(1);
  EXPECT_EQ(texts(w->lvRefsInText), (QStringList{"Alder 2003", "Elm 1999"}));
  // Return on a missing row selects the rows of its first word elsewhere.
  w->lvMissingRefs->setFocus();
  w->lvMissingRefs->setCurrentItem(w->lvMissingRefs->topLevelItem(0));
  QTest::keyClick(w->lvMissingRefs, Qt::Key_Return);
  EXPECT_TRUE(w->lvRefsInText->topLevelItem(1)->isSelected());   // "Elm 1999"
  EXPECT_FALSE(w->lvRefsInText->topLevelItem(0)->isSelected());
  EXPECT_EQ(w->rtfText->selText(), QStringLiteral("Elm 1999"));
  // Ctrl+L: list [1] alone, and back.
  QTest::keyClick(w, Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(w->WideTextRefList, 1);
  EXPECT_TRUE(w->lvReferenceItems->isHidden() || !w->lvReferenceItems->isVisibleTo(w));
  QTest::keyClick(w, Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(w->WideTextRefList, 0);
  // Ctrl+Shift+B in the pane: a half-bold selection becomes bold, a bold one plain.
  w->rtfText->setFocus();
  w->rtfText->setSelStart(0);
  w->rtfText->setSelLength(2);
  w->rtfText->setFontBold(1);
  w->rtfText->setSelLength(5);
  QTest::keyClick(w->rtfText->editor(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w->rtfText->fontBold(), 1);
  QTest::keyClick(w->rtfText->editor(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w->rtfText->fontBold(), 0);
  // The Text menu's warning.
  PromptRecorder::current().clear();
  for (QAction *a : w->findChildren<QAction *>())
    if (a->text() == QStringLiteral("Warnin&g")) a->trigger();
  EXPECT_TRUE(said(QStringLiteral("then the reference lists will be out of sync.")));
}

TEST_F(ScribeReferenceManagerTest, ANameThatIsNoFileLeavesTheGridAndTheStoredListFile) {
  const QString stored = writeFile(QStringLiteral("stored.txt"), "Birch, A. 2000. Stored.\n");
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  G().settings.set(1050, QStringLiteral("/nowhere/none.txt"));
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  QTest::keyClick(w->igReferences->view(), Qt::Key_F5, Qt::ControlModifier);
  QTest::keyClick(w->igReferences->view(), Qt::Key_F5);
  w->TXTextControl1->setText(QStringLiteral("Oak, B. 2001. Edited here."));
  w->findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
  G().settings.set(1050, stored);
  // Ctrl+O answered with a name that is no file: said, and neither that
  // nor the stored list goes over the grid.
  chooseFile(path(QStringLiteral("missing.txt")));
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::No);  // "Save grid to disk first?"
  QTest::keyClick(w->igReferences->view(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(pickerTitle, QStringLiteral("Get text with references"));
  EXPECT_TRUE(said(QStringLiteral("missing.txt")));
  EXPECT_EQ(w->items(), QStringList{"Oak, B. 2001. Edited here."});
  EXPECT_EQ(G().settings.text(1050), stored);
  // The save asks with its own title.
  chooseFile(path(QStringLiteral("saved.txt")));
  QTest::keyClick(w->igReferences->view(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(pickerTitle, QStringLiteral("Save grid items to text file   |   SAVING FILE"));
  EXPECT_EQ(readFile(QStringLiteral("saved.txt")), QByteArray("Oak, B. 2001. Edited here.\n"));
}

TEST_F(ScribeReferenceManagerTest, TheProgramKeysAndMenuKeysHoldInItsTextControls) {
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  G().settings.set(638, writeFile(QStringLiteral("browser"), "#!/bin/sh\n"));
  QStringList started;
  setProgramStarter([&](const ProgramStart &p) {
    started << p.program;
    return true;
  });
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  // Alt+B starts the browser from every text control, as on the grid.
  for (TextControl *t : {w->rtfList, w->TXReferencesCtrl, w->TXTextControl1}) {
    t->editor()->setFocus();
    started.clear();
    QTest::keyClick(t->editor(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(started.size(), 1) << t->objectName().toStdString();
  }
  // Ctrl+Y is "&Your browser" in the text box, not the editor's redo.
  w->rtfList->editor()->setFocus();
  started.clear();
  QTest::keyClick(w->rtfList->editor(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(started.size(), 1);
  setProgramStarter({});
  // Ctrl+F3 in the work pane is "Find any&where in line"; Shift+Del in the
  // text box deletes the grid's marked rows (none here).
  w->TXReferencesCtrl->editor()->setFocus();
  PromptRecorder::current().clear();
  QTest::keyClick(w->TXReferencesCtrl->editor(), Qt::Key_F3, Qt::ControlModifier);
  EXPECT_TRUE(said(QStringLiteral("Enter string to find!")));
  w->rtfList->setText(QStringLiteral("Alder 2003"));
  w->rtfList->editor()->setFocus();
  w->rtfList->setSelStart(0);
  w->rtfList->setSelLength(5);
  PromptRecorder::current().clear();
  QTest::keyClick(w->rtfList->editor(), Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_TRUE(said(QStringLiteral("No items selected!")));
  EXPECT_EQ(w->rtfList->text(), QStringLiteral("Alder 2003"));
}

TEST_F(ScribeReferenceManagerTest, LocatingShowsTheTextBoxAsItsToggleDoes) {
  start(writeFile(QStringLiteral("refs.rtf"), kRmReferences));
  G().settings.set(1162, 0);
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->rtfList->isVisible());
  PromptRecorder::current().queueAnswer(mb::No);
  PromptRecorder::current().queueAnswer(mb::No);
  QTest::keyClick(w->igReferences->view(), Qt::Key_F8);
  EXPECT_TRUE(w->rtfList->isVisible());
  // Its next Ctrl+H hides it again.
  QTest::keyClick(w->igReferences->view(), Qt::Key_H, Qt::ControlModifier);
  EXPECT_FALSE(w->rtfList->isVisible());
}

TEST_F(ScribeReferenceManagerTest, TheCheckerKeepsItsPlaceAlsoWhenItStaysOpen) {
  start(writeFile(QStringLiteral("essay.txt"), kRmEssay));
  G().settings.set(744, 0);
  frmCollectRefs *w = openChecker();
  ASSERT_NE(w, nullptr);
  PromptRecorder::current().queueAnswer(mb::No);
  QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(w->isVisible());
  EXPECT_GE(G().settings.number(744), 10000);
  // Saving the pane asks with the picker's title.
  chooseFile(path(QStringLiteral("pane.rtf")));
  QTest::keyClick(w, Qt::Key_F11);
  EXPECT_EQ(pickerTitle, QStringLiteral("Save text to disk   |   SAVING FILE"));
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("pane.rtf"))));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("References in current text; File: ") + path(QStringLiteral("pane.rtf")));
}

// The check of references, opened beside the text, closes once its
// question is answered Yes, by its Exit and by Esc.
TEST_F(ScribeReferenceManagerTest, TheCheckerClosesWhenItsExitIsAnsweredYes) {
  start(writeFile(QStringLiteral("essay.txt"), kRmEssay));
  for (const Qt::Key key : {Qt::Key_Q, Qt::Key_Escape}) {
    QPointer<frmCollectRefs> w = openChecker();
    ASSERT_TRUE(w);
    PromptRecorder::current().queueAnswer(mb::Yes);
    QTest::keyClick(w, key, key == Qt::Key_Q ? Qt::ControlModifier : Qt::NoModifier);
    QApplication::processEvents();
    ASSERT_FALSE(w && w->isVisible());
  }
}

// Takes the shortcut events of the actions it watches, so that what a key
// would run is seen without running it.
struct ShortcutCatcher : QObject {
  QStringList caught;
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() != QEvent::Shortcut) return false;
    auto *a = qobject_cast<QAction *>(o);
    caught << (static_cast<QShortcutEvent *>(e)->isAmbiguous() ? QStringLiteral("ambiguous ") : QString()) +
                  (a ? a->objectName() : QString());
    return true;
  }
};

// Every menu key of the manager, pressed on its grid and in its find box
// (which keeps its own editing keys), reaches that menu entry and no other.
void expectEveryMenuKeyIsTheManagers(frmManageReferences *w) {
  ShortcutCatcher catcher;
  for (QWidget *top : QApplication::topLevelWidgets())
    for (QAction *a : top->findChildren<QAction *>()) a->installEventFilter(&catcher);
  int keys = 0;
  for (QWidget *target : {static_cast<QWidget *>(w->igReferences->view()), static_cast<QWidget *>(w->txtFindString)}) {
    target->setFocus();
    for (QAction *a : w->findChildren<QAction *>()) {
      if (a->shortcut().isEmpty()) continue;
      const QKeyCombination k = a->shortcut()[0];
      if (target == w->txtFindString && (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+A")) ||
                                         a->shortcut() == QKeySequence(QStringLiteral("Shift+Del")) ||
                                         a->shortcut() == QKeySequence(QStringLiteral("Ctrl+Y")))) continue;
      catcher.caught.clear();
      QTest::keyClick(target, k.key(), k.keyboardModifiers());
      EXPECT_EQ(catcher.caught, QStringList{a->objectName()}) << a->shortcut().toString().toStdString();
      ++keys;
    }
  }
  EXPECT_EQ(keys, 25 + 22);
}

TEST_F(ScribeReferenceManagerTest, EveryMenuKeyIsTheManagersOwnBesideTheMainWindowAndItsText) {
  start(writeFile(QStringLiteral("essay.txt"), "As (Alder 2003).\r\n"));
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  expectEveryMenuKeyIsTheManagers(w);
}

// On screen the main window's menu keys (F12, F8, Ctrl+S, Ctrl+O, Ctrl+D
// among them) hold in every window of the program; the manager's own must
// still be the ones that act while it is in front.
TEST_F(ScribeReferenceManagerTest, MenuKeysStayTheManagersBesideTheShownMainWindowAndTheChecker) {
  start(writeFile(QStringLiteral("essay.txt"), "As (Alder 2003).\r\nAlder, J. 2003. Rivers.\r\n"));
  main->show();
  ASSERT_NE(openChecker(), nullptr);
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  expectEveryMenuKeyIsTheManagers(w);
  ShortcutCatcher catcher;
  for (QWidget *top : QApplication::topLevelWidgets())
    for (QAction *a : top->findChildren<QAction *>()) a->installEventFilter(&catcher);
  // The find box keeps its own select-all.
  w->txtFindString->setText(QStringLiteral("Alder"));
  w->txtFindString->setFocus();
  catcher.caught.clear();
  QTest::keyClick(w->txtFindString, Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(catcher.caught.isEmpty());
  EXPECT_EQ(w->txtFindString->selectedText(), QStringLiteral("Alder"));
}

TEST_F(ScribeReferenceManagerTest, ListFileRowsWithoutBarsOrWithOffsetsPastTheTextAreHarmless) {
  start(writeFile(QStringLiteral("essay.txt"), kRmEssay));
  frmCollectRefs *w = openChecker();
  ASSERT_NE(w, nullptr);
  const QString file = writeFile(QStringLiteral("odd.lst"), "Zed 2020|999999|5\r\nAbc|x|y\r\nNoBars\r\n; a comment\r\n");
  chooseFile(file);
  QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(texts(w->lvRefsInText), (QStringList{"Zed 2020", "Abc", "NoBars"}));
  EXPECT_EQ(w->lvRefsInText->topLevelItem(1)->text(1), QStringLiteral("0"));
  // Return selects the row's stretch: past the text there is none.
  w->lvRefsInText->setFocus();
  w->lvRefsInText->setCurrentItem(w->lvRefsInText->topLevelItem(0));
  QTest::keyClick(w->lvRefsInText, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_LE(w->rtfText->selStart() + w->rtfText->selLength(), w->rtfText->textLength());
  // Editing it shows no context; deleting it leaves the text as it was.
  frmEditReference::setRunner([](frmEditReference &e) { e.cmdReject->click(); });
  QTest::keyClick(w->lvRefsInText, Qt::Key_F2);
  frmEditReference::setRunner({});
  const QString before = w->rtfText->text();
  w->lvRefsInText->topLevelItem(0)->setCheckState(0, Qt::Checked);
  PromptRecorder::current().queueAnswer(mb::Yes);
  QTest::keyClick(w, Qt::Key_F8);
  EXPECT_EQ(texts(w->lvRefsInText), (QStringList{"Abc", "NoBars"}));
  EXPECT_EQ(w->rtfText->text(), before);
}

// Lists as editors save them: every encoding and line end gives the same
// items, a byte-order mark is no part of the first; a pipe or a folder is
// named as what it is, and the grid stays.
TEST_F(ScribeReferenceManagerTest, ListFilesInEveryEncodingAndLineEndReadTheirItemsExactly) {
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  const QStringList expected{QString::fromUtf8("M\xc3\xbcller 2003. \xd0\x9f\xd1\x80 \xf0\x9f\x98\x80."),
                             QStringLiteral("Birch 2010.")};
  const QString items = expected.join(QLatin1Char('\n')) + QLatin1Char('\n');
  QByteArray utf16le("\xff\xfe"), utf16be("\xfe\xff");
  QString crlf = items;
  crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  for (QChar c : crlf) {
    utf16le += char(c.unicode() & 0xff), utf16le += char(c.unicode() >> 8);
    utf16be += char(c.unicode() >> 8), utf16be += char(c.unicode() & 0xff);
  }
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"utf8.txt", items.toUtf8()},
      {"bom.txt", "\xef\xbb\xbf" + items.toUtf8()},
      {"crlf.txt", crlf.toUtf8()},
      {"cr.txt", QString(items).replace(QLatin1Char('\n'), QLatin1Char('\r')).toUtf8()},
      {"utf16le.txt", utf16le},
      {"utf16be.txt", utf16be},
      {"empty lines.txt", "\r\n\r\n" + items.toUtf8().replace("\n", "\n\n")},
  };
  for (const auto &c : cases) {
    w->igReferences->Clear();
    chooseFile(writeFile(QString::fromUtf8(c.name), c.bytes));
    PromptRecorder::current().clear();
    w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
    EXPECT_EQ(w->items(), expected) << c.name;
    EXPECT_TRUE(PromptRecorder::current().messages.isEmpty()) << c.name;
  }
  // A list in Windows-1252 keeps its umlauts.
  w->igReferences->Clear();
  chooseFile(writeFile(QString::fromUtf8("\xd0\xa1\xd0\xbf\xd0\xb8\xd1\x81\xd0\xbe\xd0\xba 1252.txt"), "M\xfcller 2003.\r\n"));
  w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
  EXPECT_EQ(w->items(), QStringList{QString::fromUtf8("M\xc3\xbcller 2003.")});
  // A pipe is said to be one (no read blocks on it); the grid stays.
  const QString pipe = path(QStringLiteral("pipe.txt"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  chooseFile(pipe);
  PromptRecorder::current().clear();
  w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
  EXPECT_TRUE(said(QStringLiteral("It is a device or a pipe, not a file.")));
  EXPECT_EQ(w->items(), QStringList{QString::fromUtf8("M\xc3\xbcller 2003.")});
}

// The list goes to a file of its own: never over a text open in a document
// window, which the overwrite question alone would let it replace.
TEST_F(ScribeReferenceManagerTest, TheGridIsNeverSavedOverAnOpenText) {
  const QString text = writeFile(QStringLiteral("refs.rtf"), kRmReferences);
  start(text);
  TextControl *doc = active()->TXTextControl1;
  doc->setSelStart(0);
  doc->setSelLength(-1);
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  QTest::keyClick(w->igReferences->view(), Qt::Key_F12);
  ASSERT_EQ(w->igReferences->RowCount(), 3);
  chooseFile(text);
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);  // "Overwrite disk version of this file ?"
  w->findChild<QAction *>(QStringLiteral("mnuSaveFile"))->trigger();
  EXPECT_EQ(readFile(QStringLiteral("refs.rtf")), QByteArray(kRmReferences));
  EXPECT_TRUE(said(QStringLiteral("has already been loaded")));
  EXPECT_TRUE(w->Altered);
}

// A list saved in each text format reads back as the same items in the
// same order, umlauts, Cyrillic, emoji, tags and bars included.
TEST_F(ScribeReferenceManagerTest, AListSavedInEachFormatReadsBackTheSameItems) {
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  const QStringList items{QString::fromUtf8("M\xc3\xbcller, ed. 1999. <I>B\xc3\xa4ume</I> \xf0\x9f\x98\x80."),
                          QString::fromUtf8("\xd0\x9f\xd1\x80\xd0\xb8 2001 | a|b"), QStringLiteral("  Alder  2003.  "),
                          QStringLiteral("Birch {x} \\par 2010.")};
  for (const char *name : {"list.txt", "list.lst", "list.rtf", "list.htm"}) {
    w->igReferences->Clear();
    for (const QString &item : items) {
      w->findChild<QAction *>(QStringLiteral("mnuAddRow"))->trigger();
      w->igReferences->setCellValue(w->igReferences->RowCount(), 2, item);
    }
    chooseFile(path(QString::fromLatin1(name)));
    PromptRecorder::current().clear();
    w->findChild<QAction *>(QStringLiteral("mnuSaveFile"))->trigger();
    w->igReferences->Clear();
    w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
    EXPECT_EQ(w->items(), items) << name;
  }
}

// The item editor opened from the checker's Edit menu takes what is typed
// into its item box, and Enter there accepts it cleaned of brackets and
// punctuation.
TEST_F(ScribeReferenceManagerTest, TheItemEditorTakesTypedTextIntoItsItemBox) {
  start(writeFile(QStringLiteral("essay.txt"), kRmEssay));
  frmCollectRefs *w = openChecker();
  ASSERT_NE(w, nullptr);
  chooseFile(writeFile(QStringLiteral("items.lst"), "Alder 2003|12|10\r\n"));
  QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(texts(w->lvRefsInText), QStringList{"Alder 2003"});
  w->lvRefsInText->setCurrentItem(w->lvRefsInText->topLevelItem(0));
  frmEditReference::setRunner([](frmEditReference &e) {
    e.show();
    QApplication::setActiveWindow(&e);
    QWidget *typedInto = QApplication::focusWidget();
    ASSERT_EQ(typedInto, e.Text1);
    QTest::keyClick(typedInto, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(typedInto, QStringLiteral("  Oak, (ed.) 1999;  "));
    QTest::keyClick(typedInto, Qt::Key_Return);
  });
  for (QAction *a : w->findChildren<QAction *>())
    if (a->text() == QStringLiteral("&Edit text reference")) a->trigger();
  frmEditReference::setRunner({});
  EXPECT_EQ(texts(w->lvRefsInText), QStringList{"Oak ed 1999"});
}

// The row editor stays with the row it opened on while rows above it are
// deleted; when its own row is deleted it closes, and no other row takes
// its edit.
TEST_F(ScribeReferenceManagerTest, TheRowEditorKeepsToItsRowWhileRowsAreDeleted) {
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  chooseFile(writeFile(QStringLiteral("list.txt"), "Alder\nBirch\nCedar\nDogwood\n"));
  w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
  ASSERT_EQ(w->items(), (QStringList{"Alder", "Birch", "Cedar", "Dogwood"}));
  auto trigger = [w](const char *name) { w->findChild<QAction *>(QLatin1String(name))->trigger(); };
  w->igReferences->setCurCell(3, 2);
  trigger("mnuEdit");
  ASSERT_EQ(w->TXTextControl1->text(), QStringLiteral("Cedar"));
  w->markRow(1, true);
  PromptRecorder::current().queueAnswer(mb::Yes);
  trigger("mnuDelete");
  w->TXTextControl1->setText(QString::fromUtf8("Cedar, \xc3\xa4 2001"));
  w->findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
  EXPECT_EQ(w->items(), (QStringList{"Birch", QString::fromUtf8("Cedar, \xc3\xa4 2001"), "Dogwood"}));
  // Its own row deleted: the editor closes and its text goes nowhere.
  w->igReferences->setCurCell(1, 2);
  trigger("mnuEdit");
  w->TXTextControl1->setText(QStringLiteral("typed"));
  w->markRow(1, true);
  PromptRecorder::current().queueAnswer(mb::Yes);
  trigger("mnuDelete");
  EXPECT_FALSE(w->Frame2->isVisibleTo(w));
  w->findChild<QPushButton *>(QStringLiteral("cmdAccept"))->click();
  EXPECT_EQ(w->items(), (QStringList{QString::fromUtf8("Cedar, \xc3\xa4 2001"), "Dogwood"}));
}

// The checker's find in its text pane selects the very string it found,
// also after an emoji (two units of the string, one place of the text),
// and the next search goes on behind it.
TEST_F(ScribeReferenceManagerTest, FindingAnItemInTheCheckersTextSelectsItAfterAnEmoji) {
  start(writeFile(QStringLiteral("essay.txt"),
                  "\xf0\x9f\x98\x80 As shown (Alder 2003).\r\n\xf0\x9f\x98\x80 Again Alder 2003.\r\n"));
  frmCollectRefs *w = openChecker();
  ASSERT_NE(w, nullptr);
  w->rtfText->setSelStart(0);
  QStringList selected;
  frmFindTextInRefs::setRunner([&](frmFindTextInRefs &f) {
    f.txtStrToFind->setText(QStringLiteral("Alder 2003"));
    for (int i = 0; i < 2; ++i) {
      f.cmdSearch->click();
      selected << w->rtfText->selText();
    }
    f.cmdClose->click();
  });
  for (QAction *a : w->findChildren<QAction *>())
    if (a->text() == QStringLiteral("&Find grid item in text")) a->trigger();
  frmFindTextInRefs::setRunner({});
  EXPECT_EQ(selected, (QStringList{"Alder 2003", "Alder 2003"}));
  EXPECT_EQ(w->rtfText->selStart(), int(QString::fromUtf8("\xf0\x9f\x98\x80 As shown (Alder 2003).\r\n\xf0\x9f\x98\x80 Again ").size()) - 2);
}

// Locate marks each line it placed with a Tab at the line's start, also
// after lines holding an emoji (two units of the string, one place of the
// text).
TEST_F(ScribeReferenceManagerTest, LocatedLinesAreMarkedAtTheirStartAfterAnEmoji) {
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  chooseFile(writeFile(QStringLiteral("list.txt"), "Alder, J. 2003. Rivers.\nBirch, A. 2010. Woods.\n"));
  w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
  w->rtfList->setText(QString::fromUtf8("\xf0\x9f\x98\x80\xf0\x9f\x98\x80 note\r\nAlder 2003\r\nBirch 2010"));
  PromptRecorder::current().queueAnswer(mb::No);
  PromptRecorder::current().queueAnswer(mb::No);
  w->findChild<QAction *>(QStringLiteral("mnuLocate"))->trigger();
  EXPECT_EQ(w->rtfList->text(), QString::fromUtf8("\xf0\x9f\x98\x80\xf0\x9f\x98\x80 note\r\n\tAlder 2003\r\n\tBirch 2010"));
}

// While a list is being read (it yields between its parts), the window's
// other commands do nothing: a save then would write the part read so far
// as the whole list.
TEST_F(ScribeReferenceManagerTest, CommandsWaitWhileAListIsBeingRead) {
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  QByteArray many;
  for (int i = 1; i <= 1000; ++i) many += "Item " + QByteArray::number(i) + "\n";
  const QString list = writeFile(QStringLiteral("many.txt"), many);
  chooseFile(list);
  const QString saved = path(QStringLiteral("saved.txt"));
  bool fired = false;
  QTimer::singleShot(0, w, [&] {
    fired = true;
    chooseFile(saved);
    w->findChild<QAction *>(QStringLiteral("mnuSaveFile"))->trigger();
    w->findChild<QAction *>(QStringLiteral("mnuAddRow"))->trigger();
  });
  w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
  ASSERT_TRUE(fired);
  EXPECT_FALSE(QFile::exists(saved));
  EXPECT_EQ(w->igReferences->RowCount(), 1000);
  // Afterwards they run again.
  w->findChild<QAction *>(QStringLiteral("mnuSaveFile"))->trigger();
  EXPECT_EQ(readFile(QStringLiteral("saved.txt")), many);
}

// The row numbers beside the mark boxes are shown whole for a long list.
TEST_F(ScribeReferenceManagerTest, RowNumbersOfALongListShowWhole) {
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  QByteArray many;
  for (int i = 1; i <= 1200; ++i) many += "Item " + QByteArray::number(i) + "\n";
  chooseFile(writeFile(QStringLiteral("many.txt"), many));
  w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
  w->igReferences->setCurCell(1200, 1);
  w->igReferences->EnsureVisibleRow(1200);
  QApplication::processEvents();
  const QAbstractItemView *view = w->igReferences->view();
  EXPECT_GE(w->igReferences->ColWidth(1), view->sizeHintForColumn(0));
}

// Closing the window while a list is read stops the read and leaves the
// window open, asking nothing: its save question would offer the part read.
TEST_F(ScribeReferenceManagerTest, ClosingWhileAListIsReadStopsTheRead) {
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  w->findChild<QAction *>(QStringLiteral("mnuAddRow"))->trigger();
  ASSERT_TRUE(w->Altered);
  QByteArray many;
  for (int i = 1; i <= 1000; ++i) many += "Item " + QByteArray::number(i) + "\n";
  chooseFile(writeFile(QStringLiteral("many.txt"), many));
  QPointer<frmManageReferences> alive(w);
  QTimer::singleShot(0, w, [w] { w->close(); });
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::No);  // the added row may go
  w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(alive);
  EXPECT_TRUE(w->isVisible());
  EXPECT_LT(w->igReferences->RowCount(), 1000);
  // Only the open's own question: the close during the read asks nothing.
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, QStringLiteral("The grid has been altered.\r\n\r\nSave grid to disk first?"));
}

// The counts in the questions are written as the program writes numbers
// into its messages, after a blank of their own.
TEST_F(ScribeReferenceManagerTest, TheQuestionsWriteTheirCountsAfterABlank) {
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  chooseFile(writeFile(QStringLiteral("list.txt"), "Alder\nBirch\nCedar\n"));
  w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
  w->markRow(1, true);
  w->markRow(3, true);
  const struct {
    const char *action, *question;
  } cases[] = {
      {"mnuExportToText", "Copy  2 items to text?"},
      {"mnuToClipboard", "Copy  2 items to clipboard?"},
      {"mnuDeselectAll", "Deselect  2 items in grid?"},
      {"mnuDelete", "Delete  2 items(s) from grid?\t"},
  };
  for (const auto &c : cases) {
    PromptRecorder::current().clear();
    PromptRecorder::current().queueAnswer(mb::No);
    w->findChild<QAction *>(QLatin1String(c.action))->trigger();
    ASSERT_FALSE(PromptRecorder::current().messages.isEmpty()) << c.action;
    EXPECT_EQ(PromptRecorder::current().messages[0].text, QString::fromUtf8(c.question)) << c.action;
  }
  EXPECT_EQ(w->items(), (QStringList{"Alder", "Birch", "Cedar"}));
}

// A file the manager could not read as a list (a binary file, a rich text
// cut short) stays as it is: the save, which proposes it as the list file,
// refuses to write the grid over it even when the overwrite is agreed.
TEST_F(ScribeReferenceManagerTest, AFileThatCouldNotBeReadIsNeverSavedOver) {
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  w->findChild<QAction *>(QStringLiteral("mnuAddRow"))->trigger();
  w->igReferences->setCellValue(1, 2, QStringLiteral("Oak 2001"));
  const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const QByteArray cut("{\\rtf1\\ansi Alder 2003.\\par Birch", 33);
  for (const auto &[name, bytes] : {std::pair{"photo.txt", picture}, std::pair{"cut.rtf", cut}}) {
    const QString file = writeFile(QString::fromLatin1(name), bytes);
    chooseFile(file);
    PromptRecorder::current().clear();
    PromptRecorder::current().queueAnswer(mb::No);  // "Save grid to disk first?"
    w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
    chooseFile(file);
    PromptRecorder::current().clear();
    PromptRecorder::current().queueAnswer(mb::Yes);  // "Overwrite disk version of this file ?"
    w->findChild<QAction *>(QStringLiteral("mnuSaveFile"))->trigger();
    EXPECT_EQ(readFile(QString::fromLatin1(name)), bytes) << name;
    EXPECT_TRUE(said(QStringLiteral("could not be read"))) << name;
  }
  // One too large to be read at all (sparse: no disk is filled).
  const QString large = writeFile(QStringLiteral("large.rtf"), "{\\rtf1 x}");
  {
    QFile f(large);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(qint64(65) * 1024 * 1024));
  }
  chooseFile(large);
  PromptRecorder::current().clear();
  w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
  EXPECT_TRUE(said(QStringLiteral("too large")));
  chooseFile(large);
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Yes);
  w->findChild<QAction *>(QStringLiteral("mnuSaveFile"))->trigger();
  EXPECT_EQ(QFileInfo(large).size(), qint64(65) * 1024 * 1024);
  EXPECT_TRUE(said(QStringLiteral("could not be read")));
}

}  // namespace
// Reading another list over a grid altered since it was read asks first, as
// closing does: Cancel keeps the grid, No lets the edit go.
TEST_F(ScribeReferenceManagerTest, OpeningAListOverAnAlteredGridAsksFirst) {
  start(writeFile(QStringLiteral("essay.txt"), "Some text.\r\n"));
  frmManageReferences *w = openManager();
  ASSERT_NE(w, nullptr);
  const QString first = writeFile(QStringLiteral("first.txt"), "Alder\nBirch\n");
  const QString second = writeFile(QStringLiteral("second.txt"), "Cedar\n");
  chooseFile(first);
  w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
  ASSERT_EQ(w->items(), (QStringList{"Alder", "Birch"}));
  w->markRow(1, true);
  PromptRecorder::current().queueAnswer(mb::Yes);
  w->findChild<QAction *>(QStringLiteral("mnuDelete"))->trigger();
  ASSERT_EQ(w->items(), (QStringList{"Birch"}));
  chooseFile(second);
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::Cancel);
  w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
  EXPECT_TRUE(said(QStringLiteral("Save grid to disk first?")));
  EXPECT_EQ(w->items(), (QStringList{"Birch"}));
  // No: the edit goes, as the user said, and the other list is read.
  PromptRecorder::current().clear();
  PromptRecorder::current().queueAnswer(mb::No);
  w->findChild<QAction *>(QStringLiteral("mnuOpenFile"))->trigger();
  EXPECT_EQ(w->items(), (QStringList{"Cedar"}));
  EXPECT_EQ(readFile(first), QByteArray("Alder\nBirch\n"));
}

}  // namespace vh::scribe
