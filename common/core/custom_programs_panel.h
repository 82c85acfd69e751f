#pragma once
// frmCustomPrograms: the custom program list as two side-by-side grids of
// large buttons (the program's icon, its name); a double click, Enter or
// the program's own command starts the row's program in its start-up
// folder.  The grids show the list up to its last named row, blank rows
// blank; grid 1 takes the extra row.  A program adds its commands (menu
// bar, buttons) above the grids through the options.  Place and size, and
// each grid's current row, are kept by the roles of customlistrole.

#include <QDialog>
#include <functional>

#include "common/core/custom_program_list.h"
#include "common/platform/system/modal_driver.h"

class QVBoxLayout;

namespace vh {

class Grid;

class frmCustomPrograms : public QDialog, public ModalDriver<frmCustomPrograms> {
 public:
  struct Options {
    // Builds the program's commands into the area above the grids.
    std::function<void(frmCustomPrograms &, QVBoxLayout *area)> buildCommands;
    // The program's cannot-locate box (the suite's when empty).
    std::function<void(const QString &path)> cannotLocate;
    // The hover cursor's file ("" for the pointing hand).
    QString handCursorFile;
    // The grids hold as many rows as the list has named entries, the
    // entries from the first on (the suite's editors' form); otherwise every
    // entry up to the last named one.
    bool namedEntriesOnly = false;
  };
  explicit frmCustomPrograms(Options options, QWidget *parent = nullptr);
  static void showModal(Options options, QWidget *parent = nullptr);
  // Beside its owner, which stays usable; the panel goes when closed.
  static frmCustomPrograms *showModeless(Options options, QWidget *parent);

  CustomProgramList list;
  bool GridsFilled = false;
  int CurrentGrid = 1;
  int Grid1RowCount = 0;
  Grid *iGrid1, *iGrid2;
  QWidget *Frame1, *Frame2, *Frame3;

  // Reads the list file again and refills both grids.
  void ReadAndFill();
  void FillProgramGrids();
  // The program of the current row of the current grid; true when started.
  bool StartSelectedProgram();
  // The list entry a grid row shows (-1 for none).
  int entryOf(int grid, int row) const;
  void ShowListInCaption();
  // The grid of the last click, double click, focus or Enter (1 or 2).
  Grid *currentGrid() const;
  // What every activation does: grid 1 takes the focus and is current.
  void Activate();

 protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void done(int r) override;

 private:
  void keyDown(int grid, int &key, int &shift);
  void hover(int grid, int row);
  void unhover();
  void keepPlace();
  void sizeNameColumns();
  Options options_;
  bool placeKept_ = false;
};

}  // namespace vh
