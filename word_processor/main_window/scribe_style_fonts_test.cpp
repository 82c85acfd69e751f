// The word processor's font and paragraph tools from its own keys and
// menus: the quick font window's additions (paragraph lines kept in RTF,
// paragraph boxes, the colour pair, the way to the heading fonts), the
// style-sheet window's formatting commands, its Accept and its failures,
// and the spacing choices of the formatting macro and the heading fonts.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "common/core/host.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/format_dialogs/text_cleaning.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "common/text_windows/text_colours_dialog.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/headings.h"
#include "word_processor/editing_aids/custom_font_palette.h"
#include "word_processor/editing_aids/force_font_window.h"
#include "common/core/symbol_palette.h"
#include <QApplication>
#include "word_processor/editing_aids/heading_fonts_window.h"
#include "common/core/control_helpers.h"
#include "word_processor/editing_aids/style_sheets_window.h"
#include "common/platform/system/units.h"
#include "common/platform/system/test_write_limit.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeStyleFontsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmQuickNameSize::setRunner({});
    frmStyleSheets::setRunner({});
    frmFontsForAltDigit::setRunner({});
    frmIndent::setRunner({});
    frmParaSpacing::setRunner({});
    frmTabWidth::setRunner({});
    frmSetForegroundColour::setRunner({});
    frmFormattingMacro::setRunner({});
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
  bool altered() const { return SlotOf(active())->Altered != 0; }
  static QAction *action(QWidget &w, const char *name) { return w.findChild<QAction *>(QLatin1String(name)); }
  // The spacing window answering with the entries at `top` and `bottom`.
  static void answerSpacing(int top, int bottom, int *shown) {
    frmParaSpacing::setRunner([=](frmParaSpacing &p) {
      ++*shown;
      p.lstSpacingTop->setCurrentRow(top);
      p.lstSpacingBottom->setCurrentRow(bottom);
      p.cmdOk->click();
    });
  }
};

TEST_F(ScribeStyleFontsTest, TheQuickFontWindowsLinesGoUnderTheDocumentsParagraphAndIntoItsRtf) {
  TextControl *t = startWith("first line\r\nsecond line");
  ASSERT_TRUE(t);
  struct Case {
    const char *command;
    int frame, spacing, after;
    const char *rtf;
  } cases[] = {{"mnuDoubleLine", 72, 140, 120, "\\brdrdb"}, {"mnuSingleLine", 40, 140, 120, "\\brdrs"},
               {"mnuNoLine", 2048, 100, 0, nullptr}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.command);
    t->setSelStart(0);
    t->setSelLength(0);
    SlotOf(active())->Altered = 0;
    int shown = 0;
    frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
      ++shown;
      QAction *a = action(w, c.command);
      ASSERT_TRUE(a);
      a->trigger();
    });
    key(t, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(t->frameStyle() & 0xFF, c.frame & 0xFF);
    EXPECT_EQ(t->lineSpacing(), c.spacing);
    EXPECT_EQ(t->indentB(), c.after);
    EXPECT_TRUE(altered());
    t->selectAll();
    const QByteArray rtf = t->rtfSelText();
    if (c.rtf) {
      EXPECT_TRUE(rtf.contains("\\brdrb")) << rtf.constData();
      EXPECT_TRUE(rtf.contains(c.rtf));
    } else {
      EXPECT_FALSE(rtf.contains("\\brdrb"));
    }
    // The other paragraph keeps its look.
    t->setSelStart(int(t->text().indexOf(QStringLiteral("second"))));
    t->setSelLength(0);
    EXPECT_EQ(t->indentB(), 0);
  }
}

TEST_F(ScribeStyleFontsTest, TheQuickFontWindowsBoxesAndColoursGoOnTheSelectionAndCtrlUOpensTheHeadingFonts) {
  TextControl *t = startWith("some words here");
  ASSERT_TRUE(t);
  Host &h = Host::current();
  h.setSetting(QStringLiteral("QuickFontTextColour"), 0x0000FF);
  h.setSetting(QStringLiteral("QuickFontBackColour"), 0x00FFFF);
  G().IndentStep = 720;
  int headings = 0;
  frmFontsForAltDigit::setRunner([&](frmFontsForAltDigit &w) {
    ++headings;
    w.cmdClose->click();
  });
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    ASSERT_TRUE(w.chkIndent && w.chkJustify && w.chkAlwaysUseThisColour && w.lblColour);
    EXPECT_EQ(w.lblColour->text(), QStringLiteral("Test"));
    ASSERT_TRUE(action(w, "mnuCustomDefault"));
    EXPECT_EQ(action(w, "mnuCustomDefault")->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
    action(w, "mnuCustomDefault")->trigger();
    w.chkIndent->setChecked(true);
    w.chkJustify->setChecked(true);
    w.chkAlwaysUseThisColour->setChecked(true);
    w.lstSize->setCurrentRow(3);
    w.cmdApply_Click();
  });
  t->setSelStart(0);
  t->setSelLength(4);
  key(t, Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(headings, 1);
  EXPECT_EQ(t->indentL(), 720);
  EXPECT_EQ(t->alignment(), int(TextControl::AlignJustify));
  t->setSelStart(1);
  t->setSelLength(0);
  EXPECT_EQ(t->foreColor(), 0x0000FF);
  EXPECT_EQ(t->textBkColor(), 0x00FFFF);
  EXPECT_EQ(h.setting(QStringLiteral("QuickFontIndent")).toInt(), 1);
  EXPECT_EQ(G().settings.number(596), 1);
  // The lists' positions are the settings' (lines 298 to 300).
  EXPECT_EQ(G().settings.number(299), 3);

  // "Set co&lours" with only the background chosen colours the selection at
  // once, before the window closes; a later cancel keeps that.
  frmSetForegroundColour::setRunner([](frmSetForegroundColour &c) {
    Host &host = Host::current();
    host.keepValue(QStringLiteral("ColourTarget"), 2);
    host.setValue(QStringLiteral("TextForeColour"), 0x00FF00);
    host.setValue(QStringLiteral("TextBackColour"), 0xFF0000);
    host.DialogResult = 1;
    c.reject();
  });
  long backWhileOpen = -2;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    w.cmdSetColours->click();
    backWhileOpen = t->textBkColor();
    w.cmdCancel_Click();
  });
  t->setSelStart(5);
  t->setSelLength(5);
  SlotOf(active())->Altered = 0;
  key(t, Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(backWhileOpen, 0xFF0000);
  EXPECT_EQ(t->foreColor(), 0);  // the text colour stayed
  EXPECT_EQ(G().settings.number(868), 0xFF0000);
  EXPECT_EQ(G().settings.number(867), 0x0000FF);
  EXPECT_TRUE(altered());
}

