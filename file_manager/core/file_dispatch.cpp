#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/program_location_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/sound_window/sound_window.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/sound_window/sound_window.h"
#include "common/core/name_endings.h"
#include "file_manager/core/program_choice_window.h"
#include "file_manager/core/shelver_settings.h"

namespace vh::shelver {

namespace {

DispatchContext &contextSlot() {
  static DispatchContext c;
  return c;
}

ShelverSettings &cfg() {
  static ShelverSettings fallback;
  ShelverSettings *s = contextSlot().settings;
  return s ? *s : fallback;
}

FileOps &ops() {
  static FileOps fallback;
  FileOps *o = contextSlot().ops;
  return o ? *o : fallback;
}

const QString kSuite = QStringLiteral("C:\\Drive_G\\Varnholt\\");

bool fileExists(const QString &path) { return !path.trimmed().isEmpty() && QFileInfo(path).isFile(); }

// A program file of the list, started without arguments.  One that is
// not there is reported missing; one that is there but does not start (not
// executable, say) with the system's reason, never as missing.
bool startUserProgram(const QString &program) {
  const QString native = userProgramPath(program);
  if (!native.isEmpty()) return startProgramOrTell(ProgramStart{native, {}, QString()});
  ShowCannotLocate(program);
  return false;
}

// A bare name ("firefox") is the program of that name on PATH; the current
// folder is the listed one, so it is never a namesake among the files
// listed.  Any other value comes back as it stands.
QString settingsProgram(int n) {
  const QString found = userProgramPath(cfg().text(n));
  return found.isEmpty() ? cfg().text(n) : found;
}

void showCannotLocateTitled(const QString &path, const QString &title) {
  msgBox(cannotLocateText(path), mb::OkOnly | mb::Critical, title);
}

// An office program found by the locator starts with the file; else the
// cannot-locate box with the program's title.
bool startOffice(const QString &exeName, const QString &title, const QString &path) {
  const OfficeProgram office = LocateOfficeProgram(exeName);
  if (!office.found) {
    showCannotLocateTitled(office.program.isEmpty() ? exeName : office.program, title);
    return false;
  }
  // Without a file the program starts alone.
  if (startProgram(office.program, path.isEmpty() ? office.arguments : office.arguments + QStringList{path}))
    return true;
  showCannotLocateTitled(office.program, title);
  return false;
}

void showProgramChoice() { frmSpaceBarAction::showModal(cfg(), ops(), Host::current().mainWindow()); }

// A file in an internal editor: plain texts in the text editor window,
// rich text (and what is read as rich text) in the secondary text window.
// While an internal editor holds a text, the user may take the text tool
// instead.
void showTextFile(const QString &path, bool plain = false) {
  if (InternalEditorLoaded()) {
    const int answer =
        msgBox(joinLines({QStringLiteral("Internal editor already loaded with a text. Use external scratchpad instead for "
                                         "this file?"),
                          QString(), QLatin1Char('"') + path + QLatin1Char('"'), QString(),
                          QStringLiteral("(alternatively close internal editor and try again with this file)")}),
               mb::YesNo | mb::Question);
    if (answer == mb::Yes) RunTextEditor(path);
    return;
  }
  Host &host = Host::current();
  host.SelectedFileName = path;
  if (plain) {
    host.setValue(QStringLiteral("CurrentFilePath"), path);
    text_editor::frm_RTF_ASC::openBeside(host.mainWindow());
    return;
  }
  host.setValue(QStringLiteral("TextWindowFile"), path);
  host.setValue(QStringLiteral("TextWindowMode"), 0);
  host.showTextWindow();
}

// Rich text and word-processor files read as rich text; the rest plain.
bool isPlainTextFile(const QString &path) {
  const QString p = path.toUpper();
  return !endsWithAnyOf(p, {".RTF", ".DOC", ".DOCX"}, Qt::CaseSensitive);
}

void finalStep(int callerCode) {
  const DispatchContext &c = contextSlot();
  if (!ops().FileOpName.isEmpty()) {
    if (c.logLoaded && c.recordRecent)
      c.recordRecent(ops().FileOpName);
    else if (c.recordOpened)
      c.recordOpened(ops().FileOpName);
  }
  if ((callerCode == 0 || callerCode == 1) && contextSlot().selectInMainList)
    contextSlot().selectInMainList(QFileInfo(ops().FileOpName).fileName());
  ops().DispatchMode = 0;
}

}  // namespace

void ShowInTextWindow(const QString &path) { showTextFile(path, isPlainTextFile(path)); }
void ShowInRichTextWindow(const QString &path) { showTextFile(path, false); }
bool StartOfficeProgram(const QString &exeName, const QString &title, const QString &path) {
  return startOffice(exeName, title, path);
}

void setDispatchContext(const DispatchContext &context) { contextSlot() = context; }
DispatchContext &dispatchContext() { return contextSlot(); }

// --- Runners ---

bool RunFirefox(const QString &argument) {
  QString program = QStandardPaths::findExecutable(QStringLiteral("firefox"));
  if (program.isEmpty()) program = QStandardPaths::findExecutable(QStringLiteral("firefox-esr"));
  if (program.isEmpty()) {
    showCannotLocateTitled(QStringLiteral("firefox"), QStringLiteral("Mozilla FireFox"));
    return false;
  }
  QCoreApplication::processEvents();
  if (startProgram(program, argument.isEmpty() ? QStringList() : QStringList{argument})) return true;
  showCannotLocateTitled(program, QStringLiteral("Mozilla FireFox"));
  return false;
}

bool RunWordProcessor(const QString &file) { return RunSuiteProgram(kSuite + QStringLiteral("VH_Scribe\\VH_Scribe.exe"), file); }
bool RunHtmlEditor(const QString &file) {
  return RunSuiteProgram(kSuite + QStringLiteral("VH_Pagewright\\VH_Pagewright.exe"), file);
}
bool RunTextFinder(const QString &folder) {
  return RunSuiteProgram(kSuite + QStringLiteral("VH_Seeker\\VH_Seeker.exe"), folder, QStringLiteral("IsDir"));
}
bool RunFileFinder(const QString &folder) {
  return RunSuiteProgram(kSuite + QStringLiteral("VH_Hunter\\VH_Hunter.exe"), folder, QStringLiteral("IsDir"));
}
bool RunImageViewer(const QString &file) {
  return RunSuiteProgram(kSuite + QStringLiteral("VH_Shelver\\PixelGlance\\PixelGlance.exe"), file);
}
bool RunDriveUtility(const QString &folder) {
  return RunSuiteProgram(kSuite + QStringLiteral("VH_Shelver\\Disk_Probe\\Disk_Probe.exe"), folder);
}
namespace {
void showInternalPdf(const QString &path) {
  if (contextSlot().showPdfViewer)
    contextSlot().showPdfViewer(path);
  else
    RunUnavailableProgram();
}
}  // namespace

bool RunPdfViewer(const QString &file) { return RunSuiteProgram(kSuite + QStringLiteral("Folio_Lens\\Folio_Lens.exe"), file); }
bool RunDatabaseProgram(const QString &file) { return RunSuiteProgram(kSuite + QStringLiteral("VH_Vault\\VH_Vault.exe"), file); }
bool RunCalculator() { return RunSuiteProgram(kSuite + QStringLiteral("VH_Abacus\\VH_Abacus.exe")); }
bool RunSmallExplorerOnFile(const QString &path) {
  return RunSuiteProgram(kSuite + QStringLiteral("VH_Shelver\\SmallExplorer\\SmallExplorer.exe"), path);
}
bool RunSmallExplorerOnFolder(const QString &folder) {
  return RunSuiteProgram(kSuite + QStringLiteral("VH_Shelver\\SmallExplorer\\SmallExplorer.exe"), folder, QStringLiteral("IsDir"));
}

bool ShowInOwnOrUserBrowser(const QString &address) {
  if (cfg().number(line::LegacyBrowser) == 1 && contextSlot().showLegacyBrowser) {
    contextSlot().showLegacyBrowser(address);
    return true;
  }
  return RunBrowser(address);
}

bool OpenInternetBrowser() { return ShowInOwnOrUserBrowser(QString()); }

bool RunBrowser(const QString &address) {
  QString browser = settingsProgram(line::BrowserProgram);
  if (!fileExists(browser) && !fileExists(nativeListPath(browser))) {
    // None set: the user says where it is first.
    Host &h = Host::current();
    h.DialogResult = 0;
    frmOneProgramLocation::showModal(cfg(), 2, h.mainWindow());
    const bool accepted = h.DialogResult == 1;
    h.DialogResult = 0;
    if (!accepted) return false;
    browser = settingsProgram(line::BrowserProgram);
  }
  return RunProgramWithAddress(browser, address);
}

bool RunEmailProgram(const QString &argument) {
  const QString program = settingsProgram(line::EmailProgram);
  if (!fileExists(program) && !fileExists(nativeListPath(program))) {
    showCannotLocateTitled(program, QString());
    return false;
  }
  return RunSuiteProgram(program, argument);
}

bool RunGlyphAtlas(const QString &folder) {
  // The user renames in the other program; this list only shows the new
  // names once it is read again.
  msgBox(QStringLiteral("The GlyphAtlas will now be loaded and you can rename any file(s) you want. On return press "
                        "<Insert> to reread the current directory."),
         mb::OkOnly | mb::Information);
  return RunSuiteProgram(kSuite + QStringLiteral("GlyphAtlas\\GlyphAtlas.exe"), folder);
}

void setElevator(Elevator elevator) {
  if (!elevator) {
    setElevatedStarter({});
    return;
  }
  setElevatedStarter([elevator](const ProgramStart &start) { return elevator(start.program); });
}

bool RunAsAdministrator(const QString &program) { return startElevated(ProgramStart{program, {}, QString()}); }

// --- The extension-to-program list ---

QList<ExtensionProgram> parseExtensionPrograms(const QByteArray &bytes) {
  QList<ExtensionProgram> result;
  bool wantProgram = false;
  // A line ends at CR LF, CR or LF: a list kept with the old Macintosh
  // line ends would otherwise be one entry of the whole file.
  for (const QString &text : splitListLines(bytes)) {
    if (text.isEmpty() || text.startsWith(QLatin1Char(';'))) continue;
    if (!wantProgram) {
      result.append({text.trimmed(), QString()});
    } else {
      result.last().program = text.trimmed();
    }
    wantProgram = !wantProgram;
  }
  return result;
}

namespace {
// A list of programs is a few kilobytes; a larger file is not one.
constexpr qint64 kLargestExtensionList = qint64(1) << 20;

QString noExtensionListText(const QString &path) {
  return QStringLiteral("This file is no list of extensions and programs:\r\n\r\n") + QDir::toNativeSeparators(path) +
         QStringLiteral("\r\n\r\n(it is left as it is)");
}

// The list's bytes by the suite's list reader: a pipe or device under the
// name is refused before it is opened (it would wait for a writer), a list
// an editor saved as UTF-16 or UTF-32 comes as its characters, and a file
// it refuses is withheld from being written over.
ListFileStatus readExtensionListBytes(const QString &path, QByteArray *bytes, QString *reason) {
  ListReadRules rules;
  rules.notAList = noExtensionListText(path);
  rules.limit = kLargestExtensionList + 1;
  rules.tooLarge = rules.notAList;
  rules.notText = notAProgramListText(path);
  return readListBytes(path, bytes, reason, rules);
}
}  // namespace

QList<ExtensionProgram> readExtensionPrograms(const QString &path) {
  QByteArray bytes;
  QString reason;
  if (readExtensionListBytes(path, &bytes, &reason) != ListFileStatus::Ok) return {};
  return parseExtensionPrograms(bytes);
}

ExtensionListRead readExtensionProgramList(const QString &path, QList<ExtensionProgram> &entries, QString *error,
                                           QStringList *comments) {
  entries.clear();
  if (comments) comments->clear();
  QByteArray bytes;
  QString reason;
  switch (readExtensionListBytes(path, &bytes, &reason)) {
    case ListFileStatus::Missing:
      if (error) *error = QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(path);
      return ExtensionListRead::Missing;
    case ListFileStatus::ReadError:
      if (reason == noExtensionListText(path) || reason == notAProgramListText(path)) {
        if (error) *error = reason;
        return ExtensionListRead::Damaged;
      }
      if (error)
        *error = QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") + reason;
      return ExtensionListRead::Unreadable;
    case ListFileStatus::Ok: break;
  }
  entries = parseExtensionPrograms(bytes);
  if (comments) *comments = listFileComments(bytes);
  return ExtensionListRead::Read;
}

QByteArray serializeExtensionPrograms(const QList<ExtensionProgram> &entries, QString *problem) {
  QByteArray out;
  for (const ExtensionProgram &e : entries) {
    if (e.extension == QLatin1String("---")) continue;
    for (const QString &value : {e.extension, e.program}) {
      if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')) || value.startsWith(QLatin1Char(';'))) {
        if (problem) *problem = QStringLiteral("This entry cannot be kept in the list:\r\n\r\n") + value;
        return QByteArray();
      }
    }
    // An empty line would be skipped on reading and pair the next entry
    // wrongly: an empty extension or program is written as a blank.
    const auto line = [&out](const QString &v) {
      out += encodeFileLine(v.isEmpty() ? QStringLiteral(" ") : v);
      out += "\r\n";
    };
    line(e.extension);
    line(e.program);
    out += "\r\n";
  }
  return out;
}

