// VH_Shelver's editor: its formatting and text commands and their small
// windows, each reached through the editor's own menu item or key.

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/key_press_strings_window.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "common/text_windows/position_text_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include "common/text_windows/word_count_box.h"
#include "file_manager/editors/editor_formatting.h"
#include "file_manager/editors/editor_keys.h"
#include "file_manager/editors/test_editor_fixture.h"
#include "file_manager/main_window/toc_marker_window.h"

namespace vh::shelver {
namespace {

class EditorFormattingTest : public EditorFixture {
 protected:
  void TearDown() override {
    setColourDialog(nullptr);
    EditorFixture::TearDown();
  }
  // The text as the editor shows it, for a menu item or key to work on.
  static void show(frm_RTF_HTM &w, const QString &text, int start = 0, int length = 0) {
    QApplication::setActiveWindow(&w);
    w.ThisTextCtrl->setText(text);
    w.ThisTextCtrl->setSelStart(start);
    w.ThisTextCtrl->setSelLength(length);
    w.ThisTextCtrl->editor()->setFocus();
  }
  static void press(frm_RTF_HTM &w, int key, Qt::KeyboardModifiers mods) {
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key(key), mods);
    QApplication::processEvents();
  }
  static void run(frm_RTF_HTM &w, const QString &caption) {
    QAction *a = actionNamed(w, caption);
    ASSERT_TRUE(a) << qPrintable(caption);
    a->trigger();
    QApplication::processEvents();
  }
};

TEST(EditorFormattingRules, ALineEndIsOneRangeWhateverItsForm) {
  struct Case {
    const char *text;
    int start, length;
    QList<std::pair<int, int>> ranges;
  } cases[] = {
      {"one\r\ntwo", 0, 8, {{3, 2}}},
      {"one\ntwo\rthree", 0, 13, {{3, 1}, {7, 1}}},
      {"a\r\n\r\nb", 0, 6, {{1, 2}, {3, 2}}},
      // Only the line ends of the selection; a CR LF cut by its end is a CR alone.
      {"a\r\nb\r\nc", 0, 5, {{1, 2}, {4, 1}}},
      {"no ends", 0, 7, {}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(lineEndRanges(QString::fromLatin1(c.text), c.start, c.length), c.ranges) << c.text;
}

TEST(EditorFormattingRules, WordsAreRunsBetweenSeparatorsAndZeroShowsNoDigit) {
  EXPECT_EQ(countWordsInText(QStringLiteral("one two  three")), 3);
  EXPECT_EQ(countWordsInText(QStringLiteral("  \t\r\n")), 0);
  EXPECT_EQ(countWordsInText(QStringLiteral("end")), 1);
  EXPECT_EQ(countWordsInText(QStringLiteral("a\fb\u2029c")), 3);
  EXPECT_EQ(groupedCount(0), QString());
  EXPECT_EQ(groupedCount(999), "999");
  EXPECT_EQ(groupedCount(1234567), "1,234,567");
  EXPECT_EQ(wordCountReport(3, 14, "selected text"),
            "\r\n  Words in selected text: 3\r\n\r\n  Chars. in selected text: 14");
  const WordCountSource sofar = wordCountSource(QStringLiteral("alpha beta gamma"), 7, QString());
  EXPECT_EQ(sofar.text, "alpha be\r\n");
  EXPECT_EQ(sofar.characters, 7);
  EXPECT_EQ(sofar.label, "text so far");
}

// The control counts a character beyond the Basic Multilingual Plane once,
// the string twice: the marker's place and the count's cut are the
// control's positions.
TEST(EditorFormattingRules, PlacesAndCutsCountACharacterBeyondTheBasicPlaneOnce) {
  const QString pairs = QStringLiteral("\U0001F600\U0001F600 ab [ Editing stopped here ]");
  EXPECT_EQ(pointOfExitPosition(pairs, QStringLiteral("[ Editing stopped here")), 6);
  EXPECT_EQ(pointOfExitPosition(pairs, QStringLiteral("absent")), -1);
  const WordCountSource sofar = wordCountSource(QStringLiteral("\U0001F600\U0001F600 one two"), 6, QString());
  EXPECT_EQ(sofar.text, QStringLiteral("\U0001F600\U0001F600 one \r\n"));
  EXPECT_EQ(sofar.characters, 6);
  const WordCountSource selected =
      wordCountSource(QString(), 0, QStringLiteral("\U0001F600 \u00C4\u0416"));
  EXPECT_EQ(selected.characters, 4);
  EXPECT_EQ(selected.label, "selected text");
}

TEST(EditorFormattingRules, TheLeftOffsetStaysWhereTheTextShows) {
  EXPECT_EQ(steppedLeftOffset(600, 0, 3000), 300);
  EXPECT_EQ(steppedLeftOffset(200, 0, 3000), 0);
  EXPECT_EQ(steppedLeftOffset(2900, 1, 3000), 3000);
  EXPECT_EQ(steppedLeftOffset(600, -1, 3000), 600);
  EXPECT_EQ(steppedLeftOffset(600, 1, -5), 0);
}

TEST_F(EditorFormattingTest, QuickStripMakesEachParagraphEndOneBlank) {
  startShelver();
  QString stripped, afterOne;
  qsizetype saidBefore = 0;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "one\r\ntwo\r\nthree", 0, 14);
    press(w, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
    stripped = w.ThisTextCtrl->text();
    EXPECT_TRUE(w.isAltered());
    saidBefore = prompts().messages.size();
    show(w, "one\r\ntwo", 2, 1);
    run(w, "&Quick strip line ends    ( Ctrl-Alt-U )");
    afterOne = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(stripped, "one two three");
  ASSERT_EQ(prompts().messages.size(), saidBefore + 1);
  EXPECT_EQ(prompts().messages.last().text, "Line ends to spaces only possible with selected text.");
  EXPECT_EQ(afterOne, "one\r\ntwo");
}

// Quick strip over a selection holding a text box and a table joins the
// text's own lines and leaves the box and the table, with their texts,
// where they are.
TEST_F(EditorFormattingTest, QuickStripKeepsATextBoxAndATableInTheSelection) {
  startShelver();
  QString text;
  int frames = -1, tables = -1;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("one\r\ntwo\r\nthree"), 4);
    press(w, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("boxed"));
    QTextCursor end = w.ThisTextCtrl->editor()->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertTable(1, 2)->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("cell"));
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(w.ThisTextCtrl->textLength());
    press(w, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
    text = w.ThisTextCtrl->text();
    frames = w.ThisTextCtrl->textFrameCount();
    tables = 0;
    for (QTextFrame *f : w.ThisTextCtrl->document()->rootFrame()->childFrames())
      if (qobject_cast<QTextTable *>(f)) ++tables;
  });
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(tables, 1);
  EXPECT_TRUE(text.contains(QStringLiteral("boxed"))) << qPrintable(text);
  EXPECT_TRUE(text.contains(QStringLiteral("cell"))) << qPrintable(text);
  EXPECT_TRUE(text.contains(QStringLiteral("two three"))) << qPrintable(text);
}

