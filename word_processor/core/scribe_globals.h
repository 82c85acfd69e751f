#pragma once
// The program-wide state of VH_Scribe: the settings, the paths in the
// program folder, the document table and the flags the start-up, the
// document windows and the load and save routines share.  The result of
// the last modal window is the host's DialogResult (DialogStatus).

#include <QDateTime>
#include <functional>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "common/text_windows/block_buffer_state.h"
#include "word_processor/core/held_positions.h"
#include "word_processor/core/recent_list.h"
#include "word_processor/core/scribe_settings.h"

namespace vh {
class TextControl;
}

namespace vh::scribe {

inline constexpr char kProgramTitle[] = "VH_Scribe";
inline const QString kUntitledBase = QStringLiteral("Untitled");
inline const QString kBackupInfix = QStringLiteral("_VH_Scribe_BackUp_");

// The state of one open text that does not belong to its window.
struct DocumentSlot {
  int Free = 0;      // -1 free
  int Altered = 0;   // -1 changed since loaded or saved
  int Flag2 = 0;     // -1 the next change event is the load's own
  // The damaged file the text was read from only in part; "" once the text
  // is written whole somewhere.
  QString ReadInPartFrom;
  // What a save over that file would lose, when it is not the rest of a
  // damaged file (a workbook's formulas, characters that read as others).
  QString ReadInPartLoss;
  // The text written whole: a later save over the file loses nothing.
  void writtenWhole() {
    Altered = 0;
    ReadInPartFrom.clear();
    ReadInPartLoss.clear();
  }
  QString CurrentDir;
  int PageCount = -1;
  QString Title, Subject, Author, Keywords;
  QDateTime Modified, Created;
};

// A document window as the core routines see it: its text control, its
// caption (the file's full path) and its slot (Tag).
class DocumentWindowBase : public QWidget {
 public:
  explicit DocumentWindowBase(QWidget *parent = nullptr) : QWidget(parent) {}
  TextControl *TXTextControl1 = nullptr;
  int Tag = 0;
  QString caption() const { return windowTitle(); }
  void setCaption(const QString &caption) { setWindowTitle(caption); }
  // Shows and activates the window in the main window.
  virtual void showDocument() = 0;
  // Closes the window without its save question.
  virtual void unloadQuietly() = 0;
  virtual bool isMaximisedDocument() const = 0;
  virtual void setMaximisedDocument(bool maximised) = 0;
};

// What the main window offers the core routines.
class Frame {
 public:
  virtual ~Frame() = default;
  virtual QWidget *frameWidget() = 0;
  // A new document window for the slot, not yet shown.
  virtual DocumentWindowBase *createDocumentWindow(int slot) = 0;
  virtual DocumentWindowBase *activeDocument() const = 0;
  virtual void ListLoadedDocuments() = 0;
  virtual void ShowCurrentFileName(const QString &path) = 0;
  virtual void LayoutActiveText() = 0;
  // The backup parameters window, when the timed backup finds no folder.
  virtual void ShowBackupParameters() {}
  // A command of the active document window by its name; a command not
  // built yet says so, without a text nothing happens.
  virtual void RunDocumentCommand(const QString &command) { (void)command; }
  // The saving-options window, after the active text's save failed.
  virtual void ShowSavingOptions() {}
  // The document properties of the active text, before a save asks them.
  virtual void ShowDocumentProperties() {}
  // The program-locations window: 1 e-mail, 2 browser, 3 video program;
  // true when the user accepted a path.
  virtual bool ShowProgramLocations(int mode) {
    (void)mode;
    return false;
  }
};

struct Global {
  ScribeSettings settings;
  QString programFolder, settingsPath, helpPath, recentPath;
  RecentList recent;
  Frame *frame = nullptr;

  // The document table: index 0 is slot 1.
  QList<DocumentSlot> DocumentSlots;
  QList<QPointer<DocumentWindowBase>> DocumentWindows;
  int ChosenDocument = -1;
  int AlreadyLoaded = 0;

  // Start-up and exit.
  int RedundantCopy = 0;
  int ExitInProgress = 0;
  int AutoReloadMode = 0;
  int FirstActivation = 0;
  int MeasureUnit = 1;  // 2 centimetres, 1 inches

