#pragma once
// frmDatabase, the table viewer: one dBASE table in a bound grid, opened
// modally from the report-form generator, with the structure list, the
// record card, the help text, the column-widths file, cell sizes and font,
// and the export of its records through a report form.
//
// The program's settings reach it by role ("Viewer.GridFontName",
// ".GridFontSize", ".GridFontStyle", ".ColumnWidthsPath",
// ".UseStoredWidths", ".CellHeightStep", ".CellWidthStep" and the menu
// font "MenuFont.Name", ".Size", ".Bold").

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/dialog_closing.h"

class QAction;
class QCheckBox;
class QEventLoop;
class QLineEdit;
class QFrame;
class QLabel;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace vh {

class Grid;
struct RecordTarget;
class TableSource;

// What survives from one opening of the viewer to the next for the run.
struct ViewerSession {
  int RecordTextNamesHidden = 0;
  int RecordFormNamesHidden = 0;  // 0 or 1200, as the record form's "Field &names" leaves it
  QList<int> StoredColumnWidths;  // twips, by column, from the last file read
};
ViewerSession &viewerSession();

// The find of the viewer, kept for the run of the program.
struct ViewerSearch {
  QString SearchString;
  int SearchAllFields = 0;
  int SearchCaseSensitive = 0;
  QString SearchHistory;  // every item followed by CR
};
ViewerSearch &viewerSearch();
inline constexpr int kSearchHistoryItems = 64;

// Row heights and column widths of the cell-size steps, in twips; -1 for a
// step outside the table.
int cellHeightOfStep(int step);
int cellWidthOfStep(int step);

// The style value of a font as the cell-font setting keeps it: 1 regular,
// 2 bold, 3 italic; 4 for bold italic, which applying leaves alone.
int gridFontStyleOf(const QFont &font);
// The settings' grid font applied to a font: name and size when a name the
// system has a font for is given; the style by the style value (other
// values leave it).
QFont applyGridFontSettings(QFont font, const QString &name, int size, int style);

// The column widths that fit the window: with the kept field lengths of
// the structure list, unit = width / their sum (rounded) and each kept
// column (length + 1) x unit; empty when nothing is kept (no division by
// zero).  Twips.
QList<int> proportionalWidths(const QList<int> &keptLengths, int windowWidth);

class frmDatabase : public QDialog, public ModalDriver<frmDatabase> {
  Q_OBJECT
 public:
  // The table: its folder and file name.
  frmDatabase(const QString &viewFolder, const QString &viewFileName, QWidget *parent = nullptr);
  ~frmDatabase() override;
  // Shows the viewer on the table modally.
  static void showModal(const QString &viewFolder, const QString &viewFileName, QWidget *parent = nullptr);

  // The export, from the main window (no question; the loaded form, all
  // records) or from the viewer (question first).  Runs on the viewer
  // whether it is shown or not.
  void ExportWithReportForm(bool fromMainWindow);

  // --- State ---
  QString ViewerFolder, ViewerFileName, FolderBeforeViewer, ViewerHelpPath;
  quint32 ViewerRecordCount = 0;
  int ViewerFieldCount = 0;
  int FieldsForViewMode = 0;
  QString RecordText;
  QList<int> SelectFieldFlags;
  bool tableOpen() const;
  // The table could be opened for reading only: it is shown, and every
  // command that would change it says so instead.
  bool ReadOnly = false;
  // How the viewer opens its table file; a test puts another in its place
  // (one that refuses writing as a read-only medium would), empty restores it.
  using TableOpener =
      std::function<std::unique_ptr<dbase::Table>(const QString &, dbase::Table::Mode, dbase::Problem *)>;
  static void setTableOpener(TableOpener opener);
  TableSource *source() const { return source_.get(); }

  // --- Controls ---
  QMenuBar *menuBar;
  Grid *grdDataGrid;
  QLabel *lblStatus;
  QFrame *frameRecord, *FrameStructure, *FrameHelp;
  QPlainTextEdit *txtRecord, *txtHelp;
  QTreeWidget *ListView1;
  QLabel *lblFieldToView;
  QPushButton *cmdFirst, *cmdPrevious, *cmdNext, *cmdLast, *cmdNames, *cmdEnd;
  QPushButton *cmdHideStructure, *cmdHideHelp;

