// The pictures of VH_Shelver's text editor window, of the field windows it
// opens through the secondary text window (field editor, field list, field
// contents), of the text colours dialog and of the text buffers.

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "common/format_dialogs/field_list_window.h"
#include "common/format_dialogs/help_editor_window.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include "common/text_windows/text_viewer_window.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class TextEditorPictures : public ShelverFixture {
 protected:
  void makeFiles() override {
    writeFile("texts/harbour notes.txt",
              "Harbour notes, 12 May 1901\r\n\r\nThe boats came in at dawn; the quay was full of nets and barrels.\r\n"
              "Fish sold by nine, the rest salted for the market.\r\n");
  }
  // A text of two fields: a text field and a link.
  void fillFields(TextControl &t) {
    t.setText("Harbour notes of the boats and the quay");
    t.setSelStart(0);
    int id = t.fieldInsert(QString());
    t.setFieldCurrent(id);
    t.setFieldText("Harbour");
    t.setFieldType(0);
    t.setFieldData("Letters of the harbour master, 1890-1915");
    t.setSelStart(int(t.text().indexOf("quay")));
    id = t.fieldInsert(QString());
    t.setFieldCurrent(id);
    t.setFieldText("quay");
    t.setFieldType(1);
    t.setFieldTypeData("https://www.varnholt.example/quay.html");
  }
};

TEST_F(TextEditorPictures, TextEditorAndFieldWindows) {
  start({root});
  text_editor::frm_RTF_ASC::setOpenedHook({});
  window->selectNames({"harbour notes.txt"});
  Host::current().setValue("CurrentFilePath", QString(root + "/harbour notes.txt"));
  text_editor::frm_RTF_ASC *editor = text_editor::frm_RTF_ASC::openBeside(window.get());
  editor->resize(1100, 560);
  QApplication::processEvents();
  vh::test::keepPicture(*editor, QStringLiteral("shelver-text-editor.png"));
  editor->close();

  TextControl text;
  fillFields(text);
  Host &host = Host::current();
  host.setValue("FieldTextTarget", QVariant::fromValue<QObject *>(&text));
  host.setValue("FieldEditMode", 1);
  host.setValue("FieldEditorKind", 0);
  host.setValue("FieldEditText", "Harbour");
  host.setValue("FieldEditData", "Letters of the harbour master, 1890-1915");
  text.setFieldCurrent(text.fieldNext(0));
  {
    frmViewEditField w;
    w.resize(760, 480);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shared-field-editor.png"));
    w.altered = false;
    w.close();
  }
  {
    frmListFields w;
    w.resize(760, 420);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shared-field-list.png"));
    w.close();
  }
  host.setValue("FieldEditText", "quay");
  host.setValue("FieldContentsText", "https://www.varnholt.example/quay.html");
  {
    frmShowFieldContents w;
    w.resize(720, w.height());
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shared-field-contents.png"));
    w.close();
  }
  {
    frmSetForegroundColour w;
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shared-text-colours.png"));
    w.close();
  }
  blockBuffers().text[0] = "{\\rtf1\\ansi The boats came in at dawn.\\par}";
  blockBuffers().text[1] = "{\\rtf1\\ansi Fish sold by nine.\\par}";
  {
    frmBlockBuffs w;
    w.resize(640, 600);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shared-text-buffers.png"));
    w.close();
  }
  blockBuffers() = {};
  host.setValue("FieldTextTarget", QVariant());
  const QString help = writeFile("VH_Shelver_Help.rtf",
                                 "{\\rtf1\\ansi \\'a71Getting started\\par The file list shows the folder chosen in the "
                                 "tree.\\par \\'a72Opening files\\par Enter opens a file with the program for its type."
                                 "\\par \\'a72The text editor\\par Plain texts open beside the list.\\par \\'a71Backup"
                                 "\\par Batch backups copy chosen folders.\\par}");
  host.setValue("HelpFile", help);
  {
    help_editor::frmTreeHelp w;
    w.resize(900, 520);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-help-window.png"));
    w.close();
  }
  host.setValue("ShowTextPlain", QStringLiteral("Name   harbour notes.txt\r\nFile size   164\r\nFolder   texts/"));
  {
    text_viewer::frmShowText w;
    w.resize(820, 420);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shared-text-viewer.png"));
    w.close();
  }
  host.setValue("ShowTextPlain", QVariant());
}

}  // namespace
}  // namespace vh::shelver
