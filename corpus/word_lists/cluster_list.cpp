#include "corpus/word_lists/cluster_list.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <algorithm>

#include "common/datasets/dataset.h"
#include "common/platform/documents/xlsx_writer.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/vb_format.h"
#include "corpus/frame/node_tree.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/search/quick_returns.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/word_delimiters.h"

namespace vh::corpus {

namespace {

const QString kClusterCrLf = QStringLiteral("\r\n");

}  // namespace

QString clusterCountText(qint64 n) { return formatNumber(double(n), QStringLiteral("###,###")); }

QString clusterScopeText(int scope) {
  static const char *const kTexts[] = {"   (only current text)", "   (only current branch)", "   (from first file)",
                                       "   (from here to end)", "   (only checked files)"};
  return QString::fromLatin1(kTexts[scope >= 0 && scope <= 4 ? scope : 3]);
}

void prepareClusterBuffer(QByteArray &buffer, bool removePunctuation, const QString &toSpaces,
                          const QString &toUnderscores) {
  std::array<char, 256> to{};
  for (int b = 0; b < 256; ++b) to[size_t(b)] = char(b);
  if (removePunctuation) {
    // The concordance's conversion, as one table for the pass below.
    PunctuationTables punctuation;
    punctuation.build(toSpaces, toUnderscores);
    for (int b = 0; b < 256; ++b) to[size_t(b)] = punctuation.converted(uchar(b));
  }
  for (const char c : {'\r', '\f', '\n', '\t'}) to[uchar(c)] = ' ';
  char *d = buffer.data();
  for (qsizetype i = 0, n = buffer.size(); i < n; ++i) d[i] = to[uchar(d[i])];
}

ClusterBuildResult::Span ClusterBuildResult::spanAt(qsizetype place) const {
  const qsizetype i = count->occurrenceAtPlace(place);
  const quint32 t = count->textOfOccurrence(i);
  const auto [start, end] = count->spanOfOccurrence(i, buffers[t]);
  return {t, start, end};
}

QString ClusterBuildResult::clusterText(qsizetype place) const {
  const Span o = spanAt(place);
  const QString span = fromAnsi(buffers[o.text].constData() + o.start, qsizetype(o.end - o.start));
  return ClusterCount::wordsOf(span, 0, span.size());
}

QString ClusterBuildResult::rowText(qsizetype place) const {
  const Span o = spanAt(place);
  const QByteArray &t = buffers[o.text];
  const qsizetype n = t.size();
  const qsizetype c = std::max(0, contextSize);
  const auto bytes = [&t](qsizetype from, qsizetype length) { return fromAnsi(t.constData() + from, length); };
  const QString span = bytes(o.start, qsizetype(o.end - o.start));
  QString row = ClusterCount::wordsOf(span, 0, span.size());
  const qsizetype width = qsizetype(size) * 10;
  if (row.size() < width) row += QString(width - row.size(), u' ');
  const qsizetype s = std::max<qsizetype>(0, qsizetype(o.start) - c);
  // The context ends c characters after the cluster, at the text's last
  // character at most.
  const qsizetype last = std::min<qsizetype>(qsizetype(o.end) + c, n - 1);
  row += QStringLiteral(" => ");
  row += bytes(s, o.start - s);
  row += QStringLiteral(" <");
  row += span;
  row += QStringLiteral("> ");
  if (last >= qsizetype(o.end)) row += bytes(o.end, last - o.end + 1);
  row += QStringLiteral(" || ") + QString::number(o.start) + QStringLiteral(" [") + texts[o.text].fileName +
         QStringLiteral("]");
  return row;
}

QString clusterTextPath(const QString &fileName, const QString &datasetFolder) {
  if (fileName.isEmpty()) return {};
  // The dataset's names as the other lists find their files (separators
  // and letter case as they lie on disk).
  return resolveListedPath(datasetFolder, fileName);
}

ClusterPlace ClusterBuildResult::place(qsizetype place, const QString &datasetFolder) const {
  const Span o = spanAt(place);
  ClusterPlace p;
  p.node = texts[o.text].node;
  p.path = clusterTextPath(texts[o.text].fileName, datasetFolder);
  p.position = o.start;
  p.length = qint64(o.end) - qint64(o.start);
  return p;
}

namespace {

// The texts a build examines, by the scope's rules.
struct PlannedClusterText {
  int node;
  bool examine;  // false: visited and skipped
};

bool isExaminable(const QString &name, const QString &textExtension) {
  return !namesNoSearchText(name) && isTextDocumentName(name, textExtension);
}

}  // namespace

std::shared_ptr<ClusterBuildResult> buildClusterList(const SearchCorpus &corpus, const ClusterBuildOptions &o) {
  auto result = std::make_shared<ClusterBuildResult>();
  result->size = std::clamp(o.size, 1, 8);
  result->contextSize = std::max(0, o.contextSize);
  result->count = std::make_shared<ClusterCount>(result->size, ClusterCount::Spelling::First, true, false);
  QElapsedTimer clock;
  clock.start();
  const NodeTable &nodes = corpus.nodes;
  const int count = nodes.count();
  const int scope = o.scope >= 0 && o.scope <= 4 ? o.scope : 3;
  const int current = std::clamp(corpus.selectedNode, 1, std::max(count, 1));
  int start = (scope == 2 || scope == 4) ? 1 : current;
  const bool hasExtension = !corpus.textExtension.isEmpty() && corpus.textExtension != QLatin1String(kNoEntry) &&
                            corpus.textExtension != QLatin1String(kAltNoEntry);
  if (hasExtension) {
    while (start <= count && !isTextDocumentName(nodes.at(start).FileName, corpus.textExtension)) ++start;
    if (start > count) return result;
  }
  if (count == 0) return result;
  result->started = true;
  // The branch is the chosen node's, also when the walk begins at the
  // first text below a heading or past the branch's end.
  const int last = scope == 1 ? nodes.branchEnd(current) : count;

  // The walk: which nodes are visited, which examined.
  QList<PlannedClusterText> plan;
  for (int n = start; n <= last; ++n) {
    const NodeRecord &r = nodes.at(n);
    if (scope == 4 && !(n - 1 < corpus.checked.size() && corpus.checked.at(n - 1))) continue;
    const QString base = r.FileName.mid(std::max(r.FileName.lastIndexOf(u'/'), r.FileName.lastIndexOf(u'\\')) + 1);
    bool examine = !(o.checkFileNameSection && !base.toUpper().contains(o.fileNameSection.toUpper()));
    examine = examine && isExaminable(r.FileName, corpus.textExtension);
    plan.append({n, examine});
    if (scope == 0) break;
  }
  int toExamine = 0;
  for (const PlannedClusterText &p : plan) toExamine += p.examine ? 1 : 0;
  toExamine = std::max(1, scope == 0 ? 1 : toExamine);

  Strings strings;
  strings.buildCharacterTables(o.delimiters);
  strings.setCommentSettings(o.comments);
  int k = 0;
  for (const PlannedClusterText &p : plan) {
    if (o.keepGoing && !o.keepGoing()) {
      result->stopped = true;
      break;
    }
    ++result->filesVisited;
    if (!p.examine) continue;
    const NodeRecord &r = nodes.at(p.node);
    ++k;
    if (o.textStarted) o.textStarted(k, toExamine, p.node, r.FileName);
    const QString path = clusterTextPath(r.FileName, corpus.datasetFolder);
    const LoadedText loaded = loadTextBuffer(path, textControlFormatOfFile(r.FileName), o.loadText);
    if (!loaded.ok) {
      // Never cut with the words of the text before it.
      result->unreadable << path;
      continue;
    }
    strings.setBuffer(loaded.buffer);
    if ((o.comments.checkCommentCodes || o.comments.checkCommentLines) &&
        hasCommentCode(fromAnsi(strings.textBuffer()), o.comments))
      strings.removeCommentedText();
    QByteArray buffer = strings.textBuffer();
    prepareClusterBuffer(buffer, o.removePunctuation, o.toSpaces, o.toUnderscores);
    const qint64 before = result->count->words();
    result->texts.append({p.node, r.FileName});
    result->buffers.append(buffer);
    const qint64 examinedBefore = result->count->examined();
    const KeepGoing keepGoing = o.clustersCounted ? KeepGoing([&] {
      o.clustersCounted(result->count->examined() - examinedBefore);
      return !o.keepGoing || o.keepGoing();
    })
                                                  : o.keepGoing;
    const bool finished = result->count->addText(fromAnsi(buffer), keepGoing);
    result->wordTotal += result->count->words() - before;
    if (o.wordsCounted) o.wordsCounted(result->wordTotal);
    if (!finished) {
      result->stopped = true;
      break;
    }
  }
  // The rows are made from the buffers: the count keeps only what the
  // list's order and the frequencies need.
  result->count->settleInClusterOrder();
  result->seconds = double(clock.elapsed()) / 1000.0;
  return result;
}

std::shared_ptr<ClusterBuildResult> clusterBuffers(const QList<QByteArray> &buffers, int size, int contextSize,
                                                   const KeepGoing &keepGoing) {
  auto result = std::make_shared<ClusterBuildResult>();
  result->size = std::clamp(size, 1, 8);
  result->contextSize = std::max(0, contextSize);
  result->count = std::make_shared<ClusterCount>(result->size, ClusterCount::Spelling::First, true, false);
  result->started = true;
  for (qsizetype i = 0; i < buffers.size(); ++i) {
    result->texts.append({int(i + 1), QStringLiteral("text%1.txt").arg(i + 1)});
    result->buffers.append(buffers[i]);
    ++result->filesVisited;
    if (!result->count->addText(fromAnsi(buffers[i]), keepGoing)) {
      result->stopped = true;
      break;
    }
  }
  result->wordTotal = result->count->words();
  result->count->settleInClusterOrder();
  return result;
}

std::vector<quint32> clusterRowOrder(const ClusterBuildResult &build, bool descending) {
  std::vector<quint32> order(static_cast<size_t>(build.occurrenceCount()));
  for (size_t i = 0; i < order.size(); ++i) order[i] = quint32(i);
  if (descending) std::reverse(order.begin(), order.end());
  return order;
}

// --- Rows --------------------------------------------------------------------

void ClusterRows::setBuild(std::shared_ptr<const ClusterBuildResult> build, bool descending) {
  clear();
  buildRows_ = build ? build->occurrenceCount() : 0;
  build_ = std::move(build);
  inBuildOrder_ = true;
  descending_ = descending;
  checked_.assign(size_t(buildRows_), false);
}

void ClusterRows::setBuild(std::shared_ptr<const ClusterBuildResult> build, std::vector<quint32> &&order) {
  clear();
  build_ = std::move(build);
  rows_ = std::move(order);
  checked_.assign(rows_.size(), false);
}

void ClusterRows::materialise() {
  if (!inBuildOrder_) return;
  rows_.resize(size_t(buildRows_));
  for (qsizetype r = 0; r < buildRows_; ++r) rows_[size_t(r)] = entry(r);
  inBuildOrder_ = false;
}

void ClusterRows::appendLoaded(const QStringList &rows) {
  materialise();
  rows_.reserve(rows_.size() + size_t(rows.size()));
  for (const QString &r : rows) {
    rows_.push_back(quint32(loaded_.size()) | kLoaded);
    loaded_ << r;
  }
  checked_.resize(rows_.size(), false);
}

void ClusterRows::clear() {
  build_.reset();
  inBuildOrder_ = descending_ = false;
  buildRows_ = 0;
  rows_.clear();
  rows_.shrink_to_fit();
  checked_.clear();
  loaded_.clear();
}

QString ClusterRows::rowText(qsizetype row) const {
  const quint32 r = entry(row);
  return r & kLoaded ? loaded_[qsizetype(r & ~kLoaded)] : build_->rowText(r);
}

QString ClusterRows::clusterText(qsizetype row) const {
  const quint32 r = entry(row);
  return r & kLoaded ? parseClusterRow(loaded_[qsizetype(r & ~kLoaded)]).cluster : build_->clusterText(r);
}

QString ClusterRows::findText(qsizetype row) const {
  const QString text = rowText(row);
  if (entry(row) & kLoaded) {
    const qsizetype arrow = text.indexOf(QLatin1String(" =>"));
    return arrow < 0 ? text : text.left(arrow + 1);
  }
  // A built row's cluster is known: its words may hold " =>" themselves.
  const qsizetype cluster = std::max(clusterText(row).size(), qsizetype(build_->size) * 10);
  return text.left(cluster + 1);
}

qint64 ClusterRows::clusterOf(qsizetype row) const {
  const quint32 r = entry(row);
  return r & kLoaded ? -1 : qint64(build_->count->clusterAtPlace(r));
}

ClusterPlace ClusterRows::place(qsizetype row, const QString &datasetFolder, const NodeTable *nodes) const {
  const quint32 r = entry(row);
  if (!(r & kLoaded)) return build_->place(r, datasetFolder);
  const ParsedClusterRow parsed = parseClusterRow(loaded_[qsizetype(r & ~kLoaded)]);
  ClusterPlace p;
  if (!parsed.ok()) return p;
  p.path = clusterTextPath(parsed.fileName, datasetFolder);
  p.position = parsed.position;
  p.length = std::max<qint64>(0, parsed.length);
  if (nodes)
    for (int n = 1; n <= nodes->count(); ++n)
      if (nodes->at(n).FileName.compare(parsed.fileName, Qt::CaseInsensitive) == 0) {
        p.node = n;
        break;
      }
  return p;
}

void ClusterRows::setAllChecked(bool on) { std::fill(checked_.begin(), checked_.end(), on); }

void ClusterRows::removeRow(qsizetype row) {
  if (row < 0 || row >= size()) return;
  materialise();
  rows_.erase(rows_.begin() + row);
  checked_.erase(checked_.begin() + row);
}

void ClusterRows::reverse() {
  if (inBuildOrder_)
    descending_ = !descending_;
  else
    std::reverse(rows_.begin(), rows_.end());
  std::reverse(checked_.begin(), checked_.end());
}

// --- Parsing a row from the right ---------------------------------------------

namespace {

// The span of the cluster's words from `at` in the context: the index
// after the last word when the words follow there (blanks between them
// free), else -1.
qsizetype matchWords(QStringView context, qsizetype at, const QStringList &words) {
  qsizetype i = at;
  for (qsizetype w = 0; w < words.size(); ++w) {
    if (w > 0) {
      const qsizetype before = i;
      while (i < context.size() && isClusterBlank(context[i].unicode())) ++i;
      if (i == before) return -1;
    }
    if (!context.mid(i).startsWith(words[w])) return -1;
    i += words[w].size();
  }
  return i;
}

}  // namespace

ParsedClusterRow parseClusterRow(const QString &row) {
  ParsedClusterRow out;
  const qsizetype arrow = row.indexOf(QLatin1String(" =>"));
  out.cluster = (arrow >= 0 ? row.left(arrow) : row).trimmed();
  if (!row.endsWith(u']')) return out;
  // From the right: " || " digits " [" name "]".  A name may hold " [" or
  // " || " itself, so the last " || " followed by digits and " [" wins.
  qsizetype bars = row.size();
  qsizetype open = -1;
  while ((bars = row.lastIndexOf(QLatin1String("|| "), bars - 1)) >= 0) {
    qsizetype i = bars + 3;
    while (i < row.size() && row[i] == u' ') ++i;
    const qsizetype digits = i;
    while (i < row.size() && row[i].isDigit() && row[i].unicode() < 128) ++i;
    if (i > digits && i < row.size() - 1 && QStringView(row).mid(i).startsWith(QLatin1String(" ["))) {
      bool ok = false;
      const qint64 position = QStringView(row).mid(digits, i - digits).toLongLong(&ok);
      if (ok) {
        out.position = position;
        open = i + 2;
        break;
      }
    }
    if (bars == 0) break;
  }
  if (open < 0) return out;
  out.fileName = row.mid(open, row.size() - 1 - open);
  // The context runs from after "=> " to the blank before "|| ".
  const qsizetype contextStart = arrow >= 0 ? arrow + 4 : 0;
  const qsizetype contextEnd = std::max(contextStart, bars - 1);
  const QStringView context = QStringView(row).mid(contextStart, contextEnd - contextStart);
  const QStringList words = out.cluster.split(u' ', Qt::SkipEmptyParts);
  // The first " <" after which the cluster's words stand, then "> ".
  for (qsizetype m = context.indexOf(QLatin1String(" <")); m >= 0; m = context.indexOf(QLatin1String(" <"), m + 1)) {
    const qsizetype end = matchWords(context, m + 2, words);
    if (end >= 0 && context.mid(end).startsWith(QLatin1String("> "))) {
      out.length = end - (m + 2);
      return out;
    }
  }
  // No marker pair around the words: the cluster's own length.
  out.length = out.cluster.size();
  return out;
}

// --- Frequencies ----------------------------------------------------------------

QList<ClusterFrequencyRow> clusterFrequencies(const ClusterRows &rows, int limit, const KeepGoing &keepGoing,
                                              bool *stopped) {
  QList<ClusterFrequencyRow> out;
  if (stopped) *stopped = false;
  const ClusterBuildResult *build = rows.build();
  bool descending = false;
  if (build && rows.inBuildOrder(&descending)) {
    // The build's own rows: each cluster's rows stand together, so its
    // first row and count follow from where its places begin and end.
    const ClusterCount &count = *build->count;
    const qsizetype clusters = count.clusterCount();
    const qsizetype total = rows.size();
    qsizetype kept = 0;
    for (qsizetype c = 0; c < clusters; ++c) kept += limit > 1 && count.countAt(quint32(c)) < limit ? 0 : 1;
    out.reserve(kept);
    TimeBudget budget(keepGoing);
    for (qsizetype k = 0; k < clusters; ++k) {
      const quint32 c = quint32(descending ? clusters - 1 - k : k);
      const qint64 n = count.countAt(c);
      if (limit > 1 && n < limit) continue;
      const qsizetype first = count.firstPlaceOf(c);
      out.append({descending ? total - (first + n) : first, n});
      if (!budget.ok()) {
        if (stopped) *stopped = true;
        return {};
      }
    }
    return out;
  }
  std::vector<qint32> byCluster(build ? size_t(build->count->clusterCount()) : 0, -1);
  QHash<QString, qint32> byText;
  const bool mixed = rows.hasLoaded();
  TimeBudget budget(keepGoing);
  for (qsizetype r = 0; r < rows.size(); ++r) {
    const qint64 cluster = rows.clusterOf(r);
    qint32 at = cluster >= 0 ? byCluster[size_t(cluster)] : -1;
    if (at < 0 && (cluster < 0 || mixed)) {
      // Loaded rows (and built rows beside them) meet by their text.
      const QString key = rows.clusterText(r).toCaseFolded();
      const auto it = byText.constFind(key);
      if (it != byText.cend()) {
        at = *it;
      } else {
        at = qint32(out.size());
        out.append({r, 0});
        byText.insert(key, at);
      }
      if (cluster >= 0) byCluster[size_t(cluster)] = at;
    } else if (at < 0) {
      at = qint32(out.size());
      out.append({r, 0});
      byCluster[size_t(cluster)] = at;
    }
    ++out[at].count;
    if (!budget.ok()) {
      if (stopped) *stopped = true;
      return {};
    }
  }
  if (limit > 1) out.removeIf([limit](const ClusterFrequencyRow &f) { return f.count < limit; });
  return out;
}

// --- Outputs ----------------------------------------------------------------------

namespace {
bool chosenRow(const std::vector<bool> &chosen, qsizetype r) {
  return chosen.empty() || (size_t(r) < chosen.size() && chosen[size_t(r)]);
}
}  // namespace

QString clusterListFileText(const ClusterRows &rows, const std::vector<bool> &chosen, int limit, int *written) {
  QString out = QStringLiteral(";") + kClusterCrLf + QStringLiteral("; Cluster and context") + kClusterCrLf +
                QStringLiteral(";") + kClusterCrLf;
  int n = 0;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    if (!chosenRow(chosen, r)) continue;
    out += rows.rowText(r) + kClusterCrLf;
    ++n;
  }
  if (limit > 1)
    out += QStringLiteral(";") + kClusterCrLf + QStringLiteral("; Cluster size limit:  ") + QString::number(limit) +
           QStringLiteral(" or greater");
  out += kClusterCrLf + QStringLiteral("; No. of clusters: ") + clusterCountText(n) + kClusterCrLf;
  if (written) *written = n;
  return out;
}

