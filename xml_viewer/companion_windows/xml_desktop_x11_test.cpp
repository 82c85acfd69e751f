// The task list over a real X server: the test starts its own Xvfb,
// makes windows of each kind, sets the root's _NET_CLIENT_LIST as a window
// manager would, and reads it back through "&Loaded files" (F8).  The test
// itself takes the window manager's part and receives the activation
// request the list sends.

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/desktop_windows.h"
#include "xml_viewer/viewer/task_list_window.h"

namespace vh::xml::test {
namespace {

// An X server of the test's own on the first free display from :90 on.
class OwnXServer {
 public:
  OwnXServer() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return;
    for (int n = 90 + int(QCoreApplication::applicationPid() % 50); n < 190; ++n) {
      if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
          QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
        continue;
      process_ = std::make_unique<QProcess>();
      process_->setProgram(xvfb);
      process_->setArguments({QStringLiteral(":%1").arg(n), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                              QStringLiteral("-noreset"),
                              QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("640x480x24")});
      process_->setProcessChannelMode(QProcess::MergedChannels);
      process_->start();
      if (!process_->waitForStarted()) continue;
      // Ready once a client can connect (without -noreset the server would
      // start afresh when that probe leaves); a server that finds the
      // display taken ends at once.
      const QByteArray name = QStringLiteral(":%1").arg(n).toLatin1();
      for (int tries = 0; tries < 200 && process_->state() == QProcess::Running; ++tries) {
        xcb_connection_t *c = xcb_connect(name.constData(), nullptr);
        const bool up = !xcb_connection_has_error(c);
        xcb_disconnect(c);
        if (up) {
          display_ = name;
          return;
        }
        process_->waitForFinished(25);
      }
      process_->kill();
      process_->waitForFinished();
    }
  }
  ~OwnXServer() {
    if (process_ && process_->state() != QProcess::NotRunning) {
      process_->terminate();
      if (!process_->waitForFinished(5000)) process_->kill();
      process_->waitForFinished();
    }
  }
  QByteArray display() const { return display_; }
  QString output() const { return process_ ? QString::fromLocal8Bit(process_->readAll()) : QString(); }

 private:
  std::unique_ptr<QProcess> process_;
  QByteArray display_;
};

class XmlDesktopX11 : public TagscopeTest {
 protected:
  void SetUp() override {
    TagscopeTest::SetUp();
    kept_ = qgetenv("DISPLAY");
    server_ = std::make_unique<OwnXServer>();
    ASSERT_FALSE(server_->display().isEmpty()) << "Xvfb (package xvfb) did not start: " << server_->output().toStdString();
    qputenv("DISPLAY", server_->display());
    c_ = xcb_connect(server_->display().constData(), &screenNumber_);
    ASSERT_FALSE(xcb_connection_has_error(c_));
    ASSERT_EQ(xcb_ewmh_init_atoms_replies(&ewmh_, xcb_ewmh_init_atoms(c_, &ewmh_), nullptr), 1);
    root_ = ewmh_.screens[screenNumber_]->root;
    w().startUp({});
    prompts().messages.clear();
  }
  void TearDown() override {
    frmAltTab::setRunner({});
    if (c_) {
      xcb_ewmh_connection_wipe(&ewmh_);
      xcb_disconnect(c_);
    }
    server_.reset();
    if (kept_.isEmpty())
      qunsetenv("DISPLAY");
    else
      qputenv("DISPLAY", kept_);
    TagscopeTest::TearDown();
  }

