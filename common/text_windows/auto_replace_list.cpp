#include "common/text_windows/auto_replace_list.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QStringMatcher>
#include <QTreeWidget>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/item_grid_lines.h"

namespace vh {

namespace {
constexpr int kKeyRole = Qt::UserRole + 1;
}

QList<ReplacementPair> readReplacementList(const QByteArray &bytes) {
  // A list written in a UTF-8 editor is taken as such: read as ANSI, its
  // accented letters would go into the text as two characters each.
  const QString text = decodePlainText(bytes).text;
  QList<ReplacementPair> pairs;
  bool wantInsert = false;
  qsizetype at = 0;
  const qsizetype size = text.size();
  while (at < size) {
    qsizetype end = at;
    while (end < size && text[end] != u'\r' && text[end] != u'\n') ++end;
    const QStringView line = QStringView(text).sliced(at, end - at);
    at = end;
    if (at < size && text[at] == u'\r') ++at;
    if (at < size && text[at] == u'\n' && (at == end || text[at - 1] == u'\r')) ++at;
    if (line.startsWith(u';')) continue;
    if (wantInsert) {
      pairs.last().insert = line.toString();
      wantInsert = false;
    } else {
      pairs.append({line.toString(), QString()});
      wantInsert = true;
    }
  }
  return pairs;
}

std::optional<QByteArray> replacementListBytes(const QList<ReplacementPair> &pairs, const QString &path,
                                               QString *problem) {
  const auto refuse = [&](int number, const QString &why) -> std::optional<QByteArray> {
    if (problem) *problem = QStringLiteral("Entry %1 cannot be saved: %2").arg(number).arg(why);
    return std::nullopt;
  };
  QString text = QStringLiteral(";\r\n; File: ") + path + QStringLiteral("\r\n;\r\n");
  for (int i = 0; i < pairs.size(); ++i) {
    const ReplacementPair &p = pairs[i];
    for (const QString *s : {&p.find, &p.insert})
      if (s->contains(u'\r') || s->contains(u'\n')) return refuse(i + 1, QStringLiteral("it holds a line break."));
    // Readers skip every line that starts with ";", the string to insert's
    // too: read back, the list's later pairs would each take the next one's
    // string to find as their string to insert.
    if (p.find.startsWith(u';')) return refuse(i + 1, QStringLiteral("a string to find may not start with \";\"."));
    if (p.insert.startsWith(u';'))
      return refuse(i + 1, QStringLiteral("a string to insert may not start with \";\"."));
    text += p.find + QStringLiteral("\r\n") + p.insert + QStringLiteral("\r\n");
  }
  // ANSI where it holds the list.  A character ANSI lacks (Cyrillic in an
  // entry, or in the folder the path names), or ANSI bytes that are also
  // valid UTF-8 (a list that mends text decoded wrongly finds just such
  // pairs), would not read back as written: behind UTF-8's mark they do.
  if (ansiCanHold(text)) {
    const QByteArray bytes = toAnsi(text);
    if (decodePlainText(bytes).text == text) return bytes;
  }
  TextEncoding marked = TextEncoding::Utf8Bom;
  return encodePlainText(text, marked);
}

QList<qsizetype> replacementFinds(const QString &text, const QString &find, qsizetype from,
                                  Qt::CaseSensitivity cs) {
  QList<qsizetype> finds;
  if (find.isEmpty()) return finds;
  const QStringMatcher matcher(find, cs);
  for (qsizetype at = matcher.indexIn(text, std::max<qsizetype>(from, 0)); at >= 0;
       at = matcher.indexIn(text, at + find.size()))
    finds.append(at);
  return finds;
}

QString replacedAt(const QString &text, const QList<qsizetype> &finds, qsizetype length, const QString &insert) {
  if (finds.isEmpty()) return text;
  QString out;
  out.reserve(text.size() + finds.size() * (insert.size() - length));
  qsizetype kept = 0;
  for (const qsizetype at : finds) {
    out.append(QStringView(text).mid(kept, at - kept));
    out.append(insert);
    kept = at + length;
  }
  out.append(QStringView(text).mid(kept));
  return out;
}

bool isReplacementBreak(QChar c) {
  // A rich-text document's raw text ends its paragraphs with U+2029 and
  // its soft line breaks with U+2028.
  return c == u'\n' || c == u'\r' || c == QChar(0x2029) || c == QChar(0x2028);
}

QList<std::pair<qsizetype, qsizetype>> replacementPieces(const QString &text, qsizetype from, qsizetype size) {
  QList<std::pair<qsizetype, qsizetype>> pieces;
  qsizetype at = std::clamp<qsizetype>(from, 0, text.size());
  while (at < text.size()) {
    qsizetype end = std::min(text.size(), at + std::max<qsizetype>(size, 1));
    // On to the end of the line the piece stops in.
    while (end < text.size() && !isReplacementBreak(text[end - 1])) ++end;
    if (end < text.size() && text[end - 1] == u'\r' && text[end] == u'\n') ++end;
    pieces.append({at, end});
    at = end;
  }
  return pieces;
}

bool runsByPieces(const QList<ReplacementPair> &pairs) {
  for (const ReplacementPair &p : pairs)
    if (std::any_of(p.find.cbegin(), p.find.cend(), isReplacementBreak)) return false;
  return true;
}

namespace {

// Which pairs' strings occur in a piece, found in one scan of it for all
// the pairs: a pair that finds nothing in a piece leaves it as it is, so
// its own search of the piece can be left out.  A table of bits keyed by
// the first few units lets most places go at a glance; the strings whose
// first units are set there are keyed by a hash of their first units (up
// to kKeyUnits).  Without regard to case the piece and the strings are
// compared folded a unit at a time, as the matcher folds them; a string
// holding a surrogate (folded by the matcher as one character with its
// partner) is taken to occur everywhere.
class PairsInPiece {
 public:
  PairsInPiece(const QList<ReplacementPair> &pairs, Qt::CaseSensitivity cs)
      : fold_(cs != Qt::CaseSensitive), keys_(pairs.size()), starts_(kBuckets + 1, 0) {
    QList<std::pair<int, int>> keyed;  // bucket, pair
    for (int i = 0; i < pairs.size(); ++i) {
      QString key = pairs[i].find;
      if (key.isEmpty()) continue;
      if (fold_) {
        if (std::any_of(key.cbegin(), key.cend(), [](QChar c) { return c.isSurrogate(); })) {
          everywhere_.append(i);
          continue;
        }
        for (QChar &c : key) c = c.toCaseFolded();
      }
      const int units = int(std::min<qsizetype>(key.size(), kKeyUnits));
      lengths_ |= 1u << units;
      longest_ = std::max(longest_, key.size());
      shortest_ = std::min(shortest_, units);
      keyed.append({bucket(QStringView(key).first(units)), i});
      keys_[i] = key;
    }
    glance_ = std::min(shortest_, kGlanceUnits);
    bits_.assign(kBits / 64, 0);
    for (const auto &[b, i] : keyed) {
      const quint32 g = glanceOf(reinterpret_cast<const char16_t *>(keys_[i].utf16()));
      bits_[g >> 6] |= quint64(1) << (g & 63);
    }
    std::sort(keyed.begin(), keyed.end());
    for (const auto &[b, i] : keyed) ++starts_[b + 1];
    for (int b = 0; b < kBuckets; ++b) starts_[b + 1] += starts_[b];
    for (const auto &[b, i] : keyed) pairsByBucket_.append(i);
  }

