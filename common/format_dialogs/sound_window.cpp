#include "common/format_dialogs/sound_window.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSlider>
#include <QUrl>
#include <QVBoxLayout>

#include "common/core/host.h"

namespace vh {

namespace {
QString clockText(qint64 ms) {
  const qint64 s = ms / 1000;
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}
}  // namespace

frmToneCue::frmToneCue(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmToneCue"));
  SoundFile = Host::current().value(QStringLiteral("SoundFile")).toString();
  setWindowTitle(QStringLiteral("ToneCue  -  ") + QFileInfo(SoundFile).fileName());
  auto *column = new QVBoxLayout(this);
  lblFile = new QLabel(SoundFile, this);
  lblFile->setObjectName(QStringLiteral("lblFile"));
  lblFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(lblFile);
  sldPosition = new QSlider(Qt::Horizontal, this);
  sldPosition->setObjectName(QStringLiteral("sldPosition"));
  column->addWidget(sldPosition);
  lblState = new QLabel(this);
  lblState->setObjectName(QStringLiteral("lblState"));
  column->addWidget(lblState);
  auto *row = new QHBoxLayout;
  cmdPlay = new QPushButton(QStringLiteral("&Play"), this);
  cmdStop = new QPushButton(QStringLiteral("&Stop"), this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  for (QPushButton *b : {cmdPlay, cmdStop, cmdClose}) row->addWidget(b);
  column->addLayout(row);
  resize(460, 150);

  player_ = new QMediaPlayer(this);
  output_ = new QAudioOutput(this);
  player_->setAudioOutput(output_);
  connect(cmdPlay, &QPushButton::clicked, this, &frmToneCue::Play);
  connect(cmdStop, &QPushButton::clicked, this, &frmToneCue::Stop);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(player_, &QMediaPlayer::durationChanged, this, [this](qint64 d) { sldPosition->setRange(0, int(d)); });
  connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 p) {
    if (!sldPosition->isSliderDown()) sldPosition->setValue(int(p));
    lblState->setText(clockText(p) + QStringLiteral(" / ") + clockText(player_->duration()));
  });
  connect(sldPosition, &QSlider::sliderReleased, this, [this] { player_->setPosition(sldPosition->value()); });
  connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &text) {
    lblState->setText(QStringLiteral("This file cannot be played: ") + text);
  });
  if (!QFileInfo(SoundFile).isFile()) {
    lblState->setText(QStringLiteral("This file cannot be found."));
    cmdPlay->setEnabled(false);
  } else {
    player_->setSource(QUrl::fromLocalFile(SoundFile));
  }
}

frmToneCue::~frmToneCue() = default;

void frmToneCue::Play() {
  if (QFileInfo(SoundFile).isFile()) player_->play();
}

void frmToneCue::Stop() { player_->stop(); }

void frmToneCue::showModal(QWidget *parent) {
  frmToneCue window(parent ? parent : Host::current().mainWindow());
  window.Play();
  runModal(window);
}

frmToneCue *frmToneCue::showModeless(QWidget *parent) {
  auto *window = new frmToneCue(parent ? parent : Host::current().mainWindow());
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowFlag(Qt::Window);
  window->show();
  window->Play();
  return window;
}

}  // namespace vh

#include "moc_sound_window.cpp"
