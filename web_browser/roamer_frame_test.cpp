// The browser's frame driven from its own menus, buttons and files: the
// address list kept beside the settings, the look the settings give it,
// drops, the status-bar prompt, the clock and a refused exit.

#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include "common/text_windows/clock_window.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

constexpr const char kListFile[] = "VH_Roamer_DropDownList-1.lst";

TEST_F(RoamerWindowTest, AddressListIsReadWithTheSettingsAndWrittenAtExit) {
  writeSettings();
  const QString a = server.url(QStringLiteral("/a")), b = server.url(QStringLiteral("/b"));
  writeFile(QString::fromLatin1(kListFile),
            "; a remark\r\n\r\n" + a.toLatin1() + "\r\n http://two.example/ \r\n" + a.toLatin1() + "\r\n");
  start();
  // Remarks and empty lines left out; blanks and doubles kept.
  EXPECT_EQ(frame->addressList(), QStringList({a, " http://two.example/ ", a}));
  frame->txtAddress->setEditText(b);
  frame->cmdGo->click();
  frame->OpenAddressInNewTab(a);  // already listed: not again
  menuAction(QStringLiteral("&Quit program"))->trigger();
  EXPECT_EQ(readFile(QString::fromLatin1(kListFile)),
            a.toLatin1() + "\r\n http://two.example/ \r\n" + a.toLatin1() + "\r\n" + b.toLatin1() + "\r\n");
}

