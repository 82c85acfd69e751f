#pragma once
// A program's commands by name: what the program's windows registered for
// a command, else the main window's own handler, else the not-available
// box, so that no menu item, key or button is ever silently dead.  A
// library that brings a window registers its handlers when the program
// puts it together; the menus only name the command.

#include <QHash>
#include <QString>
#include <functional>

namespace vh {

class CommandTable {
 public:
  using Handler = std::function<void()>;

  // What a window of the program offers for a command; it wins over the
  // main window's own handler.  An empty handler removes the entry.
  void provide(const QString &id, Handler handler);
  // The main window's own handlers, dropped again by owner.
  void setFallback(const QString &id, Handler handler, const void *owner);
  void clearFallbacks(const void *owner);
  bool has(const QString &id) const;
  // Runs the command; without any handler the not-available box.  False
  // when nothing ran.
  bool run(const QString &id) const;
  // Removes every provided handler (tests).
  void clearProvided();

 private:
  QHash<QString, Handler> provided_;
  struct Fallback {
    Handler handler;
    const void *owner = nullptr;
  };
  QHash<QString, Fallback> fallback_;
};

}  // namespace vh
