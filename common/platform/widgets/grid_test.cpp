#include "common/platform/widgets/grid.h"

#include <QFontMetrics>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "common/platform/system/units.h"

namespace vh {
namespace {

// A grid of the given size whose cell (r, c) holds the text "r,c".
void fill(Grid &g, int rows, int cols) {
  g.BeginUpdate();
  for (int c = 1; c <= cols; ++c) g.AddCol(QStringLiteral("k%1").arg(c), QStringLiteral("H%1").arg(c), 60);
  g.setRowCount(rows);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) g.setCellValue(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
  g.EndUpdate();
}

QStringList column(const Grid &g, int col) {
  QStringList out;
  for (int r = 1; r <= g.RowCount(); ++r) out << g.CellText(r, col);
  return out;
}

// A shown grid, so that mouse and key events reach it.
struct ShownGrid {
  Grid g;
  ShownGrid(int rows, int cols) {
    fill(g, rows, cols);
    g.resize(400, 300);
    g.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&g));
  }
  QWidget *viewport() { return g.view()->viewport(); }
  QPoint centre(int row, int col) {
    return g.view()->visualRect(g.view()->model()->index(row - 1, col - 1)).center();
  }
};

TEST(GridStructure, ColumnsAndRowsAreNumberedFromOne) {
  Grid g;
  EXPECT_EQ(g.AddCol("no1", "Left flank", 120), 1);
  EXPECT_EQ(g.AddCol("no2", "Find", 80), 2);
  EXPECT_EQ(g.AddRow(), 1);
  EXPECT_EQ(g.AddRow(), 2);
  EXPECT_EQ(g.ColCount(), 2);
  EXPECT_EQ(g.RowCount(), 2);
  EXPECT_EQ(g.ColKey(1), "no1");
  EXPECT_EQ(g.ColHeaderText(2), "Find");
  EXPECT_EQ(g.ColWidth(1), 120);
  EXPECT_EQ(g.view()->horizontalHeader()->sectionSize(0), 120);
  EXPECT_EQ(g.view()->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Find");

  g.setColHeaderText(1, "Context");
  g.setColWidth(2, 33);
  EXPECT_EQ(g.view()->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Context");
  EXPECT_EQ(g.view()->horizontalHeader()->sectionSize(1), 33);

  g.setColCount(4);
  g.setRowCount(5);
  EXPECT_EQ(g.ColCount(), 4);
  EXPECT_EQ(g.RowCount(), 5);
  EXPECT_EQ(g.view()->model()->rowCount(), 5);
  EXPECT_EQ(g.view()->model()->columnCount(), 4);
}

TEST(GridStructure, AutoHeightRowFitsTheTextAndKeepsTheMinimum) {
  Grid g;
  g.AddCol(QStringLiteral("a"), QStringLiteral("A"), 60);
  g.AddRow();
  g.AddRow();
  g.setCellValue(1, 1, QStringLiteral("short"));
  g.setCellValue(2, 1, QStringLiteral("a long item that needs several lines in a narrow column"));
  g.AutoHeightRow(1, 40);
  EXPECT_EQ(g.RowHeight(1), 40);
  g.AutoHeightRow(2, 10);
  EXPECT_GT(g.RowHeight(2), 2 * QFontMetrics(g.CellFont(2, 1)).height());
  g.AutoHeightRow(3, 50);  // no such row: nothing
  EXPECT_EQ(g.RowCount(), 2);
}

TEST(GridStructure, RemovingRowsAndColumnsShiftsTheRest) {
  struct Case { int remove; QStringList left; };
  const Case rowCases[] = {{1, {"2,1", "3,1"}}, {2, {"1,1", "3,1"}}, {3, {"1,1", "2,1"}},
                           {0, {"1,1", "2,1", "3,1"}}, {4, {"1,1", "2,1", "3,1"}}};
  for (const Case &c : rowCases) {
    Grid g;
    fill(g, 3, 2);
    g.setCellCheckVisible(3, 1, true);
    g.RemoveRow(c.remove);
    EXPECT_EQ(column(g, 1), c.left) << c.remove;
    EXPECT_EQ(g.view()->model()->rowCount(), c.left.size());
    // The looks go with their row.
    if (c.left.contains("3,1")) {
      EXPECT_TRUE(g.CellCheckVisible(int(c.left.indexOf("3,1")) + 1, 1)) << c.remove;
    }
  }

  Grid g;
  fill(g, 2, 3);
  g.RemoveCol(2);
  EXPECT_EQ(g.ColCount(), 2);
  EXPECT_EQ(g.ColHeaderText(2), "H3");
  EXPECT_EQ(g.CellText(1, 2), "1,3");
  EXPECT_EQ(g.view()->model()->columnCount(), 2);
}

TEST(GridStructure, RemovalsInsideAnUpdateInAnyOrder) {
  struct Case { QList<int> removals; QStringList left; };
  const Case cases[] = {
      {{6, 4, 2}, {"1,1", "3,1", "5,1"}},       // bottom up, as ticked rows are deleted
      {{1, 1, 1}, {"4,1", "5,1", "6,1"}},       // top down
      {{5, 2, 4}, {"1,1", "3,1", "4,1"}},       // the third reaches past the second
      {{6, 6, 1, 3}, {"2,1", "3,1", "5,1"}},    // 6 is gone by the second call
  };
  for (const Case &c : cases) {
    Grid g;
    fill(g, 6, 2);
    g.setCellBackColor(5, 2, 0x00FF00);
    g.BeginUpdate();
    for (int r : c.removals) g.RemoveRow(r);
    EXPECT_EQ(g.RowCount(), c.left.size());
    EXPECT_EQ(column(g, 1), c.left);  // read before the view hears of it
    g.EndUpdate();
    EXPECT_EQ(column(g, 1), c.left);
    EXPECT_EQ(g.view()->model()->rowCount(), c.left.size());
    const int five = int(c.left.indexOf("5,1")) + 1;
    for (int r = 1; r <= g.RowCount(); ++r) {
      EXPECT_EQ(g.CellBackColor(r, 2) == 0x00FF00, r == five) << r;
      EXPECT_EQ(g.CellText(r, 2), QString(c.left[r - 1]).replace(",1", ",2"));
    }
  }
}

TEST(GridStructure, ClearKeepsColumnsUnlessAsked) {
  Grid g;
  fill(g, 4, 2);
  g.Clear();
  EXPECT_EQ(g.RowCount(), 0);
  EXPECT_EQ(g.ColCount(), 2);
  EXPECT_EQ(g.ColHeaderText(1), "H1");
  EXPECT_EQ(g.AddRow(), 1);
  EXPECT_EQ(g.CellText(1, 1), "");
  g.Clear(true);
  EXPECT_EQ(g.RowCount(), 0);
  EXPECT_EQ(g.ColCount(), 0);
}

TEST(GridCells, ValuesKeepTheirTypeAndShowAsText) {
  struct Case { QVariant value; QString shown; };
  const Case cases[] = {{QVariant(42), "42"},       {QVariant(-7.5), "-7.5"}, {QVariant(0.1), "0.1"},
                        {QVariant("abc"), "abc"},   {QVariant(), ""},         {QVariant(QString()), ""},
                        {QVariant("a\r\nb"), "a\r\nb"}};
  Grid g;
  g.AddCol();
  g.setRowCount(1);
  for (const Case &c : cases) {
    g.setCellValue(1, 1, c.value);
    EXPECT_EQ(g.CellValue(1, 1), c.value) << c.shown.toStdString();
    EXPECT_EQ(g.CellText(1, 1), c.shown);
    EXPECT_EQ(g.view()->model()->data(g.view()->model()->index(0, 0)).toString(), c.shown);
  }
}

TEST(GridCells, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
  Grid g;
  fill(g, 2, 2);
  const QPoint outside[] = {{0, 1}, {1, 0}, {3, 1}, {1, 3}, {-1, -1}};
  for (const QPoint &p : outside) {
    g.setCellValue(p.x(), p.y(), "x");
    g.setCellCheckState(p.x(), p.y(), 1);
    g.setCellSelected(p.x(), p.y(), true);
    EXPECT_FALSE(g.CellValue(p.x(), p.y()).isValid());
    EXPECT_EQ(g.CellCheckState(p.x(), p.y()), 0);
    EXPECT_FALSE(g.CellSelected(p.x(), p.y()));
  }
  EXPECT_EQ(column(g, 1), QStringList({"1,1", "2,1"}));
  EXPECT_EQ(g.RowHeight(3), 0);
  EXPECT_FALSE(g.RowVisible(0));
}

TEST(GridCells, AnIndentMovesTheTextNotTheBackground) {
  Grid g;
  g.AddCol("a", "A");
  g.setColWidth(1, 200);
  g.AddRow();
  g.setCellValue(1, 1, QStringLiteral("MMMM"));
  g.setCellBackColor(1, 1, 0x00FFFF);  // yellow
  g.resize(260, 120);
  g.show();
  auto firstTextColumn = [&] {
    const QImage shot = g.view()->viewport()->grab().toImage();
    const int y = g.view()->visualRect(g.view()->model()->index(0, 0)).center().y();
    for (int x = 0; x < shot.width(); ++x)
      if (qGray(shot.pixel(x, y)) < 100) return x;
    return -1;
  };
  const int plain = firstTextColumn();
  ASSERT_GE(plain, 0);
  g.setCellIndent(1, 1, 10);
  EXPECT_EQ(g.CellIndent(1, 1), 10);
  EXPECT_NEAR(firstTextColumn() - plain, 10, 1);
  const QImage shot = g.view()->viewport()->grab().toImage();
  const QRect cell = g.view()->visualRect(g.view()->model()->index(0, 0));
  EXPECT_EQ(QColor(shot.pixel(cell.left() + 3, cell.center().y())), QColor(Qt::yellow));
  g.setCellIndent(1, 1, -4);  // refused
  EXPECT_EQ(g.CellIndent(1, 1), 10);
}

// Each cell's lines are its own bottom row and right column of pixels,
// whole, in the line colour; the pixels inside keep the cell's colours.
TEST(GridCells, TheGridLinesRunAlongEachCellsBottomRowAndRightColumn) {
  Grid g;
  fill(g, 3, 3);
  g.setGridLineColor(0x0000FF);  // red
  g.resize(300, 160);
  g.show();
  for (int lines : {grid::LinesNone, grid::LinesHorizontal, grid::LinesVertical, grid::LinesBoth}) {
    g.setGridLines(lines);
    const QImage shot = g.view()->viewport()->grab().toImage();
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        const QRect cell = g.view()->visualRect(g.view()->model()->index(row, col));
        ASSERT_TRUE(shot.rect().contains(cell));
        const auto red = [&](int x, int y) { return QColor(shot.pixel(x, y)) == QColor(Qt::red); };
        for (int x = cell.left(); x < cell.right(); ++x)
          EXPECT_EQ(red(x, cell.bottom()), bool(lines & grid::LinesHorizontal))
              << "lines " << lines << " cell " << row << "," << col << " x " << x;
        for (int y = cell.top(); y < cell.bottom(); ++y)
          EXPECT_EQ(red(cell.right(), y), bool(lines & grid::LinesVertical))
              << "lines " << lines << " cell " << row << "," << col << " y " << y;
        EXPECT_EQ(red(cell.right(), cell.bottom()), lines != grid::LinesNone);
        EXPECT_FALSE(red(cell.right() - 1, cell.bottom() - 1));
        EXPECT_FALSE(red(cell.left(), cell.top()));
      }
  }
}

TEST(GridCells, APictureCanStandAboveItsCentredText) {
  Grid g;
  QPixmap red(24, 24);
  red.fill(Qt::red);
  g.SetImageList({QIcon(red)});
  g.AddCol("a", "A", 146);
  g.setDefaultRowHeight(64);
  g.AddRow();
  g.setCellValue(1, 1, QStringLiteral("Caption"));
  g.setCellIcon(1, 1, 1);
  g.resize(200, 120);
  g.show();
  // The red picture's box within the cell.
  auto pictureBox = [&] {
    const QImage shot = g.view()->viewport()->grab().toImage();
    const QRect cell = g.view()->visualRect(g.view()->model()->index(0, 0));
    QRect box;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x)
        if (QColor(shot.pixel(x, y)) == QColor(Qt::red)) box |= QRect(x, y, 1, 1);
    return std::pair(box, cell);
  };
  auto [left, cell] = pictureBox();
  ASSERT_FALSE(left.isNull());
  EXPECT_FALSE(g.IconAboveText());
  EXPECT_LT(left.center().x(), cell.center().x() - 30);
  g.setIconAboveText(true);
  const auto [above, cell2] = pictureBox();
  ASSERT_FALSE(above.isNull());
  EXPECT_NEAR(above.center().x(), cell2.center().x(), 2);
  EXPECT_LT(above.bottom(), cell2.center().y());
}

