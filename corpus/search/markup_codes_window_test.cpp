#include "corpus/search/markup_codes_window.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {
namespace {

class MarkupCodesWindow : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    listPath = writeFile("codes.lst", "<\r\n>\r\nyes\r\n[\r\n]\r\nno\r\n");
    settings.set(line::CommentCodeList, listPath);
    comments.pairs = {{"<", ">", "yes"}, {"[", "]", "no"}};
    services.chooseSaveFile = [this](const FileDialogAsk &ask) {
      asks << ask;
      return saveAnswer;
    };
  }

  void selectRow(frmCommentCodes &w, int row) {
    QTest::mouseClick(w.lvwCodes->viewport(), Qt::LeftButton, {},
                      w.lvwCodes->visualItemRect(w.lvwCodes->item(row, 0)).center());
  }
  void enter(frmCommentCodes &w, const QString &code, QPushButton *button) {
    w.Text1->setText(code);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  QStringList rowTexts(const frmCommentCodes &w, int row) const {
    return {w.lvwCodes->item(row, 0)->text(), w.lvwCodes->item(row, 1)->text(), w.lvwCodes->item(row, 2)->text()};
  }
  QString flags(const frmCommentCodes &w) const { return w.lblAltered->text() + "/" + w.lblSaved->text(); }

  CorpusSettings settings;
  CommentSettings comments;
  MarkupCodesWindowServices services;
  QList<FileDialogAsk> asks;
  QString saveAnswer;
  QString listPath;
};

TEST_F(MarkupCodesWindow, OpensWithTheLoadedPairsAndTheSettings) {
  settings.set(line::CheckCommentCodes, 1);
  settings.set(line::CommentIndicator, QStringLiteral("#"));
  frmCommentCodes w(settings, comments, services);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("File :  ") + listPath);
  ASSERT_EQ(w.lvwCodes->rowCount(), 16);
  EXPECT_EQ(w.lvwCodes->horizontalHeaderItem(2)->text(), QStringLiteral("Ignore enclosed text during searches?"));
  EXPECT_EQ(rowTexts(w, 1), (QStringList{"[", "]", "no"}));
  EXPECT_EQ(rowTexts(w, 2), (QStringList{"", "", ""}));
  EXPECT_TRUE(w.chkCheckForCommentCodes->isChecked());
  EXPECT_FALSE(w.chkCheckForCommentLines->isChecked());
  EXPECT_EQ(w.txtCommentLine->text(), QStringLiteral("#"));
  EXPECT_EQ(flags(w), QStringLiteral("No/Yes"));
}

// The comment line indicator's label names its key, Alt+N, which takes
// the focus to its box.
TEST_F(MarkupCodesWindow, AltNTakesTheFocusToTheCommentLineIndicator) {
  frmCommentCodes w(settings, comments, services);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.Text1->setFocus();
  QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(w.txtCommentLine->hasFocus());
}

TEST_F(MarkupCodesWindow, EditsChangeTheSelectedRowAndMarkTheListAltered) {
  frmCommentCodes w(settings, comments, services);
  w.show();
  selectRow(w, 2);
  enter(w, QStringLiteral("{"), w.cmdOpeningCode);
  EXPECT_EQ(flags(w), QStringLiteral("Yes/No"));
  enter(w, QStringLiteral("}"), w.cmdClosingCode);
  EXPECT_EQ(rowTexts(w, 2), (QStringList{"{", "}", ""}));

  selectRow(w, 0);
  QTest::mouseClick(w.cmdIgnoreEnclosedText, Qt::LeftButton);
  EXPECT_EQ(rowTexts(w, 0)[2], QStringLiteral("no"));
  QTest::mouseClick(w.cmdIgnoreEnclosedText, Qt::LeftButton);
  EXPECT_EQ(rowTexts(w, 0)[2], QStringLiteral("yes"));
  EXPECT_EQ(flags(w), QStringLiteral("Yes/No"));

  QTest::mouseClick(w.cmdDelete, Qt::LeftButton);
  EXPECT_EQ(rowTexts(w, 0), (QStringList{"[", "]", "no"}));
  EXPECT_EQ(rowTexts(w, 1), (QStringList{"{", "}", ""}));
  EXPECT_EQ(comments.pairs.size(), 2) << "the searches keep the loaded list until it is saved";
}