QString extensionProgramListPath() {
  QString listPath = cfg().text(line::ExtProgList).trimmed();
  if (!listPath.isEmpty() && !QFileInfo(listPath).isFile()) listPath = nativeListPath(listPath);
  if (listPath.isEmpty() || !QFileInfo(listPath).isFile()) listPath = QDir(programFolder()).filePath(QStringLiteral("EXT_PROG.LST"));
  return listPath;
}

void setExtensionProgramListPath(const QString &path) { cfg().set(line::ExtProgList, path); }

bool extensionMatches(const QString &entry, const QString &fileExtension) {
  auto bare = [](QString e) {
    e = e.trimmed();
    while (e.startsWith(QLatin1Char('*'))) e.remove(0, 1);
    if (e.startsWith(QLatin1Char('.'))) e.remove(0, 1);
    return e;
  };
  const QString a = bare(entry), b = bare(fileExtension);
  return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}

void LogExtensionProgramFile(const QString &path) {
  // Without the split steps OpenWithExtensionProgram ran recordOpened,
  // which logs the file as well.
  const DispatchContext &c = contextSlot();
  if (c.recordRecent && c.logLoaded) c.logLoaded(path);
}

QString LocateOnFixedDrives(const QString &path, QChar letter) {
  const std::optional<DrivePathParts> home = splitDrivePath(programFolder());
  QString rest;
  if (isAbsoluteListPath(path)) {
    // "X:": the folders below the drive, whichever drive holds them.
    rest = path.mid(3).replace(QLatin1Char('\\'), QLatin1Char('/'));
  } else if (QDir::isAbsolutePath(path)) {
    const std::optional<DrivePathParts> own = splitDrivePath(path);
    rest = own ? own->rest : path.mid(1);
  } else {
    // A bare name lies in the program folder.
    rest = joinDrivePath(home ? home->rest : QString(), QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
  }
  while (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
  if (home) {
    if (const std::optional<Drive> d = driveForLetter(home->letter)) {
      const QString found = resolvePathCase(joinDrivePath(d->root, rest));
      if (fileExists(found)) return found;
    }
  }
  // Removable, network and optical drives are never searched.
  QList<Drive> fixed;
  for (const Drive &d : driveTable())
    if (d.type == DriveType::Fixed) fixed << d;
  QString candidate;
  for (const Drive &d : std::as_const(fixed)) {
    candidate = resolvePathCase(joinDrivePath(d.root, rest));
    if (fileExists(candidate)) return candidate;
  }
  for (const Drive &d : std::as_const(fixed)) {
    candidate = resolvePathCase(driveFolderPath(d, letter, rest));
    if (fileExists(candidate)) return candidate;
  }
  return candidate;
}

int OpenWithExtensionProgram(const QString &path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString extension = dot >= 0 ? name.mid(dot + 1) : name;
  for (const ExtensionProgram &entry : readExtensionPrograms(extensionProgramListPath())) {
    if (entry.program.isEmpty() || !extensionMatches(entry.extension, extension)) continue;
    QString program = entry.program;
    const bool fromRoot = isAbsoluteListPath(program);
    // A program named without a folder from a root is never taken from the
    // current folder (whichever folder the program was started in): it lies
    // below the program folder, and a bare name is also found on the PATH.
    if (!fromRoot) {
      program = LocateOnFixedDrives(entry.program, QLatin1Char('C'));
      if (!fileExists(program) && !entry.program.contains(QLatin1Char('/')) && !entry.program.contains(QLatin1Char('\\')))
        if (const QString onPath = userProgramPath(entry.program); !onPath.isEmpty()) program = onPath;
    }
    if (!fileExists(program)) program = nativeListPath(program);
    if (!fileExists(program)) program = MapDriveFolderPath(program);
    // One without a root has been looked for on the drives already.
    if (!fileExists(program) && fromRoot) program = LocateOnFixedDrives(entry.program, QLatin1Char('C'));
    if (!fileExists(program)) {
      msgBox(joinLines({QStringLiteral("The following program is not on your disk !"), QString(), entry.program}) +
                 QStringLiteral("\r\n"),
             mb::OkOnly | mb::Exclamation);
      continue;
    }
    // Found but refused by the system: said with its reason.
    if (!startProgramOrTell(ProgramStart{program, {path}, QString()})) return 0;
    const DispatchContext &c = contextSlot();
    if (c.recordRecent)
      c.recordRecent(path);
    else if (c.recordOpened)
      c.recordOpened(path);
    return 1;
  }
  return 0;
}

// --- The dispatcher ---

int AskLoadWithWord() {
  if (cfg().number(line::AskWordForDoc) != 1) return mb::Yes;
  return msgBox(joinLines({QStringLiteral("This file has the extension .DOC(X) and is probably a Word file."), QString(),
                           QStringLiteral("Do you wish to load it with Microsoft Word ?"), QString(),
                           QStringLiteral("( choosing \"No\" will load the file with the internal editor )")}) +
                    QStringLiteral("\r\n\r\n"),
                mb::YesNo | mb::Question | mb::DefaultButton2);
}

void OpenInInternalEditor() {
  if (ops().SelectProgramMode == 1) {
    showProgramChoice();
    return;
  }
  if (!ConfirmLargeFileView(ops().FileOpName)) return;
  showTextFile(ops().FileOpName, isPlainTextFile(ops().FileOpName));
}

namespace {
// The rich-text editor window on show, or nullptr.
frm_RTF_HTM *visibleRichTextEditor() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *editor = dynamic_cast<frm_RTF_HTM *>(w); editor && w->isVisible()) return editor;
  return nullptr;
}
}  // namespace