TEST(GridCells, LooksAreKeptAndShown) {
  Grid g;
  fill(g, 2, 2);
  QAbstractItemModel *m = g.view()->model();
  const QModelIndex cell = m->index(1, 0);  // row 2, column 1

  // Defaults first.
  EXPECT_EQ(g.CellAlignH(2, 1), grid::AlignLeft);
  EXPECT_EQ(g.CellAlignV(2, 1), grid::AlignVCenter);
  EXPECT_EQ(g.CellBackColor(2, 1), g.BackColor());
  EXPECT_EQ(g.CellFont(2, 1), g.Font());
  EXPECT_FALSE(m->data(cell, Qt::CheckStateRole).isValid());
  EXPECT_FALSE(m->flags(cell) & Qt::ItemIsUserCheckable);

  g.setCellCheckVisible(2, 1, true);
  g.setCellCheckState(2, 1, 1);
  EXPECT_TRUE(g.CellCheckVisible(2, 1));
  EXPECT_EQ(g.CellCheckState(2, 1), 1);
  EXPECT_EQ(m->data(cell, Qt::CheckStateRole).toInt(), int(Qt::Checked));
  EXPECT_TRUE(m->flags(cell) & Qt::ItemIsUserCheckable);

  struct Align { int h, v; Qt::Alignment shown; };
  const Align aligns[] = {{grid::AlignLeft, grid::AlignTop, Qt::AlignLeft | Qt::AlignTop},
                          {grid::AlignHCenter, grid::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter},
                          {grid::AlignRight, grid::AlignBottom, Qt::AlignRight | Qt::AlignBottom}};
  for (const Align &a : aligns) {
    g.setCellAlignH(2, 1, a.h);
    g.setCellAlignV(2, 1, a.v);
    EXPECT_EQ(g.CellAlignH(2, 1), a.h);
    EXPECT_EQ(g.CellAlignV(2, 1), a.v);
    EXPECT_EQ(Qt::Alignment(m->data(cell, Qt::TextAlignmentRole).toInt()), a.shown);
  }
  g.setCellAlignH(2, 1, 7);  // not a code: unchanged
  EXPECT_EQ(g.CellAlignH(2, 1), grid::AlignRight);

  g.setCellBackColor(2, 1, 0xF7FFFF);
  g.setCellForeColor(2, 1, 0x0000FF);
  EXPECT_EQ(g.CellBackColor(2, 1), 0xF7FFFF);
  EXPECT_EQ(g.CellForeColor(2, 1), 0x0000FF);
  EXPECT_EQ(m->data(cell, Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0xFF, 0xF7));
  EXPECT_EQ(m->data(cell, Qt::ForegroundRole).value<QBrush>().color(), QColor(0xFF, 0, 0));

  QFont f = g.CellFont(2, 1);
  f.setBold(true);
  f.setStrikeOut(true);
  g.setCellFont(2, 1, f);
  EXPECT_TRUE(g.CellFont(2, 1).bold());
  EXPECT_TRUE(g.CellFont(2, 1).strikeOut());
  EXPECT_TRUE(m->data(cell, Qt::FontRole).value<QFont>().bold());

  g.SetImageList({QIcon(), QIcon()});
  g.setCellIcon(2, 1, 2);
  EXPECT_EQ(g.CellIcon(2, 1), 2);

  // The neighbours are untouched.
  EXPECT_FALSE(g.CellCheckVisible(1, 1));
  EXPECT_EQ(g.CellBackColor(2, 2), g.BackColor());
  EXPECT_FALSE(g.CellFont(1, 1).bold());
  EXPECT_EQ(g.CellIcon(1, 1), 0);
}

