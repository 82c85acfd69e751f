// The pictures of the table of contents window after a build, its chooser
// and the ToC marker dialog.

#include <QApplication>

#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/main_window/toc_chooser.h"
#include "word_processor/structure/table_of_contents_window.h"
#include "word_processor/structure/toc_marker_windows.h"

namespace vh::scribe {
namespace {

class ScribeTocPicture : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmToC_Word::setRunner({});
    frmEnterToC::setRunner({});
    if (frmTableOfContents *w = frmTableOfContents::current()) delete w;
    ScribeTest::TearDown();
  }
  template <class W>
  static auto keep(const char *name) {
    return [name](W &w) {
      w.show();
      QApplication::processEvents();
      vh::test::keepPicture(w, QLatin1String(name));
    };
  }
};

TEST_F(ScribeTocPicture, TableOfContentsChooserAndMarkerDialog) {
  start(writeFile(QStringLiteral("harbour.txt"), "x"));
  main->resize(1280, 720);
  main->show();
  TextControl *t = active()->TXTextControl1;
  QStringList lines;
  const QStringList headings = {"\u00a71The harbour", "\u00a72Boats at dawn", "\u00a72The quay", "\u00a73Nets",
                                "\u00a71The market", "\u00a72Noon"};
  for (const QString &h : headings) {
    lines << h;
    for (int i = 0; i < 30; ++i) lines << QStringLiteral("The boats came in at dawn and the nets were mended on the quay.");
  }
  t->setText(lines.join(QStringLiteral("\r\n")));
  G().settings.set(line::TocMarkerChoice, 1);
  G().settings.set(line::TocMarker, QStringLiteral("\u00a7"));
  G().settings.set(line::SecondOutlineMarker, QStringLiteral("#"));
  G().settings.set(line::TocMarkerSelection, 1);
  G().settings.set(line::InsertTocBookmarks, 1);
  frmToC_Word::setRunner([](frmToC_Word &c) {
    keep<frmToC_Word>("vh_scribe-toc-chooser.png")(c);
    c.cmdScribeToC->click();
  });
  main->runCommand(QStringLiteral("mnuStr_MakeWordToC"));
  frmTableOfContents *w = frmTableOfContents::current();
  ASSERT_TRUE(w);
  w->cmdRemake->click();
  w->resize(900, 560);
  QApplication::processEvents();
  vh::test::keepPicture(*w, QStringLiteral("vh_scribe-table-of-contents.png"));
  w->close();
  frmEnterToC::setRunner(keep<frmEnterToC>("vh_scribe-toc-marker.png"));
  main->runCommand(QStringLiteral("mnuMerge_EnterToC"));
}

}  // namespace
}  // namespace vh::scribe
