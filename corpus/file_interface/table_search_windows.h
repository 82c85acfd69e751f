#pragma once
// frmExtract, which copies the records of the dataset's tables that meet a
// filter into one extraction table, and frmDbLocate, which searches the
// dataset's tables for a string and shows each find in the table window.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "corpus/file_interface/table_runs.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::corpus {

class CorpusSettings;
class FilterFrame;

// Lines of the settings file: the remembered filter (11 values) and the
// locate window's options and last string.
namespace tableline {
inline constexpr int ExtractFilterFirst = 111;  // to 121
inline constexpr int DbLocateCompareMode = 67, DbLocateAllFields = 68, DbLocateString = 190;
}  // namespace tableline

// Where the tables of a run come from.
struct DatasetTables {
  QString baseFolder;
  QStringList nodeFiles;  // node 1 first
};

class frmExtract : public QDialog, public ModalDriver<frmExtract> {
 public:
  frmExtract(CorpusSettings &settings, const QStringList &fieldNames, DatasetTables tables, int startNode,
             QString extractionTable, QWidget *parent = nullptr);
  // makeTable, when given, makes the extraction table as "&Accept" starts
  // the run, so that "&Cancel" leaves whatever table had that name as it
  // was.  True when the run took place.
  static bool showModal(CorpusSettings &settings, const QStringList &fieldNames, DatasetTables tables,
                        int startNode, const QString &extractionTable, QWidget *parent = nullptr,
                        std::function<bool()> makeTable = {});

  // "&Accept": the run; the window closes afterwards.
  void Accept();
  FilterFrame *FrameFilter;
  QFrame *FrameProgress;
  QLabel *lblProgress[3];
  QPushButton *cmdCancelSearch;
  int CancelExtraction = 0;
  ExtractionResult lastResult;
  std::function<bool()> makeTable;
  bool ran = false;

 protected:
  // Esc or the close box while a run lasts stops the run, as "&Cancel
  // search" does; the window closes when the run has ended.
  void reject() override;

 private:
  bool running_ = false;
  void showProgressFrame();
  CorpusSettings &settings_;
  DatasetTables tables_;
  int startNode_;
  QString extractionTable_;
};

class frmDbLocate : public QDialog {
 public:
  // openTable shows a find in the table window (modally).
  // `owner` is the window the table window is shown over and hands the
  // keys back to when it closes.
  using OpenTable = std::function<void(const QString &path, int record, int field, QWidget *owner)>;
  frmDbLocate(CorpusSettings &settings, DatasetTables tables, int startNode, OpenTable openTable,
              QWidget *parent = nullptr);

  // "&Locate", Enter or F12 in the string box.
  void LocateInDatabases();
  void CopyItem();
  void ClearHistory();
  void Cancel();

  QLineEdit *LocString, *txtSearchField;
  QListWidget *lstDbFields, *UserHistory;
  QCheckBox *Check1, *Check2;
  QLabel *lblDbName, *lblCurrDb;
  QPushButton *cmdLocate, *cmdCopyItem, *cmdClearHistory, *cmdCancel;
  QString SearchField;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void joinHistory();
  CorpusSettings &settings_;
  DatasetTables tables_;
  int startNode_;
  OpenTable openTable_;
};

}  // namespace vh::corpus
