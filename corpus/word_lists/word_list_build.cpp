#include "corpus/word_lists/word_list_build.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/platform/system/ansi.h"
#include "common/platform/system/large_pages.h"
#include "common/platform/system/message_box.h"
#include "common/platform/documents/text_document_io.h"
#include "corpus/search/markup_codes.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/search/search_helpers.h"
#include "corpus/search/text_pipeline.h"
#include "corpus/search/word_delimiters.h"
#include "corpus/word_lists/word_key.h"

namespace vh::corpus {

namespace {

// A key's buffer: room for the longest key, which holds the sixteen bytes
// a batch copies of a short word whatever its length.
constexpr int kKeyBuffer = kTokenBytes;
static_assert(kKeyBuffer >= 16);

// Counts per word; open addressing over an arena of key bytes, so a token
// costs one hash and (mostly) one compare.  Each entry keeps its hash, so
// the tables of parts of a corpus merge without hashing again, and where in
// the walk the word was first met, so the merged list can be put in the
// order of first occurrence.
class WordTable {
 public:
  struct Entry {
    uint64_t hash;
    uint64_t first;  // rising in the order of the walk
    qint64 count;
    uint32_t keyAt;  // the key, then the spelling first met, each keyLength bytes
    uint32_t keyLength;
    // The key's first bytes, zero-padded: most words are compared here
    // without a second trip to memory.
    uint64_t head[2];
  };

  // The slots are made at the first word, so an empty table costs nothing.
  WordTable() = default;

  // The entry of the word, its key folded and hashed already; shown is its
  // spelling, kept when first met.
  uint32_t addKey(const uchar *key, const uchar *shown, int length, uint64_t hash, uint64_t first) {
    bool found = false;
    const uint32_t e = place(hash, key, length, shown, first, &found);
    if (found)
      ++entries_[e].count;
    return e;
  }
  // The same while the table holds fewer than `room` words, or this word
  // already; false, and nothing added, for a new word beyond them.
  bool addKeyWithin(uint32_t room, const uchar *key, const uchar *shown, int length, uint64_t hash, uint64_t first) {
    bool found = false;
    const uint32_t e = place(hash, key, length, shown, first, &found, room);
    if (e == kNoRoom)
      return false;
    if (found)
      ++entries_[e].count;
    return true;
  }
  // The same for words that come in no order of the walk: the spelling
  // kept is the one of the earliest place.
  void addEarliest(const uchar *key, const uchar *shown, int length, uint64_t hash, uint64_t first) {
    bool found = false;
    const uint32_t e = place(hash, key, length, shown, first, &found);
    if (!found)
      return;
    Entry &entry = entries_[e];
    ++entry.count;
    if (first < entry.first) {
      entry.first = first;
      entry.keyAt = keep(key, shown, length);
    }
  }

  // A word about to be added: its slot asked for from memory, and, once the
  // slot is near, the entry it names.  A count of a large text is bound by
  // those two trips to memory a token; asked for some tokens ahead they
  // overlap.  Only hints: nothing changes.
  void prefetchSlot(uint64_t hash) const {
    if (!slots_.empty())
      __builtin_prefetch(&slots_[home(hash, slots_.size() - 1)]);
  }
  void prefetchEntry(uint64_t hash) const {
    if (slots_.empty())
      return;
    const uint64_t slot = slots_[home(hash, slots_.size() - 1)];
    if (slot != kEmpty && (slot & 0xFFFFFFFF00000000ull) == (hash & 0xFFFFFFFF00000000ull))
      prefetchEntryAt(uint32_t(slot));
  }
  // Entry e about to be read (the rows take the entries in the walk's
  // order, from all over the tables), and, once it is near, its spelling.
  void prefetchEntryAt(uint32_t e) const {
    const char *entry = reinterpret_cast<const char *>(&entries_[e]);
    __builtin_prefetch(entry);
    __builtin_prefetch(entry + sizeof(Entry) - 1);
  }
  void prefetchShown(uint32_t e) const { __builtin_prefetch(shown(entries_[e]).data()); }

  // Calls add(i) for each of n words, i rising, each word's slot asked for
  // some words ahead and its entry half as many ahead; hashOf(i) is the
  // hash of word i.  Sixteen and eight words ahead were too few for the
  // shared counts' words, most of them rare and far in memory.
  template <typename HashOf, typename Add>
  void addAhead(int n, HashOf hashOf, Add add) {
    constexpr int kSlotAhead = 32;
    constexpr int kEntryAhead = 16;
    for (int i = 0; i < std::min(n, kSlotAhead); ++i)
      prefetchSlot(hashOf(i));
    for (int i = 0; i < n; ++i) {
      if (i + kSlotAhead < n)
        prefetchSlot(hashOf(i + kSlotAhead));
      if (i + kEntryAhead < n)
        prefetchEntry(hashOf(i + kEntryAhead));
      add(i);
    }
  }

  // Adds entry e of another table: its count, its spelling when it was met
  // there first, and its locations behind those added before.
  void merge(const WordTable &from, uint32_t e) {
    const Entry &theirs = from.entries_[e];
    const uchar *key = from.arena_.data() + theirs.keyAt;
    const int length = int(theirs.keyLength);
    bool found = false;
    const uint32_t mine = place(theirs.hash, key, length, key + length, theirs.first, &found);
    Entry &entry = entries_[mine];
    if (!found) {
      entry.count = theirs.count;
    } else {
      entry.count += theirs.count;
      if (theirs.first < entry.first) {
        entry.first = theirs.first;
        entry.keyAt = keep(key, key + length, length);
      }
    }
    if (e < from.locations.size() && !from.locations[e].empty()) {
      if (locations.size() <= mine)
        locations.resize(size_t(mine) + 1);
      locations[mine] += from.locations[e];
    }
  }

  const std::vector<Entry, LargePageAllocator<Entry>> &entries() const { return entries_; }
  QByteArrayView shown(const Entry &e) const {
    return QByteArrayView(reinterpret_cast<const char *>(arena_.data()) + e.keyAt + e.keyLength,
                          qsizetype(e.keyLength));
  }
  // Per entry, "n:position, " for each occurrence; filled only when asked for.
  std::vector<std::string> locations;

 private:
  static constexpr uint64_t kEmpty = UINT64_MAX;
  static constexpr uint32_t kNoRoom = UINT32_MAX;

  // A slot holds the entry's index and the high half of its hash, so a
  // probe past another word rarely touches that word's entry.
  static uint64_t slotOf(uint64_t hash, uint32_t index) { return (hash & 0xFFFFFFFF00000000ull) | index; }
  static size_t home(uint64_t hash, size_t mask) { return size_t(hash ^ (hash >> 29)) & mask; }

  static constexpr int kHeadBytes = int(sizeof(Entry::head));

