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

void ScribeMainWindow::addAnnotationCommands(QMenu *menu, const QString &menuName) {
  auto na = [] { return [] { ShowOptionUnavailable(); }; };
  if (menuName == QLatin1String("View")) {
    addCommand(menu, "mnuView_AnchorTarget", QStringLiteral("&Anchors and targets"), QString(), [this] {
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
    });
    addCommand(menu, "cmdBrowseComments", QStringLiteral("Browse &Word comments    ( Alt-Shift-C )"),
               QStringLiteral("Alt+Shift+C"), [this] {
                 if (DocumentWindow *w = activeWindow()) frmCommentInline::showFor(w->TXTextControl1, this);
               });
    addCommand(menu, "mnuView_CommentFile", QStringLiteral("Manage c&omments    ( Ctrl-Alt-C )"), QStringLiteral("Ctrl+Alt+C"), na());
    addCommand(menu, "mnuView_ListAllFields", QStringLiteral("&List all fields"), QString(), na());
    addCommand(menu, "mnuView_CollectComments", QStringLiteral("Marker &points"), QString(), na());
    addCommand(menu, "mnuView_TrackChanges", QStringLiteral("&Track changes"), QString(), na());
    addCommand(menu, "mnuView_Bookmarks", QStringLiteral("&Bookmarks"), QString(), na());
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
  if (menuName == QLatin1String("Insert")) {
    addCommand(menu, "mnuFootnotes", QStringLiteral("&Footnotes"), QString(), [this] {
      DocumentWindow *w = activeWindow();
      if (!w) return;
      TextControl *text = w->TXTextControl1;
      if (text->textLength() == 0) {
        msgBox(QStringLiteral("No contents in text."), mb::OkOnly | mb::Exclamation);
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
    });
    addCommand(menu, "mnuView_InsertField", QStringLiteral("&Field ..."), QString(), na());
    addCommand(menu, "mnuInsert_ImagesObjects", QStringLiteral("&Images and objects"), QString(), na());
    addCommand(menu, "mnuEdit_FormFields", QStringLiteral("F&orm fields"), QString(), na());
  }
}

}  // namespace vh::scribe