TEST_F(EditorFormattingTest, CtrlAltJTurnsTheVerticalTabsAfterTheCaretIntoLineEnds) {
  startShelver();
  QString text;
  int caret = -1;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QString::fromLatin1("a\x0b" "b\x0b" "c\x0b" "d\x0b" "e"), 2);
    press(w, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    text = w.ThisTextCtrl->text();
    caret = w.ThisTextCtrl->selStart();
  });
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("3 vertical tabs converted to new line characters."))
      << qPrintable(prompts().messages.last().text);
  EXPECT_EQ(text.count(QChar(0x0B)), 1);
  EXPECT_EQ(caret, 2);
}

// The line ends and tabs are found in a copy of the text, where a
// character outside the BMP counts two; the control counts it once.
TEST_F(EditorFormattingTest, APairBeforeTheLineEndsMovesNoReplacementOffItsPlace) {
  startShelver();
  const QString pair = QString::fromUtf16(u"\U0001F600");
  QString stripped, tabbed;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, pair + "one\r\ntwo\r\nthree", 0, 16);
    press(w, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
    stripped = w.ThisTextCtrl->text();
    show(w, pair + QString::fromLatin1("a\x0b" "b\x0b" "c"), 0);
    press(w, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    tabbed = w.ThisTextCtrl->text();
  });
  EXPECT_EQ(stripped, pair + "one two three");
  EXPECT_EQ(tabbed, pair + "a\nb\nc");
}

TEST_F(EditorFormattingTest, CountWordsShowsTheSelectionsWordsAndCharacters) {
  startShelver();
  QString shown, caption;
  frmWordsSoFar::setRunner([&](frmWordsSoFar &box) {
    box.show();
    shown = box.Text1->toPlainText();
    caption = box.windowTitle();
    QTest::keyClick(box.cmdClose, Qt::Key_Escape);
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "one two  three and more", 0, 14);
    press(w, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  });
  frmWordsSoFar::setRunner({});
  EXPECT_EQ(shown, "\n  Words in selected text: 3\n\n  Chars. in selected text: 14");
  EXPECT_TRUE(caption.isEmpty());
}

