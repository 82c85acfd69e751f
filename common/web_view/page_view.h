#pragma once
// The view a window shows a web page in.  A right-click is reported to the
// window that holds the view when it asks for it (contextMenuAsked), which
// then decides what it logs and whether the page's own menu shows; else the
// engine's own menu shows.

#include <QWebEngineView>

namespace vh {

class PageView : public QWebEngineView {
  Q_OBJECT
 public:
  using QWebEngineView::QWebEngineView;

 Q_SIGNALS:
  void contextMenuAsked(const QPoint &pos);

 protected:
  void contextMenuEvent(QContextMenuEvent *event) override;
};

}  // namespace vh
