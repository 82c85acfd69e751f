// The pictures of VH_Shelver's tool windows the documentation shows, each
// opened through its menu entry on a folder of letters: the clipboard
// append after "&Proceed", the word count after "&Proceed", the Windows and
// program options, the load-programs and the user-and-system-folders
// windows.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/testing/program_folder_fixture.h"
#include "common/testing/screenshot.h"
#include "file_manager/main_window/append_data_window.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/test_shelver_main.h"
#include "file_manager/main_window/tool_window_commands.h"
#include "file_manager/main_window/windows_options_window.h"
#include "file_manager/main_window/word_count_window.h"

namespace vh::shelver {
namespace {

class ToolWindowsPicture : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    writeFile(QStringLiteral("texts/Letters/A letter from the harbour.txt"),
              "Dear friend,\r\n\r\nThe boats came in late tonight, and the quay was full of nets.\r\n");
    writeFile(QStringLiteral("texts/Letters/Notes on the tides.txt"), "High water at six, low water at noon.");
    writeFile(QStringLiteral("texts/Letters/The lighthouse keeper.rtf"),
              "{\\rtf1\\ansi The keeper {\\b lit} the lamp at dusk.\\par}");
  }
  template <class Window>
  void picture(const char *caption, const char *file, std::function<void(Window &)> before = {}) {
    test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))},
                                 [](frmFileManager &m) { installToolWindowCommands(m); });
    shelver.main.selectNames({QStringLiteral("A letter from the harbour.txt"), QStringLiteral("Notes on the tides.txt"),
                              QStringLiteral("The lighthouse keeper.rtf")});
    bool shot = false;
    Window::setRunner([&](Window &w) {
      w.show();
      if (before) before(w);
      QApplication::processEvents();
      vh::test::keepPicture(w, QString::fromLatin1(file));
      shot = true;
      w.reject();
    });
    shelver.main.action(QString::fromLatin1(caption))->trigger();
    Window::setRunner({});
    EXPECT_TRUE(shot);
  }
};

TEST_F(ToolWindowsPicture, PictureOfTheClipboardAppend) {
  QApplication::clipboard()->setText(QStringLiteral("\r\nP.S. The nets are mended."));
  picture<frmAppendData>("Append clipboard data to file", "shelver-append-clipboard.png",
                         [](frmAppendData &w) { w.cmdProceed->click(); });
}

TEST_F(ToolWindowsPicture, PictureOfTheWordCount) {
  picture<frmWordsLines>("&Word count on files    ( Alt-F2 )", "shelver-word-count.png",
                         [](frmWordsLines &w) {
                           w.txtWordsPerPage->setText(QStringLiteral("10"));
                           w.cmdProceed->click();
                         });
}

TEST_F(ToolWindowsPicture, PictureOfTheWindowsAndProgramOptions) {
  picture<frmWindowsOptions>("&Windows/Program options", "shelver-windows-options.png");
}

TEST_F(ToolWindowsPicture, PictureOfTheUserAndSystemFolders) {
  picture<frmUserFolders>("&User and system folders", "shelver-user-folders.png");
}

TEST_F(ToolWindowsPicture, PictureOfTheLoadProgramsWindow) {
  test::StartedShelver shelver({path(QStringLiteral("texts/Letters"))},
                               [](frmFileManager &m) { installToolWindowCommands(m); });
  shelver.main.action(QStringLiteral("Load pro&gram(s)"))->trigger();
  frmProgramGroups *w = frmProgramGroups::openBeside();
  ASSERT_NE(w, nullptr);
  w->prgText1->setText(QStringLiteral("/usr/bin/gedit"));
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("shelver-load-programs.png"));
  delete w;
}

}  // namespace
}  // namespace vh::shelver
