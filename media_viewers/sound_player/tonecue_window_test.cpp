#include "media_viewers/sound_player/tonecue_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>

#include "common/core/file_helpers.h"
#include "common/core/single_instance.h"
#include "common/core/window_placement.h"
#include "common/sound_window/test_sound_backend.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::tonecue {
namespace {

using vh::test::FakeSoundBackend;

class ToneCueTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    FakeSoundBackend::install();
    music = path(QStringLiteral("music/jazz"));
    QDir().mkpath(music);
    sound = writeFile(QStringLiteral("music/jazz/slow tune.mp3"), "ID3");
  }
  void TearDown() override {
    setSoundBackendFactory(nullptr);
    setFileDialogHook(nullptr);
    ProgramFolderTest::TearDown();
  }
  void settingsFile(const QByteArray &bytes) { writeFile(QStringLiteral("ToneCue.ini"), bytes); }
  QString music, sound;
};

TEST_F(ToneCueTest, AQuotedPathWithBlanksPlaysAndTheCaptionNamesOnlyTheFile) {
  settingsFile("0\r\n0\r\n0\r\n\r\n7\r\n0\r\n");
  ToneCueWindow window;
  window.startUp(startupArgument({QStringLiteral("\"") + sound + QStringLiteral("\"")}));
  EXPECT_EQ(FakeSoundBackend::last()->url, sound);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("slow tune.mp3  [ 03:25 ]"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ToneCueTest, TheEndClosesAndWritesTheSettings) {
  settingsFile("100\r\n200\r\n0\r\n" + music.toUtf8() + "\r\n7\r\n0\r\n");
  ToneCueWindow window;
  window.show();
  window.startUp(sound);
  QDir::setCurrent(music);
  FakeSoundBackend::last()->setState(SoundPlayerBackend::Ended);
  EXPECT_FALSE(window.isVisible());
  const QList<QByteArray> lines = readFile(QStringLiteral("ToneCue.ini")).split('\n');
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines[3], music.toUtf8() + "\r");
  EXPECT_EQ(lines[4], QByteArray("7\r"));  // carried through
}

TEST_F(ToneCueTest, ReplayKeepsPlayingAndPlayModeAsks) {
  settingsFile("0\r\n0\r\n1\r\n\r\n0\r\n0\r\n");
  ToneCueWindow window;
  window.show();
  window.startUp(sound);
  EXPECT_TRUE(FakeSoundBackend::last()->loop);
  FakeSoundBackend::last()->setState(SoundPlayerBackend::Ended);
  EXPECT_TRUE(window.isVisible());
  prompts().queueAnswer(mb::No);
  window.mnuPlayMode->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Automatically replay sound files ?\r\n\r\nCurrent setting :     YES\r\n"));
  EXPECT_FALSE(FakeSoundBackend::last()->loop);
  EXPECT_EQ(window.settings.number(line::AutoReplay), 0);
}

TEST_F(ToneCueTest, AMissingSettingsFileIsNamedAndPlayGoesOn) {
  ToneCueWindow window;
  window.startUp(sound);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path(QStringLiteral("ToneCue.ini"))));
  EXPECT_EQ(FakeSoundBackend::last()->plays, 1);
}

TEST_F(ToneCueTest, NoCommandLineStartsInTheFolderOfTheLastExitAndOpenFileStartsThere) {
  settingsFile("0\r\n0\r\n0\r\n" + music.toUtf8() + "\r\n0\r\n0\r\n");
  ToneCueWindow window;
  window.startUp(QString());
  EXPECT_EQ(QDir::currentPath(), music);
  QString startFolder;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    startFolder = r.initialFolder;
    EXPECT_EQ(r.title, QStringLiteral("Load a sound file to play"));
    return sound;
  });
  window.mnuOpenFile->trigger();
  EXPECT_EQ(startFolder, music);
  EXPECT_EQ(FakeSoundBackend::last()->url, sound);
}

TEST_F(ToneCueTest, WidthTwiceReturnsTheWindowToItsPlace) {
  settingsFile("0\r\n0\r\n0\r\n\r\n0\r\n0\r\n");
  ToneCueWindow window;
  window.show();
  window.startUp(sound);
  const TwipsRect before = placementOf(&window);
  window.AL_MAXIMISE->trigger();
  const auto area = workAreaOf(&window);
  ASSERT_TRUE(area);
  EXPECT_NEAR(placementOf(&window).width, area->width, 30);
  EXPECT_NEAR(placementOf(&window).left, area->left, 30);
  window.AL_MAXIMISE->trigger();
  const TwipsRect after = placementOf(&window);
  EXPECT_NEAR(after.left, before.left, 30);
  EXPECT_NEAR(after.top, before.top, 30);
  EXPECT_NEAR(after.width, kNormalWidthTwips, 30);
}

}  // namespace
}  // namespace vh::tonecue

namespace vh::tonecue {
namespace {

TEST_F(ToneCueTest, PictureOfTheWindow) {
  const QString out = qEnvironmentVariable("VH_SCREENSHOT");
  if (out.isEmpty()) GTEST_SKIP() << "VH_SCREENSHOT not set";
  settingsFile("0\r\n0\r\n0\r\n\r\n0\r\n0\r\n");
  ToneCueWindow window;
  window.show();
  window.startUp(sound);
  QApplication::processEvents();
  window.grab().save(out);
}

}  // namespace
}  // namespace vh::tonecue
