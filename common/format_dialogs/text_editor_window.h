#pragma once
// frm_RTF_ASC as the file manager carries it: its editor of plain-text files
// (a rich-text file when the name ends in "RTF"), one file at a time, shown
// beside the main window.  The file comes in host value "CurrentFilePath".
// A text is written back only over a file it was read from whole: a file
// that could not be read, or holds bytes a text does not keep (NUL bytes),
// is saved under another name.  Saves write the whole file or nothing.
//
// Host values it reads and leaves: "CurrentFilePath"; "NewFileStarted" (1
// after New text); "PreviousFileSize" (bytes before the last save);
// "EditorSource" (1 while the window is open); "AppendFlag" and
// "AppendPosition" (1 top, 2 end: the clipboard's text goes there at the
// first activation).  Kept values: "TextEditor" place, "TextEditor.FontName",
// "TextEditor.FontSize", "TextEditor.ButtonColour" (-1 none; painted while
// "UseButtonColours" is 1 and "Windows10Style" is not),
// "ShowInfoAfterSave", "IndentStep" (inches), "ExitMarkerText",
// "UseLegacyBrowser", "F1TopicalNotes".
// Host hooks: "AddToRecentFiles" (shared window on host value
// "RecentFileToAdd"), "UserFolders", "LegacyBrowser", "Settings",
// "BriefHelp", "CalcOptions", "RereadFolderListing" (on closing after New
// text); the others through Host's own members.
//
// The text tool carries the same window in a form of its own (its menus,
// tool bar, keys and status panels): shown modally over the main window on
// host value "TextWindowFile" ("TextWindowMode" 1: a new text named
// "Untitled.Txt"); "&Edit file" leaves "EditFileRequest" 1 for the opener;
// "CurrentTextWindow" is 1 while it is open.  A file is rich text by its
// content ("{\rtf"), so a rich text saved under another name stays rich.
// Kept values of that form: "TextWindow" place, "TextWindow.BackColour",
// "PlainTextFontName" / "PlainTextFontSize", "TabWidth", "ReturnString1"
// to "ReturnString4", "TocMarker1", "SmartQuotesWhenTyping",
// "CustomFontName" / "CustomFontSize"; host values "QuickFontName" (Ctrl+Q)
// and, for the buffers, the shared windows "TextWindowToBuffers" (host value
// "BufferText" in) and "TextWindowFromBuffers" ("BufferText" out, empty when
// none was chosen).

#include <QDateTime>
#include <QDialog>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QWidget;

namespace vh {

class StatusPanel;
class TextControl;

namespace text_editor {

// Rich text when the last three letters, upper-cased, are "RTF".
bool savesAsRichText(const QString &path);
// "File: " + name + "  |  Path: " + folder with its closing separator.
QString fileNameLine(const QString &path);
// The exit marker line: "[ Editing stopped here --- Tuesday, 4 March 2025; 14:05 ]".
QString exitMarkerLine(const QString &markerText, const QDateTime &when);
// Add to word list: the selection cut into lines (CR LF one end), each
// trimmed, each followed by CR; the whole selection however long.
QString wordListLines(const QString &selection);
// Small capitals: the size each character of `text` takes at base size s:
// letters A-Z s, every other character upper-cased at s - 3, at least 1.
QList<double> smallCapsSizes(const QString &text, double baseSize);
// The selection in small capitals by smallCapsSizes (nothing selected: no change).
void SmallCapsSelection(TextControl &t);
// The selection without colour (black), bold, italic, underline,
// strike-through and raise (nothing selected: no change).
void ResetSelectionFormat(TextControl &t);
// The selection without italic, underline, bold, strike-through and raise
// (its colour kept; nothing selected: the caret's format).
void ClearSelectionAttributes(TextControl &t);
// The quick font dialog's choice (host values "QuickFontName", "QuickFontSize",
// "QuickFontAttrIndex", "FontStyleFlags", "NoStyleChange", "UseThisColour",
// "SubSuperOffset") applied to t's selection.
void ApplyQuickFontChoice(TextControl &t);
// The "+" line of Ctrl+Enter: 48 "+" and a line feed.
QString plusLine();

// Marker jumps of the text tool's form: from the character behind the
// caret (that one included) the next marker's 1-based position, which puts
// the caret behind its first character; -1 when none follows.
int nextMarkerCaret(const QString &text, const QString &marker, int caret);
// The section around the caret: from the last marker wholly before it (the
// start when none, or the caret at the start) up to the next marker behind
// that, or to the text's end.  {start, length}.
std::pair<int, int> markedSection(const QString &text, const QString &marker, int caret);
// Rich text by content: the file's first bytes are "{\rtf".
bool holdsRichText(const QString &path);
// The text tool's plain-text font (its settings; Verdana 10 when unset).
QFont textToolPlainFont();

enum class EditorForm { FileManager, TextTool };

class frm_RTF_ASC : public QDialog, public ModalDriver<frm_RTF_ASC> {
  Q_OBJECT
 public:
  explicit frm_RTF_ASC(QWidget *parent = nullptr);
  frm_RTF_ASC(EditorForm form, QWidget *parent);
  // The text tool's form, modal over `parent`.
  static void showTextToolModal(QWidget *parent);
  EditorForm form() const { return form_; }
  ~frm_RTF_ASC() override;

