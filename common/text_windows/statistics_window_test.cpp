#include "common/text_windows/statistics_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "common/core/test_host_settings.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/interrupt_notice.h"

namespace vh {
namespace {

const QStringList kRoles = {"Statistics.WordDelimiters", "Statistics.SentenceDelimiters", "Statistics.Punctuation",
                            "Statistics.LineDelimiter",  "Statistics.CommentChar",        "Statistics.CalcUniqueWords",
                            "Statistics.WordListFile"};

class StatisticsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = PunctuationTable();
    host_.host().setSetting("Statistics.Punctuation", "'\",.;:");
    host_.host().setSetting("Statistics.SentenceDelimiters", ".");
    doc.setText(QStringLiteral("Alpha beta. Gamma delta epsilon. Zeta"));
  }
  void TearDown() override {
    PunctuationTable() = saved_;
    frmStatistics::setSaveChooser({});
    frmInterrupt::setRunner({});
  }
  QString line(frmStatistics &w, int i) { return w.txtResults->toPlainText().split(QLatin1Char('\n')).value(i); }

  test::ScopedRecordingHost host_{kRoles};
  std::array<bool, 256> saved_{};
  TextControl doc;
};

TEST_F(StatisticsWindowTest, ProceedCountsUpToTheCaretAndTheWholeTextFromTheStart) {
  frmStatistics w(&doc, QStringLiteral("/texts/a.rtf"));
  EXPECT_EQ(w.windowTitle(), "Text statistics");
  EXPECT_FALSE(w.cmdStop->isEnabled());
  EXPECT_EQ(w.txtPunctuation->text(), "'\",.;:");
  doc.setSelStart(11);
  w.cmdProceed->click();
  EXPECT_EQ(w.Label7->text(), "Current position in text");
  EXPECT_EQ(line(w, 1), " Total no. of words       2");
  EXPECT_EQ(line(w, 6), " Total no. of sentences   1");
  EXPECT_EQ(w.Label9->text(), " a.rtf");
  EXPECT_EQ(w.Label10->text(), " 11 (37)");
  EXPECT_EQ(w.cmdStop->text(), "Copy &results");
  EXPECT_TRUE(w.cmdStop->isEnabled());
  doc.setSelStart(0);
  w.cmdProceed->click();
  EXPECT_EQ(w.Label7->text(), "File length in chars.");
  EXPECT_EQ(line(w, 1), " Total no. of words       6");
  EXPECT_EQ(line(w, 6), " Total no. of sentences   2");
  EXPECT_EQ(line(w, 7), " Average sentence length  2  (words)");  // 2.5 to the even 2
}

TEST_F(StatisticsWindowTest, TheSelectionIsCountedWhicheverButtonAsks) {
  frmStatistics w(&doc, QStringLiteral("a.rtf"));
  doc.setSelStart(12);
  doc.setSelLength(20);  // "Gamma delta epsilon."
  w.cmdProceed->click();
  EXPECT_EQ(w.Label7->text(), "Selection length in chars.");
  EXPECT_EQ(line(w, 1), " Total no. of words       3");
  w.cmdCalcWhoelText->click();
  EXPECT_EQ(w.Label7->text(), "Selection length in chars.");
  EXPECT_EQ(line(w, 1), " Total no. of words       3");
  EXPECT_EQ(w.Label10->text(), " 20 (37)");
  EXPECT_EQ(doc.selLength(), 20) << "the selection stays";
  // Without one, the whole text.
  doc.setSelLength(0);
  w.cmdCalcWhoelText->click();
  EXPECT_EQ(w.Label7->text(), "File length in chars.");
  EXPECT_EQ(line(w, 1), " Total no. of words       6");
}

