// The fixed-name folder in a place every user can write to: made private,
// taken when it is ours, narrowed when ours but open to others, refused
// (nothing changed, the folder named) when it is a link, a file or
// another user's; emptied of what others could have planted in it when
// they could write to it.

#include "common/platform/system/private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/testing/temporary_dir.h"

namespace vh {
namespace {

mode_t modeOf(const QString &path) {
  struct stat st {};
  EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
  return st.st_mode & 07777;
}

class PrivateFolderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    setPrivateFolderOwnerCheck({});
    ::umask(savedMask_);
  }
  QString place() const { return dir_.filePath(QStringLiteral("VH export")); }
  test::TemporaryDir dir_;
  // Made 0700 whatever the umask lets through.
  mode_t savedMask_ = ::umask(0);
};

TEST_F(PrivateFolderTest, AMissingFolderIsMadeForThisUserAlone) {
  QString message;
  ASSERT_TRUE(takePrivateFolder(place(), &message)) << message.toStdString();
  EXPECT_TRUE(QFileInfo(place()).isDir());
  EXPECT_EQ(modeOf(place()), 0700u);
}

TEST_F(PrivateFolderTest, OneOfOursIsTakenAsItIsWithWhatItHolds) {
  ASSERT_EQ(::mkdir(QFile::encodeName(place()).constData(), 0700), 0);
  QFile kept(place() + QStringLiteral("/earlier.rtf"));
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.close();
  QString message;
  EXPECT_TRUE(takePrivateFolder(place(), &message)) << message.toStdString();
  EXPECT_EQ(modeOf(place()), 0700u);
  EXPECT_TRUE(kept.exists());
}

TEST_F(PrivateFolderTest, OneOfOursThatOthersCanReachIsClosedToThem) {
  for (const mode_t open : {mode_t(0777), mode_t(0755), mode_t(0770), mode_t(01777)}) {
    SCOPED_TRACE(open);
    ASSERT_EQ(::mkdir(QFile::encodeName(place()).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(place()).constData(), open), 0);
    QString message;
    EXPECT_TRUE(takePrivateFolder(place(), &message)) << message.toStdString();
    EXPECT_EQ(modeOf(place()), 0700u);
    ASSERT_TRUE(QDir(place()).removeRecursively());
  }
}

TEST_F(PrivateFolderTest, WhatOthersCouldPlantInOneOfOursIsTakenOutAndTheUsersOwnFilesStay) {
  const QString mine = dir_.filePath(QStringLiteral("thesis.rtf"));
  QFile own(mine);
  ASSERT_TRUE(own.open(QIODevice::WriteOnly));
  own.write("the user's own text");
  own.close();
  const QByteArray folder = QFile::encodeName(place());
  ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  ASSERT_EQ(::chmod(folder.constData(), 01777), 0);
  QFile earlier(place() + QStringLiteral("/earlier.rtf"));
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.close();
  // Under the names an export writes, and others.
  ASSERT_TRUE(QFile::link(mine, place() + QStringLiteral("/report.rtf")));
  ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("none")), place() + QStringLiteral("/report.docx")));
  ASSERT_EQ(::link(QFile::encodeName(mine).constData(), QByteArray(folder + "/t.rtf").constData()), 0);
  ASSERT_EQ(::mkfifo(QByteArray(folder + "/t.docx").constData(), 0666), 0);
  ASSERT_EQ(::mkdir(QByteArray(folder + "/empty").constData(), 0777), 0);
  QString message;
  ASSERT_TRUE(takePrivateFolder(place(), &message)) << message.toStdString();
  EXPECT_EQ(modeOf(place()), 0700u);
  EXPECT_EQ(QDir(place()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList({"earlier.rtf"}));
  ASSERT_TRUE(own.open(QIODevice::ReadOnly));
  EXPECT_EQ(own.readAll(), "the user's own text");
}

TEST_F(PrivateFolderTest, APlantedEntryThatCannotBeTakenOutRefusesTheFolder) {
  const QByteArray folder = QFile::encodeName(place());
  ASSERT_EQ(::mkdir(folder.constData(), 0777), 0);
  ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
  // A folder that is not empty is not taken out, not even by root.
  ASSERT_EQ(::mkdir(QByteArray(folder + "/kept").constData(), 0777), 0);
  QFile inside(place() + QStringLiteral("/kept/x"));
  ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
  inside.close();
  QString message;
  EXPECT_FALSE(takePrivateFolder(place(), &message));
  EXPECT_TRUE(message.contains(place())) << message.toStdString();
  EXPECT_TRUE(message.contains(QLatin1String("nothing was written"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QLatin1String("kept"))) << message.toStdString();
  EXPECT_EQ(modeOf(place()), 0700u);
}

TEST_F(PrivateFolderTest, ALinkAFileOrAnotherUsersFolderIsRefusedAndLeftAlone) {
  const QString elsewhere = dir_.filePath(QStringLiteral("elsewhere"));
  ASSERT_EQ(::mkdir(QFile::encodeName(elsewhere).constData(), 0777), 0);
  struct Case {
    const char *what;
    std::function<void()> plant;
    const char *why;
  };
  const QList<Case> cases = {
      {"a link to a folder",
       [&] { ASSERT_TRUE(QFile::link(elsewhere, place())); },
       "not a folder of yours"},
      {"a link to nowhere",
       [&] { ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("none")), place())); },
       "not a folder of yours"},
      {"a file",
       [&] {
         QFile f(place());
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       },
       "not a folder of yours"},
      {"another user's folder",
       [&] {
         ASSERT_EQ(::mkdir(QFile::encodeName(place()).constData(), 0777), 0);
         setPrivateFolderOwnerCheck([](uid_t owner) { return owner != ::geteuid(); });
       },
       "belongs to another user"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    c.plant();
    const mode_t before = modeOf(place());
    QString message;
    EXPECT_FALSE(takePrivateFolder(place(), &message));
    EXPECT_TRUE(message.contains(place())) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String(c.why))) << message.toStdString();
    // Nothing was made in it, nor its access changed.
    EXPECT_EQ(modeOf(place()), before);
    EXPECT_EQ(modeOf(elsewhere), 0777u);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    setPrivateFolderOwnerCheck({});
    QFileInfo(place()).isDir() && !QFileInfo(place()).isSymLink() ? QDir(place()).removeRecursively()
                                                                   : QFile::remove(place());
  }
}

TEST_F(PrivateFolderTest, APlaceThatCannotHoldTheFolderIsSaid) {
  // Below a regular file no folder can be made, not even as root.
  QFile blocker(dir_.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString below = blocker.fileName() + QStringLiteral("/VH export");
  QString message;
  EXPECT_FALSE(takePrivateFolder(below, &message));
  EXPECT_TRUE(message.contains(below)) << message.toStdString();
}

}  // namespace
}  // namespace vh
