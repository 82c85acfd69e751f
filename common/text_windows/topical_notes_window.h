#pragma once
// frmStoreSelectedText, the topical notes: a rich-text pad beside the
// texts that takes in the selection of the text it was opened from, sends
// a selected part back, and keeps its notes in one notes file (RTF or
// plain text by its name) and, within a run, in memory from one showing
// to the next.
//
// Host roles the program binds to its settings: "TopicalNotes.File",
// "TopicalNotes.AutoSave" (1: written as the window closes),
// "TopicalNotes.BackColour" (BGR), "TopicalNotes.Left", ".Top", ".Width",
// ".Height" (twips), "SmartQuotesWhenTyping", "LastFindString",
// "RaiseLowerOffset", "ReturnString2" (Ctrl+Shift+Enter) and
// "ReturnString3" (Alt+Enter).
//
// While the window is the active one the program-wide "CallerCode" is -8
// and the notes box receives under -8 (text_receivers.h), so the clipboard
// view, the held word list and the character table insert into it.

#include <QByteArray>
#include <QDialog>
#include <QFileInfo>
#include <QVariant>
#include <functional>
#include <optional>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;

namespace vh {

class TextControl;

struct TopicalNotesOptions {
  // The text the window was opened from, looked up when it is needed
  // (nullptr: none, and nothing is taken in or sent back).
  std::function<TextControl *()> source;
  // Marks that text altered (after a cut in move mode or a transfer).
  std::function<void()> sourceAltered;
  // Alt+F1: the selection taken in is cut from the source.
  bool moveMode = false;
  // The program's main window, for the docking and centring keys.
  QWidget *mainWindow = nullptr;
  // The program's own save question (its tree file picker): the path
  // chosen, "" when cancelled.  Empty: the system's save dialog.
  std::function<QString(const QString &title, const QString &pattern, const QString &proposed)> askSaveName;
  // Alt+U: the web address in the notes' selection; empty: not available.
  std::function<void(TextControl &notes)> showUrlInSelection;
  // The file manager's form: the notes are the file alone (nothing kept
  // in memory between showings), each selection taken in goes on top with
  // a page break below it, and the File menu opens, starts, saves under a
  // new name and appends to other files; altered notes are asked about
  // before they are given up.
  bool fileManagerForm = false;
  // Its open question (the program's tree file picker): "" when cancelled.
  std::function<QString(const QString &title, const QString &pattern, const QString &proposed)> askOpenName;
};

// The file manager's notes take a selection in at the top of `notes`: the
// rich text, then a line feed, a page break and a line feed behind its
// `plainLength` characters.
void storeSelectionAtTop(TextControl &notes, const QByteArray &rtf, int plainLength);


// The caller code of the notes window, under which its box receives.
inline constexpr int kTopicalNotesCallerCode = -8;

// A notes file beyond this is not read: the pad is for notes, and a file
// that large is kept as it is rather than held and written back.
inline constexpr qint64 kLargestNotesFile = qint64(64) << 20;

// The notes as the window last closed in this run (RTF; empty at start).
QByteArray &topicalNotesMemory();
// What the run knows of the notes file beside the notes kept in memory:
// whether it may be written over, and the form a plain-text file was read
// in.  A later showing takes the notes from memory and reads no file, so
// it learns both from here.
struct TopicalNotesFileForm {
  QString path;           // the file this was learnt from
  bool keepFile = false;  // not read whole, or not given back by a save
  TextEncoding encoding = TextEncoding::Ansi;
  QString lineEnd;
};
TopicalNotesFileForm &topicalNotesFileForm();
// ".RTF" in any case at the end of the name: RTF, else plain text.
bool notesFileIsRtf(const QString &path);

class frmStoreSelectedText : public QDialog, public ModalDriver<frmStoreSelectedText> {
  Q_OBJECT
 public:
  explicit frmStoreSelectedText(TopicalNotesOptions options, QWidget *parent = nullptr);
  ~frmStoreSelectedText() override;
  static void showModal(const TopicalNotesOptions &options, QWidget *parent = nullptr);

