#pragma once
// The module GLOBAL of VH_Workbench: the program-wide values, the document
// table and the routines that open, save and back up the texts of the
// document windows, read and write the program's list files, and mark a
// text altered.  The main window owns it; every document window reaches it.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTimer;
#include <functional>
#include <memory>

#include "common/core/host.h"
#include "common/core/saved_files_report.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/documents/text_document_io.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/held_word_list.h"
#include "text_tool/frame/document_window.h"
#include "text_tool/frame/workbench_settings.h"

namespace vh::workbench {

class frmMDIParent;

inline constexpr char kProgramTitle[] = "VH_Workbench";
inline constexpr char kUntitledMarker[] = "Untitled";
inline constexpr char kBackupPrefix[] = "VH_Workbench_BackUp_";
inline constexpr int kRecentEntries = 74;     // 1 to 72 kept, 73 never saved
inline constexpr int kBackupFolderEntries = 73;  // 1 to 72
inline constexpr int kTextMacroEntries = 38;
// The text macros the list window and its file hold.
inline constexpr int kWorkbenchTextMacros = 36;

// Dialog kinds of the file dialog driver.
namespace dialogkind {
inline constexpr int Texts = 0, ListFile = 3, ListFileToo = 4, Programs = 5, TextArray = 6, AllFiles = 8,
                     BackupFolder = 11, TextDatabases = 12;
}

// The name a selection of 1 to 63 characters gives an untitled text:
// blanks and tabs become "_", apostrophes "-", characters a file name
// cannot hold (path separators, ":", line ends) "_", and ".txt" follows.
QString nameFromSelection(const QString &selection);
// "a_(backup).rtf" for ".../a.rtf"; the name's own extension counts, and a
// name without one gets "_(backup)" at its end.
QString backupCopyName(const QString &path);
// A text never saved: its file name holds the untitled marker.
bool isUntitled(const QString &caption);
// The file name (after the last "/"), and the folder before it.
QString fileNameOf(const QString &path);
QString folderOf(const QString &path);

// The form of a file's bytes and its line ends (common to the programs
// that refuse a file holding no text).
using vh::TextFileKind;
using vh::textFileKind;
// A plain text is saved in the box's encoding (which may change to UTF-8
// when it cannot hold the text) with the line end it came with.
using vh::plainBytesLineEnd;
using vh::documentPlainBytes;

class Workbench : public QObject {
  Q_OBJECT
 public:
  explicit Workbench(frmMDIParent &main);
  ~Workbench() override;

  frmMDIParent &main() const { return main_; }
  WorkbenchSettings settings;

