#pragma once
// The auto-correction list the document window consults as words are
// typed: pairs of lines (wrong form, right form) in the list file of the
// settings, read at start-up.

#include <QString>
#include <QStringList>

namespace vh::scribe {

struct AutoCorrectionList {
  QStringList wrong, right;  // parallel, in file order
};

// The pairs of the file's lines, empty lines and lines beginning with ";"
// left out; a last wrong form without its right form corrects to nothing.
AutoCorrectionList parseAutoCorrectionList(const QStringList &lines);

// Reads the list of the settings into the program's list (show 0 at
// start-up): with auto-correction off nothing happens; without a list
// file auto-correction is switched off; a file that cannot be read is
// said only when shown.
void LoadAutoCorrectionList(int show);
AutoCorrectionList &autoCorrectionList();
// Hands the program's list to the shared text windows, which correct as
// the documents do (host values "AutoCorrectWords" and
// "AutoCorrectReplacements"); run whenever the list changes.
void publishAutoCorrectionList();

}  // namespace vh::scribe
