#include "common/file_dialogs/file_information_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/core/host.h"
#include "common/core/test_host_settings.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class ShortFileInformationTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    file = writeFile(QStringLiteral("photo.png"), "12345");
    giveTexts();
  }
  void giveTexts() {
    Host::current().setValue(QStringLiteral("FileInfoTexts"),
                             QStringList{file, QStringLiteral("01.02.2026  10:11:12"), QStringLiteral("5"), folder(),
                                         QStringLiteral("09:00:00"), QStringLiteral("Monday, Feb 2 2026")});
  }
  QString file;
};

TEST_F(ShortFileInformationTest, ShowsTheSixTextsWithTheNameAlone) {
  frmTxtInfo w(nullptr, frmTxtInfo::ShortForm);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("File information"));
  EXPECT_EQ(w.Text1->text(), QStringLiteral("photo.png"));
  EXPECT_EQ(w.Label2->text(), QStringLiteral("01.02.2026  10:11:12"));
  EXPECT_EQ(w.Label3->text(), QStringLiteral("5"));
  EXPECT_EQ(w.Text2->text(), folder());
  EXPECT_EQ(w.Label6->text(), QStringLiteral("Monday, Feb 2 2026"));
}

TEST_F(ShortFileInformationTest, MoreInfoDescribesTheFileAndEnterOnOkClosesKeepingTheWidth) {
  test::ScopedSettingsHost settings({QStringLiteral("FileInfo.Width")});
  giveTexts();
  frmTxtInfo w(nullptr, frmTxtInfo::ShortForm);
  w.cmdMoreInfo->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("File: ") + file));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Size: 5 bytes")));
  w.resize(700, w.height());
  QTest::keyClick(w.cmdOk, Qt::Key_Return);
  EXPECT_EQ(w.result(), int(QDialog::Accepted));
  frmTxtInfo again(nullptr, frmTxtInfo::ShortForm);
  EXPECT_EQ(again.width(), 700);
}

TEST_F(ShortFileInformationTest, MoreInfoOnAFileThatIsGoneSaysSo) {
  QFile::remove(file);
  frmTxtInfo w(nullptr, frmTxtInfo::ShortForm);
  w.MoreInfo();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This file does not exist:\r\n\r\n") + file);
}

}  // namespace
}  // namespace vh
