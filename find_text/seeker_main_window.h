#pragma once
// frmSeeker: the main window of VH_Seeker, open for as long as the program
// runs.  It takes the input of a search (templates, options, search and
// replace strings), shows the folder tree and the files from which a search
// starts and the list of files for search, runs the search and shows its
// finds.

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <atomic>
#include <memory>

#include "find_text/locate_files_window.h"
#include "find_text/search/search_engine.h"
#include "find_text/seeker_layout.h"
#include "find_text/seeker_settings.h"

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace vh {
class FolderTree;
}

namespace vh::seeker {

struct ConsistencyOutcome;

// "Location for &Office programs": the five office programs' paths.
void ShowFinderProgramLocations(QWidget *parent);

class frmSeeker : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmSeeker(QWidget *parent = nullptr);
  ~frmSeeker() override;

  // Start-up: settings, placement, the start folder (the command line's
  // folder, else the stored one, else the current folder) and the tree.
  void startUp(const QStringList &arguments);
  SeekerSettings &settings() { return settings_; }

  // --- Commands ---
  void cmdStart_Click();
  void StartSearch();
  void cmdEscape_Click();
  void ShowFindsList();
  void showSearchInformation();
  void cmdReplaceSections_Click();
  // "&Global find and replace": the list window on the folder and template.
  void mnuGlobalReplace_Click();
  // "Enter strings (F5)": the strings window, its values into this window.
  void cmdEnterFindReplace_Click();
  // "Locate strings with wildcards": the locate window on the folder, beside
  // this one.
  void mnuLocate_Click();
  // "&Set values for options" (F3), "Fi&le types" and "&History".
  void mnuSetOptions_Click();
  void cmdFileTemplates_Click();
  void cmdHistory_Click();
  // "&Info": the facts of the file list's current file.
  void cmdFileInfo_Click();
  // "Fi&nd" (F4): files on disk below the folder.
  void cmdFindFile_Click();
  // "Expand to 90% of screen size": 95 % of the work area, centred.
  void cmdCentreOnScreen_Click();
  // "Spe&cial": a special code at the caret of the search or replace box.
  void cmdSpecial_Click();
  // "&Help" (F1) and "Show help text": the help text beside its topics.
  void ShowHelpTree();
  // The View menu: a list colour (lines 13, 14), the input frame's step.
  void chooseListColour(int settingLine);
  void stepInputFrame(bool wider);
  // The side bar: its rows' commands (from 0), its width by the stored
  // step (advanced first when `change`), and the focus ring through the
  // window's boxes and lists.
  void RunListBarCommand(int row);
  void ToggleDockstripWidth(bool change);
  void CycleFocus();
  int sideBarWidthTwips() const { return sideBarWidth_; }
  // The font dialog on a name and a size line; true when a font was chosen.
  bool chooseFontLines(int nameLine, int sizeLine);
  // "&Which PDF viewer": the program that views PDF files.
  void mnuEdit_PdfViewer_Click();
  // "C&heck file consistency": the sounds and pictures below the folder.
  void mnuOptions_Consistency_Click();
  bool consistencyRunning() const { return consistencyRunning_; }
  QFrame *frameFileConsistency = nullptr;
  QLabel *lblConsistencyOutset = nullptr, *lblConsistencyFolder = nullptr, *lblConsistencyFile = nullptr,
         *lblCurrentFile = nullptr;
  QPlainTextEdit *rtfConsistencyLog = nullptr;
  QPushButton *cmdHalt = nullptr;
  frmLocate *locateWindow() const { return locateWindow_; }
  void cmdAddFilesToList_Click();
  void cmdClear_Click();
  void cmdLoad_Click();
  void cmdSave_Click();
  void LoadListOfFiles();
  // Which list: 0 the file list, 1 the list of files for search.
  void ViewListedFile(int which);
  // "&About this program" and "Displaying error messages" of the
  // Miscellaneous menu.
  void ShowAbout();
  void mnuMisc_ErrorMessages_Click();
  void selectFolder(const QString &folder);
  // "Info on &branch of tree", "&Branch of tree" (Ctrl+F12): the count of
  // the folder box's branch with the template in force.
  void ShowBranchInformation();
  // "Favourite& locations" (Ctrl+Shift+F12): the main window goes to the
  // folder chosen there.
  void mnuFile_FavouriteLocations_Click();
  // "Cop&y", "&Copy files" (Ctrl+F2): the file list's selected files into a
  // folder chosen in the copy window.
  void CopyListedFiles();
  // "&Your program" (F9): the program of settings line 12.
  void ShowYourProgram();
  // The lists and boxes take the list colour (settings line 13) and the
  // desktop font (lines 122 and 123).
  void ApplyListColour();
  void ApplyDesktopFont();

  // --- State of the last search (the program-wide values) ---
  bool searching() const { return engine_ != nullptr; }
  QString currentPath() const { return currentPath_; }
  QString listedFolder() const { return dir1_; }
  const QList<FindRecord> &finds() const { return finds_; }
  const SearchOutcome &lastOutcome() const { return outcome_; }
  QString findsCaption() const { return findsCaption_; }
  QString unfoundStrings() const { return unfoundStrings_; }
  QString lastFindString() const { return lastFindString_; }
  // Section replacement: set by the sections window, on until the program ends.
  bool sectionsMode = false;
  QString sectionToFind, sectionToReplace;
  int modalAnswer = 0;

