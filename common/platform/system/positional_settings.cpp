#include "common/platform/system/positional_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#endif
#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "common/platform/system/ansi.h"
#include "common/platform/system/not_a_file.h"

namespace vh {

double leadingNumber(const QString &input, bool blanksAnywhere) {
  return leadingNumber(input, blanksAnywhere ? NumberRule::BlanksAnywhere : NumberRule::Leading);
}

namespace {

// "&H1F", "&O17": the digits after the prefix up to the first other
// character; none gives 0.
double radixNumber(const QString &text, qsizetype i, int radix) {
  quint64 v = 0;
  bool any = false;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    int d = -1;
    if (c >= u'0' && c <= u'9') d = c - u'0';
    else if (radix == 16 && c >= u'a' && c <= u'f') d = c - u'a' + 10;
    else if (radix == 16 && c >= u'A' && c <= u'F') d = c - u'A' + 10;
    if (d < 0 || d >= radix) break;
    any = true;
    // Beyond 64 bits the value is out of every target's range anyway.
    if (v > (quint64(1) << 59)) return std::numeric_limits<double>::infinity();
    v = v * quint64(radix) + quint64(d);
  }
  if (!any) return 0.0;
  if (v >= 0x80000000ULL && v <= 0xFFFFFFFFULL) return double(qint32(quint32(v)));
  return double(v);
}

}  // namespace

double leadingNumber(const QString &input, NumberRule rule) {
  const bool blanksAnywhere = rule != NumberRule::Leading;
  QString stripped;
  if (blanksAnywhere) {
    stripped = input;
    stripped.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
  }
  const QString &text = blanksAnywhere ? stripped : input;
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  if (rule == NumberRule::Full && i + 1 < n && text[i] == QLatin1Char('&')) {
    const QChar kind = text[i + 1].toUpper();
    if (kind == QLatin1Char('H')) return radixNumber(text, i + 2, 16);
    if (kind == QLatin1Char('O')) return radixNumber(text, i + 2, 8);
  }
  QByteArray num;
  if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) num.append(char(text[i++].unicode()));
  bool digits = false;
  while (i < n && text[i].isDigit() && text[i].unicode() < 128) { num.append(char(text[i++].unicode())); digits = true; }
  if (i < n && text[i] == QLatin1Char('.')) {
    num.append('.');
    ++i;
    while (i < n && text[i].unicode() < 128 && text[i].isDigit()) { num.append(char(text[i++].unicode())); digits = true; }
  }
  if (!digits) return 0.0;
  const auto exponentMark = [&](QChar c) {
    return c == QLatin1Char('e') || c == QLatin1Char('E') ||
           (rule == NumberRule::Full && (c == QLatin1Char('d') || c == QLatin1Char('D')));
  };
  if (i < n && exponentMark(text[i])) {
    qsizetype j = i + 1;
    QByteArray exp("e");
    if (j < n && (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+'))) exp.append(char(text[j++].unicode()));
    bool expDigits = false;
    while (j < n && text[j].unicode() < 128 && text[j].isDigit()) { exp.append(char(text[j++].unicode())); expDigits = true; }
    if (expDigits) num.append(exp);
  }
  const bool negative = num.startsWith('-');
  if (num.startsWith('-') || num.startsWith('+')) num.remove(0, 1);
  double v = 0.0;
  const auto [end, ec] = std::from_chars(num.constData(), num.constData() + num.size(), v);
  if (ec == std::errc::result_out_of_range) {
    // Too large for a double: infinite, so that every range check refuses
    // it rather than taking it as 0; too small: 0.
    v = num.contains("e-") ? 0.0 : std::numeric_limits<double>::infinity();
  } else if (ec != std::errc()) {
    v = 0.0;
  }
  return negative ? -v : v;
}

double typedMeasure(const QString &text, NumberRule rule) {
  const qsizetype comma = text.indexOf(QLatin1Char(','));
  if (comma < 0 || text.left(comma).contains(QLatin1Char('.'))) return leadingNumber(text, rule);
  QString pointed = text;
  pointed[comma] = QLatin1Char('.');
  return leadingNumber(pointed, rule);
}

double roundHalfEven(double v) { return std::nearbyint(v); }  // default rounding mode: to even

QString singleToText(float v) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return QString::fromLatin1(buf, res.ptr - buf);
}

