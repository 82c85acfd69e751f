#include "xml_viewer/viewer/tagscope_global.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>

#include "common/platform/system/units.h"

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/vb_format.h"

namespace vh::xml {

int FileKindFromExtension(const QString &extension) {
  struct Kind {
    int code;
    const char *extensions;
  };
  static const Kind kinds[] = {
      {2, ".RTF"},
      {3, ".LST"},
      {4, ".DOC .DOCX"},
      {5, ".XLS .XLSX"},
      {6, ".PPT .PPTX"},
      {7, ".PUB"},
      {8, ".MDB .ACCDB"},
      {9, ".JPG .JPEG .BMP .PNG .GIF .TIFF .ICO"},
      {10, ".PDF"},
      {11, ".EXE"},
      {12, ".MP3 .WAV"},
      {13, ".MP4 .MPG .MPEG .FLV"},
      {14, ".ZIP"},
      {15, ".HTM .HTML"},
      {16, ".INI"},
      {17, ".TXT .ASC"},
      {18, ".XML"},
  };
  const QString upper = extension.toUpper();
  for (const Kind &k : kinds)
    if (QString::fromLatin1(k.extensions).split(QLatin1Char(' ')).contains(upper)) return k.code;
  return 1;
}

QStringList xmlFileInformationTexts(const QString &path, const QDateTime &now) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const QFileInfo info(path);
  const bool exists = !path.isEmpty() && info.isFile();
  return {slash >= 0 ? path.mid(slash + 1) : path,
          exists ? QLocale().toString(info.lastModified(), QLocale::ShortFormat) : QStringLiteral("Not yet saved!"),
          exists ? formatNumber(double(info.size()), QStringLiteral("###,###,###")) : QStringLiteral("0"),
          slash >= 0 ? path.left(slash + 1) : QDir::currentPath(),
          formatTime(now.time(), QStringLiteral("hh:mm:ss")),
          formatDate(now.date(), QStringLiteral("dddd, mmm d yyyy"))};
}

QString versionRowText(const QString &xmlVersionInfo) {
  return QStringLiteral("  ") + (xmlVersionInfo.isEmpty() ? QStringLiteral("( no version info available )") : xmlVersionInfo);
}

void ShowXmlFileInformation(const QString &path, const std::optional<QString> &xmlVersionInfo, QWidget *parent) {
  QStringList texts = xmlFileInformationTexts(path, QDateTime::currentDateTime());
  for (QString &t : texts) t.prepend(QStringLiteral("  "));
  ShortFormLayout layout;
  layout.nameAndFolderFirst = true;
  layout.captions = {QStringLiteral("File"),      QStringLiteral("Path"), QStringLiteral("Archived"),
                     QStringLiteral("File size"), QStringLiteral("Time"), QStringLiteral("Date")};
  if (xmlVersionInfo) layout.version = versionRowText(*xmlVersionInfo);
  layout.heightTwips = 3660;
  layout.minWidthTwips = 8985;
  layout.explorerButton = false;
  layout.moreInfoButton = false;
  ShowFileInformationTexts(texts, parent, layout);
}

bool refuseShownXmlFile(const QString &target, const QString &notSaved, QWidget *parent) {
  const QString shown = Host::current().value(QStringLiteral("ShownXmlFile")).toString();
  if (shown.isEmpty() || target.isEmpty() || !pathsReachOneFile(target, shown)) return false;
  msgBox(QStringLiteral("This file is the XML file being shown:\r\n\r\n") + target + QStringLiteral("\r\n\r\n") + notSaved +
             QStringLiteral(" was not saved: choose another name."),
         mb::OkOnly | mb::Exclamation, QString(), parent);
  return true;
}

void ReportFileError(const QString &path, bool deleting, const QString &errorDescription) {
  ReportSaveDeleteFailure(path, deleting, errorDescription, FailureWording::ReasonSentence);
}

QPushButton *addToolButton(QWidget *bar, const char *name, const char *tip, QStyle::StandardPixmap picture,
                           int leftTwips, int topTwips, std::function<void()> run) {
  auto *b = new QPushButton(bar);
  b->setObjectName(QString::fromLatin1(name));
  b->setToolTip(QString::fromLatin1(tip));
  b->setIcon(bar->style()->standardIcon(picture));
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoDefault(false);
  b->setGeometry(twipsToPixels(leftTwips), twipsToPixels(topTwips), twipsToPixels(460), twipsToPixels(400));
  QObject::connect(b, &QPushButton::clicked, b, std::move(run));
  return b;
}

bool RunTagscopeProgram(QString &programPath, const QString &argument, const QString &mode) {
  // No program named (no browser set yet) is no program to look for.
  if (programPath.trimmed().isEmpty()) return false;
  const ProgramLocation found = locateSuiteProgram(programPath);
  if (found.found) programPath = found.path;
  if (mode == QLatin1String("IsDir")) return RunSuiteProgram(programPath, argument, mode);
  LaunchOptions options;
  options.switchesAfterQuotedArgument = true;
  return RunSuiteProgram(programPath, argument, options);
}

namespace {
bool runNamed(const char *name) {
  QString path = suiteProgramPath(QString::fromLatin1(name));
  return RunTagscopeProgram(path);
}
}  // namespace

bool RunClipboardProgram() { return runNamed("VH_Snipwatch"); }
bool RunTextSearchProgram() { return runNamed("VH_Seeker"); }
bool RunFileSearchProgram() { return runNamed("VH_Hunter"); }

}  // namespace vh::xml
