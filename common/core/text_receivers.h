#pragma once
// The texts that the storage area and the clipboard viewer insert into,
// by the caller code the opener leaves ("ClipInsertTarget", "CallerCode").
// A window that can receive registers itself under its code while it is
// open; a program registers code 0 for its active document.  A code no one
// registered receives nothing.

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

namespace vh {

class TextControl;

struct TextReceiver {
  QPointer<TextControl> text;
  std::function<void()> markAltered;  // the window's own altered mark, if any
  bool plainOnly = false;             // takes the plain text over its selection
  bool replaceSelection = false;      // the rich text goes in over its selection too
};

using TextReceiverLookup = std::function<TextReceiver()>;
void registerTextReceiver(int code, TextReceiverLookup lookup);
void unregisterTextReceiver(int code);
std::optional<TextReceiver> textReceiver(int code);

// A window that receives under a code only while it has another window
// open (a modal list it inserts from): the receiver registered before,
// another window's, is back when this one goes.
class ScopedTextReceiver {
 public:
  ScopedTextReceiver(int code, TextReceiverLookup lookup);
  ~ScopedTextReceiver();
  ScopedTextReceiver(const ScopedTextReceiver &) = delete;
  ScopedTextReceiver &operator=(const ScopedTextReceiver &) = delete;

 private:
  int code_;
  std::optional<TextReceiverLookup> before_;
};

// Inserts at the receiver's caret over its selection (rich text unless it
// takes plain text only, or rtf is empty), after keeping its caret in
// "InsertStartPos".  False when no text receives under that code.
bool insertIntoReceiver(int code, const QByteArray &rtf, const QString &plain);
// The same with the rich text too in place of the receiver's selection.
bool insertIntoReceiverOverSelection(int code, const QByteArray &rtf, const QString &plain);

}  // namespace vh
