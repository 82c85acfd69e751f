#include "corpus/search/blitz_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/interrupt_notice.h"
#include "corpus/frame/ask_load_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/help_tips_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/search/quick_search_wiring.h"
#include "corpus/search/search_wiring.h"

namespace vh::corpus {
namespace {

// The blitz search as the user reaches it: the main window on the sample
// corpus, the window opened through the main window's own menu entry.
class BlitzWindowTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    copyFolder(QStringLiteral(VH_PROJECT_DIR "/corpus/sample"), QStringLiteral("Sample"));
    QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/DUMMY.RTF"), path("DUMMY.RTF"));
    AskLoadDialog::setRunner([](AskLoadDialog &) {});
    frmQuickHelp::setRunner([](frmQuickHelp &) {});
    frmInterrupt::setRunner([](frmInterrupt &) {});
    window = std::make_unique<CorpusMainWindow>();
    window->runImageViewer = [](const QString &) {};
    window->runSoundPlayer = [](const QString &) {};
    window->startUp({path("Sample/ZRN.VHX")});
    installSearchWiring(*window);
    installQuickSearchWiring(*window);
    blitzState() = BlitzState();
    prompts().messages.clear();
  }
  void TearDown() override {
    frmFindString::setRunner({});
    frmInterrupt::setRunner({});
    frmQuickHelp::setRunner({});
    AskLoadDialog::setRunner({});
    window.reset();
    ProgramFolderTest::TearDown();
  }

  // Opens the window from the Search menu and runs drive on it.
  int withBlitzSearch(const std::function<void(frmFindString &)> &drive) {
    int opened = 0;
    frmFindString::setRunner([&](frmFindString &f) {
      ++opened;
      f.show();
      drive(f);
      f.close();
    });
    QAction *entry = window->menuAction(QStringLiteral("&Blitz search through files"));
    EXPECT_NE(entry, nullptr);
    if (entry) entry->trigger();
    frmFindString::setRunner({});
    return opened;
  }

  // The node whose label starts with the given text.
  int nodeLabelled(const QString &start) const {
    for (int j = 1; j <= window->NodeTable_.count(); ++j)
      if (window->NodeTable_.at(j).Label.startsWith(start)) return j;
    return 0;
  }

  std::unique_ptr<CorpusMainWindow> window;
};

// The find is selected in the main text pane while the focus stays in the
// blitz window, so the pane must show its selection without the focus.
TEST_F(BlitzWindowTest, TheFindInTheShownTextIsSeenWhileTheWindowKeepsTheFocus) {
  const int letter = nodeLabelled(QStringLiteral("A letter from the harbour"));
  ASSERT_GT(letter, 0);
  selectNodeInViews(*window, letter);
  window->showNodeFile(letter);
  TextControl *pane = window->textPane();
  ASSERT_FALSE(pane->selectionShownWhileInactive());
  window->settings.set(blitz_line::AllTexts, 0);
  window->settings.set(blitz_line::OnlyBranch, 0);
  const QString text = pane->text();
  const int first = int(text.indexOf(QStringLiteral("ferry"), 0, Qt::CaseInsensitive));
  ASSERT_GE(first, 0);
  EXPECT_EQ(withBlitzSearch([&](frmFindString &f) {
              EXPECT_TRUE(pane->selectionShownWhileInactive());
              f.chkCase->setChecked(false);
              f.cboFindString->setEditText(QStringLiteral("ferry"));
              f.cboFindString->setFocus();
              // The key goes where the typing goes: the box's line.
              QTest::keyClick(f.cboFindString->lineEdit(), Qt::Key_Return);
              EXPECT_EQ(pane->selStart(), first);
              EXPECT_EQ(pane->selLength(), 5);
              // One Find: no second search ran on to "No (further) find".
              EXPECT_TRUE(prompts().messages.isEmpty());
            }),
            1);
  // Once the window has gone, the pane hides its selection again as before.
  EXPECT_FALSE(pane->selectionShownWhileInactive());
}

// The counter of finds stands at the run's total when the run has ended,
// also when the last text searched held finds.
TEST_F(BlitzWindowTest, TheFindsCounterShowsTheRunsTotalAtTheEnd) {
  const int letters = nodeLabelled(QStringLiteral("Letters"));
  ASSERT_GT(letters, 0);
  // The branch's texts as the pane shows them; the last of them has finds.
  int expected = 0, last = 0;
  for (int j = letters + 1; j <= window->NodeTable_.count() && window->NodeTable_.at(j).Level > 2; ++j) {
    window->showNodeFile(j);
    last = int(window->textPane()->text().count(QStringLiteral("the"), Qt::CaseInsensitive));
    expected += last;
  }
  ASSERT_GT(last, 0);
  selectNodeInViews(*window, letters);
  window->settings.set(blitz_line::OnlyBranch, 1);
  window->settings.set(blitz_line::AllTexts, 0);
  window->settings.set(blitz_line::AutoContinue, 1);
  withBlitzSearch([&](frmFindString &f) {
    f.chkCase->setChecked(false);
    f.cboFindString->setEditText(QStringLiteral("the"));
    prompts().queueAnswer(mb::No);  // not to the storage area
    f.cmdFind->click();
    EXPECT_EQ(f.lblFinds->text(), QString::number(expected));
    EXPECT_EQ(f.lblFiles->text(), QStringLiteral("3 / 3"));
  });
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("[ Total of ") + QString::number(expected) +
                                                        QStringLiteral(" finds in 3 files of 3 searched ]")));
}

// Texts loaded without a dataset are searched in view: the run hides the
// pane and the tree only for the texts of a dataset.
TEST_F(BlitzWindowTest, TextsLoadedWithoutADatasetStayInViewDuringARun) {
  for (const bool direct : {true, false}) {
    CorpusSettings settings;
    settings.set(blitz_line::AutoContinue, 1);
    settings.set(blitz_line::AllTexts, 1);
    NodeTable nodes;
    for (const char *file : {"/t/a.txt", "/t/b.txt"}) {
      NodeRecord r;
      r.FileName = QString::fromLatin1(file);
      nodes.append(r);
    }
    QList<bool> hidden;
    BlitzServices services;
    services.nodes = [&]() -> const NodeTable & { return nodes; };
    services.startNode = [] { return 1; };
    services.directLoad = [direct] { return direct; };
    services.loadNode = [](int, const QString &, QString &text) {
      text = QStringLiteral("a find here");
      return true;
    };
    services.hideMainViews = [&](bool hide) { hidden << hide; };
    frmFindString f(settings, services);
    f.cboFindString->setEditText(QStringLiteral("find"));
    prompts().queueAnswer(mb::No);
    f.cmdFind->click();
    EXPECT_EQ(f.lblFinds->text(), QStringLiteral("2")) << direct;
    const QList<bool> expected = direct ? QList<bool>{} : QList<bool>{true, false};
    EXPECT_EQ(hidden, expected) << direct;
  }
}

}  // namespace
}  // namespace vh::corpus
