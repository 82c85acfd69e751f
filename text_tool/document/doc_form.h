#pragma once
// mdiDocForm: one text of the text tool in a document window of the main
// window's multi-document area.  It sets up its text box, lays it out under
// the ruler, shows the caret's line in the status bar, asks the saving
// question when an altered text is closed, records what it must when it
// goes, and counts the minutes to the interval backups.

#include <QString>

#include "common/core/text_helpers.h"
#include "common/text_windows/quote_conversion.h"
#include "text_tool/frame/document_window.h"

class QFrame;
class QLabel;
class QListWidget;
class QLineEdit;
class QToolButton;
class QMenu;
class QTimer;

namespace vh::workbench {

class Workbench;

// The quotes of a range replaced (common/text_windows/quote_conversion).
using vh::replaceQuotes;

class mdiDocForm : public DocumentWindow {
  Q_OBJECT
 public:
  explicit mdiDocForm(Workbench &wb, QWidget *parent = nullptr);
  ~mdiDocForm() override;

  // Scratch box for files read or written by the append and insert
  // commands; never shown.
  TextControl *TmpRtf = nullptr;
  QWidget *picRuler = nullptr;
  QFrame *frameOutline = nullptr;
  QTimer *Timer1 = nullptr;

  // Window-level values.
  int FirstActivation = -1;
  int OutlineShown = 0;
  int LeftOffsetPlain = 0;
  int LeftOffsetOutline = 0;
  int BlitzFindPos = -1;
  int SpellOffset = 0;
  QString SpellText;
  int HeldPosition = 0;
  QString HeldExcerpt;
  int TypedWordStart = 0;
  QString TypedWord;
  QString LastLineEntry;
  int TerminalNodes = 0;

  void Form_Activate() override;
  // A text opened while the colours are flipped takes them.
  void TextLoaded() override;
  void Form_GotFocus();
  void Form_Resize();
  void RefreshTabRuler();
  void Timer1_Timer(qint64 nowMs);
  // The status line: "Line n of m" and the font boxes at the caret.
  void ShowCaretLine();
  void rtfRichTextBox1_MouseDown(int button, int shift);

  // The document commands the main window's menus reach by name.
  // The text statistics (also from the words-and-lines command), automatic
  // tagging, normalising, the text macros and the topical notes.
  Q_INVOKABLE void MenuTools_TextStats_Clack();
  Q_INVOKABLE void MenuMacro_WordsLines_Clack();
  Q_INVOKABLE void MenuTools_WordCount_Clack();
  Q_INVOKABLE void MenuTools_Tagging2_Clack();
  Q_INVOKABLE void MenuTools_Normalise_Clack();
  Q_INVOKABLE void mnuMacro_Macros_Clack();
  Q_INVOKABLE void mnuEdit_QuickClip_Clack();
  Q_INVOKABLE void mnuMacro_QuickClip_Clack();
  // The notes over this text; `move` (Alt+F1) cuts the selection taken in.
  void ShowTopicalNotes(bool move);
  Q_INVOKABLE void MenuFile_Save_Clack();
  Q_INVOKABLE void MenuFile_SaveAs_Clack();
  Q_INVOKABLE void MenuFile_SaveAll_Clack();
  Q_INVOKABLE void MenuFile_LoadedFiles_Clack();
  Q_INVOKABLE void MenuFile_DirList_Clack();
  Q_INVOKABLE void mnuFile_Backup_Clack();
  Q_INVOKABLE void MenuFile_Info_Clack();
  Q_INVOKABLE void MenuTools_WordList_Clack();
  Q_INVOKABLE void MenuTools_Clustering_Clack();
  Q_INVOKABLE void MenuTools_Tagging_Clack();
  Q_INVOKABLE void MenuTools_Punctuation_Clack();
  Q_INVOKABLE void mnuMacro_CodeCheck_Clack();
  Q_INVOKABLE void mnuMisc_ReplaceSections_Clack();
  Q_INVOKABLE void mnuFormat_Capitalise_Clack();
  Q_INVOKABLE void mnuFormat_Cleanup_Clack();
  Q_INVOKABLE void mnuMisc_CollectRefs_Clack();
  Q_INVOKABLE void MenuTools_WhiteSpace_Clack();
  Q_INVOKABLE void mnuFormat_Macro_Clack();
  // The held word list beside the text, given the selected lines; the
  // sorted lines of the selection.
  Q_INVOKABLE void mnuEdit_WordList_Clack();
  Q_INVOKABLE void mnuEdit_SortLines_Clack();
  // The text database window; its copied table replaces the selection.
  Q_INVOKABLE void mnuDatabase_TxtDb_Clack();

