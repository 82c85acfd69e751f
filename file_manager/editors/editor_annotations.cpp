#include "file_manager/editors/editor_annotations.h"

#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QTextEdit>
#include <memory>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "file_manager/editors/comment_manager.h"
#include "file_manager/editors/footnote_window.h"

namespace vh::shelver {
namespace {

// The look of new fields (settings lines): font name, size and position,
// and the colours of each kind.
void bindNewFieldLook() {
  Host &host = Host::current();
  const std::pair<const char *, int> lines[] = {
      {"LinkFontName", 295},        {"LinkFontSize", 296},         {"LinkBaseline", 297},
      {"HyperlinkForeColour", 633}, {"TextFieldForeColour", 634},  {"HyperlinkBackColour", 637},
      {"TextFieldBackColour", 638}};
  for (const auto &[role, line] : lines)
    if (!host.hasSetting(QLatin1String(role))) host.bindSetting(QLatin1String(role), line);
  host.setValue(QStringLiteral("NewFieldLook"), 1);
}

// The editor's field clicks: a press with Ctrl as the only modifier edits
// the field pressed on (either kind); the shared handling would open a
// link's contents window for it instead, so the press and its release
// stop here.
class CtrlPressEditsField : public QObject {
 public:
  CtrlPressEditsField(frm_RTF_HTM &w) : QObject(&w), w_(&w) {}

 protected:
  bool eventFilter(QObject *, QEvent *event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
      return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseButtonRelease) {
      const bool mine = eatRelease_;
      eatRelease_ = false;
      return mine;
    }
    eatRelease_ = false;
    if (mouse->modifiers() != Qt::ControlModifier) return false;
    TextControl &t = *w_->ThisTextCtrl;
    QTextEdit *e = t.editor();
    QTextCursor at = e->cursorForPosition(mouse->position().toPoint());
    e->setTextCursor(at);
    // Pressed on a field's first character, the caret stands before it.
    if (t.fieldAtInputPos() == 0 && !at.atEnd()) {
      at.movePosition(QTextCursor::NextCharacter);
      if (t.fieldAtInputPos() == 0) at.movePosition(QTextCursor::PreviousCharacter);
      e->setTextCursor(at);
    }
    eatRelease_ = true;
    QMetaObject::invokeMethod(w_, [w = w_] { w->EditThisField(); }, Qt::QueuedConnection);
    return true;
  }

 private:
  frm_RTF_HTM *w_;
  bool eatRelease_ = false;
};

}  // namespace

bool InsertNewComment(frm_RTF_HTM &w, const QString &text) {
  TextControl &t = *w.ThisTextCtrl;
  if (t.selLength() == 0) {
    msgBox(QStringLiteral("Select text before inserting a comment."), mb::OkOnly | mb::Information);
    return false;
  }
  const QString author = qEnvironmentVariable("USER");
  if (!t.commentInsert(text, author, author.left(2).toUpper(), QDateTime::currentDateTime())) {
    msgBox(QStringLiteral("Comment insert failed."), mb::OkOnly | mb::Exclamation);
    return false;
  }
  w.TextAltered = true;
  return true;
}

void InsertCommentCommand(frm_RTF_HTM &w) {
  TextControl &t = *w.ThisTextCtrl;
  QString text;
  const int result = frmCommentManage::showModal(&t, QString(), &w, &text);
  t.editor()->setFocus();
  if (result != 1) return;
  QApplication::processEvents();
  // The box's text goes into the comment directly; the copy on the
  // clipboard stays for the user's own use.
  InsertNewComment(w, text);
}

void installEditorAnnotations(frm_RTF_HTM &w) {
  bindNewFieldLook();
  currentCommentNumber() = -1;
  TextControl *t = w.ThisTextCtrl;
  auto opening = std::make_shared<bool>(false);
  QObject::connect(t, &TextControl::CommentEntered, &w, [t, &w, opening](int number) {
    if (t->selLength() != 0 || *opening || !w.isVisible()) return;
    currentCommentNumber() = number;
    *opening = true;
    // The window opens once the caret's move is done.
    QMetaObject::invokeMethod(
        &w,
        [t, &w, opening] {
          const int n = currentCommentNumber();
          if (n > 0 && t->selLength() == 0) frmCommentManage::showModal(t, t->commentText(n), &w);
          *opening = false;
        },
        Qt::QueuedConnection);
  });
  QObject::connect(t, &TextControl::CommentLeft, &w, [] { currentCommentNumber() = 0; });
  // A click on a link field shows its label and link; the window opens once
  // the click is done.
  QObject::connect(t, &TextControl::FieldClicked, &w, [t, &w](int id) {
    QMetaObject::invokeMethod(
        &w,
        [t, &w, id] {
          if (w.isVisible() && openFieldLink(*t, id)) t->editor()->setFocus();
        },
        Qt::QueuedConnection);
  });
  // The shared window's field events, which this form's own menus leave
  // out: the tip naming the field entered, the double click on a text field.
  installFieldTips(*t, &w, true);
  installFieldDoubleClicks(*t, &w, [&w] { w.EditThisField(); });
  t->editor()->viewport()->installEventFilter(new CtrlPressEditsField(w));
}

void InsertFootnoteCommand(frm_RTF_HTM &w) {
  TextControl &t = *w.ThisTextCtrl;
  if (t.textLength() == 0) {
    msgBox(QStringLiteral("No contents in text."), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (t.viewMode() != TextControl::PageView) w.ToggleViewMode();
  const FootnoteRequest request = frmFootnoteManage::showModal(&t, w.windowTitle(), &w);
  t.editor()->setFocus();
  if (request.action == 1) {
    // The box's own text goes into the footnote; an empty box gives none,
    // and the user's clipboard is never used to carry it.
    if (!request.rtf.isEmpty() && t.footnoteInsert(request.rtf)) w.TextAltered = true;
  } else if (request.action == 2 && t.footnoteGoto(request.number)) {
    w.MovePosToFirstLine(t.selStart());
  }
  t.editor()->setFocus();
}

}  // namespace vh::shelver
