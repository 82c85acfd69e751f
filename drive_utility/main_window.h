#pragma once
// The drive utility's only window (frmMain): the drive list, the
// information panel of the chosen drive, the release of USB drives and the
// handling of drives that come and go.

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "common/platform/system/udisks.h"
#include "drive_utility/drive_info.h"
#include "drive_utility/drive_list.h"
#include "drive_utility/list_view_tweaks.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh::drive_utility {

class UsageBarBox;
class cTray;

// A row's data: the mount path (Qt::UserRole) and what is mounted there.
inline constexpr int kDeviceRole = Qt::UserRole + 1;

// The window keeps this outer size, in twips, whatever the user drags.
inline constexpr int kWindowWidthTwips = 10935;
inline constexpr int kWindowHeightTwips = 7515;

// The siblings the window starts; neither is among the suite's programs.
struct SiblingProgram {
  QString fileName;          // in the program folder
  QString installPath;       // the fixed install path, Windows form
  QString cannotFindText;
};
const SiblingProgram &fileScanner();
const SiblingProgram &smallExplorer();

QString aboutText();

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(QWidget *parent = nullptr);
  ~frmMain() override;

  // The load handler: the command line is the start drive.
  void startUp(const QString &commandLine);

  // Public members of the window.
  void SetLabelCap();
  void Unload_Prog();
  QString LocateThisProgram(const QString &WhichProgram) const;
  void ShowRelease(const QString &WhichString);
  void ReadDrivesInfo();
  void FillDriveList(bool detect);
  void deviceChange(DriveChangeMonitor::Change change);
  // Any other change of the drives (a label, say): the caption is renewed,
  // the list is left as it is.
  void HandleShellNotify();

  // Controls, by the names the program knows them by.
  QFrame *Frame1, *Frame2, *Frame3, *Frame4, *frameNotify, *frmeReleased, *frameUnloading;
  QTreeWidget *ListView1;
  QPushButton *cmdRemoveUSB, *cmdExplore, *cmdSelectUtility, *cmdSmallExplorer;
  QLineEdit *txtDT_Cap, *txtFAT, *txtNotify;
  QPushButton *cmdSetLabel, *cmdCentreScreen, *cmdAbout, *cmdClose;
  QLabel *lblHDSize, *lblHDUsed, *lblHDFree;
  std::array<QLabel *, 3> lblSize;
  QComboBox *cmbSize;
  UsageBarBox *Picture1;
  QLabel *lblMessage1, *lblMessage2, *lblUSBMessage, *lblUnloading;
  QAction *mnuQuit, *mnuRecycleBin, *mnuExplore, *mnuScanFiles, *mnuQuickLaunch, *mnuRemoveUSB;
  QMenu *mnuPopup;
  // The popup's entries 0 to 8 (1, 4 and 7 are separators).
  std::array<QAction *, 9> popupItems;

  // State the tests and the device handling look at.
  bool releasing() const { return releasing_; }
  QString chosenDrive() const { return chosenDrive_; }
  QString changedRoot() const { return changedRoot_; }
  QStringList lstDrives() const { return lstDrives_; }
  cDrive *driveObject() const { return drive_.get(); }
  cTray *trayObject() const { return tray_.get(); }
  // The rows' texts, and the selected ones, in list order.
  QStringList rowTexts() const;
  QStringList selectedRowTexts() const;

  void cmdRemoveUSB_Click();
  void cmdSetLabel_Click();
  void cmdExplore_Click();
  void OpenRecycleBin();
  void cmdCentreScreen_Click();
  void cmdAbout_Click();
  void cmbSize_Click();
  void runSibling(const SiblingProgram &sibling);

 protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildWindow();
  void buildMenus();
  void firstActivation();
  void ShowDriveNotice();
  void ChooseSelectedDrive();
  // The list renewed, and the row of that mount chosen (row 1 when the
  // mount has gone).
  void ChooseDriveOfMount(const QString &mount);
  void showPanel(const DrivePanel &panel);
  void LoadSettings();
  void SaveSettings();
  void trayUpdate();
  void makeTopmost();
  QTreeWidgetItem *selectedRow() const;
  void centreInWindow(QWidget *frame);

  std::unique_ptr<cDrive> drive_;
  std::unique_ptr<cTray> tray_;
  cLV lv_;
  DriveChangeMonitor *monitor_ = nullptr;

  QString startDrive_;
  bool firstActivation_ = true;
  bool releasing_ = false;
  bool closing_ = false;
  bool settingsUnread_ = false;  // the settings file was there but not read whole
  bool unloaded_ = false;
  bool monitoring_ = false;
  bool labelChanged_ = false;
  QString chosenDrive_;
  QStringList drive1_;      // the hidden system drive list
  QStringList lstDrives_;   // the hidden USB list
  ChangeMode changeMode_ = ChangeMode::Arrival;
  QString changedRoot_;
};

}  // namespace vh::drive_utility
