// The objects of a text from VH_Scribe's own keys: the images and objects
// window with a picture inserted, listed, visited and deleted; form fields
// inserted and edited through the form fields dialog; an e-mail link made
// in the hyperlink list window and pasted into the text.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "common/core/launcher.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/documents/rtf_form_fields.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_form_fields.h"
#include "word_processor/annotations/email_link.h"
#include "word_processor/annotations/form_fields_window.h"
#include "word_processor/annotations/images_objects_window.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeObjectsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmImagesObjects::setRunner({});
    frmFormFields::setRunner({});
    FormFieldEditor::setRunner({});
    frmHyperlink::setRunner({});
    frmGetFileFromTree::setRunner({});
    setProgramStarter({});
    ScribeTest::TearDown();
  }
  TextControl *doc() const { return active()->TXTextControl1; }
  void key(Qt::Key k, Qt::KeyboardModifiers m) { QTest::keyClick(doc()->editor(), k, m); }
  QString picture() {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString file = path(QStringLiteral("red.png"));
    image.save(file);
    return file;
  }
};

TEST_F(ScribeObjectsTest, APictureIsInsertedListedVisitedAndDeletedFromTheImagesWindow) {
  start(writeFile(QStringLiteral("t.rtf"), "{\\rtf1 abc def\\par}"));
  main->show();
  ASSERT_TRUE(active());
  doc()->setSelStart(4);
  // Shift+Backspace, "Image at caret position", the picture from the tree picker.
  const QString file = picture();
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Select image to insert"));
    p.SetTreePath(folder());
    p.txtFileName->setText(QStringLiteral("red.png"));
    p.Accept();
  });
  frmImagesObjects::setRunner([](frmImagesObjects &w) {
    EXPECT_EQ(w.Frame1->title(), QStringLiteral(" [ No. of images/objects in text:  0  ] "));
    EXPECT_TRUE(w.chkImages->isChecked());
    w.cmdImageAtCaret->click();
  });
  key(Qt::Key_Backspace, Qt::ShiftModifier);
  ASSERT_EQ(doc()->objectNext(0, TextControl::ObjectPictures), 1);
  EXPECT_EQ(doc()->objectPosition(1), 4);
  const QString withPicture = doc()->text();

  // Listed and visited: the caret goes to the picture, nothing is deleted.
  frmImagesObjects::setRunner([&](frmImagesObjects &w) {
    ASSERT_EQ(w.lstObjects->count(), 1);
    EXPECT_EQ(w.lstObjects->item(0)->text(), QStringLiteral("Image 1"));
    EXPECT_EQ(w.Frame1->title(), QStringLiteral(" [ No. of images/objects in text:  1  ] "));
    doc()->setSelStart(0);
    w.lstObjects->setCurrentRow(0);
    w.cmdGoto->click();
    EXPECT_EQ(doc()->selStart(), 4);
    EXPECT_EQ(doc()->text(), withPicture);
    // Deleted after the question, relisted empty.
    w.lstObjects->item(0)->setSelected(true);
    PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdDelete->click();
    ASSERT_FALSE(PromptRecorder::current().messages.isEmpty());
    EXPECT_EQ(PromptRecorder::current().messages.back().text,
              QStringLiteral("Delete 1 images/objects from current text?\r\n\r\nTip: To restore items, close "
                             "window and use Ctrl-Z in text."));
    EXPECT_EQ(w.lstObjects->count(), 0);
    w.cmdExit->click();
  });
  key(Qt::Key_Backspace, Qt::ShiftModifier);
  EXPECT_EQ(doc()->objectNext(0, TextControl::ObjectPicturesAndObjects), 0);
  EXPECT_EQ(doc()->text(), QStringLiteral("abc def"));
  // One undo brings the picture back.
  doc()->undo();
  EXPECT_EQ(doc()->objectNext(0, TextControl::ObjectPictures), 1);
  EXPECT_EQ(DialogStatus(), 0);
}

