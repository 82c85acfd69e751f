#pragma once
// frmTopicalList: the modal window of a topical list: the list of entries
// in the middle, a command bar of twelve rows on its left, the list's note
// below it and, when switched on, a preview of the selected file on the
// right.
//
// The caller sets the host values "TopicalAddFlag" (1: add the paths of
// "TopicalAddPaths" when the window opens) and DialogResult 0, shows the
// window and reads DialogResult: 99 when an entry was chosen for loading,
// its path then in "SharedFileName" (in double quotes when it holds a
// blank).  The list file is the setting of role "TopicalList.Path"
// ("TopicalList.lst" in the program's folder while that is empty); the
// list and its note are written when the window closes, unless the user
// left without saving.  An entry the list file could not give back (a name
// or folder beginning with ";") is refused with a message, and a file that
// is no list (binary data) is neither shown nor written over unasked.
//
// Settings by role (a program binds those it keeps): "TopicalList.Left",
// ".Top", ".Width", ".Height", ".Maximised", ".Column1" to ".Column4",
// ".NameOnly", ".FontName", ".FontSize", ".GridColour", ".ButtonColour",
// ".Preview" (1: the preview is shown), ".SplitH" (the note splitter's top,
// pixels), ".SplitV" (the preview splitter's offset from the command bar,
// pixels), ".BarStep" (this window's command-bar width step),
// ".BarFontName", ".BarFontSize", ".BarFontBold", ".NoteForeColour",
// ".NoteBackColour"; "MainCommandBar.Step" (the main window's command-bar
// width step), "Dockstrip.UsesButtonColour", "UseButtonColours",
// "Windows10Style", "DefaultZoom" (the preview's and the note's zoom),
// "BrowserProgram", "VideoProgram", "YourProgram.Path",
// "YourProgram.LoadFile", "TextSnippet1" to "TextSnippet3"; the kept value
// "TopicalSelected" (the selected row, 0-based).  The host value
// "TopicalTextToolForm" 1 gives the text tool's form (its own bar rows and
// pane keys, see SendPreviewSelectionToClip).  The host value
// "TopicalShelverForm" 1 gives the file manager's form: its own captions and
// keys, "Exit to &path of current file" (F3), "Enter folder &into list", the
// recent-files commands (which the topical list refuses), and, opened by
// showModeless, a window the main window keeps working beside; while it is
// open TopicalListIsOpen() is true and adding to it is refused.

#include <QDialog>
#include <QHash>
#include <QList>
#include <functional>

#include "common/file_dialogs/topical_list.h"
#include "common/platform/system/modal_driver.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {

class TextButtonBar;
class TextControl;
class TextRuler;

// The topical list modally, first adding `addPaths`; the file the user
// chose to open there (DialogResult 99), "" for none.
QString ShowTopicalListFor(QWidget *parent, const QStringList &addPaths = {});

// The same window on a program's list of recently used files and folders
// (`paths` and `times`, one entry a slot, "" a free slot).  Mode 1 (the
// file manager's recent files): `addPath`, when given, is recorded first
// and the rows are written back into the slots when the window closes,
// each slot keeping its own time of last use.  Mode 2 (an editor's
// chooser): nothing is written back.  The path chosen for opening, or the
// folder to go to (mode 1), "" for none.
QString ShowRecentFilesList(QWidget *parent, QStringList &paths, QStringList &times, int mode,
                            const QString &addPath = QString());

// True while a topical list window is open.
bool TopicalListIsOpen();
// When the window is open: the box that asks to close it first, and true.
bool RefuseWhileTopicalListOpen();

class frmTopicalList : public QDialog, public ModalDriver<frmTopicalList> {
 public:
  explicit frmTopicalList(QWidget *parent = nullptr);
  ~frmTopicalList() override;
  static void showModal(QWidget *parent = nullptr);
  // The window beside its opener (the one already open is raised);
  // `chosen` gets the path handed back (a file to open or a folder to go
  // to) when it closes with one.
  // `addFolder`, when given, becomes a folder entry (the whole path its
  // folder) right below the remembered one.
  static frmTopicalList *showModeless(QWidget *parent, std::function<void(const QString &)> chosen,
                                      const QString &addFolder = QString());
  static frmTopicalList *loaded();