  // The word's entry, found or added; kNoRoom where it is new and the table
  // already holds `room` words.
  [[gnu::always_inline]] uint32_t place(uint64_t hash, const uchar *key, int length, const uchar *shown,
                                        uint64_t first, bool *found, uint32_t room = kNoRoom) {
    if (slots_.empty())
      slots_.assign(size_t(1) << 10, kEmpty);
    uint64_t head[2] = {0, 0};
    std::memcpy(head, key, size_t(std::min(length, kHeadBytes)));
    const size_t mask = slots_.size() - 1;
    const uint64_t tag = hash & 0xFFFFFFFF00000000ull;
    size_t at = home(hash, mask);
    for (;;) {
      const uint64_t slot = slots_[at];
      if (slot == kEmpty)
        break;
      if ((slot & 0xFFFFFFFF00000000ull) == tag) {
        const uint32_t e = uint32_t(slot);
        const Entry &entry = entries_[e];
        if (entry.hash == hash && entry.keyLength == uint32_t(length) && entry.head[0] == head[0] &&
            entry.head[1] == head[1] &&
            (length <= kHeadBytes ||
             std::equal(key + kHeadBytes, key + length, arena_.data() + entry.keyAt + kHeadBytes))) {
          *found = true;
          return e;
        }
      }
      at = (at + 1) & mask;
    }
    if (entries_.size() >= room)
      return kNoRoom;
    return insert(at, hash, key, shown, length, first, head);
  }
  // A new word into the empty slot at.  Kept apart from the search above,
  // which is made part of every caller's loop: it runs for each word
  // counted, this only for each word once.
  [[gnu::noinline]] uint32_t insert(size_t at, uint64_t hash, const uchar *key, const uchar *shown, int length,
                                    uint64_t first, const uint64_t head[2]) {
    const uint32_t index = uint32_t(entries_.size());
    entries_.push_back({hash, first, 1, keep(key, shown, length), uint32_t(length), {head[0], head[1]}});
    slots_[at] = slotOf(hash, index);
    if (entries_.size() * 2 > slots_.size())
      grow();
    return index;
  }

  // The key and the spelling side by side at the arena's end; where they
  // begin.
  uint32_t keep(const uchar *key, const uchar *shown, int length) {
    const size_t at = arena_.size();
    arena_.resize(at + 2 * size_t(length));
    std::memcpy(arena_.data() + at, key, size_t(length));
    std::memcpy(arena_.data() + at + length, shown, size_t(length));
    return uint32_t(at);
  }

  void grow() {
    std::vector<uint64_t, LargePageAllocator<uint64_t>> bigger(slots_.size() * 2, kEmpty);
    const size_t mask = bigger.size() - 1;
    for (uint32_t i = 0; i < entries_.size(); ++i) {
      const uint64_t h = entries_[i].hash;
      size_t at = home(h, mask);
      while (bigger[at] != kEmpty)
        at = (at + 1) & mask;
      bigger[at] = slotOf(h, i);
    }
    slots_.swap(bigger);
  }

  std::vector<uint64_t, LargePageAllocator<uint64_t>> slots_;
  std::vector<Entry, LargePageAllocator<Entry>> entries_;
  std::vector<uchar, LargePageAllocator<uchar>> arena_;
};

// The shard a word is merged in: the merge of a large list is split by the
// words' hashes, and the shards merge side by side.
inline size_t shardOf(uint64_t hash, int shards) { return size_t(hash >> 32) % size_t(shards); }

// The counts of a combined list without locations: each thread of the
// walk counts the first words it meets in a table of its own, and the
// rest in tables shared by every thread, split by the words' hashes into
// shards; once the walk is over the threads' own tables are added into
// the shards.  The first place of a word is the least of its places,
// whichever thread met it, so the rows come in the walk's order all the
// same.
//
// An own table with every word (as each worker once had) held nearly every
// word of a large corpus, twice the memory the counting walks through, and
// all were merged again.  Shared tables alone sent every token through a
// batch and a lock, and had the threads write to the entries of the common
// words by turns.  A few thousand common words make most of a text's
// tokens, and each thread meets them early: its own table takes them, the
// shards the rarer rest.
//
// Sixteen shards, whatever the threads: four (large pages for a shard of
// a 250,000-word list) measured no less processor time on two cores.
struct SharedCounts {
  static constexpr int kShards = 16;
  static_assert((kShards & (kShards - 1)) == 0, "kShards must be a power of two: a mask picks the shard");
  // A mask, not shardOf's division: it runs for every word counted.
  static size_t shardOf(uint64_t hash) { return size_t(hash >> 32) & size_t(kShards - 1); }
  // Each on cache lines of its own: a lock taken by one thread no longer
  // takes the line of the next shard's lock from another.
  struct alignas(64) Shard {
    std::mutex lock;
    WordTable table;
  };
  // A thread's own table, for the first kOwnWords words it meets: counted
  // there they take no lock, no batch and no line of memory another thread
  // writes to.  The thread counts its chunks in the walk's order, so a
  // word's first place there is its least.  On two cores 16,384 and 65,536
  // words measured about the same processor time (more words to the
  // shards, or more to add in at the end); the more, the more memory.
  static constexpr uint32_t kOwnWords = 32768;
  WordTable &ownTable() {
    std::lock_guard lock(ownLock_);
    return *own_.emplace_back(std::make_unique<WordTable>());
  }
  // The tables, taken out of the shards once the walk is over, the
  // threads' own tables added in.
  std::vector<WordTable> takeTables() {
    struct OwnEntry {
      const WordTable *table;
      uint32_t entry;
      uint64_t hash;
    };
    std::array<std::vector<OwnEntry>, kShards> byShard;
    for (const auto &own : own_) {
      const auto &entries = own->entries();
      for (uint32_t e = 0; e < entries.size(); ++e)
        byShard[shardOf(entries[e].hash)].push_back({own.get(), e, entries[e].hash});
    }
    for (int s = 0; s < kShards; ++s) {
      const std::vector<OwnEntry> &words = byShard[size_t(s)];
      WordTable &table = shards[size_t(s)].table;
      table.addAhead(
          int(words.size()), [&](int i) { return words[size_t(i)].hash; },
          [&](int i) { table.merge(*words[size_t(i)].table, words[size_t(i)].entry); });
    }
    own_.clear();
    std::vector<WordTable> tables;
    tables.reserve(shards.size());
    for (Shard &s : shards)
      tables.push_back(std::move(s.table));
    return tables;
  }
  std::vector<Shard> shards = std::vector<Shard>(size_t(kShards));

 private:
  std::mutex ownLock_;
  std::vector<std::unique_ptr<WordTable>> own_;
};

// One chunk's words on their way into the shared counts: into its thread's
// own table while that has room for them, else gathered by shard and
// added to the shard a batch at a time under the shard's lock.  A batch is
// one run of bytes, each word its hash, its place and its length, then its
// key and, where it differs from the key (a capital past ASCII), its
// spelling, so gathering a word writes to one place in memory (kept apart,
// the four had each missed the nearest cache for every word).  What is
// still gathered goes in only with flush, once the chunk is counted whole
// (a stop ends a combined list with no rows).
class ShardBatches {
 public:
  ShardBatches(SharedCounts &counts, WordTable &own, int chunk)
      : counts_(counts), own_(own), chunk_(uint64_t(chunk) << 32),
        batches_(std::make_unique<Batch[]>(size_t(SharedCounts::kShards))) {}
  ShardBatches(const ShardBatches &) = delete;
  ShardBatches &operator=(const ShardBatches &) = delete;

  void flush() {
    for (int s = 0; s < SharedCounts::kShards; ++s)
      if (batches_[s].used > 0)
        addBatch(s);
  }

