#include "corpus/search/quick_search.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "common/datasets/dataset.h"
#include "common/platform/system/ansi.h"
#include "corpus/frame/node_tree.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/search/markup_codes.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/text_pipeline.h"

namespace vh::corpus {

namespace {

const QString kQuickCrLf = QStringLiteral("\r\n");


// Finds come in runs of the same string, so the last one is tried before the hash.
template <typename Key>
qint32 internedIndex(QList<Key> &distinct, QHash<Key, qint32> &index, const Key &key) {
  if (!distinct.isEmpty() && distinct.constLast() == key)
    return qint32(distinct.size() - 1);
  const auto known = index.constFind(key);
  if (known != index.constEnd())
    return *known;
  const qint32 at = qint32(distinct.size());
  distinct << key;
  index.insert(key, at);
  return at;
}

bool quickIsPlaceholder(const QString &fileName) {
  return fileName.right(9).toUpper() == QLatin1String(kPlaceholderName);
}

struct QuickPlanned {
  int node;
  QString name;
  QString label;
  int format;
};


struct QuickTextResult {
  enum Kind { Searched, Missing, Unreadable, FailsCocoa, Stopped };
  Kind kind = Searched;
  QString path;
  QuickReturns finds;
  QList<qint64> formFinds;
  qint64 words = 0;
  bool noMarkupCodes = false;
};

// What every text of a run shares; read only while workers run.
struct QuickSetup {
  QuickSearchOptions o;
  QStringList forms;
  QList<QByteArray> patterns;
  QList<QuickWildcard> kinds;  // how each form is matched
  QByteArray tail;  // the ending a leading "*" looks for
};

void searchQuickBuffer(const QuickSetup &s, const QuickPlanned &planned, QByteArray buffer, const QString &head,
                       qsizetype firstStart, const std::function<bool()> &cancelled, QuickTextResult &result) {
  const QuickSearchOptions &o = s.o;
  if (o.useCocoa) {
    const CocoaStrings header = readCocoaHeader(head);
    if (!passesCocoaFilter(true, o.cocoaValues, header, CocoaTrim::BothEnds)) {
      result.kind = QuickTextResult::FailsCocoa;
      return;
    }
  }
  if (o.acrossLineBreaks)
    buffer = joinLines(buffer);
  Strings strings;
  strings.buildCharacterTables(o.delimiters);
  strings.setCommentSettings(o.comments);
  strings.wildcardWholeWord = o.wholeWord;
  strings.spacesMatchWildcards = o.spacesMatchWildcards;
  strings.setBuffer(buffer);
  if (o.comments.checkCommentCodes || o.comments.checkCommentLines) {
    if (!hasCommentCode(fromAnsi(buffer), o.comments))
      result.noMarkupCodes = true;
    else
      strings.removeCommentedText();
  }
  const QByteArray &text = strings.textBuffer();
  const qsizetype n = text.size();
  result.formFinds = QList<qint64>(s.patterns.size(), 0);
  for (int f = 0; f < s.patterns.size(); ++f) {
    const QByteArray &pattern = s.patterns[f];
    const QuickWildcard kind = s.kinds[f];
    qsizetype pos = f == 0 && firstStart > 0 ? firstStart : 0;
    if (kind == QuickWildcard::LeadingAsterisk) {
      strings.setPatternTail(s.tail);
      // The word matcher passes over the word its start lies in: from the
      // text's beginning it starts before the text, so that a first word
      // with the ending is a find too.
      if (pos == 0)
        pos = -1;
    }
    // Every byte up to the last one may start a find.
    while (pos < n) {
      if (cancelled && cancelled()) {
        result.kind = QuickTextResult::Stopped;
        return;
      }
      qsizetype at = -1;
      QByteArray found;
      switch (kind) {
        case QuickWildcard::None:
          at = findBytes(text.constData(), n, pos, pattern, o.ignoreCase, false);
          if (at >= 0) {
            found = pattern;
            pos = at + pattern.size();
          }
          break;
        case QuickWildcard::LeadingQuestion:
          at = strings.findWildcardInByteBuffer(pos, pattern, o.ignoreCase);
          if (at >= 0) {
            found = strings.matchedText();
            pos = at + std::max<qsizetype>(1, found.size());
          }
          break;
        case QuickWildcard::LeadingAsterisk: {
          const qsizetype before = pos;
          at = strings.findWordEndingWith(pos, o.ignoreCase);
          if (at >= 0) {
            found = strings.matchedText();
            pos = std::max(strings.matchedWordStart() + strings.wordBytes().size() - 1, before + 1);
          }
          break;
        }
        case QuickWildcard::Embedded: {
          at = strings.findStarPatternInByteBuffer(pos, pattern, o.ignoreCase);
          if (at >= 0) {
            found = strings.matchedText();
            pos = at + std::max<qsizetype>(1, found.size());
          }
          break;
        }
      }
      if (at < 0)
        break;
      if (o.wholeWord && (kind == QuickWildcard::None || kind == QuickWildcard::Embedded) &&
          !strings.checkMatchPosition(at - 1, found.size(), 3))
        continue;
      // The row is made here, on the text's worker; the run adds only its
      // running number.
      const QString find = kind == QuickWildcard::None ? s.forms[f] : fromAnsi(found);
      const qint64 findInText = ++result.formFinds[f];
      if (o.mode == 2) {
        qsizetype lead = 0;
        const QString context = quickFindContext(text, at, found.size(), o.flanks, o.markFinds, o.delimiterLeft,
                                                 find, o.delimiterRight, &lead);
        const qint32 fieldLength = qint32(o.markFinds ? o.delimiterLeft.size() + find.size() + o.delimiterRight.size()
                                                      : std::min<qsizetype>(found.size(), context.size() - lead));
        result.finds.appendFound(planned.node, at, int(found.size()), find, findInText, context, qint32(lead),
                                 fieldLength, planned.name, planned.label);
      } else {
        result.finds.appendCounted(find, findInText);
      }
    }
  }
  WordSentenceCounts counts;
  countWordsAndSentences(text, strings.tables(), counts);
  result.words = counts.textWords;
}

}  // namespace

QString QuickReturn::leftContext() const {
  if (findFieldStart < 0)
    return text.left(tailStart < 0 ? text.size() : tailStart);
  return text.left(findFieldStart);
}

QString QuickReturn::findField() const {
  return findFieldStart < 0 ? QString() : text.mid(findFieldStart, findFieldLength);
}

QString QuickReturn::rightContext() const {
  if (findFieldStart < 0)
    return {};
  const qsizetype from = qsizetype(findFieldStart) + findFieldLength;
  const qsizetype end = tailStart < 0 ? text.size() : tailStart;
  return text.mid(from, std::max<qsizetype>(end - from, 0));
}

QuickReturns::QuickReturns(const QList<QuickReturn> &rows) {
  for (const QuickReturn &row : rows)
    append(row);
}

void QuickReturns::clear() {
  *this = QuickReturns();
}

qint32 QuickReturns::findIndex(const QString &find) {
  return internedIndex(finds_, findIndex_, find);
}

qint32 QuickReturns::sourceIndex(const QString &fileName, const QString &nodeLabel, int node) {
  return internedIndex(sources_, sourceIndex_, Source{fileName, nodeLabel, node});
}

void QuickSearchStrings::append(const QString &find) {
  order_ << internedIndex(distinct_, index_, find);
}

QStringList QuickSearchStrings::toList() const {
  QStringList out;
  out.reserve(order_.size());
  for (const qint32 i : order_)
    out << distinct_[i];
  return out;
}

namespace {
constexpr int kTextBlockBits = 20;
constexpr qint64 kTextBlock = qint64(1) << kTextBlockBits;  // a text block's most bytes
constexpr qint64 kLongestPackedText = 0xFFFF;             // longer row texts are kept whole
constexpr qint64 kLargestPart = 0xFFFE;  // a 16-bit part; 0xFFFF stands for -1

bool fitsPart(qint64 v) { return v >= -1 && v <= kLargestPart; }
quint16 packedPart(qint64 v) { return v < 0 ? quint16(0xFFFF) : quint16(v); }
qint32 unpackedPart(quint16 v) { return v == 0xFFFF ? -1 : qint32(v); }
}  // namespace

bool QuickReturns::fitsRecord(const QuickReturn &row) {
  return row.position >= -1 && row.position < qint64(0xFFFFFFFF) && row.findInText >= 0 &&
         row.findInText <= qint64(0xFFFFFFFF) && row.length >= 0 && row.length <= kLargestPart &&
         fitsPart(row.findFieldStart) && row.findFieldLength >= 0 && row.findFieldLength <= kLargestPart &&
         fitsPart(row.tailStart) && row.text.size() * 3 + 16 <= kLongestPackedText &&
         std::none_of(row.text.cbegin(), row.text.cend(), [](QChar c) { return c.isSurrogate(); });
}

quint64 QuickReturns::storeBytes(QByteArrayView bytes, QByteArrayView before) {
  const qsizetype n = before.size() + bytes.size();
  if (text_.isEmpty() || text_.constLast().size() + n > kTextBlock)
    text_ << QByteArray();
  QByteArray &block = text_.last();
  const quint64 at = (quint64(text_.size() - 1) << kTextBlockBits) | quint64(block.size());
  block.append(before);
  block.append(bytes);
  return at;
}

QByteArrayView QuickReturns::storedBytes(const Entry &e) const {
  return QByteArrayView(text_[qsizetype(e.textAt >> kTextBlockBits)])
      .sliced(qsizetype(e.textAt & quint64(kTextBlock - 1)), qsizetype(e.textSize));
}

void QuickReturns::appendWhole(QuickReturn row) {
  Entry e;
  e.whole = 1;
  e.textAt = quint64(whole_.size());
  e.find = findIndex(row.find);
  e.source = sourceIndex(row.fileName, row.nodeLabel, row.node);
  whole_ << std::move(row);
  entries_.push_back(e);
}

void QuickReturns::appendRecord(const QuickReturn &row, const QString &fileName, const QString &nodeLabel,
                                bool madeTail) {
  Entry e;
  e.position = quint32(row.position + 1);
  e.findInText = quint32(row.findInText);
  e.length = quint16(row.length);
  e.findFieldStart = packedPart(row.findFieldStart);
  e.findFieldLength = quint16(row.findFieldLength);
  e.tailStart = packedPart(row.tailStart);
  e.find = findIndex(row.find);
  e.source = sourceIndex(fileName, nodeLabel, row.node);
  e.madeTail = madeTail ? 1 : 0;
  const QByteArray bytes = row.text.toUtf8();
  e.textAt = storeBytes(bytes);
  e.textSize = quint64(bytes.size());
  entries_.push_back(e);
}

void QuickReturns::append(const QuickReturn &row) {
  if (!fitsRecord(row)) {
    appendWhole(row);
    return;
  }
  appendRecord(row, row.fileName, row.nodeLabel, false);
}

void QuickReturns::appendFound(int node, qint64 position, int length, const QString &find, qint64 findInText,
                               const QString &context, qint32 lead, qint32 findFieldLength, const QString &fileName,
                               const QString &nodeLabel) {
  QuickReturn row;
  row.node = node;
  row.position = position;
  row.find = find;
  row.length = length;
  row.findInText = findInText;
  row.findFieldStart = lead;
  row.findFieldLength = findFieldLength;
  row.tailStart = qint32(context.size());
  row.text = context;
  if (!fitsRecord(row)) {
    row.fileName = fileName;
    row.nodeLabel = nodeLabel;
    row.text += quickRowTail(fileName, node, findInText, position, nodeLabel);
    appendWhole(std::move(row));
    return;
  }
  appendRecord(row, fileName, nodeLabel, true);
}

void QuickReturns::appendCounted(const QString &find, qint64 findInText) {
  QuickReturn row;
  row.find = find;
  row.findInText = findInText;
  append(row);
}

void QuickReturns::appendAll(const QuickReturns &other, qint64 numberFrom) {
  QList<qint32> finds, sources;
  for (const QString &f : other.finds_)
    finds << findIndex(f);
  for (const Source &s : other.sources_)
    sources << sourceIndex(s.fileName, s.nodeLabel, s.node);
  for (qsizetype i = 0; i < other.size(); ++i) {
    Entry e = other.entries_[size_t(i)];
    if (e.whole && numberFrom <= 0) {
      appendWhole(other.whole_[qsizetype(e.textAt)]);
      continue;
    }
    QByteArray number;
    if (numberFrom > 0) {
      // The number goes before the row's text, as the list shows it.
      number = QByteArray::number(numberFrom++) + ")  ";
      const qint64 shift = number.size();
      const bool fits = !e.whole && qint64(e.textSize) + shift <= kLongestPackedText &&
                        (e.findFieldStart == kNone || e.findFieldStart + shift <= kLargestPart) &&
                        (e.tailStart == kNone || e.tailStart + shift <= kLargestPart);
      if (!fits) {
        QuickReturn row = other.at(i);
        row.text = QString::fromLatin1(number) + row.text;
        if (row.findFieldStart >= 0)
          row.findFieldStart += qint32(shift);
        if (row.tailStart >= 0)
          row.tailStart += qint32(shift);
        appendWhole(std::move(row));
        continue;
      }
      if (e.findFieldStart != kNone)
        e.findFieldStart = quint16(e.findFieldStart + shift);
      if (e.tailStart != kNone)
        e.tailStart = quint16(e.tailStart + shift);
    }
    const QByteArrayView bytes = other.storedBytes(e);
    e.textAt = storeBytes(bytes, number);
    e.textSize = quint64(bytes.size() + number.size());
    e.find = finds[e.find];
    e.source = sources[e.source];
    entries_.push_back(e);
  }
}

int QuickReturns::nodeAt(qsizetype i) const {
  const Entry &e = entries_[size_t(i)];
  return e.whole ? whole_[qsizetype(e.textAt)].node : sources_[e.source].node;
}

const QString &QuickReturns::findAt(qsizetype i) const {
  return finds_[entries_[size_t(i)].find];
}

QuickReturn QuickReturns::at(qsizetype i) const {
  const Entry &e = entries_[size_t(i)];
  if (e.whole)
    return whole_[qsizetype(e.textAt)];
  const Source &source = sources_[e.source];
  QuickReturn r;
  r.node = source.node;
  r.position = qint64(e.position) - 1;
  r.find = finds_[e.find];
  r.length = e.length;
  r.findInText = e.findInText;
  r.fileName = source.fileName;
  r.nodeLabel = source.nodeLabel;
  r.findFieldStart = unpackedPart(e.findFieldStart);
  r.findFieldLength = e.findFieldLength;
  r.tailStart = unpackedPart(e.tailStart);
  r.text = textAt(i);
  return r;
}

QString QuickReturns::textAt(qsizetype i) const {
  const Entry &e = entries_[size_t(i)];
  if (e.whole)
    return whole_[qsizetype(e.textAt)].text;
  QString text = QString::fromUtf8(storedBytes(e));
  if (e.madeTail) {
    const Source &source = sources_[e.source];
    text += quickRowTail(source.fileName, source.node, e.findInText, qint64(e.position) - 1, source.nodeLabel);
  }
  return text;
}

QList<QuickReturn> QuickReturns::toList() const {
  QList<QuickReturn> rows;
  rows.reserve(size());
  for (qsizetype i = 0; i < size(); ++i)
    rows << at(i);
  return rows;
}

QString quickRangeSuffix(int range) {
  switch (range) {
    case 0: return QStringLiteral("   (only current text)");
    case 1: return QStringLiteral("   (only current branch)");
    case 2: return QStringLiteral("   (from first file)");
    case 4: return QStringLiteral("   (only checked files)");
    default: return QStringLiteral("   (from here to end)");
  }
}

QString fixed2(double value) { return QString::number(value, 'f', 2); }

QByteArray joinLines(const QByteArray &buffer) {
  QByteArray out;
  out.reserve(buffer.size());
  const qsizetype n = buffer.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = buffer[i];
    if (c == '\r') {
      out.append(' ');
      if (i + 1 < n && buffer[i + 1] == '\n')
        ++i;
    } else if (c == '\n') {
      out.append(' ');
    } else {
      out.append(c);
    }
  }
  return out;
}

