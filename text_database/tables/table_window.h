#pragma once
// frmMDIChild: one table of VH_Cabinet in a tab of the main window.  A tool
// strip (row-height slider and box, the help, settings, wallpaper and
// websites buttons, the find box) stands above the grid that shows the
// table.  The window reads its table file (ReadTableData), saves it
// (SaveThisTable, "&Save database to disk", "Save &as ..."), reports on it
// ("&File info") and asks before changes are lost.  The main window calls
// its commands by name.

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include "common/table_files/table_file.h"

class QFrame;
class QLineEdit;
class QSlider;
class QToolButton;

namespace vh {
class Grid;
}

namespace vh::cabinet {

class CabinetFrame;
struct DocumentSlot;

// The hourglass while a table command works.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor &) = delete;
  WaitCursor &operator=(const WaitCursor &) = delete;
};

// The row heights the slider takes while it moves.
inline constexpr int kSliderMinRowHeight = 13, kSliderMaxRowHeight = 360;
inline constexpr int kDefaultRowHeight = 24;
// Rows added at the end take this height, whatever the table's is.
inline constexpr int kNewRowHeight = 24;
// Insert column adds columns up to this count (a file may hold 24).
inline constexpr int kMaxInsertedColumns = 23;

class TableWindow : public QWidget {
  Q_OBJECT
 public:
  TableWindow(CabinetFrame &frame, int slot, QWidget *parent = nullptr);

  // The window's number in the window table (its tag).
  int Slot() const { return slot_; }

  // --- The table's state ---
  QString TxtDbFile;     // the table's file; empty for one never saved
  int TableAltered = 0;  // 1 when changed since read or saved
  int SetRowHeight = kDefaultRowHeight;
  qint32 TableBackColour = 16777215;
  QString TableFontName = QStringLiteral("Cambria");
  int TableFontSize = 12;
  QStringList ColumnNames, ColumnWidths;  // 24 entries each, as read

  // --- Controls ---
  QWidget *Picture1;
  QSlider *ZoomSlider;
  QLineEdit *txtRowHeight;
  QToolButton *cmdHelp, *cmdSettings, *cmdWallpaper, *cmdWebsites, *cmdFind;
  QLineEdit *txtFindString;
  QFrame *Frame1;
  vh::Grid *iGrid1;

  // --- The table file ---
  // Reads TxtDbFile into the empty grid.  False when the file could not be
  // read as a table: the message has said why, the window stays empty and
  // TxtDbFile is cleared, so that no save can write an empty table over
  // the file.
  bool ReadTableData();
  // Writes the grid to TxtDbFile, whole or not at all.  False after the
  // failed-save box; the table then stays changed.
  Q_INVOKABLE bool SaveThisTable();
  // What the loaded-tables list shows: the table changed, and the file it
  // was read from or saved to ("" for a table that has none yet).
  Q_INVOKABLE bool IsAltered() const { return TableAltered == 1; }
  Q_INVOKABLE QString TableFilePath() const { return FirstSaveAsksName ? QString() : TxtDbFile; }
  // "Save all": the table written to its file, or, for one that has none
  // of its own yet, through Save As.  1 written, 0 not written, -1 an
  // empty window with no table to write.
  Q_INVOKABLE int SaveForSaveAll();
  // A cell still being typed into hands its text to the grid, which marks
  // the table changed: a menu key or a tool button leaves the cell's editor
  // open, and what it holds would otherwise be missing from a save or lost
  // at the closing without a question.
  Q_INVOKABLE void FinishCellEdit();
  // A new table (designed or made from the clipboard) carries a proposed
  // name only: its first save asks for the name, so that no file of that
  // name is written over unasked.
  bool FirstSaveAsksName = false;

