// Two real copies of VH_Roamer: a second start with a file or a web address
// hands it to the running copy, which opens it in a new tab; the second copy
// writes nothing.

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/single_instance.h"
#include "common/testing/two_copies_fixture.h"
#include "web_browser/roamer_settings.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer {
namespace {

class RoamerProcesses : public vh::test::TwoCopiesTest {
 protected:
  void SetUp() override {
    TwoCopiesTest::SetUp();
    server.pages.insert(QStringLiteral("/b"), "<html><head><title>Served page</title></head><body>b</body></html>");
    QFile page(programDir.filePath(QStringLiteral("a page.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>Local file</title></head><body>here</body></html>");
    page.close();
    PositionalSettings s = roamerSettingsLayout();
    s.setValue(line::DefaultNewPage, server.url(QStringLiteral("/b")));
    ASSERT_TRUE(s.writeFile(settingsPath()));
  }
  QString settingsPath() const { return programDir.filePath(QStringLiteral("VH_Roamer.ini")); }
  static QString program() { return QStringLiteral(VH_SUITE_DIR "/VH_Roamer/VH_Roamer"); }
  QProcessEnvironment env() const {
    QProcessEnvironment e = TwoCopiesTest::env();
    e.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    return e;
  }
  bool waitForTitle(const QString &part) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
      const std::optional<QString> title = queryRunningTitle(QStringLiteral("VH_Roamer"));
      if (title && title->contains(part)) return true;
      QTest::qWait(100);
    }
    return false;
  }
  test::PageServer server;
};

TEST_F(RoamerProcesses, FileAndAddressOpenInTheFirstCopy) {
  ASSERT_TRUE(startFirst(program(), {}));
  const QByteArray settingsBefore = [&] {
    QFile f(settingsPath());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  ASSERT_TRUE(QTest::qWaitFor([] { return queryRunningTitle(QStringLiteral("VH_Roamer")).has_value(); }, 20000));
  EXPECT_EQ(runSecond(program(), {programDir.filePath(QStringLiteral("a page.html"))}), 0);
  EXPECT_TRUE(waitForTitle(QStringLiteral("Local file")));
  EXPECT_EQ(runSecond(program(), {server.url(QStringLiteral("/b"))}), 0);
  EXPECT_TRUE(waitForTitle(QStringLiteral("Served page")));
  // Without an argument a second start only brings the first to the front.
  EXPECT_EQ(runSecond(program(), {}), 0);
  EXPECT_TRUE(waitForTitle(QStringLiteral("Served page")));
  QFile f(settingsPath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), settingsBefore);  // the second copies wrote nothing
}

}  // namespace
}  // namespace vh::roamer
