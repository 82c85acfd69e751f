#pragma once
// A failed comparison shows Qt strings as text, not as the bytes of each
// string.

#include <QString>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
