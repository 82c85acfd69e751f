#include "common/sound_window/sound_window.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/sound_window/test_sound_backend.h"
#include "common/core/host.h"
#include "common/core/test_host_settings.h"
#include "common/core/window_placement.h"
#include "common/sound_window/test_sound_backend.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

using test::FakeSoundBackend;
using test::PromptRecorder;

class SoundWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeSoundBackend::install();
    sound = dir.filePath(QStringLiteral("a tune.wav"));
    QFile f(sound);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
  }
  void TearDown() override { setSoundBackendFactory(nullptr); }
  QTemporaryDir dir;
  QString sound;
};

TEST_F(SoundWindowTest, DurationTexts) {
  EXPECT_EQ(durationText(0), QStringLiteral("00:00"));
  EXPECT_EQ(durationText(205000), QStringLiteral("03:25"));
  EXPECT_EQ(durationText(3723000), QStringLiteral("1:02:03"));
}

TEST_F(SoundWindowTest, TheCaptionNamesTheFileAndItsDurationWhilePlaying) {
  frmToneCue window;
  window.PlayFile(sound);
  FakeSoundBackend *player = FakeSoundBackend::last();
  EXPECT_EQ(player->url, sound);
  EXPECT_EQ(window.Playing, 1);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("a tune.wav  [ 03:25 ]"));
}

TEST_F(SoundWindowTest, SpacePausesAndPlaysEscCloses) {
  frmToneCue window;
  window.show();
  window.PlayFile(sound);
  FakeSoundBackend *player = FakeSoundBackend::last();
  QTest::keyClick(window.MediaPlayer1, Qt::Key_Space);
  EXPECT_EQ(player->pauses, 1);
  EXPECT_EQ(window.Playing, 0);
  QTest::keyClick(window.MediaPlayer1, Qt::Key_Space);
  EXPECT_EQ(player->plays, 2);
  QTest::keyClick(window.MediaPlayer1, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SoundWindowTest, TheEndClosesTheWindowUnlessItReplays) {
  frmToneCue window;
  window.show();
  window.PlayFile(sound);
  window.ReplayOnEnd = true;
  FakeSoundBackend::last()->setState(SoundPlayerBackend::Ended);
  EXPECT_TRUE(window.isVisible());
  window.ReplayOnEnd = false;
  FakeSoundBackend::last()->setState(SoundPlayerBackend::Ended);
  EXPECT_TRUE(FakeSoundBackend::last()->closed);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SoundWindowTest, AMissingFileIsNamedAndClosesTheSharedWindowAndAnUnplayableOneIsReported) {
  const struct {
    QString path, named;
  } cases[] = {{dir.filePath(QStringLiteral("none.wav")), QStringLiteral("none.wav")},
               {QString(), QStringLiteral("( no file! )")}};
  for (const auto &c : cases) {
    PromptRecorder::current().clear();
    frmToneCue shared;
    shared.show();
    shared.PlayFile(c.path);
    EXPECT_EQ(FakeSoundBackend::last()->plays, 0);
    ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
    EXPECT_EQ(PromptRecorder::current().messages[0].text,
              QStringLiteral("The following sound file cannot be accessed :\r\n\r\n") + c.named);
    EXPECT_EQ(PromptRecorder::current().messages[0].icon, mb::Critical);
    EXPECT_FALSE(shared.isVisible());
  }
  // The sound player program waits for a file of its own choice.
  PromptRecorder::current().clear();
  frmToneCue window(nullptr, frmToneCue::Menus::Program);
  window.show();
  window.PlayFile(dir.filePath(QStringLiteral("none.wav")));
  EXPECT_TRUE(PromptRecorder::current().messages.isEmpty());
  EXPECT_TRUE(window.isVisible());
  window.PlayFile(sound);
  FakeSoundBackend::last()->fail(QStringLiteral("Could not open file"));
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, cannotPlayText(sound, QStringLiteral("Could not open file")));
}

