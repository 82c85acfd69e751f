#include "common/core/dispatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <optional>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/vb_format.h"

namespace vh {
namespace {

const QString kWordProcessor = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Scribe\\VH_Scribe.exe");
const QString kTextEditor = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Workbench\\VH_Workbench.exe");
const QString kDatabaseEditor = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Vault\\VH_Vault.exe");
const QString kSoundPlayer = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Shelver\\ToneCue\\ToneCue.exe");
const QString kImageViewer = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Shelver\\PixelGlance\\PixelGlance.exe");

std::function<QString()> &officeLookup() {
  static std::function<QString()> lookup;
  return lookup;
}

QString officeSuite() {
  if (officeLookup()) return officeLookup()();
  QString found = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (found.isEmpty()) found = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
  return found;
}

QString setting(const char *role) { return Host::current().setting(QString::fromLatin1(role)).toString(); }

bool endsWithAny(const QString &upperPath, std::initializer_list<const char *> extensions) {
  for (const char *e : extensions)
    if (upperPath.endsWith(QLatin1String(e))) return true;
  return false;
}

// Yes/No/Cancel before an office start: 1 after Yes (started) or No, -1
// after Cancel.
bool ownOfficeQuestions() { return Host::current().value(kOwnOfficeQuestionsRole, 0).toInt() == 1; }

int askThenStartOffice(const QString &extensionLine, const QString &loadLine, const QString &exeName,
                       const QString &path) {
  const int answer =
      ownOfficeQuestions()
          ? msgBox(joinLines({extensionLine, QString(), loadLine, QString(), QString()}), mb::YesNo | mb::Question)
          : msgBox(joinLines({extensionLine, QString(), loadLine}), mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return -1;
  if (answer == mb::Yes) StartOfficeProgram(exeName, path);
  return 1;
}

}  // namespace

void StartOfficeProgram(const QString &exeName, const QString &path) {
  const OfficeProgram office = LocateOfficeProgram(exeName);
  if (!office.found) {
    ShowCannotLocate(office.program);
    return;
  }
  // Always a full path, so that a name beginning with "-" is never read as
  // a switch.
  // Without a file the program starts empty.
  const QStringList file = path.isEmpty() ? QStringList() : QStringList{QFileInfo(path).absoluteFilePath()};
  if (!startProgram(office.program, office.arguments + file))
    ShowCannotLocate(office.program);
}

namespace {

// The dBASE and sound rows, alike in both editions: true when one took the
// file.
bool startTableOrSound(const QString &upperPath, const QString &path) {
  const bool table = upperPath.endsWith(QLatin1String(".DBF"));
  if (!table && !endsWithAny(upperPath, {".WAV", ".MP3"})) return false;
  RunSuiteProgram(table ? kDatabaseEditor : kSoundPlayer, path);
  return true;
}

bool isImage(const QString &upperPath) {
  return endsWithAny(upperPath, {".JPG", ".JPEG", ".BMP", ".GIF", ".PNG", ".TIF", ".TIFF", ".WMF", ".ICO"});
}

// The publisher, database and spreadsheet rows, alike in both editions;
// nullopt for a file of none of them.
std::optional<int> askForOtherOfficeProgram(const QString &upperPath, const QString &path) {
  if (upperPath.endsWith(QLatin1String(".PUB")))
    return askThenStartOffice(QStringLiteral("File has the extension .PUB."),
                              QStringLiteral("Load it with Microsoft Publisher ?"), QStringLiteral("MSPUB.EXE"), path);
  if (endsWithAny(upperPath, {".MDB", ".ACCDB"}))
    return askThenStartOffice(QStringLiteral("File has the extension .MDB / .ACCDB."),
                              QStringLiteral("Load it with Microsoft Access ?"), QStringLiteral("MSACCESS.EXE"), path);
  if (endsWithAny(upperPath, {".XLS", ".XLSX"}))
    return askThenStartOffice(QStringLiteral("File has the extension .XLS(X)."),
                              QStringLiteral("Load it with Microsoft Excel ?"), QStringLiteral("EXCEL.EXE"), path);
  return std::nullopt;
}

}  // namespace

void setOfficeSuiteLookup(std::function<QString()> lookup) { officeLookup() = std::move(lookup); }

OfficeProgram LocateOfficeProgram(const QString &exeName) {
  struct Entry {
    const char *exe, *role, *switchText;
  };
  static const Entry entries[] = {{"WINWORD.EXE", "OfficeWordProcessor", "--writer"},
                                  {"EXCEL.EXE", "OfficeSpreadsheet", "--calc"},
                                  {"POWERPNT.EXE", "OfficePresentation", "--impress"},
                                  {"MSPUB.EXE", "OfficePublisher", "--draw"},
                                  {"MSACCESS.EXE", "OfficeDatabase", "--base"}};
  for (const Entry &e : entries) {
    if (exeName != QLatin1String(e.exe)) continue;
    // The user's program as this machine finds it: never a namesake in
    // the current folder.
    const QString own = userProgramPath(setting(e.role));
    if (!own.isEmpty()) {
      // One office program serves every kind: it takes the kind's switch.
      const QString base = QFileInfo(own).fileName();
      const bool suiteProgram = base == QLatin1String("soffice") || base == QLatin1String("soffice.bin") ||
                                base.startsWith(QLatin1String("libreoffice"));
      return {own, suiteProgram ? QStringList{QString::fromLatin1(e.switchText)} : QStringList(), true};
    }
    const QString suite = officeSuite();
    if (!suite.isEmpty()) return {suite, {QString::fromLatin1(e.switchText)}, true};
    return {QStringLiteral("soffice"), {QString::fromLatin1(e.switchText)}, false};
  }
  return {exeName, {}, false};
}

QString spreadsheetRowLimitText(const QString &path, int rowsWritten) {
  return joinLines({QStringLiteral("A spreadsheet holds at most ") + formatNumber(kXlsxMaxRows, QStringLiteral("#,##0")) +
                        QStringLiteral(" rows."),
                    QString(),
                    QStringLiteral("Only the first ") + formatNumber(rowsWritten, QStringLiteral("#,##0")) +
                        QStringLiteral(" rows were written to:"),
                    QString(), QDir::toNativeSeparators(path)});
}

QString spreadsheetWithoutProgramText(const QString &path) {
  return joinLines({QStringLiteral("No spreadsheet program was found to show the table."), QString(),
                    QStringLiteral("The table was written to:"), QString(), QDir::toNativeSeparators(path)});
}

QString spreadsheetCutTextsText(const QString &path, int cutTexts) {
  const QString cells = formatNumber(cutTexts, QStringLiteral("#,##0")) +
                        (cutTexts == 1 ? QStringLiteral(" cell was") : QStringLiteral(" cells were"));
  return joinLines({QStringLiteral("A spreadsheet cell holds at most ") +
                        formatNumber(kXlsxMaxCellText, QStringLiteral("#,##0")) + QStringLiteral(" characters."),
                    QString(), cells + QStringLiteral(" cut to that length in:"), QString(),
                    QDir::toNativeSeparators(path)});
}

bool ShowExportedSpreadsheet(const QString &path, int rowsWritten, bool cutAtRowLimit, int cutTexts) {
  // A sheet whose long cells lost their ends would otherwise pass for the
  // whole table.
  if (cutTexts > 0) msgBox(spreadsheetCutTextsText(path, cutTexts), mb::OkOnly | mb::Exclamation);
  if (cutAtRowLimit) msgBox(spreadsheetRowLimitText(path, rowsWritten), mb::OkOnly | mb::Exclamation);
  const OfficeProgram office = LocateOfficeProgram(QStringLiteral("EXCEL.EXE"));
  if (office.found && startProgram(office.program, office.arguments + QStringList{QFileInfo(path).absoluteFilePath()}))
    return true;
  msgBox(spreadsheetWithoutProgramText(path), mb::OkOnly | mb::Information);
  return false;
}

void OpenLinkedFile(const QString &path, bool textsInEditor) {
  if (!QFileInfo::exists(path)) return ShowCannotLocate(path, CannotLocateForm::Brief);
  if (textsInEditor && endsWithAny(path.toUpper(), {".RTF", ".TXT", ".LST", ".ASC"})) {
    EditInTextEditor(path);
    return;
  }
  if (OpenByExtension(path) == 0) openWithDesktop(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

namespace {
// A name whose bytes no encoding holds comes back as another name, so a
// program started with it would open another file, or none: said, and
// nothing starts.
bool refusedUnreachableName(const QString &path) {
  const QFileInfo entry(path);
  if (nameReachesItsEntry(entry.absolutePath(), entry.fileName())) return false;
  msgBox(unreachableNameText(entry.fileName()), mb::OkOnly | mb::Exclamation);
  return true;
}

// A name relative to the current folder is that folder's file; handed on
// whole, a name beginning with "-" is never a program's switch.
QString fileAsHanded(const QString &path) {
  if (path.isEmpty() || QDir::isAbsolutePath(path) || hasWindowsDriveForm(path)) return path;
  const QString here = QDir::current().filePath(path);
  const bool switchLike = path.startsWith(QLatin1Char('-'));
  return switchLike || QFileInfo::exists(here) || QFileInfo(here).isSymLink() ? here : path;
}
}  // namespace

bool RunWordProcessor(const QString &path) { return RunSuiteProgram(kWordProcessor, path); }
bool EditInTextEditor(const QString &path) { return RunSuiteProgram(kTextEditor, path); }

int OpenByExtension(const QString &named) {
  const QString path = fileAsHanded(named);
  if (refusedUnreachableName(path)) return 1;
  const QString p = path.toUpper();
  if (p.endsWith(QLatin1String(".RTF"))) {
    RunWordProcessor(path);
    return 1;
  }
  if (p.endsWith(QLatin1String(".PDF"))) {
    RunSuiteProgram(setting("PdfProgram"), path);
    return 1;
  }
  const QString own = setting("OwnExtension").trimmed().toUpper();
  if (!own.isEmpty() && p.endsWith(QLatin1Char('.') + own)) {
    RunSuiteProgram(setting("OwnProgram"), path);
    return 1;
  }
  if (startTableOrSound(p, path)) return 1;
  if (isImage(p)) {
    RunSuiteProgram(kImageViewer, path);
    return 1;
  }
  if (endsWithAny(p, {".DOC", ".DOCX"})) {
    StartOfficeProgram(QStringLiteral("WINWORD.EXE"), path);
    return 1;
  }
  if (endsWithAny(p, {".PPT", ".PPTX"}))
    return askThenStartOffice(QStringLiteral("File has the extension .PPT(X)."),
                              QStringLiteral("Load it with Microsoft Powerpoint ?"), QStringLiteral("POWERPNT.EXE"),
                              path);
  if (const std::optional<int> office = askForOtherOfficeProgram(p, path)) return *office;
  if (endsWithAny(p, {".HTM", ".HTML", ".XHTML", ".ASP", ".PHP", ".CGI"})) {
    RunSuiteProgram(setting("HtmlProgram"), path);
    return 1;
  }
  return 0;
}

namespace {
// The secondary text window on the file, modally; always handled.
int showInTextWindow(const QString &path) {
  Host &host = Host::current();
  host.SelectedFileName = path;
  if (!ConfirmLargeFileView(path)) return 1;
  host.setValue(QStringLiteral("TextWindowFile"), path);
  host.setValue(QStringLiteral("TextWindowMode"), 0);
  host.showTextWindow();
  return 1;
}
}  // namespace

int OpenByExtension(const QString &named, int mode) {
  const QString path = fileAsHanded(named);
  if (refusedUnreachableName(path)) return 1;
  const QString p = path.toUpper();
  const bool customViewer = Host::current().setting(QStringLiteral("UseCustomViewer"), 0).toInt() == 1;
  auto viewHere = [&] { return customViewer && mode != 1 ? 0 : showInTextWindow(path); };
  if (p.endsWith(QLatin1String(".RTF"))) return viewHere();
  if (p.endsWith(QLatin1String(".PDF"))) {
    RunSuiteProgram(setting("PdfProgram"), path);
    return 1;
  }
  if (startTableOrSound(p, path)) return 1;
  if (isImage(p)) {
    RunUnavailableProgram();
    return 1;
  }
  if (endsWithAny(p, {".DOC", ".DOCX"})) {
    if (Host::current().setting(QStringLiteral("AskForWordProgram"), 0).toInt() != 1) return viewHere();
    const QStringList lines = {QStringLiteral("File has the extension .DOC(X)."), QString(),
                               QStringLiteral("Load it with Microsoft Word ?"),
                               ownOfficeQuestions()
                                   ? QString()
                                   : QStringLiteral("(otherwise the internal file viewer will be used)")};
    const int answer = msgBox(joinLines(lines),
                              // Enter at once keeps to the viewer: no outside program unasked.
                              mb::YesNoCancel | mb::Question | mb::DefaultButton2);
    if (answer == mb::Cancel) return -1;
    if (answer == mb::Yes) {
      StartOfficeProgram(QStringLiteral("WINWORD.EXE"), path);
      return 1;
    }
    return showInTextWindow(path);
  }
  if (endsWithAny(p, {".PPT", ".PPTX", ".PPS"}))
    return askThenStartOffice(QStringLiteral("File has the extension .PPT(X)."),
                              QStringLiteral("Load it with Microsoft Powerpoint ?"), QStringLiteral("POWERPNT.EXE"),
                              path);
  if (const std::optional<int> office = askForOtherOfficeProgram(p, path)) return *office;
  if (endsWithAny(p, {".HTM", ".HTML", ".XHTML", ".ASP", ".PHP", ".CGI"})) {
    const QString full = QDir::isAbsolutePath(path) ? path : QDir::current().filePath(path);
    RunSuiteProgram(setting("HtmlProgram"), full);
    return 1;
  }
  return viewHere();
}

FileKind FileKindFromExtension(const QString &extension) {
  struct Row {
    std::initializer_list<const char *> extensions;
    int code;
    const char *description;
  };
  static const Row rows[] = {
      {{".RTF"}, 2, "Rich Text Format"},
      {{".LST"}, 3, "List file"},
      {{".DOC", ".DOCX"}, 4, "Word"},
      {{".XLS", ".XLSX"}, 5, "Excel"},
      {{".PPT", ".PPTX"}, 6, "PowerPoint"},
      {{".PUB"}, 7, "Publisher"},
      {{".MDB", ".ACCDB"}, 8, "Access"},
      {{".JPG", ".JPEG", ".BMP", ".PNG", ".GIF", ".TIF", ".TIFF", ".ICO"}, 9, "Image"},
      {{".PDF"}, 10, "PDF file"},
      {{".EXE"}, 11, "Program"},
      {{".MP3", ".WAV"}, 12, "Audio"},
      {{".MP4", ".MPG", ".MPEG", ".FLV"}, 13, "Video"},
      {{".ZIP"}, 14, "ZIP file"},
      {{".HTM", ".HTML", ".XHTML"}, 15, "Internet"},
      {{".INI"}, 16, "Initialisation"},
      {{".DIC"}, 17, "Dictionary"},
      {{".IBX"}, 18, "Email inbox"},
      {{".OBX"}, 19, "Email outbox"},
      {{".TXT"}, 21, "Text file"},
      {{".ASC"}, 21, "ASCII file"},
  };
  const QString e = extension.toUpper();
  for (const Row &r : rows)
    for (const char *x : r.extensions)
      if (e == QLatin1String(x)) return {r.code, QString::fromLatin1(r.description)};
  return {1, QStringLiteral("Unidentified")};
}

QString GetWindowsFolder() { return QString(); }

QString GetFontsFolder() {
  const QString fonts = QStandardPaths::writableLocation(QStandardPaths::FontsLocation);
  return fonts.isEmpty() ? QStringLiteral("/") : QDir::cleanPath(fonts) + QLatin1Char('/');
}

void ReadSystemFolders() {
  Host &host = Host::current();
  auto withSlash = [](const QString &f) {
    return f.isEmpty() || f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/');
  };
  host.setValue(QStringLiteral("ProgramFilesFolder"), withSlash(QFileInfo(suiteRoot()).path()));
  host.setValue(QStringLiteral("WindowsFolder"), GetWindowsFolder());
  host.setValue(QStringLiteral("SystemFolder"), QString());
  host.setValue(QStringLiteral("FontsFolder"), GetFontsFolder());
  host.setValue(QStringLiteral("DocumentsFolder"),
                withSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
  host.setValue(QStringLiteral("DownloadsFolder"),
                withSlash(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)));
  host.setValue(QStringLiteral("DesktopFolder"),
                withSlash(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)));
}

QString CutAtNull(const QString &text) {
  const qsizetype nul = text.indexOf(QChar(u'\0'));
  return nul < 0 ? text : text.left(nul);
}

bool RunMediaPlayer(const QString &file) {
  const ProgramLocation player = locateSuiteProgram(kSoundPlayer);
  if (player.found) {
    // A full path, so that a name beginning with "-" is never a switch.
    if (startProgram(player.path, {QFileInfo(file).absoluteFilePath()})) return true;
    ShowCannotLocate(player.path);
    return false;
  }
  if (openWithDesktop(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()))) return true;
  ShowCannotLocate(player.path);
  return false;
}

}  // namespace vh
