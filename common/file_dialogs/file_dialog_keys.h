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
  // The file list's own keys.
  Nothing,  // taken without an action
  CustomPrograms,
  ViewFile,
  FindInList,
  CreateNewFile,
  ApplyColumnWidths,
  AddToTopicalList,
  RenameFile,
  BufferNames,
  ParentFolder,
  SelectAll,
  CopyFiles,
  MoveFiles,
  DeleteFiles,
  RefreshList,
  SortByName,
  SortBySize,
  SortByType,
  SortByModified,
  AddTodaysFolder,
  PaneWider,
  PaneNarrower,
};

// Key down in the file list: the command, whether the key is taken, and a
// tick to set (+1) or clear (-1) on the selected row where the list shows
// tick boxes (that key still goes on to the table).
struct ListKeyAction {
  FdCommand command = FdCommand::None;
  bool consumed = false;
  int tick = 0;
};
ListKeyAction listKeyCommand(KeyCode key);

// Key down in the name box.  Enter accepts only when saving.
FdCommand nameBoxKeyCommand(KeyCode key, int saveMode);
// Key up in the name box: 0 or 1 for the underscore-and-title-case mode to
// apply, -1 for none.
int nameBoxKeyUpMode(KeyCode key);
// Key down in the tree (arrows and Enter stay the tree's own).
FdCommand treeKeyCommand(KeyCode key);
// Key down in the pattern box other than Enter.
FdCommand patternBoxKeyCommand(KeyCode key);

// Key down in the text pane.
enum class PaneCommand {
  None, CycleFocus, ToggleSpecListFocus, Nothing, Wider, Narrower, CustomPrograms, Unavailable, Find, CumClip,
  Copy, Cut, Paste, ViewAndPaste, SaveAs, SelectAll, DeleteSelection, ParagraphDialog, ControlChars,
  BulletsDialog, FindDialog, ReplaceDialog, SymbolsDialog, CtrlShiftReturn, FontDialog, WebList, PageSetup,
  TableAttributes, ToggleView, Bold, Underline, Italic, Strike, ToggleDesktop, ExploreFolder, Webmail,
  AltBProgram, Clock,
};
struct PaneKeyAction {
  PaneCommand command = PaneCommand::None;
  bool consumed = false;
};
PaneKeyAction paneKeyCommand(KeyCode key);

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
