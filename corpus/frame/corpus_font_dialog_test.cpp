#include "corpus/frame/corpus_font_dialog.h"

#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {
namespace {

class CorpusFontDialogTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    setFontDialogRunner([this](const QFont &initial, QWidget *) {
      initials << initial;
      return answer;
    });
  }
  void TearDown() override {
    setFontDialogRunner({});
    ProgramFolderTest::TearDown();
  }
  static QFont font(const QString &family, double size, bool bold, bool italic) {
    QFont f(family);
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
  }
  QList<QFont> initials;
  std::optional<QFont> answer;
};

TEST_F(CorpusFontDialogTest, EachAreaOpensOnItsOwnFont) {
  CorpusSettings settings;
  PositionalSettings &l = settings.lines();
  const struct {
    const char *name, *size, *bold;
    QString family;
    int points;
  } areas[] = {
      {"ReturnsListFontName", "ReturnsListFontSize", "ReturnsListFontBold", "Liberation Mono", 11},
      {"TextFontName", "TextFontSize", "TextFontBold", "Liberation Serif", 13},
      {"TreeFontName", "TreeFontSize", "TreeFontBold", "Liberation Sans", 15},
      {"FileListFontName", "FileListFontSize", "FileListFontBold", "Carlito", 17},
      {"DataBaseFontName", "DataBaseFontSize", nullptr, "Caladea", 19},
  };
  for (const auto &a : areas) {
    l.setValue(QString(a.name), a.family);
    l.setValue(QString(a.size), a.points);
    if (a.bold) l.setValue(QString(a.bold), 1);
  }
  for (int area = 1; area <= 5; ++area) {
    const auto &a = areas[area - 1];
    FontDialogState s;
    initials.clear();
    chooseFontWithDialog(s, settings, area);
    ASSERT_EQ(initials.size(), 1);
    EXPECT_EQ(initials[0].family(), a.family) << area;
    EXPECT_EQ(initials[0].pointSize(), a.points) << area;
    // The dBASE grid has no bold preset.
    EXPECT_EQ(initials[0].bold(), area != 5) << area;
  }
  for (int area : {0, 6}) {
    EXPECT_FALSE(fontOfArea(settings, area)) << area;
    initials.clear();
    FontDialogState s;
    chooseFontWithDialog(s, settings, area);
    EXPECT_EQ(initials.size(), 1) << "the dialog still opens, without a preset";
  }
}

TEST_F(CorpusFontDialogTest, ChoiceGivesNameRoundedSizeAndStyleCode) {
  CorpusSettings settings;
  struct Case {
    const char *what;
    std::optional<QFont> answer;
    bool accepted;
    QString name;
    int size, style;
  };
  const Case cases[] = {
      {"plain", font("Liberation Sans", 10, false, false), true, "Liberation Sans", 10, 0},
      {"bold", font("Liberation Sans", 11.5, true, false), true, "Liberation Sans", 12, 1},
      {"bold and italic", font("Liberation Serif", 9.4, true, true), true, "Liberation Serif", 9, 1},
      {"italic alone", font("Carlito", 14, false, true), true, "Carlito", 14, 2},
      {"cancel", std::nullopt, false, "before", 5, 3},
  };
  for (const Case &c : cases) {
    FontDialogState s;
    s.FontDialogAccepted = 7;
    s.ChosenFontName = "before";
    s.ChosenFontSize = 5;
    s.ChosenFontStyle = s.DataBaseFontStyle = 3;
    answer = c.answer;
    EXPECT_EQ(chooseFontWithDialog(s, settings, fontarea::Text), c.accepted) << c.what;
    EXPECT_EQ(s.FontDialogAccepted, c.accepted ? 1 : 7) << c.what;
    EXPECT_EQ(s.ChosenFontName, c.name) << c.what;
    EXPECT_EQ(s.ChosenFontSize, c.size) << c.what;
    EXPECT_EQ(s.ChosenFontStyle, c.style) << c.what;
    EXPECT_EQ(s.DataBaseFontStyle, c.style) << c.what;
  }
}

TEST_F(CorpusFontDialogTest, ReturnsFontWrappersStoreAnAcceptedChoice) {
  struct Case {
    const char *what;
    bool listFont;
    std::optional<QFont> answer;
  };
  const Case cases[] = {
      {"text font chosen", false, font("Carlito", 12, false, true)},
      {"text font cancelled", false, std::nullopt},
      {"list font chosen", true, font("Caladea", 14, true, false)},
      {"list font cancelled", true, std::nullopt},
  };
  for (const Case &c : cases) {
    CorpusSettings settings;
    PositionalSettings &l = settings.lines();
    l.setValue(QString("ReturnsListFontName"), "Old List");
    l.setValue(QString("ReturnsListFontSize"), 8);
    l.setValue(QString("ReturnsTextFontName"), "Old Text");
    const QString prefix = c.listFont ? "ReturnsListFont" : "ReturnsTextFont";
    const QString other = c.listFont ? "ReturnsTextFont" : "ReturnsListFont";
    const QString otherBefore = l.value(other + "Name").toString();
    const QString before = l.value(prefix + "Name").toString();
    const int boldBefore = l.value(prefix + "Bold").toInt();
    answer = c.answer;
    FontDialogState s;
    s.FontDialogAccepted = 1;  // a stale answer must not count
    if (c.listFont)
      chooseReturnsListFont(s, settings);
    else
      chooseReturnsTextFont(s, settings);
    EXPECT_EQ(s.FontDialogAccepted, 0) << c.what;
    if (c.answer) {
      EXPECT_EQ(l.value(prefix + "Name").toString(), c.answer->family()) << c.what;
      EXPECT_EQ(l.value(prefix + "Size").toInt(), c.answer->pointSize()) << c.what;
      EXPECT_EQ(l.value(prefix + "Bold").toInt(), c.answer->bold() ? 1 : 0) << c.what;
    } else {
      EXPECT_EQ(l.value(prefix + "Name").toString(), before) << c.what;
      EXPECT_EQ(l.value(prefix + "Bold").toInt(), boldBefore) << c.what;
    }
    EXPECT_EQ(l.value(other + "Name").toString(), otherBefore) << c.what;
    if (c.listFont) {
      // The returns grid follows the list font, chosen or not.
      EXPECT_EQ(l.value(QString("GridFontName")), l.value(QString("ReturnsListFontName"))) << c.what;
      EXPECT_EQ(l.value(QString("GridFontSize")).toInt(), l.value(QString("ReturnsListFontSize")).toInt()) << c.what;
    } else {
      EXPECT_EQ(l.value(QString("GridFontName")).toString(), "") << c.what;
    }
  }
}

}  // namespace
}  // namespace vh::corpus
