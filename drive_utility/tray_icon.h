#pragma once
// The tray icon object (cTray) over QSystemTrayIcon.  The program keeps
// its icon hidden: nothing calls TrayIcon_Set, so the tip and picture
// updates of the drive object change nothing visible.

#include <QIcon>
#include <QString>

class QSystemTrayIcon;
class QWidget;

namespace vh::drive_utility {

class cTray {
 public:
  cTray();
  ~cTray();  // TrayIcon_Delete
  cTray(const cTray &) = delete;
  cTray &operator=(const cTray &) = delete;

  QIcon TrayIcon_Icon() const { return icon_; }
  void setTrayIcon_Icon(const QIcon &icon) { icon_ = icon; }
  // Adds the icon to the notification area with the tip.
  void TrayIcon_Set(QWidget *lhWnd, const QString &sCaption);
  void TrayIcon_Delete();
  // New tip; the icon when one is given, else the one used last.
  void TrayIcon_Modify(const QString &sCaption, const QIcon &lIcon = QIcon());

  bool visible() const;
  QString tip() const;

 private:
  QIcon icon_;
  QIcon shown_;
  QSystemTrayIcon *tray_;
};

// "Connect.ico" in the program folder.
QIcon connectIcon();

}  // namespace vh::drive_utility
