// The pictures of the editor's small formatting windows the documentation
// shows: the position of the text, the word count and the smart quotes,
// each opened by the editor's own key over a letter.

#include <QApplication>
#include <QTest>

#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/position_text_window.h"
#include "common/text_windows/word_count_box.h"
#include "file_manager/editors/smart_quotes_window.h"
#include "file_manager/editors/test_editor_fixture.h"

namespace vh::shelver {
namespace {

class FormattingPictures : public EditorFixture {
 protected:
  void makeFiles() override {
    EditorFixture::makeFiles();
    ASSERT_TRUE(writeTo(root + "/harbour.rtf",
                        "{\\rtf1\\ansi{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs24 Dear friend,\\par The boats came "
                        "in late tonight, and the quay smelled of tar and rain.\\par}"));
  }
};

TEST_F(FormattingPictures, PositionTextAndTheWordCount) {
  startShelver();
  inEditor("harbour.rtf", [&](frm_RTF_HTM &w) {
    w.resize(900, 560);
    QApplication::setActiveWindow(&w);
    w.ThisTextCtrl->editor()->setFocus();
    w.ThisTextCtrl->setSelStart(40);
    frmSetLeftOffset::setRunner([](frmSetLeftOffset &d) {
      d.show();
      d.cmdMoveRight->click();
      QApplication::processEvents();
      vh::test::keepPicture(d, QStringLiteral("shelver-position-text.png"));
      d.cmdCancel->click();
    });
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
    frmWordsSoFar::setRunner([](frmWordsSoFar &d) {
      d.show();
      QApplication::processEvents();
      vh::test::keepPicture(d, QStringLiteral("shelver-editor-word-count.png"));
      d.cmdClose->click();
    });
    // The editor is the active window again once the position window has gone.
    QApplication::setActiveWindow(&w);
    w.ThisTextCtrl->editor()->setFocus();
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    frmSetLeftOffset::setRunner({});
    frmWordsSoFar::setRunner({});
  });
}

TEST_F(FormattingPictures, TheSmartQuotesWindow) {
  startShelver();
  inEditor("harbour.rtf", [&](frm_RTF_HTM &w) {
    QApplication::setActiveWindow(&w);
    w.ThisTextCtrl->editor()->setFocus();
    frmParameters::setRunner([](frmParameters &d) {
      d.show();
      QApplication::processEvents();
      vh::test::keepPicture(d, QStringLiteral("shelver-smart-quotes.png"));
      d.cmdOk->click();
    });
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    frmParameters::setRunner({});
  });
}

}  // namespace
}  // namespace vh::shelver
