#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QTextLayout>
#include <QWidget>
#include <memory>

#include "common/platform/widgets/grid.h"

namespace vh {
namespace {

QImage painted(const QStyleOptionViewItem &option, const QWidget &widget) {
  QImage image(option.rect.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  widget.style()->drawControl(QStyle::CE_ItemViewItem, &option, &painter, &widget);
  return image;
}

// A long text is painted from its beginning only, and looks as it does
// painted whole: cut at the same place, "..." after it.
TEST(GridCellText, ALongTextPaintsAsTheWholeTextDoes) {
  QWidget widget;
  const QString smile = QString::fromUtf8("\xf0\x9f\x98\x80");
  const struct {
    const char *name;
    QString text;
  } texts[] = {
      {"words", QStringLiteral("harbour lantern ferry tide gull rope net quay ").repeated(60)},
      {"accents", QStringLiteral("café crème brûlée à la carte ").repeated(80)},
      {"narrow letters", QStringLiteral("il.,|i ").repeated(400)},
      {"wide letters", QStringLiteral("WMWMWM ").repeated(300)},
      {"ideographs", QStringLiteral("港口灯笼渡轮潮汐").repeated(200)},
      {"right to left", QStringLiteral("שלום עולם ").repeated(200)},
      {"pairs", QString(smile + QStringLiteral("a")).repeated(500)},
      {"a line break further on", QStringLiteral("x").repeated(3000) + QStringLiteral("\r\nsecond")},
  };
  for (const auto &t : texts)
    for (int width : {12, 60, 150, 420}) {
      QStyleOptionViewItem whole;
      whole.initFrom(&widget);
      whole.rect = QRect(0, 0, width, 22);
      whole.text = t.text;
      whole.features = QStyleOptionViewItem::HasDisplay;
      whole.textElideMode = Qt::ElideRight;
      whole.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
      whole.font = widget.font();
      whole.fontMetrics = QFontMetrics(whole.font);
      QStyleOptionViewItem cut = whole;
      grid::shortenLongCellText(&cut);
      EXPECT_TRUE(t.text.startsWith(cut.text)) << t.name << " " << width;
      EXPECT_EQ(painted(cut, widget), painted(whole, widget)) << t.name << " " << width;
    }
  // A text that is short or wrapped is left as it is.
  QStyleOptionViewItem option;
  option.initFrom(&widget);
  option.rect = QRect(0, 0, 150, 22);
  option.textElideMode = Qt::ElideRight;
  option.font = widget.font();
  option.text = QStringLiteral("x").repeated(5000);
  grid::shortenLongCellText(&option);
  EXPECT_LT(option.text.size(), 5000);
  option.text = QStringLiteral("short");
  grid::shortenLongCellText(&option);
  EXPECT_EQ(option.text, "short");
  // A line break far beyond the shown beginning: the lines after it show
  // in a row tall enough, so nothing is cut.
  const QString twoLines = QStringLiteral("x").repeated(3000) + QStringLiteral("\n") + QStringLiteral("y").repeated(3000);
  option.text = twoLines;
  grid::shortenLongCellText(&option);
  EXPECT_EQ(option.text, twoLines);
  option.features = QStyleOptionViewItem::WrapText;
  option.text = QStringLiteral("x").repeated(5000);
  grid::shortenLongCellText(&option);
  EXPECT_EQ(option.text.size(), 5000);
}

QImage paintedBy(const QStyleOptionViewItem &option, bool oneLayout, qreal pixelRatio = 1) {
  QImage image((option.rect.size() + QSize(4, 4)) * pixelRatio, QImage::Format_ARGB32);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::white);
  QPainter painter(&image);
  QStyleOptionViewItem moved = option;
  moved.rect.translate(2, 2);
  if (oneLayout) grid::paintCell(&painter, moved);
  else moved.widget->style()->drawControl(QStyle::CE_ItemViewItem, &moved, &painter, moved.widget);
  return image;
}

// A one-line cell painted from one layout has the style's own pixels:
// alignments, cut texts, selection, focus frame, colours, fonts, both
// directions, cells too narrow or too low for their text.
TEST(GridCellText, OneLayoutPaintsTheStylesPixels) {
  QTableView view;
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_TRUE(fusion);
  view.setStyle(fusion.get());
  const QString texts[] = {
      QStringLiteral("harbour 12"),
      QStringLiteral("lantern ferry tide gull rope net quay anchor keel mast sail"),
      QStringLiteral("café crème brûlée"),
      QStringLiteral("שלום עולם"),
      QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"),
      QStringLiteral("x"),
  };
  const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
  const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  const QSize sizes[] = {{120, 22}, {40, 22}, {4, 22}, {200, 9}, {90, 40}};
  const QStyle::State states[] = {
      QStyle::State_Enabled | QStyle::State_Active,
      QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected,
      QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus,
      QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected | QStyle::State_HasFocus,
      QStyle::State_Enabled | QStyle::State_Selected,
      QStyle::State_Enabled | QStyle::State_Active | QStyle::State_MouseOver,
      QStyle::State_None,
  };
  QFont bold = view.font();
  bold.setBold(true);
  bold.setPointSize(14);
  int compared = 0;
  for (const QString &text : texts)
    for (Qt::Alignment h : horizontal)
      for (Qt::Alignment v : vertical)
        for (QSize size : sizes)
          for (QStyle::State state : states)
            for (int variant = 0; variant < 4; ++variant) {
              QStyleOptionViewItem option;
              option.initFrom(&view);
              option.widget = &view;
              option.showDecorationSelected = true;
              option.rect = QRect(QPoint(0, 0), size);
              option.text = text;
              option.features = QStyleOptionViewItem::HasDisplay;
              option.textElideMode = Qt::ElideRight;
              option.displayAlignment = h | v;
              option.state = state;
              option.font = view.font();
              if (variant == 1) {
                option.font = bold;
                option.backgroundBrush = QColor(0xFF, 0xF0, 0xC0);
                option.palette.setColor(QPalette::Text, QColor(0x80, 0x00, 0x20));
                option.textElideMode = Qt::ElideMiddle;
              } else if (variant == 2) {
                option.direction = Qt::RightToLeft;
                option.textElideMode = Qt::ElideLeft;
              } else if (variant == 3) {
                option.features |= QStyleOptionViewItem::Alternate;
              }
              option.fontMetrics = QFontMetrics(option.font);
              ASSERT_EQ(paintedBy(option, true), paintedBy(option, false))
                  << text.toStdString() << " align " << int(h | v) << " " << size.width() << "x" << size.height()
                  << " state " << int(state) << " variant " << variant;
              ++compared;
            }
  EXPECT_EQ(compared, 6 * 4 * 3 * 5 * 7 * 4);
}

// A table view under Fusion, the style whose item painting the one-layout
// painting follows.
struct FusionTable {
  QTableView view;
  std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))};
  FusionTable() {
    if (fusion) view.setStyle(fusion.get());
  }
};

