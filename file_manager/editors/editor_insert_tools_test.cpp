// VH_Shelver's editor: a table, a text frame, a character and an HTML tag
// pair inserted and the quotes converted, each through the editor's own key
// or menu item with the program's windows; and the field list's row-height
// dialog through the program's shared window.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>

#include "common/core/host.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/row_height_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/make_table_window.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "common/text_windows/quote_conversion.h"
#include "file_manager/editors/smart_quotes_window.h"
#include "file_manager/editors/test_editor_fixture.h"

namespace vh::shelver {
namespace {

constexpr char16_t kLeftSingle = 0x2018, kRightSingle = 0x2019, kLeftDouble = 0x201C, kRightDouble = 0x201D;

QString typographic(const char *pattern) {
  // `[` `]` `{` `}` stand for the curly quotes, so the cases stay readable.
  QString s = QString::fromLatin1(pattern);
  s.replace(QLatin1Char('{'), QChar(kLeftDouble));
  s.replace(QLatin1Char('}'), QChar(kRightDouble));
  s.replace(QLatin1Char('['), QChar(kLeftSingle));
  s.replace(QLatin1Char(']'), QChar(kRightSingle));
  return s;
}

class EditorInsertToolsTest : public EditorFixture {
 protected:
  void TearDown() override {
    frmMakeTable::setRunner({});
    frmIndent::setRunner({});
    frmFramesDlg::setRunner({});
    frmASCIIBox::setRunner({});
    frmHTMLCodes::setRunner({});
    frmParameters::setRunner({});
    frmRowHeight::setRunner({});
    EditorFixture::TearDown();
  }
  static void show(frm_RTF_HTM &w, const QString &text, int start = 0, int length = 0) {
    QApplication::setActiveWindow(&w);
    w.ThisTextCtrl->setText(text);
    w.ThisTextCtrl->setSelStart(start);
    w.ThisTextCtrl->setSelLength(length);
    w.ThisTextCtrl->setDataChanged(false);
    w.TextAltered = false;
    w.ThisTextCtrl->editor()->setFocus();
    QApplication::processEvents();
  }
  static void press(frm_RTF_HTM &w, int key, Qt::KeyboardModifiers mods) {
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key(key), mods);
    QApplication::processEvents();
  }
};

TEST_F(EditorInsertToolsTest, CtrlShift3InsertsTheChosenTableAtTheCaretAndCancelInsertsNone) {
  startShelver();
  QStringList firstItems;
  int rows = 0, columns = 0;
  bool altered = false, cancelledAltered = true;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("ab"), 1);
    frmMakeTable::setRunner([&](frmMakeTable &m) {
      firstItems << m.lstRows->currentItem()->text() << m.lstCols->currentItem()->text()
                 << m.lstRows->item(m.lstRows->count() - 1)->text() << m.lstCols->item(m.lstCols->count() - 1)->text();
      m.lstRows->setCurrentRow(2);
      m.lstCols->setCurrentRow(4);
      m.cmdOk->click();
    });
    press(w, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    TextControl &t = *w.ThisTextCtrl;
    for (int pos = 0; pos <= t.textLength() && rows == 0; ++pos) {
      t.setSelStart(pos);
      if (const int table = t.tableAtInputPos()) {
        rows = t.tableRows(table);
        columns = t.tableColumns(table);
      }
    }
    altered = w.isAltered();
    // "&Cancel" from the menu item: nothing goes in.
    show(w, QStringLiteral("cd"), 1);
    frmMakeTable::setRunner([](frmMakeTable &m) { m.cmdCancel->click(); });
    QAction *item = actionNamed(w, QStringLiteral("&Make table    ( Ctrl-Shift-3 )"));
    ASSERT_TRUE(item);
    item->trigger();
    cancelledAltered = w.isAltered();
    EXPECT_EQ(w.ThisTextCtrl->text(), "cd");
  });
  EXPECT_EQ(firstItems, QStringList({"  1", "  1", "  24", "  16"}));
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(columns, 5);
  EXPECT_TRUE(altered);
  EXPECT_FALSE(cancelledAltered);
}

