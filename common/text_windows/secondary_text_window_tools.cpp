// The secondary text window's tools that work on the text's structure: the
// heading tree, the held word list and the jump to the stop marker.

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QTextCursor>
#include <QTextEdit>

#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {

QString wordListLinesOfSelection(const QString &selection) {
  QString lines;
  // Every line of the selection, however long it is, joins the list.
  for (QString line : selection.split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    lines += line.trimmed() + QLatin1Char('\r');
  }
  return lines;
}

int stopMarkerPosition(const QString &text) { return int(text.indexOf(QLatin1String(kStopMarkerText))); }

void frm_RTF_HTM::DoGenerateStructureHere() {
  Host &host = Host::current();
  // A section the structure window copied here has no headings of its own to show.
  if (host.value(QStringLiteral("TextWindowMode"), 0).toInt() == -1) return;
  TextControl &t = *ThisTextCtrl;
  const int caret = t.selStart();
  host.setValue(QStringLiteral("StructureText"), t.text());
  host.setValue(QStringLiteral("StructureCaretPos"), caret + 1);
  host.setValue(QStringLiteral("StructureSelStart"), -1);
  host.setValue(QStringLiteral("StructureSelLength"), 0);
  // The structure window names the text by this window's caption, and a
  // click on a heading there selects it here.
  host.setValue(QStringLiteral("StructureCaption"), windowTitle());
  host.setValue(QStringLiteral("StructureSource"), QVariant::fromValue<QObject *>(&t));
  host.showStructureWindow();
  host.setValue(QStringLiteral("StructureSource"), QVariant());
  host.setValue(QStringLiteral("StructureCaption"), QString());
  const int start = host.value(QStringLiteral("StructureSelStart"), -1).toInt();
  if (start < 0) {
    t.setSelStart(caret);
    t.setSelLength(0);
  } else {
    t.setSelStart(start);
    t.setSelLength(host.value(QStringLiteral("StructureSelLength"), 0).toInt());
  }
  ScrollTextToPosition(t, t.selStart());
  focusText();
}

bool WordListIntoText(TextControl &t, int limit) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("WordListPick"), QString());
  if (t.selLength() > 0) {
    const QString held = host.value(QStringLiteral("HeldWordListText")).toString();
    const QString all = t.selText();
    // Characters as the control counts them: a pair is one, never halved.
    const QString selected = limit >= 0 ? all.left(StringPositions(all).index(limit)) : all;
    host.setValue(QStringLiteral("HeldWordListText"), QString(held + wordListLinesOfSelection(selected)));
    host.showWordList();
    return false;
  }
  host.showWordList();
  const QString pick = host.value(QStringLiteral("WordListPick")).toString();
  if (pick.isEmpty()) return false;
  if (heldWordListInsertsPlain()) InsertPlainText(t, pick);
  else t.setSelText(pick);
  return true;
}

void InsertPlainText(TextControl &t, const QString &text) {
  const int from = t.selStart();
  t.setSelText(text);
  // The text put in is made plain itself: the caret's own format would go
  // to the text typed next, not to text put in at once.
  const int behind = t.selStart();
  t.setSelStart(from);
  t.setSelLength(behind - from);
  t.setFontItalic(0);
  t.setFontBold(0);
  t.setFontUnderline(0);
  t.setSelStart(behind);
  t.setSelLength(0);
}

QString AddSelectionToWordList(const QString &selection) {
  Host &host = Host::current();
  const QString entry = selection.left(128).trimmed();
  host.setValue(QStringLiteral("HeldWordListText"),
                QString(host.value(QStringLiteral("HeldWordListText")).toString() + entry + QLatin1Char('\r')));
  QApplication::beep();
  msgBox(QStringLiteral("This string put in word list :\r\n\r\n\"") + entry + QLatin1Char('"'),
         mb::OkOnly | mb::Information);
  return entry;
}

void frm_RTF_HTM::WordListCommand() {
  if (WordListIntoText(*ThisTextCtrl)) TextAltered = true;
  focusText();
}

void frm_RTF_HTM::GetHtmlCode() {
  if (WrapInHtmlCode(*ThisTextCtrl, this)) TextAltered = true;
  focusText();
}

void frm_RTF_HTM::DoConvertHTML() {
  if (ConvertHtmlMarkup(*ThisTextCtrl, this)) TextAltered = true;
  focusText();
}

void frm_RTF_HTM::GoToStopMarker() {
  TextControl &t = *ThisTextCtrl;
  const int at = stopMarkerPosition(t.text());
  if (at >= 0) {
    t.setSelStart(at);
    t.setSelLength(0);
  } else {
    WarnNoStopMarker();
  }
  ScrollTextToPosition(t, t.selStart());
  focusText();
}

QString fieldTipText(int fieldId, const QString &data) {
  QString tip = QStringLiteral("Field No. ") + QString::number(fieldId) + QStringLiteral(": ") + data;
  tip.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return tip;
}

