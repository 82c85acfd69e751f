#include "common/file_dialogs/web_list_window.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/test_host_settings.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/core/window_placement.h"
#include "common/platform/system/units.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class WebListWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    host = std::make_unique<test::ScopedSettingsHost>(QStringList{weblistrole::File, weblistrole::Browser1,
                                                                   weblistrole::Browser2, weblistrole::Browser3,
                                                                   weblistrole::BrowserChoice});
    setProgramStarter([this](const ProgramStart &s) {
      started << s;
      return true;
    });
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      dialogs << r.title;
      if (answers.empty()) return std::nullopt;
      const std::optional<QString> a = answers.front();
      answers.pop_front();
      return a;
    });
    browser = writeFile("bin/browser", "x");
    set(weblistrole::Browser2, browser);
    set(weblistrole::BrowserChoice, "2");
  }
  void TearDown() override {
    setProgramStarter({});
    setFileDialogHook({});
    frmWebList::setRunner(nullptr);
    host.reset();
    ProgramFolderTest::TearDown();
  }
  void set(const QString &role, const QString &value) { host->host().setSetting(role, value); }
  QString get(const QString &role) { return host->host().setting(role).toString(); }
  void writeList(const QByteArray &bytes) { set(weblistrole::File, writeFile("sites.lst", bytes)); }
  QAction *menuItem(frmWebList &w, const QString &caption) {
    for (QAction *top : w.SmartMenuXP1->actions())
      if (top->menu())
        for (QAction *a : top->menu()->actions())
          if (a->text() == caption) return a;
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
  }
  void tick(frmWebList &w, int index, bool on) {
    w.ListView1->topLevelItem(index)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
  }
  std::unique_ptr<test::ScopedSettingsHost> host;
  QList<ProgramStart> started;
  QStringList dialogs;
  std::deque<std::optional<QString>> answers;
  QString browser;
};

const QByteArray kThree = "News\r\nhttps://news.example\r\n1\r\nMail\r\nhttps://mail.example\r\n0\r\n"
                          "Docs\r\nhttps://docs.example\r\n1\r\n***\r\nhttps://a.example https://b.example\r\n";

TEST_F(WebListWindowTest, TwoCheckedSitesOpenInTheChosenBrowserAsTwoArguments) {
  writeList(kThree);
  frmWebList w({});
  EXPECT_EQ(w.windowTitle(), "Website list :  " + path("sites.lst") + "  ( 3 entries )");
  EXPECT_TRUE(w.Option2->isChecked());
  EXPECT_EQ(w.ListChanged, 0);
  menuItem(w, "&Load checked items")->trigger();
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, browser);
  EXPECT_EQ(started[0].arguments, QStringList({"https://news.example", "https://docs.example"}));

  // Enter on an entry opens that entry alone.
  w.selectEntry(1);
  QTest::keyClick(w.ListView1, Qt::Key_Return);
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[1].arguments, QStringList({"https://mail.example"}));
  EXPECT_EQ(w.OpenSelectedOnly, 0);

  // A group line opens its addresses.
  w.ShowGroupFrame(0);
  QTest::keyClick(w.lstGroup, Qt::Key_Return);
  ASSERT_EQ(started.size(), 3);
  EXPECT_EQ(started[2].arguments, QStringList({"https://a.example", "https://b.example"}));
  QTest::keyClick(w.lstGroup, Qt::Key_Escape);
  EXPECT_FALSE(w.groupFrameShown());
}

TEST_F(WebListWindowTest, AnAddressThatWouldBeASwitchIsRefusedAndFourTicksAsk) {
  writeList("Bad\r\n--user-data-dir=/tmp/x\r\n1\r\n");
  frmWebList w({});
  EXPECT_FALSE(w.LoadChecked());
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This address cannot be opened:"));

  QByteArray four;
  for (int i = 0; i < 4; ++i) four += "S" + QByteArray::number(i) + "\r\nhttps://s" + QByteArray::number(i) + "\r\n1\r\n";
  writeList(four);
  frmWebList w4({});
  prompts().clear();
  prompts().queueAnswer(mb::No);
  EXPECT_FALSE(w4.LoadChecked());
  EXPECT_EQ(prompts().messages[0].text, "Load 4 selected websites from list?");
  EXPECT_TRUE(started.isEmpty());
  prompts().queueAnswer(mb::Yes);
  EXPECT_TRUE(w4.LoadChecked());
  EXPECT_EQ(started[0].arguments.size(), 4);
}

