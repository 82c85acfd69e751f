// VH_Shelver's editor from the main window: comments, fields and footnotes
// made through the editor's own commands and kept by its save; the comment
// and footnote windows' own rules.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/storage_area.h"
#include "common/text_windows/footnote_manager.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "file_manager/editors/comment_manager.h"
#include "file_manager/editors/footnote_window.h"
#include "file_manager/editors/test_editor_fixture.h"

namespace vh::shelver {
namespace {

class EditorAnnotationsTest : public EditorFixture {
 protected:
  void TearDown() override {
    frmCommentManage::setRunner({});
    frmFootnoteManage::setRunner({});
    frmViewEditField::setRunner({});
    EditorFixture::TearDown();
  }
  // The window as the modal run shows it: active, so its keys are its own.
  static void showActive(QWidget &w) {
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &w);
  }
  // The editor active again once a window over it has gone, as the modal
  // run leaves it.
  static void backTo(QWidget &w) {
    w.activateWindow();
    QApplication::processEvents();
  }
  static void press(QWidget *w, Qt::Key key, Qt::KeyboardModifiers mods) {
    QTest::keyClick(w, key, mods);
    QApplication::processEvents();
  }
};

TEST_F(EditorAnnotationsTest, ACommentAFieldAndAFootnoteAreMadeByTheEditorsKeysAndSavedWithTheText) {
  startShelver();
  bool saved = false;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.editor()->setFocus();
    // A comment on "First", written in the comment window and proceeded.
    t.setSelStart(0);
    t.setSelLength(5);
    frmCommentManage::setRunner([this](frmCommentManage &c) {
      showActive(c);
      c.txtComment->setText(QStringLiteral("A <B>bold</B> remark"));
      prompts().queueAnswer(mb::Yes);
      press(c.txtComment->editor(), Qt::Key_F12, Qt::NoModifier);
      EXPECT_EQ(c.DialogResult, 1);
    });
    press(&w, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(t.commentCount(), 1);
    EXPECT_EQ(t.commentText(1), QStringLiteral("A <B>bold</B> remark"));
    backTo(w);

    // A text field on "more " (its blank stays plain text; the
    // comment's marks stand in the text before it).
    t.setSelStart(t.textLength());
    t.setSelText(QStringLiteral(" more "));
    t.setSelStart(int(t.text().indexOf(QStringLiteral("more "))));
    t.setSelLength(5);
    frmViewEditField::setRunner([](frmViewEditField &f) {
      EXPECT_EQ(f.txtFieldLabel->text(), QStringLiteral("more"));
      f.optTextField->setChecked(true);
      f.txtFieldEntry->setText(QStringLiteral("harbour master's log"));
      f.mnuNewField_Click();
    });
    press(t.editor(), Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
    backTo(w);
    const int field = t.fieldNext(0);
    ASSERT_NE(field, 0);
    t.setFieldCurrent(field);
    EXPECT_EQ(t.fieldText(), QStringLiteral("more"));
    EXPECT_EQ(t.fieldType(), 0);
    EXPECT_EQ(t.fieldData(), QStringLiteral("harbour master's log"));

    // A footnote at the end, its text handed over by the window itself.
    t.setSelStart(t.textLength());
    t.setSelLength(0);
    QApplication::clipboard()->setText(QStringLiteral("clip before"));
    frmFootnoteManage::setRunner([](frmFootnoteManage &m) {
      EXPECT_TRUE(m.windowTitle().startsWith(QStringLiteral("0 footnote(s) in:  ")));
      m.TXNewFootnote->setText(QStringLiteral("Harbour records, 1912."));
      m.mnuInsertFootnote->trigger();
    });
    press(&w, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    backTo(w);
    EXPECT_EQ(t.viewMode(), TextControl::PageView);
    ASSERT_EQ(t.footnoteNext(0), 1);
    EXPECT_EQ(t.footnoteText(1), QStringLiteral("Harbour records, 1912."));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("clip before"));
    EXPECT_TRUE(w.isAltered());
    // What is typed at the text's end after the note is text, not the note's.
    t.editor()->setFocus();
    QTest::keyClick(t.editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(t.editor(), QStringLiteral("XY"));
    EXPECT_EQ(t.footnoteText(1), QStringLiteral("Harbour records, 1912."));
    EXPECT_TRUE(t.text().endsWith(QStringLiteral("XY"))) << t.text().toStdString();

    prompts().messages.clear();
    press(&w, Qt::Key_S, Qt::ControlModifier);
    saved = !w.isAltered();
    for (const auto &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
  });
  EXPECT_TRUE(saved);
  TextControl back;
  ASSERT_TRUE(back.load(root + "/a.rtf", textformat::Rtf));
  EXPECT_TRUE(back.text().contains(QStringLiteral(" text more "))) << back.text().toStdString();
  EXPECT_EQ(back.commentCount(), 1);
  EXPECT_EQ(back.commentText(1), QStringLiteral("A <B>bold</B> remark"));
  EXPECT_EQ(back.footnoteText(1), QStringLiteral("Harbour records, 1912."));
  QStringList fields;
  for (int id = back.fieldNext(0); id; id = back.fieldNext(id)) {
    back.setFieldCurrent(id);
    fields << back.fieldText() + QLatin1Char('=') + back.fieldData();
  }
  EXPECT_TRUE(fields.contains(QStringLiteral("more=harbour master's log"))) << fields.join(QLatin1Char('|')).toStdString();
}

// The editor's file is the editor's to save: the footnote window over it
// saves its note anywhere else, but never over the text the editor holds,
// which the editor's next save would write back over it.
TEST_F(EditorAnnotationsTest, TheFootnoteWindowNeverSavesItsNoteOverTheFileTheEditorHolds) {
  startShelver();
  const QByteArray before = readFrom(root + "/a.rtf");
  QString target;
  setTextWindowPicker([&](const TextWindowPick &) { return std::optional<QString>(target); });
  QStringList said;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    frmFootnoteManage::setRunner([&](frmFootnoteManage &m) {
      m.TXNewFootnote->setText(QStringLiteral("Harbour records, 1912."));
      for (const QString &name : {QStringLiteral("/a.rtf"), QStringLiteral("/note.rtf")}) {
        target = root + name;
        prompts().messages.clear();
        m.cmdSaveAs->click();
        said << (prompts().messages.isEmpty() ? QString() : prompts().messages.last().text);
      }
    });
    press(&w, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    backTo(w);
    // Its own save is no save over another window's text.
    w.ThisTextCtrl->editor()->setFocus();
    QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("X"));
    prompts().messages.clear();
    press(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w.isAltered());
    for (const auto &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
  });
  ASSERT_EQ(said.size(), 2);
  EXPECT_TRUE(said[0].startsWith(QStringLiteral("This file is open in another window:"))) << said[0].toStdString();
  EXPECT_TRUE(said[1].isEmpty()) << said[1].toStdString();
  EXPECT_TRUE(readFrom(root + "/note.rtf").contains("Harbour records, 1912."));
  const QByteArray after = readFrom(root + "/a.rtf");
  EXPECT_FALSE(after.contains("Harbour records")) << after.toStdString();
  EXPECT_NE(after, before) << "the editor's own save went through";
}

// A field whose label holds a character beyond the Basic Multilingual
// Plane takes the field's look on its own characters only: the blank
// after it stays plain.
TEST_F(EditorAnnotationsTest, AFieldsLookEndsWithItsLabelWhenTheLabelHoldsACharacterBeyondTheBasicPlane) {
  startShelver();
  QList<int> underlined;
  QString label;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    QApplication::setActiveWindow(&w);
    t.setText(QStringLiteral("x a\U0001F600b tail"));
    t.setSelStart(2);
    t.setSelLength(3);
    t.editor()->setFocus();
    frmViewEditField::setRunner([](frmViewEditField &f) {
      f.optTextField->setChecked(true);
      f.txtFieldEntry->setText(QStringLiteral("data"));
      f.mnuNewField_Click();
    });
    press(t.editor(), Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
    backTo(w);
    t.setFieldCurrent(t.fieldNext(0));
    label = t.fieldText();
    for (int p = 0; p < t.textLength(); ++p) {
      t.setSelStart(p);
      t.setSelLength(1);
      if (t.fontUnderline() == 1) underlined << p;
    }
  });
  EXPECT_EQ(label, QStringLiteral("a\U0001F600b"));
  EXPECT_EQ(underlined, (QList<int>{2, 3, 4}));
}

// A label typed into the field window with such a character, at the end
// of the text, is the field's whole: a save as RTF keeps the character
// whole inside the field's look.
TEST_F(EditorAnnotationsTest, ATypedLabelBeyondTheBasicPlaneAtTheTextsEndTakesTheFieldsLookWhole) {
  startShelver();
  bool saved = false;
  QList<int> underlined;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    QApplication::setActiveWindow(&w);
    t.setText(QStringLiteral("Gr\u00FC\u00DFe "));
    t.setSelStart(t.textLength());
    t.editor()->setFocus();
    frmViewEditField::setRunner([](frmViewEditField &f) {
      f.txtFieldLabel->setText(QStringLiteral("L\U0001F600"));
      f.optTextField->setChecked(true);
      f.txtFieldEntry->setText(QStringLiteral("data"));
      f.mnuNewField_Click();
    });
    press(t.editor(), Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
    backTo(w);
    prompts().messages.clear();
    press(&w, Qt::Key_S, Qt::ControlModifier);
    saved = !w.isAltered();
    for (const auto &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
  });
  ASSERT_TRUE(saved);
  TextControl back;
  ASSERT_TRUE(back.load(root + "/a.rtf", textformat::Rtf));
  EXPECT_EQ(back.text(), QStringLiteral("Gr\u00FC\u00DFe L\U0001F600"));
  for (QTextBlock b = back.document()->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().text().contains(QChar(0xDE00)) && !it.fragment().charFormat().fontUnderline())
        ADD_FAILURE() << "the second half of the pair is outside the field's look";
  back.setFieldCurrent(back.fieldNext(0));
  EXPECT_EQ(back.fieldText(), QStringLiteral("L\U0001F600"));
}

// A hyperlink made with "Ente&r field" is saved with its link and is a
// hyperlink field again when the file is opened in the editor once more.
TEST_F(EditorAnnotationsTest, AHyperlinkFieldKeepsItsLinkWhenSavedAndReopened) {
  startShelver();
  const QString link = QStringLiteral("https://www.varnholt.example/log?day=\"1912\"&ship=2");
  bool saved = false;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.editor()->setFocus();
    t.setSelStart(6);
    t.setSelLength(4);
    frmViewEditField::setRunner([&link](frmViewEditField &f) {
      EXPECT_EQ(f.txtFieldLabel->text(), QStringLiteral("text"));
      f.optHyperlink->setChecked(true);
      f.txtFieldURL->setText(link);
      f.mnuNewField_Click();
    });
    press(t.editor(), Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
    backTo(w);
    ASSERT_NE(t.fieldNext(0), 0);
    prompts().messages.clear();
    press(&w, Qt::Key_S, Qt::ControlModifier);
    saved = !w.isAltered();
    for (const auto &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
  });
  ASSERT_TRUE(saved);
  QStringList fields;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    for (int id = t.fieldNext(0); id; id = t.fieldNext(id)) {
      t.setFieldCurrent(id);
      fields << t.fieldText() + QLatin1Char('|') + QString::number(t.fieldType()) + QLatin1Char('|') + t.fieldTypeData();
    }
    EXPECT_FALSE(w.isAltered());
  });
  EXPECT_EQ(fields, QStringList{QStringLiteral("text|1|") + link});
}

