#include "database_editor/vault_host.h"

#include <QFileInfo>

#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/database_windows/export_dialogs.h"
#include "common/core/rename_window.h"
#include "common/text_windows/text_windows_host.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/wallpaper_window.h"
#include "database_editor/program_starts.h"
#include "database_editor/table_window.h"
#include "database_editor/contents_search.h"
#include "database_editor/vault_file_dialog.h"
#include "database_editor/vault_frame.h"
#include "database_editor/vault_messages.h"

namespace vh::vault {

VaultHost::VaultHost(VaultFrame &frame) : frame_(frame) {
  installSharedTextWindows(*this);
  setSettingsStore(&frame.settings.lines());
  setMainWindow(&frame);
  bindSetting(wallpaperrole::File, line::WallpaperFile);
  bindSetting(wallpaperrole::Stretch, line::WallpaperStretch);
  bindSetting(wallpaperrole::Password, line::ReturnPassword);
  bindSetting(QStringLiteral("LoadList.Long"), line::LoadListLong);
  bindSetting(QStringLiteral("LoadList.Left"), line::LoadListLeft);
  bindSetting(QStringLiteral("LoadList.Top"), line::LoadListTop);
  bindSetting(QStringLiteral("LoadList.Height"), line::LoadListHeight);
  bindSetting(QStringLiteral("LoadList.Width"), line::LoadListWidth);
  bindSetting(QStringLiteral("WindowSize.Step"), line::WindowSizeStep);
  bindSetting(QStringLiteral("LoadedFiles.SizeStep"), line::PanelSizeStep);
  bindSetting(QStringLiteral("LoadedFiles.Shown"), line::PanelShown);
  bindSetting(QStringLiteral("LoadedFiles.Position"), line::PanelDockSide);
  bindSetting(QStringLiteral("LoadedFiles.Colour"), line::PanelBackColour);
  bindSetting(QStringLiteral("LoadedFiles.FontName"), line::PanelFontName);
  bindSetting(QStringLiteral("LoadedFiles.FontSize"), line::PanelFontSize);
  bindSetting(QStringLiteral("LoadedFiles.FontStyle"), line::PanelFontStyle);
  bindSetting(QStringLiteral("LoadedFiles.Column1"), line::PanelColumnNo);
  bindSetting(QStringLiteral("LoadedFiles.Column2"), line::PanelColumnFile);
  bindSetting(QStringLiteral("LoadedFiles.Column3"), line::PanelColumnPath);
  bindSetting(QStringLiteral("FileDialogLastFolder"), line::FileDialogFolder);
  bindSetting(QStringLiteral("FileDialog.Top"), line::FileDialogTop);
  bindSetting(QStringLiteral("FileDialog.Left"), line::FileDialogLeft);
  bindSetting(QStringLiteral("FileDialog.Height"), line::FileDialogHeight);
  bindSetting(QStringLiteral("FileDialog.Width"), line::FileDialogWidth);
  // The new-folder, rename-folder, rename-file and duplicate windows share one width.
  bindSetting(kNamePromptWidthRole, line::NameWindowWidth);
  setValue(kRenameShortNameRole, true);
  bindSetting(QStringLiteral("FileListFontName"), line::FileDialogFontName);
  bindSetting(QStringLiteral("FileListFontSize"), line::FileDialogFontSize);
  bindSetting(QStringLiteral("FileDialogSplitterLeft"), line::FileDialogSplitter);
  bindSetting(QStringLiteral("FileDialogViewMode"), line::FileDialogFullView);
  bindSetting(QStringLiteral("ShowFileErrors"), line::ShowFileErrors);
  bindSetting(QStringLiteral("HelpColour"), line::HelpColour);
  bindSetting(QStringLiteral("MenuFont.Name"), line::MenuFontName);
  bindSetting(QStringLiteral("MenuFont.Size"), line::MenuFontSize);
  bindSetting(QStringLiteral("MenuFont.Bold"), line::MenuFontBold);
  setValue(QStringLiteral("NativeExtensions"), QStringLiteral("dbf;mdb;accdb"));
  installVaultFileDialog(&frame_.settings, &frame_.RecordTextValuesOnly);
  setOpenTableCheck([this](const QString &path) { return frame_.holdsTableFile(path); });
  setHeldTables([this](const QString &path) { return frame_.heldTable(path); });
  // The export settings' "&Help" is the program's help text.
  frmCommandLine::setPreparer([](frmCommandLine &w) {
    QObject::disconnect(w.cmdHelp, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(w.cmdHelp, &QPushButton::clicked, &w, [&w] { ShowHelpText(&w); });
  });
}

VaultHost::~VaultHost() {
  setHeldTables(nullptr);
  frmCommandLine::setPreparer(nullptr);
  removeVaultFileDialog();
}

QWidget *VaultHost::mainWindow() const { return &frame_; }

bool VaultHost::openFile(const QString &path) {
  if (!QFileInfo(path).isFile()) return false;
  TableWindow *t = frame_.OpenTable(path);
  if (t && frame_.settings.number(line::UseColumnWidthsFile) == 1) {
    frame_.ColumnWidthsState = 0;
    frame_.ApplyColumnWidthsFile();
  }
  return t != nullptr;
}

void VaultHost::showOptionUnavailable() { ShowOptionNotAvailable(); }

void VaultHost::showNotEnoughSpace() { ShowNoSpaceToMove(); }

void VaultHost::showWallpaper() { frame_.ShowWallpaper(); }

void VaultHost::showClock() { frmShowTimer::showModal(&frame_); }

void VaultHost::showYourProgram() { RunYourProgram(frame_.settings, ActiveModalOr(&frame_)); }

void VaultHost::showDirectoryLister(const QString &folder) { frame_.ShowDirectoryLister(folder); }

void VaultHost::runSmallExplorer(const QString &) { RunSmallExplorer(); }

QList<LoadedDocumentInfo> VaultHost::loadedDocuments() const { return frame_.loadedDocuments(); }

QString VaultHost::activeDocumentFolder() const {
  const TableWindow *t = frame_.activeTable();
  return t ? t->TableFolder : QString();
}

}  // namespace vh::vault