TEST_F(WebListWindowTest, SavingWritesTheFileAndOnlyThenTakesItsName) {
  writeList(kThree);
  frmWebList w({});
  w.selectEntry(1);
  menuItem(w, "De&lete")->trigger();  // asks; No is the default
  EXPECT_EQ(w.ListView1->topLevelItem(1)->text(0), "Mail");
  prompts().queueAnswer(mb::Yes);
  menuItem(w, "De&lete")->trigger();
  EXPECT_EQ(w.ListView1->topLevelItem(1)->text(0), "---");
  EXPECT_EQ(w.ListChanged, 1);

  // A folder that does not exist: nothing written, the old name kept, still changed.
  answers.push_back(path("no/such/folder/new.lst"));
  EXPECT_FALSE(w.SaveWebListFile());
  EXPECT_EQ(get(weblistrole::File), path("sites.lst"));
  EXPECT_EQ(w.ListChanged, 1);
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file :"));

  answers.push_back(path("new.lst"));
  EXPECT_TRUE(w.SaveWebListFile());
  EXPECT_EQ(dialogs.last(), "Save web list to disk");
  EXPECT_EQ(get(weblistrole::File), path("new.lst"));
  EXPECT_EQ(w.ListChanged, 0);
  EXPECT_EQ(readFile("new.lst"), "News\r\nhttps://news.example\r\n1\r\nDocs\r\nhttps://docs.example\r\n1\r\n***\r\n"
                                 "https://a.example https://b.example\r\n\r\n");
  EXPECT_EQ(w.entryCount(), 2);  // the deleted row is gone
  EXPECT_EQ(readFile("sites.lst"), kThree);
}

// The list shown holds no comment lines: saving over the file they stand in
// asks first, and No leaves the file whole and the list still changed.
TEST_F(WebListWindowTest, SavingOverAFileWithCommentLinesAsksBeforeTheyAreLost) {
  // Two comment lines and an entry named "---", which reads as a deleted one.
  const QByteArray commented = "; my sites\r\nNews\r\nhttps://news.example\r\n1\r\n;; old mail\r\n"
                               "Mail\r\nhttps://mail.example\r\n0\r\n---\r\nhttps://dash.example\r\n0\r\n***\r\n";
  writeList(commented);
  frmWebList w({});
  ASSERT_EQ(w.entryCount(), 3);
  menuItem(w, "Du&plicate")->trigger();
  ASSERT_EQ(w.ListChanged, 1);

  struct Case {
    const char *saveTo;
    int answer;  // 0: no question expected
    bool saved;
  };
  const Case cases[] = {
      {"sites.lst", mb::No, false},   // the file with the comments: kept whole
      {"copy.lst", 0, true},          // another file: nothing to lose
      {"sites.lst", mb::Yes, true},   // asked again, and written over
      {"sites.lst", 0, true},         // the comments are gone now: no question
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.saveTo);
    prompts().clear();
    if (c.answer) prompts().queueAnswer(c.answer);
    answers.push_back(path(c.saveTo));
    EXPECT_EQ(w.SaveWebListFile(), c.saved);
    ASSERT_EQ(prompts().messages.size(), c.answer ? 1 : 0);
    if (c.answer) {
      EXPECT_TRUE(prompts().messages[0].text.startsWith("The list file holds 5 line(s)"));
      EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(path("sites.lst"))));
    }
    if (!c.saved) {
      EXPECT_EQ(readFile("sites.lst"), commented);
      EXPECT_EQ(w.ListChanged, 1);
    }
  }
  EXPECT_EQ(readFile("sites.lst"), "News\r\nhttps://news.example\r\n1\r\nMail\r\nhttps://mail.example\r\n0\r\n"
                                   "News\r\nhttps://news.example\r\n0\r\n***\r\n\r\n");
}