QString basicNumberText(double v, int digits) {
  if (v == 0.0 || !std::isfinite(v)) return QStringLiteral("0");
  if (v == std::floor(v) && std::fabs(v) < std::pow(10.0, digits)) return QString::number(qint64(v));
  // %.*E gives one digit before the point and digits - 1 after it.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*E", digits - 1, v);
  QString s = QString::fromLatin1(buf);
  const qsizetype e = s.indexOf(QLatin1Char('E'));
  QString mantissa = s.left(e);
  const int exponent = s.mid(e + 1).toInt();
  const bool negative = mantissa.startsWith(QLatin1Char('-'));
  if (negative) mantissa.remove(0, 1);
  QString digitsText = mantissa;
  digitsText.remove(QLatin1Char('.'));
  while (digitsText.size() > 1 && digitsText.endsWith(QLatin1Char('0'))) digitsText.chop(1);
  QString out;
  if (exponent >= digits || exponent < -3) {
    // Exponent form: d.ddd E+xx, at least two exponent digits.
    out = digitsText.left(1);
    if (digitsText.size() > 1) out += QLatin1Char('.') + digitsText.mid(1);
    out += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    out += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
  } else if (exponent < 0) {
    out = QLatin1Char('.') + QString(-exponent - 1, QLatin1Char('0')) + digitsText;
  } else {
    const int whole = exponent + 1;
    if (digitsText.size() <= whole)
      out = digitsText + QString(whole - digitsText.size(), QLatin1Char('0'));
    else
      out = digitsText.left(whole) + QLatin1Char('.') + digitsText.mid(whole);
  }
  return negative ? QLatin1Char('-') + out : out;
}

QString decodeFileLine(QByteArrayView bytes) {
  bool high = false;
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) { high = true; break; }
  // ASCII reads the same in both encodings.
  if (!high) return QString::fromLatin1(bytes);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString s = utf8.decode(bytes);
  if (!utf8.hasError()) return s;
  return fromAnsi(bytes.data(), bytes.size());
}

namespace {

// What encodeFileLine writes for a text that is not all ASCII.
QByteArray encodeBeyondAscii(const QString &text) {
  if (ansiCanHold(text)) {
    // A rare Windows-1252 text ("\u00c3\u00a9") is also valid UTF-8 and
    // would read back as another text; UTF-8 always reads back as written.
    QByteArray ansi = toAnsi(text);
    if (decodeFileLine(ansi) == text) return ansi;
  }
  // The reader drops a byte-order mark at the line's start as the file's
  // own: a text that begins with that character keeps it behind a second.
  if (text.startsWith(QChar(0xFEFF))) return QByteArrayLiteral("\xef\xbb\xbf") + text.toUtf8();
  return text.toUtf8();
}

}  // namespace

namespace {

// The encoding a byte-order mark names and the mark's length; UTF-32's
// little-endian mark begins with UTF-16's, so it is looked for first.
std::optional<std::pair<QStringConverter::Encoding, int>> wideMarkOf(QByteArrayView b) {
  auto startsWith = [&b](const char *mark, qsizetype n) { return b.size() >= n && b.first(n) == QByteArrayView(mark, n); };
  if (startsWith("\xff\xfe\0\0", 4)) return std::pair{QStringConverter::Utf32LE, 4};
  if (startsWith("\0\0\xfe\xff", 4)) return std::pair{QStringConverter::Utf32BE, 4};
  if (startsWith("\xff\xfe", 2)) return std::pair{QStringConverter::Utf16LE, 2};
  if (startsWith("\xfe\xff", 2)) return std::pair{QStringConverter::Utf16BE, 2};
  return std::nullopt;
}

}  // namespace

bool startsWithWideMark(QByteArrayView bytes) { return wideMarkOf(bytes).has_value(); }

