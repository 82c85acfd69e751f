#pragma once
// frm_RTF_HTM: the secondary text window.  One file (rich text, HTML, XML,
// office documents, plain text) is viewed, edited and saved beside the
// program's own documents.  A caller sets the host values "TextWindowFile"
// and "TextWindowMode" (0 open the file, 1 new text, -1 new text the
// caller fills through ThisTextCtrl before showing), shows the window and
// afterwards reads "EditFileRequest" (1: open "TextWindowFile" in the
// caller's own editor, 2: the same for the Unicode file-names list).
// With the host value "TextWindowForm" "Notes" the window takes the
// clipboard viewer's form: a small word-processing window with its own
// menus, tool bar and keys (secondary_text_window_notes.cpp); with
// "Browser" the web browser's rich-text editor, whose commands of windows
// a program does not have say they are not available
// (secondary_text_window_browser.cpp).

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/modal_driver.h"
#include "common/text_windows/text_format_helpers.h"

class QAction;
class QElapsedTimer;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vh {

class SearchHaltBar;
class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;

// --- Rules of the window, kept apart so tests reach them without a screen ---

// The zoom steps and the curly quotes typed: zoomStepIn, zoomStepOut,
// ApplySmartQuote and SmartQuoteAtCaret of common/core/text_helpers.h.

// Space, TAB, LF, FF, CR, or a character of the punctuation setting.
bool IsDelimiterCode(QChar c, const QString &punctuation);

// The replacement auto-correction makes when a word-ending character is
// typed at `caret` of `text`: the first entry of `words` equal to the word
// before the caret.  A word at the very start of the text is left alone.
struct AutoCorrection {
  int start = 0;
  int length = 0;
  QString replacement;
};
std::optional<AutoCorrection> findAutoCorrection(const QString &text, int caret, const QStringList &words,
                                                 const QStringList &replacements, const QString &punctuation);
// The correction made in `t`, whose text is `text`, as a word-ending
// character is typed at its caret: the replacement in the word's place,
// the caret behind it, and a selection that stood behind the word still
// selected for the character typed to take its place.  The word as it was
// typed, or nullopt when none is corrected.
std::optional<QString> autoCorrectAtCaret(TextControl &t, const QString &text, const QStringList &words,
                                          const QStringList &replacements, const QString &punctuation);

// A file name without a folder is taken in the current folder.
QString resolveTextWindowPath(const QString &path, const QString &currentFolder);

// A share of a window's size, centred over it.
TwipsRect centredOver(const TwipsRect &under, double share);

// The warning shown for an error the text control reports.
QString textControlErrorText(const QString &description,
                             const QString &saveAsAdvice = QStringLiteral("Please use \"Save as\" function."));

// The lines a selection hands to the held word list: each line (ended by a
// line feed) trimmed of spaces and followed by a CR; the whole selection,
// however long.
QString wordListLinesOfSelection(const QString &selection);
// The word list command of a text: a selection joins the held word list,
// which then opens; without one the list opens and the entry picked there
// goes in at the caret.  True when the text changed.  With a limit only
// the selection's first `limit` characters are taken.
bool WordListIntoText(TextControl &t, int limit = -1);
// Puts `text` in place of the selection without italic, bold and
// underline, the caret after it; the text around keeps its format.
void InsertPlainText(TextControl &t, const QString &text);
// The find-text program's "&Word list" on a selection: its first 128
// characters, trimmed, join the held word list as one entry, and the box
// "This string put in word list :" names it.  The entry taken.
QString AddSelectionToWordList(const QString &selection);
// Where the first stop marker stands in the text, -1 when there is none.
int stopMarkerPosition(const QString &text);
// The tip over a field: its number and data, line ends as blanks.
QString fieldTipText(int fieldId, const QString &data);
// Shows the tip while the pointer is over a field of `text`; with
// `orLinkTarget` a field without data names its link target instead; a
// field with neither is named by its text.
void installFieldTips(TextControl &text, QObject *context, bool orLinkTarget = false);
// The field clicks of a text: a plain left press clears the tip and only
// places the caret; a click with Shift, Ctrl or Alt on a link field opens
// its contents window; a double click on a text field (not a link) runs
// `editTextField` when one is given.
void installFieldClicks(TextControl &text, QObject *context, std::function<void()> editTextField = {});
// The double click alone: on a text field (not a link) it runs
// `editTextField`, for a program whose other field clicks are its own.
void installFieldDoubleClicks(TextControl &text, QObject *context, std::function<void()> editTextField);
// Opens the contents window of the link field at the caret; false when the
// caret is in no link field.
bool openFieldLinkAtCaret(TextControl &text);
// The same for the field `fieldId`; false when it is no link field.
bool openFieldLink(TextControl &text, int fieldId);
// The field at the caret in the host's field editor ("FieldEditor"), which
// writes it back; "Cursor not within a field." when there is none.  True
// when the editor was shown.
bool EditFieldAtCaret(TextControl &text);
// A new field from the field editor in place of the selection (a blank at
// its end stays outside), in one undo step; true when one was made.
bool InsertFieldAtSelection(TextControl &text, QWidget *owner);

// --- Pieces the text windows of the programs are built from ---

// Loads a file and takes over the page it names (width, height, margins,
// where it gives them).  False when it could not be read (the control has
// said why).
bool loadTextWithPage(TextControl &text, const QString &path, int format);
// Saves the text with the control's page as the file's page and the
// switches the format needs.  False when nothing was written (the control
// has said why).
bool saveTextWithPage(TextControl &text, const QString &path, int format);
// The line across the text that shows a tab stop being dragged on the
// ruler; placeTabHairline puts it at the control's x (a negative x hides
// it).
QFrame *newTabHairline(TextControl *text);
void placeTabHairline(QFrame *hairline, int controlX);
// Esc in a text window only gives the text the focus: the window is left
// through its exit commands.  True when the key was Esc (and is taken).
bool escapeFocusesText(QKeyEvent *event, QWidget *text);
// Lets the program's events run until the save notice has stood its time
// since `since` (none at all in tests that set the pause to 0).
void holdSaveNotice(const QElapsedTimer &since);

// --- What tests replace ---

// The closing box, shown modally; its outcome is in "CloseFileDecision".
using ClosingBoxRunner = std::function<void(QWidget *parent)>;
void setClosingBoxRunner(ClosingBoxRunner runner);  // empty restores frmMyMsgBox

// The closing box over `window` for the altered text of `path`: the
// decision as the caller takes it (closedecision of closing_box.h).  Its
// "Save d&raft" keeps `text` as the draft, the text that is closing; a
// window whose text is not a TextControl gives none, and no draft of
// another text is made for it (host value "DraftSourceText" while the box
// is open; see frmDrafts).
int AskCloseDecision(QWidget *window, const QString &path, TextControl *text = nullptr);
// The file information window on a text window's file.
void ShowTextFileInformation(const QString &path);

// How long the "Saving:" notice stays after a save, in milliseconds.
void setSaveNoticePause(int milliseconds);
class frm_RTF_HTM;
// How a program's form of the window prints its text; without one its
// "&Print text" says the option is not available.
using TextWindowPrinter = std::function<void(frm_RTF_HTM &window)>;
void setTextWindowPrinter(TextWindowPrinter printer);
// The windows a program's form reaches from its text tools ("CleanText",
// "SetTabs", "QuickFont", "ListFields"), which live above this library;
// a tool without a handler says the option is not available.
void setTextWindowTool(const QString &name, TextWindowPrinter handler);  // empty removes it
void runTextWindowTool(const QString &name, frm_RTF_HTM &window);
bool hasTextWindowTool(const QString &name);
// Gives the window's text the right button's "Text" menu of the click
// options: the number chosen runs the window's own command for it.
void installTextWindowClickMenu();
// A program's own form of the window, chosen by the host value
// "TextWindowForm" naming it: the builder gives the window its menus and
// picks its tool buttons in place of the suite's.
using TextWindowFormBuilder = std::function<void(frm_RTF_HTM &window)>;
void registerTextWindowForm(const QString &name, TextWindowFormBuilder builder);  // empty removes it
// The program's own form, taken when the host names no form (VH_Shelver's
// editor); empty restores the suite's.
void setProgramTextWindowForm(TextWindowFormBuilder builder);

class frm_RTF_HTM : public QDialog, public ModalDriver<frm_RTF_HTM> {
  Q_OBJECT
 public:
  explicit frm_RTF_HTM(QWidget *parent = nullptr);
  ~frm_RTF_HTM() override;

