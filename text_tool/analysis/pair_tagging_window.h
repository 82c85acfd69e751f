#pragma once
// frmAutoTag (automatic tagging) and frmNormalise (normalising): a list of
// pairs, a tag or normal form with its set of forms, run over the active
// text.  Both are one window with two forms; pair_tagging.h does the run.

#include <QDialog>
#include <QList>

#include "common/platform/system/modal_driver.h"
#include "text_tool/analysis/pair_tagging.h"

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace vh::workbench {

class Workbench;

class PairListWindow : public QDialog {
  Q_OBJECT
 public:
  QTreeWidget *list = nullptr;        // LV_AutoTag / LV_Normalise
  QListWidget *lstInput = nullptr;    // the forms of the row being run
  QCheckBox *chkConfirm = nullptr, *chkColour = nullptr, *chkWordsOnly = nullptr, *chkOnlySubset = nullptr;
  QCheckBox *chkHeedCase = nullptr;   // normalising only
  QPushButton *cmdProceed = nullptr, *cmdLoad = nullptr, *cmdSelectAll = nullptr, *cmdExit = nullptr;
  QPushButton *cmdGetTagColour = nullptr, *cmdShowHelp = nullptr;  // tagging only
  QLabel *lblTagColour = nullptr, *lblHeading = nullptr, *lblCounter = nullptr;
  QFrame *Frame1 = nullptr;

  void cmdProceed_Click();
  void cmdLoad_Click();
  void cmdSelectAll_Click();
  void cmdExit_Click();
  // Reads the list at `path` into the rows; false (after the message) when
  // it cannot be read.
  bool LoadList(const QString &path);
  bool running() const { return busy_; }
  const QList<TagPair> &pairs() const { return pairs_; }

 protected:
  PairListWindow(Workbench &wb, bool normalise, QWidget *parent);
  void keyPressEvent(QKeyEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showTagColour();
  void keepChecks();
  Workbench &wb_;

 private:
  void showCaption();
  // The reduced window of a confirmed run, and the window after it.
  void centreInWorkArea();
  bool normalise_;
  bool busy_ = false, interrupt_ = false;
  QString path_;
  QList<TagPair> pairs_;
};

class frmAutoTag : public PairListWindow, public ModalDriver<frmAutoTag> {
  Q_OBJECT
 public:
  frmAutoTag(Workbench &wb, QWidget *parent = nullptr);
  void run() { runModal(*this); }
  void cmdGetTagColour_Click();
  void cmdShowHelp_Click();
};

class frmNormalise : public PairListWindow, public ModalDriver<frmNormalise> {
  Q_OBJECT
 public:
  frmNormalise(Workbench &wb, QWidget *parent = nullptr);
  void run() { runModal(*this); }
};

// The characters between which "words only" finds a form: the program's
// punctuation and second delimiters, then tab, line feed, form feed,
// carriage return and blank.
QString wordBoundaryChars(const Workbench &wb);

}  // namespace vh::workbench
