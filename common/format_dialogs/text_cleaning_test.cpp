#include "common/format_dialogs/text_cleaning.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/test_host_settings.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

const QStringList kRoles = {"Cleaning.RemoveFields", "Cleaning.OneLineEndToTwo", "Cleaning.LineSpacing",
                            "Cleaning.SetTabs",      "Cleaning.Indent",          "Cleaning.Justify",
                            "Cleaning.RemoveFormatting", "Cleaning.FontName",    "Cleaning.FontSize",
                            "Cleaning.TabValue",     "Cleaning.HangingFirstLine"};

// The paragraph at a control position.
QTextBlock blockAt(TextControl &t, int position) {
  t.setSelStart(position);
  return t.document()->findBlock(t.editor()->textCursor().position());
}

// A long text: lines of words with a soft break in each, a field every
// 600th line.
void putLongText(TextControl &t, int lines) {
  QString text;
  for (int n = 0; n < lines; ++n)
    text += QStringLiteral("line %1 of a long page taken from the web").arg(n) + QChar(0x2028) +
            QStringLiteral("and its second half\n");
  t.setText(text);
  for (int n = 0; n < lines; n += 600) {
    t.setSelStart(int(t.document()->findBlockByNumber(n).position()));
    t.fieldInsert(QStringLiteral("f"));
  }
  t.setSelStart(0);
}

int fieldCount(TextControl &t) {
  int n = 0;
  for (int id = t.fieldNext(0); id != 0; id = t.fieldNext(id)) ++n;
  return n;
}

// The window that shows the cleaning's progress, while it is open.
QWidget *progressWindow() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmCleaningProgress") && w->isVisible()) return w;
  return nullptr;
}

TEST(TextCleaning, ALongTextShowsItsProgressAndEscStopsItLeavingTheTextAsItWas) {
  const struct {
    bool pressEsc;
    bool done;
  } cases[] = {{false, true}, {true, false}};
  for (const auto &c : cases) {
    test::PromptRecorder::current().clear();
    TextControl t;
    putLongText(t, 3300);
    ASSERT_GE(t.document()->characterCount(), 200000);
    const QString before = t.document()->toHtml();
    const int fieldsBefore = fieldCount(t);
    bool shown = false;
    // Runs at the cleaning's first look at the user's keys.
    QTimer::singleShot(0, [&] {
      QWidget *w = progressWindow();
      shown = w != nullptr;
      if (w && c.pressEsc) QTest::keyClick(w, Qt::Key_Escape);
    });
    TextCleaningOptions o;
    o.removeFields = o.setTabs = o.removeFormatting = true;
    o.tabValue = 720;
    EXPECT_EQ(CleanText(t, o), c.done) << c.pressEsc;
    EXPECT_TRUE(shown) << c.pressEsc;
    EXPECT_EQ(progressWindow(), nullptr) << "the progress window goes with the cleaning";
    if (c.done) {
      EXPECT_EQ(fieldCount(t), 0);
      EXPECT_FALSE(t.text().contains(QChar(0x2028)));
      EXPECT_TRUE(test::PromptRecorder::current().messages.isEmpty());
      t.document()->undo();
      EXPECT_EQ(t.document()->toHtml(), before) << "the cleaning is one step to undo";
    } else {
      EXPECT_EQ(t.document()->toHtml(), before);
      EXPECT_EQ(fieldCount(t), fieldsBefore);
      ASSERT_EQ(test::PromptRecorder::current().messages.size(), 1);
      EXPECT_TRUE(test::PromptRecorder::current().messages[0].text.startsWith(QStringLiteral("The cleaning was stopped.")));
    }
  }
}

TEST(TextCleaning, AShortTextShowsNoProgress) {
  TextControl t;
  putLongText(t, 20);
  bool shown = true;
  QTimer::singleShot(0, [&] { shown = progressWindow() != nullptr; });
  TextCleaningOptions o;
  o.removeFields = o.oneLineEndToTwo = true;
  EXPECT_TRUE(CleanText(t, o));
  // The timer runs only when the test's own loop does.
  QCoreApplication::processEvents();
  EXPECT_FALSE(shown);
}

TEST(TextCleaning, EveryLineEndBecomesTwoTheLastOneIncluded) {
  TextControl t;
  t.setText(QStringLiteral("a\r\nb\r\nc\r\n"));
  TextCleaningOptions o;
  o.oneLineEndToTwo = true;
  CleanText(t, o);
  EXPECT_EQ(t.text(), QStringLiteral("a\r\n\r\nb\r\n\r\nc\r\n\r\n"));
  EXPECT_EQ(t.selStart(), 0);
  EXPECT_EQ(t.selLength(), 0);
}

