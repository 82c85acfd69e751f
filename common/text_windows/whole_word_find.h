#pragma once
// The whole-word search of the find windows: the text is taken once as
// Windows-1252 bytes, one byte per control position, and each find goes on
// from where the last one ended.  A match counts when a delimiter (blank,
// tab, form feed, line break or one of the window's punctuation
// characters) or the text's edge stands on both sides.  A search string
// holding a character the code page cannot hold is looked for among the
// text's own characters, bounded by the same delimiters: "кошка" finds
// "кошка" (and "Кошка" without case), while "αβ" is never found in "γδ",
// whose bytes would be alike.  Without regard to case every string of
// letters is looked for so, letter by letter ("über" finds "Über"); a
// character beyond the basic plane is one position, as in the text.

#include <QByteArray>
#include <QString>
#include <vector>

#include "common/text_windows/byte_search.h"

namespace vh {

class WholeWordFind {
 public:
  // The text to search, the punctuation that bounds words, and the
  // position (0-based, the control's) the next find starts from.
  void prepare(const QString &text, const QString &delimiters, int start);
  // The next whole-word find of `s` from the search start, or -1; the
  // search start moves behind every match looked at, found or not.
  int next(const QString &s, bool caseSensitive);
  // New punctuation for the text already taken.
  void setDelimiters(const QString &delimiters);
  int searchStart() const { return start_; }
  void setSearchStart(int start) { start_ = start; }
  const QByteArray &bytes() const { return strings_.TextBytes; }

  // The bytes of `text`, one per character (a surrogate pair is one
  // character); a character outside the code page is a zero byte.
  static QByteArray textBytes(const QString &text);
  // The search string's bytes; empty when it holds a character outside the
  // code page or a zero character, which no byte search may match.
  static QByteArray patternBytes(const QString &s);

 private:
  // The whole-word find of a string the code page cannot hold, by the
  // text's characters.
  int nextByCharacters(const QString &s, bool caseSensitive);
  Strings strings_;
  QString text_;
  std::vector<int> pairs_;  // string indices of the text's surrogate pairs
  int start_ = 0;
};

}  // namespace vh
