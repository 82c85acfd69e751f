#include "common/database_windows/value_replace.h"

#include "common/platform/system/message_box.h"

namespace vh {

QString replaceInValue(const QString &value, const ReplaceParameters &p, const std::function<int()> &ask, int *count,
                       bool *cancelled) {
  *cancelled = false;
  QString s = value;
  if (p.alwaysInsert) {
    const int answer = p.confirm ? ask() : mb::Yes;
    if (answer == mb::Cancel) *cancelled = true;
    if (answer != mb::Yes) return s;
    ++*count;
    return p.replaceString;
  }
  if (p.searchString.isEmpty()) return s;
  const Qt::CaseSensitivity cs = p.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  qsizetype start = 0;
  for (;;) {
    const qsizetype pos = s.indexOf(p.searchString, start, cs);
    if (pos < 0) break;
    const int answer = p.confirm ? ask() : mb::Yes;
    if (answer == mb::Cancel) {
      *cancelled = true;
      break;
    }
    if (answer == mb::Yes) {
      s = s.left(pos) + p.replaceString + s.mid(pos + p.searchString.size());
      ++*count;
      start = pos + p.replaceString.size();
    } else {
      start = pos + p.searchString.size();
    }
  }
  return s;
}

}  // namespace vh
