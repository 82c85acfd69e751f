#pragma once
// A stand-in for the office program in tests: a shell script that reads
// the arguments of a conversion and runs `produce` with $in (the file
// converted), $out (the folder asked for) and $ext (the format asked for),
// after `prelude`.  Its path, or "" when it could not be written.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <signal.h>

namespace vh::test {

inline QString writeOfficeStandIn(const QString &folder, const QByteArray &produce, const QByteArray &prelude = {}) {
  const QString office = QDir(folder).filePath(QStringLiteral("soffice"));
  QFile script(office);
  if (!script.open(QIODevice::WriteOnly)) return QString();
  script.write("#!/bin/sh\n" + prelude +
               "out=; ext=; in=\n"
               "while [ $# -gt 0 ]; do\n"
               "  case \"$1\" in\n"
               "    --outdir) out=\"$2\"; shift;;\n"
               "    --convert-to) ext=\"${2%%:*}\"; shift;;\n"
               "    -*) ;;\n"
               "    *) in=\"$1\";;\n"
               "  esac\n"
               "  shift\n"
               "done\n"
               "if [ -n \"$in\" ]; then mkdir -p \"$out\"; b=$(basename \"$in\"); " +
               produce + "; fi\n");
  script.close();
  if (!QFile::setPermissions(office, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
    return QString();
  return office;
}

// Whether the process has ended: gone, or a zombie that only waits for
// whoever adopted it to reap it.
inline bool processEnded(pid_t pid) {
  if (::kill(pid, 0) != 0) return errno == ESRCH;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  return stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ");
}

}  // namespace vh::test