  // --- Commands the main window calls by name ---
  Q_INVOKABLE void mnuFile_Save_Clack();
  Q_INVOKABLE void mnuFile_SaveAs_Clack();
  Q_INVOKABLE void mnuFile_FileInfo_Clack();
  Q_INVOKABLE void mnuFile_Exit_Clack();
  Q_INVOKABLE void Form_Activate();
  // Editing the grid and its columns.
  Q_INVOKABLE void mnuEdit_EditCell_Clack();
  Q_INVOKABLE void mnuEdit_AddOneRow_Clack();
  Q_INVOKABLE void mnuEdit_AddRows_Clack();
  Q_INVOKABLE void mnuEdit_ColumnName_Clack();
  Q_INVOKABLE void mnuEdit_InsertColumn_Clack();
  Q_INVOKABLE void mnuEdit_DeleteColumn_Clack();
  Q_INVOKABLE void MnuEdit_RefreshColumnWidths_Clack();
  // Ticks, deletion marks and row moves.
  Q_INVOKABLE void mnuSelAll_TickBoxes_Clack();
  Q_INVOKABLE void mnuSelAll_UnTickBoxes_Clack();
  Q_INVOKABLE void mnuEdit_ToggleSelection_Clack();
  Q_INVOKABLE void mnuEdit_Delete_Clack();
  Q_INVOKABLE void mnuDel_CheckedRows_Clack();
  Q_INVOKABLE void mnuRowDown_Clack();
  Q_INVOKABLE void mnuRowUp_Clack();
  // Unticks every row (the row-colour window's "Remove all checks").
  void ClearAllTicks();
  // The range window: 0 all rows, 1 the ticked ones, -1 cancelled.  The
  // choice confirmed is kept for its next opening.
  int ChooseRange();
  // Row styles and colours, the filter, background, font and row height.
  Q_INVOKABLE void MakeEmailItalic();
  Q_INVOKABLE void MakeEmailBold();
  Q_INVOKABLE void MakeEmailStrikethru();
  Q_INVOKABLE void mnuFormat_RowColour_Clack();
  Q_INVOKABLE void mnuFormat_BColor_Clack();
  Q_INVOKABLE void mnuEdit_Font_Clack();
  // "Set Dock&strip width" and Alt+Shift+F7: the side list bar one width on.
  Q_INVOKABLE void mnuDockstripWidth_Clack();
  Q_INVOKABLE void mnuEdit_SetRowHeight_Clack();
  void SetRowColours(int row, long back, long fore);
  // Copying rows, columns and the table as text.
  Q_INVOKABLE void mnuCopyColumn_Clack();
  Q_INVOKABLE void mnuCopyCheckedRows_Clack();
  Q_INVOKABLE void mnuCopyCheckedRowsToClipb_Clack();
  Q_INVOKABLE void mnuCopyTableToText_Clack();
  Q_INVOKABLE void mnuCopyTableToClipboard_Clack();
  Q_INVOKABLE void mnuEdit_CopyCellToText_Clack();
  Q_INVOKABLE void mnuEdit_CopyRowToText_Clack();
  Q_INVOKABLE void mnuEdit_WinClip_Clack();
  // 1 the ticked rows, 2 and above all rows.
  void CopyRowsAsText(int mode);
  // The column total and the spreadsheet export.
  Q_INVOKABLE void mnuCalc_Add_Clack();
  Q_INVOKABLE void mnuExport_Excel_Clack();
  // New tables: designed column by column, or made from tabbed text on
  // the clipboard.
  Q_INVOKABLE void mnuEdit_DesignDb_Clack();
  Q_INVOKABLE void mnuImport_Clip_Clack();
  void MakeTableFromClipboard();
  // The rows as a formatted text table in the text edit window.
  Q_INVOKABLE void mnuEdit_MakeTable_Clack();
  // Finding and replacing.
  Q_INVOKABLE void mnuEdit_Find_Clack();
  Q_INVOKABLE void mnuEdit_Replace_Clack();
  void FindNextInTable();
  // Appends n rows of the new-row height, each with its tick box, and
  // makes the last one current.
  void AppendRows(int n);
  // The grid's own keys; code 0 afterwards when the key was consumed.
  void iGrid1_KeyDown(int &keyCode, int &shift);
  void iGrid1_ColHeaderClick(int col);
  // The closing question: false when the closing is cancelled.
  Q_INVOKABLE bool QueryClose();
  // Closes a window whose question has been answered (the program's end).
  Q_INVOKABLE void CloseConfirmed();

  // 1 go on, 0 stop: the question the commands that replace the table ask.
  int AskSaveChangedTable();
  // The file information report; afterSave gives it its caption.
  void ShowTableFileInfo(bool afterSave);

  // --- Row height ---
  void TakeSliderRowHeight(int value);
  // Ctrl+Shift+Return in the row-height box.
  void TakeRowHeightBox();
  void ApplyRowHeightToAllRows();

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The slot's record in the window table.
  DocumentSlot *documentSlot() const;
  // Whether another table window of the program is bound to this file.
  bool openInAnotherTab(const QString &path) const;
  void showRowHeight();
  void markAltered();
  // A style flag (1 italic, 2 bold, 3 strikethrough) switched in every
  // cell of the current row.
  void toggleRowStyle(int style);
  // The current row when the grid shows it, else 0: a row the filter hid
  // stays current, and a command the user aims at the row they see must
  // not tick, mark or move it unseen.
  int shownCurrentRow() const;
  // Every row the filter shows ticked (1) or unticked (0).
  void setVisibleTicks(int state);
  // Moves the current row whole to `to`.
  void moveCurrentRow(int to);
  // Makes the still empty window a new table of these columns and rows,
  // named "NewTextDatabase.tbx" in the current folder until it is saved.
  void makeNewTable(const QStringList &columns, const QList<QStringList> &rows);
  // Shows the clipboard window; 1 when the user retrieved its contents.
  int showClipboardWindow();
  // The text edit window with `text` at its caret (rich text when `rtf`).
  void showInTextWindow(const QString &text);
  void showRtfInTextWindow(const QByteArray &rtf);
  CabinetFrame &frame_;
  int slot_;
  // The file read held text the table cannot keep: it is never written
  // over, only saved under another name.
  QString notHeldWhole_;
  // The encoding and line ends of the file read: its saves keep them.
  TableFileForm form_;
  bool closeConfirmed_ = false;
  bool filling_ = false;
};

}  // namespace vh::cabinet