  // The longest string to find.
  qsizetype longest() const { return longest_; }

  // Marks in `present` each pair whose string occurs in `piece` starting
  // in [from, to); true when it marked one.  Marks already set stay.
  bool scan(QStringView piece, qsizetype from, qsizetype to, std::vector<char> &present) {
    bool any = false;
    for (const int i : everywhere_) any = any || !present[size_t(i)], present[size_t(i)] = 1;
    const qsizetype n = piece.size();
    from = std::max<qsizetype>(from, 0);
    to = std::min(to, n - glance_ + 1);
    if (from >= to || keys_.isEmpty() || pairsByBucket_.isEmpty()) return any;
    const char16_t *t = piece.utf16();
    if (fold_) {
      // Folded from `from` on as far as a string starting before `to` reaches.
      const qsizetype reach = std::min(n, to + longest_);
      folded_.resize(size_t(reach));
      for (qsizetype at = from; at < reach; ++at) folded_[size_t(at)] = QChar(t[at]).toCaseFolded().unicode();
      t = folded_.data();
    }
    for (qsizetype at = from; at < to; ++at) {
      const quint32 g = glanceOf(t + at);
      if (!(bits_[g >> 6] >> (g & 63) & 1)) continue;
      quint32 h = 0;
      const int most = int(std::min({qsizetype(kKeyUnits), longest_, n - at}));
      for (int units = 1; units <= most; ++units) {
        h = h * 31 + t[at + units - 1];
        if (!(lengths_ >> units & 1)) continue;
        const int b = int((h ^ quint32(units) * 0x9E3779B1u) % kBuckets);
        for (int k = starts_[b]; k < starts_[b + 1]; ++k) {
          const int i = pairsByBucket_[k];
          const QString &key = keys_[i];
          if (present[size_t(i)] || key.size() > n - at) continue;
          if (QStringView(t + at, key.size()) == key) present[size_t(i)] = 1, any = true;
        }
      }
    }
    return any;
  }