QuickStringCheck checkQuickSearchString(const QString &text, bool useWordList) {
  QuickStringCheck check;
  if (text.isEmpty()) {
    check.ok = useWordList;
    return check;
  }
  if (const QString refusal = searchStringsRefusal({text}); !refusal.isEmpty()) {
    check.refusal = refusal;
    return check;
  }
  if (!text.contains(u'*') && !text.contains(u'?')) {
    check.ok = true;
    return check;
  }
  const qsizetype stars = text.count(u'*');
  qsizetype ordinary = 0;
  for (const QChar c : text)
    ordinary += (c != u'*' && c != u'?') ? 1 : 0;
  if (ordinary == 0) {
    check.refusal = QStringLiteral("Search string only contains wildcards !");
    return check;
  }
  if (stars >= 2) {
    check.refusal = QStringLiteral("Search string contains more than one asterisk !");
    return check;
  }
  check.ok = true;
  if (text.endsWith(u'*'))
    check.spacesOff = true;
  if (text.startsWith(u'*')) {
    check.kind = QuickWildcard::LeadingAsterisk;
    check.forceWholeWord = true;
    check.spacesOff = true;
  } else if (text.startsWith(u'?')) {
    check.kind = QuickWildcard::LeadingQuestion;
  } else {
    check.kind = QuickWildcard::Embedded;
  }
  return check;
}