TEST_F(EditorInsertToolsTest, TheFramesDialogsTextFrameGoesInAtTheCaretFromTheAlignWindow) {
  startShelver();
  int frames = -1, framesBefore = -1;
  bool altered = false;
  QString typedInFrame;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("before after"), 7);
    framesBefore = w.ThisTextCtrl->textFrameCount();
    frmIndent::setRunner([](frmIndent &indent) { indent.cmdFrames->click(); });
    frmFramesDlg::setRunner([](frmFramesDlg &f) { f.cmdInsertTextFrame->click(); });
    press(w, Qt::Key_2, Qt::ControlModifier);  // "Ali&gn", whose "Frames" opens the dialog
    frames = w.ThisTextCtrl->textFrameCount();
    altered = w.isAltered();
    // The caret stands in the frame: what is typed goes into it.
    QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("boxed"));
    typedInFrame = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(framesBefore, 0);
  EXPECT_EQ(frames, 1);
  EXPECT_TRUE(altered);
  EXPECT_TRUE(typedInFrame.contains(QStringLiteral("boxed"))) << qPrintable(typedInFrame);
  EXPECT_TRUE(prompts().messages.isEmpty()) << qPrintable(prompts().messages.last().text);
}

TEST_F(EditorInsertToolsTest, ATextFrameSavedAsRtfIsThereWithItsSizeWhenTheFileIsOpenedAgain) {
  startShelver();
  bool saved = false;
  int reopened = -1;
  QString text;
  qreal width = 0, height = 0;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("before after"), 7);
    frmIndent::setRunner([](frmIndent &indent) { indent.cmdFrames->click(); });
    frmFramesDlg::setRunner([](frmFramesDlg &f) { f.cmdInsertTextFrame->click(); });
    press(w, Qt::Key_2, Qt::ControlModifier);  // "Ali&gn", "Frames", "&Text frame"
    QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("boxed"));
    prompts().messages.clear();
    press(w, Qt::Key_S, Qt::ControlModifier);  // "Sa&ve"
    saved = !w.isAltered();
    for (const auto &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    reopened = w.ThisTextCtrl->textFrameCount();
    text = w.ThisTextCtrl->text();
    for (QTextFrame *f : w.ThisTextCtrl->editor()->document()->rootFrame()->childFrames()) {
      width = f->frameFormat().width().rawValue();
      height = f->frameFormat().height().rawValue();
    }
  });
  EXPECT_TRUE(saved);
  EXPECT_EQ(reopened, 1);
  EXPECT_TRUE(text.contains(QStringLiteral("boxed"))) << qPrintable(text);
  EXPECT_DOUBLE_EQ(width, 200);   // 3000 twips
  EXPECT_DOUBLE_EQ(height, 400);  // 6000 twips
}

// The text box of Ctrl+Alt+B: a framed box at the caret that a save as
// RTF keeps, growing with its text, the text around it as it was.
TEST_F(EditorInsertToolsTest, CtrlAltBsTextBoxIsThereWhenTheFileIsSavedAsRtfAndOpenedAgain) {
  startShelver();
  bool saved = false;
  int made = -1, reopened = -1;
  QString text;
  qreal height = -1;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("Gr\u00FC\u00DFe \U0001F600 after"), 8);
    press(w, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
    made = w.ThisTextCtrl->textFrameCount();
    QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("boxed"));
    prompts().messages.clear();
    press(w, Qt::Key_S, Qt::ControlModifier);
    saved = !w.isAltered();
    for (const auto &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    reopened = w.ThisTextCtrl->textFrameCount();
    text = w.ThisTextCtrl->text();
    for (QTextFrame *f : w.ThisTextCtrl->editor()->document()->rootFrame()->childFrames())
      height = f->frameFormat().height().rawValue();
  });
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(saved);
  EXPECT_EQ(reopened, 1);
  EXPECT_EQ(text, QStringLiteral("Gr\u00FC\u00DFe \U0001F600 \r\nboxed\r\nafter")) << qPrintable(text);
  EXPECT_EQ(height, 0);
}

