// The user's own program, browser and e-mail program: the windows that
// name them and the routines that start them.  Every start hands its
// argument as one argument of its own; no shell reads a path.

#include <QDir>
#include <QFileInfo>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"
#include "html_editor/frame/pagewright_picker.h"

namespace vh::pagewright {

namespace {

bool isFile(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// A program found as a file starts by its whole path: a name without a
// folder would be looked up along PATH, not in the folder it was found in.
QString wholePath(const QString &program) { return QFileInfo(program).absoluteFilePath(); }

}  // namespace

void Pagewright::ReturnToDefaultDirectory() {
  const QString folder = settings.text(line::DefaultDirectory);
  if (!folder.isEmpty() && QFileInfo(folder).isDir() && QDir::currentPath() != QDir(folder).absolutePath() &&
      QDir::setCurrent(folder))
    ShowCurrentFolder();
}

// Found as the viewers of the settings are found: one rule for every
// program a settings line names.
QString Pagewright::YourProgramStartPath() { return existingProgram(settings.text(line::YourProgramPath)); }

bool Pagewright::RunYourProgram(int fileState, const QString &file) {
  const QString program = YourProgramStartPath();
  if (program.isEmpty()) {
    ShowCannotLocate(settings.text(line::YourProgramPath));
    return false;
  }
  return RunYourProgramAt(program, fileState, file);
}

bool Pagewright::RunYourProgramAt(const QString &program, int fileState, const QString &file) {
  settings.setValue(line::YourProgramPath, wholePath(program));
  QStringList arguments;
  // A file kept by a bare name would be looked for in the program's folder
  // of the moment, and one beginning "-" read as a switch.
  if (fileState == 1 && !file.isEmpty()) arguments << wholePath(nativeFormPath(file));
  // A text never saved bears a name alone, which names no file of its
  // own: the program starts without one.
  if (fileState == 2)
    if (DocumentWindowBase *w = activeDocument(); w && QFileInfo(w->Caption()).isAbsolute())
      arguments << w->Caption();
  const bool started = startProgramOrTell(ProgramStart{wholePath(program), arguments, QString()});
  ReturnToDefaultDirectory();
  return started;
}

bool Pagewright::RunBrowser(const QString &argument) {
  const QString kept = QDir::currentPath();
  // Found as the other programs of the settings are: a Windows form
  // through the drive table, a bare name along PATH, never in the current
  // folder.
  const QString browser = userProgramPath(settings.text(line::UserBrowserPath));
  bool started = false;
  if (browser.isEmpty()) {
    ShowCannotLocate(settings.text(line::UserBrowserPath));
  } else if (!AddressRefused(argument)) {
    // An address beginning "-" would be read as a switch: refused above.
    started = startProgramOrTell(ProgramStart{wholePath(browser), argument.isEmpty() ? QStringList{} : QStringList{argument}, QString()});
  }
  if (QFileInfo(kept).isDir()) QDir::setCurrent(kept);
  return started;
}

void Pagewright::ShowYourProgramWindow() {
  frmSetYourProg::Options o;
  o.caption = QStringLiteral("Set your program");
  o.storedPath = settings.text(line::YourProgramPath);
  o.store = [this](const QString &path) { settings.setValue(line::YourProgramPath, path); };
  o.browseTitle = QStringLiteral("Get your program");
  o.showCurrentFolder = true;
  o.centredOnScreen = true;
  // The file a ticked box hands on is the one the window shows: the file
  // picker's selected file, else the one kept from before.
  const QString shown = SelectedFileName.isEmpty() ? settings.text(line::YourProgramFile) : SelectedFileName;
  o.currentFileState = int(settings.number(line::LoadCurrentFileWithProgram));
  o.currentFile = shown;
  o.accepted = [this, shown](frmSetYourProg &dialog) {
    // The program is the one the box names now, typed or browsed: a name
    // typed over the kept one must not start the program kept before.
    settings.setValue(line::YourProgramPath, dialog.prgText1->text());
    const QString program = YourProgramStartPath();
    if (program.isEmpty()) {
      // The window stays open for another path.
      ShowCannotLocate(settings.text(line::YourProgramPath));
      return;
    }
    const int state = dialog.currentFileState();
    settings.setValue(line::LoadCurrentFileWithProgram, state);
    if (state == 1) settings.setValue(line::YourProgramFile, shown);
    RunYourProgramAt(program, state, shown);
    dialog.accept();
  };
  frmSetYourProg::showModal(o, &main_);
}

void Pagewright::ShowBrowserWindow() {
  frmSetYourProg::Options o;
  o.caption = QStringLiteral("Set your browser");
  // The browser's window has the path box and its three buttons alone.
  o.label.clear();
  o.storedPath = settings.text(line::UserBrowserPath);
  // Typing in the box changes nothing: only "&Browse" names a browser.
  o.browse = [this](const QString &) -> std::optional<QString> {
    SavedFolder = QDir::currentPath();
    FileToOpen.clear();
    FileDialogKind = 5;
    FileDialogPattern = QStringLiteral("*.*");
    FileDialogSaveMode = 0;
    DialogResult() = 1;
    ShowOwnFileDialog();
    FileDialogKind = 0;
    if (QFileInfo(SavedFolder).isDir()) QDir::setCurrent(SavedFolder);
    // A cancelled picker says nothing and keeps the browser.
    if (DialogResult() != 1 || FileToOpen.isEmpty()) return std::nullopt;
    if (!isFile(FileToOpen)) {
      ShowCannotLocate(FileToOpen);
      return std::nullopt;
    }
    settings.setValue(line::UserBrowserPath, FileToOpen);
    return FileToOpen;
  };
  o.accepted = [this](frmSetYourProg &dialog) {
    RunBrowser(QString());
    dialog.accept();
  };
  frmSetYourProg::showModal(o, &main_);
}

void Pagewright::ShowEmailProgramWindow() {
  frmSetYourProg::Options o;
  o.caption = QStringLiteral("Your email program");
  o.storedPath = settings.text(line::EmailProgramPath);
  o.store = [this](const QString &path) { settings.setValue(line::EmailProgramPath, path); };
  o.browseTitle = QStringLiteral("Specify your email program");
  o.showProgramExists = true;
  o.accepted = [this](frmSetYourProg &dialog) {
    QString program = settings.text(line::EmailProgramPath);
    if (const QString onPath = userProgramPath(program); !onPath.isEmpty()) {
      program = onPath;
    } else if (!program.isEmpty()) {
      QString looked = program;
      const QString found = LocateFileOnAnyDrive(looked);
      if (isFile(found)) {
        program = found;
        settings.setValue(line::EmailProgramPath, program);
      }
    }
    StartStoredProgram(program, &dialog, true);
    dialog.accept();
  };
  frmSetYourProg::showModal(o, &main_);
}

}  // namespace vh::pagewright
