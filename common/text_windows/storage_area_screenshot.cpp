// The pictures of the shared storage area (with two stored selections and
// their tree) and of the Windows-clipboard viewer the documentation shows.

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

#include "common/core/date_stamp_window.h"
#include "common/core/mini_texts.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/file_dialogs/templates_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/screenshot.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/storage_area.h"
#include "common/text_windows/storage_notice.h"
#include "common/text_windows/test_hosted_fixture.h"
#include "common/text_windows/text_windows_host.h"

namespace vh {
namespace {

class StorageAreaPictures : public test::HostedTest<TextWindowsHost> {
 protected:
  void deposit(const QString &text, const QString &label, bool picture) {
    frmNotifyTmpClip::setRunner([label, picture](frmNotifyTmpClip &n) {
      n.chkAddToCMarker->setChecked(true);
      n.chkUseSeparator->setChecked(true);
      n.Text1->setText(label);
      if (picture) {
        n.show();
        QApplication::processEvents();
        test::keepPicture(n, QStringLiteral("shared-storage-notice.png"));
      }
      n.Accept();
    });
    host_.setValue("ClipInsertTarget", -1);
    host_.setValue("ClipDepositKind", 0);
    host_.setValue("ClipDepositText", text);
    frmClipTmp::setRunner([picture](frmClipTmp &w) {
      w.resize(1000, 620);
      w.show();
      QApplication::processEvents();
      w.FirstActivation();
      QApplication::processEvents();
      if (!picture) test::keepPicture(w, QStringLiteral("shared-storage-area.png"));
      w.close();
    });
    host_.showStorageArea();
  }
};

TEST_F(StorageAreaPictures, StorageAreaNoticeAndViewer) {
  deposit("A letter from the harbour (1901): the boats came in at dawn.", "Harbour letter", true);
  deposit("On walking in the rain (1911): the boats lay still.", "Rain walk", false);
  QApplication::clipboard()->setText("Clipped from a corpus text: the boats came in at dawn.");
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &w) {
    w.resize(820, 520);
    w.show();
    QApplication::processEvents();
    w.FirstActivation();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-clipboard-viewer.png"));
    w.close();
  });
  host_.showClipboardViewer();
  frmClipTmp::setRunner(nullptr);
  frmNotifyTmpClip::setRunner(nullptr);
  ClipboardViewerWindow::setRunner(nullptr);
}

TEST_F(StorageAreaPictures, MiniTextsAndTemplates) {
  frmFormattedStrings mini(QStringLiteral("VH_Scribe"));
  const char *const texts[] = {"Kind regards,", "Dear colleagues,", "[ to be checked ]", "Corpus: harbour letters 1890-1915",
                               "See the appendix.", "With thanks for your help,"};
  for (int i = 0; i < 6; ++i) mini.boxes[i]->setText(QString::fromLatin1(texts[i]));
  mini.resize(820, 600);
  mini.show();
  QApplication::processEvents();
  test::keepPicture(mini, QStringLiteral("shared-mini-texts.png"));
  mini.TextsAltered = 0;
  mini.close();

  writeFile("Templates.lst", ";\r\nBusiness letter\r\n/home/user/templates/letter.rtf\r\n;\r\nReport\r\n"
                             "/home/user/templates/report.rtf\r\n;\r\n");
  frmTemplates::setRunner([](frmTemplates &w) {
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-templates.png"));
  });
  frmTemplates::showModal();
  frmTemplates::setRunner(nullptr);
}

TEST_F(StorageAreaPictures, DraftsAndPatternChoice) {
  QDir(folder()).mkdir("backup");
  writeFile("backup/Draft_(2026-03-02)_01.rtf", "{\\rtf1\\ansi A letter from the harbour: the boats came in at dawn.\\par}");
  writeFile("backup/Draft_(2026-03-03)_01.rtf", "{\\rtf1\\ansi On walking in the rain.\\par}");
  host_.keepValue("BackupFolder", path("backup"));
  frmDrafts::setRunner([](frmDrafts &w) {
    w.resize(1100, 560);
    w.show();
    QApplication::processEvents();
    w.FirstActivation();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-drafts.png"));
    w.CloseWindow();
  });
  frmDrafts::showModal();
  frmDrafts::setRunner(nullptr);

  writeFile("VH_Scribe-CustomTemplates.lst", "*.rtf\r\nletter*.rtf\r\n*.txt\r\n");
  frmCustomTemplate::setRunner([](frmCustomTemplate &w) {
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-custom-template.png"));
    w.Cancel();
  });
  frmCustomTemplate::ask(path("VH_Scribe-CustomTemplates.lst"), QStringLiteral("*.rtf"));
  frmCustomTemplate::setRunner(nullptr);
}

TEST_F(StorageAreaPictures, DateStampWindow) {
  frmDateType::setRunner([](frmDateType &w) {
    w.lstDate->setCurrentRow(0);
    w.cmdDateAndTime->click();
    w.show();
    QApplication::processEvents();
    test::keepPicture(w, QStringLiteral("shared-date-stamp.png"));
    w.cmdCancel->click();
  });
  frmDateType::showModal();
  frmDateType::setRunner(nullptr);
}

}  // namespace
}  // namespace vh
