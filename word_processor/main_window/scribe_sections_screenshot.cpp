// The pictures of the replace sections window with its two formatted
// stretches, of the removal or collection of attribute runs after a
// collecting run, of the line-end options and of the case window.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTextCursor>

#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/screenshot.h"
#include "word_processor/editing_aids/attribute_runs.h"
#include "word_processor/editing_aids/conversion_dialogs.h"
#include "word_processor/editing_aids/find_window.h"
#include "common/text_windows/replace_sections_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeSectionsPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmFindForm::setRunner({});
    frmReplaceSections::setRunner({});
    frmStrikethru::setRunner({});
    frmCleanLineEnds::setRunner({});
    frmCaseAlteration::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeSectionsPicture, TheReplaceSectionsAndAttributeRunsWindows) {
  start(writeFile(QStringLiteral("harbour.rtf"),
                  "{\\rtf1\\ansi Nets were mended on the {\\strike old} quay.\\par "
                  "The boats came in at {\\strike early} dawn.\\par "
                  "The lamps were lit one by one.\\par}"));
  main->resize(1280, 720);
  main->show();
  frmFindForm::setRunner([](frmFindForm &f) {
    for (QAction *a : f.findChildren<QAction *>())
      if (a->objectName() == QLatin1String("mnuReplaceSections")) a->trigger();
  });
  frmReplaceSections::setRunner([](frmReplaceSections &w) {
    w.txtSectionToFind->setText(QStringLiteral("the quay"));
    w.txtSectionToReplace->setText(QString());
    w.txtSectionToReplace->setSelText(QStringLiteral("the "));
    w.txtSectionToReplace->setFontBold(1);
    w.txtSectionToReplace->setSelText(QStringLiteral("harbour wall"));
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-replace-sections.png"));
    w.cmdClose->click();
  });
  active()->runAny(QStringLiteral("mnuEdit_ExtendedReplace_Clack"));
  frmStrikethru::setRunner([](frmStrikethru &w) {
    w.optStrikethru->click();
    if (!w.chkJustCollectItems->isChecked()) w.chkJustCollectItems->click();
    if (!w.chkAddNumbering->isChecked()) w.chkAddNumbering->click();
    vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
    w.cmdProceed->click();
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-attribute-runs.png"));
    w.cmdCancel->click();
  });
  active()->runAny(QStringLiteral("ShowStrikethruWindow"));
  frmCleanLineEnds::setRunner([](frmCleanLineEnds &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-line-ends.png"));
    w.cmdClose->click();
  });
  active()->runAny(QStringLiteral("ShowCleanLineEnds"));
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  t->setSelLength(t->textLength());
  frmCaseAlteration::setRunner([](frmCaseAlteration &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-alter-case.png"));
    w.cmdExit->click();
  });
  G().settings.set(344, 1);
  active()->runAny(QStringLiteral("ApplyFormattingMacro"));
}

}  // namespace
}  // namespace vh::scribe
