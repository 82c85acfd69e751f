#pragma once
// frmCluster: the lexical clusters (1 to 8 words) of the active text or of
// all loaded texts, listed by cluster or by frequency.

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "common/text_analysis/word_count.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;
class QLineEdit;
class QListWidget;

namespace vh {
class TextControl;
}

namespace vh::workbench {

class Workbench;
class ClusterRowsModel;

// The rows of a cluster list written as "&Save returns to disk" writes
// them (each as shown, CR LF), or as "As &delimited text" does ("|text|,|count|"
// of a cluster row, "|count|,|text|" of a frequency row, the count without
// its leading zeros).
QByteArray clusterRowsFileBytes(const QStringList &rows);
QByteArray clusterRowsDelimitedBytes(const QStringList &rows, bool frequencyList);

// frmGridSave, "Entry name for grid contents disk file": the name of the
// file the chosen rows go to.
class frmGridSave : public QDialog, public ModalDriver<frmGridSave> {
 public:
  frmGridSave(Workbench &wb, int selectedRows, QWidget *parent = nullptr);
  void run() { runModal(*this); }
  QLineEdit *txtGridSave;
  QLabel *lblSelRows;
  QPushButton *cmdAccept, *cmdReject;
  bool accepted = false;
};

// frmContextSave, "Entry name for contexts disk file".
class frmContextSave : public QDialog, public ModalDriver<frmContextSave> {
 public:
  frmContextSave(Workbench &wb, int selectedRows, QWidget *parent = nullptr);
  void run() { runModal(*this); }
  QLineEdit *txtContext;
  QLabel *lblSelRows;
  QPushButton *cmdAccept, *cmdReject;
  bool accepted = false;
};

// frmClusterContext: a copy of an occurrence's text with the occurrence
// selected.
class frmClusterContext : public QDialog, public ModalDriver<frmClusterContext> {
 public:
  frmClusterContext(Workbench &wb, int slot, int position, int length, QWidget *parent = nullptr);
  void run() { runModal(*this); }
  vh::TextControl *RichTextBox1;
  QLabel *lblPosition;
  QAction *mnuExit;
};

// A context line: the cluster, "   :      ", up to 40 characters before,
// "<<" occurrence ">>", up to 40 after (line breaks, page breaks and tabs
// shown as blanks, so that a line stays one line in its file and its
// columns line up), "   || ", the position counted
// from 0, " [", the text's slot, "]".  start and end are indices of the
// string; the position is the text's own (a character beyond the Basic
// Multilingual Plane one), found from start when not given.
QString clusterContextLine(const QString &cluster, const QString &text, qsizetype start, qsizetype end, int slot,
                           int position = -1);
struct ClusterContextPlace {
  int position = -1, length = 0, slot = 0;
};
ClusterContextPlace placeOfContextLine(const QString &line);

class frmCluster : public QDialog, public ModalDriver<frmCluster> {
  Q_OBJECT
 public:
  explicit frmCluster(Workbench &wb, QWidget *parent = nullptr);

  void run() { runModal(*this); }

  QRadioButton *Option[8];
  QCheckBox *chkRemovePunctuation, *chkAnalyseAllTexts;
  QPushButton *cmdOk, *cmdSortCluster, *cmdSortFrequency, *cmdExit;
  QListView *lstClusters, *lstFrequency;
  // The rows as the lists show them.
  QStringList rows(const QListView &list) const;
  QGroupBox *frameNotify;
  QLabel *lblWordTotal, *lblRunning;
  QGroupBox *frameContext;
  QListWidget *lstContext;
  QLabel *lblTotalContexts;
  QPushButton *cmdGotoText, *cmdSaveContext, *cmdContextExit;
  void ViewContext();
  void GotoText();
  void SaveContext();
  QAction *M_MarkAll, *M_Statistics, *M_Exit, *M_Punctuation, *M_Help, *M_Save, *M_SaveAsDelimitedText, *M_ViewContext;

  void cmdOk_Click();
  void Proceed();
  void ShowStatistics(const QString &note);
  int clusterLength() const;
  bool busy() const { return busy_; }
  bool interrupted() const { return interrupted_; }

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void reject() override;

 private:
  void askToLeave(bool storeAllTexts);
  void SaveRows(bool delimited);

  Workbench &wb_;
  ClusterRowsModel *clusterRows_, *frequencyRows_;
  qint64 words_ = 0, examined_ = 0;
  int textsFinished_ = 0;
  double elapsed_ = 0;
  bool busy_ = false;
  bool escape_ = false;
  bool interrupted_ = false;
};

}  // namespace vh::workbench
