#include "file_manager/backup/backup_log.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include "common/platform/system/ansi.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/vb_format.h"

namespace vh::shelver {

namespace {

constexpr int kDateFieldLength = 20;
constexpr int kShortLine = 104, kLongLine = 116;
const QString kFixedFiller = QStringLiteral("  . . .  ");

bool looksLikeDateField(const QString &field) {
  static const QRegularExpression re(QStringLiteral("^\\d\\d[./]\\d\\d[./]\\d{4}  \\d\\d:\\d\\d( [AP]M)? *$"));
  return re.match(field).hasMatch();
}

}  // namespace

QString logSeparator() { return QString(kLogSeparatorLength, QLatin1Char('+')); }

// Written for every file of a run: plain digits and the C library's
// local time rather than the general picture formatter.
QString logSizeText(qint64 size) {
  if (size <= 0) return formatCount(double(size), QStringLiteral("###,###,###"));
  QString digits = QString::number(size);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
  return digits;
}

QString logDateField(const QDateTime &modified, bool dayFirst) {
  if (!modified.isValid()) return QString(kDateFieldLength, QLatin1Char(' '));
  return logDateField(qint64(modified.toSecsSinceEpoch()), dayFirst);
}

QString logDateField(qint64 seconds, bool dayFirst) {
  // Written for every file of a run, and files of one minute are many: the
  // field of the last minute is kept.  A minute of UTC is one local minute
  // wherever the zone is a whole number of minutes off UTC, as all are
  // since clocks were set by time zones; a zone set anew (tzset) is a new
  // key.
  struct Kept {
    qint64 minute = 0;
    long zone = 0;
    const char *names[2] = {nullptr, nullptr};
    bool dayFirst = false;
    bool valid = false;
    QString field;
  };
  thread_local Kept kept;
  const qint64 minute = seconds / 60 - (seconds < 0 && seconds % 60 ? 1 : 0);
  if (kept.valid && kept.minute == minute && kept.dayFirst == dayFirst && kept.zone == ::timezone &&
      kept.names[0] == ::tzname[0] && kept.names[1] == ::tzname[1])
    return kept.field;
  const time_t asTime = time_t(seconds);
  struct tm t {};
  if (!::localtime_r(&asTime, &t)) return QString(kDateFieldLength, QLatin1Char(' '));
  char text[48];
  if (dayFirst)
    std::snprintf(text, sizeof text, "%02d.%02d.%04d  %02d:%02d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min);
  else
    std::snprintf(text, sizeof text, "%02d/%02d/%04d  %02d:%02d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900, t.tm_hour, t.tm_min);
  const QString field = QString::fromLatin1(text).leftJustified(kDateFieldLength, QLatin1Char(' '));
  // Kept only where the local seconds are the UTC seconds: not in a zone
  // that counts leap seconds, nor across an offset with seconds of its own.
  kept.valid = t.tm_gmtoff % 60 == 0 && t.tm_sec == int(seconds - minute * 60);
  kept.minute = minute;
  kept.zone = ::timezone;
  kept.names[0] = ::tzname[0];
  kept.names[1] = ::tzname[1];
  kept.dayFirst = dayFirst;
  kept.field = field;
  return field;
}

QString logFiller(int length) {
  if (length >= kLongLine) return kFixedFiller;
  const int n = (length < kShortLine ? kShortLine : kLongLine) - length;
  QString filler(n, QLatin1Char(' '));
  for (int i = 3; i < n - 1; i += 2) filler[i - 1] = QLatin1Char('.');
  return filler;
}

QString logFileLine(const QString &path, qint64 size, const QDateTime &modified, bool dayFirst) {
  return logFileLine(path, logSizeText(size), logDateField(modified, dayFirst));
}

QString logFileLine(const QString &path, const QString &sizeText, const QString &dateField) {
  const int length = int(path.size() + sizeText.size() + dateField.size());
  QString line;
  line.reserve(std::max(length, kLongLine) + kFixedFiller.size());
  line += path;
  if (length >= kLongLine) {
    line += kFixedFiller;
  } else {
    // logFiller's blanks and dots, without a string of their own.
    const int n = (length < kShortLine ? kShortLine : kLongLine) - length;
    const qsizetype at = line.size();
    line.resize(at + n, QLatin1Char(' '));
    for (int i = 3; i < n - 1; i += 2) line[at + i - 1] = QLatin1Char('.');
  }
  line += sizeText;
  line += dateField;
  return line;
}

QStringList logLinePathCandidates(const QString &line) {
  QStringList out;
  const int total = int(line.size());
  if (total < kDateFieldLength + 3) return out;
  if (!looksLikeDateField(line.right(kDateFieldLength))) return out;
  const QString body = line.left(total - kDateFieldLength);
  int sizeStart = int(body.size());
  while (sizeStart > 0 && (body[sizeStart - 1].isDigit() || body[sizeStart - 1] == QLatin1Char(','))) --sizeStart;
  const int sizeLength = int(body.size()) - sizeStart;
  if (sizeLength == 0) return out;
  const QString rest = body.left(sizeStart);
  if (!rest.endsWith(QLatin1Char(' '))) return out;
  auto take = [&](int pathLength) {
    const QString path = rest.left(pathLength);
    if (!path.trimmed().isEmpty()) out << path;
  };
  if (total == kShortLine || total == kLongLine) {
    for (int p = int(rest.size()) - 1; p >= 1; --p) {
      const int length = p + sizeLength + kDateFieldLength;
      const bool fits = total == kShortLine ? length < kShortLine : (length >= kShortLine && length < kLongLine);
      if (fits && QStringView(rest).mid(p) == logFiller(length)) take(p);
    }
  } else if (rest.endsWith(kFixedFiller)) {
    const int p = int(rest.size() - kFixedFiller.size());
    if (p + sizeLength + kDateFieldLength >= kLongLine) take(p);
  }
  // A longer reading takes blanks and dots of the filler into the path, a
  // shorter one blanks of the path into the filler; the filler of a path
  // that does not end in a blank is the shortest reading that does not
  // either.  Paths that end in blanks come after, the longest first.
  QStringList plain, blankEnded;
  for (const QString &c : std::as_const(out)) (c.endsWith(QLatin1Char(' ')) ? blankEnded : plain) << c;
  std::reverse(plain.begin(), plain.end());
  return plain + blankEnded;
}

std::optional<QString> logLinePath(const QString &line, const std::function<bool(const QString &)> &exists) {
  for (const QString &candidate : logLinePathCandidates(line)) {
    if (exists ? exists(candidate) : QFileInfo(candidate).isFile()) return candidate;
  }
  return std::nullopt;
}

QByteArray encodeLogLine(const QString &line) {
  // Most lines are plain ASCII, which reads the same in ANSI and UTF-8.
  bool ascii = true;
  for (const QChar c : line)
    if (c.unicode() >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii) return line.toLatin1();
  if (!ansiCanHold(line)) return line.toUtf8();
  const QByteArray ansi = toAnsi(line);
  // ANSI bytes that also read as UTF-8 ("\xC3\xA9") would come back as
  // another text: such a line is written as UTF-8.
  if (decodeLogLine(ansi) != line) return line.toUtf8();
  return ansi;
}

QString decodeLogLine(const QByteArray &bytes) {
  bool high = false;
  for (char c : bytes)
    if (static_cast<unsigned char>(c) > 127) {
      high = true;
      break;
    }
  if (!high) return QString::fromLatin1(bytes);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  return fromAnsi(bytes);
}

QStringList logFilePaths(const QByteArray &log, const std::function<bool(const QString &)> &exists) {
  QStringList out;
  qsizetype at = 0;
  while (at < log.size()) {
    qsizetype end = log.indexOf('\n', at);
    if (end < 0) end = log.size();
    QByteArray raw = log.mid(at, end - at);
    if (raw.endsWith('\r')) raw.chop(1);
    at = end + 1;
    if (raw.isEmpty()) continue;
    if (const std::optional<QString> path = logLinePath(decodeLogLine(raw), exists)) out << *path;
  }
  return out;
}

// --- Writer ---

QString BackupLogWriter::dropTemporary() {
  const QString path = file_->fileName();
  file_->cancelWriting();
  file_->commit();
  delete file_;
  file_ = nullptr;
  return path;
}

bool BackupLogWriter::open(const QString &path, QString *error) {
  if (file_) dropTemporary();
  failed_ = false;
  error_.clear();
  pending_.clear();
  if (QFileInfo(path).isDir()) {
    if (error) *error = QStringLiteral("The old log file cannot be deleted.");
    return false;
  }
  auto *file = new QSaveFile(path);
  if (!file->open(QIODevice::WriteOnly)) {
    if (error) *error = file->errorString();
    delete file;
    return false;
  }
  file_ = file;
  return true;
}

bool BackupLogWriter::isOpen() const { return file_ != nullptr; }

void BackupLogWriter::line(const QString &text) {
  if (!file_) return;
  pending_ += encodeLogLine(text);
  pending_ += "\r\n";
}

bool BackupLogWriter::close() {
  if (!file_) return !failed_;
  // The temporary held the log's place, empty, through the run; the log is
  // put in place whole, its data on the disk, or not at all.
  failed_ = !writeWholeFile(dropTemporary(), pending_, &error_);
  pending_.clear();
  return !failed_;
}

BackupLogWriter::~BackupLogWriter() { close(); }

}  // namespace vh::shelver
