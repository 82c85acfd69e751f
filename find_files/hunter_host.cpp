#include "find_files/hunter_host.h"

#include "common/text_windows/text_windows_host.h"
#include "common/text_windows/clock_window.h"
#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/rename_window.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/viewer_dialogs/open_with.h"
#include "find_files/hunter_main_window.h"
#include "find_files/hunter_picker.h"
#include "find_files/search_notices.h"
#include "common/file_dialogs/copy_move_window.h"

namespace vh::hunter {

HunterHost::HunterHost(frmHunter &window) : window_(window) {
  installSharedTextWindows(*this);
  setSettingsStore(&window.settings().lines());
  bindSetting(QStringLiteral("PdfProgram"), line::PdfViewer);
  bindSetting(openwithrole::ListFile, line::OpenWithList);
  bindSetting(openwithrole::LastIndex, line::OpenWithRow);
  bindSetting(openwithrole::Height, line::OpenWithHeight);
  bindSetting(QStringLiteral("OfficeDatabase"), line::OfficeAccess);
  bindSetting(QStringLiteral("OfficePublisher"), line::OfficePublisher);
  bindSetting(QStringLiteral("OfficeSpreadsheet"), line::OfficeExcel);
  bindSetting(QStringLiteral("OfficePresentation"), line::OfficePowerPoint);
  bindSetting(QStringLiteral("OfficeWordProcessor"), line::OfficeWord);
  // The program-window-size dialog's two choices.
  bindSetting(QStringLiteral("WindowSize.Position"), line::WindowPositionChoice);
  bindSetting(QStringLiteral("WindowSize.Step"), line::WindowSizeChoice);
  // The favourite-locations window.
  bindSetting(QStringLiteral("Favourites.Left"), line::FavouritesLeft);
  bindSetting(QStringLiteral("Favourites.Top"), line::FavouritesTop);
  bindSetting(QStringLiteral("Favourites.Height"), line::FavouritesHeight);
  bindSetting(QStringLiteral("Favourites.Width"), line::FavouritesWidth);
  bindSetting(QStringLiteral("Favourites.ListFile"), line::FavouritesListFile);
  bindSetting(QStringLiteral("Favourites.Selected"), line::FavouritesSelected);
  bindSetting(QStringLiteral("Favourites.Splitter"), line::FavouritesSplitter);
  bindSetting(QStringLiteral("BrowserProgram"), line::YourBrowser);
  // The width the name dialogs share, and their boxes' font: the list's.
  bindSetting(kNamePromptWidthRole, line::NameDialogWidth);
  bindSetting(kNameBoxFontNameRole, line::DisplayFontName);
  bindSetting(kNameBoxFontSizeRole, line::DisplayFontSize);
  // The information window's width.
  bindSetting(QStringLiteral("FileInfo.Width"), line::InfoWindowWidth);
  // The folders of today.
  bindSetting(QStringLiteral("FoldersListPath"), line::TodaysFoldersList);
  bindSetting(QStringLiteral("FoldersToday.Top"), line::TodaysFoldersTop);
  bindSetting(QStringLiteral("FoldersToday.Left"), line::TodaysFoldersLeft);
  bindSetting(QStringLiteral("FoldersToday.Height"), line::TodaysFoldersHeight);
  bindSetting(QStringLiteral("FoldersToday.Width"), line::TodaysFoldersWidth);
  bindSetting(QStringLiteral("ListBarFontName"), line::SideBarFontName);
  bindSetting(QStringLiteral("ListBarFontSize"), line::SideBarFontSize);
  bindSetting(QStringLiteral("ListBarFontBold"), line::SideBarFontBold);
  // The tree file picker.
  bindSetting(QStringLiteral("Picker.Left"), line::PickerLeft);
  bindSetting(QStringLiteral("Picker.Top"), line::PickerTop);
  bindSetting(QStringLiteral("Picker.Height"), line::PickerHeight);
  bindSetting(QStringLiteral("Picker.Width"), line::PickerWidth);
  setMainWindow(&window);
  // A copy or move the user stopped is told in this program's words.
  setCopyMoveStopNotice([](QWidget *parent, const QString &) { ShowInterruptNotice(parent); });
}

QWidget *HunterHost::mainWindow() const { return &window_; }

void HunterHost::showWindowSizeChooser() {
  ScreenSizeChooserForm form;
  form.percents = {30, 40, 50, 60, 70, 80, 90, 95};
  ShowScreenSizeChooser(form, &window_);
}

void HunterHost::showOpenWithDialog() {
  ShowOpenWithWindow(&window_, OpenWithEdition::NoTwin, [this](OpenWithOptions &o) {
    // "&Add program" in the program's own picker; the list file keeps the
    // system's dialog.
    o.pickProgram = [this](const QString &title, const QString &pattern, const QString &start) {
      return PickHunterFile(ActiveModalOr(&window_), title, pattern, start).value_or(QString());
    };
  });
}
void HunterHost::runSmallExplorer(const QString &folder) { RunSmallExplorer(folder); }
void HunterHost::showClock() { frmShowTimer::showModal(ActiveModalOr(&window_)); }

}  // namespace vh::hunter
