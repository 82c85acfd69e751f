#include "common/core/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace vh {
namespace {

constexpr int kMaxFrameBytes = 64 * 1024;
constexpr int kBusyRetryMs = 100;
constexpr int kStartLockWaitMs = 5000;

const QByteArray kActivate = QByteArrayLiteral("ACTIVATE");
const QByteArray kTitle = QByteArrayLiteral("TITLE");
const QByteArray kOpen = QByteArrayLiteral("OPEN");
const QByteArray kOk = QByteArrayLiteral("OK");
const QByteArray kTaken = QByteArrayLiteral("TAKEN");
const QByteArray kBusy = QByteArrayLiteral("BUSY");

QPointer<SingleInstanceServer> g_server;

QByteArray frame(const QByteArray &payload) {
  QByteArray out(4, '\0');
  qToBigEndian<quint32>(quint32(payload.size()), out.data());
  return out + payload;
}

enum class FrameState { Incomplete, Complete, Bad };

// Takes one frame from the socket once all of it has arrived.
FrameState readFrame(QLocalSocket *socket, QByteArray *payload) {
  if (socket->bytesAvailable() < 4) return FrameState::Incomplete;
  const QByteArray head = socket->peek(4);
  const quint32 size = qFromBigEndian<quint32>(head.constData());
  if (size > quint32(kMaxFrameBytes)) return FrameState::Bad;
  if (socket->bytesAvailable() < 4 + qint64(size)) return FrameState::Incomplete;
  socket->read(4);
  *payload = socket->read(size);
  return FrameState::Complete;
}

// The socket file lies in a folder only its user can enter where there is
// one; elsewhere another user could have put a socket of their own at the
// name, so both ends check who is on the other side.
bool peerIsSameUser(const QLocalSocket *socket) {
#ifdef Q_OS_LINUX
  ucred cred{};
  socklen_t length = sizeof cred;
  if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
    return false;
  return cred.uid == getuid();
#else
  Q_UNUSED(socket);
  return true;
#endif
}

QString safeNamePart(const QString &text) {
  QString out;
  for (const QChar c : text)
    out += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'-' || c == u'.' ? c
                                                                                                : u'_';
  return out;
}

QString userName() {
  for (const char *var : {"USER", "LOGNAME", "USERNAME"}) {
    const QString v = qEnvironmentVariable(var);
    if (!v.isEmpty()) return v;
  }
#ifdef Q_OS_UNIX
  return QString::number(getuid());
#else
  return QStringLiteral("user");
#endif
}

struct Reply {
  bool connected = false;
  bool answered = false;
  QByteArray payload;
};

// One request and its answer.  The wait runs the event loop, so a server in
// the same process (and the rest of the program) goes on meanwhile.
Reply request(const QString &serverName, const QByteArray &payload, int timeoutMs) {
  Reply reply;
  QLocalSocket socket;
  QEventLoop loop;
  bool done = false;
  auto finish = [&] {
    done = true;
    loop.quit();
  };
  QObject::connect(&socket, &QLocalSocket::connected, &loop, [&] {
    if (!peerIsSameUser(&socket)) {
      socket.abort();
      finish();
      return;
    }
    reply.connected = true;
    socket.write(frame(payload));
  });
  QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
    switch (readFrame(&socket, &reply.payload)) {
      case FrameState::Incomplete: return;
      case FrameState::Complete: reply.answered = true; break;
      case FrameState::Bad: break;
    }
    finish();
  });
  QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, [&] {
    if (!reply.answered) finish();
  });
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, finish);
  socket.connectToServer(serverName);
  timer.start(std::max(timeoutMs, 0));
  // Connecting to a local socket can succeed or fail at once, before the
  // loop would run.
  if (!done) loop.exec();
  socket.abort();
  return reply;
}

void yieldFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

bool copyRuns(const QString &serverName) {
  QLocalSocket socket;
  socket.connectToServer(serverName);
  const bool up = socket.waitForConnected(kReplyWaitMs) && peerIsSameUser(&socket);
  socket.abort();
  return up;
}

}  // namespace

QString singleInstanceServerName(const QString &programTitle) {
  const QString base = QStringLiteral("vh-") + safeNamePart(userName()) + u'-' + safeNamePart(programTitle);
#ifdef Q_OS_UNIX
  QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::tempPath();
  return QDir(folder).filePath(base);
#else
  return base;
#endif
}

QString startupArgument(const QStringList &arguments) {
  const QString line = arguments.join(u' ');
  if (line.size() >= 2 && line.startsWith(u'"') && line.endsWith(u'"')) return line.mid(1, line.size() - 2);
  return line;
}

QString handOverErrorText(const QString &programTitle) {
  if (programTitle == QLatin1String("VH_Vault")) return QStringLiteral("Error accessing loaded version of VH_Vault");
  return QStringLiteral("Error accessing ") + programTitle;
}

// --- Server ---

SingleInstanceServer::SingleInstanceServer(const QString &programTitle, QObject *parent)
    : QObject(parent), name_(singleInstanceServerName(programTitle)), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &SingleInstanceServer::acceptConnections);
}

SingleInstanceServer::~SingleInstanceServer() = default;

bool SingleInstanceServer::listen() {
  if (server_->isListening()) return true;
  // Listening with access options puts the new socket over any file of the
  // same name, so a copy that runs must be asked first.  A socket file
  // whose copy crashed answers nothing and is cleared, or it would keep
  // every later copy from starting.
  if (copyRuns(name_)) return false;
  QLocalServer::removeServer(name_);
  return server_->listen(name_);
}

