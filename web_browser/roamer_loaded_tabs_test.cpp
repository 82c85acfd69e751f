// The list of loaded tabs, opened from the frame's menu: one line per open
// tab in slot order, and the tab chosen there brought to the front.

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "common/core/launcher.h"
#include "common/core/load_list_window.h"
#include "common/core/window_placement.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class RoamerLoadedTabsTest : public RoamerWindowTest {
 protected:
  void SetUp() override {
    RoamerWindowTest::SetUp();
    server.pages.insert(QStringLiteral("/d"), "<html><head><title>Page d</title></head><body>d</body></html>");
    writeSettings();
    start();
  }
  void TearDown() override {
    frmLoadList::setRunner({});
    RoamerWindowTest::TearDown();
  }
  frmMDIChild *open(const char *page) {
    const QString address = server.url(QLatin1String(page));
    frmMDIChild *tab = frame->OpenAddressInNewTab(address);
    EXPECT_TRUE(waitLoaded(tab, address, QStringLiteral("Page ") + QLatin1String(page + 1)));
    // The tab's caption follows the page's title.
    EXPECT_TRUE(vh::test::waitUntil(
        [&] { return frame->tabCaption(tab) == tab->vbWB1->title(); }, 10000));
    return tab;
  }
  static QStringList lines(frmLoadList &w) {
    QStringList out;
    QTreeWidgetItem *root = w.FileTree->topLevelItem(0);
    out << root->text(0);
    for (int i = 0; i < root->childCount(); ++i) out << root->child(i)->text(0);
    return out;
  }
  static void key(frmLoadList &w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, k, m);
    QApplication::sendEvent(w.FileTree, &press);
  }
};

TEST_F(RoamerLoadedTabsTest, OpenTabsInSlotOrderAndTheChosenOneComesToTheFront) {
  open("/a");
  frmMDIChild *b = open("/b");
  frmMDIChild *c = open("/c");
  open("/d");
  ASSERT_TRUE(frame->closeTab(b));  // slot 2 is free now
  QStringList shown;
  QString title, selected;
  frmLoadList::setRunner([&](frmLoadList &w) {
    shown = lines(w);
    title = w.windowTitle();
    selected = w.FileTree->currentItem()->text(0);
    w.FileTree->setCurrentItem(w.FileTree->topLevelItem(0)->child(1));
    key(w, Qt::Key_Return);
  });
  menuAction(QStringLiteral("&List of loaded pages"))->trigger();
  EXPECT_EQ(title, "Currently loaded tabs");
  EXPECT_EQ(shown, (QStringList{" Open files", "[1]  Page a", "[3]  Page c", "[4]  Page d"}));
  EXPECT_EQ(selected, "[4]  Page d");  // the active tab
  EXPECT_EQ(frame->activeTab(), c);
}

TEST_F(RoamerLoadedTabsTest, TheRootIsAnOpenFolderAndATabAFolderThatOpensWhileSelected) {
  open("/a");
  bool checked = false;
  frmLoadList::setRunner([&](frmLoadList &w) {
    const QTreeWidgetItem *root = w.FileTree->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 1);
    const QIcon rootIcon = root->icon(0), tabIcon = root->child(0)->icon(0);
    ASSERT_FALSE(rootIcon.isNull());
    ASSERT_FALSE(tabIcon.isNull());
    const QSize size(16, 16);
    const QImage rootOpen = rootIcon.pixmap(size, QIcon::Normal).toImage();
    const QImage tabClosed = tabIcon.pixmap(size, QIcon::Normal).toImage();
    const QImage tabOpen = tabIcon.pixmap(size, QIcon::Selected).toImage();
    EXPECT_NE(tabClosed, tabOpen);
    // The root shows the open folder whether selected or not.
    EXPECT_EQ(rootOpen, rootIcon.pixmap(size, QIcon::Selected).toImage());
    EXPECT_EQ(rootOpen, tabOpen);
    checked = true;
    w.close();
  });
  menuAction(QStringLiteral("&List of loaded pages"))->trigger();
  EXPECT_TRUE(checked);
}

