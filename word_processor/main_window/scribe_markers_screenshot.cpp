// The pictures of the word processor's held positions, its goto options and
// goto chooser, More commands, the Buffers panel, the key shortcuts and the
// help window.

#include <QApplication>
#include <QTableWidget>

#include "common/format_dialogs/text_cleaning.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "word_processor/main_window/choosers.h"
#include "word_processor/main_window/command_panels.h"
#include "word_processor/main_window/held_positions_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeMarkersPicture : public ScribeTest {
 protected:
  void TearDown() override {
    frmCtrl_G::setRunner({});
    frmCtrlGOpSelect::setRunner({});
    frmMoreCommands::setRunner({});
    frmCommandPanel::setRunner({});
    frmShortcuts::setRunner({});
    frmTreeHelp::setRunner({});
    frmFormattingMacro::setRunner({});
    if (frmHoldPosition *w = frmHoldPosition::current()) delete w;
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

TEST_F(ScribeMarkersPicture, HeldPositionsChoosersPanelsAndHelp) {
  start(writeFile(QStringLiteral("harbour.txt"),
                  "The harbour\r\nThe boats came in at dawn.\r\n## check the dates\r\nNets were mended on the quay.\r\n"
                  "The lamps were lit one by one.\r\nThe market opened at noon.\r\n"));
  main->resize(1280, 720);
  main->show();
  TextControl *t = active()->TXTextControl1;
  for (const int at : {0, 13, 41}) {
    t->setSelStart(at);
    main->runCommand(QStringLiteral("mnuView_HoldPosition"));
  }
  if (frmHoldPosition *w = frmHoldPosition::current()) {
    w->igBookmarks->item(1, 0)->setCheckState(Qt::Checked);
    QApplication::processEvents();
    vh::test::keepPicture(*w, QStringLiteral("vh_scribe-held-positions.png"));
    w->close();
  }
  G().settings.set(75, 2);
  G().settings.set(74, 1);
  G().settings.set(77, QStringLiteral("##"));
  G().settings.set(76, QStringLiteral("@@"));
  frmCtrl_G::setRunner(keep<frmCtrl_G>("vh_scribe-goto-options.png"));
  main->runCommand(QStringLiteral("mnuEdit_Goto"));
  G().settings.set(1086, 1);
  frmCtrlGOpSelect::setRunner(keep<frmCtrlGOpSelect>("vh_scribe-goto-chooser.png"));
  active()->DoCtrlGAction(1);
  frmMoreCommands::setRunner(keep<frmMoreCommands>("vh_scribe-more-commands.png"));
  main->runCommand(QStringLiteral("MenuMisc_MoreCommands"));
  frmCommandPanel::setRunner(keep<frmCommandPanel>("vh_scribe-buffers-panel.png"));
  main->RunDockstripCommand(12);
  frmShortcuts::setRunner(keep<frmShortcuts>("vh_scribe-key-shortcuts.png"));
  Host::current().showSharedWindow(QStringLiteral("KeyShortcuts"));
  G().settings.set(line::HelpTextFile, QStringLiteral(VH_PROJECT_DIR "/word_processor/VH_Scribe_Help.rtf"));
  frmTreeHelp::setRunner(keep<frmTreeHelp>("vh_scribe-help.png"));
  main->runCommand(QStringLiteral("mnuMisc_Text"));
}

TEST_F(ScribeMarkersPicture, FormattingMacro) {
  start(writeFile(QStringLiteral("harbour.txt"), "The harbour\r\nThe boats came in at dawn.\r\n"));
  main->resize(1280, 720);
  main->show();
  ScribeSettings &s = G().settings;
  s.set(344, 0);
  s.set(311, 1);
  s.set(361, 567);
  s.set(316, 1);
  s.set(698, QStringLiteral("One and a half"));
  s.set(877, 2);
  s.set(878, 4);
  s.set(314, QStringLiteral("Cambria"));
  s.set(315, 12);
  s.set(876, 1);
  frmFormattingMacro::setRunner(keep<frmFormattingMacro>("vh_scribe-formatting-macro.png"));
  active()->run(QStringLiteral("ApplyFormattingMacro"));
}

}  // namespace
}  // namespace vh::scribe
