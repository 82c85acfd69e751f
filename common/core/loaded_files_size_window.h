#pragma once
// frmLoadedFilesWinPosition, "Size of file window": the size of the
// loaded-files panel, 10 % to 50 % of the main window, kept in the setting
// of role "LoadedFiles.SizeStep" (0..7).  The caller arranges the panel
// again afterwards.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPushButton;

namespace vh {

class frmLoadedFilesWinPosition : public QDialog, public ModalDriver<frmLoadedFilesWinPosition> {
 public:
  explicit frmLoadedFilesWinPosition(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QListWidget *lstValues;
  QPushButton *cmdPresetSize;
  void PresetSize();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vh
