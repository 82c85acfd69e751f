#include "common/format_dialogs/file_error.h"

#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/test_host_settings.h"
#include "common/testing/prompt_recorder.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/test_write_limit.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace vh {
namespace {

TEST(FileErrorTest, TextNamesTheFileAndTheReason) {
  EXPECT_EQ(fileErrorText("/t/a.lst", false, "Disk full"),
            "Cannot save this file :\r\n\r\n/t/a.lst\r\n\r\nPossible reason :  \"Disk full\"");
  EXPECT_EQ(fileErrorText("  ", true, QString()),
            "Cannot delete this file :\r\n\r\n( no name specified or name is empty ! )\r\n\r\n"
            "Possible reason :  (unknown)");
}

TEST(FileErrorTest, TheProgramsSwitchDecidesWhetherTheBoxShows) {
  auto &prompts = test::PromptRecorder::current();
  prompts.clear();
  ReportFileError("/t/a.lst", false, "denied");  // no switch kept: shown
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(prompts.messages[0].icon, mb::Critical);

  test::ScopedSettingsHost settings({"ShowFileErrors"});
  settings.host().setSetting("ShowFileErrors", 0);
  ReportFileError("/t/a.lst", false, "denied");
  ReportFileError("/t/b.lst", true, "denied");
  EXPECT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(Host::current().value("FileErrorLog").toString(),
            "- - - - - - - - - - - -\r\n- - - - - - - - - - - -\r\n");
}

// A program that keeps the log in a file: each entry carries its message,
// the file gets it at its end, and a write the disk cannot take whole
// leaves the log as it was and the entries waiting.
TEST(FileErrorTest, TheLogFileTakesWholeEntriesAtItsEnd) {
  test::ScopedSettingsHost settings({"ShowFileErrors"});
  settings.host().setSetting("ShowFileErrors", 0);
  settings.host().setValue("FileErrorLogText", true);
  ReportFileError("/t/a.lst", false, "denied");
  EXPECT_EQ(Host::current().value("FileErrorLog").toString(),
            "Cannot save this file :\r\n\r\n/t/a.lst\r\n\r\nPossible reason :  \"denied\"\r\n- - - - - - - - - - - -\r\n");

  QTemporaryDir dir;
  const QString log = dir.filePath("Errors.log");
  const QByteArray older = QByteArray("an older and longer log entry\r\n").repeated(4);
  {
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(older);
  }
  {
    test::WriteLimit full(older.size() + 10);
    ASSERT_TRUE(full.active());
    QString reason;
    EXPECT_FALSE(AppendFileErrorLog(log, &reason));
  }
  QFile f(log);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), older) << "no half entry";
  f.close();
  EXPECT_FALSE(Host::current().value("FileErrorLog").toString().isEmpty()) << "kept for the next try";

  ASSERT_TRUE(AppendFileErrorLog(log));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), older + "\r\nCannot save this file :\r\n\r\n/t/a.lst\r\n\r\nPossible reason :  \"denied\"\r\n"
                                 "- - - - - - - - - - - -\r\n");
  EXPECT_TRUE(Host::current().value("FileErrorLog").toString().isEmpty());
  EXPECT_TRUE(AppendFileErrorLog(dir.filePath("none.log"))) << "nothing to add writes nothing";
  EXPECT_FALSE(QFile::exists(dir.filePath("none.log")));
}

// A pipe under the log's name would hold the program's end until someone
// read it; a device would swallow the entries as if kept.  Both are
// refused at once and the entries wait.
TEST(FileErrorTest, APipeOrADeviceUnderTheLogsNameIsRefusedAtOnce) {
  test::ScopedSettingsHost settings({"ShowFileErrors"});
  settings.host().setSetting("ShowFileErrors", 0);
  settings.host().setValue("FileErrorLogText", true);
  QTemporaryDir dir;
  const QString pipe = dir.filePath("Errors.log");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString device = dir.filePath("Device.log");
  ASSERT_TRUE(QFile::link("/dev/null", device));
  for (const QString &log : {pipe, device}) {
    ReportFileError("/t/a.lst", false, "denied");
    QString reason;
    EXPECT_FALSE(AppendFileErrorLog(log, &reason)) << qPrintable(log);
    EXPECT_EQ(reason, notAFileReason());
    EXPECT_FALSE(Host::current().value("FileErrorLog").toString().isEmpty()) << "kept for the next try";
    Host::current().setValue("FileErrorLog", QString());
  }
  EXPECT_FALSE(QFileInfo(pipe).isFile());
}

}  // namespace
}  // namespace vh
