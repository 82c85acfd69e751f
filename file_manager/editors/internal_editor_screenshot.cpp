// The pictures of VH_Shelver's editor the documentation shows: a letter
// open in the editor from the file list, its document structure window
// beside it, the comment and footnote windows over it, and the conversion
// window over the selected files; the tracked-changes window with its
// listing, and the review window.

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/platform/widgets/text_control.h"
#include "common/text_windows/document_structure_window.h"
#include "common/text_windows/review_changes.h"
#include "common/text_windows/track_changes.h"
#include "common/testing/screenshot.h"
#include "file_manager/editors/comment_manager.h"
#include "file_manager/editors/conversion_window.h"
#include "file_manager/editors/footnote_window.h"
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
    ASSERT_TRUE(writeTo(root + "/changes.rtf",
                        "{\\rtf1\\ansi{\\*\\revtbl {Unknown;}{Kim Lee;}}\\fs24 The boats came in "
                        "{\\revised\\revauth1\\revdttm132346458 late tonight} and the quay smelled of "
                        "{\\deleted\\revauthdel1\\revdttmdel132346458 fish and }tar.\\par}"));
    // A text with ToC markers: chapters, sections and a few deeper ones.
    ASSERT_TRUE(writeTo(root + "/outline.rtf",
                        "{\\rtf1\\ansi \\'a71The harbour\\par Notes on the quay.\\par \\'a72Boats at the quay\\par "
                        "\\'a73The ferry\\par \\'a73Fishing boats\\par \\'a72The market\\par \\'a71The town\\par "
                        "\\'a72Streets\\par \\'a73The old bridge\\par \\'a72The library\\par \\'a71Letters home\\par}"));
  }
};

TEST_F(EditorPictures, TheEditorAndTheConversionWindow) {
  startShelver();
  inEditor("harbour.rtf", [&](frm_RTF_HTM &w) {
    w.resize(1000, 640);
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("shelver-internal-editor.png"));
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(int(t.text().indexOf(QStringLiteral("the quay"))));
    t.setSelLength(8);
    frmCommentManage::setRunner([](frmCommentManage &c) {
      c.txtComment->setText(QStringLiteral("Ask the harbour master whether the <B>tar</B> came from the new barrels."));
      c.show();
      QApplication::processEvents();
      vh::test::keepPicture(c, QStringLiteral("shelver-comment-window.png"));
      c.DataChanged = false;
      c.close();
    });
    w.findChild<QAction *>(QStringLiteral("Insert c&omment    ( Ctrl-Alt-C )"))->trigger();
    t.setSelStart(int(t.text().indexOf(QStringLiteral("late tonight"))) + 12);
    t.setSelLength(0);
    t.footnoteInsert("{\\rtf1\\ansi The evening tide, a little after nine.}");
    frmFootnoteManage::setRunner([](frmFootnoteManage &f) {
      f.TXNewFootnote->setText(QStringLiteral("The list of the books: see the folder beside this letter."));
      f.show();
      QApplication::processEvents();
      f.cmdListAll->click();
      vh::test::keepPicture(f, QStringLiteral("shelver-footnote-window.png"));
      f.cmdExit->click();
    });
    w.findChild<QAction *>(QStringLiteral("Insert foot&note    ( Ctrl-Alt-F )"))->trigger();
    frmCommentManage::setRunner({});
    frmFootnoteManage::setRunner({});
  });
  inEditor("outline.rtf", [&](frm_RTF_HTM &w) {
    w.resize(1000, 640);
    w.ThisTextCtrl->setSelStart(int(w.ThisTextCtrl->text().indexOf(QStringLiteral("Boats"))));
    frmDocStruct::setRunner([](frmDocStruct &d) {
      d.resize(520, 560);
      d.show();
      QApplication::processEvents();
      vh::test::keepPicture(d, QStringLiteral("shelver-document-structure.png"));
    });
    w.findChild<QPushButton *>(QStringLiteral("cmdTree"))->click();
    frmDocStruct::setRunner({});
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

TEST_F(EditorPictures, TheTrackedChangesWindows) {
  startShelver();
  inEditor("changes.rtf", [&](frm_RTF_HTM &w) {
    w.resize(1000, 640);
    w.ThisTextCtrl->setSelStart(0);
    frmTrackChanges::setRunner([this](frmTrackChanges &t) {
      t.resize(900, 600);
      t.show();
      t.cmdShowChanges->click();
      QApplication::processEvents();
      vh::test::keepPicture(t, QStringLiteral("track-changes-window.png"));
      t.TXTextControl1->setDataChanged(false);
      prompts().queueAnswer(mb::No);
      t.cmdReviewing->click();
    });
    frmReviewTrackedChanges::setRunner([](frmReviewTrackedChanges &r) {
      r.show();
      QApplication::processEvents();
      vh::test::keepPicture(r, QStringLiteral("review-changes-window.png"));
      r.cmdClose->click();
    });
    QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    frmTrackChanges::setRunner({});
    frmReviewTrackedChanges::setRunner({});
  });
}

}  // namespace
}  // namespace vh::shelver
