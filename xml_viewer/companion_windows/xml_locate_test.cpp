#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"

#include "common/platform/widgets/grid.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/locate_window.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/tagscope_settings.h"

namespace vh::xml::test {
namespace {

class XmlLocate : public TagscopeTest {
 protected:
  void SetUp() override {
    TagscopeTest::SetUp();
    w().startUp({});
    writeData(QStringLiteral("birds.xml"), "<birds><bird>wren</bird><bird>Wren wren</bird></birds>");
    chooseInData(QStringLiteral("birds.xml"));
    trigger("mnuFile_Open");
    chooser = nullptr;
    prompts().messages.clear();
  }
};

TEST_F(XmlLocate, ACollectingLocateListsEveryFindOfThePaneWithItsPlace) {
  trigger("mnuEdit_Locate");  // F9
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->windowTitle(), u"Locate string");
  EXPECT_EQ(w().currentTab(), 2);
  w().XML_contents->setSelStart(0);
  l->Check1->setChecked(false);  // case aside
  l->Check3->setChecked(true);   // collect all finds
  l->LocString->setText(QStringLiteral("wren"));
  l->runLocate();
  ASSERT_EQ(l->igFinds->RowCount(), 3);
  EXPECT_TRUE(l->igFinds->CellText(1, 1).contains(QStringLiteral("\u00abwren\u00bb")));
  EXPECT_TRUE(l->igFinds->CellText(1, 1).endsWith(QStringLiteral("(birds.xml : 13)")));
  EXPECT_TRUE(l->igFinds->CellText(3, 1).endsWith(QStringLiteral("(birds.xml : 35)")));
  EXPECT_EQ(l->lblFinds->text(), u"3");
  l->igFinds->setCurRow(2);
  l->gotoText();
  EXPECT_EQ(w().XML_contents->selStart(), 30);
  EXPECT_EQ(w().XML_contents->selLength(), 4);
  l->close();
  // The string and the options are kept in the settings file's lines.
  EXPECT_EQ(w().settings.text(line::LocateString), u"wren");
  EXPECT_EQ(w().settings.number(line::LocateCollectFinds), 1);
}

TEST_F(XmlLocate, AFindAtTheCaretAndBackToBackFindsAreFound) {
  w().XML_contents->setText(QStringLiteral("abab"));
  w().XML_contents->setSelStart(0);
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  l->Check3->setChecked(true);
  l->LocString->setText(QStringLiteral("ab"));
  l->runLocate();
  ASSERT_EQ(l->igFinds->RowCount(), 2);
  EXPECT_TRUE(l->igFinds->CellText(1, 1).endsWith(QStringLiteral(" : 0)")));
  EXPECT_TRUE(l->igFinds->CellText(2, 1).endsWith(QStringLiteral(" : 2)")));
  l->close();
}

}  // namespace
}  // namespace vh::xml::test

namespace vh::xml::test {
namespace {

TEST_F(XmlLocate, HighlightedFindsLeaveTextUndoAndChangedFlagAlone) {
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  w().XML_contents->setSelStart(0);
  w().XML_contents->setDataChanged(false);
  ASSERT_FALSE(w().XML_contents->document()->isUndoAvailable());
  const QString before = w().XML_contents->text();
  l->Check3->setChecked(true);
  l->chkHighlightFinds->setChecked(true);
  l->LocString->setText(QStringLiteral("wren"));
  l->runLocate();
  ASSERT_EQ(l->igFinds->RowCount(), 2);
  EXPECT_FALSE(w().XML_contents->dataChanged());
  EXPECT_FALSE(w().XML_contents->document()->isUndoAvailable());
  EXPECT_EQ(w().XML_contents->text(), before);
  EXPECT_FALSE(w().TextAltered);
  // The finds stand out all the same.
  bool shown = false;
  for (const QTextLayout::FormatRange &r : w().XML_contents->document()->firstBlock().layout()->formats())
    shown |= r.format.background().style() != Qt::NoBrush && r.start <= 13 && 13 < r.start + r.length;
  EXPECT_TRUE(shown);
  l->close();
}

}  // namespace
}  // namespace vh::xml::test

