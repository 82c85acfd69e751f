#include "common/core/folder_browser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class FolderBrowserTest : public test::ProgramFolderTest {
 protected:
  void TearDown() override {
    FolderBrowser::setRunner(nullptr);
    ProgramFolderTest::TearDown();
  }
};

TEST_F(FolderBrowserTest, StartsAtTheInitialFolderAndHandsBackTheWholePath) {
  const QString folderName = QStringLiteral("Ordner \u00e4\u00f6\u00fc \u4e2d\u6587 ") + QString(300 - 20, QLatin1Char('x')).left(200);
  ASSERT_TRUE(QDir(folder()).mkpath("root/" + folderName));
  FolderBrowser b;
  b.RootDir = path("root");
  b.InitialDir = path("root/" + folderName);
  int initialised = 0;
  QObject::connect(&b, &FolderBrowser::DialogInitialized, [&] { ++initialised; });
  QString startedAt;
  FolderBrowser::setRunner([&](QFileDialog &d) {
    startedAt = QDir::cleanPath(d.directory().absolutePath());
    d.selectFile(path("root/" + folderName));
    QMetaObject::invokeMethod(&d, "accept");
  });
  EXPECT_EQ(b.BrowseForFolder(), path("root/" + folderName));
  EXPECT_EQ(startedAt, path("root/" + folderName));
  EXPECT_EQ(initialised, 1);
  EXPECT_EQ(b.DisplayName(), folderName);
  EXPECT_EQ(b.Title, "Choose Folder");
}

// With neither a root nor a start folder the browse begins at the desktop,
// not wherever the program's current folder happens to be.
TEST_F(FolderBrowserTest, WithoutRootOrStartFolderItOpensAtTheDesktop) {
  const QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
  ASSERT_TRUE(QDir(folder()).mkpath("home/Desktop"));
  ASSERT_TRUE(QDir(folder()).mkpath("elsewhere"));
  qputenv("HOME", QFile::encodeName(path("home")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("home/.config")));
  const QString before = QDir::currentPath();
  QDir::setCurrent(path("elsewhere"));
  FolderBrowser b;
  QString startedAt;
  FolderBrowser::setRunner([&](QFileDialog &d) {
    startedAt = QDir::cleanPath(d.directory().absolutePath());
    d.reject();
  });
  EXPECT_EQ(b.BrowseForFolder(), QString());
  QDir::setCurrent(before);
  qputenv("HOME", savedHome);
  if (savedConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
  else qputenv("XDG_CONFIG_HOME", savedConfig);
  EXPECT_EQ(startedAt, path("home/Desktop"));
}

TEST_F(FolderBrowserTest, ATypedNameThatIsNoFolderRaisesValidationFailed) {
  FolderBrowser b;
  b.ValidateEditBox = true;
  QString failed;
  QObject::connect(&b, &FolderBrowser::ValidationFailed, [&](const QString &text, bool &keepOpen) {
    failed = text;
    keepOpen = true;
  });
  bool closedOnBadName = true;
  FolderBrowser::setRunner([&](QFileDialog &d) {
    d.setDirectory(folder());
    d.selectFile(path("no such folder"));
    QMetaObject::invokeMethod(&d, "accept");
    closedOnBadName = d.result() == QDialog::Accepted;
    d.reject();
  });
  EXPECT_EQ(b.BrowseForFolder(), QString());
  EXPECT_FALSE(closedOnBadName);
  EXPECT_TRUE(failed.startsWith("Path invalid: ")) << failed.toStdString();
}

// A handler that lets the dialog close on a name that is no folder (or
// one outside the root) gets nothing back, never the typed name.
TEST_F(FolderBrowserTest, ClosingOnANameThatIsNoFolderHandsBackNothing) {
  ASSERT_TRUE(QDir(folder()).mkpath("root/a"));
  ASSERT_TRUE(QDir(folder()).mkpath("outside"));
  for (const QString &typed : {path("root/no such folder"), path("outside")}) {
    FolderBrowser b;
    b.RootDir = path("root");
    b.ValidateEditBox = true;
    int failures = 0;
    QObject::connect(&b, &FolderBrowser::ValidationFailed, [&](const QString &, bool &) { ++failures; });
    FolderBrowser::setRunner([&](QFileDialog &d) {
      d.selectFile(typed);
      QMetaObject::invokeMethod(&d, "accept");
      if (d.result() != QDialog::Accepted) d.reject();
    });
    EXPECT_EQ(b.BrowseForFolder(), QString()) << typed.toStdString();
    EXPECT_EQ(failures, 1) << typed.toStdString();
  }
}

TEST_F(FolderBrowserTest, SetFolderAndSetStatusWorkOnlyWhileTheDialogIsShown) {
  ASSERT_TRUE(QDir(folder()).mkpath("a/b"));
  FolderBrowser b;
  EXPECT_FALSE(b.SetFolder(path("a")));
  EXPECT_EQ(b.LastError(), "Operation invalid unless dialog is displayed.");
  EXPECT_FALSE(b.SetStatus("x"));
  bool set = false;
  QString shownAt;
  FolderBrowser::setRunner([&](QFileDialog &d) {
    set = b.SetFolder(path("a/b")) && b.SetStatus("status");
    shownAt = QDir::cleanPath(d.directory().absolutePath());
    d.reject();
  });
  b.BrowseForFolder();
  EXPECT_TRUE(set);
  EXPECT_EQ(shownAt, path("a/b"));
}

TEST_F(FolderBrowserTest, AFolderOutsideTheRootIsNotTaken) {
  ASSERT_TRUE(QDir(folder()).mkpath("root/a"));
  ASSERT_TRUE(QDir(folder()).mkpath("outside"));
  FolderBrowser b;
  b.RootDir = path("root");
  FolderBrowser::setRunner([&](QFileDialog &d) {
    d.selectFile(path("outside"));
    QMetaObject::invokeMethod(&d, "accept");
    if (d.result() != QDialog::Accepted) d.reject();
  });
  EXPECT_EQ(b.BrowseForFolder(), QString());
  EXPECT_FALSE(FolderBrowser::SpecialFolderLocation(0x05).isEmpty());
  EXPECT_EQ(FolderBrowser::SpecialFolderLocation(0x7777), QString());
}

}  // namespace
}  // namespace vh
