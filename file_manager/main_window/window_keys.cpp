// The keys the main window's list, tree, path box, pattern box and drive
// list share, and those of the list alone, beside the menus' shortcuts.
// A key belongs to the controls its row names: it runs only while one of
// them has the focus, so the QuickView text keeps its own keys.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>

#include "common/core/control_helpers.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "common/core/file_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/widgets/text_control.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/main_window/drive_tree.h"
#include "file_manager/main_window/file_listing.h"
#include "file_manager/main_window/quick_view.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/main_window/tool_window_commands.h"
#include "file_manager/main_window/two_drive_commands.h"

namespace vh::shelver {

namespace {

enum Control { List = 1, Tree = 2, Path = 4, Pattern = 8, Drives = 16, All = 31, Text = 32 };

}  // namespace

void frmFileManager::installWindowKeys() {
  QWidget *controls[] = {dirListView, treeAllDrives, txtFullPath, txtSearchSpec, drvList,
                         QuickViewFrame->TXTextControl1};
  const auto key = [&](int where, const QKeySequence &sequence, std::function<void()> run) {
    auto *a = new QAction(this);
    a->setShortcut(sequence);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(a, &QAction::triggered, this, std::move(run));
    for (int i = 0; i < 6; ++i)
      if (where & (1 << i)) controls[i]->addAction(a);
  };
  const auto folder = [this] { return txtFullPath->text(); };

  key(All | Text, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), [this] { CycleFocus(); });
  key(All | Text, QKeySequence(Qt::ALT | Qt::Key_X), [this] { CycleFocus(); });
  key(All | Text, QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_S), [this] { SwapFocusPatternList(); });
  key(All | Text, QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_X), [this] { SwapFocusPatternList(); });
  key(All, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_S), [] {});  // taken, and nothing happens
  key(All | Text, QKeySequence(Qt::Key_F1), [this] { HelpKey(false); });
  // "F1=Topical notes, not Help" gives the notes F1 alone: with Shift or
  // Ctrl it is always the help.
  for (const QKeyCombination k : {Qt::SHIFT | Qt::Key_F1, Qt::CTRL | Qt::Key_F1, Qt::CTRL | Qt::SHIFT | Qt::Key_F1})
    key(All | Text, QKeySequence(k), [this] { ShowHelpText(); });
  key(All | Text, QKeySequence(Qt::ALT | Qt::Key_F1), [this] { HelpKey(true); });
  key(All | Text, QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_F6), [this] { commands.run(QString::fromLatin1(kTwoDrivesHere)); });
  key(Text, QKeySequence(Qt::ALT | Qt::Key_F10), [this] { ShowCustomPrograms(); });
  key(Text, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D), [] { ToggleDesktop(); });
  key(Text, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F5), [] { OpenWebmail(); });
  key(Text, QKeySequence(Qt::ALT | Qt::Key_B), [] { OpenInternetBrowser(); });
  // Any file through the tree file picker, modally; it starts without a folder.
  key(Text, QKeySequence(Qt::ALT | Qt::Key_L), [this] { BrowseFilesFromTree(*this, 1, QString()); });
  key(Text, QKeySequence(Qt::SHIFT | Qt::Key_F11), [] { Host::current().showClock(); });
  key(Text, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return), [this] {
    QuickViewFrame->TXTextControl1->setSelText(QStringLiteral("\r\n") + settings.text(line::ReturnString) +
                                               QStringLiteral("\r\n"));
  });
  key(All & ~Pattern, QKeySequence(Qt::Key_F4), [this, folder] {
    dirListView->setFocus();
    RunFileFinder(folder());
  });
  key(Pattern, QKeySequence(Qt::Key_F4), [folder] { RunFileFinder(folder()); });
  key(All & ~Pattern, QKeySequence(Qt::CTRL | Qt::Key_F), [this, folder] {
    dirListView->setFocus();
    RunTextFinder(folder());
  });
  key(All & ~Pattern, QKeySequence(Qt::CTRL | Qt::Key_F4), [] { RunDriveUtility(QString()); });
  key(Pattern, QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { commands.run(QString::fromLatin1(kBackupOneDrive)); });
  key(All & ~Pattern, QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_B), [this] {
    QString chosen = BrowseForFolderPath(QStringLiteral("Select a folder to go to"));
    if (!chosen.isEmpty()) GoToFolder(chosen);
  });
  key(All, QKeySequence(Qt::CTRL | Qt::Key_R), [this] { ShowRecycleBinWindow(settings, this); });
  key(All, QKeySequence(Qt::ALT | Qt::Key_M), [this] { mnuHelp_MoreCommands_Click(); });
  key(All, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), [this] { mnuFile_NewFileNoEdit_Click(); });
  key(All, QKeySequence(Qt::ALT | Qt::Key_F8), [this] { mnuEdit_Template_Click(); });
  key(All, QKeySequence(Qt::ALT | Qt::Key_U), [folder] { RunUnicodeFileExplorer(folder()); });
  key(All, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U), [this] { ShowUnicodeFiles(); });
  key(All, QKeySequence(Qt::CTRL | Qt::Key_E), [] { RunTextEditor(QString()); });
  key(All, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A), [this] { AddToTopicalList(); });
  key(List | Tree | Drives, QKeySequence(Qt::ALT | Qt::Key_F10), [this] { ShowCustomPrograms(); });
  key(List | Tree, QKeySequence(Qt::ALT | Qt::Key_I), [] { RunImageViewer(QString()); });
  key(List | Tree, QKeySequence(Qt::CTRL | Qt::Key_Space), [] { RunImageViewer(QString()); });
  key(List, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I), [] { RunImageViewer(QString()); });
  key(List | Path | Pattern | Drives, QKeySequence(Qt::ALT | Qt::Key_Q), [this] { close(); });
  key(Tree, QKeySequence(Qt::ALT | Qt::Key_Q), [] { TellOptionNotAvailable(); });
  for (const auto modifiers : {Qt::CTRL | Qt::SHIFT, Qt::SHIFT | Qt::ALT, Qt::CTRL | Qt::ALT, Qt::CTRL | Qt::SHIFT | Qt::ALT})
    key(Tree, QKeySequence(modifiers | Qt::Key_Q), [] { TellOptionNotAvailable(); });

  key(All, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F5), [] { OpenWebmail(); });
  key(All, QKeySequence(Qt::ALT | Qt::Key_B), [] { OpenInternetBrowser(); });
  key(List | Tree, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D), [] { ToggleDesktop(); });
  // The one internal editor: an open one comes to the front with its text.
  key(List | Tree, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_K), [] { NewRichTextDocument(); });
  key(Tree | Pattern, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W), [this] { ShowWebsites(); });
  // Keys that run a menu entry, wherever the entry leads.
  const auto entry = [this](const char *caption) {
    return [this, caption] { commands.run(QString::fromLatin1(caption)); };
  };
  // The calendar needs no list, unlike its menu entry; only the pattern box
  // leaves its keys alone while no list is on show.
  key(All, QKeySequence(Qt::ALT | Qt::Key_F9), [this] {
    if (ScreenMode == 2 && txtSearchSpec->hasFocus()) return;
    Host::current().showDateFormatChooser();
  });
  key(All, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), entry("Remove USB drive    ( Ctrl-Shift-R )"));
  key(List | Tree, QKeySequence(Qt::ALT | Qt::Key_R), [this] { ToggleDockstrip(); });
  key(List | Tree, QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_F7), [this] { ToggleDockstripWidth(1); });
  key(All, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F12), entry("Hold current folder location    ( Ctrl-Alt-F12 )"));
  key(All, QKeySequence(Qt::ALT | Qt::Key_Y), [this] { ShowFoldersVisited(0); });
  key(All, QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_Y), [this] { ShowFoldersVisited(1); });
  key(All, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), entry("&Your current files"));
  key(All, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V), entry("View Windows &clipboard    ( Ctrl-Alt-V )"));
  key(All, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_5), entry("Load &calculator    ( Ctrl+Shift-5 )"));
  key(All, QKeySequence(Qt::CTRL | Qt::Key_D), entry(kUserFolders));
  key(List, QKeySequence(Qt::ALT | Qt::Key_F2), entry("&Word count on files    ( Alt-F2 )"));
  key(All, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Percent), entry("Load &calculator    ( Ctrl+Shift-5 )"));
  // Every shift state with Alt on P gives the sound files' play list.
  for (const QKeyCombination k : {Qt::ALT | Qt::Key_P, Qt::SHIFT | Qt::ALT | Qt::Key_P, Qt::CTRL | Qt::ALT | Qt::Key_P,
                                  Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_P})
    key(All, QKeySequence(k), entry("&Play list of sound files   ( Ctrl-Alt-P )"));
  key(All, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Y), entry("Pla&y list of video files   ( Ctrl-Alt-Y )"));
  // The previews' windows, where the program carries them.
  key(All, QKeySequence(Qt::ALT | Qt::Key_V), entry("Prev&iew files   ( Alt-V )"));
  key(All, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), entry(kPreviewCurrentFiles));
  key(List | Tree, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y), [this] { ArrangeToolButtons(1); });
  key(List | Tree, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), entry("Capture screen    ( Ctrl-Shift-C )"));
  key(List | Tree, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F11), entry("Find fo&lder/ copy tree    ( Ctrl-Alt-F11 )"));
  key(List | Tree | Pattern, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), entry("Directory information    ( Ctrl-Shift-I )"));
  key(List | Path | Drives, QKeySequence(Qt::ALT | Qt::Key_A), [this] { ShowAppearance(); });
  key(List | Path | Drives, QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_A), [this] { ShowAppearance(); });
  key(List | Path | Pattern | Drives, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T), entry("Tile vie&w files   ( Alt-T )"));

  // The list alone.
  // The list's selected names in a text window, also from the tree.
  key(Tree, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F), [this] { ListSelectedNames(1); });
  key(List, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W), [this] { FitColumnsToList(); });
  key(List, QKeySequence(Qt::CTRL | Qt::Key_F10), [this] { SelectAllFiles(); });
  key(List, QKeySequence(Qt::CTRL | Qt::Key_Backspace), [this] { RunSpaceBarAction(1, 2); });
  key(List, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Backspace), [this] { ShowAutoLoadListFiles(); });
  key(List, QKeySequence(Qt::ALT | Qt::Key_S), [this] { FindInMainList(); });
  key(List, QKeySequence(Qt::ALT | Qt::Key_F5), [this] { commands.run(QStringLiteral("Show sets of files    ( Alt-F5 )")); });
  const struct {
    Qt::Key key;
    int column;
  } sorts[] = {{Qt::Key_N, 0}, {Qt::Key_Z, 1}, {Qt::Key_M, 3}};
  for (const auto &s : sorts)
    key(List, QKeySequence(Qt::CTRL | Qt::ALT | s.key), [this, column = s.column] { SortListBy(column); });
  key(List, QKeySequence(Qt::ALT | Qt::Key_F6), entry("Alter &file names"));
  key(List, QKeySequence(Qt::ALT | Qt::Key_L), entry("Chec&k for overlong names    ( Alt-L )"));
  key(List, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), entry("Con&vert file type    ( Ctrl-Shift-V )"));
}

