// Times the grid at the size of the largest returns lists: 256,000 rows of
// six columns filled in one update, sorted by a header click on a text and
// on a number column, then shown and scrolled (offscreen).

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <cstdio>

#include "common/platform/widgets/grid.h"

namespace {

constexpr int kRows = 256000;
constexpr int kCols = 6;

void report(const char *what, QElapsedTimer &timer) {
  std::printf("%-44s %8.1f ms\n", what, double(timer.nsecsElapsed()) / 1e6);
  std::fflush(stdout);
  timer.restart();
}

void clickHeader(vh::Grid &grid, int col) {
  QHeaderView *h = grid.view()->horizontalHeader();
  const QPointF at(h->sectionViewportPosition(col - 1) + h->sectionSize(col - 1) / 2, h->height() / 2);
  const QPointF global = h->viewport()->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, {}, {});
  QApplication::sendEvent(h->viewport(), &press);
  QApplication::sendEvent(h->viewport(), &release);
}

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  vh::Grid grid;
  grid.resize(1000, 700);
  grid.setAllowSorting(true);
  grid.setRowMode(true);
  grid.setMultiSelect(true);
  const char *titles[kCols] = {"Left flank", "Find", "Right flank", "Location", "File name", "Node label"};

  QElapsedTimer timer;
  timer.start();
  grid.BeginUpdate();
  for (int c = 0; c < kCols; ++c) grid.AddCol(QStringLiteral("no%1").arg(c + 1), titles[c], 140);
  grid.setRowCount(kRows);
  for (int r = 1; r <= kRows; ++r) {
    // Scrambled, so the sorts below have real work to do.
    const int key = int((quint64(r) * 2654435761u) % kRows);
    grid.setCellValue(r, 1, QStringLiteral("context left of find %1").arg(key));
    grid.setCellValue(r, 2, QStringLiteral("word%1").arg(key % 977));
    grid.setCellValue(r, 3, QStringLiteral("context right of the find"));
    grid.setCellValue(r, 4, key);
    grid.setCellValue(r, 5, QStringLiteral("text_%1.txt").arg(key % 300));
    grid.setCellValue(r, 6, QStringLiteral("node %1").arg(key % 50));
  }
  grid.setCellCheckVisible(1, 1, true);
  grid.EndUpdate();
  report("fill 256,000 x 6 in one update", timer);

  grid.show();
  QApplication::processEvents();
  grid.grab();
  report("show and first paint", timer);

  clickHeader(grid, 2);
  report("sort by text column (header click)", timer);
  clickHeader(grid, 4);
  report("sort by number column (header click)", timer);
  clickHeader(grid, 4);
  report("sort again, descending", timer);
  grid.grab();
  report("paint after sorting", timer);

  QScrollBar *bar = grid.view()->verticalScrollBar();
  const int steps = 200;
  for (int i = 0; i <= steps; ++i) {
    bar->setValue(int(qint64(bar->maximum()) * i / steps));
    grid.view()->viewport()->repaint();
  }
  report("scroll top to bottom, 200 repainted steps", timer);
  grid.EnsureVisibleRow(kRows / 2);
  grid.view()->viewport()->repaint();
  report("EnsureVisibleRow to the middle and paint", timer);

  grid.BeginUpdate();
  for (int r = 1; r <= kRows; ++r) grid.setRowHeight(r, 40);
  grid.EndUpdate();
  grid.view()->viewport()->repaint();
  report("every row to height 40 in one update", timer);

  grid.BeginUpdate();
  for (int r = kRows; r >= 1; r -= 2) grid.RemoveRow(r);
  grid.EndUpdate();
  report("remove every second row from the end up", timer);
  std::printf("rows left: %d\n", grid.RowCount());
  return 0;
}
