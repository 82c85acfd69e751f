#include "common/core/text_helpers.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>
#include <array>

#include "common/core/host.h"
#include "common/platform/system/ansi.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"

namespace vh {
namespace {

constexpr std::array<int, 20> kZoomSteps = {30, 50, 62, 75, 82, 90, 95, 100, 105, 110,
                                            115, 120, 125, 150, 175, 200, 250, 300, 400, 500};
inline constexpr int kLeftSingleQuote = 145, kRightSingleQuote = 146, kLeftDoubleQuote = 147,
                     kRightDoubleQuote = 148;

// Whether a quote typed after this character opens.
bool opensQuote(QChar c, bool forDouble) {
  switch (c.unicode()) {
    case ' ': case '(': case '[': case '\t': case '\n': case '\f': case '\r':
      return true;
    default:
      break;
  }
  const auto ansi = [](int code) { return QChar(ansiToUnicode(static_cast<unsigned char>(code))); };
  if (forDouble) return c == QLatin1Char('\'') || c == ansi(kLeftSingleQuote);
  return c == QLatin1Char('"') || c == ansi(kLeftDoubleQuote);
}

bool isTitleSeparator(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char(',') || c == QLatin1Char(';') ||
         c == QLatin1Char('.') || c == QLatin1Char(':') || c == QLatin1Char('-');
}

const QStringList &runningTextSmallWords() {
  static const QStringList words = {
      QStringLiteral("a"),    QStringLiteral("an"),   QStringLiteral("or"),   QStringLiteral("on"),
      QStringLiteral("of"),   QStringLiteral("in"),   QStringLiteral("to"),   QStringLiteral("by"),
      QStringLiteral("as"),   QStringLiteral("is"),   QStringLiteral("at"),   QStringLiteral("and"),
      QStringLiteral("are"),  QStringLiteral("how"),  QStringLiteral("why"),  QStringLiteral("the"),
      QStringLiteral("for"),  QStringLiteral("with"), QStringLiteral("from"), QStringLiteral("into"),
      QStringLiteral("over"), QStringLiteral("about"), QStringLiteral("through")};
  return words;
}

const QStringList &fileNameSmallWords() {
  static const QStringList words = {
      QStringLiteral("and"), QStringLiteral("or"),   QStringLiteral("in"),    QStringLiteral("an"),
      QStringLiteral("to"),  QStringLiteral("by"),   QStringLiteral("of"),    QStringLiteral("on"),
      QStringLiteral("the"), QStringLiteral("a"),    QStringLiteral("for"),   QStringLiteral("over"),
      QStringLiteral("about"), QStringLiteral("with"), QStringLiteral("both"), QStringLiteral("through")};
  return words;
}

bool startsWithSmallWordAndBlank(const QString &text, qsizetype from) {
  const QStringView rest = QStringView(text).mid(from);
  for (const QString &w : runningTextSmallWords()) {
    if (rest.size() > w.size() && rest.startsWith(w, Qt::CaseInsensitive) && rest[w.size()] == QLatin1Char(' '))
      return true;
  }
  return false;
}

bool isWordEndSeparator(QChar c) {
  switch (c.unicode()) {
    case u'\n': case u'\r': case u'\t': case u' ': case u'"': case u'\'': case 0x201C: case 0x201D: case 0x0B:
      return true;
  }
  return false;
}

// The letter at i in capitals where it has a one-letter capital.  A letter
// beyond the basic plane is two units of the string, neither of which has
// a case of its own.
void upperAt(QString &text, qsizetype i) {
  if (i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate()) {
    const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(text.at(i), text.at(i + 1)));
    if (QChar::requiresSurrogates(upper)) {
      text[i] = QChar(QChar::highSurrogate(upper));
      text[i + 1] = QChar(QChar::lowSurrogate(upper));
    }
    return;
  }
  text[i] = text.at(i).toUpper();
}

bool isCountSeparator(unsigned char b) { return b == 9 || b == 10 || b == 12 || b == 13 || b == 32; }

}  // namespace

QString TitleCaseText(const QString &text, const QString &charBefore) {
  QString out = text;
  for (qsizetype i = 0; i < out.size(); ++i) {
    bool upper;
    if (i == 0) {
      const QChar before = charBefore.isEmpty() ? QChar() : charBefore.at(0);
      upper = before == QLatin1Char('\n') || before == QLatin1Char(' ') || before == QLatin1Char('\t');
    } else {
      upper = isTitleSeparator(text.at(i - 1)) && !startsWithSmallWordAndBlank(text, i);
    }
    if (upper) upperAt(out, i);
  }
  return out;
}

