#include "common/platform/system/spell_checker.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/platform/system/suite_paths.h"

namespace vh {
namespace {

TEST(SpellChecker, TheWordsOfATextTheDictionaryDoesNotKnow) {
  SpellChecker checker;
  QString error;
  ASSERT_TRUE(checker.open(QStringLiteral("en_US"), QString(), &error)) << error.toStdString();
  EXPECT_TRUE(checker.check(QStringLiteral("receive")));
  EXPECT_FALSE(checker.check(QStringLiteral("recieve")));
  EXPECT_TRUE(checker.suggest(QStringLiteral("recieve")).contains(QStringLiteral("receive")));
  const QString text = QStringLiteral("We recieve 42nd letters, don't we? A teh x2b zzkq.");
  struct Found {
    int position, length;
  };
  QList<Found> found;
  int length = 0;
  for (int at = nextMisspelling(checker, text, 0, &length); at >= 0; at = nextMisspelling(checker, text, at + length, &length))
    found.append({at, length});
  // "42nd" and "x2b" hold digits, "A" is one letter, "don't" is a word.
  ASSERT_EQ(found.size(), 3);
  EXPECT_EQ(text.mid(found[0].position, found[0].length), QStringLiteral("recieve"));
  EXPECT_EQ(text.mid(found[1].position, found[1].length), QStringLiteral("teh"));
  EXPECT_EQ(text.mid(found[2].position, found[2].length), QStringLiteral("zzkq"));
  // Ignored words and the user list are taken as right; a start inside a
  // word goes on after it.
  EXPECT_EQ(nextMisspelling(checker, text, 0, &length, {QStringLiteral("recieve"), QStringLiteral("teh")}), found[2].position);
  checker.addWord(QStringLiteral("zzkq"));
  EXPECT_EQ(nextMisspelling(checker, text, found[1].position + 1, &length), -1);
  // British spelling with the British dictionary.
  SpellChecker british;
  ASSERT_TRUE(british.open(QStringLiteral("en_GB"), QString(), &error)) << error.toStdString();
  EXPECT_TRUE(british.check(QStringLiteral("colour")));
}

TEST(SpellChecker, ADictionaryBesideTheProgramIsTakenBeforeTheSystems) {
  QTemporaryDir folder;
  auto write = [&](const char *name, const QByteArray &bytes) {
    QFile f(folder.filePath(QLatin1String(name)));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  };
  // Two words only: "receive" of the system's dictionary is unknown here.
  ASSERT_TRUE(write("en_US.aff", "SET UTF-8\n"));
  ASSERT_TRUE(write("en_US.dic", "2\nharbour\nquay\n"));
  setProgramFolderOverride(folder.path());
  SpellChecker checker;
  QString error;
  const bool opened = checker.open(QStringLiteral("en_US"), QString(), &error);
  setProgramFolderOverride(QString());
  ASSERT_TRUE(opened) << error.toStdString();
  EXPECT_TRUE(checker.check(QStringLiteral("harbour")));
  EXPECT_FALSE(checker.check(QStringLiteral("receive")));
  // Without it the search names every folder it looked in.
  QTemporaryDir empty;
  setProgramFolderOverride(empty.path());
  SpellChecker none;
  const bool british = none.open(QStringLiteral("xx_YY"), QString(), &error);
  setProgramFolderOverride(QString());
  EXPECT_FALSE(british);
  EXPECT_TRUE(error.contains(empty.path())) << error.toStdString();
}

TEST(SpellChecker, AMissingDictionaryNamesItsPackage) {
  QTemporaryDir empty;
  SpellChecker checker;
  QString error;
  EXPECT_FALSE(checker.open(QStringLiteral("en_US"), empty.path(), &error));
  EXPECT_FALSE(checker.isOpen());
  EXPECT_TRUE(error.contains(QStringLiteral("hunspell-en-us"))) << error.toStdString();
  // Without a dictionary nothing counts as misspelt.
  int length = 0;
  EXPECT_EQ(nextMisspelling(checker, QStringLiteral("zzkq qqxz"), 0, &length), -1);
}

TEST(SpellChecker, CountsCharactersWordsAndMisspellingsOfAWholeText) {
  SpellChecker checker;
  QString error;
  ASSERT_TRUE(checker.open(QStringLiteral("en_US"), QString(), &error)) << error.toStdString();
  struct Case {
    QString text;
    qint64 words, misspellings;
  };
  const Case cases[] = {
      {QStringLiteral("We recieve teh letters."), 4, 2},
      {QStringLiteral(""), 0, 0},
      {QStringLiteral("It's 42 a b"), 4, 0},
      {QStringLiteral("null") + QChar(0) + QStringLiteral("byte"), 2, 0},
      {QString::fromUtf8("\xD0\x96\xD0\xB8\xD0\xB2 word"), 2, 1},
      {QStringLiteral("one_two_three ' -"), 3, 0},
  };
  for (const Case &c : cases) {
    qint64 misspellings = 0;
    int length = 0;
    for (int at = nextMisspelling(checker, c.text, 0, &length); at >= 0;
         at = nextMisspelling(checker, c.text, at + length, &length))
      ++misspellings;
    EXPECT_EQ(countWords(c.text), c.words) << "the check window's count: " << c.text.toStdString();
    EXPECT_EQ(misspellings, c.misspellings) << c.text.toStdString();
  }
}

}  // namespace
}  // namespace vh
