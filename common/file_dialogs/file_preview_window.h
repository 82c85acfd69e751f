#pragma once
// frmFilePreview: the files of the open dialog's folder in a list, the one
// chosen shown as text beside it, to page through, read, lightly edit,
// save, search, and pick one to load.  Files it cannot show as text
// (pictures, office documents, programs, media, binary data, a file too
// large to read here) are named by a notice instead; a notice is never a
// text of its file, so it can never be saved over it.
//
// The caller sets the host values "PreviewFolder", "PreviewEntries" (the
// names listed, in the dialog's order), "PreviewStart" (the entry shown
// first) and "PreviewCanLoad" (false in a pure directory lister); "&Load
// and edit file" leaves the chosen path in Host::SelectedFileName.  A
// program whose host value "PreviewTextToolForm" is 1 gets the text tool's
// form: one "&Edit" menu for the search and window commands, and Ctrl+Q in
// the text giving the selection (or what is typed next) the settings'
// "CustomFontName" and "CustomFontSize" (Ctrl+Q elsewhere still exits).

#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;

namespace vh {

class TextControl;

// A file larger than this is named, not loaded: reading it whole would
// hold the window (and the memory) for minutes.
inline constexpr qint64 kLargestPreviewFile = 16 * 1024 * 1024;

// The notice kind of a name by its ending ("Image file:", "PDF file:" ...),
// "" for a name the preview loads.
QString previewNoticeKind(const QString &name);
// The pane's whole text for a notice: two line breaks, the kind, two line
// breaks, the path.
QString previewNoticeText(const QString &kind, const QString &path);
// Whether the start of a file read as plain text holds data that is no
// text (a NUL byte outside a UTF-16 text).
bool looksBinary(const QByteArray &head);
// "<path>  [ 2 of 5 files ]".
QString previewCaption(const QString &path, int position, int count);

class frmFilePreview : public QDialog, public ModalDriver<frmFilePreview> {
 public:
  explicit frmFilePreview(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QListWidget *List1;
  TextControl *TXTextControl1;
  QLabel *lblFileName, *Label1;
  QLineEdit *txtFindThisString;
  QSplitter *imgSplitV;
  QPushButton *cmdEdit, *cmdSave, *cmdSaveAs, *cmdFind, *cmdFindInList, *cmdBack, *cmdForward,
      *cmdCentreOnScreen, *cmdExit;
  QAction *mnuEdit, *mnuSave, *mnuSaveAs, *mnuExit, *mnuFind, *mnuReplAce, *mnuSearchInList, *mnuCentreScreen,
      *mnuSettings;

  const QString &currentFile() const { return currentFile_; }
  // True when the pane holds the text of the current file, read from it.
  bool showsFileText() const { return fromFile_; }
  bool altered() const;

  // 0 for Cancel (stay on the present file), 1 to go on.
  int CheckFileForChanges();
  void ShowSelectedFile();
  void MoveBy(int step);
  void LoadAndEdit();
  bool SavePreviewFile();
  void SaveAs();
  void FindInText(int next);
  void FindInList();
  // "&Search in list of files": the string asked for in "Find file in
  // list", the entry after the selected one first.
  void SearchInListOfFiles();
  void CentreScreen();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void LoadPreviewText(const QString &path, const QString &notice);
  bool textKey(int key, Qt::KeyboardModifiers mods);
  void ShowFileCaption();
  int formatOf(const QString &path) const;

  QString folder_;
  QString currentFile_;
  bool fromFile_ = false;
  // Whether the text shown, written back in its format, gives the file's
  // bytes; a text that does not is saved only under another name.
  bool readWhole_ = false;
  QString loadedFile_;
  // The format the text was read in: a save over its file writes it back
  // in that format, whatever the settings say by then.
  int loadedFormat_ = 0;
  bool altered_ = false;
  bool firstActivation_ = true;
  bool canLoad_ = true;
  bool textToolForm_ = false;
  int shownRow_ = -1;
};

}  // namespace vh
