#pragma once
// frmShowFinds: the files in which the last search found its string, one
// row a file, with a peek pane that shows (and edits) the selected file,
// and the commands that work on the rows: view, edit, open with, tick,
// remove, send to the Recycle Bin, sort, save the list and load it back.

#include <QDialog>
#include <QList>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "find_text/finds_rows.h"
#include "find_text/seeker_routines.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {
class TextControl;
}

namespace vh::seeker {

class SeekerSettings;

inline constexpr int kFindsMinWidthTwips = 8124;
inline constexpr int kFindsMinHeightTwips = 4096;

// What the finds window is shown with.
struct FindsWindowInput {
  QList<FindsRow> rows;
  QString caption;      // the line that describes the last search
  QString findString;   // for selecting a find in the text window
  SearchSummary summary;  // for "Search info"
};

class frmShowFinds : public QDialog, public ModalDriver<frmShowFinds> {
  Q_OBJECT
 public:
  frmShowFinds(const FindsWindowInput &input, SeekerSettings &settings, QWidget *parent = nullptr);
  ~frmShowFinds() override;

  // Fills and shows the window modally (a test's driver instead).
  static void showFinds(const FindsWindowInput &input, SeekerSettings &settings, QWidget *parent = nullptr);

  // --- Menu commands ---
  void mnuReloadList_Click();
  void mnuSaveToDisk_Click();
  void mnuPeekText_Click();
  void mnuAutoSave_Click();
  void mnuInfo_Click();
  void mnuOpenWith_Click();
  void mnuExit_Click();
  void mnuEditFile_Click();
  void mnuViewFile_Click();
  void mnuRemove_Click();
  void mnuDelete_Click();
  void mnuSelectAll_Click();
  void mnuDeselectAll_Click();
  void mnuCopyFiles_Click();
  void mnuCopyList_Click();

  // --- State tests read ---
  int rowCount() const;
  FindsRow row(int index) const;
  QString rowKey(int index) const;
  bool isTicked(int index) const;
  void setTicked(int index, bool ticked);
  int selectedRow() const;
  // Selects a row and loads its file, as a click on it does.
  void clickRow(int index);
  QString currentPeekFile() const { return peekFile_; }
  bool peekReadOnly() const;
  bool peekAltered() const;
  int sortColumn() const;
  bool sortDescending() const;
  // The sort a run of the program starts with: unsorted, then ascending on
  // the first column.
  static void resetSort();
  // Saves the peek text (Ctrl+S, "Save text to disk"); false when it could
  // not be written (said), the text then stays altered.
  bool SavePeekText();
  // "Save text to disk, specify name": the text under a name chosen in the
  // tree file picker, which becomes the peek file; the row stays as it is.
  void SavePeekTextAs();

  // --- Controls ---
  QTreeWidget *ListView1 = nullptr;
  QLabel *lblFinds = nullptr;
  QCheckBox *chkPeekText = nullptr;
  QWidget *imgSplitV = nullptr;
  QGroupBox *framePeekText = nullptr;
  TextControl *txtPeekText = nullptr;
  QLineEdit *txtAutoFindInPeekFile = nullptr;
  QLabel *lblSavingText = nullptr;
  QLabel *lblTextNoteMargin = nullptr;
  QPushButton *cmdUnloadList = nullptr, *cmdDeleteFiles = nullptr, *cmdRemove = nullptr, *cmdSelectAll = nullptr,
              *cmdDeSelectAll = nullptr, *cmdCopyFiles = nullptr, *cmdCopyList = nullptr, *cmdReloadList = nullptr,
              *cmdSaveToDisk = nullptr, *cmdInfo = nullptr, *cmdViewFile = nullptr, *cmdEditFile = nullptr,
              *cmdOpenWith = nullptr;
  QPushButton *cmdSave = nullptr, *cmdSaveAs = nullptr, *cmdTxtInfo = nullptr, *cmdCopyText = nullptr,
              *cmdReplace = nullptr, *cmdFind = nullptr;
  QMenuBar *menuBar = nullptr;
  QList<QAction *> menuActions;

  // The ticked rows with a name, in list order.
  QList<FindsRow> tickedRows() const;
  // The ticked rows the window left when it last closed in this run.
  static const QList<FindsRow> &lastTickedRows();

 protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildWindow();
  void buildMenus();
  void addRow(const FindsRow &row);
  QTreeWidgetItem *item(int index) const;
  void selectOnly(int index);
  QString pathOf(int index) const;
  void ShowRowCount();
  // The row move of a click: false when the user keeps the altered text.
  bool moveToRow(int index);
  bool mayLeavePeekText();
  void loadPeekFile(const QString &path);
  void clearPeekPane(const QString &note);
  void SetColumnWidths();
  void LayoutPeekPane();
  void layoutWindow();
  void ScrollFindIntoView(int selectionStart);
  void columnClicked(int column);
  int tickedCount() const;
  void listKeyDown(int key, int shift, bool &handled);
  void peekKeyDown(int &key, int &shift);
  void findInPeekText();
  void replaceInPeekText();
  void showFileInformation();
  void moveSelectionBy(int step, bool focusText);
  // What every activation does: the row count, the focus on the list and
  // the selected row's file in the peek pane.
  void activated();

  SeekerSettings &settings_;
  FindsWindowInput input_;
  QString peekFile_;
  // A plain text's own line end, which its save gives back.
  QString peekLineEnd_ = QStringLiteral("\r\n");
  int peekRow_ = -1;
  bool firstActivation_ = true;
  bool peekLoading_ = false;
  bool peekAltered_ = false;
  int splitterX_ = 0;  // pixels from the window's left edge
  qint64 nextKey_ = 1;
};

// Whether the peek pane may write a file of this kind back: documents that
// reach the pane only through a conversion would lose their form.
bool peekCanSave(const QString &path, const QString &loadedText, QString *lineEnd = nullptr);

}  // namespace vh::seeker
