#include "common/file_dialogs/file_dialog_keys.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

constexpr int S = shift::Shift, C = shift::Ctrl, A = shift::Alt;

TEST(FileDialogKeys, NameBoxTable) {
  struct Case {
    int key, mods, saveMode;
    FdCommand command;
  };
  const Case cases[] = {
      {'X', A, 0, FdCommand::CycleFocus},
      {'S', C + A, 0, FdCommand::CycleFocus},
      {'X', A + S, 0, FdCommand::ToggleSpecListFocus},
      {'S', A + S, 0, FdCommand::ToggleSpecListFocus},
      {vk::Escape, 0, 0, FdCommand::Cancel},
      {vk::Enter, 0, 1, FdCommand::Accept},
      {vk::Enter, 0, 2, FdCommand::None},  // Enter accepts only when saving
      {vk::F1, 0, 0, FdCommand::FileNames},
      {vk::F1, A, 0, FdCommand::TopicalNotesModal},
      {vk::F1, C + S, 0, FdCommand::SmallExplorer},
      {vk::F3, 0, 0, FdCommand::CycleNameExtension},
      {vk::F3, C, 0, FdCommand::ForceDocxName},
      {'U', C, 0, FdCommand::UnderscoreName},
      {'U', C + A, 0, FdCommand::UnicodeCheck},
      {'U', A, 0, FdCommand::UnicodeExplorer},
      {'T', C, 0, FdCommand::DateStamp},
      {'V', A, 0, FdCommand::Preview},
      {'W', C, 0, FdCommand::WebList},
      {'E', C, 0, FdCommand::EditInTextEditor},
      {'T', 0, 0, FdCommand::None},  // typing stays typing
  };
  for (const Case &c : cases)
    EXPECT_EQ(nameBoxKeyCommand({c.key, c.mods}, c.saveMode), c.command) << c.key << " " << c.mods;
  EXPECT_EQ(nameBoxKeyUpMode({'U', C}), 0);
  EXPECT_EQ(nameBoxKeyUpMode({'U', C + S}), 1);
  EXPECT_EQ(nameBoxKeyUpMode({'U', 0}), -1);
}

TEST(FileDialogKeys, TreeAndPatternBoxTables) {
  struct Case {
    int key, mods;
    FdCommand command;
  };
  const Case tree[] = {
      {'Q', C + S, FdCommand::Unavailable}, {'Q', A, FdCommand::Unavailable},  {'Q', C + A + S, FdCommand::Unavailable},
      {'Q', C, FdCommand::None},            {vk::F11, 0, FdCommand::Clock},    {vk::F11, S, FdCommand::Clock},
      {'Y', A, FdCommand::TodaysFolders},   {vk::F2, 0, FdCommand::RenameFolder}, {vk::F3, 0, FdCommand::CyclePattern},
      {'L', C + S, FdCommand::DockLeft},    {'R', C + S, FdCommand::DockRight},   {'L', C + A, FdCommand::DockLeftFill},
      {'R', C + A, FdCommand::DockRightFill}, {vk::F2, C + S, FdCommand::Centre}, {'D', C + A, FdCommand::ToggleDesktop},
      {'X', C + A, FdCommand::ExploreFolder}, {vk::F9, C + S, FdCommand::ExploreFolder}, {'B', A, FdCommand::AltBProgram},
      {vk::F1, A, FdCommand::TopicalNotes}, {vk::Down, 0, FdCommand::None},  {vk::Enter, 0, FdCommand::None},
  };
  for (const Case &c : tree) EXPECT_EQ(treeKeyCommand({c.key, c.mods}), c.command) << c.key << " " << c.mods;
  const Case pattern[] = {
      {'X', A, FdCommand::CycleFocus}, {'S', A + S, FdCommand::ToggleSpecListFocus},
      {vk::F1, A, FdCommand::TopicalNotesModal}, {'W', C, FdCommand::WebList}, {vk::Enter, 0, FdCommand::None},
  };
  for (const Case &c : pattern) EXPECT_EQ(patternBoxKeyCommand({c.key, c.mods}), c.command) << c.key << " " << c.mods;
}

