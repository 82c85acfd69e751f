#pragma once
// A host whose settings roles are bound to lines of an in-memory settings
// store, installed for one test and removed afterwards.

#include <QStringList>

#include "common/core/host.h"
#include "common/platform/system/positional_settings.h"

namespace vh::test {

class ScopedSettingsHost {
 public:
  explicit ScopedSettingsHost(const QStringList &roles) : store_(int(roles.size()) + 1) {
    for (int i = 0; i < roles.size(); ++i) {
      store_.declare(i + 1, SettingType::Text, QString());
      host_.bindSetting(roles[i], i + 1);
    }
    host_.setSettingsStore(&store_);
    Host::install(&host_);
  }
  ~ScopedSettingsHost() { Host::install(nullptr); }
  ScopedSettingsHost(const ScopedSettingsHost &) = delete;
  ScopedSettingsHost &operator=(const ScopedSettingsHost &) = delete;

  Host &host() { return host_; }

 private:
  PositionalSettings store_;
  Host host_;
};

}  // namespace vh::test
