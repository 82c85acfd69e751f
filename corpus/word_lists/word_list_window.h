#pragma once
// frmWordList, the word-list window of the corpus program: the parameter
// frame, the build (progress, Stop, statistics), the grid with a check box
// per row, sorting by a column's header, the row commands, the divider of
// the relative frequencies, the token locations, and the outputs: list
// file, HTML, clipboard, dBASE table, spreadsheet, and a saved list read
// back.

#include <QDialog>
#include <functional>
#include <QPointer>

#include "common/platform/system/modal_driver.h"
#include "corpus/word_lists/word_list_build.h"
#include "corpus/word_lists/word_list_table.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QRadioButton;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace vh::corpus {

class CorpusMainWindow;

class frmWordList : public QDialog, public ModalDriver<frmWordList> {
 public:
  explicit frmWordList(CorpusMainWindow &window, QWidget *parent = nullptr);
  // Opens the window modally on the main window (or hands it to a test).
  static void open(CorpusMainWindow &window);
  // The same for files chosen in the file window: the list is made of
  // these files (full paths) rather than of the dataset's texts.
  static void openForFiles(CorpusMainWindow &window, const QStringList &files);
  bool fileWordListMode() const { return fileWordListMode_; }

  void BuildWordList();
  void ShowWordListStatistics();
  void closeStatistics();
  // " [ grid rows: n ]" of the list shown.
  QString GridRowsCaption() const;
  void stop();
  bool running() const { return build_.isRunning(); }
  const WordListOutcome &outcome() const { return outcome_; }
  // The options a build takes from the stored settings.
  WordListOptions storedOptions() const;

  QPushButton *cmdBuild = nullptr, *btnShowStats = nullptr, *cmdStop = nullptr;
  QLabel *lblRowTotal = nullptr;
  // The list frame, around the grid and the plain list.
  QGroupBox *Frame1 = nullptr;
  QTableWidget *WordListView = nullptr;
  // The plain list, shown instead of the grid with "Plain list for finds".
  QListWidget *WordListFindsList = nullptr;
  bool plainInUse() const;
  void ShowActiveView();
  QFrame *frameProgress = nullptr;
  QProgressBar *ProgressBar1 = nullptr;
  QLabel *lblFileNumber = nullptr, *lblFileName = nullptr, *lblFileLength = nullptr, *lblScanPosition = nullptr,
         *lblWordsInFile = nullptr, *lblWordTotal = nullptr, *lblCalculating = nullptr, *lblUniqueWords = nullptr;
  QLabel *captionCalculating = nullptr, *captionWordsInFile = nullptr, *captionUniqueWords = nullptr;
  // " Saving word list ": the rows of a list text as it is made.
  QFrame *frameRunningCount = nullptr;
  QLabel *lblCurrentCount = nullptr, *lblTotalCount = nullptr;
  QFrame *frameStats = nullptr;
  QTextEdit *txtStats = nullptr;
  QPushButton *cmdPutStatsInClip = nullptr, *cmdStatsClose = nullptr;

  // Runs the window modally, or hands it to the driver a test installed.
  void run() { runModal(*this); }

  // The parameter frame.
  QGroupBox *frameParameters = nullptr;
  QRadioButton *optScope[5] = {};
  QCheckBox *chkFrequency = nullptr, *chkRelativeFrequency = nullptr, *chkPercentage = nullptr, *chkFile = nullptr,
            *chkNodeLabel = nullptr, *chkWordLocation = nullptr, *chkReverseList = nullptr, *chkRawSearch = nullptr,
            *chkCombineReturns = nullptr, *chkUseInput = nullptr, *chkPlainList = nullptr,
            *chkKeepPunctuation = nullptr;
  QListWidget *InputWordList = nullptr;
  QLabel *lblStopWords = nullptr, *lblSelectedFiles = nullptr;
  QCheckBox *chkSelectedFiles = nullptr;
  QPushButton *cmdEditThisWordList = nullptr;
  QPushButton *cmdLoadWordList = nullptr, *cmdCopyFromClipboard = nullptr, *cmdDividerValue = nullptr,
              *cmdGotoMarkup = nullptr, *cmdAccept = nullptr, *cmdCancelOp = nullptr;
  QMenuBar *menuBar = nullptr;
  // The token frame.
  QFrame *frameTokens = nullptr;
  QListWidget *List1 = nullptr, *List2 = nullptr, *List3 = nullptr;
  // The frame's caption: the text's path between blanks.
  QLabel *lblTokens = nullptr, *lblTokenCaption = nullptr;
  QTextEdit *SectionText = nullptr;

  // The grid as a table and back.
  WordListTable gridTable() const;
  void showGridTable(const WordListTable &table);
  QAction *menuAction(const QString &caption) const;

  void ShowParameterFrame();
  void Proceed();
  void sortByColumn(int column);
  void CheckAllRows(bool check);
  void DeleteMarkedRows();
  void ClearCurrentList();
  void RowsInGrid();
  void FindStringInGrid();
  void DividerValue();
  void ShowLocationHint();
  void ShowTokenLocations();
  void ShowSelectedToken();
  void SaveWordListAsText(bool toClipboard);
  void OpenWordListFromDisk();
  void SaveAsDatabase();
  void ExportToSpreadsheet();
  void WordListViaExtract();
  void CopyInputFromClipboard();
  void LoadInputWordList();
  void FontForGrid();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void buildParameterFrame();
  void buildMenus();
  void buildToolButtons(class QBoxLayout *bar);
  void buildTokenFrame();
  void buildSavingFrame();
  // The statistics frame over the middle of the window.
  void centreStatistics();
  // The token frame over the list: 1,140 twips narrower and 1,280 lower
  // than the window, centred, 140 twips below the middle.
  void placeTokenFrame();
  // The list text of a text output with the saving frame's counts shown
  // as its rows go in; the frame stays until hideSavingFrame.
  QString countedListText(const std::function<QString(const std::function<void(int)> &everyHundredRows)> &make,
                          int rows);
  void hideSavingFrame();
  void showOptions();
  void applyGridFont();
  void SizeGridColumns();
  // The column titles the field options give, over the rows shown.
  void SetupGridColumns();
  void ShowStopWordState();
  void runProgramCommand(const QString &id);
  // A file chosen through the program's file request; empty when none.
  QString chooseFile(int mode, bool saving, const QString &proposed);
  QString commentIndicator() const;
  bool firstActivation_ = true;
  QString dividerLabel() const;
  void fillList();
  // The progress frame as a build starts: every figure empty.
  void resetFigures();
  // Once the texts are counted: "Unique words total" in place of
  // "Calculating words" and "Words in current file".
  void showUniqueWordsFigure();
  CorpusMainWindow &window_;
  bool fileWordListMode_ = false;
  QStringList chosenFiles_;
  WordListBuild build_;
  WordListOutcome outcome_;
  int sortColumn_ = 0;
  bool sortDescending_ = false;
  QString loadedPath_;
  // The fields of the plain list's lines, as the build that made them had
  // them.
  QStringList plainTitles_{QStringLiteral("Word")};
};

// "Keep punctuation" of the parameter frame: off when the program starts,
// kept while it runs.
bool wordListKeepsPunctuation();

// Makes "Make a &word list" and the toolbar's word-list button open the
// window, and the file window's word list of its chosen files (the
// command "WordListForChosenFiles" on the main window's ChosenFiles);
// lives as long as the main window.
void installWordListWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
