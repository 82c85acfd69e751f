// "Save d&raft" of the question about an altered text: the drafts window
// in exit mode; the text closes only once the draft was written, and a
// draft that could not be written keeps the text open.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QPushButton>

#include "common/file_dialogs/drafts_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/closing_box.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeDraftOnCloseTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmDrafts::setRunner({});
    ScribeTest::TearDown();
  }
  void closeWithDraft() {
    frmMyMsgBox::setRunner([](frmMyMsgBox &box) { box.cmdDrafts->click(); });
    frmDrafts::setRunner([this](frmDrafts &w) {
      w.show();
      w.FirstActivation();
      w.cmdSaveDraft->click();
      prompts().queueAnswer(mb::Yes);  // "Draft not yet saved. Ok to exit?" when it was not written
      w.cmdCancel->click();
    });
    active()->subWindow()->close();
  }
};

TEST_F(ScribeDraftOnCloseTest, TheTextClosesOnceItsDraftIsWritten) {
  QDir(folder()).mkdir(QStringLiteral("backup"));
  start(writeFile(QStringLiteral("a.txt"), "old text"));
  host->keepValue(QStringLiteral("BackupFolder"), path(QStringLiteral("backup")));
  active()->TXTextControl1->setSelText(QStringLiteral("new "));
  MarkActiveTextAltered();
  closeWithDraft();
  EXPECT_EQ(openWindows(), 0);
  const QStringList drafts = QDir(path(QStringLiteral("backup"))).entryList({QStringLiteral("Draft_*.rtf")}, QDir::Files);
  ASSERT_EQ(drafts.size(), 1);
  TextControl back;
  ASSERT_TRUE(back.load(path(QStringLiteral("backup/")) + drafts[0], 5));
  EXPECT_TRUE(back.text().startsWith(QStringLiteral("new old text")));
}

TEST_F(ScribeDraftOnCloseTest, ADraftThatCouldNotBeWrittenKeepsTheTextOpen) {
  writeFile(QStringLiteral("backup"), "a file where the folder should be");
  start(writeFile(QStringLiteral("a.txt"), "old text"));
  host->keepValue(QStringLiteral("BackupFolder"), path(QStringLiteral("backup")));
  active()->TXTextControl1->setSelText(QStringLiteral("new "));
  MarkActiveTextAltered();
  prompts().clear();
  closeWithDraft();
  EXPECT_EQ(openWindows(), 1);
  EXPECT_TRUE(active()->TXTextControl1->text().startsWith(QStringLiteral("new ")));
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(prompts().messages[1].text, QStringLiteral("Draft not yet saved. Ok to exit?"));
}

// "Confirm no save of file" is the user's setting: the question opens with
// the value read at start-up, its "No" then asks once more, and the box's
// new state is left for the exit to write.
TEST_F(ScribeDraftOnCloseTest, TheConfirmationOfUnloadingUnsavedIsKeptInTheSettings) {
  start(writeFile(QStringLiteral("a.txt"), "old text"));
  G().settings.set(758, 1);
  active()->TXTextControl1->setSelText(QStringLiteral("new "));
  MarkActiveTextAltered();
  bool ticked = false;
  frmMyMsgBox::setRunner([&](frmMyMsgBox &box) {
    ticked = box.chkDecisionConfirmNoSave->isChecked();
    prompts().clear();
    prompts().queueAnswer(mb::No);  // "Unload file without saving?"
    box.cmdNo->click();
    box.chkDecisionConfirmNoSave->setChecked(false);
    box.cmdCancel->click();
  });
  active()->subWindow()->close();
  EXPECT_TRUE(ticked);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Unload file without saving?"));
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(G().settings.number(758), 0);
  EXPECT_GT(G().settings.number(756), 0);
}

}  // namespace
}  // namespace vh::scribe
