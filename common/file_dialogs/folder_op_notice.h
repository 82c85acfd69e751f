#pragma once
// The notice after a folder operation ("Folder operation"): it names the
// source folder and, where there is one, the target, and offers the
// source in the file manager and the recycle bin.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace vh {

class frmFolderOpNotify : public QDialog, public ModalDriver<frmFolderOpNotify> {
 public:
  // An empty target: the notice of a delete (">  DELETE  <", no target).
  frmFolderOpNotify(const QString &caption, const QString &source, const QString &target, const QString &explorerFolder,
                    QWidget *parent = nullptr);
  static void showModal(const QString &caption, const QString &source, const QString &target,
                        const QString &explorerFolder, QWidget *parent = nullptr);
  QGroupBox *Frame1;
  QLabel *Label2, *Label3, *lblSource, *lblTarget;
  QPushButton *cmdExit, *cmdExplorer, *cmdRecycle;
};

}  // namespace vh
