#pragma once
// What the browser window's page module (browser_page_plugin.cpp) hands
// out, for the window and the module alike; Qt only.  The page is Qt
// WebEngine's view as a plain widget: the window sets its "url" property,
// reads "title" and "url", calls its back, forward, reload and stop slots,
// and hears how each load goes through `LoadingReport`.

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace vh::browser_page {

enum class Loading { Started, Stopped, Succeeded, Failed };
using LoadingReport = std::function<void(Loading status, const QUrl &url, const QString &error)>;

// A page view in `parent`, mail addresses sent to the desktop's mail
// program and every other link kept in the view.
using Make = QWidget *(*)(QWidget *parent, const LoadingReport &report);

inline const char *const kModule = "vh_browser_page";
inline const char *const kMake = "vhMakeBrowserPage";

}  // namespace vh::browser_page
