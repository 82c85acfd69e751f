#pragma once
// frmFilePreview: the file manager's preview.  A list of file names on the
// left, each with its folder, and on the right the viewer the current
// file's kind calls for (text, picture, page, PDF, or a note naming the
// kind).  The list holds the files of one folder (folder mode) or a list
// of current files from anywhere (list mode).  Which viewer a name gets,
// the caption and the note are decided apart from the widgets.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;

namespace vh {
class QuickViewBox;
}

namespace vh::shelver {

class frmFileManager;
using vh::QuickViewBox;

// The viewer of a file by the end of its name, compared in capitals, the
// first row that matches winning.
struct PreviewChoice {
  enum Viewer { Image, Page, Text, Pdf, Note, Database };
  Viewer viewer = Text;
  QString type;  // the kind a note names
};
PreviewChoice previewChoiceOf(const QString &path, bool htmlAsText);
// The note's whole text: the kind, the name and the folder (ending in its
// separator).
QString previewTypeNote(const QString &type, const QString &path);
// " [ no. 3 of 7 files ]" after the folder in folder mode; the list index
// from 0 (-1: none).
QString previewPositionCaption(bool folderMode, const QString &folder, int index, int count);
// The names of a folder's files under a pattern ("*.txt;*.rtf"), in the
// order a file list box shows them.
QStringList previewFolderNames(const QString &folder, const QString &pattern);

// What outlives one opening of the window (the program's module values).
struct PreviewState {
  int PreviewListMode = 0;          // 1 a list of current files, 0 a folder
  int PreviewOpenCurrentFiles = 0;  // 1: ask for a list at the first activation
  QStringList CurrentFilesList;     // the current files' paths, at most 48
  QString PreviewFolder;            // the list's folder, ending in its separator
  QString PreviewPattern;
};
PreviewState &previewState();

class frmFilePreview : public QDialog, public ModalDriver<frmFilePreview> {
 public:
  explicit frmFilePreview(frmFileManager &main, QWidget *parent = nullptr);
  ~frmFilePreview() override;
  static void showModal(frmFileManager &main, QWidget *parent = nullptr);
  // The window beside the main window; focus to it.
  static frmFilePreview *showModeless(frmFileManager &main);

  QListWidget *List1;
  // The folder of each list item, same index.
  QStringList lstPath;
  QLineEdit *txtFullPath;
  QuickViewBox *viewer;
  QSplitter *imgSplitV;
  QPushButton *cmdBack, *cmdForward, *cmdExit;

  int Activated = 0;
  QString ShownFile;
  int ShownIndex = 0;
  int ShowsTypeNote = 0;
  int ListClickSuppressed = 0;

  int ShowCurrentFile(int force);
  void FillFileList(int mode);
  void FillFromCurrentFiles();
  void RereadDirectory();
  void OpenCurrentFilesList();
  void ListSessionFolder();
  void ListFavouriteLocation();
  void SetFileTemplate();
  void ShowPositionInCaption();
  void StepBack();
  void StepForward();
  // 0 when the user cancelled the save question.
  int CheckFileForChanges();
  void ListClicked();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  // Esc closes as the close box does, through the questions.
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void activateFirst();
  void listFolder(const QString &folder);
  void showPdf(const QString &path);
  void showTypeNote(const QString &type, const QString &path);
  void loadText(const QString &path);
  // Save As for the shown text; never over the file it came from unless
  // that file was read whole.
  bool saveTextAs();
  void savePlace();
  frmFileManager &main_;
  // The folder the hidden file list read last: a reread reads it again.
  QString file1Folder_;
  bool closing_ = false;
  // Whether the text shown, written back in its format, gives the shown
  // file's bytes: only then is a change saved over that file.
  bool readWhole_ = false;
};

void installPreviewCommands(frmFileManager &main);

}  // namespace vh::shelver