  // --- Controls ---
  QWidget *filToolbar = nullptr;
  QToolButton *cmdExit = nullptr, *cmdCentreOnScreen = nullptr, *cmdClock = nullptr, *cmdFindAFile = nullptr,
              *cmdHelp = nullptr, *cmdShowOptions = nullptr, *cmdMyProg = nullptr, *cmdInputWindowLess = nullptr,
              *cmdInputWindowMore = nullptr, *cmdViewCurrFile = nullptr, *cmdYourEditor = nullptr,
              *cmdSearchResults = nullptr, *cmdScanInformation = nullptr, *cmdFindAndReplace = nullptr,
              *cmdDesktop = nullptr;
  QLabel *lblListBar = nullptr;
  QListWidget *iGridListBar = nullptr;
  QFrame *WholeFrame = nullptr;
  QPushButton *cmdBranch = nullptr;
  FolderTree *TreeView1 = nullptr;
  QLabel *Label3 = nullptr, *Label4 = nullptr;
  QLineEdit *txtTreeDirectory = nullptr, *txtNamesOfFinds = nullptr;
  QListWidget *filList = nullptr;
  QPushButton *cmdFindFile = nullptr, *cmdFileInfo = nullptr, *cmdCopyFiles = nullptr, *cmdWindowsSearch = nullptr;
  QGroupBox *Frame1 = nullptr;
  QLineEdit *txtFileTemplates = nullptr;
  QCheckBox *chkOnlySearchCurDir = nullptr, *chkCaseSensitive = nullptr, *chkHaltAtFinds = nullptr,
            *chkJustCollectFileNames = nullptr, *chkOnlyNegativeFinds = nullptr, *chkDoReplace = nullptr,
            *chkAndConfirm = nullptr;
  QPushButton *cmdFileTemplates = nullptr, *cmdHistory = nullptr, *cmdSpecial = nullptr;
  QLineEdit *txtSearchString = nullptr, *txtReplaceString = nullptr;
  QPushButton *cmdStart = nullptr, *cmdEscape = nullptr;
  QLineEdit *txtFilesWithFinds = nullptr;
  QPushButton *cmdReplaceSections = nullptr, *cmdWildCardSearch = nullptr, *cmdExclusions = nullptr,
              *cmdEnterFindReplace = nullptr, *cmdSetOptions = nullptr;
  QGroupBox *Frame2 = nullptr;
  QCheckBox *chkUseListOfFilesForSearch = nullptr;
  QPushButton *cmdSave = nullptr, *cmdAddFilesToList = nullptr, *cmdClear = nullptr, *cmdLoad = nullptr;
  QListWidget *lstFilesForSearch = nullptr;
  QAction *mnuStartSearch = nullptr, *mnuResults = nullptr, *mnuSearchInformation = nullptr,
          *mnuFavouriteLocations = nullptr, *mnuSetOptions = nullptr, *mnuExitProgram = nullptr,
          *mnuProgramWindowSize = nullptr, *mnuGlobalReplace = nullptr, *mnuEnterStrings = nullptr, *mnuLocate = nullptr, *mnuWhichPdfViewer = nullptr, *mnuConsistency = nullptr, *mnuFileHunter = nullptr,
          *mnuInputWindowMore = nullptr, *mnuInputWindowLess = nullptr, *mnuHelp = nullptr, *mnuBranch = nullptr,
          *mnuCopyFiles = nullptr, *mnuOfficeLocations = nullptr, *mnuYourProgram = nullptr;

 protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // The check's frame: its file count and the failures not yet in its log.
  void showConsistencyCount(const ConsistencyOutcome &soFar, qsizetype &logged);
  // False, said in a message, when the date filter is on with a day or
  // year it cannot use.
  bool dateFilterUsable();
  class Interaction;
  void buildWindow();
  void buildMenus();
  void wireControls();
  SeekerLayoutInput layoutInput() const;
  void Form_Resize();
  void BuildListBar();
  // The keys of the focus ring, the desktop and the explorer; true when
  // the key was one of them (and is taken).
  bool mainWindowKey(QObject *watched, QKeyEvent *key);
  int sideBarWidth_ = 2250;
  int focusStep_ = 1;
  // The client area is never smaller than the layout needs.
  void applyMinimumSize();
  // A push button's width for its caption alone.
  static int captionWidth(const QPushButton *button);
  void firstActivation();
  // What every activation does: the search box takes the focus, unless the
  // window that closed asked to leave it where it is (answer 99).
  void activated();
  void refreshFileList();
  void nodeClicked(const QString &key);
  void optionChanged(QCheckBox *box);
  void applyConfirmationCoupling();
  SearchRequest searchRequest() const;
  void setRunningColours(bool running);
  void showProgress();
  void reportSkippedFiles(const SearchOutcome &outcome);
  bool saveAtExit();

  SeekerSettings settings_;
  QString currentPath_;
  QString dir1_;
  bool firstActivation_ = true;
  bool updatingBoxes_ = false;
  bool leaveConfirmed_ = false;
  SearchEngine *engine_ = nullptr;
  QList<FindRecord> finds_;
  SearchOutcome outcome_;
  QString searchRoot_;
  QString findString_, replaceString_, lastFindString_;
  QString findsCaption_;
  QString unfoundStrings_;
  bool lastCollectOnly_ = false;
  QPointer<frmLocate> locateWindow_;
  bool consistencyRunning_ = false;
  std::atomic<bool> consistencyStop_{false};
};

}  // namespace vh::seeker
