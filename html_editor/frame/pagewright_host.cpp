#include "html_editor/frame/pagewright_host.h"

#include "common/format_dialogs/quick_font_window.h"
#include <QDir>
#include <QFileInfo>

#include "common/text_windows/text_windows_host.h"
#include "common/text_windows/clock_window.h"
#include "common/core/backup_window.h"
#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/text_receivers.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/wallpaper_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/core/rename_window.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/viewer_dialogs/open_with.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright_picker.h"

namespace vh::pagewright {

// The program's file information: the "Items" row of a list, the folder as
// "Default Dir.", "&Clip" and the file opened with a program chosen for it.
ShortFormLayout pagewrightFileInfoLayout() {
  ShortFormLayout layout;
  layout.captions = {QStringLiteral("Name"),         QStringLiteral("Archived"), QStringLiteral("Size"),
                     QStringLiteral("Default Dir."), QStringLiteral("Time"),     QStringLiteral("Date")};
  layout.itemsRow = true;
  layout.clipButton = true;
  layout.nameBoxCloses = true;
  layout.commands.append({QStringLiteral("&View file with selected program"), QStringLiteral("cmdViewWith"),
                          [](frmTxtInfo &w) {
                            QString path = shortFormFilePath(w);
                            if (!path.isEmpty() && !QFileInfo(path).isFile()) path = MapDriveFolderPath(path);
                            // A text never saved has no file to open.
                            if (path.isEmpty() || !QFileInfo(path).isFile()) return;
                            // The program and the file go as arguments of their own: no shell splits a
                            // name with blanks or reads its quotes.
                            OpenFileWithChosenProgram(path);
                          }});
  return layout;
}

PagewrightHost::PagewrightHost(frmMDIParent &frame) : frame_(frame) {
  // The file dialog's "Font name and si&ze" is the quick font window.
  setQuickFontChooser(askFileListQuickFont);
  setProgramFileInfoLayout(pagewrightFileInfoLayout());
  installSharedTextWindows(*this);
  setSettingsStore(&frame.GLOBAL.settings);
  setMainWindow(&frame);
  bindSetting(QStringLiteral("TextArrayFile"), line::TextArray);
  bindSetting(wallpaperrole::File, line::WallpaperFile);
  bindSetting(wallpaperrole::Stretch, line::WallpaperStretch);
  bindSetting(wallpaperrole::Password, line::ScreenLockPassword);
  bindSetting(QStringLiteral("LoadList.Left"), line::LoadListLeft);
  bindSetting(QStringLiteral("ViewAndPaste.Top"), line::ViewAndPasteTop);
  bindSetting(QStringLiteral("ViewAndPaste.Left"), line::ViewAndPasteLeft);
  bindSetting(QStringLiteral("ViewAndPaste.Height"), line::ViewAndPasteHeight);
  bindSetting(QStringLiteral("ViewAndPaste.Width"), line::ViewAndPasteWidth);
  bindSetting(QStringLiteral("LoadList.Top"), line::LoadListTop);
  bindSetting(QStringLiteral("LoadList.Width"), line::LoadListWidth);
  bindSetting(QStringLiteral("LoadList.Height"), line::LoadListHeight);
  bindSetting(QStringLiteral("LoadList.Long"), line::LoadListLong);
  bindSetting(openwithrole::ListFile, line::OpenWithListFile);
  bindSetting(QStringLiteral("TemplateListPath"), line::TemplateList);
  bindSetting(QStringLiteral("TemplateInsertFlag"), line::TemplateInsertOption);
  bindSetting(QStringLiteral("LoadedFiles.Shown"), line::LoadedPanelShown);
  bindSetting(QStringLiteral("LoadedFiles.Position"), line::LoadedPanelPosition);
  bindSetting(QStringLiteral("LoadedFiles.SizeStep"), line::LoadedPanelSize);
  bindSetting(QStringLiteral("LoadedFiles.Colour"), line::LoadedListBackColour);
  bindSetting(QStringLiteral("LoadedFiles.FontName"), line::LoadedFontName);
  bindSetting(QStringLiteral("LoadedFiles.FontSize"), line::LoadedFontSize);
  bindSetting(QStringLiteral("LoadedFiles.FontStyle"), line::LoadedFontStyle);
  bindSetting(QStringLiteral("LoadedFiles.Column1"), line::LoadedColumnNo);
  bindSetting(QStringLiteral("LoadedFiles.Column2"), line::LoadedColumnFile);
  bindSetting(QStringLiteral("LoadedFiles.Column3"), line::LoadedColumnPath);
  bindWebListLines(*this, {line::WebList, line::WebListBrowser1, line::WebListBrowser2, line::WebListBrowser3,
                           line::WebListChoice, 0, 0, line::WebListLeft, line::WebListTop, line::WebListWidth,
                           line::WebListHeight});
  bindSetting(openwithrole::Height, line::OpenWithHeight);
  bindSetting(QStringLiteral("RecentFiles.Width"), line::RecentWidth);
  bindSetting(QStringLiteral("RecentFiles.Height"), line::RecentHeight);
  bindSetting(QStringLiteral("RecentFiles.CompactColumns"), line::CompactRecentColumns);
  bindSetting(QStringLiteral("Favourites.ListFile"), line::FavouritesList);
  bindSetting(QStringLiteral("Favourites.Left"), line::FavouritesLeft);
  bindSetting(QStringLiteral("Favourites.Top"), line::FavouritesTop);
  bindSetting(QStringLiteral("Favourites.Height"), line::FavouritesHeight);
  bindSetting(QStringLiteral("Favourites.Width"), line::FavouritesWidth);
  bindSetting(QStringLiteral("CopyMove.LastTarget"), line::CopyTargetFolder);
  bindSetting(QStringLiteral("OverwritePrompt.Top"), line::OverwriteTop);
  bindSetting(QStringLiteral("OverwritePrompt.Left"), line::OverwriteLeft);
  bindSetting(QStringLiteral("OverwritePrompt.Width"), line::OverwriteWidth);
  bindSetting(QStringLiteral("OverwritePrompt.Height"), line::OverwriteHeight);
  bindSetting(QStringLiteral("ShowFileErrors"), line::ShowFileErrors);
  bindSetting(QStringLiteral("ConfirmNoSave"), line::ConfirmNoSave);
  bindSetting(QStringLiteral("ControlFont.Use"), line::UseControlFont);
  bindSetting(QStringLiteral("ControlFont.Name"), line::ControlFontName);
  bindSetting(QStringLiteral("ControlFont.Size"), line::ControlFontSize);
  bindSetting(QStringLiteral("ControlFont.Bold"), line::ControlFontBold);
  // The file picker's own lines.
  bindSetting(QStringLiteral("DayFirstDates"), line::FileDateFormat);
  bindSetting(QStringLiteral("TwentyFourHourClock"), line::FileTimeFormat);
  // The name boxes of the rename, duplicate and folder windows, and their
  // shared width.
  bindSetting(kNameBoxFontNameRole, line::NameBoxFontName);
  bindSetting(kNameBoxFontSizeRole, line::NameBoxFontSize);
  bindSetting(kNamePromptWidthRole, line::NameWindowWidth);
  bindSetting(QStringLiteral("NewFolder.Width"), line::NameWindowWidth);
  // The time format window's choice.
  bindSetting(QStringLiteral("TimeFormat"), 4);
  // The viewers' back colour.
  bindSetting(QStringLiteral("PlainWindow.BackColour"), line::ViewerBackColour);
  bindSetting(QStringLiteral("CustomPatternIndex"), line::FilePatternIndex);
  bindSetting(QStringLiteral("FileDialogLastFolder"), line::PickerPath);
  bindSetting(QStringLiteral("FileDialog.Top"), line::PickerTop);
  bindSetting(QStringLiteral("FileDialog.Left"), line::PickerLeft);
  bindSetting(QStringLiteral("FileDialog.Height"), line::PickerHeight);
  bindSetting(QStringLiteral("FileDialog.Width"), line::PickerWidth);
  bindSetting(QStringLiteral("FileListFontName"), line::PickerFontName);
  bindSetting(QStringLiteral("FileListFontSize"), line::PickerFontSize);
  bindSetting(QStringLiteral("FileDialogViewMode"), line::FullListMode);
  bindSetting(QStringLiteral("ShowOfficeFiles"), line::ShowOfficeFiles);
  bindSetting(QStringLiteral("ShowTextFiles"), line::ShowTextFiles);
  bindSetting(QStringLiteral("ShowPdfFiles"), line::ShowPdfFiles);
  bindSetting(QStringLiteral("ShowImageFiles"), line::ShowImageFiles);
  bindSetting(QStringLiteral("ShowHtmlFiles"), line::ShowHtmlFiles);
  bindSetting(QStringLiteral("DefaultFolder"), line::DefaultDirectory);
  bindSetting(QStringLiteral("ShortTermFolder"), line::ShortTermFolder);
  // Alt+B in the picker starts the user's browser.
  bindSetting(QStringLiteral("AltBProgramPath"), line::UserBrowserPath);
  bindSetting(QStringLiteral("TextPaneShown"), line::ShowQuickView);
  bindSetting(QStringLiteral("TextPaneWidthFactor"), line::QuickViewWidthFactor);
  bindSetting(QStringLiteral("FileListCheckBoxes"), line::ListCheckBoxes);
  bindSetting(QStringLiteral("MenuFont.Name"), line::MenuFontName);
  bindSetting(QStringLiteral("MenuFont.Size"), line::MenuFontSize);
  bindSetting(QStringLiteral("MenuFont.Bold"), line::MenuFontBold);
  bindSetting(backuprole::Folder, line::BackupFolder);
  bindSetting(backuprole::Interval, line::BackupMinutes);
  bindSetting(backuprole::AutoDelete, line::AutoDeleteBackups);
  setValue(QStringLiteral("Backup.FilePrefix"), QLatin1String(kBackupPrefix));
  setValue(QStringLiteral("Backup.NumbersText"), QStringLiteral("1,2,3,etc. and have"));
  // The picker's "&Template" list, "VH_PW-CustomTemplates.lst" beside the program.
  setValue(QStringLiteral("CustomTemplateListName"), QStringLiteral("VH_PW"));
  installPagewrightPicker(frame.GLOBAL);
  // The shared windows that insert (the quick undelete) put plain text
  // into the active editor: the source box takes no formatting.
  registerTextReceiver(0, [this] {
    Pagewright &g = frame_.GLOBAL;
    TextControl *editor = g.activeEditor();
    if (!editor) return TextReceiver{};
    DocumentWindowBase *w = g.activeDocument();
    return TextReceiver{editor, [&g] { g.ShowDocumentAltered(); }, editor == w->rtfText};
  });
}

PagewrightHost::~PagewrightHost() {
  setQuickFontChooser({});
  setProgramFileInfoLayout(std::nullopt);
  unregisterTextReceiver(0);
  uninstallPagewrightPicker();
}

QWidget *PagewrightHost::mainWindow() const { return &frame_; }

bool PagewrightHost::openFile(const QString &path) {
  // The hand-over box: a path that names an existing file is opened.
  if (!QFileInfo(path).isFile()) return false;
  frame_.txtCommand_Change(path);
  return true;
}

void PagewrightHost::showFileInformation() {
  ShowFileInformationTexts(value(QStringLiteral("FileInfoTexts")).toStringList(), ActiveModalOr(&frame_));
}

QList<LoadedDocumentInfo> PagewrightHost::loadedDocuments() const {
  QList<LoadedDocumentInfo> out;
  const Pagewright &g = frame_.GLOBAL;
  const DocumentWindowBase *active = frame_.activeDocument();
  for (int s = 1; s < g.DocumentSlots.size(); ++s) {
    const DocumentWindowBase *w = g.DocumentWindows.value(s);
    if (g.DocumentSlots[s].Free != 0 || !w) continue;
    LoadedDocumentInfo d;
    d.slot = s;
    d.path = w->Caption();
    d.altered = g.DocumentSlots[s].Altered != 0;
    d.active = w == active;
    out.append(d);
  }
  return out;
}

void PagewrightHost::showDirectoryLister(const QString &folder) {
  // The program's own picker as the directory lister, in the folder asked for.
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) QDir::setCurrent(folder);
  frame_.GLOBAL.ShowDirectoryLister();
}

