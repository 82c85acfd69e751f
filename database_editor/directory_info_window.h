#pragma once
// frmFileInfo ("Information on current directory"): the folder the file
// dialog lists and the drive it lies on, summed up.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace vh::vault {

struct DirectoryFacts {
  QString folder;
  int fileCount = 0;
  double totalSize = 0;
  QString pattern;
};

// The seven lines the window shows: count, size, template, time, date,
// the drive's total and free space.  The space is read for the folder's
// own file system; a value that cannot be read leaves its label alone.
QStringList directoryInfoLines(const DirectoryFacts &facts, const QDateTime &now);

class frmFileInfo : public QDialog, public ModalDriver<frmFileInfo> {
 public:
  frmFileInfo(const DirectoryFacts &facts, QWidget *parent = nullptr);
  static void showModal(const DirectoryFacts &facts, QWidget *parent = nullptr);

  QGroupBox *frameFolder, *frameDrive;
  QList<QLabel *> lines;
  QPushButton *cmdOk;
};

}  // namespace vh::vault
