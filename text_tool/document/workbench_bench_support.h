#pragma once
// What VH_Workbench's benchmarks share: no box may wait for an answer
// during a measurement, and their generated files are written whole.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "common/platform/system/message_box.h"

namespace vh::workbench::bench {

class FailOnPrompt : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &r) override {
    std::fprintf(stderr, "unexpected message: %s\n", qPrintable(r.text));
    std::exit(2);
  }
  std::optional<QString> input(const vh::InputRequest &) override { std::exit(2); }
};

inline bool writeFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace vh::workbench::bench
