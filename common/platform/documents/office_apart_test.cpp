#include "common/platform/documents/office_apart.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <memory>

#include "common/platform/documents/test_office_stand_in.h"
#include "common/platform/documents/text_document_io.h"
#include "common/testing/environment_override.h"
#include "common/testing/temporary_dir.h"

namespace vh {
namespace {

// LibreOffice leaves a folder of its own (lu*.tmp) in its temporary folder
// when it ends right after setting a profile up: the set-up and a
// conversion after it leave nothing in the system's temporary folder once
// the office's folder is gone.
TEST(OfficeApart, ASetUpAndAConversionLeaveNothingInTheSystemsTemporaryFolder) {
  const QString program = officeProgram();
  ASSERT_FALSE(program.isEmpty()) << "LibreOffice (soffice) is not installed";
  test::TemporaryDir system;
  test::TemporaryDir work;
  const QString rtf = work.filePath(QStringLiteral("a.rtf"));
  {
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1\\ansi hello\\par}");
  }
  test::EnvironmentOverride environment;
  environment.set("TMPDIR", QFile::encodeName(system.path()));
  auto office = std::make_unique<OfficeApart>();
  ASSERT_TRUE(office->isValid());
  QString error;
  ASSERT_TRUE(office->prepare(program, &error)) << error.toStdString();
  QProcess conversion;
  office->apply(conversion);
  conversion.setProcessChannelMode(QProcess::MergedChannels);
  conversion.start(program, office->arguments() << QStringLiteral("--convert-to") << QStringLiteral("docx")
                                                << QStringLiteral("--outdir") << work.path() << rtf);
  ASSERT_TRUE(conversion.waitForFinished(120000)) << conversion.readAll().toStdString();
  EXPECT_EQ(conversion.exitCode(), 0) << conversion.readAll().toStdString();
  EXPECT_TRUE(QFileInfo(work.filePath(QStringLiteral("a.docx"))).isFile());
  // While it lives, the office's own folder is all there is.
  EXPECT_EQ(QDir(system.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
  office.reset();
  EXPECT_EQ(QDir(system.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A set-up that fails says why, from what the office wrote.
TEST(OfficeApart, AFailedSetUpSaysWhatTheOfficeSaid) {
  test::TemporaryDir dir;
  const QString office = test::writeOfficeStandIn(dir.path(), "true", "echo profile refused; exit 3\n");
  ASSERT_FALSE(office.isEmpty());
  OfficeApart apart;
  QString error;
  EXPECT_FALSE(apart.prepare(office, &error));
  EXPECT_EQ(error, QStringLiteral("profile refused"));
  EXPECT_FALSE(apart.prepare(dir.filePath(QStringLiteral("missing")), &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace vh
