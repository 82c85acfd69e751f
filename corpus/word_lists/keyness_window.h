#pragma once
// frmKeyness, "Examine texts for \"keyness\"": a target and a reference
// word list loaded from word-list files, compared into the keyness list of
// both lists' words with their two frequencies and differences; sorting by
// a column, deleting rows, the information frame and the outputs (text,
// clipboard, dBASE table, spreadsheet).

#include <QDialog>

#include "common/platform/system/modal_driver.h"
#include "corpus/word_lists/keyness.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QTableWidget;

namespace vh::corpus {

class CorpusMainWindow;

// Settings lines of the window and its outputs.
namespace kn_line {
inline constexpr int WindowLeft = 285, WindowTop = 286, WindowWidth = 287, WindowHeight = 288;
inline constexpr int TextFile = 289, TableFile = 290;
inline constexpr int ListFontName = 368, ListFontSize = 369, ListFontBold = 377;
}  // namespace kn_line

class frmKeyness : public QDialog, public ModalDriver<frmKeyness> {
 public:
  explicit frmKeyness(CorpusMainWindow &window, QWidget *parent = nullptr);
  static void open(CorpusMainWindow &window);
  void run() { runModal(*this); }

  // The paths of the lists loaded; kept while the program runs.
  static QString &TargetListPath();
  static QString &ReferenceListPath();

  void LoadList(bool target);
  void BuildKeynessList();
  void SortList(QTableWidget *list, int column);
  void DeleteSelectedRow(QTableWidget *list);
  void ShowInformation();
  void SelectAllRows();
  void SaveAsText();
  void CopyToClipboard();
  void SaveAsDatabase();
  void ExportToSpreadsheet();
  void CentreOnMain();
  bool running() const { return running_; }

  // The output list's rows, and which of them are selected.
  QList<KeynessRow> outputRows() const;
  QList<bool> selectedRows() const;
  QAction *menuAction(const QString &caption) const;

  QMenuBar *menuBar = nullptr;
  QTableWidget *ListView1 = nullptr, *ListView2 = nullptr, *ListView3 = nullptr;
  QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr;
  QPushButton *cmdStop = nullptr;
  QGroupBox *frameInfo = nullptr;
  QLabel *lblInfo = nullptr;
  QPushButton *cmdClose = nullptr;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void buildMenus();
  void fillInput(QTableWidget *list, const QList<KeynessEntry> &rows);
  QList<KeynessEntry> inputRows(const QTableWidget *list) const;
  void sizeColumns();
  void keepPlace();

  CorpusMainWindow &window_;
  bool running_ = false;
  int sortColumn_ = 0;
  bool sortDescending_ = false;
};

// Makes the main window's keyness command and button open the window.
void installKeynessWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
