#include "common/text_windows/locate_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/test_host_settings.h"
#include "common/platform/widgets/grid.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

class LocateWindowTest : public ::testing::Test {
 protected:
  // Values one test leaves in the host never reach the next.
  test::RecordingHost host_;
  void SetUp() override {
    Host::install(&host_);
    first.setText("ab xab\r\nab");
    first.setSelStart(0);
    second.setText("ab");
    second.setSelStart(0);
    documents.add(&first, "/docs/first.rtf");
    documents.add(&second, "/docs/second.rtf");
    window = std::make_unique<LocateWindow>(documents);
    window->search().yield = [] {};
  }

  void TearDown() override {
    window.reset();
    Host::install(nullptr);
  }

  TextControl first, second;
  LocateDocumentList documents;
  std::unique_ptr<LocateWindow> window;
};

TEST_F(LocateWindowTest, StringBoxKeysToggleOptionsAndEnterCollects) {
  QTest::keyClick(window->LocString, Qt::Key_F3);
  QTest::keyClick(window->LocString, Qt::Key_F6);
  QTest::keyClick(window->LocString, Qt::Key_F8);
  EXPECT_TRUE(window->Check1->isChecked());
  EXPECT_TRUE(window->Check2->isChecked());
  EXPECT_TRUE(window->Check3->isChecked());
  QTest::keyClicks(window->LocString, "ab");
  EXPECT_TRUE(window->cmdLocate->isEnabled());
  QTest::keyClick(window->LocString, Qt::Key_Return);
  ASSERT_EQ(window->igFinds->RowCount(), 4);
  EXPECT_EQ(window->igFinds->CellText(2, 1), "ab x«ab»  ab   (first.rtf : 4)");
  EXPECT_EQ(window->igFinds->CellText(4, 1), "«ab»   (second.rtf : 0)");
  EXPECT_EQ(window->lblFinds->text(), "4");
  ASSERT_EQ(window->UserHistory->count(), 1);
  EXPECT_EQ(window->UserHistory->item(0)->text(), "ab");
}

TEST_F(LocateWindowTest, GridCommandsAfterACollectingSearch) {
  window->Check3->setChecked(true);
  window->LocString->setText("ab");
  window->runLocate();
  ASSERT_EQ(window->igFinds->RowCount(), 3);
  window->igFinds->setCurRow(1);
  window->deleteCurrentRow();
  EXPECT_EQ(window->igFinds->RowCount(), 2);
  EXPECT_EQ(window->lblFinds->text(), "2");
  window->igFinds->setCurRow(2);
  window->gotoText();
  EXPECT_EQ(first.selStart(), 8);
  EXPECT_EQ(first.selLength(), 2);

  window->selectAllRows();
  window->copySelectedRows();
  EXPECT_EQ(QApplication::clipboard()->text(),
            "ab x«ab»  ab   (first.rtf : 4)\r\nab xab  «ab»   (first.rtf : 8)\r\n");
  window->toggleUniqueItems();
  EXPECT_EQ(window->lstUnique->count(), 2);
  EXPECT_EQ(window->lblUniqueItems->text(), "2");
  window->toggleUniqueItems();
  EXPECT_FALSE(window->lstUnique->isVisibleTo(window.get()));

  test::PromptRecorder::current().queueAnswer(mb::Yes);
  window->clearListOfFinds();
  EXPECT_EQ(window->igFinds->RowCount(), 0);
  EXPECT_EQ(test::PromptRecorder::current().messages.last().text, "Clear list of finds?");
}

TEST_F(LocateWindowTest, StopButtonEndsACollectingSearch) {
  window->Check2->setChecked(true);
  window->Check3->setChecked(true);
  window->LocString->setText("ab");
  window->search().yield = [this] {
    if (window->search().finds.size() == 1) window->cmdStop->click();
  };
  window->runLocate();
  EXPECT_EQ(window->igFinds->RowCount(), 1);
  EXPECT_FALSE(window->cmdStop->isVisibleTo(window.get()));
}

