#pragma once
// frmTagging, "Interactive tagging of text(s)": tags written behind chosen
// words or strings of the active text, every occurrence at once or each
// put to the user in frmTagConfirm, "Please confirm...".

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "text_tool/analysis/tagging.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::workbench {

class Workbench;

class frmTagConfirm : public QDialog, public ModalDriver<frmTagConfirm> {
  Q_OBJECT
 public:
  frmTagConfirm(const TaggingOccurrence &occurrence, const QString &currentTag, const QStringList &tags,
                QWidget *parent = nullptr);
  void run() { runModal(*this); }

  TextControl *txtContext;
  QLineEdit *txtMatch, *txtThisTag;
  QPushButton *cmdAccept, *cmdReject, *cmdCancel, *cmdSaveLine, *cmdGetFromList, *cmdListAccept, *cmdListReject;
  QFrame *Frame1;
  QListWidget *lstCustomList;

  TagAnswer answer;
  // What the buttons add to the run's counters (the dialog counts).
  bool counted = false;

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void listAccept();
  void selectMatch();
  QStringList tags_;
  qsizetype matchOffset_, matchLength_;
};

class frmTagging : public QDialog, public ModalDriver<frmTagging> {
  Q_OBJECT
 public:
  frmTagging(Workbench &wb, qsizetype startPosition, QWidget *parent = nullptr);
  void run() { runModal(*this); }

  QListWidget *lstInputForms, *lstTagList, *lstSubList;
  QLineEdit *txtCurrentTag, *txtInputForms, *txtTagList;
  QPushButton *cmdStart, *cmdStop, *cmdGetInputForms, *cmdGetList, *cmdImportForms, *cmdGetTagColour, *cmdHelp,
      *cmdExit;
  QCheckBox *Check1, *chkUseTagColour;
  QRadioButton *frm1Option1, *frm1Option2, *frm2Option1, *frm2Option2;
  QLabel *lblTagColour, *lblCharacters, *lblLines, *lblWords, *lblPosition;
  QPlainTextEdit *Text1;

  void cmdStart_Click();
  void cmdStop_Click();
  void cmdImportForms_Click();
  void ChooseWordListFile();
  void ChooseTagListFile();
  void LoadWordList();
  void LoadTagList();
  void CheckAllWords();
  void UncheckAllWords();
  void cmdGetTagColour_Click();
  void cmdHelp_Click();

  bool running() const { return running_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void reject() override;

 private:
  void ShowTextStatistics();
  void showNotAList(const QString &path);
  QString chooseListFile(const QString &title);
  void showTagColour();
  Workbench &wb_;
  qsizetype startPosition_;
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace vh::workbench