TEST_F(WebListWindowTest, OpeningAnotherListAsksAboutChangesAndLeavesTheNewOneUnchanged) {
  writeList(kThree);
  writeFile("other.lst", "Only\r\nhttps://only.example\r\n0\r\n***\r\n");
  frmWebList w({});
  menuItem(w, "&Add item")->trigger();
  EXPECT_TRUE(w.Frame1->isVisible() || !w.Frame1->isHidden());
  w.txtName->setText("New");
  w.txtSite->setText("https://new.example");
  QTest::keyClick(w.txtSite, Qt::Key_Return);
  EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), "New");
  EXPECT_EQ(w.ListView1->topLevelItem(1)->text(0), "News");
  EXPECT_EQ(w.ListChanged, 1);

  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  w.OpenWebListFile();
  EXPECT_EQ(prompts().messages[0].text, "Save list before loading another one ? ");
  EXPECT_TRUE(dialogs.isEmpty());
  EXPECT_EQ(w.entryCount(), 4);

  prompts().queueAnswer(mb::No);
  answers.push_back(path("other.lst"));
  w.OpenWebListFile();
  EXPECT_EQ(w.entryCount(), 1);
  EXPECT_EQ(w.ListChanged, 0);
  EXPECT_EQ(get(weblistrole::File), path("other.lst"));
  EXPECT_EQ(readFile("sites.lst"), kThree);

  // A file that cannot be read leaves the list and its name alone.
  answers.push_back(path("gone.lst"));
  w.OpenWebListFile();
  EXPECT_EQ(prompts().messages.last().text, "Can't open file: " + path("gone.lst"));
  EXPECT_EQ(get(weblistrole::File), path("other.lst"));
  EXPECT_EQ(w.entryCount(), 1);
}

TEST_F(WebListWindowTest, ClosingAsksAgainWhileTheListStaysChanged) {
  writeList(kThree);
  frmWebList w({});
  w.show();
  w.InsertSeparator();
  EXPECT_EQ(w.ListView1->topLevelItem(3)->text(0), kWebListSeparator);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // save, but the dialog is cancelled
  prompts().queueAnswer(mb::Cancel);
  w.close();
  EXPECT_TRUE(w.isVisible());
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text, "Save list before exiting this level ? ");
  w.Option3->setChecked(true);
  prompts().queueAnswer(mb::No);
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(get(weblistrole::BrowserChoice), "3");
  EXPECT_EQ(readFile("sites.lst"), kThree);
}

TEST_F(WebListWindowTest, EditingCommandsMoveNamesAndAddressesButNotTicks) {
  writeList(kThree);
  frmWebList w({});
  w.selectEntry(0);
  menuItem(w, "Move item &down")->trigger();
  EXPECT_EQ(w.ListView1->topLevelItem(1)->text(0), "News");
  EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), "Mail");
  EXPECT_EQ(w.ListView1->topLevelItem(0)->checkState(0), Qt::Checked);  // ticks stay in place
  EXPECT_EQ(w.selectedEntry(), 1);
  menuItem(w, "Du&plicate")->trigger();
  EXPECT_EQ(w.entryCount(), 4);
  EXPECT_EQ(w.ListView1->topLevelItem(3)->text(0), "News");
  EXPECT_EQ(w.ListView1->topLevelItem(3)->checkState(0), Qt::Unchecked);

  // A group needs two ticked sites.
  tick(w, 2, false);
  menuItem(w, "&Add to group")->trigger();
  EXPECT_EQ(prompts().messages.last().text, "You must select at least two items for a group list entry!");
  tick(w, 2, true);
  menuItem(w, "&Add to group")->trigger();
  EXPECT_TRUE(w.groupFrameShown());
  EXPECT_EQ(w.lstGroup->currentItem()->text(), "https://mail.example https://docs.example ");
  // In the group frame the entry commands only give the hint.
  prompts().clear();
  menuItem(w, "&Add item")->trigger();
  EXPECT_EQ(prompts().messages[0].text, "Add items to group list by selecting them from the main list");

  // Enter with an empty box says which one.
  w.CloseGroupFrame();
  w.EditItem();
  w.txtName->clear();
  QTest::keyClick(w.txtName, Qt::Key_Return);
  EXPECT_EQ(prompts().messages.last().text, "Name field is empty!");
  QTest::keyClick(w.txtName, Qt::Key_Escape);
  EXPECT_TRUE(w.Frame1->isHidden());
}

