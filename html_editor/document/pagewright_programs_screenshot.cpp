// The pictures of VH_Pagewright's altered-files window, its template list
// and the window of the user's own program, as their menu commands open
// them.

#include <QApplication>
#include <QDir>

#include "common/core/altered_files_window.h"
#include "common/file_dialogs/templates_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/testing/screenshot.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {

class PagewrightProgramsPicture : public PagewrightTest {
 protected:
  template <class W>
  static void picture(W &w, const char *name) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QLatin1String(name));
    w.hide();
  }
};

TEST_F(PagewrightProgramsPicture, TheAlteredFilesTemplatesAndYourProgram) {
  writeSettings();
  const QString a = writeFile(QStringLiteral("harbour.htm"), "<P>The harbour</P>");
  const QString b = writeFile(QStringLiteral("boats.htm"), "<P>The boats</P>");
  writeFile(QStringLiteral("letter.htm"), "<P>Dear ...</P>");
  const QString list = writeFile(QStringLiteral("NET_TMPL.LST"),
                                 ";\r\nHarbour page\r\n" + a.toUtf8() + "\r\n;\r\nBoats page\r\n" + b.toUtf8() +
                                     "\r\n;\r\nLetter\r\nletter.htm\r\n;\r\n");
  start({a});
  G().FileToOpen = b;
  G().OpenDocuments(0);
  G().DocumentWindows[1]->rtfText->setText(QStringLiteral("<P>The harbour at dawn</P>"));
  frmAlteredFiles::setRunner([](frmAlteredFiles &w) { picture(w, "pagewright-altered-files.png"); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_SaveAlteredAndExit")));
  G().settings.setValue(line::TemplateList, list);
  frmTemplates::setRunner([](frmTemplates &w) {
    w.lstDescription->setCurrentRow(1);
    picture(w, "pagewright-template-list.png");
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMacro_Template")));
  frmSetYourProg::setRunner([](frmSetYourProg &w) { picture(w, "pagewright-your-program.png"); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_MyProg")));
  G().DocumentWindows[1]->rtfText->setDataChanged(false);
}

}  // namespace
}  // namespace vh::pagewright::test
