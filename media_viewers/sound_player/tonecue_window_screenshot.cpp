// The picture of ToneCue the documentation shows: the player on a sound.

#include <QApplication>

#include "common/testing/screenshot.h"
#include "media_viewers/sound_player/test_tonecue.h"
#include "media_viewers/sound_player/tonecue_window.h"

namespace vh::tonecue {
namespace {

TEST_F(ToneCueTest, PictureOfTheWindow) {
  settingsFile("0\r\n0\r\n0\r\n\r\n0\r\n0\r\n");
  ToneCueWindow window;
  window.show();
  window.startUp(sound);
  QApplication::processEvents();
  vh::test::keepPicture(window, QStringLiteral("tonecue.png"));
}

}  // namespace
}  // namespace vh::tonecue