TEST_F(SoundWindowTest, TheSharedWindowHasExitWidthAndCancelListAndTheProgramItsOwnItems) {
  const auto captions = [](const frmToneCue &w) {
    QStringList c;
    for (const QAction *a : w.menuBar()->actions()) c << a->text();
    return c;
  };
  frmToneCue shared;
  EXPECT_EQ(captions(shared), (QStringList{"E&xit", "&Width", "&Cancel  list"}));
  frmToneCue program(nullptr, frmToneCue::Menus::Program);
  EXPECT_EQ(captions(program), (QStringList{"E&xit", "&Open file", "&Width", "&Play mode"}));
}

TEST_F(SoundWindowTest, TheSharedWindowOpensInTheProgramsWindowStyle) {
  test::ScopedSettingsHost settings({"Windows10Style"});
  settings.host().setSetting("Windows10Style", 1);
  const QPointer<frmToneCue> shown = ShowSoundWindow(sound, true);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->palette().color(QPalette::Window), QColor(Qt::white));
  shown->close();
}

class SharedSoundWindowTest : public SoundWindowTest {
 protected:
  void SetUp() override {
    SoundWindowTest::SetUp();
    main.setGeometry(100, 80, 1000, 700);
    host.setMainWindow(&main);
    Host::install(&host);
  }
  void TearDown() override {
    Host::install(nullptr);
    SoundWindowTest::TearDown();
  }
  Host host;
  QWidget main;
};

TEST_F(SharedSoundWindowTest, CancelListLeavesTheStopForThePlayListAndCloses) {
  frmToneCue window;
  window.show();
  window.PlayFile(sound);
  window.mnuCancelList->trigger();
  EXPECT_EQ(host.value(QStringLiteral("CancelPlayList")).toInt(), 1);
  EXPECT_FALSE(window.isVisible());
  // "E&xit" only closes.
  host.setValue(QStringLiteral("CancelPlayList"), 0);
  frmToneCue next;
  next.show();
  next.AI_EXIT->trigger();
  EXPECT_EQ(host.value(QStringLiteral("CancelPlayList")).toInt(), 0);
  EXPECT_FALSE(next.isVisible());
}

TEST_F(SharedSoundWindowTest, WidthStretchesAlongTheMainWindowAndTwiceReturnsToTheNarrowPlace) {
  const TwipsRect m = placementOf(&main);
  frmToneCue window;
  window.ApplyLayout();
  window.show();
  TwipsRect narrow = placementOf(&window);
  EXPECT_NEAR(narrow.width, 5892, 15);
  EXPECT_NEAR(narrow.left, (m.width - narrow.width) / 2, 15);
  // Moved by the user, then stretched.
  narrow.left += 600;
  narrow.top += 300;
  applyPlacement(&window, narrow);
  narrow = placementOf(&window);
  window.AL_MAXIMISE->trigger();
  EXPECT_EQ(host.value(QStringLiteral("PlayerFullWidth")).toInt(), 1);
  const TwipsRect wide = placementOf(&window);
  EXPECT_NEAR(wide.width, m.width - 60, 15);
  EXPECT_NEAR(wide.left, m.left + 40, 15);
  EXPECT_NEAR(wide.top + wide.height, m.top + m.height - 40, 15);
  window.AL_MAXIMISE->trigger();
  EXPECT_EQ(host.value(QStringLiteral("PlayerFullWidth")).toInt(), 0);
  const TwipsRect back = placementOf(&window);
  EXPECT_NEAR(back.left, narrow.left, 15);
  EXPECT_NEAR(back.top, narrow.top, 15);
  EXPECT_NEAR(back.width, 5892, 15);
  // Closing narrow keeps the place for the next sound.
  window.close();
  frmToneCue next;
  next.ApplyLayout();
  EXPECT_NEAR(placementOf(&next).left, narrow.left, 15);
}

}  // namespace
}  // namespace vh