TEST_F(LocateWindowTest, TheFindsCountFollowsEachFindAndNoFindIsAlwaysReported) {
  window->Check2->setChecked(true);
  window->Check3->setChecked(true);
  window->LocString->setText("ab");
  QStringList seen;
  window->search().yield = [&] { seen << window->lblFinds->text(); };
  window->runLocate();
  EXPECT_TRUE(seen.contains("1") && seen.contains("2") && seen.contains("3")) << seen.join(",").toStdString();
  EXPECT_EQ(window->lblFinds->text(), "4");
  for (int r = 1; r <= window->igFinds->RowCount(); ++r) EXPECT_EQ(window->igFinds->CellIndent(r, 1), 10);

  // Stopped before anything was found: the warning still says so.
  test::PromptRecorder::current().clear();
  test::PromptRecorder::current().queueAnswer(mb::Yes);  // empty the list first
  window->search().yield = [this] { window->cmdStop->click(); };
  window->runLocate();
  EXPECT_EQ(window->igFinds->RowCount(), 0);
  ASSERT_EQ(test::PromptRecorder::current().messages.size(), 2);
  EXPECT_EQ(test::PromptRecorder::current().messages[1].text.left(10),
            noMoreMatchesText("ab", 1, 0, 1).left(10));
}

TEST_F(LocateWindowTest, GotoTextAndQuickRemoveMaximiseTheDocumentAndScrollTheFindInView) {
  QWidget documentWindow;
  TextControl far(&documentWindow);
  documentWindow.resize(400, 300);
  far.resize(400, 300);
  QStringList lines;
  for (int i = 0; i < 300; ++i) lines << (i == 250 ? QString("the needle is here") : QString("hay %1").arg(i));
  far.setText(lines.join("\r\n"));
  far.setSelStart(0);
  const int slot = documents.add(&far, "/docs/far.rtf");
  documents.activate(slot);
  window->Check3->setChecked(true);
  window->chkHighlightFinds->setChecked(true);
  window->LocString->setText("needle");
  window->runLocate();
  ASSERT_EQ(window->igFinds->RowCount(), 1);
  window->igFinds->setCurRow(1);
  window->gotoText();
  EXPECT_TRUE(documentWindow.isMaximized());
  const int position = int(far.text().indexOf("needle"));
  EXPECT_EQ(far.selStart(), position);
  EXPECT_GT(far.scrollPosY(), 0);
  EXPECT_NEAR(far.linePosY(position) - far.scrollPosY(), far.viewHeight() / 4, 20);

  documentWindow.showNormal();
  far.setScrollPosY(0);
  test::PromptRecorder::current().queueAnswer(mb::Yes);
  window->quickRemove();
  EXPECT_TRUE(documentWindow.isMaximized());
  EXPECT_GT(far.scrollPosY(), 0);
  EXPECT_EQ(far.textBkColor(), -1);  // the highlight is gone again
}

TEST_F(LocateWindowTest, TheContextColumnFollowsTheGridsWidth) {
  EXPECT_EQ(findsColumnWidth(507), 504);  // 7605 twips / 800 x 53
  window->show();
  for (int width : {560, 900}) {
    window->resize(width, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->igFinds->ColWidth(1), findsColumnWidth(window->igFinds->width())) << width;
    EXPECT_GT(window->igFinds->ColWidth(1), window->igFinds->width() - 10) << width;
  }
}

TEST_F(LocateWindowTest, CopySelectedRowsShowsTheClipboardViewer) {
  window->Check3->setChecked(true);
  window->LocString->setText("ab");
  window->runLocate();
  window->selectAllRows();
  host_.calls.clear();
  window->copySelectedRows();
  EXPECT_EQ(host_.calls, QStringList{"clipboard viewer"});
}