TEST_F(RoamerWindowTest, MissingAddressListLeavesTheBoxEmptyAndExitMakesIt) {
  writeSettings();
  start();
  EXPECT_TRUE(frame->addressList().isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
  menuAction(QStringLiteral("&Quit program"))->trigger();
  EXPECT_TRUE(QFileInfo::exists(path(QString::fromLatin1(kListFile))));
}

TEST_F(RoamerWindowTest, UnwritableSettingsSayWhyAndTheListIsStillWritten) {
  QDir().mkpath(path(QStringLiteral("VH_Roamer.ini")));  // a folder where the file should be
  start();
  frame->AddAddressToList(QStringLiteral("http://kept.example/"));
  prompts().clear();
  menuAction(QStringLiteral("&Quit program"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  const MessageRequest &m = prompts().messages[0];
  EXPECT_TRUE(m.text.startsWith(QStringLiteral("Cannot save this file :\r\n\r\n") + path(QStringLiteral("VH_Roamer.ini"))))
      << m.text.toStdString();
  EXPECT_TRUE(m.text.contains("The error was probably triggered for the following reason : \r\n\r\n"));
  EXPECT_EQ(readFile(QString::fromLatin1(kListFile)), "http://kept.example/\r\n");
}

TEST_F(RoamerWindowTest, ListPathsFallBackToTheProgramFolder) {
  writeFile(QStringLiteral("mine.lst"), "x\r\n");
  writeSettings([&](PositionalSettings &s) {
    s.setValue(line::BookmarkFilePath, path(QStringLiteral("mine.lst")));
    s.setValue(line::HistoryFilePath, path(QStringLiteral("gone/none.lst")));
  });
  start();
  EXPECT_EQ(frame->settings.text(line::BookmarkFilePath), path(QStringLiteral("mine.lst")));
  EXPECT_EQ(frame->settings.text(line::HistoryFilePath), path(QStringLiteral("VH_Roamer_History.lst")));
  writeSettings();
  frame = std::make_unique<frmMDIParent>(folder());
  frame->requestFilter()->setNext(&counter);
  start();
  EXPECT_EQ(frame->settings.text(line::BookmarkFilePath), path(QStringLiteral("VH_Roamer_Bookmarks.lst")));
}

TEST_F(RoamerWindowTest, MenuFontComesFromTheSettings) {
  writeSettings([](PositionalSettings &s) {
    s.setValue(line::MenuFontName, QStringLiteral("DejaVu Serif"));
    s.setValue(line::MenuFontSize, 14);
    s.setValue(line::MenuFontBold, 1);
  });
  start();
  auto *viewMenu = qobject_cast<QWidget *>(menuAction(QStringLiteral("Zoom &in"))->parent());
  ASSERT_TRUE(viewMenu);
  for (QWidget *w : {static_cast<QWidget *>(frame->menuBar()), viewMenu}) {
    EXPECT_EQ(w->font().family(), "DejaVu Serif");
    EXPECT_EQ(w->font().pointSize(), 14);
    EXPECT_TRUE(w->font().bold());
  }
}

TEST_F(RoamerWindowTest, ButtonColourPaintsBarsAndButtonsButGoStopAndExit) {
  const QColor green(0, 200, 0);
  writeSettings([&](PositionalSettings &s) { s.setValue(line::ButtonColour, int(colourValue(green))); });
  start();
  EXPECT_EQ(frame->Picture1->palette().color(QPalette::Window), green);
  EXPECT_EQ(frame->Picture2->palette().color(QPalette::Window), green);
  EXPECT_EQ(frame->toolButton(QStringLiteral("cmdHome"))->palette().color(QPalette::Button), green);
  EXPECT_EQ(frame->cmdStyleBack->palette().color(QPalette::Button), green);
  for (QPushButton *kept : {frame->cmdGo, frame->cmdStop, frame->toolButton(QStringLiteral("cmdExitBrowser"))})
    EXPECT_NE(kept->palette().color(QPalette::Button), green) << kept->objectName().toStdString();
}

TEST_F(RoamerWindowTest, ButtonColourMinusOneKeepsTheDesignedColours) {
  writeSettings([](PositionalSettings &s) { s.setValue(line::ButtonColour, -1); });
  const QColor before = frame->toolButton(QStringLiteral("cmdHome"))->palette().color(QPalette::Button);
  start();
  EXPECT_EQ(frame->toolButton(QStringLiteral("cmdHome"))->palette().color(QPalette::Button), before);
  EXPECT_FALSE(frame->Picture1->autoFillBackground());
  menuAction(QStringLiteral("&Quit program"))->trigger();
  EXPECT_EQ(readFile(QStringLiteral("VH_Roamer.ini")).split('\n').value(line::ButtonColour - 1).trimmed(), "-1");
}

TEST_F(RoamerWindowTest, StatusPanelsTakeTheirPicturesFromTheProgramFolder) {
  writeSettings();
  QImage picture(16, 16, QImage::Format_ARGB32);
  picture.fill(Qt::blue);
  for (const char *name : {"INTERNET.ico", "DATE.ico"}) ASSERT_TRUE(picture.save(path(QString::fromLatin1(name)), "PNG"));
  start();
  EXPECT_EQ(frame->panelStatus->picture(), path(QStringLiteral("INTERNET.ico")));
  EXPECT_EQ(frame->panelTime->picture(), QString());  // TIME.ico is missing
  EXPECT_EQ(frame->panelDate->picture(), path(QStringLiteral("DATE.ico")));
}

TEST_F(RoamerWindowTest, StatusPanelClickOffersTheLastStatusText) {
  writeSettings();
  start();
  frmMDIChild *tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
  ASSERT_TRUE(waitLoaded(tab, server.url(QStringLiteral("/a")), "Page a"));
  const QString b = server.url(QStringLiteral("/b"));
  frame->setStatusText(b);  // as a hovered link leaves it
  prompts().queueAnswer(mb::No);
  QTest::mouseClick(frame->panelTime, Qt::LeftButton);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Load the following URL?\r\n\r\n" + b);
  EXPECT_EQ(prompts().messages[0].buttons, mb::YesNo);
  EXPECT_FALSE(frame->addressList().contains(b));
  prompts().queueAnswer(mb::Yes);
  QTest::mouseClick(frame->panelStatus, Qt::LeftButton);
  EXPECT_TRUE(frame->addressList().contains(b));
  EXPECT_TRUE(waitLoaded(tab, b, "Page b"));  // the active tab goes there
  EXPECT_EQ(frame->MDITabs1->count(), 1);
}

TEST_F(RoamerWindowTest, DroppedFilesOpenInOrderAndOtherDataIsRefused) {
  writeSettings();
  start();
  QList<QUrl> files;
  for (const char *name : {"one.html", "two.html", "three.html"}) {
    writeFile(QString::fromLatin1(name), QByteArray("<html><head><title>") + name + "</title></head></html>");
    files << QUrl::fromLocalFile(path(QString::fromLatin1(name)));
  }
  auto drop = [&](QMimeData *data) {
    // Straight to the window: the application hands on a drop only while
    // a drag of its own runs.
    QDropEvent event(QPointF(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject *>(frame.get())->event(&event);
  };
  QMimeData list;
  list.setUrls(files);
  drop(&list);
  ASSERT_EQ(frame->MDITabs1->count(), 3);
  for (int i = 0; i < 3; ++i) {
    auto *tab = qobject_cast<frmMDIChild *>(frame->MDITabs1->widget(i));
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->AddressOfWindow, files[i].toLocalFile());
  }
  EXPECT_TRUE(prompts().messages.isEmpty());
  QMimeData text, link;
  text.setText(QStringLiteral("some words"));
  link.setUrls({QUrl(QStringLiteral("http://elsewhere.example/"))});
  for (QMimeData *data : {&text, &link}) {
    prompts().clear();
    drop(data);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Data is an unspecified format.");
    EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  }
  EXPECT_EQ(frame->MDITabs1->count(), 3);
}

TEST_F(RoamerWindowTest, DateAndTimeShowTheClock) {
  writeSettings();
  start();
  int shown = 0;
  frmShowTimer::setRunner([&](frmShowTimer &w) {
    ++shown;
    EXPECT_FALSE(w.lblTime->text().isEmpty());
  });
  QAction *clock = menuAction(QStringLiteral("&Show date and time"));
  ASSERT_TRUE(clock);
  EXPECT_EQ(clock->shortcut(), QKeySequence(QStringLiteral("Shift+F11")));
  clock->trigger();
  frmShowTimer::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerWindowTest, RefusedExitKeepsTheProgramWithTheSettingsWritten) {
  writeSettings([](PositionalSettings &s) {
    s.setValue(line::ConfirmExit, 1);
    s.setValue(line::TabStyle, 5);
  });
  start();
  frame->cmdStyleForward->click();
  frmDoExit::setRunner([](frmDoExit &w) { w.cmdNo->click(); });
  frame->toolButton(QStringLiteral("cmdExitBrowser"))->click();
  frmDoExit::setRunner({});
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(readFile(QStringLiteral("VH_Roamer.ini")).split('\n').value(line::TabStyle - 1).trimmed(), "6");
}

TEST_F(RoamerWindowTest, TabKeysWhileThePageHasTheFocus) {
  writeSettings();
  start();
  frmMDIChild *tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
  ASSERT_TRUE(waitLoaded(tab, server.url(QStringLiteral("/a")), "Page a"));
  QWidget *inner = tab->vbWB1->focusProxy();
  ASSERT_TRUE(inner);
  const int step = frame->zoomStep();
  QTest::keyClick(inner, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_EQ(frame->zoomStep(), step + 1);
  EXPECT_DOUBLE_EQ(tab->vbWB1->zoomFactor(), zoomFactorOfStep(step + 1));
  QTest::keyClick(inner, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(frame->zoomStep(), step);
  QTest::keyClick(inner, Qt::Key_Clear, Qt::KeypadModifier);  // the loaded pages' list
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This option is not available in the Varnholt suite.");
}

}  // namespace
}  // namespace vh::roamer::test

namespace vh::roamer::test {
namespace {

TEST_F(RoamerWindowTest, AddressStripFollowsTheButtonSizeAndTheFrameWidth) {
  writeSettings();
  start();
  frame->resize(1000, 600);
  for (int step = 0; step < 3; ++step) {
    if (step > 0) menuAction(QStringLiteral("Resi&ze buttons"))->trigger();
    vh::test::runEventsFor(20);
    const int buttonWidth = (80 * step + 400) / 15;
    EXPECT_EQ(frame->cmdStop->geometry(), QRect(160 / 15, 80 / 15, buttonWidth, (380 + 40 * step) / 15));
    EXPECT_EQ(frame->cmdGo->x(), frame->cmdStop->geometry().right() + 1 + 40 / 15);
    EXPECT_EQ(frame->txtAddress->x(), 2 * buttonWidth + 280 / 15);
    EXPECT_EQ(frame->cmdStyleForward->geometry().right() + 1, frame->Picture2->width());
    EXPECT_EQ(frame->txtAddress->geometry().right() + 1,
              frame->Picture2->width() - 2 * buttonWidth - 160 / 15);
    EXPECT_EQ(frame->toolButtons[3]->x(), (80 * step + 426) * 3 / 15 + 160 / 15);
  }
  const int before = frame->txtAddress->width();
  frame->resize(1200, 600);
  vh::test::runEventsFor(20);
  EXPECT_EQ(frame->txtAddress->width(), before + 200);
}

struct OpenCommandCase {
  const char *name;
  const char *caption;
  int setting;           // the line the command reads, 0 for none
  const char *page;      // what that line holds ("" empty)
  const char *clipboard; // for the link command
  const char *opened;    // the page the new tab shows, "" for no tab
};

class RoamerOpenCommandTest : public RoamerWindowTest, public ::testing::WithParamInterface<OpenCommandCase> {};

TEST_P(RoamerOpenCommandTest, OpensTheRightPageOrNothing) {
  const OpenCommandCase c = GetParam();
  writeSettings([&](PositionalSettings &s) {
    s.setValue(line::DefaultNewPage, server.url(QStringLiteral("/a")));
    if (c.setting) s.setValue(c.setting, *c.page ? server.url(QString::fromLatin1(c.page)) : QString());
  });
  start();
  if (*c.clipboard) QApplication::clipboard()->setText(server.url(QString::fromLatin1(c.clipboard)));
  menuAction(QString::fromLatin1(c.caption))->trigger();
  if (!*c.opened) {
    EXPECT_EQ(frame->MDITabs1->count(), 0);
    return;
  }
  ASSERT_EQ(frame->MDITabs1->count(), 1);
  EXPECT_EQ(frame->activeTab()->AddressOfWindow, server.url(QString::fromLatin1(c.opened)));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RoamerOpenCommandTest,
    ::testing::Values(OpenCommandCase{"homepage", "&Goto your homepage", line::YourHomepage, "/b", "", "/b"},
                      OpenCommandCase{"no_homepage", "&Goto your homepage", line::YourHomepage, "", "", ""},
                      OpenCommandCase{"startup", "Goto your start&up", line::AutoStartPage, "/c", "", "/c"},
                      OpenCommandCase{"no_startup", "Goto your start&up", line::AutoStartPage, "", "", ""},
                      OpenCommandCase{"blank_takes_startup", "&Blank page", line::AutoStartPage, "/c", "", "/c"},
                      OpenCommandCase{"blank_default", "&Blank page", line::AutoStartPage, "", "", "/a"},
                      OpenCommandCase{"link_from_clipboard", "&New page with link", 0, "", "/b", "/b"}),
    [](const ::testing::TestParamInfo<OpenCommandCase> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::roamer::test