WideFileForm wideFileAsUtf8(QByteArrayView bytes, QByteArray *utf8) {
  const auto mark = wideMarkOf(bytes);
  if (!mark) return WideFileForm::None;
  const QByteArrayView units = bytes.sliced(mark->second);
  const int unit = mark->first == QStringConverter::Utf32LE || mark->first == QStringConverter::Utf32BE ? 4 : 2;
  if (units.size() % unit != 0) return WideFileForm::Undecodable;
  QStringDecoder decoder(mark->first, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(units);
  if (decoder.hasError()) return WideFileForm::Undecodable;
  // The decoder lets a surrogate without its partner through, which no
  // UTF-8 can hold: written back it would be another character.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;
      continue;
    }
    if (text[i].isSurrogate()) return WideFileForm::Undecodable;
  }
  if (utf8) *utf8 = text.toUtf8();
  return WideFileForm::Converted;
}

bool appendFileLine(QByteArray &out, const QString &text) {
  const char16_t *src = reinterpret_cast<const char16_t *>(text.constData());
  const qsizetype n = text.size();
  const qsizetype at = out.size();
  out.resize(at + n);
  char *dst = out.data() + at;
  // One pass copies the text as bytes and looks at every character: most
  // lines are ASCII, which both encodings write as they stand.
  char16_t any = 0;
  unsigned breaks = 0;
  for (qsizetype k = 0; k < n; ++k) {
    const char16_t c = src[k];
    any |= c;
    breaks |= unsigned(c == u'\r') | unsigned(c == u'\n');
    dst[k] = char(c);
  }
  if (any >= 0x80) {
    out.resize(at);
    out.append(encodeBeyondAscii(text));
  }
  return breaks != 0;
}

QByteArray encodeFileLine(const QString &text) {
  QByteArray out;
  appendFileLine(out, text);
  return out;
}

namespace {

// Opens `f` and writes every part into its temporary; false with the
// reason (the temporary dropped) when any write fails.
bool writeAllParts(QSaveFile &f, const std::function<bool(QByteArray *part)> &nextPart, QString *error) {
  // Put in place, the new file would take the place of the device or the
  // pipe (as root even of /dev/null).
  const QFileInfo target(f.fileName());
  if (target.exists() && !target.isFile() && !target.isDir()) {
    if (error) *error = notAFileReason();
    return false;
  }
  // Unbuffered, so that each write below meets a full disk itself: Qt takes
  // a short write for success, and committing would then replace the old
  // file by a cut one.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    if (error) *error = f.errorString();
    return false;
  }
  QByteArray part;
  while (nextPart(&part)) {
    if (f.write(part) != part.size()) {
      if (error)
        *error = f.error() != QFileDevice::NoError
                     ? f.errorString()
                     : QStringLiteral("Not all of the file could be written; the disk may be full.");
      f.cancelWriting();
      return false;
    }
  }
  return true;
}

std::function<bool(QByteArray *part)> onePart(const QByteArray &bytes) {
  return [&bytes, given = false](QByteArray *part) mutable {
    if (given) return false;
    *part = bytes;
    return given = true;
  };
}

}  // namespace

namespace test {
BatchDiskFaults &batchDiskFaults() {
  static BatchDiskFaults faults;
  return faults;
}
}  // namespace test

namespace {
// QSaveFile's commit ignores what its own flush returns: the flush is made
// and checked here first, so a file the device failed to store is never
// put in place of its old one.  Qt's flush then finds nothing to write.
bool putInPlace(QSaveFile &f, QString *error) {
  const auto &flush = test::batchDiskFaults().flush;
  const int fd = f.handle();
  if (fd >= 0 && (flush ? flush(fd) : ::fdatasync(fd)) != 0) {
    const QString reason = qt_error_string(errno);
    f.cancelWriting();
    f.commit();  // drops the temporary; the old file stays
    if (error) *error = reason;
    return false;
  }
  if (!f.commit()) {
    if (error) *error = f.errorString();
    return false;
  }
  return true;
}
}  // namespace

bool writeWholeFileInParts(const QString &path, const std::function<bool(QByteArray *part)> &nextPart,
                           QString *error) {
  QSaveFile f(path);
  if (!writeAllParts(f, nextPart, error)) return false;
  return putInPlace(f, error);
}

struct WholeFileBatch::File {
  explicit File(const QString &path) : save(path) {}
  QSaveFile save;
};

WholeFileBatch::WholeFileBatch() = default;
// A QSaveFile dropped uncommitted removes its temporary.
WholeFileBatch::~WholeFileBatch() = default;

