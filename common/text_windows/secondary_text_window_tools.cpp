// The secondary text window's tools that work on the text's structure: the
// heading tree, the held word list and the jump to the stop marker.

#include <QEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QTextEdit>

#include "common/platform/system/message_box.h"

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/widgets/text_control.h"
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
  host.showStructureWindow();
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
    const QString selected = limit >= 0 ? t.selText().left(limit) : t.selText();
    host.setValue(QStringLiteral("HeldWordListText"), QString(held + wordListLinesOfSelection(selected)));
    host.showWordList();
    return false;
  }
  host.showWordList();
  const QString pick = host.value(QStringLiteral("WordListPick")).toString();
  if (pick.isEmpty()) return false;
  t.setSelText(pick);
  return true;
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
    const QString data = t->fieldData();
    t->setToolTip(fieldTipText(id, data.isEmpty() && orLinkTarget ? t->fieldTypeData() : data));
  });
  QObject::connect(t, &TextControl::FieldLeft, context, [t](int) { t->setToolTip(QString()); });
}

namespace {
constexpr int kLinkFieldKind = 1;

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
        // A link's double click does nothing here; a text field opens.
        if (text_->fieldType() != kLinkFieldKind) {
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

bool openFieldLinkAtCaret(TextControl &t) {
  const int id = t.fieldAtInputPos();
  if (id == 0) return false;
  t.setFieldCurrent(id);
  if (t.fieldType() != kLinkFieldKind) return false;
  Host &host = Host::current();
  host.setValue(QStringLiteral("FieldContentsText"), t.fieldTypeData());
  host.setValue(QStringLiteral("FieldContentsFieldText"), t.fieldText());
  host.setValue(QStringLiteral("FieldContentsNumber"), id);
  host.showFieldContents();
  return true;
}

void installFieldClicks(TextControl &text, QObject *context, std::function<void()> editTextField) {
  TextControl *t = &text;
  QObject::connect(t, &TextControl::MouseDown, context, [t](int button, int shift, int, int) {
    if (button == 1 && shift == 0) t->setToolTip(QString());
  });
  QObject::connect(t, &TextControl::MouseUp, context, [t](int button, int shift, int, int) {
    if (button == 1 && shift != 0) openFieldLinkAtCaret(*t);
  });
  if (editTextField)
    t->editor()->viewport()->installEventFilter(new FieldDoubleClicks(text, context, std::move(editTextField)));
}

void frm_RTF_HTM::InstallFieldTips() {
  installFieldTips(*ThisTextCtrl, this);
  installFieldClicks(*ThisTextCtrl, this, [this] { EditThisField(); });
}

void frm_RTF_HTM::EditThisField() {
  TextControl &t = *ThisTextCtrl;
  const int id = t.fieldAtInputPos();
  if (id == 0) {
    msgBox(QStringLiteral("Cursor not within a field."), mb::OkOnly | mb::Exclamation);
  } else {
    // The field editor is not in this installation.
    t.setFieldCurrent(id);
    Host::current().showOptionUnavailable();
  }
  focusText();
}

}  // namespace vh