  // Editing through the text box's own calls.
  Q_INVOKABLE void MenuEdit_Copy_Clack();
  Q_INVOKABLE void MenuEdit_Cut_Clack();
  Q_INVOKABLE void MenuEdit_Paste_Clack();
  Q_INVOKABLE void MenuEdit_Delete_Clack();
  Q_INVOKABLE void MenuEdit_SelectAll_Clack();
  Q_INVOKABLE void mnuEdit_Undo_Clack();
  Q_INVOKABLE void mnuEdit_Redo_Clack();
  Q_INVOKABLE void mnuQuickUndelete_Clack();
  Q_INVOKABLE void mnuFile_Drafts_Clack();
  Q_INVOKABLE void mnuView_MiniTextFiles_Clack();
  Q_INVOKABLE void mnuFormat_InsDate_Clack();
  Q_INVOKABLE void MenuTools_Calendar_Clack();
  // Positions and jumps: the position report, a line by its number, the
  // next table-of-contents marker, the quick find (1 forwards, 0
  // backwards).
  Q_INVOKABLE void mnuView_PositionInfo_Clack();
  Q_INVOKABLE void mnuView_GotoLine_Clack();
  Q_INVOKABLE void mnuView_FindToC_Clack();
  Q_INVOKABLE void BlitzFind_Clack();
  void BlitzFind(int direction);
  // The arrangement of the windows (line 22) and the zoom.
  Q_INVOKABLE void MenuWindow_Cascade_Clack();
  Q_INVOKABLE void MenuWindow_TileHorizontal_Clack();
  Q_INVOKABLE void MenuWindow_TileVertical_Clack();
  Q_INVOKABLE void MenuWindow_NextWindow_Clack();
  Q_INVOKABLE void MenuWindow_PrevWindow_Clack();
  Q_INVOKABLE void mnuZoomIn_Clack();
  Q_INVOKABLE void mnuZoomOut_Clack();

