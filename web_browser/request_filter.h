#pragma once
// Every request of VH_Roamer's pages passes here: videos are kept out when
// the settings say so; a further filter (a test's) may follow.

#include <QWebEngineUrlRequestInterceptor>

namespace vh::roamer {

class PageRequestFilter : public QWebEngineUrlRequestInterceptor {
  Q_OBJECT
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo &info) override;
  // 1 plays videos; any other value blocks them in the tabs.
  void setVideoPermission(int permission) { videoPermission_ = permission; }
  void setNext(QWebEngineUrlRequestInterceptor *next) { next_ = next; }

 private:
  int videoPermission_ = 0;
  QWebEngineUrlRequestInterceptor *next_ = nullptr;
};

}  // namespace vh::roamer