TEST_F(RoamerLoadedTabsTest, WithoutTabsTheRootAloneIsSelectedAndSwitchingDoesNothing) {
  QStringList shown;
  bool rootSelected = false;
  frmLoadList::setRunner([&](frmLoadList &w) {
    shown = lines(w);
    rootSelected = w.FileTree->currentItem() == w.FileTree->topLevelItem(0);
    w.cmdSwitch->click();
  });
  frame->toolButton(QStringLiteral("cmdLoaded"))->click();
  EXPECT_EQ(shown, QStringList{" Open files"});
  EXPECT_TRUE(rootSelected);
  EXPECT_EQ(frame->activeTab(), nullptr);
}

TEST_F(RoamerLoadedTabsTest, ClosingInEveryWayLeavesTheTabsAsTheyWere) {
  open("/a");
  frmMDIChild *second = open("/b");
  const std::function<void(frmLoadList &)> ways[] = {
      [](frmLoadList &w) {
        w.FileTree->setCurrentItem(w.FileTree->topLevelItem(0)->child(0));
        key(w, Qt::Key_Escape);
      },
      [](frmLoadList &w) {
        w.FileTree->setCurrentItem(w.FileTree->topLevelItem(0)->child(0));
        w.cmdExit->click();
      },
      [](frmLoadList &w) {
        w.FileTree->setCurrentItem(w.FileTree->topLevelItem(0)->child(0));
        w.close();
      },
  };
  for (const auto &way : ways) {
    frmLoadList::setRunner([&](frmLoadList &w) {
      w.show();
      way(w);
    });
    menuAction(QStringLiteral("&List of loaded pages"))->trigger();
    EXPECT_EQ(frame->activeTab(), second);
    EXPECT_EQ(frame->MDITabs1->count(), 2);
  }
}

TEST_F(RoamerLoadedTabsTest, TheSlotIsReadWholeAndTheListGoesToTheClipboard) {
  QList<frmMDIChild *> tabs;
  for (int i = 0; i < 12; ++i) tabs << frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
  ASSERT_TRUE(waitLoaded(tabs.last(), server.url(QStringLiteral("/a")), "Page a"));
  frame->MDITabs1->setCurrentWidget(tabs.first());
  QString twelfth;
  frmLoadList::setRunner([&](frmLoadList &w) {
    QTreeWidgetItem *last = w.FileTree->topLevelItem(0)->child(11);
    twelfth = last->text(0);
    key(w, Qt::Key_C, Qt::ControlModifier);
    w.FileTree->setCurrentItem(last);
    key(w, Qt::Key_Minus);
  });
  menuAction(QStringLiteral("&List of loaded pages"))->trigger();
  EXPECT_TRUE(twelfth.startsWith("[12]  ")) << twelfth.toStdString();
  EXPECT_EQ(frame->activeTab(), tabs[11]);
  const QStringList copied = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(copied.size(), 13);  // each caption ends in CR LF
  EXPECT_EQ(copied[11], frame->tabCaption(tabs[11]));
  EXPECT_FALSE(prompts().messages.isEmpty());  // how to paste it
}

TEST_F(RoamerLoadedTabsTest, TheTreeHasTheKeysAsTheWindowOpens) {
  frmMDIChild *a = open("/a");
  open("/b");
  frame->MDITabs1->setCurrentWidget(a);
  QApplication::clipboard()->clear();
  QString focused = QStringLiteral("(none)");
  frmLoadList::setRunner([&](frmLoadList &w) {
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w) || !w.focusWidget()) return;
    focused = w.focusWidget()->objectName();
    // Typed where the keys go: the list to the clipboard, then down to the
    // second tab and switch to it.
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(w.focusWidget(), &copy);
    QTest::keyClick(w.focusWidget(), Qt::Key_Down);
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
  });
  QTest::keyClick(frame.get(), Qt::Key_F8);
  EXPECT_EQ(focused, "FileTree");
  EXPECT_EQ(QApplication::clipboard()->text(), "Page a\r\nPage b\r\n");
  EXPECT_EQ(frame->activeTab()->slot(), 2);
}

