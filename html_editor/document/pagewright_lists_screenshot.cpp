// The pictures of VH_Pagewright's word list, text array, list window,
// simple font window, Unicode list, shapes and style elements, character
// table and temporary storage as their menu commands open them.

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "common/format_dialogs/all_fonts_table.h"
#include "common/format_dialogs/name_size_window.h"
#include "common/format_dialogs/text_array_window.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/shapes_symbols_window.h"
#include "html_editor/document/format_windows.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {

class PagewrightListsPicture : public PagewrightTest {
 protected:
  void TearDown() override {
    frmHoldWordList::setRunner({});
    frmListBox::setRunner({});
    frmIndent::setRunner({});
    frmNameSize::setRunner({});
    frmUnicode::setRunner({});
    frmElements::setRunner({});
    allfonts::frmASCIIBox::setRunner({});
    if (frmTextBox *w = frmTextBox::current()) delete w;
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

TEST_F(PagewrightListsPicture, TheListAndSymbolWindows) {
  QFile::copy(QStringLiteral(VH_PROJECT_DIR "/html_editor/Unicode.lst"), path(QStringLiteral("Unicode.lst")));
  writeFile(QStringLiteral("VH_Pagewright.tar"),
            "<A HREF=\"index.htm\">Home</A>\r\nThe harbour at dawn\r\n<P ALIGN=CENTER>\r\nharbour@example.org\r\n");
  writeFile(QStringLiteral("words.lst"), "harbour\r\nfishing boats\r\nlighthouse\r\nthe catch of the day\r\n");
  writeSettings();
  const QString page = writeFile(QStringLiteral("harbour.htm"),
                                 "<HTML>\r\n<BODY>\r\n<H2>The harbour</H2>\r\n<P>The boats are in.</P>\r\n</BODY>\r\n</HTML>");
  start({page});
  G().settings.setValue(line::TextArray, path(QStringLiteral("VH_Pagewright.tar")));
  G().settings.setValue(line::HeldWordList, path(QStringLiteral("words.lst")));
  frame->resize(1280, 720);
  frmHoldWordList::setRunner([](frmHoldWordList &w) {
    w.lstWordList->setCurrentRow(1);
    picture(w, "pagewright-word-list.png");
  });
  frame->runCommand(QStringLiteral("mnuInsert_WordList"));
  frmListBox::setRunner([](frmListBox &w) {
    w.lstItems->setCurrentRow(2);
    picture(w, "pagewright-text-array.png");
  });
  frame->runCommand(QStringLiteral("mnuMacro_TxtArr"));
  frmIndent::setRunner([](frmIndent &w) { picture(w, "pagewright-list-window.png"); });
  frame->runCommand(QStringLiteral("mnuFormat_Indent"));
  frmNameSize::setRunner([](frmNameSize &w) { picture(w, "pagewright-simple-font.png"); });
  frame->runCommand(QStringLiteral("mnuEdit_SimpleNameSize"));
  frmUnicode::setRunner([](frmUnicode &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(13));
    picture(w, "pagewright-unicode-list.png");
  });
  frame->runCommand(QStringLiteral("mnuUnicode_Symbol"));
  allfonts::frmASCIIBox::setRunner([](allfonts::frmASCIIBox &w) { picture(w, "pagewright-character-table.png"); });
  frame->runCommand(QStringLiteral("mnuInsert_CharFromTable"));
  active()->selectTab(view::TextPad);
  frmElements::setRunner([](frmElements &w) { picture(w, "pagewright-style-elements.png"); });
  frame->runCommand(QStringLiteral("mnuTextPad_StyleElements"));
  active()->selectTab(view::Source);
  frame->runCommand(QStringLiteral("mnuTempStorage"));
  if (frmTextBox *w = frmTextBox::current()) {
    w->MyText->setText(QStringLiteral("Notes kept beside the pages:\r\nthe harbour picture needs a caption."));
    QApplication::processEvents();
    vh::test::keepPicture(*w, QStringLiteral("pagewright-temporary-storage.png"));
  }
}

}  // namespace
}  // namespace vh::pagewright::test