bool SingleInstanceServer::isListening() const { return server_->isListening(); }

void SingleInstanceServer::acceptConnections() {
  while (QLocalSocket *socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!peerIsSameUser(socket)) {
      socket->abort();
      continue;
    }
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
    if (socket->bytesAvailable() > 0) answer(socket);
  }
}

void SingleInstanceServer::answer(QLocalSocket *socket) {
  QByteArray request;
  switch (readFrame(socket, &request)) {
    case FrameState::Incomplete: return;
    case FrameState::Bad: socket->abort(); return;
    case FrameState::Complete: break;
  }
  disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
  socket->write(frame(handle(request)));
  socket->disconnectFromServer();  // after the answer is written
}

QByteArray SingleInstanceServer::handle(const QByteArray &request) {
  const int cut = request.indexOf('\n');
  const QByteArray command = cut < 0 ? request : request.left(cut);
  if (command == kActivate) {
    Host::current().bringToFront();
    return kOk;
  }
  if (command == kTitle) {
    const QWidget *w = Host::current().mainWindow();
    return w ? w->windowTitle().toUtf8() : QByteArray();
  }
  if (command == kOpen && cut >= 0) {
    if (!txtCommand_.isEmpty()) return kBusy;
    const QString path = QString::fromUtf8(request.mid(cut + 1));
    if (path.isEmpty()) return kTaken;  // an empty box is the free box: nothing to do
    txtCommand_ = path;
    // Opened after the answer, so a sender never waits on the program's own
    // questions; the box stays full meanwhile and later senders wait.
    QTimer::singleShot(0, this, &SingleInstanceServer::txtCommandChange);
    return kTaken;
  }
  return QByteArrayLiteral("?");
}

void SingleInstanceServer::txtCommandChange() {
  QString path = txtCommand_;
  if (trimReceivedPath_) path = path.trimmed();
  if (!path.isEmpty() && (opensAddresses_ || QFileInfo(path).isFile())) Host::current().openFile(path);
  txtCommand_.clear();
}

// --- Client ---

HandOverResult handOverFile(const QString &programTitle, const QString &path, int waitMs) {
  const QString name = singleInstanceServerName(programTitle);
  const QByteArray payload = kOpen + '\n' + path.toUtf8();
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    const int left = waitMs - int(clock.elapsed());
    if (left <= 0) return HandOverResult::Unreachable;
    const Reply reply = request(name, payload, left);
    if (!reply.connected) return HandOverResult::NoRunningCopy;
    if (!reply.answered) return HandOverResult::Unreachable;
    if (reply.payload == kTaken) return HandOverResult::Taken;
    if (reply.payload != kBusy) return HandOverResult::Unreachable;
    yieldFor(std::min(kBusyRetryMs, std::max(waitMs - int(clock.elapsed()), 0)));
  }
}

bool activateRunningCopy(const QString &programTitle) {
  const Reply reply = request(singleInstanceServerName(programTitle), kActivate, kReplyWaitMs);
  return reply.answered && reply.payload == kOk;
}

std::optional<QString> queryRunningTitle(const QString &programTitle) {
  const Reply reply = request(singleInstanceServerName(programTitle), kTitle, kReplyWaitMs);
  if (!reply.answered) return std::nullopt;
  return QString::fromUtf8(reply.payload);
}

// --- Start-up ---

StartOutcome startSingleInstance(const QString &programTitle, const QStringList &arguments,
                                 const SingleInstanceOptions &options) {
  const QString name = singleInstanceServerName(programTitle);
  const QString argument = startupArgument(arguments);
  // Two copies started together must not both find no server and both
  // listen (or both clear a socket file as stale).
  QLockFile lock(name + QStringLiteral(".lock"));
  lock.tryLock(kStartLockWaitMs);

  const bool handsOver = options.handsOverFiles || options.handsOverAddresses;
  if ((argument.isEmpty() || handsOver) && copyRuns(name)) {
    lock.unlock();
    // Nothing of this copy may be saved on its way out.
    Host::current().HandOverFlag = 1;
    const QFileInfo file(argument);
    if (argument.isEmpty() || (!file.isFile() && !options.handsOverAddresses)) {
      if (options.activatesRunningCopy) activateRunningCopy(programTitle);
      return StartOutcome::ActivatedRunningCopy;
    }
    // The running copy has another current folder.
    const QString handed = file.isFile() ? file.absoluteFilePath() : argument;
    if (handOverFile(programTitle, handed, options.handOverWaitMs) != HandOverResult::Taken) {
      msgBox(handOverErrorText(programTitle), mb::OkOnly | mb::Critical);
      return StartOutcome::HandOverFailed;
    }
    activateRunningCopy(programTitle);
    return StartOutcome::HandedOver;
  }

  if (!g_server) {
    auto *server = new SingleInstanceServer(programTitle, QCoreApplication::instance());
    server->setTrimReceivedPath(options.trimReceivedPath);
    server->setOpensAddresses(options.handsOverAddresses);
    if (server->listen()) {
      g_server = server;
    } else {
      delete server;  // a permitted second copy: it runs without a server
    }
  }
  return StartOutcome::Run;
}

bool ActivatePreviousInstance() {
  const QString name = singleInstanceServerName(programTitle());
  if (!copyRuns(name)) return false;
  Host::current().HandOverFlag = 1;
  activateRunningCopy(programTitle());
  return true;
}

SingleInstanceServer *singleInstanceServer() { return g_server; }

}  // namespace vh

#include "moc_single_instance.cpp"
