// The pictures of the word processor's running header window and its
// auto-reload list.

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>

#include "common/testing/screenshot.h"
#include "word_processor/editing_aids/running_header_window.h"
#include "word_processor/lists_and_settings/auto_reload_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

class ScribeHeaderReloadPicture : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmRunningHeader::setRunner({});
    frmAutoReload::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeHeaderReloadPicture, RunningHeaderAndAutoReload) {
  const QString letter = writeFile(QStringLiteral("harbour.txt"), "The boats came in at dawn.\r\nNets were mended on the quay.\r\n");
  writeFile(QStringLiteral("VH_HeaderList.txt"), "The harbour, page # of $\r\nLetters <I>1926</I>\r\n");
  writeFile(QStringLiteral("VH_Scribe_AutoReload.lst"),
            (letter + " | 12 | Y\r\n" + path(QStringLiteral("notes.rtf")) + " | N\r\n").toUtf8());
  start(letter);
  main->resize(1280, 720);
  main->show();
  frmRunningHeader::setRunner([](frmRunningHeader &w) {
    w.txtHeaderText->setText(QStringLiteral("The harbour, page # of $"));
    w.txtFooterText->setText(QStringLiteral("Draft of March"));
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-running-header.png"));
    w.close();
  });
  main->runCommand(QStringLiteral("mnuFile_RunningHeader"));
  G().settings.set(1120, 1);
  G().settings.set(671, path(QStringLiteral("VH_Scribe_AutoReload.lst")));
  frmAutoReload::setRunner([this](frmAutoReload &w) {
    prompts().queueAnswer(mb::No);  // the open text is not offered again
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-auto-reload.png"));
    w.close();
  });
  main->runCommand(QStringLiteral("mnuFile_AutoReload"));
}

}  // namespace
}  // namespace vh::scribe