QString quickFindContext(const QByteArray &buffer, qsizetype start, qsizetype len, int flanks, bool markFinds,
                         const QString &left, const QString &found, const QString &right, qsizetype *leadOut) {
  const qsizetype F = std::max(flanks, 0);
  const qsizetype s = start + 1;
  const qsizetype from = s - F >= 1 ? s - F : 0;
  const qsizetype size = buffer.size();
  const qsizetype take = std::min(len + 2 * F + 1, size - from);
  QByteArray window = buffer.mid(from, std::max<qsizetype>(take, 0));
  for (char &c : window)
    if (c == '\r' || c == '\n' || c == '\f')
      c = ' ';
  const qsizetype lead = std::clamp<qsizetype>(start - from, 0, window.size());
  if (leadOut)
    *leadOut = lead;
  if (markFinds)
    return fromAnsi(window.constData(), lead) + left + found + right +
           fromAnsi(window.constData() + std::min(lead + len, window.size()),
                    window.size() - std::min(lead + len, window.size()));
  return fromAnsi(window);
}

QString quickRowTail(const QString &fileName, int node, qint64 findInText, qint64 position, const QString &label) {
  return QStringLiteral("   (") + fileName + QStringLiteral(" [") + QString::number(node) + u':' +
         QString::number(findInText) + QStringLiteral("] :  ") + QString::number(position) + QStringLiteral(") - ") +
         label;
}

