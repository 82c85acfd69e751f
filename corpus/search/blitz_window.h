#pragma once
// frmFindString "Find string in text(s)": the blitz search window.  One
// text: the next or previous occurrence in the shown text is selected.
// Through texts: every occurrence from the selected node on goes into a
// report that ends on the clipboard and, on request, in the storage area.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "corpus/search/blitz_search.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusSettings;

namespace blitz_line {
inline constexpr int WindowTop = 167, WindowLeft = 168, SearchUp = 169, CompareMode = 170, FindString = 171;
inline constexpr int AllTexts = 209, AutoContinue = 210, ReportNonFinds = 211, OnlyBranch = 442;
}  // namespace blitz_line

// Kept while the program runs.
struct BlitzState {
  qint32 BlitzSearchPosition = 1;
  QString BlitzReport;
  QString BlitzHistory;
  int BlitzDisplayDuringSearch = 0;
};
BlitzState &blitzState();

struct BlitzServices {
  std::function<TextControl *()> searchedPane;  // the main text pane, or the advanced search's box
  std::function<bool()> advancedSearchOpen;
  std::function<const NodeTable &()> nodes;
  std::function<QString()> datasetFolder;
  std::function<int()> startNode;               // the selected tree node or file-list entry + 1
  std::function<bool()> listDisplay;
  std::function<bool()> directLoad;
  // Loads a node's file into the main pane and gives its plain text.
  std::function<bool(int node, const QString &path, QString &text)> loadNode;
  std::function<void(int node)> selectNode;
  std::function<void(int node)> showNode;
  std::function<void(bool hidden)> hideMainViews;
  std::function<void(const QString &text)> depositInStorage;
};

class frmFindString : public QDialog, public ModalDriver<frmFindString> {
  Q_OBJECT
 public:
  frmFindString(CorpusSettings &settings, BlitzServices services, QWidget *parent = nullptr);
  ~frmFindString() override;
  void runModal() { ModalDriver<frmFindString>::runModal(*this); }

  void find();  // cmdFind
  void top();   // cmdTop
  void gotoTop();
  void storage();
  bool running() const { return running_; }

  QComboBox *cboFindString;
  QPushButton *cmdFind, *cmdTop, *cmdGotoTop, *cmdStorage, *cmdExit;
  QRadioButton *optUp, *optDown;
  QCheckBox *chkCase, *chkQuickSearchAllTexts, *chkQuickSearchOnlyBranch, *chkQuickSearchFindsAuto,
      *chkQuickSearchReportNonFinds, *chkQuickFindsUpdate;
  QLabel *lblFile, *lblFiles, *lblFinds, *lblTimeTaken;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void findInOneText(const QString &s, bool caseSensitive, bool up);
  void runThroughTexts(const QString &s, bool caseSensitive);
  bool throughTexts() const;

  CorpusSettings &settings_;
  BlitzServices services_;
  bool running_ = false;
  bool stopRequested_ = false;
  QPointer<TextControl> shownPane_;
  bool paneShowedSelection_ = false;
};

}  // namespace vh::corpus
