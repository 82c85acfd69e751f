#include "common/platform/documents/rtf_form_fields.h"

#include <QAbstractTextDocumentLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTextDocument>

#include "common/platform/system/ansi.h"

namespace vh::rtf {

namespace {

constexpr int kMaxFormItems = 25;  // what Word's drop-down lists hold

// Text for an RTF group: the group characters escaped, the rest in the
// code page or as \u with a '?' for readers without Unicode; line breaks
// and other control characters become blanks (a name or item is one line).
QByteArray formEscaped(const QString &text) {
  QByteArray out;
  for (const QChar qc : text) {
    const char16_t c = qc.unicode();
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20 || c == 0x2028 || c == 0x2029) {
      out += ' ';
    } else if (c < 0x80) {
      out += char(c);
    } else if (const int b = unicodeToAnsi(c); b >= 0) {
      static const char hex[] = "0123456789abcdef";
      out += "\\'";
      out += hex[b >> 4];
      out += hex[b & 15];
    } else {
      out += "\\u" + QByteArray::number(int(int16_t(c))) + '?';
    }
  }
  return out;
}

// A small reader of the groups a form field or signature group holds: the
// numbers of its control words and the texts of its sub-destinations.
struct FormGroupRead {
  QHash<QByteArray, int> numbers;
  QList<QPair<QByteArray, QString>> texts;  // destination, text (in order: list items repeat)
  QString ownText;                          // text of the outer group itself
};

FormGroupRead readFormGroup(const QByteArray &group) {
  FormGroupRead r;
  QByteArray destination;  // of the innermost open sub-group
  QString text;
  int depth = 0, destinationDepth = -1, skipAfterUnicode = 0;
  const char *p = group.constData(), *end = p + group.size();
  auto textTarget = [&]() -> QString & { return destinationDepth >= 0 ? text : r.ownText; };
  while (p < end) {
    const char c = *p++;
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (depth == destinationDepth) {
        r.texts.append({destination, text.trimmed()});
        text.clear();
        destinationDepth = -1;
      }
      if (--depth <= 0) break;
    } else if (c == '\\' && p < end) {
      if (*p == '\\' || *p == '{' || *p == '}') {
        textTarget() += QLatin1Char(*p++);
      } else if (*p == '\'' && end - p >= 3) {
        const int b = QByteArray(p + 1, 2).toInt(nullptr, 16);
        p += 3;
        if (skipAfterUnicode > 0) --skipAfterUnicode;
        else textTarget() += QChar(ansiToUnicode(uchar(b)));
      } else if (*p == '*') {
        ++p;
      } else {
        const char *w = p;
        while (p < end && ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z'))) ++p;
        const QByteArray word(w, p - w);
        const char *n = p;
        if (p < end && *p == '-') ++p;
        while (p < end && *p >= '0' && *p <= '9' && p - n < 10) ++p;
        const bool hasNumber = p > n && !(p == n + 1 && *n == '-');
        const int number = hasNumber ? QByteArray(n, p - n).toInt() : 0;
        if (p < end && *p == ' ') ++p;
        if (word == "u" && hasNumber) {
          textTarget() += QChar(char16_t(number < 0 ? number + 65536 : number));
          skipAfterUnicode = 1;
        } else if (depth >= 2 && destinationDepth < 0 && !hasNumber && word != "formfield" && word != "vhsignature") {
          destination = word;
          destinationDepth = depth;
        } else if (hasNumber) {
          r.numbers.insert(word, number);
        }
      }
    } else if (c != '\r' && c != '\n') {
      if (skipAfterUnicode > 0) --skipAfterUnicode;
      else textTarget() += QLatin1Char(c);
    }
  }
  r.ownText = r.ownText.trimmed();
  return r;
}

}  // namespace