namespace {

// ---- the steps of a run

// The forms of the run as bytes, and the options as the string allows them:
// a leading "*" makes the search whole-word, a "*" turns "Spaces match
// wildcards" off, a blank gives up whole words (said through the callback)
// and only a blank needs the lines joined.  The outcome keeps the options
// as the run left them.
QuickSetup setUpQuickStrings(const QuickSearchOptions &options, const QuickStringCheck &check, bool wordList,
                        QuickOutcome &out) {
  QuickSetup setup;
  setup.o = options;
  if (check.forceWholeWord)
    setup.o.wholeWord = true;
  if (check.spacesOff)
    setup.o.spacesMatchWildcards = false;
  setup.forms = wordList ? options.forms : QStringList{options.searchString};
  for (QString &f : setup.forms)
    f = f.left(kQuickStringLimit);
  // The kind of wildcard comes from the search box; a form of a list that
  // holds "*" or "?" is matched as a pattern of its own.
  for (const QString &f : setup.forms) {
    setup.patterns.append(ansiBytes(f));
    const bool wildcards = f.contains(u'*') || f.contains(u'?');
    setup.kinds.append(!wordList ? check.kind : wildcards ? QuickWildcard::Embedded : QuickWildcard::None);
  }
  if (check.kind == QuickWildcard::LeadingAsterisk)
    setup.tail = ansiBytes(setup.forms.value(0).mid(1));
  // A string with a space cannot be a whole word; one without a space needs
  // no joined lines.
  bool anySpace = false;
  for (const QString &f : setup.forms)
    anySpace = anySpace || f.contains(u' ');
  if (anySpace && setup.o.wholeWord && !wordList) {
    setup.o.wholeWord = false;
    if (options.wholeWordReversed)
      options.wholeWordReversed();
  }
  if (!anySpace)
    setup.o.acrossLineBreaks = false;
  out.wholeWord = setup.o.wholeWord;
  out.spacesMatchWildcards = setup.o.spacesMatchWildcards;
  out.acrossLineBreaks = setup.o.acrossLineBreaks;
  out.lastString = setup.forms.value(setup.forms.size() - 1);
  return setup;
}

// The texts of the range in the order the walk takes them; the outcome
// gets the range's count, its note and the first node.  False when the
// range holds no text.
bool planQuickRange(const SearchCorpus &corpus, const QuickSearchOptions &options, QuickOutcome &out,
               QList<QuickPlanned> &plan) {
  const NodeTable &nodes = corpus.nodes;
  const int nodeCount = nodes.count();
  if (nodeCount == 0)
    return false;
  const int original =
      std::clamp(options.originalNode > 0 ? options.originalNode : corpus.selectedNode, 1, nodeCount);
  const auto ticked = [&](int node) { return node >= 1 && node <= corpus.checked.size() && corpus.checked.at(node - 1); };
  const auto isText = [&](int node) { return isTextDocumentName(nodes.at(node).FileName, corpus.textExtension); };
  const int range = options.range;
  const auto countFrom = [&](int from) {
    int k = 0;
    for (int j = from; j <= nodeCount; ++j)
      k += nodes.at(j).FileName.contains(QLatin1String(kPlaceholderName), Qt::CaseInsensitive) ? 0 : 1;
    return k;
  };
  switch (range) {
    case 4:
      for (int j = 1; j <= nodeCount; ++j)
        out.textsInRange += ticked(j) && !nodes.at(j).FileName.contains(QLatin1String(kPlaceholderName),
                                                                      Qt::CaseInsensitive);
      break;
    case 2: out.textsInRange = countFrom(1); break;
    case 1: out.textsInRange = countBranchTexts(nodes, original); break;
    case 0: out.textsInRange = 1; break;
    default: out.textsInRange = countFrom(original); break;
  }
  out.rangeSuffix = quickRangeSuffix(range);
  out.textsInRange = std::max(out.textsInRange, 1);

  int first = (range == 2 || range == 4) ? 1 : original;
  const bool hasExtension = !corpus.textExtension.isEmpty() && corpus.textExtension != QLatin1String(kNoEntry);
  if (hasExtension) {
    while (first <= nodeCount && (quickIsPlaceholder(nodes.at(first).FileName) || !isText(first)))
      ++first;
    if (first > nodeCount)
      return false;
  }
  out.firstNode = first;
  // The branch is the chosen node's, also when the walk begins at the
  // first text below a heading or past the branch's end.
  const int last = range == 1 ? nodes.branchEnd(original) : nodeCount;
  const QString section = options.fileNameSection.toUpper();
  for (int j = first; j <= last; ++j) {
    const NodeRecord &r = nodes.at(j);
    const bool passedOver = (range == 4 && !ticked(j)) ||
                            (options.checkFileNameSection && !fileNameWithoutFolder(r.FileName).toUpper().contains(section)) ||
                            namesNoSearchText(r.FileName) || !isText(j);
    if (!passedOver)
      plan.append({j, r.FileName, r.Label, textControlFormatOfFile(r.FileName)});
    if (range == 0)
      break;
  }
  return true;
}

// The head of the report of a frequency count.
QString quickReportHead(const QuickSearchOptions &options, const QuickSetup &setup, bool wordList) {
  QString terms;
  if (wordList) {
    QStringList quoted;
    for (const QString &f : setup.forms)
      quoted << u'"' + f + u'"';
    terms = quoted.join(QStringLiteral(", "));
  } else {
    terms = u'"' + options.searchString + u'"';
  }
  return QStringLiteral("Search results for ") + terms + kQuickCrLf + kQuickCrLf +
         QStringLiteral("Word count and percentage are given in square brackets after returns") + kQuickCrLf +
         kQuickCrLf;
}

// The walk through the texts of a run: each text taken in turn -- plain
// texts read and searched ahead on worker threads, the others here -- and
// its rows and figures added to the outcome.
class QuickWalk {
 public:
  QuickWalk(const SearchCorpus &corpus, const QuickSearchOptions &options, const QuickSetup &setup,
            const QList<QuickPlanned> &plan, bool wordList, bool &stopRequested, QuickOutcome &out)
      : options_(options), setup_(setup), plan_(plan), folder_(corpus.datasetFolder), wordList_(wordList),
        stopRequested_(stopRequested), out_(out) {
    // The selection belongs to the text the main window shows: only that
    // text, taken first, is searched from behind it.
    const int shown = options.originalNode > 0 ? options.originalNode : corpus.selectedNode;
    if (!plan.isEmpty() && plan.first().node == shown) continueFrom_ = options.continueFrom;
  }