TEST_F(ScribeObjectsTest, EscapeInTheListInsertsNothingAndTheSignatureChoiceStartsDrawing) {
  start(writeFile(QStringLiteral("t.rtf"), "{\\rtf1 abc\\par}"));
  main->show();
  int pickerShown = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) { ++pickerShown, p.Cancel(); });
  frmImagesObjects::setRunner([](frmImagesObjects &w) { QTest::keyClick(w.lstObjects, Qt::Key_Escape); });
  key(Qt::Key_Backspace, Qt::ShiftModifier);
  EXPECT_EQ(DialogStatus(), 1);
  EXPECT_EQ(pickerShown, 0);
  EXPECT_EQ(doc()->text(), QStringLiteral("abc"));

  frmImagesObjects::setRunner([](frmImagesObjects &w) { w.cmdSignature->click(); });
  key(Qt::Key_Backspace, Qt::ShiftModifier);
  EXPECT_EQ(DialogStatus(), 33);
  EXPECT_TRUE(PromptRecorder::current().messages.back().text.startsWith(
      QStringLiteral("When the window closes, drag the mouse while holding the left button down")));
  ASSERT_TRUE(doc()->signatureFieldDrawing());
  // Esc in the text gives the drawing up; the choice starts it again.
  QTest::keyClick(doc()->editor(), Qt::Key_Escape);
  EXPECT_FALSE(doc()->signatureFieldDrawing());
  EXPECT_EQ(doc()->text(), QStringLiteral("abc"));
  frmImagesObjects::setRunner(
      [](frmImagesObjects &w) { w.menuBar->findChild<QAction *>(QStringLiteral("mnuSignature"))->trigger(); });
  key(Qt::Key_Backspace, Qt::ShiftModifier);
  EXPECT_EQ(DialogStatus(), 33);
  ASSERT_TRUE(doc()->signatureFieldDrawing());
  // The drag over the text makes the field, named, and ends the drawing.
  QWidget *view = doc()->editor()->viewport();
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseMove(view, QPoint(125, 50));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(125, 50));
  EXPECT_FALSE(doc()->signatureFieldDrawing());
  ASSERT_EQ(doc()->objectNext(0, TextControl::ObjectSignatureFields), 1);
  EXPECT_EQ(doc()->objectNext(0, TextControl::ObjectPictures), 0);
  // The right button on the field asks for its name, as the message said.
  int at = -1;
  QTextCursor field(doc()->document());
  for (int p = 1; p < doc()->document()->characterCount() && at < 0; ++p) {
    field.setPosition(p);
    if (field.charFormat().objectType() == rtf::kSignatureFieldObject) at = p - 1;
  }
  ASSERT_GE(at, 0);
  field.setPosition(at);
  const QRect place = doc()->editor()->cursorRect(field);
  auto &recorder = PromptRecorder::current();
  recorder.queueInput(QStringLiteral("Signer"));
  doc()->setDataChanged(false);
  QTest::mouseClick(view, Qt::RightButton, {}, QPoint(place.x() + 4, place.bottom() - 3));
  ASSERT_EQ(recorder.inputs.size(), 1);
  EXPECT_EQ(recorder.inputs.back().prompt, QStringLiteral("Name of the signature field:"));
  EXPECT_EQ(recorder.inputs.back().defaultText, QStringLiteral("Signature 1"));
  field.setPosition(at + 1);
  EXPECT_EQ(field.charFormat().stringProperty(rtf::kSignatureNameProperty), QStringLiteral("Signer"));
  EXPECT_TRUE(doc()->dataChanged());
  // Elsewhere in the text the right button asks nothing.
  field.movePosition(QTextCursor::End);
  QTest::mouseClick(view, Qt::RightButton, {}, doc()->editor()->cursorRect(field).center() + QPoint(20, 0));
  EXPECT_EQ(recorder.inputs.size(), 1);
  if (QWidget *menu = QApplication::activePopupWidget()) menu->close();
  // Listed by its own search option.
  frmImagesObjects::setRunner([](frmImagesObjects &w) {
    EXPECT_EQ(w.lstObjects->count(), 0);
    w.chkImages->setChecked(false);
    w.chkSignatures->setChecked(true);
    EXPECT_EQ(w.ImageSearchFlags(), 1024);
    w.cmdList->click();
    EXPECT_EQ(w.lstObjects->count(), 1);
    w.cmdExit->click();
  });
  key(Qt::Key_Backspace, Qt::ShiftModifier);
}

