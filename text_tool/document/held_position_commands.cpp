// The text's hold-position and auto-find commands, which put places into
// the held-positions window.

#include <QApplication>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/held_positions_window.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/document/find_window.h"
#include "text_tool/document/small_settings_windows.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {

QString withBlanks(QString s, QChar instead) {
  for (QChar &c : s)
    if (c == u'\t' || c == u'\n' || c == u'\r') c = instead;
  return s;
}

// The held-positions window stands open beside the text, which has the
// focus again (with its window in front), so its selection shows.
void focusTextBesideHeldPositions(TextControl *box) {
  box->window()->activateWindow();
  box->setFocus();
}

}  // namespace

void mdiDocForm::ShowHeldPositions() {
  HeldPositionsOptions options;
  Workbench *wb = &wb_;
  options.target = [wb]() -> TextControl * {
    DocumentWindow *w = wb->activeDocument();
    return w ? w->rtfRichTextBox1 : nullptr;
  };
  frmHoldPosition::showBeside(std::move(options), &wb_.main());
}

void mdiDocForm::mnuView_HoldPosition_Clack() {
  TextControl *box = rtfRichTextBox1;
  const QString text = box->text();
  int p = box->selStart();
  const int line = box->lineFromChar(p);
  const QString before = text.mid(std::max(0, p - 80), std::min(p, 80));
  QString prefix = QStringLiteral("...");
  if (!before.isEmpty()) {
    // Back to the start of the caret's line when it lies within 79
    // characters, else the place stays and the row says it is cut.
    int i = p - 1, steps = 0;
    while (i >= 0 && steps < 79 && text[i] != u'\r' && text[i] != u'\n') --i, ++steps;
    if (i < 0 || text[i] == u'\r' || text[i] == u'\n') {
      prefix.clear();
      p = i + 1;
    }
  } else {
    prefix.clear();
  }
  box->setSelStart(p);
  box->setSelLength(80);
  const QString raw = box->selText();
  vh::HeldPosition entry;
  entry.offset = p;
  entry.raw = raw;
  entry.rowText = QStringLiteral("Line ") + QString::number(line) + QStringLiteral(":  ") + prefix +
                  withBlanks(raw.left(80), u' ') + QStringLiteral("...");
  heldPositions().pending = entry;
  ShowHeldPositions();
  QApplication::processEvents();
  focusTextBesideHeldPositions(box);
}

void mdiDocForm::HoldThisAutoFindInstance(bool refresh) {
  TextControl *box = rtfRichTextBox1;
  if (box->selLength() <= 0) return;
  const QString text = box->text();
  const int start = box->selStart(), length = box->selLength();
  const QString left =
      start >= 33 ? QStringLiteral("...") + withBlanks(text.mid(start - 33, 33), u'.') + u'[' : QString();
  const QString right = u']' + withBlanks(text.mid(start + length, 32), u'.') + QStringLiteral("...");
  vh::HeldPosition entry;
  entry.offset = start;
  // A find over a line end shows it as blanks in its one row.
  entry.rowText = left + withBlanks(text.mid(start, length), u' ') + right;
  // The place is found again by the text found there.
  entry.raw = text.mid(start, length);
  frmHoldPosition *w = refresh ? frmHoldPosition::current() : nullptr;
  if (w) w->KeepHeldList();
  if (addHeldPosition(heldPositions(), entry) && w) w->Reload();
}

void mdiDocForm::mnuEdit_AutoFind_Clack() { AutoFind(false); }

void mdiDocForm::AutoFind(bool nextMode) {
  TextControl *box = rtfRichTextBox1;
  WorkbenchSettings &s = wb_.settings;
  if (!nextMode) {
    if (frmAutoFindText::showModal(wb_, box->selText(), &wb_.main()) == 0) return focusText();
    if (s.number(line::AutoFindUsesSelection) == 1) HoldThisAutoFindInstance();
  }
  // The codes of "Special &characters" stand for their characters.
  const QString what = ExpandCaretCodes(s.text(line::AutoFindText));
  if (what.isEmpty()) return focusText();
  const bool all = s.number(line::AutoFindCollects) == 1;
  const int keptStart = box->selStart(), keptLength = box->selLength();
  int from = keptStart + keptLength;
  // Collecting every find, the open window's rows are taken first and the
  // window is refreshed once at the end, not at every find.
  frmHoldPosition *open = all ? frmHoldPosition::current() : nullptr;
  if (open) open->KeepHeldList();
  bool found = false, restarted = false;
  for (;;) {
    const int at = int(box->text().indexOf(what, from, Qt::CaseSensitive));
    if (at >= 0) {
      box->setSelStart(at);
      box->setSelLength(int(what.size()));
      HoldThisAutoFindInstance(!all);
      found = true;
      if (!all) break;
      from = at + int(what.size());
      continue;
    }
    if (!found) ShowNoFurtherFind(s.text(line::AutoFindText));
    if (all) {
      // The finds are in the list; the text is left where the search began.
      box->setSelStart(keptStart);
      box->setSelLength(keptLength);
      break;
    }
    if (restarted || msgBox(QStringLiteral("Try search from the beginning of the text?"), mb::YesNo | mb::Question) != mb::Yes)
      break;
    restarted = true;
    from = 0;
    box->setSelStart(0);
  }
  if (open && frmHoldPosition::current() == open) open->Reload();
  if (found && all) ShowHeldPositions();
  focusTextBesideHeldPositions(box);
}

}  // namespace vh::workbench