// The field window's "&Help note", opened from the editor's "Ente&r field"
// (Shift+Alt+F1), names the kinds of file that keep each kind of field.
TEST_F(EditorAnnotationsTest, TheFieldWindowsHelpNoteNamesTheFilesThatKeepFields) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.editor()->setFocus();
    t.setSelStart(6);
    t.setSelLength(4);
    frmViewEditField::setRunner([](frmViewEditField &f) {
      QAction *help = nullptr;
      for (QAction *a : f.findChildren<QAction *>())
        if (a->text() == QStringLiteral("&Help note")) help = a;
      ASSERT_NE(help, nullptr);
      help->trigger();
    });
    prompts().messages.clear();
    press(t.editor(), Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
    backTo(w);
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("N.B.: Text fields are only be saved in RTF files.\r\n"
                           "Hyperlink fields are saved in RTF, DOC, DOCX and (X)HTML files.\r\n"
                           "These fields can point to a file which can loaded when clicking on the field."));
}

// "&Save to disk" of the field window offers the field text saved last in
// this run, not the document the editor opened: nothing proposes to write a
// field's text over the text it came from.
TEST_F(EditorAnnotationsTest, SaveToDiskOffersTheFieldTextSavedLastNotTheEditedFile) {
  startShelver();
  QStringList proposed;
  const QString saved = root + "/field.txt";
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    proposed << pick.proposed;
    return saved;
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.editor()->setFocus();
    t.setSelStart(6);
    t.setSelLength(4);
    frmViewEditField::setRunner([&](frmViewEditField &f) {
      showActive(f);
      f.txtFieldEntry->setText(QStringLiteral("quay"));
      for (int i = 0; i < 2; ++i) press(f.txtFieldEntry->editor(), Qt::Key_S, Qt::ControlModifier);
      f.altered = false;
    });
    press(t.editor(), Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
    backTo(w);
  });
  ASSERT_EQ(proposed.size(), 2);
  EXPECT_EQ(proposed[0], QString());
  EXPECT_EQ(proposed[1], saved);
  EXPECT_EQ(readFrom(root + "/a.rtf"), "{\\rtf1\\ansi First text\\par}");
  EXPECT_TRUE(readFrom(saved).startsWith("quay")) << readFrom(saved).toStdString();
}

