#pragma once
// VH_Pagewright's program state and the routines every window shares: the
// document slots, the view mode and start-up flags, the settings file, the
// recent-files and macro lists read at start, the status-bar marks, the
// refocus, the recurring messages and the small system queries.

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/core/editor_services.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "html_editor/frame/document_window.h"
#include "html_editor/frame/pagewright_settings.h"

class QWidget;

namespace vh::pagewright {

inline constexpr char kProgramTitle[] = "VH_Pagewright";
inline constexpr char kBackupPrefix[] = "VH_Pagewright_BackUp_";
// The preview copy the web page view shows, written into the current
// folder; the file picker never offers it.
inline constexpr char kPreviewFileName[] = "_$_$_$_.html";
inline constexpr int kRecentBound = 73;  // entries 1 to 72 are used
inline constexpr int kMacroBound = 257;  // entries 1 to 256 are used
// The pattern of the documents this program opens.
inline constexpr char kDocumentPattern[] = "*.htm;*.html;*.xhtml;*.asp;*.php;*.cgi;*.css;*.js";

// What the quick font window hands back.
struct FontChoiceResult {
  QString FontName;
  int FontSize = 0;
  int AttributeIndex = 0;  // 1 normal, 2 bold, ... 12 faded; 0 none
  int Chosen = 0;          // 1 when accepted
  long TextColour = 0;
  int OnlyAttribute = 0;   // 1: the older formatting reset first
  QString AttributeText;   // the chosen entry as the window showed it
};

// HTML source text in the other case.  A named character reference
// ("&auml;") is a name, not letters: it becomes the reference of the
// character in the other case ("&Auml;") where HTML has one, and stays as
// it is where it has none ("&nbsp;", "&szlig;") or where the name is not
// one it can read, so the page shows what the conversion says; numeric
// references are left alone.  In a page held in Windows-1252
// (`ansiPage`) a letter whose other case that code page lacks ("\u00b5",
// whose capital is the Greek "\u039c") stays as it is: the conversion
// alone must not make the page one that is saved in another encoding.
QString sourceInOtherCase(const QString &text, bool upper, bool ansiPage = false);
// The selection of a box in the other case, each piece in its own format,
// selected again afterwards; HTML source by the rule above.
void convertSelectionCase(TextControl *box, bool upper, bool htmlSource, bool ansiPage = false);

// The folder of a document: its caption up to and including its last
// folder separator ("" for an untitled one).  In a native path ("/"
// first) a backslash is a character of a name.
QString folderOfCaption(const QString &caption);

// "Line n of m" for the status bar.
QString lineOfLines(int line, int lines);

struct DocumentSlot {
  int Free = 0;  // -1 when its window was closed
  int Altered = 0;
  int IgnoreNextChange = 0;
};

class frmMDIParent;

class Pagewright {
 public:
  explicit Pagewright(frmMDIParent &main);

  frmMDIParent &main() const { return main_; }
  PositionalSettings settings = pagewrightSettingsLayout();

  // --- Documents (index 0 unused) ---
  QList<DocumentWindowBase *> DocumentWindows{nullptr};
  QList<DocumentSlot> DocumentSlots{DocumentSlot{}};
  void setDocumentWindowFactory(DocumentWindowFactory factory) { factory_ = std::move(factory); }
  // The window of a slot, made when the slot has none yet.
  DocumentWindowBase *windowOfSlot(int slot);
  // The lowest free slot from 1 up, else a new one at the end.
  int NewDocumentSlot();
  DocumentWindowBase *activeDocument() const;
  bool AnyTextLoaded() const { return vh::AnyTextLoaded(DocumentSlots); }
  int slotOf(const DocumentWindowBase *window) const;

  // --- Program state ---
  int ViewMode = view::Source;
  int ProgramReady = 0;
  int HandingOver = 0;
  int ExitWithoutQuestion = 0;
  int ExitConfirmed = 0;
  QString FileToOpen;
  QStringList ChosenFiles;
  int ChosenFileCount = 0;
  int WindowsGeneration = 6;
  int FindCompareMode = 1;
  int SubSuperOffset = 48;
  long RedMarkingColour = 255, FadedTextColour = 8421504;
  int AddDateToName = 1, LeadingUnderscore = 1;
  // The name the file-name list handed back, "" when none was chosen.
  QString SuggestedFileName;
  int ListGridLines = 1, ListFullRowSelect = 1;
  int GraphicalEditOpen = 0;
  // What the clipboard viewer hands the graphical editor.
  QString GraphicalEditPaste;
  int UndoBufferCount = 0;
  QString UntitledName = QStringLiteral("Untitled");
  QString TextPadName = QStringLiteral("TextPad");
  QString TocMarker = QString(QChar(0xA7));
  QStringList RecentFiles;  // index 0 unused, bound kRecentBound
  int RecentFileNext = 1;
  QStringList Macros;  // index 0 unused, bound kMacroBound
  QString SettingsPath, HelpFilePath, PreviewTempPath, WebAddressListPath;
  // The preview copy as it was written: a file found otherwise at its path
  // (a page saved under the copy's name since) is the user's.
  FileStamp PreviewStamp;
  QString programFolder;

