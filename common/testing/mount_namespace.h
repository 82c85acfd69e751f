#pragma once
// A test that mounts what it needs (a bind mount, a drive inside a
// folder) does so in a mount namespace of its own: it runs itself again
// there, so no mount of it reaches the rest of the system.

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace vh::test {

// True in the second run, inside the namespace, where the test goes on; in
// the first run it has run the test there, checked that it passed, and
// returns false (the test then ends).
inline bool inOwnMountNamespace() {
  if (!qEnvironmentVariableIsEmpty("VH_TEST_IN_MOUNT_NAMESPACE")) return true;
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("VH_TEST_IN_MOUNT_NAMESPACE"), QStringLiteral("1"));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
  child.start(QStringLiteral("unshare"),
              {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
               QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
               QStringLiteral("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name())});
  EXPECT_TRUE(child.waitForFinished(120000));
  const QByteArray output = child.readAll();
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0) << output.constData();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
  return false;
}

}  // namespace vh::test