TEST_F(EditorFormattingTest, ThePointOfExitMarkerIsTypedAndFoundByItsKeys) {
  startShelver();
  QString text;
  int found = -1, left = -1;
  qsizetype said = 0;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "Some text", 4);
    said = prompts().messages.size();
    press(w, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    left = w.ThisTextCtrl->selStart();
    press(w, Qt::Key_F1, Qt::ControlModifier);
    text = w.ThisTextCtrl->text();
    w.ThisTextCtrl->setSelStart(0);
    press(w, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    found = w.ThisTextCtrl->selStart();
  });
  ASSERT_EQ(prompts().messages.size(), said + 1);
  EXPECT_EQ(prompts().messages[int(said)].text, "No find for \"Editing stopped here\" marker");
  EXPECT_EQ(left, 4);
  EXPECT_TRUE(text.startsWith("Some\r\n[ Editing stopped here --- ")) << qPrintable(text);
  EXPECT_TRUE(text.contains(" ]\r\n\r\n text"));
  EXPECT_EQ(found, 6);
}

TEST_F(EditorFormattingTest, TheTocMarkerIsSmallAndGreyAndTypingGoesOnInTheOldLook) {
  startShelver();
  QString text;
  double markerSize = 0, sizeAfter = 0;
  long markerColour = -2;
  int caret = -1;
  frmEnterToC::setRunner([](frmEnterToC &d) {
    d.lstLevel->setCurrentRow(1);
    d.EnterMarker();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "Head", 0);
    w.ThisTextCtrl->setFontSize(12);
    press(w, Qt::Key_6, Qt::ControlModifier);
    text = w.ThisTextCtrl->text();
    caret = w.ThisTextCtrl->selStart();
    sizeAfter = w.ThisTextCtrl->fontSize();
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(2);
    markerSize = w.ThisTextCtrl->fontSize();
    markerColour = w.ThisTextCtrl->foreColor();
  });
  frmEnterToC::setRunner({});
  EXPECT_EQ(text, QStringLiteral("\u00A72Head"));
  EXPECT_EQ(caret, 2);
  EXPECT_EQ(markerSize, 6);
  EXPECT_EQ(markerColour, 0xC0C0C0);
  EXPECT_EQ(sizeAfter, 12);
}

// After characters beyond the Basic Multilingual Plane, Ctrl+Shift+F1 puts
// the caret on the marker itself, and a marker of such a character is
// greyed whole, the character after it keeping its look.
TEST_F(EditorFormattingTest, TheExitMarkerAndATocMarkerStandWhereTheyAreAfterCharactersBeyondTheBasicPlane) {
  startShelver();
  int found = -1;
  QString atCaret, text;
  long afterColour = -2;
  int caret = -1;
  frmEnterToC::setRunner([](frmEnterToC &d) {
    d.lstLevel->setCurrentRow(1);
    d.EnterMarker();
  });
  Host::current().keepValue(QStringLiteral("TocMarkerText"), QStringLiteral("\U0001F4D6"));
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("\U0001F600\u00C4\U0001F600 [ Editing stopped here --- Monday ]"), 0);
    press(w, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    found = w.ThisTextCtrl->selStart();
    w.ThisTextCtrl->setSelLength(1);
    atCaret = w.ThisTextCtrl->selText();

    show(w, QStringLiteral("Head"), 0);
    press(w, Qt::Key_6, Qt::ControlModifier);
    text = w.ThisTextCtrl->text();
    caret = w.ThisTextCtrl->selStart();
    w.ThisTextCtrl->setSelStart(2);
    w.ThisTextCtrl->setSelLength(1);
    afterColour = w.ThisTextCtrl->foreColor();
  });
  frmEnterToC::setRunner({});
  Host::current().keepValue(QStringLiteral("TocMarkerText"), QVariant());
  EXPECT_EQ(found, 4);
  EXPECT_EQ(atCaret, QStringLiteral("["));
  EXPECT_EQ(text, QStringLiteral("\U0001F4D62Head"));
  EXPECT_EQ(caret, 2);
  EXPECT_NE(afterColour, 0xC0C0C0);
}

