#include <QCalendarWidget>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QComboBox>
#include <QWebEngineHistory>

#include <QListWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/format_dialogs/calendar_window.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/text_windows/exit_confirmation.h"
#include "web_browser/ask_close.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

TEST_F(RoamerWindowTest, EnterTypedIntoTheAddressBoxOpensTheAddress) {
  writeSettings();
  start();
  const QString a = server.url(QStringLiteral("/a"));
  frame->txtAddress->setEditText(a);
  // The drop-down box keeps the keyboard focus for its edit line, so a
  // typed key comes to the box first.
  QTest::keyClick(frame->txtAddress, Qt::Key_Return);
  ASSERT_EQ(frame->MDITabs1->count(), 1);
  QTest::keyClick(frame->txtAddress, Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(frame->MDITabs1->count(), 1);
}

// Blanks pasted around an address are no part of it: the path or the host
// opens as if typed bare, and blanks alone are an empty box.
TEST_F(RoamerWindowTest, BlanksAroundATypedAddressAreLeftOut) {
  writeSettings();
  start();
  const QString file = path(QStringLiteral("pasted \u00f6.html"));
  QFile page(file);
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><head><title>Pasted</title></head><body>p</body></html>");
  page.close();
  enterAddress(QStringLiteral("  ") + file + QStringLiteral(" \t"));
  frmMDIChild *tab = frame->activeTab();
  ASSERT_TRUE(tab);
  EXPECT_EQ(frame->txtAddress->currentText(), file);
  EXPECT_TRUE(waitLoaded(tab, QUrl::fromLocalFile(file).toString(), QStringLiteral("Pasted")));
  enterAddress(QStringLiteral("   "));
  EXPECT_EQ(frame->MDITabs1->count(), 1);
}

// A path stands where a drive path would: taken as it is typed, even for a
// file that is not there, and never read as the name of a server.
TEST_F(RoamerWindowTest, EnterOnAPathOpensThatFileEvenWhenItIsMissing) {
  writeSettings();
  start();
  const QString missing = path(QStringLiteral("not here ä.html"));
  enterAddress(missing);
  frmMDIChild *tab = frame->activeTab();
  ASSERT_TRUE(tab);
  EXPECT_EQ(frame->txtAddress->currentText(), missing);
  EXPECT_EQ(tab->vbWB1->url(), QUrl::fromLocalFile(missing));
  EXPECT_TRUE(frame->addressList().contains(missing));
}

// A drive path, as lists kept on Windows hold them, opens the file the drive
// table gives it, its case as the folder has it.
TEST_F(RoamerWindowTest, EnterOnADrivePathOpensTheFileOfThatDrive) {
  QDir().mkpath(path(QStringLiteral("d/Seiten")));
  const QString file = path(QStringLiteral("d/Seiten/Gr\u00f6\u00dfe \u00e4.html"));
  QFile page(file);
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><head><title>Drive D</title></head><body>d</body></html>");
  page.close();
  Drive d;
  d.letter = QLatin1Char('D');
  d.root = path(QStringLiteral("d"));
  setDriveTableOverride({d});
  writeSettings();
  start();
  const QString typed = QStringLiteral("D:\\SEITEN\\Gr\u00f6\u00dfe \u00e4.html");
  enterAddress(typed);
  frmMDIChild *tab = frame->activeTab();
  ASSERT_TRUE(tab);
  EXPECT_EQ(frame->txtAddress->itemText(frame->txtAddress->count() - 1), typed);
  const bool loaded = waitLoaded(tab, QUrl::fromLocalFile(file).toString(), QStringLiteral("Drive D"));
  clearDriveTableOverride();
  EXPECT_TRUE(loaded) << tab->vbWB1->url().toString().toStdString();
}

// A pipe or a device typed as an address is no page: the engine would wait
// in it for a writer that never comes, and the program could never end.
TEST_F(RoamerWindowTest, APipeTypedAsAnAddressIsNeverOpened) {
  writeSettings();
  start();
  const QString pipe = path(QStringLiteral("pipe ä.html"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  enterAddress(pipe);
  frmMDIChild *tab = frame->activeTab();
  ASSERT_TRUE(tab);
  EXPECT_EQ(frame->txtAddress->currentText(), pipe);
  bool ended = false;
  QObject::connect(tab->vbWB1, &QWebEngineView::loadFinished, tab, [&](bool) { ended = true; });
  // A reader waiting in the pipe lets a writer in at once.  The page ends
  // its load once it is refused; a second later nothing may wait there.
  bool reached = false;
  int afterEnd = 0;
  for (int i = 0; i < 150 && !reached && afterEnd < 10; ++i) {
    QTest::qWait(100);
    if (ended) ++afterEnd;
    const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
      reached = true;
      ::close(fd);  // lets the waiting reader go
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_FALSE(reached) << "the page reader waits in the pipe";
}

// A file handed over by a later copy opens as one named at the start does:
// in a new tab, recorded in the history under its own path.
TEST_F(RoamerWindowTest, AHandedOverFileOpensInANewTabRecordedByItsPath) {
  writeSettings();
  start();
  const QString file = path(QStringLiteral("handed ü.html"));
  QFile page(file);
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><head><title>Handed</title></head><body>h</body></html>");
  page.close();
  ASSERT_TRUE(Host::current().openFile(file));
  frmMDIChild *tab = frame->activeTab();
  ASSERT_TRUE(tab);
  ASSERT_TRUE(waitLoaded(tab, QUrl::fromLocalFile(file).toString(), "Handed"));
  ASSERT_EQ(frame->HistoryList.size(), 1);
  EXPECT_EQ(frame->HistoryList[0].Url, file);
  EXPECT_EQ(frame->HistoryList[0].Name, file);
}

TEST_F(RoamerWindowTest, GoOpensEachAddressInANewTabAndGrowsTheList) {
  writeSettings();
  start();
  const QString a = server.url(QStringLiteral("/a")), b = server.url(QStringLiteral("/b"));
  for (const QString &address : {a, b}) {
    frame->txtAddress->setEditText(address);
    QTest::keyClick(frame->txtAddress->lineEdit(), Qt::Key_Return);
  }
  ASSERT_EQ(frame->MDITabs1->count(), 2);
  EXPECT_TRUE(frame->addressList().contains(a));
  EXPECT_TRUE(frame->addressList().contains(b));
  auto *second = frame->activeTab();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->slot(), 2);
  ASSERT_TRUE(waitLoaded(second, b, "Page b"));
  EXPECT_TRUE(vh::test::waitUntil([&] { return frame->tabCaption(second) == "Page b"; }, 5000));
  EXPECT_EQ(frame->windowTitle(), "VH_Roamer - [Page b]");
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerWindowTest, BackAndForwardButtonsMoveThroughTheTabsPages) {
  writeSettings();
  start();
  const QString a = server.url(QStringLiteral("/a")), c = server.url(QStringLiteral("/c"));
  frmMDIChild *tab = frame->OpenAddressInNewTab(a);
  ASSERT_TRUE(waitLoaded(tab, a, "Page a"));
  tab->navigate(c);
  ASSERT_TRUE(waitLoaded(tab, c, "Page c"));
  ASSERT_TRUE(vh::test::waitUntil([&] { return tab->vbWB1->history()->canGoBack(); }, 5000));
  frame->toolButton(QStringLiteral("cmdBack"))->click();
  EXPECT_TRUE(waitLoaded(tab, a, "Page a"));
  frame->toolButton(QStringLiteral("cmdForward"))->click();
  EXPECT_TRUE(waitLoaded(tab, c, "Page c"));
}

TEST_F(RoamerWindowTest, NextAndPreviousTabSkipAClosedSlot) {
  writeSettings();
  start();
  frmMDIChild *one = frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
  frmMDIChild *two = frame->OpenAddressInNewTab(server.url(QStringLiteral("/b")));
  frmMDIChild *three = frame->OpenAddressInNewTab(server.url(QStringLiteral("/c")));
  frame->MDITabs1->setCurrentWidget(two);
  frmAskClose::setRunner([](frmAskClose &w) { w.cmdYes->click(); });
  frame->toolButton(QStringLiteral("cmdClose"))->click();
  EXPECT_EQ(frame->MDITabs1->count(), 2);
  frame->MDITabs1->setCurrentWidget(one);
  frame->toolButton(QStringLiteral("cmdSwitchTabsForward"))->click();
  EXPECT_EQ(frame->activeTab(), three);
  frame->toolButton(QStringLiteral("cmdSwitchTabsForward"))->click();
  EXPECT_EQ(frame->activeTab(), one);
  frame->toolButton(QStringLiteral("cmdSwitchTabsBack"))->click();
  EXPECT_EQ(frame->activeTab(), three);
  // The freed slot is the next tab's.
  EXPECT_EQ(frame->OpenAddressInNewTab(server.url(QStringLiteral("/b")))->slot(), 2);
}

// The tab switched to takes the keys: its page scrolls with the arrow keys
// at once, without a click into it first.
TEST_F(RoamerWindowTest, TheTabSwitchedToHasTheFocus) {
  writeSettings();
  start();
  frmMDIChild *one = frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
  frmMDIChild *two = frame->OpenAddressInNewTab(server.url(QStringLiteral("/b")));
  frame->activateWindow();
  QApplication::setActiveWindow(frame.get());
  const auto focusIn = [](frmMDIChild *tab) {
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == tab->vbWB1 || tab->vbWB1->isAncestorOf(focus));
  };
  struct Step {
    const char *button;
    frmMDIChild *shown;
  } steps[] = {{"cmdSwitchTabsBack", one}, {"cmdSwitchTabsForward", two}, {"cmdSwitchTabsForward", one}};
  for (const Step &step : steps) {
    frame->txtAddress->setFocus();
    frame->toolButton(QString::fromLatin1(step.button))->click();
    EXPECT_EQ(frame->activeTab(), step.shown) << step.button;
    EXPECT_TRUE(focusIn(step.shown)) << step.button;
  }
}

// A double click on the tab strip, on a tab or on the strip beside the
// tabs, opens the default page of a new tab.
TEST_F(RoamerWindowTest, ADoubleClickOnTheTabStripOpensTheDefaultPage) {
  writeSettings();
  start();
  frame->resize(900, 600);
  frame->OpenAddressInNewTab(server.url(QStringLiteral("/b")));
  QTabBar *strip = frame->MDITabs1->tabBar();
  const QRect onTab = strip->tabRect(0);
  QTest::mouseDClick(strip, Qt::LeftButton, {}, onTab.center());
  ASSERT_EQ(frame->MDITabs1->count(), 2);
  EXPECT_EQ(frame->activeTab()->AddressOfWindow, server.url(QStringLiteral("/a")));
  const QRect bar = strip->geometry();
  ASSERT_LT(bar.right() + 40, frame->MDITabs1->width());
  QTest::mouseDClick(frame->MDITabs1, Qt::LeftButton, {}, QPoint(bar.right() + 30, bar.center().y()));
  EXPECT_EQ(frame->MDITabs1->count(), 3);
  // Not a double click in the page below the strip.
  QTest::mouseDClick(frame->MDITabs1, Qt::LeftButton, {}, QPoint(bar.right() + 30, bar.bottom() + 80));
  EXPECT_EQ(frame->MDITabs1->count(), 3);
}

TEST_F(RoamerWindowTest, ZoomKeysStepWithinTheFiveSteps) {
  writeSettings();
  start();
  frmMDIChild *tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
  QAction *in = menuAction(QStringLiteral("Zoom &in")), *out = menuAction(QStringLiteral("Zoom &out"));
  ASSERT_TRUE(in && out);
  EXPECT_EQ(in->shortcut(), QKeySequence(QStringLiteral("F4")));
  for (int i = 0; i < 6; ++i) in->trigger();
  EXPECT_EQ(frame->zoomStep(), 4);
  EXPECT_DOUBLE_EQ(tab->vbWB1->zoomFactor(), zoomFactorOfStep(4));
  for (int i = 0; i < 6; ++i) out->trigger();
  EXPECT_EQ(frame->zoomStep(), 0);
  EXPECT_DOUBLE_EQ(tab->vbWB1->zoomFactor(), zoomFactorOfStep(0));
}

TEST_F(RoamerWindowTest, MissingPageLogsItsStatusText) {
  writeSettings();
  start();
  frmMDIChild *tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/missing")));
  ASSERT_TRUE(vh::test::waitUntil([&] { return tab->txtLog->toPlainText().contains("StatusCode: "); }, 15000));
  EXPECT_TRUE(tab->txtLog->toPlainText().contains("StatusCode: Object not found."));
}

// A file that is not there is named as the resource not found, not as an
// unknown code.
TEST_F(RoamerWindowTest, MissingFileLogsItsStatusText) {
  writeSettings();
  start();
  enterAddress(path(QStringLiteral("gone.html")));
  frmMDIChild *tab = frame->activeTab();
  ASSERT_TRUE(tab);
  ASSERT_TRUE(vh::test::waitUntil([&] { return tab->txtLog->toPlainText().contains("StatusCode: "); }, 15000));
  EXPECT_TRUE(tab->txtLog->toPlainText().contains("StatusCode: Requested resource is not found."))
      << tab->txtLog->toPlainText().toStdString();
}

struct PopupCase {
  int policy;
  int answer;  // to the question, when asked
  int tabsAfter;
  bool asked;
};

class RoamerPopupTest : public RoamerWindowTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(RoamerPopupTest, PagesWindowFollowsThePolicy) {
  const PopupCase c = GetParam();
  writeSettings([&](PositionalSettings &s) { s.setValue(line::PopupPolicy, c.policy); });
  start();
  prompts().queueAnswer(c.answer);
  frmMDIChild *tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/popup")));
  ASSERT_TRUE(waitLoaded(tab, server.url(QStringLiteral("/popup")), "Popup"));
  // The page's request for a window is logged first; what the policy does
  // with it follows in the same handler.
  ASSERT_TRUE(vh::test::waitUntil([&] { return tab->txtLog->toPlainText().contains("New Winodw2 ---"); }, 10000));
  if (c.tabsAfter > 1) {
    EXPECT_TRUE(vh::test::waitUntil([&] { return frame->MDITabs1->count() == c.tabsAfter; }, 5000));
  }
  EXPECT_EQ(frame->MDITabs1->count(), c.tabsAfter);
  EXPECT_EQ(!prompts().messages.isEmpty(), c.asked);
  if (c.asked) {
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Load this item into a new window?"));
  }
}

INSTANTIATE_TEST_SUITE_P(Policies, RoamerPopupTest,
                         ::testing::Values(PopupCase{0, mb::Yes, 1, false}, PopupCase{1, mb::Yes, 2, false},
                                           PopupCase{2, mb::No, 1, true}, PopupCase{2, mb::Yes, 2, true}));

TEST_F(RoamerWindowTest, ClosingATabAsksWhenTheSettingsSaySo) {
  writeSettings([](PositionalSettings &s) { s.setValue(line::ConfirmWindowClose, 1); });
  start();
  frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
  frmAskClose::setRunner([](frmAskClose &w) { w.cmdYes->click(); });
  prompts().queueAnswer(mb::No);
  frame->toolButton(QStringLiteral("cmdClose"))->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Close the current window ?"));
  EXPECT_EQ(frame->MDITabs1->count(), 1);
  EXPECT_TRUE(frame->TabList.isOpen(1));
  prompts().queueAnswer(mb::Yes);
  frame->toolButton(QStringLiteral("cmdClose"))->click();
  EXPECT_EQ(frame->MDITabs1->count(), 0);
  EXPECT_FALSE(frame->TabList.isOpen(1));
}

// At exit each tab that asks names its own page, whichever tab was in front.
TEST_F(RoamerWindowTest, ExitAsksForEachTabWithItsOwnAddress) {
  writeSettings([](PositionalSettings &s) { s.setValue(line::ConfirmWindowClose, 1); });
  start();
  const QString a = server.url(QStringLiteral("/a")), b = server.url(QStringLiteral("/b"));
  enterAddress(a);
  enterAddress(b);
  frame->toolButton(QStringLiteral("cmdSwitchTabsBack"))->click();
  ASSERT_EQ(frame->activeTab()->slot(), 1);
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::Yes);
  frame->toolButton(QStringLiteral("cmdExitBrowser"))->click();
  ASSERT_EQ(prompts().messages.size(), 2);
  QStringList named;
  for (const auto &message : prompts().messages) {
    EXPECT_TRUE(message.text.startsWith("Close the current window ?"));
    named << message.text.section(QStringLiteral("\r\n"), -1);
  }
  named.sort();
  EXPECT_EQ(named, QStringList({a, b}));
  EXPECT_EQ(frame->MDITabs1->count(), 0);
}

// One tab kept at exit keeps the program with all its tabs: none closes
// before every one has been asked.
TEST_F(RoamerWindowTest, ATabKeptAtExitKeepsEveryTab) {
  writeSettings([](PositionalSettings &s) { s.setValue(line::ConfirmWindowClose, 1); });
  start();
  enterAddress(server.url(QStringLiteral("/a")));
  enterAddress(server.url(QStringLiteral("/b")));
  prompts().queueAnswer(mb::Yes);
  prompts().queueAnswer(mb::No);
  frame->toolButton(QStringLiteral("cmdExitBrowser"))->click();
  EXPECT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->MDITabs1->count(), 2);
  EXPECT_TRUE(frame->TabList.isOpen(1));
  EXPECT_TRUE(frame->TabList.isOpen(2));
}

