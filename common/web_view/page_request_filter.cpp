#include "common/web_view/page_request_filter.h"

namespace vh {

void PageRequestFilter::interceptRequest(QWebEngineUrlRequestInfo &info) {
  if (videoPermission_ != 1 && info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMedia) {
    info.block(true);
    return;
  }
  if (next_) next_->interceptRequest(info);
}

}  // namespace vh

#include "moc_page_request_filter.cpp"
