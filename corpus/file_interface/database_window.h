#pragma once
// frmDataBase: one dBASE table of the dataset in a grid that reads its
// records on demand, with the index card of the current record, the
// record filter that marks matching rows, the grid's font, sizes, colour
// and column widths, and the table's information window.  The filter
// frame is shared with the extraction window.

#include <QDialog>
#include <QFrame>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "common/database_windows/table_grid_moves.h"
#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/dialog_closing.h"
#include "corpus/file_interface/table_runs.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace vh {
class Grid;
class StructurePanel;
class TableSource;
class TextControl;
}  // namespace vh

namespace vh::corpus {

class CorpusSettings;
struct FontDialogState;

// Lines of the settings file the window uses.
namespace dbline {
inline constexpr int Left = 4, Width = 5, Height = 6, Top = 282;
inline constexpr int FontName = 7, FontSize = 8, FontStyle = 9, RowHeightStep = 10, ColumnWidthStep = 11;
inline constexpr int SecondaryBackColour = 166;
}  // namespace dbline

// Lines of the one-record view's place.
namespace fsline {
inline constexpr int Left = 500, Top = 501, Width = 502, Height = 503;
}  // namespace fsline

// What the table window keeps for the run.
struct DatabaseSession {
  int HideFieldNames = 0;
  int ColumnWidthsRead = 0;
  int UseStoredWidths = 0;
  QList<int> ColumnWidths = QList<int>(48, 0);  // twips; 0 = none stored
};
DatabaseSession &databaseSession();

// The column-widths file of the program: Varnholt.CLW in its folder.
QString columnWidthsFilePath();

// The filter frame: three conditions, two connectors and the three pick
// lists with their "Set" buttons.
class FilterFrame : public QFrame {
 public:
  FilterFrame(const QString &title, QWidget *parent);
  void setFieldNames(const QStringList &names);
  RecordFilter filter() const;
  // "Set 1".."Set 8": picks the list's first entry into the target.
  void setButton(int number);
  // A choice in one of the lists: 0 fields, 1 relations, 2 connectors.
  void pick(int list, int row);
  // Told of every pick: list, target (0-based) and the row chosen.
  std::function<void(int list, int target, int row)> onPick;

  QLabel *lblField[3];
  QPlainTextEdit *txtOperator[3] = {};
  QPlainTextEdit *txtFieldContents[3] = {};
  QPlainTextEdit *txtConnect[2] = {};
  QListWidget *lstFields, *lstRelation, *lstConnectors;
  QPushButton *cmdSet[8];
  QPushButton *cmdAccept, *cmdCancel;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  int FieldTarget = 0, RelationTarget = 0, ConnectorTarget = 0;
};

// The search history with `entry` added at its end, unless it holds 64
// entries or the entry already; entries end with CR.
QString searchHistoryWith(const QString &history, const QString &entry);

class frmDataBase : public QDialog, public ModalDriver<frmDataBase> {
  Q_OBJECT
 public:
  // The table at `path`; foundRecord and foundField (1-based, 0 none)
  // place the current cell on a find of the locate window.
  frmDataBase(CorpusSettings &settings, FontDialogState &fonts, const QString &path, int foundRecord = 0,
              int foundField = 0, QWidget *parent = nullptr);
  ~frmDataBase() override;
  static void showModal(CorpusSettings &settings, FontDialogState &fonts, const QString &path, int foundRecord = 0,
                        int foundField = 0, QWidget *parent = nullptr);

  QString CurrentDbPath, CurrentDbFolder, CurrentDbTable, TextFilePath, RecordText;
  int DbFieldCount = 0;
  quint32 DbRecordCount = 0;
  bool tableOpen() const { return source_ != nullptr; }
  TableSource *source() const { return source_.get(); }

  QMenuBar *menuBar;
  Grid *grdDataGrid;
  QFrame *frameRecord;
  QPlainTextEdit *txtRecord;
  QPushButton *cmdFirst, *cmdPrevious, *cmdNext, *cmdLast, *cmdNames, *cmdCopy, *cmdExit;
  FilterFrame *FrameFilter;

