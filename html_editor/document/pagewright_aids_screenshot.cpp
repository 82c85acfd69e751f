// The pictures of VH_Pagewright's macro window, code database, file calls
// and text pad table windows as their menu commands open them over a page.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTreeWidget>

#include "common/file_dialogs/file_calls_window.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/macros_window.h"
#include "html_editor/document/aid_windows.h"
#include "html_editor/document/pad_tables.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {

class PagewrightAidsPicture : public PagewrightTest {
 protected:
  void TearDown() override {
    frmMacros::setRunner({});
    frmDictionary::setRunner({});
    frmFileCalls::setRunner({});
    frmTableDlg::setRunner({});
    frmTablePosition::setRunner({});
    PagewrightTest::TearDown();
  }
  template <class W>
  static void picture(W &w, const char *name) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QLatin1String(name));
    w.reject();
  }
};

TEST_F(PagewrightAidsPicture, TheAidWindows) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/html_editor/HTM_DB.RTF"), path(QStringLiteral("HTM_DB.RTF")));
  writeFile(QStringLiteral("VH_Pagewright.mac"),
            "<P>&nbsp;</P>\r\n<A HREF=\"index.htm\">Home</A>\r\n<IMG SRC=\"pictures/harbour.jpg\" ALT=\"\">\r\n");
  const QString page = writeFile(QStringLiteral("harbour.htm"),
                                 "<HTML>\r\n<BODY>\r\n<H2>The harbour</H2>\r\n<IMG SRC=\"pictures/harbour.jpg\">\r\n"
                                 "<P>See <A HREF=\"boats.htm#mary\">the boats</A> and the "
                                 "<A HREF=\"catch.pdf\">catch</A>.</P>\r\n</BODY>\r\n</HTML>");
  start({page});
  frame->resize(1280, 720);
  frmMacros::setRunner([](frmMacros &w) {
    w.lvMacros->setCurrentItem(w.lvMacros->topLevelItem(1));
    picture(w, "pagewright-macros.png");
  });
  frame->runCommand(QStringLiteral("mnuMacro_Macros"));
  frmDictionary::setRunner([](frmDictionary &w) {
    w.resize(760, 420);
    picture(w, "pagewright-code-database.png");
  });
  frame->runCommand(QStringLiteral("mnuMacro_Dictionary"));
  frmFileCalls::setRunner([](frmFileCalls &w) { picture(w, "pagewright-file-calls.png"); });
  frame->runCommand(QStringLiteral("mnuFile_Filecalls"));
  active()->selectTab(view::TextPad);
  frmTableDlg::setRunner([](frmTableDlg &w) { picture(w, "pagewright-create-table.png"); });
  frame->runCommand(QStringLiteral("mnuTextPad_EnterTable"));
}

}  // namespace
}  // namespace vh::pagewright::test
