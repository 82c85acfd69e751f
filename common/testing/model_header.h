#pragma once
// Tests only: the header of a model table as the programs that take one
// read it, n character fields FIELD1 ... of length 10, the header length
// as given (32 n + 33 by default), nothing after the terminator.

#include <QByteArray>

namespace vh::test {

inline QByteArray modelHeader(int fields, int headerLength = -1) {
  if (headerLength < 0) headerLength = 32 * fields + 33;
  QByteArray h(32 + 32 * fields + 1, '\0');
  h[0] = 0x03;
  h[8] = char(headerLength & 0xFF);
  h[9] = char(headerLength >> 8);
  for (int k = 1; k <= fields; ++k) {
    const QByteArray name = "FIELD" + QByteArray::number(k);
    h.replace(32 * k, name.size(), name);
    h[32 * k + 11] = 'C';
    h[32 * k + 16] = 10;
  }
  h[h.size() - 1] = 0x0D;
  return h;
}

}  // namespace vh::test