TEST_F(EditorInsertToolsTest, TheCharacterTableInsertsWindows1252CharactersInTheChosenFont) {
  startShelver();
  struct Case {
    int code;
    char16_t expected;
  };
  // 128 to 159 are Windows-1252's own characters, never Latin-1's controls.
  const Case cases[] = {{128, 0x20AC}, {145, kLeftSingle}, {146, kRightSingle}, {147, kLeftDouble},
                        {148, kRightDouble}, {159, 0x0178}, {233, 0x00E9}};
  int filled = 0;
  QString lastCell, fontAfter, chosenFont;
  QStringList texts;
  bool altered = true;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    for (const Case &c : cases) {
      show(w, QStringLiteral("ab"), 1);
      frmASCIIBox::setRunner([&](frmASCIIBox &box) {
        filled = 0;
        for (int r = 0; r < box.Grid1->rowCount(); ++r)
          for (int col = 0; col < box.Grid1->columnCount(); ++col)
            if (box.Grid1->item(r, col) && !box.Grid1->item(r, col)->text().isEmpty()) ++filled;
        lastCell = box.Grid1->item(22, 3) ? box.Grid1->item(22, 3)->text() : QString();
        box.Grid1->setCurrentCell((c.code - 32) / 10, (c.code - 32) % 10);
        if (const int at = box.cboFont->findText(QStringLiteral("Liberation Serif")); at >= 0) box.cboFont->setCurrentIndex(at);
        chosenFont = box.cboFont->currentText();
        box.pick();
        box.cmdClose->click();
      });
      press(w, Qt::Key_F6, Qt::ShiftModifier);  // "C&haracter from table"
      texts << w.ThisTextCtrl->text();
      altered = altered && w.isAltered();
      w.ThisTextCtrl->setSelStart(1);
      w.ThisTextCtrl->setSelLength(1);
      fontAfter = w.ThisTextCtrl->fontName();
    }
  });
  ASSERT_EQ(texts.size(), int(std::size(cases)));
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(texts[int(i)], QStringLiteral("a") + QChar(cases[i].expected) + QStringLiteral("b")) << cases[i].code;
  EXPECT_EQ(filled, 224);
  EXPECT_EQ(lastCell, QString(QChar(0x00FF)));
  EXPECT_TRUE(altered);
  EXPECT_EQ(fontAfter, chosenFont);
}

TEST_F(EditorInsertToolsTest, ShiftF6OpensTheTableInTheKeptFontElseArialNotInTheTextsFont) {
  startShelver();
  QStringList shown;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("ab"), 1);
    w.ThisTextCtrl->setSelLength(1);
    w.ThisTextCtrl->setFontName(QStringLiteral("DejaVu Sans Mono"));
    w.ThisTextCtrl->setSelLength(0);
    frmASCIIBox::setRunner([&](frmASCIIBox &box) {
      shown << box.Grid1->font().family();
      box.cmdClose->click();
    });
    for (const char *kept : {"", "Liberation Serif"}) {
      Host::current().keepValue(QStringLiteral("CharTableFont"), QString::fromLatin1(kept));
      press(w, Qt::Key_F6, Qt::ShiftModifier);  // "C&haracter from table"
    }
  });
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0], QStringLiteral("Arial"));
  EXPECT_EQ(shown[1], QStringLiteral("Liberation Serif"));
}

TEST_F(EditorInsertToolsTest, ShiftF6InsertsInTheFontTheTableNamesAlsoWhenNoInstalledFontHasThatName) {
  startShelver();
  QString offered, fontAfter;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("ab"), 1);
    for (const char *kept : {"", "Nowhere Grotesque"}) {
      Host::current().keepValue(QStringLiteral("CharTableFont"), QString::fromLatin1(kept));
      frmASCIIBox::setRunner([&](frmASCIIBox &box) {
        offered = box.cboFont->currentText();
        box.Grid1->setCurrentCell(3, 3);  // "A"
        box.pick();
        box.cmdClose->click();
      });
      press(w, Qt::Key_F6, Qt::ShiftModifier);  // "C&haracter from table"
      w.ThisTextCtrl->setSelStart(w.ThisTextCtrl->selStart() - 1);
      w.ThisTextCtrl->setSelLength(1);
      fontAfter = w.ThisTextCtrl->fontName();
      w.ThisTextCtrl->setSelStart(w.ThisTextCtrl->selStart() + 1);
      w.ThisTextCtrl->setSelLength(0);
      const QString wanted = *kept ? QString::fromLatin1(kept) : QStringLiteral("Arial");
      EXPECT_EQ(offered, wanted);
      EXPECT_EQ(fontAfter, wanted);
    }
  });
}

