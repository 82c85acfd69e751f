#pragma once
// The replacement of a search text within one value, as both database
// programs' find and replace make it: exactly what was found is replaced,
// from the left, the search going on after the inserted text.

#include <QString>
#include <functional>

namespace vh {

struct ReplaceParameters {
  QString fieldForSearch;
  QString searchString;
  QString replaceString;
  bool allFields = false;
  bool caseSensitive = false;
  bool confirm = false;
  bool alwaysInsert = false;
  int DialogResult = 0;
};

// The value with the replacements made, from the left; ask() is called
// before each one when confirming and answers Yes, No or Cancel.  With
// always insert the value becomes the replace string once.  An empty
// search string replaces nothing.
QString replaceInValue(const QString &value, const ReplaceParameters &p, const std::function<int()> &ask, int *count,
                       bool *cancelled);

}  // namespace vh
