// The picture of VH_Shelver's topical notes over the text editor window, a
// selection just stored on top of the notes.

#include <QApplication>

#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/topical_notes_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class TopicalNotesPictures : public ShelverFixture {
 protected:
  void makeFiles() override {
    writeFile("texts/harbour notes.txt",
              "Harbour notes, 12 May 1901\r\n\r\nThe boats came in at dawn; the quay was full of nets and barrels.\r\n");
    writeFile("TopicalNotesFile.rtf",
              "{\\rtf1\\ansi {\\b Letters to answer}\\par The harbour master, about the new quay.\\par}");
  }
};

TEST_F(TopicalNotesPictures, NotesWithAStoredSelection) {
  start({root});
  text_editor::frm_RTF_ASC::setOpenedHook({});
  window->selectNames({"harbour notes.txt"});
  Host::current().setValue("CurrentFilePath", QString(root + "/harbour notes.txt"));
  text_editor::frm_RTF_ASC *editor = text_editor::frm_RTF_ASC::openBeside(window.get());
  ASSERT_NE(editor, nullptr);
  const QString text = editor->ThisTextCtrl->text();
  editor->ThisTextCtrl->setSelStart(int(text.indexOf("The boats")));
  editor->ThisTextCtrl->setSelLength(int(QStringLiteral("The boats came in at dawn").size()));
  frmStoreSelectedText::setRunner([this](frmStoreSelectedText &w) {
    w.resize(900, 520);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-topical-notes.png"));
    prompts().queueAnswer(mb::No);
    w.close();
  });
  editor->TopicalNotes(false);
  frmStoreSelectedText::setRunner({});
  editor->close();
}

}  // namespace
}  // namespace vh::shelver
