#include "word_processor/structure/section_words.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <algorithm>

#include "common/core/text_helpers.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control_positions.h"

namespace vh::scribe {

namespace {

QChar sectionMarkerChar(const QString &marker) { return marker.isEmpty() ? QChar() : marker.at(0); }

bool isSectionLevelChar(QChar c) {
  const char16_t u = c.unicode();
  return (u >= '1' && u <= '7') || (u >= 'a' && u <= 'g');
}

int sectionIndent(int levelCode) {
  if (levelCode == 1) return 0;
  if (levelCode >= '1' && levelCode <= '6') return (levelCode - '1') * 6;
  return 36;
}

const QString kReportEnd = QStringLiteral("\r\n");

QString reportCount(qint64 n) { return formatCount(double(n), QStringLiteral("###,###,###")); }

QString reportDateLine(const QDateTime &now) {
  return QStringLiteral("Date: ") + formatDateTime(now, QStringLiteral("dddd, d mmmm yyyy")) + QStringLiteral(", Time: ") +
         formatDateTime(now, QStringLiteral("hh:nn"));
}

QString reportLastSaved(const FileFacts &f) {
  const QString when = f.lastSaved.isValid() ? formatDateTime(f.lastSaved, QStringLiteral("dd/mm/yyyy hh:nn:ss")) : QString();
  const QString size = f.size >= 0 ? QString::number(f.size) : QString();
  return QStringLiteral("[ last saved: ") + when + QStringLiteral(", disk size: ") + size + QStringLiteral(" ]");
}

}  // namespace

QList<SectionHeading> findSectionHeadings(const QString &text, const QString &marker1, const QString &marker2,
                                          int selection) {
  QList<SectionHeading> out;
  const QChar m1 = sectionMarkerChar(marker1), m2 = sectionMarkerChar(marker2);
  const bool use1 = (selection == 1 || selection == 3) && !m1.isNull();
  const bool use2 = (selection == 2 || selection == 3) && !m2.isNull();
  const bool stopAt2 = (selection == 2 || selection == 3) && !m2.isNull();
  const qsizetype n = text.size();
  qsizetype from = 0;
  while (from < n && (use1 || use2)) {
    qsizetype at = -1;
    const qsizetype a = use1 ? text.indexOf(m1, from) : -1;
    const qsizetype b = use2 ? text.indexOf(m2, from) : -1;
    if (a < 0) at = b;
    else if (b < 0) at = a;
    else at = std::min(a, b);
    if (at < 0) break;
    qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), at);
    if (lineEnd < 0) lineEnd = n;
    // The CR of a CR LF is no part of the title.
    const qsizetype titleEnd = lineEnd > at + 1 && text.at(lineEnd - 1) == QLatin1Char('\r') ? lineEnd - 1 : lineEnd;
    SectionHeading h;
    h.position = int(at + 1);
    qsizetype title = at + 1;
    if (title < titleEnd && isSectionLevelChar(text.at(title))) {
      h.levelCode = text.at(title).unicode();
      ++title;
    }
    QString name;
    qsizetype i = title;
    bool stoppedAtMarker = false;
    for (; i < titleEnd; ++i) {
      const QChar c = text.at(i);
      if ((!m1.isNull() && c == m1) || (stopAt2 && c == m2)) {
        stoppedAtMarker = true;
        break;
      }
      if (c == QLatin1Char('\t')) name += QStringLiteral("    ");
      else name += c;
    }
    h.name = QString(sectionIndent(h.levelCode), QLatin1Char(' ')) + name;
    out.append(h);
    from = stoppedAtMarker ? i + 1 : lineEnd + 1;
  }
  return out;
}