TEST(TextCleaning, FieldsAndLinksGoFromTheWholeTextTheirWordsStay) {
  TextControl t;
  t.document()->setHtml(QStringLiteral("<p>see <a href=\"http://127.0.0.1/x\">here</a> now</p><p>second</p>"));
  t.setSelStart(t.textLength());
  ASSERT_GT(t.fieldInsert(QStringLiteral("field")), 0);
  // Only the second paragraph selected: the markers go everywhere.
  t.setSelStart(t.text().indexOf(QStringLiteral("second")));
  t.setSelLength(6);
  TextCleaningOptions o;
  o.removeFields = true;
  CleanText(t, o);
  EXPECT_EQ(t.fieldNext(0), 0);
  EXPECT_EQ(t.text(), QStringLiteral("see here now\r\nsecondfield"));
  bool anyLink = false;
  for (QTextBlock b = t.document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) anyLink = anyLink || it.fragment().charFormat().isAnchor();
  EXPECT_FALSE(anyLink);
}

TEST(TextCleaning, TabsSoftBreaksAndIndentTakeTheTabValue) {
  struct Case {
    int tabValue;
    QList<int> stops;
  };
  const Case cases[] = {{1440, {1440, 2880, 4320, 5760, 7200, 8640, 10080, 11520, 12960, 14400, 15840, 17280, 18720, 20160}},
                        {2880, {2880, 5760, 8640, 11520, 14400, 17280, 20160, 23040, 25920, 28800, 31680}},
                        {0, {}}};
  for (const Case &c : cases) {
    TextControl t;
    t.setText(QStringLiteral("one\ntwo\r\nthree"));  // a soft break, then a paragraph end
    t.setSelStart(0);
    t.setTabPos({100, 200});
    TextCleaningOptions o;
    o.setTabs = true;
    o.indent = true;
    o.tabValue = c.tabValue;
    CleanText(t, o);
    EXPECT_EQ(t.text(), QStringLiteral("one\r\ntwo\r\nthree")) << c.tabValue;
    for (int p : {0, 5, 10}) {
      t.setSelStart(p);
      EXPECT_EQ(t.tabPos(), c.stops) << c.tabValue << " at " << p;
      EXPECT_EQ(t.indentL(), c.tabValue);
      EXPECT_EQ(t.indentFL(), -c.tabValue);
    }
  }
}

TEST(TextCleaning, ASelectionLimitsTheFormatsToItsParagraphs) {
  TextControl t;
  t.setText(QStringLiteral("first\r\nsecond\r\nthird"));
  t.selectAll();
  t.setFontBold(1);
  t.setFontItalic(1);
  t.setFontUnderline(1);
  t.setSelStart(7);
  t.setSelLength(6);
  TextCleaningOptions o;
  o.justify = true;
  o.removeFormatting = true;
  o.lineSpacing = true;
  CleanText(t, o);
  EXPECT_EQ(t.selStart(), 7);
  EXPECT_EQ(blockAt(t, 8).blockFormat().alignment() & Qt::AlignJustify, Qt::AlignJustify);
  EXPECT_NE(blockAt(t, 1).blockFormat().alignment() & Qt::AlignJustify, Qt::AlignJustify);
  t.setSelStart(8);
  t.setSelLength(1);
  EXPECT_EQ(t.fontBold(), 0);
  EXPECT_EQ(t.fontUnderline(), 0);
  EXPECT_EQ(t.fontItalic(), 1);  // italic stays
  EXPECT_EQ(t.foreColor(), 0);
  t.setSelStart(1);
  t.setSelLength(1);
  EXPECT_EQ(t.fontBold(), 1);
}