namespace vh::xml::test {
namespace {

QStringList menuTexts(LocateWindow &l) {
  QStringList texts;
  for (QAction *top : l.findChild<QMenuBar *>()->actions()) {
    texts << top->text();
    if (top->menu())
      for (QAction *a : top->menu()->actions())
        if (!a->isSeparator()) texts << QStringLiteral("  ") + a->text() + QStringLiteral("  ") + a->shortcut().toString();
  }
  return texts;
}

TEST_F(XmlLocate, TheViewersLocatorHasOnlyItsOwnCommands) {
  trigger("mnuEdit_Locate");  // F9
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(menuTexts(*l), (QStringList{QStringLiteral("&File"), QStringLiteral("  &Info on current file  Ctrl+I"),
                                        QStringLiteral("  &Help  F1"), QStringLiteral("  E&xit  Ctrl+Q"),
                                        QStringLiteral("&Edit"), QStringLiteral("  &Goto text  Ctrl+G"),
                                        QStringLiteral("  Toggle &unique items  Ctrl+Shift+F3"),
                                        QStringLiteral("  Copy selected &rows  F9"),
                                        QStringLiteral("  Clear &list of finds  Shift+F9"),
                                        QStringLiteral("  &Select &all  Ctrl+A"), QStringLiteral("  &Top of text  Ctrl+T"),
                                        QStringLiteral("  &Copy history item  F4"), QStringLiteral("  Clear &history  Shift+F4"),
                                        QStringLiteral("&Locate ( F12 )")}));
  EXPECT_FALSE(l->Check2->isVisibleTo(l));
  EXPECT_FALSE(l->cmdStatistics->isVisibleTo(l));
  EXPECT_FALSE(l->cmdInfo->isVisibleTo(l));
  EXPECT_EQ(l->cmdExit->toolTip(), u"Close window");
  EXPECT_EQ(l->cmdTop->toolTip(), u"Goto top of text");
  EXPECT_EQ(l->cmdColour->toolTip(), u"Set colours for highlighting");
  l->close();
}

TEST_F(XmlLocate, LoadProposesTheLastStringAndTheDelimitersServeAsPunctuation) {
  w().settings.setValue(line::LocateString, QStringLiteral("bird"));
  w().XML_contents->setSelStart(8);
  w().XML_contents->setSelLength(4);  // "wren" selected: not proposed
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->LocString->text(), u"bird");
  EXPECT_EQ(l->LocString->selectedText(), u"bird");
  l->txtWordDelimiters->setText(QStringLiteral(",;"));
  EXPECT_EQ(w().settings.text(line::LocateDelimiters), u",;");
  EXPECT_EQ(w().settings.text(line::LocateDelimiters2), u",;");
  l->close();
}

TEST_F(XmlLocate, AFindsContextHasOneCharacterFewerBeforeAndTwoMoreAfter) {
  w().XML_contents->setText(QStringLiteral("abcdefghijkl"));
  w().XML_contents->setSelStart(0);
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  l->Check3->setChecked(true);
  l->txtFlankingChars->setText(QStringLiteral("3"));
  l->LocString->setText(QStringLiteral("f"));
  l->runLocate();
  ASSERT_EQ(l->igFinds->RowCount(), 1);
  EXPECT_TRUE(l->igFinds->CellText(1, 1).startsWith(QStringLiteral("de\u00abf\u00bbghijk   (")))
      << l->igFinds->CellText(1, 1).toStdString();
  l->close();
}

TEST_F(XmlLocate, FindNextGoesOnBehindTheSelectedFind) {
  w().XML_contents->setText(QStringLiteral("aaaa"));
  w().XML_contents->setSelStart(0);
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  l->Check3->setChecked(false);
  l->LocString->setText(QStringLiteral("aa"));
  QList<int> starts;
  for (int i = 0; i < 3; ++i) {
    l->runLocate();
    starts << w().XML_contents->selStart();
  }
  // 0, then behind it at 2; then none follows.
  EXPECT_EQ(starts, (QList<int>{0, 2, 2}));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("No (further) match for this string:")));
  l->close();
}

TEST_F(XmlLocate, ALeadingAsteriskLeavesWholeWordsTicked) {
  w().settings.setValue(line::LocateWholeWord, 0);
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  w().XML_contents->setSelStart(0);
  l->Check3->setChecked(true);
  l->LocString->setText(QStringLiteral("*ren"));
  l->runLocate();
  EXPECT_TRUE(l->Check4->isChecked());
  EXPECT_EQ(w().settings.number(line::LocateWholeWord), 1);
  EXPECT_GE(l->igFinds->RowCount(), 1);
  // "? and * not wildcards" is read at the search and cleared at each load.
  l->chkNoWildCards->setChecked(true);
  l->LocString->setText(QStringLiteral("wren"));
  l->runLocate();
  EXPECT_EQ(w().settings.number(line::LocateNoWildcards), 1);
  l->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  trigger("mnuEdit_Locate");
  l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(l->chkNoWildCards->isChecked());
  EXPECT_EQ(w().settings.number(line::LocateNoWildcards), 0);
  l->close();
}