 private:
  static constexpr int kKeyUnits = 8;
  static constexpr int kBuckets = 4093;
  static constexpr int kGlanceUnits = 4;
  static constexpr quint32 kBits = quint32(1) << 20;
  static int bucket(QStringView key) {
    quint32 h = 0;
    for (const QChar c : key) h = h * 31 + c.unicode();
    return int((h ^ quint32(key.size()) * 0x9E3779B1u) % kBuckets);
  }
  // The bit of the first `glance_` units at `t`.
  quint32 glanceOf(const char16_t *t) const {
    quint32 h = 0;
    for (int u = 0; u < glance_; ++u) h = (h ^ t[u]) * 0x01000193u;
    return (h * 0x9E3779B1u) >> 12;
  }
  const bool fold_;
  QList<QString> keys_;    // the strings to find, folded when case is ignored
  QList<int> everywhere_;  // pairs taken to occur in every piece
  std::vector<char16_t> folded_;
  std::vector<quint64> bits_;  // the glances of the strings
  quint32 lengths_ = 0;        // the key lengths in use
  qsizetype longest_ = 0;
  int shortest_ = kKeyUnits, glance_ = 1;
  QList<int> starts_, pairsByBucket_;
};

}  // namespace

bool runPairsByPieces(const QString &text, qsizetype from, const QList<ReplacementPair> &pairs,
                      Qt::CaseSensitivity cs, bool backward, const PairFinds &finds, const PieceDone &done) {
  from = std::clamp<qsizetype>(from, 0, text.size());
  PairsInPiece inPiece(pairs, cs);
  std::vector<char> present(size_t(pairs.size()), 0);
  const qsizetype reach = inPiece.longest();
  const QList<std::pair<qsizetype, qsizetype>> pieces = replacementPieces(text, from, 256);
  for (qsizetype k = 0; k < pieces.size(); ++k) {
    const auto [start, end] = pieces[backward ? pieces.size() - 1 - k : k];
    const QStringView view = QStringView(text).sliced(start, end - start);
    std::fill(present.begin(), present.end(), 0);
    if (!inPiece.scan(view, 0, view.size(), present)) {
      if (!done(start, end, nullptr)) return false;
      continue;
    }
    // Each pair that occurs, in turn.  What a pair puts in can make a
    // string of a later pair occur only where it overlaps or meets the
    // places changed, so only those are scanned again.
    QString piece = view.toString();
    for (int i = 0; i < pairs.size(); ++i) {
      if (!present[size_t(i)]) continue;
      const ReplacementPair &p = pairs[i];
      const QList<qsizetype> at = replacementFinds(piece, p.find, 0, cs);
      if (at.isEmpty()) continue;
      finds(start, i, at);
      piece = replacedAt(piece, at, p.find.size(), p.insert);
      const qsizetype grows = p.insert.size() - p.find.size();
      for (qsizetype f = 0; f < at.size(); ++f) {
        const qsizetype put = at[f] + f * grows;
        inPiece.scan(piece, put - reach + 1, put + std::max<qsizetype>(p.insert.size(), 1), present);
      }
    }
    if (!done(start, end, &piece)) return false;
  }
  return true;
}

QString replacePairs(const QString &text, const QList<ReplacementPair> &pairs, qsizetype from,
                     Qt::CaseSensitivity cs, qsizetype *count) {
  qsizetype replaced = 0;
  from = std::clamp<qsizetype>(from, 0, text.size());
  QString out;
  if (!runsByPieces(pairs)) {
    out = text.mid(from);
    for (const ReplacementPair &p : pairs) {
      const QList<qsizetype> finds = replacementFinds(out, p.find, 0, cs);
      replaced += finds.size();
      out = replacedAt(out, finds, p.find.size(), p.insert);
    }
    out.prepend(QStringView(text).left(from));
  } else {
    out.reserve(text.size());
    out.append(QStringView(text).left(from));
    runPairsByPieces(
        text, from, pairs, cs, false,
        [&](qsizetype, int, const QList<qsizetype> &finds) { replaced += finds.size(); },
        [&](qsizetype start, qsizetype end, const QString *piece) {
          if (piece) out.append(*piece);
          else out.append(QStringView(text).sliced(start, end - start));
          return true;
        });
  }
  if (count) *count = replaced;
  return out;
}

QString replacementEntryKey(int number) { return QStringLiteral("K_ ") + QString::number(number); }

void SetReplacementListColumns(QTreeWidget &list) {
  list.setColumnCount(2);
  list.setHeaderLabels({QStringLiteral("String to find"), QStringLiteral("String to insert")});
  list.setRootIsDecorated(false);
}

QList<ReplacementPair> replacementEntries(const QTreeWidget &list) {
  QList<ReplacementPair> pairs;
  for (int i = 0; i < list.topLevelItemCount(); ++i) {
    const QTreeWidgetItem *item = list.topLevelItem(i);
    pairs.append({item->text(0), item->text(1)});
  }
  return pairs;
}

void FillReplacementList(QTreeWidget &list, const QList<ReplacementPair> &pairs) {
  list.clear();
  QList<QTreeWidgetItem *> items;
  items.reserve(pairs.size());
  for (int i = 0; i < pairs.size(); ++i) {
    auto *item = new QTreeWidgetItem({pairs[i].find, pairs[i].insert});
    item->setData(0, kKeyRole, replacementEntryKey(i + 1));
    items.append(item);
  }
  list.addTopLevelItems(items);
  if (!items.isEmpty()) {
    list.setCurrentItem(items.first());
    items.first()->setSelected(true);
  }
}

bool LoadReplacementList(QTreeWidget &list, const QString &path, QWidget *parent) {
  // A pipe or a device would hold the window (or fill the memory) before a
  // line came; a file that is no list is refused, and withheld from saves.
  QByteArray bytes;
  QString error;
  if (path.isEmpty() ||
      readListBytes(path, &bytes, &error, QStringLiteral("It holds zero bytes: it is no list of replacements.")) !=
          ListFileStatus::Ok) {
    msgBox(QStringLiteral("Can't open file: ") + path, mb::OkOnly, QString(), parent);
    return false;
  }
  FillReplacementList(list, readReplacementList(bytes));
  return true;
}

void ShowListGridLines(QTreeWidget &list) { showItemGridLines(&list); }

void SetListFullRowSelect(QTreeWidget &list) {
  list.setSelectionBehavior(QAbstractItemView::SelectRows);
  list.setAllColumnsShowFocus(true);
}

void SelectAllReplacements(QTreeWidget &list) {
  if (list.selectionMode() == QAbstractItemView::SingleSelection ||
      list.selectionMode() == QAbstractItemView::NoSelection)
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
  list.selectAll();
}

}  // namespace vh
