#include "xml_viewer/viewer/xml_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "common/platform/system/positional_settings.h"

namespace vh::xml {

namespace {
// The first line of every log this program writes: a log with another
// first line is the user's and is left alone.
const QString kLogHeader = QStringLiteral("VH_Tagscope parse log");
}  // namespace

XmlFile readXmlFile(const QString &path) {
  const auto unread = [](const QString &why) {
    XmlFile none;
    none.readError = why;
    none.table = std::make_shared<NodeTable>();
    return none;
  };
  QFile file(path);
  if (const QString why = openXmlFile(file); !why.isEmpty()) return unread(why);
  XmlFile f;
  // A UTF-8 file is decoded and parsed piece by piece from the disk: its
  // bytes held whole beside the text would cost half as much again as
  // the text itself.
  // A read that fails part way would show a text cut short as the whole
  // file, and a save from the pane would put it over the file.
  const auto readFailed = [&file] { return file.error() != QFileDevice::NoError; };
  std::optional<DecodedXml> streamed = decodeUtf8Stream(file);
  if (readFailed()) return unread(file.errorString());
  if (streamed && file.seek(0)) {
    f.decoded = std::move(*streamed);
    f.table = std::make_shared<NodeTable>(NodeTable::parse(f.decoded.text, file));
  } else {
    file.seek(0);
    const QByteArray bytes = file.readAll();
    if (readFailed()) return unread(file.errorString());
    f.decoded = decodeXml(bytes);
    f.table = std::make_shared<NodeTable>(NodeTable::parse(f.decoded.text, f.decoded.parseBytes ? &bytes : nullptr));
  }
  file.close();
  f.paneAlters = paneAltersText(f.decoded.text, f.decoded.format.lineEnds);
  f.positions = PanePositions(f.decoded.text);
  return f;
}

QString openXmlFile(QFile &file) {
  // A pipe would keep the program waiting on opening, a device would give
  // bytes without end: only a plain file is read.
  if (const QFileInfo info(file.fileName()); info.exists() && !info.isFile())
    return info.isDir() ? QStringLiteral("It is a folder, not a file.")
                        : QStringLiteral("It is not a plain file (a device or a pipe), so it is not read.");
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  if (file.size() > kMaxXmlFileBytes)
    return QStringLiteral("The file is larger than %1 MB.").arg(kMaxXmlFileBytes / (1024 * 1024));
  return QString();
}

QString xmlVersionInfo(const QString &text) {
  if (!text.contains(QLatin1String("<?xml"))) return QString();
  const qsizetype open = text.indexOf(QLatin1String("<?"));
  const qsizetype close = text.indexOf(QLatin1String("?>"), open + 2);
  if (open < 0 || close < 0) return QString();
  return text.mid(open + 2, close - open - 2);
}

QString parseErrorText(const QString &path, const ParseError &error) {
  return QStringLiteral("The XML file could not be read whole:\r\n\r\n%1\r\n\r\n%2\r\n\r\nLine %3, column %4.\r\n\r\n"
                        "The elements read up to there are shown.")
      .arg(path, error.message)
      .arg(error.line)
      .arg(error.column);
}

namespace {
enum class LogName { Free, Ours, Others };
// What stands at the log's name: nothing, a log of this program's, or a
// file (or a folder, a link, a file it cannot read) of someone else's.
LogName whatStandsAt(const QString &log) {
  const QFileInfo info(log);
  if (!info.exists() && !info.isSymLink()) return LogName::Free;
  QFile old(log);
  if (!info.isFile() || !old.open(QIODevice::ReadOnly)) return LogName::Others;
  return old.readLine().startsWith(kLogHeader.toUtf8()) ? LogName::Ours : LogName::Others;
}
}  // namespace

bool updateParseLog(const QString &folder, const QString &path, const ParseError &error, QString *reason) {
  const QString log = folder + QLatin1Char('/') + QLatin1String(kParseLogName);
  const LogName there = whatStandsAt(log);
  if (!error.isError()) {
    if (there == LogName::Ours) QFile::remove(log);
    return true;
  }
  // The folder is the user's: a file of that name that is not a log of
  // this program is kept as it is, and the log goes unwritten.
  if (there == LogName::Others) {
    if (reason) *reason = QStringLiteral("a file of that name, not written by this program, is there: ") + log;
    return false;
  }
  const QString text = kLogHeader + QStringLiteral("\r\n\r\nFile: %1\r\nRead: %2\r\n\r\nError: %3\r\nLine: %4\r\nColumn: %5\r\n")
                                        .arg(path, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                             error.message)
                                        .arg(error.line)
                                        .arg(error.column);
  return writeWholeFile(log, text.toUtf8(), reason);
}

QString nodeSection(const XmlFile &file, int node) {
  if (!file.table || node < 0 || node >= file.table->count()) return QString();
  const qint64 start = file.table->start(node);
  return file.decoded.text.mid(start, file.table->end(node) - start);
}

}  // namespace vh::xml
