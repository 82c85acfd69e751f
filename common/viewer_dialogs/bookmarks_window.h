#pragma once
// frmBookmarks, "Bookmarks   (<file>)": the named pages of a bookmark
// list, edited in place, saved and opened as list files; "&Load item"
// hands one address back through the host (DialogResult 1 and the value
// "ChosenAddresses").  The window works on the caller's list and path, so
// that what it changes is what the caller writes at exit.  Its place is
// kept by the roles "Bookmarks.Left", ".Top", ".Width", ".Height"; the
// role "ConfirmDeletions" (1) asks before an entry goes.

#include <QDialog>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"
#include "common/viewer_dialogs/bookmark_list.h"

class QLineEdit;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {

class frmBookmarks : public QDialog, public ModalDriver<frmBookmarks> {
 public:
  frmBookmarks(QList<BookmarkEntry> &list, QString &path, QWidget *parent = nullptr);
  static void showModal(QList<BookmarkEntry> &list, QString &path, QWidget *parent = nullptr);
  // The file manager's form: `altered` counts the list as changed from the
  // start (an entry the caller added), so that closing writes it; the
  // menu keys (F12, Ctrl+O, Ctrl+S, Ctrl+I, Ctrl+Q, F5, Shift+Del), the
  // docking keys in the list and Ctrl+Shift+F2 (centred on the screen);
  // the entry at `startIndex` (from 1; none beyond the list) selected.
  struct FileManagerForm {
    bool altered = false;
    int startIndex = 1;
    // The program's own way of choosing a file (its tree picker), given the
    // title, the pattern, the proposed path and whether a file to write is
    // asked for; "" when the user cancelled.  Without it the system's
    // dialog asks.
    using pickFile_t =
        std::function<QString(const QString &title, const QString &pattern, const QString &proposed, bool save)>;
    pickFile_t pickFile;
  };
  static void showModal(QList<BookmarkEntry> &list, QString &path, const FileManagerForm &form, QWidget *parent);
  bool DockKeys = false;
  // Set by the file manager's form: the list is read and written a line a
  // field in turn (an empty line too), "&Delete item" always asks, and the
  // captions are that program's.
  bool FieldsInTurn = false;

  QMenuBar *SmartMenuXP1 = nullptr;
  QPushButton *cmdLoad, *cmdGetList, *cmdSave, *cmdInfo, *cmdExit, *cmdCopy, *cmdAddItem, *cmdDelete;
  QTreeWidget *lstBookmarks;
  QLineEdit *txtName, *txtURL;
  bool Altered = false;

  void LoadItem();
  void OpenList();
  // True when the list was written.
  bool SaveList();
  void ShowInfo();
  void CopyList();
  void AddItem();
  void DeleteItem();
  // The rows in their order to the bookmark file, whole or not at all;
  // mode 1 says a failure.  Entries left out for want of an address are
  // said in either mode.
  bool WriteBookmarkFile(int mode);
  void setCaption();

 protected:
  void done(int r) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void fillRows();
  void fitColumns();
  void showSelected();
  void editSelected();
  // False when the user keeps the window open.
  bool mayClose();
  // The list file to open or save to, nothing when the user cancelled.
  std::optional<QString> chooseListFile(const QString &title, bool save);
  QList<BookmarkEntry> &list_;
  QString &path_;
  FileManagerForm::pickFile_t pickFile_;
  bool descending_ = true;
  bool closing_ = false;
};

}  // namespace vh
