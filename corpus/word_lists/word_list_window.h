#pragma once
// frmWordList, the word-list window of the corpus program as far as the
// build goes: "&Build word list" walks the texts with the stored options,
// the progress frame follows it, "&Stop (click or press Esc)" ends it, and
// a completed build fills the list, names its rows in the caption and shows
// the statistics frame.  The list is a plain table of the rows; sorting,
// row commands, the option frame and the outputs belong to the full window.

#include <QDialog>
#include <QPointer>

#include "common/platform/system/modal_driver.h"
#include "corpus/word_lists/word_list_build.h"

class QFrame;
class QLabel;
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
  QTableWidget *WordListView = nullptr;
  QFrame *frameProgress = nullptr;
  QProgressBar *ProgressBar1 = nullptr;
  QLabel *lblFileNumber = nullptr, *lblFileName = nullptr, *lblFileLength = nullptr, *lblScanPosition = nullptr,
         *lblWordsInFile = nullptr, *lblWordTotal = nullptr, *lblCalculating = nullptr, *lblUniqueWords = nullptr;
  QLabel *captionCalculating = nullptr, *captionWordsInFile = nullptr, *captionUniqueWords = nullptr;
  QFrame *frameStats = nullptr;
  QTextEdit *txtStats = nullptr;
  QPushButton *cmdPutStatsInClip = nullptr, *cmdStatsClose = nullptr;

  // Runs the window modally, or hands it to the driver a test installed.
  void run() { runModal(*this); }

 protected:
  void reject() override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void fillList();
  // The progress frame as a build starts: every figure empty.
  void resetFigures();
  CorpusMainWindow &window_;
  bool fileWordListMode_ = false;
  QStringList chosenFiles_;
  WordListBuild build_;
  WordListOutcome outcome_;
};

// Makes "Make a &word list" and the toolbar's word-list button open the
// window, and the file window's word list of its chosen files (the
// command "WordListForChosenFiles" on the main window's ChosenFiles);
// lives as long as the main window.
void installWordListWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
