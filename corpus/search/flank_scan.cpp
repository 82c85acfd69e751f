#include "corpus/search/flank_scan.h"

#include <algorithm>

#include "common/platform/system/ansi.h"
#include "corpus/search/strings.h"

namespace vh::corpus {

FlankClasses::FlankClasses(const DelimiterSettings &settings) {
  const QString words = settings.allWordDelimiters();
  for (int b = 0; b < 256; ++b) {
    const QChar c(ansiToUnicode(uchar(b)));
    word_[size_t(b)] = words.contains(c);
    sentence_[size_t(b)] = settings.sentenceDelimiters.contains(c);
  }
}

// ------------------------------------------------------------- backward

BackwardFlankScanner::BackwardFlankScanner(const std::array<bool, 256> &delimiters, qsizetype count)
    : delimiters_(delimiters), count_(std::max<qsizetype>(count, 1)) {}

void BackwardFlankScanner::setText(QByteArrayView text) {
  text_ = text;
  known_ = 0;
  nearest_.clear();
}

qsizetype BackwardFlankScanner::start(qsizetype anchor) {
  anchor = std::clamp<qsizetype>(anchor, 0, text_.size());
  if (anchor < known_) {
    known_ = 0;
    nearest_.clear();
  }
  const auto *p = reinterpret_cast<const uchar *>(text_.data());
  fresh_.clear();
  qsizetype i = anchor - 1;
  for (; i >= known_ && qsizetype(fresh_.size()) < count_; --i) {
    if (delimiters_[p[i]])
      fresh_.push_back(i);
  }
  examined_ += anchor - 1 - i;
  for (size_t k = 0; k < nearest_.size() && qsizetype(fresh_.size()) < count_; ++k)
    fresh_.push_back(nearest_[k]);
  nearest_.swap(fresh_);
  known_ = anchor;
  return qsizetype(nearest_.size()) == count_ ? nearest_.back() + 1 : 0;
}

// -------------------------------------------------------------- forward

RunFlankScanner::RunFlankScanner(const std::array<bool, 256> &delimiters, qsizetype count)
    : delimiters_(delimiters), count_(std::max<qsizetype>(count, 1)) {}

void RunFlankScanner::setText(QByteArrayView text) {
  text_ = text;
  lastFrom_ = 0;
  frontier_ = 0;
  runs_.clear();
  head_ = 0;
}

qsizetype RunFlankScanner::end(qsizetype from) {
  const qsizetype size = text_.size();
  from = std::clamp<qsizetype>(from, 0, size);
  if (from < lastFrom_ || from > frontier_) {
    runs_.clear();
    head_ = 0;
    frontier_ = from;
  }
  lastFrom_ = from;
  // Runs that end before `from` no longer count; one that holds it counts
  // as a whole run, just as a scan starting inside it would.
  while (head_ < runs_.size() && runs_[head_].end <= from)
    ++head_;
  if (head_ > 64 && head_ * 2 > runs_.size()) {
    runs_.erase(runs_.begin(), runs_.begin() + qsizetype(head_));
    head_ = 0;
  }
  const auto *p = reinterpret_cast<const uchar *>(text_.data());
  qsizetype i = frontier_;
  while (qsizetype(runs_.size() - head_) < count_ && i < size) {
    if (!delimiters_[p[i]]) {
      ++i;
      continue;
    }
    const qsizetype runStart = i;
    while (i < size && delimiters_[p[i]])
      ++i;
    runs_.push_back({runStart, i});
  }
  examined_ += i - frontier_;
  frontier_ = i;
  if (qsizetype(runs_.size() - head_) >= count_)
    return runs_[head_ + size_t(count_) - 1].end;
  return size;
}

// ---------------------------------------------------------- next delimiter

void NextDelimiterScanner::setText(QByteArrayView text) {
  text_ = text;
  from_ = -1;
  found_ = -1;
}

qsizetype NextDelimiterScanner::next(qsizetype from) {
  const qsizetype size = text_.size();
  from = std::max<qsizetype>(from, 0);
  if (from_ < 0 || from < from_ || from > found_) {
    const auto *p = reinterpret_cast<const uchar *>(text_.data());
    qsizetype i = from;
    while (i < size && !delimiters_[p[i]])
      ++i;
    examined_ += i - from + (i < size ? 1 : 0);
    from_ = from;
    found_ = i;
  }
  return found_ < size ? found_ : -1;
}

}  // namespace vh::corpus