bool InternalEditorLoaded() { return text_editor::frm_RTF_ASC::loaded() || visibleRichTextEditor(); }

QDialog *OpenNewInInternalEditor() {
  if (InternalEditorLoaded()) {
    msgBox(QStringLiteral("Close the internal editor to start a new file."), mb::OkOnly | mb::Exclamation);
    return nullptr;
  }
  Host &host = Host::current();
  // The editor reads the new-document flag as it loads.
  host.setValue(QStringLiteral("TextWindowMode"), 1);
  auto *editor = new frm_RTF_HTM(host.mainWindow());
  host.setValue(QStringLiteral("TextWindowMode"), 0);
  editor->setAttribute(Qt::WA_DeleteOnClose);
  // Asked for from a window that runs modally (the PDF viewer, the
  // two-drive display), the editor would be blocked behind it: it takes
  // the keys over that window until it closes.
  if (QApplication::activeModalWidget()) editor->setWindowModality(Qt::ApplicationModal);
  editor->show();
  editor->activateWindow();
  return editor;
}

void NewRichTextDocument() {
  // The one internal editor: an open one comes to the front with its text
  // kept; none opens on a new document.
  if (frm_RTF_HTM *open = visibleRichTextEditor()) {
    open->raise();
    open->activateWindow();
    return;
  }
  OpenNewInInternalEditor();
}

