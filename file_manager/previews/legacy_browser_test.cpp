// The file manager's own browser as the program opens it (an HTML file
// opened from the main list with settings line 617 on), with its bookmark
// and history lists.

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <QDesktopServices>
#include <QTextBrowser>
#include <QWebEngineView>
#include <sys/stat.h>

#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/bookmarks_window.h"
#include "common/viewer_dialogs/page_history_window.h"
#include "common/web_view/web_engine_start.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/main_window/work_lists_commands.h"
#include "file_manager/previews/file_preview.h"
#include "file_manager/previews/legacy_browser.h"

namespace vh::shelver {
namespace {

TEST(LegacyBrowserAddress, OnlyWebAddressesAndFilesOnDiskAreShown) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString here = dir.filePath("probe.htm");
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
}

// An address from a list names exactly the file it shows: blanks at the
// ends of a name are part of it, and a path kept in Windows form is the
// file the drive table maps it to.
TEST(LegacyBrowserAddress, AFileIsTheOneNamedBlanksAndWindowsFormToo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char *name : {"page.htm", "page.htm "}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const QString blank = dir.filePath("page.htm ");
  EXPECT_EQ(legacyBrowserAddress(blank), QUrl::fromLocalFile(blank));
  EXPECT_EQ(legacyBrowserAddress(" " + dir.filePath("page.htm")), QUrl::fromLocalFile(dir.filePath("page.htm")));
  QString windowsForm = dir.filePath("page.htm");
  windowsForm.replace(QLatin1Char('/'), QLatin1Char('\\'));
  windowsForm = "C:" + windowsForm;
  ASSERT_EQ(nativeFormPath(windowsForm), dir.filePath("page.htm"));
  EXPECT_EQ(legacyBrowserAddress(windowsForm), QUrl::fromLocalFile(dir.filePath("page.htm")));
}

class LegacyBrowserTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    writeFile("texts/page.htm", "<html><head><title>quay</title></head><body>harbour</body></html>");
  }
  // The program with its own browser for web files opened from the list.
  ShelverSettings &startWithLegacyBrowser() {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    prepareWebEngine();
    start({root});
    installPreviewCommands(*window);
    ShelverSettings &s = window->settings;
    s.set(line::LegacyBrowser, 1);
    s.set(line::AskHtmlAsText, 0);
    s.set(line::EditHtmlOnClick, 0);
    return s;
  }
  void TearDown() override {
    frmBrowserLegacy::setRunner({});
    frmBookmarks::setRunner({});
    web_lists::frmHistory::setRunner({});
    ShelverFixture::TearDown();
  }
};

