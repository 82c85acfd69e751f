#include "common/file_dialogs/file_dialog_keys.h"

#include <QLocale>

#include "common/core/text_helpers.h"

namespace vh {

namespace {
constexpr int kNone = 0, kShift = shift::Shift, kCtrl = shift::Ctrl, kAlt = shift::Alt;

bool is(KeyCode k, int key, int mods) { return k.key == key && k.shift == mods; }

// The focus keys every control of the window shares.
FdCommand focusKey(KeyCode k) {
  if (is(k, 'X', kAlt) || is(k, 'S', kCtrl + kAlt)) return FdCommand::CycleFocus;
  if (is(k, 'X', kAlt + kShift) || is(k, 'S', kAlt + kShift)) return FdCommand::ToggleSpecListFocus;
  return FdCommand::None;
}
}  // namespace

FdCommand nameBoxKeyCommand(KeyCode k, int saveMode) {
  if (const FdCommand f = focusKey(k); f != FdCommand::None) return f;
  struct Entry {
    int key, mods;
    FdCommand command;
  };
  static const Entry table[] = {
      {vk::Escape, kNone, FdCommand::Cancel},
      {vk::F1, kAlt, FdCommand::TopicalNotesModal},
      {'W', kCtrl, FdCommand::WebList},
      {'U', kAlt, FdCommand::UnicodeExplorer},
      {'E', kCtrl, FdCommand::EditInTextEditor},
      {'U', kCtrl + kAlt, FdCommand::UnicodeCheck},
      {vk::F1, kCtrl + kShift, FdCommand::SmallExplorer},
      {'T', kCtrl, FdCommand::DateStamp},
      {'V', kAlt, FdCommand::Preview},
      {vk::F1, kNone, FdCommand::FileNames},
      {vk::F3, kNone, FdCommand::CycleNameExtension},
      {vk::F3, kCtrl, FdCommand::ForceDocxName},
      {'U', kCtrl, FdCommand::UnderscoreName},
  };
  if (is(k, vk::Enter, kNone)) return saveMode == 1 ? FdCommand::Accept : FdCommand::None;
  for (const Entry &e : table)
    if (is(k, e.key, e.mods)) return e.command;
  return FdCommand::None;
}

int nameBoxKeyUpMode(KeyCode k) {
  if (is(k, 'U', kCtrl)) return 0;
  if (is(k, 'U', kCtrl + kShift)) return 1;
  return -1;
}

FdCommand treeKeyCommand(KeyCode k) {
  if (const FdCommand f = focusKey(k); f != FdCommand::None) return f;
  if (k.key == 'Q' && k.shift >= kCtrl + kShift) return FdCommand::Unavailable;
  if (k.key == vk::F11) return FdCommand::Clock;
  struct Entry {
    int key, mods;
    FdCommand command;
  };
  static const Entry table[] = {
      {'W', kCtrl, FdCommand::WebList},
      {'Y', kAlt, FdCommand::TodaysFolders},
      {vk::F1, kAlt, FdCommand::TopicalNotes},
      {vk::F2, kNone, FdCommand::RenameFolder},
      {vk::F1, kNone, FdCommand::FileNames},
      {'U', kAlt, FdCommand::UnicodeExplorer},
      {vk::F3, kNone, FdCommand::CyclePattern},
      {'E', kCtrl, FdCommand::EditInTextEditor},
      {vk::F1, kCtrl + kShift, FdCommand::SmallExplorer},
      {'L', kCtrl + kShift, FdCommand::DockLeft},
      {'R', kCtrl + kShift, FdCommand::DockRight},
      {'L', kCtrl + kAlt, FdCommand::DockLeftFill},
      {'R', kCtrl + kAlt, FdCommand::DockRightFill},
      {vk::F2, kCtrl + kShift, FdCommand::Centre},
      {vk::F5, kCtrl + kAlt, FdCommand::Webmail},
      {'D', kCtrl + kAlt, FdCommand::ToggleDesktop},
      {'X', kCtrl + kAlt, FdCommand::ExploreFolder},
      {vk::F9, kCtrl + kShift, FdCommand::ExploreFolder},
      {'B', kAlt, FdCommand::AltBProgram},
  };
  for (const Entry &e : table)
    if (is(k, e.key, e.mods)) return e.command;
  return FdCommand::None;
}

ListKeyAction listKeyCommand(KeyCode k) {
  ListKeyAction a;
  if (const FdCommand f = focusKey(k); f != FdCommand::None) return {f, true, 0};
  if (is(k, 'S', kCtrl + kShift + kAlt)) return {FdCommand::Nothing, true, 0};
  if (k.key == vk::Escape) return {FdCommand::Cancel, true, 0};
  if (is(k, vk::Add, kNone)) a.tick = 1;
  if (is(k, vk::Subtract, kNone)) a.tick = -1;
  // The width keys of the text pane leave the key to the list.
  if (is(k, '1', kCtrl + kAlt)) return {FdCommand::PaneWider, false, 0};
  if (is(k, '2', kCtrl + kAlt)) return {FdCommand::PaneNarrower, false, 0};
  if (is(k, 'X', kCtrl + kAlt)) return {FdCommand::AddTodaysFolder, true, 0};
  if (k.key == 'Q' && k.shift >= kCtrl + kShift) return {FdCommand::Unavailable, true, 0};
  if (k.key == vk::Delete) return {FdCommand::DeleteFiles, true, 0};
  if (k.key == vk::F11 && k.shift != kNone) return {FdCommand::Clock, true, 0};
  struct Entry {
    int key, mods;
    FdCommand command;
  };
  static const Entry table[] = {
      {vk::F10, kAlt, FdCommand::CustomPrograms},
      {'Y', kAlt, FdCommand::TodaysFolders},
      {'W', kCtrl, FdCommand::WebList},
      {vk::F1, kAlt, FdCommand::TopicalNotesModal},
      {vk::Space, kNone, FdCommand::ViewFile},
      {vk::F1, kNone, FdCommand::FileNames},
      {'U', kAlt, FdCommand::UnicodeExplorer},
      {'U', kCtrl + kAlt, FdCommand::UnicodeCheck},
      {'L', kCtrl + kShift, FdCommand::DockLeft},
      {'R', kCtrl + kShift, FdCommand::DockRight},
      {'L', kCtrl + kAlt, FdCommand::DockLeftFill},
      {'R', kCtrl + kAlt, FdCommand::DockRightFill},
      {'S', kAlt, FdCommand::FindInList},
      {vk::F3, kNone, FdCommand::CyclePattern},
      {'E', kCtrl, FdCommand::EditInTextEditor},
      {'N', kCtrl + kShift, FdCommand::CreateNewFile},
      {vk::F1, kCtrl + kShift, FdCommand::SmallExplorer},
      {'W', kCtrl + kShift, FdCommand::ApplyColumnWidths},
      {'A', kCtrl + kAlt, FdCommand::AddToTopicalList},
      {vk::F2, kNone, FdCommand::RenameFile},
      {'F', kCtrl + kShift, FdCommand::BufferNames},
      {vk::Backspace, kNone, FdCommand::ParentFolder},
      {vk::Enter, kNone, FdCommand::Accept},
      {'V', kAlt, FdCommand::Preview},
      {'A', kCtrl, FdCommand::SelectAll},
      {'C', kCtrl, FdCommand::CopyFiles},
      {vk::F10, kNone, FdCommand::CopyFiles},
      {'X', kCtrl, FdCommand::MoveFiles},
      {vk::F10, kShift, FdCommand::MoveFiles},
      {vk::Insert, kNone, FdCommand::RefreshList},
      {'N', kCtrl + kAlt, FdCommand::SortByName},
      {'Z', kCtrl + kAlt, FdCommand::SortBySize},
      {'T', kCtrl + kAlt, FdCommand::SortByType},
      {'M', kCtrl + kAlt, FdCommand::SortByModified},
      {vk::F2, kCtrl + kShift, FdCommand::Centre},
      {vk::F5, kCtrl + kAlt, FdCommand::Webmail},
      {'D', kCtrl + kAlt, FdCommand::ToggleDesktop},
      {vk::F9, kCtrl + kShift, FdCommand::ExploreFolder},
      {'B', kAlt, FdCommand::AltBProgram},
      {vk::F11, kNone, FdCommand::Clock},
  };
  for (const Entry &e : table)
    if (is(k, e.key, e.mods)) return {e.command, true, a.tick};
  return a;
}

PaneKeyAction paneKeyCommand(KeyCode k) {
  if (is(k, 'X', kAlt) || is(k, 'S', kCtrl + kAlt)) return {PaneCommand::CycleFocus, true};
  if (is(k, 'X', kAlt + kShift) || is(k, 'S', kAlt + kShift)) return {PaneCommand::ToggleSpecListFocus, true};
  if (is(k, 'S', kCtrl + kShift + kAlt)) return {PaneCommand::Nothing, true};
  // 1 or 2 with at least Ctrl+Shift: Ctrl+Shift, Alt, Shift+Alt, Ctrl+Alt, Ctrl+Shift+Alt.
  if ((k.key == '1' || k.key == '2') && k.shift >= kCtrl + kShift)
    return {k.key == '1' ? PaneCommand::Wider : PaneCommand::Narrower, false};
  if (k.key == vk::Delete && k.shift != kNone) return {PaneCommand::DeleteSelection, true};
  struct Entry {
    int key, mods;
    PaneCommand command;
    bool consumed;
  };
  static const Entry table[] = {
      {vk::F10, kAlt, PaneCommand::CustomPrograms, true},
      {'Q', kCtrl, PaneCommand::Unavailable, true},
      {'F', kAlt, PaneCommand::Find, true},
      {'Y', kCtrl, PaneCommand::CumClip, true},
      {'C', kCtrl, PaneCommand::Copy, true},
      {'X', kCtrl, PaneCommand::Cut, true},
      {'V', kCtrl, PaneCommand::Paste, true},
      {'V', kCtrl + kAlt, PaneCommand::ViewAndPaste, true},
      {'S', kCtrl, PaneCommand::SaveAs, true},
      {'A', kCtrl, PaneCommand::SelectAll, true},
      {'4', kCtrl, PaneCommand::ParagraphDialog, true},
      {vk::F3, kCtrl, PaneCommand::ControlChars, true},
      {vk::F5, kCtrl, PaneCommand::BulletsDialog, true},
      {'F', kCtrl, PaneCommand::FindDialog, true},
      {'R', kCtrl, PaneCommand::ReplaceDialog, true},
      {'Y', kCtrl + kAlt, PaneCommand::SymbolsDialog, true},
      {vk::Enter, kCtrl + kShift, PaneCommand::CtrlShiftReturn, true},
      {'1', kCtrl, PaneCommand::FontDialog, true},
      {'0', kCtrl, PaneCommand::FontDialog, true},
      {'W', kCtrl, PaneCommand::WebList, true},
      {'7', kCtrl, PaneCommand::PageSetup, false},
      {'8', kCtrl, PaneCommand::TableAttributes, false},
      {vk::F3, kAlt, PaneCommand::ToggleView, false},
      {'B', kCtrl + kShift, PaneCommand::Bold, true},
      {'U', kCtrl + kShift, PaneCommand::Underline, true},
      {'I', kCtrl + kShift, PaneCommand::Italic, true},
      {'X', kCtrl + kShift, PaneCommand::Strike, true},
      {'D', kCtrl + kAlt, PaneCommand::ToggleDesktop, true},
      {'X', kCtrl + kAlt, PaneCommand::ExploreFolder, true},
      {vk::F5, kCtrl + kAlt, PaneCommand::Webmail, true},
      {'B', kAlt, PaneCommand::AltBProgram, true},
      {vk::F11, kShift, PaneCommand::Clock, true},
  };
  for (const Entry &e : table)
    if (is(k, e.key, e.mods)) return {e.command, e.consumed};
  return {};
}

FdCommand patternBoxKeyCommand(KeyCode k) {
  if (const FdCommand f = focusKey(k); f != FdCommand::None) return f;
  if (is(k, vk::F1, kAlt)) return FdCommand::TopicalNotesModal;
  if (is(k, 'W', kCtrl)) return FdCommand::WebList;
  return FdCommand::None;
}

QString UnderscoreFileName(const QString &name) {
  QString out = name;
  out.replace(QLatin1Char(' '), QLatin1Char('_'));
  const qsizetype lastDot = out.lastIndexOf(QLatin1Char('.'));
  if (lastDot < 0) return out;
  for (qsizetype i = 0; i < out.size(); ++i) {
    const QChar c = out.at(i);
    if ((c == QLatin1Char('.') && i != lastDot) || c == QLatin1Char(',') || c == QLatin1Char(';') ||
        c == QLatin1Char(':'))
      out[i] = QLatin1Char('_');
  }
  return out;
}

NameAndPattern CycleNameExtension(const QString &name) {
  struct Step {
    const char *from, *to, *pattern;
  };
  static const Step steps[] = {{".docx", ".txt", "*.txt"}, {".txt", ".rtf", "*.rtf"}, {".rtf", ".docx", "*.docx"}};
  for (const Step &s : steps) {
    const QString from = QString::fromLatin1(s.from);
    if (name.endsWith(from, Qt::CaseInsensitive))
      return {name.left(name.size() - from.size()) + QString::fromLatin1(s.to), QString::fromLatin1(s.pattern)};
  }
  if (!name.contains(QLatin1Char('.'))) return {name + QStringLiteral(".txt"), QStringLiteral("*.txt")};
  return {name, QString()};
}

NameAndPattern ForceDocxName(const QString &name) {
  QString text = name;
  QString out = UnderscoreAndTitleCase(text, 1);
  const qsizetype dot = out.indexOf(QLatin1Char('.'));
  if (dot >= 0) out.truncate(dot);
  return {out + QStringLiteral(".docx"), QStringLiteral("*.docx")};
}

}  // namespace vh
