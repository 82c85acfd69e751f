#include "common/text_windows/marker_numbering.h"

#include <gtest/gtest.h>

#include <deque>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/replace_sections_window.h"

namespace vh {
namespace {

MarkerNumberingOptions markerChar(const QString &marker, const QString &clip) {
  MarkerNumberingOptions o;
  o.marker = marker;
  o.clip = clip;
  return o;
}

MarkerNumberingOptions delimiters(const QString &clip, bool without) {
  MarkerNumberingOptions o;
  o.marker = QStringLiteral("*");
  o.clip = clip;
  o.delimited = true;
  o.left = QStringLiteral("<");
  o.right = QStringLiteral(">");
  o.withoutDelimiters = without;
  return o;
}

QString numbered(const QString &text, const MarkerNumberingOptions &o, int caret = 0, MarkerRunResult *result = nullptr) {
  TextControl box;
  box.setText(text);
  box.setSelStart(caret);
  const MarkerRunResult r = numberMarkers(box, o, {}, {});
  if (result) *result = r;
  return box.text();
}

// The runs find without regard to case as QString::indexOf does, letters
// beyond ASCII and beyond the first plane included; each search goes on
// behind the find before.
TEST(MarkerNumbering, FindsWithoutRegardToCaseAreTheOnesOfIndexOf) {
  const struct {
    QString text, find;
  } cases[] = {
      {QStringLiteral("T ?? t ?? x T ?"), QStringLiteral("T ??")},
      {QStringLiteral("aaaa aAa"), QStringLiteral("aa")},
      {QStringLiteral("\u03a3\u03c3\u03c2 \u03a3"), QStringLiteral("\u03c3")},
      {QStringLiteral("Stra\u00dfe STRASSE stra\u00dfe"), QStringLiteral("STRA\u00dfE")},
      {QStringLiteral("\u0130stanbul \u0131stanbul istanbul"), QStringLiteral("istanbul")},
      {QStringLiteral("\U00010400x \U00010428X \U00010400"), QStringLiteral("\U00010428x")},
      {QStringLiteral("\u00c9t\u00e9 \u00e9T\u00c9"), QStringLiteral("\u00e9t\u00e9")},
      {QStringLiteral("nothing here"), QStringLiteral("absent")},
      // Marks and digits are looked for alone and the marker checked around them.
      {QStringLiteral("???? ?"), QStringLiteral("??")},
      {QStringLiteral("\u212a? k? K? k"), QStringLiteral("k?")},
      {QStringLiteral("?x x? X?"), QStringLiteral("x?")},
      {QStringLiteral("a1b A1B a1"), QStringLiteral("A1b")},
      {QStringLiteral("<\u00c9>< <\u00e9> <e>"), QStringLiteral("<\u00e9>")},
      {QStringLiteral("?"), QStringLiteral("T ??")},
      // Letters found through the characters that fold as theirs do.
      {QStringLiteral("the THE tHe The-X th thE"), QStringLiteral("the")},
      {QStringLiteral("\u212aelvin kelvin KELVIN"), QStringLiteral("Kelvin")},
      {QStringLiteral("\u017ft st ST \u017fT"), QStringLiteral("ST")},
      {QStringLiteral("aaaaa"), QStringLiteral("AAA")},
      // Lone halves of pairs and whole pairs around the finds.
      {QString(QChar(0xD801)) + QStringLiteral("x ") + QChar(0xDC28) + QStringLiteral("X \U00010428x x"),
       QStringLiteral("x")},
      {QStringLiteral("ab") + QChar(0xD801), QStringLiteral("B") + QChar(0xD801)},
      {QStringLiteral("end tHE"), QStringLiteral("the")},
      {QStringLiteral("th"), QStringLiteral("the")},
      {QStringLiteral("\u00e9\u00c9 \u00c9\u00e9"), QStringLiteral("\u00c9\u00c9")},
  };
  for (const auto &c : cases) {
    QList<qsizetype> expected;
    for (qsizetype at = c.text.indexOf(c.find, 0, Qt::CaseInsensitive); at >= 0;
         at = c.text.indexOf(c.find, at + c.find.size(), Qt::CaseInsensitive))
      expected << at;
    EXPECT_EQ(sectionFinds(c.text, c.find), expected) << qPrintable(c.text);
    const ClipRun run = markersToClips(c.text, 0, c.find, QStringLiteral("#"), 1);
    QList<qsizetype> clips;
    for (const ClipEdit &e : run.edits) clips << e.at;
    EXPECT_EQ(clips, expected) << qPrintable(c.text);
  }
}

TEST(MarkerNumbering, MarkersAndDelimitedStretchesBecomeTheClip) {
  struct Case {
    QString text;
    MarkerNumberingOptions options;
    int caret;
    QString expected;
  } cases[] = {
      {QStringLiteral("a* b* c*"), markerChar(QStringLiteral("*"), QStringLiteral("(#)")), 0, QStringLiteral("a(1) b(2) c(3)")},
      {QStringLiteral("a* b* c*"), markerChar(QStringLiteral("*"), QStringLiteral("(#)")), 2, QStringLiteral("a* b(1) c(2)")},
      {QStringLiteral("x* y*"), markerChar(QStringLiteral("*"), QStringLiteral("#.#")), 0, QStringLiteral("x1.1 y2.2")},
      // The search ignores letter case.
      {QStringLiteral("aXbx"), markerChar(QStringLiteral("x"), QStringLiteral("#")), 0, QStringLiteral("a1b2")},
      {QStringLiteral("<x> <y>"), delimiters(QStringLiteral("#"), false), 0, QStringLiteral("<1> <2>")},
      {QStringLiteral("<x> <y>"), delimiters(QStringLiteral("#"), true), 0, QStringLiteral("1 2")},
      {QStringLiteral("<x><y>"), delimiters(QStringLiteral("#"), true), 0, QStringLiteral("12")},
      // A left delimiter with no right one after it ends the run.
      {QStringLiteral("<x> <y"), delimiters(QStringLiteral("#"), false), 0, QStringLiteral("<1> <y")},
      {QStringLiteral("no markers"), markerChar(QStringLiteral("*"), QStringLiteral("#")), 0, QStringLiteral("no markers")},
  };
  for (const Case &c : cases) EXPECT_EQ(numbered(c.text, c.options, c.caret), c.expected) << c.text.toStdString();
}

TEST(MarkerNumbering, LinkedPointersTakeTheirAnchorsNumber) {
  MarkerNumberingOptions o = markerChar(QStringLiteral("*"), QStringLiteral("#"));
  o.linked = true;
  o.pointer = QStringLiteral("^");
  o.anchor = QStringLiteral("+");
  MarkerRunResult r;
  EXPECT_EQ(numbered(QStringLiteral("Example *+07 and *+08 ... see *^08 and *^07"), o, 0, &r),
            QStringLiteral("Example 1+07 and 2+08 ... see 2^08 and 1^07"));
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.linked, 2);
  // An anchor with fewer than four characters before it links nothing; its
  // pointer's marker stays for the user to see.
  EXPECT_EQ(numbered(QStringLiteral("*+07 see *^07"), o), QStringLiteral("1+07 see *^07"));
}

TEST(MarkerNumbering, SettingsWithoutClipMarkerOrPositiveStartAreRefused) {
  EXPECT_TRUE(markerNumberingSettingsValid(markerChar(QStringLiteral("*"), QStringLiteral("#"))));
  EXPECT_FALSE(markerNumberingSettingsValid(markerChar(QString(), QStringLiteral("#"))));
  EXPECT_FALSE(markerNumberingSettingsValid(markerChar(QStringLiteral("*"), QString())));
  MarkerNumberingOptions zero = markerChar(QStringLiteral("*"), QStringLiteral("#"));
  zero.startValue = 0;
  EXPECT_FALSE(markerNumberingSettingsValid(zero));
  EXPECT_EQ(numbered(QStringLiteral("a*"), zero), QStringLiteral("a*"));
}

TEST(MarkerNumbering, ADeclinedMarkerStaysWithItsOwnFormatAndTheNextTakesTheStartValue) {
  TextControl box;
  box.setText(QStringLiteral("a* b*"));
  box.setSelStart(0);
  MarkerNumberingOptions o = markerChar(QStringLiteral("*"), QStringLiteral("#"));
  o.font.attribute = 2;  // bold
  std::deque<int> answers{mb::No, mb::Yes};
  const MarkerRunResult r = numberMarkers(box, o, [&] {
    const int a = answers.front();
    answers.pop_front();
    return a;
  }, {});
  EXPECT_EQ(box.text(), QStringLiteral("a* b1"));
  EXPECT_EQ(r.count, 1);
  box.setSelStart(1);
  box.setSelLength(1);
  EXPECT_EQ(box.fontBold(), 0);
  box.setSelStart(4);
  box.setSelLength(1);
  EXPECT_EQ(box.fontBold(), 1);
}

TEST(MarkerNumbering, CancelAndAStopEndTheRunKeepingWhatWasDone) {
  TextControl box;
  box.setText(QStringLiteral("a* b* c*"));
  box.setSelStart(0);
  std::deque<int> answers{mb::Yes, mb::Cancel};
  MarkerRunResult r = numberMarkers(box, markerChar(QStringLiteral("*"), QStringLiteral("#")), [&] {
    const int a = answers.front();
    answers.pop_front();
    return a;
  }, {});
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(box.text(), QStringLiteral("a1 b* c*"));
  int rounds = 0;
  box.setSelStart(0);
  r = numberMarkers(box, markerChar(QStringLiteral("*"), QStringLiteral("#")), {}, [&] { return ++rounds < 2; });
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.count, 1);
  EXPECT_EQ(box.text(), QStringLiteral("a1 b1 c*"));
}

TEST(MarkerNumbering, ReplaceBringsEveryDelimitedStretchToTheMarker) {
  TextControl box;
  box.setText(QStringLiteral("<abc> x <> <d"));
  box.setSelStart(0);
  const MarkerRunResult r = replaceDelimitedByMarker(box, delimiters(QStringLiteral("#"), false), {}, {});
  EXPECT_EQ(box.text(), QStringLiteral("<*> x <*> <d"));
  EXPECT_EQ(r.count, 2);
}

}  // namespace
}  // namespace vh
