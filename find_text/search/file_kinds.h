#pragma once
// File kinds by the ending of a name, case ignored.

#include <QString>
#include <initializer_list>

namespace vh::seeker {

inline bool endsWithAnyOf(const QString &name, std::initializer_list<const char *> endings) {
  for (const char *e : endings)
    if (name.endsWith(QLatin1String(e), Qt::CaseInsensitive)) return true;
  return false;
}

inline bool isHtmlName(const QString &name) { return endsWithAnyOf(name, {".htm", ".html", ".xhtml"}); }

}  // namespace vh::seeker
