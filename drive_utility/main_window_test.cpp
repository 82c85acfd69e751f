#include "drive_utility/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <utility>

#include "common/platform/system/message_box.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/system/udisks.h"
#include "common/platform/system/units.h"
#include "common/testing/pipe_feeder.h"
#include "drive_utility/test_disk_probe.h"
#include "drive_utility/usage_bar.h"

namespace vh::drive_utility {
namespace {

using vh::test::waitUntil;

class MainWindowTest : public test::DiskProbeTest {
 protected:
  QTreeWidgetItem *row(const QString &text) {
    for (int i = 0; i < window->ListView1->topLevelItemCount(); ++i)
      if (window->ListView1->topLevelItem(i)->text(0) == text) return window->ListView1->topLevelItem(i);
    return nullptr;
  }
  QStringList rowCells(const QString &text) {
    QTreeWidgetItem *r = row(text);
    return r ? QStringList({r->text(0), r->text(1), r->text(2)}) : QStringList();
  }
  void clickRow(const QString &text) {
    QTreeWidgetItem *r = row(text);
    ASSERT_NE(r, nullptr) << text.toStdString();
    QTest::mouseClick(window->ListView1->viewport(), Qt::LeftButton, {},
                      window->ListView1->visualItemRect(r).center());
  }
  // Only these rows selected, as the user leaves them.
  void selectRows(const QStringList &texts) {
    window->ListView1->clearSelection();
    for (const QString &t : texts) row(t)->setSelected(true);
  }
  void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->ListView1, Qt::Key(qtKey), modifiers);
  }
  QStringList messageTexts() const {
    QStringList texts;
    for (const MessageRequest &m : prompts().messages) texts.append(m.text);
    return texts;
  }
  QString settingsBytes() { return QString::fromLatin1(readFile("Disk_Probe.ini")); }
  // A removable drive mounted in the test folder, not yet in the table.
  Drive newStick(QChar letter, const QString &name) {
    Drive d = drives[2];
    d.letter = letter;
    d.name = name;
    d.label = name.isEmpty() ? QStringLiteral("no label") : name;
    d.root = path(QStringLiteral("drive") + letter);
    QDir().mkpath(d.root);
    return d;
  }
};

TEST_F(MainWindowTest, ListsDrivesWithTypesAndLabelsAndTellsOfUsbInTheCaption) {
  frmMain &w = startWindow();
  EXPECT_EQ(w.rowTexts(), QStringList({"C:\\", "D:\\", "E:\\", "F:\\"}));
  EXPECT_EQ(rowCells("C:\\"), QStringList({"C:\\", "no label", "Fixed"}));
  EXPECT_EQ(rowCells("D:\\"), QStringList({"D:\\", "DATA", "Fixed"}));
  EXPECT_EQ(rowCells("E:\\"), QStringList({"E:\\", "STICK", "Removable"}));
  EXPECT_EQ(rowCells("F:\\"), QStringList({"F:\\", "no label", "Removable"}));
  EXPECT_EQ(row("E:\\")->toolTip(0), drives[2].root);
  EXPECT_EQ(w.windowTitle(), "Disk Probe  [ USB device(s) found on this computer ]");
  EXPECT_EQ(w.lstDrives().at(2), "E:\\STICK (USB)");
  EXPECT_EQ(w.selectedRowTexts(), QStringList({"C:\\"}));
  // The panel shows the first fixed drive; the units box starts on GB.
  EXPECT_EQ(w.txtFAT->text(), "ext4");
  EXPECT_EQ(w.lblHDSize->text(), "100.00");
  EXPECT_EQ(w.lblSize[2]->text(), "GB");
  EXPECT_FALSE(w.cmdSetLabel->isEnabled());
  EXPECT_EQ(w.txtNotify->text(), " Drive: C:\\   Label: no label");
  EXPECT_FALSE(w.ListView1->header()->sectionsClickable());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(MainWindowTest, StartDrivePreselectsOnlyAnExactRoot) {
  struct Case {
    QString commandLine;
    QString selected;
    QString label;
  };
  const QList<Case> cases = {
      {"E:\\", "E:\\", "STICK"}, {"e:\\", "C:\\", ""},       {"E:", "C:\\", ""},
      {"E:\\Docs", "C:\\", ""},  {"junk", "C:\\", ""},       {drives[2].root, "E:\\", "STICK"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.commandLine.toStdString());
    frmMain &w = startWindow(c.commandLine);
    EXPECT_EQ(w.selectedRowTexts(), QStringList({c.selected}));
    EXPECT_EQ(w.txtDT_Cap->text(), c.label);
    EXPECT_TRUE(w.txtNotify->text().startsWith(" Drive: " + c.selected));
  }
}

TEST_F(MainWindowTest, ClickingARowChoosesItAndTheUnitsRescale) {
  frmMain &w = startWindow();
  clickRow("E:\\");
  EXPECT_EQ(w.chosenDrive(), "E:\\");
  EXPECT_EQ(w.txtDT_Cap->text(), "STICK");
  EXPECT_EQ(w.txtFAT->text(), "vfat");
  EXPECT_EQ(w.lblHDUsed->text(), "37.00");
  EXPECT_EQ(w.txtNotify->text(), " Drive: E:\\   Label: STICK");
  EXPECT_TRUE(w.cmdSetLabel->isEnabled());
  const QImage bar = w.Picture1->picture();
  EXPECT_EQ(bar.pixelColor(0, bar.height() - 1), kUsedColour);
  w.cmbSize->setCurrentIndex(1);
  EXPECT_EQ(w.lblHDUsed->text(), "37888.00");
  for (QLabel *unit : w.lblSize) EXPECT_EQ(unit->text(), "MB");
  EXPECT_EQ(w.Picture1->picture(), bar);
}

TEST_F(MainWindowTest, AStartDriveThatIsNotThereIsNamed) {
  frmMain &w = startWindow("Z:\\");
  ASSERT_EQ(prompts().messages.size(), 1) << messageTexts().join("|").toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains("Z:\\"));
  ASSERT_NE(w.ListView1->topLevelItem(0), nullptr);
  EXPECT_TRUE(w.ListView1->topLevelItem(0)->isSelected());
  window.reset();
  prompts().clear();
  // Another form of a listed drive keeps the first drive without a word.
  startWindow("e:\\");
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
}

