#include "drive_utility/tray_icon.h"

#include <QSystemTrayIcon>

#include "common/platform/system/suite_paths.h"

namespace vh::drive_utility {

cTray::cTray() : tray_(new QSystemTrayIcon) {}

cTray::~cTray() {
  TrayIcon_Delete();
  delete tray_;
}

void cTray::TrayIcon_Set(QWidget *, const QString &sCaption) {
  shown_ = icon_;
  tray_->setIcon(shown_);
  tray_->setToolTip(sCaption.left(63));
  tray_->show();
}

void cTray::TrayIcon_Delete() { tray_->hide(); }

void cTray::TrayIcon_Modify(const QString &sCaption, const QIcon &lIcon) {
  if (!lIcon.isNull()) shown_ = lIcon;
  tray_->setIcon(shown_);
  tray_->setToolTip(sCaption.left(63));
}

bool cTray::visible() const { return tray_->isVisible(); }
QString cTray::tip() const { return tray_->toolTip(); }

QIcon connectIcon() { return QIcon(programFolder() + QStringLiteral("/Connect.ico")); }

}  // namespace vh::drive_utility