  QMenuBar *menuBar;
  // The command buttons, each running the menu command of its caption.
  QToolButton *cmdLoad, *cmdSave, *cmdExit, *cmdUpArrow, *cmdDownArrow, *cmdInternalEdit, *cmdExternalEdit,
      *cmdViewFile, *cmdFileFolder, *cmdExplorer, *cmdCalendar, *cmdYourProgram, *cmdFindFile, *cmdClock, *cmdInfo,
      *cmdWebsites, *cmdCentreOnScreen, *cmdResetSplitter;
  // The file manager's form only.
  QToolButton *cmdFind = nullptr, *cmdRemoveItem = nullptr, *cmdCustomPrograms = nullptr, *cmdSetsOfFiles = nullptr,
              *cmdExitToFolder = nullptr;
  QLabel *lblListBar;
  QListWidget *iGridListBar = nullptr;
  QLabel *lvLeftMargin;
  QTreeWidget *ListView1 = nullptr;
  QLabel *Label1, *Label2;
  TextControl *rtfTextNote = nullptr;
  TextButtonBar *TXButtonBar2;
  TextRuler *TXRuler2;
  QSplitter *imgSplitH, *imgSplitV;
  // The preview pane.
  QFrame *PreviewFrame;
  TextControl *TXTextControl1 = nullptr;
  TextButtonBar *TXButtonBar1;
  QLineEdit *txtFind = nullptr;
  QPushButton *cmdTXSaveAs, *cmdTXSelectAll, *cmdTXFind, *cmdTXCumClip, *cmdTXPaste, *cmdTXDelete, *cmdTXCut,
      *cmdTXCopy, *cmdTXFont;
  QAction *mnuInfoOnList = nullptr, *mnuFindInList = nullptr;
  QAction *mnuExitToPath = nullptr, *mnuEnterFolder = nullptr, *mnuCleanUpRecent = nullptr,
          *mnuRemoveChecked = nullptr, *mnuRemoveChecks = nullptr, *mnuRemoveNoConfirm = nullptr;
  // The file manager's form only.
  QAction *mnuSetsOfFiles = nullptr, *mnuCustomPrograms = nullptr, *mnuHelp = nullptr;
  QAction *mnuGetList, *mnuSaveList, *mnuExitWithoutSaving, *mnuExit, *mnuInternalEdit, *mnuExternalEdit,
      *mnuViewFile, *mnuEditEntry, *mnuNewEntry, *mnuDuplicate, *mnuClipOne, *mnuClipAll, *mnuRemove, *mnuRemoveAll,
      *mnuSeparator, *mnuToggleFileFolder, *mnuRecycleBin, *mnuDirectoryLister, *mnuToggleNote, *mnuFontSize,
      *mnuFilePreview, *mnuButtonColour, *mnuGridColour, *mnuResetDivision, *mnuWallpaper, *mnuTimeAndDate,
      *mnuCalendar, *mnuWebsites, *mnuYourProgram, *mnuWord, *mnuPowerPoint, *mnuExcel;
  // The list's pop-up menu, opened by a right-button release over it.
  QMenu *mnuPopupMenu;

  const QList<TopicalEntry> &entries() const { return entries_; }
  QString listPath() const { return listPath_; }
  QString notePath() const { return notePath_; }
  // The file the preview shows ("" when it shows a message or nothing).
  QString previewFile() const { return previewFile_; }
  int selectedRow() const;
  void selectRow(int row);
  // The picture number of a row (0: none).
  int rowPicture(int row) const;

