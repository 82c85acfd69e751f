#include "common/core/host.h"

#include <QFileInfo>

#include "common/platform/positional_settings.h"

namespace vh {
namespace {

Host *g_installed = nullptr;

Host &defaultHost() {
  static Host host;
  return host;
}

}  // namespace

Host::Host() = default;
Host::~Host() {
  if (g_installed == this) g_installed = nullptr;
}

Host &Host::current() { return g_installed ? *g_installed : defaultHost(); }
void Host::install(Host *host) { g_installed = host; }

QVariant Host::value(const QString &name, const QVariant &fallback) const {
  return values_.value(name, fallback);
}

void Host::setValue(const QString &name, const QVariant &value) { values_.insert(name, value); }

void Host::bindSetting(const QString &role, int line) { roles_.insert(role, line); }

bool Host::hasSetting(const QString &role) const { return settings_ && roles_.contains(role); }

QVariant Host::setting(const QString &role, const QVariant &fallback) const {
  if (!hasSetting(role)) return fallback;
  return settings_->value(roles_.value(role));
}

void Host::setSetting(const QString &role, const QVariant &value) {
  if (hasSetting(role)) settings_->setValue(roles_.value(role), value);
}

bool Host::openFile(const QString &path) {
  if (openFile_) return openFile_(path);
  return false;
}

}  // namespace vh
