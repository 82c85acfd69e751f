#include "common/core/single_instance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"

namespace vh {
namespace {

constexpr int kMaxFrameBytes = 64 * 1024;
constexpr int kBusyRetryMs = 100;
constexpr int kStartLockWaitMs = 5000;
// A listener whose queue is full refuses at once; the connect is tried
// again this often until the caller's time is up.
constexpr int kConnectRetryMs = 10;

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

// Takes one frame from the bytes received once all of it has arrived.
FrameState takeFrame(QByteArray &received, QByteArray *payload) {
  if (received.size() < 4) return FrameState::Incomplete;
  const quint32 size = qFromBigEndian<quint32>(received.constData());
  if (size > quint32(kMaxFrameBytes)) return FrameState::Bad;
  if (received.size() < 4 + qint64(size)) return FrameState::Incomplete;
  *payload = received.mid(4, qsizetype(size));
  received.remove(0, 4 + qsizetype(size));
  return FrameState::Complete;
}

// The socket file lies in a folder only its user can enter where there is
// one; elsewhere another user could have put a socket of their own at the
// name, so both ends check who is on the other side.
bool peerIsSameUser(int socket) {
  ucred cred{};
  socklen_t length = sizeof cred;
  if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0) return false;
  return cred.uid == getuid();
}

// The address of a socket file; false when the path is too long for one.
bool socketAddress(const QString &path, sockaddr_un *address) {
  const QByteArray name = QFile::encodeName(path);
  *address = sockaddr_un{};
  address->sun_family = AF_UNIX;
  if (name.isEmpty() || size_t(name.size()) >= sizeof address->sun_path) return false;
  std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
  return true;
}

int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

void yieldFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// A connected socket to the listener at the path, or -1 when nobody
// listens there (no file, a file nobody listens on, no time left).  The
// wait for a full queue runs the event loop, so a listener in this same
// process can take the connections before it.
int connectTo(const QString &path, int timeoutMs) {
  sockaddr_un address;
  if (!socketAddress(path, &address)) return -1;
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    const int fd = newSocket();
    if (fd < 0) return -1;
    int rc;
    do rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) return fd;
    const int error = errno;
    ::close(fd);
    if (error != EAGAIN || clock.elapsed() >= timeoutMs) return -1;
    yieldFor(kConnectRetryMs);
  }
}

// One end of a connection, read and written as the event loop finds it
// ready.  `ended` is told once, when the other end closes, the connection
// fails, or a close asked for with closeWhenWritten has sent everything.
class Connection : public QObject {
 public:
  explicit Connection(int fd, QObject *parent = nullptr)
      : QObject(parent),
        fd_(fd),
        reading_(new QSocketNotifier(fd, QSocketNotifier::Read, this)),
        writing_(new QSocketNotifier(fd, QSocketNotifier::Write, this)) {
    writing_->setEnabled(false);
    connect(reading_, &QSocketNotifier::activated, this, [this] { readAll(); });
    connect(writing_, &QSocketNotifier::activated, this, [this] { writeQueued(); });
  }
  ~Connection() override { shut(); }

  QByteArray &received() { return received_; }
  void write(const QByteArray &bytes) {
    queued_ += bytes;
    writeQueued();
  }
  void closeWhenWritten() {
    closing_ = true;
    reading_->setEnabled(false);
    writeQueued();
  }
  bool isOpen() const { return fd_ >= 0; }

  std::function<void()> readable;  // new bytes are in received()
  std::function<void()> ended;

 private:
  void readAll() {
    bool got = false, over = false;
    char buffer[4096];
    // No more than one whole frame a turn: a client that kept writing would
    // otherwise hold the loop here and grow the buffer without end.  The
    // notifier fires again for what is left once the frames are taken.
    const qsizetype atMost = received_.size() + 4 + kMaxFrameBytes;
    while (fd_ >= 0 && received_.size() < atMost) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n > 0) {
        received_.append(buffer, qsizetype(n));
        got = true;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      over = n == 0 || errno != EAGAIN;
      break;
    }
    if (got && readable) readable();
    if (over) end();
  }
  void writeQueued() {
    while (fd_ >= 0 && !queued_.isEmpty()) {
      const ssize_t n = ::send(fd_, queued_.constData(), size_t(queued_.size()), MSG_NOSIGNAL);
      if (n > 0) {
        queued_.remove(0, qsizetype(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) {
        writing_->setEnabled(true);
        return;
      }
      end();
      return;
    }
    if (fd_ < 0) return;
    writing_->setEnabled(false);
    if (closing_) end();
  }
  void shut() {
    if (fd_ < 0) return;
    reading_->setEnabled(false);
    writing_->setEnabled(false);
    ::close(fd_);
    fd_ = -1;
  }
  void end() {
    if (fd_ < 0) return;
    shut();
    if (ended) ended();
  }

  int fd_;
  QSocketNotifier *reading_, *writing_;
  QByteArray received_, queued_;
  bool closing_ = false;
};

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
  return QString::number(getuid());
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
  QElapsedTimer clock;
  clock.start();
  const int fd = connectTo(serverName, std::max(timeoutMs, 0));
  if (fd < 0) return reply;
  if (!peerIsSameUser(fd)) {
    ::close(fd);
    return reply;
  }
  reply.connected = true;
  Connection connection(fd);
  QEventLoop loop;
  bool done = false;
  auto finish = [&] {
    done = true;
    loop.quit();
  };
  connection.readable = [&] {
    if (done) return;
    switch (takeFrame(connection.received(), &reply.payload)) {
      case FrameState::Incomplete: return;
      case FrameState::Complete: reply.answered = true; break;
      case FrameState::Bad: break;
    }
    finish();
  };
  connection.ended = finish;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, finish);
  connection.write(frame(payload));
  timer.start(std::max(timeoutMs - int(clock.elapsed()), 0));
  if (!done) loop.exec();
  return reply;
}

