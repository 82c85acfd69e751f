#pragma once
// A player for tests: no sound device, the play states set by the test.

#include "common/sound_window/sound_window.h"

namespace vh::test {

class FakeSoundBackend : public SoundPlayerBackend {
 public:
  using SoundPlayerBackend::SoundPlayerBackend;
  // A test's timer may still ask for the last one after its window went,
  // or a later test before its window made one.
  ~FakeSoundBackend() override {
    if (last() == this) last() = nullptr;
  }
  void setUrl(const QString &path) override { url = path; }
  void play() override {
    ++plays;
    played().append(url);
    setState(Playing);
  }
  void pause() override {
    ++pauses;
    setState(Paused);
  }
  void close() override { closed = true; }
  void setLoop(bool on) override { loop = on; }
  int playState() const override { return state; }
  qint64 durationMs() const override { return duration; }
  qint64 positionMs() const override { return 0; }
  void setPositionMs(qint64) override {}

  void setState(int s) {
    state = s;
    Q_EMIT playStateChanged();
  }
  void fail(const QString &message) { Q_EMIT errorOccurred(message); }

  QString url;
  int plays = 0, pauses = 0, state = Other;
  bool closed = false, loop = false;
  qint64 duration = 205000;

  // The last one made, for the test to drive.
  static FakeSoundBackend *&last() {
    static FakeSoundBackend *backend = nullptr;
    return backend;
  }
  // What every one made since install() played, in order: a window may
  // let its player go once a sound has ended.
  static QStringList &played() {
    static QStringList urls;
    return urls;
  }
  static void install() {
    played().clear();
    setSoundBackendFactory([](QObject *parent) {
      last() = new FakeSoundBackend(parent);
      return last();
    });
  }
};

}  // namespace vh::test