  // Loads the window for the host's request and shows it modally.
  static void showModal(QWidget *parent = nullptr);
  // The same, with `fill` putting the caller's text in before it is shown
  // (for "TextWindowMode" -1, a new text the caller fills).
  static void showModalFilled(const std::function<void(frm_RTF_HTM &)> &fill, QWidget *parent = nullptr);

  // Shows a window the caller has prepared modally (or hands it to a
  // test's driver).
  static void run(frm_RTF_HTM &window) { runModal(window); }

  // The search's bar over the text while a search halts at a find in it:
  // "Find" and the search string, "&Goto to next file" (Ctrl+G) which
  // closes the window, and "&Quit search" (Ctrl+Q) which asks "Cancel
  // search operation ?" and on Yes closes it with searchCancelled() set.
  void ShowSearchBar(const QString &findString);
  bool searchCancelled() const;
  // A replacing search's view of its file: the bar reads "Replace", the
  // search string, "with" and the replace string; the text is only shown,
  // never saved from here (the search writes the file itself).
  void ShowReplaceBar(const QString &findString, const QString &replaceString);
  // Selects the find the search asks about and scrolls it into view.
  // `controlText` is the file's text as the search holds it, earlier
  // replacements included; when the window's text reads otherwise (a
  // form the window keeps differently) it takes that text as it stands.
  void ShowReplacementFind(const QString &controlText, int position, int length);
  // The search replaced the selected find by `controlReplacement`.
  void TakeReplacement(const QString &controlReplacement);
  // Closes a replacing search's view without the closing question.
  void CloseReplaceView();
  SearchHaltBar *searchBar = nullptr;
  QLabel *lblOpType = nullptr;
  QLabel *txtThisSearch = nullptr;
  QLabel *lblWith = nullptr, *txtThisReplace = nullptr;
  QPushButton *cmdNextFile = nullptr, *cmdQuitSearch = nullptr;