void LoadFileByType(int callerCode, int mode, int flag) {
  FileOps &o = ops();
  ShelverSettings &s = cfg();
  if (o.FileOpName.contains(QLatin1String("_(backup)"))) {
    const int answer = msgBox(joinLines({QStringLiteral("Name of file contains \"_(backup)\""), QString(),
                                         QStringLiteral("Continue loading it?")}),
                              mb::YesNo | mb::Question | mb::DefaultButton2);
    if (answer == mb::No) {
      o.FileOpName.clear();
      return;
    }
  }
  o.DispatchMode = mode == 1 ? 99 : 1;
  const QString savedFolder = QDir::currentPath();
  if (!o.FileOpFolder.isEmpty() && !o.FileOpFolder.endsWith(QLatin1Char('/'))) o.FileOpFolder += QLatin1Char('/');
  // A pair of quotes around the name is a caller's quoting only where no
  // file bears the name as it stands: "report" with its quotes is a name
  // of this system.
  const QString asNamed = o.FileOpName.contains(QLatin1Char('/')) ? o.FileOpName : o.FileOpFolder + o.FileOpName;
  if (QFileInfo::exists(asNamed) || QFileInfo(asNamed).isSymLink()) {
    o.FileOpName = asNamed;
  } else {
    o.FileOpName = pathOfArgument(o.FileOpName);
    if (!o.FileOpName.contains(QLatin1Char('/'))) o.FileOpName = o.FileOpFolder + o.FileOpName;
  }
  // Handed over as one argument: blanks need no quotes.
  o.FileOpArgument = o.FileOpName;
  const QString path = o.FileOpName;
  if (contextSlot().logLoaded && contextSlot().recordRecent) contextSlot().logLoaded(path);
  const QString p = path.toUpper();
  auto restore = [&] { QDir::setCurrent(savedFolder); };
  auto choice = [&]() {
    if (o.SelectProgramMode != 1) return false;
    showProgramChoice();
    return true;
  };

  bool fallThroughLog = false;
  if (p.endsWith(QLatin1String(".LOG"))) {
    const int answer = msgBox(joinLines({QStringLiteral("Was this log file created by the file manager?"), QString(), path}),
                              mb::YesNo | mb::Question);
    if (answer == mb::Yes) {
      if (contextSlot().showBackupLog)
        contextSlot().showBackupLog(path);
      else
        RunUnavailableProgram();
      restore();
      return;
    }
    fallThroughLog = true;
  }
  if (!fallThroughLog && endsWithAnyOf(p, {".LNK", ".PBK", ".URL"}, Qt::CaseSensitive)) {
    openWithDesktop(QUrl::fromLocalFile(path));
    return;
  }
  if (!fallThroughLog && endsWithAnyOf(p, {".EXE", ".BAT"}, Qt::CaseSensitive)) {
    const int answer = msgBox(joinLines({QStringLiteral("Run this program as Administrator?"),
                                         QStringLiteral("\"No\" = normal execution."), QString(), path}),
                              mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) {
      restore();
      return;
    }
    if (answer == mb::Yes) {
      RunAsAdministrator(path);
      restore();
      return;
    }
    startUserProgram(path);
    return;
  }
  if (!fallThroughLog && p.endsWith(QLatin1String(".COM"))) {
    startUserProgram(path);
    return;
  }

  if (!fallThroughLog && p.endsWith(QLatin1String(".PDF"))) {
    o.SuggestedProgram = s.text(line::PdfProgram);
    if (!choice()) {
      if (s.number(line::InternalPdfViewer) == 1)
        showInternalPdf(path);
      else if (s.number(line::AlwaysPdfProgram) == 1)
        RunSuiteProgram(s.text(line::PdfProgram), path);
      else
        RunPdfViewer(path);
    }
  } else if (endsWithAnyOf(p, {".PPT", ".PPS", ".PPTX"}, Qt::CaseSensitive)) {
    startOffice(QStringLiteral("POWERPNT.EXE"), QStringLiteral("Microsoft PowerPoint"), path);
  } else if (p.endsWith(QLatin1String(".PUB"))) {
    startOffice(QStringLiteral("MSPUB.EXE"), QStringLiteral("Microsoft Publisher"), path);
  } else if (endsWithAnyOf(p, {".MDB", ".ACCDB"}, Qt::CaseSensitive)) {
    startOffice(QStringLiteral("MSACCESS.EXE"), QStringLiteral("Microsoft Access"), path);
  } else if (endsWithAnyOf(p, {".XLS", ".XLSX"}, Qt::CaseSensitive)) {
    startOffice(QStringLiteral("EXCEL.EXE"), QStringLiteral("Microsoft Excel"), path);
  } else if (endsWithAnyOf(p, {".WAV", ".MP3"}, Qt::CaseSensitive)) {
    o.SoundFile = path;
    // A bare name ("mpv") is the program of that name on PATH.
    const QString audio = userProgramPath(s.text(line::AudioProgram));
    if (!audio.isEmpty()) {
      startProgramOrTell(ProgramStart{audio, {path}, QString()});
    } else {
      // The windows that wait for the sound keep the user out of the list
      // meanwhile.
      ShowSoundWindow(path, callerCode == 6 || callerCode == 7 || callerCode == 13 || callerCode == 14);
    }
  } else if (endsWithAnyOf(p, {".FLV", ".MP4", ".MPG", ".MPEG", ".WMV", ".AVI", ".MOV"}, Qt::CaseSensitive)) {
    const QString video = userProgramPath(s.text(line::VideoProgram));
    if (!video.isEmpty())
      startProgramOrTell(ProgramStart{video, {path}, QString()});
    else
      showCannotLocateTitled(s.text(line::VideoProgram), QString());
  } else if (p.endsWith(QLatin1String(".IBX"))) {
    if (!choice()) RunEmailProgram(path);
  } else if (p.endsWith(QLatin1String(".VHX"))) {
    o.SuggestedProgram = kSuite + QStringLiteral("Varnholt.exe");
    if (!choice()) RunSuiteProgram(o.SuggestedProgram, path);
  } else if (p.endsWith(QLatin1String(".DBF"))) {
    if (!choice()) RunDatabaseProgram(path);
  } else if (endsWithAnyOf(p, {".HTM", ".HTML", ".XHTML", ".ASP", ".PHP", ".CGI"}, Qt::CaseSensitive)) {
    if (!choice()) {
      int answer = mb::Yes;
      if (s.number(line::AskHtmlAsText) == 1)
        answer = msgBox(joinLines({QStringLiteral("Load this file with the internet browser ?"), QString(), path, QString(),
                                   QStringLiteral("\"No\" = View as plain text")}),
                        mb::YesNoCancel | mb::Question);
      if (answer == mb::Yes) {
        o.BrowserAddress = path;
        if (flag == 1)
          ShowInOwnOrUserBrowser(path);
        else if (s.number(line::EditHtmlOnClick) == 1)
          RunHtmlEditor(path);
        else
          RunBrowser(path);
      } else if (answer == mb::No) {
        if (ConfirmLargeFileView(path)) showTextFile(path, true);
      }
    }
  } else if (endsWithAnyOf(p, {".JPG", ".JPEG", ".BMP", ".GIF", ".JPE", ".TIF", ".WMF", ".ICO", ".PNG"}, Qt::CaseSensitive)) {
    // "Always use external graphics program" (line 146) hands pictures to
    // the suite's image viewer; otherwise the program's image window.
    if (!choice()) {
      if (s.number(line::ExternalGraphics) == 1 || !contextSlot().showImage)
        RunImageViewer(path);
      else
        contextSlot().showImage(path, o.DispatchMode == 99);
    }
  } else if (endsWithAnyOf(p, {".DOC", ".DOCX"}, Qt::CaseSensitive)) {
    auto internal = [&] {
      if (ConfirmLargeFileView(path)) showTextFile(path);
    };
    if (s.number(line::InternalDocViewer) == 1 && (flag == 0 || flag == 1)) {
      internal();
    } else {
      const OfficeProgram word = LocateOfficeProgram(QStringLiteral("WINWORD.EXE"));
      o.SuggestedProgram = word.program;
      if (!choice()) {
        if (AskLoadWithWord() == mb::Yes)
          startOffice(QStringLiteral("WINWORD.EXE"), QStringLiteral("Microsoft Word"), path);
        else
          internal();
      }
    }
  } else if (p.endsWith(QLatin1String(".RTF"))) {
    o.SuggestedProgram = s.text(line::RtfEditor);
    if (callerCode == 1 || callerCode == 11 || callerCode == 13 || callerCode == 14) {
      // Without an RTF editor of the user's, the suite's word processor.
      if (o.SuggestedProgram.trimmed().isEmpty())
        RunWordProcessor(path);
      else
        RunSuiteProgram(o.SuggestedProgram, path);
    } else if (!choice()) {
      if (ConfirmLargeFileView(path)) showTextFile(path);
    }
  } else {
    // Anything else, and a log the file manager did not write.
    if (ConfirmLargeFileView(path) && !choice()) showTextFile(path, true);
  }
  finalStep(callerCode);
  restore();
}