TEST_F(MarkupCodesWindow, SaveWritesTheRowsWithOpeningCodesAndReloadsThem) {
  frmCommentCodes w(settings, comments, services);
  w.show();
  selectRow(w, 3);
  enter(w, QStringLiteral("}"), w.cmdClosingCode);  // a row with no opening code
  selectRow(w, 1);
  enter(w, QStringLiteral("{"), w.cmdOpeningCode);
  saveAnswer = path("saved.lst");
  QTest::mouseClick(w.cmdSave, Qt::LeftButton);

  ASSERT_EQ(asks.size(), 1);
  EXPECT_EQ(asks[0].title, QStringLiteral("Save list of markup codes to disk"));
  EXPECT_EQ(asks[0].filter, QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*"));
  EXPECT_EQ(asks[0].proposedName, listPath);
  EXPECT_TRUE(asks[0].saving);
  EXPECT_EQ(readFile("saved.lst"), QByteArray("<\r\n>\r\nyes\r\n{\r\n]\r\nno\r\n"));
  EXPECT_EQ(settings.text(line::CommentCodeList), saveAnswer);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("File :  ") + saveAnswer);
  EXPECT_EQ(flags(w), QStringLiteral("No/Yes"));
  ASSERT_EQ(comments.pairs.size(), 2);
  EXPECT_EQ(comments.pairs[1].startCode, QStringLiteral("{"));
}

TEST_F(MarkupCodesWindow, ACancelledOrFailedSaveKeepsFileRowsAndFlags) {
  frmCommentCodes w(settings, comments, services);
  w.show();
  selectRow(w, 0);
  enter(w, QStringLiteral("<<"), w.cmdOpeningCode);
  const QByteArray before = readFile("codes.lst");

  saveAnswer.clear();
  EXPECT_FALSE(w.save());
  EXPECT_TRUE(prompts().messages.isEmpty());

  saveAnswer = path("no such folder/codes.lst");
  EXPECT_FALSE(w.save());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
  EXPECT_EQ(settings.text(line::CommentCodeList), listPath);
  EXPECT_EQ(readFile("codes.lst"), before);
  EXPECT_EQ(rowTexts(w, 0)[0], QStringLiteral("<<"));
  EXPECT_EQ(flags(w), QStringLiteral("Yes/No"));
}

TEST_F(MarkupCodesWindow, LoadShowsAtMostSixteenPairsAndASaveWritesOnlyThose) {
  QByteArray text = ";markup\r\n\r\n";
  for (int k = 1; k <= 17; ++k)
    text += "<" + QByteArray::number(k) + "\r\n>\r\nyes\r\n\r\n";
  const QString many = writeFile("many.lst", text);
  services.chooseFile = [&](int mode, const QString &) {
    EXPECT_EQ(mode, 6);
    return many;
  };
  frmCommentCodes w(settings, comments, services);
  w.show();
  QTest::mouseClick(w.cmdLoad, Qt::LeftButton);
  EXPECT_EQ(settings.text(line::CommentCodeList), many);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("File :  ") + many);
  EXPECT_EQ(comments.pairs.size(), 17);
  EXPECT_EQ(rowTexts(w, 15)[0], QStringLiteral("<16"));

  saveAnswer = path("sixteen.lst");
  ASSERT_TRUE(w.save());
  EXPECT_EQ(readFile("sixteen.lst").count("yes\r\n"), 16);
  EXPECT_EQ(comments.pairs.size(), 16);
}

