// The QuickView box's page view, built as a module of its own that the box
// loads when it shows its first page (local_page_loader.h): a program that
// shows the box links no part of Qt WebEngine, whose libraries would
// otherwise be loaded and bound at every start, page or no page.  Only Qt
// is used here, so that the module holds no second copy of the suite's
// code; what the box allows its pages to fetch comes in as a function.

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <type_traits>

#include "common/quick_view/local_page_module.h"

namespace {

using vh::local_page_module::Allows;

// Every request of the box's pages passes here.
class LocalOnlyFilter : public QWebEngineUrlRequestInterceptor {
 public:
  LocalOnlyFilter(Allows allows, QObject *parent) : QWebEngineUrlRequestInterceptor(parent), allows_(allows) {}
  void interceptRequest(QWebEngineUrlRequestInfo &info) override {
    if (!allows_(info.requestUrl())) info.block(true);
  }

 private:
  Allows allows_;
};

}  // namespace

// A profile of the box's own, kept by `profileOwner` (it must outlive the
// view's page): no script runs, nothing is fetched that `allows` refuses,
// nothing is kept on disk.
extern "C" Q_DECL_EXPORT QWebEngineView *vhMakeLocalPageView(QWidget *parent, QObject *profileOwner, Allows allows) {
  auto *profile = new QWebEngineProfile(profileOwner);
  profile->setUrlRequestInterceptor(new LocalOnlyFilter(allows, profile));
  QWebEngineSettings *settings = profile->settings();
  settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
  auto *view = new QWebEngineView(parent);
  view->setPage(new QWebEnginePage(profile, view));
  return view;
}

extern "C" Q_DECL_EXPORT void vhLoadLocalPage(QWebEngineView *view, const QUrl &url) { view->load(url); }

// The loader calls these through the header's types, by the names kMake and
// kLoad: a change to one side that the other does not follow stops here.
static_assert(std::is_same_v<decltype(&vhMakeLocalPageView), vh::local_page_module::Make>);
static_assert(std::is_same_v<decltype(&vhLoadLocalPage), vh::local_page_module::Load>);