const QString kWords = QStringLiteral("harbour lantern ferry tide gull rope net quay anchor");
// A character of a fallback face.
const QString kSmile = QStringLiteral("\U0001F600");

double lineHeight(const QString &text, const QFont &font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  return layout.boundingRect().height();
}

// A long text, shortened as the grid's delegate shortens it, keeps the
// style's pixels where only its cut is laid out: characters of a fallback
// face before the cut, after it or beyond the shortened beginning (which
// make the line taller), trailing spaces, characters Qt draws specially,
// texts without a Latin letter (digits, dates, amounts), every placement,
// italic, underlined and struck-out fonts, pixel ratio 2.
TEST(GridCellText, ALongCutTextPaintsTheStylesPixels) {
  FusionTable table;
  ASSERT_TRUE(table.fusion);
  QTableView &view = table.view;
  const QString &words = kWords, &smile = kSmile;
  const QString wordsSp = words + QLatin1Char(' '), spWords = QLatin1Char(' ') + words;
  const QString hebrew = QStringLiteral("שלום");
  QFont liberation(QStringLiteral("Liberation Sans"), 11);
  QFont big = view.font();
  big.setBold(true);
  big.setPointSize(15);
  QFont serif(QStringLiteral("Liberation Serif"), 10);
  serif.setItalic(true);
  serif.setUnderline(true);
  serif.setStrikeOut(true);
  const QFont fonts[] = {view.font(), liberation, big, serif};
  // The fallback face changes the line's height, so a placement taken
  // from the wrong line would show.
  bool taller = false;
  for (const QFont &f : fonts) taller |= lineHeight(words + smile, f) != lineHeight(words, f);
  ASSERT_TRUE(taller);
  const struct {
    const char *name;
    QString text;
  } texts[] = {
      {"words", wordsSp.repeated(12) + words},
      {"accents and signs", QStringLiteral("café crème brûlée à la carte ±½ © ").repeated(20) + QStringLiteral("fin")},
      {"trailing spaces", wordsSp.repeated(12) + QStringLiteral("    ")},
      {"a word then spaces", QStringLiteral("harbour") + QString(400, QLatin1Char(' '))},
      {"a word, spaces, a word", QStringLiteral("harbour") + QString(400, QLatin1Char(' ')) + QStringLiteral("x")},
      {"fallback first", smile + wordsSp.repeated(12) + words},
      {"fallback shown", QStringLiteral("ab ") + smile + spWords.repeated(12)},
      {"fallback after the cut", words + QLatin1Char(' ') + smile + spWords.repeated(12)},
      {"fallback far on", wordsSp.repeated(4) + smile + spWords.repeated(12)},
      {"fallback at the end", wordsSp.repeated(12) + smile},
      {"right to left after the cut", words + QLatin1Char(' ') + hebrew + spWords.repeated(12)},
      {"digits only", QStringLiteral("1234567890 ").repeated(40) + QStringLiteral("1")},
      {"dates", QStringLiteral("21.12.2026 1999-01-31 ").repeated(20) + QStringLiteral("07/04/1776")},
      {"amounts", QStringLiteral("-1.234.567,89 +0.05 $12 ").repeated(20) + QStringLiteral("100%")},
      {"a code, letters past the cut", QStringLiteral("000-111-222-333-444-555-").repeated(10) + QStringLiteral("ABC")},
      {"signs, then a letter far on", QStringLiteral("12,34 ").repeated(60) + QStringLiteral("x")},
      {"no-break spaces and soft hyphens",
       QStringLiteral("har\u00ADbour\u00A0lantern ferry\u00A0tide ").repeated(20) + QStringLiteral("end")},
      {"a tab", words + QLatin1Char('\t') + wordsSp.repeated(12) + QStringLiteral("end")},
  };
  const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  const QStyle::State states[] = {
      QStyle::State_Enabled | QStyle::State_Active,
      QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected | QStyle::State_HasFocus,
  };
  const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  int compared = 0, alone = 0;
  for (const auto &t : texts)
    for (const QFont &font : fonts)
      for (int width : {12, 40, 60, 150, 420})
        for (int height : {9, 22, 40})
          for (Qt::Alignment h : horizontal)
            for (Qt::Alignment v : vertical)
              for (QStyle::State state : states)
                for (qreal ratio : {1.0, 2.0}) {
                  // Pixel ratio 2, which places the glyphs on a finer grid,
                  // is compared once a cell (centred, not selected): that
                  // keeps the test short.
                  if (ratio == 2.0 && (v != Qt::AlignVCenter || state != states[0])) continue;
                  QStyleOptionViewItem option;
                  option.initFrom(&view);
                  option.widget = &view;
                  option.showDecorationSelected = true;
                  option.rect = QRect(0, 0, width, height);
                  option.text = t.text;
                  option.features = QStyleOptionViewItem::HasDisplay;
                  option.textElideMode = Qt::ElideRight;
                  option.displayAlignment = h | v;
                  option.state = state;
                  option.font = font;
                  option.fontMetrics = QFontMetrics(font);
                  grid::shortenLongCellText(&option);
                  alone += grid::cutIsLaidOutAlone(option);
                  ASSERT_EQ(paintedBy(option, true, ratio), paintedBy(option, false, ratio))
                      << t.name << " " << font.family().toStdString() << " " << font.pointSize() << " " << width << "x"
                      << height << " align " << int(h | v) << " state " << int(state) << " ratio " << ratio;
                  ++compared;
                }
  EXPECT_EQ(compared, 18 * 4 * 5 * 3 * 3 * (3 * 2 + 1));
  // The comparisons above are worth something only if the cut alone was
  // painted in a good part of them.
  EXPECT_GT(alone, compared / 4);
}

