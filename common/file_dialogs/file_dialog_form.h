#pragma once
// A program's own form of the file dialog: some programs' choosers list
// other patterns, title their listing and caption their accept button in
// their own words, and take Enter in the list.  A program that has such a
// form installs it at start-up; without one the suite's form serves.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace vh {

class frmMyGetFile;
enum class DirectoryInfoForm;
enum class FdCommand;
struct FavouritesOptions;

// One row of the command bar beside the folder tree: its text and what a
// double click, Enter or Space on it does.
struct FileDialogBarRow {
  QString text;
  std::function<void(frmMyGetFile &dialog)> run;
};

// A tool button of a program's own tool bar: its object name, tool tip and
// standard picture (a QStyle::StandardPixmap), and the object name of the
// dialog's menu item it runs; a button whose item the dialog lacks says
// the option is not available.
struct FileDialogToolButton {
  QString name;
  QString tip;
  int picture = 0;
  QString menu;
};

// The texts of a program's "&Delete folder".
struct FolderRemovalWords {
  // For a root or a mount point.
  QString rootRefusal;
  // The program's own refusal in place of the suite's not-empty check;
  // "" lets the removal go on to the question.
  std::function<QString(frmMyGetFile &dialog)> refusal;
  // The question's first line, above an empty line and the folder.
  QString question;
  // The message when the folder could not be removed.
  std::function<QString(const QString &folder, const QString &reason)> errorText;
  // A beep before each message.
  bool beeps = false;
};