TEST(GridCells, GridWideSettings) {
  Grid g;
  g.setBackColor(0xF7FFFF);
  EXPECT_EQ(g.BackColor(), 0xF7FFFF);
  EXPECT_EQ(g.view()->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xF7));

  QFont f("Cambria", 12);
  g.setFont(f);
  EXPECT_EQ(g.Font().pointSize(), 12);
  EXPECT_EQ(g.view()->font().pointSize(), 12);

  for (int lines : {grid::LinesNone, grid::LinesHorizontal, grid::LinesVertical, grid::LinesBoth}) {
    g.setGridLines(lines);
    EXPECT_EQ(g.GridLines(), lines);
  }
  g.setGridLines(9);
  EXPECT_EQ(g.GridLines(), grid::LinesBoth);
  g.setGridLineColor(0xC00000);
  EXPECT_EQ(g.GridLineColor(), 0xC00000);

  g.Header().setVisible(false);
  EXPECT_FALSE(g.Header().Visible());
  g.Header().setVisible(true);
  g.Header().setHeight(31);
  EXPECT_EQ(g.Header().Height(), 31);
  EXPECT_EQ(g.view()->horizontalHeader()->height(), 31);
}

TEST(GridRows, HeightsAndVisibilityReachTheView) {
  Grid g;
  g.setDefaultRowHeight(24);
  fill(g, 3, 1);
  QTableView *v = g.view();
  EXPECT_EQ(g.RowHeight(2), 24);
  EXPECT_EQ(v->rowHeight(1), 24);

  g.setRowHeight(2, 64);
  EXPECT_EQ(g.RowHeight(2), 64);
  EXPECT_EQ(v->rowHeight(1), 64);
  EXPECT_EQ(v->rowHeight(0), 24);

  g.setDefaultRowHeight(30);  // only rows added from now on
  EXPECT_EQ(g.RowHeight(1), 24);
  const int added = g.AddRow();
  EXPECT_EQ(g.RowHeight(added), 30);
  EXPECT_EQ(v->rowHeight(added - 1), 30);

  g.setRowVisible(3, false);
  EXPECT_FALSE(g.RowVisible(3));
  EXPECT_TRUE(v->isRowHidden(2));
  g.setRowVisible(3, true);
  EXPECT_FALSE(v->isRowHidden(2));
  EXPECT_EQ(v->rowHeight(2), 24);

  // Every row the same height inside an update, as the zoom slider does.
  g.BeginUpdate();
  for (int r = 1; r <= g.RowCount(); ++r) g.setRowHeight(r, 40);
  g.EndUpdate();
  for (int r = 0; r < g.RowCount(); ++r) EXPECT_EQ(v->rowHeight(r), 40) << r;
}