  // The selection's rich text as HTML on the clipboard: with the
  // conversion parameters (Ctrl+Shift+H), or as it stands after a question
  // (Ctrl+B).
  Q_INVOKABLE void mnuView_RTF2HTML_Clack();
  Q_INVOKABLE void mnuEdit_Text_to_HTML_Clack();
  // A template from the template list, inserted at the selection or
  // opened as a new untitled text (Alt+F8).
  Q_INVOKABLE void mnuMacro_Template_Clack();
  Q_INVOKABLE void mnuMacro_SmallStr_Clack();
  // The outline pane of the headings beside the text (Alt+F7); a click on
  // an entry selects its heading.
  Q_INVOKABLE void mnuView_ToggleOutline_Clack();
  void MakeOutline();
  void HideOutline();
  void BuildOutlineList();
  void lstOutlineText_Click(int row);
  QListWidget *lstOutlineText = nullptr;
  // The pane's tools: its search box and buttons.
  QLineEdit *txtSearchOutline = nullptr;
  QToolButton *imgSearchOutline = nullptr, *imgClipOutline = nullptr, *imgOutlineColour = nullptr,
              *imgOutlineFont = nullptr, *imgArrowLeft = nullptr, *imgArrowRight = nullptr,
              *imgReMakeOutline = nullptr, *imgOutlineClose = nullptr;
  void SearchOutline();
  void CopyOutlineToClipboard();
  void ChooseOutlineColour();
  // The quick font window for the list: size, name, bold and italic
  // (settings lines 200 to 202).
  void ChooseOutlineFont();
  void ApplyOutlineFont();
  // One step of 500 twips wider (1) or narrower (0), within 3000 to 8000.
  void StepOutlineWidth(int wider);
  Q_INVOKABLE void mnuView_ReMakeOutline_Clack();
  Q_INVOKABLE void mnuView_HideOutline_Clack();
  QLabel *lblOutlineCaption = nullptr;
  QList<int> OutlineLocations;
  QList<int> OutlineLengths;
  // The locate window (Ctrl+L), and the next or previous instance of the
  // locate string without it (Alt+N, Alt+Shift+N).
  Q_INVOKABLE void MenuEdit_Locate_Clack();
  // The find window beside the text, and the replace window with its
  // question whether the caret goes back where the run began.
  Q_INVOKABLE void MenuEdit_Find_Clack();
  Q_INVOKABLE void MenuEdit_Replace_Clack();
  Q_INVOKABLE void MenuEdit_NextLocate_Clack();
  void LocateNext(bool forwards);
  // Straight quotes from the caret on made typographic (Alt+Q).
  Q_INVOKABLE void mnuPlainToSmartQuotes_Clack();
  // Typographic quotes from the caret to the end; quiet: no report (the
  // conversion of a rich text as it is loaded).
  void PlainToSmartQuotes(bool quiet);
  // The layered numbering of the table-of-contents entries (Ctrl+Alt+F7).
  Q_INVOKABLE void mnuMerge_Layers_Clack();
  // The structure tree of the headings beside the text (Ctrl+Space).
  Q_INVOKABLE void mnuView_ToCTree_Clack();
  // A table-of-contents marker of the level chosen in the marker window at
  // the caret, or around the selected heading (Ctrl+6; Ctrl+Shift+6 with
  // marker 2).
  Q_INVOKABLE void mnuView_EnterTocMarker_Clack();
  // The comment marker window.
  Q_INVOKABLE void mnuView_SpecifyMarkers_Clack();
  void EnterTocMarker();
  void EnterUserTocMarker();
  // The point-of-exit marker with today's date (Ctrl+F1) and the way back
  // to it (Ctrl+Shift+F1).
  Q_INVOKABLE void mnuInsert_PointOfExit_Clack();
  Q_INVOKABLE void mnuInsert_FindPointOfExit_Clack();
  // The keyword markers around the selection (Ctrl+Shift+K).
  Q_INVOKABLE void mnuFormat_EnterKeywords_Clack();
  // The keywords window, the heading list, the first-line list and the
  // text array on this text.
  Q_INVOKABLE void MenuTools_KeyWords_Clack();
  Q_INVOKABLE void mnuStr_FirstLastLines_Clack();
  Q_INVOKABLE void mnuStructure_FirstLines_Clack();
  Q_INVOKABLE void mnuMacro_TxtArr_Clack();
  // The file the text array reads from then on.
  Q_INVOKABLE void mnuMacro_ArrFile_Clack();
  // Typographic single quotes (Alt+A) or "//", "[]", "{}" (0 to 2) around
  // the caret, with nothing selected.
  void AssignAltAKey();
  void EnterBrackets(int whichOnes);
  // The selection into the next block buffer (F4, Ctrl+Shift+C), and the
  // block buffers window (Alt+F12).
  Q_INVOKABLE void mnuStoreToBuff_Clack();
  Q_INVOKABLE void mnuBlkBuff_Clack();
  void StoreInBlockBuffer();
  // The undo buffers window (Alt+F11, Ctrl+Shift+Z): a chosen buffer goes
  // back in at the caret.
  Q_INVOKABLE void mnuUndoBuff_Clack();
  Q_INVOKABLE void mnuSpellChecker_Clack();
  // The print preview of the whole text (Ctrl+P), which prints from there.
  Q_INVOKABLE void mnuPrint_Clack();
  void RestoreUndoBuffer();
  void StoreDeletedSelection();
  // Inserts the plain text of a chosen file at the caret (Alt+Z).
  Q_INVOKABLE void MenuTools_InsertText_Clack();
  void InsertTextFile();
  // Tab over a selection: left indent (no modifier), hanging indent
  // (Shift) or no indents and no bullets (Ctrl+Alt), by the tab width.
  void IndentSelectedBlock(int shift);
  // The characters before and after the caret change places.
  void SwapCharacters();
  // Line 1 to 10 of the Alt-macro file (settings line 68) at the caret
  // (Alt+0 to Alt+9); a missing file is named.
  void InsertAltMacro(int digit);
  // Text macro 0 to 9 (Ctrl+Alt+digit) at the caret.
  void InsertTextMacro(int vkCode);
  // The numbers of the selection in the calculation window (Ctrl+Shift+5);
  // a transferred result goes on a line of its own after the selection.
  Q_INVOKABLE void MenuTools_CalcOptions_Clack();
  // The file chooser in the text's own folder (Ctrl+Shift+O).
  Q_INVOKABLE void mnuFile_OpenInSameDir_Clack();
  // Fonts: the quick font window for the selection (Ctrl+1), the font
  // dialog for it (Ctrl+0), the default font of plain texts (lines 27 and
  // 28) and the font of the small name boxes (lines 291 and 292).
  Q_INVOKABLE void mnuFormat_Font_Clack();
  Q_INVOKABLE void mnuEdit_AllFonts_Clack();
  Q_INVOKABLE void mnuInsert_DefaultFont_Clack();
  Q_INVOKABLE void mnuEdit_TextBoxFont_Clack();
  // The suite's storage area with the selection handed to it; what it
  // inserts goes into this text (Edit > Cumulative clipboard, Ctrl+Y).
  Q_INVOKABLE void mnuEdit_ViewClipboard_Clack();
  // The suite's clipboard viewer; its Retrieve pastes into this text at
  // the caret (Edit > View and paste, Ctrl+Alt+V).
  Q_INVOKABLE void mnuEdit_ViewAndPaste_Clack();
  // The program's help text (Miscellaneous > View help text, F1).
  Q_INVOKABLE void MenuMisc_Help_Clack();
  // The window that sets the user's own program, with no file of a list.
  Q_INVOKABLE void MenuMisc_MyProg_Clack();
  // The section of the caret selected (Alt+Y).
  Q_INVOKABLE void mnuView_MarkSection_Clack();
  // The custom font of the settings (lines 115 and 496) for the whole text.
  void ApplyCustomFont();
  // Holds the caret's place, or goes back to the held one (Ctrl+Shift+F10).
  void QuickReposition();
  // The next (1) or previous (0) instance of the Ctrl+G string.
  void JumpToKeyString(int direction);
  QString ctrlGString() const;
  // The held word list, given the selected lines.
  Q_INVOKABLE void mnuMacro_WordList_Clack();
  // Appends the text or the selection to the start or end of a file read
  // whole, which is then written whole in its own form and encoding.
  Q_INVOKABLE void mnuFile_Append_Clack();
  // 1: the selected paragraphs (all when none is selected) sorted in
  // place, each with its formatting.
  void SortSelectionNow(int whichType);
  // The paragraph window over the selection; what it hands back goes in
  // place of the range it collected (processing_commands.cpp).
  void SortParagraphsInWindow();
  void SortParagraphsAtOnce(bool descending);
  // Asks what to sort and in which order (Ctrl+Alt+S).
  Q_INVOKABLE void mnuFormat_SortSelection_Clack();
  // The marker numbering, the placeholder conversion and the collation of
  // two texts (processing_commands.cpp).
  Q_INVOKABLE void mnuFormat_Numbers_Clack();
  Q_INVOKABLE void mnuFormat_ConvertText_Clack();
  Q_INVOKABLE void MenuTools_Collate_Clack();

