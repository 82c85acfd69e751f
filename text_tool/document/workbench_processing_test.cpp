// Numbering markers (Format > "&Numbering in text", Ctrl+Shift+N),
// converting placeholders (Format > "Convert place&holders") and collating
// two texts (Tools > "&Collate texts", Ctrl+Shift+F4), each through its
// window opened by the program's own command.

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/format_dialogs/quick_font_window.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/text_windows/marker_numbering_window.h"
#include "text_tool/analysis/processing_windows.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

// Posts Escape to a window once the widget it watches is hidden.
class EscapeWhenHidden : public QObject {
 public:
  explicit EscapeWhenHidden(QWidget *target) : target_(target) {}
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Hide)
      QCoreApplication::postEvent(target_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget *target_;
};

class WorkbenchProcessingTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmNumbering::setRunner(nullptr);
    frmConvertText::setRunner(nullptr);
    frmCollate::setRunner(nullptr);
    frmInterrupt::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  bool altered() const { return frame->GLOBAL.DocSlots[active()->Tag].Altered == -1; }
};

TEST_F(WorkbenchProcessingTest, CtrlShiftNNumbersTheMarkersAfterTheCaret) {
  start();
  openEach({writeFile("a.txt", "a* b* c*")});
  int windows = 0;
  frmNumbering::setRunner([&](frmNumbering &w) {
    ++windows;
    w.optSingleMarker->setChecked(true);
    w.txtMarker->setText(QStringLiteral("*"));
    w.txtTextClip->setText(QStringLiteral("(#)"));
    w.chkConfirm->setChecked(false);
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
  });
  box()->setSelStart(2);
  prompts().clear();
  QTest::keyClick(box()->editor(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(box()->text(), QStringLiteral("a* b(1) c(2)"));
  EXPECT_EQ(messageTexts(), (QStringList{QStringLiteral("Insert numbering now ?"),
                                         QStringLiteral("Text clip inserted  2 times !\r\n")}));
  EXPECT_TRUE(altered());
  // The marker and the kind are held in the settings.
  EXPECT_EQ(frame->GLOBAL.settings.text(line::MarkerCharacter), QStringLiteral("*"));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::MarkerNumberingType), 1);
}

TEST_F(WorkbenchProcessingTest, LinkedMarkersFromTheMenuAndTheSettingsWarning) {
  start();
  openEach({writeFile("a.txt", "Example *+07 and later see *^07")});
  frmNumbering::setRunner([&](frmNumbering &w) {
    w.optSingleMarker->setChecked(true);
    w.txtMarker->setText(QStringLiteral("*"));
    w.txtTextClip->setText(QStringLiteral("#"));
    w.chkLinkedMarkers->setChecked(true);
    w.txtPointer->setText(QStringLiteral("^"));
    w.txtAnchor->setText(QStringLiteral("+"));
    w.chkConfirm->setChecked(false);
    // A start value that is no number is refused first.
    w.txtStartValue->setText(QStringLiteral("x"));
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
    EXPECT_TRUE(messageTexts().last().startsWith(QStringLiteral("Please check the settings before starting !")));
    w.txtStartValue->setText(QStringLiteral("1"));
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
  });
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("mnuFormat_Numbers"));
  EXPECT_EQ(box()->text(), QStringLiteral("Example 1+07 and later see 1^07"));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::MarkerLinked), 1);
}

