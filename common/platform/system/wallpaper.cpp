#include "common/platform/system/wallpaper.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QFileInfo>
#include <QVariantMap>

namespace vh {

namespace {

WallpaperSetter &setterSlot() {
  static WallpaperSetter setter;
  return setter;
}

bool setThroughPortal(const QString &path) {
  // Opening a pipe waits for a writer that may never come.
  if (!QFileInfo(path).isFile()) return false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.Wallpaper"), QStringLiteral("SetWallpaperFile"));
  QVariantMap options;
  options.insert(QStringLiteral("show-preview"), false);
  options.insert(QStringLiteral("set-on"), QStringLiteral("background"));
  call << QString() << QVariant::fromValue(QDBusUnixFileDescriptor(file.handle())) << options;
  const QDBusMessage reply = bus.call(call, QDBus::Block, 30000);
  return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace

void setWallpaperSetter(WallpaperSetter setter) { setterSlot() = std::move(setter); }

bool SetDesktopWallpaper(const QString &path) {
  if (setterSlot()) return setterSlot()(path);
  return setThroughPortal(path);
}

}  // namespace vh
