#include "text_tool/frame/workbench_host.h"

#include "text_tool/frame/workbench_chooser.h"

#include <QDir>

#include <QFileInfo>

#include "common/core/backup_window.h"
#include "common/core/control_helpers.h"
#include "common/core/load_list_window.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/wallpaper_window.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

WorkbenchHost::WorkbenchHost(frmMDIParent &frame) : frame_(frame) {
  setSettingsStore(&frame.GLOBAL.settings.lines());
  setMainWindow(&frame);
  bindSetting(QStringLiteral("LoadList.Left"), line::LoadListLeft);
  bindSetting(QStringLiteral("LoadList.Top"), line::LoadListTop);
  bindSetting(QStringLiteral("LoadList.Width"), line::LoadListWidth);
  bindSetting(QStringLiteral("LoadList.Height"), line::LoadListHeight);
  bindSetting(QStringLiteral("LoadList.Long"), line::LoadListLong);
  bindSetting(QStringLiteral("FileDialogLastFolder"), line::FileDialogFolder);
  bindSetting(QStringLiteral("FileDialog.Top"), line::FileDialogTop);
  bindSetting(QStringLiteral("FileDialog.Left"), line::FileDialogLeft);
  bindSetting(QStringLiteral("FileDialog.Height"), line::FileDialogHeight);
  bindSetting(QStringLiteral("FileDialog.Width"), line::FileDialogWidth);
  bindSetting(QStringLiteral("FileListFontName"), line::FileDialogFontName);
  bindSetting(QStringLiteral("FileListFontSize"), line::FileDialogFontSize);
  bindSetting(QStringLiteral("FileDialogSplitterLeft"), line::FileDialogSplitter);
  bindSetting(QStringLiteral("FileDialogViewMode"), line::FullListScreen);
  bindSetting(QStringLiteral("SimpleFileList"), line::SimpleFileList);
  bindSetting(QStringLiteral("DayFirstDates"), line::DayFirstDates);
  bindSetting(QStringLiteral("TwentyFourHourClock"), line::TwentyFourHourTimes);
  bindSetting(QStringLiteral("CustomPatternIndex"), line::SavedPatternIndex);
  bindSetting(QStringLiteral("DefaultFolder"), line::DefaultDirectory);
  bindSetting(QStringLiteral("ButtonSizeStep"), line::ToolbarButtonSize);
  bindSetting(QStringLiteral("ShowOfficeFiles"), line::ShowOfficeFiles);
  bindSetting(QStringLiteral("ShowTextFiles"), line::ShowTextFiles);
  bindSetting(QStringLiteral("ShowPdfFiles"), line::ShowPdfFiles);
  bindSetting(QStringLiteral("ShowImageFiles"), line::ShowImageFiles);
  bindSetting(QStringLiteral("IndividualFileIcons"), line::IndividualIcons);
  bindSetting(QStringLiteral("CheckUnicodeNames"), line::CheckUnicodeNames);
  bindSetting(QStringLiteral("FileListCheckBoxes"), line::ListCheckBoxes);
  bindSetting(QStringLiteral("ShowHtmlFiles"), line::ShowHtmlFiles);
  bindSetting(QStringLiteral("MacroFile"), line::MacroFile);
  bindSetting(QStringLiteral("TopicalList.Path"), line::TopicalListFile);
  bindSetting(QStringLiteral("TopicalList.GridColour"), line::TopicalListColour);
  bindSetting(QStringLiteral("TopicalList.Preview"), line::TopicalPreview);
  bindSetting(QStringLiteral("TopicalList.NoteForeColour"), line::ColourWindowFore);
  bindSetting(QStringLiteral("TopicalList.NoteBackColour"), line::ColourWindowBack);
  bindSetting(QStringLiteral("BrowserProgram"), line::BrowserFromWebList);
  bindSetting(QStringLiteral("WindowSize.Step"), line::WindowSizeChoice);
  bindSetting(QStringLiteral("Wallpaper.File"), line::WallpaperFile);
  bindSetting(QStringLiteral("Wallpaper.Stretch"), line::WallpaperStretch);
  bindSetting(QStringLiteral("Wallpaper.Password"), line::ReturnPassword);
  bindSetting(QStringLiteral("AutoSaveMacro"), line::AutoSaveMacro);
  installChooserForm();
  bindSetting(backuprole::Folder, line::BackupFolder);
  bindSetting(backuprole::Interval, line::BackupInterval);
  bindSetting(backuprole::AutoDelete, line::DeleteBackupsAtExit);
  bindSetting(QStringLiteral("ConfirmNoSave"), line::ConfirmNoSave);
  bindSetting(QStringLiteral("ControlFont.Use"), line::UseControlFont);
  bindSetting(QStringLiteral("ControlFont.Name"), line::ControlFontName);
  bindSetting(QStringLiteral("ControlFont.Size"), line::ControlFontSize);
  bindSetting(QStringLiteral("ControlFont.Bold"), line::ControlFontBold);
  bindSetting(QStringLiteral("MenuFont.Name"), line::MenuFontName);
  bindSetting(QStringLiteral("MenuFont.Size"), line::MenuFontSize);
  bindSetting(QStringLiteral("MenuFont.Bold"), line::MenuFontBold);
  setValue(QStringLiteral("Backup.FilePrefix"), QString::fromLatin1(kBackupPrefix));
  // The backup window's folder button asks through the program's file
  // dialog, or the system's when the settings ask for that.
  setBackupFolderPicker([this](QWidget *) {
    Workbench &g = frame_.GLOBAL;
    g.DialogKind = dialogkind::BackupFolder;
    g.FilePattern = QStringLiteral("*.*");
    g.DialogTitle = QStringLiteral("Set folder for backup files");
    g.ChooseFiles(1);
    g.DialogKind = dialogkind::Texts;
    return DialogResult == 1 ? ChosenFolder : QString();
  });
  setLoadListPreview([this](int slot) -> QString {
    const DocumentWindow *w = frame_.GLOBAL.windowOfSlot(slot);
    if (!w) return QString();
    // The start of the text is enough to recognise it.
    return QStringLiteral("<pre>") + w->rtfRichTextBox1->text().left(4000).toHtmlEscaped() + QStringLiteral("</pre>");
  });
}

