#pragma once
// frmRetrieve: the advanced search window.  Above, the strings, counters
// and buttons of a run; in the middle the returns grid; below, a text pane
// that shows the text of the last find, with a splitter between the two.
// The window starts the run, follows it in its progress frame and hands the
// returns to the grid; everything that belongs to the main window (its
// corpus, its text pane, the parameters window) it reaches through its
// services.

#include <QDialog>
#include <QHash>
#include <QString>
#include <functional>

#include "common/platform/system/keys.h"
#include "corpus/search/advanced_report.h"
#include "corpus/search/advanced_search.h"
#include "corpus/search/returns_grid.h"
#include "corpus/frame/corpus_settings.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusSettings;
struct ReturnsHandOver;

// The smallest window, in twips.
inline constexpr int kRetrieveMinWidthTwips = 12280, kRetrieveMinHeightTwips = 6000;
// The splitter stays this far from the top and bottom of the client area.
inline constexpr int kRetrieveSplitterMargin = 40;

struct RetrieveWindowServices {
  // The corpus as the main window holds it at the start of a run.
  std::function<SearchCorpus()> corpus;
  // The lists and switches a run reads besides the parameters.
  std::function<SearchOptions()> searchOptions;
  // After a run: the file list's ticks and the selection given back.
  std::function<void(const SearchOutcome &)> runFinished;
  // The parameters window, modally.
  std::function<void()> openParameters;
  // Loads a find's text in the main window and selects the find there;
  // false when it could not be shown.
  std::function<bool(const ShownFind &)> showFind;
  // The main window's text pane: its plain text, the current node's file.
  std::function<QString()> mainPaneText;
  std::function<QString()> currentFileName;
  // The markup-codes window (returns the comment-code option after it) and
  // the COCOA values window.
  std::function<bool()> openMarkupCodes;
  std::function<void()> openCocoaSettings;
  // The directory lister.
  std::function<void()> showDirectoryLister;
  // A node whose file is missing during a run: the main window asks
  // whether to go on (false: the run ends).
  std::function<bool(int node)> missingText;
  // Shows a node the run has taken up in the main window.
  std::function<void(int node)> showSearchedNode;
  // A text as it is shown with its markup (comment codes) removed.
  std::function<QString(const QString &text)> stripMarkup;
  // Whether the storage area can take finds, and handing them to it.
  std::function<bool()> storageAreaAvailable;
  std::function<void(const QString &text)> depositInStorageArea;
  // Shows the returns list's small dialogs modally; true when accepted.
  std::function<bool(QDialog &)> runDialog;
  // The text viewer on a return's file, ready to go back to the return's
  // find (the findNumber-th String 1 of the text).
  std::function<void(const QString &string1, qint64 findNumber, const QString &path, QWidget *owner)> showTextWindow;
  // The file choice of the program (the file-dialog mode, the proposed
  // name, whether for a save); empty when cancelled.
  std::function<QString(int mode, const QString &proposal, bool saving)> chooseFile;
  // An HTML page in the browser the settings name.
  std::function<void(const QString &path)> openHtml;
  // Why an output may not be written at a path (the open dataset or one of
  // its texts would be replaced); empty when it may.
  std::function<QString(const QString &path)> outputRefusal;
  // The statistics window on what the last search handed over.
  std::function<void(QWidget *owner)> showStatistics;
  // The open dataset's folder, under which returns name their texts.
  std::function<QString()> datasetFolder;
  // The comment indicator of the settings (";" by default).
  std::function<QString()> commentIndicator;
  // The main window, for docking and centring.
  QWidget *mainWindow = nullptr;
};

class frmRetrieve : public QDialog {
  Q_OBJECT
 public:
  frmRetrieve(SearchParameters &store, CorpusSettings &settings, ReturnsHandOver &handOver,
              RetrieveWindowServices services = {}, QWidget *parent = nullptr);
  ~frmRetrieve() override;

  // How the window is shown modally; tests drive it instead of blocking.
  using Runner = std::function<void(frmRetrieve &)>;
  static void setRunner(Runner runner);
  // Shows the window modally (or hands it to the test runner).
  void runModal();

  // ---- the run
  void StartAdvancedSearch();
  // cmdStop and Esc during a run.
  void stopSearch();
  bool searchRunning() const { return search_.isRunning(); }
  const SearchOutcome &lastOutcome() const { return outcome_; }
  // The line under the counters that sums up the last run.
  QString statisticsLine() const;
  // The node the window worked on last (a run's text or a shown find);
  // the main window shows it when the window has closed.  0 for none.
  int lastSearchedNode() const { return lastNode_; }
  // The pop-up menu of the grid and the text pane ("Retrieve").
  void popupRetrieveMenu();
  // Alt+F3 in the text pane: normal view with the margin strip, or page view.
  void toggleViewMode();
  void ShowRangeText();
  void ResetReturnsFocus();
  // "Reca&lc" and "Statistics from &last search": the report of the last
  // run and the series of the grid as it stands.
  void ShowStatisticsReport();
  const AdvancedReport &statisticsReport() const { return report_; }

