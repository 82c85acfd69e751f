// The copy window as F10 and Shift+F10 open it in VH_Shelver: its progress
// list names the files taken for writing, its newer-only box is the
// program's own setting, a run the user stopped is told by the program's
// notice, and "Manually close file copy window" keeps the progress frame.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/text_windows/interrupt_notice.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class ShelverCopyWindowTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    const QDateTime older(QDate(2024, 1, 1), QTime(10, 0)), newer(QDate(2024, 6, 1), QTime(10, 0));
    ASSERT_TRUE(makeDatedFile(root + "/a.txt", 10, older));
    ASSERT_TRUE(makeDatedFile(root + "/b.txt", 20, older));
    ASSERT_TRUE(makeDatedFile(root + "/c.txt", 30, older));
    target = path("dst");
    // b.txt is newer on the target: the newer-only rule leaves it.
    ASSERT_TRUE(makeDatedFile(target + "/b.txt", 5, newer));
  }
  void TearDown() override {
    frmCopyMove::setRunner({});
    frmAskCopyMove::setRunner({});
    frmInterrupt::setRunner({});
    ShelverFixture::TearDown();
  }
  QStringList listed(const frmCopyMove &w) const {
    QStringList l;
    for (int i = 0; i < w.FC_SourceFiles->count(); ++i) l << w.FC_SourceFiles->item(i)->text();
    return l;
  }
  QString target;
};

TEST_F(ShelverCopyWindowTest, TheProgressListNamesTheFilesTakenAndTheNewerOnlyBoxIsTheProgramsSetting) {
  start({root});
  window->settings.set(314, 1);
  window->selectNames({"a.txt", "b.txt", "c.txt"});
  int shown = 0;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    ++shown;
    ASSERT_TRUE(w.FC_SourceFiles);
    EXPECT_TRUE(w.chkUpdateOnly->isChecked()) << "line 314";
    w.txtFullPath->setText(target);
    w.cmdOk->click();
    EXPECT_EQ(listed(w), (QStringList{root + "/a.txt", root + "/c.txt"})) << "b.txt was left by the rule";
    EXPECT_EQ(w.FC_RunningCount->text(), " 2");
    EXPECT_EQ(w.FC_MarkedTotal->text(), " 3");
    EXPECT_TRUE(w.frameCopy->isHidden()) << "closed at once without the manual-close setting";
  });
  QTest::keyClick(window->dirListView, Qt::Key_F10);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(QFileInfo::exists(target + "/a.txt"));
  EXPECT_EQ(QFileInfo(target + "/b.txt").size(), 5);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("2 file(s) copied to this folder:"));

  // The box unticked for a run is unticked in the settings too.
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    w.chkUpdateOnly->setChecked(false);
    w.txtFullPath->setText(target);
    w.cmdOk->click();
  });
  window->selectNames({"a.txt"});
  frmAskCopyMove::setRunner([](frmAskCopyMove &q) { q.cmdYes->click(); });
  QTest::keyClick(window->dirListView, Qt::Key_F10);
  EXPECT_EQ(window->settings.number(314), 0);
}

TEST_F(ShelverCopyWindowTest, AStoppedRunIsToldAndTheManualCloseSettingKeepsTheFrame) {
  start({root});
  window->settings.set(397, 1);
  ASSERT_TRUE(QFile::copy(root + "/a.txt", target + "/a.txt"));
  window->selectNames({"a.txt", "b.txt", "c.txt"});
  QStringList notices;
  frmInterrupt::setRunner([&](frmInterrupt &n) { notices << n.lblMessage->text(); });
  frmCopyMove *copyWindow = nullptr;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    EXPECT_EQ(q.lblTargetPath->text(), target + "/") << "the file manager's form keeps the final separator";
    EXPECT_EQ(q.txtTarget->text(), "a.txt");
    // Sto&p while the question is up: the run ends after this file.
    copyWindow->cmdFrameCopyStop->click();
    q.cmdNo->click();
  });
  int shown = 0;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    ++shown;
    copyWindow = &w;
    w.txtFullPath->setText(target);
    w.cmdOk->click();  // a.txt is asked about first
    EXPECT_FALSE(w.frameCopy->isHidden()) << "kept on screen by the manual-close setting";
    EXPECT_TRUE(w.lastOutcome().stopped);
  });
  QTest::keyClick(window->dirListView, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(notices, QStringList{"Key pressed / mouse clicked -- process cancelled."});
  EXPECT_TRUE(QFileInfo::exists(root + "/b.txt")) << "nothing was moved after the stop";
  EXPECT_TRUE(QFileInfo::exists(root + "/a.txt"));

  // The question's own "&Cancel" ends the run as an answer: no notice.
  notices.clear();
  frmAskCopyMove::setRunner([](frmAskCopyMove &q) { q.cmdCancel->click(); });
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    w.txtFullPath->setText(target);
    w.cmdOk->click();
    EXPECT_TRUE(w.lastOutcome().cancelled);
  });
  window->selectNames({"a.txt", "c.txt"});
  QTest::keyClick(window->dirListView, Qt::Key_F10);
  EXPECT_TRUE(notices.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(target + "/c.txt"));
}

}  // namespace
}  // namespace vh::shelver