  // Reads the list file of the list path anew, with its note (an empty
  // note pane when the list has none).
  void ReadListFile();
  // The text tool's form: the preview's selection deposited in the storage
  // area (Ctrl+Y in the preview and the note); small capitals of the note's
  // selection switched, in lower case when they go on (Shift+Ctrl+L).
  void SendPreviewSelectionToClip();
  // The file manager's form (Ctrl+Y in the note): the note's selection, or
  // nothing, handed to the storage area.
  void NoteSelectionToStorage();
  void ToggleNoteSmallCaps();
  bool SaveListFile();
  // The commands.
  void GetListFile();
  void SaveListFileAs();
  void InternalEdit();
  void ExternalEdit();
  void ViewFile();
  void NewEntry();
  void DuplicateEntry();
  // "Edit &grid entry" (F2): the selected entry's name and folder in the
  // entry editor.
  void EditEntry();
  // "&Info on current file" (Ctrl+I): the file-information window on it.
  void InfoOnCurrentFile();
  // "Info on &current list / notes file": the list file's information,
  // then, after the user says so, the note's.
  void InfoOnListAndNotes();
  // "&Find item in list" (Ctrl+F): asks until cancelled, each time
  // selecting the next entry below the selected one whose name holds the
  // text (any case).
  void FindInList();
  void ItemToClipboard();
  void ListToClipboard();
  void RemoveSelectedEntry();
  void RemoveAll();
  void AppendSeparator();
  void ToggleFileFolder();
  void ExitWithoutSaving();
  // "Exit to &path of current file" (F3): the selected entry's folder is
  // handed back and the window closes; a heading says so; any other text
  // that names no folder is a web address for the browser.
  void ExitToPathOfCurrentFile();
  // "Enter folder &into list": a folder from the folder browser becomes
  // the last entry.
  void EnterFolderIntoList();
  // The recent-files commands, which the topical list refuses.
  void RecentFilesOnly();
  // A list-file command, which the recent-files modes refuse; true when
  // refused.
  bool TopicalListOnly();
  // 0 the topical list, 1 the recent files, 2 an editor's recent chooser.
  int recentMode() const { return recentMode_; }
  // The recent-files modes' commands.
  void FillRecentList();
  // False, after saying so, when every slot is taken.
  bool AddRecentEntry(const QString &path);
  void StoreRecentList();
  void ReportCheckedFiles();
  void RemoveCheckedItems();
  void RemoveChecks();
  void RemoveOneItemNoConfirm();
  void CleanUpRecentList();
  // A click on the list's header: the rows sorted by that column, the
  // order flipped each time.
  void HeaderClicked(int column);
  // Entry index (1-based) and the one above it change places; the upper
  // one is selected.  Nothing for an index below 2.
  void MoveItemUp(int index);
  // The selected entry and the one below it change places.
  void MoveItemDown();
  // "&Font name and size": the list font, kept in the settings.
  void FontNameAndSize();
  // "&Button colour" and "Grid colo&ur".
  void ChooseButtonColour();
  void ApplyButtonColour();
  void ChooseGridColour();
  // "Show file pre&view": asks, keeps the answer and lays the window out.
  void AskFilePreview();
  // "R&eset division of screen": both splitters to the middle.
  void ResetDivision();
  // Shift+Alt+F7: the command bar one width step on (the main window's
  // step rules again at the next full layout).
  void thisDockstripWidth(int step);
  // "&Load your program": "Set your program" on the selected entry.
  void LoadYourProgram();
  // The folder the explorers start in: the entry's own when it exists,
  // else the active document's, else the current folder.
  QString FolderOfSelectedEntry() const;
  // Ctrl+Alt+S, Alt+X: list, preview (when shown), command bar.
  void CycleFocus();
  // "To&ggle list view / text note" (Ctrl+G): list, note, preview (when
  // shown), command bar.
  void ToggleListAndNote();
  // Column widths from the settings; with the name-only view the first
  // column takes the list's whole width.
  void ApplyColumnWidths();
  // Row 0 to 11 of the command bar.
  void RunListBarCommand(int row);

  // The preview follows the selected entry (a click, the list's moving
  // keys, the first activation).
  void ListView1_Click();
  void FindInPreview();
  void SavePreviewAs();
  void SendPreviewToStorage();

