#include "word_processor/core/launch_by_type.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "common/core/date_stamp_window.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/core/control_helpers.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {
constexpr int kDefaultFileFolderLine = 899, kGraphicsProgramLine = 900, kGraphicsMarkerLine = 901;
}

namespace {

const QString kDatabaseProgram = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Vault\\VH_Vault.exe");
const QString kTextFinder = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Seeker\\VH_Seeker.exe");
const QString kFileFinder = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Hunter\\VH_Hunter.exe");
const QString kFileManager = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Shelver\\VH_Shelver.exe");
const QString kSoundPlayer = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Shelver\\ToneCue\\ToneCue.exe");
const QString kPdfViewerProgram = QStringLiteral("C:\\Drive_G\\Varnholt\\Folio_Lens\\Folio_Lens.exe");

std::function<void(const QString &)> &pdfViewer() {
  static std::function<void(const QString &)> viewer;
  return viewer;
}

bool endsWithOneOf(const QString &upper, std::initializer_list<const char *> endings) {
  for (const char *e : endings)
    if (upper.endsWith(QLatin1String(e))) return true;
  return false;
}

int askOffice(const QString &first, const QString &second, const QString &tail) {
  return msgBox(first + QStringLiteral("\r\n") + second + tail, mb::YesNoCancel | mb::Question,
                QString::fromLatin1(kProgramTitle));
}

}  // namespace

bool RunDatabaseProgram(const QString &path) { return RunSuiteProgram(kDatabaseProgram, path); }

void setPdfViewer(std::function<void(const QString &path)> viewer) { pdfViewer() = std::move(viewer); }

void RunPdfViewer(const QString &path) {
  // Without a file there is nothing for the program's own PDF window to
  // show: the suite's viewer starts empty, or the launcher names it.
  if (path.isEmpty()) RunSuiteProgram(kPdfViewerProgram);
  else if (pdfViewer()) pdfViewer()(path);
  else ShowOptionUnavailable();
}

bool RunTextFinder(const QString &folder) { return RunSuiteProgram(kTextFinder, folder, QStringLiteral("IsDir")); }
bool RunFileFinder(const QString &folder) { return RunSuiteProgram(kFileFinder, folder, QStringLiteral("IsDir")); }
bool RunFileManager(const QString &folder) { return RunSuiteProgram(kFileManager, folder, QStringLiteral("IsDir")); }
// The program's host starts it (its launcher names it where it is not
// installed), so every command reaching it does the same.
void RunSmallExplorer(const QString &folder) { Host::current().runSmallExplorer(folder); }
void OpenSmallExplorer(const QString &folder) { RunSmallExplorer(folder); }
void RunImageViewer(const QString &) { ShowOptionUnavailable(); }
void RunUnavailableProgram(const QString &) { ShowOptionUnavailable(); }

bool IsImageFileName(QString name) {
  QApplication::restoreOverrideCursor();
  if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"'))) name = name.mid(1, name.size() - 2);
  return endsWithOneOf(name.toUpper(), {".JPG", ".JPEG", ".BMP", ".GIF", ".TIF", ".PNG", ".ICO"});
}

QString InDefaultFileFolder(const QString &name) {
  if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return name;
  ScribeSettings &s = G().settings;
  QString folder = s.text(kDefaultFileFolderLine);
  if (folder.isEmpty()) return name;
  if (!folder.endsWith(QLatin1Char('/'))) {
    folder += QLatin1Char('/');
    s.set(kDefaultFileFolderLine, folder);
  }
  return folder + name;
}

QString LinkWithDefaultImageFolder(QString link) {
  // A comment line's marker stands in front of the name, not in it.
  const QString marker = G().settings.text(line::CommentMarker);
  if (!marker.isEmpty() && link.startsWith(marker)) link = link.mid(marker.size()).trimmed();
  if (link.contains(QLatin1String("://")) || link.startsWith(QLatin1String("www."), Qt::CaseInsensitive) ||
      !IsImageFileName(link))
    return link;
  return InDefaultFileFolder(link);
}