  // place is the word's index among the chunk's kept tokens; shown is null
  // where the spelling is the key.  key may be read for kShortWord bytes
  // whatever the length.
  void add(const uchar *key, const uchar *shown, int length, uint64_t hash, uint32_t place) {
    if (own_.addKeyWithin(SharedCounts::kOwnWords, key, shown ? shown : key, length, hash, chunk_ | place))
      return;
    const int s = int(SharedCounts::shardOf(hash));
    Batch &batch = batches_[s];
    if (batch.used + kHeadBytes + 2 * std::max(length, kShortWord) > kBatchBytes)
      addBatch(s);
    uchar *at = batch.bytes + batch.used;
    std::memcpy(at, &hash, sizeof hash);
    std::memcpy(at + 8, &place, sizeof place);
    at[12] = uchar(length | (shown ? kSpelt : 0));
    // Most words are short: one fixed copy, not a call.
    if (length <= kShortWord)
      std::memcpy(at + kHeadBytes, key, kShortWord);
    else
      std::memcpy(at + kHeadBytes, key, size_t(length));
    batch.used += kHeadBytes + length;
    if (shown) {
      std::memcpy(at + kHeadBytes + length, shown, size_t(length));
      batch.used += length;
    }
  }

 private:
  static constexpr int kShortWord = 16;
  static constexpr int kHeadBytes = 13;
  static constexpr uchar kSpelt = 0x80;  // in the length byte: the spelling follows the key
  static constexpr int kBatchBytes = 4096;
  static constexpr int kMostWords = kBatchBytes / (kHeadBytes + 1);
  struct Batch {
    uchar bytes[kBatchBytes];
    int used = 0;
  };

  // Each word's slot is asked for from memory some words ahead, and its
  // entry once the slot is near.
  void addBatch(int s) {
    Batch &batch = batches_[s];
    uint16_t at[kMostWords];
    uint64_t hash[kMostWords];
    int n = 0;
    for (int p = 0; p < batch.used;) {
      at[n] = uint16_t(p);
      std::memcpy(&hash[n++], batch.bytes + p, sizeof(uint64_t));
      const uchar length = batch.bytes[p + 12];
      p += kHeadBytes + (length & ~kSpelt) * (length & kSpelt ? 2 : 1);
    }
    SharedCounts::Shard &shard = counts_.shards[size_t(s)];
    std::lock_guard lock(shard.lock);
    WordTable &table = shard.table;
    table.addAhead(
        n, [&](int i) { return hash[i]; },
        [&](int i) {
          const uchar *word = batch.bytes + at[i];
          uint32_t place;
          std::memcpy(&place, word + 8, sizeof place);
          const int length = word[12] & ~kSpelt;
          const uchar *key = word + kHeadBytes;
          table.addEarliest(key, word[12] & kSpelt ? key + length : key, length, hash[i], chunk_ | place);
        });
    batch.used = 0;
  }

  SharedCounts &counts_;
  WordTable &own_;
  const uint64_t chunk_;
  std::unique_ptr<Batch[]> batches_;
};

QString fourDecimals(double v) { return QString::number(v, 'f', 4); }
// "00.0000"
QString percentText(double v) {
  QString s = QString::number(v, 'f', 4);
  if (s.indexOf(u'.') < 2)
    s.prepend(u'0');
  return s;
}
double ratio(double part, double whole) { return whole > 0 ? part / whole : 0.0; }

// What a build reads besides its texts, fixed at its start and read by
// every thread of the build.
struct ListSetup {
  WordListOptions o;  // a copy, so the window may change its own while the build yields; callbacks unused
  QList<PlannedText> plan;
  QString datasetFolder;
  CharacterTables tables;
  // What a byte is to the tokens: one look-up a byte of the scan.
  static constexpr uchar kKept = 0;
  static constexpr uchar kSeparator = 1;
  static constexpr uchar kLeftOut = 2;  // dropped punctuation or a stripped character
  // Kept, but its key is not its spelling (a capital past ASCII), or it
  // ends the word (a zero byte): the scan's fold alone is not the key.  A
  // bit of its own, and kKept none, so the kinds of a token's kept bytes
  // or'ed tell whether it needs more.
  static constexpr uchar kKeptRefolded = 4;
  static_assert(kKept == 0 && (kKeptRefolded & (kSeparator | kLeftOut)) == 0);
  std::array<uchar, 256> byteKind{};
  QList<QByteArray> forms;
  bool withLocations = false;
  std::optional<StopWordList> stopWords;  // when in use
  Strings prototype;                      // for the comment removal
};

// The figures a row takes besides its word.
struct RowContext {
  bool combined = false;
  qint64 textTokenCount = 0;
  qint64 textWordCount = 0;
  qint64 runningWordCount = 0;
  qint64 tokenTotal = 0;
  qint64 combinedWordTotal = 0;
  QString files;   // trimmed
  QString labels;
};

// The figures of a row that depend on nothing but its count, within one
// context (one text, or the combined list).  Most words of a large list
// are met a few times: made for each row, the same few counts were
// formatted again, each into a string of its own, for hundreds of
// thousands of rows.  Rows of one count share the string made first.
// Each run of rows keeps its own, so that a shared string's reference
// count is touched by one thread.
class CountFigures {
 public:
  template <typename Make>
  const QString &percentage(qint64 count, Make make) { return kept(percentages_, count, make); }
  template <typename Make>
  const QString &relativeFrequency(qint64 count, Make make) { return kept(relatives_, count, make); }