SectionWords countSectionWords(const QString &text, const QString &marker1, const QString &marker2, int selection) {
  SectionWords out;
  const QList<SectionHeading> headings = findSectionHeadings(text, marker1, marker2, selection);
  const qsizetype n = text.size(), k = headings.size();
  // Word starts between one marker and the next (and before the first),
  // counted in one pass; a section's words are then the starts of the
  // pieces it spans, plus the word it cuts at its own beginning.
  QList<qint64> startsBefore(k + 1, 0);  // word starts in [0, marker i)
  qint64 starts = 0;
  bool inWord = false;
  const char16_t *data = reinterpret_cast<const char16_t *>(text.constData());
  auto countUpTo = [&](qsizetype from, qsizetype to) {
    for (qsizetype p = from; p < to; ++p) {
      const bool sep = isWordSeparator(QChar(data[p]));
      starts += !sep && !inWord;
      inWord = !sep;
    }
  };
  qsizetype done = 0;
  for (qsizetype i = 0; i < k; ++i) {
    const qsizetype at = headings[i].position - 1;
    countUpTo(done, at);
    done = std::max(done, at);
    startsBefore[i] = starts;
  }
  countUpTo(done, n);
  startsBefore[k] = starts;
  out.totalWords = starts;
  // The end of each section: the next heading of the same or a lower code.
  QList<qsizetype> endOf(k, k);
  QList<qsizetype> open;
  for (qsizetype i = k - 1; i >= 0; --i) {
    while (!open.isEmpty() && headings[open.last()].levelCode > headings[i].levelCode) open.removeLast();
    endOf[i] = open.isEmpty() ? k : open.last();
    open.append(i);
  }
  // Positions and lengths are the text control's: a character beyond the
  // Basic Multilingual Plane is one, though two units of the string.
  const StringPositions places(text);
  out.textLength = StringPositions::length(text);
  out.rows.reserve(k);
  for (qsizetype i = 0; i < k; ++i) {
    SectionFigures f;
    f.heading = headings[i];
    const qsizetype begin = headings[i].position - 1;
    const qsizetype end = endOf[i] < k ? headings[endOf[i]].position - 1 : n;
    f.heading.position = places.position(begin) + 1;
    f.characters = places.position(end) - places.position(begin);
    f.words = startsBefore[endOf[i]] - startsBefore[i];
    // A word running into the marker from before counts in this section too.
    if (begin > 0 && begin < end && !isWordSeparator(text.at(begin)) && !isWordSeparator(text.at(begin - 1))) ++f.words;
    out.rows.append(f);
  }
  return out;
}

SectionCells sectionCells(const SectionFigures &row, qint64 totalWords, int wordsPerPage) {
  SectionCells c;
  c.characters = formatNumber(double(row.characters), QStringLiteral("###,###,###"));
  c.words = formatNumber(double(row.words), QStringLiteral("###,###,###"));
  if (wordsPerPage > 0) c.pages = formatNumber(double(row.words) / wordsPerPage, QStringLiteral("###,###"));
  if (totalWords > 0) c.percent = formatNumber(double(row.words) / double(totalWords) * 100.0, QStringLiteral("##"));
  return c;
}

QString sectionWordsReport(const QList<QStringList> &rows, qint64 totalWords) {
  QString out = kReportEnd + QStringLiteral("Word counts for ") + formatNumber(double(rows.size()), QStringLiteral("###,###")) +
                QStringLiteral(" sections") + kReportEnd + kReportEnd;
  for (const QStringList &r : rows) {
    auto cell = [&r](int i) { return i < r.size() ? r.at(i) : QString(); };
    out += QStringLiteral("Section name    \t") + cell(0) + kReportEnd;
    out += QStringLiteral("Characters   \t") + cell(1) + kReportEnd;
    out += QStringLiteral("Word count   \t") + cell(2) + kReportEnd;
    out += QStringLiteral("Pages (approx.)   \t") + cell(3) + kReportEnd + kReportEnd;
    out += QStringLiteral("Percent   \t") + cell(4) + QStringLiteral("%") + kReportEnd + kReportEnd;
  }
  out += QStringLiteral("Total word count  \t") + formatNumber(double(totalWords), QStringLiteral("###,###,###")) + kReportEnd +
         kReportEnd;
  return out;
}

FileFacts fileFactsOf(const QString &path) {
  FileFacts f;
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
  f.name = slash < 0 ? p : p.mid(slash + 1);
  f.folder = slash < 0 ? QString() : p.left(slash + 1);
  const QFileInfo info(p);
  if (!p.isEmpty() && info.isFile()) {
    f.lastSaved = info.lastModified();
    f.size = info.size();
  }
  return f;
}

