#pragma once
// frmCalc, the calculator's one main window: the list bar, the tool row,
// the two-operand calculator, the result grid, the text box and the number
// list, with the menus that open the other windows.

#include <QMainWindow>
#include <functional>
#include <QPointer>

#include "calculator/abacus_logic.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QToolButton;

namespace vh {
class CommandAvailability;
class Grid;
}

namespace vh::abacus {

class frmCalculator;
class frmHistory;
class frmRunningTotal;

// The spreadsheet value of a grid text: a number, or a percentage (as its
// fraction, with `percent` set); nullopt for a text.
struct SheetNumber {
  double value = 0;
  bool percent = false;
};
std::optional<SheetNumber> sheetNumber(const QString &text, QChar decimal);
// How much of a window's rows reached the sheet: a sheet holds at most
// kXlsxMaxRows rows, and the rows past it are said to be left out.
struct SheetWritten {
  int rows = 0;  // sheet rows written, the header among them
  bool cut = false;
};
// Writes the sheet of the grid rows (all, or the checked ones); false with
// the reason when the file could not be written.
bool writeGridSheet(const QString &path, const QList<GridRow> &rows, bool checkedOnly, QChar decimal,
                    QString *error = nullptr, SheetWritten *written = nullptr);
bool writeRunningSheet(const QString &path, const QList<RunningRow> &rows, const QString &totalText,
                       QString *error = nullptr, SheetWritten *written = nullptr);
// The spreadsheet export of either window: asks for the sheet's name (the
// source tells the dialog which window asks), writes it with `write` under
// a wait pointer, then reports a failure or opens the sheet.
using SheetWrite = std::function<bool(const QString &path, QString *error, SheetWritten *written)>;
void exportSpreadsheet(QWidget *owner, int source, const SheetWrite &write);

class frmCalc : public QMainWindow {
 public:
  explicit frmCalc(QWidget *parent = nullptr);
  ~frmCalc() override;

  // The load handler: settings, layout, autoload.
  void startUp();

  // --- Controls ---
  vh::Grid *iGridListBar, *iGrid1;
  QLabel *lblListBar, *lblOpType, *Label1, *Label2;
  QToolButton *cmdCancel, *cmdCentreOnScreen, *cmdOpen, *cmdSave, *cmdSaveAs, *cmdInfo, *cmdFind, *cmdScratchpad,
      *cmdCustomBrowser, *cmdSnipwatch, *cmdDecimalPrecision, *cmdRunning, *cmdCalculator;
  QGroupBox *Frame1, *Frame3, *FrameGrid, *FrameText, *Frame4;
  QLabel *labelOperand1, *labelOperand2, *labelResult;
  QLineEdit *txtOperand1, *txtOperand2, *txtResult, *lstResult;
  QListWidget *lstOperators, *lstInput;
  QPushButton *cmdPlus, *cmdMinus, *cmdMultiply, *cmdDivide, *cmdPercent1, *cmdPercent2, *cmdTextToOp1,
      *cmdTextToOp2, *cmdFlip, *cmdHistory, *cmdClip, *cmdTextToList;
  QPushButton *cmdSum, *imgSelectAll, *cmdListtoTextBox, *cmdDelete;
  QCheckBox *chkDepositLineInGrid, *chkResultToCurrLine, *chkDecimalSeparator, *chkConfirmExit, *chkAutoLoadFile,
      *chkAutoSaveFile;
  QPlainTextEdit *txtSource;
  QSplitter *imgSplitV;
  QMenu *mnubla;  // the grid's pop-up menu
  // Greys the grid-line commands while the grid has no current line.
  vh::CommandAvailability *availability_ = nullptr;
  QAction *mnuLoad, *mnuSaveGrid, *mnuSaveGridAs, *mnuInfo, *mnuExit, *mnuGrid_Comment, *mnuGrid_LineToOps,
      *mnuOpsToCurrLine, *mnuGrid_MarkAll, *mnuGrid_UnmarkAll, *mnuGrid_Clip, *mnuGrid_Delete, *mnuGrid_Excel,
      *mnuCalculator, *mnuEdit_History, *mnuEdit_DecimalPrecision, *mnuEdit_Find, *mnuHelp, *mnuRunningTotal,
      *mnuButtonColour, *mnuEdit_Font, *mnuDockstripWidth, *mnuVaria_Centre, *mnuCustomBrowser, *mnuSnipwatch;