  // --- Files and state ---
  QString FilePath;
  bool TextAltered = false;
  // What a program's form sets in its builder (the defaults keep the
  // suite's window): the save dialog's title and its filter list in the
  // common dialog's form; the caption "File :  " + name also after loading;
  // blanks typed alone leaving the text unaltered.
  QString saveAsTitle, saveAsFilter;
  // The name Save as offers (the text's own path when unset or "").
  std::function<QString()> saveAsProposal;
  // The folder Save as starts in (the file dialog's own choice when unset
  // or ""): a new text or a name taken from the selection has none.
  std::function<QString()> saveAsFolder;
  // The pattern Open lists (the suite's text files when empty).
  QString openPattern;
  // Runs as each save begins, before the text is written, with the path
  // and the format it is written in (the file manager's editor has the
  // page of a new document chosen first).
  std::function<void(const QString &path, int format)> beforeSave;
  // The advice of the box that says a direct save failed (a form that
  // binds Save as to a key names it).
  QString directSaveAdvice = QStringLiteral("Please use \"Save as\" function.");
  bool fileCaption = false;
  // The caption is the text's path alone, "Untitled.rtf" for a new text,
  // also after Save as.
  bool pathCaption = false;
  // A draft saved from the closing question leaves the text open, as a
  // cancel does: the file itself is still unsaved.
  bool draftKeepsTextOpen = false;
  // A file over 1 MB that the window's own Open, steps or recent files
  // choose is loaded only after the program's large-file question, as the
  // main window asks before it opens one here.
  bool confirmLargeFiles = false;
  bool blanksLeaveUnaltered = false;
  // The page has an inch all round unless the file loaded says otherwise.
  bool inchMargins = false;
  // A file loaded gets these four margins (twips) unless it says otherwise;
  // 0 leaves the control's own.
  int loadedFileMargins = 0;
  // Plain character formatting takes off the type styles and the raise
  // only, leaving small capitals and the colours as they are.
  bool plainTypeOnly = false;
  bool isAltered() const;
  void clearAltered();

  void OpenTextFile();
  // Shows the file in place of the text, under its full path; false (the
  // text and its name as they were) when it could not be read.
  bool LoadFileIntoWindow(const QString &path);
  // Whether the text may be replaced: unaltered, or the unsaved-changes
  // question answered without a cancel and any save it asked for done.
  bool CheckFileForChanges();
  void NewText();
  // False when nothing was written (the reason has been shown).
  bool Save();
  bool SaveAs();
  void EditFile();
  void InfoOnFile();
  void RestoreThisWindowSize();
  void CentreOnScreen();
  // Scrolls the line holding the position to a quarter of the text's
  // height below its top.
  void MovePosToFirstLine(int position);