TEST_F(RoamerWindowTest, CloseButtonAsksCloseThisTabWithTheSlotsTitle) {
  writeSettings();
  start();
  const QString address = server.url(QStringLiteral("/a"));
  frame->OpenAddressInNewTab(address);
  QString caption, shown;
  frmAskClose::setRunner([&](frmAskClose &w) {
    caption = w.windowTitle();
    shown = w.txtWindow->text();
    w.cmdNo->click();
  });
  frame->toolButton(QStringLiteral("cmdClose"))->click();
  EXPECT_EQ(caption, "Close this tab?");
  EXPECT_EQ(shown, address);
  EXPECT_EQ(frame->MDITabs1->count(), 1);
  EXPECT_TRUE(frame->TabList.isOpen(1));
  // Closed without an answer: the tab stays too.
  frmAskClose::setRunner([](frmAskClose &w) { w.close(); });
  frame->toolButton(QStringLiteral("cmdClose"))->click();
  EXPECT_EQ(frame->MDITabs1->count(), 1);
  frmAskClose::setRunner([](frmAskClose &w) { w.cmdYes->click(); });
  frame->toolButton(QStringLiteral("cmdClose"))->click();
  EXPECT_EQ(frame->MDITabs1->count(), 0);
  EXPECT_FALSE(frame->TabList.isOpen(1));
  EXPECT_TRUE(prompts().messages.isEmpty());  // line 56 is off: no second question
}