// Ctrl+Y in the field window's single-field box hands its selection to
// the cumulative clipboard as rich text; nothing comes back into the box.
TEST_F(EditorAnnotationsTest, CtrlYInTheSingleFieldBoxHandsItsSelectionToTheCumulativeClipboard) {
  startShelver();
  QString handed;
  int target = 0, opened = 0;
  frmClipTmp::setRunner([&](frmClipTmp &) {
    ++opened;
    handed = Host::current().value(QStringLiteral("ClipDepositText")).toString();
    target = Host::current().value(QStringLiteral("ClipInsertTarget")).toInt();
  });
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.editor()->setFocus();
    t.setSelStart(6);
    t.setSelLength(4);
    QString boxAfter;
    frmViewEditField::setRunner([&](frmViewEditField &f) {
      showActive(f);
      f.txtFieldEntry->setText(QStringLiteral("harbour master's log"));
      f.txtFieldEntry->setSelStart(8);
      f.txtFieldEntry->setSelLength(6);
      press(f.txtFieldEntry->editor(), Qt::Key_Y, Qt::ControlModifier);
      boxAfter = f.txtFieldEntry->text();
    });
    press(t.editor(), Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
    backTo(w);
    EXPECT_EQ(boxAfter, QStringLiteral("harbour master's log"));
  });
  frmClipTmp::setRunner({});
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(target, -1);
  EXPECT_TRUE(handed.startsWith(QStringLiteral("{\\rtf"))) << handed.toStdString();
  EXPECT_TRUE(handed.contains(QStringLiteral("master"))) << handed.toStdString();
  EXPECT_FALSE(handed.contains(QStringLiteral("harbour"))) << handed.toStdString();
}