  // Runs a menu command by its action's name; false when there is none.
  bool runCommand(const QString &name);
  QAction *action(const QString &name) const;

  // --- Commands ---
  void ShowDatabaseInfo();
  void ShowStructure();
  void ToggleFieldsForView();
  void HideStructure();
  void ShowRecordText();
  void BuildRecordText();
  void MoveRecord(int how);  // 0 first, 1 previous, 2 next, 3 last
  void ToggleRecordNames();
  void HideRecordText();
  void MoveRows(int delta);
  void FirstColumn();
  void LastColumn();
  void ChooseCellFont();
  void ApplyGridFont();
  void ApplyGridSizes();
  // "&Size of cell": the steps chosen in frmResize kept and applied.
  void ChooseCellSize();
  // "Se&lect": records marked through frmSelect's list.
  void SelectThroughList();
  void FitToMainWindow();
  void StoreColumnWidths();
  void GetColumnWidths(int notify);
  void ShowHelpText();
  void HideHelpText();
  void AddCurrentToSelection();
  // "&Get symbol from chart" and Ctrl+3: the chart's letter into the cell.
  void InsertSymbol();
  // The record tools on the viewer's table (shared with VH_Vault).
  RecordTarget recordTarget();
  void DoRecordTransfer();
  void DoRecordStorage();
  // The clip list of short texts for the cell editor.
  void OpenClipList();
  void DoCopyToClipList();
  void DoCopyFromClipList();
  void GetClipList();
  void SaveClipList();
  void CloseClipList();
  QFrame *frameClipList;
  QListWidget *lstClipList;
  QPushButton *cmdCopyItem, *cmdGetClipList, *cmdSaveClipList, *cmdCloseClipList;
  int ClipListIndex = -1;
  // Find and replace: mode 1 find, 0 next find, 2 find and replace.
  void DoFindString(int mode);
  void GetSearchString();
  int AskAboutReplace(const QString &fieldName);
  void StartSearch();
  void CancelSearch();
  void ClearHistory();
  QFrame *FrameSearch;
  QLineEdit *txtSearchString, *txtReplace, *txtFieldForSearch;
  QLabel *lblReplace;
  QCheckBox *chkCaseSensitive, *chkSearchAllFields, *chkConfirmReplace, *chkAlwaysReplace;
  QListWidget *lstSearchFields, *lstHistory;
  QPushButton *cmdStartSearch, *cmdCancelSearch, *cmdClearHistory;
  int SearchRequest = 1;
  // What acts on the search frame while it waits, instead of the wait
  // (tests); empty restores the wait.
  static void setSearchFrameRunner(std::function<void(frmDatabase &)> runner);

  // "Bro&wse view": the record form on the table (not over the second
  // table's frame).
  void ShowRecordForm();

  // The copy of selected records into a second table in the same folder.
  void DoCopySelectedRecords();
  void ViewSecondDatabase();
  void ShowSecondDatabase();
  void HideSecondDatabase();
  QFrame *FrameClone;
  Grid *grdDataGridTwo;
  QLabel *lblCloneCaption;
  QPushButton *cmdHideSecond;
  TableSource *secondSource() const { return secondSource_.get(); }
  // The grid's key-down handler.
  void onGridKeyDown(int &key, int &shift);

 protected:
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool finishClosing();
  void buildMenus();
  void buildFrames();
  void buildClipList();
  void showStorage(bool retrieve);
  void openTable();
  // The status line: the counts, and why the table is read-only.
  void showCounts();
  QString openedReadOnlyReason_;
  void readStructure();
  void centreFrame(QFrame *frame);
  int currentRow() const;
  QAction *addCommand(class QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                      std::function<void()> handler);
  QList<QAction *> commands_;
  std::unique_ptr<TableSource> source_;
  std::unique_ptr<TableSource> secondSource_;
  void buildSearchFrame();
  QEventLoop *searchLoop_ = nullptr;
  bool searching_ = false;
  bool stopExport_ = false;
  bool exporting_ = false;
  bool closed_ = false;
  DialogClosing closing_{this, [this] { return finishClosing(); }};
};

}  // namespace vh
