// The browser's frame driven from its own menus, buttons and files: the
// address list kept beside the settings, the look the settings give it,
// drops, the status-bar prompt, the clock and a refused exit.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/exit_confirmation.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/core/load_list_window.h"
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
  // The remark goes back ahead of the addresses.
  EXPECT_EQ(readFile(QString::fromLatin1(kListFile)), "; a remark\r\n" + a.toLatin1() + "\r\n http://two.example/ \r\n" +
                                                          a.toLatin1() + "\r\n" + b.toLatin1() + "\r\n");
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

int lightness(const QColor &c) { return (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000; }

// The colour the sign of a button's picture is drawn in: its most opaque
// pixel's.
QColor signInk(const QIcon &icon) {
  const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
  QColor ink;
  int alpha = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (const QColor c = image.pixelColor(x, y); c.alpha() > alpha) {
        alpha = c.alpha();
        ink = c;
      }
  return ink;
}

struct LookCase {
  const char *name;
  long buttonColour;  // line 90
  bool darkDesktop;
};

class RoamerLookTest : public RoamerWindowTest, public ::testing::WithParamInterface<LookCase> {
 protected:
  void TearDown() override {
    RoamerWindowTest::TearDown();
    QApplication::setPalette(QPalette());
  }
};

TEST_P(RoamerLookTest, MenusAndButtonsReadOnTheirBackgroundsAndEveryButtonHasAPicture) {
  const LookCase c = GetParam();
  if (c.darkDesktop) {
    QPalette dark;
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) dark.setColor(role, QColor(40, 40, 40));
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) dark.setColor(role, QColor(235, 235, 235));
    QApplication::setPalette(dark);
  } else {
    QApplication::setPalette(QApplication::style()->standardPalette());
  }
  frame = std::make_unique<frmMDIParent>(folder());
  frame->requestFilter()->setNext(&counter);
  writeSettings([&](PositionalSettings &s) { s.setValue(line::ButtonColour, qint64(c.buttonColour)); });
  start();
  const QPalette bar = frame->menuBar()->palette();
  EXPECT_GE(std::abs(lightness(bar.color(QPalette::ButtonText)) - lightness(bar.color(QPalette::Window))), 100);
  EXPECT_GE(std::abs(lightness(bar.color(QPalette::WindowText)) - lightness(bar.color(QPalette::Window))), 100);
  const QPalette status = frame->panelStatus->palette();
  EXPECT_GE(std::abs(lightness(status.color(QPalette::WindowText)) - lightness(status.color(QPalette::Window))), 100);
  QList<QPushButton *> buttons = frame->toolButtons;
  buttons << frame->cmdStop << frame->cmdGo << frame->cmdStyleBack << frame->cmdStyleForward;
  for (QPushButton *b : buttons) {
    ASSERT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    const QColor face = b->palette().color(QPalette::Button);
    EXPECT_GE(std::abs(lightness(signInk(b->icon())) - lightness(face)), 100) << b->objectName().toStdString();
    EXPECT_FALSE(b->toolTip().isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, RoamerLookTest,
                         ::testing::Values(LookCase{"designed_light", -1, false}, LookCase{"designed_dark", -1, true},
                                           LookCase{"black", 0, false}, LookCase{"black_dark", 0, true},
                                           LookCase{"white", 0xFFFFFF, true}, LookCase{"green", 0x00C800, false}),
                         [](const ::testing::TestParamInfo<LookCase> &info) { return std::string(info.param.name); });

TEST_F(RoamerWindowTest, ButtonPicturesFollowADesktopThatTurnsDark) {
  QApplication::setPalette(QApplication::style()->standardPalette());
  writeSettings([](PositionalSettings &s) { s.setValue(line::ButtonColour, -1); });
  start();
  QPushButton *home = frame->toolButton(QStringLiteral("cmdHome"));
  EXPECT_LT(lightness(signInk(home->icon())), 100);
  QPalette dark;
  dark.setColor(QPalette::Button, QColor(40, 40, 40));
  dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
  QApplication::setPalette(dark);
  // The desktop's change reaches the buttons through the event loop.
  EXPECT_TRUE(vh::test::waitUntil([&] { return lightness(signInk(home->icon())) > 150; }, 5000));
  QApplication::setPalette(QPalette());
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
  QString listed;
  frmLoadList::setRunner([&](frmLoadList &w) { listed = w.windowTitle(); });
  QTest::keyClick(inner, Qt::Key_Clear, Qt::KeypadModifier);  // the loaded pages' list
  frmLoadList::setRunner({});
  EXPECT_EQ(listed, "Currently loaded tabs");
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::roamer::test

namespace vh::roamer::test {
namespace {

TEST_F(RoamerWindowTest, AddressStripFollowsTheButtonSizeAndTheFrameWidth) {
  writeSettings();
  start();
  frame->resize(1100, 600);  // wide enough for the buttons of step 2
  for (int step = 0; step < 3; ++step) {
    if (step > 0) menuAction(QStringLiteral("Resi&ze buttons"))->trigger();
    ASSERT_TRUE(vh::test::waitUntil([&] { return frame->Picture2->width() == frame->centralWidget()->width(); }, 5000));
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
  frame->resize(1300, 600);
  ASSERT_TRUE(vh::test::waitUntil([&] { return frame->txtAddress->width() != before; }, 5000));
  EXPECT_EQ(frame->txtAddress->width(), before + 200);
}

// A settings file padded to `bytes` by the homepage's line, with the status
// bar and the designed colours asked for.
QByteArray paddedSettings(qsizetype bytes) {
  PositionalSettings s = roamerSettingsLayout();
  s.setValue(line::StatusBarVisible, 1);
  s.setValue(line::ButtonColour, -1);
  QByteArray file = s.serialize();
  const qsizetype pad = bytes - file.size();
  file.insert(0, QByteArray(pad, 'x'));  // the first line, the homepage, grows
  return file;
}

TEST_F(RoamerWindowTest, ASettingsFileOf32768BytesOrMoreGivesNoSettingAndNoMessage) {
  for (const qsizetype size : {kSettingsFileLimit - 1, kSettingsFileLimit, kSettingsFileLimit + 100}) {
    writeFile(QStringLiteral("VH_Roamer.ini"), paddedSettings(size));
    ASSERT_EQ(QFileInfo(path(QStringLiteral("VH_Roamer.ini"))).size(), size);
    prompts().clear();
    frame = std::make_unique<frmMDIParent>(folder());
    frame->requestFilter()->setNext(&counter);
    start();
    const bool taken = size < kSettingsFileLimit;
    EXPECT_EQ(frame->settings.number(line::StatusBarVisible), taken ? 1 : 0) << size;
    EXPECT_EQ(frame->settings.number(line::ButtonColour), taken ? -1 : 0) << size;
    const QString homepage = frame->settings.text(line::YourHomepage);
    EXPECT_EQ(homepage.size() > 30000 && homepage.count('x') == homepage.size(), taken) << size;
    EXPECT_TRUE(prompts().messages.isEmpty()) << size;
    frame->IsRedundantCopy = true;
  }
}

TEST_F(RoamerWindowTest, AMaximisedFrameWritesThePlaceItReturnsTo) {
  writeSettings();
  start();
  applyPlacement(frame.get(), {40 * 15, 30 * 15, 700 * 15, 500 * 15});  // the whole window, frame included
  frame->showMaximized();
  ASSERT_TRUE(vh::test::waitUntil([&] { return frame->isMaximized(); }, 5000));
  menuAction(QStringLiteral("&Quit program"))->trigger();
  const QList<QByteArray> lines = readFile(QStringLiteral("VH_Roamer.ini")).split('\n');
  EXPECT_EQ(lines.value(line::MainLeft - 1).trimmed(), QByteArray::number(40 * 15));
  EXPECT_EQ(lines.value(line::MainTop - 1).trimmed(), QByteArray::number(30 * 15));
  EXPECT_EQ(lines.value(line::MainWidth - 1).trimmed(), QByteArray::number(700 * 15));
  EXPECT_EQ(lines.value(line::MainHeight - 1).trimmed(), QByteArray::number(500 * 15));
}

TEST_F(RoamerWindowTest, TheShippedSettingsStartCleanAndAreNeverLaidOverTheUsersOwn) {
  const QString layer = QStringLiteral(VH_BIN_DIR "/VH_Roamer_default_settings");
  ASSERT_TRUE(QFileInfo(layer).isExecutable());
  ASSERT_EQ(QProcess::execute(layer, {folder()}), 0);
  const QByteArray shipped = readFile(QStringLiteral("VH_Roamer.ini"));
  EXPECT_EQ(shipped.count("\r\n"), kSettingsLines);
  EXPECT_FALSE(shipped.contains(folder().toUtf8()));  // no path of this installation
  start();
  EXPECT_TRUE(prompts().messages.isEmpty());  // nothing missing at a first start
  EXPECT_TRUE(frame->statusBar()->isVisibleTo(frame.get()));
  EXPECT_EQ(frame->settings.number(line::ButtonColour), -1);
  EXPECT_FALSE(frame->Picture1->autoFillBackground());  // the designed colours
  EXPECT_EQ(frame->settings.number(line::PopupPolicy), 2);
  frame->IsRedundantCopy = true;
  // A file already there is the user's.
  writeFile(QStringLiteral("VH_Roamer.ini"), "mine\r\n");
  ASSERT_EQ(QProcess::execute(layer, {folder()}), 0);
  EXPECT_EQ(readFile(QStringLiteral("VH_Roamer.ini")), "mine\r\n");
}

TEST_F(RoamerWindowTest, ExplorerOpensTheCurrentFolderOrSaysThereIsNoFileManager) {
  writeSettings();
  start();
  QList<QUrl> opened;
  bool managerThere = false;
  setUrlOpener([&](const QUrl &url) {
    opened << url;
    return managerThere;
  });
  frame->toolButton(QStringLiteral("cmdExplorer"))->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No file manager could be started for this folder:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(QDir::currentPath())));
  prompts().clear();
  managerThere = true;
  QAction *explorer = menuAction(QStringLiteral("Windows E&xplorer"));
  ASSERT_TRUE(explorer);
  EXPECT_EQ(explorer->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F9")));
  explorer->trigger();
  setUrlOpener({});
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened.last(), QUrl::fromLocalFile(QDir::currentPath()));
}

TEST_F(RoamerWindowTest, GotoButtonsWithNothingSetDoNothing) {
  writeSettings();
  start();
  for (const char *button : {"cmdHome", "cmdStartup", "cmdFavourite"}) {
    prompts().clear();
    frame->toolButton(QString::fromLatin1(button))->click();
    EXPECT_TRUE(prompts().messages.isEmpty()) << button;
    EXPECT_FALSE(frame->sandbox()) << button;
  }
  EXPECT_EQ(frame->MDITabs1->count(), 0);
}

TEST_F(RoamerWindowTest, ButtonsTooWideForTheFrameShowAtTheLargestSizeThatFits) {
  writeSettings([](PositionalSettings &s) { s.setValue(line::ButtonSizeStep, 3); });
  start();
  // A frame as wide as a 1280-pixel screen lets it be.
  frame->resize(1270, 600);
  QAction *resize = menuAction(QStringLiteral("Resi&ze buttons"));
  resize->trigger();  // step 4: 26 buttons of 720 twips need 1302 pixels
  EXPECT_EQ(frame->buttonStep(), 4);
  ASSERT_TRUE(vh::test::waitUntil([&] { return frame->Picture1->width() == frame->centralWidget()->width(); }, 5000));
  EXPECT_EQ(frame->shownButtonStep(), 3);
  for (QPushButton *b : frame->toolButtons)
    EXPECT_LE(b->geometry().right(), frame->Picture1->width()) << b->objectName().toStdString();
  EXPECT_EQ(frame->toolButtons.first()->width(), (80 * 3 + 400) / 15);
  // Wider, the chosen size shows.
  frame->resize(1400, 600);
  ASSERT_TRUE(vh::test::waitUntil([&] { return frame->toolButtons.first()->width() == (80 * 4 + 400) / 15; }, 5000));
  EXPECT_LE(frame->toolButtons.last()->geometry().right(), frame->Picture1->width());
  menuAction(QStringLiteral("&Quit program"))->trigger();
  EXPECT_EQ(readFile(QStringLiteral("VH_Roamer.ini")).split('\n').value(line::ButtonSizeStep - 1).trimmed(), "4");
}

struct OpenCommandCase {
  const char *name;
  const char *caption;
  int setting;           // the line the command reads, 0 for none
  const char *page;      // what that line holds ("" empty)
  const char *clipboard; // for the link command: a path of the server, or the text as it is
  const char *opened;    // the page the new tab shows, "" for no tab
  const char *said;      // the message when no tab opens, "" for none
};

const char kNoLink[] = "The clipboard holds no link to open: copy one line with the address first.";

class RoamerOpenCommandTest : public RoamerWindowTest, public ::testing::WithParamInterface<OpenCommandCase> {};

TEST_P(RoamerOpenCommandTest, OpensTheRightPageOrNothing) {
  const OpenCommandCase c = GetParam();
  writeSettings([&](PositionalSettings &s) {
    s.setValue(line::DefaultNewPage, server.url(QStringLiteral("/a")));
    if (c.setting) s.setValue(c.setting, *c.page ? server.url(QString::fromLatin1(c.page)) : QString());
  });
  start();
  if (*c.clipboard) QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard)[0] == QLatin1Char('/')
                                                          ? server.url(QString::fromLatin1(c.clipboard))
                                                          : QString::fromLatin1(c.clipboard));
  else if (!c.setting) QApplication::clipboard()->clear();
  menuAction(QString::fromLatin1(c.caption))->trigger();
  if (!*c.opened) {
    EXPECT_EQ(frame->MDITabs1->count(), 0);
    ASSERT_EQ(prompts().messages.size(), *c.said ? 1 : 0);
    if (*c.said) {
      EXPECT_EQ(prompts().messages[0].text, QString::fromLatin1(c.said));
    }
    return;
  }
  ASSERT_EQ(frame->MDITabs1->count(), 1);
  EXPECT_EQ(frame->activeTab()->AddressOfWindow, server.url(QString::fromLatin1(c.opened)));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RoamerOpenCommandTest,
    ::testing::Values(
        OpenCommandCase{"homepage", "&Goto your homepage", line::YourHomepage, "/b", "", "/b", ""},
        OpenCommandCase{"no_homepage", "&Goto your homepage", line::YourHomepage, "", "", "", ""},
        OpenCommandCase{"startup", "Goto your start&up", line::AutoStartPage, "/c", "", "/c", ""},
        OpenCommandCase{"no_startup", "Goto your start&up", line::AutoStartPage, "", "", "", ""},
        // No tab: the favourite site opens in a window of its own (roamer_sandbox_test.cpp).
        OpenCommandCase{"favourite", "Goto your &favourite website", line::YourFavourite, "/c", "", "", ""},
        OpenCommandCase{"no_favourite", "Goto your &favourite website", line::YourFavourite, "", "", "", ""},
        OpenCommandCase{"blank_takes_startup", "&Blank page", line::AutoStartPage, "/c", "", "/c", ""},
        OpenCommandCase{"blank_default", "&Blank page", line::AutoStartPage, "", "", "/a", ""},
        OpenCommandCase{"link_from_clipboard", "&New page with link", 0, "", "/b", "/b", ""},
        OpenCommandCase{"no_link_in_clipboard", "&New page with link", 0, "", "", "", kNoLink},
        OpenCommandCase{"two_lines_in_clipboard", "&New page with link", 0, "", "one\ntwo", "", kNoLink},
        // A sentence copied from a page names no page: no blank tab opens.
        OpenCommandCase{"sentence_in_clipboard", "&New page with link", 0, "", "hello world", "", kNoLink}),
    [](const ::testing::TestParamInfo<OpenCommandCase> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh::roamer::test
