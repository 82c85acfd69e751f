// The picture of the alter file names window the documentation shows: a
// few selected files numbered, the log of the names it gave.

#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

#include "common/platform/system/message_box.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/screenshot.h"
#include "file_manager/main_window/alter_names_command.h"
#include "file_manager/main_window/test_shelver_main.h"
#include "file_manager/two_drive/alter_names_window.h"

namespace vh::shelver {
namespace {

class AlterNamesPicture : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    for (const char *f : {"texts/harbour letter.txt", "texts/tides of june.txt", "texts/winter notes.rtf"})
      writeFile(QString::fromLatin1(f), "Dear friend,");
  }
};

TEST_F(AlterNamesPicture, PictureOfTheAlterFileNamesWindow) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installAlterNamesCommand(m); });
  shelver.main.dirListView->selectAll();
  bool shot = false;
  frmAlterFileNames::setRunner([&](frmAlterFileNames &w) {
    w.show();
    vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdNumberFiles->click();
    w.txtOldExtension->setText(QStringLiteral(" "));
    w.txtNewExtension->setText(QStringLiteral("_"));
    w.txtTargetFileNameLength->setText(QStringLiteral("12"));
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-alter-file-names.png"));
    shot = true;
  });
  shelver.main.commands.run(QString::fromLatin1(kAlterFileNames));
  frmAlterFileNames::setRunner({});
  EXPECT_TRUE(shot);
}

}  // namespace
}  // namespace vh::shelver
