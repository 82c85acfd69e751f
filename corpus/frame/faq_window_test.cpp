#include <QAction>
#include <QPushButton>
#include <QMenuBar>
#include <QSplitter>
#include <QTest>
#include <QTreeWidget>

#include "common/platform/widgets/text_control.h"
#include "common/testing/layout_check.h"
#include "corpus/frame/faq_window.h"
#include "corpus/frame/help_tips_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

TEST(FaqHeadings, LevelsTextsAndTheNodeEachHangsUnder) {
  const QString text = QString::fromUtf8("\u00a71One\n\u00a72Two\nbody\n\u00a74Deep\n\u00a7xLetter\n\u00a73Three\n");
  const QList<FaqHeading> h = faqHeadings(text);
  ASSERT_EQ(h.size(), 5);
  EXPECT_EQ(h[0].text, "One");
  EXPECT_EQ(h[0].parent, -1);
  EXPECT_EQ(h[1].level, 2);
  EXPECT_EQ(h[1].parent, 0);
  // Level 4 without a level 3 above: under the nearest node above it.
  EXPECT_EQ(h[2].level, 4);
  EXPECT_EQ(h[2].parent, 1);
  // A letter after the mark: level 1, the text from the letter on.
  EXPECT_EQ(h[3].level, 1);
  EXPECT_EQ(h[3].text, "xLetter");
  EXPECT_EQ(h[3].parent, -1);
  // The nodes after it are not thrown off by the one before.
  EXPECT_EQ(h[4].parent, 3);
  EXPECT_EQ(h[4].position, int(text.indexOf(QString::fromUtf8("\u00a73"))));
  EXPECT_TRUE(faqHeadings("no marks").isEmpty());
  EXPECT_EQ(faqHeadings(QString::fromUtf8("\u00a7")).value(0).text, "");
}

class FaqWindowTest : public CorpusMainWindowTest {
 protected:
  // The window on the sample with the shipped questions as its file.
  void startWithQuestions(CorpusMainWindow &w) {
    QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/FAQs_Varnholt.rtf"), path("FAQs.rtf"));
    startOnSample(w);
    installFaqWiring(w);
    w.settings.set(492, path("FAQs.rtf"));
  }
  void TearDown() override {
    frmFAQs::setRunner({});
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
};

TEST_F(FaqWindowTest, ShiftF1ShowsTheQuestionsWithTheirTreeAndFinds) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/FAQs_Varnholt.rtf"), path("FAQs.rtf"));
  CorpusMainWindow w;
  startOnSample(w);
  installFaqWiring(w);
  prompts().clear();
  w.settings.set(492, path("FAQs.rtf"));
  QStringList problems;
  frmFAQs::setRunner([&](frmFAQs &f) {
    f.show();
    EXPECT_EQ(f.windowTitle(), "Viewing: " + path("FAQs.rtf"));
    ASSERT_EQ(f.treeEntries->topLevelItemCount(), 4);
    EXPECT_EQ(f.treeEntries->topLevelItem(0)->text(0), "Opening a corpus");
    EXPECT_EQ(f.treeEntries->topLevelItem(1)->child(0)->child(0)->text(0), "Can I stop a long search?");
    f.SelectHeading(1);
    EXPECT_EQ(f.rtfTextBox->selText(), QString::fromUtf8("\u00a72How do I open a dataset?"));
    f.FindString->setText("ctrl+f");
    QTest::keyClick(f.FindString, Qt::Key_Return);
    EXPECT_EQ(f.rtfTextBox->selText(), "Ctrl+F");
    EXPECT_FALSE(f.Find());
    for (QSize size : {test::kLargeScreenWindow, test::kSmallScreenWindow}) problems << test::layoutProblemsAt(&f, size);
    f.cmdExit->click();
  });
  QTest::keyClick(&w, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages.value(0).text, "No (further) find for :  \r\n\r\n\"ctrl+f\"");
  EXPECT_EQ(w.settings.text(499), "ctrl+f");
  EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

TEST_F(FaqWindowTest, AFileWithoutMarksOrNoFileIsSaid) {
  writeFile("plain.txt", "nothing here\r\n");
  CorpusMainWindow w;
  startOnSample(w);
  installFaqWiring(w);
  prompts().clear();
  frmFAQs::setRunner([](frmFAQs &f) { EXPECT_EQ(f.treeEntries->topLevelItemCount(), 0); });
  w.settings.set(492, path("plain.txt"));
  w.runCommand("Faq");
  w.settings.set(492, path("gone.rtf"));
  w.runCommand("Faq");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "No markers in text!");
  EXPECT_TRUE(prompts().messages[1].text.contains("gone.rtf"));
}

