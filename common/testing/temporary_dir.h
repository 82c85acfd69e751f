#pragma once
// A test's temporary folder that goes whole, however the test ends, even
// when it holds a name that is no text in the system's encoding: Qt reads
// such a name with a stand-in character and cannot name it again, so
// QTemporaryDir alone leaves the folder behind.  Removed by its bytes.

#include <QFile>
#include <QTemporaryDir>

#include "common/testing/run_temporary_folder.h"

namespace vh::test {

class TemporaryDir : public QTemporaryDir {
 public:
  using QTemporaryDir::QTemporaryDir;
  ~TemporaryDir() {
    if (!isValid() || !autoRemove()) return;
    removeTreeWhole(QFile::encodeName(path()).toStdString());
  }
  TemporaryDir(const TemporaryDir &) = delete;
  TemporaryDir &operator=(const TemporaryDir &) = delete;
};

}  // namespace vh::test
