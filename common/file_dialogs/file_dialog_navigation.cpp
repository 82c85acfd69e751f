// The file dialog's quick ways to a folder: the folders visited in this
// opening and the user's working folders, the short-term folder, the
// documents, downloads and desktop folders, the favourite locations, and
// the command bar at the left edge that runs the most used of them.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTreeView>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/file_dialog_layout.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/file_dialogs/todays_folders.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"

namespace vh {

QList<FileDialogBarRow> frmMyGetFile::suiteCommandBar() {
  auto focusList = [](frmMyGetFile &d) { d.ListView1->setFocus(); };
  return {
      {QStringLiteral("Preview files"), [](frmMyGetFile &d) { d.runCommand(FdCommand::Preview); }},
      {QStringLiteral("Show text pane"), [](frmMyGetFile &d) { d.ToggleTextPane(); }},
      {QStringLiteral("Recent file list"), [](frmMyGetFile &d) { d.RecentFiles(); }},
      {QStringLiteral("Short term folder"), [](frmMyGetFile &d) { d.SetShortTermFolder(); }},
      {QStringLiteral("Goto this folder"), [](frmMyGetFile &d) { d.GotoShortTermFolder(); }},
      {QStringLiteral("Favourite Locations"),
       [focusList](frmMyGetFile &d) {
         d.ShowFavouriteLocations();
         focusList(d);
       }},
      {QStringLiteral("Visited folders"),
       [focusList](frmMyGetFile &d) {
         d.ShowTodaysFolders(0);
         focusList(d);
       }},
      {QStringLiteral("My Documents"),
       [focusList](frmMyGetFile &d) {
         d.GotoDocumentsFolder();
         focusList(d);
       }},
      {QStringLiteral("Downloads folder"),
       [focusList](frmMyGetFile &d) {
         d.GotoDesktopOrDownloads(1);
         focusList(d);
       }},
      {QStringLiteral("Desktop folder"),
       [focusList](frmMyGetFile &d) {
         d.GotoDesktopOrDownloads(0);
         focusList(d);
       }},
      {QStringLiteral("Find Text"),
       [](frmMyGetFile &d) {
         RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Seeker")), d.txtFullPath->text(), QStringLiteral("IsDir"));
       }},
      {QStringLiteral("Find Files"),
       [](frmMyGetFile &d) {
         RunSuiteProgram(suiteProgramPath(QStringLiteral("VH_Hunter")), d.txtFullPath->text(), QStringLiteral("IsDir"));
       }},
      {QStringLiteral("Windows Explorer"), [](frmMyGetFile &d) { ExploreFolder(d.txtFullPath->text(), &d); }},
      {QStringLiteral("Show Desktop"), [](frmMyGetFile &) { ToggleDesktop(); }},
      {QStringLiteral("Exit this level"), [](frmMyGetFile &d) { d.Cancel(); }},
  };
}

void frmMyGetFile::setUpListBar() {
  static const QStyle::StandardPixmap pictures[] = {
      QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogListView,
      QStyle::SP_DirLinkIcon,            QStyle::SP_DirOpenIcon,            QStyle::SP_DialogYesButton,
      QStyle::SP_BrowserReload,          QStyle::SP_DirHomeIcon,            QStyle::SP_ArrowDown,
      QStyle::SP_DesktopIcon,            QStyle::SP_FileDialogInfoView,     QStyle::SP_FileIcon,
      QStyle::SP_ComputerIcon,           QStyle::SP_TitleBarMinButton,      QStyle::SP_DialogCloseButton};
  iGridListBar->clear();
  iGridListBar->setFont(fd::listBarFont(iGridListBar->font()));
  const FileDialogForm *form = fileDialogForm();
  const bool suiteLook = !form || form->suiteBarLook;
  for (int i = 0; i < barRows_.size(); ++i) {
    auto *row = new QListWidgetItem(barRows_.at(i).text, iGridListBar);
    // A program's own rows keep the plain look they had.
    if (suiteLook) {
      row->setIcon(style()->standardIcon(pictures[i % int(std::size(pictures))]));
      row->setSizeHint(QSize(0, 64));
      row->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
  }
  if (suiteLook) {
    iGridListBar->setIconSize(QSize(32, 32));
    iGridListBar->setMouseTracking(true);
    iGridListBar->setWordWrap(true);
    // Entering a cell lights it with black text; leaving gives the bar's
    // colours back.
    const long colour = fd::intSetting("ColourListBar") == 1 ? long(fd::intSetting("ButtonBackColour", kCommandBarColour))
                                                             : kCommandBarColour;
    // The lit cell is the Windows value &HF7FFFF (blue in the high byte).
    constexpr long kLitCellColour = 0xF7FFFF;
    iGridListBar->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: white; }"
                                               "QListWidget::item:hover { background: %2; color: black; }")
                                    .arg(colourFromValue(colour).name(), colourFromValue(kLitCellColour).name()));
    const QString hand = QDir(programFolder()).filePath(QStringLiteral("HandOpen.ico"));
    iGridListBar->viewport()->setCursor(QFileInfo(hand).isFile() ? QCursor(QPixmap(hand)) : QCursor(Qt::PointingHandCursor));
    connect(iGridListBar, &QListWidget::itemEntered, this, [](QListWidgetItem *item) {
      // The two short-term rows name the short-term folder.
      const bool shortTerm = item->text() == QLatin1String("Short term folder") ||
                             item->text() == QLatin1String("Goto this folder");
      item->setToolTip(shortTerm ? fd::textSetting("ShortTermFolder") : QString());
    });
    // A program's bar runs a row on a double click (connected once, with
    // the window).
    if (!form)
      connect(iGridListBar, &QListWidget::itemClicked, this,
              [this](QListWidgetItem *item) { RunListBarCommand(iGridListBar->row(item)); });
  }
  iGridListBar->setCurrentRow(0);
}

