#pragma once
// frmSetTilePrograms: the five editing programs the tile show window's Edit
// hands a file to, one each for RTF, HTML, image and DOC(X) files and one
// for all others.  Each is a setting by role ("TileRtfProgram",
// "TileHtmlProgram", "TileImageProgram", "TileDocProgram",
// "TileOtherProgram"; the program binds them to its lines); only Browse
// changes them, a text typed into a box is not taken over.

#include <QDialog>
#include <QString>

#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vh {

inline constexpr int kTilePrograms = 5;
struct TileProgramRow {
  const char *label;
  const char *role;
  const char *pickerTitle;
};
// Rows 1 to 5 at 0 to 4.
const TileProgramRow &tileProgramRow(int index);
// The setting of a row (1 to 5).
QString tileProgram(int row);

class frmSetTilePrograms : public QDialog, public ModalDriver<frmSetTilePrograms> {
 public:
  explicit frmSetTilePrograms(QWidget *parent = nullptr);
  // The text tool's form: rows labelled "Program for text and RTF files",
  // "Program for DOC files" and "Program for remaining files", and every
  // row takes the chosen file unchecked.
  frmSetTilePrograms(bool textTool, QWidget *parent);
  ~frmSetTilePrograms() override;
  static void showModal(QWidget *parent = nullptr, bool textTool = false);

  QGroupBox *Frame1;
  QLineEdit *prgText[kTilePrograms];
  QPushButton *cmdBrowse[kTilePrograms];
  QPushButton *cmdOK;

  // Picks the program of row 1 to 5; a cancelled pick changes nothing, and
  // row 1 takes only a file that exists.
  void Browse(int row);

 private:
  bool textTool_ = false;
  QString savedFolder_;
};

// The program's own file picker that Browse asks with the row's title
// (empty: the suite's file dialog).
void setTileProgramPicker(TextWindowPicker picker);

// The tile show window's "&Programs": the dialog, modally.
void ShowTilePrograms(QWidget *parent, bool textTool = false);

}  // namespace vh
