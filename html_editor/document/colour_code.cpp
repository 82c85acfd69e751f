#include "html_editor/document/colour_code.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "common/platform/widgets/text_control.h"
#include "html_editor/frame/document_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright::ColorCode {

namespace {

void colourSource(DocumentWindowBase &window, const SourceColours &colours) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TextControl *box = window.rtfText;
  const bool changed = box->dataChanged();
  {
    // The pass rewrites the box; that is no change of the user's.
    const QSignalBlocker block(box);
    const ColouredText coloured = colourHtmlSource(rawText(*box->document()), colours.capitals);
    applyColouredTextJoined(*box->document(), coloured, colours.grey);
  }
  box->setDataChanged(changed);
  QApplication::restoreOverrideCursor();
}

SourceColours coloursOf(DocumentWindowBase &window, const Pagewright &g) {
  return SourceColours{capitalisesTags(window.Caption()), g.GreyColouring == 1};
}

}  // namespace

void RecolourDocument(DocumentWindowBase &window, Pagewright &g) {
  if (g.ViewMode != view::Source || g.settings.number(line::SyntaxColouringOn) == 0) return;
  TextControl *box = window.rtfText;
  const int caret = box->selStart();
  if (const std::optional<SourceColours> colours = ColoursAfterEdit(window, g)) colourSource(window, *colours);
  box->setSelStart(std::min(caret, box->textLength()));
}

std::optional<SourceColours> ColoursAfterEdit(DocumentWindowBase &window, Pagewright &g) {
  if (g.ViewMode != view::Source || g.settings.number(line::SyntaxColouringOn) == 0 ||
      g.settings.number(line::UseMarkupColouring) == 0)
    return std::nullopt;
  return coloursOf(window, g);
}

void InsertColouredHtml(DocumentWindowBase &window, Pagewright &g, const QString &text, int lineBreakFlag) {
  QTextEdit *editor = window.rtfText->editor();
  QTextCursor cursor = editor->textCursor();
  cursor.beginEditBlock();
  if (cursor.hasSelection()) cursor.removeSelectedText();
  if (lineBreakFlag == -1) cursor.insertBlock();
  QString piece = text;
  piece.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  piece.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (g.settings.number(line::SyntaxColouringOn) != 0) {
    insertColouredRuns(cursor, colourHtmlPiece(piece), false);
  } else {
    // Colouring is off: the piece goes in in the automatic colour.
    QTextCharFormat plain = cursor.charFormat();
    plain.clearForeground();
    cursor.insertText(piece, plain);
  }
  cursor.endEditBlock();
  editor->setTextCursor(cursor);
  // Typing goes on in the automatic colour.
  QTextCharFormat plain = editor->currentCharFormat();
  plain.clearForeground();
  editor->setCurrentCharFormat(plain);
}

}  // namespace vh::pagewright::ColorCode