// Which texts have only their cut laid out: those too long for their cell
// whose characters and "..." one face draws; not those that fit (not even
// nearly filling their cell), nor those a fallback face, another script,
// a tab or another direction or cut takes part in.
TEST(GridCellText, OnlyTheTextsThatLookTheSameHaveTheirCutLaidOutAlone) {
  FusionTable table;
  ASSERT_TRUE(table.fusion);
  QTableView &view = table.view;
  const QString &words = kWords, &smile = kSmile;
  QFont bold = view.font();
  bold.setBold(true);
  const QFont fonts[] = {view.font(), QFont(QStringLiteral("Liberation Sans"), 9), bold,
                         QFont(QStringLiteral("DejaVu Sans Mono"), 10)};
  const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
  for (const QFont &font : fonts) {
    const QFontMetrics metrics(font);
    const int fitting = metrics.horizontalAdvance(words);
    const struct {
      const char *name;
      QString text;
      int width;
      Qt::LayoutDirection direction = Qt::LeftToRight;
      Qt::TextElideMode elide = Qt::ElideRight;
      bool alone;
    } cases[] = {
        {"words", words, 150, Qt::LeftToRight, Qt::ElideRight, true},
        {"digits", QStringLiteral("1234567890").repeated(3), 60, Qt::LeftToRight, Qt::ElideRight, true},
        {"dates", QStringLiteral("21.12.2026 1999-01-31"), 60, Qt::LeftToRight, Qt::ElideRight, true},
        {"accents", QStringLiteral("café crème brûlée à la carte"), 60, Qt::LeftToRight, Qt::ElideRight, true},
        {"a short text", QStringLiteral("harbour 12"), 150, Qt::LeftToRight, Qt::ElideRight, false},
        {"a text filling nine tenths", words, fitting * 10 / 9 + margins + 1, Qt::LeftToRight, Qt::ElideRight,
         false},
        {"a text just too long", words, fitting * 9 / 10 + margins, Qt::LeftToRight, Qt::ElideRight, true},
        {"a fallback character", words + smile, 150, Qt::LeftToRight, Qt::ElideRight, false},
        {"a fallback character after the cut", words + QLatin1Char(' ') + smile, 60, Qt::LeftToRight,
         Qt::ElideRight, false},
        {"Hebrew after the cut", words + QStringLiteral(" שלום"), 60, Qt::LeftToRight, Qt::ElideRight, false},
        {"a tab", QStringLiteral("harbour\tlantern ferry tide"), 60, Qt::LeftToRight, Qt::ElideRight, false},
        {"a no-break space", QStringLiteral("harbour\u00A0lantern ferry tide"), 60, Qt::LeftToRight,
         Qt::ElideRight, false},
        {"a trailing space", words + QLatin1Char(' '), 60, Qt::LeftToRight, Qt::ElideRight, false},
        {"right to left", words, 60, Qt::RightToLeft, Qt::ElideLeft, false},
        {"cut in the middle", words, 60, Qt::LeftToRight, Qt::ElideMiddle, false},
    };
    for (const auto &c : cases) {
      QStyleOptionViewItem option;
      option.initFrom(&view);
      option.widget = &view;
      option.showDecorationSelected = true;
      option.rect = QRect(0, 0, c.width, 22);
      option.text = c.text;
      option.features = QStyleOptionViewItem::HasDisplay;
      option.textElideMode = c.elide;
      option.direction = c.direction;
      option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
      option.state = QStyle::State_Enabled | QStyle::State_Active;
      option.font = font;
      option.fontMetrics = metrics;
      EXPECT_EQ(grid::cutIsLaidOutAlone(option), c.alone) << c.name << " " << font.family().toStdString();
      EXPECT_EQ(paintedBy(option, true), paintedBy(option, false)) << c.name << " " << font.family().toStdString();
    }
  }
}

