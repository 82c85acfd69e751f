// The pictures of VH_Pagewright's find aids and stores as their menu
// commands open them over a page: the replace window, the automatic
// replacements, the block buffers and the cumulative clipboard.

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>

#include "common/testing/screenshot.h"
#include "common/text_windows/block_buffers_finder.h"
#include "common/text_windows/cumulative_clipboard_window.h"
#include "html_editor/document/auto_replace_window.h"
#include "html_editor/document/find_windows.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {

class PagewrightFindPicture : public PagewrightTest {
 protected:
  void TearDown() override {
    frmFindForm::setRunner({});
    frmAutoReplace::setRunner({});
    frmBlockBuffsFinder::setRunner({});
    frmClipTmpDivider::setRunner({});
    PagewrightTest::TearDown();
  }
  template <class W>
  static void picture(W &w, const char *name) {
    w.QDialog::show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QLatin1String(name));
    w.reject();
  }
};

TEST_F(PagewrightFindPicture, TheFindAidsAndStores) {
  writeSettings();
  writeFile(QStringLiteral("pairs.lst"), "; harbour words\r\nboats\r\nships\r\ndawn\r\nfirst light\r\nquay\r\nwharf\r\n");
  const QString page = writeFile(QStringLiteral("harbour.htm"),
                                 "<HTML>\r\n<BODY>\r\n<H2>The harbour</H2>\r\n<P>The boats came in at dawn.</P>\r\n"
                                 "<P>The boats lay at the quay.</P>\r\n</BODY>\r\n</HTML>");
  start({page});
  frame->resize(1280, 720);
  G().settings.setValue(141, path(QStringLiteral("pairs.lst")));
  frmFindForm::setRunner([](frmFindForm &w) {
    w.txtFind->setText(QStringLiteral("boats"));
    w.txtReplace->setText(QStringLiteral("ships"));
    picture(w, "pagewright-replace-window.png");
  });
  frame->runCommand(QStringLiteral("mnuEdit_Replace"));
  frmAutoReplace::setRunner([](frmAutoReplace &w) {
    w.SelectAll();
    picture(w, "pagewright-auto-replace.png");
  });
  frame->runCommand(QStringLiteral("mnuEdit_AutoReplace"));
  TextControl *box = active()->rtfText;
  for (const char *piece : {"<H2>The harbour</H2>", "The boats came in at dawn."}) {
    box->setSelStart(int(box->text().indexOf(QLatin1String(piece))));
    box->setSelLength(int(qstrlen(piece)));
    frmBlockBuffsFinder::setRunner([](frmBlockBuffsFinder &w) { w.reject(); });
    frame->runCommand(QStringLiteral("mnuEdit_StoreToBuff"));
    frame->runCommand(QStringLiteral("mnuEdit_ViewClipboard"));
  }
  box->setSelLength(0);
  frmBlockBuffsFinder::setRunner([](frmBlockBuffsFinder &w) {
    w.resize(720, 420);
    picture(w, "pagewright-block-buffers.png");
  });
  frame->runCommand(QStringLiteral("mnuEdit_BlkBuff"));
  frmClipTmpDivider::setRunner([](frmClipTmpDivider &w) {
    w.resize(720, 420);
    picture(w, "pagewright-cumulative-clipboard.png");
  });
  frame->runCommand(QStringLiteral("mnuEdit_ViewClipboard"));
}

}  // namespace
}  // namespace vh::pagewright::test