  // --- Program-wide values (the program's GLOBAL variables) ---
  int FirstActivationPending = -1;
  int NoDocumentYet = 0;
  int ProgramClosing = 0;
  int TableReady = -1;
  QString FileToOpen;
  QStringList ChosenFiles;  // index 0 is the first chosen file
  int ChosenCount = 0;
  int DialogKind = dialogkind::Texts;
  QString FilePattern, DialogTitle;
  int SaveMode = 0;
  QString ProposedName;
  bool askingUntitled_ = false;  // the save-untitled prompt chose a file of its own
  QString SaveFolder;  // the folder an untitled text's save dialog starts in
  int ListerFlag = 0;
  int RestoreCaret = 0;
  QList<int> CaretPositions;
  int QuietSave = 0;
  int SavedByKey = 0;
  int NoRecentUpdate = 0;
  int AlteredSinceBackup = 0;
  int BackupCounter = 1;
  int KeepSlotOnFailure = 0;
  int TrackChanges = 0;  // changes are tracked in the active text
  // The marking window's "Strike through text as well", for the run.
  int MarkingStrikeThrough = 0;
  // The layered numbering's start value (0 until first set) and level
  // filter, for the program's run.
  int LayerStartValue = 0;
  // What the marker window leaves: the level character ("" for none) and
  // the size row (6, 8, 9, 10, 11, 12 points).
  QString ChosenTocLevel;
  int ChosenTocFontSizeIndex = 0;
  // The finds the locate window collected: row, slot, offset, found text.
  // A row is made from its source (the text as it was searched, its file
  // name and the context width) when it is first shown; `row` holds it then.
  struct LocateSource {
    QString text, fileName;
    int context = 64;
    // The window searched: its slot may hold another text once it closed.
    QPointer<DocumentWindow> window;
    // The text's positions for its indices, where a character outside the
    // Basic Multilingual Plane makes them differ; null where they are one.
    std::shared_ptr<const StringPositions> positions;
  };
  struct LocateFind {
    QString row;
    int slot = 0;
    int offset = 0;
    QString found;
    int source = -1;  // into LocateSources; -1 when the row is made
  };
  QList<LocateFind> LocateFinds;
  QList<LocateSource> LocateSources;
  // The stored selections are the suite's block buffers (blockBuffers()),
  // filled in one turn by F4 and the secondary text window's "To buff&ers".
  // The rich text of the last four selections removed with Delete or
  // Backspace, and the buffer the next one goes into.
  BlockBufferState UndoBuffers;
  // The strings searched for, newest last, while the program runs.
  QStringList SearchHistory;
  // The auto-correct list (wrong form, correction), read at start.
  QList<QPair<QString, QString>> AutoCorrections;
  int LayerLevelFilter = 0;
  QStringList TodaysFolders;
  qint64 PreviousFileSize = 0;
  QStringList RecentFiles = QStringList(kRecentEntries);
  int RecentCounter = 1;
  QStringList BackupFolders = QStringList(kBackupFolderEntries);
  // The rows of the backup folders window, every line of its list file.
  QStringList BackupFolderRows;
  QStringList TextMacros = QStringList(kTextMacroEntries);
  // The caret when automatic tagging was opened.
  int TaggingStartPosition = 0;
  // 1 while a text opens the topical notes with Alt+F1.
  int MoveSwitch = 0;
  // The held word list lives for the program run; its window is modeless.
  HeldWordListState HeldWordList;
  QPointer<frmHoldWordList> HeldWordListWindow;
  // Before the list's first showing: its file, font and place from the
  // settings.  The list's file question: the tree file picker.
  void ReadHeldWordListSettings();
  void KeepHeldWordListSettings();
  static QString AskHeldListFile(const QString &title, const QString &proposed, bool save);
  // The macro window (one at most) and its run.
  QPointer<QWidget> MacroWindow;
  bool MacroRunning = false;
  // How long the saving notice stays after a save (tests shorten it).
  int SavingNoticeMs = 500;
  // A long plain text goes into its window this many characters at a time;
  // from this length on the status bar shows the progress and Escape stops
  // the open (tests shorten both).
  int LoadStepChars = 1 << 18;
  int LoadProgressChars = 1 << 20;
  // The session is ending (SIGTERM): an open under way stops at its next
  // step and the program then closes.
  bool TerminationRequested = false;
  bool loading() const { return loadsRunning_; }
  // Whether the text tool is the program in front (the backups run only
  // then); tests decide it themselves.
  std::function<bool()> IsForeground;

  // --- The document table; index 0 is never used ---
  QList<QPointer<DocumentWindow>> DocForms;
  QList<DocumentSlot> DocSlots;
  using DocumentFactory = std::function<DocumentWindow *(Workbench &)>;
  void setDocumentFactory(DocumentFactory factory) { factory_ = std::move(factory); }
  DocumentWindow *windowOfSlot(int slot) const;
  int slotCount() const { return int(DocSlots.size()) - 1; }
  DocumentWindow *activeDocument() const;
  // The active document's text box (null without one).
  TextControl *activeTextBox() const;

