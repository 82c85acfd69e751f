#include "common/viewer_dialogs/field_markers.h"

#include <QTextCursor>

#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"

namespace vh {

namespace {
bool asciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Restores the caret and selection when the routine is done with them.
struct KeptCaret {
  explicit KeptCaret(TextControl &t) : text(t), start(t.selStart()), length(t.selLength()) {}
  ~KeptCaret() {
    text.setSelStart(start);
    text.setSelLength(length);
  }
  TextControl &text;
  int start, length;
};

// The field holding the character at position (from 0), or 0.
int fieldHolding(TextControl &text, int position) {
  text.setSelStart(position + 1);
  return text.fieldAtInputPos();
}
}  // namespace

bool splitFieldLabel(const QString &label, FieldLabelParts *parts) {
  qsizetype i = 0;
  while (i < label.size() && !asciiDigit(label.at(i))) ++i;
  if (i == label.size()) return false;
  qsizetype j = i;
  while (j < label.size() && asciiDigit(label.at(j))) ++j;
  if (parts) {
    parts->start = label.left(i);
    parts->end = label.mid(j);
    bool ok = false;
    const int n = label.mid(i, j - i).toInt(&ok);
    parts->number = ok ? n : 0;
  }
  return true;
}

int markerOutsideField(TextControl &text, const QString &start, const QString &end, bool *whichEnd) {
  KeptCaret kept(text);
  const QString plain = text.text();
  // Finds are string indices; the text's positions count a character
  // beyond the basic plane once.
  const StringPositions positions(plain);
  for (int pass = 0; pass < 2; ++pass) {
    const QString &m = pass == 0 ? start : end;
    if (m.isEmpty()) continue;
    for (qsizetype hit = plain.indexOf(m); hit >= 0; hit = plain.indexOf(m, hit + m.size())) {
      const int at = positions.position(hit);
      if (fieldHolding(text, at)) continue;
      if (whichEnd) *whichEnd = pass == 1;
      return at;
    }
  }
  return -1;
}

FieldRenumbering renumberTextFields(TextControl &text, const QString &start, const QString &end, bool perSection) {
  FieldRenumbering result;
  if (start.isEmpty()) return result;  // would match at every place
  KeptCaret kept(text);
  QTextCursor group(text.document());
  group.beginEditBlock();
  int counter = 1, section = 1;
  QString plain = text.text();
  for (qsizetype from = 0;;) {
    const qsizetype hit = plain.indexOf(start, from);
    if (hit < 0) break;
    const int at = StringPositions(plain).position(hit);
    const int id = fieldHolding(text, at);
    if (!id) {
      result.stoppedAt = at;
      break;
    }
    text.setFieldCurrent(id);
    if (perSection) {
      const int s = std::max(text.sectionAtInputPos(), 1);
      if (s > section) {
        section = s;
        counter = 1;
      }
    }
    if (text.fieldType() == 0) {
      text.setFieldText(start + QString::number(counter++) + end);
      ++result.renumbered;
    }
    // On after the field, whatever its new label's length.
    text.setFieldCurrent(id);
    // The text as the new label left it, for this step and the next find.
    plain = text.text();
    from = std::max<qsizetype>(StringPositions(plain).index(text.fieldEnd()), hit + start.size());
  }
  group.endEditBlock();
  return result;
}

QString nextFieldLabel(TextControl &text, int position, const QString &start, const QString &end) {
  KeptCaret kept(text);
  int number = 0;
  for (int id = text.fieldNext(0); id; id = text.fieldNext(id)) {
    text.setFieldCurrent(id);
    if (text.fieldType() != 0 || text.fieldStart() - 1 >= position) break;
    const QString label = text.fieldText();
    if (!label.startsWith(start)) continue;
    // The number is the run of digits right after the start marker.
    qsizetype i = start.size();
    while (i < label.size() && asciiDigit(label.at(i))) ++i;
    number = label.mid(start.size(), i - start.size()).toInt();
  }
  return number > 0 ? start + QString::number(number + 1) + end : QString();
}

}  // namespace vh