// With "User control font?" ticked, "Close this tab?" gives its buttons the
// user's font and leaves its title box alone; the exit confirmation gives
// it to its smallest captions.
TEST_F(RoamerWindowTest, TheConfirmationsTakeTheUserControlFontTheBrowsersWay) {
  writeSettings([](PositionalSettings &s) {
    s.setValue(line::ConfirmExit, 1);
    s.setValue(91, QStringLiteral("DejaVu Serif"));
    s.setValue(92, 17);
    s.setValue(93, 1);
    s.setValue(94, 1);
  });
  start();
  frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
  QFont titleFont, yesFont, designedTitleFont;
  frmAskClose::setRunner([&](frmAskClose &w) {
    titleFont = w.txtWindow->font();
    yesFont = w.cmdYes->font();
    designedTitleFont = QLineEdit().font();
    w.cmdNo->click();
  });
  frame->toolButton(QStringLiteral("cmdClose"))->click();
  EXPECT_EQ(yesFont.family(), "DejaVu Serif");
  EXPECT_EQ(yesFont.pointSize(), 17);
  EXPECT_TRUE(yesFont.bold());
  EXPECT_EQ(titleFont.family(), designedTitleFont.family());
  EXPECT_EQ(titleFont.pointSize(), designedTitleFont.pointSize());
  EXPECT_FALSE(titleFont.bold());
  QFont questionFont;
  int exits = 0;
  frmDoExit::setRunner([&](frmDoExit &w) {
    ++exits;
    questionFont = w.lblQuestion->font();
    w.cmdNo->click();
  });
  frame->close();
  frmDoExit::setRunner({});
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(questionFont.bold());
  EXPECT_EQ(questionFont.family(), "DejaVu Serif");
}