TEST_F(EditorInsertToolsTest, CtrlAltLOffersNinePairsAndOpensOnTheOneChosenLast) {
  startShelver();
  QStringList entries;
  int openedOn = -1;
  QString wrapped, typed;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("one two"), 4, 3);
    frmHTMLCodes::setRunner([&](frmHTMLCodes &h) {
      for (int i = 0; i < h.lstClient->count(); ++i) entries << h.lstClient->item(i)->text();
      h.lstClient->setCurrentRow(3);
      QTest::keyClick(h.lstClient, Qt::Key_Return);
    });
    press(w, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    wrapped = w.ThisTextCtrl->text();
    show(w, QStringLiteral("x"), 1);
    frmHTMLCodes::setRunner([&](frmHTMLCodes &h) {
      openedOn = h.lstClient->currentRow();
      h.cmdInsert->click();
    });
    press(w, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    typed = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(entries, QStringList({"  Italics", "  Bold", "  Underline", "  Superscript", "  Subscript", "  Heading 1",
                                  "  Heading 2", "  Heading 3", "  Heading 4"}));
  EXPECT_EQ(wrapped, "one <SUP>two</SUP>");
  EXPECT_EQ(openedOn, 3);
  EXPECT_EQ(typed, "x<SUP></SUP>");
}

TEST(EditorQuoteRules, PlainQuotesTurnByTheCharacterBeforeThemFromTheCaretOn) {
  struct Case {
    const char *text;
    int caret;
    bool toSingles;
    const char *expected;
    const char *report;
  };
  const Case cases[] = {
      // A text that begins with a double quote opens it, the caret at the start.
      {"\"Hi,\" it's (\"ok\")", 0, false, "{Hi,} it]s ({ok})",
       "5 replacements made\r\n\r\nQuotes removed from text :\r\n\r\nAll singles  \tYes\r\nAll doubles\tYes\r\n"},
      // Before the caret nothing changes, and the report still says Yes.
      {"'a' \"b\"", 4, false, "'a' {b}",
       "2 replacements made\r\n\r\nQuotes removed from text :\r\n\r\nAll singles  \tYes\r\nAll doubles\tYes\r\n"},
      // No plain quotes left: the count is that of the doubles made single.
      {"{x} {y}", 0, true, "[x] [y]",
       "4 replacements made\r\n\r\nQuotes removed from text :\r\n\r\nAll singles  \tYes\r\nAll doubles\tYes\r\n"},
      {"{x}", 0, false, "{x}",
       "0 replacements made\r\n\r\nQuotes removed from text :\r\n\r\nAll singles  \tYes\r\nAll doubles\tYes\r\n"},
  };
  for (const Case &c : cases) {
    const SmartQuoteConversion run = convertPlainToSmartQuotes(typographic(c.text), c.caret, false, c.toSingles);
    EXPECT_EQ(run.text, typographic(c.expected)) << c.text;
    EXPECT_EQ(quoteConversionReport(run, c.toSingles), QLatin1String(c.report)) << c.text;
  }
}

TEST_F(EditorInsertToolsTest, CtrlShiftQConvertsTheQuotesAfterAQuestionAndKeepsTheTypingSetting) {
  startShelver();
  window->settings.set(186, 0);
  QString converted, afterNo;
  int caret = -1;
  bool altered = false, stayedAfterNo = false;
  QStringList said;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("say \"it's\" now"), 0);
    frmParameters::setRunner([&](frmParameters &p) {
      p.show();
      // No: nothing changes and the window stays.
      prompts().queueAnswer(mb::No);
      p.cmdConvert->click();
      afterNo = w.ThisTextCtrl->text();
      stayedAfterNo = p.isVisible();
      p.chkQuotes->setChecked(true);
      prompts().queueAnswer(mb::Yes);
      prompts().queueAnswer(mb::Ok);
      p.cmdConvert->click();
    });
    prompts().clear();
    press(w, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    converted = w.ThisTextCtrl->text();
    caret = w.ThisTextCtrl->selStart();
    altered = w.isAltered();
    for (const auto &m : prompts().messages) said << m.text;
  });
  EXPECT_EQ(afterNo, "say \"it's\" now");
  EXPECT_TRUE(stayedAfterNo);
  EXPECT_EQ(converted, typographic("say {it]s} now"));
  EXPECT_EQ(caret, 0);
  EXPECT_TRUE(altered);
  ASSERT_EQ(said.size(), 3);
  EXPECT_EQ(said[0], "Convert quotes now ?");
  EXPECT_TRUE(said[2].startsWith("3 replacements made\r\n")) << qPrintable(said[2]);
  EXPECT_EQ(window->settings.number(186), 1);
}

// While changes are tracked each replaced quote stays beside its new one,
// marked deleted: the quotes after it must still be the ones turned.  A
// conversion is one step to undo.
TEST_F(EditorInsertToolsTest, TheQuoteConversionTurnsTheRightQuotesWhileTrackingAndUndoesInOneStep) {
  startShelver();
  QString tracked, undone, converted;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    frmParameters::setRunner([this](frmParameters &p) {
      prompts().queueAnswer(mb::Yes);
      prompts().queueAnswer(mb::Ok);
      p.cmdConvert->click();
    });
    show(w, QStringLiteral("say \"it's\" and \"no\""), 0);
    press(w, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    converted = w.ThisTextCtrl->text();
    actionNamed(w, QStringLiteral("Un&do last steps"))->trigger();
    undone = w.ThisTextCtrl->text();
    show(w, QStringLiteral("say \"it's\" and \"no\""), 0);
    w.ThisTextCtrl->setTrackChangesEnabled(true);
    press(w, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    tracked = w.ThisTextCtrl->text();
    w.ThisTextCtrl->setTrackChangesEnabled(false);
  });
  EXPECT_EQ(converted, typographic("say {it]s} and {no}"));
  EXPECT_EQ(undone, QStringLiteral("say \"it's\" and \"no\""));
  EXPECT_EQ(tracked, typographic("say \"{it']s\"} and \"{no\"}"));
}

