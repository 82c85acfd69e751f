// The pictures of VH_Roamer's settings window, its find window and the
// editor's text cleaning options, fields list and quick font window that
// the documentation shows.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "common/format_dialogs/field_list_window.h"
#include "common/format_dialogs/text_cleaning.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/event_wait.h"
#include "common/testing/layout_check.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/secondary_text_window.h"
#include "web_browser/find_dialog.h"
#include "common/format_dialogs/quick_font_window.h"
#include "web_browser/sandbox_window.h"
#include "web_browser/settings_window.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class RoamerToolPictures : public RoamerWindowTest {
 protected:
  void TearDown() override {
    frmSettings::setRunner({});
    frmSeeker::setRunner({});
    frmFormattingMacro::setRunner({});
    frmListFields::setRunner({});
    frmQuickNameSize::setRunner({});
    frm_RTF_HTM::setRunner({});
    RoamerWindowTest::TearDown();
  }
};

TEST_F(RoamerToolPictures, PictureOfTheSettingsWindow) {
  writeSettings([&](PositionalSettings &s) {
    s.setValue(line::YourHomepage, QStringLiteral("http://archive.example.org/"));
    s.setValue(line::PopupPolicy, 2);
  });
  start();
  frmSettings::setRunner([](frmSettings &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("roamer-settings.png"));
  });
  vh::test::runCaptionedCommand(frame.get(), QStringLiteral("&Settings"));
}

TEST_F(RoamerToolPictures, PictureOfTheFindWindow) {
  server.pages.insert(QStringLiteral("/w"), "<html><head><title>W</title></head><body>harbour</body></html>");
  writeSettings([&](PositionalSettings &s) { s.setValue(line::YourFavourite, server.url(QStringLiteral("/w"))); });
  start();
  vh::test::runCaptionedCommand(frame.get(), QStringLiteral("Goto your &favourite website"));
  frmSandBox *w = frame->sandbox();
  ASSERT_NE(w, nullptr);
  frmSeeker::setRunner([](frmSeeker &f) {
    f.txtFind->setText(QStringLiteral("harbour"));
    f.show();
    QApplication::processEvents();
    vh::test::keepPicture(f, QStringLiteral("roamer-find.png"));
  });
  w->toolButton(QStringLiteral("cmdFind"))->click();
}

TEST_F(RoamerToolPictures, PictureOfTheTextCleaningOptions) {
  writeSettings();
  start();
  frmFormattingMacro::setRunner([](frmFormattingMacro &m) {
    m.show();
    QApplication::processEvents();
    vh::test::keepPicture(m, QStringLiteral("roamer-cleaning.png"));
  });
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &e) {
    e.show();
    e.findChild<QPushButton *>(QStringLiteral("cmdCleanText"))->click();
    e.close();
  });
  vh::test::runCaptionedCommand(frame.get(), QStringLiteral("Text &editor"));
}

TEST_F(RoamerToolPictures, PictureOfTheFieldsList) {
  writeSettings();
  start();
  frmListFields::setRunner([](frmListFields &l) {
    l.show();
    l.resize(720, 420);
    QApplication::processEvents();
    vh::test::keepPicture(l, QStringLiteral("roamer-fields.png"));
  });
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &e) {
    e.show();
    TextControl &t = *e.ThisTextCtrl;
    t.setText(QStringLiteral("See "));
    const struct {
      const char *text, *link;
    } links[] = {{"the harbour", "http://archive.example.org/harbour"},
                 {"the lighthouse", "http://archive.example.org/light"},
                 {"a map", "http://archive.example.org/maps/7"}};
    for (const auto &l : links) {
      t.setSelStart(t.textLength());
      const int id = t.fieldInsert(QString::fromUtf8(l.text));
      t.setFieldCurrent(id);
      t.setFieldType(1);
      t.setFieldTypeData(QString::fromUtf8(l.link));
      t.setSelStart(t.textLength());
      t.setSelText(QStringLiteral(", "));
    }
    t.setSelStart(t.textLength());
    t.fieldInsert(QStringLiteral("a note"));
    e.clearAltered();
    vh::test::runCaptionedCommand(&e, QStringLiteral("List all &fields"));
    e.clearAltered();
    e.close();
  });
  vh::test::runCaptionedCommand(frame.get(), QStringLiteral("Text &editor"));
}

TEST_F(RoamerToolPictures, PictureOfTheQuickFontWindow) {
  writeSettings();
  start();
  frmQuickNameSize::setRunner([](frmQuickNameSize &d) {
    d.show();
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("roamer-quick-font.png"));
  });
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &e) {
    e.show();
    vh::test::runCaptionedCommand(&e, QStringLiteral("&Quick font choice    ( Ctrl-1 )"));
    e.close();
  });
  vh::test::runCaptionedCommand(frame.get(), QStringLiteral("Text &editor"));
}

}  // namespace
}  // namespace vh::roamer::test