// In the editor a click on a link field shows its label and link; a
// press with Ctrl opens the field editor on the field, of either kind.
TEST_F(EditorAnnotationsTest, AClickOnALinkShowsItAndACtrlClickEditsTheField) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(t.textLength());
    t.setSelText(QStringLiteral(" see "));
    const int link = t.fieldInsert(QStringLiteral("harbour"));
    ASSERT_GT(link, 0);
    t.setFieldCurrent(link);
    t.setFieldType(1);
    t.setFieldTypeData(QStringLiteral("https://www.varnholt.example/harbour"));
    t.setSelStart(t.textLength());
    t.setSelText(QStringLiteral(" and "));
    const int note = t.fieldInsert(QStringLiteral("remark"));
    ASSERT_GT(note, 0);
    t.setFieldCurrent(note);
    t.setFieldData(QStringLiteral("a remark"));
    QWidget *viewport = t.editor()->viewport();
    auto pointInside = [&](const QString &word) {
      t.setSelStart(int(t.text().indexOf(word)) + 2);
      t.setSelLength(0);
      return t.editor()->cursorRect().center();
    };
    QStringList shown, edited;
    frmShowFieldContents::setRunner([&shown](frmShowFieldContents &c) {
      shown << c.txtHyperLabel->text() + QLatin1Char('|') + c.txtHyperLink->text();
    });
    frmViewEditField::setRunner([&edited](frmViewEditField &f) { edited << f.txtFieldLabel->text(); });

    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pointInside(QStringLiteral("harbour")));
    QApplication::processEvents();
    EXPECT_EQ(shown, QStringList{QStringLiteral("harbour|https://www.varnholt.example/harbour")});
    EXPECT_TRUE(edited.isEmpty());

    shown.clear();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, pointInside(QStringLiteral("harbour")));
    QApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(edited, QStringList{QStringLiteral("harbour")});

    edited.clear();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, pointInside(QStringLiteral("remark")));
    QApplication::processEvents();
    EXPECT_EQ(edited, QStringList{QStringLiteral("remark")});
    // A plain click on the text field shows nothing.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pointInside(QStringLiteral("remark")));
    QApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty());
    frmShowFieldContents::setRunner({});
  });
}

// Entering a field names it in the text's tip; a double click on a text
// field opens the field editor on it, one on a link does not.
TEST_F(EditorAnnotationsTest, EnteringAFieldShowsItsTipAndADoubleClickOnATextFieldEditsIt) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(t.textLength());
    t.setSelText(QStringLiteral(" see "));
    const int link = t.fieldInsert(QStringLiteral("harbour"));
    ASSERT_GT(link, 0);
    t.setFieldCurrent(link);
    t.setFieldType(1);
    t.setFieldTypeData(QStringLiteral("https://www.varnholt.example/harbour"));
    t.setSelStart(t.textLength());
    t.setSelText(QStringLiteral(" and "));
    const int note = t.fieldInsert(QStringLiteral("remark"));
    ASSERT_GT(note, 0);
    t.setFieldCurrent(note);
    t.setFieldData(QStringLiteral("a remark\r\nin two lines"));
    QWidget *viewport = t.editor()->viewport();
    auto pointInside = [&](const QString &word) {
      t.setSelStart(int(t.text().indexOf(word)) + 2);
      t.setSelLength(0);
      return t.editor()->cursorRect().center();
    };
    QStringList edited;
    int shown = 0;
    frmViewEditField::setRunner([&edited](frmViewEditField &f) { edited << f.txtFieldLabel->text(); });
    frmShowFieldContents::setRunner([&shown](frmShowFieldContents &) { ++shown; });
    Q_EMIT t.FieldEntered(note);
    EXPECT_EQ(t.toolTip(), QStringLiteral("Field No. %1: a remark  in two lines").arg(note));
    Q_EMIT t.FieldEntered(link);
    EXPECT_EQ(t.toolTip(), QStringLiteral("Field No. %1: https://www.varnholt.example/harbour").arg(link));
    Q_EMIT t.FieldLeft(link);
    EXPECT_TRUE(t.toolTip().isEmpty());

    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pointInside(QStringLiteral("remark")));
    QApplication::processEvents();
    EXPECT_EQ(edited, QStringList{QStringLiteral("remark")});
    edited.clear();
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pointInside(QStringLiteral("harbour")));
    QApplication::processEvents();
    EXPECT_TRUE(edited.isEmpty());
    frmShowFieldContents::setRunner({});
  });
}

