// Settings lines kept by the windows that own them, written at exit and
// read back by the same window at the next opening.

#include <QAction>
#include <QCheckBox>
#include <gtest/gtest.h>

#include "common/file_dialogs/file_dialog.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe::test {
namespace {

class ScribeSettingsLinesTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmMyGetFile::setRunner({});
    ScribeTest::TearDown();
  }
  // The settings written as at exit and read back as at the next start.
  void writeAndReadBack() {
    ASSERT_TRUE(G().settings.write(path(kSettingsFileName)));
    for (int l : {224, 225, 226, 227, 1118, 1168, 1236}) G().settings.set(l, 0);
    G().settings.read(path(kSettingsFileName));
  }
};

TEST_F(ScribeSettingsLinesTest, TheFileDialogKeepsItsPlaceCheckBoxesAndHtmlFilesInItsLines) {
  start();
  ASSERT_EQ(G().settings.number(line::StandardFileDialog), 0);
  int shown = 0;
  bool checkable = false, html = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    ++shown;
    d.show();
    html = d.chkShowHTMLfiles->isChecked();
    checkable = G().settings.number(1118) == 1;
    if (shown == 1) {
      d.setGeometry(40, 50, 900, 600);
      QAction *checking = d.findChild<QAction *>(QStringLiteral("mnuView_ListViewChecking"));
      ASSERT_TRUE(checking);
      checking->trigger();
      d.chkShowHTMLfiles->click();
    }
    d.Cancel();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(shown, 1);
  EXPECT_FALSE(checkable);
  EXPECT_FALSE(html);
  // Top, left, height, width in twips; check boxes on both of their lines.
  EXPECT_GT(G().settings.number(226), 0);
  EXPECT_GT(G().settings.number(227), 0);
  writeAndReadBack();
  EXPECT_EQ(G().settings.number(1118), 1);
  EXPECT_EQ(G().settings.number(1168), 1);
  EXPECT_EQ(G().settings.number(1236), 1);
  EXPECT_GT(G().settings.number(227), 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Open")));
  ASSERT_EQ(shown, 2);
  EXPECT_TRUE(checkable);
  EXPECT_TRUE(html);
}

}  // namespace
}  // namespace vh::scribe::test
