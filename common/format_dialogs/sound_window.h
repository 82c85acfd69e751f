#pragma once
// frmToneCue, the sound player window: plays the file of the host value
// "SoundFile" (Qt Multimedia, GStreamer underneath), with Play, Stop, a
// position bar and Close.  A file that cannot be played is told in the
// window.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QPushButton;
class QSlider;

namespace vh {

class frmToneCue : public QDialog, public ModalDriver<frmToneCue> {
  Q_OBJECT
 public:
  explicit frmToneCue(QWidget *parent = nullptr);
  ~frmToneCue() override;

  // On the host's "SoundFile": modally, or left open beside the caller.
  static void showModal(QWidget *parent = nullptr);
  static frmToneCue *showModeless(QWidget *parent = nullptr);

  QString SoundFile;
  QLabel *lblFile, *lblState;
  QPushButton *cmdPlay, *cmdStop, *cmdClose;
  QSlider *sldPosition;
  QMediaPlayer *player() const { return player_; }

  void Play();
  void Stop();

 private:
  QMediaPlayer *player_;
  QAudioOutput *output_;
};

}  // namespace vh
