#include "list_processor/list_operations.h"

#include <QHash>
#include <cstring>
#include <vector>

namespace vh::roster {

namespace {

// The comparison form of a stored item: the item itself where that is its
// form, else the form written into `scratch`.
QByteArrayView formOf(QByteArrayView item, bool caseSensitive, QByteArray &scratch) {
  if (caseSensitive) return item;
  const qsizetype n = item.size();
  qsizetype i = 0;
  while (i < n) {
    const auto c = static_cast<unsigned char>(item[i]);
    if ((c >= 'a' && c <= 'z') || c >= 0x80) break;
    ++i;
  }
  if (i == n) return item;  // nothing that upper-casing changes
  if (ItemList::isAscii(item.sliced(i))) {
    scratch.resize(n);
    char *q = scratch.data();
    std::memcpy(q, item.data(), size_t(n));
    for (; i < n; ++i)
      if (q[i] >= 'a' && q[i] <= 'z') q[i] = char(q[i] - 32);
    return scratch;
  }
  scratch.clear();
  ItemList::encodeInto(scratch, comparisonForm(ItemList::decode(item), false));
  return scratch;
}

quint32 hashOf(QByteArrayView form) {
  const size_t h = qHash(form, 0);
  return quint32(h ^ (quint64(h) >> 32));
}

// Rows of one list keyed by their comparison forms, in an open table of
// (hash, row) pairs: no copy of any item is kept.
class FormSet {
 public:
  FormSet(const ItemList &items, bool caseSensitive) : items_(items), caseSensitive_(caseSensitive) {
    slots_.assign(1024, 0);
  }

  bool contains(QByteArrayView form, quint32 hash) const { return slots_[slotOf(form, hash)] != 0; }
  // Adds the row when no equal form is there yet; false when one is.
  bool insert(qsizetype row, QByteArrayView form, quint32 hash) {
    size_t s = slotOf(form, hash);
    if (slots_[s] != 0) return false;
    slots_[s] = (quint64(hash) << 32) | quint64(row + 1);
    if (++count_ * 4 >= slots_.size() * 3) grow();
    return true;
  }

 private:
  // The slot holding an equal form, or the empty slot where it would go.
  size_t slotOf(QByteArrayView form, quint32 hash) const {
    const size_t mask = slots_.size() - 1;
    for (size_t s = hash & mask;; s = (s + 1) & mask) {
      const quint64 v = slots_[s];
      if (v == 0) return s;
      if (quint32(v >> 32) == hash &&
          formOf(items_.bytes(qsizetype(quint32(v)) - 1), caseSensitive_, scratch_) == form)
        return s;
    }
  }
  void grow() {
    std::vector<quint64> old(slots_.size() * 2, 0);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const quint64 v : old) {
      if (v == 0) continue;
      size_t s = quint32(v >> 32) & mask;
      while (slots_[s] != 0) s = (s + 1) & mask;
      slots_[s] = v;
    }
  }

  const ItemList &items_;
  const bool caseSensitive_;
  std::vector<quint64> slots_;
  size_t count_ = 0;
  mutable QByteArray scratch_;
};

// Builds the entries of one run and walks its passes.
class OperationRun {
 public:
  OperationRun(const OperationOptions &options, int interval, const ProgressReport &report)
      : options_(options), interval_(interval > 0 ? interval : 100), report_(report) {}

  ItemList output;
  bool stopped = false;

  // False when the report asks to stop before the item at `position`.
  bool atItem(qsizetype position) {
    if (report_ && position % interval_ == 0 && !report_(position)) {
      stopped = true;
      return false;
    }
    return true;
  }

  // prefix + body + suffix; the prefix counts the entries made so far.
  void addEntry(QByteArrayView item, const char *suffix) { addNumbered(output.size() + 1, item, suffix); }
  void addNumbered(qsizetype number, QByteArrayView item, const char *suffix) {
    entry_.clear();
    if (options_.numberOutput) {
      entry_.setNum(number);
      entry_.append(":  ");
    }
    if (!options_.outputToLowercase) {
      entry_.append(item);
    } else if (ItemList::isAscii(item)) {
      const qsizetype at = entry_.size();
      entry_.append(item);
      for (char *q = entry_.data() + at, *e = entry_.data() + entry_.size(); q != e; ++q)
        if (*q >= 'A' && *q <= 'Z') *q = char(*q + 32);
    } else {
      ItemList::encodeInto(entry_, ItemList::decode(item).toLower());
    }
    if (options_.giveInputSource && suffix) entry_.append(suffix);
    output.appendStored(entry_);
  }

