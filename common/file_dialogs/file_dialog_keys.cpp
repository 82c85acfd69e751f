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
