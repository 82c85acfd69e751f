#include "corpus/frame/field_windows.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFragment>

#include "common/core/host.h"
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

bool showLinkAt(TextControl &text, const QPoint &point) {
  QString label, address;
  int field = 0;
  if (!linkAt(*text.editor(), point, label, address)) {
    // A link field of the text's own under the caret.
    field = text.fieldAtInputPos();
    if (field == 0) return false;
    text.setFieldCurrent(field);
    if (text.fieldType() == 0) return false;
    label = text.fieldText();
    // The suite keeps a link in the field's type data; older texts of the
    // program kept it in the data.
    address = text.fieldTypeData().isEmpty() ? text.fieldData() : text.fieldTypeData();
  }
  Host &host = Host::current();
  host.setValue(QStringLiteral("FieldEditText"), label);
  host.setValue(QStringLiteral("FieldContentsText"), address);
  host.setValue(QStringLiteral("LinkHandedIn"), 0);
  host.setValue(QStringLiteral("FieldEditorKind"), 1);
  // The program's link window follows links and writes nothing back.
  host.setValue(QStringLiteral("FieldCurrentId"), 0);
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant());
  host.showFieldContents();
  return true;
}

void installLinkWindowWiring(CorpusMainWindow &window) {
  TextControl *pane = window.textPane();
  if (!pane) return;
  QPointer<CorpusMainWindow> guard(&window);
  QObject::connect(pane, &TextControl::MouseUp, &window, [guard, pane](int button, int, int x, int y) {
    if (!guard || button != Qt::LeftButton || pane->selLength() != 0) return;
    showLinkAt(*pane, QPoint(twipsToPixels(x), twipsToPixels(y)));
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
