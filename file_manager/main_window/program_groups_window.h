#pragma once
// frmProgramGroups "Load programs" ("Load pro&gram(s)", F9): one program
// of the user's choice, with a file or without, and a row of buttons that
// start the suite's, the office suite's and a few system tools.
// frmUserFolders "User and system folders; Diary utility" (Shift+F4,
// Ctrl+D): the user's and the system's folders, the chosen one shown in
// the main window.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;

namespace vh::shelver {

class frmFileManager;

namespace line {
inline constexpr int YourProgram = 58, LoadFileWithProgram = 104, YourFileToLoad = 407;
}

// What "&Load this program" starts: the program box's text as the program
// (a path with blanks as it stands), and the file box's text as its one
// argument when the check box is ticked; no shell reads either.
struct ProgramGroupStart {
  QString program;
  QStringList arguments;
};
ProgramGroupStart programGroupStart(const QString &program, const QString &file, bool withFile);

class frmProgramGroups : public QDialog, public ModalDriver<frmProgramGroups> {
 public:
  // From the internal editor the window starts the program alone: the
  // editor's text is no file of the box below.
  explicit frmProgramGroups(frmFileManager &main, QWidget *parent = nullptr, bool fromEditor = false);
  // Beside the main window (one window, brought forward when open) from
  // the main window; modally over any other window.
  static void showFrom(frmFileManager &main, QWidget *caller, bool fromEditor = false);
  static frmProgramGroups *openBeside();

  void cmdOk_Click();
  void cmdGetProg_Click();
  void cmdGetFile_Click();
  void cmdDirLister_Click();
  void RunOfficeEntry(int entry);  // 1 Word .. 5 Access

  QLineEdit *prgText1 = nullptr, *txtYourFileToLoad = nullptr;
  QCheckBox *chkLoadCurrentFile = nullptr;
  QPushButton *cmdOk = nullptr, *cmdGetProg = nullptr, *cmdGetFile = nullptr, *cmdDirLister = nullptr,
              *cmdExplorer = nullptr, *cmdDiskProbe = nullptr, *cmdClipboardViewer = nullptr, *cmdCalendar = nullptr,
              *cmdDesktop = nullptr, *cmdSystem = nullptr, *Button5 = nullptr, *cmdExit = nullptr;
  QMenuBar *menu = nullptr;

 private:
  frmFileManager &main_;
};

// The eight folders, in the list's order; "" for one the system does not
// give (Linux has no favourites, Windows or system folder and keeps its
// recent items in a file).  The program-files folder is the one that holds
// the suite's folder.
QStringList userAndSystemFolders();

class frmUserFolders : public QDialog, public ModalDriver<frmUserFolders> {
 public:
  explicit frmUserFolders(frmFileManager &main, QWidget *parent = nullptr);
  static void showModal(frmFileManager &main, QWidget *parent = nullptr);

  void GotoFolder();
  void ExploreEntry();
  void BrowseFiles();

  QListWidget *lstUserFolders = nullptr;
  QPushButton *cmdGotoFolder = nullptr, *cmdExit = nullptr, *cmdDiary = nullptr, *cmdRecycleBin = nullptr,
              *cmdFiles = nullptr, *cmdTimer = nullptr, *cmdDesktop = nullptr;
  QLabel *Label1 = nullptr;
  QMenuBar *menu = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QString selectedEntry() const;
  frmFileManager &main_;
};

}  // namespace vh::shelver