void frmMyGetFile::GoToChosenFolder(const QString &folder) {
  if (listing_) return;
  GoToFolder(folder);
  SetTreePath(folder_);
}

void frmMyGetFile::ShowTodaysFolders(int addFlag) {
  if (listing_) return;
  Host &h = Host::current();
  if (addFlag == 1) rememberVisited(txtFullPath->text());
  TodaysFoldersOptions options;
  options.visited = visitedFolders();
  options.pathBox = txtFullPath->text();
  QString chosen;
  const int result = ChooseTodaysFolder(options, this, chosen);
  if (result == 99) {
    ShowFavouriteLocations();
    return;
  }
  if (result != 1 || chosen.isEmpty()) return;
  const QString native = nativeListPath(chosen);
  if (!QFileInfo(native).isDir()) return;
  if (!TakeFavouriteFolder(native)) return;
  GoToChosenFolder(h.value(QStringLiteral("ChosenFavouriteFolder")).toString());
}

void frmMyGetFile::AddToTodaysFolders() { rememberVisited(txtFullPath->text()); }

void frmMyGetFile::SetShortTermFolder() {
  fd::setSetting("ShortTermFolder", txtFullPath->text());
  msgBox(joinLines({QStringLiteral("Short term folder set to:"), QString(), txtFullPath->text()}),
         mb::OkOnly | mb::Information);
}

void frmMyGetFile::GotoShortTermFolder() {
  const QString folder = fd::textSetting("ShortTermFolder");
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
    // Read again even where it is the folder listed: the user goes there
    // for what it holds now.
    lastListedPath_.clear();
    GoToChosenFolder(folder);
    return;
  }
  msgBox(joinLines({QStringLiteral("Cannot change to: "), QString(), folder, QString(),
                    QStringLiteral("Goto Folder menu to set folder.")}),
         mb::OkOnly | mb::Exclamation);
}

void frmMyGetFile::GotoDocumentsFolder() {
  const QString folder = userFolder(UserFolder::Documents);
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
    GoToChosenFolder(folder);
    return;
  }
  msgBox(cannotChangeToText(folder), mb::OkOnly | mb::Critical);
}

void frmMyGetFile::GotoDesktopOrDownloads(int flag) {
  // The desktop's own folders, wherever the user keeps them, rather than
  // names guessed beside the documents folder.
  const QString folder = userFolder(flag == 1 ? UserFolder::Downloads : UserFolder::Desktop);
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
    GoToChosenFolder(folder);
    return;
  }
  msgBox(cannotChangeToText(folder), mb::OkOnly | mb::Critical);
}

void frmMyGetFile::ShowFavouriteLocations() {
  if (listing_) return;
  Host &h = Host::current();
  h.TargetFolder.clear();
  FavouritesOptions options;
  options.pathBox = txtFullPath->text();
  options.dialog = this;
  if (const FileDialogForm *form = fileDialogForm(); form && form->favourites) form->favourites(options);
  frmFavouriteLocations::showModal(options, this);
  if (!h.TargetFolder.isEmpty()) GoToChosenFolder(h.TargetFolder);
}

}  // namespace vh
