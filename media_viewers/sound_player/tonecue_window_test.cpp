#include "media_viewers/sound_player/tonecue_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSlider>
#include <QTest>

#include "common/core/file_helpers.h"
#include "common/core/single_instance.h"
#include "common/core/window_placement.h"
#include "common/testing/shipped_settings_layer.h"
#include "media_viewers/sound_player/test_tonecue.h"
#include "common/sound_window/test_sound_backend.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::tonecue {
namespace {

using vh::test::FakeSoundBackend;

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

TEST_F(ToneCueTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtTheEnd) {
  QFile::remove(path(QStringLiteral("ToneCue.ini")));
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path(QStringLiteral("ToneCue.ini"))));
  ToneCueWindow window;
  window.show();
  window.startUp(sound);
  prompts().clear();
  FakeSoundBackend::last()->setState(SoundPlayerBackend::Ended);
  EXPECT_FALSE(window.isVisible());
  QStringList told;
  for (const auto &m : prompts().messages)
    if (m.text.contains(QStringLiteral("could not be read when the program started"))) told << m.text;
  EXPECT_EQ(told.size(), 1);
  EXPECT_EQ(QFileInfo(path(QStringLiteral("ToneCue.ini"))).symLinkTarget(), QStringLiteral("/proc/self/mem"));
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
  // The corpus program's form of the box, which this program compiles in.
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("Cannot locate the following program/file:\r\n\r\n") + path(QStringLiteral("ToneCue.ini")) +
                QStringLiteral("\r\n\r\nCheck the path before the name and see whether\r\n"
                               "the program/file exists on your hard disk."));
  EXPECT_EQ(FakeSoundBackend::last()->plays, 1);
}

TEST_F(ToneCueTest, TheShippedSettingsStartWithoutAWordInTheProgramFolder) {
  ASSERT_TRUE(vh::test::layShippedSettings(QStringLiteral("ToneCue"), folder()));
  EXPECT_FALSE(readFile("ToneCue.ini").contains(QFile::encodeName(folder())));
  {
    ToneCueWindow window;
    window.startUp(QString());
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
    // The folder a first start opens in: the program's own.
    EXPECT_EQ(QDir::currentPath(), QDir(folder()).canonicalPath());
    EXPECT_EQ(window.settings.text(line::SoundFolder), folder());
  }
  ASSERT_TRUE(QFile::remove(path("ToneCue.ini")));
  const vh::test::ProgramTitleScope title(QStringLiteral("ToneCue"));
  ToneCueWindow window;
  window.startUp(QString());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].title, "ToneCue");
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

TEST_F(ToneCueTest, AFileNamedOnTheCommandLineThatIsNotThereIsNamed) {
  settingsFile("0\r\n0\r\n0\r\n\r\n0\r\n0\r\n");
  ToneCueWindow window;
  const QString gone = path(QStringLiteral("music/gone.wav"));
  window.startUp(startupArgument({gone}));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(gone)) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(FakeSoundBackend::last()->plays, 0);
}

TEST_F(ToneCueTest, AFileThatCannotBePlayedIsSaidOnceAndEscStillCloses) {
  settingsFile("0\r\n0\r\n0\r\n\r\n0\r\n0\r\n");
  const QString broken = writeFile(QStringLiteral("music/broken.wav"), QByteArray(4096, '\0'));
  ToneCueWindow window;
  window.show();
  window.startUp(broken);
  FakeSoundBackend::last()->fail(QStringLiteral("Could not determine type of stream."));
  FakeSoundBackend::last()->fail(QStringLiteral("Internal data stream error."));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This sound file cannot be played:\r\n\r\n" + broken));
  EXPECT_TRUE(FakeSoundBackend::last()->closed);
  // The focus is not on the player; Esc reaches the window all the same.
  window.activateWindow();
  window.sldPosition->setFocus();
  QTest::keyClick(window.sldPosition, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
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