  // The note's editing aids.
  void HighlightNoteSelection();
  void InsertDateInNote();
  void ToggleNoteBold();
  void ToggleNoteItalic();
  void ToggleNoteUnderline();
  void ClearNoteCharFormat();
  void SwapCharsAtCaret();
  void DoThisZoomIn();
  void DoThisZoomOut();
  void InsertSeparatorLine();
  void ChooseNoteColours();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int r) override;
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;

 private:
  void buildMenus();
  void shelverMenus();
  void buildButtons(class QHBoxLayout *row);
  void buildCommandBar();
  void buildPreview();
  void fillList();
  // The row of one entry as the list shows it.
  QTreeWidgetItem *makeRow(const TopicalEntry &entry);
  // Entry `upper` and the one below it change places, rows and all.
  void exchangeRows(int upper);
  // The row of entry `row` put in (renewRow: made anew in place).
  void insertRow(int row);
  void renewRow(int row);
  void showExistingFileCount();
  // False, after the control said why, when the note could not be written.
  bool writeNote();
  // True when the list file, read again, gives these very rows: the file
  // manager's close then leaves it as it is, so that a file written in
  // another form (line ends, encoding, folder lines without their "/"),
  // or a text opened as a list by mistake, is not rewritten unasked.
  bool listFileHoldsTheRows() const;
  // False when the user wanted the changes kept and they could not be
  // written.
  bool saveIfChanged();
  void stepFocus(const QList<QWidget *> &ring);
  void applyPreviewShown();
  void applyBarWidth(int twips);
  void restoreSplitters(bool reset);
  void keepSplitters();
  void hoverBarRow(QListWidgetItem *item);
  bool listKey(int key, int shift);
  // Escape, Space and Delete in the list, alike in every form.
  bool entryKey(int key, int shift);
  // The file manager's keys of the list.
  bool shelverListKey(int key, int shift);
  // The file-information window on a file; false, after the cannot-locate
  // box, when there is none, unless `missingShown`: then the window shows it
  // as not yet saved.
  bool showFileInformationOf(const QString &path, bool missingShown = false);
  // The file manager's Enter: the program its type is set for, else the
  // view of the entry.
  void OpenWithExtensionProgram();
  // The file manager's "&View current file" (and, `viewing`, its view of
  // an entry): the entry opened by the program's dispatcher for editing (or
  // for viewing), the list staying open; the cannot-locate box for a
  // missing file.  False when the program has no dispatcher.
  bool openByFileType(int row, bool viewing = false);
  // The file manager opens an entry without a file of its own (a folder, a
  // heading, a separator, a new empty entry) by going to its folder.
  bool opensAsFolder(int row) const;
  // "Find file on &disk": the file finder on the entry's folder.
  void findFileOnDisk();
  // "&Small Explorer": the small explorer on the entry's folder.
  void smallExplorerOnEntry();
  // "&Directory lister" (the file manager's "&Browse files"): the lister on
  // the entry's folder in the file manager, the current folder kept.
  void directoryListerOnEntry();
  bool noteKey(int key, int shift);
  bool previewKey(int key, int shift);
  bool commonPaneKey(int key, int shift);
  void runBrowser();
  void explorerOnEntry();
  // Remove chec&ked items and &Remove item(s) differ in their question only.
  void removeChecked(const QString &questionEnd);
  void sortRecentRows();
  void keepChecks();
  // True when the preview's text may be replaced: it is unaltered, or the
  // user let the changes go; false after the shown entry was selected
  // again for more editing.  `row` is the entry that takes its place (-1:
  // none, the window or the list goes).
  bool previewMayGo(int row);
  // True when entry `row`, found at `located`, is a file there (of any
  // length).
  bool locatedIsFile(int row, const QString &located) const;
  // The located path of the selected entry ("" with none selected).
  QString locatedPath() const;
  // True, after its message, for an entry the list file cannot hold.
  bool entryRefused(const TopicalEntry &entry);
  QList<TopicalEntry> entries_;
  // The list file's comment lines after its last entry.
  QStringList trailingComments_;
  QString listPath_, notePath_, previewFile_;
  // Why the preview's text may not be saved over the preview file (what
  // its reading left out), "" when it may.
  QString previewLoss_;
  // The note file the pane's text came from or was last written to.
  QString noteReadFrom_;
  int shownEntry_ = -1;
  QString findText_;
  int focusState_ = 1;
  int hoveredBarRow_ = -1;
  bool exitWithoutSaving_ = false;
  bool changed_ = false;
  bool closed_ = false;
  bool firstActivation_ = true;
  int recentMode_ = 0;
  int recentSlots_ = 0;
  // Each recorded path's own time of last use, which the rows do not show.
  QHash<QString, QString> recentTimes_;
  int sortColumn_ = 0;
  bool sortDescending_ = false;
  // The list file held no list: nothing is written over it unasked.
  bool unreadable_ = false;
  // The note file could not be read whole: it is written over only when
  // the note was changed and the user agrees.
  bool noteUnreadable_ = false;
};

}  // namespace vh
