#include "common/web_view/page_request_filter.h"

#include <QFileInfo>
#include <QUrl>

namespace vh {

namespace {

// A pipe or a device is no page: the engine's reader would wait in a pipe
// for a writer that never comes, and the program could not end while it
// waits; a device can give without end.
bool namesNoFileToRead(const QUrl &url) {
  if (!url.isLocalFile()) return false;
  const QFileInfo info(url.toLocalFile());
  return info.exists() && !info.isFile() && !info.isDir();
}

}  // namespace

void PageRequestFilter::interceptRequest(QWebEngineUrlRequestInfo &info) {
  if (videoPermission_ != 1 && info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMedia) {
    info.block(true);
    return;
  }
  if (namesNoFileToRead(info.requestUrl())) {
    info.block(true);
    return;
  }
  if (next_) next_->interceptRequest(info);
}

}  // namespace vh

#include "moc_page_request_filter.cpp"
