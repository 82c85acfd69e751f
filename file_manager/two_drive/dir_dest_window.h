#pragma once
// frmDirDest, the target folder of a folder copy or move: the folder
// browser titled "Target for COPYING folders" or "Target for MOVING
// folders".  Host values: "DirDestMode" (1 copy, 2 move) in, the chosen
// folder in "DirDestTarget" and DialogResult 1 out; a cancel leaves 0.

#include <QString>

#include "common/platform/system/modal_driver.h"

class QWidget;

namespace vh::shelver {

class frmDirDest : public ModalDriver<frmDirDest> {
 public:
  frmDirDest(int mode, const QString &startFolder, QWidget *parent);
  static void showModal(const QString &startFolder, QWidget *parent = nullptr);
  // The browse; a test's driver sets the result instead.
  void exec();
  // Hands the folder back as "&Proceed" does.
  void proceed(const QString &folder);

  int mode;
  QString startFolder;
  QWidget *owner;
};

QString dirDestCaption(int mode);

}  // namespace vh::shelver