TEST(FileDialogKeys, NameEdits) {
  struct Case {
    const char *in, *out;
  };
  for (const Case &c : {Case{"my file.txt", "my_file.txt"}, Case{"a.b,c;d:e.txt", "a_b_c_d_e.txt"},
                        Case{"no dot, here", "no_dot,_here"}})
    EXPECT_EQ(UnderscoreFileName(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;

  struct Cycle {
    const char *in, *out, *pattern;
  };
  for (const Cycle &c : {Cycle{"Report.DOCX", "Report.txt", "*.txt"}, Cycle{"a.txt", "a.rtf", "*.rtf"},
                         Cycle{"a.Rtf", "a.docx", "*.docx"}, Cycle{"plain", "plain.txt", "*.txt"},
                         Cycle{"b.pdf", "b.pdf", ""}}) {
    const NameAndPattern r = CycleNameExtension(QString::fromLatin1(c.in));
    EXPECT_EQ(r.name, QString::fromLatin1(c.out)) << c.in;
    EXPECT_EQ(r.pattern, QString::fromLatin1(c.pattern)) << c.in;
  }
  EXPECT_EQ(ForceDocxName("  annual report.v2.txt").name, "Annual_Report.docx");
  EXPECT_EQ(ForceDocxName("notes").name, "Notes.docx");
  EXPECT_EQ(ForceDocxName("notes").pattern, "*.docx");

  const QDate d(2024, 3, 5);
  int caret = -1;
  EXPECT_EQ(insertDateStamp("report.v1.txt", 0, d, &caret), "report.v1_(05-Mar-2024).txt");
  EXPECT_EQ(caret, 23);
  EXPECT_EQ(insertDateStamp("report", 3, d, &caret), "rep_(05-Mar-2024)ort");
  EXPECT_EQ(caret, 17);
  EXPECT_EQ(insertDateStamp("", 9, d), "_(05-Mar-2024)");
}

TEST(FileDialogKeys, FileListTable) {
  struct Case {
    int key, mods;
    FdCommand command;
    bool consumed;
  };
  const Case cases[] = {
      {'X', A, FdCommand::CycleFocus, true},
      {'X', A + S, FdCommand::ToggleSpecListFocus, true},
      {'S', C + A, FdCommand::CycleFocus, true},
      {'S', C + S + A, FdCommand::Nothing, true},
      {'S', C + S, FdCommand::None, false},  // Ctrl+Shift+S does nothing in the list
      {vk::Escape, C + S, FdCommand::Cancel, true},
      {'1', C + A, FdCommand::PaneWider, false},
      {'2', C + A, FdCommand::PaneNarrower, false},
      {'X', C + A, FdCommand::AddTodaysFolder, true},
      {vk::F10, A, FdCommand::CustomPrograms, true},
      {'Y', A, FdCommand::TodaysFolders, true},
      {'Q', C + S, FdCommand::Unavailable, true},
      {'Q', A, FdCommand::Unavailable, true},
      {vk::Space, 0, FdCommand::ViewFile, true},
      {'U', C + A, FdCommand::UnicodeCheck, true},
      {'S', A, FdCommand::FindInList, true},
      {vk::F3, 0, FdCommand::CyclePattern, true},
      {'N', C + S, FdCommand::CreateNewFile, true},
      {'A', C + A, FdCommand::AddToTopicalList, true},
      {vk::F2, 0, FdCommand::RenameFile, true},
      {'F', C + S, FdCommand::BufferNames, true},
      {vk::Backspace, 0, FdCommand::ParentFolder, true},
      {vk::Enter, 0, FdCommand::Accept, true},
      {'C', C, FdCommand::CopyFiles, true},
      {vk::F10, 0, FdCommand::CopyFiles, true},
      {'X', C, FdCommand::MoveFiles, true},
      {vk::F10, S, FdCommand::MoveFiles, true},
      {vk::Delete, 0, FdCommand::DeleteFiles, true},
      {vk::Delete, S, FdCommand::DeleteFiles, true},
      {vk::Delete, C + A, FdCommand::DeleteFiles, true},
      {vk::Insert, 0, FdCommand::RefreshList, true},
      {'N', C + A, FdCommand::SortByName, true},
      {'Z', C + A, FdCommand::SortBySize, true},
      {'T', C + A, FdCommand::SortByType, true},
      {'M', C + A, FdCommand::SortByModified, true},
      {vk::F11, A, FdCommand::Clock, true},
      {'B', A, FdCommand::AltBProgram, true},
      {vk::Down, 0, FdCommand::None, false},
      {'K', 0, FdCommand::None, false},
  };
  for (const Case &c : cases) {
    const ListKeyAction a = listKeyCommand({c.key, c.mods});
    EXPECT_EQ(a.command, c.command) << c.key << " " << c.mods;
    EXPECT_EQ(a.consumed, c.consumed) << c.key << " " << c.mods;
  }
  // The keypad's plus and minus tick and untick, and go on to the list.
  EXPECT_EQ(listKeyCommand({vk::Add, 0}).tick, 1);
  EXPECT_FALSE(listKeyCommand({vk::Add, 0}).consumed);
  EXPECT_EQ(listKeyCommand({vk::Subtract, 0}).tick, -1);
}

TEST(FileDialogKeys, TextPaneTable) {
  struct Case {
    int key, mods;
    PaneCommand command;
    bool consumed;
  };
  const Case cases[] = {
      {'X', A, PaneCommand::CycleFocus, true},
      {'1', C + S, PaneCommand::Wider, false},
      {'2', A, PaneCommand::Narrower, false},
      {'1', C, PaneCommand::FontDialog, true},
      {'2', C, PaneCommand::None, false},
      {'Q', C, PaneCommand::Unavailable, true},
      {'F', A, PaneCommand::Find, true},
      {'Y', C, PaneCommand::CumClip, true},
      {'V', C + A, PaneCommand::ViewAndPaste, true},
      {'S', C, PaneCommand::SaveAs, true},
      {vk::Delete, S, PaneCommand::DeleteSelection, true},
      {vk::Delete, 0, PaneCommand::None, false},  // the control's own
      {'7', C, PaneCommand::PageSetup, false},
      {'8', C, PaneCommand::TableAttributes, false},
      {vk::F3, A, PaneCommand::ToggleView, false},
      {'B', C + S, PaneCommand::Bold, true},
      {vk::Enter, C + S, PaneCommand::CtrlShiftReturn, true},
      {vk::F11, S, PaneCommand::Clock, true},
  };
  for (const Case &c : cases) {
    const PaneKeyAction a = paneKeyCommand({c.key, c.mods});
    EXPECT_EQ(a.command, c.command) << c.key << " " << c.mods;
    EXPECT_EQ(a.consumed, c.consumed) << c.key << " " << c.mods;
  }
}

}  // namespace
}  // namespace vh