  // --- Status bar and focus ---
  int AlteredMarkShown = 0;
  int ChosenDocumentSlot = -1;
  int BackupDue = 0;
  BackupMinuteCount backupCount;

  // --- The cumulative clipboard and drive figures ---
  QByteArray CumulativeClipRtf;
  QByteArray ClipDeposit;
  qint64 DriveTotalSize = 0, DriveFreeSpace = 0;

  // Start values of the state and the settings (start-up step 7).
  void SetStartValues(const QString &programFolder);

  // --- Files read at start and written at exit ---
  void ReadRecentFileList();
  // False after the file-error box when the list could not be written.
  bool WriteRecentFileList();
  void ReadMacroFile();
  // The macros a macro file gives over `current` (at most 256 lines); a
  // file that cannot be read, holds a zero byte or more lines than there
  // are macros is named, and left as it is: it is not written over.
  // Nothing when it could not be read at all.
  static std::optional<QStringList> ReadMacroFileOver(const QString &path, const QStringList &current,
                                                      QWidget *parent = nullptr);
  void ReadSettingsFile();
  // Writes the settings whole (the old file stays when that fails, after
  // the file-error box), then the recent list; clears the backups and the
  // preview file.
  bool WriteSettingsFile();
  // The caret entry of a closing document.
  void UpdateRecentFileEntry(const QString &path, qint64 caret);
  // One use of a file (opened, saved, named on the command line): its entry
  // on top of the recent list, or rewritten where it stands; with "Empty
  // list when full" (settings line 35) a full list keeps its newest eight.
  void RecordRecentFile(const QString &path, qint64 caret);

  // --- Status-bar marks, focus and window helpers ---
  void ShowDocumentAltered();
  void ShowDocumentUnaltered();
  // The mark as the text in front stands: altered or not.
  void ShowActiveDocumentMark();
  void ShowCurrentFolder();
  // Panel "line": the caret's line in the source of the text in front, and
  // nothing while no text is open.
  void ShowCaretLine();
  void FocusActiveEditor();
  void ArrangeDocumentWindow();
  void ApplyMainBackColour();
  void ShowLoadedFilesList();
  void ShowFileInformation(const QString &path);
  // "Contents of Windows clipboard": "Retrieve" goes to the graphical
  // editor while it is open, else into the source box as plain text or into
  // the text pad with its formatting.  DialogResult 1 after a retrieval.
  void ShowViewAndPaste(QWidget *owner = nullptr);
  // "Brief context-sensitive help" on topic 1 to 6 of "NET_QHLP.TXT", read
  // once a run; while it is missing every opening says so.
  void ShowQuickHelp(int topic, QWidget *owner = nullptr);
  int QuickHelpTopic = 0;
  QStringList QuickHelpTitles, QuickHelpTexts;
  int QuickHelpRead = 0;
  // The type of a drive named by its letter, or of the drive holding a
  // folder: 0 unknown, 1 removable, 2 fixed, 3 network, 4 CD-ROM, 5 RAM disk.
  static int DriveTypeOf(const QString &drive);
  // False (after the warning) when the control refused the folder.
  static bool SetImageViewFolder(const QString &path, TextControl *control);

  // --- Messages ---
  static void WarnNotInTxtPadOrPreview();
  static void WarnNoTextSelected();
  static void TellPasteFromClipboard();
  static void WarnQuickViewActive();
  static void WarnTempFileFailed();
  static void WarnNoRoomToMove();
  void WarnSelectParagraph();
  void WarnNoTocMarkers() const;
  static void WarnDriveUnavailable(const QString &drive);

  // --- Clipboard helpers and system queries ---
  void AddToCumulativeClipboard();
  // Every window's cumulative-clipboard command: a selection (its rich
  // text) is added; without one the window opens on the collected text,
  // and what the user inserts from it goes to `insert`.
  void ClipToCumulativeClipboard(const QByteArray &selectionRtf, const std::function<void(const QByteArray &rtf)> &insert,
                                 QWidget *parent);
  void CopyLoadedNamesToClipboard();
  static int GetPlatformId();
  void ReadOsGeneration();
  void GetDriveSpace(const QString &path);
  static QString GetWindowsFolder();
  static QString GetShortFileName(const QString &path);
  static int DistanceFromEnd(const QString &text, const QString &find, int start, int compareMode);

