// The file chooser's "&Remove folder" (Shift+F8) in the browser's words:
// roots and mount points refused, a folder with listed files refused, an
// empty one removed after the question, a failure said.

#include <QAction>
#include <QStorageInfo>

#include "common/file_dialogs/file_dialog.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class RoamerChooserFolderTest : public RoamerWindowTest {
 protected:
  void TearDown() override {
    frmMyGetFile::setRunner({});
    RoamerWindowTest::TearDown();
  }
  // Removes `folder` through the chooser's menu item, the answer queued.
  QString removeThrough(const QString &folder, int answer) {
    QString listedAfter;
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      d.GoToFolder(folder);
      QAction *remove = d.findChild<QAction *>(QStringLiteral("mnuFolder_Delete"));
      ASSERT_TRUE(remove);
      EXPECT_EQ(remove->shortcut(), QKeySequence(QStringLiteral("Shift+F8")));
      prompts().queueAnswer(answer);
      remove->trigger();
      listedAfter = d.listedFolder();
      d.Cancel();
    });
    menuAction(QStringLiteral("&Open HTML file(s)"))->trigger();
    return listedAfter;
  }
};

TEST_F(RoamerChooserFolderTest, RemoveFolderAsksAndRemovesOnlyAnEmptyFolder) {
  writeSettings();
  start();
  QDir().mkpath(path("base/empty"));
  QDir().mkpath(path("base/pages"));
  writeFile("base/pages/one.html", "<html></html>");
  QDir().mkpath(path("base/nested/inner"));
  struct Case {
    const char *folder;
    int answer;
    const char *said;  // the start of the last message
    bool gone;
  };
  const Case cases[] = {
      {"base/pages", mb::Yes, "You can only delete an empty directory!", false},
      {"base/empty", mb::No, "Do you wish to delete this directory ?", false},
      {"base/nested", mb::Yes, "There was an error attempting to remove the following directory.", false},
      {"base/empty", mb::Yes, "Do you wish to delete this directory ?", true},
  };
  for (const Case &c : cases) {
    prompts().clear();
    const QString folder = QDir::cleanPath(path(QString::fromLatin1(c.folder)));
    const QString listed = removeThrough(folder, c.answer);
    ASSERT_FALSE(prompts().messages.isEmpty()) << c.folder;
    EXPECT_TRUE(prompts().messages.last().text.startsWith(QString::fromLatin1(c.said)))
        << c.folder << ": " << prompts().messages.last().text.toStdString();
    EXPECT_EQ(QFileInfo::exists(folder), !c.gone) << c.folder;
    if (c.gone) {
      EXPECT_EQ(QDir(listed), QDir(path("base")));
    }
  }
  EXPECT_TRUE(QFileInfo::exists(path("base/nested/inner")));
  EXPECT_TRUE(QFileInfo::exists(path("base/pages/one.html")));
}

TEST_F(RoamerChooserFolderTest, NoRootOrMountPointIsRemoved) {
  writeSettings();
  start();
  QStringList roots{QStringLiteral("/")};
  for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
    if (QFileInfo(v.rootPath()).isDir()) roots << v.rootPath();
  for (const QString &root : std::as_const(roots)) {
    prompts().clear();
    removeThrough(root, mb::Yes);
    ASSERT_EQ(prompts().messages.size(), 1) << root.toStdString();
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("You cannot delete the root directory!")) << root.toStdString();
    EXPECT_TRUE(QFileInfo(root).isDir());
  }
}

}  // namespace
}  // namespace vh::roamer::test
