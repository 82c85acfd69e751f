#pragma once
// frmTxtDb: the word processor's own small text database, up to four
// text-database tables (.tbx) at once, one on each tab, each in a grid.
// The window is modeless; it opens the tables that were open when it was
// last closed, asks about every altered table before it closes, and keeps
// the four paths and the current tab in the settings.
//
// The table file is the suite's one reader and writer (common/table_files):
// the row styles (italic, bold, strikethrough) the text database program
// writes are kept, rows whose first cell is three em dashes are left out
// of the file, and a file is written whole or not at all.

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "common/table_files/table_file.h"
#include "common/table_files/table_grid_dialogs.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class QTabWidget;

namespace vh {
class Grid;
class TextControl;
}

namespace vh::scribe {

// The deletion mark of this window: a row whose column-1 text is exactly
// this is not written.
inline const QString kTxtDbDeletedRow = QString(3, QChar(0x2014));

// One tab of the window.
struct TableSlot {
  QString path;  // empty: a free slot
  int altered = 0;
  int lastWrite = 0;
  int rowHeight = 24;
  qint32 backColour = 0xFFFFFF;
  QString fontName;
  int fontSize = 0;
  // The file last read into the slot when it held text outside the table's
  // cells: a save over it would lose that text.
  QString notHeldWhole;
  // The encoding and line ends of the file read, which a save keeps.
  TableFileForm form;
};

class frmTxtDb : public QMainWindow {
 public:
  explicit frmTxtDb(QWidget *parent = nullptr);
  ~frmTxtDb() override;

  // The window of the program, opened modeless (the document window's
  // text database command); nullptr when none is open.
  static frmTxtDb *Show(QWidget *parent);
  static frmTxtDb *instance();

  QTabWidget *TxtDbTabs;
  std::array<Grid *, 4> TxtDbGrid{};
  QWidget *Picture1, *Picture2;
  QLabel *lblListBar;
  Grid *iGridListBar;
  QLineEdit *txtFindString, *txtRowHeight;
  QSlider *ZoomSlider;
  QCheckBox *chkAllowSorting;
  QMenu *mnuFile, *mnuEdit, *mnuImport, *mnuExport, *mnuCalculation, *mnuView, *mnuMisc;

  std::array<TableSlot, 4> Slots;
  int CurrentSlot = 1;
  int FocusCycle = 1;
  int SideBarSave = 0;
  bool FirstActivation = true;

  TableSlot &slot() { return Slots[size_t(CurrentSlot - 1)]; }
  Grid *grid() const { return TxtDbGrid[size_t(CurrentSlot - 1)]; }

  // The first activation: the tables of the kept paths into their slots.
  void Form_Activate();
  // True when the current slot's file was read into its grid.
  bool ReadTableData();
  // True when the file was written whole.
  bool SaveThisTable();
  int AskSaveChangedTable();
  // Mode 1 asks for the file; 0 reads the slot's own path.
  void OpenTableIntoSlot(int mode);
  void ShowSelectedSlot();
  void SwitchTabs();
  void SelectSlot(int slot);
  void CloseDatabase();
  void Save();
  void SaveAs();
  void SaveAll();
  // The slot's path; for an untitled table NewTextDatabase.tbx in the
  // current folder.
  QString proposedPath() const;
  void ReportTableSaved();
  void ShowDatabaseInfo(int mode);
  QString DatabaseInfoText(int mode) const;
  void CycleFocus();
  void BuildListBar();
  QString SetListBarText(int row) const;
  void RunListBarCommand(int row);
  void GotoTop();
  void ExploreCaptionFolder();

  // A menu command or button by its object name (tests, the side bar).
  bool runCommand(const QString &name);

  // Editing the current slot's grid.
  void EditCurrentCell();
  void DesignNewDatabase();
  void QuickFind();
  void FindReplace();
  void ToggleTick();
  void AddGridRows(int count);
  void AddRows();
  void MarkCurrentRowForDelete();
  void MarkCheckedRowsForDelete();
  void NameOfColumn();
  // Refused at the table file's 24 columns: nothing moves past the last.
  void InsertColumn();
  void RemoveColumn();
  void RefreshColumnWidths();
  void FontNameAndSize();
  void BackgroundColour();
  void SpecifyRowColour();
  void ColourGridRow(int row, long back, long fore);
  void ClearAllTicks(int ask);
  void ReportNoRowsSelected();
  void ReportNoFurtherFind();
  void MoveRowDown(int follow);
  void MoveRowUp();
  void CalculateSum();
  // A row height from 13 to 360 becomes the slot's (false for any other).
  bool TakeSliderRowHeight(int value);
  void TakeTypedRowHeight();
  void ApplyRowHeight();

  // Import and export.
  void ImportTabbedText();
  // The text as a new untitled table of the current slot, without the
  // questions; what was left out, as the message says it ("" for nothing).
  QString TabbedTextIntoSlot(const QString &text);
  // A table of a document as a new untitled table: row 1 names the
  // columns and is copied too.  It goes into a free slot, else into the
  // current one once its changes are saved or given up.  False when
  // nothing was taken.
  bool TakeDocumentTable(const TextControl &text, int table);
 private:
  // Named columns and their rows as the current slot's new untitled table.
  void RowsIntoSlot(const QStringList &names, const QList<QStringList> &rows);

 public:
  void CopyCellToText();
  void CopyRowToText();
  void CopyColumnToClipboard();
  // Destination 1 the active document, 2 the clipboard; ranges 3 and 4
  // take every row, the others the ticked ones.
  void CopyRowsAsText(int destination, int range);
  // "&Tabbed text from clipboard": the clipboard shown in its import mode;
  // its paste makes the new table.
  void ImportFromClipboardWindow();
  void ExportToSpreadsheet();
  // "Convert to text &table": the rows in range as a formatted table at the
  // caret of the active document.
  void ConvertToTextTable();
  // 0 all rows, 2 the ticked ones, -1 cancelled.
  int ChooseRange();

  GridFindValues findValues;
  frmRowColour::Kept rowColourKept;
  int RangeChoice = 0;
  int CopyDestination = 1;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildMenus();
  void buildToolPanel();
  void emptySlotGrid(int slot);
  // The other slot (1 to 4) whose file `path` is, 0 for none.
  int otherSlotHolding(const QString &path) const;
  TableSlot &emptySlotFor(const TableFile &table);
  void applyGridLook(Grid *g);
  void markAltered(int slot);
  void wireGrid(Grid *g, int slot);
  // True when the key ran one of the grids' commands.
  bool gridKeyDown(int &key, int &shift);
  // A grid key pressed in one of the grids (or its cell editor), run ahead
  // of the program's other windows' keys.
  bool ownGridKey(QWidget *focus, QKeyCombination key);
  void showPopupMenu();
  bool filling_ = false;
};

}  // namespace vh::scribe
