#pragma once
// frmCollocates: the returns of the last search restructured into the
// words at each position beside the find (the grid), and the counts of
// those words, position by position (the report below it).

#include <QDialog>
#include <QList>

#include "common/platform/system/modal_driver.h"
#include "corpus/search/collocates.h"

class QAction;
class QMenuBar;
class QPushButton;
class QSplitter;
class QTextEdit;
class QTreeWidget;

namespace vh::corpus {

class CorpusSettings;

namespace collocates_line {
inline constexpr int SplitterTop = 178, Left = 464, Top = 465, Width = 466, Height = 467;
}

// The window's options from the settings the restructuring dialog keeps.
CollocateOptions collocateOptionsOf(const CorpusSettings &settings);

class frmCollocates : public QDialog, public ModalDriver<frmCollocates> {
  Q_OBJECT
 public:
  frmCollocates(CorpusSettings &settings, const CollocateOptions &options, const QList<CollocateSource> &returns,
                QWidget *parent = nullptr);
  static void open(CorpusSettings &settings, const CollocateOptions &options, const QList<CollocateSource> &returns,
                   QWidget *parent = nullptr);

  void checkAll();
  void uncheckAll();
  void rowsToClipboard(const QString &separator);
  void reportToClipboard();
  void exportExcel();
  void sortByColumn(int column);
  void popupMenu();
  const CollocateCounts &counts() const { return counts_; }

  QTreeWidget *CollocatesListView;
  QTextEdit *rtfCollocates;
  QSplitter *imgSplitH;
  QPushButton *cmdResetSplitter, *cmdUnCheckAll, *cmdCheckAll, *cmdCentreOnScreen, *cmdTabbedText, *cmdSaveToExcel;
  QPushButton *cmdStorage, *cmdSelectedRows, *cmdOk, *cmdClip;
  QAction *menuAction(const QString &name) const;
  // The divider's top in the window's client area, in pixels.
  int dividerTop() const;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  CorpusSettings &settings_;
  CollocateOptions options_;
  CollocateCounts counts_;
  QMenuBar *menuBar_ = nullptr;
  bool descending_ = false;
  int sortColumn_ = -1;
  bool firstShow_ = true;
  void buildMenus();
  void setDividerTop(int top);
  int halfwayDividerTop() const;
};

}  // namespace vh::corpus