QString groupLoadQuestion(const QStringList &names) {
  ShelverSettings &s = cfg();
  return QStringLiteral("Load [ ") + QString::number(names.size()) + QStringLiteral(" ] selected files ?\r\n\r\n") +
         names.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n[ RTF editor: ") +
         QFileInfo(s.text(line::RtfEditor)).fileName() + QStringLiteral(" ]\r\n[ Word editor: ") +
         QFileInfo(s.text(line::WordEditor)).fileName() +
         QStringLiteral(" ]\r\n[ for other editors, check Ctrl-Backspace ]");
}

bool OpenFileOfGroup(const QString &path) {
  if (OpenWithExtensionProgram(path) == 1) return true;
  ShelverSettings &s = cfg();
  const QString p = path.toUpper();
  if (p.endsWith(QLatin1String(".PDF"))) {
    if (s.number(line::InternalPdfViewer) == 1)
      showInternalPdf(path);
    else if (s.number(line::AlwaysPdfProgram) == 1)
      RunSuiteProgram(s.text(line::PdfProgram), path);
    else
      RunPdfViewer(path);
    return true;
  }
  if (endsWithAnyOf(p, {".DOC", ".DOCX"}, Qt::CaseSensitive)) {
    if (s.number(line::InternalDocViewer) == 1) {
      showTextFile(path);
      return true;
    }
    if (!s.text(line::WordEditor).trimmed().isEmpty()) {
      RunSuiteProgram(s.text(line::WordEditor), path);
      return true;
    }
    return startOffice(QStringLiteral("WINWORD.EXE"), QStringLiteral("Microsoft Word"), path);
  }
  if (endsWithAnyOf(p, {".XLS", ".XLSX"}, Qt::CaseSensitive)) return startOffice(QStringLiteral("EXCEL.EXE"), QStringLiteral("Microsoft Excel"), path);
  if (endsWithAnyOf(p, {".PPT", ".PPTX"}, Qt::CaseSensitive))
    return startOffice(QStringLiteral("POWERPNT.EXE"), QStringLiteral("Microsoft PowerPoint"), path);
  if (p.endsWith(QLatin1String(".RTF"))) {
    if (s.text(line::RtfEditor).trimmed().isEmpty())
      RunWordProcessor(path);
    else
      RunSuiteProgram(s.text(line::RtfEditor), path);
    return true;
  }
  if (endsWithAnyOf(p, {".HTM", ".HTML", ".XHTML", ".ASP", ".PHP", ".CGI"}, Qt::CaseSensitive)) {
    if (s.number(line::EditHtmlOnClick) == 1)
      RunHtmlEditor(path);
    else
      RunBrowser(path);
    return true;
  }
  RunTextEditor(path);
  return true;
}

std::optional<QString> deleteListText(const QString &folder, const QStringList &names) {
  QString base = folder;
  if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  QStringList paths;
  for (const QString &name : names) paths << base + name;
  return deleteListTextOfPaths(paths);
}

std::optional<QString> deleteListTextOfPaths(const QStringList &paths) {
  QString text;
  for (const QString &path : paths) {
    if (path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'))) {
      msgBox(joinLines({QStringLiteral("This file name holds a line break, so the file deleter would read it as "
                                       "more than one file:"),
                        QString(), path, QString(), QStringLiteral("Rename the file first. Nothing was handed over.")}),
             mb::OkOnly | mb::Exclamation);
      return std::nullopt;
    }
    text += path + QStringLiteral("\r\n");
  }
  return text;
}

bool RunDeleteProgramOnSelection(const QString &folder, const QStringList &names) {
  if (names.isEmpty()) return false;
  const std::optional<QString> text = deleteListText(folder, names);
  if (!text) return false;
  return RunDeleteProgramOnList(*text);
}

bool RunDeleteProgramOnList(const QString &list) {
  QApplication::clipboard()->setText(list);
  return RunFileDeleter();
}

bool RunFileDeleter() { return RunSuiteProgram(kSuite + QStringLiteral("VH_Shelver\\VH_Eraser\\VH_Eraser.exe")); }

QString optionNotAvailableText() { return QStringLiteral("This option in not available in the Varnholt suite."); }

void TellOptionNotAvailable() { msgBox(optionNotAvailableText(), mb::OkOnly | mb::Information); }

}  // namespace vh::shelver