 private:
  static constexpr qint64 kCounts = 256;
  using Kept = std::array<QString, size_t(kCounts)>;
  template <typename Make>
  const QString &kept(Kept &texts, qint64 count, Make make) {
    if (count < 0 || count >= kCounts) {
      spare_ = make();
      return spare_;
    }
    QString &text = texts[size_t(count)];
    if (text.isNull())
      text = make();
    return text;
  }
  Kept percentages_;
  Kept relatives_;
  QString spare_;
};

// The row of entry e, or nothing for a word that is blank.
std::optional<WordListRow> buildRow(const WordListOptions &o, const WordTable &t, uint32_t e, const RowContext &c,
                                    CountFigures &figures) {
  const WordTable::Entry &entry = t.entries()[e];
  const QByteArrayView shownBytes = t.shown(entry);
  // Only blanks make a word blank: a token of vertical tabs is a word.
  if (std::all_of(shownBytes.begin(), shownBytes.end(), [](char b) { return b == ' '; }))
    return std::nullopt;
  WordListRow row;
  row.word = fromAnsi(shownBytes.data(), shownBytes.size());
  row.frequency = entry.count;
  const double count = double(entry.count);
  row.wordTotal = c.combined ? c.combinedWordTotal : c.textWordCount;
  if (o.fieldPercentage)
    row.percentage = figures.percentage(entry.count, [&] {
      if (c.combined)
        return percentText(100.0 * ratio(count, double(o.useInputWordList ? c.runningWordCount : c.tokenTotal)));
      return percentText(100.0 * (o.useInputWordList ? ratio(double(c.textTokenCount), double(c.textWordCount))
                                                     : ratio(count, double(c.textTokenCount))));
    });
  if (o.fieldFiles)
    row.files = c.files;
  if (o.fieldNodeLabel)
    row.labels = c.labels;
  if (o.fieldLocation && !o.plainList && e < t.locations.size()) {
    QString loc = QString::fromLatin1(t.locations[e]).trimmed();
    if (loc.endsWith(u','))
      loc.chop(1);
    row.locations = loc;
  }
  if (o.fieldReverse) {
    row.reverse = row.word;
    std::reverse(row.reverse.begin(), row.reverse.end());
  }
  if (o.fieldRelativeFrequency)
    row.relativeFrequency = figures.relativeFrequency(entry.count, [&] {
      return fourDecimals(ratio(count, double(row.wordTotal) / double(std::max(o.wordDivider, 1))));
    });
  if (o.plainList) {
    QString line = row.word;
    if (o.fieldFrequency)
      line += u'\t' + QString::number(entry.count);
    if (o.fieldPercentage)
      line += u'\t' + (c.combined ? percentText(100.0 * ratio(count, double(c.tokenTotal))) + u'%'
                                  : percentText(100.0 * ratio(double(c.textTokenCount), double(c.textWordCount))));
    if (o.fieldFiles)
      line += u'\t' + c.files;
    if (o.fieldNodeLabel)
      line += u'\t' + row.labels;
    if (o.fieldLocation)
      line += u'\t';
    if (o.fieldReverse)
      line += u'\t' + row.reverse;
    row.plainLine = line;
  }
  return row;
}

// What one text gave the count.
struct TextFacts {
  bool ok = false;
  QString path;  // the file found for the listed name
  QString error;
  qint64 words = 0;   // TextWordCount
  qint64 tokens = 0;  // TextTokenCount
  bool noMarkupCodes = false;
  qint64 bytes = 0;
};

// A run of consecutive texts counted together: what each text gave, the
// words in tables of the chunk's own when its tables must stay apart (the
// locations of a word are told in the order of the walk), and, when every
// text makes its own rows, the rows.
struct ChunkCount {
  std::vector<TextFacts> texts;
  WordTable table;
  QList<std::optional<WordListRow>> rows;
  bool cutShort = false;
};

// A word of a scan on its way into the table: its key folded and hashed.
struct PendingWord {
  uchar key[kKeyBuffer];
  uchar shown[kKeyBuffer];
  bool spelt;  // the spelling is not the key
  int length;
  uint64_t hash;
  qsizetype position;
};

// Cuts the texts [from, to) of the plan into tokens (or finds the input
// forms in them) and counts them.  load reads a text; stop is asked every
// 64 KB of a scan and at every find of a raw search, with the position.
// The words go into the shared counts when there are any, through own,
// the calling thread's own table of them, else into a table, which a
// worker may keep from chunk to chunk; chunk is the chunk's place in the
// walk.
template <typename Load, typename Stop>
void countTexts(const ListSetup &setup, int chunk, int from, int to, Load load, Stop stop, ChunkCount &out,
                WordTable &table, SharedCounts *shared, WordTable *own) {
  const WordListOptions &o = setup.o;
  const bool perText = !o.combineFinds;
  std::optional<ShardBatches> batches;
  if (shared)
    batches.emplace(*shared, *own, chunk);
  Strings strings = setup.prototype;
  uint64_t tokenIndex = 0;  // kept tokens of this chunk so far
  constexpr int kPendingWords = 16;  // a power of two
  std::array<PendingWord, kPendingWords> pending;
  uint64_t nextPending = 0;  // words taken from the scan so far
  int pendingWords = 0;      // of them not yet in the table
  for (int k = from; k < to; ++k) {
    const PlannedText &pl = setup.plan.at(k);
    TextFacts facts;
    // Finding the file of a listed name asks the file system, perhaps for
    // every folder of its path: here, on the worker, and not in the plan.
    facts.path = pl.chosen ? pl.fileName : resolveListedPath(setup.datasetFolder, pl.fileName);
    LoadedText loaded = load(facts.path, pl.format);
    if (!loaded.ok) {
      facts.error = loaded.error;
      out.texts.push_back(facts);
      continue;
    }
    facts.ok = true;
    strings.setBuffer(loaded.buffer);
    loaded.buffer = QByteArray();
    if (o.comments.checkCommentCodes || o.comments.checkCommentLines) {
      if (hasCommentCode(fromAnsi(strings.textBuffer()), o.comments))
        strings.removeCommentedText();
      else
        facts.noMarkupCodes = true;
    }
    const QByteArray buf = strings.textBuffer();
    const auto *data = reinterpret_cast<const uchar *>(buf.constData());
    const qsizetype size = buf.size();
    facts.bytes = size;
    if (perText)
      table = WordTable();
    // The words of the text go into the table a few tokens behind the scan,
    // in the order met, so that their slots and entries are on their way
    // from memory while the scan goes on.
    const auto place = [&](const PendingWord &w) {
      const uint32_t e = table.addKey(w.key, w.spelt ? w.shown : w.key, w.length, w.hash,
                                      (uint64_t(chunk) << 32) | std::min<uint64_t>(tokenIndex++, UINT32_MAX));
      if (setup.withLocations) {
        if (table.locations.size() <= e)
          table.locations.resize(size_t(e) + 1);
        table.locations[e] += std::to_string(pl.n) + ':' + std::to_string(w.position) + ", ";
      }
    };
    const auto drain = [&] {
      for (; pendingWords > 0; --pendingWords)
        place(pending[size_t((nextPending - pendingWords) & (kPendingWords - 1))]);
    };
    // A word cut and folded, of length bytes (at least one); shown is null
    // where its spelling is its key.
    const auto count = [&](const uchar *key, const uchar *shown, int length, qsizetype position) {
      const uint64_t hash = wordKeyHash(key, length);
      if (batches) {
        batches->add(key, shown, length, hash, uint32_t(std::min<uint64_t>(tokenIndex++, UINT32_MAX)));
        return;
      }
      if (pendingWords == kPendingWords) {
        place(pending[size_t(nextPending & (kPendingWords - 1))]);
        --pendingWords;
      }
      PendingWord &w = pending[size_t(nextPending & (kPendingWords - 1))];
      std::memcpy(w.key, key, size_t(length));
      w.spelt = shown != nullptr;
      if (shown)
        std::memcpy(w.shown, shown, size_t(length));
      w.length = length;
      w.hash = hash;
      w.position = position;
      table.prefetchSlot(hash);
      ++nextPending;
      ++pendingWords;
      if (pendingWords > kPendingWords / 2)
        table.prefetchEntry(pending[size_t((nextPending - kPendingWords / 2 - 1) & (kPendingWords - 1))].hash);
    };

    if (o.rawSearch) {
      facts.words = quickCountWordsInBuffer(buf, setup.tables);
      for (const QString &form : o.inputForms) {
        const QByteArray pattern = ansiBytes(form);
        // Every find is counted under the form as it was typed, cut at
        // its first zero byte (a form of nothing before it has no row).
        const QByteArray typed = pattern.left(kTokenBytes);
        uchar key[kKeyBuffer];
        uchar shown[kKeyBuffer];
        bool spelt = false;
        const int cut = cutAndFoldWord(reinterpret_cast<const uchar *>(typed.constData()), int(typed.size()), false,
                                       key, shown, spelt);
        qsizetype at = 0;
        for (;;) {
          if (stop(at)) {
            drain();
            out.cutShort = true;
            out.texts.push_back(facts);
            return;
          }
          const qsizetype found = findBytes(buf.constData(), size, at, pattern, true, false);
          if (found < 0)
            break;
          if (cut > 0)
            count(key, spelt ? shown : nullptr, cut, found);
          ++facts.tokens;
          at = found + pattern.size();
        }
      }
    } else {
      // The token as it stands and its key, folded as the scan goes; a
      // byte that needs more than the fold (a zero byte, a capital past
      // ASCII) has the token cut and folded again once it is whole.
      uchar token[kTokenBytes];
      uchar key[kKeyBuffer];
      // A token of length kept bytes, refold the kinds of those bytes
      // or'ed, from tokenStart (the first byte after a separator, kept or
      // dropped) to a separator.
      const auto close = [&](int length, uchar refold, qsizetype tokenStart) {
        ++facts.words;
        const QByteArrayView view(reinterpret_cast<const char *>(token), length);
        const bool kept = o.useInputWordList ? matchInputForm(view, setup.forms)
                                             : (!setup.stopWords || setup.stopWords->passes(view));
        if (!kept)
          return;
        if (!refold) {
          count(key, nullptr, length, tokenStart);
        } else {
          // A word ends at its first zero byte; one with nothing before it
          // has no row, though it counts as a token.  The spelling kept
          // has its ASCII capitals made small.
          uchar shown[kKeyBuffer];
          bool spelt = false;
          const int cut = cutAndFoldWord(token, length, true, key, shown, spelt);
          if (cut > 0)
            count(key, spelt ? shown : nullptr, cut, tokenStart);
        }
        ++facts.tokens;
      };
      const uchar *const kinds = setup.byteKind.data();
      int length = 0;
      uchar refold = 0;
      qsizetype tokenStart = 0;
      constexpr qsizetype kBlock = 1 << 16;
      for (qsizetype block = 0; block < size; block += kBlock) {
        if (stop(block)) {
          drain();
          out.cutShort = true;
          out.texts.push_back(facts);
          return;
        }
        const qsizetype end = std::min(size, block + kBlock);
        for (qsizetype i = block; i < end; ++i) {
          const uchar b = data[i];
          const uchar kind = kinds[b];
          if (kind == ListSetup::kSeparator) {
            if (length > 0)
              close(length, refold, tokenStart);
            length = 0;
            refold = 0;
            tokenStart = i + 1;
          } else if (kind != ListSetup::kLeftOut && length < kTokenBytes) {  // a longer token keeps its first bytes
            token[length] = b;
            key[length] = kKeyFold.to[b];
            refold |= kind;
            ++length;
          }
        }
      }
      if (length > 0)
        close(length, refold, tokenStart);
    }
    drain();
    out.texts.push_back(facts);
    if (perText) {
      RowContext c;
      c.textTokenCount = facts.tokens;
      c.textWordCount = facts.words;
      c.files = pl.fileName.trimmed();
      c.labels = pl.label.trimmed();
      out.rows.reserve(qsizetype(table.entries().size()));
      CountFigures figures;
      for (uint32_t e = 0; e < table.entries().size(); ++e)
        out.rows.append(buildRow(o, table, e, c, figures));
      table = WordTable();
    }
  }
  // The chunk counted whole: its last words join the shared counts.
  if (batches)
    batches->flush();
}

}  // namespace

bool matchInputForm(QByteArrayView token, const QList<QByteArray> &forms) {
  if (token.isEmpty())
    return false;
  for (const QByteArray &form : forms) {
    const qsizetype plen = std::min<qsizetype>(form.size(), kTokenBytes);
    qsizetype pi = 0;
    qsizetype ti = 0;
    bool matched = false;
    for (;;) {
      const bool patternEnd = pi >= plen;
      const bool tokenEnd = ti >= token.size();
      if (patternEnd && tokenEnd) {
        matched = true;
        break;
      }
      if (patternEnd)
        break;
      const char pc = form.at(pi);
      if (pc == '*') {
        if (pi + 1 >= plen) {
          matched = true;
          break;
        }
        const char next = form.at(pi + 1);
        while (ti < token.size() && token.at(ti) != next && next != '?')
          ++ti;
        if (ti >= token.size())
          break;
        ++pi;
        continue;
      }
      if (tokenEnd)
        break;
      if (pc != '?' && pc != token.at(ti))
        break;
      ++pi;
      ++ti;
    }
    if (matched)
      return true;
  }
  return false;
}

qint64 quickCountWordsInBuffer(QByteArrayView buffer, const CharacterTables &tables) {
  qint64 words = 0;
  bool inWord = false;
  for (const char c : buffer) {
    const uchar b = uchar(c);
    const bool separator = isBlankByte(b) || tables.isPunctuation(b) || tables.isWordDelimiter(b);
    if (!separator && !inWord)
      ++words;
    inWord = !separator;
  }
  return words;
}

QString WordListBuild::timeText(double seconds) {
  if (seconds > 60) {
    const qint64 whole = qRound64(seconds);
    return QString::number(whole / 60) + QStringLiteral(" mins. and ") + QString::number(whole % 60) +
           QStringLiteral(" secs.");
  }
  // "####.##": at most two decimals, no leading zero, the point always.
  QString s = QString::number(seconds, 'f', 2);
  while (s.endsWith(u'0'))
    s.chop(1);
  if (s.startsWith(QLatin1String("0.")))
    s.remove(0, 1);
  return s + QStringLiteral(" secs.");
}

QString WordListBuild::statisticsText(const WordListOutcome &o) {
  const qint64 average = o.typeCount > 0 ? qRound64(double(o.sumWordLength) / double(o.typeCount)) : 0;
  return kCrLf + QStringLiteral(" Unique words (types)     ") + groupedNumber(o.typeCount) + kCrLf + kCrLf +
         QStringLiteral(" All words (tokens)       ") + groupedNumber(o.tokenTotal) + kCrLf + o.statisticsNote +
         kCrLf + QStringLiteral(" Maximum word length      ") + QString::number(o.maxWordLength) + kCrLf +
         QStringLiteral(" Minimum word length      ") + QString::number(o.minWordLength) + kCrLf +
         QStringLiteral(" Average word length      ") + QString::number(average) + kCrLf + kCrLf +
         QStringLiteral(" No. of files examined    ") + QString::number(o.textsExamined) + kCrLf + kCrLf +
         o.textSummary + kCrLf + QStringLiteral(" Words in all texts       ") + groupedNumber(o.runningWordCount) +
         kCrLf + kCrLf + QStringLiteral(" Time taken for count     ") + timeText(o.elapsedSeconds) + kCrLf + kCrLf;
}

QString wordListScopeText(int scope) {
  static const char *const kScopeTexts[] = {"   (only current text)", "   (only current branch)", "   (from first file)",
                                            "   (from here to end)", "   (only checked files)"};
  return QString::fromLatin1(kScopeTexts[scope >= 0 && scope <= 4 ? scope : 3]);
}

namespace {
// A dataset without a text extension takes every node's file for a text;
// a picture or a sound would only give the list its bytes as words.
bool isCountableText(const QString &name, const QString &textExtension) {
  return isTextDocumentName(name, textExtension) && !isImageFileName(name) && !isSoundFileName(name);
}
}  // namespace

QList<PlannedText> planCorpusTexts(const SearchCorpus &corpus, int scope, bool fileMode, const QStringList &chosenFiles) {
  QList<PlannedText> plan;
  const NodeTable &nodes = corpus.nodes;
  if (fileMode) {
    for (int n = 1; n <= chosenFiles.size(); ++n) {
      const QString &name = chosenFiles.at(n - 1);
      if (name.right(9).toUpper() == QLatin1String(kPlaceholderName) || !isCountableText(name, QString()))
        continue;
      plan.append({n, name, QString(), textControlFormatOfFile(name), true});
    }
  } else {
    const int count = nodes.count();
    const int current = std::clamp(corpus.selectedNode, 1, std::max(count, 1));
    int start = (scope == 2 || scope == 4) ? 1 : current;
    const bool hasExtension = !corpus.textExtension.isEmpty() && corpus.textExtension != QLatin1String(kNoEntry) &&
                              corpus.textExtension != QLatin1String(kAltNoEntry);
    if (hasExtension) {
      while (start <= count && !isTextDocumentName(nodes.at(start).FileName, corpus.textExtension))
        ++start;
    }
    // The branch is the chosen node's, also when the walk begins at the
    // first text below a heading or past the branch's end.
    const int last = scope == 1 ? nodes.branchEnd(current) : count;
    for (int n = start; n <= last; ++n) {
      const NodeRecord &r = nodes.at(n);
      const bool skip = (scope == 4 && !(n - 1 < corpus.checked.size() && corpus.checked.at(n - 1))) ||
                        r.FileName.right(9).toUpper() == QLatin1String(kPlaceholderName) ||
                        !isCountableText(r.FileName, corpus.textExtension);
      if (!skip)
        plan.append({n, r.FileName, QString(r.LabelLine).remove(u'\r').remove(u'\n'),
                     textControlFormatOfFile(r.FileName), false});
      if (scope == 0)
        break;
    }
  }
  return plan;
}

namespace {

// ---- the steps of a build

// The character classes of the build, its input forms and what else every
// thread reads.
ListSetup setUpListStrings(const SearchCorpus &corpus, const WordListOptions &o, QList<PlannedText> plan) {
  ListSetup setup;
  setup.o = o;
  setup.tables.build(o.delimiters);
  // The spelling keeps a capital past ASCII, the key folds it.
  for (int b = 0; b < 256; ++b) {
    const bool asciiCapital = b >= 'A' && b <= 'Z';
    if (b == 0 || kKeyFold.to[size_t(b)] != (asciiCapital ? b + 32 : b))
      setup.byteKind[size_t(b)] = ListSetup::kKeptRefolded;
  }
  for (int b = 0; b < 256; ++b)
    if (!o.keepPunctuation && (setup.tables.isPunctuation(uchar(b)) || setup.tables.isWordDelimiter(uchar(b))))
      setup.byteKind[size_t(b)] = ListSetup::kLeftOut;
  if (o.rawStrip)
    for (const char c : ansiBytes(o.rawStripCharacters))
      setup.byteKind[uchar(c)] = ListSetup::kLeftOut;
  // A separator ends a token whatever else it is.
  for (const uchar b : {uchar(' '), uchar('\t'), uchar('\n'), uchar('\f'), uchar('\r')})
    setup.byteKind[b] = ListSetup::kSeparator;
  for (const QString &f : o.inputForms)
    setup.forms << ansiBytes(f.left(63));
  setup.withLocations = o.fieldLocation && !o.plainList;
  if (!o.useInputWordList && o.useStopWordList && o.stopWords)
    setup.stopWords = *o.stopWords;
  setup.prototype.buildCharacterTables(o.delimiters);
  setup.prototype.setCommentSettings(o.comments);
  setup.plan = std::move(plan);
  setup.datasetFolder = corpus.datasetFolder;
  return setup;
}

// A build under way: the texts counted in chunks, then, for a combined
// list, the counts (the shared counts, or with locations the chunks'
// counts merged) put in the order of first occurrence, and the rows made.
//
// Plain texts are read and counted on worker threads, a run of texts at a
// time, ahead of the text this thread takes on; a run holding a text that
// only this thread can load (through the caller's loader, or rich text and
// HTML through a document) is counted here at its turn.
class ListBuildRun {
 public:
  ListBuildRun(const WordListOptions &o, const ListSetup &setup, bool &stopRequested, WordListOutcome &out)
      : o_(o), setup_(setup), stopRequested_(stopRequested), out_(out), texts_(int(setup.plan.size())),
        // More workers than processors only add hand-overs and, with
        // locations, tables to merge.
        workers_(pipelineWorkerCount(2)), perChunk_(o.combineFinds ? std::max(1, texts_ / (workers_ * 4)) : 1),
        chunkCount_((texts_ + perChunk_ - 1) / perChunk_),
        // With locations each chunk keeps a table of its own, so that a
        // word's locations join in the walk's order; without, the words of
        // a combined list go into the shared counts.
        tablesPerChunk_(setup.withLocations),
        shared_(o.combineFinds && !setup.withLocations ? std::make_unique<SharedCounts>() : nullptr),
        ownHere_(shared_ ? &shared_->ownTable() : nullptr) {
    clock_.start();
    sinceYield_.start();
  }

