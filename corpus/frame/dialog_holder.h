#pragma once
// frmDialog: a window that is never shown.  It owns the program's common
// dialogs and the hidden scratch lists that the search and word-list
// windows fill and read.

#include <QWidget>

class QListWidget;

namespace vh::corpus {

class frmDialog : public QWidget {
  Q_OBJECT
 public:
  explicit frmDialog(QWidget *parent = nullptr);

  // The one holder of the program, made at first use.
  static frmDialog &instance();

  // Centres the window in the screen's work area.
  void CentreInWorkArea();

  // The colour dialog: a Windows colour value, -1 when cancelled.
  long ChooseColour(long initialColour, bool fullOpen = true);

  // Scratch lists.
  QListWidget *lstInputFormWordTotal, *lstInputFormsStats, *lstInputFormsFound, *lstNodesWithInputForm,
      *lstFileNames, *lstAllFilesSearched, *lstWordListString, *lstWordListWordCount, *lstWordListFinds,
      *lstWordListFiles, *lstSearchString, *lstSentenceSeries, *lstSentencePercent, *lstSentenceTotal,
      *lstPercentage, *lstWordTotal, *lstText, *lstLocation, *lstSeries, *lstNodeLabel;
};

}  // namespace vh::corpus
