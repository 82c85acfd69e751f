// Main-window commands of the menus that are no more than a step: the text
// editor of the settings, the screen modes, the tool bars, the start-up
// choice.

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QTableView>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/format_dialogs/help_editor_window.h"
#include "common/format_dialogs/tree_help_window.h"
#include "file_manager/core/file_dispatch.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "file_manager/core/startup_options_window.h"
#include "file_manager/main_window/drive_tree.h"
#include "file_manager/main_window/file_listing.h"
#include "file_manager/main_window/quick_view.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/main_window/tool_button_lines.h"

namespace vh::shelver {

void frmFileManager::RunSettingsTextEditor(const QString &file) {
  const QString program = settings.text(line::TextEditor).trimmed();
  if (program.isEmpty()) {
    RunTextEditor(file);
    return;
  }
  // The program the line names wherever the list shows a folder: never
  // a namesake in that folder.
  const QString found = userProgramPath(program);
  if (found.isEmpty()) {
    ShowCannotLocate(program);
    return;
  }
  startProgramOrTell({found, file.isEmpty() ? QStringList() : QStringList{file}, {}});
}

void frmFileManager::mnuView_ToggleScreen_Click() {
  const QStringList selected = selectedNames();
  const int before = ScreenMode;
  // The split the user left is the one the split mode comes back to.
  if (before == 0) splitTreeSizes_ = splitter->sizes();
  ScreenMode = (ScreenMode + 1) % 3;
  ApplyScreenMode();
  if (ScreenMode == 2) {
    txtFullPath->setText(CurrentFolder);
    treeAllDrives->setFocus();
    return;
  }
  if (ScreenMode == 0 && !splitTreeSizes_.isEmpty()) splitter->setSizes(splitTreeSizes_);
  // The list is wider alone than beside the tree: its columns take the
  // width it has now.
  if (QLayout *l = centralWidget()->layout()) l->activate();
  FitColumnsToList();
  // The list shows the folder as it is now.
  RereadDir();
  dirListView->clearSelection();
  selectNames(selected);
  dirListView->setFocus();
}

void frmFileManager::ApplyScreenMode() {
  treeAllDrives->setVisible(ScreenMode != 1);
  dirListView->setVisible(ScreenMode != 2);
  QuickViewFrame->setVisible(QuickViewShown == 1 && ScreenMode != 2);
  SetTextControlCoordinates();
}

void frmFileManager::ToggleToolBars() {
  // The path and pattern boxes go with the bar: the keys stay with the tree
  // or the list, whichever had the focus last (asked before the hidden box
  // hands its focus on).
  QWidget *back = FocusInTree == 1 ? static_cast<QWidget *>(treeAllDrives) : dirListView;
  const bool show = !filToolbar1->isVisible();
  filToolbar1->setVisible(show);
  typeToolbar1->setVisible(show);
  settings.set(line::ToolBar, show ? 1 : 0);
  settings.set(line::FileTypeBar, show ? 1 : 0);
  if (!back->isVisible()) back = back == dirListView ? static_cast<QWidget *>(treeAllDrives) : dirListView;
  back->setFocus();
}

void frmFileManager::ArrangeToolButtons(int change) {
  int step = int(settings.number(line::ButtonSize));
  if (step < 0 || step > 4) step = 0;
  if (change == 1) step = (step + 1) % 5;
  settings.set(line::ButtonSize, step);
  const int extra = 80 * step;
  for (qsizetype i = 0; i < rowButtons_.size(); ++i) {
    const QSize base = rowButtonBase_.value(i);
    rowButtons_[i]->setMinimumSize(base.width() + twipsToPixels(extra), base.height() + twipsToPixels(extra / 2));
  }
  placeFirstRowButtons();
  // A window that has to grow for the larger buttons stays on its screen,
  // also one still to be shown at its saved place.  Its layouts take the
  // new sizes now, and the place is worked out from the size it grows to: a
  // platform may report the new size only later.
  if (screen() && !isMaximized() && !isFullScreen()) {
    for (QWidget *w : {filToolbar1, centralWidget(), static_cast<QWidget *>(this)}) {
      if (!w || !w->layout()) continue;
      w->layout()->invalidate();
      w->layout()->activate();
      w->updateGeometry();
    }
    const QRect inner = geometry(), frame = frameGeometry();
    const QMargins border(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                          frame.bottom() - inner.bottom());
    const QRect area = screen()->availableGeometry().marginsRemoved(border);
    QRect place(inner.topLeft(), inner.size().expandedTo(minimumSizeHint()));
    place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() + 1 - place.width())));
    place.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() + 1 - place.height())));
    if (place != inner) setGeometry(place);
  }
  dirListView->setFocus();
}

void frmFileManager::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  placeFirstRowButtons();
}

