#include "common/quick_view/local_page_loader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace vh {

namespace {

using Make = QWebEngineView *(*)(QWidget *, QObject *, bool (*)(const QUrl &));
using Load = void (*)(QWebEngineView *, const QUrl &);

QString &moduleForTests() {
  static QString path;
  return path;
}

struct Module {
  Make make = nullptr;
  Load load = nullptr;
  QString why;
};

// The programs lie in folders of their own beside "lib"; the build's tests
// and tools beside the laid-out suite.
QStringList modulePlaces() {
  if (!moduleForTests().isEmpty()) return {moduleForTests()};
  const QString programs = QCoreApplication::applicationDirPath();
  return {programs + QStringLiteral("/../lib/vh_local_page.so"), programs + QStringLiteral("/../suite/lib/vh_local_page.so")};
}

Module loadModule() {
  Module m;
  QStringList tried;
  for (const QString &place : modulePlaces()) {
    if (!QFileInfo(place).isFile()) {
      tried << place;
      continue;
    }
    QLibrary library(place);
    m.make = reinterpret_cast<Make>(library.resolve("vhMakeLocalPageView"));
    m.load = reinterpret_cast<Load>(library.resolve("vhLoadLocalPage"));
    if (m.make && m.load) return m;
    m.make = nullptr;
    m.load = nullptr;
    m.why = library.errorString();
    return m;
  }
  m.why = QStringLiteral("The page viewer is missing: ") + tried.join(QStringLiteral(", "));
  return m;
}

// Loaded once; a module that failed is tried again the next time, as a
// test may have put it back.
Module &loaded() {
  static Module m;
  return m;
}

Module &module() {
  Module &m = loaded();
  if (!m.make) m = loadModule();
  return m;
}

}  // namespace

QWebEngineView *makeLocalPageView(QWidget *parent, QObject *profileOwner, bool (*allows)(const QUrl &), QString *why) {
  Module &m = module();
  if (!m.make) {
    if (why) *why = m.why;
    return nullptr;
  }
  return m.make(parent, profileOwner, allows);
}

void loadLocalPage(QWebEngineView *view, const QUrl &url) { module().load(view, url); }

void setLocalPageModuleForTests(const QString &path) {
  moduleForTests() = path;
  loaded() = Module{};
}

}  // namespace vh