  void walk() {
    clock_.start();
    sinceYield_.start();
    const qsizetype firstStart = continueFrom_;
    OrderedPipeline<QuickTextResult> pipeline(
        int(plan_.size()), [this](int k) { return !options_.loadText && plan_.at(k).format == 1; },
        [this, firstStart]() -> OrderedPipeline<QuickTextResult>::Work {
          return [this, firstStart](int k, QuickTextResult &result, const std::atomic<bool> &cancelled) {
            loadAndSearch(k, {}, k == 0 ? firstStart : -1,
                          [&cancelled] { return cancelled.load(std::memory_order_relaxed); }, result);
          };
        });
    for (int k = 0; k < plan_.size(); ++k) {
      if (yield())
        break;
      QuickTextResult result;
      if (!takeText(pipeline, k, result) || result.kind == QuickTextResult::Stopped)
        break;
      addText(plan_.at(k), result);
    }
    pipeline.cancel();
    out_.seconds = double(clock_.elapsed()) / 1000.0;
  }

 private:
  bool stopNow() {
    if (options_.stopRequested && options_.stopRequested())
      stopRequested_ = true;
    return stopRequested_;
  }

  // Lets the window answer now and then; true when the run must stop.
  bool yield() {
    if (sinceYield_.elapsed() >= options_.yieldIntervalMs) {
      sinceYield_.restart();
      QCoreApplication::processEvents();
    }
    return stopNow();
  }

