#include "common/core/rename_window.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/core/host.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class RenameWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    writeFile(QStringLiteral("old name.jpg"), "x");
    writeFile(QStringLiteral("taken.jpg"), "y");
    Host &h = Host::current();
    h.setValue(QStringLiteral("RenameFolder"), folder());
    h.setValue(QStringLiteral("RenameOldName"), QStringLiteral("old name.jpg"));
    h.setValue(QStringLiteral("RenameNewName"), QString());
    h.DialogResult = 0;
  }
};

TEST_F(RenameWindowTest, TheDateStampGoesBeforeTheLastDot) {
  const QDate day(2026, 12, 16);
  EXPECT_EQ(insertDateStamp(QStringLiteral("photo.jpg"), day), QStringLiteral("photo_(16-Dec-2026).jpg"));
  EXPECT_EQ(insertDateStamp(QStringLiteral("a.b.png"), day), QStringLiteral("a.b_(16-Dec-2026).png"));
  EXPECT_EQ(insertDateStamp(QStringLiteral("notes"), day), QStringLiteral("notes_(16-Dec-2026)"));
}

TEST_F(RenameWindowTest, ARenameWithinTheFolderAnswersTheNewName) {
  frmRenFile window;
  EXPECT_EQ(window.Text2->text(), QStringLiteral("old name.jpg"));
  window.Text2->setText(QStringLiteral("new name.jpg"));
  QTest::keyClick(window.Text2, Qt::Key_Return);
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("new name.jpg"))));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("old name.jpg"))));
  EXPECT_EQ(Host::current().DialogResult, 1);
  EXPECT_EQ(Host::current().value(QStringLiteral("RenameNewName")).toString(), QStringLiteral("new name.jpg"));
}

TEST_F(RenameWindowTest, RefusalsKeepTheWindowOpenAndTheFileAsItWas) {
  const struct {
    const char *name;
    const char *start;
  } cases[] = {
      {"a:b.jpg", "File name contains this forbidden character:    :"},
      {"a?b\\c.jpg", "File name contains this forbidden character:    \\"},
      {"taken.jpg", "A file with this name already exists in the current directory!"},
  };
  for (const auto &c : cases) {
    prompts().clear();
    frmRenFile window;
    window.Text2->setText(QString::fromLatin1(c.name));
    EXPECT_FALSE(window.AcceptNewName()) << c.name;
    ASSERT_EQ(prompts().messages.size(), 1) << c.name;
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QString::fromLatin1(c.start))) << c.name;
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("old name.jpg"))));
    EXPECT_EQ(Host::current().DialogResult, 0);
  }
}

TEST_F(RenameWindowTest, TheNameToolsOfTheWindow) {
  frmRenFile window;
  window.Text2->setText(QStringLiteral("the cat in the hat.jpg"));
  window.cmdUnderscoreAndCaps->click();
  EXPECT_EQ(window.Text2->text(), QStringLiteral("The_Cat_in_the_Hat.jpg"));
  window.Text2->setText(QStringLiteral("a b.jpg"));
  QTest::keyClick(window.Text2, Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(window.Text2->text().startsWith(QStringLiteral("a b_(")));
  EXPECT_EQ(window.lblLength->text(), QString::number(window.Text2->text().size()) + QStringLiteral(" characters"));
}

}  // namespace
}  // namespace vh
