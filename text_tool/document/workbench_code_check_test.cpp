// The code check window as the user reaches it: "Chec&k text for codes"
// of the Tools menu on the active text.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/platform/widgets/text_control.h"
#include "text_tool/analysis/code_check_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchCodeCheckTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmCodeCheck::setRunner(nullptr);
    WorkbenchTest::TearDown();
  }
  void openText(const QByteArray &bytes) {
    start();
    openEach({writeFile("texts/coded.txt", bytes)});
    ASSERT_NE(active(), nullptr);
    prompts().clear();
  }
};

const QString kNoErrors = QStringLiteral(
    "No errors in this text !\r\n\r\nFormatting codes checked      Yes\t\r\n\r\nCharacter range checked         No\r\n");

TEST_F(WorkbenchCodeCheckTest, AnUnclosedCodeIsSelectedInTheTextAfterwards) {
  frame->GLOBAL.settings.set(line::CodesFile, writeFile("lists/codes.lst", "; pairs\r\n<i>\t</i>\r\n<b>\t</b>\r\n"));
  frame->GLOBAL.settings.set(line::OtherCharsFile, writeFile("lists/chars.lst", "\xe9\r\n"));
  frame->GLOBAL.settings.set(line::DoCodeCheck, 1);
  frame->GLOBAL.settings.set(line::DoCharCheck, 0);
  openText("A <b>bold word and <i>slanted</i> words.\r\n");
  QStringList codes, labels;
  frmCodeCheck::setRunner([&](frmCodeCheck &w) {
    for (int i = 0; i < w.lstCodes->count(); ++i) codes << w.lstCodes->item(i)->text();
    labels << w.lblStart->text() << w.lblEnd->text() << w.thisCodesFile->text();
    EXPECT_TRUE(w.chkCodeCheck->isChecked());
    EXPECT_FALSE(w.cmdStop->isEnabled());
    EXPECT_EQ(w.rtfCodeTrack->text(), active()->rtfRichTextBox1->text());
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuMacro_CodeCheck"));
  EXPECT_EQ(codes, (QStringList{"<i>\t</i>", "<b>\t</b>"}));
  EXPECT_EQ(labels, (QStringList{"32", "126", path("lists/codes.lst")}));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Do you wish to start checking now ?\r\n"));
  EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("Inconsistency in coding !  Last code (highlighted)")));
  // The <b> before the first listed code is the one not closed.
  EXPECT_EQ(active()->rtfRichTextBox1->selStart(), 2);
  EXPECT_EQ(active()->rtfRichTextBox1->selLength(), 3);
}

// Characters beyond the Basic Multilingual Plane are one place in the text
// and two string units: the faulty code and the illegal character are still
// the ones selected and marked.
TEST_F(WorkbenchCodeCheckTest, TheFaultIsSelectedWhereItStandsAfterWideCharacters) {
  frame->GLOBAL.settings.set(line::CodesFile, writeFile("lists/codes.lst", "<b>\t</b>\r\n"));
  frame->GLOBAL.settings.set(line::OtherCharsFile, writeFile("lists/chars.lst", "; none\r\n"));
  openText("");
  const QString wide = QString::fromUtf16(u"\U0001D465");
  active()->rtfRichTextBox1->setText(wide + wide + QStringLiteral(" <b>one <b>two</b> \u00a7"));
  struct Case {
    int codeCheck, charCheck;
    QString selected;
  };
  for (const Case &c : {Case{1, 0, QStringLiteral("<b>")}, Case{0, 1, wide}}) {
    frame->GLOBAL.settings.set(line::DoCodeCheck, c.codeCheck);
    frame->GLOBAL.settings.set(line::DoCharCheck, c.charCheck);
    QString marked;
    frmCodeCheck::setRunner([&](frmCodeCheck &w) {
      prompts().queueAnswer(mb::Yes);
      w.cmdStart->click();
      marked = w.rtfCodeTrack->selText();
      w.cmdExit->click();
    });
    active()->rtfRichTextBox1->setSelStart(0);
    ASSERT_TRUE(trigger("mnuMacro_CodeCheck"));
    EXPECT_EQ(active()->rtfRichTextBox1->selStart(), c.codeCheck ? 3 : 0);
    EXPECT_EQ(active()->rtfRichTextBox1->selText(), c.selected);
    if (c.codeCheck) {
      EXPECT_EQ(marked, QStringLiteral("<b>"));
    }
  }
}

