#include "common/viewer_dialogs/program_path_window.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class ProgramPathTest : public vh::test::ProgramFolderTest {
 protected:
  void TearDown() override {
    setFileDialogHook({});
    setProgramStarter({});
    ProgramFolderTest::TearDown();
  }
};

TEST_F(ProgramPathTest, BrowseShowsPresenceAndOkStartsOrReports) {
  const QString program = writeFile("bin/mybrowser", "#!/bin/sh\n");
  QString browser = path("gone/browser");
  QStringList missing;
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  frmProgramPath w(browserPathKind([&missing](const QString &p) { missing << p; }), browser);
  EXPECT_EQ(w.windowTitle(), "Set your browser");
  EXPECT_EQ(w.lblFilePresent->text(), "NO");
  EXPECT_EQ(w.cmdCancel->text(), "&Cancel");

  QString asked;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    asked = r.title;
    return program;
  });
  w.cmdBrowse->click();
  EXPECT_EQ(asked, "Get custom browser");
  EXPECT_EQ(browser, program);
  EXPECT_EQ(w.prgText1->text(), program);
  EXPECT_EQ(w.lblFilePresent->text(), "YES");
  w.cmdOk->click();
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, program);
  EXPECT_TRUE(started[0].arguments.isEmpty());

  QString none = path("nothing");
  frmProgramPath own(ownProgramPathKind([&missing](const QString &p) { missing << p; }), none);
  EXPECT_EQ(own.cmdCancel->text(), "&Close");
  own.cmdOk->click();
  EXPECT_EQ(missing, QStringList{path("nothing")});
  EXPECT_EQ(started.size(), 1);
}

TEST_F(ProgramPathTest, TheFileBoxHandsItsFileAsOneArgumentOnlyWhenTicked) {
  const QString program = writeFile("bin/own", "#!/bin/sh\n");
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  QString path = program;
  ProgramPathKind kind = ownProgramPathKind({});
  frmProgramPath plain(kind, path);
  EXPECT_EQ(plain.chkLoadWithFile, nullptr);  // only where a caller asks for it

  kind.fileBox = true;
  kind.file = QStringLiteral("/data/My \"Notes\".xml");
  frmProgramPath ticked(kind, path);
  ASSERT_NE(ticked.chkLoadWithFile, nullptr);
  EXPECT_EQ(ticked.chkLoadWithFile->text(), "Load program with this file:");
  EXPECT_TRUE(ticked.chkLoadWithFile->isChecked());
  EXPECT_EQ(ticked.Text1->text(), kind.file);
  ticked.cmdOk->click();
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].arguments, QStringList{kind.file});

  frmProgramPath unticked(kind, path);
  unticked.chkLoadWithFile->setChecked(false);
  unticked.cmdOk->click();
  ASSERT_EQ(started.size(), 2);
  EXPECT_TRUE(started[1].arguments.isEmpty());

  kind.file.clear();
  frmProgramPath empty(kind, path);
  EXPECT_FALSE(empty.chkLoadWithFile->isChecked());
}

}  // namespace
}  // namespace vh