TEST_F(EditorFormattingTest, TextColoursApplyTheChoiceAndTheCloseBoxGivesUp) {
  startShelver();
  long applied = -2, afterCloseBox = -2;
  QStringList customCaptions;
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0, 0, 255)); });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "Red words", 0, 3);
    frmSetForegroundColour::setRunner([&](frmSetForegroundColour &d) {
      ASSERT_TRUE(d.txtEndnoteCharLeft && d.txtEndnoteCharRight);
      d.txtEndnoteCharLeft->setText("[");
      customCaptions << d.cmdForeground->text() << d.cmdBackground->text();
      d.lstColourOptions->setCurrentRow(1);
      d.cmdApply->click();
    });
    press(w, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    applied = w.ThisTextCtrl->foreColor();
    w.ThisTextCtrl->setSelStart(4);
    w.ThisTextCtrl->setSelLength(5);
    frmSetForegroundColour::setRunner([](frmSetForegroundColour &d) {
      d.show();
      d.cmdBackground->click();
      // The title bar's close box.
      QCloseEvent close;
      QApplication::sendEvent(&d, &close);
    });
    run(w, "&Text colours    ( Ctrl-Shift-1 )");
    afterCloseBox = w.ThisTextCtrl->textBkColor();
  });
  frmSetForegroundColour::setRunner({});
  EXPECT_EQ(applied, 0x0000FF);
  EXPECT_EQ(customCaptions, (QStringList{"&Foreground", "&Background"}));
  EXPECT_NE(afterCloseBox, 0xFF0000);
  // The footnote markers are kept in their settings line.
  EXPECT_EQ(Host::current().setting("FootnoteMarkerLeft").toString(), "[");
}

TEST_F(EditorFormattingTest, SpacingFromItsMenuSetsTheParagraphsSpaces) {
  startShelver();
  int before = -1, after = -1;
  frmParaSpacing::setRunner([](frmParaSpacing &d) {
    d.lstSpacingTop->setCurrentRow(2);
    d.lstSpacingBottom->setCurrentRow(4);
    d.cmdOk->click();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "A paragraph", 3);
    run(w, "Spaci&ng    ( Ctrl-Shift-4 )");
    before = w.ThisTextCtrl->indentT();
    after = w.ThisTextCtrl->indentB();
    EXPECT_TRUE(w.isAltered());
  });
  frmParaSpacing::setRunner({});
  EXPECT_EQ(before, 50);
  EXPECT_EQ(after, 100);
}

TEST_F(EditorFormattingTest, TheLeftOffsetMovesInStepsStaysInTheWindowAndCancelRestoresIt) {
  startShelver();
  int opened = -1, afterSteps = -1, afterCancel = -1, largest = -1, afterAccept = -1;
  QString caption;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "Text", 0);
    opened = w.textLeftOffset();
    frmSetLeftOffset::setRunner([&](frmSetLeftOffset &d) {
      caption = d.windowTitle();
      d.cmdMoveRight->click();
      d.mnuright->trigger();
      afterSteps = w.textLeftOffset();
      for (int i = 0; i < 10; ++i) d.cmdMoveLeft->click();
      EXPECT_EQ(w.textLeftOffset(), 0);
      d.cmdCancel->click();
      afterCancel = w.textLeftOffset();
    });
    press(w, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    frmSetLeftOffset::setRunner([&](frmSetLeftOffset &d) {
      for (int i = 0; i < 200; ++i) d.cmdMoveRight->click();
      largest = d.offset();
      d.cmdAccept->click();
    });
    run(w, "Left &offset");
    afterAccept = w.textLeftOffset();
    EXPECT_LT(largest, pixelsToTwips(w.width()));
  });
  frmSetLeftOffset::setRunner({});
  EXPECT_EQ(caption, "Position text");
  EXPECT_EQ(afterSteps, opened + 600);
  EXPECT_EQ(afterCancel, opened);
  EXPECT_GT(largest, 0);
  EXPECT_EQ(afterAccept, largest);
  EXPECT_EQ(Host::current().setting("EditorLeftOffset").toInt(), largest);
}

TEST_F(EditorFormattingTest, KeyStringsKeepTheirBackgroundsAndTextsOnlyThroughOk) {
  startShelver();
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0, 128, 0)); });
  bool hasBackButtons = false;
  frmCtrlRet::setRunner([&](frmCtrlRet &d) {
    hasBackButtons = d.cmdBack[0] && d.cmdBack[2];
    if (!hasBackButtons) return;
    d.cmdBack[1]->click();
    d.txtText[0]->setText("typed, not kept");
    d.close();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "Text", 0);
    run(w, "Strings for key &combinations");
  });
  frmCtrlRet::setRunner({});
  ASSERT_TRUE(hasBackButtons);
  EXPECT_EQ(Host::current().setting("ReturnBackColour2").toLongLong(), 0x008000);
  EXPECT_NE(Host::current().setting("ReturnText1").toString(), "typed, not kept");
}

