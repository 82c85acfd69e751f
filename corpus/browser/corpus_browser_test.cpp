#include <QComboBox>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "common/testing/layout_check.h"
#include "common/browser_window/browser_window.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/units.h"
#include "corpus/browser/corpus_browser.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

class CorpusBrowserTest : public CorpusMainWindowTest {
 protected:
  void SetUp() override {
    CorpusMainWindowTest::SetUp();
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    prepareForWebPages();
  }
  void TearDown() override {
    frmBrowser::setRunner({});
    pageShower() = {};
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
  // Waits for the view's load to end; true when it succeeded.
  static bool loaded(frmBrowser &b) {
    QSignalSpy spy(b.WebBrowser1, SIGNAL(loadFinished(bool)));
    if (spy.isEmpty() && !spy.wait(10000)) return false;
    return spy.first().first().toBool();
  }
};

TEST(BrowserAddress, TypedAddressesBecomeWebOrFileAddresses) {
  EXPECT_EQ(browserAddressOf(""), "");
  EXPECT_EQ(browserAddressOf("https://example.org/a"), "https://example.org/a");
  EXPECT_EQ(browserAddressOf("example.org"), "http://example.org");
  QTemporaryDir dir;
  const QString page = dir.filePath("p.htm");
  QFile f(page);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(browserAddressOf(page + "#P_4"), QUrl::fromLocalFile(page).toString() + "#P_4");
}

TEST_F(CorpusBrowserTest, ContextHelpOpensTheHelpPageAndAFailedPageIsSaidInTheStatusBar) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/ContextHelp.htm"), path("ContextHelp.htm"));
  CorpusMainWindow w;
  startOnSample(w);
  installBrowserWiring(w);
  QString title, status, home;
  bool firstLoaded = false;
  frmBrowser::setRunner([&](frmBrowser &b) {
    b.show();
    firstLoaded = loaded(b);
    title = b.WebBrowser1->property("title").toString();
    home = b.txtAddress->currentText();
    // A page that is not there is said, not left blank.
    b.txtAddress->setEditText(path("gone.htm"));
    QSignalSpy done(b.WebBrowser1, SIGNAL(loadFinished(bool)));
    b.btnGo->click();
    ASSERT_TRUE(done.wait(10000));
    status = b.StatusBar1->currentMessage();
    b.close();
  });
  w.runCommand(QStringLiteral("ContextHelp"));
  EXPECT_TRUE(firstLoaded);
  EXPECT_EQ(title, "Varnholt - help on the current window");
  EXPECT_EQ(home, path("ContextHelp.htm"));
  EXPECT_TRUE(status.startsWith("The page could not be shown")) << status.toStdString();
  // The address last shown is the home address of the next opening.
  EXPECT_EQ(w.settings.text(70), path("gone.htm"));
  EXPECT_GT(w.settings.number(329), 0);
}

// The address box opens exactly what it shows: a script address is refused
// with a message and never reaches the page, and a help page whose name
// holds a "#" opens as that file.
TEST_F(CorpusBrowserTest, TheAddressBoxOpensExactlyTheFileShownAndRunsNoScript) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/ContextHelp.htm"), path("ContextHelp.htm"));
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/ContextHelp.htm"), path("Help #1.htm"));
  CorpusMainWindow w;
  startOnSample(w);
  installBrowserWiring(w);
  QString before, afterScript, afterFile;
  frmBrowser::setRunner([&](frmBrowser &b) {
    b.show();
    loaded(b);
    before = b.WebBrowser1->property("url").toUrl().toString();
    prompts().messages.clear();
    b.txtAddress->setEditText(QStringLiteral("javascript:document.title='ran'"));
    b.btnGo->click();
    QTest::qWait(200);
    afterScript = b.WebBrowser1->property("url").toUrl().toString() + QLatin1Char('|') +
                  b.WebBrowser1->property("title").toString();
    b.txtAddress->setEditText(path("Help #1.htm"));
    b.btnGo->click();
    loaded(b);
    afterFile = b.WebBrowser1->property("url").toUrl().toLocalFile();
    b.close();
  });
  w.runCommand(QStringLiteral("ContextHelp"));
  ASSERT_FALSE(before.isEmpty());
  EXPECT_EQ(afterScript, before + "|Varnholt - help on the current window");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This address cannot be shown here:"));
  EXPECT_EQ(afterFile, path("Help #1.htm"));
}

