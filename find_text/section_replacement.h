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

namespace vh::seeker {

// Answers of a confirmation.
namespace sectionanswer {
inline constexpr int Replace = 0, NextFile = 1, Skip = 2, Abort = 99;
}

// Asked for each occurrence: the file's text as it stands with the
// replacements so far, the occurrence's 0-based position and length.
using SectionConfirmation = std::function<int(const QString &text, qint64 position, qint64 length)>;

struct SectionResult {
  int replacements = 0;
  bool aborted = false;  // nothing was written
  bool written = false;
  QString problem;       // why the file was left as it was
};

// An empty section is refused.  Without a confirmation every occurrence is
// replaced.
SectionResult replaceSectionsInFile(const QString &path, const QString &section, const QString &replacement,
                                    const SectionConfirmation &confirm = {});

// The replacement with its line ends made those of the text (CR LF, LF or
// CR, by the text's first line end; CR LF when it has none).
QString withLineEndsOf(const QString &replacement, const QString &text);

}  // namespace vh::seeker