TEST_F(ScribeObjectsTest, FormFieldsAreInsertedAndEditedFromTheFormFieldsDialog) {
  start(writeFile(QStringLiteral("t.rtf"), "{\\rtf1 Name: \\par}"));
  main->show();
  doc()->setSelStart(6);
  frmFormFields::setRunner([](frmFormFields &w) {
    EXPECT_TRUE(w.optFormField[0]->isChecked());
    EXPECT_TRUE(w.cmdProceed->isEnabled());
    EXPECT_TRUE(w.cmdEditField->isEnabled());
    EXPECT_TRUE(w.lblCurrentField->text().isEmpty());
    w.optFormField[1]->setChecked(true);
    w.cmdProceed->click();
  });
  key(Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(DialogStatus(), 1);
  const int id = doc()->fieldNext(0);
  ASSERT_GT(id, 0);
  doc()->setFieldCurrent(id);
  EXPECT_EQ(doc()->fieldType(), rtf::kFormCheckBox);
  EXPECT_EQ(doc()->fieldText(), QStringLiteral("\u2610"));
  EXPECT_TRUE(doc()->dataChanged());

  // On the check box: its kind shown, only Edit allowed, which opens the
  // control's editor.
  doc()->setSelStart(7);
  frmFormFields::setRunner([](frmFormFields &w) {
    EXPECT_EQ(w.lblCurrentType->text(), QStringLiteral("check box"));
    EXPECT_FALSE(w.cmdProceed->isEnabled());
    EXPECT_TRUE(w.cmdEditField->isEnabled());
    w.cmdEditField->click();
  });
  FormFieldEditor::setRunner([](FormFieldEditor &e) {
    EXPECT_EQ(e.txtName->text(), QStringLiteral("Check1"));
    e.chkChecked->setChecked(true);
    e.accept();
  });
  key(Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier);
  doc()->setFieldCurrent(id);
  EXPECT_EQ(doc()->fieldText(), QStringLiteral("\u2612"));
  EXPECT_TRUE(rtf::formFieldFromData(rtf::kFormCheckBox, doc()->fieldData()).checked);

  // Saved and read again, the field is still a checked box.
  const QString saved = path(QStringLiteral("saved.rtf"));
  ASSERT_TRUE(doc()->save(saved, textformat::Rtf));
  TextControl again;
  ASSERT_TRUE(again.load(saved, textformat::Rtf));
  again.setFieldCurrent(again.fieldNext(0));
  EXPECT_EQ(again.fieldType(), rtf::kFormCheckBox);
  EXPECT_TRUE(rtf::formFieldFromData(rtf::kFormCheckBox, again.fieldData()).checked);

  // Exit changes nothing.
  const QString before = doc()->text();
  doc()->setSelStart(0);
  frmFormFields::setRunner([](frmFormFields &w) { w.cmdCancel->click(); });
  key(Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(DialogStatus(), 0);
  EXPECT_EQ(doc()->text(), before);
}

// Each kind of form field the menu's dialog inserts goes again with one
// undo: the text is as before and holds no field, never a field that has
// lost its form.
TEST_F(ScribeObjectsTest, OneUndoTakesBackAWholeFormField) {
  start(writeFile(QStringLiteral("t.rtf"), "{\\rtf1 Name: \\u1046? \\par}"));
  main->show();
  const QString before = doc()->text();
  for (int option = 0; option < 5; ++option) {
    doc()->setSelStart(6);
    frmFormFields::setRunner([option](frmFormFields &w) {
      w.optFormField[option]->setChecked(true);
      w.cmdProceed->click();
    });
    main->action(QStringLiteral("mnuEdit_FormFields"))->trigger();
    ASSERT_EQ(DialogStatus(), 1) << option;
    ASSERT_GT(doc()->fieldNext(0), 0) << option;
    main->action(QStringLiteral("mnuUndo"))->trigger();
    EXPECT_EQ(doc()->fieldNext(0), 0) << option;
    EXPECT_EQ(doc()->text(), before) << option;
  }
}

// A form field changed through "&Edit field" goes back with one undo: what
// it holds and what it shows together.
TEST_F(ScribeObjectsTest, OneUndoTakesBackAFormFieldEdit) {
  start(writeFile(QStringLiteral("t.rtf"), "{\\rtf1 Name: \\par}"));
  main->show();
  doc()->setSelStart(6);
  frmFormFields::setRunner([](frmFormFields &w) {
    w.optFormField[1]->setChecked(true);
    w.cmdProceed->click();
  });
  main->action(QStringLiteral("mnuEdit_FormFields"))->trigger();
  const int id = doc()->fieldNext(0);
  ASSERT_GT(id, 0);
  doc()->setFieldCurrent(id);
  const QString data = doc()->fieldData();
  doc()->setSelStart(7);
  frmFormFields::setRunner([](frmFormFields &w) { w.cmdEditField->click(); });
  FormFieldEditor::setRunner([](FormFieldEditor &e) {
    e.chkChecked->setChecked(true);
    e.accept();
  });
  main->action(QStringLiteral("mnuEdit_FormFields"))->trigger();
  doc()->setFieldCurrent(id);
  ASSERT_EQ(doc()->fieldText(), QStringLiteral("\u2612"));
  main->action(QStringLiteral("mnuUndo"))->trigger();
  doc()->setFieldCurrent(doc()->fieldNext(0));
  EXPECT_EQ(doc()->fieldText(), QStringLiteral("\u2610"));
  EXPECT_EQ(doc()->fieldData(), data);
  EXPECT_FALSE(rtf::formFieldFromData(rtf::kFormCheckBox, doc()->fieldData()).checked);
}

// A form field inserted while words are selected goes in at the caret and
// takes none of them away.
TEST_F(ScribeObjectsTest, AFormFieldOverASelectionKeepsTheSelectedWords) {
  start(writeFile(QStringLiteral("t.rtf"), "{\\rtf1 Name: \\u1046?ack \\par}"));
  main->show();
  const QString before = doc()->text();
  doc()->setSelStart(6);
  doc()->setSelLength(4);
  frmFormFields::setRunner([](frmFormFields &w) { w.cmdProceed->click(); });
  main->action(QStringLiteral("mnuEdit_FormFields"))->trigger();
  ASSERT_EQ(DialogStatus(), 1);
  const int id = doc()->fieldNext(0);
  ASSERT_GT(id, 0);
  doc()->setFieldCurrent(id);
  QString rest = doc()->text();
  rest.remove(doc()->fieldStart() - 1, int(doc()->fieldText().size()));
  EXPECT_EQ(rest, before);
}

TEST_F(ScribeObjectsTest, EditFieldAwayFromAFormFieldEditsNone) {
  start(writeFile(QStringLiteral("t.rtf"), "{\\rtf1 Name: and more\\par}"));
  main->show();
  doc()->setSelStart(6);
  frmFormFields::setRunner([](frmFormFields &w) {
    w.optFormField[1]->setChecked(true);
    w.cmdProceed->click();
  });
  key(Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier);
  const int id = doc()->fieldNext(0);
  ASSERT_GT(id, 0);
  // The caret goes to the start, away from the new check box, which is
  // still the text's current field: "Edit field" has no field to edit.
  doc()->setSelStart(0);
  bool edited = false;
  frmFormFields::setRunner([](frmFormFields &w) {
    EXPECT_TRUE(w.lblCurrentField->text().isEmpty());
    w.cmdEditField->click();
  });
  FormFieldEditor::setRunner([&edited](FormFieldEditor &e) {
    edited = true;
    e.chkChecked->setChecked(true);
    e.accept();
  });
  key(Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_FALSE(edited);
  doc()->setFieldCurrent(id);
  EXPECT_EQ(doc()->fieldText(), QStringLiteral("\u2610"));
  // On the box, Edit field edits it.
  doc()->setSelStart(7);
  frmFormFields::setRunner([](frmFormFields &w) { w.cmdEditField->click(); });
  key(Qt::Key_F12, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(edited);
  doc()->setFieldCurrent(id);
  EXPECT_EQ(doc()->fieldText(), QStringLiteral("\u2612"));
}

TEST_F(ScribeObjectsTest, AnEmailLinkIsMadeFromTheListAndPastedAtTheCaret) {
  const QString list = writeFile(QStringLiteral("links.lst"),
                                 "https://a.example/\r\nFirst\r\n;\r\n; a comment\r\nhttps://b.example/?q=\"x\"\r\n"
                                 "B <two>\r\n;\r\n");
  start(writeFile(QStringLiteral("t.rtf"), "{\\rtf1 See \\par}"));
  G().settings.set(1130, list);
  main->show();
  doc()->setSelStart(4);
  frmHyperlink::setRunner([](frmHyperlink &w) {
    ASSERT_EQ(w.iGridHyperlink->RowCount(), 2);
    EXPECT_EQ(w.txtAddress->text(), QStringLiteral("https://a.example/"));
    w.iGridHyperlink->setCurCell(2, 1);
    w.findChild<QAction *>(QStringLiteral("mnuGetFromList"))->trigger();
    EXPECT_EQ(w.txtLinkText->text(), QStringLiteral("B <two>"));
    w.findChild<QAction *>(QStringLiteral("mnuAccept"))->trigger();
  });
  key(Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(DialogStatus(), 1);
  const QMimeData *clip = QApplication::clipboard()->mimeData();
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->html(), QStringLiteral("<A HREF=\"https://b.example/?q=&quot;x&quot;\">B &lt;two&gt;</A>"));
  EXPECT_TRUE(clip->hasFormat(QStringLiteral("text/rtf")));
  EXPECT_EQ(doc()->text(), QStringLiteral("See B <two>"));
  QTextCursor at(doc()->document());
  at.setPosition(6);
  EXPECT_EQ(at.charFormat().anchorHref(), QStringLiteral("https://b.example/?q=%22x%22"));
  // The close wrote the list back in the writer's form.
  QFile f(list);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("https://a.example/\r\nFirst\r\n;\r\nhttps://b.example/?q=\"x\"\r\nB <two>\r\n;\r\n"
                                    "; End of file: ") + list.toUtf8() + "\r\n;\r\n");
}

// Without a list file, links put in the list are not lost unasked: the
// close asks, "No" keeps the window for "&Save list", which writes them.
TEST_F(ScribeObjectsTest, LinksPutInWithoutAListFileAreNotLetGoUnasked) {
  start(writeFile(QStringLiteral("t.rtf"), "{\\rtf1 See\\par}"));
  G().settings.set(1130, QString());
  main->show();
  const QString list = path(QStringLiteral("links.lst"));
  auto &recorder = vh::test::PromptRecorder::current();
  bool stayed = false;
  frmHyperlink::setRunner([&](frmHyperlink &w) {
    w.show();
    w.txtAddress->setText(QStringLiteral("https://a.example/"));
    w.txtLinkText->setText(QStringLiteral("A"));
    w.findChild<QAction *>(QStringLiteral("mnuPutInList"))->trigger();
    recorder.queueAnswer(mb::No);
    w.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
    stayed = w.isVisible();
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      p.SetTreePath(folder());
      p.txtFileName->setText(QStringLiteral("links.lst"));
      p.Accept();
    });
    w.findChild<QAction *>(QStringLiteral("mnuSaveList"))->trigger();
    w.findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
  });
  key(Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(stayed);
  int asked = 0;
  for (const auto &m : recorder.messages)
    if (m.text.startsWith(QStringLiteral("The list of hyperlinks is not saved:"))) ++asked;
  EXPECT_EQ(asked, 1);
  QFile f(list);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("https://a.example/\r\nA\r\n;\r\n; End of file: ") + list.toUtf8() + "\r\n;\r\n");
}

// "&Save list" never writes the list over the text open in the document
// window, and "&Open list" does not let a list that could not be written go
// unasked.
TEST_F(ScribeObjectsTest, TheListIsNotSavedOverTheOpenTextNorLetGoUnasked) {
  const QByteArray text("{\\rtf1 See the text\\par}");
  const QString open = writeFile(QStringLiteral("t.rtf"), text);
  start(open);
  const QByteArray old("https://a.example/\r\nA\r\n;\r\n");
  const QString list = writeFile(QStringLiteral("l.lst"), old);
  const QString other = writeFile(QStringLiteral("other.lst"), "https://o.example/\r\nO\r\n;\r\n");
  G().settings.set(1130, list);
  main->show();
  auto &recorder = vh::test::PromptRecorder::current();
  bool stayed = false;
  frmHyperlink::setRunner([&](frmHyperlink &w) {
    w.show();
    QStringList names{QStringLiteral("t.rtf")};
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      p.SetTreePath(folder());
      p.txtFileName->setText(names.takeFirst());
      p.Accept();
    });
    recorder.queueAnswer(mb::Yes);  // the picker's "Overwrite disk version of this file ?"
    w.findChild<QAction *>(QStringLiteral("mnuSaveList"))->trigger();
    // A label the list cannot hold: the list cannot be written.
    w.iGridHyperlink->setCellValue(1, 2, QStringLiteral(";not a label"));
    names << QStringLiteral("other.lst");
    recorder.queueAnswer(mb::Ok);  // why the list is not saved
    recorder.queueAnswer(mb::No);  // and not let go
    w.findChild<QAction *>(QStringLiteral("mnuOpenList"))->trigger();
    stayed = w.iGridHyperlink->CellText(1, 2) == QStringLiteral(";not a label");
    w.iGridHyperlink->setCellValue(1, 2, QStringLiteral("A"));
    w.reject();
  });
  key(Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
  QFile f(open);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), text);
  EXPECT_TRUE(stayed);
  QFile o(other);
  ASSERT_TRUE(o.open(QIODevice::ReadOnly));
  EXPECT_EQ(o.readAll(), QByteArray("https://o.example/\r\nO\r\n;\r\n"));
}

TEST_F(ScribeObjectsTest, TheBrowserGetsTheAddressAsOneArgument) {
  start(writeFile(QStringLiteral("t.rtf"), "{\\rtf1 x\\par}"));
  const QString browser = writeFile(QStringLiteral("browser"), "");
  G().settings.set(638, browser);
  G().settings.set(1130, writeFile(QStringLiteral("l.lst"), "https://e.example/a b\"c\r\nE\r\n;\r\n"));
  QList<ProgramStart> starts;
  setProgramStarter([&](const ProgramStart &s) {
    starts << s;
    return true;
  });
  main->show();
  frmHyperlink::setRunner([](frmHyperlink &w) {
    w.iGridHyperlink->setCurCell(1, 1);
    w.findChild<QAction *>(QStringLiteral("mnuLoadItem"))->trigger();
    w.reject();
  });
  key(Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0].arguments, QStringList{QStringLiteral("https://e.example/a b\"c")});
  EXPECT_EQ(DialogStatus(), 0);
}

}  // namespace
}  // namespace vh::scribe