  TextControl *RichTextBox1 = nullptr;
  QLabel *lblLeftMargin = nullptr;
  QWidget *Picture1 = nullptr;
  QMenuBar *OfficeMenu1 = nullptr;
  QToolButton *cmdFileSave = nullptr, *cmdAutoSave = nullptr, *cmdFileInfo = nullptr, *cmdExitProg = nullptr,
              *cmdFind = nullptr, *cmdFonts = nullptr, *cmdSymbol = nullptr, *cmdDate = nullptr,
              *cmdWordList = nullptr, *cmdTransfer = nullptr, *cmdCentreOnScreen = nullptr;

  // The menu commands.
  void mnuSave_Click();
  void mnuAutoSave_Click();
  void mnuInfo_Click();
  void mnuFind_Click();
  void mnuAllFonts_Click();
  void mnuBackColour_Click();
  void mnuDate_Click();
  void mnuTransfer_Click();
  void mnuViewAndPaste_Click();
  void mnuASCIIChart_Click();
  void mnuWordList_Click();
  // The small strings insert into the notes (caller code -8), never into
  // a text another window named before.
  void mnuSmallStrings_Click();
  void SendSelectionToWordList();
  void InsertFromWordList();
  void EnterBrackets(int pair);
  void SwapCharacters();
  void CentreOnMainWindow();
  void ToggleBold();
  void ToggleItalic();
  void ToggleUnderline();
  void ToggleStrikethrough();
  void UpperCaseSelection();
  void LowerCaseSelection();
  void ClearCharacterFormatting();
  // Takes the source's selection in at the top (done once a showing).
  void TakeInSelection();
  QString notesPath() const;

  // The file manager's form.
  QToolButton *cmdOpen = nullptr, *cmdNew = nullptr, *cmdSaveAs = nullptr, *cmdAppend = nullptr;
  TextControl *rtfTempText = nullptr;
  QLabel *lblSaving = nullptr;
  // The path the whole notes were last loaded, opened or named under.
  QString WholeTextPath;
  QString AppendTargetPath;
  // 1 while the notes differ from their file.
  int TextAltered = 0;
  // "&Save text": true when saved (or nothing to save to).
  bool SaveText();
  void SaveAs();
  void OpenFile();
  void NewText();
  void AppendToFile();
  // "Set text colour": the colours dialog's text and background colours
  // on the selection.
  void SetTextColour();
  // "&Quick font" (Ctrl+1): the suite's quick font window on the selection,
  // with its conversions.
  void QuickFont();
  // "&Help": the program's brief help list.
  void BriefHelp();
  // Alt+Shift+G: the main window and this one back to their kept places.
  void RestoreWindowPlaces();
  // -1 cancel (or a failed save), 0 go on unsaved, 1 saved.
  int AskSaveAltered();
  // Writes the notes (or only the selection, after the question) to the
  // notes path; false when nothing was written.  *selectionSaved: only the
  // selection went to the file.
  bool SaveNotesText(bool *selectionSaved = nullptr);

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool handleKey(QKeyEvent *key);
  bool handleFileManagerKey(QKeyEvent *key);
  QToolButton *barButton(const char *name, const QString &caption, const QString &tip, bool inFront);
  QAction *menuItem(QMenu *menu, const char *name, const QString &caption, const QString &keys,
                    std::function<void()> run, bool focusAfter);
  void buildFileManagerForm();
  bool loadNotesFile(const QString &path);
  void setNotesPath(const QString &path);
  // The save question's answer for the file manager's form.
  std::optional<QString> chooseName(bool save, const QString &title, const QString &proposed);
  bool writeNotes(const QString &path, QString *reason);
  void applyBackColour();
  void keepOnClose();
  TopicalNotesOptions options_;
  bool takenIn_ = false;
  bool loadingNotes_ = false;
  bool rejecting_ = false;
  bool closed_ = false;
  // The close box saved the notes or had an answer about them.
  bool closeSettled_ = false;
  // The notes file could not be read as it is: it is never written over.
  bool unreadable_ = false;
  // Why a file that was read and shown would not come back as it is from a
  // save ("" when it would, or was not read at all).
  QString unkeptLoss_;
  // A new text's name, never chosen and not yet written by these notes: a
  // file of that name in the current folder belongs to someone else.
  bool unwrittenNewName_ = false;
  bool autosaveMayWrite() const { return !(unwrittenNewName_ && QFileInfo::exists(notesPath())); }
  QString lastError_;
  // The caller code when the window loaded, given back as it closes.
  QVariant sourceCode_;
};

}  // namespace vh