  // --- Opening, saving and backing up ---
  int NewDocumentSlot();
  void StartNewText();
  void LoadTextFiles(int mode);
  // false with the reason when the file cannot be shown.
  bool LoadFileIntoWindow(const QString &path, int slot, QString *reason = nullptr);
  // Whether the last LoadFileIntoWindow was stopped (Escape, the session's
  // end) rather than failed.
  bool LastLoadStopped = false;
  void CloseUntouchedUntitled(const DocumentWindow *except = nullptr);
  void ChooseFiles(int mode);
  int SaveTextFile(DocumentWindow *window, int slot, int saveAs, const QString &path = QString());
  // Asks how a text never saved is kept (the bucket file, a file of its
  // own, not at all); -1 when it was saved, 0 when it was not.
  int ShowSaveUntitledPrompt(DocumentWindow *window, int slot);
  void SaveAllAlteredTexts();
  void BackupAlteredTexts();
  QString BackupFolderFor(const QString &folder) const;
  // The backup folder of the settings, the program folder when none is set.
  QString backupFolder() const;
  QString untitledName(int slot) const;
  void MarkTextAltered();
  void MarkTextAltered(DocumentWindow *window);
  int AnyTextLoaded() const;
  int AnyTextAltered() const;
  int IsAlreadyLoaded(const QString &path) const;
  void ShowLoadedTextsList();
  void FocusActiveText() const;
  void ShowDirectoryLister(int mode, const QString &startFolder);
  void ChooseTextArrayFile();
  void DropFiles(const QStringList &paths);
  // Files that arrived while another open was setting up its windows; they
  // open in turn once it is done.
  QStringList pendingOpens() const { return pendingOpens_; }
  // One timer tick of a document window; true when it counted (one a
  // minute, however many windows tick).
  bool countBackupTick(qint64 nowMs);
  qint64 clockMs() const;

  // --- Lists read at start and written at exit ---
  void ReadBackupFolderList();
  void ReadTextMacroFile();
  // The auto-correct file of line 110; without one, auto correction is
  // switched off.
  void ReadAutoCorrectList();
  void ReadRecentFilesList();
  void SaveRecentFilesList();
  void SaveOpenTextsList(const QStringList &captions);
  QStringList openTextCaptions() const;
  // The document window other than `except` whose file `path` is (the same
  // path, or one file reached through a link), or nullptr.
  const DocumentWindow *windowHoldingFile(const QString &path, const DocumentWindow *except) const;
  // An interval backup's name that is the file of a loaded text (one
  // opened from the backup folder after a crash) is the user's text now:
  // no backup is written over it and it is not deleted.
  bool isLoadedText(const QString &path) const;
  // The same rule over captions taken earlier (those open at the exit's
  // start, or with a closing window's own).
  static bool isLoadedText(const QStringList &captions, const QString &path);
  // Records of opened, saved and closed texts.
  void AddToRecentFiles(const QString &path, int caret);
  void UpdateRecentFileEntry(const QString &path, int caret);
  // "Re&cent files": the recent-files window, then the chosen files at
  // their carets.  The window's result code.
  int OpenRecentFiles();
  // The window alone: its result code (1 files chosen, 99 go to the
  // folder), the chosen files with their carets and the folder.
  struct RecentChoice {
    int result = 0;
    QStringList files;
    QList<qint64> carets;
    QString folder;
  };
  RecentChoice RunRecentFilesWindow(QWidget *owner);
  // The files of an auto-reload list ("/A-" on the command line); the
  // loaded ones are named in a message.
  void LoadAutoReloadList(const QString &listFile);
  // The lines of such a list, or those the auto-reload window chose (its
  // message then adds "(unless already loaded)").
  void LoadAutoReloadLines(const QStringList &lines, bool fromWindow);

  // --- The status bar and the loaded-files list ---
  void ShowActiveCaptionInStatusBar() const;
  void ShowAlteredState() const;
  void ListLoadedDocuments() const;
  // The open texts in slot order, as the shared windows list them.
  QList<LoadedDocumentInfo> loadedDocuments() const;

 Q_SIGNALS:
  void documentCreated(DocumentWindow *window);

 private:
  DocumentWindow *createWindow(int slot);
  void releaseSlot(int slot, int flag2);
  bool saveBox(DocumentWindow *window, const QString &path, int format, QString *error) const;
  void showSaveFailure(const QString &caption, int number, const QString &description) const;
  void deferOpen(const QString &path);
  void openPendingFiles();

  frmMDIParent &main_;
  DocumentFactory factory_;
  qint64 lastCountedTick_ = -1;
  bool backupRunning_ = false;
  bool loadsRunning_ = false;
  QStringList pendingOpens_;
  QTimer *pendingTimer_ = nullptr;
};

}  // namespace vh::workbench
