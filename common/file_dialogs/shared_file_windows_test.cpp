#include "common/file_dialogs/shared_file_windows.h"

#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

using SharedFileWindowsTest = test::ProgramFolderTest;

// A host that keeps the default shows the full file-information window on
// the file its caller named, once the file dialogs' windows are installed;
// before, the option is not available.
TEST_F(SharedFileWindowsTest, TheDefaultFileInformationIsTheFullWindow) {
  Host host;
  Host::install(&host);
  const QString file = writeFile("texts/notes.txt", QByteArray(1234, 'x'));
  host.setValue("FileInfoTexts", QStringList{"notes.txt", "", "", path("texts"), "", "", "1,500", "12"});
  host.showFileInformation();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This minor option in not available in the Varnholt suite.");

  installSharedFileWindows(host);
  int shown = 0;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    ++shown;
    EXPECT_EQ(w.form(), frmTxtInfo::WithDocuments);
  });
  host.showFileInformation();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(host.value("FileInfoName").toString(), "notes.txt");
  EXPECT_EQ(host.value("FileInfoFolder").toString(), path("texts"));
  EXPECT_EQ(host.value("FileInfoSize").toString(), "1,234");
  EXPECT_EQ(host.value("FileInfoWords").toString(), "1500");  // the caller's counts
  EXPECT_EQ(host.value("FileInfoLines").toString(), "12");
  // A path named outright wins over the texts.
  const QString other = writeFile("other.rtf", "r");
  host.setValue("FileInfoPath", other);
  host.showFileInformation();
  EXPECT_EQ(host.value("FileInfoName").toString(), "other.rtf");
  frmTxtInfo::setRunner(nullptr);
  Host::install(nullptr);
}

}  // namespace
}  // namespace vh
