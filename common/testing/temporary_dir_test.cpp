#include "common/testing/temporary_dir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vh::test {
namespace {

// Names that are no text (a byte that is no UTF-8), at the top and deeper
// down, a file and a folder: the folder goes whole, where QTemporaryDir
// alone leaves it.
TEST(TemporaryDir, GoesWholeWithNamesThatAreNoText) {
  QString path;
  {
    TemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    path = dir.path();
    const QByteArray root = QFile::encodeName(path);
    for (const char *folder : {"/bad\xff", "/bad\xff/inner\xfe"})
      ASSERT_EQ(::mkdir(QByteArray(root + folder).constData(), 0755), 0);
    for (const char *name : {"/odd\xfe.txt", "/bad\xff/inner\xfe/x\xff.txt"}) {
      const QByteArray file = root + name;
      const int fd = ::open(file.constData(), O_CREAT | O_WRONLY, 0644);
      ASSERT_GE(fd, 0);
      ::close(fd);
    }
  }
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(TemporaryDir, KeptWhenAskedAsQTemporaryDirIs) {
  QString path;
  {
    TemporaryDir dir;
    dir.setAutoRemove(false);
    path = dir.path();
  }
  EXPECT_TRUE(QFileInfo(path).isDir());
  ::rmdir(QFile::encodeName(path).constData());
}

}  // namespace
}  // namespace vh::test