TEST_F(EditorFormattingTest, AnImageThatCannotBeReadNamesTheChosenFile) {
  startShelver();
  const QString broken = root + "/broken.png";
  ASSERT_TRUE(writeTo(broken, "not a picture"));
  setTextWindowPicker([&](const TextWindowPick &pick) {
    EXPECT_EQ(pick.title, "Insert image into text file");
    return std::optional<QString>(broken);
  });
  QString text;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "Text", 0);
    press(w, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    text = w.ThisTextCtrl->text();
  });
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot Insert image: " + broken + ". Error "))
      << qPrintable(prompts().messages.last().text);
  EXPECT_EQ(text, "Text");
}

// Ctrl+Alt+I through the program's own file dialog: the picture chosen
// there goes into the text, not to a program of its own, and the dialog
// sends pictures on again afterwards.
TEST_F(EditorFormattingTest, CtrlAltIInsertsThePictureChosenInTheFileDialog) {
  startShelver();
  QImage picture(12, 8, QImage::Format_RGB32);
  picture.fill(QColor(20, 90, 200));
  ASSERT_TRUE(picture.save(root + "/bild \u00E4.png"));
  int shown = 0;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    ++shown;
    d.show();
    QApplication::processEvents();
    d.selectNames({QStringLiteral("bild \u00E4.png")});
    d.cmdRetrieve->click();
    if (d.isVisible()) d.Cancel();
  });
  const QVariant nativeBefore = Host::current().value(QStringLiteral("NativeExtensions"));
  bool altered = false;
  int pictures = -1;
  QString text;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("Text"), 4);
    w.ThisTextCtrl->setDataChanged(false);
    w.TextAltered = false;
    prompts().messages.clear();
    press(w, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    for (const auto &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
    altered = w.isAltered();
    text = w.ThisTextCtrl->text();
    pictures = w.ThisTextCtrl->objectNext(0, TextControl::ObjectPictures) != 0 ? 1 : 0;
  });
  frmMyGetFile::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(text, QStringLiteral("Text\uFFFC"));
  EXPECT_EQ(pictures, 1);
  EXPECT_TRUE(altered);
  EXPECT_EQ(Host::current().value(QStringLiteral("NativeExtensions")), nativeBefore);
}

TEST_F(EditorFormattingTest, CtrlShiftLTogglesSmallCapitalsWithTheWordLowered) {
  startShelver();
  int first = -1, second = -1;
  QString word;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "Harbour town", 0, 7);
    press(w, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(7);
    first = w.ThisTextCtrl->smallCaps();
    press(w, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(7);
    second = w.ThisTextCtrl->smallCaps();
    word = w.ThisTextCtrl->selText();
  });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(word, "harbour");
}

// Ctrl+V with a picture on the clipboard puts the picture in at the caret
// as one character, marks the text altered, and a save as RTF keeps it.
TEST_F(EditorFormattingTest, APictureOnTheClipboardIsPastedAndKeptBySavingAsRtf) {
  startShelver();
  QImage picture(24, 16, QImage::Format_RGB32);
  picture.fill(QColor(200, 30, 40));
  QApplication::clipboard()->setImage(picture);
  QString text;
  bool altered = false, saved = false;
  int pictures = -1, reopened = -1;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("Gr\u00FC\u00DFe \U0001F600 end"), 8);
    w.ThisTextCtrl->setDataChanged(false);
    w.TextAltered = false;
    press(w, Qt::Key_V, Qt::ControlModifier);
    altered = w.isAltered();
    text = w.ThisTextCtrl->text();
    pictures = w.ThisTextCtrl->objectNext(0, TextControl::ObjectPictures) != 0 ? 1 : 0;
    prompts().messages.clear();
    press(w, Qt::Key_S, Qt::ControlModifier);
    saved = !w.isAltered();
    for (const auto &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    reopened = w.ThisTextCtrl->objectNext(0, TextControl::ObjectPictures) != 0 ? 1 : 0;
    EXPECT_FALSE(w.isAltered());
  });
  QApplication::clipboard()->clear();
  EXPECT_TRUE(altered);
  EXPECT_EQ(text, QStringLiteral("Gr\u00FC\u00DFe \U0001F600 \uFFFCend")) << qPrintable(text);
  EXPECT_EQ(pictures, 1);
  EXPECT_TRUE(saved);
  EXPECT_EQ(reopened, 1);
}