TEST(GridUpdate, ViewLearnsOfABatchOnlyAtTheLastEndUpdate) {
  Grid g;
  g.AddCol();
  QAbstractItemModel *m = g.view()->model();
  QSignalSpy inserted(m, &QAbstractItemModel::rowsInserted);
  QSignalSpy resets(m, &QAbstractItemModel::modelReset);
  QSignalSpy changed(m, &QAbstractItemModel::dataChanged);

  g.BeginUpdate();
  g.BeginUpdate();
  for (int i = 0; i < 100; ++i) g.setCellValue(g.AddRow(), 1, i);
  g.setRowHeight(5, 50);
  EXPECT_EQ(g.RowCount(), 100);  // the grid's own count is current
  EXPECT_EQ(m->rowCount(), 0);   // the view's is not
  g.EndUpdate();
  EXPECT_EQ(m->rowCount(), 0);
  EXPECT_FALSE(g.view()->updatesEnabled());
  g.EndUpdate();
  EXPECT_TRUE(g.view()->updatesEnabled());
  EXPECT_EQ(m->rowCount(), 100);
  EXPECT_EQ(inserted.count(), 0);
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(g.view()->rowHeight(4), 50);
  g.EndUpdate();  // unbalanced: harmless
  EXPECT_TRUE(g.view()->updatesEnabled());

  // Values alone changed: one repaint notice, no reset.
  g.BeginUpdate();
  for (int r = 1; r <= 100; ++r) g.setCellValue(r, 1, -r);
  g.EndUpdate();
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(g.CellText(100, 1), "-100");
}

TEST(GridUpdate, LoadRowsReplacesEveryRowWithOneResetAndNothingOfTheOldRows) {
  Grid g;
  fill(g, 3, 3);
  g.setCellCheckVisible(2, 1, true);
  g.setCellCheckState(2, 1, 1);
  g.setCellBackColor(1, 2, 0x0000FF);
  g.setRowHeight(3, 60);
  g.setRowVisible(1, false);
  g.setDefaultRowHeight(24);
  QAbstractItemModel *m = g.view()->model();
  QSignalSpy resets(m, &QAbstractItemModel::modelReset);
  QSignalSpy changed(m, &QAbstractItemModel::dataChanged);
  QSignalSpy inserted(m, &QAbstractItemModel::rowsInserted);

  // A short row leaves its last cells empty, a long one loses what lies
  // past the last column, an empty row is a row.
  const QList<QStringList> rows = {{"a", "b", "c"}, {"d"}, {}, {"e", "f", "g", "past"}, {"", "h", ""}};
  g.LoadRows(rows);
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(inserted.count(), 0);
  ASSERT_EQ(g.RowCount(), 5);
  EXPECT_EQ(m->rowCount(), 5);
  EXPECT_EQ(g.ColCount(), 3);
  EXPECT_EQ(column(g, 1), QStringList({"a", "d", "", "e", ""}));
  EXPECT_EQ(column(g, 2), QStringList({"b", "", "", "f", "h"}));
  EXPECT_EQ(column(g, 3), QStringList({"c", "", "", "g", ""}));
  EXPECT_EQ(g.ColHeaderText(2), "H2");
  // The old rows' ticks, colours, heights and hiding are gone with them.
  for (int r = 1; r <= 5; ++r) {
    EXPECT_FALSE(g.CellCheckVisible(r, 1)) << r;
    EXPECT_EQ(g.CellCheckState(r, 1), 0) << r;
    EXPECT_EQ(g.CellBackColor(r, 2), g.BackColor()) << r;
    EXPECT_EQ(g.RowHeight(r), 24) << r;
    EXPECT_TRUE(g.RowVisible(r)) << r;
    EXPECT_EQ(g.view()->rowHeight(r - 1), 24) << r;
    EXPECT_FALSE(g.view()->isRowHidden(r - 1)) << r;
  }
  // The loaded cells are ordinary cells: they take edits and ticks.
  g.setCellValue(2, 2, QStringLiteral("x"));
  g.setCellCheckVisible(2, 1, true);
  EXPECT_EQ(g.CellText(2, 2), "x");
  EXPECT_TRUE(g.CellCheckVisible(2, 1));

  // Inside an update the view hears of it at the last EndUpdate only.
  changed.clear();
  g.BeginUpdate();
  g.LoadRows(QList<QStringList>(7, QStringList{"z"}));
  EXPECT_EQ(g.RowCount(), 7);
  EXPECT_EQ(m->rowCount(), 5);
  g.EndUpdate();
  EXPECT_EQ(m->rowCount(), 7);
  EXPECT_EQ(resets.count(), 2);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(g.CellText(7, 1), "z");
  EXPECT_EQ(g.CellText(7, 2), "");

  g.LoadRows({});
  EXPECT_EQ(g.RowCount(), 0);
  EXPECT_EQ(m->rowCount(), 0);
  EXPECT_EQ(g.ColCount(), 3);
}

