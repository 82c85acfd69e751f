#include "corpus/frame/field_windows.h"

#include <algorithm>

#include <QPointer>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFragment>

#include "common/core/host.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {

bool linkAt(const QTextEdit &text, const QPoint &point, QString &label, QString &address) {
  address = text.anchorAt(point);
  if (address.isEmpty()) return false;
  const QTextCursor at = text.cursorForPosition(point);
  // The neighbouring runs with the same address make up the label.
  const int position = at.position();
  bool holdsPoint = false;
  label.clear();
  for (auto it = at.block().begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    if (f.charFormat().isAnchor() && f.charFormat().anchorHref() == address) {
      label += f.text();
      if (f.position() <= position && position <= f.position() + f.length()) holdsPoint = true;
    } else {
      if (holdsPoint) break;
      label.clear();
    }
  }
  return true;
}

namespace {

// The link window for a link label and address.
void showLinkWindow(const QString &label, const QString &address) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("FieldEditText"), label);
  host.setValue(QStringLiteral("FieldContentsText"), address);
  host.setValue(QStringLiteral("LinkHandedIn"), 0);
  host.setValue(QStringLiteral("FieldEditorKind"), 1);
  // The program's link window follows links and writes nothing back.
  host.setValue(QStringLiteral("FieldCurrentId"), 0);
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant());
  host.showFieldContents();
}

// The link window for link field `field` of text; false when it is a text
// field.
bool showFieldLink(TextControl &text, int field) {
  text.setFieldCurrent(field);
  if (text.fieldType() == 0) return false;
  // The suite keeps a link in the field's type data; older texts of the
  // program kept it in the data.
  showLinkWindow(text.fieldText(), text.fieldTypeData().isEmpty() ? text.fieldData() : text.fieldTypeData());
  return true;
}

}  // namespace

int fieldUnderPoint(const QTextEdit &text, const QPoint &point) {
  // The click puts the caret at the nearest gap between characters: the
  // character hit is the one after that gap or the one before it, and only
  // where the point lies within that character's box.  Past a line's end,
  // below the last line or in the margin no character is hit, though the
  // caret then stands right after a field that ends the line.
  QTextDocument *document = text.document();
  const int gap = text.cursorForPosition(point).position();
  for (const int c : {gap, gap - 1}) {
    if (c < 0 || c + 1 >= document->characterCount()) continue;
    QTextCursor before(document), after(document);
    before.setPosition(c);
    after.setPosition(c + 1);
    if (before.block() != after.block()) continue;  // the paragraph's end
    const QRect from = text.cursorRect(before), to = text.cursorRect(after);
    if (from.top() != to.top()) continue;  // the line wraps there
    if (point.x() < std::min(from.left(), to.left()) || point.x() >= std::max(from.left(), to.left())) continue;
    if (point.y() < from.top() || point.y() > from.bottom()) continue;
    // A cursor's format is that of the character before it.
    if (const int id = after.charFormat().property(rtf::kFieldIdProperty).toInt()) return id;
  }
  return 0;
}

namespace {

// The link window for an address run at the point, else for the link field
// `fieldThere` finds; it is asked only when no address run is hit, as
// finding a field under the point lays the text out.
template <class FieldThere>
bool showLinkOrField(TextControl &text, const QPoint &point, FieldThere fieldThere) {
  QString label, address;
  if (linkAt(*text.editor(), point, label, address)) {
    showLinkWindow(label, address);
    return true;
  }
  const int field = fieldThere();
  return field != 0 && showFieldLink(text, field);
}

}  // namespace

bool showLinkAt(TextControl &text, const QPoint &point) {
  // A link field of the text's own under the caret.
  return showLinkOrField(text, point, [&text] { return text.fieldAtInputPos(); });
}

bool showLinkUnder(TextControl &text, const QPoint &point) {
  return showLinkOrField(text, point, [&] { return fieldUnderPoint(*text.editor(), point); });
}

void installLinkWindowWiring(CorpusMainWindow &window) {
  TextControl *pane = window.textPane();
  if (!pane) return;
  QPointer<CorpusMainWindow> guard(&window);
  QObject::connect(pane, &TextControl::MouseUp, &window, [guard, pane](int button, int, int x, int y) {
    if (!guard || button != Qt::LeftButton || pane->selLength() != 0) return;
    showLinkUnder(*pane, QPoint(twipsToPixels(x), twipsToPixels(y)));
  });
}

void showFieldList(TextControl &text) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(&text));
  host.setValue(QStringLiteral("FieldListFromNotePane"), 0);
  host.setValue(QStringLiteral("FieldListMode"), 0);
  if (!host.showSharedWindow(QStringLiteral("FieldList"))) host.showOptionUnavailable();
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant());
}

void installFieldListWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  CorpusCommands::shared().provide(QStringLiteral("ListFields"), [guard] {
    if (guard && guard->textPane()) showFieldList(*guard->textPane());
  });
}

}  // namespace vh::corpus
