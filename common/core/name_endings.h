#pragma once
// Whether a file name ends in one of a list of endings ("." included),
// case ignored unless the caller has already upper-cased the name.

#include <QLatin1String>
#include <QString>
#include <initializer_list>

namespace vh {

inline bool endsWithAnyOf(const QString &name, std::initializer_list<const char *> endings,
                          Qt::CaseSensitivity cs = Qt::CaseInsensitive) {
  for (const char *e : endings)
    if (name.endsWith(QLatin1String(e), cs)) return true;
  return false;
}

}  // namespace vh
