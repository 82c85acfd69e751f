#pragma once
// The side bars' command grids (the word processor's and the HTML
// editor's main windows): one column of captioned rows, each running a
// command.  A double click, Space or Enter runs the current row; Ctrl+Alt+S
// and Alt+X switch the focus between the grid and the active document; the
// row under the pointer is black on the light hover colour, with the hand
// pointer.

#include <QBrush>
#include <QTableWidget>
#include <functional>

namespace vh {

// A command grid's row under the pointer (-1: the pointer left): the row
// left takes `restore` (empty brushes: the grid's own colours), the row
// entered black on the light hover colour, the grid the hand pointer.
void HoverCommandRow(QTableWidget *grid, int &hovered, int row, const QBrush &restoreBack = QBrush(),
                     const QBrush &restoreFore = QBrush());

class CommandGrid : public QTableWidget {
 public:
  explicit CommandGrid(QWidget *parent = nullptr);
  // Rows counted from 1.
  std::function<void(int row)> onRun;
  std::function<void()> onFocusSwitch;
  // The colours a row takes back when the pointer leaves it.
  QBrush restoreBack, restoreFore;
  // Runs the row's command, then makes the row that was current before it
  // current again.
  void runRow(int row);
  int hoveredRow() const { return hovered_; }
  // Each row's picture above its caption, both centred.
  void setIconAboveText(bool above);

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  bool event(QEvent *event) override;
  void leaveEvent(QEvent *event) override;
  bool viewportEvent(QEvent *event) override;

 private:
  int hovered_ = -1;
};

}  // namespace vh