TEST_F(WorkbenchProcessingTest, EscapeDuringARunStopsItOnceAndKeepsWhatWasDone) {
  start();
  openEach({writeFile("a.txt", "<a> <b> <c>")});
  frmNumbering::setRunner([&](frmNumbering &w) {
    w.optDelimitedMarkers->setChecked(true);
    w.txtDelimLeft->setText(QStringLiteral("<"));
    w.txtDelimRight->setText(QStringLiteral(">"));
    w.txtTextClip->setText(QStringLiteral("#"));
    w.txtMarker->setText(QStringLiteral("*"));
    // The first replacement is confirmed; Escape comes while the next is asked
    // about, and the run ends at its next round.
    prompts().queueAnswer(mb::Yes);  // insert numbering now
    prompts().queueAnswer(mb::Yes);  // the first stretch
    prompts().queueAnswer(mb::No);   // the second
    QCoreApplication::postEvent(w.cmdExit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    w.cmdStart->click();
    EXPECT_EQ(w.Running, 0);
    EXPECT_EQ(w.cmdExit->text(), QStringLiteral("E&xit"));
  });
  box()->setSelStart(0);
  prompts().clear();
  ASSERT_TRUE(trigger("mnuFormat_Numbers"));
  const QStringList texts = messageTexts();
  EXPECT_EQ(texts.count(QStringLiteral("User aborted process !")), 1) << texts.join(u'|').toStdString();
  EXPECT_LT(texts.count(QStringLiteral("Replace this instance?")), 3);
}

TEST_F(WorkbenchProcessingTest, ReplaceBringsTheStretchesToTheMarker) {
  start();
  openEach({writeFile("a.txt", "<one> and <two>")});
  frmNumbering::setRunner([&](frmNumbering &w) {
    w.txtDelimLeft->setText(QStringLiteral("<"));
    w.txtDelimRight->setText(QStringLiteral(">"));
    w.txtMarker->setText(QStringLiteral("*"));
    w.chkConfirm->setChecked(false);
    prompts().queueAnswer(mb::Yes);
    w.cmdReplace->click();
  });
  box()->setSelStart(0);
  prompts().clear();
  ASSERT_TRUE(trigger("mnuFormat_Numbers"));
  EXPECT_EQ(box()->text(), QStringLiteral("<*> and <*>"));
  EXPECT_EQ(messageTexts().last(), QStringLiteral("Replacements made:  2\r\n"));
}

TEST_F(WorkbenchProcessingTest, PlaceholdersBecomeFormattingFromTheCaretOn) {
  start();
  openEach({writeFile("a.txt", "[keep] a [bold] word and [open")});
  frmConvertText::setRunner([&](frmConvertText &w) {
    w.txtLeft->setText(QStringLiteral("["));
    w.txtRight->setText(QStringLiteral("]"));
    // One character: a second one typed is not taken.
    w.txtLeft->end(false);
    QTest::keyClick(w.txtLeft, Qt::Key_X);
    EXPECT_EQ(w.txtLeft->text(), QStringLiteral("["));
    w.chosen.attribute = 2;
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
  });
  box()->setSelStart(6);
  ASSERT_TRUE(trigger("mnuFormat_ConvertText"));
  EXPECT_EQ(box()->text(), QStringLiteral("[keep] a bold word and [open"));
  box()->setSelStart(9);
  box()->setSelLength(4);
  EXPECT_EQ(box()->fontBold(), 1);
  box()->setSelStart(14);
  box()->setSelLength(4);
  EXPECT_EQ(box()->fontBold(), 0);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::PlaceholderLeft), QStringLiteral("["));
  EXPECT_EQ(frame->GLOBAL.settings.text(line::PlaceholderRight), QStringLiteral("]"));
  EXPECT_TRUE(altered());
}

TEST_F(WorkbenchProcessingTest, APlaceholderBeyondTheBasicPlaneIsTakenWholeAndChangesNothingElse) {
  // Each case: the placeholders pasted into their boxes, the text, and the
  // text after the conversion.
  const struct {
    QString left, right, text, converted;
  } cases[] = {
      {QStringLiteral("\U0001F600"), QStringLiteral("]"), QStringLiteral("a\U0001F600b] \u00e4 \U0001F600\u0416] z\U0001F601"),
       QStringLiteral("ab \u00e4 \u0416 z\U0001F601")},
      {QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600"), QStringLiteral("x\U0001F600one\U0001F600\ty\U0001F600two\U0001F600"),
       QStringLiteral("xone\tytwo")},
      {QStringLiteral("["), QStringLiteral("\U0001F601"), QStringLiteral("\U0001F600[k\U0001F601 [\U0001F600\U0001F601"),
       QStringLiteral("\U0001F600k \U0001F600")},
  };
  start();
  int n = 0;
  for (const auto &c : cases) {
    openEach({writeFile(QStringLiteral("e%1.txt").arg(++n), c.text.toUtf8())});
    QString left, right;
    frmConvertText::setRunner([&](frmConvertText &w) {
      w.txtLeft->clear();
      w.txtRight->clear();
      w.txtLeft->insert(c.left);
      w.txtRight->insert(c.right);
      left = w.txtLeft->text();
      right = w.txtRight->text();
      w.chosen.attribute = 3;
      prompts().queueAnswer(mb::Yes);
      w.cmdProceed->click();
      w.cmdExit->click();
    });
    box()->setSelStart(0);
    ASSERT_TRUE(trigger("mnuFormat_ConvertText"));
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
    EXPECT_EQ(box()->text(), c.converted) << c.text.toStdString();
    // Kept for the next opening as the character it is.
    EXPECT_EQ(frame->GLOBAL.settings.text(line::PlaceholderLeft), c.left);
    EXPECT_EQ(frame->GLOBAL.settings.text(line::PlaceholderRight), c.right);
  }
}

TEST_F(WorkbenchProcessingTest, TheAttributeIsTheOneOfTheLastFontChoice) {
  start();
  openEach({writeFile("f.txt", "a [b] c")});
  QString first, second;
  frmConvertText::setRunner([&](frmConvertText &w) {
    w.txtLeft->setText(QStringLiteral("["));
    w.txtRight->setText(QStringLiteral("]"));
    frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
      q.chkStyle[0]->setChecked(true);
      q.cmdApply->click();
    });
    w.cmdFontAndSize->click();
    first = w.txtFontAttr->text();
    // Chosen again with no style ticked: no attribute.
    frmQuickNameSize::setRunner([](frmQuickNameSize &q) { q.cmdApply->click(); });
    w.cmdFontAndSize->click();
    frmQuickNameSize::setRunner({});
    second = w.txtFontAttr->text();
    prompts().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    w.cmdExit->click();
  });
  box()->setSelStart(0);
  ASSERT_TRUE(trigger("mnuFormat_ConvertText"));
  EXPECT_EQ(first, QStringLiteral("Bold"));
  EXPECT_EQ(second, QString());
  EXPECT_EQ(box()->text(), QStringLiteral("a b c"));
  box()->setSelStart(2);
  box()->setSelLength(1);
  EXPECT_EQ(box()->fontBold(), 0);
}