void installFieldTips(TextControl &text, QObject *context, bool orLinkTarget) {
  TextControl *t = &text;
  QObject::connect(t, &TextControl::FieldEntered, context, [t, orLinkTarget](int id) {
    t->setFieldCurrent(id);
    QString shown = t->fieldData();
    if (shown.isEmpty() && orLinkTarget) shown = t->fieldTypeData();
    // A field that holds no data is named by its text, as in the document
    // window.
    if (shown.isEmpty()) shown = t->fieldText();
    t->setToolTip(fieldTipText(id, shown));
  });
  QObject::connect(t, &TextControl::FieldLeft, context, [t](int) { t->setToolTip(QString()); });
}

namespace {
constexpr int kTextFieldKind = 0, kLinkFieldKind = 1;

// Double clicks on the text's fields, seen after the click has placed the
// caret in the field.
class FieldDoubleClicks : public QObject {
 public:
  FieldDoubleClicks(TextControl &text, QObject *parent, std::function<void()> edit)
      : QObject(parent), text_(&text), edit_(std::move(edit)) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
      const int id = text_->fieldAtInputPos();
      if (id != 0) {
        text_->setFieldCurrent(id);
        // Only a text field opens; every other kind is a link (a link within
        // the text among them), which the editor would write back as an
        // outside one.
        if (text_->fieldType() == kTextFieldKind) {
          text_->setToolTip(QString());
          edit_();
          return true;
        }
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TextControl *text_;
  std::function<void()> edit_;
};
}  // namespace

bool openFieldLinkAtCaret(TextControl &t) { return openFieldLink(t, t.fieldAtInputPos()); }

bool openFieldLink(TextControl &t, int id) {
  if (id == 0) return false;
  t.setFieldCurrent(id);
  if (t.fieldType() != kLinkFieldKind) return false;
  Host &host = Host::current();
  host.setValue(QStringLiteral("FieldContentsText"), t.fieldTypeData());
  host.setValue(QStringLiteral("FieldContentsFieldText"), t.fieldText());
  host.setValue(QStringLiteral("FieldContentsNumber"), id);
  // The field contents window's names for the same: the label, the field
  // and the text it belongs to, which takes its write-back.
  host.setValue(QStringLiteral("FieldEditText"), t.fieldText());
  host.setValue(QStringLiteral("FieldCurrentId"), id);
  host.setValue(QStringLiteral("FieldEditorKind"), 1);
  host.setValue(QStringLiteral("LinkHandedIn"), 0);
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(&t));
  host.showFieldContents();
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant());
  return true;
}

void installFieldClicks(TextControl &text, QObject *context, std::function<void()> editTextField) {
  TextControl *t = &text;
  QObject::connect(t, &TextControl::MouseDown, context, [t](int button, int shift, int, int) {
    if (button == 1 && shift == 0) t->setToolTip(QString());
  });
  QObject::connect(t, &TextControl::MouseUp, context, [t](int button, int shift, int x, int y) {
    if (button != 1 || shift == 0) return;
    if (openFieldLinkAtCaret(*t) || t->selLength() == 0) return;
    // The field clicked, not the one the selection began in: the click
    // with Shift has stretched the selection from wherever the caret was.
    QTextEdit *e = t->editor();
    QTextCursor at = e->cursorForPosition(QPoint(twipsToPixels(x), twipsToPixels(y)));
    e->setTextCursor(at);
    if (t->fieldAtInputPos() == 0 && !at.atEnd()) {
      at.movePosition(QTextCursor::NextCharacter);
      e->setTextCursor(at);
    }
    openFieldLinkAtCaret(*t);
  });
  if (editTextField) installFieldDoubleClicks(text, context, std::move(editTextField));
}

void installFieldDoubleClicks(TextControl &text, QObject *context, std::function<void()> editTextField) {
  text.editor()->viewport()->installEventFilter(new FieldDoubleClicks(text, context, std::move(editTextField)));
}

void frm_RTF_HTM::InstallFieldTips() {
  installFieldTips(*ThisTextCtrl, this);
  installFieldClicks(*ThisTextCtrl, this, [this] { EditThisField(); });
}

bool EditFieldAtCaret(TextControl &t) {
  const int id = t.fieldAtInputPos();
  if (id == 0) {
    msgBox(QStringLiteral("Cursor not within a field."), mb::OkOnly | mb::Exclamation);
    return false;
  }
  Host &host = Host::current();
  t.setFieldCurrent(id);
  t.setSelStart(t.fieldStart() - 1);
  t.setFieldCurrent(id);
  host.setValue(QStringLiteral("FieldEditText"), t.fieldText());
  // The field's own kind decides, not the option the editor last closed
  // with: a text field opened as a link would lose its contents on the
  // write-back.
  const bool link = t.fieldType() != 0;
  host.setValue(QStringLiteral("FieldEditorKind"), link ? 1 : 0);
  host.setValue(QStringLiteral("FieldEditData"), link ? t.fieldTypeData() : t.fieldData());
  host.setValue(QStringLiteral("FieldEditMode"), 1);
  host.DialogResult = 0;
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(&t));
  if (!host.showSharedWindow(QStringLiteral("FieldEditor"))) host.showOptionUnavailable();
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant());
  return true;
}