// A sheet whose paragraph values are in steps of 50 twips.
const QByteArray kSheet =
    "H1\r\n22\r\n-1\r\n0\r\nH2\r\n18\r\n-1\r\n0\r\nH3\r\n14\r\n-1\r\n0\r\nH4\r\n12\r\n0\r\n-1\r\n"
    "Mono\r\n13\r\n0\r\n-1\r\nSymbolic\r\n11\r\n0\r\n0\r\n2\r\n1\r\nDouble line spacing\r\nCenter text\r\n2 cm\r\n";

TEST_F(ScribeStyleFontsTest, TheStyleSheetsCommandsChangeEachPartAndAcceptFormatsAnEmptyText) {
  TextControl *t = startWith("");
  ASSERT_TRUE(t);
  const QString sheet = writeFile(QStringLiteral("book.sty"), kSheet);
  const QString other = writeFile(QStringLiteral("other.sty"), QByteArray(kSheet).replace("Mono", "Serif"));
  G().settings.set(line::StyleSheetFile, sheet);
  int spacing = 0, indentShown = 0, tabs = 0, headings = 0;
  answerSpacing(7, 4, &spacing);  // 4 and 2 steps
  QList<int> indentCodes;
  frmIndent::setRunner([&](frmIndent &w) {
    ++indentShown;
    indentCodes << Host::current().value(QStringLiteral("StyleCallerCode")).toInt();
    // Line spacing: "One and a half"; alignment: "Right align text".
    w.lstClient->setCurrentRow(indentCodes.back() == 30 ? 5 : 1);
    w.cmdAccept->click();
  });
  frmTabWidth::setRunner([&](frmTabWidth &w) {
    ++tabs;
    EXPECT_EQ(Host::current().value(QStringLiteral("StyleCallerCode")).toInt(), 33);
    w.txtTabWidth->setText(QStringLiteral("1440"));
    w.chkDefault->setChecked(true);
    w.cmdExit->click();
  });
  frmFontsForAltDigit::setRunner([&](frmFontsForAltDigit &w) {
    ++headings;
    // Opened for the sheet's heading fonts.
    EXPECT_EQ(Host::current().value(QStringLiteral("StyleCallerCode")).toInt(), 34);
    w.cmdClose->click();
  });
  frmStyleSheets::setRunner([&](frmStyleSheets &w) {
    EXPECT_EQ(w.txtStyleSheet->text(), sheet);
    EXPECT_EQ(w.lblLineSpacing->text(), QStringLiteral("Double line spacing"));
    // The list of the sheet's folder; a double click shows another sheet
    // without making it the default.
    auto found = w.File1->findItems(QStringLiteral("other.sty"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    w.File1->setCurrentItem(found[0]);
    w.File1_DblClick();
    EXPECT_EQ(w.txtStyleSheet->text(), other);
    // The default font names itself, " -- " and its size, in that font.
    EXPECT_EQ(w.lblDefaultFont->text(), QStringLiteral("Serif -- 13"));
    EXPECT_EQ(w.lblDefaultFont->font().family(), QStringLiteral("Serif"));
    action(w, "mnuParagraph")->trigger();
    EXPECT_EQ(w.lblParaSpacingBefore->text(), QStringLiteral("4"));
    EXPECT_EQ(w.lblParaSpacingAfter->text(), QStringLiteral("2"));
    action(w, "mnuSpacing")->trigger();
    EXPECT_EQ(w.lblLineSpacing->text(), QStringLiteral("One and a half"));
    w.cmdAlign->click();
    EXPECT_EQ(w.lblAlignment->text(), QStringLiteral("Right align text"));
    w.cmdTabs->click();
    EXPECT_EQ(w.lblTabSetting->text(), QStringLiteral("1 ins"));
    w.cmdHeadings->click();
    // "&Help" without its file beside the program says so.
    prompts().clear();
    action(w, "mnuHelpText")->trigger();
    EXPECT_EQ(prompts().messages.size(), 1);
    action(w, "mnuAccept")->trigger();
  });
  prompts().clear();
  key(t, Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(spacing, 1);
  EXPECT_EQ(indentCodes, (QList<int>{30, 32}));
  EXPECT_EQ(tabs, 1);
  EXPECT_EQ(headings, 1);
  EXPECT_EQ(G().settings.text(line::StyleSheetFile), sheet);  // the default stays
  EXPECT_EQ(Host::current().value(QStringLiteral("StyleCallerCode")).toInt(), 0);
  // The sheet shown was written whole with the choices...
  EXPECT_EQ(readFile(QStringLiteral("other.sty")),
            QByteArray(kSheet).replace("Mono", "Serif").replace("2\r\n1\r\nDouble line spacing\r\nCenter text\r\n2 cm",
                                                                 "4\r\n2\r\nOne and a half\r\nRight align text\r\n1 ins"));
  EXPECT_EQ(readFile(QStringLiteral("book.sty")), kSheet);
  // ... and the empty text took them.
  EXPECT_EQ(t->fontName(), QStringLiteral("Serif"));
  EXPECT_EQ(t->fontSize(), 13);
  EXPECT_EQ(t->lineSpacing(), 150);
  EXPECT_EQ(t->alignment(), int(TextControl::AlignRight));
  EXPECT_EQ(t->indentT(), 200);
  EXPECT_EQ(t->indentB(), 100);
}

TEST_F(ScribeStyleFontsTest, AcceptWithoutASheetAsksANameAndAFailedWriteIsSaidAndKeepsTheWindow) {
  TextControl *t = startWith("words");
  ASSERT_TRUE(t);
  QDir(folder()).mkdir(QStringLiteral("taken.sty"));
  QStringList picks = {QString(), path(QStringLiteral("taken.sty")), path(QStringLiteral("new.sty"))};
  QList<TextWindowPick> asked;
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    asked << pick;
    return picks.takeFirst();
  });
  QList<int> results;
  frmStyleSheets::setRunner([&](frmStyleSheets &w) {
    EXPECT_EQ(w.txtStyleSheet->text(), QString());
    // Cancelled name: nothing written, the window stays.
    w.cmdAccept->click();
    results << w.result();
    // A folder in the way: said, nothing written, the window stays.
    prompts().clear();
    w.cmdAccept->click();
    results << w.result();
    EXPECT_EQ(prompts().messages.size(), 1);
    if (!prompts().messages.isEmpty()) {
      EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
    }
    EXPECT_EQ(w.currentStyleSheetPath(), QString());
    w.cmdAccept->click();
    results << w.result();
  });
  key(t, Qt::Key_F9, Qt::AltModifier);
  ASSERT_EQ(asked.size(), 3);
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(asked[0].title, QStringLiteral("Save style sheet"));
  EXPECT_EQ(results, (QList<int>{0, 0, int(QDialog::Accepted)}));
  const QStringList written = parseStyleSheet(readFile(QStringLiteral("new.sty")));
  EXPECT_EQ(written.mid(1, 29), CollectStyleSheet().mid(1, 24) + written.mid(25, 5));
  EXPECT_EQ(t->text(), QStringLiteral("words"));
}

// The style sheets' paragraph spacing opens on the sheet's own spacing,
// and accepted as it opens keeps it.
TEST_F(ScribeStyleFontsTest, TheStyleSheetsSpacingOpensOnTheSheetsSpacing) {
  TextControl *t = startWith("words");
  ASSERT_TRUE(t);
  G().settings.set(line::StyleSheetFile, writeFile(QStringLiteral("book.sty"), kSheet));
  int shown = 0;
  QList<int> rows;
  frmParaSpacing::setRunner([&](frmParaSpacing &p) {
    ++shown;
    for (const QListWidget *list : {p.lstSpacingTop, p.lstSpacingBottom})
      rows << (list->selectedItems().isEmpty() ? -1 : list->currentRow());
    p.cmdOk->click();
  });
  QStringList labels;
  frmStyleSheets::setRunner([&](frmStyleSheets &w) {
    labels << w.lblParaSpacingBefore->text() << w.lblParaSpacingAfter->text();
    action(w, "mnuParagraph")->trigger();
    labels << w.lblParaSpacingBefore->text() << w.lblParaSpacingAfter->text();
    w.close();
  });
  key(t, Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(labels.size(), 4);
  EXPECT_EQ(labels.mid(2), labels.mid(0, 2));
  // The sheet's "2" and "1": the entries "  2.0" and "  1.0".
  EXPECT_EQ(labels.mid(0, 2), (QStringList{"2", "1"}));
  EXPECT_EQ(rows, (QList<int>{4, 2}));
}

TEST_F(ScribeStyleFontsTest, TheFormattingMacroAndTheHeadingFontsTakeTheirSpacingFromTheSpacingWindows) {
  TextControl *t = startWith("a paragraph");
  ASSERT_TRUE(t);
  G().settings.set(344, 0);
  Host &h = Host::current();
  h.setSetting(QStringLiteral("Cleaning.LineSpacingName"), QStringLiteral("Single line spacing"));
  int spacing = 0;
  answerSpacing(4, 2, &spacing);  // 2 and 1 steps
  frmIndent::setRunner([](frmIndent &w) {
    EXPECT_EQ(Host::current().value(QStringLiteral("StyleCallerCode")).toInt(), 30);
    w.lstClient->setCurrentRow(6);
    w.cmdAccept->click();
  });
  frmFormattingMacro::setRunner([&](frmFormattingMacro &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Macro hotkey:   < Alt-D >"));
    // The word processor's names of the window's controls.
    EXPECT_EQ(w.findChild<QPushButton *>(QStringLiteral("cmdAccept")), w.cmdProceed);
    EXPECT_EQ(w.cmdProceed->text(), QStringLiteral("E&xecute macro"));
    EXPECT_TRUE(w.findChild<QCheckBox *>(QStringLiteral("chkHangingFirstLine")));
    EXPECT_TRUE(w.findChild<QCheckBox *>(QStringLiteral("chkNoFontSpecs")));
    EXPECT_EQ(w.lblLineSpacing->text(), QStringLiteral("Single line spacing"));
    w.cmdParagraph->click();
    EXPECT_EQ(w.lblParaBefore->text(), QStringLiteral("2"));
    EXPECT_EQ(w.lblParaAfter->text(), QStringLiteral("1"));
    w.cmdLineSpacing->click();
    EXPECT_EQ(w.lblLineSpacing->text(), QStringLiteral("Double line spacing"));
    w.cmdCancel->click();
  });
  const QString before = t->text();
  key(t, Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(spacing, 1);
  // The dialogs' values are the settings at once, also when cancelled.
  EXPECT_EQ(h.setting(QStringLiteral("Cleaning.SpaceBefore")).toInt(), 2);
  EXPECT_EQ(h.setting(QStringLiteral("Cleaning.LineSpacingName")).toString(), QStringLiteral("Double line spacing"));
  EXPECT_EQ(t->text(), before);

  // The heading fonts window, from the quick font window's Ctrl+U.
  spacing = 0;
  answerSpacing(5, 3, &spacing);  // 2.5 and 1.5 steps
  frmFontsForAltDigit::setRunner([&](frmFontsForAltDigit &w) {
    w.cmdSpacingAltHeadings->click();
    EXPECT_EQ(w.lblParaBeforeAlt->text(), QStringLiteral("2.5"));
    EXPECT_EQ(w.lblParaAfterAlt->text(), QStringLiteral("1.5"));
    answerSpacing(2, 0, &spacing);
    w.cmdParaSpacing->click();
    EXPECT_EQ(w.lblParaBefore->text(), QStringLiteral("1"));
    EXPECT_EQ(w.lblParaAfter->text(), QStringLiteral("0"));
    w.cmdClose->click();
  });
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.cmdCustomDefault->click();
    w.cmdCancel_Click();
  });
  key(t, Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(spacing, 2);
  EXPECT_DOUBLE_EQ(G().HeadingSpacingBefore, 2.5);
  EXPECT_DOUBLE_EQ(G().HeadingSpacingAfter, 1.5);
  EXPECT_DOUBLE_EQ(G().PlainHeadingBefore, 1);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

class ScribeForceFontTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmForceFont::setRunner({});
    frmForceFont::forgetCachedList();
    setFontDialog(nullptr);
    setTextWindowPicker({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeForceFontTest, TheFavouriteFontsListIsReadAddedToAndWrittenBackWholeAndItsChoiceApplied) {
  start(writeFile(QStringLiteral("a.txt"), "one two three"));
  TextControl *t = active()->TXTextControl1;
  const QString list = writeFile(QStringLiteral("fonts.lst"), "Serif\r\n\r\n--------\r\nMono\r\n");
  G().settings.set(938, list);
  QStringList shownNames;
  frmForceFont::setRunner([&](frmForceFont &w) {
    for (int i = 0; i < w.lstName->count(); ++i) shownNames << w.lstName->item(i)->text();
    w.lstName->setCurrentRow(2);  // Mono
    w.lstSize->setCurrentItem(w.lstSize->findItems(QStringLiteral("20"), Qt::MatchExactly).value(0));
    w.lstAttr->setCurrentItem(w.lstAttr->findItems(QStringLiteral("Boldface"), Qt::MatchExactly).value(0));
    // Enter in a list applies.
    QTest::keyClick(w.lstAttr, Qt::Key_Return);
  });
  t->setSelStart(4);
  t->setSelLength(3);
  QTest::keyClick(t->editor(), Qt::Key_Backspace, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(shownNames, (QStringList{QStringLiteral("--------"), QStringLiteral("Serif"), QStringLiteral("Mono")}));
  t->setSelStart(5);
  t->setSelLength(0);
  EXPECT_EQ(t->fontName(), QStringLiteral("Mono"));
  EXPECT_EQ(t->fontSize(), 20);
  EXPECT_EQ(t->fontBold(), 1);
  EXPECT_NE(SlotOf(active())->Altered, 0);
  // Nothing changed in the list: nothing written.
  EXPECT_EQ(readFile(QStringLiteral("fonts.lst")), "Serif\r\n\r\n--------\r\nMono\r\n");

  // A font added and the window closed: the whole list goes back, "--------"
  // first; "&Save" to a new name creates that file whole.
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> { return QFont(QStringLiteral("Courier")); });
  QStringList picks = {path(QStringLiteral("new.lst"))};
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    EXPECT_EQ(pick.title, QStringLiteral("Save list of fonts"));
    return picks.takeFirst();
  });
  frmForceFont::setRunner([&](frmForceFont &w) {
    w.cmdAddFont->click();
    w.cmdSave->click();
    EXPECT_EQ(w.lblFontList->text(), path(QStringLiteral("new.lst")));
    // A removal asks first.
    prompts().queueAnswer(mb::Yes);
    w.lstName->setCurrentRow(1);
    w.cmdDelete->click();
    w.cmdCancel->click();
  });
  prompts().clear();
  ASSERT_TRUE(active()->run(QStringLiteral("ShowForceFont")));
  EXPECT_EQ(readFile(QStringLiteral("new.lst")), "--------\r\nMono\r\nCourier\r\n");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith(QStringLiteral("Delete this font from list?")));
  EXPECT_EQ(readFile(QStringLiteral("fonts.lst")), "Serif\r\n\r\n--------\r\nMono\r\n");
}

// Without its list file the window still offers "--------" first, so a
// font added there is applied and kept.
TEST_F(ScribeForceFontTest, AFontAddedToAListWithoutAFileIsAppliedAndWrittenAfterTheNoChangeEntry) {
  start(writeFile(QStringLiteral("a.txt"), "one two"));
  TextControl *t = active()->TXTextControl1;
  G().settings.set(938, path(QStringLiteral("missing.lst")));
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> { return QFont(QStringLiteral("Courier")); });
  QStringList shown;
  frmForceFont::setRunner([&](frmForceFont &w) {
    for (int i = 0; i < w.lstName->count(); ++i) shown << w.lstName->item(i)->text();
    w.cmdAddFont->click();
    w.cmdApply->click();
  });
  prompts().clear();
  t->setSelStart(0);
  t->setSelLength(3);
  QTest::keyClick(t->editor(), Qt::Key_Backspace, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_EQ(shown, QStringList{QStringLiteral("--------")});
  t->setSelStart(1);
  t->setSelLength(0);
  EXPECT_EQ(t->fontName(), QStringLiteral("Courier"));
  EXPECT_EQ(readFile(QStringLiteral("missing.lst")), "--------\r\nCourier\r\n");
}

// The baseline box's leading number is the offset; a box that begins with
// none leaves the offset there was.
TEST_F(ScribeForceFontTest, TheBaselineBoxsLeadingNumberIsTheOffsetOfSuperscript) {
  start(writeFile(QStringLiteral("a.txt"), "one two"));
  TextControl *t = active()->TXTextControl1;
  G().settings.set(938, writeFile(QStringLiteral("fonts.lst"), "Serif\r\n"));
  G().settings.set(942, 24);
  for (const auto &[typed, stored] : {std::pair<const char *, int>{"50 tw", 50}, {"none", 50}, {"-30", -30}}) {
    frmForceFont::setRunner([&, typed = typed](frmForceFont &w) {
      w.cboSubSuper->setEditText(QString::fromLatin1(typed));
      w.lstAttr->setCurrentItem(w.lstAttr->findItems(QStringLiteral("Superscript"), Qt::MatchExactly).value(0));
      w.cmdApply->click();
    });
    t->setSelStart(0);
    t->setSelLength(3);
    QTest::keyClick(t->editor(), Qt::Key_Backspace, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(G().settings.number(942), stored) << typed;
    t->setSelStart(1);
    t->setSelLength(0);
    EXPECT_EQ(t->baseLine(), stored) << typed;
  }
}

// A changed list goes back to its own file before "&List" shows another;
// when that write fails (said), the changed list stays shown with its
// file, so that closing still writes it there.
TEST_F(ScribeForceFontTest, AChangedListWhoseWriteBackFailsIsNotDroppedForAnotherList) {
  start(writeFile(QStringLiteral("a.txt"), "one two"));
  G().settings.set(938, writeFile(QStringLiteral("fonts.lst"), "Serif\r\n"));
  writeFile(QStringLiteral("other.lst"), "Mono\r\n");
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> { return QFont(QStringLiteral("Courier")); });
  setTextWindowPicker([&](const TextWindowPick &) -> std::optional<QString> { return path(QStringLiteral("other.lst")); });
  QStringList shown;
  frmForceFont::setRunner([&](frmForceFont &w) {
    w.cmdAddFont->click();
    {
      vh::test::WriteLimit limit(4);
      ASSERT_TRUE(limit.active());
      w.cmdGetList->click();
    }
    for (int i = 0; i < w.lstName->count(); ++i) shown << w.lstName->item(i)->text();
    w.cmdCancel->click();
  });
  prompts().clear();
  ASSERT_TRUE(active()->run(QStringLiteral("ShowForceFont")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_EQ(shown, (QStringList{QStringLiteral("--------"), QStringLiteral("Serif"), QStringLiteral("Courier")}));
  EXPECT_EQ(G().settings.text(938), path(QStringLiteral("fonts.lst")));
  EXPECT_EQ(readFile(QStringLiteral("fonts.lst")), "--------\r\nSerif\r\nCourier\r\n");
  EXPECT_EQ(readFile(QStringLiteral("other.lst")), "Mono\r\n");
}

// The window's place is kept in twips, as every window's of the program.
TEST_F(ScribeForceFontTest, TheWindowsPlaceIsKeptInTwips) {
  start(writeFile(QStringLiteral("a.txt"), "one two"));
  G().settings.set(938, writeFile(QStringLiteral("fonts.lst"), "Serif\r\n"));
  G().settings.set(946, 1500);
  G().settings.set(947, 1200);
  QPoint at;
  frmForceFont::setRunner([&](frmForceFont &w) {
    at = w.pos();
    w.move(60, 40);
    w.cmdCancel->click();
  });
  ASSERT_TRUE(active()->run(QStringLiteral("ShowForceFont")));
  EXPECT_EQ(at, QPoint(100, 80));
  EXPECT_EQ(G().settings.number(946), 900);
  EXPECT_EQ(G().settings.number(947), 600);
}

TEST(ForceFontList, WrittenAndReadBackGivesTheSameList) {
  const QStringList entries = {QStringLiteral("--------"), QStringLiteral("Serif"), QStringLiteral("Font\r\nBroken")};
  const QStringList back = readFontList(fontListBytes(entries));
  EXPECT_EQ(back, (QStringList{QStringLiteral("Serif"), QStringLiteral("FontBroken")}));
  EXPECT_EQ(readFontList("\r\n--------\r\n\r\nA\nB"), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
  // A name the code page cannot hold comes back as it was, one it holds is
  // written in it and an older list in it is read as before.
  const QStringList wide = {QStringLiteral("--------"), QStringLiteral("\u6587\u6cc9\u9a7f"), QStringLiteral("Caf\u00e9")};
  EXPECT_EQ(readFontList(fontListBytes(wide)), wide.mid(1));
  EXPECT_TRUE(fontListBytes(wide).endsWith("Caf\xe9\r\n"));
  EXPECT_EQ(readFontList("Caf\xe9\r\n"), (QStringList{QStringLiteral("Caf\u00e9")}));
}

// The paragraph at the caret takes the font with its closing line end.
TEST(ForceFontChoice, TheParagraphWithoutASelectionTakesTheFontUpToAndWithItsLineEnd) {
  TextControl t;
  t.setText(QStringLiteral("first\r\nsecond line\r\nthird"));
  ForceFontChoice c;
  c.fontName = QStringLiteral("Mono");
  c.paragraphIfNoSelection = true;
  t.setSelStart(10);
  t.setSelLength(0);
  ApplyForceFont(t, c);
  EXPECT_EQ(t.selStart(), 7);
  EXPECT_EQ(t.selLength(), 13);  // "second line" and its CR LF
  // The last paragraph, with no line end after it, up to the text's end.
  t.setSelStart(23);
  t.setSelLength(0);
  ApplyForceFont(t, c);
  EXPECT_EQ(t.selStart(), 20);
  EXPECT_EQ(t.selLength(), 5);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

class ScribePaletteTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    if (frmCustFont *p = frmCustFont::current()) delete p;
    setFontDialog(nullptr);
    setTextWindowPicker({});
    ScribeTest::TearDown();
  }
};

// The palette stands beside the texts: it opens from the menu also while
// no text is open, to take symbols into the one opened next.
TEST_F(ScribePaletteTest, GetCustomSymbolOpensThePaletteWithoutAText) {
  start();
  ASSERT_EQ(main->activeWindow(), nullptr);
  G().settings.set(97, QStringLiteral("Mono"));
  G().settings.set(242, writeFile(QStringLiteral("sym1.lst"), "\xe9 e acute\r\nz\r\n"));
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CustFont")));
  frmCustFont *p = frmCustFont::current();
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->lstPhon->count(), 2);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ScribePaletteTest, TheSymbolPaletteInsertsInTheCustomFontAndGivesTheTextItsSizeBack) {
  start(writeFile(QStringLiteral("a.txt"), "ab"));
  TextControl *t = active()->TXTextControl1;
  t->selectAll();
  t->setFontSize(11);
  G().settings.set(242, writeFile(QStringLiteral("sym1.lst"), ";; Greek\r\n\xe9 e acute\r\nxy\r\n\r\nz\r\n"));
  G().settings.set(243, writeFile(QStringLiteral("sym2.lst"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"));
  // No custom font yet: the font dialog chooses it; cancelled, nothing opens.
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> { return std::nullopt; });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CustFont")));
  EXPECT_EQ(frmCustFont::current(), nullptr);
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> {
    QFont f(QStringLiteral("Mono"));
    f.setPointSize(20);
    return f;
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CustFont")));
  frmCustFont *p = frmCustFont::current();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Mono  ( sym1.lst; 4 symbols )"));
  ASSERT_EQ(p->lstPhon->count(), 4);
  EXPECT_EQ(p->lstPhon->item(0)->text(), QStringLiteral("\u00e9"));
  EXPECT_EQ(p->lstPhon->item(2)->text(), QString());
  prompts().clear();
  p->lstPhon->setCurrentRow(0);
  p->findChild<QAction *>(QStringLiteral("mnuValue"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Number & Symbol :  233  \u00e9"));
  // Two symbols selected go in as one text, in list order, by Enter.
  t->setSelStart(1);
  t->setSelLength(0);
  p->lstPhon->item(3)->setSelected(true);
  p->lstPhon->item(0)->setSelected(true);
  QTest::keyClick(p->lstPhon, Qt::Key_Return);
  EXPECT_EQ(t->text(), QStringLiteral("a\u00e9zb"));
  t->setSelStart(2);
  t->setSelLength(0);
  EXPECT_EQ(t->fontName(), QStringLiteral("Mono"));
  EXPECT_EQ(t->fontSize(), 20);
  t->setSelStart(4);
  t->setSelLength(0);
  EXPECT_NE(t->fontName(), QStringLiteral("Mono"));
  EXPECT_EQ(t->fontSize(), 11);
  EXPECT_NE(SlotOf(active())->Altered, 0);
  // Zoom steps: 14 -> 18; at 36 "Zoom out" stays; a size not of the steps stays.
  p->findChild<QAction *>(QStringLiteral("mnuZoomOut"))->trigger();
  EXPECT_EQ(G().settings.number(98), 18);
  G().settings.set(98, 16);
  p->findChild<QAction *>(QStringLiteral("mnuZoomIn"))->trigger();
  EXPECT_EQ(G().settings.number(98), 16);
  // The second table, then the import of its seven symbols.
  QAction *which = p->findChild<QAction *>(QStringLiteral("mnuWhichTable"));
  which->trigger();
  EXPECT_EQ(which->text(), QStringLiteral("&First table"));
  EXPECT_EQ(p->lstPhon->count(), 7);
  // "Get table &1" cancelled changes nothing.
  setTextWindowPicker([](const TextWindowPick &pick) -> std::optional<QString> {
    EXPECT_EQ(pick.title, QStringLiteral("Get list of symbols for table 1"));
    return QString();
  });
  p->findChild<QAction *>(QStringLiteral("mnuChoose1"))->trigger();
  EXPECT_EQ(G().settings.text(242), path(QStringLiteral("sym1.lst")));
  t->setSelStart(t->textLength());
  t->setSelLength(0);
  p->findChild<QAction *>(QStringLiteral("mnuImport"))->trigger();
  EXPECT_TRUE(t->text().endsWith(QStringLiteral("[ 49 ] 1\t[ 50 ] 2\t[ 51 ] 3\t[ 52 ] 4\t[ 53 ] 5\t[ 54 ] 6\n[ 55 ] 7\t")) ||
              t->text().endsWith(QStringLiteral("[ 49 ] 1\t[ 50 ] 2\t[ 51 ] 3\t[ 52 ] 4\t[ 53 ] 5\t[ 54 ] 6\r\n[ 55 ] 7\t")))
      << t->text().toStdString();
  QApplication::processEvents();
  EXPECT_EQ(frmCustFont::current(), nullptr);
}

// Esc in the list closes the palette as "&Close" does: its size and place
// are kept for the next opening.
TEST_F(ScribePaletteTest, EscClosesThePaletteAndKeepsItsSizeAndPlace) {
  start(writeFile(QStringLiteral("a.txt"), "ab"));
  G().settings.set(97, QStringLiteral("Mono"));
  G().settings.set(325, 12);
  G().settings.set(242, writeFile(QStringLiteral("sym1.lst"), "a\r\nb\r\n"));
  G().settings.set(190, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CustFont")));
  QPointer<frmCustFont> p = frmCustFont::current();
  ASSERT_TRUE(p);
  p->resize(300, 420);
  QTest::keyClick(p->lstPhon, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(!p || !p->isVisible());
  EXPECT_EQ(G().settings.number(190), pixelsToTwips(300));
  EXPECT_EQ(G().settings.number(191), pixelsToTwips(420));
}

// The kept table path is read as the list reader reads: a pipe or a
// device in its place is refused at once (nothing waits on a writer), and
// a table saved as UTF-16 gives its symbols.
TEST_F(ScribePaletteTest, APipeOrDeviceAsTableIsRefusedAndAUtf16TableIsReadByItsCharacters) {
  start(writeFile(QStringLiteral("a.txt"), "ab"));
  G().settings.set(97, QStringLiteral("Mono"));
  G().settings.set(325, 12);
  const QString fifo = path(QStringLiteral("pipe.lst"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // A writer that would hand the pipe two symbols to a reader that opens it.
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
    if (fd >= 0) (void)!::write(fd, "x\r\ny\r\n", 6);
    ::_exit(0);
  }
  G().settings.set(242, fifo);
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_CustFont")));
  ::kill(writer, SIGKILL);
  ::waitpid(writer, nullptr, 0);
  frmCustFont *p = frmCustFont::current();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->lstPhon->count(), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("device or a pipe"))) << prompts().messages[0].text.toStdString();
  // The second table a device: refused, the first stays shown.
  G().settings.set(243, QStringLiteral("/dev/zero"));
  prompts().clear();
  QAction *which = p->findChild<QAction *>(QStringLiteral("mnuWhichTable"));
  which->trigger();
  EXPECT_EQ(which->text(), QStringLiteral("&Second table"));
  EXPECT_EQ(prompts().messages.size(), 1);
  // UTF-16 with its mark, one symbol beyond the basic plane among them.
  const QString utf16 = QStringLiteral(";; comment\r\n\u00e9 acute\r\n") + QString::fromUtf16(u"\U0001F600") +
                        QStringLiteral("\r\n\u03b1\r\n");
  QByteArray bytes("\xff\xfe");
  bytes += QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2);
  G().settings.set(243, writeFile(QStringLiteral("wide.lst"), bytes));
  prompts().clear();
  which->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(p->lstPhon->count(), 3);
  EXPECT_EQ(p->lstPhon->item(0)->text(), QStringLiteral("\u00e9"));
  EXPECT_EQ(p->lstPhon->item(1)->text(), QString::fromUtf16(u"\U0001F600"));
  EXPECT_EQ(p->lstPhon->item(2)->text(), QStringLiteral("\u03b1"));
}

TEST(SymbolPalette, TheTableIsImportedSixToALine) {
  const QStringList seven = {"a", "b", "c", "d", "e", "f", "g"};
  EXPECT_EQ(importedSymbolTable(seven),
            QStringLiteral("[ 97 ] a\t[ 98 ] b\t[ 99 ] c\t[ 100 ] d\t[ 101 ] e\t[ 102 ] f\r\n[ 103 ] g\t"));
  EXPECT_EQ(ReadSymbolFile(symbolFileBytes(seven)), seven);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

class ScribeStyleSheetInputTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmStyleSheets::setRunner({});
    setTextWindowPicker({});
    ScribeTest::TearDown();
  }
};

// Sheets that are short, too long, hold letters where numbers go or sizes
// of 0: read without a crash, the fonts the program holds keep their sizes
// where the sheet names none, and nothing is said but for a file that is
// no text.
TEST_F(ScribeStyleSheetInputTest, ShortLongAndWrongSheetsAreReadWithoutLosingTheProgramsValues) {
  start(writeFile(QStringLiteral("a.txt"), "words"));
  const QByteArray full =
      "H1\r\n22\r\n-1\r\n0\r\nH2\r\n18\r\n-1\r\n0\r\nH3\r\n14\r\n-1\r\n0\r\nH4\r\n12\r\n0\r\n-1\r\n"
      "Mono\r\n13\r\n0\r\n-1\r\nSymbolic\r\n11\r\n0\r\n0\r\n2\r\n1\r\nDouble line spacing\r\nCenter text\r\n2 cm\r\n";
  struct Case {
    const char *name;
    QByteArray bytes;
    int heading1Size;  // settings line 633 afterwards
    int messages;
  } cases[] = {
      {"31 lines", full + "extra\r\nmore\r\n", 22, 0},
      {"short", "Serif\r\n", 20, 0},
      {"letters", "Serif\r\nbig\r\nyes\r\nno\r\n", 20, 0},
      {"zero sizes", "Serif\r\n0\r\n0\r\n0\r\n", 20, 0},
      {"empty", "", 20, 0},
      {"binary", QByteArray("\0\x01\x02", 3), 20, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    G().settings.set(633, 20);
    const QString sheet = writeFile(QStringLiteral("in.sty"), c.bytes);
    setTextWindowPicker([&](const TextWindowPick &) -> std::optional<QString> { return sheet; });
    QStringList shown;
    frmStyleSheets::setRunner([&](frmStyleSheets &w) {
      w.cmdGetStyleSheet->click();
      shown << w.lblHeading[0]->text() << w.lblLineSpacing->text();
      w.cmdCancel->click();
    });
    prompts().clear();
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_Stylesheet")));
    EXPECT_EQ(G().settings.number(633), c.heading1Size);
    EXPECT_EQ(int(prompts().messages.size()), c.messages);
    // Nothing was written back by looking.
    EXPECT_EQ(readFile(QStringLiteral("in.sty")), c.bytes);
    if (QByteArray(c.name) == "31 lines") {
      EXPECT_EQ(shown.value(1), QStringLiteral("Double line spacing"));
      EXPECT_EQ(parseStyleSheet(c.bytes).mid(1, 29), parseStyleSheet(full).mid(1, 29));
    }
  }
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

class ScribeKeepDefaultTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmStyleSheets::setRunner({});
    setTextWindowPicker({});
    ScribeTest::TearDown();
  }
};

// A sheet is never written over a text the program holds open, by the
// save prompt nor by Accept; the text's file and window stay as they were.
TEST_F(ScribeKeepDefaultTest, ASheetIsNotWrittenOverAnOpenText) {
  const QByteArray words("W\xf6rter \xe4\r\nzwei\r\n");
  const QString open = writeFile(QStringLiteral("open.sty"), words);
  start(open);
  ASSERT_TRUE(active());
  ASSERT_EQ(active()->caption(), open);
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    EXPECT_TRUE(pick.save);
    return open;
  });
  prompts().clear();
  frmStyleSheets::setRunner([&](frmStyleSheets &w) {
    w.cmdSaveStyleSheet->click();
    EXPECT_TRUE(w.txtStyleSheet->text().isEmpty());
    // Accept without a sheet asks the name again: refused once more, and
    // the window stays for another.
    w.cmdAccept->click();
    EXPECT_TRUE(w.isVisible() || w.result() != QDialog::Accepted);
    w.cmdCancel->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_Stylesheet")));
  EXPECT_EQ(readFile(QStringLiteral("open.sty")), words);
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("already been loaded")));
  EXPECT_EQ(SlotOf(active())->Altered, 0);
}

// With "Keep this as default" ticked a cancelled prompt still makes the
// shown sheet the default, and a double click in the list does not.
TEST_F(ScribeKeepDefaultTest, KeepThisAsDefaultFollowsGetButNotTheList) {
  start(writeFile(QStringLiteral("a.txt"), "words"));
  const QString first = writeFile(QStringLiteral("first.sty"), "F1\r\n20\r\n");
  writeFile(QStringLiteral("second.sty"), "S1\r\n20\r\n");
  G().settings.set(line::StyleSheetFile, first);
  G().settings.set(828, 1);
  setTextWindowPicker([](const TextWindowPick &) -> std::optional<QString> { return QString(); });
  frmStyleSheets::setRunner([&](frmStyleSheets &w) {
    EXPECT_TRUE(w.chkYesDefaultStyleSheet->isChecked());
    auto found = w.File1->findItems(QStringLiteral("second.sty"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    w.File1->setCurrentItem(found[0]);
    w.File1_DblClick();
    EXPECT_EQ(w.lblHeading[0]->text(), QStringLiteral("Heading 1"));
    EXPECT_EQ(w.lblHeading[0]->font().family(), QStringLiteral("S1"));
    EXPECT_EQ(w.lblHeading[0]->font().pointSize(), 20);
    EXPECT_EQ(G().settings.text(line::StyleSheetFile), first);
    // The prompt cancelled: the sheet shown becomes the default.
    w.cmdGetStyleSheet->click();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_Stylesheet")));
  EXPECT_EQ(G().settings.text(line::StyleSheetFile), path(QStringLiteral("second.sty")));
}

}  // namespace
}  // namespace vh::scribe
