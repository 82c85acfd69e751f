// The pictures of VH_Pagewright's e-mail address list, its e-mail writing
// window, the website list as a picker, the recent-files window as their
// menu commands open them, and the web address history.

#include <QApplication>
#include <QTreeWidget>

#include "common/file_dialogs/history_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/testing/screenshot.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "html_editor/document/test_pagewright.h"
#include "html_editor/frame/email_list_window.h"

namespace vh::pagewright::test {
namespace {

class PagewrightAddressesPicture : public PagewrightTest {
 protected:
  void TearDown() override {
    frmEmailList::setRunner({});
    frmWriteEmail::setRunner({});
    frmWebList::setRunner({});
    frmFileList::setRunner({});
    frmHistory::setRunner({});
    PagewrightTest::TearDown();
  }
  template <class W>
  static void picture(W &w, const char *name) {
    w.resize(std::max(w.width(), 640), std::max(w.height(), 360));
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QLatin1String(name));
  }
};

TEST_F(PagewrightAddressesPicture, TheAddressListsAndTheRecentFiles) {
  writeSettings();
  const QString page = writeFile(QStringLiteral("harbour.htm"), "<HTML>\r\n<BODY>\r\n<P>The boats are in.</P>\r\n</BODY>\r\n</HTML>");
  start({page});
  frame->resize(1280, 720);
  G().settings.setValue(line::EmailList,
                        writeFile(QStringLiteral("MY_EMAIL.LST"),
                                  "Harbour office\r\noffice@harbour.example\r\n\r\nFish market\r\nmarket@harbour.example\r\n\r\n"
                                  "Lighthouse keeper\r\nkeeper@harbour.example\r\n\r\n"));
  G().settings.setValue(line::WebList, writeFile(QStringLiteral("MY_WEB.LST"),
                                                 "Harbour news\r\nhttps://harbour.example/news\r\n0\r\nTide tables\r\n"
                                                 "https://harbour.example/tides\r\n0\r\n***\r\n\r\n"));
  G().settings.setValue(line::EmailSender, QStringLiteral("\"Harbour office\" <office@harbour.example>"));
  frmWriteEmail::setRunner([](frmWriteEmail &w) {
    picture(w, "pagewright-write-email.png");
    w.CopyToClipboard();
  });
  frmEmailList::setRunner([](frmEmailList &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    picture(w, "pagewright-email-list.png");
    w.WriteEmail();
    w.CloseEmailList();
  });
  frame->runCommand(QStringLiteral("mnuMacro_Email"));
  frmWebList::setRunner([](frmWebList &w) {
    picture(w, "pagewright-web-pages-list.png");
    w.close();
  });
  frame->runCommand(QStringLiteral("mnuMacro_WebPages"));
  G().RecordRecentFile(QDir::toNativeSeparators(page), 12);
  frmFileList::setRunner([](frmFileList &w) {
    picture(w, "pagewright-recent-files.png");
    w.reject();
  });
  frame->runCommand(QStringLiteral("mnuFile_Recent"));
  // The web address history has no command: the program's routine shows it.
  G().WebAddressListPath = writeFile(QStringLiteral("VH_Browse.lst"),
                                     "https://harbour.example/news\r\n2026.12.18\r\nboat arrivals\r\n"
                                     "https://harbour.example/tides\r\n2026.12.19\r\nspring tides\r\n");
  frmHistory::setRunner([](frmHistory &w) {
    picture(w, "pagewright-web-address-history.png");
    w.CancelChoice();
  });
  G().ShowWebAddressHistory();
}

}  // namespace
}  // namespace vh::pagewright::test
