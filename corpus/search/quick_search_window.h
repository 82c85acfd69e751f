#pragma once
// frmQuickFind "Quick search": the search box with its options and ranges,
// the run with its progress and Stop, the returns list with its commands,
// the text pane that shows a find in its text, the returns file, the
// report and the HTML and spreadsheet tables.  frmQuickFindOptions, its
// parameters window, and frmQuickFindSave, the save confirmation.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "corpus/frame/text_viewer.h"
#include "corpus/search/quick_returns.h"
#include "corpus/search/quick_returns_list.h"
#include "corpus/search/quick_search.h"
#include "corpus/search/search_parameters.h"
#include "corpus/search/statistics_figures.h"

class QAction;
class QCheckBox;
class QMenuBar;
class QToolBar;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QSplitter;
class QPushButton;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusSettings;

// Settings lines of the quick search.
namespace quick_line {
inline constexpr int WindowLeft = 257, WindowTop = 258, WindowWidth = 259, WindowHeight = 260;
inline constexpr int CloseDespiteTextPane = 331, ListFontName = 368, ListFontSize = 369, SplitterTop = 451;
inline constexpr int FlankCharacters = 145, QuickFindMode = 146, QuickSearchRange = 147, QuickSearchString = 148;
inline constexpr int MarkFindsWithDelimiters = 149, NumberFinds = 150, WildcardWholeWord = 152;
inline constexpr int ExternalFileInterface = 153, QuickWordListFile = 155, QuickUseWordList = 156;
inline constexpr int AlwaysConfirmDelete = 179, QuickCheckSettingsAtStart = 187;
inline constexpr int HtmlBorder = 234, HtmlAllRows = 235, HtmlFindColour = 236, HtmlTextColumn = 237, UseSuiteBrowser = 238;
inline constexpr int RemoveFindDelimiters = 264, KeywordHighlighting = 265;
inline constexpr int SpacesMatchWildcards = 334, FindsAcrossLineBreaks = 344;
inline constexpr int OnlySaveSelectedRows = 371, SaveReportFile = 372, LineAdvance = 422;
inline constexpr int ExcelOnlySelectedRows = 512;
inline constexpr int ReturnsTextFontName = 387, ReturnsTextFontSize = 388, ReturnsTextFontBold = 389;
}  // namespace quick_line

// What the window needs of the program; set by the program's wiring.
struct QuickSearchServices {
  std::function<SearchCorpus()> corpus;
  std::function<QString()> datasetPath;
  std::function<QString()> startingLabel;
  // The main window's selection (start, length) in its text pane.
  std::function<QPair<int, int>()> mainSelection;
  // The main window after a run: the file list's ticks and the node shown.
  std::function<void(const QList<bool> &checked, int node)> giveBack;
  std::function<QString(int mode, const QString &proposal, bool saving)> chooseFile;
  std::function<void(const QString &htmlPath)> openHtml;
  // Why an output may not be written at a path (the open dataset or one of
  // its texts); empty when it may.
  std::function<QString(const QString &path)> outputRefusal;
  std::function<void(const QString &text)> depositInStorage;
  std::function<void(QWidget *owner)> openCocoa;
  std::function<bool(QWidget *owner)> openMarkupCodes;
  std::function<QString(const QString &file, QWidget *owner)> editListFile;  // the saved path, or empty
  std::function<void(const QString &path)> showFileInfo;
  std::function<void()> showHelpOnUnsuccessfulSearches;
  std::function<bool(QDialog &)> runDialog;  // empty: exec()
  // The program's text viewer and its "Find string" window.
  std::function<void(const ShowTextRequest &, QWidget *owner)> showText;
  std::function<void(TextControl &pane, QWidget *owner)> findString;
};

// How the texts of returns were searched: their positions are places in
// the text so treated.  Unknown for returns read from a file.
struct ReturnsTextForm {
  bool known = false;
  bool commentCodes = false, commentLines = false, joinedLines = false;
  bool operator==(const ReturnsTextForm &) const = default;
  // How the run compared; not part of the text's form.
  bool ignoreCase = true;
};

// The returns a closed window keeps for its next opening.
struct KeptReturns {
  QuickReturns rows;
  ReturnsTextForm form;
  // The dataset the rows were made in: their node numbers are its nodes.
  QString dataset;
  // The last quick search's report and series lists, which the program's
  // report and lists are again whenever the quick search shows statistics.
  QString report, stringsLine, reportFinds;
  StatisticsHandOver lists;
};
KeptReturns &keptQuickReturns();