  // Colours: white on black or black on white (Ctrl+Alt+U), the
  // background and the text colour from the colour dialog, red marking of
  // the selection through the marking window (Ctrl+Shift+M), and all text
  // black again.
  Q_INVOKABLE void mnuView_FlipColours_Clack();
  void DoFlipColours();
  Q_INVOKABLE void mnuFormat_BkColor_Clack();
  Q_INVOKABLE void mnuFormat_ForeColor_Clack();
  Q_INVOKABLE void mnuFormat_RedMarking_Clack();
  Q_INVOKABLE void mnuView_RemoveColouring_Clack();
  // The window's and the text box's background.
  void ApplyDocumentBackground(long colour);
  // Tags, entities and quoted values of HTML source in their colours.
  Q_INVOKABLE void mnuView_HTMLHighlight_Clack();
  // Paragraphs: the align and indent window for alignment (Ctrl+2) or
  // indenting (Ctrl+7), the tab width window (Ctrl+T, a click on the
  // ruler) and the left margin window.
  Q_INVOKABLE void MenuEdit_Align_Clack();
  Q_INVOKABLE void mnuFormat_Indent_Clack();
  Q_INVOKABLE void mnuFormat_SetTabs_Clack();
  Q_INVOKABLE void mnuLeftMargin_Clack();
  void ShowAlignIndent(int indentMode);
  // The text box's own paragraph keys, which the paragraph window names:
  // one and a half line spacing (Ctrl+5, also "&More space (Ctrl-5)") and
  // the next numbering format of the paragraphs (Ctrl+Shift+L: bullets,
  // numbers, small and capital letters, small and capital Roman numbers,
  // none).
  void IncreaseLineSpacing();
  void NextNumberingFormat();
  // Shapes and symbols (Ctrl+3) and the character table (Shift+F6).
  Q_INVOKABLE void MenuEdit_Elements_Clack();
  Q_INVOKABLE void mnuFormat_Symbol_Clack();
  // The Return strings window, the Ctrl-G target window, and the jumps to
  // the comment marker (Alt+C forwards, Shift+Alt+C backwards).
  Q_INVOKABLE void mnuInsert_CtrlRet_Clack();
  Q_INVOKABLE void mnuInsert_Ctrl_G_Clack();
  void FindCommentMarker(int direction);
  // The find dialog over this text (Ctrl+Shift+F): "Out&set" puts the
  // caret back where the search began.
  Q_INVOKABLE void mnuEdit_FastFind_Clack();
  // Held positions: the caret's place into the held-positions window
  // (Ctrl+H), the auto find (Ctrl+Alt+F; Ctrl+Alt+N holds the present
  // instance and goes on to the next), and the window itself.
  Q_INVOKABLE void mnuView_HoldPosition_Clack();
  Q_INVOKABLE void mnuEdit_AutoFind_Clack();
  void AutoFind(bool nextMode);
  // `refresh`: the open held-positions window shows it at once (a run that
  // collects every find refreshes the window once at its end).
  void HoldThisAutoFindInstance(bool refresh = true);
  void ShowHeldPositions();
  // The symbol palette beside the text (F6), after the font list when no
  // palette font is set.
  Q_INVOKABLE void mnuFormat_CustFont_Clack();
  // The custom and default font window.
  Q_INVOKABLE void mnuFormat_GetCustFont_Clack();
  // The suite's symbol-table window on this text (Ctrl+U).
  Q_INVOKABLE void mnuInsert_FromSymbolTables_Clack();
  // The auto-correct list window; the typing corrections follow it.
  Q_INVOKABLE void mnuFormat_AutoCorrect_Clack();
  Q_INVOKABLE void MenuEdit_AutoReplace_Clack();

