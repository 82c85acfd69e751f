// VH_Roamer's windows on the screens the suite is laid out for: each opens as its
// user opens it, fits the work area and shows its controls whole.

#include <gtest/gtest.h>

#include "common/format_dialogs/field_list_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/layout_check.h"
#include "common/text_windows/secondary_text_window.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class WindowTable : public RoamerWindowTest {};

TEST_F(WindowTable, EveryWindowFitsTheScreenAndShowsItsControlsWhole) {
  writeSettings([this](PositionalSettings &s) { s.setValue(line::YourFavourite, server.url(QStringLiteral("/b"))); });
  start();
  auto menu = [this](const char *caption) {
    return [this, caption] { vh::test::runCaptionedCommand(frame.get(), QLatin1String(caption)); };
  };
  // A window of the rich-text editor, opened from the editor's own menu
  // while the editor stands open.
  auto inEditor = [this](std::function<void(frm_RTF_HTM &)> open) {
    return [this, open] {
      frm_RTF_HTM::setRunner([open](frm_RTF_HTM &e) {
        e.show();
        open(e);
        e.clearAltered();
        e.close();
      });
      vh::test::runCaptionedCommand(frame.get(), QStringLiteral("Text &editor"));
      frm_RTF_HTM::setRunner({});
    };
  };
  using vh::test::runCaptionedCommand;
  EXPECT_TRUE(vh::test::windowsShowWhole({
      {QStringLiteral("main window"), {}, false, frame.get()},
      {QStringLiteral("program window size"), menu("Program window si&ze")},
      {QStringLiteral("history"), menu("Consult &history list")},
      {QStringLiteral("bookmarks"), menu("&List of bookmarks")},
      {QStringLiteral("website list"), menu("Show list of &websites")},
      {QStringLiteral("file chooser"), menu("&Open HTML file(s)")},
      {QStringLiteral("drop down list editor"), menu("Edit &drop down list")},
      {QStringLiteral("text editor"), menu("Text &editor")},
      {QStringLiteral("loaded tabs"), menu("&List of loaded pages")},
      {QStringLiteral("settings"), menu("&Settings")},
      {QStringLiteral("favourite site window"), menu("Goto your &favourite website")},
      {QStringLiteral("fields list"), inEditor([](frm_RTF_HTM &e) {
         TextControl &t = *e.ThisTextCtrl;
         t.setText(QStringLiteral("a "));
         t.setSelStart(2);
         t.fieldInsert(QStringLiteral("field"));
         e.clearAltered();
         runCaptionedCommand(&e, QStringLiteral("List all &fields"));
       })},
      {QStringLiteral("fields list with its export pane"), inEditor([](frm_RTF_HTM &e) {
         frmListFields::setPreparer([](frmListFields &l) { l.ToggleContentsFrame(); });
         runCaptionedCommand(&e, QStringLiteral("List all &fields"));
         frmListFields::setPreparer({});
       })},
      {QStringLiteral("quick font"), inEditor([](frm_RTF_HTM &e) {
         runCaptionedCommand(&e, QStringLiteral("&Quick font choice    ( Ctrl-1 )"));
       })},
      {QStringLiteral("tab width"), inEditor([](frm_RTF_HTM &e) { runCaptionedCommand(&e, QStringLiteral("Set &tabs")); })},
      {QStringLiteral("text cleaning"),
       inEditor([](frm_RTF_HTM &e) { runCaptionedCommand(&e, QStringLiteral("Clean &text")); })},
      {QStringLiteral("close tab question"),
       [this] {
         frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
         frame->toolButton(QStringLiteral("cmdClose"))->click();
       }},
      {QStringLiteral("screen capture"),
       [this] {
         frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
         vh::test::runCaptionedCommand(frame.get(), QStringLiteral("&Capture screen"));
       }},
  }));
}

// A settings file that is gone, or whose lines are all empty, leaves no
// colour unreadable on the bars and buttons.
TEST_F(WindowTable, TheMainWindowReadsWithoutItsSettingsFileAndWithAnEmptyOne) {
  start();
  EXPECT_TRUE(vh::test::windowsShowWhole({{QStringLiteral("main window without a settings file"), {}, false, frame.get()}}));
  frame->IsRedundantCopy = true;
  frame = std::make_unique<frmMDIParent>(folder());
  writeFile(QStringLiteral("VH_Roamer.ini"), QByteArray(200, '\n'));
  start();
  EXPECT_TRUE(vh::test::windowsShowWhole({{QStringLiteral("main window with empty settings"), {}, false, frame.get()}}));
}

}  // namespace
}  // namespace vh::roamer::test
