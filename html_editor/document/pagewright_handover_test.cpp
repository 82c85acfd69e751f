// Two real copies of VH_Pagewright: a second start without a file, or with
// one that is missing, only brings the running copy to the front; a second
// start with a file hands it over.  The copies that end write nothing.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/single_instance.h"
#include "common/testing/two_copies_fixture.h"
#include "html_editor/frame/pagewright_settings.h"

namespace vh::pagewright {
namespace {

class PagewrightProcesses : public vh::test::TwoCopiesTest {
 protected:
  void SetUp() override {
    TwoCopiesTest::SetUp();
    QFile page(programDir.filePath(QStringLiteral("a page.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<p>handed over</p>\r\n");
    page.close();
    ASSERT_TRUE(pagewrightSettingsLayout().writeFile(settingsPath()));
  }
  QString settingsPath() const { return programDir.filePath(QStringLiteral("VH_Pagewright.ini")); }
  static QString program() { return QStringLiteral(VH_SUITE_DIR "/VH_Pagewright/VH_Pagewright"); }
  int runSecond(const QStringList &arguments) { return TwoCopiesTest::runSecond(program(), arguments); }
  // The running copy's title names its active document.
  bool waitForTitle(const QString &part) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
      const std::optional<QString> title = queryRunningTitle(QStringLiteral("VH_Pagewright"));
      if (title && title->contains(part)) return true;
      QTest::qWait(50);
    }
    return false;
  }

};

TEST_F(PagewrightProcesses, ASecondCopyBringsTheFirstToTheFrontOrHandsItsFileOver) {
  ASSERT_TRUE(startFirst(program(), {}));
  ASSERT_TRUE(waitForTitle(QStringLiteral("[Untitled_1.htm]")));

  const QByteArray settingsBefore = [&] {
    QFile f(settingsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  const QDateTime writtenBefore = QFileInfo(settingsPath()).lastModified();
  const QString preview = programDir.filePath(QStringLiteral("Open_Temp_$$$.html"));
  QFile previewFile(preview);
  ASSERT_TRUE(previewFile.open(QIODevice::WriteOnly));
  previewFile.close();

  EXPECT_EQ(runSecond({}), 0);
  EXPECT_EQ(runSecond({programDir.filePath(QStringLiteral("missing.htm"))}), 0);
  EXPECT_EQ(first->state(), QProcess::Running);
  // The copies that ended wrote, and deleted, nothing.
  EXPECT_EQ(QFileInfo(settingsPath()).lastModified(), writtenBefore);
  QFile settings(settingsPath());
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_EQ(settings.readAll(), settingsBefore);
  EXPECT_FALSE(QFile::exists(programDir.filePath(QStringLiteral("VH_Pagewright.rec"))));
  EXPECT_TRUE(QFile::exists(preview));
  EXPECT_TRUE(waitForTitle(QStringLiteral("[Untitled_1.htm]")));

  // A quoted path with a blank goes to the running copy, which opens it.
  const QString page = QDir::toNativeSeparators(programDir.filePath(QStringLiteral("a page.htm")));
  EXPECT_EQ(runSecond({QStringLiteral("\"") + page + QStringLiteral("\"")}), 0);
  EXPECT_TRUE(waitForTitle(QStringLiteral("[") + page + QStringLiteral("]")));
  EXPECT_EQ(first->state(), QProcess::Running);
  EXPECT_FALSE(QFile::exists(programDir.filePath(QStringLiteral("VH_Pagewright.rec"))));
}

}  // namespace
}  // namespace vh::pagewright
