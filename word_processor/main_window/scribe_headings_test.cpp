// Headings, the style sheet, markup codes, the outline and block marking,
// driven through the program's keys and menus.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/character_table.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/calculation_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/held_word_list.h"
#include "common/platform/widgets/grid.h"
#include "common/text_windows/locate_window.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/text_windows/text_viewer_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/text_windows/parameters_window.h"
#include "common/format_dialogs/tree_help_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/editing_aids/custom_font_palette.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/editing_aids/heading_fonts_window.h"
#include "word_processor/editing_aids/style_sheets_window.h"
#include "word_processor/main_window/goto_page_window.h"
#include "word_processor/main_window/point_of_exit.h"
#include "word_processor/main_window/track_changes_windows.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/main_window/thumbnails_window.h"

namespace vh::scribe {
namespace {

const QString kMarker = QStringLiteral("\u00A7");

class ScribeHeadingsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmStyleSheets::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmHTMLCodes::setRunner({});
    frmPointOfExit::setRunner({});
    frmHoldWordList::setRunner({});
    frmSetYourProg::setRunner({});
    frmLocationsOfProgs::setRunner({});
    frmShowFieldContents::setRunner({});
    frmTrackChanges::setRunner({});
    frmAskInsertDelete::setRunner({});
    frmReviewTrackedChanges::setRunner({});
    frmGotoPage::setRunner({});
    setFontDialog(nullptr);
    setColourDialog(nullptr);
    setProgramStarter({});
    frmCalcOptions::setRunner({});
    setUrlOpener({});
    setTextWindowPicker({});
    ScribeTest::TearDown();
  }
  TextControl *startWith(const char *content) {
    start(writeFile(QStringLiteral("a.txt"), content));
    return active() ? active()->TXTextControl1 : nullptr;
  }
  static void key(TextControl *t, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(t->editor(), k, m);
  }
  // Alt+L with the main window shown: the locate window beside it, active;
  // nullptr when it did not come.
  LocateWindow *showLocateBesideMain(TextControl *t) {
    main->show();
    if (!QTest::qWaitForWindowExposed(main.get())) return nullptr;
    key(t, Qt::Key_L, Qt::AltModifier);
    auto *w = main->findChild<LocateWindow *>();
    if (!w) return nullptr;
    w->activateWindow();
    return QTest::qWaitForWindowActive(w) ? w : nullptr;
  }
  // A heading-font file: heading 1 Serif 20 bold red, heading 2 Mono 16
  // italic blue, markers with the heading and a closing one.
  void headingFontFile() {
    const QString file = writeFile(QStringLiteral("headings.txt"),
                                   "Serif\r\n20\r\n1\r\n0\r\n255\r\nMono\r\n16\r\n0\r\n1\r\n16711680\r\n"
                                   "Serif\r\n14\r\n1\r\n0\r\n0\r\nSerif\r\n12\r\n1\r\n0\r\n0\r\n"
                                   "0\r\n1\r\n0\r\n1\r\n");
    G().settings.set(898, file);
    G().settings.set(line::TocMarker, kMarker);
    G().settings.set(line::SecondOutlineMarker, QStringLiteral("#"));
  }
};

TEST_F(ScribeHeadingsTest, AltDigitsMakeHeadingsWithMarkersAndCtrlAltDigitsWithout) {
  TextControl *t = startWith("Intro\r\nThe start\r\nBody text");
  ASSERT_TRUE(t);
  headingFontFile();
  G().settings.set(624, 1);  // Alt+digit = heading
  t->setSelStart(9);
  key(t, Qt::Key_1, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("Intro\r\n\u00A71The start\u00A7\r\nBody text"));
  t->setSelStart(10);
  t->setSelLength(5);
  EXPECT_EQ(t->fontName(), QStringLiteral("Serif"));
  EXPECT_EQ(t->fontSize(), 20);
  EXPECT_EQ(t->fontBold(), 1);
  EXPECT_EQ(t->foreColor(), 255);
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  // Ctrl+Alt+2 when let go: the font of heading 2 and no opening marker
  // (the closing marker comes with every heading); no character typed and
  // none taken away.
  const int body = int(t->text().indexOf(QStringLiteral("Body")));
  t->setSelStart(body + 2);
  t->setSelLength(0);
  QTest::keyPress(t->editor(), Qt::Key_2, Qt::ControlModifier | Qt::AltModifier);
  QTest::keyRelease(t->editor(), Qt::Key_2, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("Intro\r\n\u00A71The start\u00A7\r\nBody text\u00A7"));
  t->setSelStart(body);
  t->setSelLength(4);
  EXPECT_EQ(t->fontName(), QStringLiteral("Mono"));
  EXPECT_EQ(t->fontItalic(), 1);
  // In macro mode Alt+digit types the digit's Alt-key macro; none was
  // read in this run, so nothing is typed and nothing is said.
  G().settings.set(624, 0);
  const QString before = t->text();
  prompts().clear();
  key(t, Qt::Key_1, Qt::AltModifier);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(t->text(), before);
}

TEST_F(ScribeHeadingsTest, AStyleSheetChosenInItsWindowIsAccepted) {
  TextControl *t = startWith("plain words");
  ASSERT_TRUE(t);
  const QString sheet = writeFile(QStringLiteral("book.sty"),
                                  "H1\r\n22\r\n1\r\n0\r\nH2\r\n18\r\n1\r\n0\r\nH3\r\n14\r\n1\r\n0\r\nH4\r\n12\r\n1\r\n0\r\n"
                                  "Mono\r\n13\r\n0\r\n1\r\nSymbolic\r\n11\r\n0\r\n0\r\n"
                                  "2.4\r\n1.2\r\n One and a half\r\n Justify text\r\n 1 cm\r\n");
  // A file that is no style sheet is refused and the chosen one stays.
  const QString broken = writeFile(QStringLiteral("broken.sty"), QByteArray("\0\0\0", 3));
  QStringList picks = {broken, sheet};
  QList<TextWindowPick> asked;
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    asked << pick;
    return picks.takeFirst();
  });
  int shown = 0;
  frmStyleSheets::setRunner([&](frmStyleSheets &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Available style sheet features"));
    EXPECT_EQ(w.txtStyleSheet->text(), QString());
    w.cmdGetStyleSheet->click();
    EXPECT_EQ(w.txtStyleSheet->text(), QString());
    // "Keep this as default": the sheet got becomes the default.
    w.chkYesDefaultStyleSheet->click();
    w.cmdGetStyleSheet->click();
    EXPECT_EQ(w.txtStyleSheet->text(), sheet);
    EXPECT_EQ(w.lblHeading[0]->text(), QStringLiteral("Heading 1"));
    EXPECT_EQ(w.lblHeading[0]->font().family(), QStringLiteral("H1"));
    EXPECT_EQ(w.lblHeading[0]->font().pointSize(), 22);
    EXPECT_EQ(w.lblDefaultFont->text(), QStringLiteral("Mono -- 13"));
    EXPECT_EQ(w.lblParaSpacingBefore->text(), QStringLiteral("2.4"));
    EXPECT_EQ(w.lblLineSpacing->text(), QStringLiteral("One and a half"));
    EXPECT_EQ(w.lblAlignment->text(), QStringLiteral("Justify text"));
    EXPECT_EQ(w.lblTabSetting->text(), QStringLiteral("1 cm"));
    EXPECT_EQ(w.lblFolder->text(), folder() + QLatin1Char('/'));
    ASSERT_EQ(w.File1->count(), 2);  // book.sty, broken.sty
    w.chkLoadStyleOnStartup->click();
    w.cmdAccept->click();
  });
  t->selectAll();
  prompts().clear();
  key(t, Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0].title, QStringLiteral("Select style sheet"));
  EXPECT_EQ(asked[0].pattern, QStringLiteral("*.sty"));
  EXPECT_EQ(prompts().messages.size(), 1);  // the refused file, said once
  EXPECT_EQ(G().settings.number(line::StyleSheetAtStart), 1);
  EXPECT_EQ(G().settings.number(828), 1);
  EXPECT_EQ(G().settings.text(line::StyleSheetFile), sheet);
  // A text that holds words keeps its formats.
  EXPECT_NE(t->fontName(), QStringLiteral("Mono"));
  EXPECT_NE(t->lineSpacing(), 150);
  EXPECT_EQ(G().settings.text(632), QStringLiteral("H1"));
  EXPECT_EQ(G().settings.number(633), 22);
  // "&Accept" wrote the sheet back, as the program holds it.
  EXPECT_EQ(readFile(QStringLiteral("book.sty")),
            "H1\r\n22\r\n-1\r\n0\r\nH2\r\n18\r\n-1\r\n0\r\nH3\r\n14\r\n-1\r\n0\r\nH4\r\n12\r\n-1\r\n0\r\n"
            "Mono\r\n13\r\n0\r\n-1\r\nSymbolic\r\n11\r\n0\r\n0\r\n2.4\r\n1.2\r\nOne and a half\r\nJustify text\r\n1 cm\r\n");
  // A new text starts in the sheet's default font and spacing.
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
  TextControl *fresh = active()->TXTextControl1;
  EXPECT_EQ(fresh->fontName(), QStringLiteral("Mono"));
  EXPECT_EQ(fresh->fontSize(), 13);
  EXPECT_EQ(fresh->fontItalic(), 1);
  EXPECT_EQ(fresh->lineSpacing(), 150);
  EXPECT_EQ(fresh->alignment(), 3);
  EXPECT_EQ(fresh->indentT(), 120);  // 2.4 steps of 50 twips
  EXPECT_EQ(G().settings.number(line::DefaultTabWidth), 567);
  EXPECT_EQ(SlotOf(active())->Altered, 0);
}

