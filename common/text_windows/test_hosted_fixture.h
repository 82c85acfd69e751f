#pragma once
// Tests only: a program-folder test with its own host installed, so host
// values one test leaves never reach the next.

#include "common/core/host.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::test {

template <class H = Host>
class HostedTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    Host::install(&host_);
  }
  void TearDown() override {
    Host::install(nullptr);
    ProgramFolderTest::TearDown();
  }
  H host_;
};

}  // namespace vh::test
