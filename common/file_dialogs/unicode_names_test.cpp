#include "common/file_dialogs/unicode_names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class UnicodeNamesTest : public test::ProgramFolderTest {
 protected:
  void touch(const QString &name) {
    QFile f(path("names/" + name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
  }
};

TEST_F(UnicodeNamesTest, TenFilesTwoInGreekLetters) {
  QDir().mkpath(path("names/sub"));
  for (int i = 0; i < 8; ++i) touch(QStringLiteral("file%1.txt").arg(i));
  touch(QStringLiteral("\u03b1\u03b2\u03b3.txt"));
  touch(QStringLiteral("\u03b4\u03b5.rtf"));
  const FolderNames read = readFolderNames(path("names"));
  EXPECT_TRUE(read.readable);
  EXPECT_EQ(read.names.size(), 10);  // the subfolder is no file
  EXPECT_EQ(read.unicodeCount, 2);
  EXPECT_EQ(unicodeCountText(read.names.size(), read.unicodeCount), "10 / 2");
}

TEST_F(UnicodeNamesTest, AQuestionMarkOfItsOwnIsNoUnicodeName) {
  EXPECT_FALSE(isUnicodeName("what?.txt"));
  EXPECT_FALSE(isUnicodeName(QString::fromUtf8("caf\xc3\xa9 \xe2\x80\x94 ok.txt")));  // all in Windows-1252
  EXPECT_TRUE(isUnicodeName(QStringLiteral("\u03b1.txt")));
  EXPECT_EQ(ansiFormOfName(QStringLiteral("a\u03b1b.txt")), "a?b.txt");
}

TEST_F(UnicodeNamesTest, NamesThatAreNotUtf8AreMarkedAndHiddenFilesCounted) {
  QDir().mkpath(path("names"));
  touch(".hidden");
  const QByteArray raw = QFile::encodeName(path("names")) + "/bad\xff\xfe.txt";
  const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  const FolderNames read = readFolderNames(path("names"));
  ASSERT_EQ(read.names.size(), 2);
  int undecodable = 0;
  for (const FolderName &n : read.names) undecodable += n.undecodable ? 1 : 0;
  EXPECT_EQ(undecodable, 1);
  EXPECT_EQ(read.unicodeCount, 1);
}

TEST_F(UnicodeNamesTest, AFolderThatCannotBeReadSaysWhy) {
  const FolderNames read = readFolderNames(path("missing"));
  EXPECT_FALSE(read.readable);
  EXPECT_FALSE(read.error.isEmpty());
  writeFile("plain", "x");
  EXPECT_FALSE(readFolderNames(path("plain")).readable);  // a file, not a folder
}

}  // namespace
}  // namespace vh
