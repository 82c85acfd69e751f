#pragma once
// Automatic tagging and normalising without their windows: the pair lists
// (a tag or normal form, then its ";"-separated forms) and the run that
// writes the tag behind, or the normal form over, every occurrence of each
// form.  The run reaches the text and the user through callbacks and reads
// the live text before every search, so tests, the fuzz target and the
// benchmark drive it without a screen.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vh::workbench {

struct TagPair {
  QString tag;    // the tag, or the normal form
  QString forms;  // the set as the file holds it
};

// The pairs of a list's lines: comment lines (";" first) and empty lines
// skipped, the rest paired in order; a last line without partner gives a
// pair without forms.
QList<TagPair> tagPairsFromLines(const QStringList &lines);
QList<TagPair> tagPairsFromBytes(const QByteArray &bytes);
// The forms of a set: each stripped of leading blanks (`bothEnds`: of
// trailing ones too); empty forms are left out.
QStringList splitTagForms(const QString &set, bool bothEnds);

enum class PairAnswer { Yes, No, Cancel };

struct PairRunOptions {
  bool normalise = false;  // replace the occurrence instead of tagging it
  bool wordsOnly = false;  // only between characters of `boundaries`
  bool heedCase = false;
  bool trimBothEnds = false;
  QString boundaries;
  // Each form searches the whole text, tags put in before it included, so
  // a list can make the text grow without end: the run stops before the
  // text would pass this many characters.
  qsizetype maxLength = qsizetype(1) << 28;
};

struct PairRunHooks {
  std::function<QString()> text;  // the live text
  // Puts `with` at `at` over `removeLength` characters.
  std::function<void(qsizetype at, qsizetype removeLength, const QString &with)> put;
  // Empty: every occurrence is taken.  `at` where the occurrence stands.
  std::function<PairAnswer(qsizetype at, const QString &found, const QString &output)> confirm;
  // Between rows, forms and occurrences; true ends the run.
  std::function<bool()> stopRequested;
  // After each change, with the count so far.
  std::function<void(qint64 count)> counted;
  // Without questions a form's places are found in one pass and put in
  // at once: each range (start, length; ascending, in the text as it is)
  // gets `with`.  Empty: one `put` a place.
  std::function<void(const QList<std::pair<qsizetype, qsizetype>> &ranges, const QString &with)> putMany;
};

struct PairRunResult {
  qint64 count = 0;
  bool cancelled = false;    // Cancel in a question
  bool interrupted = false;  // a stop request
  bool tooLong = false;      // stopped at the length bound
};

// Runs the rows `rows` (indexes into `pairs`, in order) over the text.
PairRunResult runTagPairs(const QList<TagPair> &pairs, const QList<int> &rows, const PairRunOptions &options,
                          const PairRunHooks &hooks);

// The places one form takes in one pass over `text` (`folded`: the text
// case-folded, used when case is ignored), as the run one place at a
// time finds them: each range is what `output` goes over.
QList<std::pair<qsizetype, qsizetype>> formRanges(const QString &text, const QString &folded, const QString &form,
                                                  const QString &output, const PairRunOptions &options);
// Each character folded on its own, so positions stay.
QString foldedText(const QString &text);

// A run over a text held in memory, as the fuzz target and the benchmark
// use it; every occurrence taken.
QString tagPairsInText(QString text, const QList<TagPair> &pairs, const PairRunOptions &options,
                       qint64 *count = nullptr);

}  // namespace vh::workbench