TEST(GridUpdate, RowsRemovedInAnUpdateBeforeALoadLeaveNothingBehind) {
  Grid g;
  fill(g, 6, 2);
  g.BeginUpdate();
  g.RemoveRow(6);
  g.RemoveRow(4);
  g.LoadRows({{"1"}, {"2"}});
  g.EndUpdate();
  EXPECT_EQ(g.RowCount(), 2);
  EXPECT_EQ(column(g, 1), QStringList({"1", "2"}));
  g.AddRow();
  EXPECT_EQ(g.CellText(3, 1), "");
}

TEST(GridUpdate, TheCurrentCellSurvivesABatch) {
  struct Case { const char *what; std::function<void(Grid &)> batch; int curRow; };
  const Case cases[] = {
      {"row heights", [](Grid &g) { for (int r = 1; r <= g.RowCount(); ++r) g.setRowHeight(r, 33); }, 4},
      {"rows added", [](Grid &g) { g.AddRow(); g.AddRow(); }, 4},
      {"a row above removed", [](Grid &g) { g.RemoveRow(6); g.RemoveRow(1); }, 4},
      {"the current row removed", [](Grid &g) { g.setRowCount(3); }, 0},
  };
  for (const Case &c : cases) {
    Grid g;
    fill(g, 6, 2);
    g.setCurRow(4);
    g.setCurCol(2);
    g.BeginUpdate();
    c.batch(g);
    g.EndUpdate();
    EXPECT_EQ(g.CurRow(), c.curRow) << c.what;
  }
  Grid g;
  fill(g, 3, 1);
  g.BeginUpdate();
  g.setRowHeight(2, 44);
  g.setRowVisible(3, false);
  g.EndUpdate();
  EXPECT_EQ(g.view()->rowHeight(1), 44);
  EXPECT_TRUE(g.view()->isRowHidden(2));
}

TEST(GridUpdate, CurrentCellAndSelectionWorkInsideAnUpdate) {
  Grid g;
  g.BeginUpdate();
  g.AddCol();
  g.setRowCount(22);
  g.setCurRow(1);
  g.setCellSelected(1, 1, true);
  g.EndUpdate();
  EXPECT_EQ(g.CurRow(), 1);
  EXPECT_TRUE(g.CellSelected(1, 1));
}

TEST(GridSelection, RowModeAndMultiSelect) {
  struct Case { bool rowMode, multi; QList<QPoint> select; QList<QPoint> selected; QList<QPoint> notSelected; };
  const Case cases[] = {
      {false, false, {{1, 1}, {2, 2}}, {{2, 2}}, {{1, 1}, {2, 1}}},
      {false, true, {{1, 1}, {2, 2}}, {{1, 1}, {2, 2}}, {{1, 2}, {2, 1}}},
      {true, false, {{1, 1}, {3, 2}}, {{3, 1}, {3, 2}, {3, 3}}, {{1, 1}, {1, 3}}},
      {true, true, {{1, 1}, {3, 2}}, {{1, 1}, {1, 3}, {3, 1}, {3, 3}}, {{2, 1}, {2, 2}}},
  };
  for (const Case &c : cases) {
    Grid g;
    fill(g, 3, 3);
    g.setRowMode(c.rowMode);
    g.setMultiSelect(c.multi);
    EXPECT_EQ(g.RowMode(), c.rowMode);
    EXPECT_EQ(g.MultiSelect(), c.multi);
    for (const QPoint &p : c.select) g.setCellSelected(p.x(), p.y(), true);
    for (const QPoint &p : c.selected) EXPECT_TRUE(g.CellSelected(p.x(), p.y())) << c.rowMode << c.multi << p.x() << p.y();
    for (const QPoint &p : c.notSelected) EXPECT_FALSE(g.CellSelected(p.x(), p.y())) << c.rowMode << c.multi << p.x() << p.y();
  }

  Grid g;
  fill(g, 3, 3);
  g.setMultiSelect(true);
  g.setCellSelected(1, 1, true);
  g.setCellSelected(2, 1, true);
  g.setCellSelected(1, 1, false);
  EXPECT_FALSE(g.CellSelected(1, 1));
  EXPECT_TRUE(g.CellSelected(2, 1));
}

TEST(GridSelection, CurrentCellIsSeparateFromSelection) {
  Grid g;
  fill(g, 5, 3);
  EXPECT_EQ(g.CurRow(), 0);
  EXPECT_EQ(g.CurCol(), 0);
  g.setCurRow(4);
  EXPECT_EQ(g.CurRow(), 4);
  EXPECT_EQ(g.CurCol(), 1);
  g.setCurCol(3);
  EXPECT_EQ(g.CurRow(), 4);
  EXPECT_EQ(g.CurCol(), 3);
  EXPECT_FALSE(g.CellSelected(4, 3));
  g.setCurRow(9);  // no such row: stays
  EXPECT_EQ(g.CurRow(), 4);
}

