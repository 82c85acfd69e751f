// The document window's small commands that the main window's menus reach
// by name: editing through the text box's own calls, positions and jumps,
// the date stamp, and the arrangement and zoom of the windows.

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>

#include "common/core/date_stamp_window.h"
#include "common/core/host.h"
#include "common/core/mdi_helpers.h"
#include "common/core/mini_texts.h"
#include "common/core/quick_undelete.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/document/positions.h"
#include "text_tool/frame/main_window.h"

namespace vh::workbench {

namespace {
// The found place comes into view a few lines above the window's end.
void showCaret(TextControl *box) {
  if (QTextEdit *e = box->editor()) e->ensureCursorVisible();
}
}  // namespace

void mdiDocForm::focusText() { rtfRichTextBox1->setFocus(); }

// --- Editing ------------------------------------------------------------------

void mdiDocForm::MenuEdit_Copy_Clack() {
  rtfRichTextBox1->copy();
  focusText();
}

void mdiDocForm::MenuEdit_Cut_Clack() {
  rtfRichTextBox1->cut();
  focusText();
}

void mdiDocForm::MenuEdit_Paste_Clack() {
  rtfRichTextBox1->paste();
  focusText();
}

void mdiDocForm::MenuEdit_Delete_Clack() {
  TextControl *box = rtfRichTextBox1;
  if (box->selLength() > 0) {
    if (wb_.TrackChanges) {
      // A tracked deletion stays in the text, struck through in the
      // deletion colour.
      box->setFontStrikethru(1);
      box->setForeColor(long(wb_.settings.number(line::DeletionColour)));
      wb_.MarkTextAltered(this);
    } else {
      box->setSelText(QString());
    }
  }
  focusText();
}

void mdiDocForm::MenuEdit_SelectAll_Clack() {
  rtfRichTextBox1->selectAll();
  focusText();
}

void mdiDocForm::mnuEdit_Undo_Clack() {
  rtfRichTextBox1->undo();
  focusText();
}

void mdiDocForm::mnuEdit_Redo_Clack() {
  rtfRichTextBox1->redo();
  focusText();
}

void mdiDocForm::mnuQuickUndelete_Clack() {
  frmQuickUndelete::showModal({}, &wb_.main());
  focusText();
}

void mdiDocForm::mnuView_MiniTextFiles_Clack() {
  frmFormattedStrings::showModal(QStringLiteral("VH_Workbench"), &wb_.main());
  focusText();
}

void mdiDocForm::mnuFormat_InsDate_Clack() {
  Host &h = Host::current();
  h.DialogResult = 0;
  frmDateType::showModal(&wb_.main());
  if (h.DialogResult == 1) {
    rtfRichTextBox1->setSelText(h.value(QStringLiteral("DateStampText")).toString());
    wb_.MarkTextAltered(this);
  }
  h.DialogResult = 0;
  focusText();
}

void mdiDocForm::MenuTools_Calendar_Clack() { mnuFormat_InsDate_Clack(); }

// --- Positions and jumps -------------------------------------------------------------

void mdiDocForm::mnuView_PositionInfo_Clack() {
  TextControl *box = rtfRichTextBox1;
  PositionFacts facts;
  facts.line = box->lineFromChar(box->selStart());
  facts.lastLine = box->lineFromChar(std::max(0, box->textLength() - 1));
  facts.pageLength = int(wb_.settings.number(line::PageLength));
  facts.offset = box->selStart();
  facts.length = box->textLength();
  msgBox(positionReportText(facts), mb::OkOnly | mb::Information, positionReportTitle(facts.pageLength));
  focusText();
}

void mdiDocForm::mnuView_GotoLine_Clack() {
  const QString text = rtfRichTextBox1->text();
  const int total = lineCountOf(text);
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Enter line no. (total: ") + QString::number(total) + QStringLiteral(")."),
               QString(), LastLineEntry, &wb_.main());
  if (answer) {
    LastLineEntry = *answer;
    bool ok = false;
    const int n = answer->trimmed().toInt(&ok);
    const int at = ok ? endOfLine(text, n) : -1;
    if (at >= 0) {
      rtfRichTextBox1->setSelStart(at);
      showCaret(rtfRichTextBox1);
    }
  }
  ShowCaretLine();
  focusText();
}

void mdiDocForm::mnuView_FindToC_Clack() {
  focusText();
  const QString marker = wb_.settings.text(line::TocMarker);
  if (marker.isEmpty()) return;
  const qsizetype at = rtfRichTextBox1->text().indexOf(marker, rtfRichTextBox1->selStart() + 1);
  if (at < 0) return;
  rtfRichTextBox1->setSelStart(int(at + marker.size()));
  showCaret(rtfRichTextBox1);
}

void mdiDocForm::BlitzFind(int direction) {
  focusText();
  TextControl *box = rtfRichTextBox1;
  const int at = nextInstance(box->text(), wb_.settings.text(line::QuickFindText), box->selStart(), box->selLength(),
                              direction == 1);
  BlitzFindPos = at + 1;
  if (at < 0) return;
  box->setSelStart(at);
  box->setSelLength(int(wb_.settings.text(line::QuickFindText).size()));
  showCaret(box);
}

void mdiDocForm::BlitzFind_Clack() { BlitzFind(1); }

// --- Windows and zoom -------------------------------------------------------------

void mdiDocForm::arrangeWindows(int arrangement) {
  QMdiArea *area = wb_.main().mdiArea;
  if (arrangement == 0) area->cascadeSubWindows();
  else tileSubWindows(area, arrangement == 1 ? Qt::Vertical : Qt::Horizontal);
  wb_.settings.set(line::WindowArrangement, arrangement);
}

void mdiDocForm::MenuWindow_Cascade_Clack() { arrangeWindows(0); }
void mdiDocForm::MenuWindow_TileHorizontal_Clack() { arrangeWindows(1); }
void mdiDocForm::MenuWindow_TileVertical_Clack() { arrangeWindows(2); }
void mdiDocForm::MenuWindow_NextWindow_Clack() { wb_.main().mdiArea->activateNextSubWindow(); }
void mdiDocForm::MenuWindow_PrevWindow_Clack() { wb_.main().mdiArea->activatePreviousSubWindow(); }

void mdiDocForm::zoomBy(int step) {
  // The selection's font size, a point at a time, from 6 to 72 points.
  const int size = int(rtfRichTextBox1->fontSize() + 0.5);
  if (size <= 0 || (step > 0 && size >= 72) || (step < 0 && size <= 6)) return;
  rtfRichTextBox1->setFontSize(size + step);
  wb_.MarkTextAltered(this);
}

void mdiDocForm::mnuZoomIn_Clack() { zoomBy(1); }
void mdiDocForm::mnuZoomOut_Clack() { zoomBy(-1); }

}  // namespace vh::workbench
