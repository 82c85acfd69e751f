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

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSplitter;

namespace vh {
class QuickViewBox;
class TextControl;
}

namespace vh::shelver {

class frmFileManager;
using vh::QuickViewBox;
using vh::TextControl;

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
  // The band of buttons above list and viewer, in the order they stand.
  QPushButton *cmdCentreOnScreen, *cmdDelete, *cmdDuplicate, *cmdRename, *cmdCopy, *cmdMove, *cmdClip,
      *cmdClipImage, *cmdFilenames, *cmdInfo, *cmdPrograms, *cmdOpenFileWith, *cmdEdit, *cmdSaveTextFile,
      *cmdSaveAs, *cmdPrintFile, *cmdBackground, *cmdFullScreen;
  QLineEdit *txtFindThisString;
  QPushButton *cmdFind;
  QLabel *lblFileName;  // the banner while the contents go to the clipboard
  QWidget *tabHairline;  // the guide line down the text while the ruler is pressed
  QWidget *listPane;    // the find box and the list, hidden in full screen
  QMenu *menuFile, *menuEdit, *menuView, *menuText, *mnuPopupMenu;
  QMenu *menuMisc = nullptr, *menuHelp = nullptr;
  frmFileManager &mainWindow() const { return main_; }
  // A menu entry by its object name (every entry has one).
  QAction *command(const QString &objectName) const;

  int FullScreen = 0;
  // The main window reads its folder again when the preview closes.
  int RereadMainListOnClose = 0;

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

  // The full path of an item: its own folder and its text.
  QString itemPath(int row) const;
  // False for an item whose name stands in for bytes the system's encoding
  // cannot give back: a path made of its text reaches another file, or none.
  bool itemReachable(int row) const;
  // True, after saying why, when the item's name reaches no file of its own.
  bool refusedUnreachable(int row);
  // Names the marked items that reach no file of their own (they take no
  // part in a copy, move or delete); true when nothing is left to act on.
  bool refusedUnreachableMarks();

  // Layout and view.
  void ToggleFullScreen();
  // Puts the splitter where the setting says, or at 240 when the setting
  // cannot stand in this width; fromResize 0 keeps it where it is.
  void ArrangeBesideSplitter(int fromResize);
  void ApplyButtonColours();
  void ChooseBackgroundColour();
  void ChooseListFont();
  void BackToList();

  // "Set as &wallpaper": the current item, a picture by its ending, after
  // the question.
  void SetAsWallpaper();
  // "Directory &lister" (Ctrl+F5, Alt+L): the browsing tree picker on the
  // list's folder; the current folder stays as it was.
  void ChooseAnyFile();

  // Marks and file commands.
  void MarkAllFiles();
  void UnmarkAllFiles();
  void SelectSpan();
  void FindInList();
  void CopyFileNames();
  void QuickCopyContents();
  void ClipTextOrImage();
  void ShowFileInformation();
  void ShowItemInformation();
  void RenameFile();
  void DuplicateFile();
  void CopyOrMoveFiles(int operation);
  void DeleteFiles();

  // The text viewer.
  // The format the shown text goes to `path` in: by the name's extension
  // (`saveAs`: the save-as choice of formats), an HTML name as plain text
  // while HTML files are viewed as text, so their source stays as it was.
  int TextSaveFormat(const QString &path, bool saveAs) const;
  bool SaveTextFile();
  void SaveTextFileAs();
  void PrintTextFile();
  void ShowZoomWindow();
  void SwitchTextViewMode();
  void ShowCumulativeClipboard();
  void InsertDateTime();
  void ShowWordList();
  void MyFonts();
  void ChooseTextColours();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  // Esc closes as the close box does, through the questions.
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void buildCommands(QMenu *file);
  void buildButtonBand(QWidget *band);
  void buildMiscMenus(class QMenuBar *bar);
  // The keys the list (1), the text (2) and the picture (4) share; true
  // when the key is used up.
  bool sharedKey(const QKeyEvent &k, int where);
  bool listKey(const QKeyEvent &k);
  bool textKey(const QKeyEvent &k);
  bool textKeyPress(const QKeyEvent &k);
  void listMouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &at);
  bool textShown() const;
  bool pictureShown() const;
  // Refused with the text when the text control is not shown.
  bool refusedWithoutText();
  void restoreTextView(int viewMode);
  // The strip left of the text stands in the normal view only.
  void fitLeftMargin();
  void followRuler(QEvent *event);
  void activateFirst();
  void listFolder(const QString &folder);
  // Adds a name of that folder; reachable false for a name that would
  // address another entry than its own.
  void addListItem(const QString &name, const QString &folder, bool reachable);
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
  QString lineEnd_ = QStringLiteral("\r\n");
};

// How a text shown in the preview goes back over its file: only one read
// whole, a plain text in its encoding and with its own line ends.
struct PreviewTextRead {
  bool whole = false;
  QString lineEnd = QStringLiteral("\r\n");
};
// Loads a text as the preview shows it (plain text in its own font, the
// zoom of settings line 211 when it is one) and tells whether a save in
// the same format gives the file's bytes again.
PreviewTextRead LoadPreviewText(QuickViewBox &viewer, const QString &path, int format, qint64 zoom);
// Saves the shown text over its file, whole or not at all; false with the
// reason shown (also for a text not read whole).
bool SavePreviewTextOver(TextControl &text, const QString &path, int format, const PreviewTextRead &read);

void installPreviewCommands(frmFileManager &main);
// The preview's list: a drag out of it hands over the marked files.
QListWidget *makePreviewList(frmFilePreview &preview, QWidget *parent);
// The curly quote typed for a straight one after the text before the caret.
QChar smartQuoteFor(QChar typed, const QString &before);

}  // namespace vh::shelver
