#pragma once
// frmFavouriteLocations: the user's list of favourite folders.  A caller
// empties TargetFolder, shows the window and goes to TargetFolder when it
// is no longer empty; the window sets it only for a line that names an
// existing folder (after the drive-folder fall-back).  Beside the list the
// files of the highlighted folder are listed, with view, open-with and
// information commands on them.
//
// Settings by role: "Favourites.ListFile" (empty: FavouriteLocations.lst
// in the program folder), "Favourites.Left", ".Top", ".Width", ".Height"
// (twips), "Favourites.Selected", "Favourites.Splitter" (pixels),
// "Favourites.FontName", "Favourites.FontSize", "BrowserProgram".

#include <QDialog>
#include <QPointer>
#include <functional>

#include "common/file_dialogs/favourites.h"
#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;

namespace vh {

struct FavouritesOptions {
  // The folder "&Add current folder" adds: the calling window's path box.
  QString pathBox;
  // The caller holds that folder: the list adds it as it opens.
  bool addPathBoxAtOpen = false;
  // The window the list docks beside and centres over (the file dialog).
  QPointer<QWidget> dialog;
  // Opens a listed file the calling program's way (empty: by its
  // extension, as the shared dispatcher does).
  std::function<void(const QString &path)> openFile;
  // The window opens where it was left (fitted into the work area) rather
  // than at the work area's lower right corner.
  bool opensAtSavedPlace = false;
  // "E&xplorer" shows the program's current folder rather than the
  // highlighted entry's.
  bool explorerOnCurrentFolder = false;
  // The two pop-up menus end with "E&xplorer" rather than a second "&Small
  // Explorer" (also where the host value "FavouritesExplorerInPopups" is 1).
  bool explorerInPopups = false;
  // The directory lister's form (also where the host value
  // "FavouritesListerForm" is 1): the menu bar's ten commands side by side
  // ("&Close" to "&Goto folder"), their buttons and the two arrows, the
  // folders alone (no file pane, no pop-up menus), the caption
  // "Favourite locations; items in list: ", the place of the saved left
  // and top, only the list keys of that form, and "&Goto folder" on a line
  // that gives no folder leaves the window open.
  bool listerForm = false;
  // "&Info" in the lister's form tells of the list file in use (the
  // program folder's one while the settings name none), not of the one
  // the settings name.
  bool infoOfListInUse = false;
  // The lister form's caption, "Favourite locations; items in list: " and
  // the count, in a window of the ordinary form.
  bool countCaption = false;
  // The find-files program's form: "&Add folder of current find" (F8, its
  // button, Insert and Alt+A) offers the folder of the calling window's
  // current find, "&Open list" is Ctrl+L and "Text &editor" Ctrl+J, and the
  // splitter's place is kept as it was laid out.
  bool findFilesForm = false;
  struct Find {
    QString folder, name;  // an empty folder: no find
  };
  std::function<Find()> currentFind;
};

class frmFavouriteLocations : public QDialog, public ModalDriver<frmFavouriteLocations> {
 public:
  explicit frmFavouriteLocations(FavouritesOptions options, QWidget *parent = nullptr);
  static void showModal(const FavouritesOptions &options, QWidget *parent = nullptr);

  QMenuBar *menuBar = nullptr;
  QListWidget *List1 = nullptr, *List2 = nullptr;
  QLineEdit *txtFindThisString = nullptr;
  QSplitter *imgSplitV = nullptr;
  QMenu *mnuPopup = nullptr, *mnuPopup2 = nullptr;
  QPushButton *cmdLoadFile, *cmdSaveList, *cmdInfo, *cmdExit, *cmdAddFolder, *cmdEnterFolder, *cmdGotoFolder,
      *cmdDirLister, *cmdRemoveEntry, *cmdFind, *cmdNewEntry, *cmdEditEntry, *cmdScratchpad, *cmdBrowser,
      *cmdSmallExplorer, *cmdScanner, *cmdExplorer, *cmdCentreOnScreen, *Image1, *Image2;

  void ReadFavouritesFile();
  // Writes the list to the file in use when it changed and the file was
  // read (or is new); false after the failure box.
  bool WriteFavouritesFile();
  // Tests the line as a folder (with the drive-folder fall-back); sets
  // TargetFolder and closes on success.
  bool ReturnChosenFolder(const QString &line);
  void ShowItemCount();
  void MoveEntryUp();
  void MoveEntryDown();
  void InsertFolderAtSelection(const QString &path);

  // The commands.
  void OpenList();
  void SaveList();
  void InfoOnList();
  void AddCurrentFolder();
  // The find-files form's add: the folder of the caller's current find,
  // after the question.
  void AddFolderOfCurrentFind();
  void EnterFolder();
  void GotoFolder();
  void ListingForFolder();
  void RemoveEntry();
  void FindEntry();
  void NewEntry();
  void EditEntry();
  void FontForList();
  void ViewFile();
  void OpenFileWith();
  void InfoOnFile();
  void TextEditor();
  void Browser();
  void SmallExplorer();
  void Explorer();
  void CentreOnScreen();
  // Lists the files of the highlighted folder.
  void List1_Click();

  QString listFileInUse() const { return listFile_; }
  const FavouritesList &list() const { return list_; }
  QStringList entries() const { return list_.entries(); }
  int selectedIndex() const;
  void selectIndex(int index);

 public:
  // Every way out writes the list (when changed) and the settings.
  void done(int result) override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  // Writes the list to the file in use when it changed; false with the
  // reason when it could not (a file that could not be read is never
  // written over).
  bool writeChangedList(QString *error);
  void refreshRows();
  QString selectedLine() const;
  QString selectedFilePath() const;
  // The list read from its file, and whether that file may be written.
  FavouritesList list_;
  QString listFile_;
  bool listUnread_ = false;  // the file in use exists but could not be read
  bool firstLayout_ = true;
  bool closed_ = false;
  FavouritesOptions options_;
  void setUpListerForm();
  void setUpFindFilesForm();
};

}  // namespace vh
