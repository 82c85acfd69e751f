#pragma once
// Every request of the pages of a profile passes here: videos are kept out
// unless the program allows them, a pipe or a device named as a local file
// is never read; a further filter (a test's) may follow.

#include <QWebEngineUrlRequestInterceptor>

namespace vh {

class PageRequestFilter : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo &info) override;
  // 1 plays videos; any other value blocks them.
  void setVideoPermission(int permission) { videoPermission_ = permission; }
  void setNext(QWebEngineUrlRequestInterceptor *next) { next_ = next; }

 private:
  int videoPermission_ = 0;
  QWebEngineUrlRequestInterceptor *next_ = nullptr;
};

}  // namespace vh
