// The browser window's page, a module of its own that the window loads when
// it first opens (browser_page_module.h): the programs that carry the
// window link no part of Qt WebEngine, whose libraries would otherwise be
// loaded and bound at each of their starts, window or no window.  Only Qt
// is used here, so that the module holds no second copy of the suite's
// code or state.

#include <QDesktopServices>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <type_traits>

#include "common/browser_window/browser_page_module.h"

namespace {

using vh::browser_page::Loading;

// Sends mail addresses to the desktop's mail program; every other link
// stays in the view.
class BrowserPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

 protected:
  bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
    if (url.scheme() == QLatin1String("mailto")) {
      QDesktopServices::openUrl(url);
      return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
  }
};

Loading loadingOf(QWebEngineLoadingInfo::LoadStatus status) {
  switch (status) {
    case QWebEngineLoadingInfo::LoadStartedStatus: return Loading::Started;
    case QWebEngineLoadingInfo::LoadStoppedStatus: return Loading::Stopped;
    case QWebEngineLoadingInfo::LoadSucceededStatus: return Loading::Succeeded;
    case QWebEngineLoadingInfo::LoadFailedStatus: break;
  }
  return Loading::Failed;
}

}  // namespace

// Looked up by the name kMake and called as Make (browser_window.cpp).
extern "C" Q_DECL_EXPORT QWidget *vhMakeBrowserPage(QWidget *parent, const vh::browser_page::LoadingReport &report) {
  auto *view = new QWebEngineView(parent);
  auto *page = new BrowserPage(view);
  view->setPage(page);
  // A local page reads only what it was opened with: its script never
  // reaches the files beside it or anywhere else on the disk.
  page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  // Nor is a link to another program's scheme handed to the desktop, which
  // would start whatever program claims it.
  page->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
  QObject::connect(page, &QWebEnginePage::loadingChanged, view, [report](const QWebEngineLoadingInfo &info) {
    if (report) report(loadingOf(info.status()), info.url(), info.errorString());
  });
  return view;
}

// The window calls this through the header's type: a change to one side
// that the other does not follow stops here, not at the first page.
static_assert(std::is_same_v<decltype(&vhMakeBrowserPage), vh::browser_page::Make>);
