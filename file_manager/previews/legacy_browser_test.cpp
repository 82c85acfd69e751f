// The file manager's own browser as the program opens it (an HTML file
// opened from the main list with settings line 617 on), with its bookmark
// and history lists.

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/viewer_dialogs/bookmarks_window.h"
#include "common/viewer_dialogs/page_history_window.h"
#include "common/web_view/web_engine_start.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/previews/file_preview.h"
#include "file_manager/previews/legacy_browser.h"

namespace vh::shelver {
namespace {

TEST(LegacyBrowserAddress, OnlyWebAddressesAndFilesOnDiskAreShown) {
  const QString here = QDir::temp().filePath("vh_legacy_browser_probe.htm");
  QFile f(here);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(legacyBrowserAddress(here), QUrl::fromLocalFile(here));
  EXPECT_EQ(legacyBrowserAddress("https://example.org/a?b=1"), QUrl("https://example.org/a?b=1"));
  EXPECT_EQ(legacyBrowserAddress("HTTP://example.org"), QUrl("HTTP://example.org"));
  EXPECT_EQ(legacyBrowserAddress("example.org"), QUrl("http://example.org"));
  EXPECT_EQ(legacyBrowserAddress("file://" + here), QUrl("file://" + here));
  for (const char *refused : {"", "   ", "javascript:alert(1)", "data:text/html,<b>x</b>", "file:///no/such/file.htm",
                              "ftp://example.org", "two words", "C:\\no\\such.htm"})
    EXPECT_TRUE(legacyBrowserAddress(QString::fromLatin1(refused)).isEmpty()) << refused;
  QFile::remove(here);
}

class LegacyBrowserTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    writeFile("texts/page.htm", "<html><head><title>quay</title></head><body>harbour</body></html>");
  }
  void TearDown() override {
    frmBrowserLegacy::setRunner({});
    frmBookmarks::setRunner({});
    web_lists::frmHistory::setRunner({});
    ShelverFixture::TearDown();
  }
};

TEST_F(LegacyBrowserTest, AnHtmlFileOpensInItAndItsListsKeepTheAddress) {
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  prepareWebEngine();
  start({root});
  installPreviewCommands(*window);
  ShelverSettings &s = window->settings;
  s.set(line::LegacyBrowser, 1);
  s.set(line::AskHtmlAsText, 0);
  s.set(line::EditHtmlOnClick, 0);
  s.set(599, 5000);  // too small: opens 8600 x 4000 twips
  s.set(600, 3000);
  s.set(608, path("gone/marks.lst"));
  s.set(616, QString());
  s.set(609, 1);  // the entry both list windows start on
  const QString page = QDir::toNativeSeparators(root + "/page.htm");
  const QString bookmarks = path("VH_OwnFiles_WebSites.lst"), history = path("VH_OwnFiles_History.lst");
  int shown = 0;
  frmBrowserLegacy::setRunner([&](frmBrowserLegacy &w) {
    ++shown;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "Internet Legacy Browser");
    EXPECT_EQ(w.txtAddress->currentText(), root + "/page.htm");
    EXPECT_EQ(w.currentAddress(), page);
    EXPECT_GE(w.width(), twipsToPixels(8600) - 1);
    EXPECT_GE(w.height(), twipsToPixels(4000) - 1);

    // Ctrl+A: the missing list is named, the address added; closing the
    // bookmark window writes the default list beside the program.
    prompts().clear();
    QStringList listed;
    frmBookmarks::setRunner([&](frmBookmarks &b) {
      listed.clear();
      for (int i = 0; i < b.lstBookmarks->topLevelItemCount(); ++i) listed << b.lstBookmarks->topLevelItem(i)->text(1);
      b.cmdExit->click();
    });
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate")) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(listed, QStringList{page});
    EXPECT_EQ(readFile(bookmarks), (page + "\r\n" + page + "\r\n").toUtf8());
    EXPECT_EQ(s.text(608), bookmarks);

    // Again: already listed, said, nothing doubled.
    prompts().clear();
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(messages(), QStringList{"This website is already in the list:\r\n\r\n" + page});
    EXPECT_EQ(listed, QStringList{page});

    // Ctrl+F5 adds it to the history with today's date.
    web_lists::frmHistory::setRunner([](web_lists::frmHistory &h) { h.cmdExit->click(); });
    prompts().clear();
    QTest::keyClick(&w, Qt::Key_F5, Qt::ControlModifier);
    const QByteArray today = QDate::currentDate().toString("yyyy/MM/dd").toUtf8();
    EXPECT_EQ(readFile(history), (page + "\r\n" + page + "\r\n").toUtf8() + today + "\r\n");

    // F5: the entry's name edited in its box, an entry added by hand; the
    // list is written whole as the window closes.
    web_lists::frmHistory::setRunner([](web_lists::frmHistory &h) {
      ASSERT_NE(h.txtName, nullptr);
      EXPECT_EQ(h.lblItems->text(), "1");
      h.txtName->setText("Quay");
      Q_EMIT h.txtName->textEdited("Quay");
      h.cmdAddItem->click();
      EXPECT_EQ(h.lblItems->text(), "2");
      h.cmdExit->click();
    });
    QTest::keyClick(&w, Qt::Key_F5);
    // Beyond the list: nothing selected, the boxes empty.
    s.set(609, 9);
    web_lists::frmHistory::setRunner([](web_lists::frmHistory &h) {
      EXPECT_EQ(h.lstVisitedSites->currentItem(), nullptr);
      EXPECT_EQ(h.txtName->text(), "");
      h.cmdExit->click();
    });
    QTest::keyClick(&w, Qt::Key_F5);
    s.set(609, 1);
    EXPECT_EQ(readFile(history), "Quay\r\n" + (page + "\r\n").toUtf8() + today + "\r\n(add Name)\r\n(add URL)\r\n- - -\r\n");

    // A typed address the window does not show, and the capture key.
    w.txtAddress->setEditText("javascript:alert(1)");
    prompts().clear();
    QTest::keyClick(&w, Qt::Key_F12);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This address cannot be shown here:"));
    EXPECT_EQ(w.currentAddress(), page);
    prompts().clear();
    QTest::keyClick(&w, Qt::Key_F8);
    EXPECT_EQ(messages(), QStringList{"This option in not available in the Varnholt suite."});

    // Ctrl+L: the entry chosen in the bookmark list is gone to.
    w.txtAddress->setEditText(QString());
    frmBookmarks::setRunner([](frmBookmarks &b) {
      // The file manager's keys: F12 loads the entry line 609 selected.
      EXPECT_EQ(b.lstBookmarks->currentItem(), b.lstBookmarks->topLevelItem(0));
      QStringList keys;
      for (QAction *a : b.actions()) keys << a->objectName() + "=" + a->shortcut().toString();
      EXPECT_TRUE(keys.contains("&Load item=F12")) << keys.join(", ").toStdString();
      EXPECT_TRUE(keys.contains("&Delete item=Shift+Del")) << keys.join(", ").toStdString();
      b.cmdLoad->click();
    });
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(w.txtAddress->currentText(), page);
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
  });
  window->selectNames({"page.htm"});
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(shown, 1);
  EXPECT_GE(s.number(599), 8600 - 15);  // the place is kept
}

}  // namespace
}  // namespace vh::shelver
