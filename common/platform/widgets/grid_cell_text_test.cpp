#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWidget>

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

}  // namespace
}  // namespace vh