  // --- Editing commands ---
  void DoThisZoomIn();
  void DoThisZoomOut();
  void DoSuperScript();
  void DoSubScript();
  void DoUppercase();
  void DoLowercase();
  // Small capitals for the selection, its letters lowered first (with the
  // host value "SmallCapsKeepCase" 1 they keep their case).
  void DoSmallCaps();
  void AssignAltAKey();
  void ToggleSmallCaps();
  void PlainCharacterFormatting();
  void ToggleViewMode();
  // The room left of the text in normal view, in twips (the left offset
  // of VH_Shelver's editor); the text takes the rest of the width.
  int textLeftOffset() const;
  void setTextLeftOffset(int twips);
  void ShiftParagraphIndent(int shift);
  void InsertReturnText(int which);  // 1, 2 or 3
  void TransposeCharacters();
  void FontsCommand();
  // "&Align and indent" (Ctrl+F2) and Ctrl+Shift+2.
  // frmIndent on this text: in align mode, or in indent mode with
  // `indentMode` 1 (the mode is reset to align afterwards).
  void AlignAndIndent(int indentMode = 0);
  void ColoursCommand();
  // The colour dialog on the text's background: a colour chosen (black
  // and a cancel change nothing) is kept and shown at once.
  void BackgroundColour();
  void InsertDate();
  void FindString();
  void CopyPaste();
  void CumulativeClipboard();
  // The structure tools: the heading tree of the text (host values
  // "StructureText", "StructureCaretPos", "StructureSelStart",
  // "StructureSelLength"), the held word list ("HeldWordListText",
  // "WordListPick") and the jump to the stop marker.
  void DoGenerateStructureHere();
  void WordListCommand();
  void GoToStopMarker();
  // The tag chooser's pair around the selection.
  void GetHtmlCode();
  // The tag pairs of the selection turned into formatting.
  void DoConvertHTML();
  // The field at the caret: "Cursor not within a field." outside one.
  void EditThisField();
  // "&Insert field": a new field from the field editor at the caret (over
  // the selection, whose text it takes as its label).
  void InsertField();
  // "List &all fields    ( Ctrl-Insert )": the field list on this text.
  void ListAllFields();
  // The field's number and data as the text's tip while the mouse is over it.
  void InstallFieldTips();
  // The component's own dialogs; each marks the text altered when applied.
  void FindAndReplace();
  // The same dialog without its replacing part.
  void FindText();
  // The command the "Text" menu's number stands for (0: nothing chosen).
  void RunClickChoice(int choice);
  void ParagraphFormatting();
  void BulletsAndNumbering();
  void PageSetup();
  void TabsDialog();
  // The ruler in the unit the user chose in the tab width window's
  // "&Units" (host value "MeasureUnits": 1 metric, 2 imperial).
  void SetRulerUnits();
  void FontDialog();
  void SymbolDialog();
  void TableFormat();

  // The key handlers of the text, as the text control calls them.
  void textKeyDown(int &vkCode, int &shift);
  // A program's form with a key table of its own sets it in its builder;
  // it then takes every key in place of the suite's table.
  std::function<void(int &vkCode, int &shift)> formKeyTable;
  // The clipboard viewer's form: its save (a name holding "Untitled" is
  // asked for), centring at 95 % of the main window (the text database's
  // form centres so too), and key table.
  bool notesForm() const { return notesForm_; }
  bool NotesSave();
  void printText();
  void insertTextBox();
  void NotesCentreOnMain();
  void notesKeyDown(int &vkCode, int &shift);
  void textKeyPress(int &charCode);
  // The find-text program's form (host value "TextWindowForm" "Finder"):
  // its menus, top bar, keys and key list pane.
  bool finderForm() const { return finderForm_; }
  // The web browser's form: its menus, tool bar and keys; a new text's name
  // holds "Untitled.rtf", and Save as proposes the selected words as a
  // Word file.
  bool browserForm() const { return browserForm_; }
  bool BrowserSave();
  void browserKeyDown(int &vkCode, int &shift);
  // "Next find": the last string of the find dialog or the search behind
  // the present find; none further while a search runs closes the window.
  bool FinderFindNext();
  // The find dialog over this text.
  void FinderFindString();
  void HighlightSelection();
  void ToggleBold();
  void ToggleItalic();
  void ToggleUnderline();
  void RemoveAttributes();
  QFrame *frameShortCuts = nullptr;
  QPlainTextEdit *txtShortcuts = nullptr;
  QPushButton *cmdCloseWindow = nullptr, *cmdFindString = nullptr;
  QAction *mnuHelp = nullptr, *mnuFind = nullptr, *mnuNextFind = nullptr, *mnuNextFile = nullptr,
          *mnuQuitSearch = nullptr;

