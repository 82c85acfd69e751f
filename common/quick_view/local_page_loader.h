#pragma once
// The QuickView box's page view, from the module (local_page_plugin.cpp)
// loaded the first time a page is shown.  The module lies in the suite's
// "lib" folder beside the programs' folders.

#include <QString>

class QObject;
class QUrl;
class QWebEngineView;
class QWidget;

namespace vh {

// A page view in `parent` whose pages fetch only what `allows` lets
// through, its profile kept by `profileOwner`; nullptr, with the reason in
// `why`, when the module cannot be loaded.
QWebEngineView *makeLocalPageView(QWidget *parent, QObject *profileOwner, bool (*allows)(const QUrl &), QString *why);

// Shows `url` in a view makeLocalPageView made.
void loadLocalPage(QWebEngineView *view, const QUrl &url);

// Where the module is taken from instead of the suite's folder (tests that
// make it fail to load); empty restores the suite's.
void setLocalPageModuleForTests(const QString &path);

}  // namespace vh