void OpenGraphicsFileAtLine(const QString &text, int caret) {
  caret = std::clamp(caret, 0, int(text.size()));
  // The line's start: the line feed before the caret, at most 256
  // characters back, or the text's start.
  int start = -1;
  for (int i = caret - 1; i >= 0 && i >= caret - 256; --i) {
    if (text.at(i) == QLatin1Char('\n')) {
      start = i + 1;
      break;
    }
  }
  if (start < 0) {
    if (caret > 256) return;
    start = 0;
  }
  const ScribeSettings &s = G().settings;
  qsizetype stop = text.indexOf(QLatin1Char('\n'), start);
  if (stop < 0) stop = text.size();
  QString name = text.mid(start, stop - start);
  name.remove(QLatin1Char('\r'));
  const QString marker = s.text(kGraphicsMarkerLine);
  if (!marker.isEmpty() && name.startsWith(marker)) name = name.mid(marker.size());
  name = name.trimmed();
  if (!name.isEmpty()) name = InDefaultFileFolder(name);
  const QString program = s.text(kGraphicsProgramLine);
  if (program.isEmpty() || !QFileInfo::exists(program)) {
    ReportMissingFile(program);
    return;
  }
  if (name.isEmpty() || !QFileInfo::exists(name)) {
    ReportMissingFile(name);
    return;
  }
  if (endsWithOneOf(name.toLower(), {".jpg", ".png", ".gif", ".bmp", ".ico"}))
    RunSuiteProgram(program, name);
  else
    OpenByExtension(name);
}

int AskOpenWithWord() {
  return askOffice(QStringLiteral("File has the extension .DOC(X)."), QStringLiteral("Load it with Microsoft Word ?"),
                   QStringLiteral("\r\n\r\n(otherwise the internal file viewer will be used)\r\n"));
}
int AskOpenWithExcel() {
  return askOffice(QStringLiteral("File has the extension .XLS(X)."), QStringLiteral("Load it with Microsoft Excel ?"),
                   QStringLiteral("\r\n\r\n"));
}
int AskOpenWithPowerPoint() {
  return askOffice(QStringLiteral("File has the extension .PPT(X)."),
                   QStringLiteral("Load it with Microsoft Powerpoint ?"), QStringLiteral("\r\n\r\n"));
}
int AskOpenWithPublisher() {
  return askOffice(QStringLiteral("File has the extension .PUB."), QStringLiteral("Load it with Microsoft Publisher ?"),
                   QStringLiteral("\r\n\r\n"));
}
int AskOpenWithAccess() {
  return askOffice(QStringLiteral("File has the extension .MDB / .ACCDB."),
                   QStringLiteral("Load it with Microsoft Access ?"), QStringLiteral("\r\n\r\n"));
}