// A shown grid painted through its own delegate looks as the styled item
// delegate paints it: texts in their cells' alignments, colours and
// fonts, a long text cut, the selected cells and the current one.
TEST(GridCellText, TheGridPaintsAsTheStyledDelegateDoes) {
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  Grid g;
  g.setStyle(fusion.get());
  g.view()->setStyle(fusion.get());
  g.setGridLines(grid::LinesNone);
  g.setMultiSelect(true);
  g.BeginUpdate();
  for (int c = 1; c <= 4; ++c) g.AddCol(QStringLiteral("k%1").arg(c), QStringLiteral("H%1").arg(c), 90);
  g.setRowCount(12);
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 4; ++c)
      g.setCellValue(r, c, r % 4 == 0 ? QStringLiteral("a long text of row %1 that the cell cuts").arg(r)
                                      : QStringLiteral("%1,%2").arg(r).arg(c));
  g.EndUpdate();
  for (int r = 1; r <= 12; ++r) {
    g.setCellAlignH(r, 2, grid::AlignHCenter);
    g.setCellAlignH(r, 3, grid::AlignRight);
    g.setCellAlignV(r, 3, r % 3);
  }
  g.setRowHeight(5, 40);
  g.setCellForeColor(2, 1, 0x0000C0);
  g.setCellBackColor(3, 2, 0xC0FFFF);
  QFont italic = g.font();
  italic.setItalic(true);
  g.setCellFont(6, 4, italic);
  g.resize(420, 300);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  g.activateWindow();
  g.view()->setFocus();
  g.setCurCell(4, 2);
  g.setCellSelected(7, 3, true);
  g.setCellSelected(8, 3, true);
  QApplication::processEvents();
  EXPECT_TRUE(g.view()->hasFocus());  // so the current cell shows its focus frame
  const QImage ours = g.view()->viewport()->grab().toImage();
  g.view()->setItemDelegate(new QStyledItemDelegate(g.view()));
  const QImage styled = g.view()->viewport()->grab().toImage();
  ASSERT_FALSE(ours.isNull());
  EXPECT_EQ(ours, styled);
}

}  // namespace
}  // namespace vh