TEST_F(StatisticsWindowTest, UniqueWordsAreListedCopiedAndSavedWhole) {
  doc.setText(QStringLiteral("the Cat the cat and a dog"));
  frmStatistics w(&doc, QStringLiteral("a.rtf"));
  w.chkCalcUniqueWords->setChecked(true);
  EXPECT_EQ(host_.host().setting("Statistics.CalcUniqueWords").toInt(), 1);
  w.cmdCalcWhoelText->click();
  QStringList listed;
  for (int i = 0; i < w.lstUniqueWords->count(); ++i) listed << w.lstUniqueWords->item(i)->text();
  EXPECT_EQ(listed, QStringList({"a", "and", "cat", "dog", "the"}));
  EXPECT_EQ(w.lblUniqueWordTotal->text(), "5 items");
  EXPECT_EQ(line(w, 2), " Unique word total        5");
  w.cmdUniqueWordsSelAll->click();
  w.cmdCopytoClipboard->click();
  EXPECT_EQ(QApplication::clipboard()->text(), "a\r\nand\r\ncat\r\ndog\r\nthe\r\n");
  EXPECT_TRUE(host_.host().calls.contains("clipboard viewer"));

  QTemporaryDir dir;
  QString proposed;
  const QString target = dir.filePath("words.out");
  frmStatistics::setSaveChooser([&](QWidget *, const QString &p) {
    proposed = p;
    return target;
  });
  w.lstUniqueWords->clearSelection();
  w.lstUniqueWords->item(2)->setSelected(true);
  w.lstUniqueWords->item(4)->setSelected(true);
  w.cmdUniqueWordsDiskSave->click();
  EXPECT_EQ(proposed, "WordList.out");
  QFile f(target);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("cat\r\nthe\r\n"));
  EXPECT_EQ(host_.host().setting("Statistics.WordListFile").toString(), target);

  // A file that cannot be made is reported and nothing else changes.
  QFile blocker(dir.filePath("plain"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString impossible = dir.filePath("plain/words.out");
  frmStatistics::setSaveChooser([&](QWidget *, const QString &) { return impossible; });
  test::PromptRecorder::current().clear();
  w.cmdUniqueWordsDiskSave->click();
  ASSERT_EQ(test::PromptRecorder::current().messages.size(), 1);
  EXPECT_TRUE(test::PromptRecorder::current().messages[0].text.contains(impossible));
  EXPECT_EQ(listed.size(), w.lstUniqueWords->count());
}

TEST_F(StatisticsWindowTest, EscapeStopsALongCountWithTheNoticeAndNoReport) {
  QString text;
  for (int i = 0; i < 20000; ++i) text += QStringLiteral("word ");
  doc.setText(text);
  frmStatistics w(&doc, QStringLiteral("a.rtf"));
  w.show();
  int notices = 0;
  frmInterrupt::setRunner([&](frmInterrupt &n) {
    ++notices;
    EXPECT_EQ(n.lblMessage->text(), "Operation cancelled by user !");
  });
  // Escape arrives while the count yields.
  QTimer::singleShot(0, &w, [&w] {
    EXPECT_TRUE(w.running());
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.cmdStop, &esc);
  });
  w.cmdCalcWhoelText->click();
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(w.txtResults->toPlainText().isEmpty());
  EXPECT_EQ(w.lstUniqueWords->count(), 0);
  EXPECT_FALSE(w.running());
  EXPECT_TRUE(w.isVisible()) << "Escape during a count stops it, not the window";
}

TEST_F(StatisticsWindowTest, PunctuationTypedHereIsDroppedAtOnce) {
  doc.setText(QStringLiteral("well-known"));
  frmStatistics w(&doc, QStringLiteral("a.rtf"));
  w.cmdCalcWhoelText->click();
  EXPECT_EQ(line(w, 3), " Maximum word length      10");
  w.txtPunctuation->setText(QStringLiteral("'\",.;:-"));
  EXPECT_EQ(host_.host().setting("Statistics.Punctuation").toString(), "'\",.;:-");
  w.cmdCalcWhoelText->click();
  EXPECT_EQ(line(w, 3), " Maximum word length      9");
  w.txtCommentChar->setText(QStringLiteral("#  "));
  EXPECT_EQ(host_.host().setting("Statistics.CommentChar").toString(), "#");
}

TEST_F(StatisticsWindowTest, NoDocumentGivesAnEmptyReport) {
  frmStatistics w(nullptr, QString());
  w.cmdProceed->click();
  EXPECT_EQ(line(w, 1), " Total no. of words       ");
  EXPECT_EQ(line(w, 4), " Minimum word length      0");
}

}  // namespace
}  // namespace vh
