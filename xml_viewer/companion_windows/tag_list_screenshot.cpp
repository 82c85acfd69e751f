// The pictures the documentation shows of VH_Tagscope's XML pane with its
// tags in colour and of the list of tag pairs opened over it.

#include <QApplication>

#include "common/testing/screenshot.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/tag_list_window.h"

namespace vh::xml::test {
namespace {

TEST_F(TagscopeTest, PictureOfTheColouredPaneAndTheTagList) {
  writeFile(QStringLiteral("XML_Tags.lst"),
            "<B>, </B>\r\nbold\r\n\r\n<I>, </I>\r\nitalic\r\n\r\n<note>, </note>\r\na note of the editor\r\n\r\n"
            "<s n=\"\">, </s>\r\na sentence\r\n\r\n");
  const QString file = writeData(QStringLiteral("birds.xml"),
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<birds>\n"
                                 "  <bird name=\"Blackbird\" lang=\"en\">\n"
                                 "    <song>A mellow fluted song &amp; a chuckle.</song>\n  </bird>\n"
                                 "  <bird name=\"Wren\"><song>Loud and long.</song></bird>\n</birds>\n");
  w().startUp({file});
  w().resize(1100, 640);
  w().show();
  QApplication::processEvents();
  w().firstActivation();
  w().selectTab(2);
  w().action(QStringLiteral("mnuEdit_Repaint"))->trigger();
  QApplication::processEvents();
  vh::test::keepPicture(w(), QStringLiteral("vh_tagscope-coloured-tags.png"));
  frmTagList::setRunner([](frmTagList &d) {
    d.show();
    QApplication::processEvents();
    vh::test::keepPicture(d, QStringLiteral("vh_tagscope-tag-list.png"));
  });
  w().action(QStringLiteral("mnuEdit_TagList"))->trigger();
  frmTagList::setRunner(nullptr);
}

}  // namespace
}  // namespace vh::xml::test