struct FileDialogForm {
  // The pattern box's entries for a dialog mode, the first one chosen; an
  // empty list leaves the box empty, which lists every file.
  std::function<QStringList(int mode)> patterns;
  // The window title after a listing.
  std::function<QString(int mode, int saveMode, int fileCount, double totalBytes)> listingTitle;
  // The accept button's caption.  In the directory lister (fdmode::Lister)
  // the button is shown and closes the window, as Enter in the list does.
  std::function<QString(int mode, int saveMode)> acceptCaption;
  // Enter and Shift+F12 in the list take the selected files; while saving
  // they copy the row's name into the name box, as a double click does, so
  // an existing file is never taken past the overwrite question.
  bool listEnterTakes = true;
  // Files of other programs' types go to those programs (the suite's form)
  // or are handed back like any other.
  bool opensForeignFiles = false;
  // Which endings go to another program; unset: the suite's list.
  std::function<bool(const QString &path)> foreignType;
  // The ordinary load mode selects the pattern saved from the last
  // choice, as the custom-pattern mode does.
  bool keepsPattern = false;
  // Runs once the window has taken the caller's request (a program's own
  // display modes).
  std::function<void(frmMyGetFile &dialog)> prepare;
  // The list's date and time pattern ("mm/dd/yyyy  hh:mm AM/PM"); empty:
  // the suite's, by its settings.
  QString dateFormat;
  // The list's type column and the filter bar's type boxes.
  bool typeColumn = false;
  bool typeFilters = false;
  // A saved width of at most 3000 twips or height of at most 1200 (0 when
  // never saved) opens at this width or height in twips; 0: the suite's
  // share of the work area.
  int openWidth = 0;
  int openHeight = 0;
  // "Centre window on screen" sizes the window to this share of the main
  // window; 0: the suite's nine tenths.
  double centreShare = 0;
  // Name, Size and Modified as shares of the list's width; all 0: the
  // suite's.
  double nameShare = 0, sizeShare = 0, modifiedShare = 0;
  // The first listing leaves the focus on the file list (Enter takes the
  // file chosen last time) instead of the folder tree.
  bool focusListAtStart = false;
  // After the first listing, in place of selecting the file chosen last
  // time: a program's own search of the list (the file named in a text,
  // say); false leaves the choice to the dialog.
  std::function<bool(frmMyGetFile &dialog)> firstListed;
  // The pattern box's text at opening (before the type filters apply);
  // unset: the first entry.
  std::function<QString(int mode)> startPattern;
  // The command bar's rows; none: the bar stays hidden.
  QList<FileDialogBarRow> commandBar;
  // A program's own keys of the file list and the folder tree, asked
  // before the dialog's: true when the key was taken.
  std::function<bool(frmMyGetFile &dialog, QWidget *where, QKeyEvent *key)> keyPress;
  // The dialog's own menu items and tool buttons (by object name) that this
  // form has no use for: they are not shown, and their keys do nothing.  A
  // menu left without items goes too.
  QStringList leftOut;
  // The file list's keys of the suite's table that this form keeps, by
  // their command (sorting, viewing, renaming, copying …); the others go
  // on to the list.  Empty: none.
  QList<FdCommand> listKeys;
  // A program's own keys of the name box, asked before the dialog's: true
  // when the key was taken.
  std::function<bool(frmMyGetFile &dialog, QKeyEvent *key)> nameKeyPress;
  // The masks "HTML files" stands for; empty: the suite's.
  QString htmlFilterGroup;
  // Runs after every layout of the window, so that a program's own
  // controls take their places beside the suite's.
  std::function<void(frmMyGetFile &dialog)> afterLayout;
  // Whether "&Cancel" may end this opening; unset: always.
  std::function<bool()> cancelAllowed;
  // A listing held names the code page cannot show: the program's own
  // answer (its question and what its Yes does), asked after every such
  // listing; unset: the suite's Unicode-name check, when "CheckUnicodeNames"
  // is 1.
  std::function<void(frmMyGetFile &dialog)> unicodeNamesListed;
  // While choosing files to open, a listing puts the first row's name in
  // the name box (saving keeps the typed name).
  bool nameBoxShowsFirstRow = false;
  // A header click turns the sort order round whichever column it makes
  // the sort column; false: a new column sorts ascending.
  bool headerClickFlipsOrder = false;
  // The full/split toggle lays the window out again and leaves the list's
  // column widths as the user has them; false: they are applied anew.
  bool toggleKeepsColumnWidths = false;
  // The list's type pictures in the program's own kinds: the kind code
  // (fileKindIcon) of a name, 0 for no picture; unset: the suite's.
  std::function<int(const QString &name)> iconKind;
  // Files of the program's own making that the list never shows or
  // offers (a temporary copy it writes into the user's folders), by name;
  // unset: none.
  std::function<bool(const QString &fileName)> hiddenFile;
  // The list shows hidden (dot) files too, and they count as files of the
  // folder wherever the list's files are counted.
  bool listsHiddenFiles = false;
  // "&Delete folder" in a program's own words; unset: the suite's.
  std::optional<FolderRemovalWords> folderRemoval;
  // "&New folder" leaves the listed folder listed, the list and the tree
  // read again, whether or not a folder was made; false: the new folder is
  // listed.
  bool newFolderStaysListed = false;
  // The program's tool bar in place of the suite's buttons; empty: the
  // suite's.
  QList<FileDialogToolButton> toolBar;
  // In the directory lister the accept button and "&Load" stand greyed
  // under the accept caption and take nothing; Enter in the list still
  // ends the lister.  False: the button is the lister's way out.
  bool listerGreysAccept = false;
  // Whether a double click in the list takes the files (a program's
  // directory lister only shows them); unset: it takes them.
  std::function<bool()> doubleClickTakes;
  // "&View file" of a file the program shows itself (its picture window):
  // true when it took the file; unset or false: the suite's viewing.
  std::function<bool(frmMyGetFile &dialog, const QString &path)> viewFile;
  // "&View file" of an empty list goes to `viewFile` with an empty path
  // (a program that then starts its viewer with no file); false: nothing.
  bool viewsEmptyList = false;
  // The wording of "Directory &info"; unset: the file dialog's.
  std::optional<DirectoryInfoForm> directoryInfo;
  // The name window's (F1) frame caption and its "Accept and save" item,
  // where the program words them otherwise; null: the suite's.
  const char *enterFileNameFrame = nullptr;
  const char *enterFileNameSave = nullptr;
  // The program's own way of opening its favourite-locations window.
  std::function<void(FavouritesOptions &options)> favourites;
  // The caption of the copy-move window's button that deletes the target
  // folder, where the program words it otherwise; null: "&Delete".
  const char *copyMoveDeleteCaption = nullptr;
  // False: the overwrite question of a copy or move has no button that
  // declines every later file at once.
  bool overwriteDeclinesAll = true;
  // A file the program holds open (a table it edits): deleting, copying,
  // moving or renaming it is refused and the file named, and a copy or move
  // never writes over it, so that nothing is taken from under the program.
  // Empty: no file is held.
  std::function<bool(const QString &path)> fileInUse;
  // The program's commands (setFileDialogProgramCommands) are the whole
  // menu bar, in their order: the dialog builds the suite's items, those a
  // command names by object name go where the command stands (an empty
  // caption keeps the item's text, an empty run its action), a command
  // captioned "-" is a separator, and the items no command names are
  // dropped with their keys.  False: the form's few items, the program's
  // commands added behind them.
  bool ownMenuOrder = false;
  // The suite's popup menu of the list and the tree, with these captions
  // in its 19 places ("-" a separator); empty: a program's form has none.
  QStringList popupCaptions;
  // The command bar with the suite's pictures, its lit row under a hand
  // pointer and the short-term folder as the tip of its two short-term
  // rows; a row still runs on a double click, Enter or Space.
  bool suiteBarLook = false;
  // Which files the text pane loads; the others show "Not a text file:".
  // Unset: every text the suite reads.
  std::function<bool(const QString &path)> paneShows;
  // The pane's Clip hands its selection on as rich text (the program's
  // cumulative clipboard takes formatting); false: as plain text.
  bool paneClipsRichText = false;
  // Deleting, moving and renaming files go on while the text pane is
  // shown; false: they are refused then.
  bool fileOpsWithPane = false;
  // A program's own keys of the text pane (key code and shift state as the
  // text control reports them), asked before the dialog's: true when the
  // key was taken.
  std::function<bool(frmMyGetFile &dialog, int key, int shift)> paneKeyPress;
  // "&Buffer file names" the program's own way (its question, its lines
  // for the selected rows, its hint); unset: the suite's.
  std::function<void(frmMyGetFile &dialog)> bufferNames;
  // "&Delete file(s)" asks about one file with this first line (the note
  // on the trash follows), after a beep when `deleteBeeps`; empty: the
  // suite's words.
  QString deleteOneFileLead;
  bool deleteBeeps = false;
  // The pane's notices and its altered-text question name the file by its
  // full path; false: by its name.
  bool paneNamesFullPath = false;
  // The value of the setting "TextPaneViewMode" that stands for the
  // pane's page view (0 is the normal view).
  int pageViewSetting = 2;
  // The title of "&Which PDF viewer"'s file question; empty: the suite's.
  QString pdfPickerTitle;
  // "Set default director&y" in the program's own way; unset: the suite's
  // default-folder window.
  std::function<void(frmMyGetFile &dialog)> setDefaultFolder;
  // After "&Rename file" the renamed file is the selected and current
  // entry of the list read again, and the list keeps the focus; false:
  // as the suite leaves it.
  bool renameSelectsNewName = false;
};

void setFileDialogForm(std::optional<FileDialogForm> form);
// The installed form, or nullptr.
const FileDialogForm *fileDialogForm();

}  // namespace vh
