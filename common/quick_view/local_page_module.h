#pragma once
// What the QuickView box's page module (local_page_plugin.cpp) hands out,
// for the loader (local_page_loader.cpp) and the module alike; Qt only, and
// no header of Qt WebEngine, so that the box's code includes none.

class QObject;
class QUrl;
class QWebEngineView;
class QWidget;

namespace vh::local_page_module {

// What a page of the box may fetch.
using Allows = bool (*)(const QUrl &);

// A page view in `parent` whose pages fetch only what `allows` lets
// through, its profile kept by `profileOwner`.
using Make = QWebEngineView *(*)(QWidget *parent, QObject *profileOwner, Allows allows);
// Shows a URL in a view Make made.
using Load = void (*)(QWebEngineView *view, const QUrl &url);

inline constexpr char kModule[] = "vh_local_page";
inline constexpr char kMake[] = "vhMakeLocalPageView";
inline constexpr char kLoad[] = "vhLoadLocalPage";

}  // namespace vh::local_page_module