void ViewFileByType(const QString &path) {
  const QString lower = path.right(4).toLower();
  // Shortcuts and addresses go to the desktop, which knows what they name.
  if (lower == QLatin1String(".lnk") || lower == QLatin1String(".url") || lower == QLatin1String(".pbk")) {
    if (!openWithDesktop(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()))) ShowCannotLocate(path);
    return;
  }
  const QString upper = path.toUpper();
  if (endsWithOneOf(upper, {".JPG", ".JPEG", ".GIF", ".TIF", ".BMP", ".ICO", ".PNG"})) return RunImageViewer(path);
  if (upper.endsWith(QLatin1String(".DBF"))) {
    RunDatabaseProgram(path);
    return;
  }
  if (endsWithOneOf(upper, {".RTF", ".TXT", ".LST", ".ASC"})) {
    RunTextEditor(path);
    return;
  }
  if (upper.endsWith(QLatin1String(".PDF"))) return RunPdfViewer(path);
  if (endsWithOneOf(upper, {".DOC", ".DOCX"})) {
    if (AskOpenWithWord() == mb::Yes) StartOfficeProgram(QStringLiteral("WINWORD.EXE"), path);
    return;
  }
  if (endsWithOneOf(upper, {".PPT", ".PPTX"})) {
    if (AskOpenWithPowerPoint() == mb::Yes) StartOfficeProgram(QStringLiteral("POWERPNT.EXE"), path);
    return;
  }
  if (upper.endsWith(QLatin1String(".PUB"))) {
    if (AskOpenWithPublisher() == mb::Yes) StartOfficeProgram(QStringLiteral("MSPUB.EXE"), path);
    return;
  }
  if (endsWithOneOf(upper, {".XLS", ".XLSX"})) {
    if (AskOpenWithExcel() == mb::Yes) StartOfficeProgram(QStringLiteral("EXCEL.EXE"), path);
    return;
  }
  if (endsWithOneOf(upper, {".MDB", ".ACCDB"})) {
    if (AskOpenWithAccess() == mb::Yes) StartOfficeProgram(QStringLiteral("MSACCESS.EXE"), path);
    return;
  }
  if (endsWithOneOf(upper, {".HTM", ".HTML", ".XHTML", ".ASP", ".PHP", ".CGI"})) {
    const int answer = msgBox(QStringLiteral("Load this file with internet browser ?\r\n\r\n") + path +
                                  QStringLiteral("\r\n\r\n\"No\" = View as plain text"),
                              mb::YesNoCancel | mb::Question, QString::fromLatin1(kProgramTitle));
    if (answer == mb::Yes) RunBrowser(path);
    if (answer == mb::No) RunTextEditor(path);
    return;
  }
  if (endsWithOneOf(upper, {".WAV", ".MP3"})) {
    RunSuiteProgram(kSoundPlayer, path);
    return;
  }
  if (upper.endsWith(QLatin1String(".EXE"))) {
    // Started by its full path with no arguments, never through a shell.
    QApplication::processEvents();
    startProgramOrTell({QFileInfo(path).absoluteFilePath(), {}, QFileInfo(path).absolutePath()});
    return;
  }
  if (endsWithOneOf(upper, {".MPG", ".MP4", ".MPEG", ".WMV", ".FLV", ".AVI"})) {
    msgBox(QStringLiteral("View mode not possible (file not a text). "), mb::OkOnly | mb::Exclamation);
    return;
  }
  RunTextEditor(path);
}

void RunBrowser(const QString &address) {
  ScribeSettings &s = G().settings;
  SetDialogStatus(0);
  // Without a browser that exists the program-locations window asks for
  // one; only an accepted path starts it.
  // The browser as this machine finds it: never a namesake in the current
  // folder.
  if (!userProgramPath(s.text(line::BrowserProgram)).isEmpty())
    SetDialogStatus(1);
  else if (G().frame && G().frame->ShowProgramLocations(2))
    SetDialogStatus(1);
  if (DialogStatus() != 1) return;
  SetDialogStatus(0);
  const QString browser = s.text(line::BrowserProgram);
  if (address.isEmpty()) RunSuiteProgram(browser);
  else RunProgramWithAddress(browser, address);
}

void RunQuickCommand(const QString &folder, QWidget *caller) {
  if (!caller && G().frame) caller = G().frame->frameWidget();
  const qint64 index = G().settings.number(1096);
  const QString activeFolder = ActiveDocument() ? FolderOfActiveText() : QDir::currentPath();
  switch (index) {
    case 0:
      RunBrowser(QString());
      break;
    case 4:
      RunTextEditor();
      break;
    case 5:
      if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        SetDialogStatus(77);
        OpenSmallExplorer(folder);
      } else {
        OpenSmallExplorer(activeFolder);
      }
      break;
    case 6:
      ToggleDesktop();
      break;
    case 7:
      ExploreFolder(activeFolder);
      break;
    case 8:
      OpenWebmail();
      break;
    case 1:
      Host::current().showWebsiteList();
      break;
    case 2: {
      // The calendar shows the date forms; what it would write has no
      // text to go to from here.
      Host &h = Host::current();
      frmDateType::showModal(caller);
      h.DialogResult = 0;
      break;
    }
    case 3:
      // From the brief help, over whatever window asked for it.
      ShowTopicalNotes(1);
      break;
    default:
      break;
  }
}

}  // namespace vh::scribe
