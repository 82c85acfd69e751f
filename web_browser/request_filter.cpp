#include "web_browser/request_filter.h"

namespace vh::roamer {

void PageRequestFilter::interceptRequest(QWebEngineUrlRequestInfo &info) {
  if (videoPermission_ != 1 && info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMedia) {
    info.block(true);
    return;
  }
  if (next_) next_->interceptRequest(info);
}

}  // namespace vh::roamer

#include "moc_request_filter.cpp"
