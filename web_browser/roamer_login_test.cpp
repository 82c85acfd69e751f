// A site that asks for a sign-in while a tab loads its page: the login
// dialog's answer goes to the site as typed, a refusal loads nothing, and
// nothing typed is kept or logged.

#include <QDirIterator>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "web_browser/login_dialog.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

// Answers "/secret" with the page when the request signs in as anna with
// "s3cret", else with 401 and a basic challenge.
class SignInServer : public QObject {
 public:
  SignInServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
      while (QTcpSocket *socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0) answer(socket);
      }
    });
  }
  QString url() const { return QStringLiteral("http://127.0.0.1:%1/secret").arg(server_.serverPort()); }
  QList<QByteArray> authorizations;

 private:
  void answer(QTcpSocket *socket) {
    const QByteArray request = socket->readAll();
    if (request.isEmpty()) return;
    QByteArray authorization;
    for (const QByteArray &line : request.split('\n'))
      if (line.toLower().startsWith("authorization:")) authorization = line.mid(14).trimmed();
    if (request.startsWith("GET /secret")) authorizations << authorization;
    const bool good = authorization == "Basic " + QByteArray("anna:s3cret").toBase64();
    const QByteArray body = good ? "<html><head><title>Secret</title></head><body>inside</body></html>"
                                 : "<html><head><title>Denied</title></head><body>no</body></html>";
    QByteArray reply = good ? "HTTP/1.0 200 OK\r\n"
                            : "HTTP/1.0 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"corpus\"\r\n";
    reply += "Content-Type: text/html\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) +
             "\r\n\r\n" + body;
    socket->write(reply);
    socket->disconnectFromHost();
  }
  QTcpServer server_;
};

class RoamerLoginTest : public RoamerWindowTest {
 protected:
  void SetUp() override {
    RoamerWindowTest::SetUp();
    writeSettings([](PositionalSettings &s) { s.setValue(line::ShowLogWindow, 1); });
    start();
  }
  void TearDown() override {
    frmLogin::setRunner({});
    RoamerWindowTest::TearDown();
  }
  SignInServer signIn;
};

TEST_F(RoamerLoginTest, TheTypedNameAndPasswordSignIn) {
  int shown = 0;
  QString caption;
  bool masked = false;
  QString shownPassword;
  frmLogin::setRunner([&](frmLogin &d) {
    ++shown;
    caption = d.windowTitle();
    masked = d.txtPassword->echoMode() == QLineEdit::Password;
    d.show();
    QTest::keyClicks(d.txtUserName, QStringLiteral("anna"));
    QTest::keyClicks(d.txtPassword, QStringLiteral("s3cret"));
    shownPassword = d.txtPassword->displayText();
    d.cmdOK->click();
  });
  enterAddress(signIn.url());
  ASSERT_EQ(frame->MDITabs1->count(), 1);
  auto *tab = qobject_cast<frmMDIChild *>(frame->MDITabs1->widget(0));
  ASSERT_TRUE(waitLoaded(tab, signIn.url(), "Secret"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(caption, "Login");
  EXPECT_TRUE(masked);
  EXPECT_EQ(shownPassword, "******");
  ASSERT_FALSE(signIn.authorizations.isEmpty());
  EXPECT_EQ(signIn.authorizations.last(), "Basic " + QByteArray("anna:s3cret").toBase64());
  // The password goes nowhere else: not into the log, nor into any file
  // the program writes on its way out, in the clear or as sent.
  EXPECT_FALSE(tab->txtLog->toPlainText().contains("s3cret"));
  frame->close();
  frame.reset();
  QDirIterator files(folder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  int looked = 0;
  while (files.hasNext()) {
    QFile file(files.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray kept = file.readAll();
    ++looked;
    EXPECT_FALSE(kept.contains("s3cret")) << file.fileName().toStdString();
    EXPECT_FALSE(kept.contains(QByteArray("anna:s3cret").toBase64())) << file.fileName().toStdString();
  }
  EXPECT_GT(looked, 0);
}

TEST_F(RoamerLoginTest, CancelEscAndTheCloseBoxRefuseAndTheNextRequestStartsEmpty) {
  const std::function<void(frmLogin &)> refusals[] = {
      [](frmLogin &d) { d.cmdCancel->click(); },
      [](frmLogin &d) { QTest::keyClick(d.txtUserName, Qt::Key_Escape); },
      [](frmLogin &d) { d.close(); },
  };
  for (const auto &refuse : refusals) {
    signIn.authorizations.clear();
    bool emptyAtStart = false, succeeded = true;
    frmLogin::setRunner([&](frmLogin &d) {
      emptyAtStart = d.txtUserName->text().isEmpty() && d.txtPassword->text().isEmpty();
      d.show();
      d.activateWindow();
      QTest::keyClicks(d.txtUserName, QStringLiteral("anna"));
      QTest::keyClicks(d.txtPassword, QStringLiteral("wrong"));
      refuse(d);
      succeeded = d.LoginSucceeded;
    });
    frmMDIChild *tab = frame->OpenAddressInNewTab(signIn.url());
    ASSERT_TRUE(vh::test::waitUntil([&] { return !signIn.authorizations.isEmpty() && tab->vbWB1->title() == "Denied"; },
                                    20000));
    EXPECT_TRUE(emptyAtStart);
    EXPECT_FALSE(succeeded);
    // The one request went without a sign-in; none followed with "wrong".
    for (const QByteArray &a : signIn.authorizations) EXPECT_TRUE(a.isEmpty());
  }
}

TEST_F(RoamerLoginTest, OkWithEmptyBoxesHandsOverEmptyTexts) {
  int shown = 0;
  frmLogin::setRunner([&](frmLogin &d) {
    ++shown;
    // The site says no again: the second time the user gives up.
    if (shown == 1) d.cmdOK->click();
    else d.cmdCancel->click();
  });
  frmMDIChild *tab = frame->OpenAddressInNewTab(signIn.url());
  ASSERT_TRUE(vh::test::waitUntil([&] { return shown >= 2 && tab->vbWB1->title() == "Denied"; }, 20000));
  ASSERT_GE(signIn.authorizations.size(), 2);
  EXPECT_EQ(signIn.authorizations[1], "Basic " + QByteArray(":").toBase64());
}

}  // namespace
}  // namespace vh::roamer::test