TEST_F(RoamerWindowTest, ExitWritesTheWholeSettingsFile) {
  writeSettings([](PositionalSettings &s) { s.setValue(line::TabStyle, 5); });
  start();
  frame->cmdStyleForward->click();  // 5 -> 6
  menuAction(QStringLiteral("&Quit program"))->trigger();
  const QByteArray bytes = readFile(QStringLiteral("VH_Roamer.ini"));
  EXPECT_EQ(bytes.count("\r\n"), kSettingsLines);
  EXPECT_EQ(bytes.split('\n').value(line::TabStyle - 1).trimmed(), "6");
}

// A file that cannot be read, and one too large to be a settings file, keep
// what they hold: the exit says it leaves them.
class RoamerUnreadSettingsTest : public RoamerWindowTest {
 protected:
  int toldAtExit() {
    start();
    prompts().messages.clear();
    menuAction(QStringLiteral("&Quit program"))->trigger();
    int told = 0;
    for (const auto &m : prompts().messages)
      told += m.text.contains(QLatin1String("could not be read when the program started"));
    return told;
  }
};

TEST_F(RoamerUnreadSettingsTest, AFileThatCannotBeReadIsLeftAsItIsAtExit) {
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path(QStringLiteral("VH_Roamer.ini"))));
  EXPECT_EQ(toldAtExit(), 1);
  EXPECT_EQ(QFileInfo(path(QStringLiteral("VH_Roamer.ini"))).symLinkTarget(), QStringLiteral("/proc/self/mem"));
}