QString UnderscoreAndTitleCase(QString &text, int mode) {
  qsizetype a = 0, b = text.size();
  while (a < b && text.at(a) == QLatin1Char(' ')) ++a;
  while (b > a && text.at(b - 1) == QLatin1Char(' ')) --b;
  text = text.mid(a, b - a);
  QString out = text;
  if (mode == 1) {
    const qsizetype n = out.size();
    for (qsizetype j = 0; j + 2 < n; ++j) {
      if (out.at(j) != QLatin1Char(' ') && out.at(j) != QLatin1Char('_')) continue;
      qsizetype e = j + 1;
      while (e < n && out.at(e) != QLatin1Char(' ') && out.at(e) != QLatin1Char('_')) ++e;
      // Only blanks and "_" part words: a tab is part of its word.
      if (!fileNameSmallWords().contains(out.mid(j + 1, e - j - 1))) upperAt(out, j + 1);
    }
    if (!out.isEmpty()) upperAt(out, 0);
  }
  out.replace(QLatin1Char(' '), QLatin1Char('_'));
  return out;
}

QString UnderscoreAndCapsName(const QString &name) {
  QString out = name.trimmed();
  const qsizetype n = out.size();
  for (qsizetype j = 0; j + 2 < n; ++j) {
    if (out.at(j) != QLatin1Char(' ')) continue;
    qsizetype e = j + 1;
    while (e < n && out.at(e) != QLatin1Char(' ')) ++e;
    if (!fileNameSmallWords().contains(out.mid(j + 1, e - j - 1).trimmed())) upperAt(out, j + 1);
  }
  if (!out.isEmpty()) upperAt(out, 0);
  out.replace(QLatin1Char(' '), QLatin1Char('_'));
  return out;
}

QString insertDateStamp(const QString &name, int caret, const QDate &date, int *caretAfter) {
  const QString stamp = QStringLiteral("_(") + formatDate(date, QStringLiteral("dd-mmm-yyyy")) + QLatin1Char(')');
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const qsizetype at = dot >= 0 ? dot : qBound(qsizetype(0), qsizetype(caret), name.size());
  if (caretAfter) *caretAfter = int(at + stamp.size());
  return name.left(at) + stamp + name.mid(at);
}

QString insertDateStamp(const QString &name, const QDate &date) { return insertDateStamp(name, int(name.size()), date); }

QString forbiddenCharacterText(QChar character) {
  return joinLines({QStringLiteral("File name contains this forbidden character:    ") + character + QLatin1Char('\t'),
                    QString(), QStringLiteral("Pending operation will not be executed.")});
}

bool CheckFileNameCharacters(const QString &name) {
  static const QString forbidden = QStringLiteral("\\/?:*\"><|");
  for (const QChar c : forbidden) {
    if (name.contains(c)) {
      msgBox(forbiddenCharacterText(c), mb::OkOnly | mb::Critical);
      return false;
    }
  }
  return true;
}

QString RemoveControlCharacters(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text)
    if (c.unicode() >= 32) out.append(c);
  return out;
}

bool onlyBlanks(QStringView line) {
  return std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c == u' '; });
}

int FindWordEnd(int start, const QString &text) {
  const int length = int(text.size());
  for (int pos = qMax(start, 1); pos <= length; ++pos) {
    if (isWordEndSeparator(text.at(pos - 1))) return pos - 1 > 0 ? pos - 1 : length;
  }
  return length;
}

int countWords(const QByteArray &buffer, int shortWordLimit) {
  int count = 0;
  qsizetype i = 0;
  const qsizetype n = buffer.size();
  while (i < n) {
    while (i < n && isCountSeparator(uchar(buffer.at(i)))) ++i;
    const qsizetype begin = i;
    while (i < n && !isCountSeparator(uchar(buffer.at(i)))) ++i;
    const qsizetype length = i - begin;
    if (length > 0 && (shortWordLimit <= 0 || length > shortWordLimit)) ++count;
  }
  return count;
}

int CountWordsInBuffer(const QByteArray &buffer) {
  Host &host = Host::current();
  const int count = countWords(buffer, host.setting(QStringLiteral("ShortWordLimit"), 0).toInt());
  host.setValue(QStringLiteral("WordCounter"), count);
  return count;
}

int zoomStepIn(int zoom) {
  const auto *it = std::find(kZoomSteps.begin(), kZoomSteps.end(), zoom);
  if (it == kZoomSteps.end() || it + 1 == kZoomSteps.end()) return 100;
  return *(it + 1);
}

int zoomStepOut(int zoom) {
  const auto *it = std::find(kZoomSteps.begin(), kZoomSteps.end(), zoom);
  if (it == kZoomSteps.end() || it == kZoomSteps.begin()) return 100;
  return *(it - 1);
}

int ApplySmartQuote(int typedCode, std::optional<QChar> charBefore) {
  if (typedCode == '"')
    return !charBefore || opensQuote(*charBefore, true) ? kLeftDoubleQuote : kRightDoubleQuote;
  if (typedCode == '\'')
    return !charBefore || opensQuote(*charBefore, false) ? kLeftSingleQuote : kRightSingleQuote;
  return typedCode;
}

int SmartQuoteAtCaret(const TextControl &text, int typedCode) {
  if (typedCode != '"' && typedCode != '\'') return typedCode;
  const int caret = text.selStart();
  if (caret <= 0) return ApplySmartQuote(typedCode, std::nullopt);
  const QString all = text.text();
  // The caret counts a character outside the BMP once, the string twice.
  const qsizetype at = StringPositions(all).index(caret);
  return ApplySmartQuote(typedCode, at > 0 && at <= all.size() ? std::optional<QChar>(all.at(at - 1)) : std::nullopt);
}


