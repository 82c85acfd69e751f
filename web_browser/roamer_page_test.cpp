// What a page does in a tab, driven through the program: downloads,
// certificate problems, printing, the context menu and zoom in a new tab.

#include <QBuffer>
#include <QDesktopServices>
#include <QTextBrowser>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWebEngineDownloadRequest>
#include <QWebEngineView>

#include "common/browser_window/browser_window.h"
#include "common/platform/system/message_box.h"
#include "common/viewer_dialogs/capture_window.h"
#include "common/web_view/page_error_codes.h"
#include "common/web_view/page_print_dialog.h"
#include "web_browser/status_codes.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

QByteArray attachment(const QByteArray &body) {
  return "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\n"
         "Content-Disposition: attachment; filename=\"data.bin\"\r\nConnection: close\r\nContent-Length: " +
         QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

class RoamerDownloadTest : public RoamerWindowTest {
 protected:
  void SetUp() override {
    RoamerWindowTest::SetUp();
    ASSERT_TRUE(target.isValid());
    server.replies.insert(QStringLiteral("/file"), attachment("the payload"));
    server.replies.insert(QStringLiteral("/moved"), "HTTP/1.0 301 Moved Permanently\r\nLocation: /file\r\n"
                                                    "Connection: close\r\nContent-Length: 0\r\n\r\n");
    writeSettings([](PositionalSettings &s) { s.setValue(line::ShowLogWindow, 1); });
    start();
  }
  QString log(frmMDIChild *tab) const { return tab->txtLog->toPlainText(); }
  QTemporaryDir target;
};

TEST_F(RoamerDownloadTest, SavedWhereTheUserSaysWithTheServerNameProposed) {
  const QString saved = QDir(target.path()).filePath(QStringLiteral("kept.bin"));
  prompts().queueInput(saved);
  frmMDIChild *tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/file")));
  ASSERT_TRUE(vh::test::waitUntil([&] { return log(tab).contains("vbWB1_OnFileDLEndDownload"); }, 20000)) << log(tab).toStdString();
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(QFileInfo(prompts().inputs[0].defaultText).fileName(), "127.0.0.1");
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "the payload");
  EXPECT_TRUE(log(tab).contains("vbWB1_FileDownloadEx --- FileName: "));
  EXPECT_TRUE(log(tab).contains("vbWB1_OnFileDLProgress: 11 of 11")) << log(tab).toStdString();
  EXPECT_TRUE(log(tab).contains("vbWB1_OnFileDLEndDownload --- " + saved));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerDownloadTest, ARedirectIsFollowed) {
  const QString saved = QDir(target.path()).filePath(QStringLiteral("moved.bin"));
  prompts().queueInput(saved);
  frmMDIChild *tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/moved")));
  ASSERT_TRUE(vh::test::waitUntil([&] { return log(tab).contains("vbWB1_OnFileDLEndDownload"); }, 20000)) << log(tab).toStdString();
  QFile file(saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "the payload");
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerDownloadTest, CancelledAtTheQuestionWritesNothing) {
  prompts().queueInput(std::nullopt);
  frmMDIChild *tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/file")));
  ASSERT_TRUE(vh::test::waitUntil([&] { return log(tab).contains("vbWB1_OnFileDLCancelDownload"); }, 20000));
  EXPECT_TRUE(log(tab).contains("CancelledDuringDL: False"));
  // The download is cancelled before it is accepted: no byte is ever written.
  EXPECT_TRUE(QDir(target.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerDownloadTest, AMissingFolderIsSaidAndNothingIsWritten) {
  prompts().queueInput(QDir(target.path()).filePath(QStringLiteral("no/such/folder/x.bin")));
  frmMDIChild *tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/file")));
  ASSERT_TRUE(vh::test::waitUntil([&] { return !prompts().messages.isEmpty(); }, 20000));
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  EXPECT_TRUE(log(tab).contains("vbWB1_OnFileDLCancelDownload"));
  EXPECT_TRUE(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(RoamerDownloadFailures, ServerReasonsHaveStatusTexts) {
  using R = QWebEngineDownloadRequest;
  EXPECT_EQ(StatusCodeText(downloadFailureCode(R::ServerBadContent)), "Object not found.");
  EXPECT_EQ(StatusCodeText(downloadFailureCode(R::ServerForbidden)), "Request forbidden.");
  EXPECT_EQ(StatusCodeText(downloadFailureCode(R::NetworkTimeout)), "The request has timed out.");
  // A lost network is not a server that ended the connection.
  EXPECT_EQ(StatusCodeText(downloadFailureCode(R::NetworkDisconnected)), "The Internet connection has been lost.");
  // The local file's troubles are not the server's.
  EXPECT_EQ(downloadFailureCode(R::FileAccessDenied), 0);
  EXPECT_EQ(downloadFailureCode(R::FileNoSpace), 0);
}

// The engine remembers an accepted certificate for the rest of the run, so
// the refusal comes first and the acceptance after it, in one test.
TEST_F(RoamerWindowTest, CertificateProblemIsAskedAndOnlyYesGoesOn) {
  PageServer secure(/*tls=*/true);
  secure.pages.insert(QStringLiteral("/s"), "<html><head><title>Secure page</title></head><body>s</body></html>");
  writeSettings();
  start();
  const QString address = secure.url(QStringLiteral("/s"));
  prompts().queueAnswer(mb::No);
  frmMDIChild *refused = frame->OpenAddressInNewTab(address);
  QSignalSpy refusedLoad(refused->vbWB1, &QWebEngineView::loadFinished);
  ASSERT_TRUE(vh::test::waitUntil([&] { return !prompts().messages.isEmpty(); }, 20000));
  const MessageRequest &asked = prompts().messages[0];
  EXPECT_TRUE(asked.text.startsWith("Security Problem:\r\n")) << asked.text.toStdString();
  EXPECT_TRUE(asked.text.endsWith("\r\nProceed?"));
  EXPECT_EQ(asked.buttons, mb::YesNo);
  EXPECT_EQ(asked.icon, mb::Critical);
  // The refused page ends its loading as failed (late on a loaded machine).
  ASSERT_TRUE(vh::test::waitUntil([&] { return !refusedLoad.isEmpty(); }, 60000));
  EXPECT_FALSE(refusedLoad.first().first().toBool());
  EXPECT_NE(refused->vbWB1->title(), "Secure page");
  EXPECT_EQ(secure.requests, 0);  // no page was asked for over the refused connection

  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  frmMDIChild *accepted = frame->OpenAddressInNewTab(address);
  EXPECT_TRUE(waitLoaded(accepted, address, "Secure page"));
  EXPECT_LE(prompts().messages.size(), 1);
}

TEST_F(RoamerWindowTest, PrintPageGoesToTheChosenPrinter) {
  writeSettings();
  start();
  frmMDIChild *tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
  ASSERT_TRUE(waitLoaded(tab, server.url(QStringLiteral("/a")), "Page a"));
  QTemporaryDir out;
  const QString pdf = QDir(out.path()).filePath(QStringLiteral("page.pdf"));
  QAction *print = menuAction(QStringLiteral("&Print page"));
  ASSERT_TRUE(print);
  EXPECT_EQ(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
  int asked = 0;
  PagePrintDialog::setRunner([&](PagePrintDialog &d) {
    ++asked;
    d.reject();
  });
  print->trigger();
  EXPECT_EQ(asked, 1);
  // Refused at the printer choice: the page is never handed to a printer.
  EXPECT_FALSE(QFileInfo::exists(pdf));
  PagePrintDialog::setRunner([&](PagePrintDialog &d) {
    ++asked;
    d.accept();
    d.printer()->setOutputFormat(QPrinter::PdfFormat);
    d.printer()->setOutputFileName(pdf);
  });
  print->trigger();
  PagePrintDialog::setRunner({});
  EXPECT_EQ(asked, 2);
  ASSERT_TRUE(vh::test::waitUntil([&] { return QFileInfo(pdf).size() > 0; }, 20000));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(5) == "%PDF-");
}

TEST_F(RoamerWindowTest, PrintWithNoTabDoesNothing) {
  writeSettings();
  start();
  int asked = 0;
  PagePrintDialog::setRunner([&](PagePrintDialog &) { ++asked; });
  menuAction(QStringLiteral("&Print page"))->trigger();
  PagePrintDialog::setRunner({});
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerWindowTest, CommandsOnThePageAreGreyedWhileNoPageIsOpen) {
  writeSettings();
  start();
  ASSERT_EQ(frame->MDITabs1->count(), 0);
  const QStringList onPage = {"&Print page", "&View source", "Copy page to edito&r", "Zoom &in",
                              "Zoom &out",   "&Capture screen", "Calen&dar"};
  const auto enabled = [&](bool on) {
    for (QMenu *m : frame->menuBar()->findChildren<QMenu *>()) QMetaObject::invokeMethod(m, "aboutToShow");
    for (const QString &caption : onPage) {
      QAction *a = menuAction(caption);
      ASSERT_TRUE(a) << caption.toStdString();
      EXPECT_EQ(a->isEnabled(), on) << caption.toStdString();
    }
    for (const char *name : {"cmdZoomIn", "cmdZoomOut", "cmdCapture", "cmdRefresh", "cmdBack"}) {
      EXPECT_EQ(frame->toolButton(QString::fromLatin1(name))->isEnabled(), on) << name;
    }
  };
  enabled(false);
  // Commands that need no page stay.
  EXPECT_TRUE(menuAction("&Blank page")->isEnabled());
  EXPECT_TRUE(menuAction("&Show date and time")->isEnabled());
  frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
  enabled(true);
  // The capture opens on the page now that there is one.
  QStringList captured;
  frmCaptureScreen::setRunner([&](frmCaptureScreen &w) { captured << w.windowTitle(); });
  menuAction("&Capture screen")->trigger();
  frmCaptureScreen::setRunner({});
  EXPECT_EQ(captured, QStringList{QStringLiteral("ScreenCapture_01.jpg")});
  EXPECT_TRUE(prompts().messages.isEmpty());
}

struct ContextCase {
  const char *name;
  QPoint at;
  QStringList logged;  // what the log gains, in order
};

class RoamerContextMenuTest : public RoamerWindowTest, public ::testing::WithParamInterface<ContextCase> {};

TEST_P(RoamerContextMenuTest, RightClickLogsWhatItHit) {
  const ContextCase c = GetParam();
  server.pages.insert(QStringLiteral("/menu"),
                      "<html><head><title>Menu</title><style>body{margin:0} a,img{position:absolute;display:block}"
                      "</style></head><body>"
                      "<a id='l' href='/b' style='left:10px;top:10px;width:100px;height:30px'>link</a>"
                      "<a href='/c' style='left:10px;top:100px'><img src='/pic.png' "
                      "style='position:static;width:60px;height:60px'></a>"
                      "</body></html>");
  QImage picture(60, 60, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  picture.save(&png, "PNG");
  server.replies.insert(QStringLiteral("/pic.png"), "HTTP/1.0 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n"
                                                     "Content-Length: " +
                                                         QByteArray::number(png.data().size()) + "\r\n\r\n" + png.data());
  writeSettings([](PositionalSettings &s) { s.setValue(line::ShowLogWindow, 1); });
  start();
  frame->resize(900, 700);
  const QString address = server.url(QStringLiteral("/menu"));
  frmMDIChild *tab = frame->OpenAddressInNewTab(address);
  ASSERT_TRUE(waitLoaded(tab, address, "Menu"));
  QWidget *inner = tab->vbWB1->focusProxy();
  ASSERT_TRUE(inner);
  // Loaded with its picture (the page's load is logged as complete), laid
  // out (the page reports its size), and a script run after that sees the
  // element where the click will land.
  ASSERT_TRUE(vh::test::waitUntil(
      [&] { return tab->txtLog->toPlainText().contains(QStringLiteral("vbWB1_DocumentComplete --- ") + address); }, 10000));
  ASSERT_TRUE(vh::test::waitUntil([&] { return !tab->vbWB1->page()->contentsSize().isEmpty(); }, 10000));
  QVariant hit;
  tab->vbWB1->page()->runJavaScript(
      QStringLiteral("document.elementFromPoint(%1, %2) ? 1 : 0").arg(c.at.x()).arg(c.at.y()),
      [&hit](const QVariant &v) { hit = v; });
  ASSERT_TRUE(vh::test::waitUntil([&] { return hit.isValid(); }, 10000));
  const QString before = tab->txtLog->toPlainText();
  QTest::mouseClick(inner, Qt::RightButton, Qt::NoModifier, c.at);
  const QString expected = c.logged.join(QStringLiteral("\r\n"));
  // Every line of one right-click is logged by one handler, together.
  ASSERT_TRUE(vh::test::waitUntil([&] { return tab->txtLog->toPlainText().size() > before.size(); }, 10000));
  QString gained = tab->txtLog->toPlainText().mid(before.size());
  gained.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).replace(QStringLiteral("\r\r\n"), QStringLiteral("\r\n"));
  EXPECT_EQ(gained.trimmed(), expected.arg(server.url(QString())));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RoamerContextMenuTest,
    ::testing::Values(ContextCase{"link", QPoint(40, 20), {"OnContextMenu_ANCHOR>> %1/b"}},
                      ContextCase{"image_in_link",
                                  QPoint(40, 130),
                                  {"OnContextMenu_IMAGE>> %1/pic.png", "OnContextMenu_IMAGE_ANCHOR>> %1/c"}},
                      ContextCase{"page", QPoint(400, 400), {"OnContextMenu_Unknown_Default"}}),
    [](const ::testing::TestParamInfo<ContextCase> &info) { return std::string(info.param.name); });

TEST_F(RoamerWindowTest, TabLaysOutThePageAndTheLogBySettingsLine47) {
  for (int showLog : {0, 1}) {
    writeSettings([&](PositionalSettings &s) { s.setValue(line::ShowLogWindow, showLog); });
    frame = std::make_unique<frmMDIParent>(folder());
    frame->requestFilter()->setNext(&counter);
    start();
    frame->resize(900, 700);
    frmMDIChild *tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
    ASSERT_TRUE(vh::test::waitUntil([&] { return tab->isVisible() && tab->vbWB1->width() > 0; }, 5000));
    const int w = tab->width(), h = tab->height();
    EXPECT_EQ(tab->frameLog->isVisible(), showLog == 1);
    if (showLog == 0) {
      EXPECT_EQ(tab->vbWB1->geometry(), QRect(4, 5, w - 8, h - 5 - 4));
    } else {
      const QRect log = tab->frameLog->geometry();
      EXPECT_EQ(log, QRect(8, h - 8 - log.height(), w - 16, log.height()));
      EXPECT_EQ(tab->vbWB1->geometry(), QRect(4, 5, w - 8, h - 5 - log.height() - 16));
      EXPECT_EQ(tab->txtLog->width(), log.width() - 16);
    }
    frame->IsRedundantCopy = true;
  }
}

TEST_F(RoamerWindowTest, NewTabTakesTheZoomStepOnlyAtTheNextZoom) {
  writeSettings();
  start();
  frmMDIChild *first = frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
  ASSERT_TRUE(waitLoaded(first, server.url(QStringLiteral("/a")), "Page a"));
  QAction *in = menuAction(QStringLiteral("Zoom &in"));
  in->trigger();
  in->trigger();  // step 1 -> 3
  ASSERT_EQ(frame->zoomStep(), 3);
  frmMDIChild *second = frame->OpenAddressInNewTab(server.url(QStringLiteral("/b")));
  ASSERT_TRUE(waitLoaded(second, server.url(QStringLiteral("/b")), "Page b"));
  EXPECT_DOUBLE_EQ(second->vbWB1->zoomFactor(), 1.0);
  in->trigger();
  EXPECT_DOUBLE_EQ(second->vbWB1->zoomFactor(), zoomFactorOfStep(4));
  EXPECT_DOUBLE_EQ(first->vbWB1->zoomFactor(), zoomFactorOfStep(3));  // the other tab keeps its own
}

// A link of a page to an address of a kind the browser does not open
// itself (another program's scheme) is not handed to the desktop, which
// would start whatever program claims that scheme: a click on it starts
// nothing.
TEST_F(RoamerWindowTest, ALinkToAnotherProgramsSchemeStartsNoProgram) {
  writeSettings([](PositionalSettings &s) { s.setValue(line::ShowLogWindow, 1); });
  start();
  frame->resize(900, 700);
  writeFile(QStringLiteral("links.htm"),
            "<html><head><title>Links</title></head><body style='margin:0'>"
            "<a href='vhtest://hello' style='display:block;width:300px;height:80px;font-size:40px'>other</a>"
            "</body></html>");
  QTextBrowser handed;  // takes the address the desktop would have opened
  QDesktopServices::setUrlHandler(QStringLiteral("vhtest"), &handed, "setSource");
  frmMDIChild *tab = frame->OpenAddressInNewTab(path(QStringLiteral("links.htm")));
  ASSERT_TRUE(tab);
  ASSERT_TRUE(vh::test::waitUntil([&] { return tab->pageTitle() == QStringLiteral("Links"); }, 20000));
  ASSERT_TRUE(vh::test::waitUntil([&] { return !tab->vbWB1->page()->contentsSize().isEmpty(); }, 10000));
  QVariant hit;
  tab->vbWB1->page()->runJavaScript(QStringLiteral("document.elementFromPoint(40, 20) ? 1 : 0"),
                                    [&hit](const QVariant &v) { hit = v; });
  ASSERT_TRUE(vh::test::waitUntil([&] { return hit.isValid(); }, 10000));
  QWidget *inner = tab->vbWB1->focusProxy();
  ASSERT_TRUE(inner);
  QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
  vh::test::waitUntil([&] { return !handed.source().isEmpty(); }, 3000);
  QDesktopServices::unsetUrlHandler(QStringLiteral("vhtest"));
  EXPECT_TRUE(handed.source().isEmpty()) << handed.source().toString().toStdString();
  EXPECT_EQ(tab->pageTitle(), QStringLiteral("Links"));
}

TEST_F(RoamerWindowTest, ALocalPageInATabCannotReadTheFilesBesideIt) {
  writeSettings();
  start();
  writeFile(QStringLiteral("secret.txt"), "the words nobody gave the page");
  writeFile(QStringLiteral("reader.htm"),
            "<html><head><title>start</title><script>"
            "var x = new XMLHttpRequest();"
            "x.onload = function() { document.title = 'read:' + x.responseText; };"
            "x.onerror = function() { document.title = 'kept out'; };"
            "try { x.open('GET', 'secret.txt'); x.send(); } catch (e) { document.title = 'kept out'; }"
            "</script></head><body>reader</body></html>");
  frmMDIChild *tab = frame->OpenAddressInNewTab(path(QStringLiteral("reader.htm")));
  ASSERT_TRUE(tab);
  const auto answered = [&] {
    const QString title = tab->pageTitle();
    return title == QStringLiteral("kept out") || title.startsWith(QStringLiteral("read:"));
  };
  ASSERT_TRUE(vh::test::waitUntil(answered, 20000)) << tab->pageTitle().toStdString();
  EXPECT_EQ(tab->pageTitle(), QStringLiteral("kept out"));
}

// The same in "Internet browser": the link starts no program.
TEST_F(RoamerWindowTest, ALinkToAnotherProgramsSchemeInTheInternetBrowserStartsNoProgram) {
  writeSettings();
  start();
  writeFile(QStringLiteral("links.htm"),
            "<html><head><title>Links</title></head><body style='margin:0'>"
            "<a href='vhtest://hello' style='display:block;width:300px;height:80px;font-size:40px'>other</a>"
            "</body></html>");
  QTextBrowser handed;
  QDesktopServices::setUrlHandler(QStringLiteral("vhtest"), &handed, "setSource");
  bool clicked = false;
  frmBrowser::setRunner([&](frmBrowser &w) {
    w.resize(800, 600);
    w.show();
    auto *view = qobject_cast<QWebEngineView *>(w.WebBrowser1);
    if (!view) return;
    if (!vh::test::waitUntil([&] { return view->title() == QStringLiteral("Links"); }, 20000)) return;
    if (!vh::test::waitUntil([&] { return !view->page()->contentsSize().isEmpty(); }, 10000)) return;
    QVariant hit;
    view->page()->runJavaScript(QStringLiteral("document.elementFromPoint(40, 20) ? 1 : 0"),
                                [&hit](const QVariant &v) { hit = v; });
    if (!vh::test::waitUntil([&] { return hit.isValid(); }, 10000) || !view->focusProxy()) return;
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    clicked = true;
    vh::test::waitUntil([&] { return !handed.source().isEmpty(); }, 3000);
    w.close();
  });
  BrowserState state;
  frmBrowser::showModal(state, path(QStringLiteral("links.htm")), 0, frame.get());
  frmBrowser::setRunner({});
  QDesktopServices::unsetUrlHandler(QStringLiteral("vhtest"));
  EXPECT_TRUE(clicked);
  EXPECT_TRUE(handed.source().isEmpty()) << handed.source().toString().toStdString();
}

TEST_F(RoamerWindowTest, ALocalPageInTheInternetBrowserCannotReadTheFilesBesideIt) {
  writeSettings();
  start();
  writeFile(QStringLiteral("secret.txt"), "the words nobody gave the page");
  writeFile(QStringLiteral("reader.htm"),
            "<html><head><title>start</title><script>"
            "var x = new XMLHttpRequest();"
            "x.onload = function() { document.title = 'read:' + x.responseText; };"
            "x.onerror = function() { document.title = 'kept out'; };"
            "try { x.open('GET', 'secret.txt'); x.send(); } catch (e) { document.title = 'kept out'; }"
            "</script></head><body>reader</body></html>");
  QString title;
  frmBrowser::setRunner([&](frmBrowser &w) {
    w.show();
    vh::test::waitUntil(
        [&] {
          title = w.WebBrowser1->property("title").toString();
          return title == QStringLiteral("kept out") || title.startsWith(QStringLiteral("read:"));
        },
        20000);
    w.close();
  });
  BrowserState state;
  frmBrowser::showModal(state, path(QStringLiteral("reader.htm")), 0, frame.get());
  frmBrowser::setRunner({});
  EXPECT_EQ(title, QStringLiteral("kept out"));
}

}  // namespace
}  // namespace vh::roamer::test
