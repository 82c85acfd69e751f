#pragma once
// The file preview's own small windows: the rename dialog, the zoom factor
// window and the question window that copies, moves or deletes the marked
// files.  What they decide (which marks a click makes, the texts they show,
// the name a rename may take) are plain functions.

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vh::shelver {

class frmFilePreview;

// The text of an item moved or deleted from the preview.
inline const QString kPreviewPlaceholder = QStringLiteral("- - - - - -");

// --- Marks ---
// Marks after a Shift+click on `row`: the row, and down to the next
// marked row below it when there is one; empty texts stay unmarked.
QList<bool> shiftClickMarks(const QStringList &texts, QList<bool> marks, int row);
// After a Ctrl+click: the row and up to the nearest marked row above it,
// or up to the first row when none is.
QList<bool> ctrlClickMarks(const QStringList &texts, QList<bool> marks, int row);
// "Select sp&an of files": from the first marked row down to the next
// marked one (or the end); with nothing marked every row.  *first gets the
// first marked row (0 when none was).
QList<bool> spanMarks(const QStringList &texts, QList<bool> marks, int *first = nullptr);
// "Copy &filenames": a line for each marked, not blank item, each ending in
// CR LF; with paths each item's own folder goes before its name.
QString copiedFileNamesText(const QStringList &texts, const QStringList &folders, const QList<bool> &marks,
                            bool withPaths, int *count = nullptr);

// --- Rename ---
// Why a new name cannot be taken in the folder: a forbidden character (the
// error text of the name check), a name that leaves the folder, or another
// file of that name.  Empty when it can.
QString renameRefusal(const QString &folder, const QString &oldName, const QString &newName);
QString renameExistsText(const QString &folder, const QString &name);
QString renameFailedText(const QString &oldName, const QString &newName);

// --- Zoom ---
QStringList zoomEntries();
bool zoomAccepted(int percent);
// The entry shown for a saved zoom: its own, else the first.
int zoomEntryFor(qint64 percent);
// The leading number of an entry's text.
int zoomOfEntry(const QString &text);

// --- The question window's texts ---
struct AskedFile {
  QString name;
  qint64 size = 0;
  QDateTime modified;
};
QString askedFileInfoLine(const AskedFile &file);
QString askedFilesInfoText(const QString &folder, const QList<AskedFile> &files);

// frmRenameListFile: "Rename file".  Host value "RenameName" holds the old
// name on entry and the name to use on return; "RenameFolder" the folder
// whose files the new name must not meet.
class frmRenameListFile : public QDialog, public ModalDriver<frmRenameListFile> {
 public:
  explicit frmRenameListFile(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QLabel *lblOldName;
  QLineEdit *txtNewName;
  QPushButton *cmdAccept, *cmdReread, *cmdReject;
  void Accept();
  void Reject();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void reject() override;

 private:
  // Closes unless the result is refused; the refusal is shown.
  void tryClose();
  QString oldName_;
  QString folder_;
  bool closing_ = false;
};

// frmFilePreview_Help: "Zoom factor for text".  The choice goes to the
// preview's text at once and to settings line 211.
class frmFilePreview_Help : public QDialog, public ModalDriver<frmFilePreview_Help> {
 public:
  explicit frmFilePreview_Help(frmFilePreview &preview, QWidget *parent = nullptr);
  static void showModal(frmFilePreview &preview);
  QComboBox *cboZoom;
  QPushButton *cmdExit;
  void ZoomChosen();

 private:
  frmFilePreview &preview_;
  int ready_ = 0;
};

// frmAskWhichOp: copies, moves or deletes the preview's marked files (or
// its current file); stays open for further runs.  Moved and deleted
// files become the placeholder here and in the preview.  Host
// "DialogResult" -1 after a run, else 0.
class frmAskWhichOp : public QDialog, public ModalDriver<frmAskWhichOp> {
 public:
  // lastWhichOp: 0 copy, 1 move, 3 delete (settings line 779).
  frmAskWhichOp(frmFilePreview &preview, QWidget *parent = nullptr);
  static void showModal(frmFilePreview &preview);
  QListWidget *lstSelectedFiles;
  QRadioButton *optCopy, *optMove, *optDelete;
  QCheckBox *chkLastUsedfolder;
  QLabel *txtLastUsedfolder, *lblCurrentFile, *lblCurrentFileInfo, *lblMarkedForDeletion;
  QPlainTextEdit *txtFileInfo;
  QPushButton *cmdSelectAll, *cmdDeselectAll, *cmdInfo, *cmdCloseText, *cmdCopy, *cmdExpolore, *cmdCancel, *cmdOk;
  void ShowSelectionInfo();
  void ShowInfo();
  void Proceed();
  void CopyOrMoveSelected(int mode);
  void DeleteSelected();

 protected:
  void showEvent(QShowEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void fill();
  // Each entry's full path: its item's folder and name.
  QString entryPath(int entry) const;
  frmFilePreview &preview_;
  QList<int> itemOfEntry_;  // the preview's row each entry came from
  int firstActivation_ = 1;
};

}  // namespace vh::shelver
