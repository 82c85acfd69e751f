// A step added to a QProcess's child keeps the one its owner set: both
// run, the owner's first.

#include "common/platform/system/child_process.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vh {
namespace {

// What the child's umask is when it runs `sh -c umask`.
QString childUmask(QProcess &process) {
  process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("umask")});
  EXPECT_TRUE(process.waitForFinished(10000));
  return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

TEST(ChildProcessStep, RunsAfterTheModifierTheOwnerSetAndKeepsIt) {
  // The owner's step sets the mask, the added one adds to what it finds:
  // 0077 only when both ran, in that order.
  const auto added = [] { ::umask(::umask(0) | 0060); };
  QProcess owned;
  owned.setChildProcessModifier([] { ::umask(0017); });
  addChildProcessStep(owned, added);
  EXPECT_EQ(childUmask(owned), QStringLiteral("0077"));

  QProcess alone;
  const mode_t mine = ::umask(0022);
  addChildProcessStep(alone, added);
  EXPECT_EQ(childUmask(alone), QStringLiteral("0062"));
  ::umask(mine);
}

}  // namespace
}  // namespace vh
