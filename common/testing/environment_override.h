#pragma once
// Environment variables set for a while (a test's home folder, say) and put
// back as they were, or unset again, when the override ends, however the
// test ends.

#include <QByteArray>
#include <QList>
#include <utility>

namespace vh::test {

class EnvironmentOverride {
 public:
  EnvironmentOverride() = default;
  ~EnvironmentOverride() {
    for (auto it = saved_.crbegin(); it != saved_.crend(); ++it) {
      if (it->second.isNull())
        qunsetenv(it->first.constData());
      else
        qputenv(it->first.constData(), it->second);
    }
  }
  EnvironmentOverride(const EnvironmentOverride &) = delete;
  EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

  void set(const char *name, const QByteArray &value) {
    saved_.append({QByteArray(name), qgetenv(name)});
    qputenv(name, value);
  }

 private:
  QList<std::pair<QByteArray, QByteArray>> saved_;  // name, value before (null: unset)
};

}  // namespace vh::test
