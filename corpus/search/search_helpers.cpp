#include "corpus/search/search_helpers.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/platform/system/message_box.h"
#include "corpus/search/word_delimiters.h"

namespace vh::corpus {

namespace {

// Each byte's part in the count, one lookup a byte.
enum : uint8_t { kSeparator = 1, kSentenceEnd = 2 };

std::array<uint8_t, 256> countClasses(const CharacterTables &tables) {
  std::array<uint8_t, 256> classes{};
  for (int i = 0; i < 256; ++i) {
    const auto b = static_cast<unsigned char>(i);
    const bool sentence = tables.isSentenceDelimiter(b);
    const bool separator = isBlankByte(b) || tables.isPunctuation(b) || tables.isWordDelimiter(b) || sentence;
    classes[size_t(i)] = uint8_t((separator ? kSeparator : 0) | (sentence ? kSentenceEnd : 0));
  }
  return classes;
}

}  // namespace

bool countWordsAndSentences(QByteArrayView buffer, const CharacterTables &tables, WordSentenceCounts &counts,
                            const std::function<bool(qint64)> &progress) {
  const std::array<uint8_t, 256> classes = countClasses(tables);
  const auto *bytes = reinterpret_cast<const unsigned char *>(buffer.data());
  const qsizetype size = buffer.size();
  // A word ends where a separator follows a word byte; a sentence delimiter
  // that follows none counts when a word has ended since the last sentence
  // counted.  Keeping indexes instead of flags leaves the loop one rarely
  // taken branch.
  qint64 words = 0;
  qint64 sentences = 0;
  qsizetype lastWordEnd = -1;
  qsizetype lastSentence = -1;
  unsigned previous = kSeparator;  // the text's start is no word and ends no sentence
  bool stopped = false;
  constexpr qsizetype kProgressStep = 1000;
  for (qsizetype block = 0; block < size; block += kProgressStep) {
    if (progress && !progress(words)) {
      stopped = true;
      break;
    }
    const qsizetype blockEnd = std::min(size, block + kProgressStep);
    for (qsizetype i = block; i < blockEnd; ++i) {
      const unsigned c = classes[bytes[i]];
      const bool wordEnds = (c & ~previous & kSeparator) != 0;
      words += wordEnds;
      lastWordEnd = wordEnds ? i : lastWordEnd;
      if ((c & ~previous & kSentenceEnd) != 0 && lastWordEnd > lastSentence) {
        ++sentences;
        lastSentence = i;
      }
      previous = c;
    }
  }
  if (!stopped && (previous & kSeparator) == 0)
    ++words;
  counts.textWords = words;
  counts.textSentences = sentences;
  counts.totalWords += counts.textWords;
  counts.totalSentences += counts.textSentences;
  return !stopped;
}

QString groupedNumber(qint64 value) {
  if (value == 0)
    return {};
  QString digits = QString::number(value < 0 ? -value : value);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
    digits.insert(at, u',');
  return value < 0 ? u'-' + digits : digits;
}

QString wordSentenceSummary(const WordSentenceCounts &counts) {
  return QStringLiteral("Words : ") + groupedNumber(counts.textWords) + QStringLiteral("; Sentences : ") +
         groupedNumber(counts.textSentences);
}

int countTextsFromSelectedNode(const QStringList &nodeFileNames, int selectedNode) {
  int count = 0;
  for (qsizetype k = std::max(selectedNode, 1) - 1; k < nodeFileNames.size(); ++k) {
    if (!nodeFileNames.at(k).contains(QLatin1String("DUMMY.RTF"), Qt::CaseInsensitive))
      ++count;
  }
  return count;
}

QString escapeHtml(const QString &text) {
  QString out;
  out.reserve(text.size() + text.size() / 8);
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'<': out += QStringLiteral("&lt;"); break;
      case u'>': out += QStringLiteral("&gt;"); break;
      case u'"': out += QStringLiteral("&quot;"); break;
      case u'\'': out += QStringLiteral("&#39;"); break;
      case u'&': out += QStringLiteral("&amp;"); break;
      default: out += c;
    }
  }
  return out;
}