TEST_F(WebListWindowTest, TheReducedFormShowsEntriesAndKeepsTheGroupLines) {
  writeList(kThree);
  frmWebList::Options o;
  o.groups = false;
  frmWebList w(o);
  EXPECT_EQ(w.lstGroup, nullptr);
  EXPECT_EQ(w.cmdGroupWin, nullptr);
  for (QAction *top : w.SmartMenuXP1->actions()) EXPECT_NE(top->text(), "&Group");
  w.selectEntry(0);
  w.MoveEntry(1);
  answers.push_back(path("sites.lst"));
  ASSERT_TRUE(w.SaveWebListFile());
  EXPECT_TRUE(readFile("sites.lst").endsWith("***\r\nhttps://a.example https://b.example\r\n\r\n"));
}

TEST_F(WebListWindowTest, CtrlBInAnEditBoxRunsTheFirstBrowser) {
  writeList(kThree);
  set(weblistrole::Browser1, "/opt/first");
  QStringList ran;
  frmWebList::Options o;
  o.runBrowser1 = [&](const QString &p) { ran << p; };
  frmWebList w(o);
  w.EditItem();
  QTest::keyClick(w.txtName, Qt::Key_B, Qt::ControlModifier);
  QTest::keyClick(w.txtSite, Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(ran, QStringList({"/opt/first", "/opt/first"}));
  const QString before = w.txtName->text();
  QTest::keyClicks(w.txtName, "B", Qt::ShiftModifier);
  EXPECT_EQ(ran.size(), 2);
  EXPECT_EQ(w.txtName->text(), before + "B");
}

TEST_F(WebListWindowTest, TheSuitesFormKeepsItsPlaceAndCarriesItsMiscMenuAndKeys) {
  host.reset();
  test::ScopedSettingsHost suite({weblistrole::File, weblistrole::Browser1, weblistrole::Browser2, weblistrole::Browser3,
                                  weblistrole::BrowserChoice, weblistrole::HyperlinkBrowserOn, weblistrole::HyperlinkBrowser,
                                  "WebList.Left", "WebList.Top", "WebList.Width", "WebList.Height"});
  Host &h = suite.host();
  h.setSetting(weblistrole::File, writeFile("sites.lst", kThree));
  h.setSetting(weblistrole::Browser2, browser);
  h.setSetting(weblistrole::BrowserChoice, 2);
  h.setSetting(weblistrole::HyperlinkBrowser, QStringLiteral("/usr/bin/mybrowser"));
  h.setSetting("WebList.Left", 300);
  h.setSetting("WebList.Top", 450);
  h.setSetting("WebList.Width", 9000);
  h.setSetting("WebList.Height", 7500);
  {
    frmWebList w(standardWebListOptions());
    ASSERT_TRUE(w.mnuMisc);
    QStringList captions;
    for (QAction *a : w.mnuMisc->actions())
      if (!a->isSeparator()) captions << a->text();
    EXPECT_EQ(captions, QStringList({"&Specify custom browser", "Your &browser    ( Alt-B )", "Your &program",
                                     "S&mall explorer", "&Windows Explorer", "Text &editor"}));
    EXPECT_EQ(menuItem(w, "Du&plicate")->shortcut(), QKeySequence("Ctrl+F5"));
    EXPECT_EQ(menuItem(w, "&Open group window")->shortcut(), QKeySequence("Ctrl+F8"));
    const TwipsRect place = placementOf(&w);
    EXPECT_NEAR(place.width, 9000, 20);
    EXPECT_NEAR(place.height, 7500, 20);
    // "&Specify custom browser": Yes takes the selected option's browser.
    prompts().queueAnswer(mb::Yes);
    menuItem(w, "&Specify custom browser")->trigger();
    EXPECT_EQ(h.setting(weblistrole::HyperlinkBrowserOn).toInt(), 1);
    EXPECT_EQ(h.setting(weblistrole::HyperlinkBrowser).toString(), browser);
    prompts().queueAnswer(mb::No);
    menuItem(w, "&Specify custom browser")->trigger();
    EXPECT_EQ(h.setting(weblistrole::HyperlinkBrowserOn).toInt(), 0);
    // Alt+B in the list: your browser, without an address.
    started.clear();
    QTest::keyClick(w.ListView1, Qt::Key_B, Qt::AltModifier);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program, browser);
    EXPECT_TRUE(started[0].arguments.isEmpty());
    w.resize(w.width() + 40, w.height());
    w.close();
  }
  EXPECT_NEAR(h.setting("WebList.Width").toInt(), pixelsToTwips(twipsToPixels(9000) + 40), 20);
}