QList<QuoteReplacement> quoteReplacements(const QString &text, int from, int to, QuoteConversion kind) {
  const auto ansi = [](int code) { return QChar(ansiToUnicode(static_cast<unsigned char>(code))); };
  const QChar ls = ansi(kLeftSingleQuote), rs = ansi(kRightSingleQuote), ld = ansi(kLeftDoubleQuote),
              rd = ansi(kRightDoubleQuote);
  from = std::clamp(from, 0, int(text.size()));
  to = std::clamp(to, from, int(text.size()));
  QString work = text;
  QList<QuoteReplacement> out;
  auto swap = [&](QChar a, QChar b) {
    for (int i = from; i < to; ++i)
      if (work[i] == a) {
        work[i] = b;
        out.append({i, b});
      }
  };
  switch (kind) {
    case QuoteConversion::SmartToPlain:
      swap(ls, QLatin1Char('\''));
      swap(rs, QLatin1Char('\''));
      swap(ld, QLatin1Char('"'));
      swap(rd, QLatin1Char('"'));
      break;
    case QuoteConversion::SingleToDouble:
      swap(ls, ld);
      swap(rs, rd);
      break;
    case QuoteConversion::DoubleToSingle:
      swap(ld, ls);
      swap(rd, rs);
      break;
    case QuoteConversion::PlainToSmart:
      for (const char typed : {'"', '\''})
        for (int i = from; i < to; ++i) {
          if (work[i] != QLatin1Char(typed)) continue;
          const int code = ApplySmartQuote(typed, i == 0 ? std::nullopt : std::optional<QChar>(work[i - 1]));
          work[i] = ansi(code);
          out.append({i, work[i]});
        }
      break;
  }
  std::sort(out.begin(), out.end(), [](const QuoteReplacement &a, const QuoteReplacement &b) { return a.offset < b.offset; });
  return out;
}

bool SwapCharactersAtCaret(TextControl &t) {
  const int caret = t.selStart();
  if (caret <= 0 || caret >= t.textLength()) return false;
  t.setSelStart(caret - 1);
  t.setSelLength(2);
  const QString pair = t.selText();
  t.setSelStart(caret);
  // Two characters, either of them perhaps one beyond the basic plane (two
  // units of the string); a line end or a cell's edge between them stays.
  if (pair.contains(QLatin1Char('\r')) || pair.contains(QLatin1Char('\n')) || controlLength(pair) != 2) return false;
  // A character of a field and one beside it stay: the swap would carry a
  // letter into the field's text and one out of it.
  const int fieldBefore = t.fieldAtInputPos();
  t.setSelStart(caret + 1);
  const int fieldAfter = t.fieldAtInputPos();
  t.setSelStart(caret);
  if (fieldBefore != fieldAfter) return false;
  if (t.isTrackChangesEnabled()) {
    // The swap is then a deletion and an insertion as typing makes them; a
    // picture cannot be typed, and would come back as a blank mark.
    if (pair.contains(QChar::ObjectReplacementCharacter)) return false;
    t.setSelStart(caret - 1);
    t.setSelLength(2);
    const qsizetype split = pair.at(0).isHighSurrogate() ? 2 : 1;
    t.setSelText(pair.mid(split) + pair.left(split));
    return true;
  }
  // The character after the caret goes before the one in front of it with
  // its own format: a picture stays a picture, a bold letter bold.
  const int before = t.placeAt(caret - 1).position(), at = t.placeAt(caret).position(),
            after = t.placeAt(caret + 1).position();
  QTextCursor edit(t.document());
  edit.setPosition(at);
  edit.setPosition(after, QTextCursor::KeepAnchor);
  const QTextDocumentFragment second = edit.selection();
  edit.beginEditBlock();
  edit.removeSelectedText();
  edit.setPosition(before);
  edit.insertFragment(second);
  edit.endEditBlock();
  t.setSelStart(caret + 1);
  return true;
}

QCollator listCollator() {
  QLocale language;
  if (language.language() == QLocale::C) language = QLocale(QLocale::English);
  QCollator collator(language);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

std::vector<qsizetype> listTextOrder(qsizetype count, const std::function<QString(qsizetype)> &textAt, bool descending) {
  const QCollator collator = listCollator();
  // Keys made once, so that the sort compares bytes, not texts.
  std::vector<QCollatorSortKey> keys;
  keys.reserve(size_t(std::max<qsizetype>(count, 0)));
  for (qsizetype i = 0; i < count; ++i) keys.push_back(collator.sortKey(textAt(i)));
  std::vector<qsizetype> order(keys.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = qsizetype(i);
  std::stable_sort(order.begin(), order.end(), [&keys, descending](qsizetype a, qsizetype b) {
    const int c = keys[size_t(a)].compare(keys[size_t(b)]);
    return descending ? c > 0 : c < 0;
  });
  return order;
}

}  // namespace vh