TEST_F(EditorAnnotationsTest, AnEmptyFootnoteBoxInsertsNothingAndExitAfterAnInsertDoesNothingEither) {
  startShelver();
  QApplication::clipboard()->setText(QStringLiteral("the user's own clip"));
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    frmFootnoteManage::setRunner([](frmFootnoteManage &m) {
      m.TXNewFootnote->setText(QString());
      m.cmdInsertFootnote->click();
    });
    w.findChild<QAction *>(QStringLiteral("Insert foot&note    ( Ctrl-Alt-F )"))->trigger();
    EXPECT_EQ(t.footnoteNext(0), 0);
    EXPECT_FALSE(t.text().contains(QStringLiteral("the user's own clip")));
    // Exit hands nothing over, whatever the box holds.
    frmFootnoteManage::setRunner([](frmFootnoteManage &m) {
      m.TXNewFootnote->setText(QStringLiteral("Not wanted"));
      m.cmdExit->click();
    });
    w.findChild<QAction *>(QStringLiteral("Insert foot&note    ( Ctrl-Alt-F )"))->trigger();
    EXPECT_EQ(t.footnoteNext(0), 0);
    // The box comes back as it was at its closing.
    frmFootnoteManage::setRunner([](frmFootnoteManage &m) {
      EXPECT_EQ(m.TXNewFootnote->text(), QStringLiteral("Not wanted"));
      m.cmdExit->click();
    });
    w.findChild<QAction *>(QStringLiteral("Insert foot&note    ( Ctrl-Alt-F )"))->trigger();
  });
}

TEST_F(EditorAnnotationsTest, AnEmptyTextGetsNoFootnoteWindow) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setText(QString());
    bool shown = false;
    frmFootnoteManage::setRunner([&shown](frmFootnoteManage &) { shown = true; });
    prompts().messages.clear();
    press(&w, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(shown);
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_EQ(prompts().messages.back().text, QStringLiteral("No contents in text."));
  });
}

// Footnote 2's number stands in footnote 1's text: each note is still
// read from the control, and the text is neither moved in nor reloaded.
TEST_F(EditorAnnotationsTest, ListAllReadsEachNoteFromTheControlAndGoToReachesTheListedOne) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(5);
    ASSERT_TRUE(t.footnoteInsert("{\\rtf1\\ansi see 2 below}"));
    t.setSelStart(t.textLength());
    ASSERT_TRUE(t.footnoteInsert("{\\rtf1\\ansi second note}"));
    ASSERT_TRUE(t.footnoteGoto(2));
    const int second = t.selStart();
    w.clearAltered();
    t.setSelStart(3);
    QTextDocument *before = t.document();
    const QString text = t.text();
    frmFootnoteManage::setRunner([](frmFootnoteManage &m) {
      ASSERT_EQ(m.List1->count(), 2);
      EXPECT_EQ(m.List1->item(1)->text(), QStringLiteral("  2"));
      m.cmdListAll->click();
      const QString all = m.TXAllFootnotes->text();
      EXPECT_TRUE(all.contains(QStringLiteral("1 see 2 below"))) << all.toStdString();
      EXPECT_TRUE(all.contains(QStringLiteral("2 second note"))) << all.toStdString();
      m.List1->setCurrentRow(1);
      m.mnuGoto->trigger();
    });
    press(&w, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(t.document(), before);
    EXPECT_EQ(t.text(), text);
    EXPECT_FALSE(w.isAltered());
    // The caret stands after footnote 2's mark.
    EXPECT_EQ(t.selStart(), second);
  });
}

TEST_F(EditorAnnotationsTest, ListAllStoppedKeepsWhatItListedAndSaysSoOnce) {
  TextControl text;
  text.setText(QStringLiteral("one two three"));
  for (int at : {3, 7, 13}) {
    text.setSelStart(at);
    ASSERT_TRUE(text.footnoteInsert("{\\rtf1\\ansi note}"));
  }
  QString out;
  int asked = 0;
  EXPECT_FALSE(listFootnotes(text, out, [&asked] { return ++asked > 2; }));
  EXPECT_EQ(out.count(QStringLiteral("\r\n")), 2);
  out.clear();
  EXPECT_TRUE(listFootnotes(text, out));
  EXPECT_EQ(out, QStringLiteral("\r\n1 note\n\r\n2 note\n\r\n3 note\n"));
}