  void build() {
    walkTexts();
    if (o_.walkEnded && !stopRequested_ && !full_)
      o_.walkEnded();
    if (o_.combineFinds && !stopRequested_ && !full_)
      makeCombinedRows(shared_ ? shared_->takeTables() : mergeCounts());
    out_.stopped = stopRequested_ || out_.limitReached;
    out_.elapsedSeconds = double(clock_.elapsed()) / 1000.0;
  }

 private:
  // Lets the window answer now and then; true when the build must stop.
  // What is shown is made only when shown.
  template <typename Show>
  bool yieldShowing(const Show &show) {
    if (sinceYield_.elapsed() >= o_.yieldIntervalMs) {
      sinceYield_.restart();
      show();
      QCoreApplication::processEvents();
    }
    return stopRequested_;
  }
  template <typename Figure>
  bool yieldWith(const Figure &figure) {
    return yieldShowing([&] {
      if (o_.progress)
        o_.progress(figure());
    });
  }
  // The rows' figure goes by their number, shown at the next yield.
  bool yieldAtRow(qint64 row) {
    if (o_.rowsAdded && row % kRowFigureStep == 0)
      o_.rowsAdded(row, out_.typeCount);
    return yieldShowing([] {});
  }
  bool yieldScanning() {
    return yieldWith([this]() -> QString { return QStringLiteral("[ ") + groupedNumber(bytesScanned_) + QStringLiteral(" ]"); });
  }

