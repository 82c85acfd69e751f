#pragma once
// The keys of the file dialog's tree, pattern box and name box, and the
// name-box edits they run.  Tables and edits are plain functions so they
// are checked without a window.

#include <QDate>
#include <QString>

#include "common/core/text_helpers.h"
#include "common/platform/system/keys.h"

namespace vh {

enum class FdCommand {
  None,
  CycleFocus,
  ToggleSpecListFocus,
  Cancel,
  Accept,
  TopicalNotes,       // the host's topical notes window
  TopicalNotesModal,  // the same, modal
  WebList,
  UnicodeExplorer,
  EditInTextEditor,
  UnicodeCheck,
  SmallExplorer,
  DateStamp,
  Preview,
  FileNames,
  CycleNameExtension,
  ForceDocxName,
  UnderscoreName,
  TodaysFolders,
  Unavailable,
  RenameFolder,
  CyclePattern,
  DockLeft,
  DockRight,
  DockLeftFill,
  DockRightFill,
  Centre,
  Webmail,
  ToggleDesktop,
  ExploreFolder,
  AltBProgram,
  Clock,
};

// Key down in the name box.  Enter accepts only when saving.
FdCommand nameBoxKeyCommand(KeyCode key, int saveMode);
// Key up in the name box: 0 or 1 for the underscore-and-title-case mode to
// apply, -1 for none.
int nameBoxKeyUpMode(KeyCode key);
// Key down in the tree (arrows and Enter stay the tree's own).
FdCommand treeKeyCommand(KeyCode key);
// Key down in the pattern box other than Enter.
FdCommand patternBoxKeyCommand(KeyCode key);

// Blanks become "_"; with a "." in the name every "." but the last and
// every ",", ";" and ":" become "_" too.
QString UnderscoreFileName(const QString &name);

struct NameAndPattern {
  QString name;
  QString pattern;  // empty: the pattern box stays
};
// F3: .docx -> .txt -> .rtf -> .docx; a name without "." gets ".txt".
NameAndPattern CycleNameExtension(const QString &name);
// Ctrl+F3: title case with underscores, then ".docx" from the first ".".
NameAndPattern ForceDocxName(const QString &name);
// Ctrl+T: insertDateStamp of the common core's text helpers.

}  // namespace vh