TEST_F(XmlLocate, AnEmptyBoxReportsTheLastStringAndSearchesNothing) {
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  w().XML_contents->setSelStart(0);
  l->Check3->setChecked(false);
  l->LocString->setText(QStringLiteral("bird"));
  l->runLocate();
  const int start = w().XML_contents->selStart(), length = w().XML_contents->selLength();
  prompts().messages.clear();
  l->LocString->clear();
  QTest::keyClick(l->LocString, Qt::Key_Return);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("\"bird\"")));
  EXPECT_EQ(w().XML_contents->selStart(), start);
  EXPECT_EQ(w().XML_contents->selLength(), length);
  l->close();
}

TEST_F(XmlLocate, WithWholeWordsALeadingQuestionMarkFindHoldingABlankIsRefused) {
  writeData(QStringLiteral("song.xml"), "<song> a wren wren sings </song>");
  chooseInData(QStringLiteral("song.xml"));
  trigger("mnuFile_Open");
  chooser = nullptr;
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  l->Check1->setChecked(false);
  l->Check3->setChecked(true);  // collect all finds
  l->Check4->setChecked(true);  // whole words
  QList<int> rows;
  for (const char *pattern : {"?ren", "?ren wren"}) {
    w().XML_contents->setSelStart(0);
    l->LocString->setText(QString::fromLatin1(pattern));
    prompts().queueAnswer(mb::Yes);  // empty the list first
    prompts().messages.clear();
    QTest::keyClick(l->LocString, Qt::Key_Return);
    rows << l->igFinds->RowCount();
  }
  EXPECT_EQ(rows, (QList<int>{2, 0}));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("No (further) match for this string:")));
  l->close();
}

TEST_F(XmlLocate, TheNoMatchWarningNamesTheStringTheOptionsAndOneTextSearched) {
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  w().XML_contents->setSelStart(0);
  l->Check1->setChecked(true);   // case-sensitive
  l->Check3->setChecked(false);
  l->Check4->setChecked(false);
  l->LocString->setText(QStringLiteral("owl"));
  QTest::keyClick(l->LocString, Qt::Key_F12);
  l->LocString->clear();
  QTest::keyClick(l->LocString, Qt::Key_Return);  // an empty box reports the last string again
  const QString expected = QStringLiteral(
      "No (further) match for this string:\t\r\n\r\n\"owl\"\r\n\r\nCase sensitive search?    Yes\r\n\r\n"
      "Searched for whole words?    No\r\n\r\nTexts searched:     1");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, expected);
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  EXPECT_EQ(prompts().messages[1].text, expected);
  l->close();
}

TEST_F(XmlLocate, LocateIsAvailableOnLoadEvenWithAnEmptyBoxAndReportsTheLastString) {
  // The window closed with an empty box after a search for "bird".
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  w().XML_contents->setSelStart(0);
  l->Check3->setChecked(false);
  l->LocString->setText(QStringLiteral("bird"));
  l->runLocate();
  l->LocString->clear();
  EXPECT_FALSE(l->cmdLocate->isEnabled()) << "emptied by the user";
  l->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  trigger("mnuEdit_Locate");
  l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->LocString->text().isEmpty());
  EXPECT_TRUE(l->cmdLocate->isEnabled());
  prompts().messages.clear();
  l->cmdLocate->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("No (further) match for this string:")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("\"bird\""))) << prompts().messages[0].text.toStdString();
  l->close();
}

TEST_F(XmlLocate, CtrlAInTheSearchBoxSelectsEveryFind) {
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  l->show();
  l->activateWindow();
  QCoreApplication::processEvents();
  w().XML_contents->setSelStart(0);
  l->Check3->setChecked(true);
  l->LocString->setText(QStringLiteral("bird"));
  l->runLocate();
  ASSERT_EQ(l->igFinds->RowCount(), 6);
  l->LocString->setFocus();
  QCoreApplication::processEvents();
  QTest::keyClick(l->LocString, Qt::Key_A, Qt::ControlModifier);  // "&Select &all"
  int selected = 0;
  for (int r = 1; r <= l->igFinds->RowCount(); ++r) selected += l->igFinds->CellSelected(r, 1) ? 1 : 0;
  EXPECT_EQ(selected, 6);
  EXPECT_EQ(l->LocString->text(), u"bird");
  l->close();
}

