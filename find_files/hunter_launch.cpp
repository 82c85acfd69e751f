#include "find_files/hunter_launch.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/suite_paths.h"
#include "find_files/hunter_settings.h"

namespace vh::hunter {

namespace {

QString upperExtension(const QString &path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QString() : name.mid(dot).toUpper();
}

bool oneOf(const QString &ext, std::initializer_list<const char *> list) {
  for (const char *e : list)
    if (ext == QLatin1String(e)) return true;
  return false;
}

QString officeExeFor(const QString &ext) {
  if (oneOf(ext, {".DOC", ".DOCX"})) return QStringLiteral("WINWORD.EXE");
  if (oneOf(ext, {".PPT", ".PPTX"})) return QStringLiteral("POWERPNT.EXE");
  if (ext == QLatin1String(".PUB")) return QStringLiteral("MSPUB.EXE");
  if (oneOf(ext, {".MDB", ".ACCDB"})) return QStringLiteral("MSACCESS.EXE");
  if (oneOf(ext, {".XLS", ".XLSX"})) return QStringLiteral("EXCEL.EXE");
  return QString();
}

}  // namespace

ViewRoute viewRouteFor(const QString &path) {
  const QString ext = upperExtension(path);
  if (ext.isEmpty()) return ViewRoute::Nothing;
  if (oneOf(ext, {".LNK", ".URL", ".PBK"})) return ViewRoute::Desktop;
  if (oneOf(ext, {".PPT", ".PPTX", ".PUB", ".XLS", ".XLSX", ".MDB", ".ACCDB", ".DOC", ".DOCX"})) return ViewRoute::Office;
  if (oneOf(ext, {".EXE", ".COM", ".BAT"})) return ViewRoute::ItsOwnProgram;
  if (oneOf(ext, {".WAV", ".MP3"})) return ViewRoute::SoundPlayer;
  if (ext == QLatin1String(".DBF")) return ViewRoute::DatabaseEditor;
  if (oneOf(ext, {".JPG", ".JPEG", ".PNG", ".BMP", ".GIF", ".TIF"})) return ViewRoute::ImageViewer;
  if (ext == QLatin1String(".RTF")) return ViewRoute::WordProcessor;
  if (ext == QLatin1String(".PDF")) return ViewRoute::PdfProgram;
  if (oneOf(ext, {".FLV", ".MP4", ".MPG", ".MPEG", ".VOB", ".MOD", ".WMV", ".AVI", ".MOV"})) return ViewRoute::VideoProgram;
  if (oneOf(ext, {".TXT", ".LST", ".ASC"})) return ViewRoute::TextEditor;
  if (oneOf(ext, {".HTM", ".HTML", ".XHTML", ".ASP", ".PHP", ".CGI"})) return ViewRoute::Browser;
  return ViewRoute::Office;
}

void OpenWithOfficeProgram(const QString &path) {
  const QString ext = upperExtension(path);
  if (ext.isEmpty()) return;
  const QString exe = officeExeFor(ext);
  if (exe.isEmpty()) {
    RunTextEditor(path);
    return;
  }
  StartOfficeProgram(exe, path);
}

void LoadFileByType(const QString &path, const HunterSettings &settings) {
  if (path.isEmpty()) return;
  const QString before = QDir::currentPath();
  switch (viewRouteFor(path)) {
    case ViewRoute::Nothing: break;
    case ViewRoute::Desktop: openWithDesktop(QUrl::fromLocalFile(path)); break;
    case ViewRoute::Office: OpenWithOfficeProgram(path); break;
    case ViewRoute::ItsOwnProgram: startProgramOrTell({path, {}, QString()}); break;
    case ViewRoute::SoundPlayer: RunSuiteProgram(suiteProgramPath(QStringLiteral("ToneCue")), path); break;
    case ViewRoute::DatabaseEditor: RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Vault")), path); break;
    case ViewRoute::ImageViewer: RunSuiteProgram(suiteProgramPath(QStringLiteral("PixelGlance")), path); break;
    case ViewRoute::WordProcessor: RunWordProcessor(path); break;
    case ViewRoute::PdfProgram: startUserProgramWith(settings.text(line::PdfViewer), path); break;
    case ViewRoute::VideoProgram: startUserProgramWith(settings.text(line::VideoViewer), path); break;
    case ViewRoute::TextEditor: RunTextEditor(path); break;
    case ViewRoute::Browser: RunSuiteProgram(settings.text(line::YourBrowser), path); break;
  }
  QDir::setCurrent(before);
}

void RunSmallExplorerOnPath(const QString &path) {
  const QFileInfo info(path);
  Host::current().runSmallExplorer(info.isDir() ? path : info.absolutePath());
}

}  // namespace vh::hunter
