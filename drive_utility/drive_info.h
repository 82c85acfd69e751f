#pragma once
// The drive object (cDrive): the computer's fixed and removable drives, the
// chosen one (always the letter list's entry "0"), its total and free
// space, and what a "USB.ini" on a sole drive's root holds.  It fills the
// information panel through the panel it hands to its view.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/platform/system/drives.h"
#include "common/platform/system/udisks.h"

namespace vh::drive_utility {

class cTray;
class IniLists;

// Which part of the panel a showing brings: the units handler renews the
// values and the bar only, so a label being typed stays in its box.
enum class PanelPart { All, Values };

// What the information panel shows.
struct DrivePanel {
  QString label;       // txtDT_Cap
  QString fileSystem;  // txtFAT
  QString size;        // lblHDSize
  QString used;        // lblHDUsed
  QString free;        // lblHDFree
  int usedPercent = 0;  // the usage bar's value; 0 leaves the bar empty
  PanelPart part = PanelPart::All;
};

inline constexpr int kUnitGB = 3, kUnitMB = 2;  // powers of 1024, the units box's item data

class cDrive {
 public:
  explicit cDrive(IniLists &ini);

  // What the object needs of its window.
  std::function<void(const DrivePanel &)> showPanel;
  std::function<int()> unitPower;      // kUnitGB or kUnitMB
  std::function<QString()> caption;    // the main window's caption
  cTray *tray = nullptr;

  // Total and total free bytes of the drive at the root (0 and 0 for a
  // drive that is not there or not ready).
  void mp_GetDiskSpace(const QString &sDrive);
  double TotalSpace() const { return total_; }
  double TotalFreeSpace() const { return free_; }
  // Sets the label of the file system at the root through UDisks2.
  UDisksOutcome mp_SetDriveName(const QString &Drive, const QString &Name);
  // The drive scan: every fixed and removable drive of the drive table.
  void mp_GetDriveTyps();
  QString mp_GetDriveName(const QString &Drive);
  void RemoveUSB_Info();
  void ChooseUSB_Info(const QString &sItem);
  void GetDriveCapacity();
  void SetUSB_Info();

  int p_GetDT_Count() const;
  QString p_GetDriveTyps(const QString &Key) const;
  void p_SetDriveTyps(const QString &Key, const QString &sNew);
  void p_Del_DriveTyps();
  int p_GetDL_Count() const;
  QString p_GetDriveLetters(const QString &Key) const;
  void p_SetDriveLetters(const QString &Key, const QString &sNew);
  void p_Del_DriveLetters();
  void p_SetUSBInfos(const QString &Key, const QString &sNew);
  QString p_GetUSBInfos(const QString &Key) const;
  int p_USBInfosCount() const;
  QString mp_FileSystem() const { return fileSystem_; }
  // The standard path a "USB.ini" names, kept as text: values from a
  // stick are never used as paths.
  QString mp_StandardPfad() const { return standardPath_; }
  void setMp_StandardPfad(const QString &sNewValue) { standardPath_ = sNewValue; }

  const DrivePanel &panel() const { return panel_; }

 private:
  void ReadUsbInfo();
  void publish(PanelPart part = PanelPart::All);
  // The drive the panel was filled for, found by its mount (its letter
  // may name another drive by now); nullopt once it has gone.
  std::optional<vh::Drive> shownDrive() const;
  void takeDiskSpace(const std::optional<vh::Drive> &d);
  // The root's "USB.ini" when one is there.
  std::optional<QString> usbIniOf(const QString &root) const;

  IniLists &ini_;
  std::optional<QStringList> types_, letters_, usbInfos_;
  double total_ = 0, free_ = 0;
  QString fileSystem_;
  QString standardPath_;
  QString shownMount_;     // the mount of the drive the panel was filled for
  QByteArray shownDevice_;  // and what was mounted there
  DrivePanel panel_;
};

// "##0.#0" of bytes / 1024^power.
QString driveSizeText(double bytes, int power);

}  // namespace vh::drive_utility
