#pragma once
// frmLinesIntoTable, "Text to table": plain lines typed or pasted into the
// input pane (left) become tables in the output pane (right), one new table
// each run.  Lines cut at tabs give one row each; lines without tabs give
// one cell each, filling rows of a chosen number of columns.  The output
// never goes back into the document by itself: it is copied or saved.

#include <QMainWindow>
#include <QPointer>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSplitter;
class QToolButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// How a new table looks: twips for the widths and gaps, Windows colour
// values for the colours.
struct LinesTableLook {
  int cellWidth = 1800, border = 0, spacing = 80;
  bool firstLine = false, alternate = false;
  long firstBack = 0, firstFore = 0, alternateColour = 0;
};
// A table made from the input's selection (its whole text when nothing is
// selected) at the end of the output: each cell takes its stretch of the
// input with its format.  The new table's identifier, or 0 with the reason
// in `refusal` (too many cells in a line, nothing to make a table of).
int makeTableFromLines(TextControl &input, TextControl &output, bool horizontal, int columns, int emptyRows,
                       int emptyColumns, const LinesTableLook &look, QString *refusal);

class frmLinesIntoTable : public QMainWindow {
 public:
  // Opens the window (a second call brings the open one forward) with the
  // selection's rich text in the input pane.
  static frmLinesIntoTable *showWindow(const QByteArray &inputRtf, QWidget *parent = nullptr);
  static frmLinesIntoTable *instance();

  explicit frmLinesIntoTable(QWidget *parent = nullptr);

  // The commands of the menus, buttons and keys.
  void Proceed();
  void ShowSettings();
  void CloseSettings(bool makeTable);
  void EmptyOutput();
  void StepTabSpacing(int step);
  void CopyOutput();
  void SaveOutput();
  void DeleteRows();
  void AlterTable();
  void TableAttributes(TextControl *pane);
  void SetInputTabStops();
  // Makes one table from the input pane's selection (its whole text when
  // nothing is selected) at the end of the output pane; false, after
  // saying why, when none was made.
  bool MakeTableFromText(bool horizontal, int columns, int emptyRows, int emptyColumns);
  // The settings frame's buttons on the output's newest table.
  void UpdateBorders();
  void UpdateWidths();
  void UpdateSpacing();

  TextControl *TXTextControl0 = nullptr;  // input
  TextControl *TXTextControl1 = nullptr;  // output
  QSplitter *imgSplitV = nullptr;
  QAction *mnuExit = nullptr, *mnuHelp = nullptr, *mnuSettings = nullptr, *mnuEmpty = nullptr, *mnuTabStops = nullptr,
          *mnuClip = nullptr, *mnuDirLister = nullptr, *mnuSaveOutput = nullptr, *mnuProceed = nullptr;
  QToolButton *cmdProceed = nullptr, *cmdSettings = nullptr, *cmdEmpty = nullptr, *cmdTabStops = nullptr,
              *cmdTabReverse = nullptr, *cmdCtrlChars = nullptr, *cmdDirLister = nullptr, *cmdHelp = nullptr,
              *cmdExitProg = nullptr, *cmdSaveOutput = nullptr, *cmdClip = nullptr, *cmdTableParams = nullptr,
              *cmdTableAttr = nullptr, *cmdDeleteRow = nullptr, *cmdCtrlChars2 = nullptr, *cmdFont = nullptr,
              *cmdFindStr = nullptr, *cmdReplceStr = nullptr;
  // The settings frame.
  QGroupBox *fraSettings = nullptr;
  QRadioButton *optHorizonal = nullptr, *optVertical = nullptr;
  QLabel *lblProbableAlign = nullptr, *lblNoOfCols = nullptr;
  QComboBox *cboNoOfCOlumns = nullptr, *cboEmptyRows = nullptr, *cboEmptyColumns = nullptr, *cboBorderWidth = nullptr,
            *cboCellWidth = nullptr, *cboAutoSpacingValue = nullptr;
  QPushButton *cmdBorderWidth = nullptr, *cmdWidthUpdate = nullptr, *cmdUpdateSpacing = nullptr;
  QCheckBox *chkFillUpMode = nullptr, *chkTDB_FirstLineDark = nullptr, *chkTDB_AlternateLinesGrey = nullptr;
  QPushButton *cmdFirstBack = nullptr, *cmdFirstFore = nullptr, *cmdAlternateColour = nullptr;
  QLabel *lblFirstBack = nullptr, *lblFirstFore = nullptr, *lblAlternateColour = nullptr;
  QPushButton *cmdCloseSettings = nullptr, *cmdCancel = nullptr;

  bool proceedPending() const { return proceedPending_; }
  int newestTable() const { return newestTable_; }

 protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  bool paneKey(QWidget *focus, QKeyCombination key);
  void AnalyseInput();
  void placeSettings();
  void fillLists();

  bool proceedPending_ = false;
  int analysedColumns_ = 0;
  int newestTable_ = 0;
};

}  // namespace vh::scribe
