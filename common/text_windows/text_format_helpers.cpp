#include "common/text_windows/text_format_helpers.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <cmath>
#include <optional>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"

namespace vh {

int TextFormatFromExtension(const QString &fileName, int mode, TextFormatVariant variant) {
  const QString name = fileName.toUpper();
  const auto tail = [&name](qsizetype n) { return name.right(n); };
  if (tail(3) == QLatin1String("RTF")) return textformat::Rtf;
  static const QStringList sourceEndings = {"FRM", "BAS", "VBP", "CLS"};
  static const QStringList plainEndings = {"TXT", "LST", "ASC", "LOG", "SOF", "CFL", "BKS", "TPL", "VAV", "GTL"};
  // The text tool's strict question knows only texts it edits as they are.
  if (variant == TextFormatVariant::AlsoProgramSources && mode == 1)
    return plainEndings.contains(tail(3)) || sourceEndings.contains(tail(3)) ? textformat::Plain : textformat::NotText;
  if (tail(3) == QLatin1String("HTM") || tail(4) == QLatin1String("HTML") || tail(6) == QLatin1String(".XHTML"))
    return textformat::Html;
  if (tail(3) == QLatin1String("DOC")) return textformat::Doc;
  if (tail(3) == QLatin1String("XML")) return textformat::Xml;
  if (tail(3) == QLatin1String("CSS")) return textformat::Css;
  if (tail(3) == QLatin1String("PDF")) return textformat::Pdf;
  if (tail(4) == QLatin1String("DOCX")) return textformat::Docx;
  if (tail(4) == QLatin1String("XLSX")) return textformat::Xlsx;
  if (mode != 1) return textformat::Plain;

  static const QStringList formEndings = {"FRM", "VBP"};
  if (plainEndings.contains(tail(3))) return textformat::Plain;
  if (variant == TextFormatVariant::AlsoFormFiles && formEndings.contains(tail(3))) return textformat::Plain;
  return textformat::NotText;
}

QString MapDriveFolderForm(const QString &path, bool forFiles) {
  if (path.isEmpty()) return path;
  const QString native = path.startsWith(QLatin1Char('/')) ? path : nativeListPath(path);
  const QFileInfo info(native);
  if (forFiles ? info.isFile() : info.isDir()) return native;

  if (const std::optional<DrivePathParts> mirror = splitDriveFolderForm(native)) {
    if (const std::optional<Drive> d = driveForLetter(mirror->letter)) return joinDrivePath(d->root, mirror->rest);
    return path;
  }
  if (const std::optional<DrivePathParts> part = splitDrivePath(native)) {
    if (const std::optional<Drive> c = driveForLetter(QLatin1Char('C'))) return driveFolderPath(*c, part->letter, part->rest);
  }
  return path;
}

bool OpenCommandPrompt(const QString &folder) {
  QString program = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
  QStringList arguments;
  if (program.isEmpty()) {
    // $TERMINAL may carry its own switches.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("TERMINAL"));
    if (!command.isEmpty()) {
      program = QStandardPaths::findExecutable(command.takeFirst());
      arguments = command;
    }
  }
  if (program.isEmpty()) {
    ShowCannotLocate(QStringLiteral("x-terminal-emulator"));
    return false;
  }
  // The terminal opens in the folder it is started in; the program's own
  // current folder is put back at once.
  const QString saved = QDir::currentPath();
  const bool moved = !folder.isEmpty() && QDir::setCurrent(folder);
  const bool started = startProgram(program, arguments);
  if (moved) QDir::setCurrent(saved);
  return started;
}

bool IsDirectory(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

QString StripNulls(const QString &text) {
  const qsizetype nul = text.indexOf(QChar(0));
  return nul < 0 ? text : text.left(nul);
}

bool FolderExists(const QString &path) {
  if (IsDirectory(path)) return true;
  const QWidget *active = QApplication::activeWindow();
  msgBox(QStringLiteral("The folder '") + path + QStringLiteral("' doesn't exist!"), mb::OkOnly | mb::Critical,
         active ? active->windowTitle() : QString());
  return false;
}

void SetDigitsOnly(QLineEdit *field) {
  if (!field) return;
  static const QRegularExpression digits(QStringLiteral("[0-9]*"));
  field->setValidator(new QRegularExpressionValidator(digits, field));
}

bool IsInvalidDecimal(QLineEdit *field) {
  if (!field) return true;
  bool ok = false;
  field->text().trimmed().toDouble(&ok);
  if (ok) return false;
  msgBox(QStringLiteral("Please, specify a value that can be converted to the Decimal data type."),
         mb::OkOnly | mb::Exclamation, field->window()->windowTitle());
  return true;
}

double MeasureTextToNumber(const QString &text) {
  QString t = text;
  const qsizetype comma = t.indexOf(QLatin1Char(','));
  if (comma >= 0) t[comma] = QLatin1Char('.');
  static const QRegularExpression number(
      QStringLiteral("^[ \\t]*([+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?)"));
  const QRegularExpressionMatch m = number.match(t);
  if (!m.hasMatch()) return 0;
  return m.captured(1).toDouble();
}

namespace {
int pageUnits() { return Host::current().value(QStringLiteral("PageUnits"), 1).toInt(); }
}  // namespace

int DlgString2Twips(const QString &text) {
  double perUnit = 0;
  switch (pageUnits()) {
    case 1: perUnit = 1440; break;
    case 2: perUnit = 567; break;
    default:
      msgBox(QStringLiteral("Internal Error in DlgString2Twips()"));
      return 0;
  }
  // std::rint rounds halves to the even neighbour in the default mode.
  return int(std::rint(MeasureTextToNumber(text) * perUnit));
}

QString Twips2DlgString(double twips) {
  double perUnit = 0;
  switch (pageUnits()) {
    case 1: perUnit = 1440; break;
    case 2: perUnit = 567; break;
    default:
      msgBox(QStringLiteral("Internal Error in Twips2DlgString()"));
      return QString();
  }
  return formatNumber((twips + 0.0005) / perUnit, QStringLiteral("###0.00"));
}

}  // namespace vh

namespace vh {
void OpenFolderInFileManager(const QString &folder) {
  const QString target = IsDirectory(folder) ? folder : QDir::currentPath();
  openWithDesktop(QUrl::fromLocalFile(target));
}
}  // namespace vh