WorkbenchHost::~WorkbenchHost() {
  uninstallChooserForm();
  setBackupFolderPicker(nullptr);
  setLoadListPreview(nullptr);
}

QWidget *WorkbenchHost::mainWindow() const { return &frame_; }

void WorkbenchHost::showDirectoryLister(const QString &folder) {
  frame_.GLOBAL.ShowDirectoryLister(0, folder.isEmpty() ? QDir::currentPath() : folder);
}

bool WorkbenchHost::openFile(const QString &path) {
  // The hand-over box: a path that names an existing file is opened.
  if (!QFileInfo(path).isFile()) return false;
  frame_.GLOBAL.FileToOpen = QFileInfo(path).absoluteFilePath();
  frame_.GLOBAL.LoadTextFiles(0);
  return true;
}

void WorkbenchHost::showOptionUnavailable() { ShowOptionUnavailable(); }

void WorkbenchHost::showNotEnoughSpace() { ShowNotEnoughSpace(); }

void WorkbenchHost::showTextWindow() { frm_RTF_HTM::showModal(&frame_); }

void WorkbenchHost::showClock() { frmShowTimer::showModal(ActiveModalOr(&frame_)); }

void WorkbenchHost::showWallpaper() { frmWallpaper::showModal(ActiveModalOr(&frame_)); }

void WorkbenchHost::showWindowSizeChooser() {
  ScreenSizeChooserForm form;
  form.percents = {30, 40, 50, 60, 70, 80, 90, 95};
  ShowScreenSizeChooser(form, &frame_);
}

QString WorkbenchHost::activeDocumentFolder() const {
  const DocumentWindow *w = frame_.GLOBAL.activeDocument();
  return w ? folderOf(w->Caption()) : QString();
}

}  // namespace vh::workbench
