#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "common/testing/layout_check.h"
#include "corpus/frame/about_window.h"
#include "corpus/frame/help_tips_window.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

class AboutWindowTest : public CorpusMainWindowTest {
 protected:
  void TearDown() override {
    frmAboutDlg::setRunner({});
    frmWhoAmI::setRunner({});
    pageShower() = {};
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
};

TEST_F(AboutWindowTest, TheMenuOpensItWithReleaseNotesAndTheAuthors) {
  CorpusMainWindow w;
  startOnSample(w);
  installAboutWiring(w);
  QList<QPair<QString, int>> pages;
  pageShower() = [&pages](const QString &page, int anchor) { pages.append({page, anchor}); };
  int authors = 0;
  QStringList problems;
  frmWhoAmI::setRunner([&](frmWhoAmI &who) {
    ++authors;
    EXPECT_EQ(who.windowTitle(), "About the author of the Varnholt suite ...");
    who.OpenHomePage();
  });
  frmAboutDlg::setRunner([&](frmAboutDlg &about) {
    about.show();
    problems << test::layoutProblems(&about);
    about.cmdAuthor->click();
    about.cmdReleaseNotes->click();
    about.cmdOK->click();
    EXPECT_FALSE(about.isVisible());
  });
  w.menuAction("&About this program")->trigger();
  EXPECT_EQ(authors, 1);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].first.startsWith("https://"));
  EXPECT_EQ(pages[1].first, contextHelpPage());
  EXPECT_EQ(pages[1].second, 99);
  EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// The help tips' "&Website" opens the program's home page in its browser.
TEST_F(AboutWindowTest, TheHelpTipsWebsiteOpensTheHomePage) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/VH_QuickHelp.rtf"), path("VH_QuickHelp.rtf"));
  CorpusMainWindow w;
  startOnSample(w);
  installAboutWiring(w);
  QStringList pages;
  pageShower() = [&pages](const QString &page, int) { pages << page; };
  helpTips = [&](frmQuickHelp &t) {
    for (QAction *a : t.menuBar->findChildren<QAction *>()) {
      if (a->text() == "&Website    ( Alt-W )") a->trigger();
    }
    t.close();
  };
  prompts().clear();
  w.menuAction("Help &tips")->trigger();
  EXPECT_EQ(pages, QStringList{"https://www.varnholt.example/"});
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The Internet menu's "&Varnholt website" opens the same home page.
TEST_F(AboutWindowTest, TheInternetMenusWebsiteOpensTheHomePage) {
  CorpusMainWindow w;
  startOnSample(w);
  installAboutWiring(w);
  QStringList pages;
  pageShower() = [&pages](const QString &page, int) { pages << page; };
  prompts().clear();
  QAction *website = w.menuAction("&Varnholt website");
  ASSERT_TRUE(website);
  website->trigger();
  EXPECT_EQ(pages, QStringList{"https://www.varnholt.example/"});
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::corpus
