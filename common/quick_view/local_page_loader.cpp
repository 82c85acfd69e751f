#include "common/quick_view/local_page_loader.h"

#include "common/platform/system/suite_module.h"
#include "common/quick_view/local_page_module.h"

namespace vh {

namespace {

using local_page_module::kLoad;
using local_page_module::kMake;
using local_page_module::Load;
using local_page_module::Make;

const QString kModule = QString::fromLatin1(local_page_module::kModule);

}  // namespace

QWebEngineView *makeLocalPageView(QWidget *parent, QObject *profileOwner, bool (*allows)(const QUrl &), QString *why) {
  const Make make = suiteModuleFunctionAs<Make>(kModule, kMake, why);
  if (!make || !suiteModuleFunction(kModule, kLoad, why)) return nullptr;
  return make(parent, profileOwner, allows);
}

void loadLocalPage(QWebEngineView *view, const QUrl &url) {
  if (const Load load = suiteModuleFunctionAs<Load>(kModule, kLoad, nullptr)) load(view, url);
}

void setLocalPageModuleForTests(const QString &path) { setSuiteModuleForTests(kModule, path); }

}  // namespace vh
