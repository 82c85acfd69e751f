#include "corpus/search/delimiters_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/search/search_parameters.h"

namespace vh::corpus {
namespace {

using DelimitersWindow = vh::test::ProgramFolderTest;

TEST_F(DelimitersWindow, OpensWithTheSettingsAndTheirDefaults) {
  CorpusSettings settings;
  SearchParameters store;
  store.wordDelimiters = QStringLiteral(",;");
  frmDelimiters w(store, settings);
  EXPECT_EQ(w.windowTitle(), QString());
  EXPECT_EQ(w.txtWordDelimiters->text(), QStringLiteral(",;"));
  EXPECT_EQ(w.txtSentenceDelimiters->text(), QStringLiteral(".!?"));
  EXPECT_EQ(w.txtPunctuation->text(), QStringLiteral(".,:;!?\"#()[]"));
  EXPECT_EQ(w.txtThisPunctuationToSpaces->text(), QStringLiteral("!?:;"));
  EXPECT_EQ(w.txtThisPunctuationToUnderScores->text(), QStringLiteral("'\"`\u00b4.,"));
  EXPECT_EQ(w.txtRawStripCharacters->text(), QString());
  EXPECT_FALSE(w.chkYesRawStrip->isChecked());
}

TEST_F(DelimitersWindow, EveryBoxWritesItsSettingAsItIsTypedAndEscKeepsIt) {
  CorpusSettings settings;
  SearchParameters store;
  frmDelimiters w(store, settings);
  w.show();
  struct Case {
    QLineEdit *box;
    int line;
    QString SearchParameters::*member;
  };
  const Case cases[] = {
      {w.txtSentenceDelimiters, line::SentenceDelimiters, &SearchParameters::sentenceDelimiters},
      {w.txtWordDelimiters, line::WordDelimiters, &SearchParameters::wordDelimiters},
      {w.txtPunctuation, line::Punctuation, &SearchParameters::punctuation},
      {w.txtThisPunctuationToSpaces, line::PunctuationToSpaces, nullptr},
      {w.txtThisPunctuationToUnderScores, line::PunctuationToUnderscores, nullptr},
      {w.txtRawStripCharacters, line::RawStripCharacters, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.box->objectName().toStdString());
    c.box->clear();
    QTest::keyClicks(c.box, QStringLiteral("-/"));
    EXPECT_EQ(settings.text(c.line), QStringLiteral("-/"));
    if (c.member) {
      EXPECT_EQ(store.*c.member, QStringLiteral("-/"));
    }
  }
  w.chkYesRawStrip->click();
  EXPECT_EQ(settings.number(line::RawStrip), 1);
  w.chkYesRawStrip->click();
  EXPECT_EQ(settings.number(line::RawStrip), 0);

  QTest::keyClick(w.txtPunctuation, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(store.punctuation, QStringLiteral("-/"));
}

TEST_F(DelimitersWindow, OkRebuildsBothKindsOfTablesFromWhatWasTyped) {
  CorpusSettings settings;
  SearchParameters store;
  QString builtWith, toSpaces, toUnderscores;
  DelimitersWindowServices services;
  services.buildCharacterTables = [&](const SearchParameters &p) { builtWith = p.wordDelimiters; };
  services.buildPunctuationTables = [&](const QString &s, const QString &u) {
    toSpaces = s;
    toUnderscores = u;
  };
  frmDelimiters w(store, settings, services);
  w.show();
  w.txtWordDelimiters->setText(QStringLiteral(",|"));
  w.txtThisPunctuationToSpaces->setText(QStringLiteral("!"));
  w.txtThisPunctuationToUnderScores->setText(QStringLiteral("'"));
  EXPECT_EQ(builtWith, QString()) << "typing alone rebuilds nothing";
  QTest::mouseClick(w.cmdOk, Qt::LeftButton);
  EXPECT_EQ(builtWith, QStringLiteral(",|"));
  EXPECT_EQ(toSpaces, QStringLiteral("!"));
  EXPECT_EQ(toUnderscores, QStringLiteral("'"));
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(DelimitersWindow, CommonKeysGoToTheProgramAndAreConsumed) {
  CorpusSettings settings;
  SearchParameters store;
  QList<KeyCode> seen;
  DelimitersWindowServices services;
  services.commonKeys = [&](const KeyCode &k) {
    seen << k;
    return (k.key == 'X' && k.shift == shift::Alt) || (k.key == 'K' && k.shift == shift::Ctrl);
  };
  frmDelimiters w(store, settings, services);
  w.show();
  QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier);
  ASSERT_FALSE(seen.isEmpty());
  EXPECT_EQ(seen.last().key, 'X');
  EXPECT_EQ(seen.last().shift, shift::Alt);
  EXPECT_TRUE(w.isVisible());

  // A text box sees a key only after the window has passed it over: Ctrl+K
  // would otherwise cut the box's text.
  w.txtWordDelimiters->setText(QStringLiteral(",;"));
  w.txtWordDelimiters->setCursorPosition(0);
  QTest::keyClick(w.txtWordDelimiters, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(w.txtWordDelimiters->text(), QStringLiteral(",;"));
  QTest::keyClick(w.txtWordDelimiters, Qt::Key_Q);
  EXPECT_EQ(w.txtWordDelimiters->text(), QStringLiteral("q,;"));
  EXPECT_EQ(seen.last().key, 'Q');
}

}  // namespace
}  // namespace vh::corpus
