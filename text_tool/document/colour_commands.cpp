// The text's colour commands: flipping between white on black and black on
// white, the background and text colours, red marking and its removal, and
// the colours of HTML source.

#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/document/html_colouring.h"
#include "text_tool/document/marking_windows.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench {

void mdiDocForm::ApplyDocumentBackground(long colour) {
  const QColor ground = colourFromValue(colour);
  QPalette palette = rtfRichTextBox1->editor()->palette();
  palette.setColor(QPalette::Base, ground);
  rtfRichTextBox1->editor()->setPalette(palette);
  QPalette own = this->palette();
  own.setColor(QPalette::Window, ground);
  setPalette(own);
  setAutoFillBackground(true);
}

void mdiDocForm::TextLoaded() {
  if (TextFormat == textformat::Rtf && wb_.settings.number(line::ConvertQuotesOnRtfLoad) == 1) {
    rtfRichTextBox1->setSelStart(0);
    PlainToSmartQuotes(true);
  }
  if (wb_.settings.number(line::ColoursFlipped) == 1) DoFlipColours();
}

void mdiDocForm::mnuView_FlipColours_Clack() {
  wb_.settings.set(line::ColoursFlipped, wb_.settings.number(line::ColoursFlipped) == 1 ? 0 : 1);
  DoFlipColours();
}

void mdiDocForm::DoFlipColours() {
  TextControl *box = rtfRichTextBox1;
  const int start = box->selStart(), length = box->selLength();
  const bool flipped = wb_.settings.number(line::ColoursFlipped) == 1;
  ApplyDocumentBackground(flipped ? 0 : kWhite);
  const long single = flipped ? kWhite : 0;
  if (box->textLength() == 0) {
    box->setForeColor(single);
  } else {
    const QString question = joinLines({QStringLiteral("Set all text to this single colour?"), QString(),
                                        flipped ? QStringLiteral("WHITE") : QStringLiteral("BLACK")});
    if (msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes) {
      box->selectAll();
      box->setForeColor(single);
      wb_.MarkTextAltered(this);
    }
  }
  box->setSelStart(start);
  box->setSelLength(length);
  box->setFocus();
}

void mdiDocForm::mnuFormat_BkColor_Clack() {
  // Black cannot be chosen: the dialog's 0 means nothing was.
  const long chosen = PickColour(&wb_.main(), true, long(wb_.settings.number(line::DocumentBackColour)));
  if (chosen > 0) {
    wb_.settings.set(line::DocumentBackColour, qint64(chosen));
    ApplyDocumentBackground(chosen);
  }
  rtfRichTextBox1->setFocus();
}

void mdiDocForm::mnuFormat_ForeColor_Clack() {
  const long chosen = PickColour(&wb_.main(), true, long(wb_.settings.number(line::HighlightColour)));
  if (chosen > 0) {
    wb_.settings.set(line::HighlightColour, qint64(chosen));
    rtfRichTextBox1->setForeColor(chosen);
    if (rtfRichTextBox1->selLength() > 0) wb_.MarkTextAltered(this);
  }
  rtfRichTextBox1->setFocus();
}

void mdiDocForm::mnuFormat_RedMarking_Clack() {
  TextControl *box = rtfRichTextBox1;
  WorkbenchSettings &s = wb_.settings;
  const int result = frmMarking::showModal(wb_, &wb_.main());
  if (result == -1) {
    box->setFontStrikethru(0);
    box->setForeColor(-1);  // the automatic window-text colour
    wb_.MarkTextAltered(this);
  } else if (result >= 1 && result <= 3) {
    if (wb_.MarkingStrikeThrough) box->setFontStrikethru(1);
    static constexpr int kColours[3] = {line::MarkingColour, line::FadingColour, line::NormalMarkingColour};
    box->setForeColor(long(s.number(kColours[result - 1])));
    if (result == 1 || result == 2) {
      const bool place = s.number(result == 1 ? line::UseMarkingSymbol : line::UseFadingSymbol) == 1;
      const QString symbol = s.text(result == 1 ? line::MarkingSymbol : line::FadingSymbol);
      if (place && !symbol.isEmpty()) {
        const int at = box->selStart();
        box->setSelStart(at);
        box->setSelText(symbol);
        wb_.MarkTextAltered(this);
      }
    } else {
      // Normal: the symbols in front of the range go again.
      const int at = box->selStart();
      for (const int symbolLine : {line::MarkingSymbol, line::FadingSymbol}) {
        const QString symbol = s.text(symbolLine);
        if (symbol.isEmpty() || box->text().mid(at, symbol.size()) != symbol) continue;
        box->setSelStart(at);
        box->setSelLength(int(symbol.size()));
        box->setSelText(QString());
      }
      box->setSelStart(at);
      wb_.MarkTextAltered(this);
    }
  }
  box->setFocus();
}

void mdiDocForm::mnuView_RemoveColouring_Clack() {
  TextControl *box = rtfRichTextBox1;
  const int at = box->selStart();
  box->hide();
  box->selectAll();
  box->setForeColor(0);
  box->setSelStart(at);
  box->show();
  box->setFocus();
}

void mdiDocForm::mnuView_HTMLHighlight_Clack() {
  TextControl *box = rtfRichTextBox1;
  const int at = box->selStart();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  colourHtmlDocument(*box->document());
  QApplication::restoreOverrideCursor();
  box->setSelStart(at);
  wb_.MarkTextAltered(this);
  wb_.FocusActiveText();
}

}  // namespace vh::workbench