TEST_F(EditorInsertToolsTest, ADoubleClickInTheRowHeightBoxConfirmsTheHeightShown) {
  startShelver();
  Host &host = Host::current();
  window->settings.set(639, 30);
  bool closed = false;
  frmRowHeight::setRunner([&](frmRowHeight &d) {
    d.show();
    d.List1->setCurrentIndex(3);  // 24
    QTest::mouseDClick(d.List1->lineEdit(), Qt::LeftButton);
    closed = !d.isVisible();
  });
  ASSERT_TRUE(host.showSharedWindow(QStringLiteral("RowHeight")));
  EXPECT_TRUE(closed);
  EXPECT_EQ(host.DialogResult, 1);
  EXPECT_EQ(window->settings.number(639), 24);
}

TEST_F(EditorInsertToolsTest, TheTypingTickOfTheSmartQuotesWindowMakesTypedQuotesTypographic) {
  startShelver();
  window->settings.set(186, 0);
  QString typed;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QString());
    frmParameters::setRunner([](frmParameters &p) {
      p.chkQuotes->setChecked(true);
      p.cmdOk->click();
    });
    press(w, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);  // "&Quotation marks"
    QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("say \"it's\""));
    typed = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(typed, typographic("say {it]s}"));
}

TEST(RowHeightRules, OnlyAPositiveNumberIsAHeight) {
  const struct {
    const char *typed;
    std::optional<int> height;
  } cases[] = {{"50", 50}, {" 24 ", 24}, {"12.6", 13}, {"abc", std::nullopt}, {"", std::nullopt},
               {"0", std::nullopt}, {"-5", std::nullopt}, {"0.4", std::nullopt}, {"40000", std::nullopt},
               {"1e9", std::nullopt}, {"nan", std::nullopt}};
  for (const auto &c : cases) EXPECT_EQ(typedRowHeight(QLatin1String(c.typed)), c.height) << c.typed;
}

TEST_F(EditorInsertToolsTest, TheRowHeightDialogRefusesTextThatIsNoHeightAndKeepsTheOldOne) {
  startShelver();
  Host &host = Host::current();
  struct Case {
    qint64 kept;            // line 639 before
    const char *shownFirst; // the box at opening
    const char *typed;
    qint64 keptAfter;
    int result;
    int messages;
  };
  // A height kept by the dialog is the program's value from then on, so the
  // accepted case comes last.
  const Case cases[] = {{30, "30", "abc", 30, 0, 1}, {-3, "12", "", -3, 0, 1}, {0, "12", "50", 50, 1, 0}};
  for (const Case &c : cases) {
    window->settings.set(639, c.kept);
    QString shown;
    bool stayed = false;
    frmRowHeight::setRunner([&](frmRowHeight &d) {
      d.show();
      shown = d.List1->currentText();
      d.List1->setEditText(QLatin1String(c.typed));
      d.cmdProceed->click();
      stayed = d.isVisible();
      if (stayed) d.cmdCancel->click();
    });
    prompts().clear();
    ASSERT_TRUE(host.showSharedWindow(QStringLiteral("RowHeight")));
    EXPECT_EQ(shown, QLatin1String(c.shownFirst)) << c.typed;
    EXPECT_EQ(window->settings.number(639), c.keptAfter) << c.typed;
    EXPECT_EQ(host.DialogResult, c.result) << c.typed;
    EXPECT_EQ(prompts().messages.size(), c.messages) << c.typed;
    EXPECT_EQ(stayed, c.messages == 1) << c.typed;
  }
  // The auto height is kept at the click, whatever closes the window.
  window->settings.set(640, 0);
  frmRowHeight::setRunner([](frmRowHeight &d) {
    d.chkUseAutoRowHeight->click();
    d.cmdCancel->click();
  });
  host.showSharedWindow(QStringLiteral("RowHeight"));
  EXPECT_EQ(window->settings.number(640), 1);
}

}  // namespace
}  // namespace vh::shelver