TEST_F(EditorAnnotationsTest, TagPairsAndClearFormattingWorkOnTheCommentText) {
  const struct {
    int code;
    const char *open, *close;
  } pairs[] = {{0, "<I>", "</I>"}, {1, "<B>", "</B>"}, {2, "<U>", "</U>"},  {3, "<S>", "</S>"},  {4, "<SUP>", "</SUP>"},
               {5, "<SUB>", "</SUB>"}, {6, "<H1>", "</H1>"}, {9, "<H4>", "</H4>"}, {10, "", ""}, {-1, "", ""}};
  for (const auto &p : pairs) {
    EXPECT_EQ(commentTagPair(p.code).first, QLatin1String(p.open)) << p.code;
    EXPECT_EQ(commentTagPair(p.code).second, QLatin1String(p.close)) << p.code;
  }
  EXPECT_EQ(withoutCommentFormatTags(QStringLiteral("<B><I>both</I></B> <SUP>up</SUP> <H1>h</H1> <S>x</S><U>u</U>")),
            QStringLiteral("both <SUP>up</SUP> <H1>h</H1> xu"));

  frmCommentManage c(nullptr);
  c.txtComment->setText(QStringLiteral("one word here"));
  c.txtComment->setSelStart(4);
  c.txtComment->setSelLength(4);
  c.AssignHTMLCode(0, c.txtComment);
  EXPECT_EQ(c.txtComment->text(), QStringLiteral("one <I>word</I> here"));
  c.txtComment->setSelStart(0);
  c.txtComment->setSelLength(0);
  c.AssignHTMLCode(1, c.txtComment);
  EXPECT_EQ(c.txtComment->text(), QStringLiteral("<B></B>one <I>word</I> here"));
  EXPECT_EQ(c.txtComment->selStart(), 3);
  prompts().messages.clear();
  c.ClearFormatting();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.back().text, QStringLiteral("No text selected!"));
  c.txtComment->setSelStart(0);
  c.txtComment->setSelLength(2);
  prompts().queueAnswer(mb::Yes);
  c.ClearFormatting();
  EXPECT_EQ(c.txtComment->text(), QStringLiteral("one word here"));
}

TEST_F(EditorAnnotationsTest, CommentWindowProceedClosingAndWriteBackFollowTheirQuestions) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    // No or Cancel to Proceed keeps the window, and no comment is made.
    t.setSelStart(0);
    t.setSelLength(5);
    frmCommentManage::setRunner([this](frmCommentManage &c) {
      showActive(c);
      QTest::keyClicks(c.txtComment->editor(), QStringLiteral("typed"));
      EXPECT_TRUE(c.DataChanged);
      prompts().queueAnswer(mb::No);
      c.Proceed();
      EXPECT_TRUE(c.isVisible());
      // Write back outside a comment says so and then asks to proceed.
      prompts().messages.clear();
      prompts().queueAnswer(mb::Ok);
      prompts().queueAnswer(mb::Cancel);
      c.WriteTextBack();
      ASSERT_EQ(prompts().messages.size(), 2);
      EXPECT_EQ(prompts().messages[0].text,
                QStringLiteral("You are not editing an existing comment. Please create one first."));
      EXPECT_TRUE(c.isVisible());
      // Closing an altered box asks; Cancel keeps it open, No closes.
      prompts().queueAnswer(mb::Cancel);
      press(c.txtComment->editor(), Qt::Key_Escape, Qt::NoModifier);
      EXPECT_TRUE(c.isVisible());
      EXPECT_EQ(prompts().messages.back().text, QStringLiteral("Copy text to clipboard to access later?"));
      prompts().queueAnswer(mb::No);
      c.ExitThisLevel();
      EXPECT_FALSE(c.isVisible());
    });
    w.findChild<QAction *>(QStringLiteral("Insert c&omment    ( Ctrl-Alt-C )"))->trigger();
    EXPECT_EQ(t.commentCount(), 0);

    // Proceeding without a selection in the text: the editor says so.
    t.setSelLength(0);
    frmCommentManage::setRunner([this](frmCommentManage &c) {
      c.txtComment->setText(QStringLiteral("lost?"));
      prompts().queueAnswer(mb::Yes);
      c.Proceed();
    });
    prompts().messages.clear();
    w.findChild<QAction *>(QStringLiteral("Insert c&omment    ( Ctrl-Alt-C )"))->trigger();
    EXPECT_EQ(t.commentCount(), 0);
    EXPECT_EQ(prompts().messages.back().text, QStringLiteral("Select text before inserting a comment."));
  });
}

