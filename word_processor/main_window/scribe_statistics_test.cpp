// Word statistics from the Structure menu (Shift+F3): the count of the text
// up to the caret or of the whole text, with its settings kept in the
// settings file and the unique words saved through the program's dialog.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/core/file_helpers.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/testing/prompt_recorder.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/statistics_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeStatisticsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmStatistics::setRunner({});
    frmMyGetFile::setRunner({});
    setFileDialogHook({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeStatisticsTest, ShiftF3CountsTheTextAndKeepsItsSettings) {
  start(writeFile(QStringLiteral("essay.txt"), "Rain fell. The river rose; the town slept."));
  TextControl *t = active()->TXTextControl1;
  G().settings.set(90, QStringLiteral("."));
  t->setSelStart(0);
  QString report, label;
  frmStatistics::setRunner([&](frmStatistics &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Text statistics"));
    EXPECT_EQ(w.txtSentenceDelimiters->text(), QStringLiteral("."));
    w.chkCalcUniqueWords->setChecked(true);
    w.txtLineDelimiter->setText(QStringLiteral("|"));
    w.cmdProceed->click();
    report = w.txtResults->toPlainText();
    label = w.Label9->text();
    EXPECT_EQ(w.lblUniqueWordTotal->text(), QStringLiteral("7 items"));
    w.cmdExit->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_TRUE(report.contains(QStringLiteral(" Total no. of words       8"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral(" Total no. of sentences   2")));
  EXPECT_TRUE(report.contains(QStringLiteral(" Unique word total        7")));
  EXPECT_EQ(label, QStringLiteral(" essay.txt"));
  // What the window's boxes hold goes into the settings lines.
  EXPECT_EQ(G().settings.number(659), 1);
  EXPECT_EQ(G().settings.text(93), QStringLiteral("|"));
}

TEST_F(ScribeStatisticsTest, TheMenuEntrySavesTheUniqueWordsThroughTheProgramsDialog) {
  start(writeFile(QStringLiteral("essay.txt"), "b a b"));
  const QString target = path(QStringLiteral("list.out"));
  QString proposed, title;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    title = d.windowTitle();
    proposed = Host::current().value(QStringLiteral("FileDialogSaveName")).toString();
    Host::current().ChosenFile = target;
    Host::current().DialogResult = 1;
  });
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    proposed = r.fileName;
    return target;
  });
  frmStatistics::setRunner([&](frmStatistics &w) {
    w.chkCalcUniqueWords->setChecked(true);
    w.cmdCalcWhoelText->click();
    w.cmdUniqueWordsSelAll->click();
    w.cmdUniqueWordsDiskSave->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_WordStatistics")));
  EXPECT_TRUE(proposed.endsWith(QStringLiteral("WordList.out"))) << proposed.toStdString();
  // The program's dialog says it saves, not that it inserts a file.
  EXPECT_TRUE(title.startsWith(QStringLiteral("Specify a name for the file to save"))) << title.toStdString();
  EXPECT_EQ(readFile(QStringLiteral("list.out")), QByteArray("a\r\nb\r\n"));
  EXPECT_EQ(G().settings.text(80), target);
}

// The unique words are not saved over a text the program holds open.
TEST_F(ScribeStatisticsTest, TheUniqueWordsAreNotSavedOverAnOpenText) {
  const QString open = writeFile(QStringLiteral("essay.txt"), "b a b");
  start(open);
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return open; });
  frmMyGetFile::setRunner([&](frmMyGetFile &) {
    Host::current().ChosenFile = open;
    Host::current().DialogResult = 1;
  });
  vh::test::PromptRecorder::current().clear();
  frmStatistics::setRunner([&](frmStatistics &w) {
    w.chkCalcUniqueWords->setChecked(true);
    w.cmdCalcWhoelText->click();
    w.cmdUniqueWordsSelAll->click();
    w.cmdUniqueWordsDiskSave->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_WordStatistics")));
  EXPECT_EQ(readFile(QStringLiteral("essay.txt")), QByteArray("b a b"));
  ASSERT_EQ(vh::test::PromptRecorder::current().messages.size(), 1);
  EXPECT_TRUE(vh::test::PromptRecorder::current().messages[0].text.startsWith(QStringLiteral("This file is open in another window:")));
  EXPECT_NE(G().settings.text(80), open);
}

// A character beyond the Basic Multilingual Plane is one character and one
// position of the text: the text up to the caret ends at the caret, and
// lengths count such a character once.
TEST_F(ScribeStatisticsTest, CharactersBeyondTheBasicPlaneCountOnceAndTheCaretCutsWhereItStands) {
  start(writeFile(QStringLiteral("essay.txt"), QStringLiteral("\U0001D518\U0001D52B\U0001D526 one two three").toUtf8()));
  TextControl *t = active()->TXTextControl1;
  ASSERT_EQ(t->textLength(), 17);
  t->setSelStart(11);  // after "two"
  QString soFar, whole, label;
  frmStatistics::setRunner([&](frmStatistics &w) {
    w.cmdProceed->click();
    soFar = w.txtResults->toPlainText();
    label = w.Label10->text();
    w.cmdCalcWhoelText->click();
    whole = w.txtResults->toPlainText();
    w.cmdExit->click();
  });
  QTest::keyClick(t->editor(), Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_TRUE(soFar.contains(QStringLiteral(" Total no. of words       3\n"))) << soFar.toStdString();
  EXPECT_TRUE(soFar.contains(QStringLiteral(" Maximum word length      3\n"))) << soFar.toStdString();
  EXPECT_TRUE(soFar.contains(QStringLiteral(" Total no. of characters  11\n"))) << soFar.toStdString();
  EXPECT_EQ(label, QStringLiteral(" 11 (17)"));
  EXPECT_TRUE(whole.contains(QStringLiteral(" Total no. of words       4\n"))) << whole.toStdString();
  EXPECT_TRUE(whole.contains(QStringLiteral(" Total no. of characters  17\n"))) << whole.toStdString();
}

// A number or an abbreviation with a full stop inside is one word, and the
// stop inside it ends no sentence.
TEST_F(ScribeStatisticsTest, AFullStopInsideANumberEndsNoSentence) {
  start(writeFile(QStringLiteral("essay.txt"), "Pi is 3.14 or so. It was 2.5 km."));
  G().settings.set(90, QStringLiteral("."));
  QString report;
  frmStatistics::setRunner([&](frmStatistics &w) {
    w.cmdCalcWhoelText->click();
    report = w.txtResults->toPlainText();
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_WordStatistics")));
  EXPECT_TRUE(report.contains(QStringLiteral(" Total no. of words       9\n"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral(" Total no. of sentences   2\n"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral(" Minimum sentence length  4\n"))) << report.toStdString();
}

// The place a long count has reached is shown as the text's position, where
// a character beyond the Basic Multilingual Plane is one.
TEST_F(ScribeStatisticsTest, TheProgressShowsThePositionInTheText) {
  QString text;
  for (int i = 0; i < 3000; ++i) text += QStringLiteral("\U0001F600 ");
  start(writeFile(QStringLiteral("essay.txt"), text.toUtf8()));
  QString shown;
  frmStatistics::setRunner([&](frmStatistics &w) {
    // Read when the count first yields, 5,000 units in.
    QTimer::singleShot(0, &w, [&] { shown = w.Label11->text(); });
    w.cmdCalcWhoelText->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuStr_WordStatistics")));
  EXPECT_EQ(shown, QStringLiteral("3333"));
}

}  // namespace
}  // namespace vh::scribe
