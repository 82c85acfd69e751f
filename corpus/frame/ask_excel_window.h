#pragma once
// frmAskExcel: where and how a result grid goes to a spreadsheet file --
// the columns, all or only the selected rows, the keyword options and the
// file.  Every grid of the program that exports to a spreadsheet opens it,
// told apart by its grid kind.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vh::corpus {

class CorpusSettings;

// The grid kinds of the callers.
namespace excel_kind {
inline constexpr int Returns = 0, WordList = 1, Statistics = 9, Keyness = 99, QuickSearch = 100, Concordance = 101;
}

// What the window shares with its callers while the program runs.
struct AskExcelState {
  int ExcelGridKind = 0;
  QStringList ExcelColumnTitles;  // titles 1 to 6 of the caller's grid (kinds below 100)
  QString ExcelFileName = QStringLiteral("Search_Results.xls");
  QString ExcelStatsFileName = QStringLiteral("Search_Statistics.xls");
  QString ExcelKeynessFileName = QStringLiteral("Keyness_Results.xls");
  QString ExcelFolder;  // ends in a separator; empty: the current folder
  QString ExcelFilePath;
  QList<int> ExcelColumnChosen;
  int ExcelChosenColumnCount = 0;
  int DialogResult = 0;
};

// The program's one state.
AskExcelState &askExcelState();

class frmAskExcel : public QDialog, public ModalDriver<frmAskExcel> {
  Q_OBJECT
 public:
  frmAskExcel(AskExcelState &state, CorpusSettings &settings, QWidget *parent = nullptr);
  // Shows the window for a kind; true after "&Proceed".
  static bool ask(AskExcelState &state, CorpusSettings &settings, int kind, QWidget *parent = nullptr);

  void proceed();
  void cancel();
  void specifyFolder();

  QListWidget *lstColumns;
  QCheckBox *chkRemoveDelimitersFromKeyword, *chkUseKeywordHighlighting, *chkOnlySelectedColumns;
  QRadioButton *optAllRows, *optSelectedRows;
  QLineEdit *txtFileName;
  QLabel *lblFolder, *lblNote;
  QPushButton *cmdProceed, *cmdCancel, *cmdGetDir;

 protected:
  void done(int result) override;

 private:
  AskExcelState &state_;
  CorpusSettings &settings_;
  bool proceeded_ = false;
};

}  // namespace vh::corpus