TEST_F(LegacyBrowserTest, AnHtmlFileOpensInItAndItsListsKeepTheAddress) {
  ShelverSettings &s = startWithLegacyBrowser();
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
    // Enter in the address box goes to the typed address.  The drop-down
    // box keeps the keyboard focus for its edit line, so the key comes to
    // the box.
    prompts().clear();
    QTest::keyClick(w.txtAddress, Qt::Key_Return);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This address cannot be shown here:"));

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
  QTest::keyClick(window->dirListView, Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_EQ(shown, 1);
  EXPECT_GE(s.number(599), 8600 - 15);  // the place is kept
}

// At its first start, with no size kept yet, the window opens at a size a
// page can be read in: that of "&Centre on screen", centred on the main
// window.
TEST_F(LegacyBrowserTest, AtItsFirstStartItOpensAsLargeAsCentreOnScreenMakesIt) {
  ShelverSettings &s = startWithLegacyBrowser();
  for (const int line : {599, 600, 601, 602}) s.set(line, 0);
  window->resize(760, 560);
  QApplication::processEvents();
  const QRect main = window->frameGeometry();
  QRect opened;
  int shown = 0;
  frmBrowserLegacy::setRunner([&](frmBrowserLegacy &w) {
    ++shown;
    w.show();
    QApplication::processEvents();
    opened = w.geometry();
    w.close();
  });
  window->selectNames({"page.htm"});
  QTest::keyClick(window->dirListView, Qt::Key_Space);
  QApplication::processEvents();
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(opened.width(), main.width() * 95 / 100);
  EXPECT_EQ(opened.height(), main.height() * 95 / 100);
  EXPECT_GT(opened.width(), twipsToPixels(8600));
  EXPECT_GT(opened.height(), twipsToPixels(4000));
}

// The window opens with the focus in the address box: the menu's keys
// still act there, before the box's own editing keys of the same name.
TEST_F(LegacyBrowserTest, ItsMenuKeysActWhileTheAddressBoxHasTheFocus) {
  ShelverSettings &s = startWithLegacyBrowser();
  s.set(608, QString());
  const QString page = QDir::toNativeSeparators(root + "/page.htm");
  int shown = 0, listShown = 0;
  frmBrowserLegacy::setRunner([&](frmBrowserLegacy &w) {
    ++shown;
    w.show();
    w.activateWindow();
    w.txtAddress->lineEdit()->setFocus();
    QApplication::processEvents();
    QStringList listed;
    frmBookmarks::setRunner([&](frmBookmarks &b) {
      ++listShown;
      for (int i = 0; i < b.lstBookmarks->topLevelItemCount(); ++i) listed << b.lstBookmarks->topLevelItem(i)->text(1);
      b.cmdExit->click();
    });
    prompts().clear();
    QTest::keyClick(w.txtAddress->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(listShown, 1);
    EXPECT_EQ(listed, QStringList{page});
    EXPECT_EQ(w.txtAddress->lineEdit()->selectedText(), QString());
    // Ctrl+K is "&Cancel load", not the box's cut to the end of the line.
    w.txtAddress->lineEdit()->setCursorPosition(0);
    QTest::keyClick(w.txtAddress->lineEdit(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(w.txtAddress->currentText(), root + "/page.htm");
    QTest::keyClick(w.txtAddress->lineEdit(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
  });
  window->selectNames({"page.htm"});
  QTest::keyClick(window->dirListView, Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_EQ(shown, 1);
}

// Both list windows open where the settings place them and keep their
// place and size there when they close.
TEST_F(LegacyBrowserTest, ItsListWindowsKeepTheirPlaceInTheSettings) {
  ShelverSettings &s = startWithLegacyBrowser();
  s.set(608, QString());
  s.set(616, QString());
  // top, left, width, height of each
  const int bookmarkLines[4] = {603, 604, 605, 606}, historyLines[4] = {613, 612, 614, 615};
  for (const int *lines : {bookmarkLines, historyLines}) {
    s.set(lines[0], 900);
    s.set(lines[1], 1200);
    s.set(lines[2], 7200);
    s.set(lines[3], 6000);
  }
  QSize opened[2], kept[2];
  const auto look = [&](QDialog &d, int which) {
    d.show();
    QApplication::processEvents();
    opened[which] = d.size();
    d.resize(twipsToPixels(8400), twipsToPixels(6600));
    kept[which] = d.size();
  };
  frmBrowserLegacy::setRunner([&](frmBrowserLegacy &w) {
    w.show();
    QApplication::processEvents();
    frmBookmarks::setRunner([&](frmBookmarks &b) {
      look(b, 0);
      b.cmdExit->click();
    });
    w.cmdWebsite->click();
    web_lists::frmHistory::setRunner([&](web_lists::frmHistory &h) {
      look(h, 1);
      h.cmdExit->click();
    });
    w.cmdHistory->click();
    w.cmdExit->click();
  });
  window->selectNames({"page.htm"});
  QTest::keyClick(window->dirListView, Qt::Key_Space);
  QApplication::processEvents();
  int which = 0;
  for (const int *lines : {bookmarkLines, historyLines}) {
    // The settings hold the frame's size, title bar included.
    EXPECT_NEAR(opened[which].width(), twipsToPixels(7200), 12) << which;
    EXPECT_NEAR(opened[which].height(), twipsToPixels(6000), 40) << which;
    EXPECT_NEAR(twipsToPixels(int(s.number(lines[2]))), kept[which].width(), 12) << which;
    EXPECT_NEAR(twipsToPixels(int(s.number(lines[3]))), kept[which].height(), 40) << which;
    ++which;
  }
}

// Lists written by hand or by older programs: an empty name line and an odd
// line count read in turn, "&Delete item" asks, and what is written back
// keeps every other line where it stood.
TEST_F(LegacyBrowserTest, ItsListsAskBeforeDeletingAndWriteBackWhatTheyRead) {
  ShelverSettings &s = startWithLegacyBrowser();
  const QString marks = path("marks.lst"), visits = path("visits.lst");
  writeFile("marks.lst", "\r\nhttp://a.example/\r\nBee\r\nhttp://b.example/\r\nCee\r\nhttp://c.example/\r\nDangling\r\n");
  writeFile("visits.lst", "One\r\nhttp://one.example/\r\n\r\nTwo\r\nhttp://two.example/\r\n2026/01/02\r\nThree\r\nhttp://three.example/\r\n");
  s.set(608, marks);
  s.set(616, visits);
  s.set(609, 2);
  int shown = 0;
  frmBrowserLegacy::setRunner([&](frmBrowserLegacy &w) {
    ++shown;
    w.show();
    QApplication::processEvents();
    frmBookmarks::setRunner([this](frmBookmarks &b) {
      b.show();
      b.activateWindow();
      QApplication::processEvents();
      ASSERT_EQ(b.lstBookmarks->topLevelItemCount(), 4);
      EXPECT_EQ(b.lstBookmarks->topLevelItem(0)->text(0), "");
      EXPECT_EQ(b.lstBookmarks->topLevelItem(0)->text(1), "http://a.example/");
      EXPECT_EQ(b.lstBookmarks->topLevelItem(3)->text(0), "Dangling");
      EXPECT_EQ(b.lstBookmarks->headerItem()->text(1), "URL");
      QStringList captions;
      for (QAction *a : b.SmartMenuXP1->findChildren<QAction *>()) captions << a->text();
      EXPECT_TRUE(captions.contains("&Info about list")) << captions.join(", ").toStdString();
      // Line 609 chose "Bee"; No (the default) keeps it.
      ASSERT_EQ(b.lstBookmarks->currentItem(), b.lstBookmarks->topLevelItem(1));
      prompts().clear();
      QTest::keyClick(b.lstBookmarks, Qt::Key_Delete, Qt::ShiftModifier);
      EXPECT_EQ(messages(), QStringList{"Remove this item from the list?\r\n\r\nBee\r\nhttp://b.example/\r\n"});
      EXPECT_EQ(b.lstBookmarks->topLevelItemCount(), 4);
      prompts().clear();
      prompts().queueAnswer(mb::Yes);
      b.cmdDelete->click();
      EXPECT_EQ(b.lstBookmarks->topLevelItemCount(), 3);
      QTest::keyClick(b.lstBookmarks, Qt::Key_Q, Qt::ControlModifier);
    });
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(readFile(marks), "\r\nhttp://a.example/\r\nCee\r\nhttp://c.example/\r\nDangling\r\n\r\n");

    int historyShown = 0;
    web_lists::frmHistory::setRunner([this, &historyShown](web_lists::frmHistory &h) {
      ++historyShown;
      h.show();
      h.activateWindow();
      QApplication::processEvents();
      ASSERT_EQ(h.lstVisitedSites->topLevelItemCount(), 3);
      EXPECT_EQ(h.lstVisitedSites->topLevelItem(0)->text(2), "");
      EXPECT_EQ(h.lstVisitedSites->topLevelItem(1)->text(0), "Two");
      EXPECT_EQ(h.lstVisitedSites->topLevelItem(2)->text(2), "");
      QStringList captions;
      for (QAction *a : h.SmartMenuXP1->findChildren<QAction *>()) captions << a->text();
      for (const char *c : {"&Delete item", "&Save list", "&Load item", "&Info about list", "&Add item", "&Open list"})
        EXPECT_TRUE(captions.contains(c)) << c << " in " << captions.join(", ").toStdString();
      ASSERT_EQ(h.lstVisitedSites->currentItem(), h.lstVisitedSites->topLevelItem(1));
      prompts().clear();
      prompts().queueAnswer(mb::Yes);
      QTest::keyClick(h.lstVisitedSites, Qt::Key_Delete, Qt::ShiftModifier);
      EXPECT_EQ(messages(), QStringList{"Remove this item from the list?\r\n\r\nTwo\r\nhttp://two.example/\r\n"});
      EXPECT_EQ(h.lblItems->text(), "2");
      prompts().clear();
      QTest::keyClick(h.lstVisitedSites, Qt::Key_Q, Qt::ControlModifier);
      EXPECT_FALSE(h.isVisible());
      EXPECT_EQ(messages(), QStringList{});
      EXPECT_FALSE(h.Altered);
    });
    prompts().clear();
    w.cmdHistory->click();
    EXPECT_EQ(historyShown, 1) << messages().join("|").toStdString();
    EXPECT_EQ(readFile(visits), "One\r\nhttp://one.example/\r\n\r\nThree\r\nhttp://three.example/\r\n\r\n");
    // The status bar: the address, the time and the date; a click on any
    // panel shows the address.
    EXPECT_FALSE(w.panel2->text().isEmpty());
    EXPECT_FALSE(w.panel3->text().isEmpty());
    prompts().clear();
    QTest::mouseClick(w.panel3, Qt::LeftButton);
    EXPECT_EQ(messages(), QStringList{w.panel1->text()});
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
  });
  window->selectNames({"page.htm"});
  QTest::keyClick(window->dirListView, Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_EQ(shown, 1);
}

// Alt+B in the topical list's note (F12) opens the program's own browser
// while settings line 617 says so.
TEST_F(LegacyBrowserTest, AltBInTheTopicalNoteOpensTheLegacyBrowser) {
  startWithLegacyBrowser();
  writeFile("Topics.lst", ("page.htm\r\n" + root + "/\r\n").toUtf8());
  Host::current().setSetting("TopicalList.Path", path("Topics.lst"));
  int shown = 0;
  frmBrowserLegacy::setRunner([&](frmBrowserLegacy &) { ++shown; });
  QTest::keyClick(window->dirListView, Qt::Key_F12);
  QApplication::processEvents();
  frmTopicalList *w = frmTopicalList::loaded();
  ASSERT_NE(w, nullptr);
  started.clear();
  w->rtfTextNote->setFocus();
  QTest::keyClick(w->rtfTextNote->editor(), Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(started.isEmpty()) << started.join("|").toStdString();
  w->ExitWithoutSaving();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The option is for viewing: Space views a page in the program's own
// browser, while Enter opens it in the user's browser (or the HTML editor,
// line 125) as it does without the option; the browser command of the main
// window is the own browser's.
TEST_F(LegacyBrowserTest, EnterOpensAPageInTheUsersBrowserAndTheBrowserCommandInTheOwnOne) {
  ShelverSettings &s = startWithLegacyBrowser();
  writeFile("bin/browse", "");
  s.set(line::BrowserProgram, path("bin/browse"));
  int shown = 0;
  frmBrowserLegacy::setRunner([&](frmBrowserLegacy &w) {
    ++shown;
    w.close();
  });
  window->selectNames({"page.htm"});
  started.clear();
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(started, QStringList{"browse " + root + "/page.htm"}) << messages().join("|").toStdString();

  started.clear();
  QTest::keyClick(window->dirListView, Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(started.isEmpty()) << started.join("|").toStdString();

  window->commands.run(QStringLiteral("Internet &browser    ( Alt-B )"));
  QApplication::processEvents();
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(started.isEmpty()) << started.join("|").toStdString();
}

// The side bar's "Load my browser" and the brief help's "Your browser" are
// the user's browser, with the option on too.
TEST_F(LegacyBrowserTest, TheSideBarAndBriefHelpStartTheUsersBrowser) {
  ShelverSettings &s = startWithLegacyBrowser();
  writeFile("bin/browse", "");
  s.set(line::BrowserProgram, path("bin/browse"));
  int shown = 0;
  frmBrowserLegacy::setRunner([&](frmBrowserLegacy &w) {
    ++shown;
    w.close();
  });
  started.clear();
  window->RunDockstripCommand(9);
  DoBriefHelpAction(*window, 0, root);
  QApplication::processEvents();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(started, (QStringList{"browse ", "browse "}));
}

// "&Open list" and "&Save list" of both list windows choose their files
// through the program's tree picker with the list patterns, and a list
// opened there is the one shown and written back at closing.
TEST_F(LegacyBrowserTest, ItsListWindowsChooseListFilesThroughTheProgramsPicker) {
  ShelverSettings &s = startWithLegacyBrowser();
  writeFile("marks.lst", "Ay\r\nhttp://a.example/\r\n");
  writeFile("other marks.txt", "B\xE4r\r\nhttp://b.example/\r\n");
  writeFile("visits.lst", "One\r\nhttp://one.example/\r\n2026/01/02\r\n");
  writeFile("other visits.asc", "Two\r\nhttp://two.example/\r\n2026/01/03\r\n");
  s.set(608, path("marks.lst"));
  s.set(616, path("visits.lst"));
  s.set(609, 1);
  struct Asked {
    QString title, pattern;
    int saveMode;
  };
  QList<Asked> asked;
  QString answer;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    asked.append({p.windowTitle(), p.txtSearchSpec->currentText(), p.saveMode() ? 1 : 0});
    const QFileInfo info(answer);
    p.SetTreePath(info.absolutePath());
    p.txtFileName->setText(info.fileName());
    p.cmdOk->click();
  });
  int shown = 0;
  frmBrowserLegacy::setRunner([&](frmBrowserLegacy &w) {
    ++shown;
    frmBookmarks::setRunner([&](frmBookmarks &b) {
      b.show();
      b.activateWindow();
      QApplication::processEvents();
      answer = path("other marks.txt");
      QTest::keyClick(b.lstBookmarks, Qt::Key_O, Qt::ControlModifier);
      ASSERT_EQ(b.lstBookmarks->topLevelItemCount(), 1);
      EXPECT_EQ(b.lstBookmarks->topLevelItem(0)->text(0), QString::fromUtf8("B\xC3\xA4r"));
      answer = path("saved marks.lst");
      b.cmdSave->click();
      QTest::keyClick(b.lstBookmarks, Qt::Key_Q, Qt::ControlModifier);
    });
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
    web_lists::frmHistory::setRunner([&](web_lists::frmHistory &h) {
      h.show();
      h.activateWindow();
      QApplication::processEvents();
      answer = path("other visits.asc");
      h.cmdGetList->click();
      ASSERT_EQ(h.lstVisitedSites->topLevelItemCount(), 1);
      EXPECT_EQ(h.lstVisitedSites->topLevelItem(0)->text(1), "http://two.example/");
      answer = path("saved visits.lst");
      QTest::keyClick(h.lstVisitedSites, Qt::Key_S, Qt::ControlModifier);
      h.cmdExit->click();
    });
    w.cmdHistory->click();
    QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
  });
  window->selectNames({"page.htm"});
  QTest::keyClick(window->dirListView, Qt::Key_Space);
  QApplication::processEvents();
  ASSERT_EQ(shown, 1);
  ASSERT_EQ(asked.size(), 4) << messages().join("|").toStdString();
  const QString pattern = "*.lst;*.txt;*.asc";
  EXPECT_EQ(asked[0].title, "Get bookmark list from disk");
  EXPECT_EQ(asked[1].title, "Save bookmark list to disk");
  EXPECT_EQ(asked[2].title, "Get history list from disk");
  EXPECT_EQ(asked[3].title, "Save history list to disk");
  for (const Asked &a : asked) EXPECT_EQ(a.pattern, pattern) << a.title.toStdString();
  EXPECT_EQ((QList<int>{asked[0].saveMode, asked[1].saveMode, asked[2].saveMode, asked[3].saveMode}), (QList<int>{0, 1, 0, 1}));
  EXPECT_EQ(readFile(path("saved marks.lst")), "B\xE4r\r\nhttp://b.example/\r\n");
  EXPECT_EQ(readFile(path("saved visits.lst")), "Two\r\nhttp://two.example/\r\n2026/01/03\r\n");
  EXPECT_EQ(s.text(608), path("saved marks.lst"));
  EXPECT_EQ(s.text(616), path("saved visits.lst"));
  frmGetFileFromTree::setRunner({});
}

// A page shown in the window starts no program and reads no pipe: a link
// to a scheme the engine does not know stays in the page (the desktop
// would start whatever program claims it), and a picture that names a
// pipe fails at once instead of waiting for a writer.
TEST_F(LegacyBrowserTest, APageStartsNoProgramAndReadsNoPipe) {
  startWithLegacyBrowser();
  // The desktop's opener, were the link handed to it, notes the address.
  QTextBrowser opened;
  QDesktopServices::setUrlHandler("vhprobe", &opened, "setSource");
  ASSERT_EQ(mkfifo(QFile::encodeName(root + "/pipe.png").constData(), 0600), 0);
  writeFile("texts/links.htm",
            "<html><body style='margin:0'><img src='pipe.png' onerror=\"document.title='refused'\" "
            "onload=\"document.title='read'\"><a href='vhprobe:run' style='display:block;width:2000px;height:2000px'>"
            "x</a></body></html>");
  frmBrowserLegacy w(*window, root + "/links.htm");
  w.show();
  const QWebEngineView *view = w.findChild<QWebEngineView *>("WebBrowser1");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return view->title() == "refused"; }, 20000)) << qPrintable(view->title());
  QWidget *surface = view->focusProxy();
  ASSERT_NE(surface, nullptr);
  QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(60, 60));
  QTest::qWait(1500);
  QDesktopServices::unsetUrlHandler("vhprobe");
  EXPECT_TRUE(opened.source().isEmpty()) << "the link was handed to the desktop: " << qPrintable(opened.source().toString());
  w.close();
}

}  // namespace
}  // namespace vh::shelver
