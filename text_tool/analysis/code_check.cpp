#include "text_tool/analysis/code_check.h"

#include <QStringDecoder>
#include <limits>
#include <vector>

#include "common/platform/system/ansi.h"

namespace vh::workbench {

QStringList listFileLines(const QByteArray &bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) text = fromAnsi(bytes);
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = text.split(QLatin1Char('\n'));
  // The line end of the last line ends no further line.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QList<CodeEntry> readCodeList(const QByteArray &bytes) {
  QList<CodeEntry> entries;
  for (const QString &line : listFileLines(bytes)) {
    if (line.startsWith(QLatin1Char(';'))) continue;
    if (entries.size() >= kMaxCodeEntries) break;
    CodeEntry e;
    e.line = line;
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
      e.opening = line;
    } else {
      e.opening = line.left(tab);
      e.closing = line.mid(tab + 1);
      e.closing.remove(QLatin1Char('\t'));
    }
    entries << e;
  }
  return entries;
}

QStringList readOtherChars(const QByteArray &bytes) {
  QStringList chars;
  for (const QString &line : listFileLines(bytes)) {
    if (line.startsWith(QLatin1Char(';'))) continue;
    if (chars.size() >= kMaxOtherChars) break;
    chars << line;
  }
  return chars;
}

namespace {

constexpr qsizetype kNone = std::numeric_limits<qsizetype>::max();

// The next place of a string at or behind a position, found again only
// when the position has passed it: the position only moves forwards, so
// each string is searched through the text once.
class NextFind {
 public:
  NextFind(const QString &text, const QString &what) : text_(text), what_(what) {}
  qsizetype at(qsizetype from) {
    if (what_.isEmpty()) return kNone;
    if (known_ && (found_ == kNone || found_ >= from)) return found_;
    const qsizetype i = text_.indexOf(what_, from);
    found_ = i < 0 ? kNone : i;
    known_ = true;
    return found_;
  }

 private:
  const QString &text_;
  QString what_;
  qsizetype found_ = kNone;
  bool known_ = false;
};

}  // namespace

CheckResult checkCodes(const QString &text, const QList<CodeEntry> &codes, const CheckMark &mark,
                       const CheckStop &stop) {
  CheckResult r;
  std::vector<NextFind> openings, closings;
  openings.reserve(size_t(codes.size()));
  closings.reserve(size_t(codes.size()));
  for (const CodeEntry &e : codes) {
    openings.emplace_back(text, e.opening);
    closings.emplace_back(text, e.closing);
  }
  qsizetype s = 0;
  const qsizetype n = text.size();
  while (s < n) {
    if (stop && stop()) {
      r.outcome = CheckOutcome::Stopped;
      return r;
    }
    // The code nearest ahead; at the same place the one listed first.
    qsizetype p = kNone;
    qsizetype k = -1;
    for (qsizetype i = 0; i < qsizetype(openings.size()); ++i) {
      const qsizetype at = openings[size_t(i)].at(s);
      if (at < p) {
        p = at;
        k = i;
      }
    }
    if (k < 0) return r;
    const CodeEntry &entry = codes[k];
    const qsizetype openLength = entry.opening.size();
    if (mark) mark(int(p), int(openLength));
    s = p + openLength;
    // A code without a closing code stands alone.
    if (entry.closing.isEmpty()) continue;
    auto fail = [&](CheckOutcome outcome) {
      r.outcome = outcome;
      r.errorOffset = int(p);
      r.errorLength = int(openLength);
      return r;
    };
    if (s >= n) return fail(CheckOutcome::TextEnds);
    if (stop && stop()) {
      r.outcome = CheckOutcome::Stopped;
      return r;
    }
    const qsizetype close = closings[size_t(k)].at(s);
    if (close == kNone) return fail(CheckOutcome::Inconsistent);
    for (qsizetype i = 0; i < qsizetype(codes.size()); ++i) {
      if (openings[size_t(i)].at(s) < close) return fail(CheckOutcome::Inconsistent);
      if (i != k && closings[size_t(i)].at(s) < close) return fail(CheckOutcome::Inconsistent);
    }
    if (mark) mark(int(close), int(entry.closing.size()));
    s = close + entry.closing.size();
  }
  return r;
}

int ansiCodeOf(char32_t character) {
  if (character > 0xFFFF) return -1;
  return unicodeToAnsi(char16_t(character));
}

CheckResult checkCharacters(const QString &text, int first, int last, const QStringList &others,
                            const CheckStop &stop) {
  CheckResult r;
  QStringList allowed;
  for (const QString &o : others) {
    qsizetype b = 0, e = o.size();
    while (b < e && o.at(b) == QLatin1Char(' ')) ++b;
    while (e > b && o.at(e - 1) == QLatin1Char(' ')) --e;
    allowed << o.mid(b, e - b);
  }
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n;) {
    if ((i & 0xFFF) == 0 && stop && stop()) {
      r.outcome = CheckOutcome::Stopped;
      return r;
    }
    const QChar c = text.at(i);
    qsizetype length = 1;
    char32_t code = c.unicode();
    if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
      code = QChar::surrogateToUcs4(c, text.at(i + 1));
      length = 2;
    }
    if (code != 10 && code != 13 && code != 12) {
      const int ansi = ansiCodeOf(code);
      const bool inRange = ansi >= 0 && ansi >= first && ansi <= last;
      if (!inRange && !allowed.contains(text.mid(i, length))) {
        r.outcome = CheckOutcome::IllegalCharacter;
        r.errorOffset = int(i);
        r.errorLength = int(length);
        r.character = text.mid(i, length);
        return r;
      }
    }
    i += length;
  }
  return r;
}

}  // namespace vh::workbench
