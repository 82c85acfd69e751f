#pragma once
// frmDBchild: one open dBASE table in the frame's work area.  It opens its
// table (exclusively), shows the records in a bound grid, reads the field
// descriptors into its structure list, and carries the table commands the
// frame forwards to the active window by name.

#include <QKeyCombination>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "common/database_windows/record_tools.h"
#include "common/platform/documents/dbase_table.h"

class QFrame;
class QMenu;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace vh {
class Grid;
class TableSource;
struct ExportChoices;
}

namespace vh::vault {

class VaultFrame;
class FilterFrame;

class TableWindow : public QWidget {
  Q_OBJECT
 public:
  TableWindow(VaultFrame &frame, int slot, QWidget *parent = nullptr);
  ~TableWindow() override;

  // Opens the table at the path; false after the message that says why.
  bool OpenThisTable(const QString &path);

  int Slot() const { return slot_; }
  QString TableFolder;
  QString TableFileName;
  quint32 RecordCountAtOpen = 0;
  int FieldCount = 0;
  // The table could be opened for reading only (the system refused to let
  // it be written): the grid takes no changes.
  bool ReadOnly = false;

  // How the window opens its table file; a test puts another in its place
  // (one that refuses writing as the system would), empty restores it.
  using Opener = std::function<std::unique_ptr<dbase::Table>(const QString &, dbase::Table::Mode, dbase::Problem *)>;
  static Opener tableOpener();
  static void setTableOpener(Opener opener);

  vh::Grid *grdDataGrid;
  QFrame *FrameStructure;
  QTreeWidget *ListView1;
  QPushButton *cmdSaveToDisk, *cmdHideStructure, *cmdCancelSelect;
  QLabel *lblFieldToView;
  QLabel *lblStructureCaption;  // the frame's caption
  // Field choice: Ctrl+W shows the structure to choose the columns shown,
  // the next Ctrl+W shows them all again.
  void FieldsToView();
  void AcceptStructure();
  void CancelFieldChoice();
  // The field definitions as a .tfd file beside the table.
  void SaveStructureToDisk();
  // The record text frame.
  QFrame *FrameRecord;
  QPlainTextEdit *txtRecord;
  QPushButton *cmdFirst, *cmdPrevious, *cmdNext, *cmdLast, *cmdNames, *cmdCloseRecord;
  void ShowRecordCard();
  // 0 first, 1 previous, 2 next, 3 last, 4 names on or off.
  void StepRecordCard(int step);
  // Alt and a button's underlined letter on a panel shown over the grid
  // presses that button (true), ahead of the menu bar's own letters.
  bool PressPanelButton(QKeyCombination key);

  TableSource *source() const { return source_.get(); }
  QString tablePath() const;
  // The second table shown below the grid; empty when none is open.
  QString secondTablePath() const;
  // That table as the window holds it; null when none is open.
  const dbase::Table *secondTable() const;

  // Runs a forwarded command ("mnuDisplay_StoreWidths_Clack", ...); false
  // when the window has no such command.
  bool run(const QString &command);

  void MoveToFirstRecord();
  void MoveToLastRecord();
  void MoveToFirstColumn();
  void MoveToLastColumn();
  void ToggleMaximized();
  void ChooseGridColour();
  void StoreColumnWidths();
  void ApplyInitialCellSize();
  // The steps of settings lines 7 and 8 given to the grid; false when the
  // width step is none of the list's, which leaves the widths as they are.
  bool ApplyCellSize();
  void AssignTheseDatabaseAttributes();
  // The quick font chooser, then lines 4 to 6 and the grid's font.
  void ChooseCellFont();
  void ShowStructure();
  // The record export through the export choices: to the clipboard or a
  // text file, through a report form or in the two plain layouts.
  void ExportRecords();
  // The current record through the last chosen layout into the text
  // window, after its text.
  void ExportCurrentRecord();
  // Writes the row in edit; false when it was refused and stays in edit.
  bool CommitEdits();
  // The same for both grids, the second table's too.
  bool CommitAllEdits();

  // --- Locate and replace ---
  // Mode 1 asks for the string first; mode 0 goes on from the current cell.
  void LocateString(int mode);
  void FindAndReplace();
  // From the current record to the last; the count of replacements, -1
  // when the user cancelled.
  // The replacements stored; -1 when cancelled at a question.  Stopped by
  // Esc: *stoppedAt is the row it stopped before.
  int ReplaceInRecords(int *stoppedAt = nullptr, bool *writeFailed = nullptr);