TEST(GridSelection, EnsureVisibleRowScrollsItIntoView) {
  ShownGrid s(2000, 2);
  QTableView *v = s.g.view();
  const QModelIndex far = v->model()->index(1499, 0);
  EXPECT_FALSE(v->viewport()->rect().intersects(v->visualRect(far)));
  s.g.EnsureVisibleRow(1500);
  EXPECT_TRUE(v->viewport()->rect().contains(v->visualRect(far)));
}

// Clicks on the header of column `col` of a shown grid.
void clickHeader(ShownGrid &s, int col) {
  QHeaderView *h = s.g.view()->horizontalHeader();
  const QPoint at(h->sectionViewportPosition(col - 1) + h->sectionSize(col - 1) / 2, h->height() / 2);
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
}

TEST(GridSort, HeaderClickSortsTextsIgnoringCaseAndNumbersByValue) {
  struct Case { QList<QVariant> values; QStringList ascending; };
  const Case cases[] = {
      {{"pear", "Apple", "banana", "apple"}, {"Apple", "apple", "banana", "pear"}},
      {{10, 9, 100, -1.5}, {"-1.5", "9", "10", "100"}},
      // Numbers before texts, empty cells first.
      {{"b", 2, QVariant(), "a", 1}, {"", "1", "2", "a", "b"}},
  };
  for (const Case &c : cases) {
    ShownGrid s(0, 1);
    s.g.setAllowSorting(true);
    s.g.setRowCount(int(c.values.size()));
    for (int r = 1; r <= s.g.RowCount(); ++r) s.g.setCellValue(r, 1, c.values[r - 1]);
    clickHeader(s, 1);
    EXPECT_EQ(column(s.g, 1), c.ascending);
    clickHeader(s, 1);
    QStringList descending = c.ascending;
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(column(s.g, 1), descending);
  }
}

TEST(GridSort, RowsKeepTheirLooksHeightsAndSelection) {
  ShownGrid s(0, 2);
  Grid &g = s.g;
  g.setAllowSorting(true);
  g.setRowMode(true);
  g.setRowCount(3);
  const int keys[] = {30, 10, 20};
  for (int r = 1; r <= 3; ++r) {
    g.setCellValue(r, 1, keys[r - 1]);
    g.setCellValue(r, 2, QStringLiteral("row%1").arg(r));
  }
  g.setCellCheckVisible(1, 1, true);
  g.setCellCheckState(1, 1, 1);
  g.setCellBackColor(1, 2, 0x00FFFF);
  g.setRowHeight(1, 50);
  g.setRowVisible(2, false);
  g.setCellSelected(1, 1, true);
  g.setCurRow(1);

  clickHeader(s, 2);  // by text first, so a second sort really moves rows
  clickHeader(s, 1);
  EXPECT_EQ(column(g, 2), QStringList({"row2", "row3", "row1"}));
  EXPECT_EQ(g.CellCheckState(3, 1), 1);
  EXPECT_TRUE(g.CellCheckVisible(3, 1));
  EXPECT_FALSE(g.CellCheckVisible(1, 1));
  EXPECT_EQ(g.CellBackColor(3, 2), 0x00FFFF);
  EXPECT_EQ(g.RowHeight(3), 50);
  EXPECT_EQ(g.view()->rowHeight(2), 50);
  EXPECT_FALSE(g.RowVisible(1));
  EXPECT_TRUE(g.view()->isRowHidden(0));
  EXPECT_FALSE(g.view()->isRowHidden(2));
  EXPECT_TRUE(g.CellSelected(3, 2));
  EXPECT_EQ(g.CurRow(), 3);
}

TEST(GridSort, WithoutAllowSortingTheClickIsOnlyReported) {
  ShownGrid s(3, 2);
  s.g.setCellValue(1, 2, "z");
  QList<int> clicked;
  QObject::connect(&s.g, &Grid::ColHeaderClick, [&](int col) { clicked << col; });
  clickHeader(s, 2);
  EXPECT_EQ(clicked, QList<int>({2}));
  EXPECT_EQ(column(s.g, 2).first(), "z");

  // A receiver may switch sorting on, and the same click sorts.
  QObject::connect(&s.g, &Grid::ColHeaderClick, [&](int) { s.g.setAllowSorting(true); });
  clickHeader(s, 2);
  EXPECT_EQ(column(s.g, 2).last(), "z");
}