TEST_F(XmlLocate, CtrlLAndCtrlRInTheFindsMoveNoWindow) {
  w().show();
  w().setGeometry(300, 200, 500, 400);
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  l->setGeometry(350, 250, 560, 420);
  QCoreApplication::processEvents();
  w().XML_contents->setSelStart(0);
  l->Check3->setChecked(true);
  l->LocString->setText(QStringLiteral("bird"));
  l->runLocate();
  ASSERT_GT(l->igFinds->RowCount(), 0);
  QAbstractItemView *rows = l->igFinds->findChild<QAbstractItemView *>();
  ASSERT_NE(rows, nullptr);
  const QRect mainBefore = w().geometry(), locatorBefore = l->geometry();
  prompts().messages.clear();
  for (const Qt::Key key : {Qt::Key_R, Qt::Key_L})
    for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                             Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
      rows->setFocus();
      QTest::keyClick(rows, key, mods);
      QCoreApplication::processEvents();
    }
  EXPECT_EQ(w().geometry(), mainBefore);
  EXPECT_EQ(l->geometry(), locatorBefore);
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Nor does the search box centre the window.
  l->LocString->setFocus();
  QTest::keyClick(l->LocString, Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(l->geometry(), locatorBefore);
  l->close();
}

// On a first start no colour has been chosen: a highlighted find is
// still read, its text in another colour than its background.
TEST_F(XmlLocate, FindsHighlightedBeforeAnyColourIsChosenCanBeRead) {
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  l->chkHighlightFinds->setChecked(true);
  l->LocString->setText(QStringLiteral("wren"));
  l->runLocate();
  bool found = false;
  for (const QTextLayout::FormatRange &r : w().XML_contents->document()->firstBlock().layout()->formats()) {
    if (r.format.background().style() == Qt::NoBrush) continue;
    found = true;
    EXPECT_NE(r.format.background().color(), r.format.foreground().color());
  }
  EXPECT_TRUE(found);
  l->close();
}

TEST_F(XmlLocate, HighlightColoursAreAskedForBackgroundThenForeground) {
  QList<long> offered;
  QList<std::optional<QColor>> chosen{QColor(0x10, 0x20, 0x30), std::nullopt};
  setColourDialog([&](QWidget *, const QColor &initial, bool) {
    offered << long(initial.rgb() & 0xFFFFFF);
    return chosen.takeFirst();
  });
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  const qint64 foreBefore = w().settings.number(line::LocateHighlightText);
  prompts().queueAnswer(mb::Yes);
  l->cmdColour->click();
  setColourDialog(nullptr);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            u"Choose the background colour for text highlighting and then the foreground colour. Continue?");
  EXPECT_EQ(offered.size(), 2);
  // The new background is kept; the cancelled foreground stays as it was.
  EXPECT_EQ(w().settings.number(line::LocateHighlightBack), colourValue(QColor(0x10, 0x20, 0x30)));
  EXPECT_EQ(w().settings.number(line::LocateHighlightText), foreBefore);
  prompts().queueAnswer(mb::No);
  l->cmdColour->click();  // No: no dialog at all
  EXPECT_EQ(offered.size(), 2);
  l->close();
}

