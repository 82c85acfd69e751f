#pragma once
// frmManageReferences: a list of reference items (the entries of a
// bibliography, one a row) in a grid with a mark box in each row, filled
// from the selected reference section of the active text (italics kept as
// "<I>" and "</I>") or from the reference list file; citations typed into
// the text box on the left are located in it, each found item collected
// under a red heading in the work pane below.  Marked items go to the text
// or the clipboard; the whole list is saved to the file.

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;

namespace vh {
class Grid;
class TextControl;
}  // namespace vh

namespace vh::scribe {

class frmManageReferences : public QDialog {
  Q_OBJECT
 public:
  explicit frmManageReferences(QWidget *parent = nullptr);
  // The document window's command: the one window, made when needed.
  static frmManageReferences *showWindow(QWidget *parent = nullptr);
  static frmManageReferences *instance();
  // The row-height dialog belongs to another part of the program, which
  // sets it here (it leaves DialogResult 1 and the height in settings line
  // 811 when one was chosen).
  static void setRowHeightOpener(std::function<void(QWidget *owner)> opener);

  // Reading and writing the list.
  void ReadReferencesFromSelection();
  void TagItalicRuns();
  // ask 1: a file is asked for first; 0: the stored one is read.
  void ReadReferenceFile(int ask);
  // False when the user keeps an altered grid (Cancel, or a save that failed).
  bool GridMayGo();
  // True when the list was written.
  bool mnuSaveFile_Click();
  void mnuInfo_Click();
  // Marks and rows.
  void FindInGrid(int mode);  // 0 begins with, 1 contains
  void ExportMarkedItems(int mode);  // 1 into the text, 0 to the clipboard
  void ToggleRowMark();
  void SelectAll();
  void DeselectAll();
  void DeleteMarked();
  void EditCurrentRow();
  void AcceptRowEdit();
  void RejectRowEdit();
  void AddRow();
  void GotoTop();
  void ChooseRowHeight();
  void mnuLocate_Click();
  void ToggleTextBox();
  void ToggleWorkPane();
  void CentreWindow();
  void SetColumnWidths();
  void Exit();

  QStringList items() const;
  int markedCount() const;
  bool rowMarked(int row) const;
  void markRow(int row, bool marked);

  Grid *igReferences;
  TextControl *rtfList, *TXReferencesCtrl, *TXTextControl1;
  QLineEdit *txtFindString, *txtReference;
  QLabel *lblItems;
  QFrame *Frame1, *Frame2;
  QPushButton *cmdAbortOp;
  QMenu *mnuPopup;
  int StopRequested = 0;
  // A list is being read or filled (yielding between its parts): every
  // command but Stop waits, so none acts on a part of the list.
  bool Running = false;
  int FileFlag = 0;
  // Changed since it was read or saved: closing asks first.
  bool Altered = false;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void addItemRow(const QString &item);
  void showCount();
  void showCurrentItem();
  bool gridKey(int vk, int shift);
  bool commonKey(int vk, int shift);
  void keepPlace();
  // `command` that does nothing while Running.
  std::function<void()> idleOnly(std::function<void()> command);
  // The row editor's row is gone: the editor closes without an edit.
  void dropRowEdit();
  QSplitter *split_;
  int FirstActivation = 1;
  int CaretAtLoad = 0;
  int EditedRow = 0;
};

}  // namespace vh::scribe