TEST_F(MainWindowTest, ReleasingOneUsbDriveUnmountsAndPowersItOff) {
  frmMain &w = startWindow("E:\\");
  QTest::mouseClick(w.cmdRemoveUSB, Qt::LeftButton);
  EXPECT_EQ(fake.calls(), QStringList({"Unmount stick", "PowerOff stick"}));
  EXPECT_EQ(w.lblUSBMessage->text(), "USB device at [ E:\\ ]  has been released.");
  EXPECT_EQ(eventWaits, QList<int>({1000, 500}));  // the notice stays a second, then the run ends
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
  EXPECT_FALSE(w.releasing());
  EXPECT_TRUE(w.cmdRemoveUSB->isEnabled());
  EXPECT_TRUE(w.cmdClose->isEnabled());
}

TEST_F(MainWindowTest, ReleasingTwoDrivesCountsThem) {
  frmMain &w = startWindow();
  selectRows({"E:\\", "F:\\"});
  w.mnuRemoveUSB->trigger();
  EXPECT_EQ(fake.calls(), QStringList({"Unmount stick", "PowerOff stick", "Unmount card", "PowerOff card"}));
  EXPECT_EQ(w.lblUSBMessage->text(), "2 USB drives released.");
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
}

TEST_F(MainWindowTest, ReleasingTwoDrivesReleasesTheChosenOnesAlthoughTheLettersMove) {
  const Drive g = newStick('G', "SPARE");
  setTable(drives + QList<Drive>{g});
  ASSERT_TRUE(fake.addDrive("spare", "usb", g.root, "SPARE"));
  frmMain &w = startWindow();
  selectRows({"E:\\", "F:\\"});
  // Once E: has left the mounts, the card is lettered E: and the spare F:.
  QList<Drive> after = {drives[0], drives[1], drives[3], g};
  after[2].letter = 'E';
  after[3].letter = 'F';
  struct OnFirstHide : QObject {
    std::function<void()> run;
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::Hide && run) std::exchange(run, {})();
      return false;
    }
  } letterShift;
  letterShift.run = [&] { setTable(after); };
  w.frameNotify->installEventFilter(&letterShift);
  QTest::mouseClick(w.cmdRemoveUSB, Qt::LeftButton);
  w.frameNotify->removeEventFilter(&letterShift);
  EXPECT_EQ(fake.calls(), QStringList({"Unmount stick", "PowerOff stick", "Unmount card", "PowerOff card"}));
  EXPECT_EQ(w.lblUSBMessage->text(), "2 USB drives released.");
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
}

// Two partitions of one stick: releasing the first powers the stick off,
// and the second went with it; it is not then called "no USB device".
TEST_F(MainWindowTest, TwoPartitionsOfOneStickAreReleasedTogether) {
  ASSERT_TRUE(fake.removeDrive("card"));
  ASSERT_TRUE(fake.addPartition("stick2", "stick", drives[3].root, ""));
  frmMain &w = startWindow();
  selectRows({"E:\\", "F:\\"});
  QTest::mouseClick(w.cmdRemoveUSB, Qt::LeftButton);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
  EXPECT_EQ(fake.calls(), QStringList({"Unmount stick", "Unmount stick2", "PowerOff stick"}));
  EXPECT_EQ(w.lblUSBMessage->text(), "2 USB drives released.");
}

// A stick pulled out after the list was filled: the release says it is
// gone, not that it is no USB device.
TEST_F(MainWindowTest, AStickThatLeftBeforeItsReleaseIsToldGone) {
  frmMain &w = startWindow("E:\\");
  ASSERT_TRUE(fake.removeDrive("stick"));
  setTable({drives[0], drives[1], drives[3]});
  QTest::mouseClick(w.cmdRemoveUSB, Qt::LeftButton);
  EXPECT_EQ(messageTexts(), QStringList({joinLines({"Unable to release  E:\\", "The drive is no longer mounted."})}));
  EXPECT_TRUE(fake.calls().isEmpty()) << fake.calls().join("|").toStdString();
  EXPECT_FALSE(w.releasing());
}

TEST_F(MainWindowTest, SataDriveIsNotReleased) {
  frmMain &w = startWindow();
  selectRows({"D:\\", "E:\\"});
  w.popupItems[0]->trigger();
  EXPECT_EQ(messageTexts(), QStringList({"Not a USB device!"}));
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_TRUE(fake.calls().isEmpty());
  EXPECT_TRUE(w.Frame1->isVisible());
  EXPECT_FALSE(w.frameNotify->isVisible());
}

// UDisks2 names the mount path of a stick; the program sees another file
// system there (a RAM disk mounted over it, or the mounts of another
// namespace).  Releasing that row must not power the stick off, and the
// stick itself, known by its device, still goes.
TEST_F(MainWindowTest, AFileSystemMountedWhereUDisksSeesAStickIsNotReleasedInItsPlace) {
  QList<Drive> table = drives;
  table[2].device = "/dev/sdstick1";  // the fake's device of the stick
  table[3].type = DriveType::RamDisk;
  table[3].fileSystem = "tmpfs";
  table[3].device = "tmpfs";
  setTable(table);
  frmMain &w = startWindow("F:\\");
  QTest::mouseClick(w.cmdRemoveUSB, Qt::LeftButton);
  EXPECT_EQ(messageTexts(), QStringList({"Not a USB device!"}));
  EXPECT_TRUE(fake.calls().isEmpty()) << fake.calls().join("|").toStdString();
  prompts().messages.clear();
  selectRows({"E:\\"});
  QTest::mouseClick(w.cmdRemoveUSB, Qt::LeftButton);
  EXPECT_EQ(fake.calls(), QStringList({"Unmount stick", "PowerOff stick"}));
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
}