  // Timed backup.
  int MinuteCounter = 1;
  bool ChangedSinceBackup = false;
  bool TextHasFocus = false;
  QStringList BackupFolders;  // "source|target", at most 72
  // Every path a document window has named in this run.  A file that was
  // the user's text (a timed copy opened to recover it, say) is theirs: the
  // timed backup neither writes over it nor deletes it.
  QSet<QString> TextFilesOfRun;
  // Whether the program is in front (the application is active when unset).
  std::function<bool()> IsForeground;

  // Load and save.
  int HeaderFooterFlags[4] = {0, 0, 0, 0};
  int OpenRequestState = 0;
  qint64 PendingCaret = 0;
  int SaveErrorFlag = 0;
  QString SaveErrorReason;
  QDateTime PreviousDate;
  QString LastSavedName;
  int SavedFlag = 0;
  QStringList SavedNames, SavedFolders, UnalteredNames, UnalteredFolders;
  // Altered texts whose save failed in the last Save all, with the reason.
  QStringList FailedNames, FailedFolders, FailedReasons;
  QString NewDocumentName;  // a running macro's name for new texts
  bool FileInfoAsked = false;
  int TextLength = 0;
  int PreviousTextSize = 0;

  // The caller code of the small strings and the symbol tables: which box
  // receives what they insert (0 the active text).
  int InsertCallerCode = 0;

  // Keys (the quick undelete is the shared store of common/core): the
  // escape flag long loops poll, and the four undo blocks (rich text) with
  // the block the next deleted selection fills.
  int EscapeFlag = 0;
  BlockBufferState UndoBlocks;
  // The step (twips) Tab indents by where a paragraph has no tab stop.
  int IndentStep = 567;
  // 1 while the Searches, Buffers or Clipboards panel is open: the windows
  // their commands open come modal then.
  int ModalPanelOpen = 0;
  // The held positions of the run, the row current when the window last
  // closed (from 1), and what the hold command hands to the window.
  QList<HeldEntry> HeldPositions;
  int HeldPositionsRow = 1;
  QString HoldHandOver, HoldHandOverRaw;
  // The text colour last chosen in the plain colour dialog (-1: none yet).
  long LastTextColour = -1;
  // Cascade (0), tile horizontally (1), tile vertically (2).
  int ArrangementState = 0;
  // The rows last chosen in the find and goto choosers (0: none yet).
  int FindChooserRow = 0, GotoChooserRow = 0;
  // The remove-line-ends pass runs for the formatting macro.
  bool MacroRunning = false;
  // The anchor notices of a cut, delete or paste (shown, then emptied),
  // and the targets affected, each entry ended by ";".
  QString AnchorNotice, PastedTargets, CutTargets;

  // Headings: whether the heading-font file has been read this run, the
  // level colours and the heading spacing it gave (the fonts themselves
  // are settings lines), and the last style sheet read (1-based lines).
  int HeadingFontsLoaded = 0;
  long HeadingColours[4] = {0, 0, 0, 0};
  double HeadingSpacingBefore = 0, HeadingSpacingAfter = 0;
  // The plain heading (Alt+0) as the heading-font file gave it, kept so
  // that the file is written back whole.
  QString PlainHeadingName, PlainHeadingMarker;
  int PlainHeadingSize = 0, PlainHeadingBold = 0, PlainHeadingItalic = 0, PlainHeadingCentre = 0;
  long PlainHeadingColour = 0;
  double PlainHeadingBefore = 0, PlainHeadingAfter = 0;
  QStringList StyleSheetLines;
  // The table-of-contents marker dialog: the level character accepted (the
  // caller empties it first), the level entry chosen last (0 to 5), and the
  // choice made in the section pop-up menu (0 none).
  QString ChosenTocLevel;
  int LastTocLevelIndex = 0;
  int SectionMenuChoice = 0;
};

Global &G();
// A fresh state (start-up, tests); the settings' file paths from `programFolder`.
void ResetGlobal(const QString &programFolder);

// DialogStatus, the result of the last modal window.
int DialogStatus();
void SetDialogStatus(int value);

// The general backup folder, the program folder when it is empty.
QString GeneralBackupFolder();

}  // namespace vh::scribe