  // --- Files into document windows ---
  int OpenCancelled = 0;
  qint64 RestoreCaretPosition = 0;
  int DraggingFromFileList = 0;
  QStringList ChosenRecentFiles;
  QList<qint64> ChosenRecentCarets;
  QString TemplateChoice;
  int BackupRunning = 0;
  int GreyColouring = 0;
  // The document opener: mode 1 asks for files, mode 0 opens FileToOpen
  // (or, when it is empty, the paths already in ChosenFiles).
  void OpenDocuments(int mode);
  void NewDocument();
  // Closes the one empty untitled window before an open; refuses the open
  // (OpenCancelled 1) while its text pad holds changed text.
  void CloseEmptyUntitledDocument();
  // The file as plain text into the slot's source box.
  bool LoadFileIntoWindow(const QString &path, int slot);
  // Writes the window's source under its caption (or a name asked for:
  // always with askForName 1, and for an untitled window or no name).
  bool SaveDocument(DocumentWindowBase *window, int slot, const QString &caption, int askForName);
  void AskSaveBeforeModeSwitch();
  void SaveTextPad();
  bool WriteTextPadFile(DocumentWindowBase *window);
  void LoadTextPadFile();
  // The recent-files window opens the files taken at their carets.
  void OpenFromRecentList();
  // The website list and the e-mail address list as pickers: the address
  // picked ("" for none); the e-mail list's DialogResult (2 send) in `result`.
  QString PickWebAddress(QWidget *owner);
  // "List of &websites": the list to open websites from.
  void ShowWebsiteList(QWidget *owner);
  QString PickEmailAddress(QWidget *owner, int *result = nullptr);
  // "&Web pages list" and "&Email addresses": the picked address replaces
  // the active editor's selection, or a mail is started to it.
  void InsertWebAddress();
  void InsertOrMailEmailAddress();
  // The recipient the e-mail writing window shows.
  QString EmailRecipient;
  // The web address history of WebAddressListPath: loaded at its first
  // showing, it keeps its list until the program ends.  Gives back
  // RetrievedWebAddress ("" after "&Cancel").  No command shows it.
  QString ShowWebAddressHistory();
  QString RetrievedWebAddress;
  // Writes the history window's list to WebAddressListPath (nothing while
  // the window was never shown or its list is empty).
  void SaveWebAddressList();
  // The recent-files window over `owner`; its DialogResult, with the files
  // taken in ChosenRecentFiles and ChosenRecentCarets.
  int RunRecentFilesWindow(QWidget *owner);
  void OpenChosenRecentFiles();
  void OpenTemplate();
  void BackupAlteredTexts();
  // The window (in use) whose file is this path, compared as the same
  // file on disk; nullptr when none.  `except` is left out.
  DocumentWindowBase *windowHoldingFile(const QString &path, const DocumentWindowBase *except = nullptr) const;
  // The window whose text pad has this file as its own; `except` is left out.
  DocumentWindowBase *padHoldingFile(const QString &path, const DocumentWindowBase *except = nullptr) const;
  // Whether writing or removing this path would reach a file that a
  // document window holds (its page's or its text pad's, the window
  // closing included), by name or through a link; the timed backups'
  // copies must never stand in for one.
  bool reachesFileOfAnyWindow(const QString &path) const;
  // Removes the preview copy at PreviewTempPath, unless that file is a
  // document's now or was changed since the copy was written.
  void RemovePreviewCopy();
  // Whether a save under this name writes rich text: a name ending "RTF",
  // unless the window's text was loaded as plain text from that file.
  static bool savesAsRichText(const DocumentWindowBase *window, const QString &path);
  // The text pad's format code by its name.
  static int textPadFormat(const QString &name);