TEST_F(MarkupCodesWindow, TheTwoSwitchesKeepEachOtherConsistent) {
  frmCommentCodes w(settings, comments, services);
  w.show();
  w.chkCheckForCommentLines->click();
  EXPECT_TRUE(w.chkCheckForCommentCodes->isChecked());
  EXPECT_TRUE(prompts().messages.isEmpty());

  w.chkCheckForCommentCodes->click();
  EXPECT_FALSE(w.chkCheckForCommentCodes->isChecked());
  EXPECT_FALSE(w.chkCheckForCommentLines->isChecked());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("If you ignore comment lines you must check for markup.\r\n\r\n"
                           "To check for comment lines, but not markup, load the supplied\r\n\r\n"
                           "file \"Empty_Markup_Codes.lst\", but leave the markup box ticked.\t\r\n"));
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
}

TEST_F(MarkupCodesWindow, ClosingAnAlteredListAsksAndTakesTheSwitchesOverInEveryCase) {
  struct Case {
    const char *name;
    QList<int> answers;  // to "Save altered markup list?" and then the warning
    QString saveTo;
    bool staysOpen;
  };
  const Case cases[] = {
      {"cancel", {mb::Cancel, mb::Yes}, {}, true},
      {"yes, save cancelled", {mb::Yes, mb::Yes}, {}, true},
      {"yes, saved", {mb::Yes, mb::No}, "closing.lst", false},
      {"no", {mb::No, mb::No}, {}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    prompts().clear();
    settings.set(line::MarkupWarning, 1);
    settings.set(line::CheckCommentCodes, 0);
    frmCommentCodes w(settings, comments, services);
    w.show();
    selectRow(w, 0);
    enter(w, QStringLiteral("<!--"), w.cmdOpeningCode);
    w.chkCheckForCommentCodes->click();
    w.txtCommentLine->setText(QStringLiteral("%"));
    saveAnswer = c.saveTo.isEmpty() ? QString() : path(c.saveTo);
    for (int a : c.answers)
      prompts().queueAnswer(a);
    QTest::mouseClick(w.cmdQuit, Qt::LeftButton);

    EXPECT_EQ(w.isVisible(), c.staysOpen);
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Save altered markup list?"));
    EXPECT_EQ(prompts().messages[0].buttons, mb::YesNoCancel);
    EXPECT_EQ(prompts().messages[1].text,
              QStringLiteral("You have chosen to check for the following during searches.\t\r\n\r\n\t"
                             "Markup codes: \tYes\r\n\tComment lines:\tNo\r\n\r\n"
                             "Please ensure that the texts you search through have these\r\n"
                             "encoded correctly otherwise the results are unpredictable.\r\n\r\n"
                             "Always show this warning before searches ?"));
    EXPECT_EQ(settings.number(line::CheckCommentCodes), 1);
    EXPECT_EQ(settings.text(line::CommentIndicator), QStringLiteral("%"));
    EXPECT_TRUE(comments.checkCommentCodes);
    EXPECT_EQ(comments.commentIndicator, QStringLiteral("%"));
    EXPECT_EQ(settings.number(line::MarkupWarning), c.answers[1] == mb::Yes ? 1 : 0);
  }
}

TEST_F(MarkupCodesWindow, ClosingUnalteredWithBothSwitchesOffAsksNothing) {
  frmCommentCodes w(settings, comments, services);
  w.show();
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(MarkupCodesWindow, TheEditorOpensTheListsExplanationFile) {
  const struct {
    QString list, explanation;
  } cases[] = {
      {"/c/Codes.lst", "/c/Codes_(explain).rtf"},
      {"/c/a.lst.lst", "/c/a_(explain).rtf"},
      {"/c/UPPER.LST", "/c/UPPER.LST_(explain).rtf"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(markupExplanationPath(c.list), c.explanation);

  QString opened;
  services.openEditor = [&](const QString &p) {
    opened = p;
    QDir::setCurrent(QDir::rootPath());
  };
  const QString current = QDir::currentPath();
  frmCommentCodes w(settings, comments, services);
  w.show();
  QTest::mouseClick(w.imgEditor, Qt::LeftButton);
  EXPECT_EQ(opened, path("codes_(explain).rtf"));
  EXPECT_EQ(QDir::currentPath(), current);
}

}  // namespace
}  // namespace vh::corpus
