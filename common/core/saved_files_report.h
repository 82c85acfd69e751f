#pragma once
// frmSavedAlteredFiles: the report after "Save all" of a multi-document
// editor: the texts that were saved and those that were not altered, each
// with its folder, and apart from both the altered texts whose save failed,
// with the reason where it is known.  From it the user copies the names or
// opens a folder.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QAction;
class QMenuBar;
class QTreeWidget;

namespace vh {

// The report lists the save-all routine fills, index for index.
struct SavedFilesReport {
  QStringList savedNames, savedFolders;
  QStringList unalteredNames, unalteredFolders;
  // Altered texts whose save failed; a reason may be empty (not known).
  QStringList failedNames, failedFolders, failedReasons;
};

// What "Clip &names" puts on the clipboard: each list under its heading,
// one line per file (its folder, a separator and its name); failed saves
// follow under a heading of their own, each with its reason, when there
// are any.
QString savedFilesClipText(const SavedFilesReport &report);

class frmSavedAlteredFiles : public QDialog, public ModalDriver<frmSavedAlteredFiles> {
 public:
  explicit frmSavedAlteredFiles(const SavedFilesReport &report, QWidget *parent = nullptr);
  static void showModal(const SavedFilesReport &report, QWidget *parent = nullptr);

  QTreeWidget *ListView1, *ListView2;
  // The failed saves; shown only when there are any.
  QTreeWidget *lstNotSaved;
  QMenuBar *menu;
  QAction *mnuExit, *mnuClip, *mnuExplorer;

  void mnuClip_Click();
  void mnuExplorer_Click();

 protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  SavedFilesReport report_;
};

}  // namespace vh
