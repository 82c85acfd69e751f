#include "word_processor/core/pages.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_settings.h"

namespace vh::scribe {
namespace {

TEST(Pages, PaperSizesGoByTheirExactNames) {
  const struct {
    const char *name;
    int width, height;
  } cases[] = {{"A4", 11907, 16840},    {"A4_Landscape", 16840, 11907}, {"A5", 8420, 11907},
               {"A5_Landscape", 11907, 8420}, {"B5", 9978, 14174},     {"LETTER", 12240, 15840},
               {"LETTER_Landscape", 15840, 12240}, {"LEGAL", 12240, 20160}};
  for (const auto &c : cases) {
    EXPECT_EQ(paperSizeOf(QLatin1String(c.name)), QSize(c.width, c.height)) << c.name;
  }
  EXPECT_TRUE(paperSizeOf(QStringLiteral("a4")).isEmpty());
  EXPECT_TRUE(paperSizeOf(QString()).isEmpty());
}

TEST(Pages, ThePaperNameSetsTheSizeAndAnUnknownOneLeavesIt) {
  QTemporaryDir dir;
  ResetGlobal(dir.path());
  ScribeSettings &s = G().settings;
  s.set(line::PaperWidth, 1000);
  s.set(line::PaperHeight, 2000);
  s.set(line::PaperName, QStringLiteral("legal"));
  SetPaperSizeFromName();
  EXPECT_EQ(s.number(line::PaperWidth), 1000);
  EXPECT_EQ(s.number(line::PaperHeight), 2000);
  s.set(line::PaperName, QStringLiteral("A5_Landscape"));
  SetPaperSizeFromName();
  EXPECT_EQ(s.number(line::PaperWidth), 11907);
  EXPECT_EQ(s.number(line::PaperHeight), 8420);
}

// The text of every field of the control, in order.
QStringList fieldTexts(TextControl &t) {
  QStringList out;
  for (int id = t.fieldNext(0); id != 0; id = t.fieldNext(id)) {
    t.setFieldCurrent(id);
    out << t.fieldText();
  }
  return out;
}

TEST(Pages, ThePageCountGoesIntoTheFieldsThatShowItWhateverTheirPlace) {
  TextControl t;
  // A footer whose second field is the page number, not the page count.
  t.setRtfSelText("{\\rtf1\\ansi{\\footer Printed {\\field{\\*\\fldinst DATE}{\\fldrslt 1.1.2026}}, page "
                  "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} of {\\field{\\*\\fldinst  NUMPAGES \\\\* MERGEFORMAT}"
                  "{\\fldrslt 1}}\\par}Body text of {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 7}} pages\\par}");
  ASSERT_GT(t.headerFooter(), 0);
  ASSERT_EQ(fieldTexts(t).size(), 4);
  t.setSelStart(3);
  EXPECT_TRUE(UpdatePageCountFields(t, 12));
  // Only the page counts change, in the footer and in the text.
  const QStringList texts = fieldTexts(t);
  EXPECT_EQ(texts[0], QStringLiteral("1.1.2026"));
  EXPECT_EQ(texts[1], QStringLiteral("1"));
  EXPECT_EQ(texts[2], QStringLiteral(" 12"));
  EXPECT_EQ(texts[3], QStringLiteral(" 12"));
  EXPECT_EQ(t.selStart(), 3);
  EXPECT_TRUE(isPageCountField(QStringLiteral(" numpages ")));
  EXPECT_FALSE(isPageCountField(QStringLiteral("PAGE")));
  // A text without header or footer is left alone.
  TextControl plain;
  plain.setText(QStringLiteral("no footer"));
  EXPECT_FALSE(UpdatePageCountFields(plain, 3));
}

}  // namespace
}  // namespace vh::scribe