TEST_F(XmlLocate, AStartDuringASearchIsRefusedAndClosingStopsIt) {
  QString text;
  for (int i = 0; i < 200; ++i) text += QStringLiteral("wren ");
  w().XML_contents->setText(text);
  w().XML_contents->setSelStart(0);
  trigger("mnuEdit_Locate");
  QPointer<LocateWindow> l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  l->Check3->setChecked(true);
  l->LocString->setText(QStringLiteral("wren"));
  int yields = 0;
  l->search().yield = [&] {
    ++yields;
    if (yields == 3) {
      l->runLocate();                                // refused: no second loop, no question
      QTest::keyClick(l->LocString, Qt::Key_F12);   // refused as well
    }
    if (yields == 6) l->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  l->runLocate();
  EXPECT_LT(yields, 20);  // the close stopped the search
  EXPECT_TRUE(prompts().messages.isEmpty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(l.isNull());  // gone once the search came back
  // A new opening works on the same pane.
  trigger("mnuEdit_Locate");
  ASSERT_NE(w().locateWindow(), nullptr);
  w().locateWindow()->close();
}

TEST_F(XmlLocate, EscInThePaneStopsACollectingSearch) {
  QString text;
  for (int i = 0; i < 300; ++i) text += QStringLiteral("wren ");
  w().XML_contents->setText(text);
  w().XML_contents->setSelStart(0);
  trigger("mnuEdit_Locate");  // F9
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  l->Check3->setChecked(true);
  l->LocString->setText(QStringLiteral("wren"));
  int yields = 0;
  l->search().yield = [&] {
    if (++yields != 5) return;
    // The user goes back to the pane and presses Esc there.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w().XML_contents->editor(), &esc);
  };
  l->runLocate();
  EXPECT_GT(l->igFinds->RowCount(), 0);
  EXPECT_LT(l->igFinds->RowCount(), 50) << "the search went on after Esc in the pane";
  EXPECT_EQ(w().XML_contents->text(), text) << "Esc is no edit";
  l->close();
}

TEST_F(XmlLocate, TheFindsOrTheUniqueItemsTakeTheHeightLeftBelowTheHistory) {
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  l->resize(twipsToPixels(11265), twipsToPixels(10605));
  QCoreApplication::processEvents();
  l->layout()->activate();
  // What lies between a list's bottom edge and the window's.
  const auto below = [l](const QWidget *list) { return l->height() - 1 - list->geometry().bottom(); };
  EXPECT_LE(below(l->igFinds), twipsToPixels(240)) << "the finds end " << below(l->igFinds) << " pixels above";
  QAction *unique = nullptr;
  for (QAction *a : l->menuActions)
    if (a->text() == u"Toggle &unique items") unique = a;
  ASSERT_NE(unique, nullptr);
  unique->trigger();  // Ctrl+Shift+F3
  l->layout()->activate();
  EXPECT_LE(below(l->lstUnique), twipsToPixels(240)) << "the unique items end " << below(l->lstUnique) << " above";
  unique->trigger();
  l->layout()->activate();
  EXPECT_LE(below(l->igFinds), twipsToPixels(240));
  l->close();
}

TEST_F(XmlLocate, DeletingTheLastFindShowsZero) {
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  w().XML_contents->setSelStart(0);
  l->Check1->setChecked(false);
  l->Check3->setChecked(true);
  l->LocString->setText(QStringLiteral("wren"));
  l->runLocate();
  ASSERT_EQ(l->igFinds->RowCount(), 3);
  QAbstractItemView *rows = l->igFinds->findChild<QAbstractItemView *>();
  ASSERT_NE(rows, nullptr);
  const auto pressDelete = [rows] {
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(rows, &del);
  };
  l->igFinds->setCurRow(3);
  pressDelete();
  EXPECT_EQ(l->lblFinds->text(), u"2");
  EXPECT_EQ(l->igFinds->CurRow(), 2) << "the new last row";
  pressDelete();
  pressDelete();
  EXPECT_EQ(l->igFinds->RowCount(), 0);
  EXPECT_EQ(l->lblFinds->text(), u"0");
  pressDelete();  // an empty grid: nothing changes
  EXPECT_EQ(l->lblFinds->text(), u"0");
  l->close();
}

TEST_F(XmlLocate, CopySelectedRowsPutsThemOnTheClipboardAndSaysHowToPaste) {
  trigger("mnuEdit_Locate");
  LocateWindow *l = w().locateWindow();
  ASSERT_NE(l, nullptr);
  w().XML_contents->setSelStart(0);
  l->Check1->setChecked(false);
  l->Check3->setChecked(true);
  l->LocString->setText(QStringLiteral("wren"));
  l->runLocate();
  ASSERT_EQ(l->igFinds->RowCount(), 3);
  l->igFinds->setCellSelected(1, 1, true);
  l->igFinds->setCellSelected(3, 1, true);
  prompts().messages.clear();
  QAction *copy = nullptr;
  for (QAction *a : l->menuActions)
    if (a->shortcut() == QKeySequence(Qt::Key_F9)) copy = a;
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->text(), u"Copy selected &rows");
  int viewers = 0;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &) { ++viewers; });
  copy->trigger();
  ClipboardViewerWindow::setRunner(nullptr);
  EXPECT_EQ(viewers, 0) << "no clipboard window of another program";
  EXPECT_EQ(QApplication::clipboard()->text(),
            l->igFinds->CellText(1, 1) + QStringLiteral("\r\n") + l->igFinds->CellText(3, 1) + QStringLiteral("\r\n"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            u"You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
  l->close();
}

// A find's row as the list shows it, from the text that was searched: the
// viewer's locator takes one character fewer than the flanking number
// before a find and two more after it, line ends read as blanks.
QString rowOf(const QString &text, int position, int length, const QString &file) {
  const int from = std::max(0, position - 63);
  QString left = text.mid(from, position - from), right = text.mid(position + length, 66);
  for (QString *side : {&left, &right}) side->replace(u'\r', u' ').replace(u'\n', u' ');
  return left + u'\u00ab' + text.mid(position, length) + u'\u00bb' + right + QStringLiteral("   (") + file +
         QStringLiteral(" : ") + QString::number(position) + u')';
}

QAction *locateCommand(LocateWindow &l, const QString &caption) {
  for (QAction *a : l.menuActions)
    if (a->text() == caption) return a;
  return nullptr;
}

TEST_F(XmlLocate, EveryRowReadsAsTheSearchedTextHadItWhereverTheListGivesItOut) {
  struct Case {
    const char *name;
    QString text;
    int finds;
  };
  QString many, few;
  for (int i = 0; i < 400; ++i) many += QStringLiteral("<w n=\"%1\">Wren</w>\r\n").arg(i, 3, 10, QLatin1Char('0'));
  few = QStringLiteral("<p>wren") + QString(3000, u'x') + QStringLiteral("WREN</p>\n<p>") + QString(2000, u'y') +
        QStringLiteral("</p>");
  const QList<Case> cases = {{"many finds in a short text", many, 400}, {"a few finds in a long text", few, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QGuiApplication::clipboard()->clear();
    w().XML_contents->setText(c.text);
    const QString searched = w().XML_contents->text();
    w().XML_contents->setSelStart(0);
    trigger("mnuEdit_Locate");  // F9
    LocateWindow *l = w().locateWindow();
    ASSERT_NE(l, nullptr);
    l->Check1->setChecked(false);
    l->Check3->setChecked(true);
    l->LocString->setText(QStringLiteral("wren"));
    l->runLocate();
    ASSERT_EQ(l->igFinds->RowCount(), c.finds);
    QStringList expected;
    for (qsizetype at = searched.indexOf(QStringLiteral("wren"), 0, Qt::CaseInsensitive); at >= 0;
         at = searched.indexOf(QStringLiteral("wren"), at + 1, Qt::CaseInsensitive))
      expected << rowOf(searched, int(at), 4, QStringLiteral("birds.xml"));
    ASSERT_EQ(expected.size(), c.finds);
    // The pane edited after the search: the rows stay those of the text
    // searched, in the grid, on the clipboard, in the unique items and in
    // the rows the next showing of the window gets back.
    w().XML_contents->setText(QStringLiteral("<birds>none</birds>"));
    QStringList shown;
    for (int r = 1; r <= l->igFinds->RowCount(); ++r) shown << l->igFinds->CellText(r, 1);
    EXPECT_EQ(shown, expected);
    locateCommand(*l, QStringLiteral("&Select &all"))->trigger();
    prompts().messages.clear();
    locateCommand(*l, QStringLiteral("Copy selected &rows"))->trigger();  // F9 in the window
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              u"You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    locateCommand(*l, QStringLiteral("Toggle &unique items"))->trigger();
    QStringList unique;
    for (int i = 0; i < l->lstUnique->count(); ++i) unique << l->lstUnique->item(i)->text();
    EXPECT_EQ(unique, expected);
    locateCommand(*l, QStringLiteral("Toggle &unique items"))->trigger();
    QPointer<LocateWindow> closed = l;
    l->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(closed.isNull());
    trigger("mnuEdit_Locate");
    l = w().locateWindow();
    ASSERT_NE(l, nullptr);
    shown.clear();
    for (int r = 1; r <= l->igFinds->RowCount(); ++r) shown << l->igFinds->CellText(r, 1);
    EXPECT_EQ(shown, expected);
    // Goto text still reaches each find by its place.
    l->igFinds->setCurRow(c.finds);
    w().XML_contents->setText(searched);
    l->gotoText();
    EXPECT_EQ(w().XML_contents->selStart(), int(searched.lastIndexOf(QStringLiteral("wren"), -1, Qt::CaseInsensitive)));
    EXPECT_EQ(w().XML_contents->selText().toLower(), u"wren");
    prompts().queueAnswer(mb::Yes);
    locateCommand(*l, QStringLiteral("Clear &list of finds"))->trigger();
    EXPECT_EQ(l->igFinds->RowCount(), 0);
    l->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace vh::xml::test
