#pragma once
// frmClipTmp, the storage area (cumulative clipboard): a rich-text window
// in which the user collects selections from the program's texts, keeps
// them in a storage file (by default "Cumulative_Clip.rtf" in the program
// folder) and inserts all or part of the collection back into the window
// that opened it.  The tree beside the text lists the stored selections by
// their markers.  Its values live as host values (storage_area_text.h):
// an opener sets "ClipInsertTarget" and "ClipDepositText" (with
// "ClipDepositKind") and shows the window.
//
// A program may show it in its own small form instead (StorageAreaForm):
// one text under two rows of buttons, with the program's menus; what an
// opener hands in goes on top with the program's separator below it, the
// contents live in a StorageState, and the insert commands fill the text
// the opener named and close the window.

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/modal_driver.h"

class QAction;
class QColor;
class QIcon;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {

class Host;
class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;

class frmClipTmp;

// The picture of a node of the storage tree: a closed book, an open one
// while the node is selected.
QIcon storageTreeBookIcon();

// The small form's opening modes.
namespace storagemode {
inline constexpr int AddPlain = 0, AddRtf = 1, ForEditor = 7, OpenOnly = 9;
}

// The small form's contents between openings and what an opener hands in.
struct StorageState {
  QByteArray contents;  // RTF; empty when the area holds nothing
  QString addText;      // what an opener hands in (plain text or RTF)
  int mode = -1;
  int altered = 0;      // 1 while changed and not saved
  // The encoding of the plain-text storage file last loaded or saved, so
  // that saving it again does not turn it into another.
  TextEncoding fileEncoding = TextEncoding::Ansi;
};

// What a program gives the small form.
struct StorageAreaForm {
  QString caption;
  // Put below each piece handed in.
  QString separator;
  // The help button's message.
  QString helpText;
  // The file choices ("" when cancelled); Save proposes `storageFile()`.
  std::function<QString(QWidget *window)> chooseLoadFile;
  std::function<QString(QWidget *window, const QString &proposed)> chooseSaveFile;
  std::function<QString()> storageFile;
  // A file loaded or saved becomes the storage file.
  std::function<void(const QString &path)> keepStorageFile;
  // The text format of a file by its name.
  std::function<int(const QString &path)> formatOf;
  // The program's messages for a file that could not be read or written.
  std::function<void(const QString &path, const QString &reason)> cannotLoad, cannotSave;
  // The calculation on the selection, its result put in the text.
  std::function<void(TextControl &text, QWidget *window)> calculate;
  // The Miscellaneous menu: caption, key and what it runs.
  struct Item {
    QString caption, key;
    std::function<void(frmClipTmp &window)> run;
  };
  QList<Item> miscellaneous;
  // "&Directory lister" (F2): the program's listing of a folder.
  std::function<void(frmClipTmp &window)> directoryLister;
  // The window's place from the program's settings, and back.
  std::function<void(QWidget *window)> restorePlace, keepPlace;
  // The program's own window keys and the like.
  std::function<void(QWidget *window)> decorate;
  // The program's formatting keys of the text; true when the key was one.
  std::function<bool(TextControl &text, int key, int shift)> formattingKey;
};

class frmClipTmp : public QDialog, public ModalDriver<frmClipTmp> {
 public:
  explicit frmClipTmp(QWidget *parent = nullptr);
  // The small form: `editor` receives the insert commands; without one they
  // are unavailable.
  frmClipTmp(StorageState &state, StorageAreaForm form, QWidget *parent = nullptr, TextControl *editor = nullptr);
  ~frmClipTmp() override;
  static void showModal(QWidget *parent = nullptr);
  static void showModal(StorageState &state, const StorageAreaForm &form, QWidget *parent = nullptr,
                        TextControl *editor = nullptr);
  // True while the window is open.
  static bool isOpen();
  // While the window is open beneath `over` (a window it opened), a second
  // opening says so instead; true when it did, or when `over` is the open
  // window itself.
  static bool saidOpenAlready(QWidget *over);

  // The first activation: the tree, the deposit (after the notice), the
  // caret kept from the last close.  Runs once; showing the window runs it.
  void FirstActivation();

  // --- File ---
  void NewText();
  void OpenFileFromDisk();
  void SaveToDisk();
  void AskAutoSave();
  void AppendToFile();
  void InfoAboutFile();
  // The storage file's load and save; false when nothing was read or
  // written (the reason has been shown).
  bool LoadStorageFile(const QString &path);
  bool SaveStorageFile();
  // --- Edit ---
  void InsertSelection();
  void InsertEntireContents();
  // --- Display ---
  void RefreshTree();
  void GoToNode(QTreeWidgetItem *item);
  void ToggleTreeFont();
  void MarkSection();
  void EnterToCMarker();
  void ToggleViewMode();
  void ShowWindowsClipboard();
  void CentreWindow();
  // --- Public members of the text ---
  void DoUppercase();
  void DoLowercase();
  void DoSmallCaps();
  void DoSuperScript();
  void DoSubScript();
  void InsertDate();
  // The colours dialog on the selection, or the text's default colours,
  // which the secondary text window then starts with.
  void TextColours();
  // The field-contents window on the link field at the caret (a click with
  // Shift, Ctrl or Alt on it).
  void OpenFieldLinkAtCaret();
  // The tag chooser's pair around the selection.
  void GetHtmlCode();
  // The topical notes over this window ("Topical notes", Alt+F1).
  void ShowTopicalNotes();
  // "Text font" (Ctrl+1): the quick font window on the selection.
  void TextFont();
  // Character formatting back to plain black on white.
  void ResetFormatting();
  // The tag pairs of the selection turned into formatting.
  void DoConvertHTML();
  void InsertBracketPair(const QString &pair);
  // A selection joins the held word list; without one the picked entry goes in.
  void WordList();