TEST_F(EditorAnnotationsTest, TheCaretEnteringACommentOpensItsTextAndWriteBackReplacesIt) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(6);
    t.setSelLength(4);
    ASSERT_TRUE(t.commentInsert(QStringLiteral("old remark"), QStringLiteral("me"), QStringLiteral("ME"), {}));
    t.setSelStart(0);
    t.setSelLength(0);
    QApplication::processEvents();
    QString shownText;
    frmCommentManage::setRunner([&](frmCommentManage &c) {
      shownText = c.txtComment->text();
      c.txtComment->setText(QStringLiteral("new remark"));
      c.WriteTextBack();
      EXPECT_EQ(prompts().messages.back().text, QStringLiteral("Text copied to current comment."));
      prompts().queueAnswer(mb::No);
      c.ExitThisLevel();
    });
    w.clearAltered();
    t.setSelStart(8);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(shownText, QStringLiteral("old remark"));
    EXPECT_EQ(currentCommentNumber(), 1);
    EXPECT_EQ(t.commentText(1), QStringLiteral("new remark"));
    EXPECT_TRUE(w.isAltered());
    // With text selected, entering a comment opens nothing.
    t.setSelStart(0);
    QApplication::processEvents();
    bool opened = false;
    frmCommentManage::setRunner([&opened](frmCommentManage &) { opened = true; });
    t.setSelStart(7);
    t.setSelLength(2);
    QApplication::processEvents();
    EXPECT_FALSE(opened);
  });
}

// A comment on the text's last word and a footnote right after it, both
// made by the editor's keys: the save keeps one of each, the comment's
// groups not written again into the note.
TEST_F(EditorAnnotationsTest, AFootnoteAfterACommentAtTheTextsEndKeepsBothThroughTheSave) {
  startShelver();
  bool saved = false;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.editor()->setFocus();
    t.setSelStart(6);
    t.setSelLength(4);
    ASSERT_EQ(t.selText(), QStringLiteral("text"));
    frmCommentManage::setRunner([this](frmCommentManage &c) {
      c.txtComment->setText(QStringLiteral("Schluss \u0416 \U0001F600"));
      prompts().queueAnswer(mb::Yes);
      c.Proceed();
    });
    press(&w, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    backTo(w);
    ASSERT_EQ(t.commentCount(), 1);
    t.setSelStart(t.textLength());
    t.setSelLength(0);
    frmFootnoteManage::setRunner([](frmFootnoteManage &m) {
      m.TXNewFootnote->setText(QStringLiteral("Fu\u00dfnote"));
      m.mnuInsertFootnote->trigger();
    });
    press(&w, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    backTo(w);
    ASSERT_EQ(t.footnoteText(1), QStringLiteral("Fu\u00dfnote"));
    prompts().messages.clear();
    press(&w, Qt::Key_S, Qt::ControlModifier);
    saved = !w.isAltered();
  });
  ASSERT_TRUE(saved);
  TextControl back;
  ASSERT_TRUE(back.load(root + "/a.rtf", textformat::Rtf));
  EXPECT_EQ(back.commentCount(), 1);
  EXPECT_EQ(back.commentText(1), QStringLiteral("Schluss \u0416 \U0001F600"));
  EXPECT_EQ(back.footnoteText(1), QStringLiteral("Fu\u00dfnote"));
  EXPECT_EQ(back.footnoteNext(1), 0);
  // The text around the comment's hidden groups is the text as it was.
  EXPECT_TRUE(back.text().remove(QChar::ObjectReplacementCharacter).startsWith(QStringLiteral("First text")))
      << back.text().toStdString();
}

// Alt+Right and Alt+Left in the new-footnote box change the selection's
// case and keep each character's look: the bold word stays bold.
TEST_F(EditorAnnotationsTest, TheFootnoteBoxsCaseKeysKeepTheLookOfEachCharacter) {
  startShelver();
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    QString upper, lower;
    bool boldKept = false, plainKept = false;
    frmFootnoteManage::setRunner([&](frmFootnoteManage &m) {
      showActive(m);
      TextControl &box = *m.TXNewFootnote;
      // Whatever an earlier opening left in the box goes first.
      box.setText(QString());
      box.setRtfSelText("{\\rtf1\\ansi plain {\\b fett} \\u1078?\\'fc}");
      box.selectAll();
      press(box.editor(), Qt::Key_Right, Qt::AltModifier);
      upper = box.text();
      box.setSelStart(7);
      box.setSelLength(2);
      boldKept = box.fontBold() == 1;
      box.setSelStart(0);
      box.setSelLength(5);
      plainKept = box.fontBold() == 0;
      box.selectAll();
      press(box.editor(), Qt::Key_Left, Qt::AltModifier);
      lower = box.text();
      m.cmdExit->click();
    });
    w.findChild<QAction *>(QStringLiteral("Insert foot&note    ( Ctrl-Alt-F )"))->trigger();
    EXPECT_EQ(upper, QStringLiteral("PLAIN FETT \u0416\u00dc"));
    EXPECT_EQ(lower, QStringLiteral("plain fett \u0436\u00fc"));
    EXPECT_TRUE(boldKept);
    EXPECT_TRUE(plainKept);
  });
}