  // The dispatcher's way: the window on "CurrentFilePath" beside the main
  // window (non-modal), focused.  The one already open when there is one.
  static frm_RTF_ASC *openBeside(QWidget *parent);
  // Modal, as the space-bar action and batch backup windows open it.
  static void showModal(QWidget *parent);
  // The window on show, or nullptr.
  static frm_RTF_ASC *loaded();
  // What tests put in place of the non-modal show (the window is open).
  static void setOpenedHook(std::function<void(frm_RTF_ASC &)> hook);

  // --- Files (load, save, question) ---
  bool LoadCurrentFile();
  bool SaveCurrentFile();
  bool SaveAs();
  // True when the caller must stop (the text still has changes).
  bool AskSaveChanges();
  void NewText();
  void OpenFileOnDisk();
  void RecentFiles();
  void Info();
  void Exit();
  bool hasChanges() const;
  // Whether a save may write over the file of the path shown.
  bool mayWriteOver() const { return readWhole_; }

  // --- Window ---
  void DrawRuler();
  void CentreOnScreen();
  void RestoreSavedLayout();
  void SetButtonColour();
  void DefaultFont();
  void SaveTextToDraft();
  void Settings();

  // --- Editing commands ---
  void EnterBrackets(int pair);
  void DoSmallCaps();
  void ShowCumulativeClip();
  void TopicalNotes(bool move);
  void ViewPaste();
  void WordList();
  void AddSelectionToWordList();
  void FindCommand();
  void Replace();
  void ZoomIn();
  void ZoomOut();
  void Structure();
  void Fonts();
  void ResetSelectionAttributes();
  void ClearSelectionFormatting();
  void FontTables();
  void Symbols();
  void InsertDate();
  void Calculator();
  void ShowTimeAndDate();
  void LoadScratchpad();
  void SmallExplorer();
  void LoadUrlInSelection();
  void Help();
  void InsertExitMarker();
  void GoToExitMarker();
  void SwapCharacters();
  void Indent(int shiftSum);
  // 0 bold, 1 italic, 2 underline, 3 strike-through; by the keys a
  // selection that is partly on goes off.
  void ToggleAttribute(int which, bool byKey = false);
  void Bullets();
  // Ctrl+Shift+X: strike-through of the whole text on, or off when it is on.
  void StrikeThroughText();
  void CopyFileName();

  // --- The text tool's form ---
  void EditFile();
  void StoreToBuffers();
  void GetFromBuffers();
  void BackgroundColour();
  // The quick font window; its "Normal" entry makes the selection plain,
  // "Small CAPS" small capitals (host value "QuickFontStyle" back).
  void SpecifyFont();
  // frmIndent on this text: 0 alignment, 1 indenting.
  void AlignOrIndent(int indentMode);
  void FindNextMarker();
  void SelectMarkedSection();
  void ApplyQuickFont();
  void ApplyCustomFont();
  void ShowAlteredState();
  // The text tool's Tab with a selection: 0 left indent, Shift hanging,
  // Ctrl+Alt all indents and the bullet off.
  void IndentSelection(int shiftSum);
  // The status panels of that form ("drive", "line", "time", "date",
  // "altered"), each with its picture of the program folder; nullptr in
  // the file manager's.
  StatusPanel *panelDriveText = nullptr, *panelLineText = nullptr, *panelClockTime = nullptr,
              *panelClockDate = nullptr, *panelAlteredText = nullptr;
  QPushButton *cmdEditFile = nullptr, *cmdColour = nullptr, *cmdTimer = nullptr;
  // The "Text" context menu's entry (1 to 15); others do nothing.
  void RunContextChoice(int choice);
  // Pops the "Text" menu up at the point and runs the entry chosen.
  void ShowContextMenu(const QPoint &globalPos);

