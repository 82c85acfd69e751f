#include "corpus/search/stop_words_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {
namespace {

class StopWordsWindow : public vh::test::ProgramFolderTest {
 protected:
  QStringList shown(const frmStopWords &w) const {
    QStringList items;
    for (int i = 0; i < w.StopWordList->count(); ++i)
      items << w.StopWordList->item(i)->text();
    return items;
  }
  CorpusSettings settings;
  corpus::StopWordList stopWords;
  StopWordsWindowServices services;
};

TEST_F(StopWordsWindow, OpeningReadsAndListsTheWordsOnlyWhenTheListIsInUse) {
  settings.set(line::StopWordListPath, writeFile("stop.lst", ";common\r\nthe\r\n\r\nand\r\n"));
  settings.set(line::StopWordCaseSensitive, 1);
  {
    frmStopWords w(settings, stopWords, services);
    EXPECT_FALSE(w.chkUseStopWordList->isChecked());
    EXPECT_TRUE(w.chkStopWordsHeedCase->isChecked());
    EXPECT_TRUE(shown(w).isEmpty());
    EXPECT_EQ(stopWords.count(), 0);
  }
  settings.set(line::UseStopWordList, 1);
  frmStopWords w(settings, stopWords, services);
  EXPECT_TRUE(w.chkUseStopWordList->isChecked());
  EXPECT_EQ(shown(w), (QStringList{"the", "and"}));
  EXPECT_EQ(stopWords.words(), (QStringList{"the", "and"}));
  EXPECT_TRUE(stopWords.caseSensitive);
  EXPECT_FALSE(stopWords.passes("the"));
  EXPECT_TRUE(stopWords.passes("The"));
}

TEST_F(StopWordsWindow, UseIsOnlyAllowedInTheFastRetrievalMode) {
  for (const bool fast : {false, true}) {
    SCOPED_TRACE(fast ? "fast" : "not fast");
    prompts().clear();
    settings.set(line::UseStopWordList, 0);
    int settingsOpened = 0;
    services.fastRetrievalMode = [&] { return fast; };
    services.openSettings = [&] { ++settingsOpened; };
    frmStopWords w(settings, stopWords, services);
    w.show();
    w.chkUseStopWordList->click();
    EXPECT_EQ(settings.number(line::UseStopWordList), fast ? 1 : 0);
    EXPECT_EQ(w.chkUseStopWordList->isChecked(), fast);
    EXPECT_EQ(settingsOpened, fast ? 0 : 1);
    if (fast) {
      EXPECT_TRUE(prompts().messages.isEmpty());
    } else {
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Option only allowed in the Fast Retrieval Mode."));
    }
  }
}

TEST_F(StopWordsWindow, CaseSensitiveFollowsTheBox) {
  stopWords.setWords({QStringLiteral("the")});
  frmStopWords w(settings, stopWords, services);
  w.show();
  w.chkStopWordsHeedCase->click();
  EXPECT_EQ(settings.number(line::StopWordCaseSensitive), 1);
  EXPECT_TRUE(stopWords.passes("THE"));
  w.chkStopWordsHeedCase->click();
  EXPECT_EQ(settings.number(line::StopWordCaseSensitive), 0);
  EXPECT_FALSE(stopWords.passes("THE"));
}

TEST_F(StopWordsWindow, GetStopWordListReadsTheChosenFileAndRestoresTheFolder) {
  const QString chosen = writeFile("new.lst", "of\r\nto\r\n");
  QString answer = chosen;
  services.chooseFile = [&](int mode, const QString &) {
    EXPECT_EQ(mode, 6);
    QDir::setCurrent(QDir::rootPath());
    return answer;
  };
  const QString current = QDir::currentPath();
  frmStopWords w(settings, stopWords, services);
  w.show();
  QTest::mouseClick(w.cmdGetStopWordList, Qt::LeftButton);
  EXPECT_EQ(settings.text(line::StopWordListPath), chosen);
  EXPECT_EQ(shown(w), (QStringList{"of", "to"}));
  EXPECT_EQ(stopWords.count(), 2);
  EXPECT_EQ(QDir::currentPath(), current);

  answer.clear();
  QTest::mouseClick(w.cmdGetStopWordList, Qt::LeftButton);
  EXPECT_EQ(settings.text(line::StopWordListPath), chosen);
  EXPECT_EQ(stopWords.count(), 2);
  EXPECT_EQ(QDir::currentPath(), current);
}

TEST_F(StopWordsWindow, AnUnreadableListIsToldAndAMissingOneIsPassedOver) {
  QDir(folder()).mkdir(QStringLiteral("folder.lst"));
  const QString answers[] = {path("missing.lst"), path("folder.lst")};
  int next = 0;
  services.chooseFile = [&](int, const QString &) { return answers[next++]; };
  frmStopWords w(settings, stopWords, services);
  w.show();
  QTest::mouseClick(w.cmdGetStopWordList, Qt::LeftButton);
  EXPECT_TRUE(prompts().messages.isEmpty());
  QTest::mouseClick(w.cmdGetStopWordList, Qt::LeftButton);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot load the following file:")));
  EXPECT_TRUE(shown(w).isEmpty());
}

TEST_F(StopWordsWindow, AListThatIsGoneNoLongerDropsItsWords) {
  const QString chosen = writeFile("gone.lst", "of\r\nto\r\n");
  services.chooseFile = [&](int, const QString &) { return chosen; };
  {
    frmStopWords w(settings, stopWords, services);
    w.show();
    QTest::mouseClick(w.cmdGetStopWordList, Qt::LeftButton);
    ASSERT_FALSE(stopWords.passes("of"));
  }
  ASSERT_TRUE(QFile::remove(chosen));
  settings.set(line::UseStopWordList, 1);
  frmStopWords w(settings, stopWords, services);
  EXPECT_TRUE(shown(w).isEmpty());
  EXPECT_EQ(stopWords.count(), 0);
  EXPECT_TRUE(stopWords.passes("of"));
}

TEST_F(StopWordsWindow, HelpAndClose) {
  int topic = 0;
  services.showContextHelp = [&](int t) { topic = t; };
  frmStopWords w(settings, stopWords, services);
  w.show();
  QTest::mouseClick(w.cmdHelp, Qt::LeftButton);
  EXPECT_EQ(topic, kStopWordsHelpTopic);
  QTest::mouseClick(w.cmdClose, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace vh::corpus
