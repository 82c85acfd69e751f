// The document window's answers to the mouse in its text: the context
// menus of the right button (one for a selection, one without), the
// table parameters from a click in a table, Ctrl+click's topical notes,
// and the close of the quick-undelete run that any other click makes.

#include <QCursor>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/link_helpers.h"
#include "common/core/quick_undelete.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/document_context_menus.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/annotations/comment_file.h"
#include "word_processor/annotations/comment_file_window.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/structure/structure_window.h"

namespace vh::scribe {

namespace {

inline constexpr int kWordListForRightClickLine = 254;

// Alt+click: the comment file opens at the entry of the numbered marker
// at the caret (with no marker there, for browsing in the same form).
void openCommentFileEntry(DocumentWindow &w) {
  TextControl *t = w.TXTextControl1;
  if (frmCommentFile::loaded()) {
    msgBox(QStringLiteral("Close comment file window before adding a new comment."), mb::OkOnly | mb::Exclamation);
    t->setFocus();
    return;
  }
  const QString text = t->text();
  const CommentMarkerChars chars = commentMarkerChars();
  CommentFileRequest request;
  request.mode = 1;
  request.markerNumber = markerNumberAt(text, t->selStart(), chars);
  if (!request.markerNumber.isEmpty()) {
    const qsizetype begin = text.lastIndexOf(chars.begin, std::min(t->selStart(), int(text.size()) - 1));
    const qsizetype end = text.indexOf(chars.end, begin + 1);
    if (begin >= 0 && end > begin) request.context = markerContext(text, int(end) + 1);
  }
  commentFileRequest() = request;
  frmCommentFile::showFor(request, w.window());
  commentFileRequest() = CommentFileRequest();
  if (t->isVisible()) t->setFocus();
}

}  // namespace

QMenu *DocumentWindow::contextMenu(bool forSelection) {
  QMenu *&menu = forSelection ? selectionMenu_ : generalMenu_;
  if (menu) return menu;
  // The two menus of frmOptions: a code is carried out here, a named
  // command runs as the document's or the main window's.
  menu = frmOptions::buildMenu(
      forSelection, this,
      [this, forSelection](int code) {
        Host::current().setValue(QStringLiteral("ContextMenuChoice"), 0);
        forSelection ? RunSelectionMenuCode(code) : RunGeneralMenuCode(code);
      },
      [this](const QString &command) { RunContextMenuCommand(command); });
  return menu;
}

void DocumentWindow::RunSelectionMenuCode(int code) {
  static const QHash<int, const char *> commands = {
      {1, "ToggleItalic"},         {2, "ToggleBold"},           {3, "ToggleUnderline"},
      {4, "ClearCharacterFormatting"}, {5, "ApplyCustomFont"},  {6, "ApplyDefaultFont"},
      {7, "ShowQuickNameSize"},    {8, "ShowForceFont"},        {9, "mnuFormat_ForeBackColours_Clack"},
      {10, "NoForeBackColours"},   {11, "mnuEdit_Copy_Clack"},  {12, "mnuEdit_Cut_Clack"},
      {13, "mnuEdit_ViewAndPaste_Clack"}, {14, "mnuEdit_Align_Clack"}, {15, "mnuEdit_Indent_Clack"},
      {16, "mnuFormat_Paragraph_Clack"}, {17, "ShowPageSetup"},  {18, "mnuInsert_WordList_Clack"},
      {19, "mnuView_InsertField_Clack"}};
  if (const char *name = commands.value(code)) runKeyCommand(QLatin1String(name));
}

void DocumentWindow::RunGeneralMenuCode(int code) {
  static const QHash<int, const char *> commands = {
      {1, "DoStringFind"},         {2, "mnuEdit_Locate_Clack"},    {3, "mnuEdit_ExtendedSearch_Clack"},
      {4, "mnuEdit_ExtendedReplace_Clack"}, {5, "mnuInsert_WordList_Clack"},
      {7, "mnuMisc_DirList_Clack"}, {8, "RunBrowser"},             {9, "mnuFootnotes_Clack"},
      {12, "cmdBrowseComments"},   {55, "UpdateToC"},              {56, "DeleteToC"},
      {61, "AcceptRejectChange"},  {62, "ReviewTrackedChanges"}};
  // "Make structure tree" is the tree itself, not the structure chooser
  // that Ctrl+F7 may put before it.
  if (code == 6) frmDocStruct::showForActiveText(window());
  else if (const char *name = commands.value(code)) runKeyCommand(QLatin1String(name));
}

void DocumentWindow::MouseDown(int button, int shift) {
  TextControl *t = TXTextControl1;
  // A plain left click places the caret (and lets a link through).
  if (button == 1 && shift == 0) return;
  // Any other press ends a run of deletions, in a field too, so the next
  // Delete or Backspace starts a line of its own.
  CloseUndeleteEntry();
  if (t->fieldAtInputPos() != 0) return;
  if (shift == 3) return;
  if (shift == 4) {
    // Once the click has placed the caret: the entry of the marker there.
    QTimer::singleShot(0, this, [this] { openCommentFileEntry(*this); });
    return;
  }
  if (button == 2) {
    if (G().settings.number(kWordListForRightClickLine) == 1) {
      runKeyCommand(QStringLiteral("mnuInsert_WordList_Clack"));
    } else if (t->tableAtInputPos() != 0 || t->tableFromSelection() != 0) {
      run(QStringLiteral("mnuFormat_TablePosition_Clack"));
    } else if (shift != 2) {
      if (t->selLength() > 0)
        contextMenu(true)->popup(QCursor::pos());
      else if (annotationValues().CurrentCommentNumber != 0)
        runKeyCommand(QStringLiteral("cmdBrowseComments"));
      else
        contextMenu(false)->popup(QCursor::pos());
    }
    return;
  }
  if (button == 1 && shift == 2) {
    ShowTopicalNotes(0);
    FocusActiveText();
  }
}

void DocumentWindow::FieldClick(int id) {
  TextControl *t = TXTextControl1;
  t->setFieldCurrent(id);
  const QString data = t->fieldData();
  // A link to a named target (type 2, as the table of contents makes its
  // entries) or a text field naming a table-of-contents target.
  if (t->fieldType() == 2 || (t->fieldType() == 0 && data.startsWith(QLatin1String("ToC_")))) {
    GotoTargetNamed(data);
    return;
  }
  if (t->fieldType() == 1) {
    OpenHyperlinkField(id);
    return;
  }
  if (t->fieldType() != 0) return;
  const bool anchor = data.contains(QLatin1String("AX-")), target = data.contains(QLatin1String("TX-"));
  if (anchor || target) {
    // The other end of the pair: "TX-..." for "AX-..." and back.
    const QString other = QLatin1String(anchor ? "T" : "A") + data.mid(1);
    for (int f = t->fieldNext(0); f != 0; f = t->fieldNext(f)) {
      t->setFieldCurrent(f);
      if (f == id || t->fieldData() != other) continue;
      t->setSelStart(t->fieldStart() - 1);
      t->setSelLength(t->fieldEnd() - t->fieldStart() + 1);
      ScrollToCharPosition(t, t->selStart(), 0);
      return;
    }
    return;
  }
  t->editor()->setToolTip(QString());
  if (!run(QStringLiteral("EditThisField"))) ShowOptionUnavailable();
}

void DocumentWindow::OpenHyperlinkField(int id) {
  TextControl *t = TXTextControl1;
  t->setFieldCurrent(id);
  const QString link = trimmedLink(t->fieldTypeData());
  Host &host = Host::current();
  // Texts open in the program's own text window; every other link in the
  // contents window, which follows it only on the user's command.
  if (linkLoadsAsFile(link) && !isWebLink(link)) {
    const QString file = linkLocalPath(link);
    // A link only shows its target: one that is not there is said, and no
    // empty window under its name offers to make it.
    if (!QFileInfo::exists(file)) {
      ShowCannotLocate(file, CannotLocateForm::Brief);
      return;
    }
    host.setValue(QStringLiteral("TextWindowMode"), 0);
    host.setValue(QStringLiteral("TextWindowFile"), file);
    host.showTextWindow();
    return;
  }
  host.setValue(QStringLiteral("FieldEditText"), t->fieldText());
  host.setValue(QStringLiteral("FieldContentsText"), link);
  host.setValue(QStringLiteral("LinkHandedIn"), 0);
  host.setValue(QStringLiteral("FieldCurrentId"), id);
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(t));
  host.setValue(QStringLiteral("FieldContentsToggle"), 1);
  const bool changedBefore = t->dataChanged();
  t->setDataChanged(false);
  frmShowFieldContents::showForHost(window());
  // The field written back: the document is altered.
  if (t->dataChanged()) markTextAltered();
  else t->setDataChanged(changedBefore);
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant());
  host.setValue(QStringLiteral("FieldCurrentId"), 0);
  host.setValue(QStringLiteral("FieldContentsToggle"), 0);
}

bool DocumentWindow::GotoTargetNamed(const QString &name) {
  TextControl *t = TXTextControl1;
  const int target = name.isEmpty() ? 0 : t->targetFind(name);
  if (!target) return false;
  if (t->viewMode() != TextControl::PageView) ToggleViewMode();
  t->targetGoto(target);
  t->setFocus();
  ScrollToCharPosition(t, t->selStart(), 0);
  return true;
}

void DocumentWindow::FieldTooltip(int id) {
  TextControl *t = TXTextControl1;
  t->setFieldCurrent(t->fieldAtInputPos());
  const int saved = t->fieldCurrent();
  t->setFieldCurrent(id);
  QString shown = t->fieldData().isEmpty() ? t->fieldText() : t->fieldData();
  shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  t->editor()->setToolTip(QStringLiteral("Field No. ") + QString::number(id) + QStringLiteral(": ") + shown);
  t->setFieldCurrent(saved);
}

}  // namespace vh::scribe
