// Form fields and signature fields through the RTF codec: each kind written
// and read back the same, Word's and LibreOffice's form of the groups read,
// and names that need escaping kept.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/rtf_form_fields.h"
#include "common/platform/documents/rtf_formats.h"

namespace vh::rtf {
namespace {

// A document holding the form field as the text control makes it.
void insertFormField(QTextDocument &doc, const FormField &field) {
  QTextCursor c(&doc);
  c.insertText(QStringLiteral("before "));
  QTextCharFormat f;
  f.setProperty(kFieldIdProperty, newFieldId());
  f.setProperty(kFieldTypeProperty, field.type);
  f.setProperty(kFieldDataProperty, formFieldData(field));
  c.insertText(formFieldResult(field), f);
  c.insertText(QStringLiteral(" after"), QTextCharFormat());
}

// A form field of the kind with its name and text, the rest unset.
FormField formFieldOfKind(int type, const QString &name = {}, const QString &text = {}) {
  FormField f;
  f.type = type;
  f.name = name;
  f.text = text;
  return f;
}

// The first form field of a document and its shown text.
std::pair<FormField, QString> firstFormField(const QTextDocument &doc) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (isFormFieldType(f.intProperty(kFieldTypeProperty)))
        return {formFieldFromData(f.intProperty(kFieldTypeProperty), f.stringProperty(kFieldDataProperty)),
                it.fragment().text()};
    }
  return {formFieldOfKind(0), QString()};
}

TEST(RtfFormFields, EveryKindIsWrittenAndReadBackTheSame) {
  FormField box = formFieldOfKind(kFormCheckBox, QStringLiteral("Check1"));
  box.checked = true;
  FormField list = formFieldOfKind(kFormDropDown, QStringLiteral("Drop {1}"));
  list.items = {QStringLiteral("one"), QStringLiteral("tw\u00f6"), QStringLiteral("th\\ree")};
  list.selected = 1;
  FormField text = formFieldOfKind(kFormText, QStringLiteral("Text1"), QStringLiteral("typed"));
  FormField date = formFieldOfKind(kFormDate, QStringLiteral("Date1"), QStringLiteral("21.12.2026"));
  date.dateFormat = QStringLiteral("dd.MM.yyyy");
  for (const FormField &field : {box, list, text, date}) {
    QTextDocument doc;
    insertFormField(doc, field);
    const QByteArray rtf = write(doc);
    QTextDocument back;
    ASSERT_TRUE(read(rtf, &back).ok);
    const auto [read, shown] = firstFormField(back);
    EXPECT_EQ(read, field) << rtf.toStdString();
    EXPECT_EQ(shown, formFieldResult(field));
    EXPECT_EQ(back.toPlainText(), QStringLiteral("before ") + formFieldResult(field) + QStringLiteral(" after"));
  }
}

TEST(RtfFormFields, WordsGroupsAreRead) {
  struct Case {
    QByteArray rtf;
    FormField expected;
  };
  FormField box = formFieldOfKind(kFormCheckBox, QStringLiteral("Check9"));
  box.checked = true;
  FormField list = formFieldOfKind(kFormDropDown, QStringLiteral("Drop1"));
  list.items = {QStringLiteral("a"), QStringLiteral("b")};
  list.selected = 1;
  FormField text = formFieldOfKind(kFormText, QStringLiteral("Text1"), QStringLiteral("default"));
  const QList<Case> cases = {
      // \ffres25: the default state holds.
      {"{\\rtf1 {\\field{\\*\\fldinst {FORMCHECKBOX {\\*\\formfield{\\fftype1\\ffres25\\fftypetxt0\\ffhps20"
       "{\\*\\ffname Check9}\\ffdefres1}}}}{\\fldrslt X}}\\par}",
       box},
      {"{\\rtf1 {\\field{\\*\\fldinst { FORMDROPDOWN {\\*\\formfield{\\fftype2\\ffres1\\fftypetxt0{\\*\\ffname Drop1}"
       "{\\*\\ffl a}{\\*\\ffl b}}}}}{\\fldrslt b}}\\par}",
       list},
      // Five en spaces stand for an empty text field.
      {"{\\rtf1 {\\field{\\*\\fldinst {FORMTEXT {\\*\\formfield{\\fftype0\\fftypetxt0{\\*\\ffname Text1}"
       "{\\*\\ffdeftext default}}}}}{\\fldrslt \\u8194\\'20\\u8194\\'20}}\\par}",
       text},
  };
  for (const Case &c : cases) {
    QTextDocument doc;
    ASSERT_TRUE(read(c.rtf, &doc).ok);
    EXPECT_EQ(firstFormField(doc).first, c.expected) << c.rtf.toStdString();
  }
}

TEST(RtfFormFields, AnInstructionOtherThanAFormFieldKeepsItsText) {
  QTextDocument doc;
  ASSERT_TRUE(read("{\\rtf1 {\\field{\\*\\fldinst DATE}{\\fldrslt today}}\\par}", &doc).ok);
  QTextCursor c(&doc);
  c.setPosition(2);
  EXPECT_EQ(c.charFormat().intProperty(kFieldTypeProperty), 0);
  EXPECT_EQ(c.charFormat().stringProperty(kFieldDataProperty).trimmed(), QStringLiteral("DATE"));
}

TEST(RtfFormFields, SignatureFieldsKeepTheirNameAndSize) {
  QTextDocument doc;
  keepSignatureFieldsDrawn(&doc);
  QTextCursor c(&doc);
  c.insertText(QStringLiteral("x"));
  c.insertText(QString(QChar::ObjectReplacementCharacter), signatureFieldFormat(QStringLiteral("Sign {here}"), 2400, 900));
  c.insertText(QStringLiteral("y"), QTextCharFormat());
  const QByteArray rtf = write(doc);
  EXPECT_TRUE(rtf.contains("{\\*\\vhsignature\\vhsigw2400\\vhsigh900 Sign \\{here\\}}")) << rtf.toStdString();
  QTextDocument back;
  ASSERT_TRUE(read(rtf, &back).ok);
  QTextCursor at(&back);
  at.setPosition(2);
  ASSERT_EQ(at.charFormat().objectType(), kSignatureFieldObject);
  EXPECT_EQ(at.charFormat().stringProperty(kSignatureNameProperty), QStringLiteral("Sign {here}"));
  EXPECT_EQ(at.charFormat().intProperty(kSignatureWidthProperty), 2400);
  EXPECT_EQ(at.charFormat().intProperty(kSignatureHeightProperty), 900);
  EXPECT_EQ(back.toPlainText(), QStringLiteral("x\ufffcy"));
  // Tiny or absurd sizes are held to what a page can show.
  QString name;
  int w = 0, h = 0;
  ASSERT_TRUE(readSignatureFieldGroup("{\\*\\vhsignature\\vhsigw1\\vhsigh999999999 n}", &name, &w, &h));
  EXPECT_EQ(w, kSignatureLeast);
  EXPECT_EQ(h, 31680);
  EXPECT_FALSE(readSignatureFieldGroup("{\\*\\other}", &name, &w, &h));
}

}  // namespace
}  // namespace vh::rtf
