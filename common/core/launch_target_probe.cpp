// Stands in for a sibling program in the launcher's tests: writes the
// arguments it was started with, one a line, into the file named by
// LAUNCH_PROBE_OUT, whole or not at all, so the test can wait for it.

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QString out = qEnvironmentVariable("LAUNCH_PROBE_OUT");
  if (out.isEmpty()) return 2;
  QSaveFile file(out);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(app.arguments().mid(1).join(QLatin1Char('\n')).toUtf8());
  return file.commit() ? 0 : 1;
}