  void loadAndSearch(int k, const TextLoader &loader, qsizetype firstStart, const std::function<bool()> &cancelled,
                     QuickTextResult &result) const {
    const QuickPlanned &planned = plan_.at(k);
    result.path = resolveListedPath(folder_, planned.name);
    if (!QFileInfo::exists(result.path)) {
      result.kind = QuickTextResult::Missing;
      return;
    }
    LoadedText loaded = loader ? loadTextBuffer(result.path, planned.format, loader)
                               : loadTextBuffer(result.path, planned.format);
    if (!loaded.ok) {
      result.kind = QuickTextResult::Unreadable;
      return;
    }
    searchQuickBuffer(setup_, planned, std::move(loaded.buffer), loaded.head, firstStart, cancelled, result);
  }

  // Text k as a worker searched it, or searched here; false when a stop
  // ended the wait for it.
  bool takeText(OrderedPipeline<QuickTextResult> &pipeline, int k, QuickTextResult &result) {
    const auto taken = pipeline.take(k, result, std::max(options_.yieldIntervalMs, 1), [this] {
      QCoreApplication::processEvents();
      sinceYield_.restart();
      return stopNow();
    });
    if (taken == OrderedPipeline<QuickTextResult>::Taken::Stopped)
      return false;
    if (taken == OrderedPipeline<QuickTextResult>::Taken::ForCaller)
      loadAndSearch(k, options_.loadText, k == 0 ? continueFrom_ : -1, [this] { return yield(); }, result);
    return true;
  }

