#pragma once
// Interactive tagging without its windows: the word and tag lists, the
// statistics of the text, the word test and the run that writes a tag
// behind every occurrence of the chosen forms.  The run reaches the text
// and the user through callbacks, so tests drive it without a screen.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace vh::workbench {

inline constexpr int kTaggingListLimit = 512;

// A word or tag list: comment lines (";" first) skipped, the word list also
// skips empty lines; at most 512 items; no trimming.  found: false when
// the file is missing or unreadable (the caller keeps its list); notAList:
// it was refused as no text list (NUL bytes, or UTF-16 that makes no
// characters).
QStringList readTaggingList(const QString &path, bool wordList, bool *found, bool *notAList = nullptr);
// The bytes of a word, tag or pair list as its reader takes them (a list
// saved as UTF-16 comes as its characters); false when the file is
// missing, unreadable or, with notAList, refused as no text list.
bool readTaggingListBytes(const QString &path, QByteArray *bytes, bool *notAList);
// "This file is not a text list:" and the path.
QString notATextListText(const QString &path);

// Blank, tab, form feed, line feed and carriage return.
bool isTagSeparator(QChar c);
// 1 + one for each run of separators; a final count of 1 shows as 0.
qint64 taggingWordCount(QStringView text);
// The occurrence stands between separators or the text's edges.
bool standsAsWord(QStringView text, qsizetype start, qsizetype length);

// The span put to the user: from at most 48 characters before the
// occurrence, at most 128 characters long.
struct TagContextSpan {
  qsizetype start = 0, length = 0, matchOffset = 0;
};
TagContextSpan tagContextSpan(qsizetype textLength, qsizetype matchStart);
// The same in `text`, its edges moved inwards so as not to part a CR LF or
// the two halves of a character beyond the Basic Multilingual Plane: a
// context written back replaces its span whole, and a span that took half
// of one would change or double the character.
TagContextSpan tagContextSpan(QStringView text, qsizetype matchStart);
// The same kept between the line ends `flowEdges` (ascending, the CR of
// each) next to the occurrence: the edges of a table cell or a frame,
// which a replacement across them would take away with the whole table.
TagContextSpan tagContextSpan(QStringView text, qsizetype matchStart, const std::vector<qsizetype> &flowEdges);

struct TaggingCounts {
  qint64 forms = 0, inserted = 0, rejects = 0, edits = 0;
};
QString taggingReport(bool automatic, bool words, const TaggingCounts &counts);

// What the user answered for one occurrence in manual mode.
struct TagAnswer {
  // Closed: the window was closed another way; nothing changes and
  // nothing is counted.
  enum Result { Reject = 0, Accept = 1, SaveContext = 2, Cancel = -1, Closed = 3 };
  Result result = Reject;
  QString chosenTag;      // empty: the current tag
  QString editedContext;  // with SaveContext
};

struct TaggingOccurrence {
  qsizetype start = 0, length = 0;
  QString match;  // in the text's letter case
  TagContextSpan context;
  QString contextText;
};

struct TaggingHooks {
  std::function<QString()> text;  // the active text now
  std::function<void(qsizetype at, const QString &tag)> insertTag;
  std::function<void(qsizetype start, qsizetype length, const QString &with)> replace;
  std::function<TagAnswer(const TaggingOccurrence &)> confirm;
  // The line ends at the edges of table cells and frames in the text now
  // (the CR of each, ascending); empty or unset: none.
  std::function<std::vector<qsizetype>()> flowEdges;
  // Lets the window take input; true when a stop was asked for.
  std::function<bool()> stopRequested;
  // Without questions a form's places are found in one pass over the text
  // and tagged in one go: each of `at` (ascending, string indices of the
  // text as read) gets the tag.  Empty: one insertTag a place.
  std::function<void(const QList<qsizetype> &at, const QString &tag)> insertMany;
};

struct TaggingOptions {
  bool automatic = true;
  bool words = true;
  bool ignoreCase = true;
  QString tag;
  qsizetype startPosition = 0;  // the caret when the window opened
};

// Tags every occurrence of every form behind the start position; each
// search starts behind what the step before left in the text (the tag, the
// written-back context, or the occurrence itself).
TaggingCounts runTagging(const QStringList &forms, const TaggingOptions &options, const TaggingHooks &hooks);

}  // namespace vh::workbench
