#pragma once

#include <QSizeF>
#include <QTextDocument>

namespace vh {

// A large edit of a shown text laid out at once would take minutes: while
// one lives the document has no page size, so nothing is laid out, and at
// its end the layout starts anew and runs in steps, as after a load.
class LayoutPause {
 public:
  explicit LayoutPause(QTextDocument *document) : document_(document), kept_(document->pageSize()) {
    document_->setPageSize(QSizeF(0, 0));
  }
  ~LayoutPause() { document_->setPageSize(kept_); }
  LayoutPause(const LayoutPause &) = delete;
  LayoutPause &operator=(const LayoutPause &) = delete;

 private:
  QTextDocument *document_;
  QSizeF kept_;
};

}  // namespace vh