  // A searched text's rows, ticks and figures; a text that could not be
  // loaded is only named.
  void addText(const QuickPlanned &planned, QuickTextResult &result) {
    if (result.kind == QuickTextResult::Missing || result.kind == QuickTextResult::Unreadable) {
      out_.unreadable << result.path;
      return;
    }
    if (result.kind == QuickTextResult::FailsCocoa)
      return;
    if (result.noMarkupCodes && !markupWarned_) {
      markupWarned_ = true;
      out_.commentsTurnedOff = true;
      if (options_.warnNoMarkupCodes)
        options_.warnNoMarkupCodes();
    }
    ++out_.textsSearched;
    const QString file = fileNameWithoutFolder(planned.name);
    if (options_.progress)
      options_.progress(out_.textsSearched, out_.textsInRange, out_.totalFinds + result.finds.size(), file);
    if (options_.wordsCounted)
      options_.wordsCounted(result.words);
    out_.totalWords += result.words;
    const qint64 textFinds = result.finds.size();
    if (wordList_)
      addFormFigures(planned, result);
    addRows(result);
    tick(planned, textFinds);
    if (textFinds > 0)
      addTextFigures(file, textFinds, result.words);
  }

  // Word-list bookkeeping, form by form as the text was searched.
  void addFormFigures(const QuickPlanned &planned, const QuickTextResult &result) {
    for (int f = 0; f < result.formFinds.size(); ++f) {
      const qint64 n = result.formFinds[f];
      if (n == 0)
        continue;
      const QString &form = setup_.forms[f];
      out_.formsFound += u'"' + form + QStringLiteral("\" [") + QString::number(n) + QStringLiteral("], ");
      qsizetype at = out_.inputFormsFound.indexOf(form);
      if (at < 0) {
        out_.inputFormsFound << form;
        out_.nodesWithInputForm << QString();
        out_.inputFormsStats << QStringLiteral("0");
        out_.inputFormWordTotal << QStringLiteral("0");
        at = out_.inputFormsFound.size() - 1;
      }
      const QString tag = planned.label + u';';
      if (!out_.nodesWithInputForm[at].contains(tag)) {
        out_.nodesWithInputForm[at] += tag;
        out_.inputFormWordTotal[at] = QString::number(out_.inputFormWordTotal[at].toLongLong() + result.words);
      }
      out_.inputFormsStats[at] = QString::number(out_.inputFormsStats[at].toLongLong() + n);
    }
  }