// The label typed for that RAM disk must not land on the stick either.
TEST_F(MainWindowTest, TheLabelOfAFileSystemMountedWhereUDisksSeesAStickIsNotSetOnTheStick) {
  QList<Drive> table = drives;
  table[3].type = DriveType::RamDisk;
  table[3].device = "tmpfs";
  setTable(table);
  frmMain &w = startWindow("F:\\");
  w.txtDT_Cap->setText("RAM");
  prompts().queueAnswer(mb::Yes);
  QTest::mouseClick(w.cmdSetLabel, Qt::LeftButton);
  EXPECT_FALSE(fake.calls().join("|").contains("SetLabel")) << fake.calls().join("|").toStdString();
  ASSERT_EQ(prompts().messages.size(), 2) << messageTexts().join("|").toStdString();
  EXPECT_TRUE(prompts().messages[1].text.startsWith("The label of F:\\ could not be set."));
}

TEST_F(MainWindowTest, BusyDriveShowsUDisksReasonThenUnableToRelease) {
  ASSERT_TRUE(fake.setBusy("stick", "Error unmounting /dev/sdb1: target is busy"));
  frmMain &w = startWindow("E:\\");
  key(Qt::Key_Delete);
  EXPECT_EQ(messageTexts(),
            QStringList({"Error unmounting /dev/sdb1: target is busy", "Unable to release  E:\\"}));
  EXPECT_EQ(fake.calls().count("Unmount refused stick"), 4);
  EXPECT_FALSE(w.releasing());
}

TEST_F(MainWindowTest, OnlyTheSystemDriveOrNothingSelectedReleasesNothing) {
  frmMain &w = startWindow();
  key(Qt::Key_Return);
  selectRows({});
  key(Qt::Key_Enter);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(fake.calls().isEmpty());
  EXPECT_TRUE(w.cmdRemoveUSB->isEnabled());
}

TEST_F(MainWindowTest, WithoutUDisksTheReleaseSaysTheServiceIsMissing) {
  fake.stop();
  frmMain &w = startWindow("E:\\");
  EXPECT_EQ(w.windowTitle(), "Disk Probe  [ no USB device found on this computer ]");
  QTest::mouseClick(w.cmdRemoveUSB, Qt::LeftButton);
  EXPECT_EQ(messageTexts(), QStringList({joinLines({"Unable to release  E:\\", udisksMissingText()})}));
}

// UDisks2 is there but gives no answer to go by (its name held by a
// program that does not serve it): the stick is not called "no USB
// device", the reason is told.
TEST_F(MainWindowTest, AnAnswerlessDriveServiceIsToldNotTakenForNoUsb) {
  fake.stop();
  QDBusConnection bus = QDBusConnection::systemBus();
  ASSERT_TRUE(bus.registerService(kUDisksService));
  frmMain &w = startWindow("E:\\");
  const UDisksState state = readUDisksState();
  ASSERT_FALSE(state.serviceMissing);
  ASSERT_FALSE(state.error.isEmpty());
  QTest::mouseClick(w.cmdRemoveUSB, Qt::LeftButton);
  bus.unregisterService(kUDisksService);
  EXPECT_EQ(messageTexts(), QStringList({joinLines({"Unable to release  E:\\", state.error})}));
  EXPECT_FALSE(w.releasing());
}

TEST_F(MainWindowTest, RepliesLackingPropertiesCountAsNoUsb) {
  const Drive g = newStick('G', "");
  setTable(drives + QList<Drive>{g});
  ASSERT_TRUE(fake.addIncomplete("odd", g.root));
  frmMain &w = startWindow("G:\\");
  EXPECT_EQ(w.lstDrives().at(4), "G:\\");
  w.cmdRemoveUSB_Click();
  EXPECT_EQ(messageTexts(), QStringList({"Not a USB device!"}));
}

TEST_F(MainWindowTest, ClosingIsRefusedWhileReleasing) {
  ASSERT_TRUE(fake.setBusy("stick", "busy"));
  frmMain &w = startWindow("E:\\");
  // Comes in while the release runs: from the pass of the event loop that
  // follows the release notice's showing.
  struct CloseWhenShown : QObject {
    QWidget *window;
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::Show) QTimer::singleShot(0, window, [w = window] { w->close(); });
      return false;
    }
  } closer;
  closer.window = &w;
  w.frameNotify->installEventFilter(&closer);
  w.cmdRemoveUSB_Click();
  w.frameNotify->removeEventFilter(&closer);
  EXPECT_TRUE(messageTexts().contains("Cannot close program while USB drive(s) are being released."));
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(QFile::exists(path("Disk_Probe.ini")));
}

