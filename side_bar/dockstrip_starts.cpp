#include "side_bar/dockstrip_starts.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "common/core/dispatcher.h"
#include "common/core/launcher.h"
#include "common/format_dialogs/program_path.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "side_bar/dockstrip_settings.h"

namespace vh::dockstrip {

namespace {

bool existingFile(const QString &path) { return !path.trimmed().isEmpty() && QFileInfo(path).isFile(); }

// A command whose file is not set, or gone, says so rather than doing
// nothing: the settings window is where it is chosen.
bool settingFileReady(const QString &file, const QString &what) {
  if (file.trimmed().isEmpty()) {
    msgBox(QStringLiteral("No ") + what + QStringLiteral(" is set.\r\n\r\nChoose one in \"Settings\" (F3)."),
           mb::OkOnly | mb::Information);
    return false;
  }
  if (!QFileInfo(file).isFile()) {
    ShowCannotLocate(file, CannotLocateForm::Brief);
    return false;
  }
  return true;
}

bool startWithArgument(const QString &program, const QString &argument) {
  QString found;
  if (!programFileExists(program, &found)) {
    ShowCannotLocate(program, CannotLocateForm::Short);
    return false;
  }
  if (argument.trimmed().isEmpty()) return StartProgramInItsFolder(found, {});
  // The file as it is named, blanks at either end included: trimmed, it
  // would be another file or none.  A full path, so that a file whose name
  // begins with "-" is never a switch.
  return StartProgramInItsFolder(found, {QFileInfo(argument).absoluteFilePath()});
}

}  // namespace

QString siblingFolderName(Sibling sibling) {
  switch (sibling) {
    case Sibling::FileOrganiser: return QStringLiteral("PB_OwnFiles");
    case Sibling::DesktopTool: return QStringLiteral("PB_MyDesktop");
    case Sibling::FileManager: return QStringLiteral("PB_FileManager");
    case Sibling::FileScanner: return QStringLiteral("PB_Scan");
    case Sibling::LoadedPrograms: return QStringLiteral("PB_LoadedPrograms");
    case Sibling::WordProcessor: return QStringLiteral("PB_WordProcessor");
    case Sibling::NotesEditor: return QStringLiteral("PB_Notes");
    case Sibling::TextTool: return QStringLiteral("PB_Scratchpad");
    case Sibling::QuickFinder: return QStringLiteral("PB_Spotter");
    case Sibling::ClipboardViewer: return QStringLiteral("PB_ClipViewer");
    case Sibling::Diary: return QStringLiteral("PB_Diary");
    case Sibling::ToDoList: return QStringLiteral("PB_PendingList");
    case Sibling::EmailManager: return QStringLiteral("PB_EmailManager");
    case Sibling::GridTreeEditor: return QStringLiteral("PB_LatticeTree");
    case Sibling::AddressGrid: return QStringLiteral("PB_Lattice");
    case Sibling::ImageEditor: return QStringLiteral("PB_ImageEditor");
    case Sibling::Calculator: return QStringLiteral("PB_Calculator");
    case Sibling::TextFinder: return QStringLiteral("PB_FindText");
    case Sibling::FileFinder: return QStringLiteral("PB_FindFiles");
    case Sibling::ChoreBoard: return QStringLiteral("Chore_Board");
    case Sibling::DiskProbe: return QStringLiteral("Disk_Probe");
    case Sibling::Launcher: return QStringLiteral("Pellbrook");
  }
  return QString();
}

QString siblingDefaultPath(Sibling sibling) {
  const QString name = siblingFolderName(sibling);
  return QStringLiteral("C:\\Drive_G\\Pellbrook\\%1\\%1.exe").arg(name);
}

QString resolveSibling(Sibling sibling) {
  return ResolveSiblingProgram(siblingDefaultPath(sibling), {QStringLiteral("Chore_Board"), QStringLiteral("Disk_Probe")});
}

bool StartSibling(Sibling sibling, const QString &argument) {
  return startWithArgument(resolveSibling(sibling), argument);
}

bool StartOfficeProgram(const QString &exeName) {
  const OfficeProgram office = LocateOfficeProgram(exeName);
  if (!office.found) {
    ShowCannotLocate(office.program, CannotLocateForm::Short);
    return false;
  }
  QCoreApplication::processEvents();
  return StartProgramInItsFolder(office.program, office.arguments);
}

bool LoadDeadlinesFile(const PositionalSettings &s) {
  // A file kept in Windows form is the file of its drive here.
  const QString file = nativeFormPath(s.text(line::DeadlinesFile));
  if (!settingFileReady(file, QStringLiteral("deadlines file"))) return false;
  const bool gridTree = file.toLower().endsWith(QLatin1String(".vav"));
  return StartSibling(gridTree ? Sibling::GridTreeEditor : Sibling::TextTool, file);
}

bool LoadAddressesFile(const PositionalSettings &s) {
  const QString file = nativeFormPath(s.text(line::AddressesFile));
  if (!settingFileReady(file, QStringLiteral("addresses file"))) return false;
  return StartSibling(Sibling::AddressGrid, file);
}

bool OpenWebmail(const PositionalSettings &s) {
  const QString address = s.text(line::WebmailAddress).trimmed();
  if (address.isEmpty()) {
    msgBox(QStringLiteral("No webmail address is set.\r\n\r\nEnter one in \"Settings\" (F3)."),
           mb::OkOnly | mb::Information);
    return false;
  }
  const QString browser = s.text(line::BrowserPath);
  if (!existingFile(browser)) {
    ShowCannotLocate(browser, CannotLocateForm::Short);
    return false;
  }
  if (AddressRefused(address)) return false;
  return StartProgramInItsFolder(QFileInfo(browser).absoluteFilePath(), {address});
}

}  // namespace vh::dockstrip
