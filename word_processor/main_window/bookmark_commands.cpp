// The document window's commands for named targets and link fields: the
// bookmarks window (modeless, on the active text) and the hyperlinks
// dialog.

#include <QMdiArea>

#include "common/platform/widgets/text_control.h"
#include "word_processor/annotations/bookmarks_hyperlink_dialog.h"
#include "word_processor/annotations/bookmarks_word_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/scribe_main_window.h"

namespace vh::scribe {

void ScribeMainWindow::addBookmarkHandlers() {
  QHash<QString, std::function<void()>> &h = mainHandlers_;
  h[QStringLiteral("mnuInsert_TXBookmarks")] = [this] {
    DocumentWindow *w = activeWindow();
    if (!w) return;
    // The selection is the name proposed for a new bookmark.
    frmWordBookmarks::showFor(w->TXTextControl1, w->TXTextControl1->selText(), this);
  };
  h[QStringLiteral("mnuInsert_TXHyperlink")] = [this] {
    DocumentWindow *w = activeWindow();
    if (!w) return;
    frmTXHyperlink::showModal(w->TXTextControl1, this);
    FocusActiveText();
  };
  // The bookmarks window works on its own text while that stays active.
  connect(mdiArea, &QMdiArea::subWindowActivated, this, [this] {
    frmWordBookmarks *marks = frmWordBookmarks::current();
    DocumentWindow *w = activeWindow();
    if (marks && w && marks->document() != w->TXTextControl1) marks->close();
  });
}

}  // namespace vh::scribe
