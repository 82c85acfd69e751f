#pragma once
// frmFoldersToday: the folders of the current work.  The folders a file
// window visited in this run (handed in) are merged into the list file the
// user keeps; the user picks one to go to, or a fixed target of the command
// bar.  A caller empties "ChosenTodaysFolder", sets DialogResult 0, shows
// the window and acts on DialogResult: 1 go to "ChosenTodaysFolder" (when
// it names an existing folder), 99 open the favourite locations.
//
// Settings by role: "FoldersListPath" (the list file; empty until the
// user loads or saves one), "FoldersToday.Left", ".Top", ".Width",
// ".Height", "FoldersListIndex", "ShortTermFolder", "ListBarFontName",
// "ListBarFontSize", "ListBarFontBold".

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace vh {

struct TodaysFoldersOptions {
  QStringList visited;  // the calling window's visited folders, in order
  QString pathBox;      // its path box ("&Add current folder", the explorers)
  // The directory lister's form (also where the host value
  // "TodaysFoldersListerForm" is 1): the small explorer is "&File Scanner"
  // in the menu and has no button, the buttons carry their tips, and the
  // command bar has eight rows, without "Small Explorer" and "Short term
  // folder".
  bool listerForm = false;
  // The file manager's form: "&Small explorer" starts the small explorer
  // on the path box, and "&File scanner" (menu and button) on the selected
  // line.
  bool fileManagerForm = false;
  // The find-files program's form: set, the folder of the main list's
  // current find ("" for none).  "&Add current folder" becomes "&Add folder
  // from tree" (the path box) and "&Add folder from list" (this folder);
  // the command bar has nine rows, without "Short term folder"; the buttons
  // are pictures told by their tips.
  std::function<QString()> listFolder;
  // A list with entries and no list file yet asks for a file name at the
  // close rather than losing the entries (an empty list writes nothing).
  bool askNameForUnsavedList = false;
};

class frmFoldersToday : public QDialog, public ModalDriver<frmFoldersToday> {
 public:
  explicit frmFoldersToday(TodaysFoldersOptions options, QWidget *parent = nullptr);
  static void showModal(const TodaysFoldersOptions &options, QWidget *parent = nullptr);

  QMenuBar *menuBar = nullptr;
  QListWidget *lstFoldersToday = nullptr;
  QListWidget *iGridListBar = nullptr;
  QLabel *lblListBar = nullptr;
  QPushButton *cmdAddCurrentFolder, *cmdGoto, *cmdDelete, *cmdExplorer, *cmdSmall, *cmdDesktop, *cmdExit;
  QPushButton *cmdScanner = nullptr;  // the file manager's form only
  // The find-files program's form only.
  QPushButton *cmdAddFromTree = nullptr, *cmdAddFromList = nullptr;
  // The file manager's form only: the arrows that move the selected line
  // up and down, and their label "Ctrl-U; Ctrl-D".
  QToolButton *ImageUp = nullptr, *ImageDown = nullptr;
  QLabel *Label4 = nullptr;

  void ReadFoldersList();
  bool SaveFoldersListText();
  // False when the list could not be written and the user keeps the
  // window open.
  bool SaveFoldersListOnClose();
  void InsertFolderAtSelection(const QString &path);
  void MoveEntryUp();
  void MoveEntryDown();
  void RunListBarCommand(int row);  // 1 to 10
  void ToggleFocusListBar();
  void ChooseDownloadsOrDesktop(int flag);  // 1 Downloads, 0 Desktop
  void OpenInSmallExplorer();

  void GotoFolder();
  void AddCurrentFolder();
  // The folder of the main list's current find (the find-files form).
  void AddFolderFromList();
  void DeleteEntry();
  void LoadList();
  void SaveList();
  void CloseWindow();

  QStringList entries() const;

 protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  // The list file as this machine finds it (a path kept in Windows form
  // goes through the drive table).
  static QString listFilePath();
  void choose(const QString &folder);
  // Inserts the folder at the selection unless the list holds it already.
  void addFolder(const QString &folder);
  TodaysFoldersOptions options_;
  // The command of each bar row, by the numbers of RunListBarCommand.
  QList<int> barCommands_;
  QStringList asRead_;  // the list as its file held it
  QStringList missing_;  // its folders not there at reading, kept in the file
  bool listUnread_ = false;
  bool firstActivationDone_ = false;
  bool closed_ = false;
  int focusToggle_ = 0;
};

// The window for a caller, its hand-over values emptied before and after:
// 1 with the folder chosen in `chosen`, 99 for the favourite locations, 0
// when nothing was chosen.
int ChooseTodaysFolder(const TodaysFoldersOptions &options, QWidget *parent, QString &chosen);

}  // namespace vh