  // Every find counted; in collect mode its row kept, with its running
  // number when the finds are numbered.
  void addRows(QuickTextResult &result) {
    const qint64 firstNumber = out_.totalFinds + 1;
    for (qsizetype i = 0; i < result.finds.size(); ++i)
      out_.searchStrings.append(result.finds.findAt(i));
    out_.totalFinds += result.finds.size();
    if (options_.mode == 2)
      out_.rows.appendAll(result.finds, options_.numberFinds ? firstNumber : 0);
  }

  // The text's tick in the file list follows its finds when asked to.
  void tick(const QuickPlanned &planned, qint64 textFinds) {
    if (planned.node < 1 || planned.node > out_.checked.size())
      return;
    if (textFinds > 0 && options_.selectFilesWithFinds)
      out_.checked[planned.node - 1] = true;
    else if (textFinds == 0 && options_.selectFilesWithFinds && options_.deselectFilesWithoutFinds)
      out_.checked[planned.node - 1] = false;
  }

  // The text's line of the report: its finds against its words.
  void addTextFigures(const QString &file, qint64 textFinds, qint64 words) {
    ++out_.textsWithFinds;
    out_.wordTotals << QString::number(words);
    const QString share = words > 0 ? fixed2(100.0 * double(textFinds) / double(words)) : QStringLiteral("0.00");
    out_.wordsSentences += file + u'\t' + u'\t' + groupedNumber(textFinds) + u'\t' + QStringLiteral("[ ") +
                           groupedNumber(words) + QStringLiteral("   ") + share + QStringLiteral("% ]") + kQuickCrLf;
  }

  const QuickSearchOptions &options_;
  const QuickSetup &setup_;
  const QList<QuickPlanned> &plan_;
  const QString folder_;
  const bool wordList_;
  bool &stopRequested_;
  QuickOutcome &out_;
  QElapsedTimer clock_;
  QElapsedTimer sinceYield_;
  bool markupWarned_ = false;
  qsizetype continueFrom_ = -1;
};

}  // namespace

QuickOutcome QuickSearch::run(const SearchCorpus &corpus, const QuickSearchOptions &options) {
  QuickOutcome out;
  out.wholeWord = options.wholeWord;
  out.spacesMatchWildcards = options.spacesMatchWildcards;
  out.acrossLineBreaks = options.acrossLineBreaks;
  if (running_)
    return out;
  const bool wordList = options.useWordList && !options.forms.isEmpty();
  const QuickStringCheck check = checkQuickSearchString(wordList ? QString() : options.searchString, wordList);
  if (!check.ok) {
    out.refusal = check.refusal;
    return out;
  }
  if (wordList) {
    if (const QString refusal = searchStringsRefusal(options.forms); !refusal.isEmpty()) {
      out.refusal = refusal;
      return out;
    }
  }
  const QuickSetup setup = setUpQuickStrings(options, check, wordList, out);
  QList<QuickPlanned> plan;
  if (!planQuickRange(corpus, options, out, plan))
    return out;

  running_ = true;
  stopRequested_ = false;
  out.started = true;
  out.checked = corpus.checked;
  if (options.mode == 1)
    out.wordsSentences = quickReportHead(options, setup, wordList);
  QuickWalk(corpus, options, setup, plan, wordList, stopRequested_, out).walk();
  out.stopped = stopRequested_;
  running_ = false;
  stopRequested_ = false;
  return out;
}

}  // namespace vh::corpus
