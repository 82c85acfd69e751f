// VH_Shelver's internal editors from the file list: a plain text in the text
// editor window, and the fields of a rich text in the secondary text window
// with the field editor, the field list and the field contents window.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include "common/format_dialogs/field_list_window.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "file_manager/main_window/settings_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class ShelverTextEditorTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    writeFile("texts/notes.txt", "caf\xE9 notes\r\n");
    writeFile("texts/harbour.rtf", "{\\rtf1\\ansi Harbour notes\\par}");
  }
  void SetUp() override {
    ShelverFixture::SetUp();
    setSaveNoticePause(0);
    setClosingBoxRunner([this](QWidget *) {
      ++questions;
      Host::current().setValue(QStringLiteral("CloseFileDecision"), decision);
    });
  }
  void TearDown() override {
    setClosingBoxRunner({});
    setSaveNoticePause(500);
    frmViewEditField::setRunner({});
    frmListFields::setRunner({});
    frmShowFieldContents::setRunner({});
    ShelverFixture::TearDown();
  }
  void selectName(const QString &name) {
    window->dirListView->setFocus();
    window->selectNames({name});
  }
  static QAction *actionNamed(QWidget &w, const QString &caption) {
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == caption) return a;
    return nullptr;
  }
  // notes.txt opened from the list with Enter, the editor left open.
  text_editor::frm_RTF_ASC *openNotesFromTheList() {
    start({root});
    text_editor::frm_RTF_ASC::setOpenedHook({});
    selectName("notes.txt");
    QTest::keyClick(window->dirListView, Qt::Key_Return);
    QApplication::processEvents();
    return text_editor::frm_RTF_ASC::loaded();
  }
  int questions = 0;
  int decision = closedecision::NoSave;
};

TEST_F(ShelverTextEditorTest, APlainTextFromTheListIsEditedSavedAndClosedWithTheQuestion) {
  start({root});
  // The editor stays open beside the list, as the program shows it.
  text_editor::frm_RTF_ASC::setOpenedHook({});
  selectName("notes.txt");
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  QApplication::processEvents();
  text_editor::frm_RTF_ASC *editor = text_editor::frm_RTF_ASC::loaded();
  ASSERT_NE(editor, nullptr);
  EXPECT_FALSE(editor->isModal()) << "the list stays usable beside it";
  EXPECT_EQ(editor->FilePath, root + "/notes.txt");
  EXPECT_EQ(editor->ThisTextCtrl->text(), QString::fromUtf8("caf\xC3\xA9 notes\r\n"));
  EXPECT_TRUE(viewed.isEmpty()) << "not the secondary text window";

  QTextEdit *box = editor->ThisTextCtrl->editor();
  box->setFocus();
  editor->ThisTextCtrl->setSelStart(0);
  QTest::keyClicks(box, "My ");
  QTest::keyClick(box, Qt::Key_S, Qt::ControlModifier);
  QApplication::processEvents();
  // Saved as it came: Windows-1252, CR LF.
  EXPECT_EQ(readFile("texts/notes.txt"), QByteArray("My caf\xE9 notes\r\n"));
  EXPECT_FALSE(editor->hasChanges());
  EXPECT_EQ(questions, 0);

  // Altered again: the question first; Cancel keeps the window and the text.
  QTest::keyClicks(box, "x");
  decision = closedecision::Cancel;
  editor->cmdExitProg->click();
  QApplication::processEvents();
  EXPECT_EQ(questions, 1);
  ASSERT_EQ(text_editor::frm_RTF_ASC::loaded(), editor);
  // "&No save" closes it and leaves the file as saved.
  decision = closedecision::NoSave;
  QPointer<text_editor::frm_RTF_ASC> gone = editor;
  editor->cmdExitProg->click();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(questions, 2);
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(readFile("texts/notes.txt"), QByteArray("My caf\xE9 notes\r\n"));
  // The file went into the program's recent files.
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(root + "/notes.txt"));
}

TEST_F(ShelverTextEditorTest, LeavingTheProgramAsksAboutTheEditorsAlteredText) {
  start({root});
  text_editor::frm_RTF_ASC::setOpenedHook({});
  selectName("notes.txt");
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  QApplication::processEvents();
  text_editor::frm_RTF_ASC *editor = text_editor::frm_RTF_ASC::loaded();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor->ThisTextCtrl->editor(), "changed ");
  decision = closedecision::Cancel;
  EXPECT_FALSE(window->close()) << "the text kept, the program too";
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(text_editor::frm_RTF_ASC::loaded(), editor);
  decision = closedecision::NoSave;
  EXPECT_TRUE(window->close());
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(readFile("texts/notes.txt"), QByteArray("caf\xE9 notes\r\n"));
}

TEST_F(ShelverTextEditorTest, TheEditorsSettingsKeyOpensTheProgramsSettingsDialog) {
  text_editor::frm_RTF_ASC *editor = openNotesFromTheList();
  ASSERT_NE(editor, nullptr);
  int shown = 0;
  frmSettings::setRunner([&](frmSettings &w) {
    ++shown;
    // The dialog works on the program's settings: a click is kept there.
    const int before = int(window->settings.number(101));
    w.checkBox("chkConfirmExit")->click();
    EXPECT_NE(window->settings.number(101), before);
    w.cmdCloseSettings->click();
  });
  editor->activateWindow();
  editor->ThisTextCtrl->editor()->setFocus();
  QTest::keyClick(editor->ThisTextCtrl->editor(), Qt::Key_F3);
  QApplication::processEvents();
  // The menu entry takes the same way.
  QAction *entry = actionNamed(*editor, "Se&ttings");
  ASSERT_NE(entry, nullptr);
  entry->trigger();
  QApplication::processEvents();
  frmSettings::setRunner({});
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(messages().filter("not available").isEmpty()) << messages().join("|").toStdString();
  decision = closedecision::NoSave;
  editor->cmdExitProg->click();
  QApplication::processEvents();
}