TEST_F(ScribeHeadingsTest, MarkupCodesBecomeFormattingByKeyAndInTheCodesWindow) {
  TextControl *t = startWith("</I>a <B>bold</B> and <I>it</I>");
  ASSERT_TRUE(t);
  // Shift+Alt+F6 needs a selection, then asks.
  prompts().clear();
  key(t, Qt::Key_F6, Qt::ShiftModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No text selected!"));
  t->setSelStart(0);
  t->setSelLength(1);
  prompts().queueAnswer(mb::Yes);
  key(t, Qt::Key_F6, Qt::ShiftModifier | Qt::AltModifier);
  // The closing code with nothing opened before it stays as text.
  EXPECT_EQ(t->text(), QStringLiteral("</I>a bold and it"));
  t->setSelStart(7);
  t->setSelLength(2);
  EXPECT_EQ(t->fontBold(), 1);
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  // Ctrl+Alt+L: the codes window converts pair by pair.
  t->setText(QStringLiteral("<U>under</U> <S>gone</S>"));
  frmHTMLCodes::setRunner([](frmHTMLCodes &w) {
    ASSERT_TRUE(w.cmdConvert->isVisibleTo(&w));
    w.lstClient->setCurrentRow(2);
    w.cmdConvert->click();
    EXPECT_FALSE(w.cmdInsert->isEnabled());
    w.Cancel();
  });
  prompts().clear();
  prompts().queueAnswer(mb::No);  // only the selected kind: underline
  key(t, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("under <S>gone</S>"));
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Number of conversions: 1"));
  t->setSelStart(1);
  t->setSelLength(2);
  EXPECT_EQ(t->fontUnderline(), 1);
}

// The codes window (Ctrl+Alt+L) takes the program's window style as it
// opens: white with white buttons in the flat style.
TEST_F(ScribeHeadingsTest, TheCodesWindowTakesTheWindowStyle) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  G().settings.set(line::ButtonColours, 0);
  G().settings.set(line::Windows10Style, 1);
  QColor window, cancel;
  frmHTMLCodes::setRunner([&](frmHTMLCodes &w) {
    window = w.palette().color(QPalette::Window);
    cancel = w.cmdCancel->palette().color(QPalette::Button);
    w.Cancel();
  });
  key(t, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(window, QColor(Qt::white));
  EXPECT_EQ(cancel, QColor(Qt::white));
}

// Ctrl+Alt+L's conversion pair by pair behind characters beyond the basic
// plane takes exactly the codes away and formats exactly their text.
TEST_F(ScribeHeadingsTest, TheCodesWindowConvertsBehindCharactersBeyondTheBasicPlane) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QString::fromUtf8("😀ö<U>😀İ</U> 𝄞<U>a</U>ß"));
  frmHTMLCodes::setRunner([](frmHTMLCodes &w) {
    w.lstClient->setCurrentRow(2);
    w.cmdConvert->click();
    w.Cancel();
  });
  prompts().clear();
  prompts().queueAnswer(mb::No);
  key(t, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), QString::fromUtf8("😀ö😀İ 𝄞aß"));
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Number of conversions: 2"));
  for (int p = 0; p < t->textLength(); ++p) {
    t->setSelStart(p);
    t->setSelLength(1);
    EXPECT_EQ(t->fontUnderline(), p == 2 || p == 3 || p == 6 ? 1 : 0) << p;
  }
}

// Ctrl+Alt+L's "&Insert" puts the pair around the selection as one step:
// one undo takes both tags back, never the opening one alone.
TEST_F(ScribeHeadingsTest, TheCodesWindowsTagsAroundASelectionGoInAsOneUndoStep) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  const QString plain = QString::fromUtf8("😀 Wort ß");
  t->setText(plain);
  frmHTMLCodes::setRunner([](frmHTMLCodes &w) {
    w.lstClient->setCurrentRow(1);
    w.Choose();
  });
  t->setSelStart(2);
  t->setSelLength(4);
  key(t, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), QString::fromUtf8("😀 <B>Wort</B> ß"));
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  t->undo();
  EXPECT_EQ(t->text(), plain);
}

// Ctrl+Alt+L lists the pairs with their tags, opens on the kind chosen
// last, and keeps the heading font and boldness on lines 1175 and 1176.
TEST_F(ScribeHeadingsTest, TheCodesWindowShowsItsTagsKeepsTheLastChoiceAndTheHeadingSettings) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QStringLiteral("title"));
  G().settings.set(1175, QStringLiteral("Arial"));
  G().settings.set(1176, 0);
  QStringList entries;
  QString fontShown;
  frmHTMLCodes::setRunner([&](frmHTMLCodes &w) {
    for (int i = 0; i < w.lstClient->count(); ++i) entries << w.lstClient->item(i)->text();
    ASSERT_NE(w.cmdSetHTMLHeaderFont, nullptr);
    EXPECT_EQ(w.cmdSetHTMLHeaderFont->text(), QStringLiteral("&Header font"));
    ASSERT_NE(w.chkHTMLHeaderBold, nullptr);
    EXPECT_EQ(w.chkHTMLHeaderBold->text(), QStringLiteral("Use bold for heading"));
    fontShown = w.lblHTMLHeaderFont->text();
    w.chkHTMLHeaderBold->click();
    w.lstClient->setCurrentRow(7);
    w.Choose();
  });
  t->setSelStart(0);
  t->setSelLength(5);
  key(t, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(entries.size(), 10);
  EXPECT_EQ(entries[0], QStringLiteral("  Italics  <I>, </I>"));
  EXPECT_EQ(entries[7], QStringLiteral("  Heading 2  <H2>, </H2>"));
  EXPECT_EQ(fontShown, QStringLiteral("Arial"));
  EXPECT_EQ(G().settings.number(1176), 1);
  EXPECT_EQ(t->text(), QStringLiteral("<H2>title</H2>"));
  int current = -1;
  frmHTMLCodes::setRunner([&](frmHTMLCodes &w) {
    current = w.lstClient->currentRow();
    w.Cancel();
  });
  key(t, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(current, 7);
}

TEST_F(ScribeHeadingsTest, AltF7ShowsTheOutlineAndItsNodesSelectTheirHeadings) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  G().settings.set(line::TocMarker, kMarker);
  t->setText(QStringLiteral("\u00A71First\r\ntext\r\n\u00A72Second\tpart\r\nmore\r\n\u00A71Third\u00A7 tail"));
  prompts().clear();
  key(t, Qt::Key_F7, Qt::AltModifier);
  DocumentWindow *w = active();
  ASSERT_FALSE(w->frameOutline->isHidden());
  QTreeWidget *tree = w->treeOutlineText;
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Second    part"));
  EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Third"));
  // The first node is selected in the text: marker, level and label.
  EXPECT_EQ(t->selText(), QStringLiteral("\u00A71First"));
  tree->setCurrentItem(tree->topLevelItem(1));
  w->GotoOutlineNode();
  EXPECT_EQ(t->selText(), QStringLiteral("\u00A71Third"));
  // The search starts at the selected node; a miss says so.
  tree->setCurrentItem(tree->topLevelItem(0));
  w->txtSearchOutline->setText(QStringLiteral("PART"));
  w->cmdSearchOutline->click();
  EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Second    part"));
  w->txtSearchOutline->setText(QStringLiteral("absent"));
  w->cmdSearchOutline->click();
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("No match for this term:\r\n\r\nabsent\r\n"));
  w->cmdClipOutline->click();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("First\r\n\tSecond    part\r\nThird\r\n"));
  EXPECT_EQ(t->text().left(7), QStringLiteral("\u00A71First"));
  key(t, Qt::Key_F7, Qt::AltModifier);
  EXPECT_TRUE(w->frameOutline->isHidden());
  // A text without markers: a message and no outline.
  t->setText(QStringLiteral("plain"));
  prompts().clear();
  key(t, Qt::Key_F7, Qt::AltModifier);
  EXPECT_TRUE(w->frameOutline->isHidden());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No ToC markers in text !\t\r\n"));
}

TEST_F(ScribeHeadingsTest, ABlockIsMarkedAroundTheSelectionAndCaseChangesKeepTheFormat) {
  TextControl *t = startWith("one two three");
  ASSERT_TRUE(t);
  G().settings.set(172, QStringLiteral("[BEGIN]"));
  G().settings.set(173, QStringLiteral("[END]"));
  t->setSelStart(4);
  t->setSelLength(3);
  key(t, Qt::Key_6, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->text(), QStringLiteral("one [BEGIN]\r\ntwo\r\n[END] three"));
  t->setSelStart(int(t->text().indexOf(QStringLiteral("[END]"))));
  t->setSelLength(5);
  EXPECT_EQ(t->foreColor(), 0x0000FF);
  // Upper case: the bold word stays bold, the rest plain.
  t->setText(QStringLiteral("a bold word"));
  t->setSelStart(2);
  t->setSelLength(4);
  t->setFontBold(1);
  t->selectAll();
  key(t, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("A BOLD WORD"));
  t->setSelStart(2);
  t->setSelLength(4);
  EXPECT_EQ(t->fontBold(), 1);
  t->setSelStart(7);
  t->setSelLength(4);
  EXPECT_EQ(t->fontBold(), 0);
}