  int chunkStart(int c) const { return c * perChunk_; }
  int chunkEnd(int c) const { return std::min(texts_, (c + 1) * perChunk_); }

  // Appends the rows of one list in order, each after a yield and the limit
  // check; false when the view is full.
  bool appendRows(QList<std::optional<WordListRow>> &rows, qsizetype firstIndex) {
    for (qsizetype i = 0; i < rows.size(); ++i) {
      if (yieldAtRow(firstIndex + i))
        return true;
      if (out_.rows.size() >= kWordListRowLimit) {
        msgBox(QStringLiteral("Limit of ") + QString::number(kWordListRowLimit) +
                   QStringLiteral(" items for output list has been reached !") + (o_.plainList ? QString() : kCrLf),
               mb::Critical);
        out_.limitReached = true;
        stopRequested_ = true;
        return false;
      }
      if (!rows[i])
        continue;
      const int length = int(rows[i]->word.size());
      out_.maxWordLength = std::max(out_.maxWordLength, length);
      out_.minWordLength = std::min(out_.minWordLength, length);
      out_.sumWordLength += length;
      ++out_.typeCount;
      out_.rows.append(std::move(*rows[i]));
    }
    return true;
  }

  // Walks the texts chunk by chunk in the order of the plan.
  void walkTexts() {
    const auto loadOnWorker = [](const QString &path, int format) { return loadTextBuffer(path, format); };
    // Asked on the workers too: of the build's own copy of the options.
    const auto onWorker = [this](int c) {
      if (setup_.o.loadText)
        return false;
      for (int k = chunkStart(c); k < chunkEnd(c); ++k)
        if (setup_.plan.at(k).format != textformat::Plain)
          return false;
      return true;
    };
    const auto makeCount = [this, loadOnWorker]() -> OrderedPipeline<ChunkCount>::Work {
      WordTable *own = shared_ ? &shared_->ownTable() : nullptr;
      return [this, loadOnWorker, own](int c, ChunkCount &result, const std::atomic<bool> &cancelled) {
        countTexts(setup_, c, chunkStart(c), chunkEnd(c), loadOnWorker,
                               [&cancelled](qsizetype) { return cancelled.load(std::memory_order_relaxed); }, result,
                               result.table, shared_.get(), own);
      };
    };
    OrderedPipeline<ChunkCount> pipeline(chunkCount_, onWorker, makeCount, workers_);
    for (int c = 0; c < chunkCount_ && !stopRequested_ && !full_; ++c)
      if (!takeChunk(pipeline, c))
        break;
  }

