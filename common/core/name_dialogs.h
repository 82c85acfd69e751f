#pragma once
// The small dialogs round a file picker's file and folder commands:
// duplicate a file (frmDupFile), make a folder (frmNewDir), rename a folder
// (frmRenDir) and the facts of the listed folder (frmDirectoryInfo).  The
// checks and the file work are plain functions, so they are tested
// without a window.
//
// Host values: "DuplicateFolder" and "DuplicateName" (frmDupFile; the
// copy's name comes back in "DuplicateCopyName"),
// "NewFolderBase" (frmNewDir, the new folder's path in "NewFolderPath"),
// "RenameFolderPath" (frmRenDir, the new path in "RenamedFolderPath"),
// "DirectoryInfoFolder", "DirectoryInfoNames" and "DirectoryInfoPattern"
// (frmDirectoryInfo).  DialogResult 1 after the work was done.

#include <QDateTime>
#include <QDialog>
#include <QStringList>
#include <optional>

#include "common/core/rename_window.h"
#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vh {

// Each returns "" when done, else the message that says why not; nothing
// is ever replaced.
QString duplicateFileIn(const QString &folder, const QString &name, const QString &copyName);
QString makeFolderIn(const QString &base, const QString &name, QString *made = nullptr, QString *reason = nullptr);
QString renameFolderTo(const QString &folder, const QString &newLastSection, QString *renamed = nullptr);

// The text of the directory information: the folder, the listed files'
// count and total size, the pattern, the drive's sizes, time and date.  The
// word processor's picker words it with tabs; the suite's file dialog has
// its own wording, with " bytes" after the total and the month first in
// the date.
// The corpus program's file interface shows its own labels under the
// caption "Information on current directory", with "&Ok"; the web
// browser's chooser the same labels with "&Close", centred on the screen.
// WordProcessorDialog: the word processor's own text from its open dialog,
// the picker's lines with "Current dir." for the folder.
enum class DirectoryInfoForm { Picker, FileDialog, FileInterface, Browser, WordProcessorDialog };
QString directoryInfoText(const QString &folder, const QStringList &names, const QString &pattern,
                          const QDateTime &now, DirectoryInfoForm form = DirectoryInfoForm::Picker);

// A dialog with an old-name box and a new-name box and Accept / Cancel.
// Ctrl+U and Ctrl+Shift+U in the new-name box make "_" of its blanks and
// title case; Ctrl+T stamps the date where the window has "Add da&te".
class NameDialog : public QDialog {
 public:
  NameDialog(QWidget *parent, const QString &caption, const QString &oldLabel, const QString &newLabel);
  QLineEdit *Text1, *Text2;
  QPushButton *cmdAccept, *cmdCancel, *cmdAddDate, *cmdUnderscoreAndCaps;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  // The message that says why not, or the value handed back, DialogResult
  // 1 and the close.
  bool finish(const QString &why, const QString &valueName = QString(), const QString &value = QString());
};

// The present name may be edited too: its box is what is copied.  The
// window's width is the one it shares with the rename window.
// Its fixed height and least width in twips: the suite's, or a program's own.
struct DuplicateWindowSize {
  int minWidthTwips = 7845, heightTwips = 3195;
};

// The file manager's form (NameDialogForm::FileManager): the frames
// " Current file " and " Duplicate ", "Add &date" also on Ctrl+D, and its
// own sizes (3585 twips high, at least 7335 wide); the file given is the
// one copied, its name shown read-only.
class frmDupFile : public NameDialog, public ModalDriver<frmDupFile> {
 public:
  explicit frmDupFile(QWidget *parent = nullptr, DuplicateWindowSize size = {},
                      NameDialogForm form = NameDialogForm::Suite);
  static void showModal(QWidget *parent = nullptr, DuplicateWindowSize size = {},
                        NameDialogForm form = NameDialogForm::Suite);
  bool AcceptName();

 protected:
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  DuplicateWindowSize size_;
  NameDialogForm form_ = NameDialogForm::Suite;
  QString source_;  // the name given to the window
};

class frmNewDir : public NameDialog, public ModalDriver<frmNewDir> {
 public:
  explicit frmNewDir(QWidget *parent = nullptr, NameDialogForm form = NameDialogForm::Suite);
  static void showModal(QWidget *parent = nullptr, NameDialogForm form = NameDialogForm::Suite);
  bool AcceptName();

 protected:
  // The finder's form: 3300 twips high, at least 8565 wide, its width kept
  // by role "NewFolder.Width".
  void resizeEvent(QResizeEvent *event) override;

 private:
  NameDialogForm form_;
};

class frmRenDir : public NameDialog, public ModalDriver<frmRenDir> {
 public:
  explicit frmRenDir(QWidget *parent = nullptr, NameDialogForm form = NameDialogForm::Suite);
  static void showModal(QWidget *parent = nullptr, NameDialogForm form = NameDialogForm::Suite);
  bool AcceptName();

 protected:
  // The width it shares with the rename and duplicate windows, kept above
  // its own least width.
  void resizeEvent(QResizeEvent *event) override;

 private:
  NameDialogForm form_;
};

// frmRenDir on a folder of a file window (not the tree picker's): the new
// path after a rename, nullopt when none took place.
std::optional<QString> askRenameFolder(QWidget *parent, const QString &folder, NameDialogForm form = NameDialogForm::Suite);
// frmNewDir below a folder: the new folder's path, nullopt when none was
// made.
std::optional<QString> askNewFolder(QWidget *parent, const QString &base, NameDialogForm form = NameDialogForm::Suite);

class frmDirectoryInfo : public QDialog, public ModalDriver<frmDirectoryInfo> {
 public:
  explicit frmDirectoryInfo(QWidget *parent = nullptr, DirectoryInfoForm form = DirectoryInfoForm::Picker);
  static void showModal(QWidget *parent = nullptr, DirectoryInfoForm form = DirectoryInfoForm::Picker);
  QPlainTextEdit *Text1;
};

// frmTimeType, "Time Format": the clock's four forms by example, the
// choice (0 to 3) in host value "ChosenTimeFormat" and in the setting
// "TimeFormat"; "&Accept" and Enter take it (DialogResult 1), "&Cancel"
// and Escape change nothing.
class frmTimeType : public QDialog, public ModalDriver<frmTimeType> {
 public:
  explicit frmTimeType(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QListWidget *lstClient;
  QPushButton *cmdAccept, *cmdCancel;
  void Accept();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vh