QString buildHtmlReturnRow(QString &line, const HtmlRowOptions &options) {
  line = escapeHtml(line);
  // The delimiters are sought in the escaped line, as they stand in it.
  const QString left = escapeHtml(options.findDelimiterLeft);
  const QString right = escapeHtml(options.findDelimiterRight);
  QString leftContext = line;
  QString find;
  QString rightContext;
  const qsizetype l = left.isEmpty() ? -1 : line.indexOf(left, 0, Qt::CaseInsensitive);
  if (l >= 0) {
    leftContext = line.left(l);
    const qsizetype from = l + left.size();
    const qsizetype r = right.isEmpty() ? -1 : line.indexOf(right, from, Qt::CaseInsensitive);
    if (r >= 0) {
      find = line.mid(from, r - from);
      rightContext = line.mid(r + right.size());
    } else {
      find = line.mid(from);
    }
  }
  QString location;
  const qsizetype tail = rightContext.lastIndexOf(QStringLiteral("   ("));
  if (tail >= 0) {
    const qsizetype nameFrom = tail + 4;
    const qsizetype bracket = rightContext.indexOf(QStringLiteral(" ["), nameFrom);
    location = rightContext.mid(nameFrom, bracket < 0 ? -1 : bracket - nameFrom);
    const qsizetype slash = std::max(location.lastIndexOf(u'\\'), location.lastIndexOf(u'/'));
    if (slash >= 0)
      location = location.mid(slash + 1);
    rightContext.truncate(tail);
  }
  const QString nbsp = QStringLiteral("&nbsp;");
  location = options.tableBorder ? nbsp + location + nbsp : nbsp + nbsp + location;
  QString row = QStringLiteral("<TR>\r\n<TD><div align=Right>") + leftContext + QStringLiteral("</div></TD>\r\n") +
                QStringLiteral("<TD><FONT COLOR=\"") + options.findColour + QStringLiteral("\">") + find +
                QStringLiteral("</FONT></TD>\r\n<TD>") + rightContext + QStringLiteral("</TD>\r\n");
  if (options.locationColumn)
    row += QStringLiteral("<TD>") + location + QStringLiteral("</TD>\r\n</TR>");
  else
    row += QStringLiteral("</TR>");
  return row + QStringLiteral("\r\n");
}

QString describeQuickSearchTerms(bool useWordList, const QStringList &forms, const QString &searchText) {
  if (!useWordList)
    return u'"' + searchText + u'"';
  QString text;
  bool broke = false;
  for (qsizetype i = 0; i < forms.size(); ++i) {
    if (i > 0)
      text += QStringLiteral(", ");
    text += u'"' + forms.at(i) + u'"';
    if (i >= 10 && i % 10 == 0) {
      text += QStringLiteral("\r\n");
      broke = true;
    }
  }
  return broke ? QStringLiteral("\r\n\r\n") + text : text;
}

QString restoreShiftedStopWords(const QString &context, const StopWordList &stopWords, bool useStopWordList,
                                const Strings &strings) {
  if (!useStopWordList)
    return context;
  QString out = context;
  const Qt::CaseSensitivity cs = stopWords.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  for (qsizetype i = 0; i < stopWords.words().size(); ++i) {
    const QString &word = stopWords.words().at(i);
    const QString &shifted = stopWords.shiftedWords().at(i);
    if (shifted.isEmpty())
      continue;
    for (qsizetype at = out.indexOf(shifted, 0, cs); at >= 0; at = out.indexOf(shifted, at + shifted.size(), cs)) {
      if (strings.isWholeWordInText(at, shifted, out))
        out.replace(at, word.size(), word);
    }
  }
  return out;
}

QString lineBreaksToSpaces(QString text) {
  for (QChar &c : text) {
    if (c == u'\r' || c == u'\n')
      c = u' ';
  }
  return text;
}

QString cleanLineBreaks(const QString &text) { return text == QLatin1String("\r") ? QString() : text; }

QString numberText(qint32 value) { return QString::number(value); }

void showEndOfTree() { msgBox(QStringLiteral("End of tree reached."), mb::Information); }

void warnNoItemsSelected() {
  msgBox(QStringLiteral("No items selected (no ticks in checkboxes on left)."), mb::Information);
}

void warnGridEmpty() { msgBox(QStringLiteral("Grid does not contain any items."), mb::Information); }

void warnEmptyWordList() {
  msgBox(QStringLiteral("No items in word list! Check \"Search Options\"\r\nin \"Search\" menu or press F8."),
         mb::Information);
}

}  // namespace vh::corpus
