#include "common/core/rename_window.h"

#include <cstdio>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/core/host.h"
#include "common/core/text_helpers.h"
#include "common/platform/system/positional_settings.h"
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
  int caret = -1;
  EXPECT_EQ(insertDateStamp(QStringLiteral("notes"), 2, day, &caret), QStringLiteral("no_(16-Dec-2026)tes"));
  EXPECT_EQ(caret, 16);
  EXPECT_EQ(insertDateStamp(QStringLiteral("a.txt"), 0, day, &caret), QStringLiteral("a_(16-Dec-2026).txt"));
}

TEST_F(RenameWindowTest, TheCapsButtonPartsWordsAtBlanksOnly) {
  const struct {
    const char *in, *out;
  } cases[] = {
      {"  the cat in the hat.jpg ", "The_Cat_in_the_Hat.jpg"},
      {"a_big day", "A_big_Day"},  // an underscore starts no word here
      {"plan b", "Plan_b"},        // nor does a blank before the last character
      {"of mice The men", "Of_Mice_The_Men"},
      {"", ""},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(UnderscoreAndCapsName(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
  }
  frmRenFile window;
  window.Text2->setText(QStringLiteral("a_big day.jpg"));
  window.cmdUnderscoreAndCaps->click();
  EXPECT_EQ(window.Text2->text(), QStringLiteral("A_big_Day.jpg"));
}

TEST_F(RenameWindowTest, ANameThatDiffersOnlyInCaseIsTaken) {
  for (const char *name : {"old name.jpg", "Old Name.JPG", "TAKEN.jpg"}) {
    prompts().clear();
    frmRenFile window;
    window.Text2->setText(QString::fromLatin1(name));
    EXPECT_FALSE(window.AcceptNewName()) << name;
    ASSERT_EQ(prompts().messages.size(), 1) << name;
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("A file with this name already exists in the current directory!\r\n\r\n") +
                                              QString::fromLatin1(name) + QStringLiteral("\r\n"));
  }
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("old name.jpg"))));
  EXPECT_EQ(Host::current().DialogResult, 0);
}

TEST_F(RenameWindowTest, TheNameBoxesTakeTheHostsNameBoxFontNeverBold) {
  PositionalSettings settings;
  settings.declare(1, SettingType::Text, QString());
  settings.declare(2, SettingType::Int16, 0);
  Host &h = Host::current();
  h.setSettingsStore(&settings);
  h.bindSetting(kNameBoxFontNameRole, 1);
  h.bindSetting(kNameBoxFontSizeRole, 2);
  h.setSetting(kNameBoxFontNameRole, QStringLiteral("Courier New"));
  h.setSetting(kNameBoxFontSizeRole, 14);
  {
    frmRenFile window;
    for (QLineEdit *box : {window.Text1, window.Text2}) {
      EXPECT_EQ(box->font().family(), QStringLiteral("Courier New"));
      EXPECT_EQ(box->font().pointSize(), 14);
      EXPECT_FALSE(box->font().bold());
    }
  }
  h.setSettingsStore(nullptr);
}

TEST_F(RenameWindowTest, CtrlTWithoutADotStampsAtTheCaret) {
  frmRenFile window;
  window.Text2->setText(QStringLiteral("notes"));
  window.Text2->setCursorPosition(3);
  QTest::keyClick(window.Text2, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(window.Text2->text(), QStringLiteral("not") + insertDateStamp(QString(), QDate::currentDate()) + QStringLiteral("es"));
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

// Names the window must never rename onto, also where the system would take
// the rename: a link whose target is gone, another case of a Cyrillic name,
// a link to another file; and a name of blanks alone, which would all but
// hide the file.
TEST_F(RenameWindowTest, NoRenameLandsOnAnotherEntryOrHidesTheFile) {
  ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere")), path(QStringLiteral("gone.jpg"))));
  ASSERT_TRUE(QFile::link(path(QStringLiteral("taken.jpg")), path(QStringLiteral("link.jpg"))));
  writeFile(QStringLiteral("Файл.jpg"), "z");
  const struct {
    QString name;
    const char *start;
  } cases[] = {
      {QStringLiteral("gone.jpg"), "A file with this name already exists in the current directory!"},
      {QStringLiteral("GONE.jpg"), "A file with this name already exists in the current directory!"},
      {QStringLiteral("link.jpg"), "A file with this name already exists in the current directory!"},
      {QStringLiteral("фАЙЛ.jpg"), "A file with this name already exists in the current directory!"},
      {QStringLiteral("sub/x.jpg"), "File name contains this forbidden character:"},
      {QStringLiteral("   "), "File:   old name.jpg"},
      {QString(), "File:   old name.jpg"},
  };
  for (const auto &c : cases) {
    prompts().clear();
    frmRenFile window;
    window.Text2->setText(c.name);
    EXPECT_FALSE(window.AcceptNewName()) << qPrintable(c.name);
    ASSERT_EQ(prompts().messages.size(), 1) << qPrintable(c.name);
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QString::fromLatin1(c.start)))
        << qPrintable(c.name) << ": " << qPrintable(prompts().messages[0].text);
    EXPECT_EQ(readFile(QStringLiteral("old name.jpg")), QByteArray("x"));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("gone.jpg"))).symLinkTarget(), path(QStringLiteral("nowhere")));
    EXPECT_EQ(readFile(QStringLiteral("taken.jpg")), QByteArray("y"));
    EXPECT_EQ(Host::current().DialogResult, 0);
  }
}

// A listed name whose bytes the system's encoding cannot give back shows
// stand-in characters that spell another file's name: the window renames
// neither file and says why.
TEST_F(RenameWindowTest, ANameTheEncodingCannotGiveBackRenamesNoOtherFile) {
  const QByteArray invalid = QFile::encodeName(folder()) + "/bad\xff.jpg";
  const QByteArray spelled = QFile::encodeName(folder()) + "/bad\xef\xbf\xbd.jpg";
  for (const QByteArray &p : {invalid, spelled}) {
    FILE *f = std::fopen(p.constData(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(p == invalid ? "invalid" : "spelled", f);
    std::fclose(f);
  }
  const QString shown = QFile::decodeName(QByteArray("bad\xff.jpg"));
  Host::current().setValue(QStringLiteral("RenameOldName"), shown);
  prompts().clear();
  frmRenFile window;
  window.Text2->setText(QStringLiteral("new.jpg"));
  EXPECT_FALSE(window.AcceptNewName());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file name is not valid in the system's encoding"))
      << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(spelled)));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("new.jpg"))));
  EXPECT_EQ(Host::current().DialogResult, 0);
}

}  // namespace
}  // namespace vh