void frmFileManager::SortListBy(int column) {
  // An empty folder only takes the key.
  if (listModel->rowCount() == 0) return;
  settings.set(line::SortColumn, column);
  settings.set(line::SortOrder, settings.number(line::SortOrder) == 1 ? 0 : 1);
  RereadDir();
}

void frmFileManager::CycleFocus() {
  if (!treeAllDrives->isVisible()) return;
  for (int tries = 0; tries < 6; ++tries) {
    const int step = cycleStep_;
    cycleStep_ = (cycleStep_ + 1) % 6;
    switch (step) {
      case 0:
        if (!dirListView->isVisible()) continue;
        dirListView->setFocus();
        return;
      case 1:
        if (!QuickViewFrame->isVisible()) return;  // the step passes, the focus stays
        QuickViewFrame->TXTextControl1->setFocus();
        return;
      case 2: txtFullPath->setFocus(); return;
      case 3: txtSearchSpec->setFocus(); return;
      case 4: treeAllDrives->setFocus(); return;
      default:
        // The side bar's row stays the one it had, marked again.
        if (igDockstrip && igDockstrip->isVisible()) {
          igDockstrip->setFocus();
          if (igDockstrip->currentRow() < 0 && igDockstrip->count() > 0) igDockstrip->setCurrentRow(0);
          if (QListWidgetItem *row = igDockstrip->currentItem()) row->setSelected(true);
        }
        return;
    }
  }
}

void frmFileManager::SwapFocusPatternList() {
  patternNext_ = !patternNext_;
  if (patternNext_) {
    txtSearchSpec->setFocus();
    return;
  }
  dirListView->setFocus();
  if (listModel->rowCount() > 0) {
    dirListView->clearSelection();
    dirListView->selectRow(0);
  }
}

}  // namespace vh::shelver
