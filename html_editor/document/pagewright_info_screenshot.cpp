// The pictures of VH_Pagewright's settings window, its help window on the
// shipped help text, the plain viewer of the file picker and the picker's
// file-name list, as their menu commands and keys open them.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "common/file_dialogs/file_dialog.h"

#include "common/format_dialogs/plain_text_window.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/testing/screenshot.h"
#include "html_editor/document/test_pagewright.h"
#include "html_editor/frame/file_names_window.h"
#include "html_editor/frame/pagewright_picker.h"
#include "html_editor/frame/settings_window.h"

namespace vh::pagewright::test {
namespace {

class PagewrightInfoPicture : public PagewrightTest {
 protected:
  template <class W>
  static void picture(W &w, const char *name) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QLatin1String(name));
    w.hide();
  }
};

TEST_F(PagewrightInfoPicture, TheSettingsHelpAndPlainViewer) {
  writeSettings();
  // The help text the build lays beside the program.
  QFile shipped(QDir(QCoreApplication::applicationDirPath())
                    .filePath(QStringLiteral("../suite/VH_Pagewright/VH_PagewrightHelp.rtf")));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  writeFile(QStringLiteral("VH_PagewrightHelp.rtf"), shipped.readAll());
  const QString notes = writeFile(QStringLiteral("notes.txt"), "A plain text file\r\nshown in the viewer.\r\n");
  start();
  frmSettings::setRunner([](frmSettings &w) { picture(w, "pagewright-settings.png"); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Settings")));
  frmTreeHelp::setRunner([](frmTreeHelp &w) {
    w.resize(900, 560);
    picture(w, "pagewright-help.png");
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuMisc_Text")));
  frm_RTF_ASC::setRunner([](frm_RTF_ASC &w) {
    w.resize(700, 400);
    picture(w, "pagewright-plain-viewer.png");
  });
  ViewFileByType(G(), notes, 0);
  // The file-name list, from Ctrl+F in the picker's name box.
  frmFilenames::setRunner([](frmFilenames &w) { picture(w, "pagewright-file-names.png"); });
  frmMyGetFile::setRunner([](frmMyGetFile &d) {
    d.show();
    d.txtFileName->setFocus();
    QTest::keyClick(d.txtFileName, Qt::Key_F, Qt::ControlModifier);
    d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  frmSettings::setRunner({});
  frmTreeHelp::setRunner({});
  frm_RTF_ASC::setRunner({});
  frmFilenames::setRunner({});
}

}  // namespace
}  // namespace vh::pagewright::test