TEST_F(MainWindowTest, ArrivalRebuildsTheListAndSelectsTheNewDrive) {
  frmMain &w = startWindow();
  const QList<Drive> before = drives;
  const Drive g = newStick('G', "NEWSTICK");
  setTable(before + QList<Drive>{g});
  ASSERT_TRUE(fake.addDrive("new", "usb", g.root, "NEWSTICK"));
  ASSERT_TRUE(waitUntil([&] { return w.rowTexts().contains("G:\\"); }));
  EXPECT_EQ(w.selectedRowTexts(), QStringList({"C:\\", "G:\\"}));
  EXPECT_EQ(w.changedRoot(), "G:\\");
  EXPECT_EQ(rowCells("G:\\"), QStringList({"G:\\", "NEWSTICK", "Removable"}));
  EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(w.isVisible());
  // The panel shows the first fixed or removable drive.
  EXPECT_EQ(w.driveObject()->p_GetDriveLetters("0"), "C:\\");

  setTable(before);
  ASSERT_TRUE(fake.removeDrive("new"));
  ASSERT_TRUE(waitUntil([&] { return !w.rowTexts().contains("G:\\"); }));
  EXPECT_EQ(w.selectedRowTexts(), QStringList({"C:\\"}));
  EXPECT_EQ(w.lblHDSize->text(), "");
  EXPECT_EQ(w.txtDT_Cap->text(), "");
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// UDisks2 tells of block devices only: a RAM disk or a bind mount is found
// by the table itself.
TEST_F(MainWindowTest, AMountUDisksDoesNotTellOfIsListedAndGoesAgain) {
  frmMain &w = startWindow();
  const QList<Drive> before = drives;
  Drive ram = newStick('G', "");
  ram.root = path("Mein Laufwerk \u00dc");
  QDir().mkpath(ram.root);
  ram.type = DriveType::RamDisk;
  ram.fileSystem = QStringLiteral("tmpfs");
  setTable(before + QList<Drive>{ram});
  ASSERT_TRUE(waitUntil([&] { return w.rowTexts().contains("G:\\"); }));
  EXPECT_EQ(rowCells("G:\\"), QStringList({"G:\\", "no label", "RAM disk"}));
  EXPECT_EQ(row("G:\\")->data(0, Qt::UserRole).toString(), ram.root);
  setTable(before);
  ASSERT_TRUE(waitUntil([&] { return !w.rowTexts().contains("G:\\"); }));
  EXPECT_TRUE(fake.calls().isEmpty()) << fake.calls().join("|").toStdString();
}

TEST_F(MainWindowTest, RemovalSelectsNoDriveThatStayedUnderTheLettersThatMoved) {
  frmMain &w = startWindow();
  // E: leaves; the card that was F: is lettered E: now.
  QList<Drive> after = {drives[0], drives[1], drives[3]};
  after[2].letter = 'E';
  setTable(after);
  ASSERT_TRUE(fake.removeDrive("stick"));
  ASSERT_TRUE(waitUntil([&] { return w.rowTexts().size() == 3; }));
  EXPECT_EQ(rowCells("E:\\"), QStringList({"E:\\", "no label", "Removable"}));
  EXPECT_EQ(w.selectedRowTexts(), QStringList({"C:\\"}));
  // Enter in the list releases nothing: the card that stayed is not chosen.
  key(Qt::Key_Return);
  EXPECT_TRUE(fake.calls().isEmpty()) << fake.calls().join("|").toStdString();
}

TEST_F(MainWindowTest, ReleasedDriveLeavesTheListWhenItsMountGoes) {
  frmMain &w = startWindow("F:\\");
  QTest::mouseClick(w.cmdRemoveUSB, Qt::LeftButton);
  setTable(drives.mid(0, 3));
  ASSERT_TRUE(fake.setMountPoint("system", drives[0].root));  // any change makes the monitor look
  ASSERT_TRUE(waitUntil([&] { return !w.rowTexts().contains("F:\\"); }));
  EXPECT_EQ(w.rowTexts(), QStringList({"C:\\", "D:\\", "E:\\"}));
}

TEST_F(MainWindowTest, SettingTheLabelAsksAndRefreshesTheRow) {
  frmMain &w = startWindow("E:\\");
  w.txtDT_Cap->setText("NEWNAME");
  prompts().queueAnswer(mb::Yes);
  QTest::mouseClick(w.cmdSetLabel, Qt::LeftButton);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Set the label for this drive ?\r\n");
  EXPECT_EQ(prompts().messages[0].buttons, mb::YesNo);
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_EQ(fake.calls(), QStringList({"SetLabel stick NEWNAME"}));
  EXPECT_EQ(rowCells("E:\\"), QStringList({"E:\\", "NEWNAME", "Removable"}));
  EXPECT_EQ(w.txtNotify->text(), " Drive: E:\\   Label: NEWNAME");
}

TEST_F(MainWindowTest, ANewLabelIsNoDriveArrival) {
  frmMain &w = startWindow("E:\\");
  // The mounts show the new label once UDisks2 has set it.
  drives[2].name = drives[2].label = "NEWNAME";
  setTable(drives);
  w.txtDT_Cap->setText("NEWNAME");
  prompts().queueAnswer(mb::Yes);
  QTest::mouseClick(w.cmdSetLabel, Qt::LeftButton);
  ASSERT_EQ(fake.calls(), QStringList({"SetLabel stick NEWNAME"}));
  // The change notice refreshes the hidden USB list and the caption only.
  ASSERT_TRUE(waitUntil([&] { return w.lstDrives().value(2) == "E:\\NEWNAME (USB)"; }));
  waitUntil([] { return false; }, 3 * DriveChangeMonitor::kCoalesceMs);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(w.driveObject()->p_GetDriveLetters("0"), "E:\\");
  EXPECT_EQ(w.txtDT_Cap->text(), "NEWNAME");
  EXPECT_EQ(w.selectedRowTexts(), QStringList({"E:\\"}));
  EXPECT_EQ(w.windowTitle(), "Disk Probe  [ USB device(s) found on this computer ]");

  // The next drive that comes finds the renamed one changed first.
  const Drive g = newStick('G', "");
  setTable(drives + QList<Drive>{g});
  ASSERT_TRUE(fake.addDrive("new", "usb", g.root, ""));
  ASSERT_TRUE(waitUntil([&] { return w.rowTexts().contains("G:\\"); }));
  EXPECT_EQ(w.changedRoot(), "E:\\");
  EXPECT_EQ(w.selectedRowTexts(), QStringList({"C:\\", "E:\\"}));
}

TEST_F(MainWindowTest, SwitchingUnitsKeepsALabelBeingTyped) {
  frmMain &w = startWindow("E:\\");
  w.txtDT_Cap->selectAll();
  QTest::keyClicks(w.txtDT_Cap, "TYPING");
  w.cmbSize->setCurrentIndex(1);
  EXPECT_EQ(w.lblHDUsed->text(), "37888.00");
  EXPECT_EQ(w.txtDT_Cap->text(), "TYPING");
  EXPECT_EQ(w.txtFAT->text(), "vfat");
  // Choosing a drive shows its own label again.
  clickRow("E:\\");
  EXPECT_EQ(w.txtDT_Cap->text(), "STICK");
}

TEST_F(MainWindowTest, LabelLongerThanElevenIsRefusedAndNoKeepsIt) {
  frmMain &w = startWindow("E:\\");
  w.txtDT_Cap->setText("TWELVECHARSX");
  prompts().queueAnswer(mb::Yes);
  w.cmdSetLabel_Click();
  EXPECT_EQ(messageTexts().last(), "Max. length of label is 11 characters !");
  EXPECT_EQ(prompts().messages.last().icon, mb::Information);
  EXPECT_EQ(prompts().messages.last().title, w.windowTitle());
  EXPECT_EQ(w.txtDT_Cap->selectionStart(), 11);
  EXPECT_EQ(w.txtDT_Cap->selectedText(), "X");
  w.txtDT_Cap->setText("ELEVENCHARS");
  prompts().queueAnswer(mb::No);
  w.cmdSetLabel_Click();
  EXPECT_TRUE(fake.calls().isEmpty());
  prompts().queueAnswer(mb::Yes);
  w.cmdSetLabel_Click();
  EXPECT_EQ(fake.calls(), QStringList({"SetLabel stick ELEVENCHARS"}));
}

TEST_F(MainWindowTest, TheLabelGoesToTheDriveShownAlthoughItsLetterMoved) {
  frmMain &w = startWindow("E:\\");
  // D: leaves before the list is renewed: the stick shown is lettered D:
  // now, and E: names the card.
  QList<Drive> after = {drives[0], drives[2], drives[3]};
  after[1].letter = 'D';
  after[2].letter = 'E';
  setTable(after);
  w.txtDT_Cap->setText("NEWNAME");
  prompts().queueAnswer(mb::Yes);
  QTest::mouseClick(w.cmdSetLabel, Qt::LeftButton);
  EXPECT_EQ(fake.calls(), QStringList({"SetLabel stick NEWNAME"}));
}

// The units box renews the values of the drive shown, not of the drive
// its letter names once a drive before it has left unseen.
TEST_F(MainWindowTest, SwitchingUnitsShowsTheDriveShownAlthoughItsLetterMoved) {
  drives[2].totalBytes = 8 * test::kGiB;
  drives[2].totalFreeBytes = 2 * test::kGiB;
  setTable(drives);
  frmMain &w = startWindow("E:\\");
  ASSERT_EQ(w.lblHDSize->text(), "8.00");
  QList<Drive> after = {drives[0], drives[2], drives[3]};
  after[1].letter = 'D';
  after[2].letter = 'E';
  setTable(after);
  w.cmbSize->setCurrentIndex(1);
  EXPECT_EQ(w.lblHDSize->text(), "8192.00");
  EXPECT_EQ(w.lblHDUsed->text(), "6144.00");
  EXPECT_EQ(w.Picture1->picture().pixelColor(w.Picture1->picture().width() * 7 / 10, 2), kUsedColour);
  // Gone altogether: nothing of another drive is shown in its place.
  setTable({after[0], after[2]});
  w.cmbSize->setCurrentIndex(0);
  EXPECT_EQ(w.lblHDSize->text(), "0.00");
}

// No device tells of a bind mount or a RAM disk made or gone: the rows may
// still show the letters from before, and a row clicked then must not show,
// nor have its label set on, the drive its letter names now.
TEST_F(MainWindowTest, AClickedRowChoosesItsOwnDriveAlthoughTheLettersMovedUnseen) {
  frmMain &w = startWindow();
  QList<Drive> after = {drives[0], drives[2], drives[3]};
  after[1].letter = 'D';
  after[2].letter = 'E';
  setTable(after);
  clickRow("E:\\");  // the stick, as the list still shows it
  ASSERT_TRUE(waitUntil([&] { return w.rowTexts().size() == 3; }));
  EXPECT_EQ(w.selectedRowTexts(), QStringList({"D:\\"}));
  EXPECT_EQ(w.chosenDrive(), "D:\\");
  EXPECT_EQ(w.txtDT_Cap->text(), "STICK");
  EXPECT_EQ(w.txtNotify->text(), " Drive: D:\\   Label: STICK");
  w.txtDT_Cap->setText("NEWNAME");
  prompts().queueAnswer(mb::Yes);
  QTest::mouseClick(w.cmdSetLabel, Qt::LeftButton);
  EXPECT_EQ(fake.calls(), QStringList({"SetLabel stick NEWNAME"}));
}

// The list renewed for a click still leaves the change to be told: the
// drive that came is the one it names.
TEST_F(MainWindowTest, AChangeFoundByAClickIsStillToldWithItsDrive) {
  frmMain &w = startWindow();
  const Drive g = newStick('G', "NEWSTICK");
  setTable(drives + QList<Drive>{g});
  QList<Drive> shifted = {drives[0], drives[1], g, drives[2], drives[3]};
  shifted[2].letter = 'E';
  shifted[3].letter = 'F';
  shifted[4].letter = 'G';
  setTable(shifted);
  clickRow("E:\\");  // the stick, as the list still shows it
  ASSERT_TRUE(waitUntil([&] { return w.rowTexts().size() == 5; }));
  EXPECT_EQ(w.selectedRowTexts(), QStringList({"F:\\"}));
  EXPECT_EQ(w.txtDT_Cap->text(), "STICK");
  ASSERT_TRUE(fake.addDrive("new", "usb", g.root, "NEWSTICK"));
  ASSERT_TRUE(waitUntil([&] { return !w.changedRoot().isEmpty(); }));
  EXPECT_EQ(w.changedRoot(), "E:\\");
  EXPECT_TRUE(w.selectedRowTexts().contains("E:\\"));
}

// A drive mounted read-only is not written to, its label neither: the
// label lives in the file system (a stick mounted so to keep it as it is).
TEST_F(MainWindowTest, TheLabelOfADriveMountedReadOnlyIsNotWritten) {
  drives[2].readOnly = true;
  setTable(drives);
  frmMain &w = startWindow("E:\\");
  w.txtDT_Cap->setText("NEW");
  prompts().queueAnswer(mb::Yes);
  QTest::mouseClick(w.cmdSetLabel, Qt::LeftButton);
  EXPECT_TRUE(fake.calls().isEmpty()) << fake.calls().join("|").toStdString();
  EXPECT_EQ(messageTexts().last(), joinLines({"The label of E:\\ could not be set.", "The drive is mounted read-only."}));
  EXPECT_EQ(rowCells("E:\\").at(1), "STICK");
}

// A stick in NTFS or exFAT is mounted through FUSE: the kernel calls its
// file system "fuseblk", UDisks2 knows what it is.
TEST_F(MainWindowTest, AFileSystemMountedThroughFuseIsNamedByWhatItIs) {
  drives[2].fileSystem = "fuseblk";
  drives[2].device = "/dev/sdstick1";
  setTable(drives);
  frmMain &w = startWindow("E:\\");
  EXPECT_EQ(w.txtFAT->text(), "vfat");
  fake.stop();
  clickRow("E:\\");
  EXPECT_EQ(w.txtFAT->text(), "fuseblk");
}

TEST_F(MainWindowTest, RefusedLabelIsReportedWithItsReason) {
  ASSERT_TRUE(fake.refuseLabel("stick", "Not authorized to perform operation"));
  frmMain &w = startWindow("E:\\");
  w.txtDT_Cap->setText("NEW");
  prompts().queueAnswer(mb::Yes);
  w.cmdSetLabel_Click();
  EXPECT_EQ(messageTexts().last(),
            joinLines({"The label of E:\\ could not be set.", "Not authorized to perform operation"}));
  EXPECT_EQ(rowCells("E:\\").at(1), "STICK");
}

TEST_F(MainWindowTest, SiblingProgramsAreLookedForAndStartedWithTheRow) {
  frmMain &w = startWindow("E:\\");
  w.mnuScanFiles->trigger();
  QTest::mouseClick(w.cmdSmallExplorer, Qt::LeftButton);
  w.popupItems[5]->trigger();
  w.popupItems[6]->trigger();
  EXPECT_EQ(messageTexts(), QStringList({"Cannot find the File Scanner.", "Cannot find the Small Explorer.",
                                         "Cannot find the File Scanner.", "Cannot find the Small Explorer."}));
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
  EXPECT_TRUE(started.isEmpty());
  writeFile("FileScanner", "#!/bin/sh\n");
  QTest::mouseClick(w.cmdSelectUtility, Qt::LeftButton);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, path("FileScanner"));
  EXPECT_EQ(started[0].arguments, QStringList({"E:\\"}));
  // The install folder on another drive is found by its drive-less path.
  writeFile("driveD/Drive_G/Pellbrook/SmallExplorer/SmallExplorer", "#!/bin/sh\n");
  w.mnuQuickLaunch->trigger();
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[1].program, path("driveD/Drive_G/Pellbrook/SmallExplorer/SmallExplorer"));
}

