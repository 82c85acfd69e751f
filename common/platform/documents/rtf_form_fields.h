#pragma once
// Form fields and signature fields of the text control in RTF.
//
// A form field is a field of the text control (rtf_formats.h) whose kind is
// 14 to 17; its data holds what the field keeps (name, text, state, items,
// date format).  In RTF it is written as Word and LibreOffice write their
// fill-in fields: a FORMCHECKBOX, FORMDROPDOWN or FORMTEXT instruction
// with its {\*\formfield ...} group, the field's shown text as the result.
//
// A signature field is one object character (kSignatureFieldObject) with a
// name and a size, drawn as an empty frame to sign in; in RTF it is the
// group {\*\vhsignature\vhsigw<twips>\vhsigh<twips> name}, which other
// readers skip.

#include <QByteArray>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTextFormat>
#include <QTextObjectInterface>

class QTextDocument;

namespace vh::rtf {

inline constexpr int kFormCheckBox = 14, kFormDropDown = 15, kFormText = 16, kFormDate = 17;
inline bool isFormFieldType(int type) { return type >= kFormCheckBox && type <= kFormDate; }

struct FormField {
  int type = kFormText;
  QString name;
  QString text;         // a text field's text; a date field's date as shown
  bool checked = false;  // a check box
  QStringList items;    // a drop-down list
  int selected = -1;    // the chosen item, -1 for none
  QString dateFormat;   // a date field's pattern (Qt's, "dd.MM.yyyy")
  bool operator==(const FormField &) const = default;
};

// The field's data in the document, and back (an unreadable data gives a
// field of the kind with nothing set).
QString formFieldData(const FormField &field);
FormField formFieldFromData(int type, const QString &data);
// The text the field shows: a check box its box, a list its chosen item,
// an empty text field five blanks (so that it has room to be clicked).
QString formFieldResult(const FormField &field);
// The field's instruction as RTF: FORMTEXT and its {\*\formfield} group.
QByteArray formFieldInstruction(const FormField &field);
// The field an instruction and its {\*\formfield} group describe (the
// group's bytes from its '{' to its '}'); type 0 when the instruction
// names no form field.  `result` is the field's shown text, which a text
// field without a default text takes as its text.
FormField formFieldFromRtf(const QString &instruction, const QByteArray &formfieldGroup, const QString &result);

// --- Signature fields ---
inline constexpr int kSignatureFieldObject = QTextFormat::UserObject + 0x53;
inline constexpr int kSignatureNameProperty = QTextFormat::UserProperty + 0x5250;
inline constexpr int kSignatureWidthProperty = QTextFormat::UserProperty + 0x5251;   // twips
inline constexpr int kSignatureHeightProperty = QTextFormat::UserProperty + 0x5252;  // twips
inline constexpr int kSignatureLeast = 300;  // twips, the smallest side

QTextCharFormat signatureFieldFormat(const QString &name, int widthTwips, int heightTwips);
QByteArray signatureFieldGroup(const QTextFormat &format);
// The name and size of a {\*\vhsignature ...} group; false when it is none.
bool readSignatureFieldGroup(const QByteArray &group, QString *name, int *widthTwips, int *heightTwips);

class SignatureFieldHandler : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)
 public:
  using QObject::QObject;
  QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override;
  void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int, const QTextFormat &format) override;
};
// Installs the handler in the document's layout once.
void keepSignatureFieldsDrawn(QTextDocument *document);

}  // namespace vh::rtf