 private:
  const OperationOptions &options_;
  const int interval_;
  const ProgressReport &report_;
  QByteArray entry_;
};

FormSet setOf(const ItemList &items, bool caseSensitive) {
  FormSet set(items, caseSensitive);
  QByteArray scratch;
  for (qsizetype i = 0; i < items.size(); ++i) {
    const QByteArrayView form = formOf(items.bytes(i), caseSensitive, scratch);
    set.insert(i, form, hashOf(form));
  }
  return set;
}

void uniqueList(const ItemList &input1, const OperationOptions &options, OperationRun &run) {
  std::vector<quint32> distinct;  // the working list: the first occurrence of each item
  {
    FormSet seen(input1, options.caseSensitive);
    QByteArray scratch;
    for (qsizetype i = 0; i < input1.size(); ++i) {
      if (!run.atItem(i + 1)) return;
      const QByteArrayView item = input1.bytes(i);
      if (item.isEmpty()) continue;
      const QByteArrayView form = formOf(item, options.caseSensitive, scratch);
      if (seen.insert(i, form, hashOf(form))) distinct.push_back(quint32(i));
    }
  }
  for (size_t k = 0; k < distinct.size(); ++k) {
    if (!run.atItem(qsizetype(k) + 1)) return;
    // Numbered by the position in the working list; never a source mark.
    run.addNumbered(qsizetype(k) + 1, input1.bytes(distinct[k]), nullptr);
  }
}

// Each item of `items` that `other` does not hold, every occurrence.
void notIn(const ItemList &items, bool caseSensitive, const FormSet &other, const char *mark, OperationRun &run) {
  QByteArray scratch;
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (!run.atItem(i + 1)) return;
    const QByteArrayView item = items.bytes(i);
    if (item.isEmpty()) continue;
    const QByteArrayView form = formOf(item, caseSensitive, scratch);
    if (!other.contains(form, hashOf(form))) run.addEntry(item, mark);
  }
}

}  // namespace

QString comparisonForm(const QString &item, bool caseSensitive) {
  if (caseSensitive) return item;
  const qsizetype n = item.size();
  const QChar *p = item.constData();
  qsizetype i = 0;
  while (i < n) {
    const char16_t c = p[i].unicode();
    if ((c >= u'a' && c <= u'z') || c >= 0x80) break;
    ++i;
  }
  if (i == n) return item;  // nothing that upper-casing changes
  QString form = item;
  QChar *q = form.data();
  for (; i < n; ++i) {
    const char16_t c = q[i].unicode();
    if (c < 0x80) {
      if (c >= u'a' && c <= u'z') q[i] = QChar(char16_t(c - 32));
    } else if (QChar::isHighSurrogate(c) && i + 1 < n && q[i + 1].isLowSurrogate()) {
      const char32_t up = QChar::toUpper(QChar::surrogateToUcs4(c, q[i + 1].unicode()));
      if (QChar::requiresSurrogates(up)) {
        q[i] = QChar(QChar::highSurrogate(up));
        q[i + 1] = QChar(QChar::lowSurrogate(up));
      }
      ++i;
    } else {
      const char32_t up = QChar::toUpper(char32_t(c));
      if (!QChar::requiresSurrogates(up)) q[i] = QChar(char16_t(up));
    }
  }
  return form;
}

int progressInterval(qsizetype input1Count) {
  if (input1Count > 250000) return 5000;
  if (input1Count > 100000) return 1000;
  if (input1Count > 10000) return 500;
  return 100;
}

OperationResult runListOperation(const ItemList &input1, const ItemList &input2, const OperationOptions &options,
                                 int interval, const ProgressReport &report) {
  OperationRun run(options, interval > 0 ? interval : progressInterval(input1.size()), report);
  const bool exact = options.caseSensitive;
  // Room for the most the output can take, reserved at once: growing it
  // step by step would copy it and leave the old blocks behind, and room
  // never written costs no memory.
  const qsizetype most = options.action == ListAction::UniqueList ? input1.size() : input1.size() + input2.size();
  const qsizetype mostBytes = input1.byteSize() + (options.action == ListAction::UniqueList ? 0 : input2.byteSize());
  if (options.action != ListAction::None) run.output.reserve(most, mostBytes + most * 24);
  switch (options.action) {
    case ListAction::UniqueList:
      uniqueList(input1, options, run);
      break;
    case ListAction::Difference: {
      // One table at a time: each goes before the next is made.
      notIn(input1, exact, setOf(input2, exact), " (1)", run);
      if (!run.stopped) notIn(input2, exact, setOf(input1, exact), " (2)", run);
      break;
    }
    case ListAction::Merge: {
      notIn(input1, exact, setOf(input2, exact), " (1)", run);
      // An entry from input 1 is never equal to an item of input 2 (it was
      // taken because input 2 has none), so only input 2's own entries can
      // match: every distinct item of input 2 once, at its first occurrence.
      FormSet made(input2, exact);
      QByteArray scratch;
      for (qsizetype i = 0; i < input2.size() && !run.stopped; ++i) {
        if (!run.atItem(i + 1)) break;
        const QByteArrayView item = input2.bytes(i);
        if (item.isEmpty()) continue;
        const QByteArrayView form = formOf(item, exact, scratch);
        if (made.insert(i, form, hashOf(form))) run.addEntry(item, " (2)");
      }
      break;
    }
    case ListAction::None:
      break;
  }
  return {std::move(run.output), run.stopped};
}

}  // namespace vh::roster
