#include "common/platform/documents/spell_check_session.h"

#include <QStringView>
#include <algorithm>
#include <climits>

namespace vh {

SpellCheckSession::SpellCheckSession(const SpellChecker &checker, qsizetype start, qsizetype end)
    : checker_(checker), start_(std::max<qsizetype>(0, start)), end_(std::max(start_, end)), place_(start_) {}

bool SpellCheckSession::next(const QString &text, const std::function<bool(qsizetype)> &keepGoing) {
  word_.clear();
  position_ = -1;
  end_ = std::min<qsizetype>(end_, text.size());
  if (place_ >= end_ || place_ > INT_MAX) return false;
  int length = 0;
  // A search that runs past the range is cut off there: nothing beyond
  // the range end is looked at once the range is passed.
  bool userStopped = false;
  const std::function<bool(qsizetype)> within = [&](qsizetype at) {
    if (at >= end_) return false;
    if (keepGoing && !keepGoing(at)) {
      userStopped = true;
      return false;
    }
    return true;
  };
  const int at = nextMisspelling(checker_, text, int(place_), &length, ignored_, within);
  if (at == kSpellSearchStopped) {
    // Stopped at the range end, or by the user.
    stopped_ = userStopped;
    place_ = end_;
    return false;
  }
  if (at < 0 || at + length > end_) {
    place_ = end_;
    return false;
  }
  position_ = at;
  word_ = text.mid(at, length);
  ++misspellings;
  return true;
}

bool SpellCheckSession::holdsWord(const QString &text) const {
  return position_ >= 0 && !word_.isEmpty() && QStringView(text).mid(position_, word_.size()) == word_;
}

void SpellCheckSession::skip() {
  if (position_ >= 0) place_ = position_ + word_.size();
}

void SpellCheckSession::ignoreAll() {
  if (!word_.isEmpty()) ignored_.insert(word_);
  skip();
}

void SpellCheckSession::replaced(qsizetype sizeBefore, qsizetype sizeAfter) {
  if (position_ < 0) return;
  const qsizetype delta = sizeAfter - sizeBefore;
  end_ = std::max(position_, end_ + delta);
  place_ = std::min(end_, position_ + word_.size() + delta);
  ++replacements;
}

}  // namespace vh
