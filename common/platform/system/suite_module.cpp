#include "common/platform/system/suite_module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QStringList>

#include "common/platform/system/suite_paths.h"

namespace vh {

namespace {

// Any thread may ask for a module (a worker that encrypts or decodes while
// the window's thread shows a page): the table and its first load are
// guarded, so that a module is loaded once and the table never torn.
QBasicMutex tableLock;

std::function<void(const QString &)> &pauseForTests() {
  static std::function<void(const QString &)> pause;
  return pause;
}

QHash<QString, QString> &placesForTests() {
  static QHash<QString, QString> places;
  return places;
}

// The modules loaded so far, by name; a library is never unloaded, as the
// windows it made may live to the end of the run.
QHash<QString, QLibrary *> &loaded() {
  static QHash<QString, QLibrary *> libraries;
  return libraries;
}

// "lib" lies in the suite's root, beside the programs' folders, which may
// be nested ("VH_Shelver/ToneCue"); the build's tests and tools lie beside
// the laid-out suite.
QStringList placesOf(const QString &name) {
  if (const auto it = placesForTests().constFind(name); it != placesForTests().cend()) return {*it};
  const QString program = QCoreApplication::applicationDirPath();
  const QString file = QStringLiteral("/lib/") + name + QStringLiteral(".so");
  QStringList places = {suiteRoot() + file, program + QStringLiteral("/..") + file,
                        program + QStringLiteral("/../..") + file, program + QStringLiteral("/../suite") + file};
  for (QString &p : places) p = QFileInfo(p).absoluteFilePath();
  places.removeDuplicates();
  return places;
}

QLibrary *load(const QString &name, QString *why) {
  if (QLibrary *library = loaded().value(name)) return library;
  QStringList tried;
  for (const QString &path : placesOf(name)) {
    if (!QFileInfo(path).isFile()) {
      tried << path;
      continue;
    }
    if (pauseForTests()) pauseForTests()(name);
    auto *library = new QLibrary(path);
    if (library->load()) {
      loaded().insert(name, library);
      return library;
    }
    if (why) *why = library->errorString();
    delete library;
    return nullptr;
  }
  if (why) *why = QStringLiteral("The module %1 is missing: %2").arg(name + QStringLiteral(".so"), tried.join(QStringLiteral(", ")));
  return nullptr;
}

}  // namespace

QFunctionPointer suiteModuleFunction(const QString &name, const char *symbol, QString *why) {
  const QMutexLocker locked(&tableLock);
  QLibrary *library = load(name, why);
  if (!library) return nullptr;
  const QFunctionPointer f = library->resolve(symbol);
  if (!f && why) *why = library->errorString();
  return f;
}

void setSuiteModuleForTests(const QString &name, const QString &path) {
  const QMutexLocker locked(&tableLock);
  if (path.isEmpty())
    placesForTests().remove(name);
  else
    placesForTests().insert(name, path);
  // The next look-up loads from the place now set; a library already loaded
  // stays loaded for what it made.
  loaded().remove(name);
}

void setSuiteModuleLoadPauseForTests(std::function<void(const QString &name)> pause) {
  const QMutexLocker locked(&tableLock);
  pauseForTests() = std::move(pause);
}

}  // namespace vh
