// The pictures of the word processor's "More saving options", its quick
// find window with its history, quick copy, the Alt-key macros, the macro
// editor, the export to a word-processor document and the thumbnails.

#include <QApplication>
#include <QFile>

#include "common/testing/screenshot.h"
#include "word_processor/editing_aids/alt_macro_window.h"
#include "word_processor/editing_aids/find_string_window.h"
#include "common/file_dialogs/quick_copy_window.h"
#include "word_processor/lists_and_settings/saving_options_window.h"
#include "word_processor/editing_aids/macro_window.h"
#include "word_processor/lists_and_settings/word_export.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/main_window/thumbnails_window.h"

namespace vh::scribe {
namespace {

class ScribeSavingOptionsPicture : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmFindString::setRunner({});
    frmCopyOntheFly::setRunner({});
    frmAltMacro::setRunner({});
    frmExportToWord::setRunner({});
    altMacroState() = AltMacroState();
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeSavingOptionsPicture, SavingOptionsAndFindHistory) {
  start(writeFile(QStringLiteral("harbour.txt"), "The boats came in at dawn.\r\nNets were mended on the quay.\r\n"));
  writeFile(QLatin1String(kFindStringsFileName), "boats\nquay\nlamps\n");
  main->resize(1280, 720);
  main->show();
  frmSavingOptions::setRunner([](frmSavingOptions &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-saving-options.png"));
  });
  main->runCommand(QStringLiteral("mnuSavingOptions"));
  frmFindString::setRunner([](frmFindString &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-find-history.png"));
    w.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_Search"));
  frmCopyOntheFly::setRunner([](frmCopyOntheFly &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-quick-copy.png"));
  });
  main->runCommand(QStringLiteral("mnuFile_QuickCopy"));
  G().settings.set(324, writeFile(QStringLiteral("macros.lst"), "<B>Dear</B> friend,\r\nWith best wishes<NL>Ann\r\nThe harbour\r\n"));
  frmAltMacro::setRunner([](frmAltMacro &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-alt-macros.png"));
  });
  main->runCommand(QStringLiteral("mnuInsert_AltMacro"));

  // The macro editor on a macro of the shipped commands.
  QFile shipped(QStringLiteral(VH_PROJECT_DIR "/word_processor/VH_Scribe_MacroCommands.lst"));
  if (shipped.open(QIODevice::ReadOnly)) writeFile(QStringLiteral("VH_Scribe_MacroCommands.lst"), shipped.readAll());
  G().settings.set(781, writeFile(QStringLiteral("letter.mcf"), "; a letter's head\r\n{GotoTop}\r\n{Type}\r\nDear friend,^p\r\n{FontBold}\r\nOn\r\n"));
  main->runCommand(QStringLiteral("mnuFormat_Macro"));
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *m = qobject_cast<frmMacroFunction *>(w); m && m->isVisible()) {
      m->resize(900, 560);
      QApplication::processEvents();
      vh::test::keepPicture(*m, QStringLiteral("vh_scribe-macro-editor.png"));
      m->close();
    }
  frmExportToWord::setRunner([](frmExportToWord &w) {
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-export-to-word.png"));
  });
  main->runCommand(QStringLiteral("mnuStr_ConvertTextToWord"));
  QString pages;
  for (int i = 0; i < 120; ++i) pages += QStringLiteral("The boats came in at dawn; nets were mended on the quay, line %1.\r\n").arg(i);
  active()->TXTextControl1->setText(pages);
  main->runCommand(QStringLiteral("mnuWindow_Thumbnails"));
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *t = qobject_cast<frmThumbnails *>(w); t && t->isVisible()) {
      t->resize(1000, 640);
      t->Build();
      QApplication::processEvents();
      vh::test::keepPicture(*t, QStringLiteral("vh_scribe-thumbnails.png"));
      t->close();
    }
}

}  // namespace
}  // namespace vh::scribe
