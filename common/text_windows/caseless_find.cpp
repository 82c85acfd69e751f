#include "common/text_windows/caseless_find.h"

#include <algorithm>

namespace vh {

CaselessFind::CaselessFind(const QString &what) : what_(what), matcher_(what, Qt::CaseInsensitive) {
  if (what.isEmpty() || std::any_of(what.begin(), what.end(), [](QChar c) { return c.isSurrogate(); })) return;
  // An ASCII mark first, a digit next: nothing else folds to either.
  for (int pass = 0; pass < 2 && anchor_ < 0; ++pass)
    for (qsizetype i = 0; i < what.size(); ++i) {
      const char16_t c = what[i].unicode();
      const bool digit = c >= u'0' && c <= u'9';
      const bool punctuation = c > 0x20 && c < 0x7F && !digit && !(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z');
      if (pass == 0 ? punctuation : digit) {
        anchor_ = i;
        anchorAlone_ = true;
        break;
      }
    }
  if (anchorAlone_) return;
  // Otherwise the first character, and the second checked before the
  // whole find is compared.
  anchor_ = 0;
  foldClass(what[0], anchorSet_);
  hasNext_ = what.size() > 1;
  if (hasNext_) foldClass(what[1], nextSet_);
}

void CaselessFind::foldClass(QChar c, CharSet &into) {
  into.fill(0);
  const char16_t folded = c.toCaseFolded().unicode();
  for (char32_t u = 0; u < 0x10000; ++u) {
    const QChar ch(char16_t(u & 0xFFFF));
    // A half of a pair folds with its other half, never to a character
    // of the first plane.
    if (!ch.isSurrogate() && ch.toCaseFolded().unicode() == folded) into[u >> 6] |= quint64(1) << (u & 63);
  }
}

qsizetype CaselessFind::indexIn(QStringView text, qsizetype from) const {
  from = std::max<qsizetype>(0, from);
  if (anchor_ < 0) return matcher_.indexIn(text, from);
  const qsizetype size = what_.size();
  if (from + size > text.size()) return -1;
  if (anchorAlone_) {
    const QChar mark = what_[anchor_];
    for (qsizetype p = text.indexOf(mark, from + anchor_); p >= 0; p = text.indexOf(mark, p + 1)) {
      const qsizetype start = p - anchor_;
      if (start + size > text.size()) return -1;
      if (text.mid(start, size).compare(what_, Qt::CaseInsensitive) == 0) return start;
    }
    return -1;
  }
  const char16_t *chars = text.utf16();
  const qsizetype last = text.size() - size;
  for (qsizetype p = from; p <= last; ++p) {
    if (!holds(anchorSet_, chars[p])) continue;
    if (hasNext_ && !holds(nextSet_, chars[p + 1])) continue;
    if (text.mid(p, size).compare(what_, Qt::CaseInsensitive) == 0) return p;
  }
  return -1;
}

}  // namespace vh
