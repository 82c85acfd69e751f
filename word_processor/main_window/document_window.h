#pragma once
// frmMDIChild: one open text in the main window, a text control with its
// ruler, the vertical ruler of the page view and the outline pane.  It lays
// its text out in draft and page view, advances the timed backup, and on
// closing asks whether to save and, during an exit, the exit confirmation.

#include <QHash>
#include <QString>
#include <functional>

#include "word_processor/core/scribe_globals.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QTimer;
class QTreeWidget;

namespace vh {
class TextRuler;
}

namespace vh::scribe {

// The directory lister on the folder (the current one when it is none);
// a file the user chose in it to edit is opened.
void ListFolderAndOpenTheChosenFile(const QString &folder);

class DocumentWindow : public DocumentWindowBase {
 public:
  explicit DocumentWindow(QWidget *parent = nullptr);

  TextRuler *TXRuler1;
  QFrame *tabHairline;
  QWidget *TXRuler2;
  QFrame *frameOutline;
  QTreeWidget *treeOutlineText;
  QLineEdit *txtSearchOutline;
  QFrame *imgSplitV;
  QTimer *Timer1;
  QLabel *lblDraftModeZoom, *lblPageModeZoom, *lblViewMode, *lblLeftMarginForOutline, *lblLeftMarginOffset;
  int FirstActivation = -1;
  int IsOutline = 0;
  bool outlineShown() const;

  QMdiSubWindow *subWindow() const;
  void showDocument() override;
  void unloadQuietly() override;
  bool isMaximisedDocument() const override;
  void setMaximisedDocument(bool maximised) override;

  // Runs a public command by its name; false when the window has none.
  bool run(const QString &command);
  // The same, or else the main window's menu item of that name (with or
  // without "_Clack").
  bool runAny(const QString &command);
  void mnuView_ZoomItem_Clack(int index);
  // The clean-ups and sorts (document_commands.cpp).
  void CleanTextNow();
  void RemoveLineEnds();
  void LineFeedsToNewLines();
  void SortSelectionNow();
  void mnuFormat_TableToText_Clack();
  // The keys: whether the window takes the key itself, and the handlers
  // of the text control's key events.
  bool handlesKey(int key, int shift) const;
  void KeyDown(int &key, int &shift);
  void KeyPress(int &charCode);
  // Ctrl+Alt+1 to 6 when let go: the heading levels (Ctrl+Alt+4 is the
  // paragraph frames' key, run when pressed).
  void KeyUp(int &key, int &shift);
  void IndentByTab(int shift);
  void EnterPair(const QString &pair);
  // The blitz search for the main window's blitz string: 1 forwards, 0
  // backwards from the caret.
  void BlitzFind(int direction);
  void KeepViewZoom(int zoom);
  // One step along the zoom list (1 up, -1 down), or with a selection its
  // font 2 points larger or smaller.
  void ZoomStep(int direction);
  // The key-press string of Ctrl+Shift+Enter (1), Alt+Enter (2) or
  // Alt+Shift+Enter (3) in its own font, then a line break in the
  // caret's former format.
  void KeyPressString(int which);
  // The mouse in the text (document_events.cpp): button 1 left, 2 right;
  // the context menus' codes.
  void MouseDown(int button, int shift);
  // A click on a field: a table-of-contents entry turns to the page view,
  // an anchor selects its target and a target its anchor; the tooltip of
  // the field at the caret.
  void FieldClick(int id);
  // A link field clicked: its contents window, where it is followed and
  // written back.
  void OpenHyperlinkField(int id);
  // A click on a link of this text to one of its named targets (a table
  // of contents' entry): the caret goes to the target.  False when the
  // text holds no target of that name.
  bool GotoTargetNamed(const QString &name);
  void FieldTooltip(int id);
  class QMenu *contextMenu(bool forSelection);
  void RunSelectionMenuCode(int code);
  void RunGeneralMenuCode(int code);
  QStringList commandNames() const;
  // Whether a document window has a command of that name (known from the
  // first window made; every window has the same ones).
  static bool isDocumentCommand(const QString &command);
  // Whether a text window runs the command, so that it needs a text.
  static bool isTextCommand(const QString &command);

  // The outline pane (structure_commands.cpp): built from the headings of
  // marker 1, a view only, never changing the text.
  void MakeOutline();
  void HideOutline();
  void GotoOutlineNode();
  void SearchOutline(const QString &term);
  void OutlineLevelDown();
  void OutlineLevelUp();
  void CopyOutlineToClipboard();
  int OutlineLevel = 1;
  // The outline node to select again when the text comes back from page
  // view (-1: no outline was shown).
  int outlineNodeToReselect_ = -1;
  class QPushButton *cmdArrowLeft = nullptr, *cmdArrowRight = nullptr, *cmdClipOutline = nullptr,
                    *cmdReMakeOutline = nullptr, *cmdOutlineClose = nullptr, *cmdSearchOutline = nullptr,
                    *cmdOutlineFont = nullptr, *cmdOutlineColour = nullptr;
  // Headings without sub-headings, counted when the outline is made.
  QLabel *lblTerminalNodes = nullptr;
  // The outline's font (quick font window) and background colour (colour
  // dialog), kept in the settings for every outline.
  void ChooseOutlineFont();
  void ChooseOutlineColour();
  void ApplyOutlineLook();
  void RemoveToCMarker();
  // Shift+Alt+N: a numbered comment-file marker at the caret.
  void InsertCommentFileMarker();
  // The tree's own keys; true when one was taken.
  bool OutlineKey(int key, int shift);
  // Mark a block of text: the block-begin and block-end texts around the
  // selection, in red.
  void MarkBlockOfText();
  // Tracked changes: all accepted or rejected after the question, or each
  // shown in turn to be accepted, rejected or left.
  void AcceptOrRejectAll(bool accept);
  void ReviewTrackedChanges();
  void AcceptRejectChange();
  void GotoPage();
  void CollectCommentFileMarkers();
  void ShowLocateWindow();
  void LocateNext();
  void CalculateSelection();
  bool selectTrackedChange(int id, int position);
  int askAboutChange(int id);
  // The text changed through a command: the slot and the control say so.
  void markTextAltered();

