// The document window's commands that open the annotation windows: the
// anchors window, the footnote manager and the comments window, with what
// each does with the window's result.

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/annotations/anchors_window.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/annotations/comments_window.h"
#include "word_processor/annotations/footnote_manager.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/scribe_main_window.h"

namespace vh::scribe {

void ScribeMainWindow::addAnnotationHandlers() {
  QHash<QString, std::function<void()>> &h = mainHandlers_;
  {
    h[QStringLiteral("mnuView_AnchorTarget")] = [this] {
      DocumentWindow *w = activeWindow();
      if (!w) return;
      TextControl *text = w->TXTextControl1;
      if (text->fieldAtInputPos()) {
        WarnCursorInField();
        return;
      }
      annotationValues().CurrentSection = std::max(text->sectionAtInputPos(), 1);
      frmAnchorTargot::showModal(text, this);
      FocusActiveText();
    };
    h[QStringLiteral("cmdBrowseComments")] = [this] {
      if (DocumentWindow *w = activeWindow()) frmCommentInline::showFor(w->TXTextControl1, this);
    };
    // A comments window belongs to the text it was opened on.
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this] {
      annotationValues().CurrentCommentNumber = 0;
      frmCommentInline *comments = frmCommentInline::current();
      DocumentWindow *w = activeWindow();
      // Commented ranges always highlighted, or only the one at the caret.
      if (w) w->TXTextControl1->setCommentHighlightMode(G().settings.number(line::HideCommentColouring) == 1 ? 3 : 1);
      if (comments && w && comments->document() != w->TXTextControl1) comments->close();
    });
  }
  {
    h[QStringLiteral("mnuFootnotes")] = [this] {
      DocumentWindow *w = activeWindow();
      if (!w) return;
      TextControl *text = w->TXTextControl1;
      if (text->textLength() == 0) {
        msgBox(QStringLiteral("No contents in text."), mb::OkOnly | mb::Exclamation);
        FocusActiveText();
        return;
      }
      if (text->viewMode() != TextControl::PageView) w->ToggleViewMode();
      frmFootnoteManage::showModal(text, this);
      AnnotationValues &v = annotationValues();
      if (v.FootnoteAction == 1) {
        if (text->footnoteInsert(v.NewFootnoteRtf)) MarkActiveTextAltered();
      } else if (v.FootnoteAction == 2 && text->footnoteGoto(v.FootnoteNumber)) {
        text->setFocus();
        ScrollToCharPosition(text, text->selStart(), 0);
      }
      v.FootnoteAction = 0;
      v.NewFootnoteRtf.clear();
      FocusActiveText();
    };
  }
}

}  // namespace vh::scribe
