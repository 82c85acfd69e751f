#pragma once
// Replacing a section of text (which may run over several lines) by another
// in one file.  The section is looked for in the file's plain text, exactly,
// from the start; after each occurrence, replaced or skipped, the search goes
// on behind it, so a replacement is never searched again.  Only the
// sections change: a plain file keeps its encoding, its byte-order mark and
// its line ends (the replacement takes the file's own); rich text is written
// back as rich text.  The file is written whole or not at all.

#include <QString>
#include <functional>
#include <memory>

namespace vh {
class WholeFileBatch;
}

namespace vh::seeker {

// Answers of a confirmation.
namespace sectionanswer {
inline constexpr int Replace = 0, NextFile = 1, Skip = 2, Abort = 99;
}

// Asked for each occurrence: the file's text as it stands with the
// replacements so far, the occurrence's 0-based position and length.
using SectionConfirmation = std::function<int(const QString &text, qint64 position, qint64 length)>;

struct ReplaceOptions {
  Qt::CaseSensitivity sensitivity = Qt::CaseSensitive;
  // The replacement's line ends go in as they stand, rather than made the
  // text's own (codes a user typed for exactly these characters).
  bool ownLineEnds = false;
  // Whether an occurrence (index and length in the control text, line
  // ends as CR LF) counts, such as a whole word; all count without it.
  std::function<bool(const QString &control, qsizetype at, qsizetype length)> accept;
};

struct SectionResult {
  int replacements = 0;
  bool aborted = false;  // nothing was written
  bool written = false;
  bool read = false;     // the text was read and searched
  QString problem;       // why the file was left as it was
};

// An empty section is refused.  Without a confirmation every occurrence is
// replaced.  A file whose bytes its decoded text would not give back (a
// file that is no text, a text read in part) is never written.
SectionResult replaceSectionsInFile(const QString &path, const QString &section, const QString &replacement,
                                    const SectionConfirmation &confirm = {}, const ReplaceOptions &options = {});

// A file loaded once, replaced in by one pass after another, written once:
// a plain file in its encoding with its byte-order mark and line ends, a
// rich text file as rich text.  A file that is no text, or whose bytes its
// decoded text would not give back, is refused at loading.
class TextFileEdit {
 public:
  TextFileEdit();
  ~TextFileEdit();
  bool load(const QString &path);
  // The text the passes search, line ends as CR LF.
  QString controlText() const;
  struct Pass {
    int replacements = 0;
    bool aborted = false;
  };
  // `section` in the control text's form (CR LF line ends).
  Pass replace(const QString &section, const QString &replacement, const SectionConfirmation &confirm,
               const ReplaceOptions &options);
  int replacements() const { return replacements_; }
  // Whole or not at all; false with the reason in problem().
  bool save();
  // The same, but a plain file is only written out into `batch`, put in
  // place when the batch is committed (a rich text file is saved at once).
  bool save(WholeFileBatch &batch);
  bool isRich() const { return rich_ != nullptr; }
  // A loaded plain file's text as decoded, its line ends its own; nullptr
  // for rich text or before a load.
  const QString *plainText() const;
  QString problem() const { return problem_; }

 private:
  struct Plain;
  struct Rich;
  bool fail(const QString &problem);
  bool save(WholeFileBatch *batch);
  QString path_, problem_;
  std::unique_ptr<Plain> plain_;
  std::unique_ptr<Rich> rich_;
  int replacements_ = 0;
};

// The replacement with its line ends made those of the text (CR LF, LF or
// CR, by the text's first line end; CR LF when it has none).
QString withLineEndsOf(const QString &replacement, const QString &text);

// Why a file loaded into a text document and saved from it would not come
// back as it was, beyond the edits (empty when it would): whatever
// TextFileEdit refuses, and a plain text whose line ends are not all
// alike or that holds a line or paragraph separator, which a document
// writes as its one line end.  `lineEnd` takes a plain text's own line end
// ("\r\n" otherwise).
QString documentWriteBackProblem(const QString &path, QString *lineEnd = nullptr);

}  // namespace vh::seeker