// The information on an empty questions file gives its size as "0".
TEST_F(FaqWindowTest, TheInformationOnAnEmptyFileGivesItsSizeAsZero) {
  writeFile("empty.txt", "");
  CorpusMainWindow w;
  startOnSample(w);
  installFaqWiring(w);
  w.settings.set(492, path("empty.txt"));
  frmFAQs::setRunner([](frmFAQs &f) {
    for (QAction *a : f.menuBar->actions())
      if (a->text() == "&Info") a->trigger();
  });
  prompts().clear();
  QTest::keyClick(&w, Qt::Key_F1, Qt::ShiftModifier);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.contains("File size   0\r\n")) << prompts().messages[1].text.toStdString();
}

// Ctrl+F in the find box goes on to the next find, as Enter and the button do.
TEST_F(FaqWindowTest, CtrlFInTheFindBoxFindsTheNextOccurrence) {
  CorpusMainWindow w;
  startWithQuestions(w);
  int first = -1, second = -1;
  frmFAQs::setRunner([&](frmFAQs &f) {
    f.show();
    f.FindString->setText("ctrl+");
    f.FindString->setFocus();
    QTest::keyClick(f.FindString, Qt::Key_F, Qt::ControlModifier);
    first = f.rtfTextBox->selStart();
    QTest::keyClick(f.FindString, Qt::Key_F, Qt::ControlModifier);
    second = f.rtfTextBox->selStart();
    EXPECT_EQ(f.rtfTextBox->selText().toLower(), "ctrl+");
    f.cmdExit->click();
  });
  prompts().clear();
  QTest::keyClick(&w, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_GT(first, 0);
  EXPECT_GT(second, first);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The find is selected while the focus stays in the find box: the text
// shows it in its colours rather than hiding an unfocused selection.
TEST_F(FaqWindowTest, AFindStaysShownWhileTheFindBoxHasTheFocus) {
  CorpusMainWindow w;
  startWithQuestions(w);
  QColor highlight, base;
  bool findBoxFocused = false;
  QString found;
  frmFAQs::setRunner([&](frmFAQs &f) {
    f.show();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.FindString->setText("dataset");
    f.FindString->setFocus();
    QTest::keyClick(f.FindString, Qt::Key_Return);
    found = f.rtfTextBox->selText();
    findBoxFocused = f.FindString->hasFocus();
    const QPalette p = f.rtfTextBox->editor()->palette();
    highlight = p.color(QPalette::Inactive, QPalette::Highlight);
    base = p.color(QPalette::Active, QPalette::Base);
    f.cmdExit->click();
  });
  prompts().clear();
  QTest::keyClick(&w, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_EQ(found.toLower(), "dataset");
  EXPECT_TRUE(findBoxFocused);
  EXPECT_NE(highlight, base);
}

// The division between the tree and the text comes back where it was left,
// opening after opening, instead of creeping up a little each time.
TEST_F(FaqWindowTest, TheDivisionStaysWhereItWasLeft) {
  CorpusMainWindow w;
  startWithQuestions(w);
  w.settings.set(498, 200);
  QList<int> trees;
  frmFAQs::setRunner([&](frmFAQs &f) {
    f.show();
    QApplication::processEvents();
    trees << f.imgSplitH->sizes().value(0);
    f.cmdExit->click();
  });
  for (int i = 0; i < 3; ++i) QTest::keyClick(&w, Qt::Key_F1, Qt::ShiftModifier);
  EXPECT_EQ(trees, QList<int>({200, 200, 200}));
  EXPECT_EQ(w.settings.number(498), 200);
}

// The help-tips window's "FAQs" button and its "Shift+F1" item open the
// questions and leave the tips open.
TEST_F(FaqWindowTest, TheHelpTipsOpenTheQuestions) {
  CorpusMainWindow w;
  startWithQuestions(w);
  int faqs = 0;
  frmFAQs::setRunner([&](frmFAQs &) { ++faqs; });
  bool stayed = false;
  helpTips = [&](frmQuickHelp &t) {
    t.show();
    ASSERT_TRUE(t.button("FAQs"));
    t.button("FAQs")->click();
    stayed = t.isVisible();
    t.close();
  };
  prompts().clear();
  w.menuAction("Help &tips")->trigger();
  EXPECT_EQ(faqs, 1);
  EXPECT_TRUE(stayed);
  for (const auto &m : prompts().messages) {
    EXPECT_NE(m.text, "This option is not available in the Varnholt suite.");
  }
}

}  // namespace
}  // namespace vh::corpus