// A sibling found but refused by the system (not executable, a broken
// interpreter) is told, not dropped without a word.
TEST_F(MainWindowTest, ASiblingThatCannotBeStartedIsTold) {
  frmMain &w = startWindow("E:\\");
  writeFile("FileScanner", "#!/bin/sh\n");
  setProgramStarter([](const ProgramStart &) { return false; });
  w.mnuScanFiles->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The program could not be started:\r\n\r\n" + path("FileScanner")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
}

TEST_F(MainWindowTest, ExplorerAndRecycleBinOpenThroughTheDesktop) {
  qputenv("XDG_DATA_HOME", path("data").toLocal8Bit());
  frmMain &w = startWindow("E:\\");
  w.mnuExplore->trigger();
  QTest::mouseClick(w.cmdExplore, Qt::LeftButton);
  w.popupItems[2]->trigger();
  w.mnuRecycleBin->trigger();
  w.popupItems[3]->trigger();
  qunsetenv("XDG_DATA_HOME");
  ASSERT_EQ(opened.size(), 5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(opened[i], QUrl::fromLocalFile(drives[2].root));
  EXPECT_EQ(opened[3], QUrl::fromLocalFile(path("data/Trash/files")));
  EXPECT_EQ(opened[4], opened[3]);
}

TEST_F(MainWindowTest, ExplorerAndRecycleBinSayWhenNoFileManagerCanShowThem) {
  qputenv("XDG_DATA_HOME", path("data").toLocal8Bit());
  setUrlOpener([](const QUrl &) { return false; });
  frmMain &w = startWindow("E:\\");
  w.mnuExplore->trigger();
  w.mnuRecycleBin->trigger();
  qunsetenv("XDG_DATA_HOME");
  ASSERT_EQ(prompts().messages.size(), 2) << messageTexts().join("|").toStdString();
  EXPECT_TRUE(prompts().messages[0].text.startsWith("No file manager could be started"));
  EXPECT_TRUE(prompts().messages[0].text.contains(drives[2].root));
  EXPECT_TRUE(prompts().messages[1].text.contains(path("data/Trash/files")));
}

TEST_F(MainWindowTest, AboutTellsWhatTheUtilityDoes) {
  frmMain &w = startWindow();
  QTest::mouseClick(w.cmdAbout, Qt::LeftButton);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].icon, mb::Information);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(
      "With the present utility you can monitor the drives on your computer. It will\r\n"));
  EXPECT_TRUE(prompts().messages[0].text.endsWith("the system\t\r\ntray and specify that it should start "
                                                  "automatically with Windows if you wish.\r\n"));
}

