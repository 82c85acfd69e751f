#include "text_tool/analysis/tagging.h"

#include <algorithm>

#include "common/platform/system/list_file.h"

namespace vh::workbench {

bool readTaggingListBytes(const QString &path, QByteArray *bytes, bool *notAList) {
  // A file with NUL bytes (a picture, a program) is no list: its "tags"
  // would put garbage and NUL characters into the text; nor is UTF-16 or
  // UTF-32 whose units make no characters.
  static const QString kNotAList = QStringLiteral("not a list");
  ListReadRules rules{kNotAList};
  rules.notText = kNotAList;
  QString error;
  const ListFileStatus status = readListBytes(path, bytes, &error, rules);
  if (notAList) *notAList = status == ListFileStatus::ReadError && error == kNotAList;
  return status == ListFileStatus::Ok;
}

QString notATextListText(const QString &path) { return QStringLiteral("This file is not a text list:\r\n\r\n") + path; }

QStringList readTaggingList(const QString &path, bool wordList, bool *found, bool *notAList) {
  ListFileOptions o;
  o.skipComments = true;
  o.dropEmptyLines = wordList;
  o.maxLines = kTaggingListLimit;
  if (found) *found = false;
  if (notAList) *notAList = false;
  if (path.isEmpty()) return {};
  QByteArray bytes;
  if (!readTaggingListBytes(path, &bytes, notAList)) return {};
  if (found) *found = true;
  return splitListLines(bytes, o);
}

bool isTagSeparator(QChar c) {
  const char16_t u = c.unicode();
  return u == u' ' || u == u'\t' || u == u'\f' || u == u'\n' || u == u'\r';
}

qint64 taggingWordCount(QStringView text) {
  qint64 count = 1;
  bool inRun = false;
  for (QChar c : text) {
    const bool sep = isTagSeparator(c);
    if (sep && !inRun) ++count;
    inRun = sep;
  }
  return count == 1 ? 0 : count;
}

bool standsAsWord(QStringView text, qsizetype start, qsizetype length) {
  const bool before = start <= 0 || isTagSeparator(text[start - 1]);
  const qsizetype end = start + length;
  const bool after = end >= text.size() || isTagSeparator(text[end]);
  return before && after;
}

TagContextSpan tagContextSpan(qsizetype textLength, qsizetype matchStart) {
  TagContextSpan s;
  s.start = matchStart - 48 > 0 ? matchStart - 48 : 0;
  s.length = s.start + 128 < textLength ? 128 : textLength - s.start;
  s.matchOffset = matchStart - s.start;
  return s;
}

namespace {
// Whether a span edge at `at` would part what stands on either side.
bool partsCharacter(QStringView text, qsizetype at) {
  if (at <= 0 || at >= text.size()) return false;
  const QChar before = text[at - 1], after = text[at];
  return (before == u'\r' && after == u'\n') || (before.isHighSurrogate() && after.isLowSurrogate());
}
}  // namespace

TagContextSpan tagContextSpan(QStringView text, qsizetype matchStart) {
  TagContextSpan s = tagContextSpan(text.size(), matchStart);
  qsizetype end = s.start + s.length;
  if (s.start < matchStart && partsCharacter(text, s.start)) ++s.start;
  if (end > matchStart && partsCharacter(text, end)) --end;
  s.length = end - s.start;
  s.matchOffset = matchStart - s.start;
  return s;
}

TagContextSpan tagContextSpan(QStringView text, qsizetype matchStart, const std::vector<qsizetype> &flowEdges) {
  TagContextSpan s = tagContextSpan(text, matchStart);
  qsizetype end = s.start + s.length;
  // An occurrence holds no line end, so it lies between two of the edges.
  for (const qsizetype edge : flowEdges) {
    if (edge + 2 <= matchStart) {
      s.start = std::max(s.start, edge + 2);
    } else if (edge >= matchStart) {
      end = std::min(end, edge);
      break;
    }
  }
  s.length = std::max<qsizetype>(0, end - s.start);
  s.matchOffset = matchStart - s.start;
  return s;
}

QString taggingReport(bool automatic, bool words, const TaggingCounts &c) {
  QString r = QStringLiteral("\r\nType of search: ") + (automatic ? QStringLiteral("Automatic") : QStringLiteral("Manual")) +
              QStringLiteral("\r\nInput forms: ") + (words ? QStringLiteral("Words") : QStringLiteral("Strings")) +
              QStringLiteral("\r\nNo. of forms: ") + QString::number(c.forms) + QStringLiteral("\r\nTags inserted: ") +
              QString::number(c.inserted);
  if (!automatic)
    r += QStringLiteral("\r\nNo. of rejects: ") + QString::number(c.rejects) + QStringLiteral("\r\nManually edited: ") +
         QString::number(c.edits) + QStringLiteral("\r\n");
  return r;
}

TaggingCounts runTagging(const QStringList &forms, const TaggingOptions &options, const TaggingHooks &hooks) {
  TaggingCounts counts;
  counts.forms = forms.size();
  const Qt::CaseSensitivity cs = options.ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
  bool stopped = false;
  for (const QString &form : forms) {
    if (stopped || form.isEmpty()) continue;
    // A form without occurrences asks nothing of the user: Stop must be
    // heard between such forms too.
    if (hooks.stopRequested && hooks.stopRequested()) {
      stopped = true;
      continue;
    }
    if (options.automatic && hooks.insertMany) {
      // The places the run one place at a time finds, read from the text as
      // it is: a search goes on behind the occurrence, where the tag goes,
      // and what then stands before an occurrence right behind it is the
      // tag's last character.
      const QString text = hooks.text();
      QList<qsizetype> places;
      qsizetype lastEnd = -1;
      for (qsizetype from = options.startPosition; from < text.size();) {
        const qsizetype at = text.indexOf(form, from, cs);
        if (at < 0) break;
        const qsizetype end = at + form.size();
        bool tagged = true;
        if (options.words) {
          const bool before = at == lastEnd && !options.tag.isEmpty() ? isTagSeparator(options.tag.back())
                                                                       : at <= 0 || isTagSeparator(text[at - 1]);
          tagged = before && (end >= text.size() || isTagSeparator(text[end]));
        }
        if (tagged) {
          places.append(end);
          lastEnd = end;
        }
        from = end;
      }
      if (!places.isEmpty()) {
        hooks.insertMany(places, options.tag);
        counts.inserted += places.size();
      }
      continue;
    }
    // Every form is searched from the caret on.
    qsizetype from = options.startPosition;
    while (!stopped) {
      const QString text = hooks.text();
      if (from >= text.size()) break;
      const qsizetype at = text.indexOf(form, from, cs);
      if (at < 0) break;
      qsizetype next = at + form.size();
      if (!options.words || standsAsWord(text, at, form.size())) {
        if (options.automatic) {
          hooks.insertTag(next, options.tag);
          next += options.tag.size();
          ++counts.inserted;
        } else {
          TaggingOccurrence o;
          o.start = at;
          o.length = form.size();
          o.match = text.mid(at, form.size());
          o.context = tagContextSpan(text, at, hooks.flowEdges ? hooks.flowEdges() : std::vector<qsizetype>());
          o.contextText = text.mid(o.context.start, o.context.length);
          const TagAnswer answer = hooks.confirm(o);
          switch (answer.result) {
            case TagAnswer::Accept: {
              const QString tag = answer.chosenTag.isEmpty() ? options.tag : answer.chosenTag;
              hooks.insertTag(next, tag);
              next += tag.size();
              ++counts.inserted;
              break;
            }
            case TagAnswer::SaveContext:
              hooks.replace(o.context.start, o.context.length, answer.editedContext);
              next = o.context.start + answer.editedContext.size();
              ++counts.edits;
              break;
            case TagAnswer::Cancel: stopped = true; break;
            case TagAnswer::Reject: ++counts.rejects; break;
            case TagAnswer::Closed: break;
          }
        }
      }
      from = next;
      if (!stopped && hooks.stopRequested && hooks.stopRequested()) stopped = true;
    }
  }
  return counts;
}

}  // namespace vh::workbench
