#pragma once
// ToneCue, the sound player: the shared sound window with this program's
// start-up, its six-line "ToneCue.ini", opening a file, the replay mode and
// the width mode that spans the bottom of the work area.

#include <QString>

#include "common/platform/system/positional_settings.h"
#include "common/sound_window/sound_window.h"

namespace vh::tonecue {

namespace line {
enum : int { PlayerTop = 1, PlayerLeft = 2, AutoReplay = 3, SoundFolder = 4, Kept5 = 5, WidthMode = 6 };
}
inline constexpr int kSettingsLines = 6;
inline constexpr int kWindowWidthTwips = 7530;
inline constexpr int kWindowHeightTwips = 1620;
inline constexpr int kNormalWidthTwips = 5892;

QString settingsPath();
// The six lines with their types; a first start's folder is the program's.
void declareToneCueSettings(PositionalSettings &settings);

class ToneCueWindow : public frmToneCue {
 public:
  ToneCueWindow();

  PositionalSettings settings;

  // The load handler; commandLine is the file, a surrounding pair of
  // quotes already gone.
  void startUp(const QString &commandLine);
  void ReadParameterFile();
  bool SaveParameterFile();
  void setAutoReplay(int on);

  void OpenFile() override;
  void PlayMode() override;
  void ApplyWidthMode() override;

 protected:
  void closeEvent(QCloseEvent *event) override;
};

}  // namespace vh::tonecue