TEST_F(ScribeHeadingsTest, ThePointOfExitIsEnteredOverTheSelectionAndFoundFromTheCaret) {
  EXPECT_EQ(pointOfExitLine(QDateTime(QDate(2025, 3, 3), QTime(14, 7))),
            QStringLiteral("[ Editing stopped here --- Monday, 3 March 2025; 14:07 ]"));
  TextControl *t = startWith("before GONE after");
  ASSERT_TRUE(t);
  t->setSelStart(7);
  t->setSelLength(4);
  frmPointOfExit::setRunner([](frmPointOfExit &w) { w.cmdEnter->click(); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_PointOfExit")));
  const QString text = t->text();
  EXPECT_FALSE(text.contains(QStringLiteral("GONE")));
  EXPECT_TRUE(text.startsWith(QStringLiteral("before \r\n[ Editing stopped here --- "))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral(" ]\r\n\r\n after"))) << text.toStdString();
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  // From a caret before it the marker is found; from after it, not.
  t->setSelStart(0);
  frmPointOfExit::setRunner([](frmPointOfExit &w) { w.cmdFind->click(); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_PointOfExit")));
  EXPECT_EQ(t->selStart(), 9);
  t->setSelStart(12);
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_PointOfExit")));
  EXPECT_EQ(t->selStart(), 12);
  ASSERT_EQ(prompts().messages.size(), 1);
}

TEST_F(ScribeHeadingsTest, CtrlKHandsTheLinesOfTheFirst1024CharactersToTheWordList) {
  const QString longLine(1400, u'x');
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QStringLiteral("alpha\r\n beta \r\n") + longLine + QStringLiteral("\r\nomega"));
  t->selectAll();
  QStringList listed;
  frmHoldWordList::setRunner([&listed](frmHoldWordList &w) {
    for (int i = 0; i < w.lstWordList->count(); ++i) listed << w.lstWordList->item(i)->text();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_WordList")));
  ASSERT_EQ(listed.size(), 3);
  EXPECT_EQ(listed[0], QStringLiteral("alpha"));
  EXPECT_EQ(listed[1], QStringLiteral("beta"));
  // The line that crosses the limit is cut there; the rest is not taken.
  EXPECT_EQ(listed[2], QString(1024 - 15, u'x'));
  EXPECT_EQ(t->text().size(), 15 + 1400 + 7);
}

TEST_F(ScribeHeadingsTest, TheHtmlPreviewIsWrittenToTheBackupFolderForTheBrowser) {
  TextControl *t = startWith("A <harbour> & its boats");
  ASSERT_TRUE(t);
  G().settings.set(line::BackupFolder, path(QStringLiteral("missing")));
  prompts().clear();
  key(t, Qt::Key_H, Qt::ShiftModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Backup directory does not exist: ")));
  // An empty folder setting means the program folder; with no browser set
  // the browser is asked for.
  G().settings.set(line::BackupFolder, QString());
  int asked = 0;
  frmLocationsOfProgs::setRunner([&asked](frmLocationsOfProgs &w) {
    ++asked;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Set your internet browser"));
  });
  key(t, Qt::Key_H, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(asked, 1);
  QFile preview(path(QStringLiteral("_VH_Scribe_BackUp_Test.html")));
  ASSERT_TRUE(preview.open(QIODevice::ReadOnly));
  EXPECT_TRUE(preview.readAll().contains("A &lt;harbour&gt; &amp; its boats"));
}

TEST_F(ScribeHeadingsTest, CtrlShiftLTogglesSmallCapitalsAndCtrlShiftHomeClearsTheCharacterFormat) {
  TextControl *t = startWith("Hello World");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  t->setSelLength(5);
  t->setFontBold(1);
  t->setForeColor(0x0000FF);
  t->selectAll();
  key(t, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->text(), QStringLiteral("hello world"));
  EXPECT_EQ(t->smallCaps(), 1);
  key(t, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->smallCaps(), 0);
  t->setSelStart(0);
  t->setSelLength(5);
  EXPECT_EQ(t->fontBold(), 1);
  key(t, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->fontBold(), 0);
  EXPECT_EQ(t->foreColor(), 0);
}

TEST_F(ScribeHeadingsTest, AltUFollowsTheLinkInTheSelectionAndNamesAMissingFile) {
  TextControl *t = startWith("see https://example.org/page> and nothing");
  ASSERT_TRUE(t);
  QList<QUrl> opened;
  setUrlOpener([&opened](const QUrl &u) {
    opened << u;
    return true;
  });
  QString shown;
  frmShowFieldContents::setRunner([&shown](frmShowFieldContents &w) { shown = w.txtContents->text(); });
  prompts().clear();
  key(t, Qt::Key_U, Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No text selected!"));
  t->setSelStart(0);
  t->setSelLength(int(t->text().indexOf(QStringLiteral(" and"))));
  key(t, Qt::Key_U, Qt::AltModifier);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toString(), QStringLiteral("https://example.org/page"));
  EXPECT_EQ(shown, QStringLiteral("https://example.org/page"));
  // A file that is not there is named, and nothing is opened.
  const QString missing = path(QStringLiteral("gone.rtf"));
  t->setText(missing);
  t->selectAll();
  prompts().clear();
  key(t, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(opened.size(), 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(missing));
}

// A selection that is the whole name of a file, blanks and all, is
// followed as that file, not as the part of it before the first blank.
TEST_F(ScribeHeadingsTest, AltUFollowsASelectedFileNameThatHoldsBlanks) {
  const QString file = writeFile(QStringLiteral("my notes.rtf"), "{\\rtf1 x}");
  TextControl *t = startWith("x\r\n");
  ASSERT_TRUE(t);
  t->setText(file + QStringLiteral("\r\n"));
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &p) {
    started << p;
    return true;
  });
  QString shown;
  frmShowFieldContents::setRunner([&shown](frmShowFieldContents &w) { shown = w.txtContents->text(); });
  t->setSelStart(0);
  t->setSelLength(int(file.size()));
  prompts().clear();
  key(t, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(shown, file);
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("Cannot locate"))) << m.text.toStdString();
}

// A selection that names no address and no file ends the command: no
// empty link window, no message.
TEST_F(ScribeHeadingsTest, AltUOnASelectionWithoutALinkOpensNothing) {
  TextControl *t = startWith("plain words only\r\n");
  ASSERT_TRUE(t);
  int shown = 0;
  frmShowFieldContents::setRunner([&shown](frmShowFieldContents &) { ++shown; });
  t->setSelStart(0);
  t->setSelLength(16);
  prompts().clear();
  key(t, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(t->text(), QStringLiteral("plain words only\r\n"));
}

// Alt+U opens exactly the address written: a bracket the address opened
// is its own, the sentence's punctuation and a closing ">" are not.
TEST_F(ScribeHeadingsTest, AltUOpensTheWholeAddressWithItsOwnBrackets) {
  struct Case {
    const char *text, *address;
  };
  const Case cases[] = {
      {"siehe https://de.wikipedia.org/wiki/Bank_(Begriffskl%C3%A4rung) dort",
       "https://de.wikipedia.org/wiki/Bank_(Begriffskl%C3%A4rung)"},
      {"(see https://example.org/a_(b))", "https://example.org/a_(b)"},
      {"(see https://example.org/page).", "https://example.org/page"},
      {"am Ende www.example.org/x[1]", "www.example.org/x[1]"},
      {"<https://example.org/q?a=1>\n", "https://example.org/q?a=1"},
  };
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  for (const Case &c : cases) {
    QList<QUrl> opened;
    setUrlOpener([&opened](const QUrl &u) {
      opened << u;
      return true;
    });
    QString shown;
    frmShowFieldContents::setRunner([&shown](frmShowFieldContents &w) { shown = w.txtContents->text(); });
    t->setText(QString::fromUtf8(c.text));
    t->selectAll();
    key(t, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(shown, QString::fromUtf8(c.address)) << c.text;
    ASSERT_EQ(opened.size(), 1) << c.text;
    EXPECT_EQ(opened[0], QUrl::fromUserInput(QString::fromUtf8(c.address))) << c.text;
  }
}

// Ctrl+Alt+Enter opens the picture named on the caret's own line, also
// where characters beyond the basic plane stand on the lines before it.
TEST_F(ScribeHeadingsTest, CtrlAltEnterOpensThePictureOfTheCaretsOwnLine) {
  const QString first = writeFile(QStringLiteral("pictures/erste.png"), "png");
  const QString second = writeFile(QStringLiteral("pictures/zweite.png"), "png");
  const QString viewer = writeFile(QStringLiteral("viewer"), "#!/bin/sh\n");
  TextControl *t = startWith("x\r\n");
  ASSERT_TRUE(t);
  G().settings.set(899, path(QStringLiteral("pictures")));
  G().settings.set(900, viewer);
  G().settings.set(901, QStringLiteral("##"));
  t->setText(QString::fromUtf8("😀😀 Bilder 𝄞\r\n##erste.png\r\n##zweite.png\r\nEnde"));
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &p) {
    started << p;
    return true;
  });
  struct Case {
    int caret;  // control positions: the first line is 11 long
    QString picture;
  };
  const Case cases[] = {{13, first}, {18, first}, {26, second}, {38, second}};
  for (const Case &c : cases) {
    started.clear();
    prompts().clear();
    t->setSelStart(c.caret);
    key(t, Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(started.size(), 1) << c.caret;
    EXPECT_EQ(started[0].program, viewer);
    EXPECT_TRUE(started[0].arguments.contains(c.picture)) << c.caret << " " << started[0].arguments.join(u' ').toStdString();
    EXPECT_TRUE(prompts().messages.isEmpty()) << c.caret;
  }
}

// The secondary text window's Ctrl+Alt+Enter opens the picture of its
// caret's line as the document's does.
TEST_F(ScribeHeadingsTest, CtrlAltEnterInTheSecondaryTextWindowOpensThePictureOfItsLine) {
  const QString picture = writeFile(QStringLiteral("pictures/bild.png"), "png");
  const QString viewer = writeFile(QStringLiteral("viewer"), "#!/bin/sh\n");
  const QString file = writeFile(QStringLiteral("notes.txt"), "😀 Bilder\r\n##bild.png\r\n");
  TextControl *t = startWith("x\r\n");
  ASSERT_TRUE(t);
  G().settings.set(899, path(QStringLiteral("pictures")));
  G().settings.set(900, viewer);
  G().settings.set(901, QStringLiteral("##"));
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &p) {
    started << p;
    return true;
  });
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &w) {
    TextControl *text = w.ThisTextCtrl;
    text->setSelStart(text->text().indexOf(QStringLiteral("##")) - 1);
    QTest::keyClick(text->editor(), Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier);
    w.close();
  });
  Host &host = Host::current();
  host.setValue(QStringLiteral("TextWindowMode"), 0);
  host.setValue(QStringLiteral("TextWindowFile"), file);
  prompts().clear();
  host.showTextWindow();
  frm_RTF_HTM::setRunner({});
  ASSERT_EQ(started.size(), 1) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(started[0].program, viewer);
  EXPECT_TRUE(started[0].arguments.contains(picture));
}

// A comment line's marker is no part of the file it names: the picture is
// looked for in the default folder under its own name.
TEST_F(ScribeHeadingsTest, AltUDropsTheCommentMarkerBeforeAPictureName) {
  const QString picture = writeFile(QStringLiteral("pictures/pic.png"), "png");
  TextControl *t = startWith("%%pic.png\r\n");
  ASSERT_TRUE(t);
  G().settings.set(line::CommentMarker, QStringLiteral("%%"));
  G().settings.set(899, path(QStringLiteral("pictures")));
  setProgramStarter([](const ProgramStart &) { return true; });
  setUrlOpener([](const QUrl &) { return true; });
  QString shown;
  frmShowFieldContents::setRunner([&shown](frmShowFieldContents &w) { shown = w.txtContents->text(); });
  t->setSelStart(0);
  t->setSelLength(9);
  key(t, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(shown, picture);
}

TEST_F(ScribeHeadingsTest, TrackedChangesAreRecordedThenAcceptedAndRejectedInTheReview) {
  TextControl *t = startWith("one two");
  ASSERT_TRUE(t);
  G().settings.set(769, QStringLiteral("Ada"));
  auto *button = main->Picture1->findChild<QAction *>(QStringLiteral("cmdTrackChanges"));
  ASSERT_TRUE(button);
  prompts().clear();
  button->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("\"Track changes\" turned: \r\n\r\n\tON"));
  EXPECT_TRUE(t->isTrackChangesEnabled());
  t->setSelStart(4);
  key(t, Qt::Key_N);
  key(t, Qt::Key_E);
  key(t, Qt::Key_W);
  key(t, Qt::Key_Space);
  t->setSelStart(t->textLength());
  for (int i = 0; i < 3; ++i) key(t, Qt::Key_Backspace);
  EXPECT_EQ(t->text(), QStringLiteral("one new two"));
  ASSERT_EQ(t->trackChangeCount(), 2);
  // The review: the insertion accepted, the deletion rejected.
  QStringList kinds;
  frmReviewTrackedChanges::setRunner([&](frmReviewTrackedChanges &w) {
    kinds << w.lblChangeType->text();
    EXPECT_EQ(w.lblReviewer->text(), QStringLiteral("Ada"));
    EXPECT_TRUE(w.txChange->text().startsWith(QStringLiteral("new "))) << w.txChange->text().toStdString();
    w.cmdAccept->click();
    kinds << w.lblChangeType->text();
    EXPECT_TRUE(w.txChange->text().startsWith(QStringLiteral("two"))) << w.txChange->text().toStdString();
    w.cmdReject->click();
  });
  frmTrackChanges::setRunner([](frmTrackChanges &w) { w.cmdReviewing->click(); });
  t->setSelStart(0);
  key(t, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(kinds, QStringList({QStringLiteral("INSERTION"), QStringLiteral("DELETION")}));
  EXPECT_EQ(t->text(), QStringLiteral("one new two"));
  EXPECT_EQ(t->trackChangeCount(), 0);
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  // Reject all takes a new insertion away again.
  t->setSelStart(0);
  key(t, Qt::Key_X);
  frmTrackChanges::setRunner([](frmTrackChanges &w) { w.findChild<QAction *>(QStringLiteral("&Reject all"))->trigger(); });
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  key(t, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Reject all changes ?"));
  EXPECT_EQ(t->text(), QStringLiteral("one new two"));
  frmTrackChanges::setRunner([](frmTrackChanges &w) { w.cmdReviewing->click(); });
  prompts().clear();
  key(t, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("The document does not contain any tracked changes."));
  // Off again: keys edit as ever.
  button->trigger();
  EXPECT_FALSE(t->isTrackChangesEnabled());
  t->setSelStart(0);
  key(t, Qt::Key_Delete);
  EXPECT_EQ(t->text(), QStringLiteral("ne new two"));
}

TEST_F(ScribeHeadingsTest, TheChangeAtTheCaretIsTakenFromTheContextMenuAndASavedTextKeepsItsChanges) {
  start(writeFile(QStringLiteral("b.rtf"), "{\\rtf1\\ansi one two three\\par}"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  G().settings.set(769, QStringLiteral("Ada"));
  main->Picture1->findChild<QAction *>(QStringLiteral("cmdTrackChanges"))->trigger();
  ASSERT_TRUE(t->isTrackChangesEnabled());
  // "two" deleted, then "big " typed before "three", "X" cut from "one".
  t->setSelStart(4);
  for (int i = 0; i < 3; ++i) key(t, Qt::Key_Delete);
  t->setSelStart(8);
  for (Qt::Key k : {Qt::Key_B, Qt::Key_I, Qt::Key_G, Qt::Key_Space}) key(t, k);
  EXPECT_EQ(t->text(), QStringLiteral("one two big three"));
  ASSERT_EQ(t->trackChangeCount(), 2);
  // Ctrl+S: the saved file holds both changes, with their author.
  prompts().clear();
  main->findChild<QAction *>(QStringLiteral("mnuFile_Save"))->trigger();
  {
    TextControl reopened;
    ASSERT_TRUE(reopened.load(path(QStringLiteral("b.rtf")), textformat::Rtf));
    EXPECT_EQ(reopened.text(), QStringLiteral("one two big three"));
    ASSERT_EQ(reopened.trackChangeCount(), 2);
    EXPECT_EQ(reopened.trackChangeKind(1), 2);
    EXPECT_EQ(reopened.trackChangeKind(2), 1);
    EXPECT_EQ(reopened.trackChangeAuthor(2), QStringLiteral("Ada"));
  }
  // The caret inside the deletion: the context menu's item shows it, and
  // Reject gives "two" back.
  QString kind, text;
  frmAskInsertDelete::setRunner([&](frmAskInsertDelete &w) {
    kind = w.lblType->text();
    text = w.TXTextControl1->text();
    w.cmdNo->click();
  });
  t->setSelStart(5);
  QTest::mouseClick(t->editor()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  QMenu *general = active()->findChild<QMenu *>(QStringLiteral("mnuFile"));
  ASSERT_TRUE(general);
  general->hide();
  t->setSelStart(5);
  QAction *change = active()->findChild<QAction *>(QStringLiteral("popup_2_AcceptRejectChange"));
  ASSERT_TRUE(change);
  change->trigger();
  EXPECT_EQ(kind, QStringLiteral("Accept this DELETION ?"));
  // The deleted words as they read unmarked, counted.
  EXPECT_TRUE(text.startsWith(QStringLiteral("Words: 1   -   Characters: 3     ( change type: DELETION )"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("two")));
  ASSERT_EQ(t->trackChangeCount(), 1);
  t->setSelStart(4);
  t->setSelLength(3);
  EXPECT_EQ(t->fontStrikethru(), 0);
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  // The caret in no change: nothing is asked.
  kind.clear();
  t->setSelStart(1);
  change->trigger();
  EXPECT_TRUE(kind.isEmpty());
  // Accepting the insertion from its end.
  frmAskInsertDelete::setRunner([&](frmAskInsertDelete &w) {
    kind = w.lblType->text();
    w.cmdYes->click();
  });
  t->setSelStart(12);
  change->trigger();
  EXPECT_EQ(kind, QStringLiteral("Accept this INSERTION ?"));
  EXPECT_EQ(t->trackChangeCount(), 0);
  EXPECT_EQ(t->text(), QStringLiteral("one two big three"));
  // The review from the same menu says when there is nothing to review.
  prompts().clear();
  active()->findChild<QAction *>(QStringLiteral("popup_2_ReviewTrackedChanges"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("The document does not contain any tracked changes."));
}

TEST_F(ScribeHeadingsTest, CtrlShiftPGoesToThePageNamedInItsWindowInPageView) {
  QByteArray text;
  for (int i = 1; i <= 200; ++i) text += "Line " + QByteArray::number(i) + " of the text\r\n";
  TextControl *t = startWith(text.constData());
  ASSERT_TRUE(t);
  // Line 1008 at 0: the key opens the custom-font symbol palette (its
  // symbol list is missing here, which it says).
  G().settings.set(1008, 0);
  G().settings.set(97, QStringLiteral("Mono"));
  G().settings.set(242, path(QStringLiteral("none.lst")));
  prompts().clear();
  key(t, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(frmCustFont::current());
  delete frmCustFont::current();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("none.lst")));
  G().settings.set(1008, 1);
  ASSERT_EQ(t->viewMode(), TextControl::NormalView);
  const int pages = t->currentPages();
  ASSERT_GE(pages, 3);
  // A page past the last, and a word, are refused; 2.6 is page 3.
  QString range, current;
  frmGotoPage::setRunner([&](frmGotoPage &w) {
    range = w.lblRange->text();
    current = w.lblCurrent->text();
    for (const QString &entry : {QString::number(pages + 1), QStringLiteral("word"), QStringLiteral("0.6")}) {
      w.txtNumber->setText(entry);
      w.cmdGoto->click();
    }
    w.txtNumber->setText(QStringLiteral("2.6"));
    QTest::keyClick(w.txtNumber, Qt::Key_Return);
  });
  prompts().clear();
  key(t, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->viewMode(), TextControl::PageView);
  EXPECT_EQ(range, QStringLiteral("Enter a value between 1 and %1").arg(pages));
  EXPECT_EQ(current, QStringLiteral("Current page: 1"));
  ASSERT_EQ(prompts().messages.size(), 3);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Enter a valid number between 1 and %1").arg(pages));
  EXPECT_EQ(t->selStart(), t->pageStartPosition(3));
  EXPECT_EQ(t->pageAtPosition(t->selStart()), 3);
  EXPECT_GT(t->selStart(), 0);
  // The entry is offered again; Cancel goes to the current page's start.
  QString offered;
  frmGotoPage::setRunner([&](frmGotoPage &w) {
    offered = w.txtNumber->text();
    w.cmdCancel->click();
  });
  t->setSelStart(t->pageStartPosition(2) + 5);
  key(t, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(offered, QStringLiteral("2.6"));
  EXPECT_EQ(t->selStart(), t->pageStartPosition(2));
  // The page list on the right: a row per page, Enter goes to the page.
  frmGotoPage::setRunner([](frmGotoPage &w) { w.cmdPageList->click(); });
  prompts().clear();
  key(t, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(prompts().messages.isEmpty());
  frmShowPagesOfText *list = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *p = qobject_cast<frmShowPagesOfText *>(w); p && p->isVisible()) list = p;
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->List1->count(), t->currentPages());
  EXPECT_EQ(list->lblPages->text(), QString::number(t->currentPages()) + QStringLiteral(" pages"));
  EXPECT_EQ(list->List1->currentRow(), 1);  // the caret's page
  list->List1->setCurrentRow(2);
  QTest::keyClick(list->List1, Qt::Key_Return);
  EXPECT_EQ(t->selStart(), t->pageStartPosition(3));
  QTest::keyClick(list->List1, Qt::Key_Escape);
}

// Enter on a page number the window refuses says so once, and the window
// stays for a better one.
TEST_F(ScribeHeadingsTest, EnterOnAnInvalidPageNumberWarnsOnce) {
  TextControl *t = startWith("one page of text");
  ASSERT_TRUE(t);
  G().settings.set(1008, 1);
  bool stayed = false;
  frmGotoPage::setRunner([&stayed](frmGotoPage &w) {
    // Shown, as the user sees it: its default button takes Enter too.
    w.show();
    QApplication::processEvents();
    w.txtNumber->setText(QStringLiteral("word"));
    QTest::keyClick(w.txtNumber, Qt::Key_Return);
    stayed = w.isVisible();
    w.cmdCancel->click();
  });
  prompts().clear();
  key(t, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(stayed);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Enter a valid number between 1 and 1"));
}

TEST_F(ScribeHeadingsTest, TheViewModeSwitchPutsThePageCountIntoTheFooterFieldThatShowsIt) {
  QByteArray rtf = "{\\rtf1\\ansi{\\footer Page {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} of "
                   "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}";
  for (int i = 1; i <= 200; ++i) rtf += "Line " + QByteArray::number(i) + " of the text\\par ";
  rtf += "}";
  start(writeFile(QStringLiteral("footer.rtf"), rtf));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  ASSERT_GT(t->headerFooter(), 0);
  const int pages = t->currentPages();
  ASSERT_GE(pages, 3);
  t->setSelStart(40);
  main->findChild<QAction *>(QStringLiteral("mnuView_ViewMode"))->trigger();
  EXPECT_EQ(SlotOf(active())->PageCount, pages);
  QStringList texts;
  for (int id = t->fieldNext(0); id != 0; id = t->fieldNext(id)) {
    t->setFieldCurrent(id);
    texts << t->fieldText();
  }
  EXPECT_EQ(texts, QStringList({QStringLiteral("1"), QStringLiteral(" %1").arg(pages)}));
  EXPECT_EQ(t->selStart(), 40);
}

TEST_F(ScribeHeadingsTest, CtrlAltCPutsAWordCommentOnTheSelection) {
  TextControl *t = startWith("The harbour is full of boats.");
  ASSERT_TRUE(t);
  G().settings.set(769, QStringLiteral("Ada King"));
  // Without a selection: the message, no question.
  t->setSelStart(4);
  prompts().clear();
  key(t, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Select text before inserting a comment."));
  EXPECT_TRUE(prompts().inputs.isEmpty());
  // Cancelled: nothing.
  t->setSelLength(7);
  prompts().clear();
  prompts().queueInput(std::nullopt);
  key(t, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->commentCount(), 0);
  EXPECT_EQ(SlotOf(active())->Altered, 0);
  // With a text: a comment on "harbour", by the user, the text altered.
  t->setSelStart(4);
  t->setSelLength(7);
  prompts().clear();
  prompts().queueInput(QStringLiteral("Which harbour?"));
  key(t, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().inputs.size(), 1);
  ASSERT_EQ(t->commentCount(), 1);
  EXPECT_EQ(t->commentText(1), QStringLiteral("Which harbour?"));
  EXPECT_EQ(t->commentUserName(1), QStringLiteral("Ada King"));
  EXPECT_EQ(t->text().mid(t->commentStart(1) - 1, t->commentEnd(1) - t->commentStart(1) + 1), QStringLiteral("harbour"));
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ScribeHeadingsTest, AStyleSheetIsSavedUnderANameFromItsWindow) {
  TextControl *t = startWith("plain words");
  ASSERT_TRUE(t);
  const QByteArray paragraph = "120\r\n60\r\n One and a half\r\n Justify text\r\n 1 cm\r\n";
  const QString sheet = writeFile(QStringLiteral("book.sty"),
                                  "H1\r\n22\r\n1\r\n0\r\nH2\r\n18\r\n1\r\n0\r\nH3\r\n14\r\n1\r\n0\r\nH4\r\n12\r\n0\r\n1\r\n"
                                  "Mono\r\n13\r\n0\r\n1\r\nSymbolic\r\n11\r\n0\r\n0\r\n" + paragraph);
  G().settings.set(line::StyleSheetFile, sheet);
  // A folder where the file should go: not written, and said so.
  QDir(folder()).mkdir(QStringLiteral("taken.sty"));
  QStringList picks = {path(QStringLiteral("taken.sty")), path(QStringLiteral("copy.sty"))};
  QList<TextWindowPick> asked;
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    asked << pick;
    return picks.takeFirst();
  });
  frmStyleSheets::setRunner([&](frmStyleSheets &w) {
    EXPECT_EQ(w.txtStyleSheet->text(), sheet);
    w.cmdSaveStyleSheet->click();
    EXPECT_EQ(w.txtStyleSheet->text(), sheet);
    w.cmdSaveStyleSheet->click();
    EXPECT_EQ(w.txtStyleSheet->text(), path(QStringLiteral("copy.sty")));
    EXPECT_EQ(w.File1->count(), 2);  // book.sty, copy.sty (not the folder)
    w.cmdCancel->click();
  });
  prompts().clear();
  key(t, Qt::Key_F9, Qt::AltModifier);
  ASSERT_EQ(asked.size(), 2);
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(asked[0].title, QStringLiteral("Save style sheet"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
  // The system's reason is given, not left unknown.
  EXPECT_FALSE(prompts().messages[0].text.contains(QStringLiteral("(unknown)"))) << prompts().messages[0].text.toStdString();
  // The sheet as the program holds it: bold and italic as -1 or 0.
  EXPECT_EQ(readFile(QStringLiteral("copy.sty")),
            "H1\r\n22\r\n-1\r\n0\r\nH2\r\n18\r\n-1\r\n0\r\nH3\r\n14\r\n-1\r\n0\r\nH4\r\n12\r\n0\r\n-1\r\n"
            "Mono\r\n13\r\n0\r\n-1\r\nSymbolic\r\n11\r\n0\r\n0\r\n" +
                QByteArray("120\r\n60\r\nOne and a half\r\nJustify text\r\n1 cm\r\n"));
  // The default sheet stays the default.
  EXPECT_EQ(G().settings.text(line::StyleSheetFile), sheet);
}

TEST(HeadingFontsWindow, TheFolderIsShownWholeOrShortened) {
  EXPECT_EQ(shortHeadingFileFolder(QStringLiteral("/fonts.lst")), QString());
  EXPECT_EQ(shortHeadingFileFolder(QStringLiteral("/data/fonts.lst")), QStringLiteral("/data"));
  EXPECT_EQ(shortHeadingFileFolder(QStringLiteral("/a/b/c/h.lst")), QStringLiteral("/a/.../b/c"));
  EXPECT_EQ(shortHeadingFileFolder(QStringLiteral("/home/me/texts/fonts/h.lst")), QStringLiteral("/ho.../texts/fonts"));
}

TEST_F(ScribeHeadingsTest, TheHeadingFontsWindowChangesTheFontsAndWritesTheFileAsItCloses) {
  TextControl *t = startWith("Intro\r\nBody text");
  ASSERT_TRUE(t);
  headingFontFile();
  const QString file = G().settings.text(898);
  setFontDialog([](QWidget *, const QFont &initial) -> std::optional<QFont> {
    EXPECT_EQ(initial.family(), QStringLiteral("Serif"));
    QFont f(QStringLiteral("Mono"));
    f.setPointSize(30);
    f.setItalic(true);
    return f;
  });
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(0, 0, 255); });
  prompts().clear();
  main->findChild<QAction *>(QStringLiteral("mnuMerge_HeadingFont"))->trigger();
  auto *w = main->findChild<frmFontsForAltDigit *>();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->lblAltDigit[0]->font().family(), QStringLiteral("Serif"));
  EXPECT_EQ(w->lblAltDigit[0]->font().pointSize(), 20);
  EXPECT_EQ(w->lblSettingsFile->text(), QStringLiteral("headings.txt"));
  w->cmdAltDigit[0]->click();
  w->cmdAltColour[0]->click();
  EXPECT_EQ(G().settings.text(632), QStringLiteral("Mono"));
  EXPECT_EQ(G().settings.number(633), 30);
  EXPECT_EQ(w->lblAltDigit[0]->font().family(), QStringLiteral("Mono"));
  // "Alt+1" formats the text's paragraph with the window open.
  t->setSelStart(2);
  w->cmdEnterAlt[0]->click();
  t->setSelStart(3);
  EXPECT_EQ(t->fontName(), QStringLiteral("Mono"));
  EXPECT_EQ(t->fontSize(), 30);
  EXPECT_EQ(t->foreColor(), 0xFF0000);
  // The character table hands the plain heading's marker back.
  int tables = 0;
  frmASCIIBox::setRunner([&tables](frmASCIIBox &table) {
    ++tables;
    EXPECT_EQ(Host::current().value(QStringLiteral("CallerCode")).toInt(), 17);
    table.Grid1->setCurrentCell(3, 3);  // code 65
    table.pick();
  });
  w->cmdEndnoteCharLeft->click();
  frmASCIIBox::setRunner({});
  EXPECT_EQ(tables, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w->txtPlainMarker->text(), QStringLiteral("A"));
  EXPECT_EQ(currentHeadingFonts().plainMarker, QStringLiteral("A"));
  w->chkCentreHeading->click();
  // Closing writes the file, the plain heading's values kept.
  w->cmdClose->click();
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  HeadingFontSet set;
  ASSERT_TRUE(parseHeadingFontFile(written.readAll(), set));
  EXPECT_EQ(set.fonts[0].name, QStringLiteral("Mono"));
  EXPECT_EQ(set.fonts[0].size, 30);
  EXPECT_EQ(set.fonts[0].italic, -1);
  EXPECT_EQ(set.fonts[0].colour, 0xFF0000);
  EXPECT_EQ(set.fonts[1].name, QStringLiteral("Mono"));
  EXPECT_EQ(set.fonts[1].size, 16);
  EXPECT_EQ(set.centre, G().settings.number(896));
  EXPECT_EQ(set.plainMarker, QStringLiteral("A"));
}

TEST_F(ScribeHeadingsTest, TheHeadingFontsWindowsCaptionAndMenusLoadSaveAndExit) {
  TextControl *t = startWith("Intro");
  ASSERT_TRUE(t);
  headingFontFile();
  const QString other = writeFile(QStringLiteral("other.lst"),
                                  "Mono\r\n18\r\n0\r\n0\r\n0\r\nMono\r\n16\r\n0\r\n0\r\n0\r\n");
  QStringList titles;
  QStringList answers = {other, path(QStringLiteral("saved.lst"))};
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    titles << pick.title;
    return answers.takeFirst();
  });
  main->findChild<QAction *>(QStringLiteral("mnuMerge_HeadingFont"))->trigger();
  auto *w = main->findChild<frmFontsForAltDigit *>();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Fonts for headings in text"));
  const auto item = [w](const char *name) { return w->findChild<QAction *>(QLatin1String(name)); };
  ASSERT_TRUE(item("mnuLoad") && item("mnuSave") && item("mnuExit"));
  EXPECT_EQ(item("mnuLoad")->text(), QStringLiteral("&Load settings"));
  EXPECT_EQ(item("mnuSave")->text(), QStringLiteral("&Save settiugs"));
  EXPECT_EQ(item("mnuExit")->text(), QStringLiteral("E&xit"));
  item("mnuLoad")->trigger();
  EXPECT_EQ(G().settings.text(632), QStringLiteral("Mono"));
  EXPECT_EQ(G().settings.number(633), 18);
  item("mnuSave")->trigger();
  EXPECT_EQ(titles, (QStringList{QStringLiteral("Load Font Heading Settings file"),
                                 QStringLiteral("Save Font Heading Settings file")}));
  EXPECT_EQ(G().settings.text(898), path(QStringLiteral("saved.lst")));
  EXPECT_TRUE(readFile(QStringLiteral("saved.lst")).startsWith("Mono\r\n18\r\n"));
  item("mnuExit")->trigger();
  EXPECT_FALSE(w->isVisible());
  setTextWindowPicker({});
}

// The window's file questions go to the program's tree picker.
TEST_F(ScribeHeadingsTest, TheHeadingFontsWindowAsksForItsFilesWithTheTreePicker) {
  TextControl *t = startWith("Intro");
  ASSERT_TRUE(t);
  headingFontFile();
  writeFile(QStringLiteral("other.lst"), "Mono\r\n18\r\n0\r\n0\r\n0\r\n");
  QStringList titles;
  QStringList names = {QStringLiteral("other.lst"), QStringLiteral("kept.lst")};
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    titles << p.windowTitle();
    p.SetTreePath(folder());
    p.txtFileName->setText(names.takeFirst());
    p.Accept();
  });
  main->findChild<QAction *>(QStringLiteral("mnuMerge_HeadingFont"))->trigger();
  auto *w = main->findChild<frmFontsForAltDigit *>();
  ASSERT_TRUE(w);
  w->cmdLoad->click();
  EXPECT_EQ(G().settings.number(633), 18);
  w->cmdSave->click();
  frmGetFileFromTree::setRunner({});
  ASSERT_EQ(titles.size(), 2);
  EXPECT_EQ(titles[0], QStringLiteral("Load Font Heading Settings file"));
  EXPECT_TRUE(titles[1].startsWith(QStringLiteral("Save Font Heading Settings file"))) << titles[1].toStdString();
  EXPECT_TRUE(readFile(QStringLiteral("kept.lst")).startsWith("Mono\r\n18\r\n"));
  w->cmdClose->click();
}

// The window's place is kept in twips, as every window's of the program.
TEST_F(ScribeHeadingsTest, TheHeadingFontsWindowsPlaceIsKeptInTwips) {
  TextControl *t = startWith("Intro");
  ASSERT_TRUE(t);
  headingFontFile();
  G().settings.set(1072, 300);
  G().settings.set(1073, 150);
  main->findChild<QAction *>(QStringLiteral("mnuMerge_HeadingFont"))->trigger();
  auto *w = main->findChild<frmFontsForAltDigit *>();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->pos(), QPoint(10, 20));
  w->move(30, 40);
  w->cmdClose->click();
  EXPECT_EQ(G().settings.number(1072), 600);
  EXPECT_EQ(G().settings.number(1073), 450);
}

TEST_F(ScribeHeadingsTest, AHeadingFontFileThatCannotBeReadIsNotWrittenOver) {
  TextControl *t = startWith("Intro");
  ASSERT_TRUE(t);
  const QByteArray broken("\0\0\0", 3);
  G().settings.set(898, writeFile(QStringLiteral("broken.txt"), broken));
  prompts().clear();
  main->findChild<QAction *>(QStringLiteral("mnuMerge_HeadingFont"))->trigger();
  auto *w = main->findChild<frmFontsForAltDigit *>();
  ASSERT_TRUE(w);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Can't open heading font file: ")));
  w->cmdClose->click();
  EXPECT_EQ(readFile(QStringLiteral("broken.txt")), broken);
}

// A pipe at the file's name would block the heading key for good, waiting
// for a writer; it is refused as no file, and the heading fonts stay unread.
TEST_F(ScribeHeadingsTest, AHeadingFontFileThatIsAPipeIsRefusedAndTheKeyReturns) {
  TextControl *t = startWith("Intro\r\nThe start");
  ASSERT_TRUE(t);
  headingFontFile();
  const QString pipe = path(QStringLiteral("headings.pipe"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  G().settings.set(898, pipe);
  G().settings.set(624, 1);  // Alt+digit = heading
  t->setSelStart(9);
  prompts().clear();
  key(t, Qt::Key_1, Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Can't open heading font file: ") + pipe);
  EXPECT_EQ(t->text(), QStringLiteral("Intro\r\nThe start"));
  EXPECT_EQ(G().HeadingFontsLoaded, 0);
}

// A file saved with lone CRs is read one value a line; the window that
// writes it back as it closes keeps every value where it was.
TEST_F(ScribeHeadingsTest, AHeadingFontFileWithLoneCarriageReturnsIsReadAndWrittenBackWhole) {
  TextControl *t = startWith("Intro\r\nThe start");
  ASSERT_TRUE(t);
  headingFontFile();
  G().settings.set(898, writeFile(QStringLiteral("cr.hfn"),
                                  "Serif\r20\r1\r0\r255\rMono\r16\r0\r1\r16711680\r"
                                  "Serif\r14\r1\r0\r0\rSerif\r12\r1\r0\r0\r0\r1\r0\r1\r"));
  G().settings.set(624, 1);
  t->setSelStart(9);
  prompts().clear();
  key(t, Qt::Key_1, Qt::AltModifier);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(t->text(), QStringLiteral("Intro\r\n\u00A71The start\u00A7"));
  t->setSelStart(10);
  t->setSelLength(5);
  EXPECT_EQ(t->fontName(), QStringLiteral("Serif"));
  EXPECT_EQ(t->fontSize(), 20);
  EXPECT_EQ(t->foreColor(), 255);
  main->findChild<QAction *>(QStringLiteral("mnuMerge_HeadingFont"))->trigger();
  auto *w = main->findChild<frmFontsForAltDigit *>();
  ASSERT_TRUE(w);
  w->cmdClose->click();
  const QList<QByteArray> lines = readFile(QStringLiteral("cr.hfn")).split('\n');
  ASSERT_GE(lines.size(), 24);
  EXPECT_EQ(lines[0], QByteArray("Serif\r"));
  EXPECT_EQ(lines[5], QByteArray("Mono\r"));
  EXPECT_EQ(lines[9], QByteArray("16711680\r"));
  EXPECT_EQ(lines[21], QByteArray("1\r"));
}

// An editor's "Unicode" heading-font file holds the same values.
TEST_F(ScribeHeadingsTest, AHeadingFontFileSavedAsUtf16IsReadAsItsValues) {
  TextControl *t = startWith("Intro\r\nThe start");
  ASSERT_TRUE(t);
  headingFontFile();
  const QString text = QStringLiteral("Caf\u00e9 \u0421\u0435\u0440\u0438\u0444\r\n20\r\n1\r\n0\r\n255\r\n"
                                      "Mono\r\n16\r\n0\r\n1\r\n0\r\nSerif\r\n14\r\n1\r\n0\r\n0\r\n"
                                      "Serif\r\n12\r\n1\r\n0\r\n0\r\n0\r\n1\r\n0\r\n1\r\n");
  QByteArray utf16("\xff\xfe");
  for (const QChar c : text) utf16.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
  G().settings.set(898, writeFile(QStringLiteral("unicode.hfn"), utf16));
  G().settings.set(624, 1);
  t->setSelStart(9);
  prompts().clear();
  key(t, Qt::Key_1, Qt::AltModifier);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(t->text(), QStringLiteral("Intro\r\n\u00A71The start\u00A7"));
  t->setSelStart(10);
  t->setSelLength(5);
  EXPECT_EQ(t->fontName(), QStringLiteral("Caf\u00e9 \u0421\u0435\u0440\u0438\u0444"));
  EXPECT_EQ(t->fontSize(), 20);
  EXPECT_EQ(t->foreColor(), 255);
}

TEST_F(ScribeHeadingsTest, ShiftAltRCollectsTheCommentFileMarkersAndShiftAltGFindsThem) {
  TextControl *t = startWith("See {1} here and {12} there");
  ASSERT_TRUE(t);
  G().settings.set(967, QStringLiteral("{"));
  G().settings.set(968, QStringLiteral("}"));
  prompts().clear();
  key(t, Qt::Key_R, Qt::ShiftModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Comment file markers deposited in Windows clipboard."));
  const QMimeData *data = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(data);
  EXPECT_EQ(data->text(), QStringLiteral("{1}  [  here and .12. there... ]\n\n{12}  [  there... ]\n\n"));
  EXPECT_TRUE(data->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));
  // Shift+Alt+G: the next marker from the caret.
  t->setSelStart(0);
  key(t, Qt::Key_G, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(t->selStart(), 4);
  EXPECT_EQ(t->selLength(), 1);
  key(t, Qt::Key_G, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(t->selStart(), 17);
  // A text without markers: an empty clipboard text, and the message.
  t->selectAll();
  t->setSelText(QStringLiteral("nothing here"));
  prompts().clear();
  key(t, Qt::Key_R, Qt::ShiftModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(QApplication::clipboard()->mimeData()->text(), QString());
}

TEST_F(ScribeHeadingsTest, PictureNamesWithoutAFolderAreTakenFromTheDefaultFolder) {
  const QString pictures = path(QStringLiteral("pictures"));
  QDir(folder()).mkdir(QStringLiteral("pictures"));
  writeFile(QStringLiteral("pictures/harbour.png"), "picture");
  const QString program = writeFile(QStringLiteral("viewer"), "#!/bin/sh\n");
  TextControl *t = startWith("Intro\r\n##harbour.png\r\n##boats.png\r\nEnd");
  ASSERT_TRUE(t);
  G().settings.set(899, pictures);
  G().settings.set(901, QStringLiteral("##"));
  // Alt+U on a bare picture name: the default folder in front.
  QString shown;
  setUrlOpener([](const QUrl &) { return true; });
  frmShowFieldContents::setRunner([&shown](frmShowFieldContents &w) { shown = w.txtContents->text(); });
  t->setSelStart(9);
  t->setSelLength(11);
  key(t, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(shown, pictures + QStringLiteral("/harbour.png"));
  EXPECT_EQ(G().settings.text(899), pictures + QStringLiteral("/"));
  // Ctrl+Alt+Enter: no graphics program, then the picture in it, then a
  // picture that is not there.
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &p) {
    started << p;
    return true;
  });
  t->setSelStart(12);
  prompts().clear();
  key(t, Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(started.isEmpty());
  G().settings.set(900, program);
  prompts().clear();
  key(t, Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].arguments.contains(pictures + QStringLiteral("/harbour.png")));
  t->setSelStart(int(t->text().indexOf(QStringLiteral("boats"))) + 2);
  prompts().clear();
  key(t, Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(pictures + QStringLiteral("/boats.png")));
  EXPECT_EQ(started.size(), 1);
}

TEST_F(ScribeHeadingsTest, AltLShowsTheLocateWindowAndAltNFindsItsStringAgain) {
  TextControl *t = startWith("one two three two four Two");
  ASSERT_TRUE(t);
  G().settings.set(106, 0);
  G().settings.set(302, 0);
  // No string yet: Alt+N shows the window as Alt+L does.
  key(t, Qt::Key_N, Qt::AltModifier);
  auto *w = main->findChild<LocateWindow *>();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  w->hide();
  key(t, Qt::Key_L, Qt::AltModifier);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(main->findChildren<LocateWindow *>().size(), 1);
  w->search().yield = [] {};
  w->LocString->setText(QStringLiteral("two"));
  w->runLocate();
  EXPECT_EQ(t->selStart(), 4);
  EXPECT_EQ(t->selLength(), 3);
  // Alt+N: the next one, exact case; then none is left and it says so.
  key(t, Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(t->selStart(), 14);
  prompts().clear();
  key(t, Qt::Key_N, Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(t->selStart(), 14);
  // Case-insensitive (settings line 106 at 1) finds "Two" too.
  G().settings.set(106, 1);
  key(t, Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(t->selStart(), 23);
}

// The program's punctuation (the statistics' list) ends a word for the
// locate window as it does for the statistics: "*ing" takes "running." and
// a whole-word "?ad" takes "bad," but not "(bad)".
TEST_F(ScribeHeadingsTest, LocateFindsWordsBeforeTheProgramsPunctuation) {
  TextControl *t = startWith("The running man was running.\r\nbad, day (bad) bid");
  ASSERT_TRUE(t);
  ScribeSettings &s = G().settings;
  s.set(88, QStringLiteral("'\",.;:"));
  s.set(106, 1);
  key(t, Qt::Key_L, Qt::AltModifier);
  auto *w = main->findChild<LocateWindow *>();
  ASSERT_TRUE(w);
  w->search().yield = [] {};
  struct Case {
    const char *pattern;
    bool wholeWord;
    QList<int> positions;
  };
  const Case cases[] = {
      {"*ing", false, {4, 20}},
      {"?ad", true, {30}},
      {"?ad", false, {30, 40}},
  };
  for (const Case &c : cases) {
    w->Check3->setChecked(true);  // collect
    w->Check4->setChecked(c.wholeWord);
    w->search().ClearFindsList();
    w->LocString->setText(QString::fromLatin1(c.pattern));
    t->setSelStart(0);
    t->setSelLength(0);
    prompts().clear();
    w->runLocate();
    QList<int> positions;
    for (const LocateFind &find : w->search().finds) positions << find.position;
    EXPECT_EQ(positions, c.positions) << c.pattern << " whole word " << c.wholeWord;
  }
}

// The help the locate window's F1 shows comes up in the text viewer with
// its ruler, button bar and status bar on its text, and the margin label
// beside the text in the normal view only.
TEST_F(ScribeHeadingsTest, TheTextViewerShowsItsBarsOnItsText) {
  TextControl *t = startWith("one two");
  ASSERT_TRUE(t);
  writeFile(QStringLiteral("VH_FindReplaceHelp.rtf"), "{\\rtf1 Help text.}");
  key(t, Qt::Key_L, Qt::AltModifier);
  auto *w = main->findChild<LocateWindow *>();
  ASSERT_TRUE(w);
  int shown = 0;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &viewer) {
    ++shown;
    ASSERT_TRUE(viewer.TXRuler1 && viewer.TXButtonBar1 && viewer.TXStatusBar1);
    EXPECT_EQ(viewer.TXRuler1->textControl(), viewer.TXTextControl1);
    EXPECT_EQ(viewer.TXButtonBar1->textControl(), viewer.TXTextControl1);
    EXPECT_EQ(viewer.TXStatusBar1->textControl(), viewer.TXTextControl1);
    EXPECT_FALSE(viewer.TXRuler1->isHidden());
    EXPECT_FALSE(viewer.TXButtonBar1->isHidden());
    EXPECT_FALSE(viewer.TXStatusBar1->isHidden());
    // Alt+F3: the page view has no margin label; back in the normal view it is there again.
    EXPECT_FALSE(viewer.lblLeftMargin->isHidden());
    QTest::keyClick(viewer.TXTextControl1->editor(), Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(viewer.TXTextControl1->viewMode(), TextControl::PageView);
    EXPECT_TRUE(viewer.lblLeftMargin->isHidden());
    QTest::keyClick(viewer.TXTextControl1->editor(), Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(viewer.TXTextControl1->viewMode(), TextControl::NormalView);
    EXPECT_FALSE(viewer.lblLeftMargin->isHidden());
    viewer.close();
  });
  QTest::keyClick(w->LocString, Qt::Key_F1);
  text_viewer::frmShowText::setRunner({});
  EXPECT_EQ(shown, 1);
}

// The locate window opens with its settings as read at start-up and leaves
// what the user changed in them; Alt+N follows its case box.
TEST_F(ScribeHeadingsTest, TheLocateWindowsBoxesStringAndPlaceAreTheSettingsLines) {
  TextControl *t = startWith("one two three Two");
  ASSERT_TRUE(t);
  ScribeSettings &s = G().settings;
  const std::pair<int, QVariant> read[] = {{106, 0}, {302, 1}, {374, 1}, {170, 20}, {250, QStringLiteral("needle")}};
  for (const auto &[line, value] : read) s.set(line, value);
  key(t, Qt::Key_L, Qt::AltModifier);
  auto *w = main->findChild<LocateWindow *>();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->Check1->isChecked());  // "Case-sensitive search, F3"
  EXPECT_TRUE(w->Check2->isChecked());
  EXPECT_TRUE(w->Check4->isChecked());
  EXPECT_EQ(w->txtFlankingChars->text(), QStringLiteral("20"));
  EXPECT_EQ(w->LocString->text(), QStringLiteral("needle"));
  EXPECT_EQ(w->txtWordDelimiters->text(), s.text(495));
  w->Check1->setChecked(false);
  w->Check4->setChecked(false);
  EXPECT_EQ(s.number(106), 1);
  EXPECT_EQ(s.number(302), 0);
  w->search().yield = [] {};
  w->LocString->setText(QStringLiteral("two"));
  w->runLocate();
  w->close();
  EXPECT_EQ(s.text(250), QStringLiteral("two"));
  EXPECT_GT(s.number(377), 0);
  // Case ignored now: Alt+N goes on to "Two".
  t->setSelStart(5);
  key(t, Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(t->selStart(), 14);
}

// The locate window beside the program's shown main window keeps its own
// keys: F3 and F8 in the string box tick their boxes, F1 is the find and
// replace help, Ctrl+T puts the text's caret at its start, Ctrl+Q closes
// the window; none of them runs the main window's command of that key.
TEST_F(ScribeHeadingsTest, TheLocateWindowsKeysBesideTheShownMainWindowAreItsOwn) {
  TextControl *t = startWith("one two three");
  ASSERT_TRUE(t);
  LocateWindow *w = showLocateBesideMain(t);
  ASSERT_TRUE(w);
  int programHelps = 0, findHelps = 0, settingsWindows = 0;
  frmParameters::setRunner([&](frmParameters &settings) {
    ++settingsWindows;
    settings.close();
  });
  frmTreeHelp::setRunner([&](frmTreeHelp &help) {
    ++programHelps;
    help.close();
  });
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &viewer) {
    ++findHelps;
    viewer.close();
  });
  writeFile(QStringLiteral("VH_FindReplaceHelp.rtf"), "{\\rtf1 Help.}");
  w->LocString->setFocus();
  const bool caseBefore = w->Check1->isChecked(), collectBefore = w->Check3->isChecked();
  QTest::keyClick(w->LocString, Qt::Key_F3);
  EXPECT_NE(w->Check1->isChecked(), caseBefore);
  QTest::keyClick(w->LocString, Qt::Key_F8);
  EXPECT_NE(w->Check3->isChecked(), collectBefore);
  QTest::keyClick(w->LocString, Qt::Key_F1);
  EXPECT_EQ(findHelps, 1);
  EXPECT_EQ(programHelps, 0);
  // "&Font" (F2), "&Word list" (Ctrl+K) and "&Ascii characters"
  // (Shift+F6) are the program's windows, not "not available".
  int quickFonts = 0, wordLists = 0, characterTables = 0;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &f) {
    ++quickFonts;
    f.lstSize->setCurrentItem(f.lstSize->findItems(QStringLiteral("20"), Qt::MatchExactly).value(0));
    f.cmdApply_Click();
  });
  frmHoldWordList::setRunner([&](frmHoldWordList &list) {
    ++wordLists;
    list.close();
  });
  frmASCIIBox::setRunner([&](frmASCIIBox &table) {
    ++characterTables;
    table.close();
  });
  prompts().clear();
  QTest::keyClick(w->LocString, Qt::Key_F2);
  QTest::keyClick(w->LocString, Qt::Key_K, Qt::ControlModifier);
  QTest::keyClick(w->LocString, Qt::Key_F6, Qt::ShiftModifier);
  frmQuickNameSize::setRunner({});
  frmASCIIBox::setRunner({});
  EXPECT_EQ(quickFonts, 1);
  EXPECT_EQ(w->LocString->font().pointSize(), 20);
  EXPECT_EQ(wordLists, 1);
  EXPECT_EQ(characterTables, 1);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  t->setSelStart(5);
  QTest::keyClick(w->LocString, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(t->selStart(), 0);
  QTest::keyClick(w->LocString, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(settingsWindows, 0);
  frmParameters::setRunner({});
  frmTreeHelp::setRunner({});
  text_viewer::frmShowText::setRunner({});
}

// "&Locate ( F12 )" is the window's key wherever its focus is, not only in
// the string box: on the finds list F12 searches again rather than reaching
// the program's own F12.
TEST_F(ScribeHeadingsTest, F12OnTheFindsListRunsTheLocateAgain) {
  TextControl *t = startWith("one two three two");
  ASSERT_TRUE(t);
  LocateWindow *w = showLocateBesideMain(t);
  ASSERT_TRUE(w);
  w->search().yield = [] {};
  w->Check3->setChecked(false);
  w->LocString->setText(QStringLiteral("two"));
  t->setSelStart(0);
  w->igFinds->setFocus();
  int topicalLists = 0;
  frmTopicalList::setRunner([&topicalLists](frmTopicalList &list) {
    ++topicalLists;
    list.close();
  });
  QTest::keyClick(w->igFinds, Qt::Key_F12);
  EXPECT_EQ(t->selStart(), 4);
  EXPECT_EQ(t->selLength(), 3);
  QTest::keyClick(w->igFinds, Qt::Key_F12);
  EXPECT_EQ(t->selStart(), 14);
  frmTopicalList::setRunner({});
  EXPECT_EQ(topicalLists, 0);
  w->close();
}

// With no finds listed, "Clear &list of finds" does nothing: no question.
TEST_F(ScribeHeadingsTest, ClearingAnEmptyListOfFindsAsksNothing) {
  TextControl *t = startWith("one two");
  ASSERT_TRUE(t);
  LocateWindow *w = showLocateBesideMain(t);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->igFinds->RowCount(), 0);
  w->igFinds->setFocus();
  prompts().clear();
  QTest::keyClick(w->igFinds, Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  w->close();
}

TEST_F(ScribeHeadingsTest, ALocateListsRowsOfTheTextAsSearchedThoughItIsEditedAfterwards) {
  QByteArray content;
  for (int i = 0; i < 200; ++i) content += "line " + QByteArray::number(i) + " two\r\n";
  TextControl *t = startWith(content.constData());
  ASSERT_TRUE(t);
  const QString searched = t->text();
  key(t, Qt::Key_L, Qt::AltModifier);
  auto *w = main->findChild<LocateWindow *>();
  ASSERT_TRUE(w);
  w->search().yield = [] {};
  w->Check3->setChecked(true);  // collect all finds
  w->LocString->setText(QStringLiteral("two"));
  t->setSelStart(0);
  w->runLocate();
  ASSERT_EQ(w->igFinds->RowCount(), 200);
  t->selectAll();
  t->setSelText(QStringLiteral("nothing here"));
  // Every row: 64 characters either side, line ends as blanks, the file
  // name and the place, as the text read when it was searched.
  int row = 0;
  for (qsizetype at = searched.indexOf(QStringLiteral("two")); at >= 0; at = searched.indexOf(QStringLiteral("two"), at + 1)) {
    ++row;
    const qsizetype from = std::max<qsizetype>(0, at - 64);
    QString expected = searched.mid(from, at - from) + u'\u00ab' + QStringLiteral("two") + u'\u00bb' + searched.mid(at + 3, 64);
    expected.replace(u'\r', u' ').replace(u'\n', u' ');
    expected += QStringLiteral("   (a.txt : ") + QString::number(at) + u')';
    ASSERT_EQ(w->igFinds->CellText(row, 1), expected) << row;
  }
  EXPECT_EQ(row, 200);
  w->close();
  EXPECT_EQ(Host::current().value(QStringLiteral("LocateFindStrings")).toString(), QStringLiteral("two\r").repeated(200));
}

TEST_F(ScribeHeadingsTest, CtrlShift5TotalsTheSelectedNumbersAndPutsTheResultAfterThem) {
  TextControl *t = startWith("Apples 3\r\nPears 1,500\r\nEnd");
  ASSERT_TRUE(t);
  QStringList listed;
  frmCalcOptions::setRunner([&](frmCalcOptions &calc) {
    for (int i = 0; i < calc.lstInput->count(); ++i) listed << calc.lstInput->item(i)->text();
    calc.cmdSum->click();
    calc.cmdTransferResult->click();
  });
  t->setSelStart(0);
  t->setSelLength(int(t->text().indexOf(QStringLiteral("\r\nEnd"))));
  key(t, Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(listed, (QStringList{QStringLiteral("3"), QStringLiteral("1500")}));
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("Apples 3\r\nPears 1,500\r\n1")));
  EXPECT_TRUE(t->text().endsWith(QStringLiteral("\r\nEnd")));
  EXPECT_TRUE(t->text().contains(QStringLiteral("1,503"))) << t->text().toStdString();
  EXPECT_EQ(SlotOf(active())->Altered, -1);
  // Closed without a transfer: the text stays.
  frmCalcOptions::setRunner([](frmCalcOptions &calc) { calc.cmdCancel->click(); });
  const QString before = t->text();
  main->findChild<QAction *>(QStringLiteral("MenuTools_CalcOptions"))->trigger();
  EXPECT_EQ(t->text(), before);
}

}  // namespace
}  // namespace vh::scribe
