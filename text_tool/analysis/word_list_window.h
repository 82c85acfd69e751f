#pragma once
// frmWordList, "Word list generation": the frequency list of the words of
// the active text, with its options, the input and stop word lists, Stop
// and the statistics.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "common/text_analysis/word_count.h"
#include "text_tool/analysis/word_list_outputs.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace vh {
class Grid;
}

namespace vh::workbench {

class Workbench;

class frmWordList : public QDialog, public ModalDriver<frmWordList> {
  Q_OBJECT
 public:
  explicit frmWordList(Workbench &wb, QWidget *parent = nullptr);

  // Shows the window modally (or hands it to a test's driver).
  void run() { runModal(*this); }

  QLineEdit *txtCommentChar, *txtPunctuation;
  QCheckBox *chkKeepPunctuation, *chkUseInput, *chkUseStopWordList, *chkCaseSensitive, *chkStoreFilename;
  QPushButton *cmdBegin, *cmdStop, *cmdStatistics, *cmdExit, *cmdHelp;
  QPushButton *cmdSaveList, *cmdSaveTable, *cmdCopy, *cmdFind, *cmdGetInput, *cmdGetStop, *cmdWindow;
  // The word finder's pane: a read-only copy of the text.
  QFrame *frameTextBox;
  QTextEdit *WordListText;
  QLabel *lblKeyWord;
  QPushButton *cmdFindNextString, *cmdHideTextBox;
  Grid *WordListView;
  QGroupBox *frameGrid;
  QLabel *lblCurrentFile, *lblFileLength, *lblPosition;
  // Shown, centred, while the counted words become rows.
  QFrame *frameArrangingList;
  QLabel *lblWordsInFile, *lblArrangeProgress;

  QStringList InputWordList, StopWordList;

  void cmdBegin_Click();
  void BuildWordList();
  void ShowWordListStatistics();
  // Yes (selected rows), No (all rows) or Cancel.
  int AskSelectedRowsOnly();
  void SaveAsList();
  void SaveAsTable();
  void CopySelectedRows();
  void FindWord();
  void FindNextString();
  void SortByColumn(int col);
  void ToggleWindowSize();
  void GetInputWordList();
  void GetStopWordList();
  void LoadInputWordList();
  void LoadStopWordList();
  void SetWordListColumnWidths();
  bool busy() const { return busy_; }
  const WordListResult &lastResult() const { return result_; }
  double elapsedSeconds() const { return elapsed_; }

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void reject() override;

 private:
  void chkUseStopWordList_Click();
  void storeOptions();
  void fillGrid(const QString &caption);
  // The grid's rows, all or the selected ones, in grid order.
  QList<WordListOutputRow> gridRows(bool selectedOnly) const;
  // The save question's path, "" when cancelled; the chosen one is kept on `line`.
  QString askSavePath(int line);
  QString askListFile(const QString &title);

  Workbench &wb_;
  WordListResult result_;
  double elapsed_ = 0;
  bool busy_ = false;
  bool continue_ = false;
  bool loading_ = true;
  bool sortAscending_ = true;
  bool expanded_ = false;
  QSize normalSize_;
};

}  // namespace vh::workbench