class frmQuickFind;

// frmQuickFindOptions "Parameters for searches".
class frmQuickFindOptions : public QDialog, public ModalDriver<frmQuickFindOptions> {
  Q_OBJECT
 public:
  frmQuickFindOptions(CorpusSettings &settings, SearchParameters &parameters, QString &searchHistory,
                      QuickSearchServices &services, frmQuickFind *owner);

  // Fills the forms list from the list file; silent when there is none.
  void loadWordList();
  void openList();
  void editWordList();
  void useWordListClicked();
  void copyItem();
  void deleteItem();
  void clearHistory();
  void writeHistory();
  QStringList forms() const;

  QCheckBox *Check5, *chkFindsAcrossLineBreaks, *Check6, *chkUseFileNameSection, *chkCocoa;
  QRadioButton *optOnlyCount, *optCollectInList;
  QLineEdit *txtInputListFile, *txtFlankChars, *txtLineAdvance, *txtWordDelimiters, *txtDelimLeft, *txtDelimRight,
      *txtFileNameSection;
  QListWidget *lstInputForms, *UserHistory;
  QPushButton *cmdOpenList, *cmdEditWordList, *cmdCopyItem, *cmdDeleteItem, *cmdClearHist, *cmdCocoa,
      *cmdRetrievalMode, *cmdStorage, *cmdClose;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  CorpusSettings &settings_;
  SearchParameters &parameters_;
  QString &history_;
  QuickSearchServices &services_;
  frmQuickFind *owner_;
};

// frmQuickFindSave "Please confirm ...".
class frmQuickFindSave : public QDialog, public ModalDriver<frmQuickFindSave> {
  Q_OBJECT
 public:
  explicit frmQuickFindSave(CorpusSettings &settings, QWidget *parent = nullptr);
  static bool confirm(CorpusSettings &settings, QWidget *parent = nullptr);
  QCheckBox *chkOnlySaveRows, *chkSaveSelectionInfo;
  QPushButton *cmdProceed, *cmdCancel;
  int DialogAccepted = 0;

 protected:
  void done(int result) override;

 private:
  CorpusSettings &settings_;
};

// frmQuickFind_Help "Commands": the command list of the returns list and
// the text pane (F1).  The entry chosen last is preselected next time.
class frmQuickFind_Help : public QDialog, public ModalDriver<frmQuickFind_Help> {
  Q_OBJECT
 public:
  explicit frmQuickFind_Help(QWidget *parent = nullptr);
  // The chosen entry, 1 to 9, or 0 when the window closed without a choice.
  static int choose(QWidget *parent = nullptr);
  static QStringList entries();
  void proceed();
  QListWidget *lstCommands;
  QPushButton *cmdProceed, *cmdCancel;
  int choice = 0;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

class frmQuickFind : public QDialog, public ModalDriver<frmQuickFind> {
  Q_OBJECT
 public:
  frmQuickFind(CorpusSettings &settings, SearchParameters &parameters, CommentSettings &comments,
               QString &searchHistory, QuickSearchServices services, QWidget *parent = nullptr);
  ~frmQuickFind() override;
  void runModal() { ModalDriver<frmQuickFind>::runModal(*this); }

  // ---- the run
  void startSearch();  // cmdLocate
  void stop();         // cmdStop, Esc
  bool operationRunning() const { return operationRunning_; }

  // ---- the returns
  const QuickReturns &rows() const { return rows_; }
  void setRows(const QuickReturns &rows, const QList<bool> &ticked = {});
  QList<int> tickedRows() const;
  QList<int> selectedRows() const;
  // Every ticked row is selected too (the others keep their state); the
  // selected rows.
  QList<int> selectTickedRows();
  void showFindInText(int row);
  void tickAllRows();
  void removeTicks();
  void deleteTickedRows();
  void clearReturns();
  void copyRowsToClipboard();
  void putRowsInStorage();
  void findInReturns();
  void copyFindSection();
  void showHowManySelected();
  void viewFileInTextWindow();
  void originalPosition();
  void toggleMarkup();
  void findStringInText();
  void showStatistics(int mode, int show);
  // The report as the quick search's and the program's.
  void keepReport();
  void selectFilesWithFinds();
  void infoOnCurrentFile();
  void toggleTextViewMode();
  // F1 in the list (fromList) or the pane: the command list, then its choice.
  void showCommandList(bool fromList);
  void runChosenCommand(int choice, bool fromList);

