// The pictures of VH_Pagewright's main window with its tool bar and side
// bar over a page being written, the source box's quick-command menu and
// the spell check's parameters and statistics.

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include "common/core/command_grid.h"
#include "common/format_dialogs/spell_check_windows.h"
#include "common/testing/screenshot.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {

class PagewrightCommandsPicture : public PagewrightTest {
 protected:
  void TearDown() override {
    frmStartSpellCheck::setRunner({});
    frmSpellCheck::setRunner({});
    frmSpellCheckStats::setRunner({});
    frmQuickCommands::setRunner({});
    PagewrightTest::TearDown();
  }
};

TEST_F(PagewrightCommandsPicture, TheToolBarTheSideBarAndTheSpellCheck) {
  writeSettings();
  const QString page = writeFile(QStringLiteral("harbour.htm"),
                                 "<HTML>\r\n<BODY>\r\n<H2>The harbour</H2>\r\n<P>The boats came in at dawn; the nets "
                                 "were mended on the quay.<BR>\r\nThe market opned at noon.</P>\r\n</BODY>\r\n</HTML>");
  start({page});
  frame->resize(1280, 720);
  G().settings.setValue(line::UseMarkupColouring, 1);
  frame->runCommand(QStringLiteral("mnuDockstrip"));
  frame->runCommand(QStringLiteral("mnuFormat_Repaint"));
  QApplication::processEvents();
  vh::test::keepPicture(*frame, QStringLiteral("pagewright-tool-bar-and-side-bar.png"));

  frmQuickCommands::setRunner([](frmQuickCommands &m) {
    m.show();
    QApplication::processEvents();
    vh::test::keepPicture(m, QStringLiteral("pagewright-quick-commands.png"));
  });
  QTest::mouseClick(active()->rtfText->editor()->viewport(), Qt::RightButton);

  frmStartSpellCheck::setRunner([](frmStartSpellCheck &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("pagewright-spell-check-parameters.png"));
    w.cmdStart->click();
  });
  frmSpellCheck::setRunner([](frmSpellCheck &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("pagewright-spell-check.png"));
    w.cmdClose->click();
  });
  frmSpellCheckStats::setRunner([](frmSpellCheckStats &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("pagewright-spell-check-statistics.png"));
  });
  frame->runCommand(QStringLiteral("MnuMisc_SpellCheck"));
}

}  // namespace
}  // namespace vh::pagewright::test