qint64 countTextWords(const QString &text, int shortWordLength) {
  return countWordsByColour(text, shortWordLength, [](int) { return false; }).words;
}

QString plainWordReport(const QString &text, int selStart, int selLength, const QString &selectedText,
                        int shortWordLength, const FileFacts &file, const QDateTime &now) {
  QString out;
  const int length = StringPositions::length(text);
  selStart = std::clamp(selStart, 0, length);
  QString part, kind;
  qint64 characters = 0;
  int k = 0;
  if (selLength > 0) {
    part = selectedText;
    kind = QStringLiteral("selected text");
    characters = selLength;
    k = selStart + 1;
  } else {
    part = text.left(StringPositions(text).index(selStart));
    kind = QStringLiteral("text so far");
    characters = selStart;
    k = selStart;
  }
  if (k > 1)
    out += kReportEnd + QStringLiteral("Words in ") + kind + QStringLiteral(":  ") + reportCount(countTextWords(part, shortWordLength)) +
           QStringLiteral("   -   Characters:  ") + reportCount(characters) + kReportEnd;
  out += kReportEnd + QStringLiteral("Word total:  ") + reportCount(countTextWords(text, shortWordLength)) +
         QStringLiteral("   \u2013   Characters:  ") + reportCount(length) + kReportEnd;
  QString folder = file.folder;
  while (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  out += kReportEnd + QStringLiteral("File: ") + file.name + kReportEnd + QStringLiteral("Path: ") + folder + kReportEnd +
         reportLastSaved(file) + kReportEnd;
  out += kReportEnd + reportDateLine(now) + kReportEnd;
  return out;
}

QString colourWordReport(const ColourCount &c, qint64 textLength, const FileFacts &file, const QDateTime &now) {
  QString out = kReportEnd + QStringLiteral("Words in text:  ") + reportCount(c.words) + QStringLiteral("   --   Chars:  ") +
                reportCount(textLength) + kReportEnd + kReportEnd;
  out += QStringLiteral("Colour excluded words:  ") + reportCount(c.excludedWords) + QStringLiteral("   --   Chars:  ") +
         reportCount(c.excludedCharacters) + kReportEnd + kReportEnd;
  out += QStringLiteral("Adjusted word count:  ") + reportCount(c.words - c.excludedWords) + QStringLiteral("   --   Chars:  ") +
         reportCount(textLength - c.excludedCharacters) + kReportEnd;
  out += kReportEnd + QStringLiteral("File: ") + file.name + kReportEnd + QStringLiteral("Path: ") + file.folder + kReportEnd +
         reportLastSaved(file) + kReportEnd;
  out += kReportEnd + reportDateLine(now) + kReportEnd;
  return out;
}

QString allTextsWordReport(const QList<OpenText> &texts, int shortWordLength, const QDateTime &now) {
  QString out;
  qint64 words = 0, characters = 0;
  for (const OpenText &t : texts) {
    const qint64 w = countTextWords(t.text, shortWordLength);
    const qint64 length = StringPositions::length(t.text);
    out += kReportEnd + QStringLiteral("File:  ") + t.file.name + kReportEnd + QStringLiteral("Path:  ") + t.file.folder + kReportEnd +
           reportLastSaved(t.file) + kReportEnd;
    out += kReportEnd + QStringLiteral("Words: ") + reportCount(w) + QStringLiteral("   \u2013-   Chars: ") + reportCount(length) + kReportEnd;
    out += kReportEnd + QStringLiteral("+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+") + kReportEnd;
    words += w;
    characters += length;
  }
  out += kReportEnd + QStringLiteral("Files loaded:  ") + reportCount(texts.size()) + kReportEnd;
  out += kReportEnd + QStringLiteral("Word total:  ") + reportCount(words) + QStringLiteral("   \u2013-   Chars:  ") + reportCount(characters) +
         kReportEnd;
  out += kReportEnd + reportDateLine(now) + kReportEnd;
  return out;
}

}  // namespace vh::scribe
