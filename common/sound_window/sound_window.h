#pragma once
// frmToneCue, the suite's sound window: a media player with its own control
// bar inside a frame.  The caption names the file and its duration while
// it plays; Space pauses and plays again, Esc closes; at the end of the
// sound the window closes, unless the program replays it.  A file that
// cannot be played is reported with the player's own words.
//
// As the programs' shared window its menu items are "E&xit", "&Width" and
// "&Cancel  list": it lies along the bottom of the program's main window
// or, narrow, at the place it last had there (host values "PlayerFullWidth",
// kept in the settings role "Player.FullWidth" where the program binds it,
// "PlayerTop", "PlayerLeft", twips); "&Cancel  list" leaves host value
// "CancelPlayList" 1 for a play list to stop at; a missing file is named
// and the window closes.  The sound player program has "E&xit", "&Open
// file", "&Width" and "&Play mode" and lays itself out.
//
// The player is Qt Multimedia, from the module vh_sound_output
// (sound_module.h) loaded with the first sound, behind a small interface
// which tests replace with one that needs no sound device.

#include <QMainWindow>
#include <QString>
#include <functional>

#include "common/sound_window/sound_module.h"

class QAction;
class QFrame;
class QLabel;
class QSlider;
class QToolButton;

namespace vh {

class SoundPlayerBackend : public QObject {
  Q_OBJECT
 public:
  using PlayState = sound_module::PlayState;
  using enum sound_module::PlayState;
  using QObject::QObject;
  virtual void setUrl(const QString &path) = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void close() = 0;
  virtual void setLoop(bool on) = 0;
  virtual int playState() const = 0;
  virtual qint64 durationMs() const = 0;
  virtual qint64 positionMs() const = 0;
  virtual void setPositionMs(qint64 ms) = 0;

 Q_SIGNALS:
  void playStateChanged();
  void durationChanged();
  void positionChanged();
  void errorOccurred(const QString &message);
};

using SoundBackendFactory = std::function<SoundPlayerBackend *(QObject *parent)>;
void setSoundBackendFactory(SoundBackendFactory factory);  // empty restores the module's player
SoundPlayerBackend *makeSoundBackend(QObject *parent);

// "03:25", or "1:02:03" from an hour on, as the player's duration text.
QString durationText(qint64 ms);
QString cannotPlayText(const QString &path, const QString &playerError);

class frmToneCue : public QMainWindow {
  Q_OBJECT
 public:
  enum class Menus { Shared, Program };
  explicit frmToneCue(QWidget *parent = nullptr, Menus menus = Menus::Shared);

  SoundPlayerBackend *player() const { return player_; }
  QFrame *fraPlayer;
  QWidget *MediaPlayer1;  // the player with its control bar; takes the keys
  QToolButton *cmdPlayPause;
  QSlider *sldPosition;
  QLabel *lblTime;
  QAction *AI_EXIT, *AL_MAXIMISE;
  // The program's own items (null in the shared window) and the shared
  // window's (null in the program).
  QAction *mnuOpenFile = nullptr, *mnuPlayMode = nullptr, *mnuCancelList = nullptr;

  // The file whose name the caption shows.
  QString SoundFile;
  int Playing = 0;
  // While on, the sound starts again at its end and the window stays.
  bool ReplayOnEnd = false;

  void PlayFile(const QString &path);
  void AI_EXIT_Click();
  void AL_MAXIMISE_Click();
  void MediaPlayer1_KeyDown(int keyCode);
  void MediaPlayer1_PlayStateChange();

  // The shared window's layout against the program's main window, by
  // "PlayerFullWidth"; shown before the file starts.
  void ApplyLayout();

  // What the program adds to the window.
  virtual void OpenFile() {}
  virtual void PlayMode() {}
  // "&Width": the shared window switches "PlayerFullWidth" and lays
  // itself out again.
  virtual void ApplyWidthMode();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void showPosition();
  Menus menus_;
  SoundPlayerBackend *player_;
  // The player may report one broken file more than once; it is said once.
  bool errorReported_ = false;
};

// The programs' shared sound window on a file, laid out and playing, over
// the program's main window; `modal` keeps the user out of the program's
// other windows while it plays.  It goes when it closes.  None when it
// closed at once (no file to play): nothing is left to wait on.
frmToneCue *ShowSoundWindow(const QString &path, bool modal);

}  // namespace vh
