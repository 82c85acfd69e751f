#pragma once
// Tests only: a window closed as the user closes it, through the window
// system (its close box, the window manager).  Qt hands that close to the
// widget as a spontaneous event, and a close() from code as none, which is
// how a window's wait tells the user's close from the program's own; no
// platform a test runs on sends the window system's close, so the event is
// made here.  When the widget takes the close it goes as Qt lets it go.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace vh::test {

// True when the widget took the close.
inline bool closeAsTheUserWould(QWidget &window) {
  QCloseEvent close;
  // Straight to notify, as QTest sends its keys: sendEvent clears the mark.
  QSpontaneKeyEvent::setSpontaneous(&close);
  QCoreApplication::instance()->notify(&window, &close);
  if (!close.isAccepted()) return false;
  window.hide();
  if (window.testAttribute(Qt::WA_DeleteOnClose)) window.deleteLater();
  return true;
}

}  // namespace vh::test
