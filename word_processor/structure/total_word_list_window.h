#pragma once
// frmTotalWordList, "Word list generation": the frequency list of the
// words of the active text's whole plain text, built from the Structure
// menu's "Total word &list", shown in a sortable grid and copied or saved
// as a list file or a dBASE table.  The counting is total_word_list.h's.

#include <QDialog>
#include <QPointer>
#include <QString>

#include "common/platform/system/modal_driver.h"
#include "word_processor/structure/total_word_list.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace vh {
class TextControl;
}

namespace vh::scribe {

class frmTotalWordList : public QDialog, public ModalDriver<frmTotalWordList> {
  Q_OBJECT
 public:
  // `document` the text counted, `caption` its window's caption (its path).
  frmTotalWordList(TextControl *document, const QString &caption, QWidget *parent = nullptr);
  static void showModal(TextControl *document, const QString &caption, QWidget *parent = nullptr);

  QPushButton *cmdBegin, *cmdStop, *cmdStatistics, *cmdWindow, *cmdSaveSelectedRows, *cmdSaveAsList, *cmdSaveAsDb,
      *cmdGetWordList, *cmdGetStopWordList, *cmdExit, *cmdHelp;
  QCheckBox *chkStoreFilename, *chkCaseSensitive, *chkKeepPunctuation, *chkUseStopWordList, *chkUseInput;
  QLineEdit *txtCommentChar, *txtPunctuation;
  QListWidget *InputWordList, *StopWordList;
  QTreeWidget *WordListView;
  QGroupBox *Frame1, *frameOptions;
  QFrame *Frame3, *frameArrangingList;
  QLabel *Label9, *Label10, *Label11, *Label13, *Label16;

  void cmdBegin_Click();
  void cmdStop_Click();
  void cmdStatistics_Click();
  void cmdWindow_Click();
  void cmdSaveSelectedRows_Click();
  void cmdSaveAsList_Click();
  void cmdSaveAsDb_Click();
  void cmdGetWordList_Click();
  void cmdGetStopWordList_Click();
  void cmdExit_Click();
  void cmdHelp_Click();
  int BigWarning();
  bool building() const { return Building != 0; }
  qint64 totalWords() const { return TotalWords; }
  int uniqueWords() const { return UniqueWords; }

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void reject() override;

 private:
  void ReadListFile(int line, QListWidget *list);
  void ChooseListFile(int kind, int line, QListWidget *list);
  void SortByColumn(int column);
  void ApplyLayout();
  // The common steps of both saves: the rows to write (all or the
  // selected ones, -1 for Cancel) and the path chosen; false to stop.
  bool PrepareSave(int pathLine, QList<QStringList> *rows, bool *selectedOnly, QString *path);
  QPointer<TextControl> document_;
  QString caption_;
  int Building = 0, ContinueFlag = 0, WideLayout = 0, UniqueWords = 0;
  qint64 TotalWords = 0;
  double Seconds = 0;
  int SortColumn = 0;
  Qt::SortOrder SortOrder = Qt::AscendingOrder;
};

}  // namespace vh::scribe