  QAction *action(const QString &name) const;

  void ShowDatabaseInfo();
  // "&Browse view": the table one record at a time.
  void BrowseView();
  void ShowIndexCard();
  void BuildRecordText();
  void MoveRecord(int how);  // 0 first, 1 previous, 2 next, 3 last
  void ToggleNames();
  void CopyRecordText();
  void HideIndexCard();
  void MoveRows(int delta);
  void FirstColumn();
  void LastColumn();
  void ChooseCellFont();
  void ChooseBackground();
  void ApplyGridFont();
  void ApplyGridSizes();
  void SaveColumnWidths();
  void GetColumnWidths();
  void ShowFilterFrame();
  // "&Accept" of the filter frame: selects the matching rows, returns the count.
  int MarkFilteredRecords();
  // Del in a grid: the rows selected by their record selectors are deleted
  // from its table; the count deleted.
  int DeleteSelectedRows(Grid &grid, TableSource &source);
  int currentRow() const;

  // The grid's string search, its structure panel, the table's own text
  // and its help text.
  int SearchState = 0;  // -1 while the search frame waits, 0 accepted, 1 cancelled
  int SearchAllFields = 0, CaseSensitive = 0, FieldsForViewMode = 0, TextChanged = 0;
  QString HelpPath;
  QFrame *FrameSearch;
  QLineEdit *txtSearchString, *txtFieldForSearch;
  QListWidget *lstSearchFields, *lstHistory;
  QCheckBox *chkSearchAllFields, *chkCaseSensitive;
  QPushButton *cmdClearHistory, *cmdCancelSearch, *cmdStartSearch;
  StructurePanel *FrameStructure;
  QFrame *FrameText;
  TextControl *rtfText;
  QPushButton *cmdTextFind, *cmdTextHide, *cmdTextSave;
  QFrame *FrameSave;  // "Saving text to disk..." while a save lasts and a second after
  QFrame *FrameHelp;
  QPlainTextEdit *txtHelp;
  QPushButton *cmdHideHelp;
  // ask 1: "&Find string", 0: "&Next find".  With the frame to fill in,
  // the search runs when "&Start search" is given.
  void FindInGrid(int ask);
  void ShowSearchFrame();
  void StartSearch();
  void CancelSearch();
  void ClearHistory();
  void ShowStructure();
  void ToggleFieldsForView();
  void HideStructure();
  void ShowText();
  // False (after telling why) when the text could not be written; it stays
  // marked as altered then.
  bool SaveText();
  void SaveTextAs();
  void HideText();
  void ShowHelp();
  bool textShown() const;

  // The selected rows copied into a second table of the folder, shown in a
  // second grid; the export of records to a file.
  QString SecondTableName, ExportPath;
  QFrame *FrameClone;
  Grid *grdDataGridTwo;
  QPushButton *cmdHideSecond;
  void CopySelectedRecords();
  void OpenSecondDatabase();
  void ViewSecondDatabase();
  void HideSecondDatabase();
  // The export; true when it ran to its end (the window then closes).
  bool ExportRecords();
  // The report form of a layout-0 export, asked for and read into the
  // export's choices; false when cancelled or unreadable.
  bool ReadReportForm();
  TableSource *secondSource() const { return secondSource_.get(); }

 protected:
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildMenus();
  void buildFrames();
  void buildToolFrames();
  void runGridSearch();
  void openTable(int foundRecord, int foundField);
  void loadColumnWidths();
  void applyStoredWidths();
  void centreFrame(QFrame *frame);
  QAction *addCommand(class QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                      std::function<void()> handler);
  CorpusSettings &settings_;
  FontDialogState &fonts_;
  QList<QAction *> commands_;
  std::unique_ptr<TableSource> source_;
  std::unique_ptr<TableSource> secondSource_;
  void buildCloneFrame();
  QString folderBefore_;
  bool closed_ = false;
  bool finishClosing();
  DialogClosing closing_{this, [this] { return finishClosing(); }};
};

}  // namespace vh::corpus