TEST_F(MainWindowTest, RightButtonOpensThePopupWithReleaseAsDefault) {
  frmMain &w = startWindow();
  QTest::mouseClick(w.ListView1->viewport(), Qt::RightButton, {}, QPoint(20, 20));
  EXPECT_TRUE(w.mnuPopup->isVisible());
  EXPECT_EQ(w.mnuPopup->defaultAction(), w.popupItems[0]);
  EXPECT_EQ(w.popupItems[8]->text(), "Quit program");
  w.mnuPopup->hide();
}

TEST_F(MainWindowTest, ShiftCtrlF2CentresAndTheSizeStays) {
  frmMain &w = startWindow();
  const QSize size = w.size();
  w.move(0, 0);
  key(Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier);
  const QRect area = w.screen()->availableGeometry();
  EXPECT_EQ(w.frameGeometry().left(), area.left() + (area.width() - w.frameGeometry().width()) / 2);
  EXPECT_EQ(w.frameGeometry().top(), area.top() + (area.height() - w.frameGeometry().height()) / 2);
  w.resize(200, 100);
  EXPECT_EQ(w.size(), size);
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
}

TEST_F(MainWindowTest, TheWindowOffersNeitherMinimiseNorMaximise) {
  frmMain &w = startWindow();
  const Qt::WindowFlags flags = w.windowFlags();
  // Without the customise hint the window manager draws every button.
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(MainWindowTest, EscapeQuitsAndSavesTheSettingsByteForByte) {
  frmMain &w = startWindow();
  w.cmbSize->setCurrentIndex(1);
  w.move(20, 30);
  key(Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(settingsBytes(),
            "[Disk Probe]\r\nchkAuto=1\r\nchkTray=0\r\nchkAutostart=0\r\ncmbSize=1\r\nDT_LEFT=300\r\nDT_TOP=450\r\n");
}

TEST_F(MainWindowTest, QuitKeepsTheUsersOwnSectionsOfTheSettingsFile) {
  writeFile("Disk_Probe.ini", "[Disk Probe]\r\ncmbSize=0\r\nnote=mine\r\n[Drives]\r\nE=Backup stick\r\n");
  frmMain &w = startWindow();
  w.cmbSize->setCurrentIndex(1);
  w.move(20, 30);
  w.mnuQuit->trigger();
  EXPECT_EQ(readFile("Disk_Probe.ini"),
            "[Disk Probe]\r\ncmbSize=1\r\nnote=mine\r\nchkAuto=1\r\nchkTray=0\r\nchkAutostart=0\r\nDT_LEFT=300\r\n"
            "DT_TOP=450\r\n[Drives]\r\nE=Backup stick\r\n");
}

TEST_F(MainWindowTest, SettingsThatCannotBeWrittenWholeLeaveTheOldFile) {
  const QByteArray old = "[Disk Probe]\r\ncmbSize=1\r\nDT_LEFT=300\r\nDT_TOP=450\r\n";
  writeFile("Disk_Probe.ini", old);
  frmMain &w = startWindow();
  {
    vh::test::WriteLimit limit(20);
    ASSERT_TRUE(limit.active());
    w.close();
  }
  EXPECT_EQ(readFile("Disk_Probe.ini"), old);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The settings could not be saved:\r\n" + path("Disk_Probe.ini")));
}

TEST_F(MainWindowTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtTheClose) {
  ASSERT_TRUE(QFile::link("/proc/self/mem", path("Disk_Probe.ini")));
  frmMain &w = startWindow();
  prompts().clear();
  w.mnuQuit->trigger();
  EXPECT_FALSE(w.isVisible());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The settings could not be saved:\r\n" + path("Disk_Probe.ini")));
  EXPECT_TRUE(prompts().messages[0].text.contains("could not be read when the program started"));
  EXPECT_EQ(QFileInfo(path("Disk_Probe.ini")).symLinkTarget(), "/proc/self/mem");
}

TEST_F(MainWindowTest, SettingsWithAZeroByteAreLeftAsTheyAreAtTheClose) {
  // A UTF-16 file whose last unit is cut in half, and one whose text a
  // zero byte cuts short.
  const QList<QByteArray> files = {QByteArray::fromHex("fffe5b004400690073006b002000500072006f00620065005d000d000a00"
                                                       "63006d006200530069007a0065003d0031000d000a"),
                                   QByteArray("[Disk Probe]\r\ncmbSize=1\r\n") + '\0' + "[Drives]\r\nE=Stick\r\n"};
  for (const QByteArray &old : files) {
    SCOPED_TRACE(old.toHex().toStdString());
    writeFile("Disk_Probe.ini", old);
    frmMain &w = startWindow();
    prompts().clear();
    w.mnuQuit->trigger();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(readFile("Disk_Probe.ini"), old);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains("could not be read when the program started"));
  }
}

// An editor's "Unicode" forms, which the profile functions read too: the
// place, the unit and the user's own names come from the characters.
TEST_F(MainWindowTest, SettingsSavedAsUtf16OrUtf32AreReadAndWrittenByTheirCharacters) {
  const QString text = QStringLiteral("[Disk Probe]\r\ncmbSize=1\r\nDT_LEFT=300\r\nDT_TOP=450\r\n[Drives]\r\n"
                                      "E=Флешка Grüße\r\n");
  const QList<QStringConverter::Encoding> forms = {QStringConverter::Utf16LE, QStringConverter::Utf16BE,
                                                   QStringConverter::Utf32LE};
  for (const QStringConverter::Encoding form : forms) {
    SCOPED_TRACE(int(form));
    QStringEncoder encoder(form, QStringEncoder::Flag::WriteBom);
    writeFile("Disk_Probe.ini", encoder.encode(text));
    frmMain &w = startWindow();
    EXPECT_EQ(w.cmbSize->currentText(), "MB");
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(20, 30));
    prompts().clear();
    w.cmbSize->setCurrentIndex(0);
    w.move(40, 60);
    w.mnuQuit->trigger();
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(readFile("Disk_Probe.ini"),
              "[Disk Probe]\r\ncmbSize=0\r\nDT_LEFT=600\r\nDT_TOP=900\r\nchkAuto=1\r\nchkTray=0\r\nchkAutostart=0\r\n"
              "[Drives]\r\n" + QStringLiteral("E=Флешка Grüße").toUtf8() + "\r\n");
  }
}

