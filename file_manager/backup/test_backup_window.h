#pragma once
// VH_Shelver with its backup commands over the fixture drives, for the
// backup windows' tests and the screenshot tool: programs it would start are
// recorded, the summary window answered.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/units.h"
#include "common/text_windows/interrupt_notice.h"
#include "file_manager/backup/backup_log.h"
#include "file_manager/backup/backup_session.h"
#include "file_manager/backup/backup_window.h"
#include "file_manager/backup/results_window.h"
#include "file_manager/backup/run_dialogs.h"
#include "file_manager/backup/test_backup_fixture.h"
#include "file_manager/main_window/shelver_host.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

class BackupWindowTest : public test::BackupFixture {
 protected:
  void SetUp() override {
    BackupFixture::SetUp();
    ASSERT_TRUE(test::makeBackupFile(c + "/Data/Sub/report.txt", "same name, other folder", jan2));
    setProgramStarter([this](const ProgramStart &s) {
      started << QFileInfo(s.program).fileName();
      return true;
    });
    frmInterrupt::setRunner([this](frmInterrupt &) { ++interrupts; });
    frmWasBackup::setRunner([this](frmWasBackup &w) {
      summary = {w.windowTitle(), w.Label2->text(), w.Label4->text(), w.Label5->text(), w.Label8->text()};
      (w.cmdYes->isHidden() ? w.cmdOk : w.cmdYes)->click();
    });
    window = std::make_unique<frmFileManager>();
    installBackupCommands(*window);
    host = std::make_unique<ShelverHost>(*window);
    Host::install(host.get());
    window->resize(1000, 600);
    window->startUp({c + "/Data"}, {path("VH_Shelver.ini"), false});
    window->show();
    QApplication::processEvents();
    prompts().messages.clear();
  }
  void TearDown() override {
    frmBackup::setRunner({});
    frmWasBackup::setRunner({});
    frmBackupResults::setRunner({});
    frmMirrorCopy::setRunner({});
    frmInterrupt::setRunner({});
    window.reset();
    Host::install(nullptr);
    host.reset();
    setProgramStarter({});
    BackupFixture::TearDown();
  }
  QAction *menuCommand(const QString &caption) {
    for (QAction *top : window->menuBar()->actions())
      if (top->menu())
        for (QAction *a : top->menu()->actions())
          if (a->text() == caption) return a;
    return nullptr;
  }
  // Ticks a box as a click does, so its setting follows.
  static void tick(QCheckBox *box, bool on) {
    if (box->isChecked() != on) box->click();
  }
  static void chooseOnly(frmBackup &w, const QStringList &letters) {
    w.cmdDeSelect->click();
    for (int i = 0; i < w.lstDrives->count(); ++i)
      for (const QString &l : letters)
        if (w.lstDrives->item(i)->text().startsWith(l)) {
          QListWidgetItem *item = w.lstDrives->item(i);
          w.lstDrives->scrollToItem(item);
          QTest::mouseClick(w.lstDrives->viewport(), Qt::LeftButton, {}, w.lstDrives->visualItemRect(item).center());
        }
  }
  QStringList messageTexts() const {
    QStringList out;
    for (const MessageRequest &m : prompts().messages) out << m.text;
    return out;
  }
  static QStringList column(const QStandardItemModel *m, int c) {
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) out << m->item(r, c)->text();
    return out;
  }

  // A logged backup of C's Data folder to D, as the last one.
  BackupParams loggedBackupParams() {
    BackupParams p;
    p.sources = {c + "/Data"};
    p.onlyBranch = true;
    p.targetPath = d;
    p.createLog = true;
    p.logPath = path("VH_Shelver.log");
    p.exclusions = QStringList(16, QString());
    return p;
  }

  std::unique_ptr<frmFileManager> window;
  std::unique_ptr<ShelverHost> host;
  QStringList started;
  QStringList summary;
  int interrupts = 0;
};

}  // namespace vh::shelver
