#pragma once
// Tests only: VH_Roamer's main window in a temporary program folder, with
// a small web server on 127.0.0.1 inside the test.  Every request to any
// other host is blocked and counted; each test expects none.

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEngineUrlRequestInterceptor>
#include <atomic>
#include <memory>

#include "common/core/host.h"
#include "common/web_view/page_request_filter.h"
#include "common/web_view/page_view.h"
#include "common/web_view/web_engine_start.h"
#include "common/testing/event_wait.h"
#include "common/testing/program_folder_fixture.h"
#include "web_browser/ask_close.h"
#include "web_browser/roamer_settings.h"
#include "web_browser/roamer_window.h"
#include "web_browser/tab_window.h"

namespace vh::roamer::test {

// Answers GET requests from a table of paths; "/missing" and anything
// unknown get 404.  With `tls` it speaks HTTPS with a certificate no
// authority signed.
class PageServer : public QObject {
 public:
  explicit PageServer(bool tls = false) : tls_(tls) {
    if (tls) {
      auto *secure = new QSslServer(this);
      QSslConfiguration config = QSslConfiguration::defaultConfiguration();
      config.setLocalCertificate(QSslCertificate(kSelfSignedCertificate));
      config.setPrivateKey(QSslKey(kSelfSignedKey, QSsl::Ec));
      config.setPeerVerifyMode(QSslSocket::VerifyNone);
      secure->setSslConfiguration(config);
      server_ = secure;
    } else {
      server_ = new QTcpServer(this);
    }
    server_->listen(QHostAddress::LocalHost, 0);
    connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
      while (QTcpSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0) answer(socket);
      }
    });
  }
  QString url(const QString &path) const {
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(QLatin1String(tls_ ? "https" : "http"))
        .arg(server_->serverPort())
        .arg(path);
  }
  QHash<QString, QByteArray> pages;
  // Whole answers, status line and headers included, by path.
  QHash<QString, QByteArray> replies;
  int requests = 0;
  // The paths asked for, in order.
  QStringList paths;

 private:
  static constexpr const char kSelfSignedCertificate[] =
      "-----BEGIN CERTIFICATE-----\n"
      "MIIBkDCCATagAwIBAgIUR9GseGOs8P8+ifWLVWgw0sGzS5UwCgYIKoZIzj0EAwIw\n"
      "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxNzIyNDQxOVoYDzIxMjYxMTIz\n"
      "MjI0NDE5WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
      "PQMBBwNCAATrrqwli2PFQnqotCtObLKSTmn9C0SDThq5moJ0JZCqUxq41vb5bCAc\n"
      "hDtHeHh7j2quQdFwaudzOFW8uBzd9AWho2QwYjAdBgNVHQ4EFgQUjFTpyYqNW2YY\n"
      "RatTfj2/QVwniw4wHwYDVR0jBBgwFoAUjFTpyYqNW2YYRatTfj2/QVwniw4wDwYD\n"
      "VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC\n"
      "IQDIYzbXQ9ZJU2WXkuGoBciosll61aJXrKKvQtDd9woVewIgMVUjJdkEK8YGraH0\n"
      "BaI/coiXInJx907haryrAXs+2as=\n"
      "-----END CERTIFICATE-----\n";
  static constexpr const char kSelfSignedKey[] =
      "-----BEGIN PRIVATE KEY-----\n"
      "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgvtc/EUi1USY2NFZd\n"
      "FglNYP+uifS9Cq1BSuUVegK2U3ahRANCAATrrqwli2PFQnqotCtObLKSTmn9C0SD\n"
      "Thq5moJ0JZCqUxq41vb5bCAchDtHeHh7j2quQdFwaudzOFW8uBzd9AWh\n"
      "-----END PRIVATE KEY-----\n";

  void answer(QTcpSocket *socket) {
    const QByteArray request = socket->readAll();
    if (request.isEmpty()) return;
    ++requests;
    const QList<QByteArray> words = request.split(' ');
    const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    paths << path;
    if (replies.contains(path)) {
      socket->write(replies.value(path));
      socket->disconnectFromHost();
      return;
    }
    const bool found = pages.contains(path);
    const QByteArray body = found ? pages.value(path) : QByteArray("<html><body>nothing here</body></html>");
    QByteArray reply = found ? "HTTP/1.0 200 OK\r\n" : "HTTP/1.0 404 Not Found\r\n";
    reply += "Content-Type: text/html\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
             "\r\n\r\n" + body;
    socket->write(reply);
    socket->disconnectFromHost();
  }
  bool tls_;
  QTcpServer *server_ = nullptr;
};

class OtherHostCounter : public QWebEngineUrlRequestInterceptor {
 public:
  void interceptRequest(QWebEngineUrlRequestInfo &info) override {
    const QUrl url = info.requestUrl();
    if ((url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ||
         url.scheme() == QLatin1String("ws") || url.scheme() == QLatin1String("wss")) &&
        url.host() != QLatin1String("127.0.0.1")) {
      ++blocked;
      info.block(true);
    }
  }
  std::atomic<int> blocked{0};
};

class RoamerWindowTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    vh::prepareWebEngine();
    for (const char *p : {"/a", "/b", "/c"})
      server.pages.insert(QString::fromLatin1(p), QByteArray("<html><head><title>Page ") + (p + 1) +
                                                     "</title></head><body><p>" + p + "</p></body></html>");
    server.pages.insert(QStringLiteral("/popup"),
                        "<html><head><title>Popup</title></head><body><script>window.open('/b');</script></body></html>");
    host = std::make_unique<Host>();
    Host::install(host.get());
    frame = std::make_unique<frmMDIParent>(folder());
    frame->requestFilter()->setNext(&counter);
  }
  void TearDown() override {
    frmAskClose::setRunner({});
    if (frame) frame->IsRedundantCopy = true;  // no questions on the way out
    frame.reset();
    Host::install(nullptr);
    host.reset();
    EXPECT_EQ(counter.blocked, 0) << "a page reached for another host";
    ProgramFolderTest::TearDown();
  }
  // A settings file whose default page for new tabs is the test's server.
  void writeSettings(const std::function<void(PositionalSettings &)> &adjust = {}) {
    PositionalSettings s = roamerSettingsLayout();
    s.setValue(line::DefaultNewPage, server.url(QStringLiteral("/a")));
    s.setValue(line::StatusBarVisible, 1);
    if (adjust) adjust(s);
    ASSERT_TRUE(s.writeFile(path(QStringLiteral("VH_Roamer.ini"))));
  }
  void start(const QStringList &arguments = {}) {
    frame->MDIForm_Load(arguments);
    frame->show();
  }
  QAction *menuAction(const QString &caption) const {
    for (QAction *a : frame->menuBar()->findChildren<QAction *>())
      if (a->objectName() == caption) return a;
    return nullptr;
  }
  // An address typed into the address bar and sent with Enter, as the user
  // opens a page.
  void enterAddress(const QString &address) {
    frame->txtAddress->setEditText(address);
    frame->activateWindow();
    QApplication::setActiveWindow(frame.get());
    frame->txtAddress->setFocus();
    QTest::keyClick(frame->txtAddress, Qt::Key_Return);
  }
  // The page is shown once its own title is.
  static bool waitLoaded(frmMDIChild *tab, const QString &address, const QString &title) {
    return tab && vh::test::waitUntil([&] { return tab->vbWB1->url().toString() == address && tab->vbWB1->title() == title; },
                            20000);
  }

  PageServer server;
  OtherHostCounter counter;
  std::unique_ptr<Host> host;
  std::unique_ptr<frmMDIParent> frame;
};

}  // namespace vh::roamer::test
