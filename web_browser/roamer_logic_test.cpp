#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/platform/widgets/tab_styles.h"
#include "web_browser/roamer_settings.h"
#include "web_browser/status_codes.h"
#include "web_browser/tab_slots.h"

namespace vh::roamer {
namespace {

TEST(RoamerStatusCodes, TextsOfKnownAndUnknownCodes) {
  EXPECT_EQ(StatusCodeText(404), "Object not found.");
  EXPECT_EQ(StatusCodeText(0), "Unknown status code");
  EXPECT_EQ(StatusCodeText(999), "Unknown status code");
  EXPECT_EQ(StatusCodeText(12007), "The server name could not be resolved.");
  EXPECT_EQ(StatusCodeText(qint32(0x800C0005u)), "Requested resource is not found.");
  EXPECT_EQ(StatusCodeText(12055), StatusCodeText(12056));
  EXPECT_EQ(StatusCodeText(12057), "The SSL certificate contains errors.");
  for (int code : {204, 205, 307}) EXPECT_TRUE(StatusCodeText(code).endsWith(' ')) << code;
  EXPECT_EQ(statusCodeCount(), 153);
}

TEST(RoamerTabSlots, FreedSlotIsReusedAndEachOpenGetsItsOwn) {
  TabTable t;
  EXPECT_EQ(t.FindFreeTabSlot(), 1);
  EXPECT_EQ(t.FindFreeTabSlot(), 2);  // taken at once: never the same slot twice
  EXPECT_EQ(t.FindFreeTabSlot(), 3);
  t.release(2);
  EXPECT_EQ(t.FindFreeTabSlot(), 2);
  EXPECT_EQ(t.FindFreeTabSlot(), 4);
}

TEST(RoamerTabSlots, SwitchingSkipsClosedSlotsAndGoesRound) {
  TabTable t;
  for (int i = 0; i < 3; ++i) t.FindFreeTabSlot();
  t.release(2);
  EXPECT_EQ(t.nextOpen(1), 3);
  EXPECT_EQ(t.nextOpen(3), 1);
  EXPECT_EQ(t.previousOpen(3), 1);
  EXPECT_EQ(t.previousOpen(1), 3);
  t.release(1);
  t.release(3);
  EXPECT_EQ(t.nextOpen(1), 0);
}

TEST(RoamerAddresses, GoAddsSchemeUnlessFileOrScheme) {
  QTemporaryDir dir;
  const QString file = QDir(dir.path()).filePath(QStringLiteral("page.html"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  struct Case {
    QString typed, expected;
  } cases[] = {
      {"example.org", "http://example.org"},
      {"http://a.b/c", "http://a.b/c"},
      {"https://a.b/", "https://a.b/"},
      {"ftp://x", "ftp://x"},
      {"about:blank", "about:blank"},
      {"", ""},
      {file, file},
  };
  for (const Case &c : cases) EXPECT_EQ(goAddress(c.typed), c.expected) << c.typed.toStdString();
  EXPECT_TRUE(urlOfAddress(file).isLocalFile());
  EXPECT_EQ(urlOfAddress(QStringLiteral("http://127.0.0.1:8/x")).port(), 8);
}

TEST(RoamerAddresses, DownloadNameIsTheBareServerName) {
  EXPECT_EQ(downloadFileName(QUrl(QStringLiteral("http://example.org/a/b.zip"))), "example.org");
  EXPECT_EQ(downloadFileName(QUrl(QStringLiteral("file:///etc/passwd"))), "download");
  const QString name = downloadFileName(QUrl(QStringLiteral("http://..profile/")));
  EXPECT_FALSE(name.startsWith('.'));
  EXPECT_FALSE(name.contains('/'));
}

TEST(RoamerZoom, StepsAreClampedAndGrow) {
  EXPECT_LT(zoomFactorOfStep(0), zoomFactorOfStep(1));
  EXPECT_DOUBLE_EQ(zoomFactorOfStep(1), 1.0);
  EXPECT_DOUBLE_EQ(zoomFactorOfStep(9), zoomFactorOfStep(4));
  EXPECT_DOUBLE_EQ(zoomFactorOfStep(-1), zoomFactorOfStep(0));
}

TEST(TabStyleCycle, FiveAndSeventeenSteps) {
  EXPECT_EQ(CycleTabStyle(0, true), 1);
  EXPECT_EQ(CycleTabStyle(1, true), 5);
  EXPECT_EQ(CycleTabStyle(40, true), 0);
  EXPECT_EQ(CycleTabStyle(0, false), 40);
  EXPECT_EQ(CycleTabStyle(3, true), 0);  // not a style of the cycle
  int style = 0;
  for (int i = 0; i < 17; ++i) style = CycleTabStyle(style, true);
  EXPECT_EQ(style, 0);
}

class RoamerSettingsFile : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path() const { return QDir(dir.path()).filePath(QStringLiteral("VH_Roamer.ini")); }
  void write(const QByteArray &bytes) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};

TEST_F(RoamerSettingsFile, WritesAllLinesAndReadsThemBack) {
  PositionalSettings s = roamerSettingsLayout();
  EXPECT_DOUBLE_EQ(s.value(line::ZoomLevel).toDouble(), 1.0);
  const QString longAddress = QStringLiteral("http://example.org/") + QString(600, 'x');
  s.setValue(line::DefaultNewPage, longAddress);
  s.setValue(line::ButtonColour, -1);
  s.setValue(line::YourHomepage, QStringLiteral("http://a\r\nb"));
  ASSERT_TRUE(s.writeFile(path()));
  QFile f(path());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_EQ(bytes.count("\r\n"), kSettingsLines);
  PositionalSettings back = roamerSettingsLayout();
  back.readFile(path());
  EXPECT_EQ(back.text(line::DefaultNewPage), longAddress);  // longer than any fixed buffer
  EXPECT_EQ(back.number(line::ButtonColour), -1);
  EXPECT_EQ(back.text(line::AutoStartPage), QString());
}

TEST_F(RoamerSettingsFile, NumbersByTheirLeadingDigitsAndRange) {
  QByteArray bytes;
  for (int l = 1; l <= kSettingsLines; ++l) {
    QByteArray v = "0";
    if (l == line::PopupPolicy) v = "2.5";
    if (l == line::VideoPermission) v = "3.5";
    if (l == line::TabStyle) v = "40000";
    if (l == line::ConfirmWindowClose) v = "12abc";
    if (l == line::YourHomepage) v = ";not a comment";
    bytes += v + "\n";  // lines ended by LF alone are read too
  }
  write(bytes);
  PositionalSettings s = roamerSettingsLayout();
  s.setValue(line::TabStyle, 7);
  s.readFile(path());
  EXPECT_EQ(s.number(line::PopupPolicy), 2);
  EXPECT_EQ(s.number(line::VideoPermission), 4);
  EXPECT_EQ(s.number(line::TabStyle), 7);
  EXPECT_EQ(s.number(line::ConfirmWindowClose), 12);
  EXPECT_EQ(s.text(line::YourHomepage), ";not a comment");
}

TEST_F(RoamerSettingsFile, AShortFileSetsItsLinesOnlyAndNulsAndAnUnendedLastLineAreLeftOut) {
  // Line 1 with NUL bytes in it, lines 2 and 3 as words, line 4 without
  // its line end.
  write(QByteArray("http://a\0.example/\r\nabc\r\n\r\nhttp://fav.example/", 47));
  PositionalSettings s = roamerSettingsLayout();
  s.setValue(line::DateDayFirst, 5);
  s.setValue(line::Clock24Hours, 5);
  s.setValue(line::ButtonColour, 77);
  const PositionalSettings::ReadReport report = s.readFile(path());
  EXPECT_EQ(report.linesAssigned, 3);
  EXPECT_EQ(s.text(line::YourHomepage), "http://a.example/");
  EXPECT_EQ(s.number(line::DateDayFirst), 0);  // no number gives 0
  EXPECT_EQ(s.number(line::Clock24Hours), 0);  // nor does an empty line
  EXPECT_EQ(s.text(line::YourFavourite), QString());  // not ended: not taken
  EXPECT_EQ(s.number(line::ButtonColour), 77);  // not in the file: as before
  // The next write has every line.
  ASSERT_TRUE(s.writeFile(path()));
  QFile f(path());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().count("\r\n"), kSettingsLines);
}

}  // namespace
}  // namespace vh::roamer