TEST(GridEvents, MouseSignalsNameTheCellUnderThePointer) {
  ShownGrid s(5, 3);
  QList<QList<int>> log;
  QObject::connect(&s.g, &Grid::MouseDown, [&](int b, int sh, int r, int c) { log << QList<int>{1, b, sh, r, c}; });
  QObject::connect(&s.g, &Grid::MouseUp, [&](int b, int sh, int r, int c) { log << QList<int>{2, b, sh, r, c}; });
  QObject::connect(&s.g, &Grid::Click, [&](int r, int c) { log << QList<int>{3, r, c}; });
  QObject::connect(&s.g, &Grid::DblClick, [&](int r, int c) { log << QList<int>{4, r, c}; });

  QTest::mouseClick(s.viewport(), Qt::LeftButton, Qt::ShiftModifier, s.centre(3, 2));
  EXPECT_EQ(log, (QList<QList<int>>{{1, 1, 1, 3, 2}, {2, 1, 1, 3, 2}, {3, 3, 2}}));
  log.clear();

  QTest::mouseClick(s.viewport(), Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, s.centre(2, 3));
  EXPECT_EQ(log, (QList<QList<int>>{{1, 2, 6, 2, 3}, {2, 2, 6, 2, 3}}));  // no Click for the right button
  log.clear();

  const QPoint at = s.centre(4, 1);
  QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, at);
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, s.viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, {});
  QCoreApplication::sendEvent(s.viewport(), &twice);
  QTest::mouseRelease(s.viewport(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(log.contains(QList<int>{4, 4, 1}));
  log.clear();

  // Below the last row: no cell.
  QTest::mouseClick(s.viewport(), Qt::LeftButton, {}, QPoint(5, s.viewport()->height() - 3));
  EXPECT_EQ(log, (QList<QList<int>>{{1, 1, 0, 0, 0}, {2, 1, 0, 0, 0}}));
}

TEST(GridEvents, PointerEnteringAndLeavingCells) {
  ShownGrid s(5, 3);
  QStringList log;
  QObject::connect(&s.g, &Grid::MouseEnter, [&](int r, int c) { log << QStringLiteral("enter %1,%2").arg(r).arg(c); });
  QObject::connect(&s.g, &Grid::MouseLeave, [&](int r, int c) { log << QStringLiteral("leave %1,%2").arg(r).arg(c); });

  QTest::mouseMove(s.viewport(), s.centre(1, 1));
  QTest::mouseMove(s.viewport(), s.centre(1, 1) + QPoint(1, 1));  // same cell: nothing
  QTest::mouseMove(s.viewport(), s.centre(2, 3));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(s.viewport(), &leave);
  EXPECT_EQ(log, QStringList({"enter 1,1", "leave 1,1", "enter 2,3", "leave 2,3"}));
}

TEST(GridEvents, KeyDownGivesVirtualKeyAndModifierMask) {
  struct Case { Qt::Key key; Qt::KeyboardModifiers mods; int vk, shift; };
  const Case cases[] = {
      {Qt::Key_Return, {}, 13, 0},
      {Qt::Key_Space, {}, 32, 0},
      {Qt::Key_Delete, {}, 46, 0},
      {Qt::Key_F4, {}, 115, 0},
      {Qt::Key_F10, Qt::ShiftModifier, 121, 1},
      {Qt::Key_X, Qt::AltModifier, 88, 4},
      {Qt::Key_S, Qt::ControlModifier | Qt::AltModifier, 83, 6},
      {Qt::Key_1, Qt::ControlModifier, 49, 2},
      {Qt::Key_Exclam, Qt::ShiftModifier | Qt::ControlModifier, 49, 3},
      {Qt::Key_Down, {}, 40, 0},
  };
  ShownGrid s(3, 1);
  int gotVk = -1, gotShift = -1;
  QObject::connect(&s.g, &Grid::KeyDown, [&](int &vk, int &shift) {
    gotVk = vk;
    gotShift = shift;
    vk = 0;  // consume, so the grid does nothing of its own
  });
  for (const Case &c : cases) {
    QTest::keyClick(s.g.view(), c.key, c.mods);
    EXPECT_EQ(gotVk, c.vk) << c.key;
    EXPECT_EQ(gotShift, c.shift) << c.key;
  }
}

TEST(GridEvents, AConsumedKeyIsNotHandledByTheGrid) {
  for (bool consume : {false, true}) {
    ShownGrid s(3, 1);
    s.g.setCurRow(1);
    QObject::connect(&s.g, &Grid::KeyDown, [&](int &vk, int &) {
      if (consume) vk = 0;
    });
    QTest::keyClick(s.g.view(), Qt::Key_Down);
    EXPECT_EQ(s.g.CurRow(), consume ? 1 : 2) << consume;
  }
}

// The delegate commits and closes its editor through queued calls.
void settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(GridEvents, CommittedEditsAreReported) {
  ShownGrid s(2, 2);
  Grid &g = s.g;
  g.setCellValue(2, 2, 5);
  QList<QPoint> commits;
  QObject::connect(&g, &Grid::AfterCommitEdit, [&](int r, int c) { commits << QPoint(r, c); });

  QTableView *v = g.view();
  const QModelIndex cell = v->model()->index(1, 1);
  EXPECT_FALSE(v->model()->flags(cell) & Qt::ItemIsEditable);  // not editable yet

  g.setEditable(true);
  EXPECT_TRUE(g.Editable());
  struct Case { QString typed; QVariant stored; };
  const Case cases[] = {{"12", QVariant(12LL)}, {"2.5", QVariant(2.5)}, {"many", QVariant("many")}};
  for (const Case &c : cases) {
    v->setCurrentIndex(cell);
    v->edit(cell);
    auto *editor = v->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(c.typed);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(g.CellValue(2, 2), c.stored) << c.typed.toStdString();
    g.setCellValue(2, 2, 5);  // a number again for the next case
  }
  EXPECT_EQ(commits, QList<QPoint>({{2, 2}, {2, 2}, {2, 2}}));

  // Escape abandons the edit: no report.
  v->edit(cell);
  auto *editor = v->findChild<QLineEdit *>();
  ASSERT_NE(editor, nullptr);
  editor->setText("nope");
  QTest::keyClick(editor, Qt::Key_Escape);
  settle();
  EXPECT_EQ(g.CellValue(2, 2), QVariant(5));
  EXPECT_EQ(commits.size(), 3);
}

TEST(GridEvents, UserResizedColumnWidthIsKept) {
  ShownGrid s(3, 2);
  s.g.view()->horizontalHeader()->resizeSection(1, 140);
  EXPECT_EQ(s.g.ColWidth(2), 140);
  // A rebuild of the view's sections keeps it.
  s.g.BeginUpdate();
  s.g.AddRow();
  s.g.EndUpdate();
  EXPECT_EQ(s.g.view()->horizontalHeader()->sectionSize(1), 140);
  EXPECT_EQ(s.g.ColWidth(1), 60);
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST(GridRows, TheCurrentCellSetWithItsHighlightIsTheOnlyOneHighlighted) {
  Grid g;
  g.AddCol();
  g.AddCol();
  g.setRowCount(3);
  g.setMultiSelect(true);
  g.setCellSelected(1, 1, true);
  g.setCellSelected(2, 2, true);
  g.setCurCell(3, 2);
  EXPECT_EQ(g.CurRow(), 3);
  EXPECT_EQ(g.CurCol(), 2);
  EXPECT_TRUE(g.CellSelected(3, 2));
  EXPECT_FALSE(g.CellSelected(1, 1));
  EXPECT_FALSE(g.CellSelected(2, 2));
  // In row mode the whole row is highlighted; a cell outside the grid changes nothing.
  g.setRowMode(true);
  g.setCurCell(1, 2);
  EXPECT_TRUE(g.CellSelected(1, 1));
  EXPECT_FALSE(g.CellSelected(3, 2));
  g.setCurCell(9, 1);
  EXPECT_EQ(g.CurRow(), 1);
}

TEST(GridRows, SwappedRowsTakeEverythingTheyCarry) {
  Grid g;
  g.AddCol();
  g.AddCol();
  g.setRowCount(3);
  g.setCellValue(1, 1, QStringLiteral("a"));
  g.setCellCheckState(1, 1, 1);
  g.setCellBackColor(1, 2, 255);
  g.setRowHeight(1, 40);
  g.setRowVisible(3, false);
  g.setCellValue(3, 2, QStringLiteral("c"));
  g.SwapRows(1, 3);
  EXPECT_EQ(g.CellText(3, 1), "a");
  EXPECT_EQ(g.CellCheckState(3, 1), 1);
  EXPECT_EQ(g.CellBackColor(3, 2), 255);
  EXPECT_EQ(g.RowHeight(3), 40);
  EXPECT_TRUE(g.RowVisible(3));
  EXPECT_FALSE(g.RowVisible(1));
  EXPECT_EQ(g.CellText(1, 2), "c");
  EXPECT_EQ(g.CellCheckState(1, 1), 0);
  g.SwapRows(1, 9);  // no such row: nothing moves
  EXPECT_EQ(g.CellText(1, 2), "c");
}

TEST(GridRows, FindTextGoesInReadingOrderAlsoThroughALargeTable) {
  Grid g;
  for (int c = 0; c < 10; ++c) g.AddCol();
  g.setRowCount(40000);  // searched in parts side by side
  g.setCellValue(25000, 3, QStringLiteral("the Needle here"));
  g.setCellValue(39000, 1, QStringLiteral("needle"));
  g.setCellValue(5, 10, 42);
  int row = 0, col = 0;
  qsizetype at = -1;
  ASSERT_TRUE(g.FindText(1, 1, QStringLiteral("Needle"), Qt::CaseSensitive, &row, &col, &at));
  EXPECT_EQ(row, 25000);
  EXPECT_EQ(col, 3);
  EXPECT_EQ(at, 4);
  ASSERT_TRUE(g.FindText(25000, 3, QStringLiteral("needle"), Qt::CaseInsensitive, &row, &col, &at));
  EXPECT_EQ(row, 39000);
  // Without regard to case the first letter may differ too; a text that
  // only begins a cell's last letters is no find.
  ASSERT_TRUE(g.FindText(1, 1, QStringLiteral("nEEDLE h"), Qt::CaseInsensitive, &row, &col, &at));
  EXPECT_EQ(row, 25000);
  EXPECT_EQ(at, 4);
  EXPECT_FALSE(g.FindText(1, 1, QStringLiteral("heres"), Qt::CaseSensitive, &row, &col, &at));
  // The rest of the current row comes first; numbers are searched as text.
  ASSERT_TRUE(g.FindText(5, 2, QStringLiteral("42"), Qt::CaseSensitive, &row, &col, &at));
  EXPECT_EQ(row, 5);
  EXPECT_EQ(col, 10);
  EXPECT_FALSE(g.FindText(39000, 1, QStringLiteral("needle"), Qt::CaseSensitive, &row, &col, &at));
  EXPECT_FALSE(g.FindText(1, 1, QString(), Qt::CaseSensitive, &row, &col, &at));
}

}  // namespace
}  // namespace vh

