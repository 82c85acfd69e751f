// The pictures of the word processor's running header window, its
// auto-reload list and the recent files list with its pane.

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QTreeWidget>

#include "common/testing/screenshot.h"
#include "common/viewer_dialogs/recent_files_window.h"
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
    frmFileList::setRunner({});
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
  const QString notes = writeFile(QStringLiteral("notes.txt"), "Lamps along the quay.\r\nThe tide at six.\r\n");
  G().recent.entries = {RecentList::entryText(letter, 12, QDateTime::currentDateTime()),
                        RecentList::entryText(notes, 0, QDateTime::currentDateTime().addSecs(-3600))};
  G().settings.set(1105, 1);         // the pane shown
  G().settings.set(606, 0xFFFFFF);   // a white list
  frmFileList::setRunner([](frmFileList &w) {
    w.resize(1000, 520);
    w.show();
    QApplication::processEvents();
    vh::test::keepPicture(w, QStringLiteral("vh_scribe-recent-pane.png"));
    w.close();
  });
  main->runCommand(QStringLiteral("mnuFile_Recent"));
}

}  // namespace
}  // namespace vh::scribe
