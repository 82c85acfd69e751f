#include "common/platform/system/vb_format.h"

#include <algorithm>
#include <cmath>

namespace vh {

namespace {

// The parts of a number pattern.
struct Picture {
  QString prefix;
  QString suffix;
  int intMin = 0;  // integer digits always shown
  bool grouped = false;
  bool point = false;
  int fracPlaces = 0;
  int fracMin = 0;  // decimals always shown
  bool percent = false;
};

bool isPlaceholder(QChar c) { return c == QLatin1Char('#') || c == QLatin1Char('0'); }

Picture parsePicture(const QString &pattern) {
  Picture pic;
  qsizetype i = 0;
  const qsizetype n = pattern.size();
  while (i < n && !isPlaceholder(pattern[i]) && pattern[i] != QLatin1Char('.')) pic.prefix += pattern[i++];
  int intPlaces = 0;
  int firstZero = -1;  // index among the integer places
  while (i < n && (isPlaceholder(pattern[i]) || pattern[i] == QLatin1Char(','))) {
    if (pattern[i] == QLatin1Char(',')) {
      pic.grouped = true;
    } else {
      if (pattern[i] == QLatin1Char('0') && firstZero < 0) firstZero = intPlaces;
      ++intPlaces;
    }
    ++i;
  }
  pic.intMin = firstZero < 0 ? 0 : intPlaces - firstZero;
  if (i < n && pattern[i] == QLatin1Char('.')) {
    pic.point = true;
    ++i;
    while (i < n && isPlaceholder(pattern[i])) {
      ++pic.fracPlaces;
      if (pattern[i] == QLatin1Char('0')) pic.fracMin = pic.fracPlaces;
      ++i;
    }
  }
  pic.suffix = pattern.mid(i);
  pic.percent = pattern.contains(QLatin1Char('%'));
  return pic;
}

// Adds one to a string of decimal digits; true when it carries out of
// the first digit.
bool incrementDigits(QString &digits) {
  for (qsizetype k = digits.size() - 1; k >= 0; --k) {
    if (digits[k] != QLatin1Char('9')) {
      digits[k] = QChar(digits[k].unicode() + 1);
      return false;
    }
    digits[k] = QLatin1Char('0');
  }
  return true;
}

// The integer and fraction digits of |value| rounded to `places` decimals.
void roundedDigits(double value, int places, QString &intDigits, QString &fracDigits) {
  // 15 significant digits, as the programs' runtime converts a double,
  // so 1.005 rounds up as it reads rather than down as it is stored.
  const QString sci = QString::number(std::fabs(value), 'e', 14);  // d.dddddddddddddde+XX
  const qsizetype e = sci.indexOf(QLatin1Char('e'));
  const QString mantissa = sci.left(1) + sci.mid(2, e - 2);
  const int intCount = sci.mid(e + 1).toInt() + 1;  // digits before the point
  if (intCount <= 0) {
    intDigits.clear();
    fracDigits = QString(-intCount, QLatin1Char('0')) + mantissa;
  } else if (intCount >= mantissa.size()) {
    intDigits = mantissa + QString(intCount - mantissa.size(), QLatin1Char('0'));
    fracDigits.clear();
  } else {
    intDigits = mantissa.left(intCount);
    fracDigits = mantissa.mid(intCount);
  }
  if (fracDigits.size() > places) {
    const bool up = fracDigits[places] >= QLatin1Char('5');
    fracDigits.truncate(places);
    if (up && incrementDigits(fracDigits) && incrementDigits(intDigits)) intDigits.prepend(QLatin1Char('1'));
  }
  fracDigits = fracDigits.leftJustified(places, QLatin1Char('0'));
  qsizetype lead = 0;
  while (lead < intDigits.size() && intDigits[lead] == QLatin1Char('0')) ++lead;
  intDigits.remove(0, lead);
}

const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char *const kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

QString twoDigits(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

// A list formats a date for every row it shows: the usual values go in as
// characters, without a string made for each.
void appendTwoDigits(QString &out, int v) {
  if (v < 0 || v > 99) {
    out += twoDigits(v);
    return;
  }
  out += QChar(u'0' + v / 10);
  out += QChar(u'0' + v % 10);
}

void appendNumber(QString &out, int v) {
  if (v >= 0 && v < 10) out += QChar(u'0' + v);
  else if (v >= 10 && v < 100) appendTwoDigits(out, v);
  else out += QString::number(v);
}

QChar lowerLetter(QChar c) {
  if (c.unicode() < 128) return c.unicode() >= u'A' && c.unicode() <= u'Z' ? QChar(c.unicode() + 32) : c;
  return c.toLower();
}

// The length of the AM/PM token at i, or 0.
qsizetype amPmToken(const QString &pattern, qsizetype i) {
  if (lowerLetter(pattern[i]) != QLatin1Char('a')) return 0;
  for (const char *token : {"am/pm", "ampm", "a/p"}) {
    const QLatin1String t(token);
    if (QStringView(pattern).mid(i).startsWith(t, Qt::CaseInsensitive)) return t.size();
  }
  return 0;
}

}  // namespace

QString digitsInThousands(qint64 value) {
  const bool negative = value < 0;
  // The magnitude as unsigned, so the most negative value has one too.
  quint64 rest = negative ? quint64(0) - quint64(value) : quint64(value);
  char16_t text[32];
  int at = 32, digits = 0;
  do {
    if (digits > 0 && digits % 3 == 0) text[--at] = u',';
    text[--at] = char16_t(u'0' + rest % 10);
    rest /= 10;
    ++digits;
  } while (rest != 0);
  if (negative) text[--at] = u'-';
  return QString(reinterpret_cast<const QChar *>(text + at), 32 - at);
}

QString formatNumber(double value, const QString &pattern) {
  if (!std::isfinite(value)) return QString::number(value);
  if (pattern.isEmpty()) return QString::number(value, 'g', 15).toUpper();
  const Picture pic = parsePicture(pattern);
  if (pic.percent) value *= 100;
  QString intDigits, fracDigits;
  roundedDigits(value, pic.fracPlaces, intDigits, fracDigits);
  const bool zero = intDigits.isEmpty() && std::all_of(fracDigits.cbegin(), fracDigits.cend(),
                                                      [](QChar d) { return d == QLatin1Char('0'); });
  while (fracDigits.size() > pic.fracMin && fracDigits.endsWith(QLatin1Char('0'))) fracDigits.chop(1);
  intDigits = intDigits.rightJustified(pic.intMin, QLatin1Char('0'));
  if (pic.grouped) intDigits = groupedInThousands(intDigits);
  QString out;
  if (value < 0 && !zero) out += QLatin1Char('-');
  out += pic.prefix + intDigits;
  if (pic.point) out += QLatin1Char('.') + fracDigits;
  return out + pic.suffix;
}

QString formatCount(double value, const QString &pattern) {
  QString out = formatNumber(value, pattern);
  if (std::none_of(out.cbegin(), out.cend(), [](QChar c) { return c.isDigit(); })) {
    // The digits go where the placeholders stood, between prefix and suffix.
    const Picture pic = parsePicture(pattern);
    out = pic.prefix + QLatin1Char('0') + pic.suffix;
  }
  return out;
}

QString formatDateTime(const QDateTime &when, const QString &pattern) {
  if (!when.isValid()) return QString();
  const QDate date = when.date();
  const QTime time = when.time();
  int year = 0, month = 0, day = 0;
  date.getDate(&year, &month, &day);
  bool twelveHour = false;
  for (qsizetype i = 0; i < pattern.size() && !twelveHour; ++i) twelveHour = amPmToken(pattern, i) > 0;
  const int hour = twelveHour ? (time.hour() % 12 == 0 ? 12 : time.hour() % 12) : time.hour();

  QString out;
  out.reserve(pattern.size() + 16);
  bool afterHour = false;  // the last token was an hour: m and mm are minutes
  qsizetype i = 0;
  while (i < pattern.size()) {
    if (const qsizetype len = amPmToken(pattern, i)) {
      const bool pm = time.hour() >= 12;
      const QString text = pattern.mid(i, len);
      if (text.compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
        out += pm ? QLatin1String("PM") : QLatin1String("AM");
      } else {
        // The designator takes the case of the pattern's own letters.
        const QChar letter = pm ? text[text.indexOf(QLatin1Char('/')) + 1] : text[0];
        const QString word = len == 3 ? QString(letter) : QString(letter) + QLatin1Char('M');
        out += letter.isLower() ? word.toLower() : word;
      }
      afterHour = false;
      i += len;
      continue;
    }
    const QChar c = lowerLetter(pattern[i]);
    qsizetype run = 1;
    while (i + run < pattern.size() && lowerLetter(pattern[i + run]) == c) ++run;
    bool hourToken = false;
    switch (c.unicode()) {
      case 'd':
        run = qMin<qsizetype>(run, 4);
        if (run == 1) appendNumber(out, day);
        else if (run == 2) appendTwoDigits(out, day);
        else if (run == 3) out += QLatin1String(kWeekdays[date.dayOfWeek() - 1]).left(3);
        else out += QLatin1String(kWeekdays[date.dayOfWeek() - 1]);
        break;
      case 'm':
        run = qMin<qsizetype>(run, 4);
        if (run <= 2) {
          const int v = afterHour ? time.minute() : month;
          if (run == 1) appendNumber(out, v);
          else appendTwoDigits(out, v);
        } else {
          const QLatin1String name(kMonths[month - 1]);
          out += run == 3 ? name.left(3) : name;
        }
        break;
      case 'y':
        if (run >= 4) {
          run = 4;
          if (year >= 1000 && year <= 9999) {
            appendTwoDigits(out, year / 100);
            appendTwoDigits(out, year % 100);
          } else {
            out += QString::number(year).rightJustified(4, QLatin1Char('0'));
          }
        } else if (run >= 2) {
          run = 2;
          appendTwoDigits(out, year % 100);
        } else {
          out += QString::number(date.dayOfYear());
        }
        break;
      case 'h':
        run = qMin<qsizetype>(run, 2);
        if (run == 1) appendNumber(out, hour);
        else appendTwoDigits(out, hour);
        hourToken = true;
        break;
      case 'n':
      case 's': {
        run = qMin<qsizetype>(run, 2);
        const int v = c == QLatin1Char('n') ? time.minute() : time.second();
        if (run == 1) appendNumber(out, v);
        else appendTwoDigits(out, v);
        break;
      }
      default:
        out += pattern[i];
        i += 1;
        continue;  // a literal leaves the last token as it was
    }
    afterHour = hourToken;
    i += run;
  }
  return out;
}

QString formatDate(const QDate &date, const QString &pattern) {
  // UTC, so no clock change at midnight can move or void the day.
  return formatDateTime(QDateTime(date, QTime(0, 0), Qt::UTC), pattern);
}

QString formatTime(const QTime &time, const QString &pattern) {
  // The day a time alone stands on in the programs' runtime.
  return formatDateTime(QDateTime(QDate(1899, 12, 30), time, Qt::UTC), pattern);
}

QString groupedInThousands(const QString &digits, QChar separator) {
  QString out;
  out.reserve(digits.size() + digits.size() / 3);
  for (qsizetype k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) out += separator;
    out += digits[k];
  }
  return out;
}

}  // namespace vh
