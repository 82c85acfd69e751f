#include "word_processor/core/running_header_view.h"

#include <QFontMetricsF>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "common/platform/documents/rtf_formats.h"
#include "common/platform/widgets/text_control.h"

namespace vh::scribe {

bool isRunningHeaderFormat(const QTextCharFormat &format) {
  return format.hasProperty(rtf::kNoteKindProperty) && rtf::headerFooterPart(format.intProperty(rtf::kNoteKindProperty)) != 0;
}

namespace {

// Draws the runs of a header or footer with no width and no ink; the text
// itself keeps them as they are (the look is the layout's only).
class RunningHeaderShade : public QSyntaxHighlighter {
 public:
  using QSyntaxHighlighter::QSyntaxHighlighter;

 protected:
  void highlightBlock(const QString &) override {
    const QTextBlock block = currentBlock();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!isRunningHeaderFormat(f.charFormat())) continue;
      QTextCharFormat none;
      QFont tiny = f.charFormat().font();
      tiny.setPixelSize(1);
      // Even a font of one pixel advances; spaced back by its mean advance
      // the run takes no room.
      tiny.setLetterSpacing(QFont::AbsoluteSpacing, -QFontMetricsF(tiny).horizontalAdvance(f.text()) / f.length());
      none.setFont(tiny, QTextCharFormat::FontPropertiesAll);
      none.setForeground(Qt::transparent);
      none.setBackground(Qt::transparent);
      setFormat(f.position() - block.position(), f.length(), none);
    }
  }
};

// The end of the header run the position stands in or at the start of;
// -1 when it stands in none.
int headerRunEnd(const QTextBlock &block, int position) {
  int end = -1;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    const bool header = isRunningHeaderFormat(f.charFormat());
    if (end >= 0) {
      if (!header) break;
      end = f.position() + f.length();
      continue;
    }
    if (header && position >= f.position() && position < f.position() + f.length()) end = f.position() + f.length();
  }
  return end;
}

// The caret never stands inside a header; right after one, typing takes
// the body's look, not the header's.
void guardCaret(QTextEdit *editor) {
  QTextCursor c = editor->textCursor();
  if (c.hasSelection()) return;
  if (const int end = headerRunEnd(c.block(), c.position()); end > c.position()) {
    c.setPosition(end);
    editor->setTextCursor(c);
    return;
  }
  const int position = c.position();
  const QTextBlock block = c.block();
  if (position == block.position()) return;
  QTextCursor before(editor->document());
  before.setPosition(position);
  // The character before the caret decides what typing looks like.
  if (!isRunningHeaderFormat(before.charFormat())) return;
  QTextCharFormat body = before.charFormat();
  if (position + 1 < block.position() + block.length()) {
    QTextCursor next(editor->document());
    next.setPosition(position + 1);
    if (!isRunningHeaderFormat(next.charFormat())) body = next.charFormat();
  }
  for (int p : {rtf::kNoteKindProperty, rtf::kNoteSerialProperty, rtf::kFieldIdProperty, rtf::kFieldTypeProperty,
                rtf::kFieldDataProperty})
    body.clearProperty(p);
  editor->setCurrentCharFormat(body);
}

}  // namespace

void keepRunningHeadersOutOfText(TextControl &text) {
  QTextDocument *document = text.document();
  if (!document->findChild<RunningHeaderShade *>(QString(), Qt::FindDirectChildrenOnly))
    (new RunningHeaderShade(document))->rehighlight();  // at once, not at the next turn of the event loop
  QTextEdit *editor = text.editor();
  if (editor && !editor->property("vh.runningHeaderGuard").toBool()) {
    editor->setProperty("vh.runningHeaderGuard", true);
    QObject::connect(editor, &QTextEdit::cursorPositionChanged, editor, [editor] {
      if (editor->document()->findChild<RunningHeaderShade *>(QString(), Qt::FindDirectChildrenOnly)) guardCaret(editor);
    });
  }
  if (editor) guardCaret(editor);
}

}  // namespace vh::scribe