// A pipe holds its reader until something writes into it: the window would
// never come up, and what the pipe gave would be taken as the settings.
TEST_F(MainWindowTest, ASettingsPathThatIsAPipeIsNeitherReadNorWrittenOver) {
  ASSERT_EQ(mkfifo(QFile::encodeName(path("Disk_Probe.ini")).constData(), 0600), 0);
  frmMain *w = nullptr;
  {
    vh::test::PipeFeeder feeder(path("Disk_Probe.ini"), "[Disk Probe]\r\ncmbSize=1\r\n");
    w = &startWindow();
  }
  EXPECT_EQ(w->cmbSize->currentText(), "GB");
  prompts().clear();
  w->mnuQuit->trigger();
  EXPECT_FALSE(w->isVisible());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The settings could not be saved:\r\n" + path("Disk_Probe.ini")));
  EXPECT_TRUE(QFileInfo(path("Disk_Probe.ini")).exists());
  EXPECT_FALSE(QFileInfo(path("Disk_Probe.ini")).isFile());
}

TEST_F(MainWindowTest, AnOpenBracketWithoutItsCloseIsNoSectionTheSettingsGoInto) {
  writeFile("Disk_Probe.ini", "[Other]\r\nx=1\r\n[Disk Probe\r\ncmbSize=0\r\n");
  frmMain &w = startWindow();
  w.cmbSize->setCurrentIndex(1);
  w.mnuQuit->trigger();
  frmMain &again = startWindow();
  EXPECT_EQ(again.cmbSize->currentText(), "MB");
  EXPECT_TRUE(readFile("Disk_Probe.ini").startsWith("[Other]\r\nx=1\r\n[Disk Probe\r\ncmbSize=0\r\n[Disk Probe]\r\n"));
}

