#pragma once
// One spell check of a range of a text that is edited while it runs: the
// words are looked for in the text as it stands now (the caller hands the
// live text in at each step), a replacement is made only where the live
// text still holds the word that was found, and after the caller's edit
// the range and the place go on by what the edit really changed (a
// replacement of another length, or one that kept the old word struck
// through), so that no later word is looked for, or replaced, at an
// offset that other text has taken.  Any editor's spell check can run on
// it; it knows no window.

#include <QSet>
#include <QString>
#include <functional>

#include "common/platform/system/spell_checker.h"

namespace vh {

class SpellCheckSession {
 public:
  // The range [start, end) of the text, in its positions now.
  SpellCheckSession(const SpellChecker &checker, qsizetype start, qsizetype end);

  // The next unknown word of `text` from the current place that lies
  // whole inside the range: true with position() and word() set; false
  // when there is none (or the search was stopped, see stopped()).
  bool next(const QString &text, const std::function<bool(qsizetype)> &keepGoing = {});
  // Whether `text` still holds the found word at its place.
  bool holdsWord(const QString &text) const;
  // Past the found word, unchanged.
  void skip();
  // Past it, and the same word is passed over for the rest of the check.
  void ignoreAll();
  // After the caller replaced the found word: `sizeBefore` and
  // `sizeAfter` are the lengths of the whole text before and after the
  // edit.  The range end moves by the difference, the place goes past
  // what the edit put in.
  void replaced(qsizetype sizeBefore, qsizetype sizeAfter);

  qsizetype position() const { return position_; }
  qsizetype length() const { return word_.size(); }
  const QString &word() const { return word_; }
  qsizetype rangeStart() const { return start_; }
  qsizetype rangeEnd() const { return end_; }
  bool stopped() const { return stopped_; }
  int misspellings = 0, replacements = 0;

 private:
  const SpellChecker &checker_;
  qsizetype start_, end_, place_;
  qsizetype position_ = -1;
  QString word_;
  QSet<QString> ignored_;
  bool stopped_ = false;
};

}  // namespace vh
