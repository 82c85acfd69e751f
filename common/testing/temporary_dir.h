#pragma once
// A test's temporary folder that goes whole, however the test ends, even
// when it holds a name that is no text in the system's encoding: Qt reads
// such a name with a stand-in character and cannot name it again, so
// QTemporaryDir alone leaves the folder behind.  Removed by its bytes.

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <system_error>

namespace vh::test {

class TemporaryDir : public QTemporaryDir {
 public:
  using QTemporaryDir::QTemporaryDir;
  ~TemporaryDir() {
    if (!isValid() || !autoRemove()) return;
    std::error_code ignored;
    std::filesystem::remove_all(QFile::encodeName(path()).toStdString(), ignored);
  }
  TemporaryDir(const TemporaryDir &) = delete;
  TemporaryDir &operator=(const TemporaryDir &) = delete;
};

}  // namespace vh::test