TEST_F(RoamerLoadedTabsTest, ExplorerShowsTheCurrentFolderWhateverATabIsCalled) {
  // A page whose title reads as a folder of the disk.
  QDir(folder()).mkpath(QStringLiteral("elsewhere"));
  const QString named = QDir(folder()).filePath(QStringLiteral("elsewhere/"));
  server.pages.insert(QStringLiteral("/e"), "<html><head><title>" + named.toUtf8() + "</title></head><body>e</body></html>");
  frmMDIChild *tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/e")));
  ASSERT_TRUE(waitLoaded(tab, server.url(QStringLiteral("/e")), named));
  ASSERT_TRUE(vh::test::waitUntil([&] { return frame->tabCaption(tab) == named; }, 10000));
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &url) {
    opened << url;
    return true;
  });
  frmLoadList::setRunner([](frmLoadList &w) {
    // Shown and active, as the program runs it: the frame's own Ctrl+F9
    // is not the window's then.
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) return;
    w.FileTree->setCurrentItem(w.FileTree->topLevelItem(0)->child(0));
    key(w, Qt::Key_F9, Qt::ControlModifier);
    w.close();
  });
  menuAction(QStringLiteral("&List of loaded pages"))->trigger();
  setUrlOpener({});
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(QDir::currentPath()));
}

TEST_F(RoamerLoadedTabsTest, APageTitleWithAnAmpersandIsShownAndReadWhole) {
  server.pages.insert(QStringLiteral("/f"), "<html><head><title>Fish & Chips</title></head><body>f</body></html>");
  const QString address = server.url(QStringLiteral("/f"));
  enterAddress(address);
  frmMDIChild *tab = frame->activeTab();
  ASSERT_TRUE(waitLoaded(tab, address, "Fish & Chips"));
  ASSERT_TRUE(vh::test::waitUntil([&] { return frame->windowTitle().endsWith("[Fish & Chips]"); }, 10000))
      << frame->windowTitle().toStdString();
  // The strip draws "&&" as one "&" and underlines nothing.
  EXPECT_EQ(frame->MDITabs1->tabBar()->tabText(frame->MDITabs1->indexOf(tab)), "Fish && Chips");
  EXPECT_EQ(frame->tabCaption(tab), "Fish & Chips");
  QStringList shown;
  frmLoadList::setRunner([&](frmLoadList &w) {
    shown = lines(w);
    key(w, Qt::Key_C, Qt::ControlModifier);
    w.close();
  });
  QTest::keyClick(frame.get(), Qt::Key_F8);
  EXPECT_EQ(shown, (QStringList{" Open files", "[1]  Fish & Chips"}));
  EXPECT_EQ(QApplication::clipboard()->text(), "Fish & Chips\r\n");
  menuAction(QStringLiteral("&Bookmark this page"))->trigger();
  EXPECT_EQ(frame->BookmarkList, (QList<BookmarkEntry>{{"Fish & Chips", address}}));
}

TEST_F(RoamerLoadedTabsTest, ThePlaceIsKeptInLines71To74) {
  TwipsRect place;
  frmLoadList::setRunner([&](frmLoadList &w) {
    w.show();
    w.resize(500, 400);
    w.move(30, 20);
    place = placementOf(&w);
    w.close();
  });
  menuAction(QStringLiteral("&List of loaded pages"))->trigger();
  EXPECT_EQ(frame->settings.number(71), place.left);
  EXPECT_EQ(frame->settings.number(72), place.top);
  EXPECT_EQ(frame->settings.number(73), place.width);
  EXPECT_EQ(frame->settings.number(74), place.height);
}

}  // namespace
}  // namespace vh::roamer::test
