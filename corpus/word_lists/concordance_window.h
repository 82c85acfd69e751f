#pragma once
// frmConcord, the concordance window: the parameter frame, the build with
// its progress, Stop and statistics, the list of lines (a check box in
// front of each), sorting, finding, deleting, the context window of a line,
// and the outputs (list file, HTML, clipboard, spreadsheet) and a saved list
// read back; frmConcordSave, the options of the text and HTML outputs.

#include <QAbstractTableModel>
#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "corpus/word_lists/concordance_build.h"
#include "corpus/word_lists/concordance_outputs.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QTextEdit;

namespace vh::corpus {

class CorpusMainWindow;
class ListToolBar;

// The concordance's part of the program's help page.
inline constexpr int kConcordanceHelpAnchor = 80;

// The list's rows for the view: the six columns, row 1's check box in the
// first.  Cells are made when the view asks for them.
class ConcordanceModel : public QAbstractTableModel {
 public:
  explicit ConcordanceModel(ConcordanceList &list, QObject *parent = nullptr) : QAbstractTableModel(parent), list_(list) {}
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : list_.rowCount(); }
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 6; }
  QVariant data(const QModelIndex &index, int role) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void reset() {
    beginResetModel();
    endResetModel();
  }
  void rowsChanged() { Q_EMIT dataChanged(index(0, 0), index(std::max(0, list_.rowCount() - 1), 5)); }

 private:
  ConcordanceList &list_;
};

class frmConcordSave : public QDialog, public ModalDriver<frmConcordSave> {
 public:
  frmConcordSave(CorpusSettings &settings, QWidget *parent = nullptr);
  // True after "&Proceed and save"; the choice the settings and the column
  // list give.
  static bool ask(CorpusSettings &settings, ConcordanceOutputChoice &choice, QWidget *parent = nullptr);

  QCheckBox *chkHTMLoutput = nullptr, *chkHTMLborder = nullptr, *chkKeyWordColour = nullptr,
            *chkOnlySelectedFields = nullptr, *chkSelectedCols = nullptr;
  QListWidget *lstColumns = nullptr;
  QPushButton *cmdAccept = nullptr, *cmdCancel = nullptr;
  bool accepted() const { return accepted_; }
  ConcordanceOutputChoice choice() const { return choice_; }

 protected:
  void done(int result) override;

 private:
  CorpusSettings &settings_;
  bool accepted_ = false;
  ConcordanceOutputChoice choice_;
};

class frmConcord : public QDialog, public ModalDriver<frmConcord> {
 public:
  explicit frmConcord(CorpusMainWindow &window, QWidget *parent = nullptr);
  static void open(CorpusMainWindow &window);

  // OperationRunning: set by the build alone, and cleared by it alone when
  // it has ended.
  bool running() const { return build_.isRunning(); }
  const ConcordanceOutcome &outcome() const { return outcome_; }
  const ConcordanceList &list() const { return list_; }
  QAction *menuAction(const QString &caption) const;
  int selectedRow() const;
  void selectRow(int row);

  // Commands.
  void MakeConcordance();  // F12: the parameter frame, or Stop during a build
  void Proceed();
  void BuildConcordance();
  void stop();
  void ShowConcordanceStatistics();
  void closeStatistics();
  void sortByColumn(int column);
  void CheckAllRows(bool check);
  void DeleteRows();
  void ClearList();
  void RowsInGrid();
  void FindStringInWord();
  void ShowWordInText();
  void SaveConcordance(bool toClipboard);
  void LoadList();
  void ExportToSpreadsheet();
  void FontForList();
  void CentreOnScreen();
  void LoadInputWordList();
  void CopyInputFromClipboard();
  QString GridRowsCaption() const;

  QMenuBar *menuBar = nullptr;
  ListToolBar *concToolbar = nullptr;
  QLabel *lblRowTotal = nullptr;
  QGroupBox *Frame1 = nullptr;
  QTableView *ConcordListView = nullptr;
  ConcordanceModel *model = nullptr;
  QFrame *Frame3 = nullptr;
  QLabel *lblNumberOfFile = nullptr, *Label9 = nullptr, *Label10 = nullptr, *lblTotalThisFile = nullptr,
         *lblTotalAllFiles = nullptr, *lblCollectingWords = nullptr, *captionThisFile = nullptr,
         *captionUnique = nullptr, *lblUniqueTotal = nullptr;
  QProgressBar *ProgressBar1 = nullptr;
  QPushButton *cmdStop = nullptr;
  QGroupBox *frameParameters = nullptr;
  QLineEdit *txtContextSize = nullptr;
  QRadioButton *optScope[5] = {};
  QCheckBox *chkIgnoreNumerals = nullptr, *chkUseInput = nullptr;
  QPushButton *cmdGetStopList = nullptr, *cmdGotoMarkup = nullptr, *cmdLoadWordList = nullptr,
              *cmdEditThisWordList = nullptr, *cmdCopyFromClipboard = nullptr, *cmdAccept = nullptr,
              *cmdCancelOp = nullptr, *cmdHelp = nullptr;
  QLabel *lblUseStopWordList = nullptr;
  QListWidget *InputWordList = nullptr;
  QFrame *frameStats = nullptr;
  QTextEdit *txtStats = nullptr;
  QPushButton *cmdPutStatsInClip = nullptr, *cmdStatsClose = nullptr;
  QGroupBox *frameRunningCount = nullptr;
  QLabel *lblTotalCount = nullptr, *lblCurrentCount = nullptr;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void buildMenus();
  void buildToolbar();
  void buildParameterFrame();
  void placeParameterFrame();
  void buildProgressFrame();
  void buildStatisticsFrame();
  void buildSavingFrame();
  void showSavingFrame();
  void SetConcordanceColumns();
  void applyListFont();
  void showStopWordState();
  void setInputInUse(bool on);
  void runProgramCommand(const QString &id);
  void popupMenu();
  void listChanged();
  QString chooseFile(int mode, bool saving, const QString &proposed);
  QString commentIndicator() const;
  ConcordanceOptions optionsFromSettings();
  CorpusMainWindow &window_;
  ConcordanceBuild build_;
  ConcordanceList list_;
  ConcordanceOutcome outcome_;
  bool firstActivation_ = true;
  bool sortDescendingNext_ = true;
  int sortColumn_ = -1;
};

// Makes "Make a c&oncordance", its toolbar button and Ctrl+F3 open the
// window; lives as long as the main window.
void installConcordanceWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