bool WholeFileBatch::add(const QString &path, const QByteArray &bytes, QString *error) {
  const test::BatchDiskFaults &faults = test::batchDiskFaults();
  if (faults.refuseWrite && faults.refuseWrite(size())) {
    if (error) *error = qt_error_string(ENOSPC);
    return false;
  }
  auto file = std::make_unique<File>(path);
  if (!writeAllParts(file->save, onePart(bytes), error)) return false;
  bool named = faults.namedTemporaries;
#if defined(Q_OS_LINUX)
  // The write-back starts now, beside the next files' writing; commit's
  // flush then mostly finds it done.  Only a hint: the flush reports.
  const int fd = file->save.handle();
  if (fd >= 0) {
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    struct stat st {};
    named = named || (::fstat(fd, &st) == 0 && st.st_nlink > 0);
  }
#endif
  files_.push_back(std::move(file));
  // A named temporary left standing would stay behind on a kill.
  if (named) commitWaiting();
  return true;
}

void WholeFileBatch::commitWaiting() {
  for (const std::unique_ptr<File> &file : files_) {
    QString problem;
    done_ << (putInPlace(file->save, &problem) ? QString() : problem);
  }
  files_.clear();
}

QStringList WholeFileBatch::commit() {
  commitWaiting();
  return std::exchange(done_, QStringList());
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error) {
  return writeWholeFileInParts(path, onePart(bytes), error);
}

namespace {
// A value holding a line break (a file name may) would end its line early
// and shift every later setting.  Its CR and LF are written as two
// private-use characters, which Windows-1252 cannot hold, so such a line is
// written as UTF-8 and nothing else changes; the reader turns them back.
constexpr char16_t kCrStandIn = 0xE00D, kLfStandIn = 0xE00A;

// A file whose reader keeps a lone LF in its line keeps it as it is.
QString escapeLineBreaks(QString text, bool keepLineFeeds) {
  if (!text.contains(QLatin1Char('\r')) && (keepLineFeeds || !text.contains(QLatin1Char('\n')))) return text;
  text.replace(QLatin1Char('\r'), QChar(kCrStandIn));
  if (!keepLineFeeds) text.replace(QLatin1Char('\n'), QChar(kLfStandIn));
  return text;
}

// A value beginning with a comment character (a file named ";draft.txt")
// would be read back as a comment: it would take no line, and every later
// setting would move up one.  Its first character is written as a
// private-use stand-in, so the line is UTF-8 and begins with no comment
// character; the reader turns it back.
constexpr char16_t kCommentStandInBase = 0xE000;

QString escapeLeadingComment(QString text, const QByteArray &commentCharacters) {
  if (text.isEmpty() || text.at(0).unicode() > 0x7F || !commentCharacters.contains(char(text.at(0).unicode())))
    return text;
  text[0] = QChar(char16_t(kCommentStandInBase + text.at(0).unicode()));
  return text;
}

QString unescapeLeadingComment(QString text, const QByteArray &commentCharacters) {
  if (text.isEmpty() || commentCharacters.isEmpty()) return text;
  const char16_t first = text.at(0).unicode();
  if (first < kCommentStandInBase || first > kCommentStandInBase + 0x7F) return text;
  const char original = char(first - kCommentStandInBase);
  if (commentCharacters.contains(original)) text[0] = QLatin1Char(original);
  return text;
}

QString unescapeLineBreaks(QString text) {
  if (!text.contains(QChar(kCrStandIn)) && !text.contains(QChar(kLfStandIn))) return text;
  text.replace(QChar(kCrStandIn), QLatin1Char('\r'));
  text.replace(QChar(kLfStandIn), QLatin1Char('\n'));
  return text;
}
}  // namespace

PositionalSettings::PositionalSettings(int lineCount) : lines_(lineCount) {
  for (Line &l : lines_) l.value = l.defaultValue = QString();
}

void PositionalSettings::declare(int line, SettingType type, const QVariant &defaultValue, const QString &name) {
  if (!valid(line)) return;
  Line &l = lines_[line - 1];
  l.type = type;
  QVariant def = defaultValue;
  if (!def.isValid()) def = (type == SettingType::Text || type == SettingType::NumText) ? QVariant(QString()) : QVariant(0);
  l.defaultValue = def;
  l.value = def;
  l.name = name;
}

