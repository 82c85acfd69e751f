#include "common/quick_view/local_page_loader.h"

#include "common/platform/system/suite_module.h"

namespace vh {

namespace {

using Make = QWebEngineView *(*)(QWidget *, QObject *, bool (*)(const QUrl &));
using Load = void (*)(QWebEngineView *, const QUrl &);

const QString kModule = QStringLiteral("vh_local_page");

}  // namespace

QWebEngineView *makeLocalPageView(QWidget *parent, QObject *profileOwner, bool (*allows)(const QUrl &), QString *why) {
  const Make make = suiteModuleFunctionAs<Make>(kModule, "vhMakeLocalPageView", why);
  if (!make || !suiteModuleFunction(kModule, "vhLoadLocalPage", why)) return nullptr;
  return make(parent, profileOwner, allows);
}

void loadLocalPage(QWebEngineView *view, const QUrl &url) {
  if (const Load load = suiteModuleFunctionAs<Load>(kModule, "vhLoadLocalPage", nullptr)) load(view, url);
}

void setLocalPageModuleForTests(const QString &path) { setSuiteModuleForTests(kModule, path); }

}  // namespace vh
