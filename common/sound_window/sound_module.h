#pragma once
// What the sound module (sound_output_plugin.cpp) hands out, for the sound
// window, the programs that check sound files and the module alike; Qt
// only.  Qt Multimedia's player and decoder stand behind it, so that the
// programs that may play or check a sound link no part of Qt Multimedia
// and load it only the first time they do.

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>

namespace vh::sound_module {

// The play states, by the numbers of the player control the sound window
// reads.
enum PlayState { Other = 0, Paused = 2, Playing = 3, Ended = 8 };

// What the player tells as it plays.
struct Events {
  std::function<void()> stateChanged, durationChanged, positionChanged;
  std::function<void(const QString &playerError)> error;
};

class Player {
 public:
  virtual ~Player() = default;
  virtual void setFile(const QString &path) = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void stop() = 0;  // and lets the file go
  virtual void setLoop(bool on) = 0;
  virtual PlayState state() const = 0;
  virtual qint64 durationMs() const = 0;
  virtual qint64 positionMs() const = 0;
  virtual void setPositionMs(qint64 ms) = 0;
};

// A whole decoding of a sound file.
struct Decoding {
  bool noDecoder = false;  // the system has no decoder at all
  QString error;           // empty when it decoded
  qint64 frames = 0;
  bool stopped = false;    // the stop flag ended it: no verdict on the file
};

using MakePlayer = Player *(*)(const Events &events);
using Decode = void (*)(const QString &path, const std::atomic<bool> *stop, Decoding *out);

inline const char *const kModule = "vh_sound_output";
inline const char *const kMakePlayer = "vhMakeSoundPlayer";
inline const char *const kDecode = "vhDecodeSound";

// The module's decoder on `path`; where the module cannot be loaded, a
// decoding with noDecoder set and the reason as its error.  A set `stop`
// (asked while it decodes) ends the decoding at once.
Decoding decodeSoundFile(const QString &path, const std::atomic<bool> *stop = nullptr);

}  // namespace vh::sound_module