void PositionalSettings::declareRange(int first, int last, SettingType type, const QVariant &defaultValue) {
  for (int i = first; i <= last; ++i) declare(i, type, defaultValue);
}

void PositionalSettings::declareTwin(int line, int twinLine) {
  if (!valid(line) || !valid(twinLine)) return;
  lines_[line - 1].twin = twinLine;
  lines_[twinLine - 1].twin = line;
}

void PositionalSettings::declareForm(int line, LineForm form) {
  if (valid(line)) lines_[line - 1].form = form;
}

SettingType PositionalSettings::type(int line) const {
  return valid(line) ? lines_[line - 1].type : SettingType::Text;
}

int PositionalSettings::lineOf(const QString &name) const {
  for (size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].name == name) return int(i) + 1;
  return 0;
}

QVariant PositionalSettings::value(int line) const { return valid(line) ? lines_[line - 1].value : QVariant(); }

void PositionalSettings::setValue(int line, const QVariant &v) {
  if (!valid(line)) return;
  lines_[line - 1].value = v;
  if (int t = lines_[line - 1].twin) lines_[t - 1].value = v;
}

bool PositionalSettings::assign(int line, const QString &text) {
  if (!valid(line)) return false;
  if (!assignOne(line, text)) return false;
  if (const int t = lines_[line - 1].twin) lines_[t - 1].value = lines_[line - 1].value;
  return true;
}

QString firstCharacter(const QString &text) {
  return text.left(text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1);
}

bool PositionalSettings::assignOne(int line, const QString &text) {
  Line &l = lines_[line - 1];
  if (l.form == LineForm::FirstCharacter && l.type == SettingType::Text) {
    l.value = firstCharacter(text);
    return true;
  }
  if (l.form == LineForm::WholeLineNumber && l.type != SettingType::Text) {
    bool ok = false;
    const double whole = text.trimmed().toDouble(&ok);
    if (!ok || text.trimmed().isEmpty() || !std::isfinite(whole)) return false;
  }
  auto inRange = [&](double lo, double hi) -> bool {
    const double r = roundHalfEven(leadingNumber(text, numberRule_));
    if (r < lo || r > hi) return false;
    l.value = qint64(r);
    return true;
  };
  switch (l.type) {
    case SettingType::Text: l.value = text; return true;
    case SettingType::Int16: return inRange(-32768, 32767);
    case SettingType::Int32: return inRange(-2147483648.0, 2147483647.0);
    case SettingType::Byte: return inRange(0, 255);
    case SettingType::Single: {
      const double v = leadingNumber(text, numberRule_);
      if (std::fabs(v) > std::numeric_limits<float>::max()) return false;
      l.value = float(v);
      return true;
    }
    case SettingType::Double: {
      const double v = leadingNumber(text, numberRule_);
      if (!std::isfinite(v)) return false;
      l.value = v;
      return true;
    }
    case SettingType::NumText: {
      const double v = leadingNumber(text, numberRule_);
      l.value = (v == std::floor(v) && std::fabs(v) < 1e15) ? QString::number(qint64(v)) : QString::number(v);
      return true;
    }
  }
  return false;
}

QString PositionalSettings::lineText(int line) const {
  if (!valid(line)) return QString();
  const Line &l = lines_[line - 1];
  QString out;
  switch (l.type) {
    case SettingType::Text:
    case SettingType::NumText:
      out = l.value.toString();
      if (lineBreaksDropped_) out.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QChar(0));
      return out;
    case SettingType::Single:
      out = basicNumberForms_ ? basicNumberText(l.value.toFloat(), 7) : singleToText(l.value.toFloat());
      break;
    case SettingType::Double:
      out = basicNumberForms_ ? basicNumberText(l.value.toDouble(), 15) : QString::number(l.value.toDouble(), 'g', 17);
      break;
    default: out = QString::number(l.value.toLongLong()); break;
  }
  if (l.form == LineForm::SignBlank && !out.startsWith(QLatin1Char('-'))) out.prepend(QLatin1Char(' '));
  return out;
}

