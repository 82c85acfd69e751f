// Stands in for a program the launcher starts: writes the folder it runs
// in, then each argument it was given, one a line, into the file named by
// CHORE_PROBE_OUT, whole or not at all, so a test can wait for it.

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStringList>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QString out = qEnvironmentVariable("CHORE_PROBE_OUT");
  if (out.isEmpty()) return 2;
  QSaveFile file(out);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  const QStringList lines = QStringList{QDir::currentPath()} + app.arguments().mid(1);
  file.write(lines.join(QLatin1Char('\n')).toUtf8());
  return file.commit() ? 0 : 1;
}