  // --- Copies: shell, second table, temporary storage ---
  QFrame *FrameClone;
  vh::Grid *grdDataGridTwo;
  QPushButton *cmdHideClone;
  QLabel *lblCloneCaption;
  void MakeShellCopy();
  void CopySelectedToSecond();
  void ShowSecondDatabase();
  // Writes the second grid's row in edit and lets its table go; false,
  // the frame kept, when the row was refused and stays in edit.
  bool HideSecondDatabase();
  void PutInStorage();
  // The temporary storage's window, for viewing or to take records back.
  void showStorage(bool retrieve);
  void TakeFromStorage();
  // The path a copy named so would be written to, or empty after saying
  // why it may not be: a folder part, or a table open here (this window's
  // own second table only when `ownSecondCounts`).
  QString copyTargetPath(const QString &name, bool cutAtFirstDot, bool ownSecondCounts);

  // --- Imports: records added at the end, fields by position ---
  void ImportDelimitedText();
  void ImportIndexCards();
  void ImportFromDatabase();

  // --- Rows and columns to the clipboard ---
  // The delimiter between columns the user types; "9" is a TAB, nothing
  // typed none at all; nullopt when cancelled.
  std::optional<QString> GetColumnDelimiter();
  void CopySelectedRowsToClipboard();
  void CopySelectedColumnsToClipboard();

  // --- The word list ---
  // startText: the current cell's text goes into the list.
  void OpenWordList(bool startText);
  // Puts a text into the current cell and moves to the next record.
  void PutWordInCell(const QString &text);

  // --- The grid's context menu ---
  // The menu with its items wired to the window's commands.
  QMenu *buildContextMenu();
  void PopUpContextMenu();
  // A test acts on the menu instead of it popping up; empty restores it.
  static void setContextMenuRunner(std::function<void(QMenu &)> runner);

  // The one-record form over the whole window's table.
  void ShowFullScreen();

  // --- Filter ---
  FilterFrame *FrameFilter;
  void ShowFilter();
  void AcceptFilter();

  // --- Record editing ---
  void SelectAllRecords();
  void SelectCurrentRow();
  void EmptyCurrentRow();
  void CopyToRowBuffer();
  void RetrieveRowBuffer();
  void DuplicateCurrentRow();
  void DeleteSelectedRecords();
  void EditAsCard();
  // --- Cell helpers ---
  // The current cell edited in the options window, its text written back
  // when accepted.
  void EditCellWithOptions();
  // Mode 1 chooses in the macro window; mode 0 takes the macro of the key
  // (A to Z macros 1 to 26, 0 to 9 macros 27 to 36).  The text goes after
  // the current cell's.
  void AppendCellMacro(int key, int mode);
  // An accented letter at the caret of the cell being edited.
  void InsertGridSymbol();
  // "Insert s&ymbol into field" (Shift+F6): the character table, its
  // character in place of the cell editor's selection.
  void InsertCharacterFromTable();
  // The current record moves by rows (negative: up), stopping at the ends.
  void MoveRows(int rows);
  // The record of the grid's current row, -1 when there is none.
  qint64 currentRecord() const;
  // After records came or went: the grid reads the table anew, keeps its
  // selection and stands on the record.
  void showRecordsAgain(qint64 record);
  // The window's table, grid and callbacks for the shared record tools.
  vh::RecordTarget recordTarget();

  // The grid's key-down handler, with the key table of the window.
  void onGridKeyDown(int &vk, int &shift);

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  // The file an import reads (mode and pattern of the program's file
  // dialog); empty when none was chosen.
  QString ChooseImportFile(int mode, const QString &pattern);
  bool readyForImport();
  // The export choices with the export settings of the program.
  vh::ExportChoices &exportChoicesFromSettings();
  // The records as the export's rich text.
  // unreadMemos counts the memo texts that could not be read (they went out
  // empty); WarnUnreadMemos says so when there were any.
  QByteArray exportedRtf(const vh::ExportChoices &c, const QList<qint64> &records, const QList<bool> &hidden,
                         int *unreadMemos);
  // A file that is a table open here, or its memo file, is never written
  // over: true after the message that says what (`cannotTake`) it cannot
  // take.
  bool refusedOpenTableAsTarget(const QString &path, const QString &cannotTake);
  // Appends the records, tells the values their fields refused and shows
  // the first record (with the kept column widths when applyWidths); the
  // count added.  A record the table cannot take, or Esc, takes back the
  // ones this import added before, and says so.
  int appendImported(const QList<QStringList> &records, bool applyWidths);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void ReadFieldDescriptors();
  void fitColumnWidths();
  bool fitWidths_ = false;
  bool fitting_ = false;
  bool fitPending_ = false;
  VaultFrame &frame_;
  int slot_;
  std::unique_ptr<TableSource> source_;
  std::unique_ptr<TableSource> secondSource_;
  // The record the text frame shows: -1 before the first, the row count
  // after the last.
  int recordCardRow_ = 0;
  QString recordText_;
  // The record a locate found no further match from: until the grid leaves
  // it, the search stands after the last record.
  qint64 locateEndedAt_ = -1;
  QMetaObject::Connection locateEndWatch_;
};

}  // namespace vh::vault