// Ctrl+Shift+L over a selection partly in small capitals makes it all
// normal and changes no letter.
TEST_F(EditorFormattingTest, CtrlShiftLOverPartlySmallCapitalsGivesNormalWithTheLettersKept) {
  startShelver();
  QString text;
  int caps = -1;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("small Big \u00C4rger"), 0, 5);
    w.ThisTextCtrl->setSmallCaps(1);
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(w.ThisTextCtrl->textLength());
    press(w, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    text = w.ThisTextCtrl->text();
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(w.ThisTextCtrl->textLength());
    caps = w.ThisTextCtrl->smallCaps();
  });
  EXPECT_EQ(text, QStringLiteral("small Big \u00C4rger"));
  EXPECT_EQ(caps, 0);
}

// One "Un&do last steps" takes back the whole of Ctrl+Shift+L: the word
// comes back with its capitals, not letter by letter.
TEST_F(EditorFormattingTest, OneUndoTakesBackSmallCapitalsAndTheLoweredLetters) {
  startShelver();
  QString lowered, undone;
  int capsAfterUndo = -1;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("\u041F\u0420\u0418\u0412\u0415\u0422 Stra\u00DFe \U0001F600"));
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(w.ThisTextCtrl->textLength());
    press(w, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    lowered = w.ThisTextCtrl->text();
    run(w, "Un&do last steps");
    undone = w.ThisTextCtrl->text();
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(3);
    capsAfterUndo = w.ThisTextCtrl->smallCaps();
  });
  EXPECT_EQ(lowered, QStringLiteral("\u043F\u0440\u0438\u0432\u0435\u0442 stra\u00DFe \U0001F600"));
  EXPECT_EQ(undone, QStringLiteral("\u041F\u0420\u0418\u0412\u0415\u0422 Stra\u00DFe \U0001F600"));
  EXPECT_EQ(capsAfterUndo, 0);
}

TEST_F(EditorFormattingTest, CtrlAltSixTypesTheSecondMarkerAndLeavesItsChoiceOff) {
  startShelver();
  Host::current().keepValue(QStringLiteral("TocUseMarker2"), 1);
  QString text;
  frmEnterToC::setRunner([](frmEnterToC &d) {
    d.lstLevel->setCurrentRow(2);
    d.EnterMarker();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "Head", 0);
    press(w, Qt::Key_6, Qt::ControlModifier | Qt::AltModifier);
    text = w.ThisTextCtrl->text();
  });
  frmEnterToC::setRunner({});
  EXPECT_EQ(text, QStringLiteral("#3Head"));
  EXPECT_EQ(Host::current().keptValue(QStringLiteral("TocUseMarker2"), -1).toInt(), 0);
}

TEST_F(EditorFormattingTest, TheKeysWithoutMenuItemsRunOnlyTheKeyTablesCommands) {
  startShelver();
  QStringList carried;
  bool resolve = false;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    for (const char *key : {"Ctrl+Alt+J", "Ctrl+Alt+6", "Ctrl+Shift+L"})
      for (QAction *a : w.findChildren<QAction *>())
        if (a->shortcuts().contains(QKeySequence(QLatin1String(key)))) carried << QLatin1String(key);
    resolve = editorCommandResolves(w, QStringLiteral("RemoveVerticalTabs")) &&
              editorCommandResolves(w, QStringLiteral("EnterToCMarker2"));
  });
  EXPECT_TRUE(carried.isEmpty()) << qPrintable(carried.join(", "));
  EXPECT_TRUE(resolve);
}

TEST_F(EditorFormattingTest, IndentFromItsMenuAndCtrlShiftTwoOpensTheWindowInIndentMode) {
  startShelver();
  QList<bool> indentButtonOn, listOn;
  QList<int> modeWhileOpen;
  frmIndent::setRunner([&](frmIndent &d) {
    indentButtonOn << d.cmdIndent->isEnabled();
    listOn << d.lstClient->isEnabled();
    modeWhileOpen << Host::current().value(QStringLiteral("IndentMode")).toInt();
  });
  bool focused = false;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "A paragraph", 2);
    run(w, "&Indent    ( Ctrl-Shift-2 )");
    EXPECT_EQ(Host::current().value(QStringLiteral("IndentMode")).toInt(), 0);
    press(w, Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    focused = w.ThisTextCtrl->editor()->hasFocus();
    // "Ali&gn" still opens it in align mode.
    run(w, "Ali&gn    ( Ctrl-2 )");
  });
  frmIndent::setRunner({});
  ASSERT_EQ(indentButtonOn.size(), 3) << "Ctrl+Shift+2 did not open the window";
  EXPECT_EQ(indentButtonOn, (QList<bool>{true, true, false}));
  EXPECT_EQ(listOn, (QList<bool>{false, false, true}));
  EXPECT_EQ(modeWhileOpen, (QList<int>{1, 1, 0}));
  EXPECT_TRUE(focused);
  EXPECT_TRUE(prompts().messages.isEmpty()) << qPrintable(prompts().messages.last().text);
}