QString formFieldData(const FormField &field) {
  QJsonObject o;
  o.insert(QStringLiteral("name"), field.name);
  switch (field.type) {
    case kFormCheckBox: o.insert(QStringLiteral("checked"), field.checked); break;
    case kFormDropDown:
      o.insert(QStringLiteral("items"), QJsonArray::fromStringList(field.items));
      o.insert(QStringLiteral("selected"), field.selected);
      break;
    case kFormDate: o.insert(QStringLiteral("format"), field.dateFormat); [[fallthrough]];
    default: o.insert(QStringLiteral("text"), field.text); break;
  }
  return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

FormField formFieldFromData(int type, const QString &data) {
  FormField f;
  f.type = type;
  const QJsonObject o = QJsonDocument::fromJson(data.toUtf8()).object();
  f.name = o.value(QStringLiteral("name")).toString();
  f.text = o.value(QStringLiteral("text")).toString();
  f.checked = o.value(QStringLiteral("checked")).toBool();
  for (const QJsonValue &v : o.value(QStringLiteral("items")).toArray()) f.items << v.toString();
  f.selected = o.value(QStringLiteral("selected")).toInt(-1);
  if (f.selected >= f.items.size()) f.selected = -1;
  f.dateFormat = o.value(QStringLiteral("format")).toString();
  return f;
}

QString formFieldResult(const FormField &field) {
  switch (field.type) {
    case kFormCheckBox: return field.checked ? QStringLiteral("\u2612") : QStringLiteral("\u2610");
    case kFormDropDown:
      if (field.selected >= 0 && field.selected < field.items.size() && !field.items[field.selected].isEmpty())
        return field.items[field.selected];
      return QString(5, QChar(0x2002));
    default: return field.text.isEmpty() ? QString(5, QChar(0x2002)) : field.text;
  }
}

QByteArray formFieldInstruction(const FormField &field) {
  QByteArray out;
  const QByteArray name = "{\\*\\ffname " + formEscaped(field.name) + '}';
  switch (field.type) {
    case kFormCheckBox:
      out = "FORMCHECKBOX {\\*\\formfield{\\fftype1\\ffres" + QByteArray::number(field.checked ? 1 : 0) +
            "\\fftypetxt0\\ffhps20" + name + "\\ffdefres" + QByteArray::number(field.checked ? 1 : 0) + "}}";
      break;
    case kFormDropDown: {
      out = "FORMDROPDOWN {\\*\\formfield{\\fftype2\\ffres" + QByteArray::number(std::max(field.selected, 0)) +
            "\\fftypetxt0" + name + "\\ffdefres" + QByteArray::number(std::max(field.selected, 0));
      for (const QString &item : field.items.mid(0, kMaxFormItems)) out += "{\\*\\ffl " + formEscaped(item) + '}';
      out += "}}";
      break;
    }
    default: {
      const bool date = field.type == kFormDate;
      out = "FORMTEXT {\\*\\formfield{\\fftype0\\fftypetxt" + QByteArray(date ? "2" : "0") + name;
      if (!field.text.isEmpty()) out += "{\\*\\ffdeftext " + formEscaped(field.text) + '}';
      if (date && !field.dateFormat.isEmpty()) out += "{\\*\\ffformat " + formEscaped(field.dateFormat) + '}';
      out += "}}";
      break;
    }
  }
  return out;
}

FormField formFieldFromRtf(const QString &instruction, const QByteArray &formfieldGroup, const QString &result) {
  FormField f;
  const QString word = instruction.trimmed().section(QLatin1Char(' '), 0, 0).toUpper();
  if (word == QLatin1String("FORMCHECKBOX")) f.type = kFormCheckBox;
  else if (word == QLatin1String("FORMDROPDOWN")) f.type = kFormDropDown;
  else if (word == QLatin1String("FORMTEXT")) f.type = kFormText;
  else {
    f.type = 0;
    return f;
  }
  const FormGroupRead r = readFormGroup(formfieldGroup);
  QString defaultText;
  for (const auto &[destination, text] : r.texts) {
    if (destination == "ffname") f.name = text;
    else if (destination == "ffl" && f.items.size() < kMaxFormItems) f.items << text;
    else if (destination == "ffdeftext") defaultText = text;
    else if (destination == "ffformat") f.dateFormat = text;
  }
  // 25 in \ffres means "the default holds".
  const int res = r.numbers.value("ffres", 25);
  const int value = res == 25 ? r.numbers.value("ffdefres", 0) : res;
  if (f.type == kFormCheckBox) {
    f.checked = value == 1;
  } else if (f.type == kFormDropDown) {
    f.selected = f.items.isEmpty() ? -1 : std::clamp(value, 0, int(f.items.size()) - 1);
  } else {
    if (r.numbers.value("fftypetxt") == 2) f.type = kFormDate;
    QString shown = result;
    shown.remove(QChar(0x2002));
    f.text = shown.trimmed().isEmpty() ? defaultText : shown;
  }
  return f;
}

QTextCharFormat signatureFieldFormat(const QString &name, int widthTwips, int heightTwips) {
  QTextCharFormat f;
  f.setObjectType(kSignatureFieldObject);
  f.setProperty(kSignatureNameProperty, name);
  f.setProperty(kSignatureWidthProperty, std::clamp(widthTwips, kSignatureLeast, 31680));
  f.setProperty(kSignatureHeightProperty, std::clamp(heightTwips, kSignatureLeast, 31680));
  return f;
}

QByteArray signatureFieldGroup(const QTextFormat &format) {
  return "{\\*\\vhsignature\\vhsigw" + QByteArray::number(format.intProperty(kSignatureWidthProperty)) + "\\vhsigh" +
         QByteArray::number(format.intProperty(kSignatureHeightProperty)) + ' ' +
         formEscaped(format.stringProperty(kSignatureNameProperty)) + '}';
}

bool readSignatureFieldGroup(const QByteArray &group, QString *name, int *widthTwips, int *heightTwips) {
  if (!group.contains("\\vhsignature")) return false;
  const FormGroupRead r = readFormGroup(group);
  *name = r.ownText;
  *widthTwips = std::clamp(r.numbers.value("vhsigw", 2880), kSignatureLeast, 31680);
  *heightTwips = std::clamp(r.numbers.value("vhsigh", 720), kSignatureLeast, 31680);
  return true;
}

QSizeF SignatureFieldHandler::intrinsicSize(QTextDocument *, int, const QTextFormat &format) {
  return QSizeF(format.intProperty(kSignatureWidthProperty) / 15.0, format.intProperty(kSignatureHeightProperty) / 15.0);
}

void SignatureFieldHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                       const QTextFormat &format) {
  painter->save();
  painter->setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
  // The line to sign on, and the field's name under it.
  const qreal lineY = rect.top() + rect.height() * 0.7;
  painter->setPen(QPen(Qt::gray, 1));
  painter->drawLine(QPointF(rect.left() + 6, lineY), QPointF(rect.right() - 6, lineY));
  QFont small = painter->font();
  small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.7));
  painter->setFont(small);
  painter->drawText(rect.adjusted(6, lineY - rect.top() + 1, -6, 0), Qt::AlignLeft | Qt::AlignTop,
                    format.stringProperty(kSignatureNameProperty));
  painter->restore();
}

void keepSignatureFieldsDrawn(QTextDocument *document) {
  QAbstractTextDocumentLayout *layout = document->documentLayout();
  if (layout->handlerForObject(kSignatureFieldObject)) return;
  layout->registerHandler(kSignatureFieldObject, new SignatureFieldHandler(layout));
}

}  // namespace vh::rtf

#include "moc_rtf_form_fields.cpp"