  // --- Editing commands on the active editor (the source box in the
  // source view, the text pad in the text pad view; none in the web page
  // view, where the commands that need one warn) ---
  TextControl *activeEditor() const;
  // The editor a command works on, or nullptr after the view warning.
  TextControl *editorOrWarn() const;
  void LowerCaseSelection();
  void UpperCaseSelection();
  void DeleteSelection();
  void ClearSelection();
  void SelectAllText();
  void SendUndoKey();
  void SendPasteKey();
  void SendCopyKey();
  void SendCutKey();
  // The text pad's formatting of the active window.
  TextControl *activeTextPad() const;
  void TxtPadSuperscript();
  void TxtPadSubscript();
  void TxtPadSmallCaps();
  void TxtPadToggleBold();
  void TxtPadToggleItalic();
  void TxtPadToggleUnderline();
  void TxtPadToggleJustify();
  void TxtPadResetFormatting();
  void SetTxtPadFont();
  // Steps 3 to 5 of the text pad's font command, on FontChoice.
  // The simple font command leaves the text colour.
  void ApplyTxtPadFontChoice(bool withColour = true);
  FontChoiceResult FontChoice;
  // The quick font window on FontChoice, made by the document layer.
  std::function<void(QWidget *owner)> QuickFontWindow;
  // The held word list as the shared windows ask for it through the host
  // ("HeldWordListText" joins it, the pick is left in "WordListPick"),
  // made by the document layer.
  std::function<void()> HeldWordListForHost;
  int RedMarkingBold = 0, RedMarkingUnderline = 0;
  void AlterTxtPadTable();
  // Every altered document saved under its name (Save All), then the
  // report of the saved and unaltered ones; the first failed save ends it.
  void SaveAllAlteredTexts();
  // One document saved: an untitled one under a name the user gives, the
  // others under their caption.  False when cancelled or not written.
  bool SaveDocumentWindow(int slot);
  // "Save altered files and exi&t": the altered-files window; accepted,
  // the program ends without the exit question.
  void SaveAlteredFilesAndExit();
  // The date and time window's text in place of the active editor's selection.
  void InsertDateStamp();

  // --- The user's programs ---
  // The user's own program (settings line 6, else its other drive-folder
  // form): fileState 1 hands `file`, 2 the active document's caption, as
  // one argument; the cannot-locate box when there is no program.
  bool RunYourProgram(int fileState, const QString &file);
  // The same with `program` already found to be a file.
  bool RunYourProgramAt(const QString &program, int fileState, const QString &file);
  QString YourProgramStartPath();
  // The user's browser (line 211) with an address or file, or alone.
  bool RunBrowser(const QString &argument);
  void ShowYourProgramWindow();
  void ShowBrowserWindow();
  void ShowEmailProgramWindow();
  // The default directory (lines 216) made current again after a start.
  void ReturnToDefaultDirectory();
  void ShowHelpTree();
  void ShowAbout();
  void ShowSettingsWindow();
  // Held-positions lines waiting for their window.
  QStringList HeldPositionLines;
  int StopRequest = 0;
  // The spell check's dictionary: 1 American English, 0 British English.
  int SpellAmerican = 0;
  int ArrangementState = 0;

  // --- Colouring ---
  void RecolourActiveDocument();
  // A piece of HTML as the coloured rich text the insertion commands put in.
  QByteArray ColourHtmlAsRtf(const QString &text) const;

  // --- File dialog requests ---
  int FileDialogKind = 0;
  QString FileDialogPattern;
  // The picker's pattern box for one opening when it differs from
  // FileDialogPattern (a save offers only the page types); empty: the same.
  QString PickerPattern;
  int FileDialogSaveMode = 0;
  QString FileDialogName;
  QString SavedFolder;
  QString SelectedFileName;
  QString ChosenFileName;
  // The name a text holds, for the picker to look for (kind 44).
  QString FileToFind;
  QString LastFilePattern;
  QString KeptFilePattern;
  int &DialogResult();
  int UseWindowsDialogs() const;
  // The standard dialog or the program's own picker, by the setting.
  void ShowFileDialog();
  void ShowStandardFileDialog();
  // The program's own picker on the request fields (the directory lister
  // shows it without waiting).
  void ShowOwnFileDialog();
  void ShowDirectoryLister();
  void AskFileInterface();
  void ChooseTextArrayFile();
  void ChooseEmailListFile();
  void ChooseWebListFile();
  static bool IsFormLoaded(const QString &name);

 private:
  // Frees a slot and unloads its window without a question.
  void discardSlot(int slot);
  // The pad's name in the caption while the pad is shown.
  static void showTextPadName(DocumentWindowBase *window);
  // The source in plain text (in its encoding) or rich text; false with
  // the file-error box's text in `failure`.
  bool writeSource(DocumentWindowBase *window, const QString &path, bool rich, QString *failure);
  static QString sourceText(const DocumentWindowBase *window);
  // The choosers of the list files: the picked path into the settings line.
  void chooseListFile(int kind, const QString &pattern, int kindAfter, int settingsLine);

  QString standardFilter_;

  frmMDIParent &main_;
  QPointer<QWidget> history_;
  DocumentWindowFactory factory_;
};

}  // namespace vh::pagewright
