#include "common/file_dialogs/list_file_chooser.h"

#include <gtest/gtest.h>

#include "common/core/file_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class ListFileChooserTest : public test::ProgramFolderTest {
 protected:
  void TearDown() override {
    setFileDialogHook({});
    frmGetFileFromTree::setRunner({});
    ProgramFolderTest::TearDown();
  }
};

TEST_F(ListFileChooserTest, TheTreePickerAsksUnlessItIsOpenAlready) {
  const QString list = writeFile("sites.lst", "x\r\n");
  int pickers = 0;
  QList<FileDialogRequest> dialogs;
  frmGetFileFromTree::setRunner([&pickers](frmGetFileFromTree &p) {
    ++pickers;
    p.Cancel();
  });
  setFileDialogHook([&dialogs, list](const FileDialogRequest &r) -> std::optional<QString> {
    dialogs << r;
    return list;
  });
  EXPECT_EQ(chooseListFile(nullptr, "Select list file", "*.lst;*.txt", list, false), QString());
  EXPECT_EQ(pickers, 1);
  EXPECT_TRUE(dialogs.isEmpty());
  // From a window the picker opened: the system's dialog.
  frmGetFileFromTree open;
  open.show();
  EXPECT_EQ(chooseListFile(nullptr, "Select list file", "*.lst;*.txt", list, true), list);
  EXPECT_EQ(pickers, 1);
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs[0].kind, FileDialogRequest::Save);
  EXPECT_EQ(dialogs[0].title, "Select list file");
  EXPECT_EQ(dialogs[0].filters, QStringList({"*.lst (*.lst)", "*.txt (*.txt)"}));
  open.hide();
}

}  // namespace
}  // namespace vh