void frmFileManager::placeFirstRowButtons() {
  if (!firstRowGrid_ || firstRowCount_ <= 0) return;
  const QScreen *on = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!on) return;
  // The room the row has: what the screen leaves it, its width less the
  // window's frame (a desktop's least where the frame is not known yet) and
  // the margins round the bar, or the window's own width where that is more.
  const int frame = std::max(frameGeometry().width() - geometry().width(), twipsToPixels(kMainWindowMargin));
  int margins = 0;
  for (const QWidget *w : {centralWidget(), filToolbar1})
    if (const QLayout *l = w ? w->layout() : nullptr) margins += l->contentsMargins().left() + l->contentsMargins().right();
  const int room = std::max(on->availableGeometry().width() - frame, width()) - margins;
  QList<int> widths;
  for (int i = 0; i < firstRowCount_ && i < rowButtons_.size(); ++i) {
    const QPushButton *b = rowButtons_[i];
    widths << (b->minimumWidth() > 0 ? b->minimumWidth() : b->minimumSizeHint().width());
  }
  const int columns = toolButtonColumnsToFit(widths, firstRowGrid_->horizontalSpacing(), room, (firstRowCount_ + 1) / 2);
  for (int i = 0; i < widths.size(); ++i) {
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    const int index = firstRowGrid_->indexOf(rowButtons_[i]);
    if (index >= 0) firstRowGrid_->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    if (index >= 0 && row == i / columns && column == i % columns) continue;
    firstRowGrid_->removeWidget(rowButtons_[i]);
    firstRowGrid_->addWidget(rowButtons_[i], i / columns, i % columns);
  }
}

void frmFileManager::ShowFavouriteLocations(bool holdFolder) {
  if (!treeAllDrives->isVisible()) {
    msgBox(QStringLiteral("Option only available when all drives are visible."), mb::OkOnly | mb::Exclamation);
    return;
  }
  Host &h = Host::current();
  h.TargetFolder.clear();
  FavouritesOptions options;
  options.pathBox = txtFullPath->text();
  options.addPathBoxAtOpen = holdFolder;
  // A listed file opens as the main list opens it, by the program's own
  // dispatcher.
  options.openFile = [this](const QString &file) {
    ops.FileOpName = file;
    ops.FileOpFolder = QFileInfo(file).absolutePath();
    LoadFileByType(0, 0, 0);
  };
  frmFavouriteLocations::showModal(options, this);
  QString chosen = h.TargetFolder;
  h.TargetFolder.clear();
  if (chosen.isEmpty() || !QFileInfo(chosen).isDir()) return;
  GoToFolder(chosen);
  QApplication::processEvents();
  dirListView->setFocus();
}

void frmFileManager::NoteFolderVisited(const QString &folder) {
  if (!folder.isEmpty() && !TodaysFolders.contains(folder)) TodaysFolders.append(folder);
}

void frmFileManager::ShowFoldersVisited(int noteFirst) {
  if (noteFirst == 1) NoteFolderVisited(txtFullPath->text());
  TodaysFoldersOptions options;
  options.visited = TodaysFolders;
  options.pathBox = txtFullPath->text();
  options.fileManagerForm = true;
  QString chosen;
  const int result = ChooseTodaysFolder(options, this, chosen);
  if (result == 99) {
    ShowFavouriteLocations();
    return;
  }
  if (result == 1 && !chosen.isEmpty()) GoToFolder(chosen);
}

void frmFileManager::ShowCurrentFiles() {
  const CurrentFilesAnswer answer = askShelverCurrentFiles(this);
  const QString &chosen = answer.file;
  QString gotoFolder = answer.gotoFolder;
  // "&Goto directory": the tree goes there (a folder kept in its other
  // drive form is found; one not there is said so).
  if (!gotoFolder.isEmpty() && treeAllDrives->isVisible()) {
    GoToFolder(gotoFolder);
    return;
  }
  if (chosen.isEmpty()) return;
  if (!QFileInfo(chosen).isFile()) {
    ShowCannotLocate(chosen);
    return;
  }
  const QFileInfo info(chosen);
  ops.FileOpName = info.fileName();
  ops.FileOpFolder = info.absolutePath();
  LoadFileByType(1, 0, 2);
}

void frmFileManager::ShowUnicodeFiles() {
  const QString edit = frmUnicodeFiles::showModalForEdit(txtFullPath->text(), this);
  // The window's text window may have renamed or saved a file.
  RereadDir();
  const QFileInfo info(edit);
  if (edit.isEmpty() || !info.isFile()) return;
  ops.FileOpName = info.fileName();
  ops.FileOpFolder = info.absolutePath();
  LoadFileByType(1, 0, 2);
}

void frmFileManager::ShowHelpText(bool beside) {
  const QString help = settings.text(line::HelpFile);
  if (!QFileInfo(help).isFile()) {
    ShowCannotLocate(help);
    return;
  }
  // The help window edits and saves its text; the file it last showed is
  // the next one it opens.
  Host::current().keepValue(QStringLiteral("HelpFile"), help);
  if (!beside) {
    help_editor::frmTreeHelp::showModal(this);
    return;
  }
  // The menu's help stays open beside the window; one at a time.
  if (helpBeside_) {
    helpBeside_->raise();
    helpBeside_->activateWindow();
    return;
  }
  helpBeside_ = new help_editor::frmTreeHelp(this);
  helpBeside_->setAttribute(Qt::WA_DeleteOnClose);
  helpBeside_->setModal(false);
  helpBeside_->show();
}

void frmFileManager::HelpKey(bool alt) {
  // Alt+F1, or F1 alone where "F1=Topical notes, not Help" is ticked.
  if (alt || settings.number(line::F1TopicalNotes) == 1)
    Host::current().showTopicalNotes();
  else
    ShowHelpText();
}

void frmFileManager::ShowStartupOptions() { frmStartupOptions::showModal(settings, this); }

}  // namespace vh::shelver