TEST_F(WebListWindowTest, TheSuitesFormAsksForFilesThroughTheTreePicker) {
  writeList(kThree);
  QStringList asked;
  setListFileChooser([&asked, this](QWidget *, const QString &title, const QString &pattern, const QString &start,
                                    bool save) {
    asked << title + " | " + pattern + " | " + QFileInfo(start).fileName() + (save ? " | save" : "");
    return save ? path("saved.lst") : QString();
  });
  {
    frmWebList w(standardWebListOptions());
    menuItem(w, "Sa&ve list")->trigger();
    w.imgSet_2->click();
    w.close();
  }
  setListFileChooser({});
  EXPECT_EQ(asked, QStringList({"Save website list to disk | *.lst;*.cfl;*.txt;*.asc | sites.lst | save",
                                "Specify custom browser | * | browser"}));
  EXPECT_TRUE(QFileInfo(path("saved.lst")).isFile());
}

TEST_F(WebListWindowTest, WithNoListNamedYetTheWindowStartsAnEmptyListWithoutAMessage) {
  set(weblistrole::File, "");
  frmWebList w({});
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(w.entryCount(), 0);
  EXPECT_EQ(w.windowTitle().toStdString(), "Website list :    ( 0 entries )");
}

TEST_F(WebListWindowTest, AListThatCannotBeOpenedLeavesAnEmptyUsableWindow) {
  set(weblistrole::File, path("missing.lst"));
  frmWebList w({});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Can't open file: " + path("missing.lst"));
  EXPECT_EQ(w.entryCount(), 0);
  EXPECT_FALSE(w.SaveWebListFile());
  EXPECT_EQ(prompts().messages.last().text, "Data grid contains no entries !");
  EXPECT_TRUE(dialogs.isEmpty());
}

// "&Info about list": the list's name with its count of entries, and the
// date of today with the day before the month ("Tuesday, 3 March 2026").
TEST_F(WebListWindowTest, TheInfoAboutTheListNamesTheDayBeforeTheMonth) {
  writeList(kThree);
  frmWebList w(standardWebListOptions());
  const QStringList texts = w.listInfoTexts();
  ASSERT_EQ(texts.size(), 6);
  EXPECT_EQ(texts[0], QStringLiteral("sites.lst    ( 3 items )"));
  const QDate today = QDate::currentDate();
  const QStringList parts = texts[5].split(QLatin1Char(' '));
  ASSERT_EQ(parts.size(), 4) << texts[5].toStdString();
  EXPECT_TRUE(parts[0].endsWith(QLatin1Char(','))) << texts[5].toStdString();
  EXPECT_EQ(parts[1], QString::number(today.day())) << texts[5].toStdString();
  EXPECT_EQ(parts[3], QString::number(today.year())) << texts[5].toStdString();
}

}  // namespace
}  // namespace vh
