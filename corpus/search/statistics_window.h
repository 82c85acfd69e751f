#pragma once
// frmShowStats: the statistics of the last search, text by text.  Above,
// the summary the search wrote; below, a table with one row per text (the
// returns, the word total, their share and the returns per N words, and
// from the advanced search the sentence figures), or the table of input
// forms the quick search found; on the left a command bar.  The outputs
// (text report, table text, R script, direct copy) work on the visible
// table as it stands after sorts and deletions.

#include <QDialog>
#include <QHash>
#include <QString>

#include "common/platform/system/keys.h"
#include "common/platform/system/modal_driver.h"
#include "corpus/search/statistics_figures.h"

class QAction;
class QCheckBox;
class QFrame;
class QRadioButton;
class QListWidget;
class QMenuBar;
class QPushButton;
class QSlider;
class QSplitter;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh::corpus {

class CorpusSettings;

namespace stats_line {
inline constexpr int SplitterTop = 26, WordDividerIndex = 255, SentenceDividerIndex = 318;
inline constexpr int Left = 319, Top = 320, Width = 321, Height = 322;
inline constexpr int InputFormsRowHeight = 485, FieldPerLine = 487, NewLineAfterRow = 488;
inline constexpr int TableSeparator = 489, OnlyCheckedRows = 490;
}  // namespace stats_line

// Which window opened the statistics: the R script reads it.
enum class StatsSource { None = 0, QuickSearch = 1, AdvancedSearch = 2 };

struct StatsWindowServices {
  // A file to save to (the program's file choice, mode 20); empty when
  // cancelled.
  std::function<QString(const QString &proposal)> chooseSaveFile;
  // The R workspace window with a script to append.
  std::function<void(const QString &script)> openRWorkspace;
  // The storage area with text put in (mode 0), or only viewed (empty).
  std::function<void(const QString &text)> storageArea;
  // The window this one centres on (the search window), or none.
  QWidget *centreOn = nullptr;
};

class frmShowStatsCopy;

class frmShowStats : public QDialog, public ModalDriver<frmShowStats> {
  Q_OBJECT
 public:
  frmShowStats(CorpusSettings &settings, const StatisticsHandOver &handOver, const QString &searchReport,
               const QString &searchStringsLine, bool sentenceColumns, StatsSource source,
               StatsWindowServices services = {}, QWidget *parent = nullptr);
  static void open(CorpusSettings &settings, bool sentenceColumns, StatsSource source, StatsWindowServices services,
                   QWidget *parent = nullptr);

  // ---- the table
  StatsTableText visibleTable() const;
  bool inputFormsShown() const;
  void sortByColumn(int column);
  void checkAllRows();
  void uncheckAllRows();
  void deleteCheckedRows();
  void switchTables();
  // The divider panel and its "&Accept".
  void showDividerPanel();
  void acceptDividers();
  QString wordLabel() const { return wordDivider_.label; }

  // ---- outputs
  QString textReport() const;
  void saveText();
  void textToStorage();
  void saveTable();
  void tableToStorage();
  void toRWorkspace();
  void exportExcel();
  void directCopy();
  void nextFocus();
  void centreWindow();
  void resetSplitter();

  QTextEdit *rtfTextBox;
  QTreeWidget *ListView1, *InputFormsGrid;
  QListWidget *iGridListBar, *lstDividerValue, *lstDividerValueForSentences;
  QFrame *DividerFrame;
  QSlider *ZoomSlider;
  QSplitter *imgSplitH;
  QPushButton *cmdWordListData, *cmdAccept, *cmdClose;
  QPushButton *cmdSaveTable, *cmdResetSplitter, *cmdTextToClip, *cmdSaveText, *cmdCentreOnScreen, *cmdRworkspace;
  QPushButton *cmdExcel, *cmdTableToClip, *cmdDivider, *cmdExit, *cmdQuickHelp;
  QMenuBar *menuBar() const { return menuBar_; }
  QAction *menuAction(const QString &name) const;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  CorpusSettings &settings_;
  StatisticsHandOver handOver_;
  QString searchStringsLine_;
  bool sentenceColumns_;
  StatsSource source_;
  StatsWindowServices services_;
  QMenuBar *menuBar_ = nullptr;
  Divider wordDivider_, sentenceDivider_;
  bool recalculated_ = false;
  int sortColumn_ = -1;
  bool descending_ = false;
  int formsSortColumn_ = -1;
  bool formsDescending_ = false;
  int focusCycle_ = 1;
  QString savePath_;

  void buildControls();
  void buildMenus();
  void buildCommandBar();
  void fillTable();
  void fillInputForms();
  void lookUpDividers();
  void applyColumnWidths();
  void runBarRow(int row);
  void writeFile(const QString &text);
  bool takeTableKey(QTreeWidget *table, const KeyCode &key);
  QTreeWidget *visibleTree() const;
};

// frmShowStatsCopy: separator and rows of the table text.
class frmShowStatsCopy : public QDialog, public ModalDriver<frmShowStatsCopy> {
  Q_OBJECT
 public:
  explicit frmShowStatsCopy(CorpusSettings &settings, QWidget *parent = nullptr);
  // True after "&Proceed to save".
  static bool ask(CorpusSettings &settings, QWidget *parent = nullptr);
  void proceed();
  bool accepted() const { return accepted_; }

  QCheckBox *chkOnlySelected, *chkNewLineAfterRow, *chkFieldPerLine;
  QRadioButton *optTab, *optComma, *optSemicolon;
  QPushButton *cmdProceed, *cmdCancel;

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  CorpusSettings &settings_;
  bool accepted_ = false;
};

}  // namespace vh::corpus
