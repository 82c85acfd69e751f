#include "common/platform/system/list_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <new>

#include "common/platform/system/not_a_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {

// Applies the options to one line; false when the line is left out.
bool keepLine(const QString &line, const ListFileOptions &options) {
  if (options.dropEmptyLines && line.isEmpty()) return false;
  if (options.skipComments && !options.commentIndicator.isEmpty() && line.startsWith(options.commentIndicator))
    return false;
  return true;
}

QString withheldKey(const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

QMutex withheldLock;
// What each withheld file looked like when it could not be read; a file
// that no longer looks so was removed or replaced and may be written again.
QHash<QString, FileStamp> &withheldFiles() {
  static QHash<QString, FileStamp> files;
  return files;
}

}  // namespace

FileStamp fileStampOf(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  return {true, info.isDir(), info.size(), info.lastModified()};
}

void withholdListFile(const QString &path) {
  if (path.isEmpty()) return;
  const FileStamp stamp = fileStampOf(path);
  if (!stamp.exists) return;
  QMutexLocker lock(&withheldLock);
  withheldFiles().insert(withheldKey(path), stamp);
}

bool isListFileWithheld(const QString &path) {
  if (path.isEmpty()) return false;
  QMutexLocker lock(&withheldLock);
  const QString key = withheldKey(path);
  const auto it = withheldFiles().constFind(key);
  if (it == withheldFiles().constEnd()) return false;
  if (fileStampOf(path) == *it) return true;
  withheldFiles().remove(key);
  return false;
}

QStringList splitListLines(const QByteArray &bytes, const ListFileOptions &options) {
  QStringList lines;
  forEachListLine(bytes, [&](QByteArrayView raw) {
    if (options.maxLines > 0 && lines.size() >= options.maxLines) return false;
    const QString line = decodeFileLine(raw);
    if (keepLine(line, options)) lines.append(line);
    return true;
  });
  return lines;
}

QStringList listFileComments(const QByteArray &bytes, const ListFileOptions &options) {
  ListFileOptions all = options;
  all.skipComments = false;
  QStringList comments;
  for (const QString &line : splitListLines(bytes, all))
    if (!all.commentIndicator.isEmpty() && line.startsWith(all.commentIndicator)) comments << line;
  return comments;
}

ListFileStatus readListFileBytes(const QString &path, QByteArray *bytes, QString *error) {
  return readListFileBytes(path, bytes, error, {});
}

ListFileStatus readListFileBytes(const QString &path, QByteArray *bytes, QString *error, const ListPartCheck &refuse) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) return ListFileStatus::Missing;
  QFile f(path);
  // A pipe blocks its reader until something writes into it, and a device
  // such as /dev/zero never ends: either would hang the window for good.
  if (!info.isFile()) {
    *error = notAFileReason(info);
    return ListFileStatus::ReadError;
  }
  if (!f.open(QIODevice::ReadOnly)) {
    *error = f.errorString();
    return ListFileStatus::ReadError;
  }
  bytes->clear();
  constexpr qint64 kPartBytes = qint64(1) << 20;
  try {
    for (qint64 offset = 0;;) {
      QByteArray part = f.read(kPartBytes);
      if (f.error() != QFileDevice::NoError) {
        bytes->clear();
        *error = f.errorString();
        return ListFileStatus::ReadError;
      }
      if (part.isEmpty()) break;
      if (refuse) {
        if (QString reason = refuse(part, offset); !reason.isEmpty()) {
          bytes->clear();
          *error = reason;
          return ListFileStatus::ReadError;
        }
      }
      // The room for the rest once the first part has passed, so a file
      // refused there never takes its size in memory.
      if (offset == 0 && part.size() == kPartBytes) bytes->reserve(qMax(f.size(), kPartBytes * 2));
      bytes->append(part);
      offset += part.size();
    }
  } catch (const std::bad_alloc &) {
    *bytes = QByteArray();
    *error = notEnoughMemoryReason();
    return ListFileStatus::ReadError;
  }
  return ListFileStatus::Ok;
}

bool wideListAsUtf8(QByteArray *bytes) {
  QByteArray text;
  if (!listBytesAsRead(*bytes, &text)) return false;
  *bytes = std::move(text);
  return true;
}

QString notEnoughMemoryReason() {
  return QStringLiteral("The file is too large: there is not enough memory to read it.");
}

ListFileContents readListFile(const QString &path, const ListFileOptions &options) {
  ListFileContents result;
  QByteArray bytes;
  result.status = readListFileBytes(path, &bytes, &result.error);
  // A list an editor saved in its "Unicode" form names the same items by
  // its characters; byte by byte its lines would be garbage, which a
  // window could write back over it.
  if (result.ok() && !wideListAsUtf8(&bytes)) {
    result.status = ListFileStatus::ReadError;
    result.error = wideListFileText();
  }
  // A file that could not be read is never written over by the lists that
  // failed to take it.
  if (result.status == ListFileStatus::ReadError) withholdListFile(path);
  if (result.ok()) result.lines = splitListLines(bytes, options);
  return result;
}

