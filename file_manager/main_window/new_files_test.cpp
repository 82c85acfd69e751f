// "Create new file" (Ctrl+Shift+N), "Load file tem&plate" (Alt+F8) and the
// file-type bar's custom template, each from the program's own entry.

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/templates_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class NewFilesTest : public ShelverFixture {};

TEST_F(NewFilesTest, CtrlShiftNMakesTheFileInTheListedFolderAndSelectsIt) {
  start({root});
  int shown = 0;
  frmCreateNewFile::setRunner([&](frmCreateNewFile &w) {
    ++shown;
    // A name that leaves the folder is refused.
    w.txtNewFile->setText("../outside");
    w.optPlainText->setChecked(true);
    EXPECT_FALSE(w.Proceed());
    w.txtNewFile->setText("notes");
    EXPECT_TRUE(w.Proceed());
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  frmCreateNewFile::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(QFileInfo::exists(root + "/../outside.txt"));
  QFile made(root + "/notes.txt");
  ASSERT_TRUE(made.open(QIODevice::ReadOnly));
  EXPECT_EQ(made.readAll(), QByteArray("\r\n\r\n"));
  EXPECT_EQ(window->selectedNames(), QStringList{"notes.txt"});
  EXPECT_TRUE(window->TodaysFolders.contains(window->txtFullPath->text()));
}

TEST_F(NewFilesTest, TheCustomTemplateButtonListsThePatternChosen) {
  start({root});
  frmCustomTemplate::setRunner([&](frmCustomTemplate &w) {
    EXPECT_EQ(w.txtCustomTemplate->text(), window->txtSearchSpec->currentText());
    w.txtCustomTemplate->setText("*.rtf");
    w.Proceed();
  });
  window->toolButton("cmdCustomTemplate")->click();
  QApplication::processEvents();
  frmCustomTemplate::setRunner({});
  EXPECT_EQ(window->txtSearchSpec->currentText(), "*.rtf");
  EXPECT_EQ(names(), QStringList{"Jan3.rtf"});
}

TEST_F(NewFilesTest, AltF8OpensTheChosenTemplateByItsTypeAndAMissingOneIsTold) {
  start({root});
  QString chosen = root + "/Jan1.txt";
  frmTemplates::setRunner([&](frmTemplates &) { Host::current().setValue("ChosenTemplatePath", chosen); });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_F8, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(viewed, QStringList{root + "/Jan1.txt"});
  chosen = root + "/gone.txt";
  prompts().messages.clear();
  run("Load file tem&plate    ( Alt-F8 )");
  frmTemplates::setRunner({});
  // (The template window says first that its own list is missing here.)
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot locate the following program/file:"));
  EXPECT_TRUE(prompts().messages.last().text.contains("gone.txt"));
  EXPECT_EQ(viewed.size(), 1) << viewed.join("|").toStdString();
}

}  // namespace
}  // namespace vh::shelver
