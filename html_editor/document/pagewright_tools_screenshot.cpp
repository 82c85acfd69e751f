// The pictures of VH_Pagewright's tool windows as their menu commands open
// them over a page: the tag list, the quick font window, the HTML colour
// picker, the picture window and the table builder; the snippet window, the
// anchor list and the link window.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "common/testing/screenshot.h"
#include "html_editor/document/test_pagewright.h"
#include "html_editor/document/tool_windows.h"

namespace vh::pagewright::test {
namespace {

class PagewrightToolsPicture : public PagewrightTest {
 protected:
  void TearDown() override {
    frmTags::setRunner({});
    frmQuickNameSize::setRunner({});
    frmRGBHex::setRunner({});
    frmImage::setRunner({});
    frmTables::setRunner({});
    frmMakeAnchorList::setRunner({});
    frmLink::setRunner({});
    if (frmHtmCode *w = frmHtmCode::current()) delete w;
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

TEST_F(PagewrightToolsPicture, TheToolWindows) {
  writeSettings();
  writeFile(QStringLiteral("HTM_TAGS.LST"), "Bold\r\n<B></B>\r\nItalic\r\n<I></I>\r\nParagraph\r\n<P></P>\r\n"
                                            "Line break\r\n<BR>\r\nHeading 2\r\n<H2></H2>\r\n");
  QDir(folder()).mkdir(QStringLiteral("pictures"));
  for (const char *name : {"harbour.jpg", "boats.gif", "quay.jpg", "nets.bmp"}) {
    QFile f(path(QStringLiteral("pictures/") + QLatin1String(name)));
    if (f.open(QIODevice::WriteOnly)) f.write("x");
  }
  const QString page = writeFile(QStringLiteral("harbour.htm"),
                                 "<HTML>\r\n<BODY>\r\n<H2>The harbour</H2>\r\n<P>The boats came in at dawn.</P>\r\n"
                                 "Boat\tCrew\tCatch\r\nMary\t4\tcod\r\nAnne\t3\therring\r\n</BODY>\r\n</HTML>");
  start({page});
  frame->resize(1280, 720);
  frmTags::setRunner([](frmTags &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    picture(w, "pagewright-tag-list.png");
  });
  frame->runCommand(QStringLiteral("mnuMacro_Tag"));
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.lstName->setCurrentRow(2);
    w.lstSize->setCurrentRow(6);
    w.lstAttr->setCurrentRow(2);
    picture(w, "pagewright-quick-font.png");
  });
  frame->runCommand(QStringLiteral("mnuEdit_NameSize"));
  frmRGBHex::setRunner([](frmRGBHex &w) {
    w.SetSlidersFromColour(192, 64, 0);
    picture(w, "pagewright-html-colour.png");
  });
  frame->runCommand(QStringLiteral("mnuEdit_TextFore"));
  G().settings.setValue(90, path(QStringLiteral("pictures")));
  frmImage::setRunner([](frmImage &w) { picture(w, "pagewright-picture-window.png"); });
  frame->runCommand(QStringLiteral("mnuInsert_Picture"));
  TextControl *box = active()->rtfText;
  const int at = int(box->text().indexOf(QStringLiteral("Boat")));
  box->setSelStart(at);
  box->setSelLength(int(box->text().indexOf(QStringLiteral("</BODY>"))) - at);
  frmTables::setRunner([](frmTables &w) { picture(w, "pagewright-table-builder.png"); });
  frame->runCommand(QStringLiteral("mnuFormat_Table"));
}

TEST_F(PagewrightToolsPicture, TheSnippetAnchorListAndLinkWindows) {
  writeSettings();
  writeFile(QStringLiteral("HTM_CODE.LST"),
            "Page head\r\n<HEAD><TITLE></TITLE></HEAD>\r\nComment\r\n<!--  -->\r\nHard space\r\n&nbsp;\r\n"
            "Table row\r\n<TR><TD></TD></TR>\r\nLink\r\n<A HREF=\"\"></A>\r\n");
  G().settings.setValue(85, path(QStringLiteral("HTM_CODE.LST")));
  const QString page = writeFile(QStringLiteral("harbour.htm"),
                                 "<HTML>\r\n<BODY>\r\n<H2><A NAME=\"boats\">The boats</A></H2>\r\n"
                                 "<H2><A NAME=\"quay\">The quay</A></H2>\r\n</BODY>\r\n</HTML>");
  start({page});
  frame->resize(1280, 720);
  frame->runCommand(QStringLiteral("mnuInsert_Symbol"));
  if (frmHtmCode *w = frmHtmCode::current()) {
    w->resize(560, 300);
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    QApplication::processEvents();
    vh::test::keepPicture(*w, QStringLiteral("pagewright-snippet-window.png"));
    w->close();
  }
  TextControl *box = active()->rtfText;
  for (const char *name : {"\"boats\"", "\"quay\""}) {
    box->setSelStart(int(box->text().indexOf(QLatin1String(name))));
    box->setSelLength(int(qstrlen(name)));
    frame->runCommand(QStringLiteral("mnuInsert_MakeAnchorList"));
  }
  box->setSelLength(0);
  frmMakeAnchorList::setRunner([](frmMakeAnchorList &w) {
    w.lstMakeAnchorList->setCurrentRow(0);
    picture(w, "pagewright-anchor-list.png");
  });
  frame->runCommand(QStringLiteral("mnuInsert_MakeAnchorList"));
  frmLink::setRunner([](frmLink &w) {
    w.address->setText(QStringLiteral("https://www.example.org/harbour.htm"));
    w.link->setText(QStringLiteral("The harbour"));
    picture(w, "pagewright-link-window.png");
  });
  frame->runCommand(QStringLiteral("mnuInsert_WebLink"));
}

}  // namespace
}  // namespace vh::pagewright::test
