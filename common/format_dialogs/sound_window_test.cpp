#include "common/format_dialogs/sound_window.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class SoundWindowTest : public test::ProgramFolderTest {};

TEST_F(SoundWindowTest, OpensOnTheHandedOverFile) {
  const QString file = writeFile("tone one.wav", QByteArray("RIFF") + QByteArray(40, '\0'));
  Host::current().setValue("SoundFile", file);
  frmToneCue window;
  EXPECT_EQ(window.SoundFile, file);
  EXPECT_EQ(window.lblFile->text(), file);
  EXPECT_EQ(window.windowTitle(), "ToneCue  -  tone one.wav");
  EXPECT_TRUE(window.cmdPlay->isEnabled());
}

TEST_F(SoundWindowTest, AMissingFileIsToldAndCannotBePlayed) {
  Host::current().setValue("SoundFile", path("gone.mp3"));
  frmToneCue window;
  EXPECT_EQ(window.lblState->text(), "This file cannot be found.");
  EXPECT_FALSE(window.cmdPlay->isEnabled());
  window.Play();  // nothing to play, nothing happens
}

TEST_F(SoundWindowTest, ShownModallyThroughItsDriver) {
  Host::current().setValue("SoundFile", path("gone.wav"));
  int shown = 0;
  frmToneCue::setRunner([&](frmToneCue &w) {
    ++shown;
    w.cmdClose->click();
  });
  frmToneCue::showModal();
  frmToneCue::setRunner({});
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace vh
