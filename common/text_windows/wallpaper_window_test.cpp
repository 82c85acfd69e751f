#include "common/text_windows/wallpaper_window.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/test_host_settings.h"
#include "common/platform/documents/test_png_header.h"
#include "common/platform/system/password_hash.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class WallpaperTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    settings = std::make_unique<test::ScopedSettingsHost>(
        QStringList{wallpaperrole::File, wallpaperrole::Stretch, wallpaperrole::Password});
  }
  void TearDown() override {
    frmWallpaper::setRunner(nullptr);
    settings.reset();
    ProgramFolderTest::TearDown();
  }
  Host &host() { return settings->host(); }
  // Shows the window from its command and presses a key in it; whether it
  // closed.
  bool pressKeyAndClose(Qt::Key key) {
    bool closed = false;
    frmWallpaper::setRunner([&](frmWallpaper &w) {
      QTest::keyClick(&w, key);
      closed = w.result() == QDialog::Accepted;
    });
    frmWallpaper::showModal();
    return closed;
  }
  std::unique_ptr<test::ScopedSettingsHost> settings;
};

TEST_F(WallpaperTest, WithoutPasswordAnyKeyLeavesWhateverIsTyped) {
  prompts().queueInput(QStringLiteral("anything"));
  EXPECT_TRUE(pressKeyAndClose(Qt::Key_Escape));
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter password to return to program.");
  prompts().queueInput(std::nullopt);
  EXPECT_TRUE(pressKeyAndClose(Qt::Key_A));
}

TEST_F(WallpaperTest, PasswordIsCheckedAndAWrongOneKeepsTheLock) {
  host().setSetting(wallpaperrole::Password, hashPassword("harbour"));
  struct Case {
    std::optional<QString> typed;
    bool opens;
  } const cases[] = {{QStringLiteral("harbour"), true},   {QStringLiteral("  harbour "), true},
                     {QStringLiteral("Harbour"), false},  {std::nullopt, false},
                     {QStringLiteral(""), false}};
  for (const Case &c : cases) {
    prompts().clear();
    prompts().queueInput(c.typed);
    EXPECT_EQ(pressKeyAndClose(Qt::Key_Escape), c.opens) << c.typed.value_or("<cancel>").toStdString();
    if (!c.opens) {
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_EQ(prompts().messages[0].text, "Wrong password!");
      EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
    }
  }
}

TEST_F(WallpaperTest, APlainPasswordLeftInTheSettingsStillUnlocks) {
  host().setSetting(wallpaperrole::Password, QStringLiteral("lantern"));
  prompts().queueInput(QStringLiteral("lantern"));
  EXPECT_TRUE(pressKeyAndClose(Qt::Key_Space));
}

TEST_F(WallpaperTest, TheCloseBoxAsksToo) {
  host().setSetting(wallpaperrole::Password, hashPassword("x"));
  frmWallpaper w;
  prompts().queueInput(QStringLiteral("y"));
  EXPECT_FALSE(w.close());
  prompts().queueInput(QStringLiteral("x"));
  EXPECT_TRUE(w.close());
}

TEST_F(WallpaperTest, MissingPictureIsReportedAndAPictureIsShown) {
  frmWallpaper w;
  host().setSetting(wallpaperrole::File, path("none.png"));
  EXPECT_FALSE(w.showPicture());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));

  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(path("red.png")));
  host().setSetting(wallpaperrole::File, path("red.png"));
  w.resize(400, 300);
  EXPECT_TRUE(w.showPicture());
  EXPECT_EQ(w.windowTitle(), path("red.png"));
  EXPECT_EQ(w.Image1->pixmap().width(), 40);  // natural size
  host().setSetting(wallpaperrole::Stretch, 1);
  w.Image1->resize(400, 300);
  EXPECT_TRUE(w.showPicture());
  EXPECT_EQ(w.Image1->pixmap().width(), 400);  // stretched, proportions kept
  EXPECT_EQ(w.Image1->pixmap().height(), 200);
}

TEST_F(WallpaperTest, ACorruptOrHugePictureOpensTheScreenWithoutIt) {
  frmWallpaper w;
  w.resize(400, 300);
  writeFile("broken.png", "\x89PNG\r\n\x1a\nnot really");
  host().setSetting(wallpaperrole::File, path("broken.png"));
  EXPECT_FALSE(w.showPicture());
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(w.Image1->pixmap().isNull());

  writeFile("huge.png", test::pngHeaderOnly(40000, 40000));
  host().setSetting(wallpaperrole::File, path("huge.png"));
  EXPECT_FALSE(w.showPicture());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This picture is too large to be shown:"));
  EXPECT_TRUE(w.Image1->pixmap().isNull());
}

}  // namespace
}  // namespace vh
