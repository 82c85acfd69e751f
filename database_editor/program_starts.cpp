#include "database_editor/program_starts.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/drives.h"
#include "database_editor/vault_settings.h"

namespace vh::vault {

namespace {
QString &currentFileValue() {
  static QString path;
  return path;
}
// The companion programs start afresh each time, never as a running copy
// brought to the front.
LaunchOptions freshStart() {
  LaunchOptions o;
  o.bringRunningCopyToFront = false;
  return o;
}
}  // namespace

QString currentFile() { return currentFileValue(); }
void setCurrentFile(const QString &path) { currentFileValue() = path; }

bool RunCompanion(const QString &builtInPath, const QString &file) {
  return RunSuiteProgram(builtInPath, file, freshStart());
}

bool RunFindFiles() {
  const QString file = currentFile();
  return RunSuiteProgram(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Hunter\\VH_Hunter.exe"),
                         QFileInfo(file).isFile() ? file : QString(), freshStart());
}

void ShowHelpText(QWidget *parent) {
  const QString help = QDir(programFolder()).filePath(QStringLiteral("VH_Vault_Help.rtf"));
  if (!QFileInfo(help).isFile()) {
    ShowCannotLoadFile(help);
    return;
  }
  // "&Colours" of the window changes the program's help colour at once.
  Host &h = Host::current();
  long colour = long(h.setting(QStringLiteral("HelpColour"), 0).toLongLong());
  frmTreeHelp::showModal(help, parent, HelpLayout::DatabaseEditor, &colour);
  h.setSetting(QStringLiteral("HelpColour"), qint64(colour));
}

bool RunSmallExplorer() {
  return RunSuiteProgram(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Shelver\\SmallExplorer\\SmallExplorer.exe"), QString(),
                         freshStart());
}

bool RunWebBrowser(const VaultSettings &settings) {
  return RunSuiteProgram(settings.text(line::WebBrowser), QString(), freshStart());
}

bool RunYourProgram(VaultSettings &settings, QWidget *parent) {
  Host &h = Host::current();
  h.DialogResult = 0;
  frmSetYourProg::Options o;
  o.storedPath = settings.text(line::YourProgram);
  // Only "&Browse" names the program: a path typed into the box is not
  // taken, so the window keeps what was last browsed.
  auto browsed = std::make_shared<QString>();
  o.store = [&settings, browsed](const QString &path) {
    if (!browsed->isEmpty() && path == *browsed) settings.set(line::YourProgram, path);
  };
  o.browseTitle = QStringLiteral("Get your text editor");
  o.browse = [browsed](const QString &title) -> std::optional<QString> {
    FileDialogRequest ask;
    ask.title = title;
    ask.filters = {QStringLiteral("Text editors (*)"), QStringLiteral("All files (*)")};
    ask.executablesOnly = true;
    const std::optional<QString> chosen = RunFileDialog(ask);
    if (chosen && !chosen->isEmpty()) *browsed = *chosen;
    return chosen;
  };
  o.accepted = [](frmSetYourProg &dialog) {
    Host::current().DialogResult = 1;
    dialog.accept();
  };
  frmSetYourProg::showModal(o, parent);
  if (h.DialogResult != 1) return false;

  const QString kept = settings.text(line::YourProgram);
  // A bare name is the program on PATH, never a file of the current folder.
  QString program = userProgramPath(kept);
  if (program.isEmpty()) {
    const QString other = kept.isEmpty() ? QString() : MapDriveFolderPath(kept);
    if (!QDir::isAbsolutePath(other) || !QFileInfo(other).isFile()) {
      ShowCannotLoadFile(kept);
      return false;
    }
    program = other;
    settings.set(line::YourProgram, program);
  }
  return startProgramOrTell({program, {}, QString()});
}

}  // namespace vh::vault
