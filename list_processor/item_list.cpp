#include "list_processor/item_list.h"

#include <algorithm>

#include "common/platform/system/ansi.h"

namespace vh::roster {

ItemList::ItemList(const QStringList &items) {
  qsizetype chars = 0;
  for (const QString &s : items) chars += s.size();
  reserve(items.size(), chars);
  for (const QString &s : items) append(s);
}

ItemList::ItemList(std::initializer_list<QString> items) {
  for (const QString &s : items) append(s);
}

bool ItemList::isAscii(QByteArrayView bytes) {
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

void ItemList::encodeInto(QByteArray &out, QStringView text) {
  const qsizetype n = text.size();
  const char16_t *p = text.utf16();
  for (qsizetype i = 0; i < n; ++i) {
    char32_t c = p[i];
    if (c < 0x80) {
      out.append(char(c));
      continue;
    }
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
      c = QChar::surrogateToUcs4(char16_t(c), p[i + 1]);
      ++i;
    }
    if (c < 0x800) {
      out.append(char(0xC0 | (c >> 6)));
    } else if (c < 0x10000) {
      // A lone surrogate takes this form too, so it is kept.
      out.append(char(0xE0 | (c >> 12)));
      out.append(char(0x80 | ((c >> 6) & 0x3F)));
    } else {
      out.append(char(0xF0 | (c >> 18)));
      out.append(char(0x80 | ((c >> 12) & 0x3F)));
      out.append(char(0x80 | ((c >> 6) & 0x3F)));
    }
    out.append(char(0x80 | (c & 0x3F)));
  }
}

QString ItemList::decode(QByteArrayView stored) {
  if (isAscii(stored)) return QString::fromLatin1(stored);
  QString out;
  out.reserve(stored.size());
  const auto *p = reinterpret_cast<const unsigned char *>(stored.data());
  const qsizetype n = stored.size();
  for (qsizetype i = 0; i < n;) {
    const unsigned char b = p[i];
    char32_t c;
    int more;
    if (b < 0x80) {
      c = b, more = 0;
    } else if (b >= 0xF0) {
      c = b & 0x07, more = 3;
    } else if (b >= 0xE0) {
      c = b & 0x0F, more = 2;
    } else {
      c = b & 0x1F, more = 1;
    }
    // A sequence cut short (only where a caller cut the bytes) ends the text.
    if (i + more >= n) break;
    for (int k = 1; k <= more; ++k) c = (c << 6) | (p[i + k] & 0x3F);
    i += more + 1;
    if (c >= 0x10000) {
      out.append(QChar(QChar::highSurrogate(c)));
      out.append(QChar(QChar::lowSurrogate(c)));
    } else {
      out.append(QChar(char16_t(c)));
    }
  }
  return out;
}

QString ItemList::leftOf(qsizetype i, qsizetype chars) const {
  const QByteArrayView b = bytes(i);
  // No character takes more than four bytes.
  if (b.size() <= chars) return decode(b);
  QString s = decode(b.first(std::min(b.size(), chars * 4 + 4)));
  if (s.size() > chars) s.truncate(chars);
  return s;
}

QStringList ItemList::toStringList() const {
  QStringList out;
  out.reserve(size());
  for (qsizetype i = 0; i < size(); ++i) out.append(at(i));
  return out;
}

void ItemList::reserve(qsizetype items, qsizetype bytes) {
  ends_.reserve(items);
  text_.reserve(bytes);
}

qsizetype ItemList::end(qsizetype i) const {
  const qsizetype wrapped = wraps_.isEmpty() ? 0 : std::upper_bound(wraps_.begin(), wraps_.end(), i) - wraps_.begin();
  return qsizetype(ends_[i]) + (wrapped << 32);
}

void ItemList::noteEnd() {
  const qsizetype e = text_.size();
  while ((e >> 32) > wraps_.size()) wraps_.append(ends_.size());
  ends_.append(quint32(e));
}

void ItemList::append(QStringView item) {
  encodeInto(text_, item);
  noteEnd();
}

void ItemList::appendStored(QByteArrayView stored) {
  text_.append(stored);
  noteEnd();
}

int firstNonTextCodeAt(const ItemList &items, qsizetype i) {
  const QByteArrayView b = items.bytes(i);
  if (!ItemList::isAscii(b)) return firstNonTextCode(items.at(i));
  for (const char ch : b) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 ? c != '\t' && c != '\n' && c != '\r' && c != '\f' : c == 0x7f) return int(c);
  }
  return -1;
}

}  // namespace vh::roster
