#pragma once
// frmCluster, "Examine texts for lexical clustering": the parameter frame,
// the build over the corpus's texts with progress and Stop, the cluster
// list (one checkable row per occurrence), the frequency list with its
// limit (frmClusterSize), the statistics frame, the row commands, the
// outputs and the hand-over of a row to the context window.

#include <QDialog>
#include <memory>

#include "common/platform/system/modal_driver.h"
#include "corpus/word_lists/cluster_list.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeView;
class QListWidget;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QTextEdit;

namespace vh::corpus {

class CorpusMainWindow;
class ClusterRowsModel;
class ClusterFrequencyModel;

// Hands a cluster's place to the context window.  The one road from the
// cluster list to it.
void openClusterInContext(CorpusMainWindow &window, const ClusterPlace &place, const QString &cluster,
                          QWidget *parent = nullptr);

// frmClusterSize, "Limit frequency": the frequency of clusters (0 to 256)
// the frequency list shows at the least.
class frmClusterSize : public QDialog, public ModalDriver<frmClusterSize> {
 public:
  explicit frmClusterSize(int limit, QWidget *parent = nullptr);
  // Shows the dialog; true with the chosen limit after "&Accept".
  static bool ask(int &limit, QWidget *parent = nullptr);
  void run() { runModal(*this); }
  QListWidget *List1 = nullptr;
  QPushButton *cmdAccept = nullptr, *cmdCancel = nullptr;
  bool accepted = false;
  int chosen = 0;
};

class frmCluster : public QDialog, public ModalDriver<frmCluster> {
 public:
  explicit frmCluster(CorpusMainWindow &window, QWidget *parent = nullptr);
  ~frmCluster() override;
  static void open(CorpusMainWindow &window);
  void run() { runModal(*this); }

  void ShowParameterFrame();
  void Proceed();
  void BuildClusterList();
  void ListByFrequency();
  void ShowStatistics();
  void FindCluster();
  void ClearList();
  void DeleteRow();
  void CheckAll(bool on);
  void SaveAsText();
  void OpenClusterList();
  void CopyToClipboard();
  void ExportToSpreadsheet();
  void FrequencyToClipboard();
  void FrequencyToFile();
  void ShowInContext();
  void LimitReturns();
  void ReverseOrder();
  void SortFrequencies(int column);
  void ReadClusterSize();
  void CentreOnMain();
  void runPopup(int choice);
  bool running() const { return running_; }

  // What the lists hold, for the outputs and the tests.
  const ClusterRows &rows() const { return rows_; }
  QStringList rowTexts() const;
  QList<ClusterFrequencyLine> frequencyLines() const;
  QAction *menuAction(const QString &caption) const;

  QMenuBar *menuBar = nullptr;
  QTreeView *lvContext = nullptr;
  QTableView *lvListByFrequency = nullptr;
  QPushButton *cmdStop = nullptr;
  QLabel *lblNoOfRows = nullptr;
  // Parameter frame.
  QGroupBox *frameParameters = nullptr;
  QRadioButton *Option[8] = {};
  QRadioButton *optOnlyCurrentText = nullptr, *optOnlyBranch = nullptr, *optFromFirst = nullptr,
               *optFromHereToEnd = nullptr, *optCheckedFiles = nullptr;
  QCheckBox *chkRemovePunctuation = nullptr;
  QLineEdit *txtContextSize = nullptr, *txtThisPunctuationToSpaces = nullptr, *txtThisPunctuationToUnderScores = nullptr;
  QLabel *txtTip = nullptr;
  QPushButton *cmdGotoMarkup = nullptr, *cmdLimitReturns = nullptr, *cmdAccept = nullptr, *cmdCancelOp = nullptr;
  // Progress frame.
  QGroupBox *frameNotify = nullptr;
  QLabel *lblRunningFile = nullptr, *lblNumberOfFile = nullptr, *lblRunningWord = nullptr, *lblWordTotal = nullptr;
  QProgressBar *ProgressBar1 = nullptr;
  // Frequency frame.
  QGroupBox *frameContext = nullptr;
  QPushButton *cmdCheckAll = nullptr, *cmdUncheckAll = nullptr, *cmdFrequencyToClipboard = nullptr,
              *cmdFrequencySaveContext = nullptr, *cmdFrequencyExit = nullptr;
  QLabel *lblTotalContexts = nullptr;
  // Statistics frame.
  QGroupBox *frameStats = nullptr;
  QTextEdit *txtStats = nullptr;
  QPushButton *cmdClipStats = nullptr, *cmdCloseStats = nullptr;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void buildMenus();
  void buildParameterFrame();
  void buildFrames();
  void rowsChanged();
  void showRowCount();
  void storeOnClose();
  std::vector<bool> chosenRows(bool frequency) const;
  // The ticked rows when `only` (the row question's Yes), else all (empty).
  std::vector<bool> chosenFor(int only, bool frequency) const;
  int askRows();
  // The chosen output path, proposed from `kept` (or `proposed` when it is
  // empty) and kept there.
  QString askOutputPath(int mode, QString &kept, const QString &proposed);
  // The whole text into the file; a failure is told.
  bool writeOutput(const QString &path, const QString &text);

  CorpusMainWindow &window_;
  ClusterRows rows_;
  ClusterRowsModel *rowsModel_ = nullptr;
  ClusterFrequencyModel *frequencyModel_ = nullptr;
  bool running_ = false;
  bool stopRequested_ = false;
  bool descending_ = false;
  bool firstActivation_ = true;
  bool limitActive_ = false;
  int activeLimit_ = 0;
  qint64 wordTotal_ = 0;
  int filesVisited_ = 0;
  bool clearBeforeLoading_ = true;
  int frequencySortColumn_ = -1;
  bool frequencyDescending_ = false;
};

// "Rows in list: " and the count.
QString clusterRowsCaption(qsizetype rows);

// Makes the main window's clusters command and button open the window.
void installClusterWiring(CorpusMainWindow &window);

// The output paths of the window while the program runs.
struct ClusterPaths {
  QString output, list, sheet;
};
ClusterPaths &clusterPaths();

}  // namespace vh::corpus