// After the editor's output options left their result 77, the Unicode
// tables opened by Ctrl+U in the comment box and in the new-footnote box
// still put the chosen symbol into that box.
TEST_F(EditorAnnotationsTest, TheUnicodeTablesOfTheCommentAndFootnoteBoxesInsertWhateverResultCameBefore) {
  startShelver();
  frmSymbolTables::setRunner([](frmSymbolTables &tables) {
    tables.ThisTextCtrl->setText(QStringLiteral("\u0416"));
    tables.ThisTextCtrl->selectAll();
    tables.findChild<QPushButton *>(QStringLiteral("cmdInsert"))->click();
  });
  QString comment, footnote;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(0);
    t.setSelLength(5);
    frmCommentManage::setRunner([&](frmCommentManage &c) {
      showActive(c);
      Host::current().DialogResult = 77;
      press(c.txtComment->editor(), Qt::Key_U, Qt::ControlModifier);
      comment = c.txtComment->text();
      c.DataChanged = false;
      c.ExitThisLevel();
    });
    press(&w, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    backTo(w);
    frmFootnoteManage::setRunner([&](frmFootnoteManage &m) {
      showActive(m);
      m.TXNewFootnote->setText(QString());
      Host::current().DialogResult = 77;
      press(m.TXNewFootnote->editor(), Qt::Key_U, Qt::ControlModifier);
      footnote = m.TXNewFootnote->text();
      m.TXNewFootnote->setText(QString());
      m.cmdExit->click();
    });
    press(&w, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
  });
  frmSymbolTables::setRunner({});
  EXPECT_EQ(comment, QStringLiteral("\u0416"));
  EXPECT_EQ(footnote, QStringLiteral("\u0416"));
}

// Alt+S in the comment box and in the new-footnote box: the characters
// before and after the caret change places, each whole, also one beyond
// the basic plane.
TEST_F(EditorAnnotationsTest, AltSSwapsWholeCharactersInTheCommentAndFootnoteBoxes) {
  startShelver();
  const struct {
    QString text;
    int caret;
    QString swapped;
  } cases[] = {
      {QStringLiteral("ab"), 1, QStringLiteral("ba")},
      {QStringLiteral("\U0001F600x"), 1, QStringLiteral("x\U0001F600")},
      {QStringLiteral("\u00e4\U0001F600\u0416"), 2, QStringLiteral("\u00e4\u0416\U0001F600")},
      {QStringLiteral("\U0001F600\U0001F4D6"), 1, QStringLiteral("\U0001F4D6\U0001F600")},
      {QStringLiteral("ab"), 0, QStringLiteral("ab")},
      {QStringLiteral("ab"), 2, QStringLiteral("ab")},
  };
  QStringList comments, footnotes;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(0);
    t.setSelLength(5);
    frmCommentManage::setRunner([&](frmCommentManage &c) {
      showActive(c);
      for (const auto &k : cases) {
        c.txtComment->setText(k.text);
        c.txtComment->setSelStart(k.caret);
        press(c.txtComment->editor(), Qt::Key_S, Qt::AltModifier);
        comments << c.txtComment->text();
      }
      c.DataChanged = false;
      c.ExitThisLevel();
    });
    press(&w, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    backTo(w);
    frmFootnoteManage::setRunner([&](frmFootnoteManage &m) {
      showActive(m);
      for (const auto &k : cases) {
        m.TXNewFootnote->setText(k.text);
        m.TXNewFootnote->setSelStart(k.caret);
        press(m.TXNewFootnote->editor(), Qt::Key_S, Qt::AltModifier);
        footnotes << m.TXNewFootnote->text();
      }
      m.TXNewFootnote->setText(QString());
      m.cmdExit->click();
    });
    press(&w, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
  });
  QStringList expected;
  for (const auto &k : cases) expected << k.swapped;
  EXPECT_EQ(comments, expected);
  EXPECT_EQ(footnotes, expected);
}

// The comment window's second close button asks as the other closes do
// when the box was changed, and closes it.
TEST_F(EditorAnnotationsTest, TheCommentWindowsCloseButtonClosesAsEscDoes) {
  startShelver();
  bool open = true;
  inEditor("a.rtf", [&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(5);
    frmCommentManage::setRunner([&](frmCommentManage &c) {
      showActive(c);
      QTest::keyClicks(c.txtComment->editor(), QStringLiteral("x"));
      prompts().messages.clear();
      prompts().queueAnswer(mb::No);
      ASSERT_NE(c.findChild<QPushButton *>(QStringLiteral("cmdClose")), nullptr);
      c.findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
      open = c.isVisible();
      ASSERT_FALSE(prompts().messages.isEmpty());
      EXPECT_EQ(prompts().messages.back().text, QStringLiteral("Copy text to clipboard to access later?"));
    });
    press(&w, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
  });
  EXPECT_FALSE(open);
}

}  // namespace
}  // namespace vh::shelver