  // The pop-up menu of the right mouse button.
  QMenu *popupMenu() const { return popup_; }

 public:
  // Puts the selection (the whole text when nothing is selected) at the top
  // of the bucket file; false, having said why, when it was not saved.
  bool SaveToBucketFile(const QString &bucket) override;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool Form_QueryUnload();
  bool Form_Unload(bool droppedChanges);
  void keyDown(int &vkCode, int &shift);
  // The window-level keys that come before the text's own commands, and
  // the command table after them; each sets vkCode 0 for a key it takes.
  void windowKeys(int &vkCode, int &shift);
  void commandTable(int &vkCode, int &shift);
  void keyPress(int &charCode);
  void autoCorrectBefore(const QString &typed);
  void textChanged();
  void scheduleCaretLine();
  int slot() const { return Tag; }
  void focusText();
  // The selection's lines in the sorted list window.
  void sortSelectedLines(bool descending);
  // Reads a file whole into TmpRtf for a rewrite: "" or why it cannot be.
  // `insertOnly`: the file is only read into the text, never written back,
  // so content its reader leaves out does not stand in the way.
  QString readWholeForRewrite(const QString &target, bool rich, QByteArray *bytes, bool insertOnly = false);
  // Writes TmpRtf back whole, in the form and encoding `original` came in.
  bool writeWholeAfterRewrite(const QString &target, bool rich, const QByteArray &original, QString *error);
  void arrangeWindows(int arrangement);
  void zoomBy(int step);

  Workbench &wb_;
  QMenu *popup_ = nullptr;
  // The context menu of the text ("File"), opened by the right button.
  void buildContextMenu();
  bool caretLinePending_ = false;
  bool closing_ = false;
  bool droppedChanges_ = false;  // "&No save" was chosen in this close
};

// Installs the document window as the one the frame's document table
// creates.
void installDocumentWindows(Workbench &wb);

}  // namespace vh::workbench