PositionalSettings::ReadReport PositionalSettings::readFile(const QString &path) {
  ReadReport report;
  unreadPath_.clear();
  if (path.isEmpty() || !QFileInfo(path).isFile()) return report;
  report.found = true;
  unreadPath_ = path;
  QFile f;
  // A pipe put in the file's place since the look above would hold the
  // program's start until someone wrote to it.
  if (!openRegularFile(f, path, nullptr)) return report;
  const QByteArray bytes = f.read(kMaxFileBytes + 1);
  // A read that fails part way gives what came before the failure: that is
  // no file's contents, and no line of it is taken.
  if (f.error() != QFileDevice::NoError) return report;
  ReadReport parsed = parse(bytes);
  parsed.found = true;
  if (!parsed.tooLarge && !parsed.undecodable) unreadPath_.clear();
  return parsed;
}

bool PositionalSettings::keepsUnread(const QString &path) const {
  if (unreadPath_.isEmpty() || path.isEmpty()) return false;
  // The same file by another spelling of its path, or through a link to it.
  return path == unreadPath_ || QFileInfo(path) == QFileInfo(unreadPath_);
}

QString notAFileReason() { return QStringLiteral("It is a device or a pipe, not a file."); }

QString unreadFileReason() {
  return QStringLiteral("The file could not be read when the program started; it is left as it is.");
}

PositionalSettings::ReadReport PositionalSettings::parse(const QByteArray &all) {
  ReadReport report;
  report.found = true;
  report.opened = true;
  // A file an editor saved in its "Unicode" form: its characters, not its
  // bytes, make the lines (taken byte by byte every line but the first
  // splits in two and a path outside Latin-1 turns to control codes).
  if (startsWithWideMark(all)) {
    // Too large to convert is too large to read.
    if (all.size() > kMaxFileBytes) {
      report.tooLarge = true;
      return report;
    }
    QByteArray utf8;
    if (wideFileAsUtf8(all, &utf8) != WideFileForm::Converted) {
      report.undecodable = true;
      return report;
    }
    return parse(utf8);
  }
  const qsizetype size = std::min(all.size(), kMaxFileBytes);
  report.tooLarge = all.size() > kMaxFileBytes;
  const char *bytes = all.constData();
  QByteArray line;
  int n = 1;
  auto endLine = [&] {
    if (!line.isEmpty() && commentCharacters_.contains(line.at(0))) {
      line.clear();
      return;
    }
    if (n <= lineCount() &&
        assign(n, unescapeLeadingComment(unescapeLineBreaks(decodeFileLine(line)), commentCharacters_)))
      ++report.linesAssigned;
    ++n;
    line.clear();
  };
  const bool lineFeedEndsLine = !lineFeedsStayInCrLines_ || !QByteArrayView(bytes, size).contains('\r');
  for (qsizetype i = 0; i < size; ++i) {
    const char b = bytes[i];
    if (b == '\r') {
      // A value of such a file may end in a CR of its own (the word
      // delimiters end in LF and CR): the CR just before the CR LF is the
      // value's, and every later line keeps its place.
      if (lineFeedsStayInCrLines_ && i + 2 < size && bytes[i + 1] == '\r' && bytes[i + 2] == '\n') {
        line.append(b);
        continue;
      }
      endLine();
      // Only an LF after the CR belongs to its line end: a file saved with
      // lone CRs keeps the first character of every line.
      if (i + 1 < size && bytes[i + 1] == '\n') ++i;
    } else if (b == '\n' && lineFeedEndsLine) {
      endLine();
    } else if (b != '\0') {
      line.append(b);
    }
  }
  if (loneCrKeepsNextByte_ && !line.isEmpty()) endLine();
  return report;
}

QByteArray PositionalSettings::serialize() const {
  QByteArray out;
  out.reserve(lineCount() * 8);
  for (int i = 1; i <= lineCount(); ++i) {
    out.append(encodeFileLine(
        escapeLeadingComment(escapeLineBreaks(lineText(i), lineFeedsStayInCrLines_), commentCharacters_)));
    out.append("\r\n");
  }
  return out;
}

bool PositionalSettings::writeFile(const QString &path, QString *error) const {
  return writeFileAs(path, serialize(), error);
}

bool PositionalSettings::writeFileAs(const QString &path, const QByteArray &bytes, QString *error) const {
  if (keepsUnread(path)) {
    if (error) *error = unreadFileReason();
    return false;
  }
  return writeWholeFile(path, bytes, error);
}

}  // namespace vh
