// Numbered text fields: labels split at their number, markers found outside
// fields, renumbering that stops at a stray marker, the next label.

#include <gtest/gtest.h>

#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/field_markers.h"

namespace vh {
namespace {

// A text whose "{...}" runs become text fields with the run's inside as
// label: "a {[3]} b" is "a [3] b" with one field.
struct Fielded {
  TextControl text;
  explicit Fielded(const QString &pattern) {
    QString plain;
    QList<QPair<int, QString>> fields;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
      if (pattern.at(i) == QLatin1Char('{')) {
        const qsizetype end = pattern.indexOf(QLatin1Char('}'), i);
        fields.push_back({int(plain.size()), pattern.mid(i + 1, end - i - 1)});
        plain += QString(end - i - 1, QLatin1Char('x'));
        i = end;
      } else {
        plain += pattern.at(i);
      }
    }
    text.setText(plain);
    for (const auto &[at, label] : fields) {
      text.setSelStart(at);
      text.setSelLength(int(label.size()));
      text.setSelText(QString());
      text.fieldInsert(label);
    }
  }
  QStringList labels() {
    QStringList out;
    for (int id = text.fieldNext(0); id; id = text.fieldNext(id)) {
      text.setFieldCurrent(id);
      out << text.fieldText();
    }
    return out;
  }
};

TEST(FieldMarkers, LabelsSplitAtTheirFirstNumber) {
  const struct {
    const char *label;
    bool split;
    const char *start, *end;
    int number;
  } cases[] = {
      {"[12]", true, "[", "]", 12}, {"Note 3.", true, "Note ", ".", 3}, {"7", true, "", "", 7},
      {"(a)", false, "", "", 0},    {"", false, "", "", 0},           {"[1]2", true, "[", "]2", 1},
      {"\u00b3 [4]", true, "\u00b3 [", "]", 4},  // a superscript three is no digit here
  };
  for (const auto &c : cases) {
    FieldLabelParts parts;
    EXPECT_EQ(splitFieldLabel(QString::fromUtf8(c.label), &parts), c.split) << c.label;
    if (!c.split) continue;
    EXPECT_EQ(parts.start, QString::fromUtf8(c.start)) << c.label;
    EXPECT_EQ(parts.end, QString::fromUtf8(c.end)) << c.label;
    EXPECT_EQ(parts.number, c.number) << c.label;
  }
}

TEST(FieldMarkers, MarkersOutsideFieldsAreFoundStartFirst) {
  const struct {
    const char *pattern;
    int at;
    bool end;
  } cases[] = {
      {"a {[1]} b {[2]} c", -1, false},
      {"a {[1]} b [ c ] d", 8, false},
      {"a {[1]} b ] c", 8, true},
      {"[x {[1]}", 0, false},
      {"{[1]}{[2]}]", 6, true},
  };
  for (const auto &c : cases) {
    Fielded f(QString::fromLatin1(c.pattern));
    f.text.setSelStart(1);
    bool end = false;
    EXPECT_EQ(markerOutsideField(f.text, QStringLiteral("["), QStringLiteral("]"), &end), c.at) << c.pattern;
    if (c.at >= 0) {
      EXPECT_EQ(end, c.end) << c.pattern;
    }
    EXPECT_EQ(f.text.selStart(), 1) << c.pattern;
  }
}

TEST(FieldMarkers, RenumberingCountsInTextOrderAndStopsAtAStrayStartMarker) {
  const struct {
    const char *pattern;
    QStringList labels;
    int renumbered, stoppedAt;
  } cases[] = {
      {"a {[3]} b {[7]} c {[9]}", {"[1]", "[2]", "[3]"}, 3, -1},
      {"{[3]}{[10]}{[2]}", {"[1]", "[2]", "[3]"}, 3, -1},
      {"a {[3]} b [ c {[9]}", {"[1]", "[9]"}, 1, 8},
      {"no fields [ at all", {}, 0, 10},
      {"a {[5]} and {(6)}", {"[1]", "(6)"}, 1, -1},
  };
  for (const auto &c : cases) {
    Fielded f(QString::fromLatin1(c.pattern));
    const FieldRenumbering r = renumberTextFields(f.text, QStringLiteral("["), QStringLiteral("]"), false);
    EXPECT_EQ(f.labels(), c.labels) << c.pattern;
    EXPECT_EQ(r.renumbered, c.renumbered) << c.pattern;
    EXPECT_EQ(r.stoppedAt, c.stoppedAt) << c.pattern;
  }
  // An empty start marker would match everywhere: nothing is done.
  Fielded f(QStringLiteral("a {12} b"));
  const FieldRenumbering r = renumberTextFields(f.text, QString(), QString(), false);
  EXPECT_EQ(r.renumbered, 0);
  EXPECT_EQ(f.labels(), QStringList({"12"}));
}

TEST(FieldMarkers, TheNextLabelFollowsTheLastTextFieldBeforeThePlace) {
  const struct {
    const char *pattern;
    int position;
    const char *label;
  } cases[] = {
      {"a {[1]} b {[2]} c", 17, "[3]"},
      {"a {[1]} b {[2]} c", 5, "[2]"},
      {"a {[1]} b {[2]} c", 0, ""},
      {"a {[0]} b", 9, ""},
      {"a {note} b", 9, ""},
  };
  for (const auto &c : cases) {
    Fielded f(QString::fromLatin1(c.pattern));
    EXPECT_EQ(nextFieldLabel(f.text, c.position, QStringLiteral("["), QStringLiteral("]")), QString::fromLatin1(c.label))
        << c.pattern << " at " << c.position;
  }
}

}  // namespace
}  // namespace vh