// A line without "=" ends what is read of its section: a file cut short
// in a key, or a stray line of the user's.  The settings written at the
// close must still be read at the next start.
TEST_F(MainWindowTest, SettingsAfterALineWithoutAnEqualsSignAreReadAtTheNextStart) {
  const QList<QByteArray> files = {"[Disk Probe]\r\nchkAuto=1\r\nchkTr",
                                   "[Disk Probe]\r\nmy note\r\ncmbSize=0\r\nDT_LEFT=0\r\nDT_TOP=0\r\n[Drives]\r\nE=Stick\r\n"};
  for (const QByteArray &old : files) {
    SCOPED_TRACE(old.toStdString());
    writeFile("Disk_Probe.ini", old);
    frmMain &w = startWindow();
    w.cmbSize->setCurrentIndex(1);
    w.move(40, 60);
    w.mnuQuit->trigger();
    EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
    frmMain &again = startWindow();
    EXPECT_EQ(again.cmbSize->currentText(), "MB");
    EXPECT_EQ(again.frameGeometry().topLeft(), QPoint(40, 60));
    // The user's own lines stay.
    const QByteArray now = readFile("Disk_Probe.ini");
    EXPECT_TRUE(old.contains("my note") ? now.contains("my note\r\n") && now.contains("[Drives]\r\nE=Stick\r\n")
                                        : now.contains("chkTr")) << now.toStdString();
    again.mnuQuit->trigger();
  }
}

TEST_F(MainWindowTest, SettingsSavedWithLoneCrsAreReadAndWrittenLineByLine) {
  writeFile("Disk_Probe.ini", "[Disk Probe]\rcmbSize=1\rDT_LEFT=300\rDT_TOP=450\r[Drives]\rE=Stick\r");
  frmMain &w = startWindow();
  EXPECT_EQ(w.cmbSize->currentText(), "MB");
  EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(20, 30));
  w.cmbSize->setCurrentIndex(0);
  w.move(40, 60);
  w.mnuQuit->trigger();
  EXPECT_EQ(readFile("Disk_Probe.ini"),
            "[Disk Probe]\r\ncmbSize=0\r\nDT_LEFT=600\r\nDT_TOP=900\r\nchkAuto=1\r\nchkTray=0\r\nchkAutostart=0\r\n"
            "[Drives]\r\nE=Stick\r\n");
}

TEST_F(MainWindowTest, QuitCommandsCloseTheWindow) {
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    frmMain &w = startWindow();
    if (way == 0) w.mnuQuit->trigger();
    if (way == 1) w.popupItems[8]->trigger();
    if (way == 2) QTest::mouseClick(w.cmdClose, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(QFile::exists(path("Disk_Probe.ini")));
    QFile::remove(path("Disk_Probe.ini"));
  }
}

TEST_F(MainWindowTest, SavedPlaceAndUnitAreRestoredAndAPlaceOffTheScreenComesBack) {
  writeFile("Disk_Probe.ini", "[Disk Probe]\r\nDT_TOP=450\r\ncmbSize=1\r\nDT_LEFT=300\r\n");
  frmMain &w = startWindow();
  EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(20, 30));
  EXPECT_EQ(w.cmbSize->currentText(), "MB");
  EXPECT_EQ(w.lblSize[0]->text(), "MB");
  EXPECT_EQ(w.lblHDSize->text(), "102400.00");

  writeFile("Disk_Probe.ini", "[Disk Probe]\r\ncmbSize=5\r\nDT_LEFT=-900000\r\nDT_TOP=900000\r\n");
  frmMain &off = startWindow();
  EXPECT_EQ(off.cmbSize->currentText(), "GB");
  EXPECT_TRUE(off.screen()->availableGeometry().contains(off.frameGeometry()));
}

}  // namespace
}  // namespace vh::drive_utility
