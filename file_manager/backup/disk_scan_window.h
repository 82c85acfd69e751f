#pragma once
// frmDiskScan ("Scan disk d&rive"): the fixed and removable drives, each
// ticked one walked in turn for file and folder names with characters
// outside the allowed set and for empty files.  The walk and its lists are
// the branch information window's drive check; this window chooses the
// drives, keeps the options (lines 77 to 81) as they change and counts the
// names found.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/drives.h"
#include "common/platform/system/modal_driver.h"
#include "file_manager/core/shelver_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vh::shelver {

namespace diskscanline {
inline constexpr int FileNames = 77, FolderNames = 78, ZeroSize = 79, Allowed = 80, Diskettes = 81;
}

// The allowed characters the window starts with when line 80 is empty.
QString diskScanDefaultAllowed();

// A drive as the drive box names it: "c:" and, with a name, " [name]".
QString diskScanDriveEntry(const Drive &drive);
// One drive's block of the information text.
QString diskScanDriveBlock(const Drive &drive);
// Whether a drive is considered at all (letters before C only as diskettes,
// with that option on), and whether it may be ticked for a scan.
bool diskScanConsiders(const Drive &drive, bool diskettes);
bool diskScanOffers(const Drive &drive);

class frmDiskScan : public QDialog, public ModalDriver<frmDiskScan> {
 public:
  frmDiskScan(ShelverSettings &settings, QWidget *parent = nullptr);
  ~frmDiskScan() override;
  static void showModal(ShelverSettings &settings, QWidget *parent = nullptr);

  void FillDriveInformation();
  // "&Proceed": each ticked drive in list order, its root made the current
  // folder, in a branch information window the user closes.
  void ScanCheckedDrives();
  // The number of names listed so far in this run.
  int namesFound() const { return found_; }
  // The roots the last Proceed scanned, in order.
  const QStringList &scannedRoots() const { return scanned_; }

  QListWidget *lstAllDrives;
  QPlainTextEdit *Text1;
  QCheckBox *chkFileNames, *chkFolderNames, *chkZeroSize, *chkDiskettes;
  QLineEdit *txtAllowedChars;
  QLabel *lblFilesFound;
  QPushButton *cmdProceed, *cmdCancel, *cmdStop;

 private:
  ShelverSettings &settings_;
  QString keptFolder_;
  QStringList scanned_;
  int found_ = 0;
  bool stop_ = false;
};

}  // namespace vh::shelver