QString clusterListClipboardText(const ClusterRows &rows, const std::vector<bool> &chosen) {
  QString out = QStringLiteral("; Cluster and context:") + kClusterCrLf;
  int n = 0;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    if (!chosenRow(chosen, r)) continue;
    out += rows.rowText(r) + kClusterCrLf;
    ++n;
  }
  return out + kClusterCrLf + QStringLiteral("; No. of clusters: ") + clusterCountText(n) + kClusterCrLf;
}

QString clusterFrequencyText(const QList<ClusterFrequencyLine> &rows, const std::vector<bool> &chosen, bool forFile) {
  QString out = kClusterCrLf + (forFile ? QStringLiteral("Cluster and frequency") : QStringLiteral("; Cluster and frequency")) +
                kClusterCrLf + kClusterCrLf;
  int n = 0;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    if (!chosenRow(chosen, r)) continue;
    out += rows[r].cluster + u'\t' + paddedCount(rows[r].count) + kClusterCrLf;
    ++n;
  }
  return out + kClusterCrLf + QStringLiteral("; No. of clusters: ") + clusterCountText(n) + kClusterCrLf;
}

int fillClusterSheet(XlsxWriter &writer, const ClusterRows &rows, const std::vector<bool> &chosen) {
  writer.writeText(0, 0, QStringLiteral("Cluster and context"), spreadsheetHeaderStyle());
  writer.setColumnWidth(0, 0, 240);
  int sheetRow = 1;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    if (!chosenRow(chosen, r)) continue;
    if (!writer.writeText(sheetRow, 0, rows.rowText(r).trimmed())) break;
    ++sheetRow;
  }
  const int written = sheetRow - 1;
  writer.writeText(sheetRow + 1, 0, QStringLiteral("No. of clusters: ") + clusterCountText(written));
  return written;
}

QStringList readClusterListFile(const QByteArray &bytes, const QString &ci) {
  QStringList rows;
  // Lines end at CR LF, LF or a lone CR, as an editor may have left them.
  forEachListLine(bytes, [&](QByteArrayView raw) {
    if (raw.isEmpty()) return true;
    QString line = decodeFileLine(raw);
    // A cluster whose first word begins with the indicator (punctuation
    // kept) is a row all the same: the list's own comment lines never end
    // in the " || position [file]" of a row.
    if (!ci.isEmpty() && line.startsWith(ci, Qt::CaseInsensitive) &&
        !(line.contains(QLatin1String(" => ")) && parseClusterRow(line).position >= 0))
      return true;
    line.remove(u'\t');
    // A line of TABs alone is as empty as an empty one.
    if (!line.isEmpty()) rows << line;
    return true;
  });
  return rows;
}

}  // namespace vh::corpus
