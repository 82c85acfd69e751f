// The pictures the documentation shows of VH_Tagscope's text window, with
// the component's button bar, ruler and status bar, and of its
// view-and-paste window opened from there.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "common/testing/screenshot.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/platform/widgets/text_control.h"
#include "xml_viewer/companion_windows/test_tagscope.h"

namespace vh::xml::test {
namespace {

TEST_F(TagscopeTest, PicturesOfTheTextWindowAndViewAndPaste) {
  w().startUp({});
  auto *data = new QMimeData;
  data->setText(QStringLiteral("A mellow fluted song."));
  data->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi A {\\b mellow} {\\i fluted} song.\\par}"));
  QGuiApplication::clipboard()->setMimeData(data);
  frmShowText::setRunner([](frmShowText &t) {
    t.loadByMode();
    t.resize(820, 560);
    t.show();
    t.TextControl1->setText(QStringLiteral("Notes on the birds file\r\n\r\nThe wren\tsings loud and long."));
    QApplication::processEvents();
    vh::test::keepPicture(t, QStringLiteral("vh_tagscope-text-window.png"));
    ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &v) {
      v.show();
      QApplication::processEvents();
      vh::test::keepPicture(v, QStringLiteral("vh_tagscope-view-and-paste.png"));
    });
    t.action(QStringLiteral("mnuClipAndPaste"))->trigger();
    ClipboardViewerWindow::setRunner(nullptr);
    t.TextControl1->setDataChanged(false);
    t.TextAltered = false;
  });
  w().action(QStringLiteral("mnuShowText"))->trigger();
  frmShowText::setRunner(nullptr);
}

}  // namespace
}  // namespace vh::xml::test
