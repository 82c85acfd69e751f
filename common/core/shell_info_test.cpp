#include "common/core/shell_info.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

using ShellInfoTest = test::ProgramFolderTest;

TEST_F(ShellInfoTest, ShellInformationFromTheDesktopDatabase) {
  QDir().mkpath(path("docs/inner"));
  const QString file = writeFile("docs/a.txt", "x");
  ShellFileInfo info;
  ASSERT_EQ(GetShellFileInfo(path("docs"), shgfi::DisplayName | shgfi::TypeName | shgfi::Attributes | shgfi::Icon, info), 1);
  EXPECT_EQ(info.displayName, "docs");
  EXPECT_EQ(info.typeName, "Folder");
  EXPECT_TRUE(info.attributes & sfgao::Folder);
  EXPECT_TRUE(info.attributes & sfgao::HasSubfolder);
  EXPECT_FALSE(GetShellAttributes(path("docs/inner")) & sfgao::HasSubfolder);
  EXPECT_GT(info.iconIndex, 0);
  EXPECT_EQ(GetSystemIconIndex(path("docs/inner")), info.iconIndex);  // one image for every folder
  const int fileIcon = GetSystemIconIndex(file);
  EXPECT_NE(fileIcon, info.iconIndex);
  EXPECT_LT(fileIcon, systemImageList().size());
  EXPECT_FALSE(GetShellAttributes(file) & sfgao::Folder);
  EXPECT_EQ(GetShellDisplayName(file), "a.txt");
  EXPECT_EQ(GetShellFileInfo(path("gone"), shgfi::DisplayName, info), 0);
  EXPECT_EQ(GetShellAttributes(path("gone")), 0u);
  EXPECT_EQ(GetSystemIconIndex(path("gone")), 0);
  EXPECT_EQ(GetShellDisplayName(path("gone")), "");
  EXPECT_NE(GetSystemImageList(), 0);
  EXPECT_EQ(IndexToOverlayMask(3), 768);
  EXPECT_EQ(OverlayIndexOfMask(IndexToOverlayMask(kLinkOverlay)), kLinkOverlay);
  EXPECT_EQ(AddTrailingBackslash("/a/b"), "/a/b/");
  EXPECT_EQ(AddTrailingBackslash("/"), "/");
  EXPECT_EQ(AddTrailingBackslash(""), "/");
}

TEST_F(ShellInfoTest, ALinkIsMarkedAndItsOverlayDrawn) {
  QDir().mkpath(path("real"));
  ASSERT_TRUE(QFile::link(path("real"), path("linked")));
  EXPECT_TRUE(GetShellAttributes(path("linked")) & sfgao::Link);
  EXPECT_FALSE(GetShellAttributes(path("real")) & sfgao::Link);
  const QIcon folder = systemImageList().at(GetSystemIconIndex(path("real")));
  const QImage plain = IconWithOverlay(folder, 0).pixmap(16, 16).toImage();
  EXPECT_EQ(plain, folder.pixmap(16, 16).toImage());
  EXPECT_NE(IconWithOverlay(folder, kLinkOverlay).pixmap(16, 16).toImage(), plain);
}

}  // namespace
}  // namespace vh
