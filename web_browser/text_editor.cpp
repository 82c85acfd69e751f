#include "web_browser/text_editor.h"

#include <QApplication>
#include <QEventLoop>
#include <memory>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QWebEnginePage>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh::roamer {
namespace {

// The window takes the browser's form for this opening only; the other
// request values are set each time so that nothing of an earlier opening
// is carried over.
class EditorRequest {
 public:
  EditorRequest(int mode, const QString &file) : host_(Host::current()) {
    form_ = host_.value(QStringLiteral("TextWindowForm"));
    quotes_ = host_.value(QStringLiteral("SmartQuotesWhenTyping"));
    host_.setValue(QStringLiteral("TextWindowForm"), QStringLiteral("Browser"));
    // The browser's editor always types curly quotes.
    host_.setValue(QStringLiteral("SmartQuotesWhenTyping"), 1);
    host_.setValue(QStringLiteral("TextWindowMode"), mode);
    host_.setValue(QStringLiteral("TextWindowFile"), file);
  }
  ~EditorRequest() {
    host_.setValue(QStringLiteral("TextWindowForm"), form_);
    host_.setValue(QStringLiteral("SmartQuotesWhenTyping"), quotes_);
    host_.setValue(QStringLiteral("TextWindowMode"), 0);
    host_.setValue(QStringLiteral("TextWindowFile"), QString());
  }

 private:
  Host &host_;
  QVariant form_, quotes_;
};

}  // namespace

void ShowTextEditor(QWidget *parent) {
  const EditorRequest request(1, QString());
  frm_RTF_HTM::showModal(parent);
}

void ShowTextEditorOnFile(const QString &path, QWidget *parent) {
  if (path.isEmpty()) return ShowTextEditor(parent);
  const EditorRequest request(0, path);
  frm_RTF_HTM::showModal(parent);
}

void ShowTextEditorWithText(const QString &text, bool asHtml, QWidget *parent) {
  const EditorRequest request(-1, QString());
  frm_RTF_HTM::showModalFilled(
      [&](frm_RTF_HTM &window) {
        TextControl &control = *window.ThisTextCtrl;
        control.fitWrapToText(text);
        if (asHtml)
          control.document()->setHtml(text);
        else
          control.setText(text);
        control.setSelStart(0);
        // What the page gave is not yet a change of the user's.
        window.clearAltered();
      },
      parent);
}

std::optional<QVariant> runPageScript(QWebEnginePage *page, const QString &script, int limitMs) {
  if (!page) return std::nullopt;
  // The answer may come after the wait has given up: it then finds no loop.
  auto answer = std::make_shared<std::optional<QVariant>>();
  QEventLoop loop;
  QPointer<QEventLoop> waiting(&loop);
  page->runJavaScript(script, [answer, waiting](const QVariant &v) {
    *answer = v;
    if (waiting) waiting->quit();
  });
  if (!answer->has_value()) {
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    QObject::connect(page, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  return *answer;
}

namespace {
void sayNoPageText() {
  msgBox(QStringLiteral("The page did not hand over its text in time.\r\n\r\n"
                        "Try again when it has finished loading."),
         mb::OkOnly | mb::Exclamation);
}
}  // namespace

std::optional<QString> pageBodyHtml(QWebEnginePage *page, int limitMs) {
  if (!page) return std::nullopt;
  const std::optional<QVariant> answer =
      runPageScript(page, QStringLiteral("document.body ? document.body.innerHTML : ''"), limitMs);
  if (!answer) {
    sayNoPageText();
    return std::nullopt;
  }
  return answer->toString();
}

std::optional<QString> fetchedPageBodyHtml(QWebEngineProfile *profile, QWebEngineUrlRequestInterceptor *filter,
                                           const QUrl &url, int limitMs) {
  QWebEnginePage hidden(profile);
  hidden.setUrlRequestInterceptor(filter);
  // A page that fails still ends the wait: its error page is its text.
  bool loaded = false;
  QEventLoop loop;
  QObject::connect(&hidden, &QWebEnginePage::loadFinished, &loop, [&] {
    loaded = true;
    loop.quit();
  });
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  hidden.load(url);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  QApplication::restoreOverrideCursor();
  if (!loaded) {
    sayNoPageText();
    return std::nullopt;
  }
  return pageBodyHtml(&hidden, limitMs);
}

}  // namespace vh::roamer