// The align-and-indent window opens on the list entry and the "Left hanging
// indent" of settings lines 622 and 624, and the entry applied goes back to
// line 622.
TEST_F(EditorFormattingTest, TheAlignWindowOpensOnTheEntryAndHangingIndentOfItsSettingsLines) {
  ShelverSettings s;
  s.set(622, 5);
  s.set(624, 1);
  start({root}, s.serialize());
  installEditorCommands(*window);
  int row = -1;
  bool hanging = false;
  frmIndent::setRunner([&](frmIndent &d) {
    row = d.lstClient->currentRow();
    hanging = d.chkHangingIndent->isChecked();
    d.lstClient->setCurrentRow(2);
    d.cmdAccept->click();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "A paragraph", 2);
    run(w, "Ali&gn    ( Ctrl-2 )");
  });
  frmIndent::setRunner({});
  EXPECT_EQ(row, 5);
  EXPECT_TRUE(hanging);
  EXPECT_EQ(window->settings.number(622), 2);
}

TEST_F(EditorFormattingTest, AKeptLeftOffsetBeyondTheWindowStillShowsTheText) {
  startShelver();
  Host &host = Host::current();
  host.bindSetting(QStringLiteral("EditorLeftOffset"), 181);
  host.setSetting(QStringLiteral("EditorLeftOffset"), 60000);
  int shown = -1, widthTwips = 0;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    shown = w.textLeftOffset();
    widthTwips = pixelsToTwips(w.contentsRect().width());
  });
  EXPECT_GT(shown, 0);
  EXPECT_LE(shown, widthTwips - 1440);
  // The kept line stays for a wider window.
  EXPECT_EQ(window->settings.number(181), 60000);
}

// The page dialog's defaults for new texts are the settings file's lines,
// so that they are there again at the next start.
TEST_F(EditorFormattingTest, ThePageDialogsDefaultsAreKeptInTheSettingsFile) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &) {});
  Host &h = Host::current();
  const struct {
    const char *role;
    int line;
    double value;
  } cases[] = {{"Page.DefaultMarginLeft", 817, 2.5}, {"Page.DefaultMarginTop", 818, 1.75},
               {"Page.DefaultMarginRight", 819, 3}, {"Page.DefaultMarginBottom", 820, 2.25},
               {"Page.DefaultPaperWidth", 821, 21}, {"Page.DefaultPaperHeight", 822, 29.7},
               {"Page.DefaultHeaderGap", 823, 1.25}, {"Page.AlwaysA4AndCm", 206, 1}};
  for (const auto &c : cases) {
    h.setSetting(QString::fromLatin1(c.role), c.value);
    EXPECT_DOUBLE_EQ(window->settings.text(c.line).toDouble(), c.value) << c.role;
  }
}

TEST_F(EditorFormattingTest, TheQuickFontWindowsTwoChoicesAreKeptInTheSettingsFile) {
  startShelver();
  QList<bool> shownUseColour, shownNoChange;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &d) {
    shownUseColour << d.chkUseThisColour->isChecked();
    shownNoChange << d.chkNoChange->isChecked();
    d.chkUseThisColour->setChecked(!d.chkUseThisColour->isChecked());
    d.chkNoChange->setChecked(true);
    d.reject();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "Some text", 0, 4);
    press(w, Qt::Key_1, Qt::ControlModifier);
  });
  const qint64 useColour = window->settings.number(648), noChange = window->settings.number(649);
  // A new run reads them from the lines.
  Host::current().setValue(QStringLiteral("UseThisColour"), 0);
  Host::current().setValue(QStringLiteral("NoStyleChange"), 0);
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "Some text", 0, 4);
    run(w, "Cer&tain fonts    ( Ctrl-1 )");
  });
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(useColour, 1);
  EXPECT_EQ(noChange, 1);
  ASSERT_EQ(shownUseColour.size(), 2);
  EXPECT_EQ(shownUseColour, (QList<bool>{false, true}));
  EXPECT_EQ(shownNoChange, (QList<bool>{false, true}));
}

