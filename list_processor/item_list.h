#pragma once
// A list's items held in one byte buffer, back to back, with the end of
// each: a million short items cost their text and four bytes each instead
// of a string object apiece.  The text is kept as UTF-8 in which a lone
// surrogate stands as its own three bytes, so every text a list can be
// given reads back exactly as it was given.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <iterator>

namespace vh::roster {

class ItemList {
 public:
  ItemList() = default;
  ItemList(const QStringList &items);  // NOLINT: a list of texts stands for its items
  ItemList(std::initializer_list<QString> items);

  qsizetype size() const { return ends_.size(); }
  // The bytes all items take together.
  qsizetype byteSize() const { return text_.size(); }
  qsizetype count() const { return size(); }
  bool isEmpty() const { return ends_.isEmpty(); }

  // The item as stored; plain ASCII is the text itself.
  QByteArrayView bytes(qsizetype i) const { return QByteArrayView(text_).sliced(start(i), end(i) - start(i)); }
  QString at(qsizetype i) const { return decode(bytes(i)); }
  QString operator[](qsizetype i) const { return at(i); }
  // At most the first `chars` characters of the item, decoding no more.
  QString leftOf(qsizetype i, qsizetype chars) const;
  QStringList toStringList() const;

  void reserve(qsizetype items, qsizetype bytes);
  void append(QStringView item);
  // An item already in the stored form (as `bytes` gives it).
  void appendStored(QByteArrayView stored);
  // The stored text of `items` rows, in the order given.
  template <typename Rows>
  ItemList rows(const Rows &order) const {
    ItemList out;
    out.ends_.reserve(qsizetype(std::size(order)));
    for (const auto r : order) out.appendStored(bytes(qsizetype(r)));
    return out;
  }

  bool operator==(const ItemList &other) const { return ends_ == other.ends_ && text_ == other.text_; }

  // The stored form of a text and back.
  static void encodeInto(QByteArray &out, QStringView text);
  static QString decode(QByteArrayView stored);
  static bool isAscii(QByteArrayView bytes);

 private:
  qsizetype end(qsizetype i) const;
  qsizetype start(qsizetype i) const { return i == 0 ? 0 : end(i - 1); }
  void noteEnd();

  QByteArray text_;
  // Each item's end, modulo 4 GiB; `wraps_` holds, for every 4 GiB the text
  // passed, the first item whose end lies beyond it.
  QList<quint32> ends_;
  QList<qsizetype> wraps_;
};

// The first control code in the item that no text line holds, or -1.
int firstNonTextCodeAt(const ItemList &items, qsizetype i);

}  // namespace vh::roster