TEST_F(LocateWindowTest, CollectedRowsShowContextFindFileAndPosition) {
  struct Case {
    const char *text;
    const char *pattern;
    int flanking;
    QStringList rows;
  };
  const QList<Case> cases = {
      // Context is cut at the flanking count; a find near the start shows
      // all that stands before it; line and page breaks read as blanks.
      {"0123456789ab0123456789", "ab", 4, {"6789«ab»0123   (first.rtf : 10)"}},
      {"xyab\r\n\fz", "ab", 4, {"xy«ab»   z   (first.rtf : 2)"}},
      {"Ab ab", "AB", 64, {"«Ab» ab   (first.rtf : 0)", "Ab «ab»   (first.rtf : 3)"}},
      // Flanking 0 shows no context.
      {"go going gone", "go*", 0, {"«go»   (first.rtf : 0)", "«going»   (first.rtf : 3)", "«gone»   (first.rtf : 9)"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    first.setText(c.text);
    first.setSelStart(0);
    window->search().ClearFindsList();
    window->Check3->setChecked(true);
    window->txtFlankingChars->setText(QString::number(c.flanking));
    window->LocString->setText(c.pattern);
    window->runLocate();
    QStringList rows;
    for (int r = 1; r <= window->igFinds->RowCount(); ++r) rows << window->igFinds->CellText(r, 1);
    EXPECT_EQ(rows, c.rows);
  }
}

TEST_F(LocateWindowTest, CopyWithNoRowSelectedLeavesTheClipboard) {
  QApplication::clipboard()->setText("kept");
  window->copySelectedRows();  // empty grid
  window->Check3->setChecked(true);
  window->LocString->setText("ab");
  window->runLocate();
  for (int r = 1; r <= window->igFinds->RowCount(); ++r) window->igFinds->setCellSelected(r, 1, false);
  window->copySelectedRows();
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
  window->toggleUniqueItems();
  window->copySelectedRows();
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");
  window->lstUnique->item(1)->setSelected(true);
  window->copySelectedRows();
  EXPECT_EQ(QApplication::clipboard()->text(), window->lstUnique->item(1)->text() + "\r\n");
}

TEST_F(LocateWindowTest, OptionsStringFindsAndHistoryOutliveTheWindow) {
  window.reset();
  test::ScopedSettingsHost settings({"Locate.Left", "Locate.Top", "Locate.Width", "Locate.Height", "Locate.String",
                                     "IgnoreCase", "WholeWord", "WordDelimiterChars", "Locate.SearchAllTexts",
                                     "Locate.CollectAllFinds", "Locate.HighlightFinds", "Locate.FlankingChars",
                                     "Locate.HighlightFore", "Locate.HighlightBack", "Locate.FontName",
                                     "Locate.FontSize"});
  Host &host = settings.host();
  host.setSetting("Locate.FontName", "Liberation Mono");
  host.setSetting("Locate.FontSize", 13);
  first.setSelStart(0);
  auto w = std::make_unique<LocateWindow>(documents);
  w->search().yield = [] {};
  EXPECT_EQ(host.value("CallerCode").toInt(), 40);
  EXPECT_EQ(w->txtFlankingChars->text(), "64");  // 0 becomes 64
  EXPECT_EQ(w->igFinds->font().family(), "Liberation Mono");
  EXPECT_EQ(w->UserHistory->font().pointSize(), 13);
  w->Check1->setChecked(true);
  w->Check3->setChecked(true);
  w->Check4->setChecked(true);
  w->chkHighlightFinds->setChecked(true);
  w->txtWordDelimiters->setText(".,");
  w->LocString->setText("ab");
  w->runLocate();
  w->LocString->setText("zz");
  w->show();
  w->exitWindow();
  EXPECT_EQ(host.value("CallerCode").toInt(), 0);
  EXPECT_EQ(host.setting("IgnoreCase").toInt(), 0);
  EXPECT_EQ(host.setting("WholeWord").toInt(), 1);
  EXPECT_EQ(host.setting("Locate.String").toString(), "zz");
  EXPECT_EQ(host.value("LocateHistory").toString(), "ab\r");
  EXPECT_EQ(host.value("LocateFindPositions").toString(), "0\r8\r");  // whole words only
  EXPECT_GT(host.setting("Locate.Width").toInt(), 0);

  auto again = std::make_unique<LocateWindow>(documents);
  EXPECT_TRUE(again->Check1->isChecked());
  EXPECT_FALSE(again->Check2->isChecked());
  EXPECT_TRUE(again->Check3->isChecked());
  EXPECT_TRUE(again->Check4->isChecked());
  EXPECT_TRUE(again->chkHighlightFinds->isChecked());
  EXPECT_FALSE(again->chkNoWildCards->isChecked());
  EXPECT_EQ(again->txtWordDelimiters->text(), ".,");
  EXPECT_EQ(again->LocString->text(), "zz");
  ASSERT_EQ(again->igFinds->RowCount(), 2);
  EXPECT_EQ(again->igFinds->CellText(2, 1), "ab xab  «ab»   (first.rtf : 8)");
  EXPECT_EQ(again->lblFinds->text(), "2");
  ASSERT_EQ(again->UserHistory->count(), 1);
  again->igFinds->setCurRow(2);
  again->gotoText();
  EXPECT_EQ(first.selStart(), 8);
  EXPECT_EQ(first.selLength(), 2);
}

class DialogDocuments : public LocateDocumentList {
 public:
  void showQuickFontDialog() override {
    Host::current().setValue("QuickFontApplied", 1);
    Host::current().setValue("QuickFontName", "Liberation Serif");
    Host::current().setValue("QuickFontSize", 15.4);
  }
  int colourTarget = 0;
  void showTextColoursDialog() override {
    if (colourTarget < 0) return;  // cancelled
    Host &host = Host::current();
    host.setValue("TextForeColour", 0x112233);
    host.setValue("TextBackColour", 0x445566);
    host.setValue("ColourTarget", colourTarget);
    host.DialogResult = 1;
  }
};

TEST_F(LocateWindowTest, FontAndHighlightColourDialogs) {
  DialogDocuments docs;
  docs.add(&first, "/docs/first.rtf");
  LocateWindow w(docs);
  w.chooseFont();
  for (QWidget *c : std::initializer_list<QWidget *>{w.LocString, w.UserHistory, w.igFinds, w.txtWordDelimiters}) {
    EXPECT_EQ(c->font().family(), "Liberation Serif");
    EXPECT_EQ(c->font().pointSize(), 15);
  }
  struct Case {
    int target;
    long fore, back;
  };
  const long fore0 = w.search().options.LocateHighlightFore, back0 = w.search().options.LocateHighlightBack;
  for (const Case &c : {Case{-1, fore0, back0}, Case{1, 0x112233, back0}, Case{2, 0x112233, 0x445566}}) {
    docs.colourTarget = c.target;
    w.chooseHighlightColour();
    EXPECT_EQ(w.search().options.LocateHighlightFore, c.fore) << c.target;
    EXPECT_EQ(w.search().options.LocateHighlightBack, c.back) << c.target;
  }
}

TEST_F(LocateWindowTest, RemoveColourAsksThenTellsHowFarItCame) {
  window->chkHighlightFinds->setChecked(true);
  window->Check3->setChecked(true);
  window->LocString->setText("ab");
  window->runLocate();
  auto &prompts = test::PromptRecorder::current();
  prompts.clear();
  prompts.queueAnswer(mb::No);
  window->removeColour();
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(prompts.messages[0].text,
            "Remove colouring marking from finds ?\r\n(Works across sessions with word processor.)");
  prompts.queueAnswer(mb::Yes);
  first.setSelStart(0);
  window->removeColour();
  EXPECT_EQ(prompts.messages.last().text, "Colour marking removed.\r\n\r\n[ all instances ]");
  first.setSelStart(8);
  first.setSelLength(2);
  EXPECT_EQ(first.textBkColor(), -1);
}

TEST(ArrangeBesideFrameTest, EachModePlacesFrameAndWindow) {
  const TwipsRect work{0, 0, 30000, 15000};
  const TwipsRect frame{3000, 1000, 12000, 9000};
  struct Case {
    int mode;
    TwipsRect frame, window;
  };
  const QList<Case> cases = {
      {1, {0, 0, 22155, 15000}, {22155, 0, 7845, 15000}},
      {0, {7845, 0, 22155, 15000}, {0, 0, 7845, 15000}},
      {3, {3000, 0, 12000, 15000}, {15000, 0, 7845, 15000}},
      {2, {3000, 0, 12000, 15000}, {-4845, 0, 7845, 15000}},
  };
  for (const Case &c : cases) {
    const auto [f, w] = ArrangeBesideFrame(work, frame, c.mode);
    EXPECT_EQ(f, c.frame) << c.mode;
    EXPECT_EQ(w, c.window) << c.mode;
  }
}

}  // namespace
}  // namespace vh
