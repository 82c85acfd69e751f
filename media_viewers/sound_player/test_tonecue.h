#pragma once
// ToneCue's tests and its screenshot tool: a program folder with a sound
// file under a folder whose names hold blanks, played by a stand-in sound
// backend.

#include <QDir>

#include "common/core/file_helpers.h"
#include "common/sound_window/test_sound_backend.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::tonecue {

class ToneCueTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    vh::test::FakeSoundBackend::install();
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

}  // namespace vh::tonecue