TEST_F(ShelverTextEditorTest, AFieldIsInsertedListedEditedAndFollowedThroughTheTextWindow) {
  start({root});
  QList<QUrl> followed;
  setUrlOpener([&](const QUrl &u) {
    followed << u;
    return true;
  });
  QString listedText, listedContents, shownLink, dataAfterEdit, dataAfterUndo, clipped;
  int listedRows = -1, caretAfterGoto = -1, fieldsAfter = 0;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    viewed << w.FilePath;
    w.show();
    QApplication::processEvents();
    TextControl &t = *w.ThisTextCtrl;
    // Insert: "Harbour" becomes a text field with contents.
    t.setSelStart(0);
    t.setSelLength(8);  // "Harbour " with its blank: the blank stays outside
    frmViewEditField::setRunner([](frmViewEditField &e) {
      EXPECT_EQ(e.txtFieldLabel->text(), "Harbour");
      EXPECT_FALSE(e.cmdNewField->isHidden());
      EXPECT_TRUE(e.cmdWriteBack->isHidden());
      e.optTextField->setChecked(true);
      e.txtFieldEntry->setText("boats and quays");
      e.cmdNewField->click();
    });
    QAction *insert = actionNamed(w, "&Insert field");
    ASSERT_NE(insert, nullptr);
    insert->trigger();
    const int id = t.fieldNext(0);
    ASSERT_NE(id, 0);
    t.setFieldCurrent(id);
    EXPECT_EQ(t.fieldText(), "Harbour");
    EXPECT_EQ(t.fieldData(), "boats and quays");

    // List: Ctrl+Insert in the text, one row; the clip and Enter's go-to.
    frmListFields::setRunner([&](frmListFields &l) {
      l.show();
      QApplication::processEvents();
      listedRows = l.igFields->rowCount();
      if (listedRows > 0) {
        listedText = l.igFields->item(0, 1)->text();
        listedContents = l.igFields->item(0, 2)->text();
      }
      // The key that opened the list is still held: the row is chosen as
      // a click without it would choose it.
      l.igFields->selectionModel()->select(l.igFields->model()->index(0, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      l.cmdClip_Click();
      clipped = QApplication::clipboard()->text();

      QTest::keyClick(l.igFields, Qt::Key_Return);
    });
    t.setSelStart(t.textLength());
    QTest::keyClick(t.editor(), Qt::Key_Insert, Qt::ControlModifier);
    caretAfterGoto = t.selStart();

    // Edit: the field at the caret, written back.
    t.setSelStart(3);
    frmViewEditField::setRunner([](frmViewEditField &e) {
      EXPECT_EQ(e.txtFieldEntry->text(), "boats and quays");
      EXPECT_FALSE(e.cmdWriteBack->isHidden());
      e.txtFieldEntry->setText("ships");
      e.cmdWriteBack->click();
    });
    actionNamed(w, "&Edit current field")->trigger();
    const int edited = t.fieldNext(0);
    t.setFieldCurrent(edited);
    dataAfterEdit = t.fieldData();
    // The write-back is one step to undo.
    t.undo();
    t.setFieldCurrent(t.fieldNext(0));
    dataAfterUndo = t.fieldData();

    // Follow: "notes" as a link, opened from the contents window.
    const int notesAt = int(t.text().indexOf("notes"));
    t.setSelStart(notesAt);
    t.setSelLength(5);
    frmViewEditField::setRunner([](frmViewEditField &e) {
      e.optHyperlink->setChecked(true);
      e.txtFieldURL->setText("https://example.org/harbour");
      e.cmdNewField->click();
    });
    insert->trigger();
    for (int f = t.fieldNext(0); f != 0; f = t.fieldNext(f)) ++fieldsAfter;
    frmShowFieldContents::setRunner([&](frmShowFieldContents &c) {
      shownLink = c.txtHyperLink->text();
      EXPECT_FALSE(c.cmdGotoLink->isHidden());
      c.cmdGotoLink->click();
    });
    // The caret elsewhere: the Shift+click follows the link clicked.
    t.setSelStart(0);
    QTextCursor inLink(t.document());
    inLink.setPosition(notesAt + 2);
    const QRect r = t.editor()->cursorRect(inLink);
    QTest::mouseClick(t.editor()->viewport(), Qt::LeftButton, Qt::ShiftModifier, r.center());
    QApplication::processEvents();

    w.ThisTextCtrl->setDataChanged(false);
    w.TextAltered = false;
    w.close();
  });
  selectName("harbour.rtf");
  window->action("&View file    ( SpaceBar )")->trigger();
  ASSERT_EQ(viewed, QStringList{root + "/harbour.rtf"});
  EXPECT_EQ(listedRows, 1);
  EXPECT_EQ(listedText, "Harbour");
  EXPECT_EQ(listedContents, "boats and quays");
  EXPECT_EQ(clipped, "Field No.: 1\r\nText: Harbour\r\nContents: \r\nboats and quays\r\n\r\n");
  EXPECT_EQ(caretAfterGoto, 0) << "Go to field puts the caret at the field";
  EXPECT_EQ(dataAfterEdit, "ships");
  EXPECT_EQ(dataAfterUndo, "boats and quays");
  EXPECT_EQ(fieldsAfter, 2);
  EXPECT_EQ(shownLink, "https://example.org/harbour");
  ASSERT_EQ(followed.size(), 1);
  EXPECT_EQ(followed[0].toString(), "https://example.org/harbour");
  setUrlOpener({});
}

}  // namespace
}  // namespace vh::shelver
