// frmHunter: the QuickView pane right of "Files found".  It shows the
// current row's file, follows the list's clicks and movement keys, asks
// before an edited text is left, and keeps its place, width, view mode and
// search text in the settings.

#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/quick_view/quick_view_box.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_main_window.h"

namespace vh::hunter {

void frmHunter::ShowCurrentTextFile() {
  if (loading_ == 1) return;
  QuickViewBox &pane = *QuickViewFrame;
  if (settings_.flag(line::QuickViewShown) && found_->rowCount() > 0) {
    const QModelIndex current = ListView1->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    if (row >= 0 && !found_->text(row, 0).isEmpty() && !found_->isRemoved(row)) {
      const QString path = found_->fullPath(row);
      // The edited file itself stays as it is, edits and all.
      if (paneTextEdited() && path == pane.boxFile) {
        ListView1->setFocus();
        return;
      }
      // An edited text is saved (and stays shown) or given up first.
      if (pane.showsFileText() && pane.savedAsBeforeMovingOn()) {
        ListView1->setFocus();
        return;
      }
      pane.viewMode = int(settings_.number(line::QuickViewMode)) == 2 ? 2 : 0;
      pane.showFile(path);
    }
  }
  QCoreApplication::processEvents();
  ListView1->setFocus();
}

void frmHunter::mnuQuickView_Click() {
  QuickViewBox &pane = *QuickViewFrame;
  if (settings_.flag(line::QuickViewShown)) {
    if (pane.showsFileText() && pane.savedAsBeforeMovingOn()) return;
    settings_.set(line::QuickViewShown, 0);
    Form_Resize();
    return;
  }
  settings_.set(line::QuickViewShown, 1);
  Form_Resize();
  ShowCurrentTextFile();
}

void frmHunter::StepPaneWidth(int digit) {
  if (!settings_.flag(line::QuickViewShown)) return;
  settings_.set(line::QuickViewWidth, nextQuickViewStep(int(settings_.number(line::QuickViewWidth)), digit));
  Form_Resize();
}

bool frmHunter::quickViewActive() const { return settings_.flag(line::QuickViewShown); }

bool frmHunter::paneTextEdited() const { return QuickViewFrame->changed() && QuickViewFrame->showsFileText(); }

}  // namespace vh::hunter
