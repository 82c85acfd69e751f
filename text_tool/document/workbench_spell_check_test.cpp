// The text tool's "Spe&ll checker" (Ctrl+Shift+F7): the suite's spell check
// of the active text from its start dialog to its statistics.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/format_dialogs/spell_check_windows.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchSpellCheckTest : public WorkbenchTest {
 protected:
  TextControl *box() const { return active()->rtfRichTextBox1; }
  void key(Qt::Key k, Qt::KeyboardModifiers mods) {
    QTest::keyClick(box()->editor(), k, mods);
    QApplication::processEvents();
  }
  void TearDown() override {
    frmStartSpellCheck::setRunner({});
    frmSpellCheck::setRunner({});
    frmSpellCheckStats::setRunner({});
    WorkbenchTest::TearDown();
  }
};

// The statistics show in the user's control font, as the start dialog does.
TEST_F(WorkbenchSpellCheckTest, TheStatisticsTakeTheUsersControlFont) {
  start();
  openEach({writeFile("a.txt", "We recieve letters.")});
  WorkbenchSettings &set = frame->GLOBAL.settings;
  set.set(line::UseControlFont, 1);
  set.set(line::ControlFontName, QStringLiteral("Liberation Serif"));
  set.set(line::ControlFontSize, 13);
  const auto userFont = [](const QWidget *w) {
    return w->font().family() == QLatin1String("Liberation Serif") && w->font().pointSize() == 13;
  };
  bool startInFont = false, statisticsInFont = false, okInFont = false;
  frmStartSpellCheck::setRunner([&](frmStartSpellCheck &s) {
    startInFont = userFont(s.cmdStart);
    s.cmdStart->click();
  });
  frmSpellCheck::setRunner([](frmSpellCheck &c) { c.cmdIgnore->click(); });
  frmSpellCheckStats::setRunner([&](frmSpellCheckStats &st) {
    statisticsInFont = userFont(st.lblWords);
    okInFont = userFont(st.cmdOK);
    st.cmdOK->click();
  });
  key(Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(startInFont);
  EXPECT_TRUE(statisticsInFont);
  EXPECT_TRUE(okInFont);
}

TEST_F(WorkbenchSpellCheckTest, TheKeyChecksTheTextAndTheMenuChecksTheSelection) {
  start();
  openEach({writeFile("a.txt", "We recieve teh letters.")});
  bool proposedSelection = true;
  frmStartSpellCheck::setRunner([&](frmStartSpellCheck &s) {
    proposedSelection = s.optOnlySelection->isChecked();
    s.optAmerican->setChecked(true);
    s.cmdStart->click();
  });
  frmSpellCheck::setRunner([](frmSpellCheck &c) {
    c.txtReplacement->setText(QStringLiteral("receive"));
    c.cmdReplace->click();
    c.cmdIgnore->click();
  });
  QStringList numbers;
  frmSpellCheckStats::setRunner([&](frmSpellCheckStats &st) {
    numbers = {st.lblWords->text(), st.lblMisspellings->text(), st.lblReplacements->text()};
    st.cmdOK->click();
  });
  box()->setSelStart(0);
  box()->setSelLength(0);
  key(Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(proposedSelection);
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("We receive teh letters.")));
  EXPECT_EQ(numbers, QStringList({"4", "2", "1"}));
  // With a selection the menu command proposes and checks only it.
  box()->setSelStart(11);
  box()->setSelLength(3);  // "teh"
  frmSpellCheck::setRunner([](frmSpellCheck &c) { c.cmdIgnore->click(); });
  ASSERT_TRUE(trigger("mnuSpellChecker"));
  EXPECT_TRUE(proposedSelection);
  EXPECT_EQ(numbers, QStringList({"1", "1", "0"}));
}

TEST_F(WorkbenchSpellCheckTest, ReplacementsLandOnTheirWordsWhenTrackedChangesKeepTheOldOnes) {
  start();
  openEach({writeFile("a.txt", "The cat adn teh dog wrng.")});
  frame->GLOBAL.TrackChanges = 1;
  active()->rtfRichTextBox1->setTrackChangesEnabled(true);
  frmStartSpellCheck::setRunner([](frmStartSpellCheck &s) {
    s.optEntireText->setChecked(true);
    s.optBritish->setChecked(true);
    s.cmdStart->click();
  });
  QStringList words;
  frmSpellCheck::setRunner([&](frmSpellCheck &c) {
    for (const char *with : {"and", "the", "wrong"}) {
      words << c.currentWord() + QLatin1Char('@') + QString::number(box()->selStart());
      c.txtReplacement->setText(QLatin1String(with));
      c.cmdReplace->click();
    }
  });
  QString replacements;
  frmSpellCheckStats::setRunner([&](frmSpellCheckStats &st) { replacements = st.lblReplacements->text(); });
  key(Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  const QString text = box()->text();
  // Each word was found where the text held it then, behind what the
  // tracked replacement before it kept.
  ASSERT_EQ(words.size(), 3);
  EXPECT_EQ(words[0], QStringLiteral("adn@8"));
  EXPECT_TRUE(words[1].startsWith(QStringLiteral("teh@")));
  EXPECT_EQ(words[1].mid(4).toInt(), text.indexOf(QStringLiteral("teh")));
  EXPECT_EQ(words[2].mid(5).toInt(), text.indexOf(QStringLiteral("wrng")));
  EXPECT_TRUE(text.contains(QStringLiteral("and")));
  EXPECT_TRUE(text.contains(QStringLiteral("the dog")));
  EXPECT_TRUE(text.contains(QStringLiteral("wrong")));
  EXPECT_TRUE(text.startsWith(QStringLiteral("The cat ")));
  EXPECT_EQ(replacements, QStringLiteral("3"));
  EXPECT_EQ(frame->GLOBAL.AnyTextAltered(), 1);
}


// The dialog keeps the focus while it asks: the word it asks about shows
// selected in the text all the same, and the text hides it again after.
TEST_F(WorkbenchSpellCheckTest, TheWordAskedAboutShowsSelectedInTheText) {
  start();
  openEach({writeFile("a.txt", "We recieve letters.")});
  EXPECT_FALSE(box()->selectionShownWhileInactive());
  frmStartSpellCheck::setRunner([](frmStartSpellCheck &s) { s.cmdStart->click(); });
  QString selected;
  bool shown = false;
  frmSpellCheck::setRunner([&](frmSpellCheck &c) {
    selected = box()->selText();
    shown = box()->selectionShownWhileInactive();
    c.cmdIgnore->click();
  });
  frmSpellCheckStats::setRunner([](frmSpellCheckStats &st) { st.cmdOK->click(); });
  box()->setSelStart(0);
  key(Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(selected, "recieve");
  EXPECT_TRUE(shown);
  EXPECT_FALSE(box()->selectionShownWhileInactive());
}

}  // namespace
}  // namespace vh::workbench::test