namespace vh {
namespace {

TEST(GridTreeTest, CollapsedRowsHideTheirDeeperRowsAndTheButtonToggles) {
  Grid g;
  g.setColCount(2);
  g.setTreeCol(2);
  const int levels[] = {0, 1, 2, 1, 0, 1};
  for (int l : levels) {
    const int r = g.AddRow();
    g.setRowLevel(r, l);
  }
  g.setRowTreeButton(1, true);
  g.setRowTreeButton(2, true);
  g.setRowExpanded(2, false);
  EXPECT_TRUE(g.RowVisible(2));
  EXPECT_FALSE(g.RowVisible(3));
  EXPECT_TRUE(g.RowVisible(4));
  g.setRowExpanded(1, false);
  for (int r : {2, 3, 4}) EXPECT_FALSE(g.RowVisible(r)) << r;
  EXPECT_TRUE(g.RowVisible(5));
  EXPECT_TRUE(g.RowVisible(6));
  // Opening the top row again keeps the closed row's own rows hidden.
  g.setRowExpanded(1, true);
  EXPECT_TRUE(g.RowVisible(2));
  EXPECT_FALSE(g.RowVisible(3));
  // The levels move with their rows.
  g.SwapRows(1, 5);
  EXPECT_EQ(g.RowLevel(1), 0);
  EXPECT_EQ(g.RowLevel(3), 2);
  EXPECT_TRUE(g.RowTreeButton(5));
}

TEST(GridTreeTest, AClickOnTheButtonOpensAndClosesTheRow) {
  Grid g;
  g.resize(300, 200);
  g.setColCount(2);
  g.setTreeCol(2);
  for (int l : {0, 1}) g.setRowLevel(g.AddRow(), l);
  g.setRowTreeButton(1, true);
  g.show();
  QTableView *v = g.view();
  const QRect cell = v->visualRect(v->model()->index(0, 1));
  const QPoint at(cell.left() + 2 + g.TreeButtonSize() / 2, cell.center().y());
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
  EXPECT_FALSE(g.RowExpanded(1));
  EXPECT_FALSE(g.RowVisible(2));
  QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(g.RowVisible(2));
}

}  // namespace
}  // namespace vh