namespace {

// The lines joined as joinListLines joins them; when `broken` is given, a
// line holding a line break stops the join and is told there.
QByteArray joinLines(const QStringList &lines, qsizetype *broken) {
  qsizetype total = 0;
  for (const QString &line : lines) total += line.size() + 2;
  // Never null, even for no lines: an empty list is an empty file, and a
  // null array is what a save that refuses its lines gives.
  QByteArray out(0, Qt::Uninitialized);
  out.reserve(total);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (appendFileLine(out, lines[i]) && broken) {
      *broken = i;
      return {};
    }
    out.append("\r\n");
  }
  return out;
}

}  // namespace

namespace {
constexpr char16_t kListTabStandIn = 0xE009, kListCrStandIn = 0xE00D, kListLfStandIn = 0xE00A;
}

// QString::replace leaves a string that holds no such character shared.
QString listFieldText(QString field) {
  field.replace(QLatin1Char('\t'), QChar(kListTabStandIn));
  field.replace(QLatin1Char('\r'), QChar(kListCrStandIn));
  field.replace(QLatin1Char('\n'), QChar(kListLfStandIn));
  return field;
}

QString listFieldFromText(QString text) {
  text.replace(QChar(kListTabStandIn), QLatin1Char('\t'));
  text.replace(QChar(kListCrStandIn), QLatin1Char('\r'));
  text.replace(QChar(kListLfStandIn), QLatin1Char('\n'));
  return text;
}

QByteArray joinListLines(const QStringList &lines) { return joinLines(lines, nullptr); }

bool writeListFile(const QString &path, const QStringList &lines, QString *error) {
  qsizetype broken = -1;
  const QByteArray bytes = joinLines(lines, &broken);
  if (broken >= 0) {
    if (error) *error = QStringLiteral("Line %1 holds a line break.").arg(broken + 1);
    return false;
  }
  return writeListBytes(path, bytes, error);
}

bool writeListBytes(const QString &path, const QByteArray &bytes, QString *error) {
  if (isListFileWithheld(path)) {
    if (error) *error = withheldListFileReason(path);
    return false;
  }
  return writeWholeFile(path, bytes, error);
}

QString withheldListFileReason(const QString &path) {
  return QStringLiteral("This list could not be read when it was opened and is left as it is: ") +
         QDir::toNativeSeparators(path);
}

bool isListFileBytes(const QByteArray &bytes) { return !bytes.contains('\0'); }

ListFileStatus readListBytes(const QString &path, QByteArray *bytes, QString *error, const ListReadRules &rules) {
  const auto refuse = [&](const QString &reason) {
    bytes->clear();
    if (error) *error = reason;
    withholdListFile(path);
    return ListFileStatus::ReadError;
  };
  // The size is asked first, so a disk image chosen as a list is never read.
  if (const QFileInfo info(path); info.isFile() && info.size() >= rules.limit) return refuse(rules.tooLarge);
  ListFileStatus status = readListFileBytes(path, bytes, error);
  if (status == ListFileStatus::ReadError) withholdListFile(path);
  if (status != ListFileStatus::Ok) return status;
  if (!wideListAsUtf8(bytes)) return refuse(rules.notText);
  // A picture or other binary file chosen under "All files" reads as lines
  // of garbage, which a changed list would write back over it.
  if (!isListFileBytes(*bytes)) return refuse(rules.notAList);
  return status;
}

bool isWideTextFile(const QString &path) {
  QFile f(path);
  if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) return false;
  return startsWithWideMark(f.read(4));
}

QString wideListFileText() {
  return QStringLiteral("The list is saved as UTF-16 or UTF-32 (\"Unicode\") text, but its characters cannot be "
                        "read in the form its first bytes announce.");
}

bool listBytesAsRead(const QByteArray &bytes, QByteArray *text) {
  switch (wideFileAsUtf8(bytes, text)) {
    case WideFileForm::Converted: return true;
    case WideFileForm::Undecodable: return false;
    case WideFileForm::None: break;
  }
  *text = bytes;
  return true;
}

QString notAProgramListText(const QString &path) {
  if (isWideTextFile(path))
    return QStringLiteral("This list of programs cannot be read:\r\n\r\n") + QDir::toNativeSeparators(path) +
           QStringLiteral("\r\n\r\n") + wideListFileText() + QStringLiteral("\r\n\r\nIt is left as it is.");
  return QStringLiteral("This file is not a list of programs and cannot be read:\r\n\r\n") +
         QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\nIt is left as it is.");
}

QString listEntryProblem(const QString &entry) {
  if (entry.startsWith(QLatin1Char(';')))
    return QStringLiteral("An entry cannot begin with \";\": the list file would read it as a comment.");
  if (entry.contains(QLatin1Char('\r')) || entry.contains(QLatin1Char('\n')))
    return QStringLiteral("An entry cannot hold a line break: the list file would read it as two lines.");
  return QString();
}

QString filledListEntryProblem(const QString &entry) {
  if (entry.trimmed().isEmpty()) return QStringLiteral("An entry of the list is empty.");
  return listEntryProblem(entry);
}

QString listEntriesProblem(const QStringList &entries) {
  for (const QString &entry : entries)
    if (const QString problem = filledListEntryProblem(entry); !problem.isEmpty())
      return problem + QStringLiteral("\r\n") + entry;
  return QString();
}

}  // namespace vh
