#include "common/platform/system/suite_module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSemaphore>
#include <atomic>
#include <thread>

#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class SuiteModuleTest : public test::ProgramFolderTest {};

TEST_F(SuiteModuleTest, AModuleIsLookedForInTheSuiteRootsLibFolderFirstAndEveryPlaceTriedIsNamed) {
  // The suite root is the test's folder: a program nested two folders deep
  // ("VH_Shelver/ToneCue") finds "lib" there, not beside its own folder.
  writeFile("lib/vh_not_a_module.so", "not a shared library");
  QString why;
  EXPECT_EQ(suiteModuleFunction("vh_not_a_module", "anything", &why), nullptr);
  EXPECT_TRUE(why.contains(path("lib/vh_not_a_module.so"))) << qPrintable(why);
  EXPECT_FALSE(why.contains("is missing")) << "the file was found and refused by the loader: " << qPrintable(why);

  why.clear();
  EXPECT_EQ(suiteModuleFunction("vh_nowhere", "anything", &why), nullptr);
  const QString programs = QCoreApplication::applicationDirPath();
  EXPECT_TRUE(why.startsWith("The module vh_nowhere.so is missing: " + path("lib/vh_nowhere.so") + ", ")) << qPrintable(why);
  EXPECT_TRUE(why.contains(QFileInfo(programs + "/../lib/vh_nowhere.so").absoluteFilePath())) << qPrintable(why);
}

TEST_F(SuiteModuleTest, ThePlaceSetForATestIsTheOnlyOneTriedUntilCleared) {
  const QString below = writeFile("plain.txt", "x") + "/vh_sound_output.so";
  setSuiteModuleForTests("vh_sound_output", below);
  QString why;
  EXPECT_EQ(suiteModuleFunction("vh_sound_output", "vhDecodeSound", &why), nullptr);
  EXPECT_EQ(why, "The module vh_sound_output.so is missing: " + below);
  setSuiteModuleForTests("vh_sound_output", QString());
  // The build's own module, beside the laid-out suite.
  why.clear();
  EXPECT_NE(suiteModuleFunction("vh_sound_output", "vhDecodeSound", &why), nullptr) << qPrintable(why);
}

// A worker and the window's thread may ask for the same module for the
// first time together: it is loaded once and both get the same function.
// The first load is held open until the second thread is asking, so that
// an unguarded table would let the second load it again.
TEST_F(SuiteModuleTest, TwoThreadsAskingAtOnceLoadTheModuleOnceAndBothGetIt) {
  setSuiteModuleForTests("vh_sound_output", QString());  // not loaded yet
  std::atomic<int> loads{0};
  QSemaphore firstLoading, secondAsking, secondLoading;
  setSuiteModuleLoadPauseForTests([&](const QString &name) {
    EXPECT_EQ(name, "vh_sound_output");
    if (loads.fetch_add(1) > 0) {
      secondLoading.release();
      return;
    }
    firstLoading.release();
    secondAsking.acquire();
    secondLoading.tryAcquire(1, 500);
  });
  QFunctionPointer first = nullptr, second = nullptr;
  QString whyFirst, whySecond;
  std::thread a([&] { first = suiteModuleFunction("vh_sound_output", "vhDecodeSound", &whyFirst); });
  firstLoading.acquire();
  std::thread b([&] {
    secondAsking.release();
    second = suiteModuleFunction("vh_sound_output", "vhDecodeSound", &whySecond);
  });
  a.join();
  b.join();
  setSuiteModuleLoadPauseForTests({});
  EXPECT_EQ(loads.load(), 1);
  EXPECT_NE(first, nullptr) << qPrintable(whyFirst);
  EXPECT_EQ(second, first) << qPrintable(whySecond);
}

}  // namespace
}  // namespace vh