bool copyRuns(const QString &serverName) {
  const int fd = connectTo(serverName, kReplyWaitMs);
  if (fd < 0) return false;
  const bool same = peerIsSameUser(fd);
  ::close(fd);
  return same;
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

QString startupArgument(const QStringList &arguments, LoneQuote loneQuote) {
  const QString line = arguments.join(u' ');
  if (loneQuote == LoneQuote::NamesNothing && line == QLatin1String("\"")) return QString();
  if (line.size() >= 2 && line.startsWith(u'"') && line.endsWith(u'"')) return line.mid(1, line.size() - 2);
  return line;
}

QString handOverErrorText(const QString &programTitle) {
  if (programTitle == QLatin1String("VH_Vault")) return QStringLiteral("Error accessing loaded version of VH_Vault");
  return QStringLiteral("Error accessing ") + programTitle;
}

// --- Server ---

SingleInstanceServer::SingleInstanceServer(const QString &programTitle, QObject *parent)
    : QObject(parent), name_(singleInstanceServerName(programTitle)) {}

SingleInstanceServer::~SingleInstanceServer() {
  if (listening_ < 0) return;
  incoming_->setEnabled(false);
  ::close(listening_);
  // A later copy finds no socket file of a copy that has ended.
  const QByteArray path = QFile::encodeName(name_);
  struct stat file {};
  if (::lstat(path.constData(), &file) == 0 && quint64(file.st_dev) == fileDevice_ &&
      quint64(file.st_ino) == fileInode_)
    ::unlink(path.constData());
}

bool SingleInstanceServer::listen() {
  if (listening_ >= 0) return true;
  // Binding needs the name free, so a copy that runs must be asked first.
  // A socket file whose copy crashed answers nothing and is cleared, or it
  // would keep every later copy from starting.
  if (copyRuns(name_)) return false;
  sockaddr_un address;
  if (!socketAddress(name_, &address)) return false;
  ::unlink(address.sun_path);
  const int fd = newSocket();
  if (fd < 0) return false;
  if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
    ::close(fd);
    return false;
  }
  // Only the user may connect; the peer's user is checked besides.
  struct stat file {};
  if (::chmod(address.sun_path, S_IRWXU) != 0 || ::lstat(address.sun_path, &file) != 0 ||
      ::listen(fd, SOMAXCONN) != 0) {
    ::close(fd);
    ::unlink(address.sun_path);
    return false;
  }
  fileDevice_ = quint64(file.st_dev);
  fileInode_ = quint64(file.st_ino);
  listening_ = fd;
  incoming_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
  connect(incoming_, &QSocketNotifier::activated, this, &SingleInstanceServer::acceptConnections);
  return true;
}

bool SingleInstanceServer::isListening() const { return listening_ >= 0; }

void SingleInstanceServer::acceptConnections() {
  for (;;) {
    const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none waiting (or none to be had now: the next one wakes us)
    }
    if (!peerIsSameUser(fd)) {
      ::close(fd);
      continue;
    }
    auto *connection = new Connection(fd, this);
    connection->ended = [connection] { connection->deleteLater(); };
    connection->readable = [this, connection] {
      if (!connection->isOpen()) return;
      QByteArray request;
      switch (takeFrame(connection->received(), &request)) {
        case FrameState::Incomplete: return;
        case FrameState::Bad:
          connection->closeWhenWritten();
          return;
        case FrameState::Complete: break;
      }
      // One request a connection: the close stops the reading, so what
      // follows it is not read.
      connection->write(frame(handle(request)));
      connection->closeWhenWritten();
    };
  }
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

namespace {

// A window the program waits on for an answer (a save's name, a question).
bool askingSomething() {
  return qobject_cast<QApplication *>(QCoreApplication::instance()) && QApplication::activeModalWidget();
}

}  // namespace

void SingleInstanceServer::txtCommandChange() {
  QString path = txtCommand_;
  if (trimReceivedPath_) path = path.trimmed();
  const bool opens = !path.isEmpty() && (opensAddresses_ || QFileInfo(path).isFile());
  if (opens && askingSomething()) {
    // Opened under the question, the file could close or replace the
    // window the question is about; it waits until the question is
    // answered, and the box is free for the next sender meanwhile.
    waiting_ << path;
    txtCommand_.clear();
    openWaitingLater();
    return;
  }
  if (opens) Host::current().openFile(path);
  txtCommand_.clear();
}

void SingleInstanceServer::openWaitingLater() {
  if (waitingArmed_) return;
  waitingArmed_ = true;
  QTimer::singleShot(kWaitingRetryMs, this, [this] {
    waitingArmed_ = false;
    openWaitingFiles();
  });
}

void SingleInstanceServer::openWaitingFiles() {
  if (waiting_.isEmpty()) return;
  if (askingSomething() || !txtCommand_.isEmpty()) return openWaitingLater();
  txtCommand_ = waiting_.takeFirst();
  txtCommandChange();
  if (!waiting_.isEmpty()) openWaitingLater();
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
