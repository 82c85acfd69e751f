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

QImage paintedBy(const QStyleOptionViewItem &option, bool oneLayout) {
  QImage image(option.rect.size() + QSize(4, 4), QImage::Format_ARGB32);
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
            for (int variant = 0; variant < 3; ++variant) {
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
              }
              option.fontMetrics = QFontMetrics(option.font);
              ASSERT_EQ(paintedBy(option, true), paintedBy(option, false))
                  << text.toStdString() << " align " << int(h | v) << " " << size.width() << "x" << size.height()
                  << " state " << int(state) << " variant " << variant;
              ++compared;
            }
  EXPECT_EQ(compared, 6 * 4 * 3 * 5 * 6 * 3);
}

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
// texts without a Latin letter, every vertical placement.
TEST(GridCellText, ALongCutTextPaintsTheStylesPixels) {
  QTableView view;
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_TRUE(fusion);
  view.setStyle(fusion.get());
  const QString words = QStringLiteral("harbour lantern ferry tide gull rope net quay anchor");
  const QString wordsSp = words + QLatin1Char(' '), spWords = QLatin1Char(' ') + words;
  const QString smile = QString::fromUtf8("\xf0\x9f\x98\x80");
  const QString hebrew = QStringLiteral("שלום");
  QFont liberation(QStringLiteral("Liberation Sans"), 11);
  QFont big = view.font();
  big.setBold(true);
  big.setPointSize(15);
  const QFont fonts[] = {view.font(), liberation, big};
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
  int compared = 0;
  for (const auto &t : texts)
    for (const QFont &font : fonts)
      for (int width : {12, 40, 60, 150, 420})
        for (int height : {9, 22, 40})
          for (Qt::Alignment v : vertical)
            for (QStyle::State state : states) {
              QStyleOptionViewItem option;
              option.initFrom(&view);
              option.widget = &view;
              option.showDecorationSelected = true;
              option.rect = QRect(0, 0, width, height);
              option.text = t.text;
              option.features = QStyleOptionViewItem::HasDisplay;
              option.textElideMode = Qt::ElideRight;
              option.displayAlignment = Qt::AlignLeft | v;
              option.state = state;
              option.font = font;
              option.fontMetrics = QFontMetrics(font);
              grid::shortenLongCellText(&option);
              ASSERT_EQ(paintedBy(option, true), paintedBy(option, false))
                  << t.name << " " << font.family().toStdString() << " " << font.pointSize() << " " << width << "x"
                  << height << " align " << int(v) << " state " << int(state);
              ++compared;
            }
  EXPECT_EQ(compared, 15 * 3 * 5 * 3 * 3 * 2);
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