  // Chunk c counted, by a worker or here, and its texts added; false when
  // the walk ends with it.
  bool takeChunk(OrderedPipeline<ChunkCount> &pipeline, int c) {
    ChunkCount chunk;
    const auto taken = pipeline.take(c, chunk, o_.yieldIntervalMs, [this] { return yieldScanning(); });
    if (taken == OrderedPipeline<ChunkCount>::Taken::Stopped)
      return false;
    // Counted here, the texts yielded as they were scanned, and a stop cut
    // the scan of the chunk's last text.
    const bool here = taken == OrderedPipeline<ChunkCount>::Taken::ForCaller;
    if (here) {
      const auto loadHere = [this](const QString &path, int format) { return loadTextBuffer(path, format, o_.loadText); };
      countTexts(setup_, c, chunkStart(c), chunkEnd(c), loadHere,
                             [this](qsizetype) { return yieldScanning(); }, chunk,
                             chunk.table, shared_.get(), ownHere_);
    }
    for (int i = 0; i < int(chunk.texts.size()) && !full_; ++i) {
      if (!here) {
        QCoreApplication::processEvents();
        sinceYield_.restart();
      }
      if (stopRequested_ && !(here && chunk.cutShort))
        break;
      if (!addText(chunk, c, i))
        break;
    }
    if (chunk.cutShort)
      return false;
    if (o_.combineFinds && tablesPerChunk_)
      sources_.push_back(std::make_shared<WordTable>(std::move(chunk.table)));
    return true;
  }

  // Text i of chunk c: its figures in the summary and the totals, and its
  // own rows when every text makes its own.  False when the chunk ends
  // with it: a stop cut its scan.
  bool addText(ChunkCount &chunk, int c, int i) {
    const PlannedText &pl = setup_.plan.at(chunkStart(c) + i);
    const TextFacts &facts = chunk.texts[size_t(i)];
    if (!facts.ok) {
      // Skipped and told in the summary; never counted with another text's words.
      out_.unreadableFiles << facts.path;
      out_.textSummary += u' ' + pl.fileName.trimmed() + QStringLiteral(" (") +
                          QStringLiteral("Cannot load the following file") + u')' + kCrLf;
      return true;
    }
    filesText_ += pl.fileName.trimmed();
    out_.textSummary += u' ' + pl.fileName.trimmed();
    labelsText_ += pl.label.trimmed();
    if (o_.combineFinds) {
      filesText_ += QStringLiteral("; ");
      labelsText_ += QStringLiteral("; ");
    }
    if (facts.noMarkupCodes && o_.noMarkupCodes)
      o_.noMarkupCodes();
    if (o_.textStarted)
      o_.textStarted(chunkStart(c) + i + 1, int(setup_.plan.size()), pl.n, pl.fileName, facts.bytes);
    bytesScanned_ += facts.bytes;
    out_.runningWordCount += facts.words;
    out_.tokenTotal += facts.tokens;
    const bool scanCut = chunk.cutShort && i + 1 == int(chunk.texts.size());
    if (o_.textCounted && !scanCut)
      o_.textCounted(facts.tokens, out_.tokenTotal);
    if (scanCut)
      return false;  // stopped inside this text's scan
    if (!o_.combineFinds && !appendRows(chunk.rows, 0))
      full_ = true;
    const QString finds = facts.tokens > 0 ? groupedNumber(facts.tokens) : QStringLiteral("0");
    const QString shareText = fourDecimals(100.0 * ratio(double(facts.tokens), double(facts.words)));
    out_.textSummary += QStringLiteral(" (") + finds + QStringLiteral(" finds, word total: ") +
                        groupedNumber(facts.words) + QStringLiteral("; ") + shareText + QStringLiteral("%)") + kCrLf;
    ++out_.textsExamined;
    if (o_.combineFinds) {
      out_.combinedWordTotal += facts.words;
    } else {
      filesText_.clear();
      labelsText_.clear();
    }
    return true;
  }

  // The chunks' counts of a list with locations merged: each count's words
  // split by their hash into shards, then each shard merged over the
  // counts, the shards side by side (chunk tables come in the walk's order,
  // so locations join in it).  Nothing of a merge that a stop cut short is
  // kept.
  std::vector<WordTable> mergeCounts() {
    const int shards = std::clamp(int(sources_.size()) * 4, 1, 64);
    using Split = std::vector<std::vector<uint32_t>>;
    std::vector<Split> splits(sources_.size());
    const auto split = [&](int k, Split &out) {
      out.assign(size_t(shards), {});
      const auto &entries = sources_[size_t(k)]->entries();
      for (uint32_t e = 0; e < entries.size(); ++e)
        out[shardOf(entries[e].hash, shards)].push_back(e);
    };
    const auto mergeShard = [&](int s, WordTable &table, const std::atomic<bool> *cancelled) {
      for (size_t k = 0; k < sources_.size() && !(cancelled && *cancelled); ++k)
        for (const uint32_t e : splits[k][size_t(s)])
          table.merge(*sources_[k], e);
    };
    std::vector<WordTable> merged(static_cast<size_t>(shards));
    {
      OrderedPipeline<Split> pipeline(
          int(sources_.size()), [](int) { return true; },
          [&]() -> OrderedPipeline<Split>::Work {
            return [&](int k, Split &out, const std::atomic<bool> &) { split(k, out); };
          },
          workers_);
      for (int k = 0; k < int(sources_.size()) && !stopRequested_; ++k)
        if (pipeline.take(k, splits[size_t(k)], o_.yieldIntervalMs, [this] { return yieldScanning(); }) ==
            OrderedPipeline<Split>::Taken::ForCaller)
          split(k, splits[size_t(k)]);
    }
    {
      OrderedPipeline<WordTable> pipeline(
          shards, [](int) { return true; },
          [&]() -> OrderedPipeline<WordTable>::Work {
            return [&](int s, WordTable &table, const std::atomic<bool> &cancelled) { mergeShard(s, table, &cancelled); };
          },
          workers_);
      for (int s = 0; s < shards && !stopRequested_; ++s) {
        const auto taken = pipeline.take(s, merged[size_t(s)], o_.yieldIntervalMs, [this] { return yieldScanning(); });
        if (taken == OrderedPipeline<WordTable>::Taken::ForCaller)
          mergeShard(s, merged[size_t(s)], nullptr);
      }
    }
    sources_.clear();
    if (stopRequested_)
      merged.clear();
    return merged;
  }