  xcb_window_t makeWindow() {
    const xcb_window_t id = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, id, root_, 0, 0, 50, 50, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    return id;
  }
  void utf8Title(xcb_window_t window, const QByteArray &title) {
    xcb_ewmh_set_wm_name(&ewmh_, window, uint32_t(title.size()), title.constData());
  }
  void latin1Title(xcb_window_t window, const QByteArray &title) {
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        uint32_t(title.size()), title.constData());
  }
  void type(xcb_window_t window, xcb_atom_t atom) { xcb_ewmh_set_wm_window_type(&ewmh_, window, 1, &atom); }
  void ownedBy(xcb_window_t window, xcb_window_t owner) {
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &owner);
  }
  // The activation requests sent to the root, as the window manager gets them.
  // The other connection's requests reach the server on their own; a
  // request expected is waited for a while, none expected is looked for
  // after a few round trips.
  QList<xcb_window_t> activationRequests(bool expected) {
    QList<xcb_window_t> windows;
    for (int round = 0; round < (expected ? 200 : 5) && windows.isEmpty(); ++round) {
      roundTrip();
      while (xcb_generic_event_t *e = xcb_poll_for_event(c_)) {
        if ((e->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
          const auto *m = reinterpret_cast<xcb_client_message_event_t *>(e);
          if (m->type == ewmh_._NET_ACTIVE_WINDOW) windows << m->window;
        }
        std::free(e);
      }
      if (windows.isEmpty()) QThread::msleep(10);
    }
    return windows;
  }
  // A round trip, so every request sent before has been handled.
  void roundTrip() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

  QByteArray kept_;
  std::unique_ptr<OwnXServer> server_;
  xcb_connection_t *c_ = nullptr;
  xcb_ewmh_connection_t ewmh_{};
  int screenNumber_ = 0;
  xcb_window_t root_ = XCB_NONE;
};

TEST_F(XmlDesktopX11, TheRootsClientListGivesTheTaskWindowsAndSwitchingAsksTheWindowManager) {
  const xcb_window_t beta = makeWindow(), alpha = makeWindow(), palette = makeWindow(), offBar = makeWindow(),
                     ownedNormal = makeWindow(), ownedPlain = makeWindow(), untitled = makeWindow();
  utf8Title(beta, "Beta \xE2\x80\x93 notes");  // an en dash: the UTF-8 title
  latin1Title(alpha, "alpha");                  // only the older property
  utf8Title(palette, "Palette");
  type(palette, ewmh_._NET_WM_WINDOW_TYPE_UTILITY);
  utf8Title(offBar, "Kept off the bar");
  xcb_atom_t skip = ewmh_._NET_WM_STATE_SKIP_TASKBAR;
  xcb_ewmh_set_wm_state(&ewmh_, offBar, 1, &skip);
  utf8Title(ownedNormal, "Owned normal");
  ownedBy(ownedNormal, beta);
  type(ownedNormal, ewmh_._NET_WM_WINDOW_TYPE_NORMAL);
  utf8Title(ownedPlain, "Owned plain");
  ownedBy(ownedPlain, beta);
  xcb_window_t list[] = {beta, alpha, palette, offBar, ownedNormal, ownedPlain, untitled};
  xcb_ewmh_set_client_list(&ewmh_, screenNumber_, 7, list);
  xcb_ewmh_set_active_window(&ewmh_, screenNumber_, alpha);
  // The test is the window manager: requests to the root come to it.
  const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &redirect);
  roundTrip();

  QStringList titles;
  frmAltTab::setRunner([&](frmAltTab &t) {
    for (int i = 0; i < t.lstTasks->count(); ++i) titles << t.lstTasks->item(i)->text();
    t.lstTasks->setCurrentRow(1);  // "Beta – notes"
    t.cmdSwitch->click();
  });
  trigger("mnuMisc_LoadedFiles");  // F8
  EXPECT_EQ(titles, (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta \u2013 notes"), QStringLiteral("Owned normal")}));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(activationRequests(true), QList<xcb_window_t>{beta});

  // The window already active is left as it is: no request.
  EXPECT_TRUE(bringWindowToFront(alpha));
  EXPECT_TRUE(activationRequests(false).isEmpty());
}

TEST_F(XmlDesktopX11, AServerWithoutAWindowManagersListSaysSo) {
  int shown = 0;
  frmAltTab::setRunner([&](frmAltTab &) { ++shown; });
  trigger("mnuMisc_LoadedFiles");
  EXPECT_EQ(shown, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, u"The desktop does not give its list of windows.");
}

}  // namespace
}  // namespace vh::xml::test
