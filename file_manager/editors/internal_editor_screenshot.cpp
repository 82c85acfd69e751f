// The pictures of VH_Shelver's editor the documentation shows: a letter
// open in the editor from the file list, and the conversion window over
// the selected files.

#include <QApplication>
#include <QPushButton>

#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "file_manager/editors/conversion_window.h"
#include "file_manager/editors/test_editor_fixture.h"

namespace vh::shelver {
namespace {

class EditorPictures : public EditorFixture {
 protected:
  void makeFiles() override {
    EditorFixture::makeFiles();
    ASSERT_TRUE(writeTo(root + "/harbour.rtf",
                        "{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs28 {\\b A letter from the harbour}"
                        "\\par\\fs24 Dear friend,\\par The boats came in late tonight, and the quay smelled of tar and "
                        "rain. I have kept the notes you asked for in the topical notes, and the list of the books "
                        "is in the folder beside this letter.\\par}"));
  }
};

TEST_F(EditorPictures, TheEditorAndTheConversionWindow) {
  startShelver();
  inEditor("harbour.rtf", [&](frm_RTF_HTM &w) {
    w.resize(1000, 640);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-internal-editor.png"));
  });
  frmConversionType::setRunner([](frmConversionType &t) { t.cmdCancel->click(); });
  frmConvert::setRunner([](frmConvert &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-file-conversion.png"));
  });
  window->selectNames({"a.rtf", "c.rtf", "harbour.rtf"});
  run("Con&vert file type    ( Ctrl-Shift-V )");
  frmConvert::setRunner({});
  frmConversionType::setRunner({});
}

}  // namespace
}  // namespace vh::shelver
