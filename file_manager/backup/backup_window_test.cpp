#include "file_manager/backup/backup_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QLocale>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>
#include "common/platform/system/test_write_limit.h"
#include "common/text_windows/show_text_window.h"

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/units.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "file_manager/backup/backup_log.h"
#include "file_manager/backup/backup_session.h"
#include "file_manager/backup/results_window.h"
#include "file_manager/backup/run_dialogs.h"
#include "common/testing/layout_check.h"
#include "file_manager/backup/test_backup_fixture.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/shelver_host.h"
#include "file_manager/main_window/shelver_window.h"
#include "common/file_dialogs/exclusion_window.h"
#include "file_manager/backup/option_dialogs.h"
#include "file_manager/backup/disk_scan_window.h"
#include "file_manager/backup/test_backup_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "file_manager/two_drive/branch_info_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/core/tree_file_picker.h"

namespace vh::shelver {
namespace {

const char kUnavailable[] = "This option is not available in the Varnholt suite.";

TEST_F(BackupWindowTest, CtrlOBacksUpTheFolderWithItsLogAndResults) {
  QAction *backup = menuCommand(QStringLiteral("&Backup one drive"));
  ASSERT_NE(backup, nullptr);
  EXPECT_EQ(backup->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  QStringList listed, targets, checkedAfterSort, deleteQuestion;
  QString logText;
  frmBackup::setRunner([&](frmBackup &w) {
    EXPECT_TRUE(w.windowTitle().startsWith("Disk backup parameters;   Date: "));
    EXPECT_EQ(w.txtCurrBranch->text(), c + "/Data");
    // No drive is ticked that the user did not choose.
    EXPECT_EQ(w.cmdNoOfDrivesSelected->text(), "0");
    EXPECT_TRUE(w.lstDrives->selectedItems().isEmpty());
    EXPECT_EQ(w.ShowFilesBox->toPlainText(), "(box to show files being copied; drag on window frame to increase size)");
    tick(w.chkLogFile, true);
    tick(w.chkRange, true);
    w.cmbTemplate->setCurrentText("*.txt");
    chooseOnly(w, {"D:"});
    EXPECT_EQ(w.cmdNoOfDrivesSelected->text(), "1");
    EXPECT_EQ(w.txtTargetPath->text(), d);
    w.cmdOk->click();
  });
  frmBackupResults::setRunner([&](frmBackupResults &r) {
    EXPECT_EQ(r.windowTitle(), "Results of backup operation");
    logText = r.Text1->toPlainText();
    EXPECT_FALSE(r.cmdDelete->isEnabled());
    for (QAction *top : r.menu->actions())
      for (QAction *a : top->menu()->actions())
        if (a->text() == "Di&rect delete") a->trigger();  // a table command in the text view
    EXPECT_EQ(messageTexts().value(messageTexts().size() - 1), "Only possible with table display");
    r.ViewAsTable();
    EXPECT_TRUE(r.windowTitle().startsWith("Files: 3; Size: "));
    listed = column(r.model, frmBackupResults::Name);
    targets = column(r.model, frmBackupResults::Target);
    // Tick report.txt in Data/Sub only, then sort by size: the same-named
    // file in Data stays unticked.
    for (int row = 0; row < r.model->rowCount(); ++row)
      if (r.model->item(row, frmBackupResults::Home)->text() == c + "/Data/Sub")
        r.model->item(row, 0)->setCheckState(Qt::Checked);
    r.SortBy(frmBackupResults::Size);
    for (int row = 0; row < r.model->rowCount(); ++row)
      if (r.model->item(row, 0)->checkState() == Qt::Checked)
        checkedAfterSort << r.model->item(row, frmBackupResults::Home)->text() + "/" + r.model->item(row, 0)->text();
    prompts().queueAnswer(mb::Yes);
    r.DirectDelete();
    deleteQuestion << messageTexts().value(messageTexts().size() - 1);
    EXPECT_EQ(column(r.model, 0).count("- - -"), 1);
  });
  backup->trigger();
  EXPECT_EQ(summary, QStringList({"Backup results", "Files copied to target", "3", "3", path("VH_Shelver.log")}));
  EXPECT_EQ(test::readBackupFile(d + "/Data/report.txt"), "report text");
  EXPECT_EQ(test::readBackupFile(d + "/Data/Sub/report.txt"), "same name, other folder");
  EXPECT_FALSE(QFileInfo(d + "/Data/Sub/deep.rtf").exists());
  EXPECT_EQ(listed, QStringList({"old.txt", "report.txt", "report.txt"}));
  EXPECT_EQ(targets, QStringList({d + "/Data/old.txt", d + "/Data/report.txt", d + "/Data/Sub/report.txt"}));
  EXPECT_EQ(checkedAfterSort, QStringList({c + "/Data/Sub/report.txt"}));
  EXPECT_EQ(deleteQuestion, QStringList({"Delete 1 files from Drive C:\t\r\n"}));
  EXPECT_FALSE(QFileInfo(c + "/Data/Sub/report.txt").exists());
  EXPECT_TRUE(QFileInfo(c + "/Data/report.txt").exists());
  // The log as written, shown in the results window.
  const QByteArray log = test::readBackupFile(path("VH_Shelver.log"));
  const bool dayFirst = window->settings.text(10).trimmed() != "0";
  EXPECT_TRUE(log.contains(QByteArray(encodeLogLine(logFileLine(c + "/Data/Sub/report.txt", 23, jan2, dayFirst)) + "\r\n")));
  EXPECT_EQ(logText.trimmed(), QString::fromUtf8(QByteArray(log).replace("\r\n", "\n")).trimmed());
  EXPECT_FALSE(window->settings.text(330).isEmpty());
  EXPECT_EQ(window->settings.text(24), "*.txt");
  EXPECT_FALSE(backupSession().WindowOpen);
}

TEST_F(BackupWindowTest, ATypedTemplateIsTheTemplateEvenWhereAListedOneBeginsWithIt) {
  // "*.txt" begins "*.txt;*.asc;*.lst", "*.htm" begins "*.htm;*.html;*.xhtml":
  // what is typed is kept as typed, and only its files are copied.
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/notes.lst", "a list", jan2));
  QStringList shown;
  frmBackup::setRunner([&](frmBackup &w) {
    tick(w.chkRange, true);
    chooseOnly(w, {"D:"});
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.cmbTemplate->setFocus();
    w.cmbTemplate->lineEdit()->selectAll();
    QTest::keyClicks(w.cmbTemplate->lineEdit(), "*.htm");
    shown << w.cmbTemplate->currentText();
    w.cmbTemplate->lineEdit()->selectAll();
    QTest::keyClicks(w.cmbTemplate->lineEdit(), "*.txt");
    QTest::keyClick(w.cmbTemplate->lineEdit(), Qt::Key_Tab);
    shown << w.cmbTemplate->currentText();
    w.cmdOk->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  EXPECT_EQ(shown, QStringList({"*.htm", "*.txt"}));
  EXPECT_EQ(window->settings.text(24), "*.txt");
  EXPECT_TRUE(QFileInfo(d + "/Data/report.txt").exists());
  EXPECT_FALSE(QFileInfo(d + "/Data/notes.lst").exists());
}

TEST_F(BackupWindowTest, ALogThatCannotBeWrittenIsToldAndNeitherItNorTheOldOneIsOfferedAsTheRunsLog) {
  const QString logPath = path("VH_Shelver.log");
  ASSERT_TRUE(test::makeBackupFile(logPath, "the log of the run before\r\n", jan1));
  window->settings.set(330, QStringLiteral("Monday, 1 January 2024"));
  bool resultsShown = false;
  frmBackupResults::setRunner([&](frmBackupResults &) { resultsShown = true; });
  frmBackup::setRunner([&](frmBackup &w) {
    tick(w.chkLogFile, true);
    tick(w.chkRange, true);
    chooseOnly(w, {"D:"});
    const vh::test::WriteLimit limit(300);
    w.cmdOk->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  const QString told = messageTexts().join("|");
  EXPECT_TRUE(told.contains("The log file could not be written:\r\n\r\n" + logPath)) << told.toStdString();
  EXPECT_EQ(summary.value(0), "Backup results");
  EXPECT_EQ(summary.value(4), "( The log file could not be written! )");
  EXPECT_FALSE(resultsShown);
  EXPECT_EQ(test::readBackupFile(logPath), "the log of the run before\r\n");
  EXPECT_EQ(window->settings.text(330), "Monday, 1 January 2024");
  EXPECT_EQ(test::readBackupFile(d + "/Data/report.txt"), "report text");
}

TEST_F(BackupWindowTest, ACopyThatFailsPartWayNamesEveryFileTheTargetDidNotGet) {
  // A file-size limit, as on a full disk: the large file cannot be written.
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/large.bin", QByteArray(5000, 'x'), jan2));
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/Sub/after.txt", "after the large one", jan2));
  frmBackup::setRunner([&](frmBackup &w) {
    tick(w.chkRange, true);
    chooseOnly(w, {"D:"});
    const vh::test::WriteLimit limit(1000);
    w.cmdOk->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  const QStringList told = messageTexts();
  const QString all = told.join("|");
  EXPECT_TRUE(all.contains("A major error has occurred during backup.")) << all.toStdString();
  // The summary never says the run went well.
  EXPECT_TRUE(summary.isEmpty());
  QString note;
  for (const QString &t : told)
    if (t.startsWith("The copying broke off, and these files were not copied:")) note = t;
  ASSERT_FALSE(note.isEmpty()) << all.toStdString();
  EXPECT_TRUE(note.contains(c + "/Data/large.bin  ->  " + d + "/Data/large.bin")) << note.toStdString();
  // Each chosen file is either in the target whole or named as not copied.
  int named = 0;
  for (const char *name : {"report.txt", "old.txt", "notabak", "x.bak", "mytemp.doc", "Templates/letter.doc",
                           "Sub/deep.rtf", "Sub/after.txt", "large.bin"}) {
    const QString rel = QString::fromUtf8(name);
    const bool inTarget = test::readBackupFile(d + "/Data/" + rel) == test::readBackupFile(c + "/Data/" + rel);
    const bool inNote = note.contains(c + "/Data/" + rel + "  ->  ");
    EXPECT_NE(inTarget, inNote) << name;
    if (inNote) ++named;
  }
  EXPECT_GE(named, 1);
}

TEST_F(BackupWindowTest, ATargetDriveTakenOutSinceItWasChosenGetsNothing) {
  // D is unmounted after it was ticked: its folder stays, on another drive.
  frmBackup::setRunner([&](frmBackup &w) {
    tick(w.chkRange, true);
    chooseOnly(w, {"D:"});
    QList<Drive> left;
    for (const Drive &drive : driveTable())
      if (drive.letter != QLatin1Char('D')) left << drive;
    setDriveTableOverride(left);
    w.cmdOk->click();
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  const QString told = messageTexts().join("|");
  EXPECT_TRUE(told.contains("The following backup target drive is not available:\r\n\r\n" + d)) << told.toStdString();
  EXPECT_FALSE(QFileInfo::exists(d + "/Data"));
  EXPECT_TRUE(summary.isEmpty());
}

TEST_F(BackupWindowTest, TheMenuKeysActInTheTextBoxesToo) {
  // Ctrl+A and Ctrl+E choose the target drives wherever the focus stands,
  // also in the log path and the template, whose boxes know the keys too.
  QStringList counts;
  QString selectedInBox;
  frmBackup::setRunner([&](frmBackup &w) {
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.txtOnlyLog->setFocus();
    QTest::keyClick(w.txtOnlyLog, Qt::Key_A, Qt::ControlModifier);
    counts << w.cmdNoOfDrivesSelected->text();
    selectedInBox = w.txtOnlyLog->selectedText();
    w.cmbTemplate->setFocus();
    QTest::keyClick(w.cmbTemplate->lineEdit(), Qt::Key_E, Qt::ControlModifier);
    counts << w.cmdNoOfDrivesSelected->text();
    w.txtTargetPath->setFocus();
    QTest::keyClick(w.txtTargetPath, Qt::Key_A, Qt::ControlModifier);
    counts << w.cmdNoOfDrivesSelected->text();
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  EXPECT_EQ(counts, QStringList({"2", "0", "2"}));
  EXPECT_EQ(selectedInBox, QString());
}

TEST_F(BackupWindowTest, ItsRecycleBinCommandOpensTheProgramsTrashWindow) {
  int trashWindows = 0;
  frmRecycleBin::setRunner([&](frmRecycleBin &bin) {
    ++trashWindows;
    EXPECT_EQ(bin.windowTitle(), "Files in Recycle Bin");
    bin.cmdExit->click();
  });
  frmBackup::setRunner([&](frmBackup &w) {
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    // Ctrl+R, the key of the window's "&Recycle Bin".
    QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
    QApplication::processEvents();
    for (QAction *top : w.menu->actions())
      if (top->menu())
        for (QAction *a : top->menu()->actions())
          if (a->text() == "&Recycle Bin") a->trigger();
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  frmRecycleBin::setRunner({});
  EXPECT_EQ(trashWindows, 2);
  EXPECT_TRUE(messageTexts().filter("Cannot locate").isEmpty());
}

TEST_F(BackupWindowTest, OnlyTheUsersOwnDrivesAreOfferedNoneTickedAndAFolderOfTheRootFileSystemStaysItself) {
  // A root file system that holds the program folder, mounted again as a
  // drive of its own, and a RAM disk, beside the fixture's drives.
  QList<Drive> drives = driveTable();
  for (Drive &dr : drives) dr.device = QByteArray("/dev/sdb") + dr.letter.toLatin1();
  Drive root;
  root.root = QStringLiteral("/");
  root.device = "/dev/sda1";
  Drive bind = root;
  bind.root = path("bound");
  Drive ram;
  ram.root = path("ram");
  ram.type = DriveType::RamDisk;
  drives << root << bind << ram;
  for (int i = 0; i < drives.size(); ++i) drives[i].letter = QChar(u'C' + i);
  setDriveTableOverride(drives);
  for (const char *folder : {"bound", "ram"}) QDir().mkpath(path(folder));
  // A folder on the root file system, outside every other drive.
  ASSERT_TRUE(test::makeBackupFile(path("rootfs/Letters/a.txt"), "a letter", jan2));
  ASSERT_TRUE(test::makeBackupFile(path("rootfs/elsewhere.txt"), "not in the folder", jan2));
  window->txtFullPath->setText(path("rootfs/Letters"));
  QStringList offered, ticked;
  frmBackup::setRunner([&](frmBackup &w) {
    for (int i = 0; i < w.lstDrives->count(); ++i) offered << w.lstDrives->item(i)->data(Qt::UserRole).toString();
    for (QListWidgetItem *item : w.lstDrives->selectedItems()) ticked << item->text();
    EXPECT_FALSE(w.chkRange->isChecked());
    chooseOnly(w, {"D:"});
    w.cmdOk->click();
  });
  QTest::keyClick(window->dirListView, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(offered, QStringList({c, d, e}));
  EXPECT_TRUE(ticked.isEmpty());
  // Only the folder went, below its path on the root file system.
  EXPECT_EQ(summary.value(3), "1");
  EXPECT_EQ(test::readBackupFile(d + path("rootfs/Letters/a.txt")), "a letter");
  EXPECT_FALSE(QFileInfo(d + path("rootfs/elsewhere.txt")).exists());
}

TEST_F(BackupWindowTest, AReadOnlyTargetIsCalledReadOnlyAndTheWindowStaysOpen) {
  QList<Drive> drives = driveTable();
  for (Drive &dr : drives)
    if (dr.letter == 'D') {
      dr.readOnly = true;
      dr.name.clear();  // no label either: still no faulty-drive question
      dr.label = QStringLiteral("no label");
    }
  setDriveTableOverride(drives);
  int faultyAsked = 0;
  frmWhatToDo::setRunner([&](frmWhatToDo &) { ++faultyAsked; });
  bool openAfter = false;
  frmBackup::setRunner([&](frmBackup &w) {
    tick(w.chkRange, true);
    chooseOnly(w, {"D:"});
    w.show();
    w.cmdOk->click();
    openAfter = w.isVisible() && !w.running();
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  frmWhatToDo::setRunner({});
  EXPECT_EQ(faultyAsked, 0);
  ASSERT_EQ(prompts().messages.size(), 1) << messageTexts().join(" | ").toStdString();
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The target drive is read-only:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(d));
  EXPECT_TRUE(openAfter);
  EXPECT_TRUE(summary.isEmpty());
  EXPECT_FALSE(QFileInfo(d + "/Data").exists());
}

TEST_F(BackupWindowTest, TheBackupWindowAndItsRunDialogsShowTheirControlsWholeOnBothScreens) {
  QStringList faults;
  frmBackup::setRunner([&](frmBackup &w) {
    w.show();
    for (const QSize size : {vh::test::kLargeScreenWindow, vh::test::kSmallScreenWindow})
      faults << vh::test::layoutProblemsAt(&w, size);
    w.cmdCancel->click();
  });
  QTest::keyClick(window->dirListView, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(faults, QStringList());

  // The run's dialogs at the size they open with, long paths and all.
  const QString deep = c + "/Data/" + QString("a folder with a long name ").repeated(8) + "/file.txt";
  backupSession().last.ignoredFiles = {deep, QStringLiteral("+ ").repeated(80), c + "/Data/x.bak"};
  backupSession().last.ignoredCount = 2;
  BackupParams logged = loggedBackupParams();
  logged.logPath = c + "/" + QString("logs ").repeated(20) + "/VH_Shelver.log";
  frmWhatToDo question("D:", "no label", c, window.get());
  frmWasBackup summaryWindow(false, false, logged, window.get());
  frmBackupIgnoredFiles ignored(window.get());
  frmMirrorCopy mirror({deep}, window.get());
  for (QDialog *dialog : std::initializer_list<QDialog *>{&question, &summaryWindow, &ignored, &mirror}) {
    dialog->show();
    QApplication::processEvents();
    EXPECT_LE(dialog->width(), vh::test::kSmallScreenWindow.width()) << dialog->windowTitle().toStdString();
    EXPECT_LE(dialog->height(), vh::test::kSmallScreenWindow.height()) << dialog->windowTitle().toStdString();
    EXPECT_EQ(vh::test::controlProblems(dialog), QStringList()) << dialog->windowTitle().toStdString();
    dialog->hide();
  }
}

TEST_F(BackupWindowTest, CtrlF7ArchivesOlderFilesAndKeepsTheDateFilterOn) {
  QAction *archive = menuCommand(QStringLiteral("&Archive files"));
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(archive->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F7));
  frmBackup::setRunner([&](frmBackup &w) {
    EXPECT_TRUE(w.windowTitle().startsWith("Disk archive parameters;"));
    EXPECT_TRUE(w.chkDateFilter->isChecked());
    EXPECT_FALSE(w.cmdUpdate->isEnabled());
    w.chkDateFilter->click();
    EXPECT_TRUE(w.chkDateFilter->isChecked());
    EXPECT_EQ(messageTexts().value(messageTexts().size() - 1), "You must use a date filter when archiving files !");
    w.lstDays->setCurrentText("1");
    w.lstMonths->setCurrentText("January");
    w.lstYears->setCurrentText("2024");
    tick(w.chkRange, true);
    chooseOnly(w, {"E:"});
    w.cmdOk->click();
  });
  archive->trigger();
  EXPECT_EQ(summary.value(3), "1");
  EXPECT_EQ(test::readBackupFile(e + "/Data/old.txt"), "from last year");
  EXPECT_FALSE(QFileInfo(e + "/Data/report.txt").exists());
  EXPECT_EQ(window->settings.text(20).trimmed(), "1");
}

TEST_F(BackupWindowTest, TwoTargetsAndDeletedSources) {
  frmBackup::setRunner([&](frmBackup &w) {
    tick(w.chkRange, true);
    prompts().queueAnswer(mb::Yes);  // sure to delete originals
    w.chkDelOriginals->click();
    EXPECT_TRUE(w.chkDelOriginals->isChecked());
    chooseOnly(w, {"D:", "E:"});
    prompts().queueAnswer(mb::Yes);  // the run's own question
    w.cmdOk->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  EXPECT_TRUE(QFileInfo(d + "/Data/Sub/deep.rtf").isFile());
  EXPECT_TRUE(QFileInfo(e + "/Data/Sub/deep.rtf").isFile());
  EXPECT_FALSE(QFileInfo(c + "/Data/Sub/deep.rtf").exists());
  EXPECT_TRUE(QFileInfo(c + "/Data/empty.txt").exists());
  EXPECT_TRUE(messageTexts().contains(
      "You have chosen to delete source files during this backup operation\r\n\r\nAre you sure you want to continue?\r\n"));
}

TEST_F(BackupWindowTest, ClosingTheWindowStopsTheRunFirst) {
  bool closedAfter = false;
  frmBackup::setRunner([&](frmBackup &w) {
    tick(w.chkRange, true);
    chooseOnly(w, {"D:"});
    w.show();
    QTimer::singleShot(0, &w, [&w] { w.close(); });
    w.cmdOk->click();
    closedAfter = !w.isVisible();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  EXPECT_EQ(interrupts, 1);
  EXPECT_TRUE(closedAfter);
  EXPECT_TRUE(summary.isEmpty() || summary.value(3).toInt() < 8);
  // Nothing half-copied is left.
  for (const QString &f : QDir(d + "/Data").entryList(QDir::Files | QDir::Hidden))
    EXPECT_FALSE(f.contains("vhcopy")) << qPrintable(f);
}

TEST_F(BackupWindowTest, CommandsOfOtherWindowsAreNotAvailableAndClipRefusesLineBreaks) {
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/two\nlines.txt", "odd name", jan2));
  QStringList clipMessages;
  int optionDialogs = 0;
  frmTypeOfUpdate::setRunner([&](frmTypeOfUpdate &t) {
    ++optionDialogs;
    t.cmdOk->click();
  });
  frmExclude::setRunner([&](frmExclude &x) {
    ++optionDialogs;
    x.cmdCancel->click();
  });
  frmBackup::setRunner([&](frmBackup &w) {
    w.cmdUpdate->click();
    w.cmdExclude->click();
    w.cmdSystemTime->click();
    tick(w.chkRange, true);
    tick(w.chkLogFile, true);
    chooseOnly(w, {"D:"});
    w.cmdOk->click();
  });
  QString mirrorEntry;
  frmMirrorCopy::setRunner([&](frmMirrorCopy &m) {
    m.drvDrives->setCurrentIndex(m.drvDrives->findText("E:", Qt::MatchStartsWith));
    mirrorEntry = m.drvDrives->currentText();
    m.Proceed();
    // The file in hand was shown with its folder.
    EXPECT_TRUE(QFileInfo::exists(m.lblPath->text() + "/" + m.lblFile->text())) << qPrintable(m.lblFile->text());
    EXPECT_TRUE(m.lblPath->text().startsWith(c + "/Data"));
  });
  frmBackupResults::setRunner([&](frmBackupResults &r) {
    r.ViewAsTable();
    r.CheckAllRows(1);
    const int before = int(prompts().messages.size());
    r.ClipAndDelete();
    clipMessages = messageTexts().mid(before);
    r.MirrorCopy();
  });
  QString mirrorReport;
  frmShowText::setRunner([&](frmShowText &t) { mirrorReport = t.windowTitle() + "\n" + t.rtfText->toPlainText(); });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  frmShowText::setRunner({});
  frmTypeOfUpdate::setRunner({});
  frmExclude::setRunner({});
  // The option buttons open their dialogs; the system time is not here.
  EXPECT_EQ(optionDialogs, 2);
  EXPECT_EQ(messageTexts().mid(0, 1), QStringList(1, kUnavailable));
  ASSERT_EQ(clipMessages.size(), 1);
  EXPECT_TRUE(clipMessages[0].contains("line break"));
  EXPECT_TRUE(started.isEmpty());
  EXPECT_EQ(test::readBackupFile(e + "/Data/Sub/deep.rtf"), "{\\rtf1 deep}");
  // The report scrolls in a window of its own, however many files it names.
  EXPECT_TRUE(mirrorReport.startsWith("Mirror copy\n"));
  // The drive is offered with its mount; the report names it by its letter.
  EXPECT_EQ(mirrorEntry, "E: [DiskE]  " + e);
  EXPECT_TRUE(mirrorReport.contains("\nTarget drive   E: [DISKE]\n")) << qPrintable(mirrorReport);
  EXPECT_TRUE(mirrorReport.contains("Mirror copy of [ 9 ] files (Source + Target):")) << qPrintable(mirrorReport);
  EXPECT_TRUE(mirrorReport.contains(c + "/Data/Sub/deep.rtf\n" + e + "/Data/Sub/deep.rtf\n")) << qPrintable(mirrorReport);
}

TEST_F(BackupWindowTest, TheLastBackupsLogIsReadBackIntoTheTable) {
  const BackupParams p = loggedBackupParams();
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/v1.2 notes/a b.txt", "blank after a dot", jan2));
  BackupRun(p, {}).run();
  window->settings.set(backupline::LogPath, p.logPath);
  QStringList homes;
  frmBackupResults::setRunner([&](frmBackupResults &r) {
    EXPECT_TRUE(r.windowTitle().startsWith("Retrospective view of log file"));
    r.ViewAsTable();
    homes = column(r.model, frmBackupResults::Home);
    EXPECT_EQ(column(r.model, frmBackupResults::Target), QStringList(homes.size(), QString()));
  });
  frmBackup::setRunner([&](frmBackup &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdLastBackup->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  EXPECT_TRUE(homes.contains(c + "/Data/v1.2 notes"));
  EXPECT_EQ(homes.size(), 9);
}

TEST_F(BackupWindowTest, TheProgressCaptionNamesTheExaminedAndCheckedDrivesAndALogRunChecksTheTarget) {
  QList<Drive> drives = driveTable();
  for (Drive &drive : drives)
    if (drive.letter == QLatin1Char('E')) drive.name.clear(), drive.label.clear();
  setDriveTableOverride(drives);
  frmBackup *shown = nullptr;
  QStringList captions;
  frmBackupResults::setRunner([](frmBackupResults &) {});
  frmWhatToDo::setRunner([&](frmWhatToDo &q) {
    captions << shown->frameProgress->title();
    q.cmdClose->click();
  });
  frmBackup::setRunner([&](frmBackup &w) {
    shown = &w;
    tick(w.chkRange, true);
    tick(w.chkOnlyLog, true);
    chooseOnly(w, {"E:"});
    w.cmdOk->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  frmWhatToDo::setRunner({});
  // The question comes at both passes of a log run too; the caption names
  // the source drive, then also the target drive.
  EXPECT_EQ(captions, QStringList({" Examining source drive  C: [ DiskC ]",
                                   " Examining source drive  C: [ DiskC ];  Checking target drive  E: "}));
  EXPECT_EQ(summary.value(0), "Log file results");
}

TEST_F(BackupWindowTest, EachOfSeveralDrivesGetsItsHeadingAndItsLineWhenItIsReached) {
  frmBackup *shown = nullptr;
  QString box, drivesText;
  frmWasBackup::setRunner([&](frmWasBackup &w) {
    box = shown->ShowFilesBox->toPlainText();
    drivesText = shown->txtDrives->toPlainText();
    w.cmdOk->click();
  });
  frmBackup::setRunner([&](frmBackup &w) {
    shown = &w;
    tick(w.chkRange, true);
    chooseOnly(w, {"D:", "E:"});
    w.cmdOk->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  EXPECT_EQ(box.count("Backing up files from C: [ DiskC ] "), 2) << qPrintable(box);
  const qsizetype toD = box.indexOf("( target: " + d + " )"), toE = box.indexOf("( target: " + e + " )");
  EXPECT_GE(toD, 0);
  EXPECT_GT(toE, toD);
  // Each target's files come after its own heading.
  EXPECT_GT(box.indexOf(c + "/Data/Sub/deep.rtf", toE), toE);
  EXPECT_EQ(drivesText, "\n2 drives selected.\n\nCopying to drive:\n\nD: [DiskD]\nE: [DiskE]\n");
}

TEST_F(BackupWindowTest, ColourLinesNeverSetLeaveTheWindowsAsDesigned) {
  // A first start holds 0 in every colour line: no black windows.
  window->settings.set(backupline::WindowColour, qint64(0));
  window->settings.set(513, qint64(0));
  window->settings.set(705, 1);
  const QColor designed = QDialog().palette().color(QPalette::Window);
  QColor backupColour, summaryColour, resultsColour;
  frmWasBackup::setRunner([&](frmWasBackup &w) {
    summaryColour = w.palette().color(QPalette::Window);
    w.cmdYes->click();
  });
  frmBackupResults::setRunner([&](frmBackupResults &r) { resultsColour = r.palette().color(QPalette::Window); });
  frmBackup::setRunner([&](frmBackup &w) {
    backupColour = w.palette().color(QPalette::Window);
    tick(w.chkLogFile, true);
    tick(w.chkRange, true);
    chooseOnly(w, {"D:"});
    w.cmdOk->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  EXPECT_EQ(backupColour, designed);
  EXPECT_EQ(summaryColour, designed);
  EXPECT_EQ(resultsColour, designed);
}

TEST_F(BackupWindowTest, TheBackupWindowsColourPaintsTheWindowAndTheSummary) {
  window->settings.set(backupline::WindowColour, qint64(255));
  window->settings.set(705, 1);
  window->settings.set(706, 0);
  const QColor first = *resolveColourValue(255), second = *resolveColourValue(0x00FF00);
  QColor summaryColour;
  frmWasBackup::setRunner([&](frmWasBackup &w) {
    summaryColour = w.palette().color(QPalette::Window);
    EXPECT_NE(w.cmdOk->palette().color(QPalette::Button), second);
    w.cmdOk->click();
  });
  setColourDialog([&](QWidget *, const QColor &, bool) { return std::optional<QColor>(second); });
  frmBackup::setRunner([&](frmBackup &w) {
    EXPECT_EQ(w.palette().color(QPalette::Window), first);
    EXPECT_EQ(w.chkUpdate->palette().color(QPalette::Window), first);
    EXPECT_NE(w.cmdOk->palette().color(QPalette::Button), first);
    for (QAction *top : w.menu->actions())
      for (QAction *a : top->menu()->actions())
        if (a->text() == "C&olour") a->trigger();
    EXPECT_EQ(w.palette().color(QPalette::Window), second);
    EXPECT_EQ(w.frmExclusion->palette().color(QPalette::Window), second);
    tick(w.chkRange, true);
    chooseOnly(w, {"D:"});
    w.cmdOk->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  setColourDialog(nullptr);
  EXPECT_EQ(window->settings.number(backupline::WindowColour), 0x00FF00);
  EXPECT_EQ(summaryColour, second);
}

TEST_F(BackupWindowTest, AutoUseFilterPutsThePresetsDateIntoTheDateFilterOnOpening) {
  window->settings.set(backupline::AutoUseFilter, 1);
  window->settings.set(backupline::FilterChoice, 1);  // yesterday
  const QDate yesterday = QDate::currentDate().addDays(-1);
  const QString month = QLocale::c().standaloneMonthName(yesterday.month());
  frmBackup::setRunner([&](frmBackup &w) {
    EXPECT_EQ(w.lstDays->currentText(), QString::number(yesterday.day()));
    EXPECT_EQ(w.lstMonths->currentText(), month);
    EXPECT_EQ(w.lstYears->currentText(), QString::number(yesterday.year()));
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("&Archive files"))->trigger();
  EXPECT_EQ(window->settings.text(backupline::Day).trimmed(), QString::number(yesterday.day()));
  EXPECT_EQ(window->settings.text(backupline::MonthName), month);
  EXPECT_EQ(window->settings.number(backupline::MonthNumber), yesterday.month());
  EXPECT_EQ(window->settings.text(backupline::Year).trimmed(), QString::number(yesterday.year()));
}

TEST_F(BackupWindowTest, ATargetDriveThatIsGoneIsToldAtOpeningAndReset) {
  window->settings.set(backupline::TargetPath, path("gone/Backup"));
  window->settings.set(backupline::TargetDrive, QStringLiteral("g:"));
  QString shownTarget;
  frmBackup::setRunner([&](frmBackup &w) {
    shownTarget = w.txtTargetPath->text();
    w.cmdCancel->click();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, "Error reading backup target drive  G:\r\n\r\nThis will be reset to avoid errors.\r\n");
  EXPECT_EQ(shownTarget, c);
  EXPECT_EQ(window->settings.text(backupline::TargetPath), c);
}

// The action of a window's menus with that caption.
QAction *windowCommand(QWidget &w, const QString &caption) {
  for (QAction *a : w.findChildren<QAction *>())
    if (a->text() == caption) return a;
  return nullptr;
}

TEST_F(BackupWindowTest, BranchInfoBrowseFilesAndTheResultsCopyAndCustomLoadOpenTheirWindows) {
  QStringList branchFolders, shownFolders;
  frmBranchInfo::setRunner([&](frmBranchInfo &b) {
    branchFolders << b.folder();
    shownFolders << window->txtFullPath->text();
  });
  QStringList copyPaths;
  int copyMode = 0;
  frmCopyMove::setRunner([&](frmCopyMove &) {
    copyPaths = Host::current().value("MarkedFilePaths").toStringList();
    copyMode = Host::current().value("CopyMoveMode").toInt();
  });
  frmOpenFileWith::setRunner([](frmOpenFileWith &) {
    Host::current().setValue(QStringLiteral("OpenWithCommand"), QStringLiteral("/usr/bin/editor"));
    Host::current().DialogResult = 1;
  });
  QList<ProgramStart> starts;
  setProgramStarter([&](const ProgramStart &s) {
    starts << s;
    return true;
  });
  bool browsed = false;
  QStringList copyQuestion;
  frmBackup::setRunner([&](frmBackup &w) {
    // Ctrl+B reports the branch that is to be backed up, in the main window.
    prompts().queueAnswer(mb::Yes);
    QAction *branch = windowCommand(w, QStringLiteral("&Branch info"));
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
    branch->trigger();
    QAction *browse = windowCommand(w, QStringLiteral("&Browse files"));
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(browse->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) { browsed = true; });
    browse->trigger();
    frmGetFileFromTree::setRunner({});
    tick(w.chkLogFile, true);
    tick(w.chkRange, true);
    chooseOnly(w, {"D:"});
    w.cmdOk->click();
  });
  frmWasBackup::setRunner([&](frmWasBackup &w) { w.cmdYes->click(); });
  QString foundIn;
  QStringList infoTexts;
  frmFindString::setRunner([&](frmFindString &f) {
    f.cboFindString->setEditText("deep.rtf");
    f.cmdFind->click();
    foundIn = static_cast<frmBackupResults *>(f.parentWidget())->Text1->textCursor().selectedText();
    f.close();
  });
  frmBackupResults::setRunner([&](frmBackupResults &r) {
    // Ctrl+F finds in the log's text.
    QAction *find = windowCommand(r, QStringLiteral("&Find string"));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    find->trigger();
    r.ViewAsTable();
    r.CheckAllRows(0);
    for (int row = 0; row < r.model->rowCount(); ++row)
      if (r.model->item(row, 0)->text() == "deep.rtf" || r.model->item(row, 0)->text() == "old.txt")
        r.model->item(row, 0)->setCheckState(Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    const int before = int(prompts().messages.size());
    windowCommand(r, QStringLiteral("&Copy files"))->trigger();
    copyQuestion = messageTexts().mid(before);
    // Alt+Backspace hands the current row's file to the program chosen.
    for (int row = 0; row < r.model->rowCount(); ++row)
      if (r.model->item(row, 0)->text() == "deep.rtf") r.ListView1->setCurrentIndex(r.model->index(row, 0));
    // "Info on current file" shows the file information window.
    frmTxtInfo::setRunner([&](frmTxtInfo &info) {
      infoTexts << info.Text1->text();
      info.close();
    });
    r.ShowRowInfo();
    frmTxtInfo::setRunner({});
    QAction *custom = windowCommand(r, QStringLiteral("C&ustom load file"));
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Backspace));
    custom->trigger();
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  frmBranchInfo::setRunner({});
  frmCopyMove::setRunner({});
  frmOpenFileWith::setRunner({});
  frmFindString::setRunner({});
  EXPECT_EQ(foundIn, "deep.rtf");
  EXPECT_EQ(infoTexts.value(0), "deep.rtf");
  EXPECT_EQ(branchFolders, QStringList{c + "/Data"});
  EXPECT_EQ(shownFolders, QStringList{c + "/Data"});
  EXPECT_TRUE(browsed);
  EXPECT_EQ(copyQuestion, QStringList{"Copy [ 2 ] files to target?"});
  EXPECT_EQ(copyMode, 1);
  EXPECT_EQ(copyPaths, (QStringList{c + "/Data/Sub/deep.rtf", c + "/Data/old.txt"}));
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0].program, "/usr/bin/editor");
  EXPECT_EQ(starts[0].arguments, QStringList{c + "/Data/Sub/deep.rtf"});
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(c + "/Data/Sub/deep.rtf"));
  EXPECT_FALSE(messageTexts().contains(kUnavailable)) << qPrintable(messageTexts().join('|'));
}

TEST_F(BackupWindowTest, CtrlIInTheResultsListsTheIgnoredFilesAndSpaceViewsOne) {
  BackupParams p = loggedBackupParams();
  p.useExclusions = true;
  p.exclusions[0] = QStringLiteral("BAK");
  backupSession().last = BackupRun(p, {}).run();
  ASSERT_EQ(backupSession().last.ignoredCount, 2);
  QStringList entries, viewed;
  QString caption;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) { viewed << t.FilePath; });
  // A plain file goes to the text editor window, beside the list.
  text_editor::frm_RTF_ASC::setOpenedHook([&](text_editor::frm_RTF_ASC &e) {
    viewed << e.FilePath;
    e.close();
  });
  frmBackupIgnoredFiles::setRunner([&](frmBackupIgnoredFiles &w) {
    caption = w.windowTitle();
    for (int i = 0; i < w.lstIgnoredFiles->count(); ++i) entries << w.lstIgnoredFiles->item(i)->text();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.lstIgnoredFiles->setFocus();
    w.lstIgnoredFiles->setCurrentRow(0);
    QTest::keyClick(w.lstIgnoredFiles, Qt::Key_Space);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // C copies the entry's file with the copy window.
    QTest::keyClick(w.lstIgnoredFiles, Qt::Key_C);
  });
  QStringList copied;
  frmCopyMove::setRunner([&](frmCopyMove &) { copied = Host::current().value("MarkedFilePaths").toStringList(); });
  frmBackupResults::setRunner([&](frmBackupResults &r) {
    // The menu's "&Ignored files", Ctrl+I.
    for (QAction *a : r.findChildren<QAction *>())
      if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_I)) a->trigger();
  });
  frmBackupResults results(*window, p.logPath, false, window.get());
  results.run();
  frm_RTF_HTM::setRunner({});
  text_editor::frm_RTF_ASC::setOpenedHook({});
  frmBackupIgnoredFiles::setRunner({});
  EXPECT_EQ(caption, "File ignored during last backup = 2");
  ASSERT_EQ(entries.size(), 3);
  EXPECT_EQ(entries[2], QStringLiteral("+ ").repeated(80));
  frmCopyMove::setRunner({});
  EXPECT_EQ(viewed, QStringList{entries[0]});
  EXPECT_EQ(copied, QStringList{entries[0]});
  EXPECT_FALSE(messageTexts().contains(kUnavailable));
}

TEST_F(BackupWindowTest, BothWindowsKeepTheirPlaceHoweverTheyClose) {
  const BackupParams p = loggedBackupParams();
  BackupRun(p, {}).run();
  window->settings.set(backupline::LogPath, p.logPath);
  frmBackupResults::setRunner([&](frmBackupResults &r) {
    r.resize(700, 450);
    QTest::keyClick(r.Text1, Qt::Key_Escape);
  });
  TwipsRect place;
  frmBackup::setRunner([&](frmBackup &w) {
    w.resize(820, 610);
    place = placementOf(&w);  // the whole window, its frame included
    prompts().queueAnswer(mb::Yes);
    w.cmdLastBackup->click();
    QTest::keyClick(w.cmdOk, Qt::Key_Escape);
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  EXPECT_GE(place.width, pixelsToTwips(820));
  EXPECT_EQ(window->settings.number(backupline::Width), place.width);
  EXPECT_EQ(window->settings.number(backupline::Height), place.height);
  EXPECT_EQ(window->settings.number(469), pixelsToTwips(700));
  EXPECT_EQ(window->settings.number(468), pixelsToTwips(450));
  EXPECT_FALSE(backupSession().WindowOpen);
}

TEST_F(BackupWindowTest, AFirstOpeningFitsTheWorkAreaAndCentreWindowRestoresAMaximisedWindow) {
  for (const int line : {backupline::Left, backupline::Top, backupline::Width, backupline::Height})
    window->settings.set(line, 0);
  applyPlacement(window.get(), {300, 300, 11400, 11400});
  std::optional<TwipsRect> area;
  TwipsRect opened, centred;
  bool stillMaximised = true;
  frmBackup::setRunner([&](frmBackup &w) {
    area = workAreaOf(&w, window.get());
    opened = placementOf(&w);
    w.show();
    w.showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(w.isMaximized());
    QTest::keyClick(&w, Qt::Key_F2, Qt::ControlModifier);  // "Centre &window"
    QApplication::processEvents();
    stillMaximised = w.isMaximized();
    centred = placementOf(&w);
    QTest::keyClick(w.cmdOk, Qt::Key_Escape);
  });
  QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);  // "&Backup one drive"
  ASSERT_TRUE(area);
  // Never placed: three quarters of the work area (or the window's least
  // size where that is more), centred in it and inside it.
  EXPECT_GE(opened.width, area->width * 3 / 4 - 15);
  EXPECT_GE(opened.height, area->height * 3 / 4 - 15);
  EXPECT_NEAR(opened.left, area->left + (area->width - opened.width) / 2, 15);
  EXPECT_NEAR(opened.top, area->top + (area->height - opened.height) / 2, 15);
  EXPECT_TRUE(QRect(area->left, area->top, area->width, area->height)
                  .contains(QRect(opened.left, opened.top, opened.width, opened.height)));
  // Over the main window: its top and height, 95 % of its width, centred.
  EXPECT_FALSE(stillMaximised);
  const TwipsRect main = placementOf(window.get());
  EXPECT_NEAR(centred.top, main.top, 15);
  EXPECT_NEAR(centred.height, main.height, 15);
  EXPECT_NEAR(centred.width, main.width * 95 / 100, 15);
  EXPECT_NEAR(centred.left, main.left + (main.width - main.width * 95 / 100) / 2, 15);
}

TEST_F(BackupWindowTest, AResultsWindowNeverPlacedOpensCentredInTheWorkArea) {
  const BackupParams p = loggedBackupParams();
  BackupRun(p, {}).run();
  window->settings.set(backupline::LogPath, p.logPath);
  for (const int line : {466, 467, 468, 469}) window->settings.set(line, 0);
  std::optional<TwipsRect> area;
  TwipsRect opened;
  frmBackupResults::setRunner([&](frmBackupResults &r) {
    area = workAreaOf(&r, window.get());
    opened = placementOf(&r);
    QTest::keyClick(r.Text1, Qt::Key_Escape);
  });
  frmBackup::setRunner([&](frmBackup &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdLastBackup->click();
    QTest::keyClick(w.cmdOk, Qt::Key_Escape);
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  ASSERT_TRUE(area);
  EXPECT_GE(opened.width, area->width * 3 / 4 - 15);
  EXPECT_GE(opened.height, area->height * 3 / 4 - 15);
  EXPECT_NEAR(opened.left, area->left + (area->width - opened.width) / 2, 15);
  EXPECT_NEAR(opened.top, area->top + (area->height - opened.height) / 2, 15);
}

TEST_F(BackupWindowTest, ResultsRowsShowTheirKindAndTheWindowsButtonsAndKeysWork) {
  window->settings.set(513, qint64(255));
  const QColor chosen = *resolveColourValue(0x00FF00);
  setColourDialog([&](QWidget *, const QColor &, bool) { return std::optional<QColor>(chosen); });
  QMap<QString, qint64> icons;
  bool openAfterEsc = false;
  std::optional<TwipsRect> expectedDock;
  TwipsRect docked;
  frmBackup::setRunner([&](frmBackup &w) {
    tick(w.chkLogFile, true);
    tick(w.chkRange, true);
    chooseOnly(w, {"D:"});
    w.cmdOk->click();
  });
  frmWasBackup::setRunner([&](frmWasBackup &w) { w.cmdYes->click(); });
  int scans = 0;
  frmDiskScan::setRunner([&](frmDiskScan &) { ++scans; });
  frmBackupResults::setRunner([&](frmBackupResults &r) {
    EXPECT_EQ(r.palette().color(QPalette::Window), *resolveColourValue(255));
    r.show();
    r.ViewAsTable();
    for (int row = 0; row < r.model->rowCount(); ++row)
      icons[r.model->item(row, 0)->text()] = r.model->item(row, 0)->icon().cacheKey();
    backupSession().BreakKey = -1;
    QTest::keyClick(r.cmdCopyTableFiles, Qt::Key_Escape);
    openAfterEsc = r.isVisible();
    r.cmdColour->click();
    EXPECT_EQ(r.palette().color(QPalette::Window), chosen);
    r.cmdDiskProbe->click();
    // The scan of the target opens the disk scan window.
    r.cmdScan->click();
    // Ctrl+R fills the room right of the main window (or says there is none).
    expectedDock = DockFormRightOfMain(placementOf(window.get()), placementOf(&r), *workAreaOf(window.get()), 1);
    for (QAction *a : r.actions())
      if (a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_R))) a->trigger();
    docked = placementOf(&r);
  });
  menuCommand(QStringLiteral("&Backup one drive"))->trigger();
  setColourDialog(nullptr);
  EXPECT_EQ(icons.value("report.txt"), fileKindIcon(21).cacheKey());
  EXPECT_EQ(icons.value("deep.rtf"), fileKindIcon(2).cacheKey());
  EXPECT_NE(icons.value("report.txt"), icons.value("deep.rtf"));
  EXPECT_TRUE(openAfterEsc);
  EXPECT_EQ(backupSession().BreakKey, 27);
  EXPECT_EQ(window->settings.number(513), 0x00FF00);
  // The drive utility is looked for (not installed here).
  EXPECT_TRUE(messageTexts().filter("Disk_Probe").size() == 1) << qPrintable(messageTexts().join('|'));
  frmDiskScan::setRunner({});
  EXPECT_EQ(scans, 1);
  if (expectedDock)
    EXPECT_EQ(docked, *expectedDock);
  else
    EXPECT_EQ(messageTexts().filter("Not enough space to move window as requested.").size(), 1);
}

TEST_F(BackupWindowTest, ALogFileOpenedFromTheFileListShowsItsResults) {
  const BackupParams p = loggedBackupParams();
  BackupRun(p, {}).run();
  ASSERT_TRUE(QFile::copy(p.logPath, c + "/Data/last.log"));
  window->RereadDir();
  QString title;
  QStringList names;
  frmBackupResults::setRunner([&](frmBackupResults &r) {
    title = r.windowTitle();
    r.ViewAsTable();
    names = column(r.model, frmBackupResults::Name);
  });
  window->dirListView->setFocus();
  window->selectNames({"last.log"});
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(window->dirListView, Qt::Key_Return);
  EXPECT_TRUE(title.startsWith("Retrospective view of log file")) << qPrintable(messageTexts().join('|'));
  EXPECT_TRUE(names.contains("deep.rtf"));
  EXPECT_TRUE(names.contains("report.txt"));
}

}  // namespace
}  // namespace vh::shelver