TEST_F(RoamerUnreadSettingsTest, AFileTooLargeToReadIsLeftAsItIsAtExit) {
  const QByteArray large = QByteArray(kSettingsFileLimit, 'x') + "\r\n";
  writeFile(QStringLiteral("VH_Roamer.ini"), large);
  EXPECT_EQ(toldAtExit(), 1);
  EXPECT_EQ(readFile(QStringLiteral("VH_Roamer.ini")), large);
}

TEST_F(RoamerWindowTest, StartAddressOpensAtFirstShowAndMissingSettingsAreSaid) {
  start({server.url(QStringLiteral("/b"))});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  ASSERT_TRUE(vh::test::waitUntil([&] { return frame->MDITabs1->count() == 1; }, 5000));
  EXPECT_TRUE(waitLoaded(frame->activeTab(), server.url(QStringLiteral("/b")), "Page b"));
}

TEST_F(RoamerWindowTest, AStartFileNamedFromTheStartFolderIsKeptByItsWholePath) {
  writeSettings();
  QDir(folder()).mkpath(QStringLiteral("pages"));
  writeFile(QStringLiteral("pages/p.html"), "<html><head><title>Page p</title></head><body>p</body></html>");
  const QString before = QDir::currentPath();
  QDir::setCurrent(folder());
  start({QStringLiteral("pages/p.html")});
  QDir::setCurrent(before);
  const QString whole = QDir(folder()).absoluteFilePath(QStringLiteral("pages/p.html"));
  ASSERT_TRUE(vh::test::waitUntil([&] { return frame->MDITabs1->count() == 1; }, 5000));
  // Read back from the history or the address box in a later run started
  // elsewhere, a name relative to this start's folder would name nothing.
  EXPECT_EQ(frame->activeTab()->AddressOfWindow, whole);
  EXPECT_TRUE(frame->addressList().contains(whole));
  EXPECT_FALSE(frame->addressList().contains(QStringLiteral("pages/p.html")));
  QStringList visited;
  for (const HistoryEntry &entry : std::as_const(frame->HistoryList)) visited << entry.Url;
  EXPECT_EQ(visited, QStringList{whole});
  EXPECT_TRUE(vh::test::waitUntil([&] { return frame->activeTab()->vbWB1->title() == "Page p"; }, 20000));
}