  // Every word of the merged counts put in the order it was first met, and
  // its row made, pieces of rows side by side.
  void makeCombinedRows(std::vector<WordTable> merged) {
    QString labels = labelsText_.trimmed();
    if (labels.endsWith(u';'))
      labels.chop(1);
    struct Placed {
      uint64_t first;
      uint32_t shard;
      uint32_t entry;
    };
    std::vector<Placed> order;
    size_t words = 0;
    for (const WordTable &table : merged)
      words += table.entries().size();
    order.reserve(words);
    for (size_t s = 0; s < merged.size(); ++s)
      for (uint32_t e = 0; e < merged[s].entries().size(); ++e)
        order.push_back({merged[s].entries()[e].first, uint32_t(s), e});
    std::sort(order.begin(), order.end(), [](const Placed &a, const Placed &b) { return a.first < b.first; });

    RowContext context;
    context.combined = true;
    context.runningWordCount = out_.runningWordCount;
    context.tokenTotal = out_.tokenTotal;
    context.combinedWordTotal = out_.combinedWordTotal;
    context.files = filesText_.trimmed();
    context.labels = labels.trimmed();
    constexpr qsizetype kRowsAPiece = 512;
    const int pieces = int((qsizetype(order.size()) + kRowsAPiece - 1) / kRowsAPiece);
    out_.rows.reserve(std::min<qsizetype>(qsizetype(order.size()), kWordListRowLimit));
    adviseLargePages(out_.rows.data(), size_t(out_.rows.capacity()) * sizeof(WordListRow));
    const auto buildRows = [&](int piece, QList<std::optional<WordListRow>> &rows, const std::atomic<bool> *cancelled) {
      const size_t from = size_t(piece) * size_t(kRowsAPiece);
      const size_t to = std::min(order.size(), from + size_t(kRowsAPiece));
      rows.reserve(qsizetype(to - from));
      CountFigures figures;
      constexpr size_t kEntryAhead = 16;
      constexpr size_t kShownAhead = 8;
      for (size_t i = from; i < to && !(cancelled && *cancelled); ++i) {
        if (i + kEntryAhead < to)
          merged[order[i + kEntryAhead].shard].prefetchEntryAt(order[i + kEntryAhead].entry);
        if (i + kShownAhead < to)
          merged[order[i + kShownAhead].shard].prefetchShown(order[i + kShownAhead].entry);
        rows.append(buildRow(setup_.o, merged[order[i].shard], order[i].entry, context, figures));
      }
    };
    using Rows = QList<std::optional<WordListRow>>;
    OrderedPipeline<Rows> rowPipeline(
        pieces, [](int) { return true; },
        [&]() -> OrderedPipeline<Rows>::Work {
          return [&](int piece, Rows &rows, const std::atomic<bool> &cancelled) { buildRows(piece, rows, &cancelled); };
        },
        workers_, 2 * workers_);
    for (int piece = 0; piece < pieces && !stopRequested_; ++piece) {
      Rows rows;
      const auto taken = rowPipeline.take(piece, rows, o_.yieldIntervalMs, [&] { return yieldShowing([] {}); });
      if (taken == OrderedPipeline<Rows>::Taken::Stopped)
        break;
      if (taken == OrderedPipeline<Rows>::Taken::ForCaller)
        buildRows(piece, rows, nullptr);
      if (!appendRows(rows, qsizetype(piece) * kRowsAPiece))
        break;
    }
  }

  const WordListOptions &o_;
  const ListSetup &setup_;
  bool &stopRequested_;
  WordListOutcome &out_;
  const int texts_;
  const int workers_;
  const int perChunk_;
  const int chunkCount_;
  const bool tablesPerChunk_;
  QElapsedTimer clock_;
  QElapsedTimer sinceYield_;
  qint64 bytesScanned_ = 0;
  QString filesText_;
  QString labelsText_;
  std::vector<std::shared_ptr<WordTable>> sources_;  // the chunks' counts to merge
  std::unique_ptr<SharedCounts> shared_;  // the counts of a combined list without locations
  WordTable *ownHere_;                    // this thread's own table in them
  bool full_ = false;
};

}  // namespace

WordListOutcome WordListBuild::run(const SearchCorpus &corpus, const WordListOptions &o) {
  WordListOutcome out;
  if (running_) {
    requestStop();
    return out;
  }
  if (!o.useInputWordList) {
    const QString q = QStringLiteral("You have chosen *not* to use a list of input forms.") + kCrLf + kCrLf +
                      QStringLiteral("This means that a list of all the words in texts") + kCrLf +
                      QStringLiteral("within the selected file range will be generated.") + kCrLf + kCrLf +
                      QStringLiteral("Are you sure you want to do this?");
    if (msgBox(q, mb::YesNo + mb::Question + mb::DefaultButton2) != mb::Yes)
      return out;
  }
  running_ = true;
  stopRequested_ = false;
  out.started = true;
  struct Unset {
    bool &flag;
    ~Unset() { flag = false; }
  } unset{running_};

  const int scope = o.fileWordListMode ? 0 : (o.scope >= 0 && o.scope <= 4 ? o.scope : 3);
  out.scopeText = wordListScopeText(scope);
  const ListSetup setup =
      setUpListStrings(corpus, o, planCorpusTexts(corpus, scope, o.fileWordListMode, o.chosenFiles));
  ListBuildRun(o, setup, stopRequested_, out).build();
  return out;
}

QByteArray wordListTextBuffer(const QString &path, int format, const WordListOptions &o, bool *ok) {
  return strippedTextBuffer(path, format, o.delimiters, o.comments, ok);
}

QByteArray strippedTextBuffer(const QString &path, int format, const DelimiterSettings &delimiters,
                              const CommentSettings &comments, bool *ok) {
  const LoadedText loaded = loadTextBuffer(path, format);
  if (ok) *ok = loaded.ok;
  if (!loaded.ok) return {};
  Strings strings;
  strings.buildCharacterTables(delimiters);
  strings.setCommentSettings(comments);
  strings.setBuffer(loaded.buffer);
  if ((comments.checkCommentCodes || comments.checkCommentLines) &&
      hasCommentCode(fromAnsi(strings.textBuffer()), comments))
    strings.removeCommentedText();
  return strings.textBuffer();
}

}  // namespace vh::corpus
