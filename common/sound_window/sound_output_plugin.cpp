// The sound window's player and the sound files' decoder over Qt
// Multimedia, a module of its own that a program loads the first time it
// plays or checks a sound (sound_module.h): the programs that carry the
// sound window link no part of Qt Multimedia, whose libraries would
// otherwise be loaded and bound at each of their starts.  Only Qt is used
// here, so that the module holds no second copy of the suite's code or
// state.

#include <QAudioDecoder>
#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <type_traits>

#include "common/sound_window/sound_module.h"

namespace {

using vh::sound_module::Events;

class MultimediaPlayer : public vh::sound_module::Player {
 public:
  explicit MultimediaPlayer(const Events &events) : events_(events) {
    player_.setAudioOutput(&output_);
    auto tell = [](const std::function<void()> &f) { return [f] { if (f) f(); }; };
    QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, &player_, tell(events_.stateChanged));
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_, [this](QMediaPlayer::MediaStatus status) {
      if (status != QMediaPlayer::EndOfMedia) return;
      ended_ = true;
      if (events_.stateChanged) events_.stateChanged();
    });
    QObject::connect(&player_, &QMediaPlayer::durationChanged, &player_, tell(events_.durationChanged));
    QObject::connect(&player_, &QMediaPlayer::positionChanged, &player_, tell(events_.positionChanged));
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_, [this](QMediaPlayer::Error, const QString &text) {
      if (events_.error) events_.error(text);
    });
  }
  void setFile(const QString &path) override {
    ended_ = false;
    player_.setSource(QUrl::fromLocalFile(path));
  }
  void play() override {
    ended_ = false;
    player_.play();
  }
  void pause() override { player_.pause(); }
  void stop() override {
    player_.stop();
    player_.setSource(QUrl());
  }
  void setLoop(bool on) override { player_.setLoops(on ? QMediaPlayer::Infinite : QMediaPlayer::Once); }
  vh::sound_module::PlayState state() const override {
    if (ended_) return vh::sound_module::Ended;
    switch (player_.playbackState()) {
      case QMediaPlayer::PlayingState: return vh::sound_module::Playing;
      case QMediaPlayer::PausedState: return vh::sound_module::Paused;
      default: return vh::sound_module::Other;
    }
  }
  qint64 durationMs() const override { return player_.duration(); }
  qint64 positionMs() const override { return player_.position(); }
  void setPositionMs(qint64 ms) override { player_.setPosition(ms); }

 private:
  Events events_;
  QMediaPlayer player_;
  QAudioOutput output_;
  bool ended_ = false;
};

}  // namespace

// Looked up by the names kMakePlayer and kDecode and called as MakePlayer
// and Decode (sound_window.cpp).
extern "C" Q_DECL_EXPORT vh::sound_module::Player *vhMakeSoundPlayer(const Events &events) {
  return new MultimediaPlayer(events);
}

extern "C" Q_DECL_EXPORT void vhDecodeSound(const QString &path, const std::atomic<bool> *stop,
                                            vh::sound_module::Decoding *out) {
  if (stop && stop->load()) {
    out->stopped = true;
    return;
  }
  QAudioDecoder decoder;
  if (!decoder.isSupported()) {
    out->noDecoder = true;
    out->error = QStringLiteral("no sound decoder on this system");
    return;
  }
  decoder.setSource(QUrl::fromLocalFile(path));
  QEventLoop loop;
  QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] { out->frames += decoder.read().frameCount(); });
  QObject::connect(&decoder, &QAudioDecoder::finished, &loop, &QEventLoop::quit);
  QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, [&](QAudioDecoder::Error) {
    out->error = decoder.errorString().isEmpty() ? QStringLiteral("cannot be decoded") : decoder.errorString();
    loop.quit();
  });
  // A decoder that hangs on a damaged file must not hang the check.
  QTimer::singleShot(60000, &loop, [&] {
    out->error = QStringLiteral("decoding did not finish");
    loop.quit();
  });
  // A long sound takes seconds: a stop (Esc, "Halt check") ends it at once.
  QTimer stopWatch;
  if (stop) {
    QObject::connect(&stopWatch, &QTimer::timeout, &loop, [&] {
      if (!stop->load()) return;
      out->stopped = true;
      loop.quit();
    });
    stopWatch.start(50);
  }
  decoder.start();
  loop.exec();
  decoder.stop();
}

// The window and the check call these through the header's types: a change
// to one side that the other does not follow stops here, not at the first
// sound.
static_assert(std::is_same_v<decltype(&vhMakeSoundPlayer), vh::sound_module::MakePlayer>);
static_assert(std::is_same_v<decltype(&vhDecodeSound), vh::sound_module::Decode>);
