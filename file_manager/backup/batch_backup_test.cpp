// The batch backup, the backup of selected folders, the drive list and the
// backup's option dialogs, each from VH_Shelver's own menus.

#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QScopeGuard>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

#include "common/core/brief_help.h"
#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/file_dialogs/exclusion_window.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/system/vb_format.h"
#include "common/text_windows/show_text_window.h"
#include "file_manager/backup/batch_backup_window.h"
#include "file_manager/backup/batch_list.h"
#include "file_manager/backup/drive_list_window.h"
#include "file_manager/backup/option_dialogs.h"
#include "file_manager/backup/selected_dirs_window.h"
#include "file_manager/backup/test_backup_window.h"
#include "file_manager/two_drive/branch_info_window.h"

namespace vh::shelver {
namespace {

class BatchBackupTest : public BackupWindowTest {
 protected:
  void TearDown() override {
    frmBatchBackup::setRunner({});
    frmSelectedDirs::setRunner({});
    frmListDrivesWithNames::setRunner({});
    frmTypeOfUpdate::setRunner({});
    frmBackupFilter::setRunner({});
    frmGetTargetPath::setRunner({});
    frmExclude::setRunner({});
    BackupWindowTest::TearDown();
  }
  // Every file below `from` has its copy with the same bytes below `to`
  // (an empty file is never backed up).
  static void expectSameTree(const QString &from, const QString &to) {
    int files = 0;
    for (const QString &rel : QDir(from).entryList(QDir::Files | QDir::NoDotAndDotDot)) {
      ++files;
      if (QFileInfo(from + "/" + rel).size() == 0) {
        EXPECT_FALSE(QFileInfo(to + "/" + rel).exists());
        continue;
      }
      EXPECT_EQ(test::readBackupFile(to + "/" + rel), test::readBackupFile(from + "/" + rel)) << qPrintable(to + "/" + rel);
    }
    for (const QString &sub : QDir(from).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
      expectSameTree(from + "/" + sub, to + "/" + sub);
    EXPECT_TRUE(QFileInfo(to).isDir()) << to.toStdString();
    (void)files;
  }
  QAction *windowAction(QWidget &w, const QString &caption) {
    for (QAction *top : w.findChild<QMenuBar *>()->actions()) {
      if (top->text() == caption) return top;
      if (top->menu())
        for (QAction *a : top->menu()->actions())
          if (a->text() == caption) return a;
    }
    return nullptr;
  }
};

TEST_F(BatchBackupTest, BatchCopyBacksUpTheListedFoldersEachToItsOwnTargetByteForByte) {
  ASSERT_TRUE(test::makeBackupFile(c + "/Letters/2024/june.txt", QByteArray("dear\0binary\xff", 12), jan2));
  QDir().mkpath(d + "/Nightly");
  QDir().mkpath(e + "/Weekly");
  writeFile("Nightly.bks", ("; nightly folders\r\n0\r\n\r\n0\r\n" + c + "/Data\r\n1\r\n" + d + "/Nightly\r\n; letters\r\n" + c +
                            "/Letters\r\n1\r\n" + e + "/Weekly\r\n")
                               .toUtf8());
  window->settings.set(batchline::ListPath, path("Nightly.bks"));
  QAction *copy = menuCommand(QStringLiteral("Batc&h copy"));
  ASSERT_NE(copy, nullptr);
  QStringList seen;
  frmBackup::setRunner([&](frmBackup &w) {
    seen << w.txtCurrBranch->text() << w.txtTargetPath->text();
    EXPECT_TRUE(w.chkRange->isChecked());
    w.cmdOk->click();
  });
  frmBatchBackup::setRunner([&](frmBatchBackup &w) {
    EXPECT_EQ(w.windowTitle(), QDir::toNativeSeparators(path("Nightly.bks")));
    ASSERT_EQ(w.lstBatchBackup->count(), 2);
    EXPECT_EQ(w.lstBatchBackupTarget->item(1)->text(), e + "/Weekly");
    EXPECT_EQ(w.lstBatchFiles->currentItem()->text(), "Nightly.bks");
    EXPECT_FALSE(w.changed());
    QAction *proceed = windowAction(w, "&Proceed");
    ASSERT_NE(proceed, nullptr);
    EXPECT_EQ(proceed->shortcut(), QKeySequence(Qt::Key_F12));
    proceed->trigger();
    w.cmdCancel->click();
  });
  copy->trigger();
  EXPECT_EQ(seen, QStringList({c + "/Data", d + "/Nightly"}));
  expectSameTree(c + "/Data", d + "/Nightly/Data");
  expectSameTree(c + "/Letters", e + "/Weekly/Letters");
  EXPECT_EQ(test::readBackupFile(e + "/Weekly/Letters/2024/june.txt"), QByteArray("dear\0binary\xff", 12));
  EXPECT_FALSE(QFileInfo(d + "/Nightly/Letters").exists());
  EXPECT_EQ(summary.size(), 5) << "the batch shows the summary once";
  EXPECT_FALSE(backupSession().BatchBackupRunning);
}

TEST_F(BatchBackupTest, ABatchWhoseCopyFailedShowsNoBackupResults) {
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/large.bin", QByteArray(5000, 'x'), jan2));
  QDir().mkpath(d + "/Nightly");
  writeFile("Nightly.bks", ("0\r\n0\r\n" + c + "/Data\r\n1\r\n" + d + "/Nightly\r\n").toUtf8());
  window->settings.set(batchline::ListPath, path("Nightly.bks"));
  frmBackup::setRunner([&](frmBackup &w) {
    {
      // A file-size limit, as on a full disk.
      const vh::test::WriteLimit limit(1000);
      w.cmdOk->click();
    }
    w.cmdCancel->click();
  });
  frmBatchBackup::setRunner([&](frmBatchBackup &w) {
    windowAction(w, "&Proceed")->trigger();
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("Batc&h copy"))->trigger();
  const QString told = messageTexts().join("|");
  EXPECT_TRUE(told.contains("A major error has occurred during backup.")) << told.toStdString();
  EXPECT_TRUE(told.contains(c + "/Data/large.bin  ->  " + d + "/Nightly/Data/large.bin")) << told.toStdString();
  // No "Backup results" of a run that broke off, with counts of nothing.
  EXPECT_TRUE(summary.isEmpty()) << summary.join('|').toStdString();
  EXPECT_FALSE(backupSession().BatchBackupRunning);
}

TEST_F(BatchBackupTest, FilesWhosePathsAreTooLongOnTheTargetAreNamedAfterABatchToo) {
  // The folder chain fits below the source; below the batch's target
  // folder of 250 characters it passes the longest path the system takes.
  QString deep = c + "/Long";
  for (int i = 0; i < 19; ++i) deep += "/" + QString(200, QChar(u'a' + i));
  ASSERT_TRUE(test::makeBackupFile(deep + "/deep.txt", "far down", jan2));
  ASSERT_TRUE(test::makeBackupFile(c + "/Long/near.txt", "near the top", jan2));
  const QString target = d + "/" + QString(250, QChar(u'T'));
  ASSERT_TRUE(QDir().mkpath(target));
  writeFile("Long.bks", ("0\r\n\r\n0\r\n" + c + "/Long\r\n1\r\n" + target + "\r\n").toUtf8());
  window->settings.set(batchline::ListPath, path("Long.bks"));
  QStringList reports;
  frmShowText::setRunner([&](frmShowText &t) { reports << t.rtfText->toPlainText(); });
  frmBackup::setRunner([&](frmBackup &w) { w.cmdOk->click(); });
  frmBatchBackup::setRunner([&](frmBatchBackup &w) {
    windowAction(w, "&Proceed")->trigger();
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("Batc&h copy"))->trigger();
  frmShowText::setRunner({});
  EXPECT_EQ(test::readBackupFile(target + "/Long/near.txt"), "near the top");
  ASSERT_EQ(reports.size(), 1) << qPrintable(messageTexts().join("\n----\n"));
  EXPECT_TRUE(reports[0].contains("are longer than 256 characters\nand could not be copied in the current backup."));
  EXPECT_TRUE(reports[0].contains("/deep.txt"));
  EXPECT_TRUE(QFileInfo(deep + "/deep.txt").exists());
}

TEST_F(BatchBackupTest, F6ReportsTheCurrentSourcesBranchWithTheMainWindowThereAndBackAfter) {
  writeFile("Sizes.bks", ("0\r\n0\r\n" + c + "/Data\r\n1\r\n" + d + "\r\n" + c + "/Data/Sub\r\n1\r\n" + e + "\r\n").toUtf8());
  window->settings.set(batchline::ListPath, path("Sizes.bks"));
  const QString before = window->txtFullPath->text();
  QStringList reported, shown;
  frmBranchInfo::setRunner([&](frmBranchInfo &b) {
    reported << b.folder();
    shown << window->txtFullPath->text();
  });
  frmBatchBackup::setRunner([&](frmBatchBackup &w) {
    w.lstBatchBackup->setCurrentRow(1);
    QAction *size = windowAction(w, "Si&ze of drive/branch");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->shortcut(), QKeySequence(Qt::Key_F6));
    prompts().queueAnswer(mb::Yes);
    size->trigger();
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("Batc&h copy"))->trigger();
  frmBranchInfo::setRunner({});
  EXPECT_EQ(reported, QStringList{c + "/Data/Sub"});
  EXPECT_EQ(shown, QStringList{c + "/Data/Sub"});
  EXPECT_EQ(window->txtFullPath->text(), before);
}

TEST_F(BatchBackupTest, ManyDrivesRunsTheSelectedItemsOnEveryTickedDrive) {
  QDir().mkpath(d + "/Copies");
  QDir().mkpath(e + "/Copies");
  writeFile("Two.bks", ("99\r\n0\r\n" + c + "/Data/Sub\r\n1\r\n" + d + "/Copies\r\n").toUtf8());
  window->settings.set(batchline::ListPath, path("Two.bks"));
  frmBackup::setRunner([&](frmBackup &w) { w.cmdOk->click(); });
  QString label;
  frmBatchBackup::setRunner([&](frmBatchBackup &w) {
    EXPECT_TRUE(w.chkManyDrives->isChecked());
    EXPECT_TRUE(w.lstBatchBackupTarget->isHidden());
    label = w.lblSelectedDrives->text();
    w.RunBatch();
    // Saving never writes 99.
    ASSERT_TRUE(w.SaveBatchList());
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("Batch back&up"))->trigger();
  EXPECT_EQ(label, "[ 2 drives chosen ]") << "every drive but C: is ticked";
  expectSameTree(c + "/Data/Sub", d + "/Copies/Data/Sub");
  expectSameTree(c + "/Data/Sub", e + "/Copies/Data/Sub");
  EXPECT_TRUE(readFile("Two.bks").startsWith("1\r\n0\r\n"));
}

TEST_F(BatchBackupTest, ProceedRefusesWhatCannotRunAndASaveThatFailsKeepsTheChange) {
  writeFile("Three.bks", ("0\r\n0\r\n" + c + "/Data\r\n0\r\n" + d + "\r\n" + c + "/Data/Sub\r\n0\r\n" + e + "\r\n").toUtf8());
  window->settings.set(batchline::ListPath, path("Three.bks"));
  int backups = 0;
  frmBackup::setRunner([&](frmBackup &) { ++backups; });
  frmBatchBackup::setRunner([&](frmBatchBackup &w) {
    w.RunBatch();
    EXPECT_EQ(messageTexts().value(0), "No drive selected for backup !\r\n");
    w.chkManyDrives->click();
    w.cmdUnMarkAllRight->click();
    w.RunBatch();
    EXPECT_EQ(messageTexts().value(1), "At least one target must be specified for backup !\r\n");
    w.chkManyDrives->click();
    // F9 to drive E: turns every target to E, sources untouched.
    frmListDrivesWithNames::setRunner([](frmListDrivesWithNames &l) {
      EXPECT_EQ(l.windowTitle(), "Choose TARGET drive for batch copy");
      l.ListView1->setCurrentItem(l.ListView1->topLevelItem(2));
      l.cmdOk->click();
    });
    windowAction(w, "Target for backup")->trigger();
    EXPECT_EQ(w.lstBatchBackupTarget->item(0)->text(), e);
    EXPECT_EQ(w.lstBatchBackup->item(0)->text(), c + "/Data");
    EXPECT_TRUE(w.changed());
    const QByteArray before = readFile("Three.bks");
    prompts().queueAnswer(mb::No);  // do not save on closing
    w.cmdCancel->click();
    EXPECT_EQ(readFile("Three.bks"), before);
  });
  menuCommand(QStringLiteral("Batc&h copy"))->trigger();
  EXPECT_EQ(backups, 0);
}

TEST_F(BatchBackupTest, AListThatCannotBeWrittenIsReportedAndStaysAltered) {
  // A .bks file opened from the file list, in a folder the list cannot be
  // written to: the path names a folder below a regular file.
  writeFile("plain", "x");
  window->BatchFile = path("plain") + "/inside.bks";
  bool stayed = false;
  frmBatchBackup::setRunner([&](frmBatchBackup &w) {
    EXPECT_EQ(w.currentList(), path("plain") + "/inside.bks");
    auto *row = new QListWidgetItem(c + "/Data", w.lstBatchBackup);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(Qt::Checked);
    w.lstBatchBackupTarget->addItem(d);
    EXPECT_TRUE(w.changed());
    prompts().messages.clear();
    EXPECT_FALSE(w.SaveBatchList());
    EXPECT_TRUE(w.changed());
    // Closing with autosave on tries again, fails, and keeps the window.
    window->settings.set(batchline::AutoSave, 1);
    w.show();
    w.cmdCancel->click();
    stayed = w.isVisible();
    window->settings.set(batchline::AutoSave, 0);
    prompts().queueAnswer(mb::No);
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("Batc&h copy"))->trigger();
  window->BatchFile.clear();
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(std::any_of(prompts().messages.begin(), prompts().messages.end(),
                          [](const MessageRequest &m) { return m.text.startsWith("Cannot save this file :"); }))
      << qPrintable(messageTexts().join(" | "));
  EXPECT_FALSE(QFileInfo(path("plain") + "/inside.bks").exists());
}

TEST_F(BatchBackupTest, TheListFileKeepsCommentsOutOfTheRecordsAndNeverWrites99) {
  const BatchList list = parseBatchList("; head\r\n\r\n 99x\r\n;c\r\n1\r\nC:\\a\r\n1\r\nD:\\b\r\n\r\nC:\\c\r\nyes\r\n\r\n");
  EXPECT_EQ(list.manyDrives, 99);
  EXPECT_EQ(list.driveUtility, 1);
  ASSERT_EQ(list.items.size(), 2);
  EXPECT_EQ(list.items[0], (BatchItem{"C:\\a", true, "D:\\b"}));
  EXPECT_EQ(list.items[1], (BatchItem{"C:\\c", false, ""})) << "an empty target keeps its row";
  EXPECT_EQ(batchListBytes(list), "1\r\n1\r\nC:\\a\r\n1\r\nD:\\b\r\nC:\\c\r\n0\r\n\r\n");
  EXPECT_EQ(parseBatchList("abc\r\n").manyDrives, 0);
  EXPECT_TRUE(parseBatchList("").items.isEmpty());
}

TEST_F(BatchBackupTest, SizeTextsOfTheAvailableDrives) {
  const struct {
    qint64 bytes;
    bool known;
    const char *text;
  } cases[] = {{1950000000, true, "   2.0 GB"}, {999999, true, ""}, {1000000, true, "   1.0 MB"},
               {123450000, true, "   123.5 MB"}, {1234500000000, true, "   1,234.5 GB"}, {5000000000, false, ""}};
  for (const auto &k : cases) EXPECT_EQ(batchSizeText(k.bytes, k.known), QString::fromLatin1(k.text)) << k.bytes;
  EXPECT_EQ(availableDriveLine("d: [x]", "x", 2000000, 1000000, true), "D: [X]  x   2.0 MB,   1.0 MB");
  EXPECT_EQ(availableDriveLine("d:", "", 5, 5, true), "D:  ");
}

TEST_F(BatchBackupTest, CtrlF6ListsTheFoldersInANameColumnOfSevenTwelfthsOfTheList) {
  QList<int> widths;
  int listWidth = 0;
  frmSelectedDirs::setRunner([&](frmSelectedDirs &w) {
    w.resize(1200, 700);
    w.show();
    QApplication::processEvents();
    listWidth = w.ListView1->viewport()->width();
    for (int c = 0; c < 3; ++c) widths << w.ListView1->header()->sectionSize(c);
    w.cmdExit->click();
  });
  menuCommand(QStringLiteral("Backup &selected directories"))->trigger();
  ASSERT_GT(listWidth, 400);
  ASSERT_EQ(widths.size(), 3);
  EXPECT_NEAR(widths[0], listWidth * 7 / 12, 2);
  EXPECT_NEAR(widths[1], listWidth / 12, 2);
  EXPECT_GE(widths[2], listWidth * 2 / 12 - 2);
}

TEST_F(BatchBackupTest, CtrlF6BacksUpTheTickedFoldersToTwoDrives) {
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/Other/note.txt", "other folder", jan2));
  QAction *selected = menuCommand(QStringLiteral("Backup &selected directories"));
  ASSERT_NE(selected, nullptr);
  EXPECT_EQ(selected->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F6));
  QStringList totals, rows;
  frmBackup::setRunner([&](frmBackup &w) {
    EXPECT_TRUE(w.chkRange->isChecked());
    chooseOnly(w, {"D:", "E:"});
    w.cmdOk->click();
  });
  frmSelectedDirs::setRunner([&](frmSelectedDirs &w) {
    EXPECT_EQ(w.windowTitle(), "Backup selected directories");
    EXPECT_EQ(w.listedFolder(), c + "/Data");
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) rows << w.ListView1->topLevelItem(i)->text(0);
    w.cmdSelectedTotal_Click();
    totals << w.Label10->text() << w.Label1->text();
    w.cmdShowSizes_Click();
    EXPECT_EQ(w.windowTitle(), "Backup selected directories");
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
      const QString name = w.ListView1->topLevelItem(i)->text(0);
      if (name.endsWith("/Sub") || name.endsWith("/Other")) w.ListView1->topLevelItem(i)->setCheckState(0, Qt::Checked);
    }
    w.cmdSelectedTotal_Click();
    totals << w.Label10->text() << w.Label1->text() << w.Label2->text();
    bool f12 = false;
    for (QAction *a : w.ListView1->actions()) f12 |= a->shortcut() == QKeySequence(Qt::Key_F12);
    EXPECT_TRUE(f12) << "F12 in the list backs up";
    QAction *backup = windowAction(w, "&Backup");
    ASSERT_NE(backup, nullptr);
    backup->trigger();
    w.cmdExit->click();
  });
  selected->trigger();
  EXPECT_EQ(rows, QStringList({c + "/Data/Other", c + "/Data/Sub", c + "/Data/Templates"}));
  EXPECT_EQ(totals.value(0), "Directories      0");
  EXPECT_EQ(totals.value(1), "File total          ");
  EXPECT_EQ(totals.value(2), "Directories      2");
  EXPECT_EQ(totals.value(3), "File total          3");
  EXPECT_EQ(totals.value(4), "Total size        " + formatCount(12 + 23 + 12, "###,###,###"));
  for (const QString &target : {d, e}) {
    expectSameTree(c + "/Data/Sub", target + "/Data/Sub");
    expectSameTree(c + "/Data/Other", target + "/Data/Other");
    EXPECT_FALSE(QFileInfo(target + "/Data/Templates").exists());
  }
}

TEST_F(BatchBackupTest, TheDriveListChoosesADriveAndCopiesItsTable) {
  for (int mode : {0, 1, 99}) {
    frmListDrivesWithNames w(window->settings, mode);
    EXPECT_EQ(w.windowTitle(), frmListDrivesWithNames::captionOf(mode));
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(w.ListView1->topLevelItem(1)->text(0), "   D:");
    EXPECT_EQ(w.ListView1->topLevelItem(1)->text(1), "DiskD");
    EXPECT_EQ(w.ListView1->topLevelItem(1)->text(4), "549,755,813,888");
  }
  frmListDrivesWithNames::setRunner([](frmListDrivesWithNames &l) {
    l.ListView1->setCurrentItem(l.ListView1->topLevelItem(1));
    EXPECT_TRUE(l.clipboardText().startsWith("Letter  \tC:\r\nLabel   \tDiskC\r\nType    \tFixed\r\nSize    \t1,099,511,627,776\r\n"));
    l.cmdOk->click();
  });
  EXPECT_EQ(frmListDrivesWithNames::choose(window->settings, 0), "D:");
  frmListDrivesWithNames::setRunner([](frmListDrivesWithNames &l) { l.cmdCancel->click(); });
  EXPECT_EQ(frmListDrivesWithNames::choose(window->settings, 1), "");
}

TEST_F(BatchBackupTest, BothDriveButtonsShowTheDriveInformationAndTheListsFolderIsTitled) {
  QStringList captions;
  frmListDrivesWithNames::setRunner([&](frmListDrivesWithNames &l) {
    captions << l.windowTitle();
    l.cmdCancel->click();
  });
  QString title;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &t) {
    title = Host::current().value(QStringLiteral("PickerTitle")).toString();
    t.close();
  });
  frmBatchBackup::setRunner([&](frmBatchBackup &w) {
    EXPECT_EQ(w.cmdAllDrives->toolTip(), "Drive info");
    EXPECT_EQ(w.cmdDriveInfo->toolTip(), "Information on computer drives");
    w.cmdDriveInfo->click();
    w.cmdAllDrives->click();
    w.cmdLoadExplorer->click();
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("Batc&h copy"))->trigger();
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(captions, QStringList(2, frmListDrivesWithNames::captionOf(99)));
  EXPECT_EQ(title, "Batch backup files");
}

TEST_F(BatchBackupTest, TheBackupWindowsOptionButtonsOpenTheirDialogs) {
  for (int i = 0; i < 16; ++i) window->settings.set(backupline::FirstExclusion + i, i % 3 == 0 ? QString() : QString("E%1").arg(i));
  int filters = 0;
  frmTypeOfUpdate::setRunner([](frmTypeOfUpdate &t) {
    EXPECT_EQ(t.Option3->text(), "Both more recent and non-existent ");
    t.Option1->setChecked(true);
    t.reject();  // Esc or the close box stores the option too
  });
  frmExclude::setRunner([](frmExclude &x) {
    EXPECT_EQ(x.windowTitle(), "File types to exclude from backup");
    x.cmdOk->click();
  });
  frmBackupFilter::setRunner([&](frmBackupFilter &f) {
    ++filters;
    EXPECT_EQ(f.List1->count(), 12);
    EXPECT_EQ(f.List1->item(5)->text(), "  Two weeks ago");
    f.List1->setCurrentRow(10);
    f.cmdAccept->click();
  });
  QString target;
  frmGetTargetPath::setRunner([&](frmGetTargetPath &g) {
    EXPECT_EQ(g.findChild<QGroupBox *>()->title(), " Select top directory for backup");
    g.ChosenTargetFolder.clear();
    g.cmdCancel->click();
  });
  frmListDrivesWithNames::setRunner([](frmListDrivesWithNames &l) {
    l.ListView1->setCurrentItem(l.ListView1->topLevelItem(2));
    l.cmdOk->click();
  });
  frmBackup::setRunner([&](frmBackup &w) {
    w.cmdUpdate->click();
    w.cmdExclude->click();
    w.cmdFilter->click();
    w.getTargetPath->click();
    w.imgListDrives->click();
    target = w.txtTargetPath->text();
    EXPECT_EQ(w.lstMonths->currentText(), "January");
    EXPECT_EQ(w.lstDays->currentText(), "1");
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  EXPECT_EQ(window->settings.number(backupline::UpdateType), 2);
  EXPECT_EQ(window->settings.number(backupline::FilterChoice), 10);
  EXPECT_EQ(filters, 1);
  EXPECT_EQ(target, e);
  EXPECT_EQ(window->settings.text(backupline::FirstExclusion), "E1") << "the list is stored without gaps";
  EXPECT_EQ(window->settings.text(backupline::FirstExclusion + 1), "E2");
}

TEST_F(BatchBackupTest, EditListOpensTheListInThePlainTextWindowAndLoadsItOnYes) {
  writeFile("Edit.bks", ("0\r\n0\r\n" + c + "/Data\r\n1\r\n" + d + "\r\n").toUtf8());
  window->settings.set(batchline::ListPath, path("Edit.bks"));
  QString edited;
  text_editor::frm_RTF_ASC::setRunner([&](text_editor::frm_RTF_ASC &t) {
    edited = Host::current().value(QStringLiteral("CurrentFilePath")).toString();
    // The user adds a second item and saves.
    writeFile("Edit.bks", ("0\r\n0\r\n" + c + "/Data\r\n1\r\n" + d + "\r\n" + c + "/Data/Sub\r\n0\r\n" + e + "\r\n").toUtf8());
    t.close();
  });
  int rows = 0;
  frmBatchBackup::setRunner([&](frmBatchBackup &w) {
    QAction *edit = windowAction(w, "&Edit list");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    prompts().queueAnswer(mb::Yes);
    edit->trigger();
    rows = w.lstBatchBackup->count();
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("Batc&h copy"))->trigger();
  text_editor::frm_RTF_ASC::setRunner({});
  EXPECT_EQ(edited, path("Edit.bks"));
  EXPECT_TRUE(started.isEmpty()) << "the plain-text window, not the outside editor";
  EXPECT_EQ(messageTexts().value(0), "Load this file for batch backup\r\n\r\n" + path("Edit.bks"));
  EXPECT_EQ(rows, 2) << "the list as edited is loaded";
}

// A list that asks for the drive utility afterwards: the batch menu starts
// it, the brief help's "&Backup your files" never does.
TEST_F(BatchBackupTest, OnlyTheMenuStartsTheDriveUtilityAfterTheBatchWindow) {
  writeFile("Probe.bks", ("0\r\n1\r\n" + c + "/Data\r\n1\r\n" + d + "\r\n").toUtf8());
  window->settings.set(batchline::ListPath, path("Probe.bks"));
  frmBatchBackup::setRunner([&](frmBatchBackup &w) {
    EXPECT_EQ(w.currentList(), path("Probe.bks"));
    EXPECT_TRUE(w.chkRunDiskProbe->isChecked()) << "the list's own flag";
    w.cmdCancel->click();
  });
  const auto utilityAsked = [&] {
    const bool asked = started.join("|").contains("Disk_Probe") || messageTexts().join("|").contains("Disk_Probe");
    started.clear();
    prompts().messages.clear();
    return asked;
  };
  menuCommand(QStringLiteral("Batc&h copy"))->trigger();
  EXPECT_TRUE(utilityAsked());
  frmBriefHelp::setRunner([](frmBriefHelp &b) {
    QAction *backup = b.findChild<QAction *>(QStringLiteral("mnuMisc_Backup"));
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(backup->text(), "&Backup your files");
    backup->trigger();
    b.Exit();
  });
  window->action(QStringLiteral("&Brief help"))->trigger();
  frmBriefHelp::setRunner({});
  EXPECT_FALSE(utilityAsked());
}

TEST_F(BatchBackupTest, TheBackupsExclusionListHoldsOnlyItsEntriesAndEnterAltersTheChosenOne) {
  const QStringList kept = {"EXE", "", "TMP"};
  for (int i = 0; i < 16; ++i) window->settings.set(backupline::FirstExclusion + i, kept.value(i));
  QStringList rows;
  frmExclude::setRunner([&](frmExclude &x) {
    x.show();
    EXPECT_EQ(x.lblHint->text(), "Only enter letters of an extension, e.g.");
    EXPECT_EQ(x.lblNote->text(), "*.EXE as EXE. Max. no. of entries: 16");
    EXPECT_EQ(x.chkExclude->text(), "Exclude image folders created for files");
    ASSERT_EQ(x.lstClient->count(), 2) << "the entries in use, no free rows";
    EXPECT_EQ(x.lstClient->currentRow(), 0);
    x.txtName->setText("bak");
    x.cmdCopy->click();
    EXPECT_EQ(x.lstClient->item(2)->text(), "BAK") << "added at the end";
    x.lstClient->setCurrentRow(0);
    QTest::keyClick(x.lstClient, Qt::Key_Return);
    EXPECT_EQ(x.txtName->text(), "EXE") << "Enter in the list takes the entry into the name box";
    x.txtName->setText("doc");
    QTest::keyClick(x.txtName, Qt::Key_Return);
    EXPECT_EQ(x.lstClient->item(0)->text(), "DOC") << "Enter in the name box alters the chosen entry";
    EXPECT_EQ(x.lstClient->count(), 3);
    x.lstClient->setCurrentRow(1);
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(x.lstClient, Qt::Key_Delete);
    for (int i = 0; i < x.lstClient->count(); ++i) rows << x.lstClient->item(i)->text();
    // Sixteen entries fill it; a seventeenth is refused, not dropped later.
    for (int i = x.lstClient->count(); i < 16; ++i) {
      x.txtName->setText(QString("X%1").arg(i));
      x.cmdCopy->click();
    }
    x.txtName->setText("ONE_TOO_MANY");
    x.cmdCopy->click();
    EXPECT_EQ(x.lstClient->count(), 16);
    x.cmdOk->click();
  });
  frmBackup::setRunner([&](frmBackup &w) {
    w.cmdExclude->click();
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  EXPECT_EQ(rows, (QStringList{"DOC", "BAK"}));
  EXPECT_EQ(prompts().messages.value(0).text, "Remove this items from list ? \r\n\r\nTMP");
  EXPECT_TRUE(prompts().messages.value(1).text.startsWith("The list is full"));
  EXPECT_EQ(window->settings.text(backupline::FirstExclusion), "DOC");
  EXPECT_EQ(window->settings.text(backupline::FirstExclusion + 1), "BAK");
  EXPECT_EQ(window->settings.text(backupline::FirstExclusion + 15), "X15");
}


TEST_F(BatchBackupTest, TheTopFolderIsTheOneHighlightedAndWithNoneTheDriveTheListShows) {
  ASSERT_TRUE(QDir().mkpath(d + "/Alpha"));
  ASSERT_TRUE(QDir().mkpath(d + "/Beta"));
  // The first time no folder is highlighted, though the list has put its
  // focus row on the first one; the second time the user highlights one.
  int opened = 0;
  QString clicked;
  frmGetTargetPath::setRunner([&](frmGetTargetPath &g) {
    ++opened;
    g.show();
    auto *model = static_cast<QFileSystemModel *>(g.dirList->model());
    const QModelIndex root = g.dirList->rootIndex();
    for (int i = 0; i < 200 && model->rowCount(root) < 2; ++i) QTest::qWait(10);
    ASSERT_GE(model->rowCount(root), 2);
    const QModelIndex first = model->index(0, 0, root);
    if (opened == 1) {
      g.dirList->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    } else {
      clicked = model->filePath(first);
      QTest::mouseClick(g.dirList->viewport(), Qt::LeftButton, {}, g.dirList->visualRect(first).center());
    }
    g.cmdOk->click();
  });
  QStringList targets;
  frmBackup::setRunner([&](frmBackup &w) {
    chooseOnly(w, {"D:"});
    targets << w.txtTargetPath->text();
    w.getTargetPath->click();
    targets << w.txtTargetPath->text();
    w.getTargetPath->click();
    targets << w.txtTargetPath->text();
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  ASSERT_EQ(targets.size(), 3);
  ASSERT_EQ(QDir::cleanPath(targets[0]), QDir::cleanPath(d));
  EXPECT_EQ(QDir::cleanPath(targets[1]), QDir::cleanPath(d)) << "no folder highlighted: the drive itself";
  EXPECT_TRUE(clicked == d + "/Alpha" || clicked == d + "/Beta") << qPrintable(clicked);
  EXPECT_EQ(targets[2], clicked);
  EXPECT_EQ(window->settings.text(backupline::TargetPath), clicked);
}


TEST_F(BatchBackupTest, CtrlF6CountsALinkAsOneFileAsTheBackupCopiesItNeverWhatItLeadsTo) {
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/Linked/own.txt", "own", jan2));
  ASSERT_TRUE(test::makeBackupFile(path("Elsewhere/far.bin"), QByteArray(5000, 'f'), jan2));
  // A link to a folder off the branch and one to the whole file system.
  const QByteArray far = path("Elsewhere").toUtf8();
  ASSERT_EQ(::symlink(far.constData(), (c + "/Data/Linked/far").toUtf8().constData()), 0);
  ASSERT_EQ(::symlink("/", (c + "/Data/Linked/root").toUtf8().constData()), 0);
  QString files, bytes;
  frmSelectedDirs::setRunner([&](frmSelectedDirs &w) {
    w.cmdShowSizes->click();
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      if (w.ListView1->topLevelItem(i)->text(0) == c + "/Data/Linked") {
        files = w.ListView1->topLevelItem(i)->text(1);
        bytes = w.ListView1->topLevelItem(i)->text(2);
      }
    w.cmdExit->click();
  });
  menuCommand(QStringLiteral("Backup &selected directories"))->trigger();
  EXPECT_EQ(files, "3") << "own.txt and the two links";
  EXPECT_EQ(bytes, formatCount(double(3 + far.size() + 1), "###,###,###")) << "the links' own sizes";
}

TEST_F(BatchBackupTest, CtrlF6ClosedDuringTheCountClosesOnceTheCountHasStoppedAndEscOnlyStopsIt) {
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(test::makeBackupFile(c + QString("/Data/Many/f%1/x.txt").arg(i), "x", jan2));
  bool closedAfterCount = false, openAfterEsc = false;
  int countedAfterEsc = -1;
  frmSelectedDirs::setRunner([&](frmSelectedDirs &w) {
    w.show();
    // Esc while the first folders are counted: the count stops, the window stays.
    QTimer::singleShot(0, &w, [&w] { QTest::keyClick(&w, Qt::Key_Escape); });
    w.cmdShowSizes->click();
    openAfterEsc = w.isVisible();
    countedAfterEsc = int(w.List1.size());
    // The window's close box during a count.
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    w.cmdShowSizes->click();
    closedAfterCount = !w.isVisible();
    if (w.isVisible()) w.cmdExit->click();
  });
  menuCommand(QStringLiteral("Backup &selected directories"))->trigger();
  EXPECT_TRUE(openAfterEsc);
  EXPECT_LT(countedAfterEsc, 4) << "Esc stopped the count";
  EXPECT_TRUE(closedAfterCount);
  EXPECT_NE(window->settings.number(selecteddirsline::Width), 0) << "its place is kept however it closes";
}


// The drive is mounted in a mount namespace of the test's own.
TEST_F(BatchBackupTest, CtrlF6LeavesADriveMountedInsideAFolderOutOfItsCountAsTheBackupDoes) {
  if (!test::inOwnMountNamespace()) return;
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/Mounted/own.txt", "own", jan2));
  const QString usb = c + "/Data/Mounted/usb";
  ASSERT_TRUE(QDir().mkpath(usb));
  ASSERT_EQ(::mount("tmpfs", QFile::encodeName(usb).constData(), "tmpfs", 0, "size=1m"), 0) << std::strerror(errno);
  auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(usb).constData(), MNT_DETACH); });
  ASSERT_TRUE(test::makeBackupFile(usb + "/on the drive.txt", QByteArray(500, 'u'), jan2));
  QString files, bytes;
  frmSelectedDirs::setRunner([&](frmSelectedDirs &w) {
    w.cmdShowSizes->click();
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      if (w.ListView1->topLevelItem(i)->text(0) == c + "/Data/Mounted") {
        files = w.ListView1->topLevelItem(i)->text(1);
        bytes = w.ListView1->topLevelItem(i)->text(2);
      }
    w.cmdExit->click();
  });
  menuCommand(QStringLiteral("Backup &selected directories"))->trigger();
  EXPECT_EQ(files, "1");
  EXPECT_EQ(bytes, "3");
}


TEST_F(BatchBackupTest, CtrlF6NamesEachDriveWithItsMountPathAndChoosingOneShowsItsFolders) {
  ASSERT_TRUE(QDir().mkpath(e + "/OnE"));
  QStringList entries;
  QString root, listed;
  frmSelectedDirs::setRunner([&](frmSelectedDirs &w) {
    for (int i = 0; i < w.drvList->count(); ++i) entries << w.drvList->itemText(i);
    w.drvList->setCurrentIndex(2);
    Q_EMIT w.drvList->activated(2);
    root = w.tvwFolders->topLevelItem(0)->text(0);
    listed = w.ListView1->topLevelItemCount() > 0 ? w.ListView1->topLevelItem(0)->text(0) : QString();
    w.cmdExit->click();
  });
  menuCommand(QStringLiteral("Backup &selected directories"))->trigger();
  EXPECT_EQ(entries, (QStringList{"c: [DiskC]  " + c, "d: [DiskD]  " + d, "e: [DiskE]  " + e}));
  EXPECT_EQ(root, "E:[ DiskE ]");
  EXPECT_EQ(listed, e + "/OnE");
}

}  // namespace
}  // namespace vh::shelver
