#pragma once
// frmMaintainFiles, the file-list window: a list of files the user puts
// together, opened with the program for their type, the internal editor or
// a chosen program, ordered, ticked, annotated, saved as a list file and
// copied to the clipboard.  frmMaintainFilesClip shows the clipboard's
// text to take paths from.  The rows are file_list's; the window only
// shows them.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"
#include "file_manager/lists/file_list.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QToolButton;
class QTreeWidget;

namespace vh {
class QuickViewBox;
}

namespace vh::shelver {

class frmFileManager;

// Settings lines of the window.
namespace file_list_line {
inline constexpr int Path = 804, CurrentRow = 805, Left = 806, Top = 807, Height = 808, Width = 809;
inline constexpr int QuickViewShown = 812, QuickViewSplit = 813, QuickViewMode = 814;
inline constexpr int BarStep = 815, FindText = 816;
}  // namespace file_list_line

class frmMaintainFilesClip : public QDialog, public ModalDriver<frmMaintainFilesClip> {
 public:
  explicit frmMaintainFilesClip(QWidget *parent = nullptr);
  // The text the user retrieved, or nothing when the window was closed.
  static std::optional<QString> retrieve(QWidget *parent = nullptr);

  QLabel *Label1;
  QPlainTextEdit *Text1;
  QPushButton *cmdRetrieve, *cmdExit;
  bool retrieved = false;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

class frmMaintainFiles : public QDialog {
  Q_OBJECT
 public:
  explicit frmMaintainFiles(frmFileManager &main, QWidget *parent = nullptr);
  // The one window of the main window, brought to the front when open.
  static frmMaintainFiles *showFrom(frmFileManager &main);

  // The rows as shown, ticks and current row included.
  const QList<FileListRow> &rows() const { return rows_; }
  int currentRow() const;
  void setCurrentRow(int row);
  void setTicked(int row, bool on);
  QString FileListPath;
  int Modified = 0;
  QString CurrentFilePath;

  bool ReadMaintainFilesList(int andNotify);
  // False when nothing was written (the reason was shown).
  bool WriteMaintainFilesList(int fullInfo);

  void OpenList();
  void NewList();
  void SaveList();
  void FileInfo();
  void AddItemsFromClipboard();
  void EnterBlankRow();
  void EditRowHeading();
  void CopyRowsToClipboard();
  void SelectAllRows();
  void DeselectAllRows();
  void DeleteRows();
  void FindStringInList();
  void ViewCurrentFile();
  void InternalViewer();
  void OpenFileWith();
  void MoveRow(int by);
  void ToggleDockstripWidth(int changeValue);
  void CycleFocus();
  void CentreOnMain();
  void RunListBarCommand(int row);
  void RowClick();
  // "Show &QuickView box" (Ctrl+Shift+F7, the button, the bar's "Quick
  // view"): shown or hidden (line 812); an edited text is asked about
  // first, and Yes keeps the box with the text until it is saved.
  void ShowQuickView();
  // The current row's file in the box while it is shown; an edited text is
  // asked about first, and Yes saves it instead of moving on.
  void ShowCurrentTextFile();

  QPlainTextEdit *txtFileInfo;
  QLineEdit *txtFindString;
  QTreeWidget *ListView1;
  QListWidget *iGridListBar;
  // The current row's file beside the list.
  QuickViewBox *QuickViewFrame;
  QSplitter *splitter;
  QLabel *lblListBar;
  QMenu *contextMenu;
  QToolButton *cmdTopOfList, *cmdFindString, *cmdCentreOnScreen, *cmdEditRow, *cmdSelectAll, *cmdDeselectAll,
      *cmdCopytoClip, *cmdNewList, *cmdQuickView, *cmdOpenFileWith, *cmdSaveList, *cmdLoadFile, *cmdAddBlank,
      *cmdInternalViewer, *cmdGetList, *cmdExit, *cmdDelete, *cmdAddItems, *Image1, *Image2;
  int barStep = 0;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildMenus();
  void buildListBar();
  void refresh();
  void setColumnWidths();
  void setRows(const QList<FileListRow> &rows, int current);
  void touch();
  void storePlace();
  bool askToDropChanges();
  // The keys of the box's text that this window gives it; true when used.
  bool previewTextKey(const QKeyEvent &key);
  frmFileManager &main_;
  QList<FileListRow> rows_;
  // False after New list: the default name's file, when there is one, is
  // some earlier list.
  bool listFromItsFile_ = true;
  // The comments after the last row of the list read.
  QStringList closingComments_;
  bool firstActivation_ = true;
  bool filling_ = false;
  int focusState_ = 1;
};

}  // namespace vh::shelver