TEST(TextCleaning, TheFontNameAndSizeOnlyWhenGiven) {
  TextControl t;
  t.setText(QStringLiteral("word"));
  t.selectAll();
  t.setFontName(QStringLiteral("Liberation Serif"));
  t.setFontSize(11);
  TextCleaningOptions o;
  CleanText(t, o);
  t.selectAll();
  EXPECT_EQ(t.fontName(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(t.fontSize(), 11);
  o.fontName = QStringLiteral("Liberation Mono");
  o.fontSize = 14;
  CleanText(t, o);
  t.selectAll();
  EXPECT_EQ(t.fontName(), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(t.fontSize(), 14);
}

TEST(CleaningNumber, LeadingDigitsOnly) {
  const struct {
    const char *label;
    int n;
  } cases[] = {{"1440", 1440}, {" 12", 12}, {"", 0}, {"abc", 0}, {"-5", 0}, {"12pt", 12}, {"99999999999999", 999999999}};
  for (const auto &c : cases) EXPECT_EQ(cleaningNumber(QString::fromLatin1(c.label)), c.n) << c.label;
}

TEST(FormattingMacroWindow, ProceedKeepsEveryOptionCancelOnlyTheTwoThatKeepAtOnce) {
  test::ScopedSettingsHost settings(kRoles);
  Host &h = settings.host();
  h.setSetting("Cleaning.TabValue", 567);
  h.setSetting("Cleaning.FontName", "Liberation Serif");
  h.setSetting("Cleaning.FontSize", 12);
  {
    frmFormattingMacro w([](QWidget *) { return 851; });
    EXPECT_EQ(w.lblTabValue->text(), "567");
    EXPECT_EQ(w.lblFontName->text(), "Liberation Serif");
    w.chkRemoveFields->click();     // kept at once
    w.chkJustify->setChecked(true);  // kept only by Proceed
    w.cmdCancel->click();
    EXPECT_FALSE(w.proceed);
  }
  EXPECT_EQ(h.setting("Cleaning.RemoveFields").toInt(), 1);
  EXPECT_EQ(h.setting("Cleaning.Justify").toInt(), 0);
  frmFormattingMacro w([](QWidget *) { return 851; });
  EXPECT_TRUE(w.chkRemoveFields->isChecked());
  w.cmdTabs->click();
  EXPECT_EQ(w.lblTabValue->text(), "851");
  w.chkNoFont->setChecked(true);
  EXPECT_TRUE(w.lblFontName->text().isEmpty());
  w.chkJustify->setChecked(true);
  w.cmdProceed->click();
  EXPECT_TRUE(w.proceed);
  const TextCleaningOptions o = keptCleaningOptions();
  EXPECT_TRUE(o.justify);
  EXPECT_TRUE(o.removeFields);
  EXPECT_EQ(o.tabValue, 851);
  EXPECT_TRUE(o.fontName.isEmpty());
  EXPECT_EQ(o.fontSize, 0);
}

TEST(FormattingMacroWindow, AChosenFontIsKeptAtOnceACancelledOneChangesNothing) {
  test::ScopedSettingsHost settings(kRoles);
  Host &h = settings.host();
  h.setSetting("Cleaning.FontName", "Liberation Serif");
  h.setSetting("Cleaning.FontSize", 12);
  QFont offered;
  std::optional<QFont> answer;
  setFontDialog([&](QWidget *, const QFont &initial) {
    offered = initial;
    return answer;
  });
  {
    frmFormattingMacro w([](QWidget *) { return 0; });
    w.cmdFont->click();  // cancelled
    EXPECT_EQ(offered.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(offered.pointSize(), 12);
    EXPECT_EQ(w.lblFontName->text(), "Liberation Serif");
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setPointSizeF(13.6);
    answer = mono;
    w.chkNoFont->setChecked(true);
    w.cmdFont->click();
    EXPECT_EQ(w.lblFontName->text(), "Liberation Mono");
    EXPECT_EQ(w.lblFontSize->text(), "14");
    EXPECT_FALSE(w.chkNoFont->isChecked());
    w.cmdCancel->click();
  }
  setFontDialog(nullptr);
  EXPECT_EQ(h.setting("Cleaning.FontName").toString(), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(h.setting("Cleaning.FontSize").toInt(), 14);
}

}  // namespace
}  // namespace vh


namespace vh {
namespace {

TEST(FormattingMacro, TheLineSpacingNameGivesPercentOrAnExactValue) {
  struct Case {
    const char *name;
    int percent;  // 0: exact
    int exact;
  };
  const Case cases[] = {{"Single line spacing", 100, 0},
                        {"One and a half", 150, 0},
                        {"Double line spacing", 200, 0},
                        {"12 (exact pts.)", 0, 12},
                        {"single", 0, 0}};  // small letters match no word: a number, 0
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TextControl t;
    t.setText(QStringLiteral("a\r\nb"));
    t.setSelStart(0);
    t.setSelLength(t.textLength());
    TextCleaningOptions o;
    o.lineSpacing = true;
    o.lineSpacingName = QLatin1String(c.name);
    o.spaceBefore = 3;
    RunFormattingMacro(t, o);
    t.setSelStart(3);
    if (c.percent > 0)
      EXPECT_EQ(t.lineSpacing(), c.percent);
    else
      EXPECT_EQ(t.lineSpacingT(), c.exact);
    EXPECT_EQ(t.indentT(), 150);
    EXPECT_EQ(t.selLength(), 0);
    EXPECT_EQ(t.selStart(), 3);
  }
}

TEST(FormattingMacro, FieldsGoFromTheCaretOnWhenNothingIsSelectedTheirWordsPlain) {
  TextControl t;
  t.setText(QStringLiteral("one two three"));
  for (const int at : {0, 8}) {
    t.setSelStart(at);
    t.setSelLength(0);
    const int id = t.fieldInsert(QStringLiteral("F"));
    ASSERT_GT(id, 0);
  }
  const int first = t.fieldNext(0);
  t.setSelStart(4);
  t.setSelLength(0);
  TextCleaningOptions o;
  o.removeFields = true;
  RunFormattingMacro(t, o);
  // The field before the caret stays; the one after it went, its word kept.
  EXPECT_EQ(t.fieldNext(0), first);
  t.setFieldCurrent(first);
  EXPECT_EQ(t.fieldNext(first), 0);
  EXPECT_EQ(t.text().count(QLatin1Char('F')), 2);
  EXPECT_EQ(t.selStart(), 4);
}

}  // namespace
}  // namespace vh
