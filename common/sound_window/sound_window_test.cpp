#include "common/sound_window/sound_window.h"

#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST_F(SoundWindowTest, AMissingFileDoesNothingAndAnUnplayableOneIsReported) {
  frmToneCue window;
  window.PlayFile(dir.filePath(QStringLiteral("none.wav")));
  EXPECT_EQ(FakeSoundBackend::last()->plays, 0);
  EXPECT_TRUE(PromptRecorder::current().messages.isEmpty());
  window.PlayFile(sound);
  FakeSoundBackend::last()->fail(QStringLiteral("Could not open file"));
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, cannotPlayText(sound, QStringLiteral("Could not open file")));
}

}  // namespace
}  // namespace vh
