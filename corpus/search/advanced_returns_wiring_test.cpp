// The advanced search's returns reached through the corpus program's own
// menus and buttons: where their exports go and what the user is told.

#include "common/platform/system/suite_paths.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/search/test_search_wiring.h"

namespace vh::corpus {
namespace {

class AdvancedReturnsWiringTest : public SearchWiringTest {
protected:
  void TearDown() override {
    pageShower() = {};
    setUrlOpener({});
    setFileDialogRunner({});
    setSearchDialogRunner({});
    SearchWiringTest::TearDown();
  }

  // The HTML options are confirmed as they stand.
  static void proceedWithHtmlOptions() {
    setSearchDialogRunner([](QDialog &d) {
      if (auto *html = qobject_cast<frmHTMLoutput *>(&d)) {
        html->proceed();
        return int(QDialog::Accepted);
      }
      return int(QDialog::Rejected);
    });
  }
};

TEST_F(AdvancedReturnsWiringTest,
       AnHtmlTableOpensInTheProgramsOwnBrowserWindow) {
  const QString htm = path("returns.htm");
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{htm}; });
  proceedWithHtmlOptions();
  QStringList shownPages;
  pageShower() = [&](const QString &page, int) { shownPages << page; };
  int desktopOpened = 0;
  setUrlOpener([&](const QUrl &) {
    ++desktopOpened;
    return true;
  });
  withAdvancedSearch([&](frmRetrieve &w) {
    search(w, QStringLiteral("the"));
    ASSERT_GT(w.returns()->ReturnsGrid->RowCount(), 1);

    window->settings.set(returns_line::UseSuiteBrowser, 0);
    prompts().messages.clear();
    w.menuAction(QStringLiteral("MnuReturns_SaveToHTML"))->trigger();
    ASSERT_TRUE(QFile::exists(htm));
    EXPECT_EQ(shownPages, QStringList{htm});

    // Asked for the suite's browser where there is none: the program's own
    // window shows the page, without a word about the missing program.
    window->settings.set(returns_line::UseSuiteBrowser, 1);
    ASSERT_FALSE(
        locateSuiteProgram(suiteProgramPath(QStringLiteral("VH_Roamer")))
            .found);
    w.menuAction(QStringLiteral("MnuReturns_SaveToHTML"))->trigger();
    EXPECT_EQ(shownPages, (QStringList{htm, htm}));
    EXPECT_TRUE(prompts().messages.isEmpty())
        << prompts().messages.value(0).text.toStdString();
  });
  EXPECT_EQ(desktopOpened, 0);
}

} // namespace
} // namespace vh::corpus