  // ---- files and tables
  void saveReturns();
  void loadReturns();
  void exportHtml();
  void exportExcel();

  void openOptions();

  // ---- hand-overs
  // The returns to the advanced search: the window closes and the
  // advanced search opens with them.
  void transferReturns();
  void determineCollocations();
  void openRWorkspace();
  // F6 the character table, Ctrl+F6 the special characters: the choice
  // goes into the search box.
  void insertSymbol(bool special);
  void toggleListTextFocus();
  void resetDivision();
  void centreOnMain();
  // "E&xport results": the chooser, then the chosen output.
  void exportResults();

  // What the last run or load left.
  const QuickOutcome &lastOutcome() const { return outcome_; }
  QString searchReport;
  QString searchStringsLine;
  QString reportFinds;     // the report's number of finds
  FindSeries findSeries;   // the rows in runs of one text label, for the statistics
  QString parameterSummary;
  QString startingNodeLabel;
  int originalNodeIndex = -1;
  bool continueFromSelection = true;
  QStringList inputForms;  // lstInputForms

  QLineEdit *LocString;
  QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5;
  QRadioButton *optRange[5];
  QLabel *lblLeftMargin;
  QLabel *lblYesNo, *lblFinds, *lblSelectedItems, *lblNoOfFinds, *lblNumberOfFile, *lblCurrentFileInSearch,
      *lblLocateString, *lblLookingFor, *lblLookingForTitle = nullptr, *lblWordCount;
  QuickReturnsList *ListView1;
  QGroupBox *frameCurrentText, *frameProgress;
  TextControl *tmpRTFbox;
  QProgressBar *ProgressBar1;
  QPushButton *cmdLocate, *cmdStop, *cmdOptions, *cmdSave, *cmdLoad, *btnSaveToExcel, *cmdHtml, *cmdShowStats,
      *cmdRecalcStats, *cmdTransfer, *cmdCollocation, *cmdDeleteItems, *chkSelectChecked, *cndUnCheck,
      *btnPutInStorage, *cmdSearchReturns, *cmdCopyFind, *cmdShowText, *cmdOriginalPosition, *cmdFindString,
      *cmdCumulativeClip, *cmdClose, *cmdExportResults, *cmdRworkspace;
  QMenuBar *menuBar;
  // The tool bar: the search box's symbols, the editor, the division and
  // place of the window, the help.
  QToolBar *concToolbar;
  QSplitter *imgSplitH;
  // The divider's top in the window's client area, in pixels.
  int dividerTop() const;
  void setDividerTop(int top);
  // The menu commands by object name.
  QAction *action(const QString &name) const;

 protected:
  void done(int result) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void applyListFont();
  void keepPlace();
  // True when an output may go to path; else the save failure is said.
  bool outputAllowed(const QString &path);
  // The open dataset's path, as the kept returns name it.
  QString shownDataset() const;
  void dividerDragged();
  bool runDialog(QDialog &dialog);
  bool ownsKey(QObject *watched, const QKeyEvent &key) const;
  void buildMenus();
  void readOptions();
  void storeOptions();
  void showWordListState();
  void setSearchingState(bool on);
  void afterRows();
  // A click on a row: the markup treatment, the count of selected rows
  // and the find in its text.
  void rowClicked(int row);
  int currentRow() const;
  QString rowTextPath(int row) const;

  CorpusSettings &settings_;
  SearchParameters &parameters_;
  CommentSettings &comments_;
  QString &history_;
  QuickSearchServices services_;
  QuickSearch search_;
  QuickOutcome outcome_;
  QuickReturns rows_;
  bool operationRunning_ = false;
  bool stopPending_ = false;
  bool runCommentCodes_ = false;
  ReturnsTextForm rowsForm_;
  bool showMarkup_ = false;
  int findStart_ = 0, findLength_ = 0, shownFindLength_ = 0;
  QString shownFindText_;
  bool runStatsAvailable_ = false;
  bool firstShow_ = true;
  // The list and pane heights at the divider's last accepted place.
  QList<int> dividerSizes_;
  bool closeAtOnce_ = false;
  QList<QAction *> actions_;
};

}  // namespace vh::corpus
