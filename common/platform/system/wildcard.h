#pragma once
// File-name patterns as Windows takes them: several patterns separated by
// ";", case ignored, "*" for any run of characters and "?" for one.  A
// pattern that ends in ".*" also takes a name without a dot, so "*.*"
// matches every name (QDir's own "*.*" wants a dot).

#include <QString>
#include <QStringList>

namespace vh {

// "*.txt; *.lst;;" -> {"*.txt", "*.lst"}: blanks around a pattern and
// empty patterns left out.
QStringList splitPatterns(const QString &patternList);

bool matchesPattern(const QString &name, const QString &pattern);
// True when one of the patterns matches; no pattern at all matches every
// name, as "*.*" does.
bool matchesPatterns(const QString &name, const QStringList &patterns);
bool matchesPatternList(const QString &name, const QString &patternList);

}  // namespace vh