  // ---- the returns out of the grid and back
  void SaveReturnsToDisk();
  void ReloadReturns();
  void exportHtml();
  void exportRtfTable();
  void exportToClipboard();
  void exportExcel();
  // False, after the message, where the output would replace the open
  // dataset or one of its texts.
  bool outputAllowed(const QString &path);
  // "E&xport results": the chooser, then the chosen export.
  void exportResults();
  QString ListSearchParameters() const;
  // "&Determine collocations" after the restructuring dialog: the grid's
  // returns in the collocates window.
  void openCollocates();

  // ---- layout
  void arrangePanes();
  int splitterTop() const { return splitterTop_; }
  // A drag of the splitter to a client position; ignored too near an edge.
  void dragSplitter(int y);
  void resetSplitter();
  void centreOnMain();

  // ---- parts, by the names the tests use
  ReturnsGridPanel *returns() const { return returns_; }
  QLineEdit *txtStr1, *txtStr2, *txtFiles, *txtFinds, *txtRange, *txtCurrentFile;
  QLabel *lblCycles, *lblStatistics, *lblLeftMargin;
  QPushButton *cmdBegin, *cmdStop, *cmdParameters, *cmdResultsSave, *cmdShowStats, *cmdRecalcStats;
  QPushButton *cmdDirLister, *cmdSearchInReturns, *cmdGotoString, *cmdTextInWindow, *btnQuickHelp;
  QFrame *Frame1, *Frame2, *Frame3, *imgSplitH, *frameProgress;
  QLabel *lblLookingFor, *lblCurrentFileInSearch, *lblNoOfFinds, *lblNumberOfFile;
  QProgressBar *ProgressBar1;
  TextControl *TxtCtrlBox;
  QMenuBar *menuBar() const { return menuBar_; }
  QAction *menuAction(const QString &name) const { return actions_.value(name); }
  QToolButton *toolButton(const QString &name) const { return tools_.value(name); }

 protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  SearchParameters &store_;
  CorpusSettings &settings_;
  AdvancedReport report_;
  // The program's report and series lists are those of this window's last
  // run: "St&atistics" then shows them as they were built.
  bool statisticsOfLastRun_ = false;
  ReturnsHandOver &handOver_;
  RetrieveWindowServices services_;
  AdvancedSearch search_;
  SearchOutcome outcome_;
  ReturnsGridPanel *returns_ = nullptr;
  QWidget *body_ = nullptr;
  QWidget *toolbar_ = nullptr;
  QMenuBar *menuBar_ = nullptr;
  QHash<QString, QAction *> actions_;
  QHash<QString, QToolButton *> tools_;
  int splitterTop_ = -1;
  int lastNode_ = 0;
  qint64 lastTextShownAt_ = -1;
  // The last text the run took up while the panes were left alone, shown
  // when the run ends.
  int pendingNode_ = 0;
  QByteArray pendingText_;
  bool firstActivation_ = true;
  bool draggingSplitter_ = false;

  void buildControls();
  void buildMenus();
  void buildToolbar();
  void applyPlace();
  void keepPlace();
  void showSearchBusy(bool busy);
  void showProgress(const SearchProgress &progress);
  void reportStoppedSearch(qint64 totalFinds);
  // The report of the last run over the grid as it stands.
  AdvancedReport reportOfLastRun() const;
  // What a run seeks and where, as its report tells it: taken when the run
  // starts, since the boxes and the parameters may change after it.
  struct RunTerms {
    bool useList1 = false, useList2 = false;
    QStringList list1, list2;
    QString string1, string2;
    bool doubleSearch = false;
    int range = 0;
  };
  RunTerms runTerms_;
  // The search the grid's rows come from, as a disk save's summary tells
  // it: the last run that filled or emptied the grid, not a later run that
  // left it as it was.  Reloaded and handed-over rows have no run.
  struct ReturnsOrigin {
    bool fromRun = false;
    RunTerms terms;
    int inputItems = 1;
    int returns = 0;
  };
  ReturnsOrigin returnsOrigin_;
  RunTerms currentTerms() const;
  bool showFindInPanes(const ShownFind &find);
  void onPaneKey(int &vkCode, int &shift);
  void showTakenText(int node, const QByteArray &buffer);
  void showPendingText();
  void openParameters();
  bool handleKey(const KeyCode &key);
  static void unavailable();
};

}  // namespace vh::corpus
