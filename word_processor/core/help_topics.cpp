#include "word_processor/core/help_topics.h"

namespace vh::scribe {

namespace {
// A digit, or a point followed by a digit, continues a code.
bool continuesCode(const QString &text, qsizetype at) {
  if (at < 0 || at >= text.size()) return false;
  if (text.at(at).isDigit()) return true;
  return text.at(at) == u'.' && at + 1 < text.size() && text.at(at + 1).isDigit();
}
bool precedesCode(const QString &text, qsizetype at) {
  if (at < 0) return false;
  return text.at(at).isDigit() || (text.at(at) == u'.' && at > 0 && text.at(at - 1).isDigit());
}
}  // namespace

int findHelpTopic(const QString &text, const QString &topic) {
  const QString t = topic.trimmed();
  if (t.isEmpty()) return -1;
  const bool startsWithDigit = t.at(0).isDigit(), endsWithDigit = t.back().isDigit();
  for (qsizetype at = text.indexOf(t, 0, Qt::CaseInsensitive); at >= 0;
       at = text.indexOf(t, at + 1, Qt::CaseInsensitive)) {
    if (startsWithDigit && precedesCode(text, at - 1)) continue;
    if (endsWithDigit && continuesCode(text, at + t.size())) continue;
    return int(at);
  }
  return -1;
}

}  // namespace vh::scribe
