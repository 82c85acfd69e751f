// The object walk of the text control: pictures, frames and signature
// fields by kind, names, going to one without a change, deleting in one
// step to undo; form fields inserted and edited by the control's editor.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include "common/platform/documents/rtf_form_fields.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_form_fields.h"
#include "common/testing/prompt_recorder.h"

namespace vh {
namespace {

class TextControlObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    png = dir.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(image.save(png));
  }
  void TearDown() override { FormFieldEditor::setRunner({}); }
  // The numbers the walk gives for the kinds.
  static QList<int> walk(const TextControl &c, int kinds) {
    QList<int> out;
    for (int n = c.objectNext(0, kinds); n; n = c.objectNext(n, kinds)) out << n;
    return out;
  }
  QTemporaryDir dir;
  QString png;
};

TEST_F(TextControlObjects, FiveHundredObjectsAreWalkedAndTheWalkFollowsEveryChange) {
  TextControl c;
  c.setText(QStringLiteral("x"));
  for (int i = 0; i < 500; ++i) c.signatureFieldInsert(QStringLiteral("S%1").arg(i), 600, 300, i);
  const QList<int> all = walk(c, TextControl::ObjectSignatureFields);
  ASSERT_EQ(all.size(), 500);
  EXPECT_EQ(all.back(), 500);
  // A picture typed in before them renumbers the walk at once.
  ASSERT_TRUE(c.objectInsertAsChar(png, 0));
  EXPECT_EQ(walk(c, TextControl::ObjectPictures), QList<int>{1});
  EXPECT_EQ(walk(c, TextControl::ObjectSignatureFields).front(), 2);
  // The numbers are those of now: the picture and 499 fields go.
  EXPECT_EQ(c.objectsDelete(all), 500);
  EXPECT_EQ(walk(c, TextControl::ObjectSignatureFields).size(), 1);
  EXPECT_EQ(walk(c, TextControl::ObjectPictures), QList<int>{});
  c.document()->undo();
  EXPECT_EQ(walk(c, 4 + 1024).size(), 501);
}

TEST_F(TextControlObjects, TheWalkGivesEachKindInTextOrder) {
  TextControl c;
  c.setText(QStringLiteral("abcdef"));
  ASSERT_TRUE(c.objectInsertAsChar(png, 1));                           // 1: picture
  ASSERT_GT(c.signatureFieldInsert(QStringLiteral("S1"), 2000, 600, 3), 0);  // 2: signature
  QTextCursor end(c.document());
  end.movePosition(QTextCursor::End);
  end.insertFrame(QTextFrameFormat());  // 3: text frame
  end.insertText(QStringLiteral("in frame"));
  ASSERT_TRUE(c.objectInsertAsChar(png, 5));  // after the signature
  EXPECT_EQ(walk(c, TextControl::ObjectPictures), (QList<int>{1, 3}));
  EXPECT_EQ(walk(c, TextControl::ObjectPicturesAndObjects), (QList<int>{1, 3}));
  EXPECT_EQ(walk(c, TextControl::ObjectSignatureFields), (QList<int>{2}));
  EXPECT_EQ(walk(c, TextControl::ObjectTextFrames), (QList<int>{4}));
  EXPECT_EQ(walk(c, 4 + 32 + 1024), (QList<int>{1, 2, 3, 4}));
  EXPECT_EQ(walk(c, 0), QList<int>{});
  EXPECT_EQ(c.objectPosition(1), 1);
  EXPECT_EQ(c.objectPosition(9), -1);
}

TEST_F(TextControlObjects, GoingToAnObjectChangesNothingAndDeletingIsOneUndo) {
  TextControl c;
  c.setText(QStringLiteral("abcdef"));
  ASSERT_TRUE(c.objectInsertAsChar(png, 2));
  ASSERT_TRUE(c.objectInsertAsChar(png, 5));
  c.setDataChanged(false);
  for (int n : walk(c, TextControl::ObjectPictures)) c.setObjectNameOf(n, QStringLiteral("Image %1").arg(n));
  EXPECT_EQ(c.objectByName(QStringLiteral("Image 2")), 2);
  EXPECT_EQ(c.objectByName(QStringLiteral("Image 7")), 0);
  const QString before = c.text();
  const int steps = c.document()->availableUndoSteps();
  c.setSelStart(0);
  ASSERT_TRUE(c.objectGoto(2));
  EXPECT_EQ(c.selStart(), 5);
  EXPECT_EQ(c.text(), before);
  EXPECT_FALSE(c.dataChanged());
  EXPECT_EQ(c.document()->availableUndoSteps(), steps);

  EXPECT_EQ(c.objectsDelete({1, 2, 7}), 2);
  EXPECT_EQ(c.text(), QStringLiteral("abcdef"));
  // The names went with the change.
  EXPECT_EQ(c.objectByName(QStringLiteral("Image 1")), 0);
  c.document()->undo();
  EXPECT_EQ(c.text(), before);
  EXPECT_EQ(walk(c, TextControl::ObjectPictures).size(), 2);
}

