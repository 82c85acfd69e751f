#pragma once
// "Set your program": the user names one program of their own.  Every
// change of the box that names an existing file is stored at once through
// the caller's store; "&Browse" picks one; "&Cancel" closes and keeps what
// was stored.  What "&Ok" does is the caller's.  The same window names a
// browser ("Set your browser") by its captions; with a file part it also
// keeps one file to hand to the program ("&Get file", "&Load this file with
// program ?"), stored at once like the program.

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {

class frmSetYourProg : public QDialog, public ModalDriver<frmSetYourProg> {
 public:
  struct Options {
    QString caption = QStringLiteral("Set your program");
    QString storedPath;
    std::function<void(const QString &)> store;      // keeps a new path
    std::function<void(frmSetYourProg &)> accepted;  // "&Ok"
    // Where set, the buttons are "&Load" (this), "&Browse" and "&Ok", which
    // then only closes the window.
    std::function<void(frmSetYourProg &)> load;
    QString label = QStringLiteral("Program to load");  // empty: no label
    // The file part: off unless a store for the file is given.
    QString fileName, fileFolder;  // the folder ends in "/" when set
    bool loadFile = false;
    std::function<void(const QString &name, const QString &folder)> storeFile;
    std::function<void(bool)> storeLoadFile;
    // The file part of a caller that names the file itself (the current
    // file of a list): no "&Get file", the check box "&Load current file
    // with program ?" and the folder under "Current directory".
    bool fileGivenByCaller = false;
    // "&Browse": its title, and whether it starts at the stored program.
    QString browseTitle = QStringLiteral("Specify your program");
    bool browseFromStored = true;
    // A program's own file window for "&Browse" in place of the suite's
    // file dialog: the chosen path, nothing when none was chosen.
    std::function<std::optional<QString>(const QString &title)> browse;
    // A "Current directory" line under the buttons with the program's
    // current folder.
    bool showCurrentFolder = false;
    // The current-file form: a check box "&Load current file with program ?"
    // of three states (0 off, 1 on, 2 grayed: the program's choice of
    // file) with the file it would hand shown under it; the caller reads
    // the state when "&Ok" is pressed.  Off unless a state is given.
    std::optional<int> currentFileState;
    QString currentFile;
    // A line "Program on this computer: " with "YES" or "NO", kept up to
    // date as the program changes.
    bool showProgramExists = false;
    // The user's control font, and the window centred on the screen.
    bool centredOnScreen = false;
    // What the program adds as the window loads (its own control-font
    // rule, say); none by default.
    std::function<void(frmSetYourProg &)> decorate;
    // The box holds a command line (the program and its own arguments):
    // each change is kept as typed, so that what the box shows is what
    // starts, never a shorter path met on the way while typing.
    bool keepAsTyped = false;
    // The path line's font (not bold); empty: the window's own.
    QString pathFontName;
    double pathFontSize = 0;
  };
  explicit frmSetYourProg(Options options, QWidget *parent = nullptr);
  static void showModal(Options options, QWidget *parent = nullptr);

  QString storedPath() const { return options_.storedPath; }

  QLabel *Label1;
  QLineEdit *prgText1;
  QPushButton *cmdOk, *cmdCancel, *cmdBrowse1;
  QPushButton *cmdLoad = nullptr;  // only with Options::load
  // The file part (null without one).
  QPushButton *cmdBrowse2 = nullptr;
  QCheckBox *chkLoadCurrentFile = nullptr;
  QLabel *lblCurrentFile = nullptr, *lblCurDir = nullptr;
  QLabel *lblYesNo = nullptr;  // only with Options::showProgramExists
  // The check box's state in the current-file form (0, 1 or 2).
  int currentFileState() const;

  void Browse();
  void GetFile();

 private:
  void keep(const QString &path);
  void showProgramExists();
  Options options_;
};

// "&Ok" of a program that starts the stored program without an argument:
// the warning "Cannot find this program:" when there is none.  With
// `reportFailure`, a start the system refuses is told with its reason.
// True when the program started.
bool StartStoredProgram(const QString &path, QWidget *parent, bool reportFailure = false);
// "&Ok" of a program that hands the kept file to the stored program: the
// file (folder + name) goes as one argument when loading is ticked and it
// exists, else the program starts alone.
void StartStoredProgramWithFile(const QString &path, const QString &fileFolder, const QString &fileName,
                                bool loadFile, QWidget *parent);
QString keptFilePath(const QString &fileFolder, const QString &fileName);

// "Set your program" on a file a list names (the topical list's entry, the
// file information's current file): the program of the setting role
// "YourProgram.Path", "&Load this file with program ?" of
// "YourProgram.LoadFile", both stored at once; "&Ok" starts the program,
// with the file when that is ticked.  "&Ok" takes the program the box
// names then (stored as typed); an empty box or one naming no file gives
// the warning `missingProgramText` ("Cannot find this program:" when
// empty), the path under it, and nothing starts.
void SetYourProgramForFile(const QString &path, QWidget *parent, const QString &missingProgramText = QString());

// frmLocationsOfProgs: the path of one outside program (the e-mail
// program, the browser, the video player) with an indicator of whether the
// file exists.  "&Accept" stores the path (a missing file only after a
// Yes), "&Load now" starts a program that can be run, "&Add/Remove
// \" (86)\"" moves the path between the two program-files folders.
// " (x86)" taken out of the path, or put in after its first "Files"; a
// path with neither unchanged.
QString toggleX86(const QString &path);

class frmLocationsOfProgs : public QDialog, public ModalDriver<frmLocationsOfProgs> {
 public:
  struct Options {
    QString caption;
    QString storedPath;
    std::function<void(const QString &)> store;  // "&Accept"
    // "&Browse": the chosen path, nothing when none was chosen.
    std::function<std::optional<QString>(const QString &title)> browse;
    // The program's window style (ApplyWindowStyle) as the window opens.
    bool windowStyle = false;
  };
  explicit frmLocationsOfProgs(Options options, QWidget *parent = nullptr);
  // True when the user accepted (DialogResult 1).
  static bool showModal(Options options, QWidget *parent = nullptr);

  QLineEdit *prgText1;
  QLabel *Label1, *lblFileExsts;
  QPushButton *cmdBrowse1, *cmdAccept, *cmdClose, *cmdLoadNow, *cmdToggle86;
  bool exists() const { return exists_; }
  bool accepted() const { return accepted_; }

  void Accept();
  void LoadNow();
  void Toggle86();

 private:
  void showExists();
  Options options_;
  bool exists_ = false;
  bool accepted_ = false;
};

}  // namespace vh