// Over a selection of several colours the quick font window changes no
// colour it was not asked to: a cancel leaves them, and so does an upper
// case applied without "Use this colour".
TEST_F(EditorFormattingTest, TheQuickFontWindowKeepsTheColoursOfAMixedSelection) {
  startShelver();
  const long green = colourValue(0, 128, 0), yellow = colourValue(255, 255, 0);
  QList<long> fores, backs;
  QString text;
  auto colours = [&](TextControl &t) {
    for (const int p : {0, 6}) {
      t.setSelStart(p);
      t.setSelLength(1);
      fores << t.foreColor();
      backs << t.textBkColor();
    }
  };
  auto prepare = [&](frm_RTF_HTM &w) {
    show(w, QStringLiteral("plain gr\u00FCn"), 6, 4);
    w.ThisTextCtrl->setForeColor(green);
    w.ThisTextCtrl->setTextBkColor(yellow);
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(w.ThisTextCtrl->textLength());
  };
  frmQuickNameSize::setRunner([](frmQuickNameSize &d) { d.cmdCancel->click(); });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    prepare(w);
    press(w, Qt::Key_1, Qt::ControlModifier);
    colours(*w.ThisTextCtrl);
  });
  frmQuickNameSize::setRunner([](frmQuickNameSize &d) {
    d.chkUseThisColour->setChecked(false);
    d.lstAttr->setCurrentRow(2);  // "Uppercase"
    d.cmdApply->click();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    prepare(w);
    press(w, Qt::Key_1, Qt::ControlModifier);
    text = w.ThisTextCtrl->text();
    colours(*w.ThisTextCtrl);
  });
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(text, QStringLiteral("PLAIN GR\u00DCN"));
  EXPECT_EQ(fores, (QList<long>{0, green, 0, green}));
  EXPECT_EQ(backs, (QList<long>{-1, yellow, -1, yellow}));
}

TEST_F(EditorFormattingTest, TheColourWindowsOtherForeIsKeptByApplyAndTheListHasTheDarkerGrey) {
  startShelver();
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0, 128, 0)); });
  bool otherShown = false;
  QString entry11;
  long fore = -2, foreAfterForeground = -2, greyFore = -2;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "Green words", 0, 5);
    frmSetForegroundColour::setRunner([&](frmSetForegroundColour &d) {
      d.show();
      otherShown = d.cmdOtherFore->isVisible() && d.cmdOtherBack->isVisible();
      entry11 = d.lstColourOptions->item(11)->text();
      d.lstColourOptions->setCurrentRow(1);
      d.cmdOtherFore->click();
      d.cmdApply->click();
    });
    press(w, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    fore = w.ThisTextCtrl->foreColor();
    // "&Foreground" sets the custom colour: "&Apply" then takes the list's.
    frmSetForegroundColour::setRunner([&](frmSetForegroundColour &d) {
      d.lstColourOptions->setCurrentRow(1);
      d.cmdForeground->click();
      d.cmdApply->click();
    });
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(5);
    run(w, "&Text colours    ( Ctrl-Shift-1 )");
    foreAfterForeground = w.ThisTextCtrl->foreColor();
    frmSetForegroundColour::setRunner([&](frmSetForegroundColour &d) {
      d.lstColourOptions->setCurrentRow(4);
      d.cmdApply->click();
    });
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(5);
    run(w, "&Text colours    ( Ctrl-Shift-1 )");
    greyFore = w.ThisTextCtrl->foreColor();
  });
  frmSetForegroundColour::setRunner({});
  EXPECT_TRUE(otherShown);
  EXPECT_EQ(entry11, " Grey");
  EXPECT_EQ(fore, colourValue(0, 128, 0));
  EXPECT_EQ(foreAfterForeground, 0x0000FF);
  EXPECT_EQ(greyFore, 0x808080);
}

TEST_F(EditorFormattingTest, EscInPositionTextKeepsTheWindowsPlace) {
  startShelver();
  Host &host = Host::current();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    show(w, "Text", 0);
    frmSetLeftOffset::setRunner([](frmSetLeftOffset &d) {
      d.show();
      d.move(d.x() + 40, d.y() + 30);
      QTest::keyClick(&d, Qt::Key_Escape);
    });
    press(w, Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
  });
  frmSetLeftOffset::setRunner({});
  EXPECT_GT(host.setting(QStringLiteral("PositionText.Top"), 0).toInt(), 0);
  EXPECT_GT(host.setting(QStringLiteral("PositionText.Left"), 0).toInt(), 0);
}

}  // namespace
}  // namespace vh::shelver