  QString FilePath;
  TextControl *ThisTextCtrl = nullptr;
  QMenuBar *menuBar = nullptr;
  QWidget *picUpperBar = nullptr, *picToolbar = nullptr, *picRuler = nullptr;
  QLabel *lblFileAndPath = nullptr, *lblFileName = nullptr, *lblLeftMargin = nullptr;
  QStatusBar *staStatusBar = nullptr;
  // The status bar's "time" and "date" panels beside its current directory.
  QLabel *panelTime = nullptr, *panelDate = nullptr;
  QPushButton *cmdFileNewButton, *cmdOpenFile, *cmdFileSaveButton, *cmdSaveAs, *cmdFileInfo, *cmdExitProg, *cmdClip,
      *cmdViewAndPaste, *cmdWordList, *cmdFind, *cmdReplace, *cmdZoomIn, *cmdZoomOut, *cmdStructure, *cmdFont,
      *cmdTable, *cmdSymbols, *cmdTimeDate, *cmdCalc, *cmdTimeAndDate, *cmdCentreOnScreen, *cmdSmallExplorer;
  QPushButton *btnSelectAll, *btnBold, *btnItalic, *btnUnderline, *btnStrikethrough, *btnSpacing, *btnLineNos,
      *btnBullets, *btnPaste, *btnCopy, *btnCut, *btnDelete, *btnUndo, *btnCopyFileName, *btnHelp;
  // The text-changed flag of the window.
  bool TextChanged = false;
  int FirstTabStop = 0;
  // The "Text" menu's last choice (ClickChoice).
  int ClickChoice = 0;
  QMenu *mnuEditorPopup = nullptr;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildWindow();
  void buildMenus();
  void buildPopup();
  void layoutWindow();
  void firstActivation();
  void focusText();
  // After the cumulative clipboard and the word list: the focus back where
  // the program's form wants it.
  void focusAfterSharedWindow();
  void textKeyDown(int &vkCode, int &shiftSum);
  void textKeyPress(int &charCode);
  void buildTextToolForm();
  void buildTextToolMenus();
  void textToolKeyDown(int &vkCode, int &shiftSum);
  void textToolKeyPress(int &charCode);
  void showLinePanel();
  // Tab's indents: 0 left by `step`, Shift hanging by it, else none.
  void indentBy(int shiftSum, int step);
  bool loadTextToolFile();
  // The file of the path shown into the text (a new text: nothing); false
  // when it could not be read, with readWhole_ saying whether a save may
  // write over it.
  bool readShownFile(bool newText);
  int saveFormat() const;
  void markAltered();
  EditorForm form_ = EditorForm::FileManager;
  int receiverCode_ = 0;
  bool richText_ = false;  // the text tool's form: the text was read as rich text
  bool convertedText_ = false;  // read from a Word file through its converter
  void textError(int number, const QString &description);
  bool readInto(const QString &path);
  // Writes the text under FilePath, whole or not at all.
  bool writeCurrentFile();
  void showFileNameLine();
  void applyDefaultFont();
  void addToRecentFiles(const QString &path);
  void colourButtons();
  bool mayClose();
  void insertPlain(const QString &text);
  bool firstActivationPending_ = true;
  bool closeDecided_ = false;
  bool readWhole_ = false;  // the file shown was read whole: a save may write over it
  QString readLoss_;        // else what a save over it would lose, when the file was read at all
  bool keyPass_ = false;
  bool loading_ = false, loadStopped_ = false;
  int errorsSaid_ = 0;
  int zoom_ = 100;
  // The size the file had before this window last saved it, for Info.
  QString savedOverPath_;
  qint64 sizeBeforeSave_ = 0;
};

}  // namespace text_editor
}  // namespace vh
