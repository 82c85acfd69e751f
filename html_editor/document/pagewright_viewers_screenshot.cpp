// The pictures of VH_Pagewright's calculator, picture window, file
// information, clipboard viewer, quick help, graphical editor and its
// settings, as the program's commands and keys open them.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>

#include "common/file_dialogs/file_information_window.h"
#include "common/testing/event_wait.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/web_view/editing_view.h"
#include "html_editor/document/graphical_editor.h"
#include "html_editor/document/test_pagewright.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/frame/calculator_window.h"
#include "html_editor/frame/graphical_settings.h"
#include "html_editor/frame/picture_window.h"
#include "html_editor/frame/quick_help.h"

namespace vh::pagewright::test {
namespace {

class PagewrightViewersPicture : public PagewrightTest {
 protected:
  template <class W>
  static void picture(W &w, const char *name) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QLatin1String(name));
    w.hide();
  }
};

TEST_F(PagewrightViewersPicture, TheCalculatorPictureClipboardHelpAndGraphicalEditor) {
  writeSettings();
  QFile shipped(QStringLiteral(VH_PROJECT_DIR "/html_editor/NET_QHLP.TXT"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  writeFile(QStringLiteral("NET_QHLP.TXT"), shipped.readAll());
  QDir(folder()).mkpath(QStringLiteral("site"));
  const QString page = writeFile(QStringLiteral("site/index.htm"),
                                 "<h1>Harbour walk</h1>\r\n<p>The path runs <b>along the quay</b> to the light.</p>\r\n");
  start({page});
  frame->resize(1000, 700);

  frmCalculator::setRunner([](frmCalculator &w) {
    for (QPushButton *b : {w.Number[1], w.Number[2], w.Operator[0], w.Number[3]}) b->click();
    picture(w, "pagewright-calculator.png");
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_Calculator")));

  QImage image(1200, 800, QImage::Format_RGB32);
  {
    QPainter p(&image);
    QLinearGradient g(0, 0, 1200, 800);
    g.setColorAt(0, QColor(40, 110, 170));
    g.setColorAt(1, QColor(230, 190, 120));
    p.fillRect(image.rect(), g);
  }
  const QString pic = path(QStringLiteral("site/harbour.jpg"));
  image.save(pic, "JPEG");
  frmViewImage::setRunner([](frmViewImage &w) {
    w.resize(800, 560);
    picture(w, "pagewright-picture-viewer.png");
  });
  frmViewImage::showModal(pic, frame.get());

  frmTxtInfo::setRunner([](frmTxtInfo &w) { picture(w, "pagewright-file-information.png"); });
  ASSERT_TRUE(frame->runFrameCommand(QStringLiteral("ToolFileInfo")));

  auto *data = new QMimeData;
  data->setData(QStringLiteral("text/rtf"),
                QByteArray("{\\rtf1\\ansi {\\b Opening hours} of the harbour office:\\par Monday to Friday, 9 to 5.\\par}"));
  data->setText(QStringLiteral("Opening hours of the harbour office:\nMonday to Friday, 9 to 5."));
  QApplication::clipboard()->setMimeData(data);
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &w) { picture(w, "pagewright-windows-clipboard.png"); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_ViewAndPaste")));

  frmContextHelp::setRunner([](frmContextHelp &w) { picture(w, "pagewright-quick-help.png"); });
  frmHR::setRunner([](frmHR &w) { w.findChild<QPushButton *>(QStringLiteral("cmdHelp"))->click(); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_HorizLine")));

  frmGraphicalEdit::setRunner([](frmGraphicalEdit &w) {
    w.resize(900, 560);
    w.show();
    ASSERT_TRUE(vh::test::waitUntil([&] { return w.zoopleHTML5Editor1->ready(); }, 20000));
    w.zoopleHTML5Editor1->runEditCommand(QStringLiteral("selectAll"));
    vh::test::waitUntil([&] { return !w.lblDomBar->text().isEmpty(); }, 5000);
    // The engine paints a moment after the page is ready.
    vh::test::waitUntil([] { return false; }, 800);
    picture(w, "pagewright-graphical-editor.png");
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_GraphicEdit")));
  frmGraphicEditSettings::setRunner([](frmGraphicEditSettings &w) { picture(w, "pagewright-graphical-settings.png"); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_GraphicSettings")));

  for (auto reset : {+[] { frmCalculator::setRunner({}); }, +[] { frmViewImage::setRunner({}); },
                     +[] { frmTxtInfo::setRunner({}); }, +[] { ClipboardViewerWindow::setRunner({}); },
                     +[] { frmContextHelp::setRunner({}); }, +[] { frmHR::setRunner({}); },
                     +[] { frmGraphicalEdit::setRunner({}); }, +[] { frmGraphicEditSettings::setRunner({}); }})
    reset();
}

}  // namespace
}  // namespace vh::pagewright::test