// "&Help text" of the main window's menu (F1) opens the help page too.
TEST_F(CorpusBrowserTest, F1OpensTheHelpText) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/ContextHelp.htm"), path("ContextHelp.htm"));
  CorpusMainWindow w;
  startOnSample(w);
  installBrowserWiring(w);
  QString home;
  frmBrowser::setRunner([&](frmBrowser &b) {
    home = b.txtAddress->currentText();
    b.close();
  });
  prompts().messages.clear();
  w.menuAction("&Help text")->trigger();
  EXPECT_EQ(home, path("ContextHelp.htm"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The tool bar's context help opens the help page at the part on the main
// window, and the page has that part.
TEST_F(CorpusBrowserTest, TheToolBarsContextHelpOpensAtTheMainWindowsPart) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/ContextHelp.htm"), path("ContextHelp.htm"));
  CorpusMainWindow w;
  startOnSample(w);
  installBrowserWiring(w);
  QString url;
  frmBrowser::setRunner([&](frmBrowser &b) {
    b.show();
    EXPECT_TRUE(loaded(b));
    url = b.WebBrowser1->property("url").toUrl().toString();
    b.close();
  });
  prompts().messages.clear();
  ASSERT_TRUE(w.toolButton("btnQuickHelp"));
  w.toolButton("btnQuickHelp")->click();
  EXPECT_TRUE(url.endsWith("ContextHelp.htm#P_2")) << url.toStdString();
  EXPECT_TRUE(prompts().messages.isEmpty());
  QFile page(path("ContextHelp.htm"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  EXPECT_TRUE(page.readAll().contains("id=\"P_2\""));
}

// One page over HTTP from this machine, whatever path is asked for; the
// connection closes after the answer.
class OnePageServer : public QTcpServer {
 public:
  explicit OnePageServer(QByteArray html) : html_(std::move(html)) {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *s = nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, s, [this, s] {
          request_ += s->readAll();
          if (!request_.contains("\r\n\r\n")) return;
          request_.clear();
          s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                   QByteArray::number(html_.size()) + "\r\n\r\n" + html_);
          s->disconnectFromHost();
        });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  QString address() const { return QStringLiteral("http://127.0.0.1:%1/page.html").arg(serverPort()); }

 private:
  QByteArray html_, request_;
};

// A web page typed into the address box is shown; one whose server has
// gone is said in the status bar.
TEST_F(CorpusBrowserTest, AWebPageFromThisMachineIsShownAndAGoneServerIsSaid) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/ContextHelp.htm"), path("ContextHelp.htm"));
  CorpusMainWindow w;
  startOnSample(w);
  installBrowserWiring(w);
  auto server = std::make_unique<OnePageServer>("<html><head><title>Served here</title></head><body>x</body></html>");
  ASSERT_TRUE(server->isListening());
  const QString address = server->address();
  QString title, status;
  bool shown = false;
  frmBrowser::setRunner([&](frmBrowser &b) {
    b.show();
    loaded(b);
    b.txtAddress->setEditText(address);
    QSignalSpy done(b.WebBrowser1, SIGNAL(loadFinished(bool)));
    b.btnGo->click();
    ASSERT_TRUE(done.wait(10000));
    shown = done.first().first().toBool();
    title = b.WebBrowser1->property("title").toString();
    server.reset();
    QSignalSpy again(b.WebBrowser1, SIGNAL(loadFinished(bool)));
    b.txtAddress->setEditText(address);
    b.btnGo->click();
    ASSERT_TRUE(again.wait(10000));
    status = b.StatusBar1->currentMessage();
    b.close();
  });
  w.runCommand(QStringLiteral("ContextHelp"));
  EXPECT_TRUE(shown);
  EXPECT_EQ(title, "Served here");
  EXPECT_TRUE(status.startsWith("The page could not be shown")) << status.toStdString();
}

TEST_F(CorpusBrowserTest, TheHyperlinksHelpOpensAtItsAnchor) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/corpus/ContextHelp.htm"), path("ContextHelp.htm"));
  CorpusMainWindow w;
  startOnSample(w);
  installBrowserWiring(w);
  QString url;
  QStringList problems;
  frmBrowser::setRunner([&](frmBrowser &b) {
    b.show();
    EXPECT_TRUE(loaded(b));
    url = b.WebBrowser1->property("url").toUrl().toString();
    for (QSize size : {test::kLargeScreenWindow, test::kSmallScreenWindow}) problems << test::layoutProblemsAt(&b, size);
    b.close();
  });
  showProgramPage(contextHelpPage(), kHyperlinksHelpAnchor);
  EXPECT_TRUE(url.endsWith("ContextHelp.htm#P_4")) << url.toStdString();
  EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// The browser answers the keys of the program's other windows: Alt+W opens
// the website list, and Esc closes it keeping the address last typed as
// the home address of the next opening.
TEST_F(CorpusBrowserTest, TheBrowserAnswersTheSharedWindowKeysAndEscKeepsTheAddress) {
  CorpusMainWindow w;
  startOnSample(w);
  installBrowserWiring(w);
  int websiteLists = 0;
  CorpusCommands::shared().provide(QStringLiteral("WebsiteList"), [&] { ++websiteLists; });
  bool stillOpen = false;
  frmBrowser::setRunner([&](frmBrowser &b) {
    b.show();
    b.txtAddress->setEditText(path("typed.htm"));
    QTest::keyClick(b.txtAddress, Qt::Key_W, Qt::AltModifier);
    QTest::keyClick(b.txtAddress, Qt::Key_Escape);
    stillOpen = b.isVisible();
  });
  w.menuAction("&Help text")->trigger();
  EXPECT_EQ(websiteLists, 1);
  EXPECT_FALSE(stillOpen);
  EXPECT_EQ(w.settings.text(70), path("typed.htm"));
}

// The window cannot be made smaller than 8,400 twips wide and 6,000 high.
TEST_F(CorpusBrowserTest, TheBrowserKeepsItsLeastSize) {
  CorpusMainWindow w;
  startOnSample(w);
  installBrowserWiring(w);
  QSize shrunk;
  frmBrowser::setRunner([&](frmBrowser &b) {
    b.show();
    b.resize(100, 100);
    shrunk = b.size();
    b.close();
  });
  w.menuAction("&Help text")->trigger();
  EXPECT_EQ(shrunk, QSize(twipsToPixels(8400), twipsToPixels(6000)));
}

// Its menu bar takes the menu font of the settings.
TEST_F(CorpusBrowserTest, TheMenusAreInTheMenuFont) {
  CorpusMainWindow w;
  startOnSample(w);
  installBrowserWiring(w);
  w.settings.set(379, QStringLiteral("Liberation Serif"));
  w.settings.set(380, 14);
  w.settings.set(381, 1);
  QFont menuFont;
  frmBrowser::setRunner([&](frmBrowser &b) {
    menuFont = b.menuBar->font();
    b.close();
  });
  w.menuAction("&Help text")->trigger();
  EXPECT_EQ(menuFont.family(), "Liberation Serif");
  EXPECT_EQ(menuFont.pointSize(), 14);
  EXPECT_TRUE(menuFont.bold());
}

}  // namespace
}  // namespace vh::corpus