TEST_F(TextControlObjects, AFrameGoesWholeAndAPictureInsideItWithIt) {
  TextControl c;
  c.setText(QStringLiteral("ab"));
  QTextCursor end(c.document());
  end.movePosition(QTextCursor::End);
  end.insertFrame(QTextFrameFormat());
  end.insertText(QStringLiteral("framed"));
  c.objectInsertAsChar(png, c.textLength() - 1);
  const QList<int> all = walk(c, 4 + 32);
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(c.objectsDelete(all), 1);
  EXPECT_EQ(walk(c, 4 + 32 + 1024), QList<int>{});
  EXPECT_TRUE(c.text().startsWith(QStringLiteral("ab")));
  EXPECT_FALSE(c.text().contains(QStringLiteral("framed")));
}

TEST_F(TextControlObjects, ABrokenOrHugePictureIsRefusedWithAMessage) {
  TextControl c;
  c.setText(QStringLiteral("ab"));
  const QString broken = dir.filePath(QStringLiteral("broken.png"));
  QFile f(broken);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A PNG header that promises 100,000 x 100,000 pixels.
  f.write(QByteArray::fromHex("89504E470D0A1A0A0000000D49484452000186A0000186A00806000000"));
  f.close();
  vh::test::PromptRecorder::current().clear();
  EXPECT_FALSE(c.objectInsertAsChar(broken, 1));
  EXPECT_EQ(c.text(), QStringLiteral("ab"));
  ASSERT_FALSE(vh::test::PromptRecorder::current().messages.isEmpty());
  EXPECT_TRUE(vh::test::PromptRecorder::current().messages.back().text.contains(QStringLiteral("broken.png")));
}

TEST_F(TextControlObjects, FormFieldsAreInsertedNamedAndEdited) {
  TextControl c;
  c.setText(QStringLiteral("x "));
  c.setSelStart(2);
  const int list = c.formFieldInsert(rtf::kFormDropDown);
  ASSERT_GT(list, 0);
  c.setSelStart(c.textLength());
  const int text = c.formFieldInsert(rtf::kFormText);
  ASSERT_GT(text, 0);
  EXPECT_EQ(c.formFieldInsert(3), 0);
  c.setFieldCurrent(list);
  EXPECT_EQ(rtf::formFieldFromData(c.fieldType(), c.fieldData()).name, QStringLiteral("Dropdown1"));
  FormFieldEditor::setRunner([](FormFieldEditor &e) {
    ASSERT_TRUE(e.txtItems);
    e.txtItems->setPlainText(QStringLiteral("red\ngreen\nblue"));
    e.cboSelected->setCurrentIndex(2);
    e.accept();
  });
  ASSERT_TRUE(c.formFieldEdit());
  EXPECT_EQ(c.fieldText(), QStringLiteral("blue"));
  const rtf::FormField edited = rtf::formFieldFromData(c.fieldType(), c.fieldData());
  EXPECT_EQ(edited.items, (QStringList{QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")}));
  EXPECT_EQ(edited.selected, 2);
  // Cancel leaves the field as it was; a field of another kind has no editor.
  FormFieldEditor::setRunner([](FormFieldEditor &e) { e.reject(); });
  c.setFieldCurrent(text);
  EXPECT_FALSE(c.formFieldEdit());
  c.setSelStart(0);
  const int plain = c.fieldInsert(QStringLiteral("p"));
  c.setFieldCurrent(plain);
  EXPECT_FALSE(c.formFieldEdit());
}

}  // namespace
}  // namespace vh