void PagewrightHost::showYourProgram() { frame_.GLOBAL.ShowYourProgramWindow(); }

void PagewrightHost::showRecentFilesList() {
  // The picker's "&Recent files": the files taken go back to it, the caret
  // of the last one kept for its opening.
  Pagewright &g = frame_.GLOBAL;
  const int result = g.RunRecentFilesWindow(ActiveModalOr(&frame_));
  DialogResult = result;
  setValue(QStringLiteral("RecentFilePicks"), result == 1 ? g.ChosenRecentFiles : QStringList());
}

void PagewrightHost::showWebsiteList() { frame_.GLOBAL.ShowWebsiteList(ActiveModalOr(&frame_)); }

void PagewrightHost::showOpenWithDialog() {
  // This program's window: five commands, its own width, and the row left
  // at the last closing selected again.
  ShowOpenWithWindow(&frame_, OpenWithEdition::NoTwinUnsetMissing, [](OpenWithOptions &o) {
    o.typeTable = OpenWithTypeTable::HtmlEditor;
    o.editListCommand = false;
    o.toggleCommand = false;
    o.internalViewer = false;
    o.loadCaption = QStringLiteral("&Load with program");
    o.buttonTips = {{QStringLiteral("cmdExit"), QStringLiteral("Close window")},
                    {QStringLiteral("cmdGetList"), QStringLiteral("Get list of programs")},
                    {QStringLiteral("cmdLoadFile"), QStringLiteral("Load file with program")}};
    o.fixedWidthTwips = 10080;
    o.lastRowFirst = true;
    o.fullPathAndCurrentFolder = true;
  });
}

void PagewrightHost::showWallpaper() {
  // The screen takes the work area and lays its picture out once.
  WallpaperOptions o;
  o.showOnce = true;
  frmWallpaper::showModal(ActiveModalOr(&frame_), o);
}

void PagewrightHost::showWordList() {
  if (frame_.GLOBAL.HeldWordListForHost) frame_.GLOBAL.HeldWordListForHost();
  else Host::showWordList();
}

void PagewrightHost::showWindowSizeChooser() { ShowScreenSizeChooser(ScreenSizeChooserForm{}, &frame_); }

void PagewrightHost::showTextWindow() { ViewTextWindowFile(frame_.GLOBAL); }

void PagewrightHost::showClock() { frmShowTimer::showModal(ActiveModalOr(&frame_)); }

}  // namespace vh::pagewright