TEST_F(RoamerWindowTest, ResizeButtonsFiveTimesReturnsToTheStart) {
  writeSettings();
  start();
  frame->resize(1400, 800);  // room for the largest buttons
  const int before = frame->toolButtons.first()->height();
  QAction *resize = menuAction(QStringLiteral("Resi&ze buttons"));
  resize->trigger();
  EXPECT_GT(frame->toolButtons.first()->height(), before);
  for (int i = 0; i < 4; ++i) resize->trigger();
  EXPECT_EQ(frame->toolButtons.first()->height(), before);
}

TEST_F(RoamerWindowTest, CalendarMenuShowsTheMonthCalendar) {
  writeSettings();
  start();
  frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
  int shown = 0;
  frmMonthCalendar::setRunner([&](frmMonthCalendar &w) {
    ++shown;
    w.cboMonth->setCurrentIndex(1);
    EXPECT_EQ(w.calendar->monthShown(), 2);
  });
  QAction *calendar = menuAction(QStringLiteral("Calen&dar"));
  ASSERT_TRUE(calendar);
  EXPECT_EQ(calendar->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F11")));
  calendar->trigger();
  frmMonthCalendar::setRunner({});
  EXPECT_EQ(shown, 1);
}

TEST_F(RoamerWindowTest, WindowSizePercentCentresTheFrame) {
  writeSettings();
  start();
  frmWindowSize::setRunner([](frmWindowSize &w) {
    w.lstSize->setCurrentRow(6);  // 85 %
    w.cmdSize->click();
  });
  menuAction(QStringLiteral("Program window si&ze"))->trigger();
  frmWindowSize::setRunner({});
  const std::optional<TwipsRect> area = workAreaOf(frame.get());
  ASSERT_TRUE(area);
  const TwipsRect place = placementOf(frame.get());
  EXPECT_NEAR(place.width, area->width * 85 / 100, 30);
  EXPECT_NEAR(place.height, area->height * 85 / 100, 30);
  EXPECT_EQ(frame->settings.number(line::WindowSizePercent), 6);
}

}  // namespace
}  // namespace vh::roamer::test