  // Colours and colour markers (marker_commands.cpp).
  void SetForegroundColour();
  void ChooseTextColour();
  void ResetColours();
  void ApplyAltYColours();
  void ColourForAltG();
  void InsertJokerString();
  void SaveColoursForSearch();
  void ShowFindColouredText();
  // The editing helpers of the keys.
  void ToggleHangingIndent();
  void SwapCharacters();
  void StoreSelectionInBlockBuffer();
  void ApplyFormattingMacro();
  // The user's command of an Alt-letter key; true when the key was used.
  bool RunAssignedAltKey(int key, int shift);
  // Whether the user gave this Alt key a shortcut (any number but 0).
  static bool HasAssignedAltKey(int key, int shift);
  // Fields: made from the selection, edited, listed (mode 1: anchors and
  // targets), the first endnote.
  void CreateField();
  void EditThisField();
  void ShowFieldList(int mode);
  void SelectFirstEndnote();
  // An anchor cut, deleted ("Cut / Deleted") or pasted ("Pasted"): its
  // target's excerpt joins the notice (settings line 848 on).
  void NoteAnchorChange(const QString &event, int fieldId);
  // The text fields of the selection, and the notice shown and emptied.
  QList<int> textFieldsInSelection() const;
  void ShowAnchorNotice();
  // The go-to keys: Ctrl+G (1 forwards, 0 backwards), Ctrl+PageDown (1)
  // and Ctrl+PageUp (0); the targets 1 ToC marker, 2 comment string, 3
  // joker string, 4 outline and text, 9 next section break.
  void DoCtrlGAction(int direction);
  void GotoNextMarker(int direction);
  void GotoTarget(int target, int direction);
  // The next (direction 1) or the previous section break from the caret;
  // with none there, the break window.
  void GotoSectionBreak(int direction);
  void GotoString(const QString &needle, int direction);
  void ToggleOutlineFocus();
  void ShowPagesOnRight();
  // Ctrl+H (1: the caret joins the held positions) and Ctrl+Shift+H (0).
  void HoldGotoPosition(int hold);
  // Ctrl+Shift+F10: hold the caret, or go back to the held place.
  void DoQuickHoldPosition();
  int quickHeldPosition() const { return quickHeld_; }
  // Keyword markers: the menu's form and Alt+K's (a trailing blank stays
  // outside); the next table-of-contents marker.
  void EnterKeywordMarkers();
  void EnterKeywordsAltK();
  void FindNextToCMarker();
  // Alt+M: the More commands window and the row chosen there.
  void RunMoreCommands();
  // Ctrl+F and paste, with their choosers when switched on (lines 1063,
  // 1065); the paste itself by lines 1067 (plain text) and 253.
  void SearchCommand();
  void PasteCommand();
  void PasteIntoText();

  void Form_Activate();
  void LayoutText();
  void ToggleViewMode();
  void ShiftLeftMargin(int direction);
  void ToggleScreenSize();
  // In draft view: the text column (page width less its margins, in the
  // user's unit to two decimals) centred in the window, the offset
  // corrected for the zoom, and the text laid out anew.
  void CentreTextColumn();
  void NowShowFileInfo();
  void Timer1_Timer();

  // Closing in two steps, as an exit runs them over all windows: the save
  // question (false: the close is cancelled), then the exit confirmation
  // and the clean-up (false: the window stays).
  bool QueryUnload();
  bool Unload();
  bool closing = false;
  // The last save question gave the text's changes up ("No save", a draft):
  // an exit cancelled afterwards marks the text altered again.
  bool changesDropped = false;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // A Ctrl+Alt digit that ran its command when pressed, until let go.
  int commandKeyDown_ = 0;
  void addCommands();
  void addEditingCommands();
  void addStructureCommands();
  void addMarkerCommands();
  void addKeywordCommands();
  void addSharedFormatCommands();
  void addMarkerPointCommands();
  void addTextArrayBlockCommands();
  void addObjectCommands();
  // Inserting a file, appending to one, the bucket file (file_insert_commands.cpp).
  void addFileInsertCommands();
  // A named command of a context menu: the document's, else the main
  // window's menu command of that name.
  void RunContextMenuCommand(const QString &command);
  // "Load file", "Load URL": the file or web address the selection names;
  // never a program.
  void FollowSelection();
  void buildOutlineButtons();
  void applyOutlineLevel();
  void runKeyCommand(const QString &name);
  void saveAsCommand();
  QHash<QString, std::function<void()>> commands_;
  bool quiet_ = false;
  // The quick hold: the held caret (-1: none) and the stretch after it.
  int quickHeld_ = -1;
  QString quickHeldStretch_;
  int blitzResult_ = 0, blitzHit_ = 0, blitzDirection_ = 1;
  class QMenu *selectionMenu_ = nullptr, *generalMenu_ = nullptr;
};


// Every minute once, whatever the number of windows: the program-wide
// minute counter of the timed backup.
void AdvanceBackupMinute();

// The markup codes of the whole text turned into formatting in one pass,
// after the question, for any text control (a selection only enables it):
// the documents' Shift+Alt+F6 and the shared windows' convert commands.
// True when the text changed.
bool ConvertHtmlMarkupOnePass(TextControl &text, QWidget *parent);

}  // namespace vh::scribe
