#include <sys/stat.h>
#include "common/text_windows/wallpaper_window.h"

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/test_host_settings.h"
#include "common/file_dialogs/list_file_chooser.h"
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
  bool pressKeyAndClose(Qt::Key key, const WallpaperOptions &options = {}, Qt::KeyboardModifiers mods = {}) {
    bool closed = false;
    frmWallpaper::setRunner([&](frmWallpaper &w) {
      QTest::keyClick(&w, key, mods);
      closed = w.result() == QDialog::Accepted;
    });
    frmWallpaper::showModal(nullptr, options);
    return closed;
  }
  std::unique_ptr<test::ScopedSettingsHost> settings;
};

TEST_F(WallpaperTest, WithoutPasswordEscapeLeavesWhateverIsTyped) {
  prompts().queueInput(QStringLiteral("anything"));
  EXPECT_TRUE(pressKeyAndClose(Qt::Key_Escape));
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter password to return to program.");
  prompts().queueInput(std::nullopt);
  EXPECT_TRUE(pressKeyAndClose(Qt::Key_Escape));
}

TEST_F(WallpaperTest, OtherKeysLeaveOnlyAScreenThatAnyKeyLeaves) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  } const cases[] = {{Qt::Key_A, {}}, {Qt::Key_Space, {}}, {Qt::Key_Alt, {}}, {Qt::Key_Return, {}}};
  for (const Case &c : cases) {
    prompts().clear();
    EXPECT_FALSE(pressKeyAndClose(c.key, {}, c.mods)) << c.key;
    EXPECT_TRUE(prompts().inputs.isEmpty()) << "no password question for key " << c.key;
    WallpaperOptions anyKey;
    anyKey.anyKeyLeaves = true;
    prompts().queueInput(std::nullopt);
    EXPECT_TRUE(pressKeyAndClose(c.key, anyKey, c.mods)) << c.key;
    EXPECT_EQ(prompts().inputs.size(), 1) << c.key;
  }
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
  EXPECT_TRUE(pressKeyAndClose(Qt::Key_Escape));
}

TEST_F(WallpaperTest, TheCloseBoxAsksToo) {
  host().setSetting(wallpaperrole::Password, hashPassword("x"));
  frmWallpaper w;
  prompts().queueInput(QStringLiteral("y"));
  EXPECT_FALSE(w.close());
  prompts().queueInput(QStringLiteral("x"));
  EXPECT_TRUE(w.close());
}

TEST_F(WallpaperTest, APipeOrADeviceAsPictureIsNotReadAndLeavesTheScreenGrey) {
  // Reading either would never end: a pipe without a writer, /dev/zero.
  const QString fifo = path("picture.png");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", path("zero.jpg")));
  for (const QString &file : {fifo, QStringLiteral("/dev/zero"), path("zero.jpg")}) {
    prompts().messages.clear();
    frmWallpaper w;
    host().setSetting(wallpaperrole::File, file);
    EXPECT_FALSE(w.showPicture()) << file.toStdString();
    ASSERT_EQ(prompts().messages.size(), 1u) << file.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.contains(file));
    EXPECT_TRUE(w.Image1->pixmap().isNull());
  }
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
  w.Image1->resize(400, 300);
  EXPECT_TRUE(w.showPicture());
  EXPECT_EQ(w.windowTitle(), path("red.png"));
  EXPECT_EQ(w.pictureRect(), QRect(180, 140, 40, 20));  // natural size, centred
  EXPECT_EQ(w.Image1->pixmap().size(), QSize(400, 300));
  // "&Stretch" from the menu: the small picture fills the screen.
  QAction *stretch = nullptr;
  for (QAction *a : w.menuBar->actions())
    if (a->text() == "&Stretch") stretch = a;
  ASSERT_NE(stretch, nullptr);
  stretch->trigger();
  EXPECT_EQ(host().setting(wallpaperrole::Stretch).toInt(), 1);
  EXPECT_EQ(w.pictureRect(), QRect(0, 0, 400, 300));
  stretch->trigger();
  EXPECT_EQ(w.pictureRect(), QRect(180, 140, 40, 20));
}

TEST_F(WallpaperTest, ItsMenuBarAndAnotherPictureChosenByImage) {
  frmWallpaper w;
  QStringList captions;
  for (QAction *a : w.menuBar->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{"E&xit", "&Time/date", "&Stretch", "&Image"}));
  QImage image(30, 30, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(path("blue.png")));
  QString askedTitle, askedPattern;
  setListFileChooser([&](QWidget *, const QString &title, const QString &pattern, const QString &, bool) {
    askedTitle = title;
    askedPattern = pattern;
    return path("blue.png");
  });
  w.Image1->resize(300, 200);
  captions.clear();
  for (QAction *a : w.menuBar->actions())
    if (a->text() == "&Image") a->trigger();
  setListFileChooser({});
  EXPECT_EQ(askedTitle, "Select wallpaper image");
  EXPECT_EQ(askedPattern, "*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico");
  EXPECT_EQ(host().setting(wallpaperrole::File).toString(), path("blue.png"));
  EXPECT_EQ(w.windowTitle(), path("blue.png"));
  EXPECT_EQ(w.pictureRect(), QRect(135, 85, 30, 30));
}

TEST(WallpaperLayout, StretchedAndNaturalByThePicturesSize) {
  const struct {
    QSize picture, room;
    bool stretch;
    QRect rect;
  } cases[] = {
      // Smaller: natural and centred; with stretch on, it fills the side
      // with less room (here the height) and is cut at the other.
      {{100, 50}, {400, 300}, false, {150, 125, 100, 50}},
      {{100, 50}, {400, 300}, true, {0, 0, 400, 300}},
      {{100, 100}, {400, 300}, true, {50, 0, 300, 300}},
      // Exactly as wide but lower: stretched, nothing to reduce, centred.
      {{400, 100}, {400, 300}, false, {0, 100, 400, 100}},
      // Larger: reduced by the side with the larger excess, centred.
      {{800, 300}, {400, 300}, false, {0, 75, 400, 150}},
      {{400, 600}, {400, 300}, false, {100, 0, 200, 300}},
      // Larger with stretch on: natural size from the edge, cut there.
      {{800, 600}, {400, 300}, true, {0, 0, 800, 600}},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(wallpaperPictureRect(c.picture, c.room, c.stretch), c.rect)
        << c.picture.width() << "x" << c.picture.height() << (c.stretch ? " stretch" : "");
  }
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
