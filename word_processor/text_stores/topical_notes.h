#pragma once
// frmQuickClip: VH_Scribe's topical notes, a second rich-text editor on
// one notes file beside the documents.  Opening it from a text puts the
// text's selection at the top of the notes (Alt+F1 and Ctrl+Backspace
// move it); "Transfer selected te&xt" sends a passage back; "&Append text
// to file" files the notes at the start of another file.  A list of
// auxiliary files switches the window to another notes file.
//
// Settings lines: 753 the notes file, 754 autosave on closing, 1010 the
// auxiliary files list, 691 to 694 the window's width, height, top, left
// (twips), 267 the marker line Append writes after the notes.

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <functional>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenuBar;

namespace vh {
class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;
}

namespace vh::scribe {

// 1 while Alt+F1 or Ctrl+Backspace open the notes: the selection moves.
int &topicalNotesMoveFlag();

// An item of the auxiliary files list as shown ("name   |   folder/") and
// the path it stands for.
QString auxFileItem(const QString &path);
QString auxFilePath(const QString &item);
// The paths of a list file's text: comment (";") and empty lines skipped.
QStringList readAuxFileList(const QByteArray &bytes);
// Its comment lines, in file order.
QStringList readAuxFileComments(const QByteArray &bytes);
// The list file: the comments first, then one path a line, CR LF after each.
QByteArray auxFileListBytes(const QStringList &comments, const QStringList &paths);

class frmQuickClip : public QDialog, public ModalDriver<frmQuickClip> {
  Q_OBJECT
 public:
  explicit frmQuickClip(int openingCode, QWidget *parent = nullptr);
  ~frmQuickClip() override;
  // Modal when `modal`, else modeless and focused; the opening caller code
  // says which text it takes from and transfers to (0 the active text, 1
  // the secondary text window).
  static void showNotes(bool modal, int openingCode, QWidget *parent);
  static frmQuickClip *loaded();

  void FirstActivation();
  bool LoadNotesFile();
  bool SaveNotesFile(const QString &path);
  // 1 the caller stops, 0 it goes on.
  int AskSaveAltered(const QString &question);
  bool cmdDirectSave_Click();  // "&Save"
  bool cmdFileSave_Click();    // "Sa&ve as ..."
  void cmdOpen_Click();        // "&Open file"
  void cmdNew_Click();         // "&New file"
  bool AppendToFile();         // "&Append text to file"
  void TransferSelectedText(); // "Transfer selected te&xt"
  void ReadAuxFileList();
  // A list file that could not be read is not written over: the user is
  // told, and false.
  bool WriteAuxFileList();
  void GetAuxFileList();       // "&Get list from disk"
  void SaveAuxFileList();      // "&Save list to disk"
  void AddAuxFileItem();       // "&Add item to list"
  void OpenAuxItem(int index);
  // "&Options for list" and its panel's commands.
  void cmdOptions_Click();
  void ViewAuxFile();          // "Vie&w file"
  void EditAuxFile();          // "E&dit file"
  void RemoveAuxItem();        // "&Remove item from list"
  void CloseAuxPanel();        // "&Close window"
  void ToggleViewMode();       // "&View mode"
  void ChooseBackground();     // "&Background colour"
  void AdjustWindows();        // "&Adjust windows"
  void RestoreWindows();       // Alt+Shift+G
  void InsertAsciiSymbol();    // "&ASCII symbol"
  void InsertUnicodeSymbol();  // "&Unicode symbol"
  void InsertSmallString();    // "&Small strings"
  void InsertDateString();     // "&Date string"
  void ViewPaste();            // "&View/paste"
  int adjustState() const { return adjustState_; }

  // The notes text's editing keys and tools (topical_notes_keys.cpp).
  // KeyDown eats a key it handles (key 0).
  void NotesKeyDown(int &key, int &shift);
  // Marker n (1 to 3) at the caret in its colour, font and size; typing
  // goes on in the caret's format on a new line.
  void InsertMarkerText(int marker);
  // 0 "//", 1 "[]", 2 "{}", 3 the curly double quotes, only with nothing
  // selected, the caret between the two halves.
  void EnterBrackets(int which);
  void DoSmallCaps();
  void ResetCharacterFormat();  // Ctrl+Shift+Home
  void QuickFont();             // "&Quick font    ( Ctrl-1 )"
  void SetTextColours();        // "Set text co&lours    ( Ctrl-Shift-1 )"
  void WordList();              // "&Word list"
  // The field under the mouse and a click on a link field.
  void ShowFieldTip(int fieldId);
  void FieldClicked(int fieldId);

  QAction *action(const QString &name) const;
  QString notesPath() const;
  QString ownFile() const { return ownFile_; }

  TextControl *TXTextControl1 = nullptr;
  TextControl *rtfTempText = nullptr;
  TextButtonBar *TXButtonBar1 = nullptr;
  TextRuler *TXRuler1 = nullptr;
  TextStatusBar *TXStatusBar1 = nullptr;
  QComboBox *cboAuxFilesToLoad = nullptr;
  QLabel *lblAusFileListFile = nullptr, *lblSaving = nullptr, *lblLeftMargin = nullptr;
  QFrame *Frame1 = nullptr;  // the auxiliary files panel
  QListWidget *lstAuxFiles = nullptr;
  QMenuBar *menuBar = nullptr;
  int openingCode = 0;
  bool firstActivation = true;
  QString lastAppendFile;

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void markNotesAltered();
  void applyViewMode(int mode);
  void applyBackground(long colour);
  void placeAuxPanel();
  // Runs a shared insertion window with the notes' caller code, the code
  // it had before given back afterwards.
  void withNotesCallerCode(int &code, const std::function<void()> &show);
  void setNotesPath(const QString &path);
  TextControl *linkedText() const;
  QString ownFile_;
  // The auxiliary list as read or last written: its comment lines, its
  // paths and the file.
  QStringList auxPaths() const;
  bool auxListAsRead() const;
  // True when the list shown is as read or written to its file, or, after
  // "The list of auxiliary files was not saved" and `question`, on Yes.
  bool auxListWrittenOrLetGo(const QString &question);
  // Whether `list` is the file the window's list was read from.
  bool isAuxListRead(const QString &list) const;
  QStringList auxComments_, auxReadPaths_;
  QString auxReadFrom_;
  QString auxUnread_;  // the list file that could not be read, if any
  bool notesReadWhole_ = true;  // the notes file on disk was read without loss
  // When it was not: the file, and what a save over it would lose ("" when
  // it could not be read at all).
  QString notesUnread_, notesLoss_;
  // False, said to the user, when `path` is the notes file that was not
  // read whole.
  bool mayWriteNotesTo(const QString &path);
  int callerCodeAtOpening_ = 0;
  bool fillingList_ = false;
  int adjustState_ = 0;
  int mainHeightAtLoad_ = 0;  // pixels
  QRect storedPlace_, lastPlace_;
  bool placeKept_ = false;
};

}  // namespace vh::scribe