TEST_F(WorkbenchCodeCheckTest, CleanTextReportsNoErrorsAndAnIllegalCharacterIsNamed) {
  frame->GLOBAL.settings.set(line::CodesFile, writeFile("lists/codes.lst", "[\t]\r\n"));
  frame->GLOBAL.settings.set(line::OtherCharsFile, writeFile("lists/chars.lst", "\xc3\xa9\r\n"));
  frame->GLOBAL.settings.set(line::DoCodeCheck, 1);
  frame->GLOBAL.settings.set(line::DoCharCheck, 0);
  openText("Caf\xc3\xa9 [one] and [] \xc5\xbc.\r\n");
  frmCodeCheck::setRunner([&](frmCodeCheck &w) {
    // No keeps everything as it was, without a report.
    prompts().queueAnswer(mb::No);
    w.cmdStart->click();
    EXPECT_EQ(prompts().messages.size(), 1);
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
    ASSERT_EQ(prompts().messages.size(), 3);
    EXPECT_EQ(prompts().messages[2].text, kNoErrors);
    // The character check: the letter Windows-1252 lacks is illegal, the
    // accented one is in the list of other characters.
    w.chkCharCheck->click();
    w.cboEnd->setCurrentIndex(254);
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
    ASSERT_EQ(prompts().messages.size(), 5);
    EXPECT_EQ(prompts().messages[4].text, QString::fromUtf8("\u017c\r\n\r\nIllegal character !"));
    w.reject();
  });
  ASSERT_TRUE(trigger("mnuMacro_CodeCheck"));
  EXPECT_EQ(active()->rtfRichTextBox1->selStart(), 18);
  EXPECT_EQ(active()->rtfRichTextBox1->selLength(), 1);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::DoCharCheck), 1);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::CodeRangeEnd), 255);
}

// A codes file saved by an editor in its "Unicode" form is read by its
// characters: codes with umlauts are met, and one at the very end of the
// text is the fault selected.  A pipe or a device named as the list is not
// read and says why.
TEST_F(WorkbenchCodeCheckTest, AWideCodesFileIsReadByItsCharactersAndAPipeIsRefused) {
  const QString codes = QStringLiteral("; Paare\r\n\u00ABü\u00BB\t\u00AB/ü\u00BB\r\n");
  QByteArray wide("\xFF\xFE", 2);
  wide += QByteArray(reinterpret_cast<const char *>(codes.utf16()), codes.size() * 2);
  frame->GLOBAL.settings.set(line::CodesFile, writeFile("lists/wide codes.lst", wide));
  frame->GLOBAL.settings.set(line::OtherCharsFile, writeFile("lists/chars.lst", "; none\r\n"));
  frame->GLOBAL.settings.set(line::DoCodeCheck, 1);
  frame->GLOBAL.settings.set(line::DoCharCheck, 0);
  openText("");
  active()->rtfRichTextBox1->setText(QStringLiteral("Gr\u00FC\u00DFe \U0001F600 \u00ABü\u00BBx\u00AB/ü\u00BB und \u00ABü\u00BB"));
  const QString pipe = path("lists/pipe.lst");
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  QStringList listed, afterPipe;
  frmCodeCheck::setRunner([&](frmCodeCheck &w) {
    for (int i = 0; i < w.lstCodes->count(); ++i) listed << w.lstCodes->item(i)->text();
    prompts().queueAnswer(mb::Yes);
    w.cmdStart->click();
    EXPECT_FALSE(w.LoadCodes(pipe));
    EXPECT_FALSE(w.LoadCodes(QStringLiteral("/dev/zero")));
    for (int i = 0; i < w.lstCodes->count(); ++i) afterPipe << w.lstCodes->item(i)->text();
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuMacro_CodeCheck"));
  EXPECT_EQ(listed, QStringList{QStringLiteral("\u00ABü\u00BB\t\u00AB/ü\u00BB")});
  EXPECT_EQ(afterPipe, listed);
  ASSERT_EQ(prompts().messages.size(), 4);
  EXPECT_EQ(prompts().messages[1].text, QStringLiteral("Text ends before closing last code !"));
  EXPECT_TRUE(prompts().messages[2].text.startsWith(QStringLiteral("This list cannot be read"))) << prompts().messages[2].text.toStdString();
  EXPECT_TRUE(prompts().messages[3].text.startsWith(QStringLiteral("This list cannot be read")));
  EXPECT_EQ(active()->rtfRichTextBox1->selText(), QStringLiteral("\u00ABü\u00BB"));
  EXPECT_EQ(active()->rtfRichTextBox1->selStart() + active()->rtfRichTextBox1->selLength(),
            int(active()->rtfRichTextBox1->text().size()) - 1);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::CodesFile), path("lists/wide codes.lst"));
}

TEST_F(WorkbenchCodeCheckTest, WithoutACodesFileItAsksAndAnEmptyListIsRefused) {
  frame->GLOBAL.settings.set(line::CodesFile, QString());
  frame->GLOBAL.settings.set(line::OtherCharsFile, path("lists/none.lst"));
  frame->GLOBAL.settings.set(line::DoCodeCheck, 1);
  openText("text\r\n");
  const int asked = int(requests.size());
  answers.push_back(std::nullopt);
  frmCodeCheck::setRunner([&](frmCodeCheck &w) {
    EXPECT_EQ(w.lstCodes->count(), 0);
    w.cmdStart->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Code check list on left is empty!"));
    // A directory where the list file should be loads nothing.
    EXPECT_FALSE(w.LoadCodes(path("lists")));
    answers.push_back(DialogAnswer{{writeFile("lists/new.lst", "{\t}\r\n")}});
    w.cmdGetCodeList->click();
    EXPECT_EQ(w.lstCodes->count(), 1);
    w.cmdExit->click();
  });
  ASSERT_TRUE(trigger("mnuMacro_CodeCheck"));
  EXPECT_EQ(int(requests.size()), asked + 2);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::CodesFile), path("lists/new.lst"));
}

}  // namespace
}  // namespace vh::workbench::test