  // --- State ---
  QString LastAction;  // the symbol of the last operation written into the grid
  double Operand1Value = 0, Operand2Value = 0, ResultValue = 0;
  int FocusCycleState = 1;
  int Decimals = 2;

  // --- Commands ---
  void RunOperation(Operation op);
  void ShowResult();
  void StripPercentSigns();
  void AddToHistory();
  void Flip();
  void ResultToOperand(int which);
  void ClipResult();
  void CycleFocus();
  void CentreInWorkArea(bool restoreFirst);
  void ToggleDockstripWidth(int change);
  void SetButtonColour();
  void ApplyMainWindowColour();
  void RunListBarItem(int item);

  // Grid.
  void DepositResultLine(const QString &action, bool toCurrentLine);
  QList<GridRow> gridRows() const;
  void setGridRows(const QList<GridRow> &rows);
  int addGridRow();
  // Empty: nothing in it and no file yet, so none is made.
  enum class Saved { Written, Unaltered, Empty, Failed };
  Saved SaveGridFile();
  bool LoadGridFile();
  void EditComment();
  void GridLineToOperands();
  void OperandsToGridLine();
  void MarkAll();
  void UnmarkAll();
  void ClipGridItems();
  void DeleteGridItems();
  void MakeExcelSheet();
  // Writes what was altered since it was loaded or saved; `report` says
  // afterwards what was written where (the exit's autosave does not).
  // False when a file could not be written (its box was shown).
  bool SaveAll(bool report = true);
  void SaveAs();
  int checkedGridRows() const;
  void SizeGridColumns();

  // Text box and number list.
  void OpenTextFile();
  // False, after saying why, for a file the text box cannot hold
  // unchanged; the text box keeps its text then.
  bool LoadTextBox(const QString &path);
  Saved SaveTextBox(const QString &path);
  void ShowInfo();
  void FindInTextBox();
  void ChooseFont();
  void TextToList();
  void ListToTextBox();
  void SelectAllItems();
  void DeleteListItems();
  void ListTotal();
  void ShowListCounts();

  // Other windows.
  void ShowKeypad();
  void ShowHistory();
  void ShowRunningTotal();
  void ShowDecimalPrecision();
  void ShowYourProgram();
  void RunHelp();

  frmHistory *historyWindow() const;
  frmRunningTotal *runningTotalWindow() const;
  frmCalculator *keypadWindow() const;

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void buildControls();
  void buildMenus();
  void buildListBar();
  void setUpGrid();
  void wireKeys();
  void applyDockstripWidth();
  bool operandKey(int key);
  bool firstActivation_ = true;
  // The file the text box holds and how to write it back the same way; a
  // file refused at the autoload is never written over.
  QString textLoadedPath_, textRefusedPath_;
  TextEncoding textEncoding_ = TextEncoding::Ansi;
  QString textLineEnd_ = QStringLiteral("\r\n");
  // What the grid file holds since the grid was loaded from or saved to it.
  QString gridSavedPath_;
  QByteArray gridSavedBytes_;
  // A grid file the autoload could not read is never written over.
  QString gridRefusedPath_;
  // The files of the pair were chosen and their replacing confirmed.
  bool replaceConfirmed_ = false;
  QPointer<frmHistory> history_;
  QPointer<frmRunningTotal> running_;
  QPointer<frmCalculator> keypad_;
};

}  // namespace vh::abacus