  // A form's tool bar: these buttons in this order; the others are hidden
  // for good (a save shows again only these).
  void keepCommandButtons(const QList<QPushButton *> &order);

  // --- Controls ---
  TextControl *ThisTextCtrl = nullptr;
  TextRuler *TXRuler1 = nullptr;
  TextButtonBar *TXButtonBar1 = nullptr;
  TextStatusBar *TXStatusBar1 = nullptr;
  QFrame *tabHairline = nullptr;  // the tab stop being dragged, through the text
  QWidget *picToolbar = nullptr;
  QLabel *lblFileName = nullptr;
  QMenuBar *menuBar = nullptr;
  QPushButton *cmdOpen = nullptr, *cmdEditFile = nullptr, *cmdNew = nullptr, *cmdSave = nullptr,
              *cmdSaveAs = nullptr, *cmdInfo = nullptr, *cmdExit = nullptr, *cmdFind = nullptr,
              *cmdReplace = nullptr, *cmdViewAndPaste = nullptr, *cmdClipTmp = nullptr, *cmdWordList = nullptr,
              *cmdAlign = nullptr, *cmdFonts = nullptr, *cmdParagraph = nullptr, *cmdBulletsNumbering = nullptr,
              *cmdZoomIn = nullptr, *cmdZoomOut = nullptr, *cmdPageSetup = nullptr, *cmdViewMode = nullptr,
              *cmdFormatting = nullptr, *cmdStructure = nullptr, *cmdCentreOnScreen = nullptr;
  QAction *mnuOpen = nullptr, *mnuEditFile = nullptr, *mnuNew = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr,
          *mnuInfo = nullptr, *mnuExit = nullptr;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool event(QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void reject() override;

 private:
  void buildWindow();
  void buildMenus();
  void buildNotesForm();
  void buildFinderForm();
  void buildBrowserForm();
  std::optional<QString> browserSaveAsPick();
  // A button of a form's own tool bar, named and with its tip.
  QPushButton *addBarButton(const char *name, const QString &tip);
  void loadWindow();
  void loadFile();
  // Reads the file into the text; false (the control has said why) when it
  // could not be read, the text then as it was.  A file read only in part
  // or in a form that a save would not give back is marked never to be
  // saved over.
  bool readFile(const QString &path);
  // The format a file is read (or saved) in, by its name.
  int fileFormat(const QString &path, bool forSave) const;
  void setCaption();
  void firstActivation();
  int askUnsavedChanges();
  // "Save" and "Direct save" of the unsaved-changes question; false when
  // the text is still unsaved and the caller must not go on.
  bool actOnDecision(int decision);
  bool mayClose();
  void focusText();
  // The small strings go into this window's text, whichever plain or rich
  // text window registered last.
  void showSmallStringsForThisText();
  void textError(int number, const QString &description);
  void setCommandButtonsVisible(bool visible);
  void applyTextColours();
  QString proposedSaveName() const;

  void showHairline(int controlX);

  QList<QPushButton *> commandButtons_;
  QWidget *textMargin_ = nullptr;  // left of the text in normal view
  bool firstActivationPending_ = true;
  bool loadFailed_ = false;  // the file is there but could not be read whole
  QString loadLoss_;         // what a save over it would lose, when it was read at all
  int errorsSaid_ = 0;
  QString savingPath_;  // the file a save is writing, "" outside one
  bool closeDecided_ = false;
  bool notesForm_ = false;
  bool finderForm_ = false;
  bool replaceView_ = false;
  bool browserForm_ = false;
};

}  // namespace vh