namespace {
// The look of a new field where the program keeps one: the colours of its
// kind, the link font and its raised or lowered position.
void applyNewFieldLook(TextControl &t, bool link) {
  const Host &host = Host::current();
  bool foreOk = false, backOk = false;
  const long fore = long(host.keptValue(link ? QStringLiteral("HyperlinkForeColour") : QStringLiteral("TextFieldForeColour"))
                             .toLongLong(&foreOk));
  const long back = long(host.keptValue(link ? QStringLiteral("HyperlinkBackColour") : QStringLiteral("TextFieldBackColour"))
                             .toLongLong(&backOk));
  // As the field editor paints them: unreadable or equal colours (settings
  // never written) give the suite's own.
  const long defaultFore = link ? 0xFF0000 : 0x008000, white = 0xFFFFFF;
  long f = foreOk ? fore : defaultFore, b = backOk ? back : white;
  if (f == b) f = defaultFore, b = white;
  t.setForeColor(f);
  t.setTextBkColor(b);
  const QString font = host.keptValue(QStringLiteral("LinkFontName")).toString().trimmed();
  if (!font.isEmpty()) t.setFontName(font);
  const double size = host.keptValue(QStringLiteral("LinkFontSize"), 0).toDouble();
  if (size > 0) t.setFontSize(size);
  const int position = host.keptValue(QStringLiteral("LinkBaseline"), 0).toInt();
  const int offset = host.keptValue(QStringLiteral("SubSuperOffset"), 60).toInt();
  t.setBaseLine(position == 1 ? offset : position == 2 ? -offset : 0);
}
}  // namespace

bool InsertFieldAtSelection(TextControl &t, QWidget *owner) {
  Host &host = Host::current();
  QString label;
  if (t.selLength() > 0) {
    label = t.selText();
    if (label.endsWith(QLatin1Char(' '))) {
      // The blank after the word stays outside the field.
      label = label.trimmed();
      t.setSelLength(t.selLength() - 1);
    }
  }
  host.setValue(QStringLiteral("NewFieldLabel"), label);
  host.setValue(QStringLiteral("FieldEditMode"), 0);
  host.DialogResult = -1;
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(&t));
  if (!host.showSharedWindow(QStringLiteral("FieldEditor"))) {
    host.showOptionUnavailable();
    host.DialogResult = -1;
  }
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant());
  if (host.DialogResult < 0) return false;
  const bool swapped = host.value(QStringLiteral("FieldKindsSwapped"), 0).toInt() == 1;
  const bool link = (host.value(QStringLiteral("NewFieldKind"), 1).toInt() == 0) != swapped;
  label = host.value(QStringLiteral("NewFieldLabel")).toString();
  // The new field is one step to undo.
  QTextCursor group(t.document());
  group.beginEditBlock();
  t.setSelText(QString());
  const int id = t.fieldInsert(QString());
  if (id == 0) {
    group.endEditBlock();
    msgBox(QStringLiteral("A field cannot be put inside another field."), mb::OkOnly | mb::Exclamation, QString(), owner);
    return false;
  }
  t.setFieldCurrent(id);
  t.setFieldText(label);
  if (link) {
    t.setFieldType(kLinkFieldKind);
    t.setFieldTypeData(host.value(QStringLiteral("NewFieldLink")).toString());
  } else {
    t.setFieldType(0);
    t.setFieldData(host.value(QStringLiteral("NewFieldData")).toString());
  }
  const int start = t.fieldStart() - 1;
  // The label's own positions, where a character beyond the Basic
  // Multilingual Plane counts once: its string length would take the
  // characters after the field into its look.
  const int length = StringPositions::length(t.fieldText());
  t.setSelStart(start);
  t.setSelLength(length);
  t.setForeColor(long(host.keptValue(link ? QStringLiteral("HyperlinkForeColour") : QStringLiteral("TextFieldForeColour"),
                                     qlonglong(link ? 0xFF0000 : 0x008000))
                          .toLongLong()));
  t.setFontUnderline(1);
  if (host.value(QStringLiteral("NewFieldLook")).toInt() == 1) applyNewFieldLook(t, link);
  group.endEditBlock();
  t.setSelStart(start);
  t.setSelLength(length);
  return true;
}

void frm_RTF_HTM::EditThisField() {
  TextControl &t = *ThisTextCtrl;
  if (EditFieldAtCaret(t) && Host::current().DialogResult >= 0 && t.dataChanged()) TextAltered = true;
  focusText();
}

void frm_RTF_HTM::InsertField() {
  if (InsertFieldAtSelection(*ThisTextCtrl, this)) {
    TextAltered = true;
    // Nothing stays selected: a key typed next must not replace the new
    // field's text.
    ThisTextCtrl->setSelLength(0);
  }
  focusText();
}

void frm_RTF_HTM::ListAllFields() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(ThisTextCtrl));
  host.setValue(QStringLiteral("FieldListFromNotePane"), 0);
  if (!host.showSharedWindow(QStringLiteral("FieldList"))) host.showOptionUnavailable();
  host.setValue(QStringLiteral("FieldTextTarget"), QVariant());
  if (ThisTextCtrl->dataChanged()) TextAltered = true;
  focusText();
}

}  // namespace vh