TEST_F(WorkbenchProcessingTest, CollationWritesSetsIntoANewUntitledTextAndMarksDifferences) {
  start();
  openEach({writeFile("one.txt", "same\r\nFirst\r\nthird"), writeFile("two.txt", "same\r\nfirst\r\nthird\r\nfourth\r\n")});
  const int before = openTexts();
  frmCollate::setRunner([&](frmCollate &w) {
    ASSERT_EQ(w.List1->count(), 2);
    w.chkCollationNumbers->setChecked(true);
    w.Check1->setChecked(false);
    // Choosing the same text twice is refused.
    w.List1_DblClick(w.List1->item(0));
    w.List2_DblClick(w.List2->item(0));
    w.cmdProceed->click();
    EXPECT_EQ(messageTexts().last(), QStringLiteral("You must select two DIFFERENT texts for collation !"));
    w.List1_DblClick(w.List1->item(1));  // one.txt (the active text is two.txt)
    w.cmdProceed->click();
  });
  ASSERT_TRUE(trigger("MenuTools_Collate"));
  ASSERT_EQ(openTexts(), before + 1);
  EXPECT_EQ(box()->text(), QStringLiteral("A1: same\r\nB1: same\r\n!!!\r\nA2: First\r\nB2: first\r\nA3: third\r\nB3: third\r\n"
                                          "!!!\r\nA4: \r\nB4: fourth"));
  EXPECT_FALSE(active()->Caption().contains(QStringLiteral("CollatedTexts.rtf")));
  // Untitled, and a rich text: saved under the name proposed it keeps its
  // colours; the information box names it.
  EXPECT_TRUE(isUntitled(active()->Caption()));
  EXPECT_TRUE(active()->Caption().endsWith(QStringLiteral(".rtf"))) << active()->Caption().toStdString();
  EXPECT_EQ(active()->TextFormat, textformat::Rtf);
  const QString info = messageTexts().filter(QStringLiteral("This operation will generate")).value(0);
  EXPECT_TRUE(info.contains(QStringLiteral("\r\n\r\n") + fileNameOf(active()->Caption()) + QStringLiteral("\r\n\r\n")))
      << info.toStdString();
  EXPECT_TRUE(altered());
  EXPECT_EQ(frame->GLOBAL.settings.number(line::CollationNumbers), 1);
}

TEST_F(WorkbenchProcessingTest, EscapeStopsACollationAfterTheSetAndKeepsTheSetsWritten) {
  QByteArray lines;
  for (int i = 0; i < 3000; ++i) lines += "line " + QByteArray::number(i) + "\r\n";
  start();
  openEach({writeFile("one.txt", lines), writeFile("two.txt", lines)});
  int notices = 0;
  frmInterrupt::setRunner([&](frmInterrupt &) { ++notices; });
  QString written;
  frmCollate::setRunner([&](frmCollate &w) {
    w.List1_DblClick(w.List1->item(0));
    w.List2_DblClick(w.List2->item(1));
    // The run hides the new text while it writes: Escape comes then and
    // is seen when the run first lets its input in.
    EscapeWhenHidden escape(&w);
    QObject::connect(&frame->GLOBAL, &Workbench::documentCreated, &w,
                     [&escape](DocumentWindow *created) { created->rtfRichTextBox1->installEventFilter(&escape); });
    w.cmdProceed->click();
    EXPECT_FALSE(w.Running);
    EXPECT_TRUE(w.cmdExit->isEnabled());
  });
  ASSERT_TRUE(trigger("MenuTools_Collate"));
  EXPECT_EQ(notices, 1);
  written = box()->text();
  EXPECT_TRUE(written.startsWith(QStringLiteral("line 0\r\nline 0"))) << written.left(40).toStdString();
  EXPECT_LT(written.size(), 2 * lines.size());
}

TEST_F(WorkbenchProcessingTest, CollationNeedsTwoTextsAndItsKeyOpensIt) {
  start();
  openEach({writeFile("one.txt", "a")});
  int windows = 0;
  frmCollate::setRunner([&](frmCollate &w) {
    ++windows;
    w.cmdProceed->click();
  });
  prompts().clear();
  QTest::keyClick(box()->editor(), Qt::Key_F4, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("There must be at least TWO texts loaded !")});
  EXPECT_EQ(openTexts(), 1);
}

}  // namespace
}  // namespace vh::workbench::test