  bool isAltered() const;
  void textKeyDown(int &vkCode, int &shift);
  void textKeyPress(int &charCode);

  // --- The small form's commands ---
  void LoadFile();
  // False when nothing was saved (cancelled, or the write failed, which is
  // reported and leaves the contents marked as changed).
  bool SaveFile();
  void Empty();
  // Asks, fills the opener's text and closes.
  void Insert(bool entire);
  // The text control's dialogs, then back to the text.
  void FindReplace();
  void Fonts();
  void Paragraph();
  void Calculation();
  void PageSetup();
  void Bullets();
  void ToggleControlChars();
  // The page as wide as the window's text area.
  void UseWindowWidth();
  void CentreOnScreen() { CentreWindow(); }
  // The small form's text (the same control as TXTempClip).
  TextControl *rtfClipboard = nullptr;
  QAction *mnuLoad = nullptr, *mnuSave = nullptr, *mnuCancel = nullptr, *mnuSelection = nullptr, *mnuEntire = nullptr,
          *mnuEmpty = nullptr, *mnuDirLister = nullptr, *mnuFind = nullptr, *mnuReplace = nullptr,
          *mnuTextWidth = nullptr, *mnuFonts = nullptr, *mnuParagraph = nullptr, *mnuPageSetup = nullptr,
          *mnuViewMode = nullptr, *mnuCtrlChars = nullptr, *mnuBullets = nullptr, *mnuCentreScreen = nullptr;
  QList<QAction *> miscItems;
  QPushButton *cmdLoad = nullptr, *cmdSave = nullptr, *cmdInsert = nullptr, *cmdEmtpy = nullptr, *cmdExit = nullptr,
              *imgHelp = nullptr, *cmdReplace = nullptr, *cmdFont = nullptr, *cmdCalculator = nullptr,
              *cmdTextWidth = nullptr, *cmdControlChars = nullptr, *cmdViewMode = nullptr;

  TextControl *TXTempClip = nullptr;
  TextControl *rtfTempText = nullptr;  // hidden: builds an append file
  TextRuler *TXRuler1 = nullptr;
  TextButtonBar *TXButtonBar1 = nullptr;
  TextStatusBar *TXStatusBar1 = nullptr;
  // The small form's margin strip beside the text (shown in normal view).
  QLabel *lblLeftMargin = nullptr;
  QTreeWidget *tvClipboard = nullptr;
  QSplitter *imgSplitV = nullptr;
  QLabel *lblSaving = nullptr;
  QMenuBar *menuBar = nullptr;
  QPushButton *cmdRefreshTree = nullptr, *cmdNew = nullptr, *cmdWebList = nullptr, *cmdDateTime = nullptr,
              *cmdAppend = nullptr, *cmdCentreOnScreen = nullptr, *cmdSymbol = nullptr, *cmdFileOpen = nullptr,
              *cmdExitProg = nullptr, *cmdFileSave = nullptr, *cmdInsertSelection = nullptr, *cmdInsertAll = nullptr,
              *cmdFind = nullptr, *cmdWordList = nullptr, *cmdFonts = nullptr, *cmdParagraph = nullptr,
              *cmdFileInfo = nullptr;
  // Menu items by their captions' text without "&" and key hints.
  QAction *action(const QString &caption) const;
  QMenu *popupMenu = nullptr;
  // The 1-based marker positions and levels of the tree's nodes.
  QList<int> treePosition, treeLevels;

 protected:
  void showEvent(QShowEvent *event) override;
  void done(int result) override;

 private:
  void buildWindow();
  void buildSmallForm();
  void smallFormKeyDown(int &vkCode, int &shift);
  void closeSmallForm();
  void watchDocument();
  // A load of `path` into `text` with what the text reported: why nothing
  // could be read, or what of a damaged file could not (then `damaged`).
  struct HeardLoad {
    bool ok = false, damaged = false;
    bool noText = false;  // refused unread: the file holds no text
    QString problem;
  };
  static HeardLoad loadHearingProblems(TextControl &text, const QString &path, int format);
  void placeSplitter();
  void paintMarginStrip(const QColor &colour);
  void colourButtons();
  void loadWindow();
  void setCaption();
  void setAltered(bool altered);
  // A host window that inserts into this text, told the caller and the
  // text's font size.
  void ShowForText(void (Host::*show)());
  void focusText();
  bool askSaveBeforeLoad();
  std::optional<QString> chooseFile(bool save, const QString &title, const QString &proposed);

  bool firstActivationPending_ = true;
  bool loading_ = true;
  bool altered_ = false;
  bool closed_ = false;
  int treeFontSize_ = 12;
  QString lastAppendFile_;
  QVariant callerBefore_;
  // The small form's.
  StorageState *state_ = nullptr;
  StorageAreaForm form_;
  TextControl *editor_ = nullptr;
};

}  // namespace vh
