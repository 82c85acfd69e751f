#include "common/testing/fake_udisks.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <sys/prctl.h>

#include "common/platform/system/child_process.h"

namespace vh::test {
namespace {

const QString kService = QStringLiteral("org.freedesktop.UDisks2");

// The children end with the test binary, however it ends.
void endWithParent(QProcess &process) {
  addChildProcessStep(process, [] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

struct PrivateBus {
  QProcess *daemon = nullptr;  // left to end with the binary
  QString address;
  QString error;
};

PrivateBus &privateBus() {
  static PrivateBus bus = [] {
    PrivateBus b;
    b.daemon = new QProcess;
    endWithParent(*b.daemon);
    b.daemon->start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--print-address"), QStringLiteral("--nofork")});
    if (!b.daemon->waitForStarted(5000)) {
      b.error = QStringLiteral("dbus-daemon cannot be started (package dbus-daemon)");
      return b;
    }
    QByteArray line;
    QElapsedTimer clock;
    clock.start();
    // A loaded machine can keep the daemon from printing for seconds; only
    // its end, or a long silence, means it will not.
    while (!line.contains('\n') && clock.elapsed() < 30000 &&
           b.daemon->waitForReadyRead(int(30000 - clock.elapsed())))
      line += b.daemon->readAllStandardOutput();
    b.address = QString::fromLocal8Bit(line.trimmed());
    if (b.address.isEmpty()) {
      b.error = QStringLiteral("dbus-daemon gave no address: ") + QString::fromLocal8Bit(b.daemon->readAllStandardError());
      return b;
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", b.address.toLocal8Bit());
    return b;
  }();
  return bus;
}

QProcess *&probe() {
  static QProcess *p = nullptr;
  return p;
}

bool serviceOnBus() {
  QDBusConnectionInterface *i = QDBusConnection::systemBus().interface();
  return i && i->isServiceRegistered(kService).value();
}

}  // namespace

bool FakeUDisks::start(QString *error) {
  PrivateBus &bus = privateBus();
  if (!bus.error.isEmpty()) {
    if (error) *error = bus.error;
    return false;
  }
  if (!running()) {
    delete probe();
    probe() = new QProcess;
    endWithParent(*probe());
    probe()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/udisks_fake_probe");
    probe()->start(QFileInfo(program).absoluteFilePath(), {});
    if (!probe()->waitForStarted(5000) || !waitUntil(serviceOnBus, 5000)) {
      if (error) *error = QStringLiteral("the fake UDisks2 did not come up: ") + program;
      return false;
    }
  }
  return call(QStringLiteral("Reset"), {});
}

void FakeUDisks::stop() {
  if (!probe()) return;
  probe()->terminate();
  probe()->waitForFinished(5000);
  delete probe();
  probe() = nullptr;
  waitUntil([] { return !serviceOnBus(); }, 5000);
}

bool FakeUDisks::running() const { return probe() && probe()->state() == QProcess::Running; }

bool FakeUDisks::call(const QString &method, const QVariantList &arguments, QVariantList *reply) {
  QDBusMessage m = QDBusMessage::createMethodCall(kService, QStringLiteral("/org/varnholt/FakeUDisks"),
                                                  QStringLiteral("org.varnholt.FakeUDisks"), method);
  m.setArguments(arguments);
  const QDBusMessage answer = QDBusConnection::systemBus().call(m, QDBus::Block, 5000);
  if (answer.type() != QDBusMessage::ReplyMessage) return false;
  if (reply) *reply = answer.arguments();
  return true;
}

bool FakeUDisks::addDrive(const QString &id, const QString &bus, const QString &mountPoint, const QString &label,
                          bool canPowerOff) {
  return call(QStringLiteral("AddDrive"), {id, bus, mountPoint, label, canPowerOff});
}
bool FakeUDisks::addIncomplete(const QString &id, const QString &mountPoint) {
  return call(QStringLiteral("AddIncomplete"), {id, mountPoint});
}
bool FakeUDisks::addPartition(const QString &id, const QString &driveId, const QString &mountPoint,
                              const QString &label) {
  return call(QStringLiteral("AddPartition"), {id, driveId, mountPoint, label});
}
bool FakeUDisks::removeDrive(const QString &id) { return call(QStringLiteral("RemoveDrive"), {id}); }
bool FakeUDisks::setMountPoint(const QString &id, const QString &mountPoint) {
  return call(QStringLiteral("SetMountPoint"), {id, mountPoint});
}
bool FakeUDisks::setBusy(const QString &id, const QString &reason) {
  return call(QStringLiteral("SetBusy"), {id, reason});
}
bool FakeUDisks::refuseLabel(const QString &id, const QString &reason) {
  return call(QStringLiteral("RefuseLabel"), {id, reason});
}

QStringList FakeUDisks::calls() {
  QVariantList reply;
  if (!call(QStringLiteral("Calls"), {}, &reply) || reply.isEmpty()) return {};
  return reply.front().toStringList();
}

}  // namespace vh::test
