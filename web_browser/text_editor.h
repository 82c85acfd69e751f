#pragma once
// VH_Roamer's rich-text editor: the shared secondary text window in the
// browser's form, opened on a new text, a file, a page's source or a page's
// formatted text.

#include <QString>
#include <QVariant>
#include <optional>

class QUrl;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineUrlRequestInterceptor;
class QWidget;

namespace vh::roamer {

// A new, untitled text.
void ShowTextEditor(QWidget *parent = nullptr);
// The named file (a name that is no file gets the cannot-locate message and
// an empty text under that name).
void ShowTextEditorOnFile(const QString &path, QWidget *parent = nullptr);
// A new, untitled text holding `text`: as it stands (a page's source) or,
// with `asHtml`, read as HTML (a page's formatted contents).
void ShowTextEditorWithText(const QString &text, bool asHtml, QWidget *parent = nullptr);

// The page's answer to a script, nullopt when none came within `limitMs`
// (or the page went); the user input waits meanwhile.
std::optional<QVariant> runPageScript(QWebEnginePage *page, const QString &script, int limitMs);
// The HTML inside the page's body, nullopt when the page did not give it
// within `limitMs` (then the user has been told).
inline constexpr int kPageTextLimitMs = 15000;
std::optional<QString> pageBodyHtml(QWebEnginePage *page, int limitMs = kPageTextLimitMs);
// The same of `url` loaded anew in a page that is never shown, through
// `profile` and `filter`; the busy pointer shows while it loads.
std::optional<QString> fetchedPageBodyHtml(QWebEngineProfile *profile, QWebEngineUrlRequestInterceptor *filter,
                                           const QUrl &url, int limitMs = kPageTextLimitMs);

}  // namespace vh::roamer
