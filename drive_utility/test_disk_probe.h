#pragma once
// The drive utility's tests: four fake drives in the test folder and the
// fake UDisks2 that knows them.  C: is the system disk, D: a data disk on
// the SATA bus, E: and F: USB sticks.  The window is started the way main()
// starts it.

#include <QCoreApplication>
#include <QList>
#include <QUrl>
#include <memory>

#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/event_wait.h"
#include "common/testing/fake_udisks.h"
#include "common/platform/system/event_wait.h"
#include "common/testing/program_folder_fixture.h"
#include "drive_utility/main_window.h"

namespace vh::drive_utility::test {

inline constexpr qint64 kGiB = qint64(1) << 30;

class DiskProbeTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    vh::test::ProgramFolderTest::SetUp();
    setPausesShortened(true);
    // Before anything touches the system bus: it is the private one.
    QString error;
    ASSERT_TRUE(fake.start(&error)) << error.toStdString();
    drives = fakeDrives("CDEF", "drive");
    const DriveType types[] = {DriveType::Fixed, DriveType::Fixed, DriveType::Removable, DriveType::Removable};
    const char *names[] = {"", "DATA", "STICK", ""};
    for (int i = 0; i < 4; ++i) {
      drives[i].type = types[i];
      drives[i].name = QString::fromLatin1(names[i]);
      drives[i].label = drives[i].name.isEmpty() ? QStringLiteral("no label") : drives[i].name;
      drives[i].fileSystem = i < 2 ? QStringLiteral("ext4") : QStringLiteral("vfat");
      drives[i].totalBytes = 100 * kGiB;
      drives[i].freeBytes = 63 * kGiB;
      drives[i].totalFreeBytes = 63 * kGiB;
    }
    setDriveTableOverride(drives);
    ASSERT_TRUE(fake.addDrive("system", "", drives[0].root, ""));
    ASSERT_TRUE(fake.addDrive("data", "", drives[1].root, "DATA"));
    ASSERT_TRUE(fake.addDrive("stick", "usb", drives[2].root, "STICK"));
    ASSERT_TRUE(fake.addDrive("card", "usb", drives[3].root, ""));
    setProgramStarter([this](const ProgramStart &s) {
      started.append(s);
      return true;
    });
    setUrlOpener([this](const QUrl &url) {
      opened.append(url);
      return true;
    });
    // The program's pauses (the notice of a release stays a second) are
    // taken, not sat out; what is already posted still runs.
    setEventWaitHook([this](int ms) {
      eventWaits.append(ms);
      if (duringWait) duringWait();
      QCoreApplication::processEvents();
    });
  }

  void TearDown() override {
    window.reset();
    setPausesShortened(false);
    setProgramStarter({});
    setUrlOpener({});
    vh::test::ProgramFolderTest::TearDown();
  }

  // Starts the window with the command line, as main() does.
  frmMain &startWindow(const QString &commandLine = QString()) {
    window = std::make_unique<frmMain>();
    window->startUp(commandLine);
    window->show();
    return *window;
  }

  // The drive table after a stick came or went, as the mounts would show it.
  void setTable(const QList<Drive> &table) {
    drives = table;
    setDriveTableOverride(table);
  }

  vh::test::FakeUDisks fake;
  QList<Drive> drives;
  QList<ProgramStart> started;
  QList<QUrl> opened;
  std::unique_ptr<frmMain> window;
  QList<int> eventWaits;
  std::function<void()> duringWait;  // run at each of the program's pauses
};

}  // namespace vh::drive_utility::test
