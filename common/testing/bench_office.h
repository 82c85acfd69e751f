#pragma once
// LibreOffice as a benchmark's peer: one headless office started before the
// rounds with a profile of its own and reached over a pipe through
// python3-uno, so its start-up is not counted; each round runs a Python
// script that begins with kUnoPreamble (which leaves the office's
// `desktop` and the helper `prop` ready; the pipe's name is sys.argv[1]).
// Header-only, so any benchmark can use it without linking the test harness.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include <cstdio>

#include "common/testing/bench_work_folder.h"

namespace vh::bench {

inline constexpr const char *kUnoPreamble = R"(import sys, time, uno
from com.sun.star.beans import PropertyValue
def prop(n, v):
    p = PropertyValue(); p.Name = n; p.Value = v; return p
local = uno.getComponentContext()
resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
ctx = None
for i in range(600):
    try:
        ctx = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % sys.argv[1]); break
    except Exception:
        time.sleep(0.1)
desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
if sys.argv[2:3] == ["--end-office"]:
    try:
        desktop.terminate()
    except Exception:
        pass
    sys.exit(0)
)";

class OfficePeer {
 public:
  // Ends the benchmark (status 2, the peer named) when soffice, Debian's
  // python3 or its uno module is missing, before anything is made or timed;
  // false, after saying why, when the office does not start.  `script`
  // follows kUnoPreamble.
  bool start(const WorkFolder &dir, const QString &name, const char *script) {
    const QString soffice = requirePeer("soffice", "libreoffice-writer-nogui");
    // Debian's own interpreter: python3-uno is installed for it alone.
    if (!QFile::exists(python_)) missingPeer("/usr/bin/python3", "python3");
    requirePythonModules(python_, "uno", "python3-uno");
    script_ = dir.filePath(name + QStringLiteral(".py"));
    QFile f(script_);
    if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(kUnoPreamble) + script) < 0) return false;
    f.close();
    pipe_ = QStringLiteral("vh_%1_%2").arg(name).arg(QCoreApplication::applicationPid());
    office_.start(soffice, {QStringLiteral("-env:UserInstallation=") +
                                QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
                            QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--norestore"),
                            QStringLiteral("--accept=pipe,name=") + pipe_ + QStringLiteral(";urp;")});
    return office_.waitForStarted(60000);
  }
  // One run of the script with `arguments` after the pipe's name: what it
  // printed, trimmed; its errors in `errors`.
  QByteArray run(const QStringList &arguments, QByteArray *errors = nullptr) {
    QProcess p;
    p.start(python_, QStringList{script_, pipe_} + arguments);
    p.waitForFinished(-1);
    if (errors) *errors = p.readAllStandardError();
    return p.readAllStandardOutput().trimmed();
  }
  // Asked to end through its own interface first: an office ended by a
  // signal leaves its pipes' sockets in /tmp, one more each run.
  ~OfficePeer() {
    if (office_.state() == QProcess::NotRunning) return;
    if (!script_.isEmpty()) run({QStringLiteral("--end-office")});
    if (office_.waitForFinished(10000)) return;
    office_.terminate();
    if (!office_.waitForFinished(10000)) office_.kill();
  }

 private:
  QProcess office_;
  QString python_ = QStringLiteral("/usr/bin/python3");
  QString script_, pipe_;
};

}  // namespace vh::bench
