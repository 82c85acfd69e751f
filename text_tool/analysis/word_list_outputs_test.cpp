// The word list window's outputs: the list file's closing sections, the
// table's layout and the finder's search.

#include <QDate>
#include <gtest/gtest.h>

#include "common/platform/documents/dbase_table.h"
#include "text_tool/analysis/word_list_outputs.h"

namespace vh::workbench {
namespace {

TEST(WordListOutputs, TheListFileClosesWithItsTotalsAndTheInputList) {
  const QList<WordListOutputRow> rows = {{QStringLiteral(" cat "), QStringLiteral("0002"), QString()}};
  struct Case {
    bool selected, withInput;
    QStringList input;
    QByteArray tail;
  } cases[] = {
      {false, false, {}, "Total number of words  5\r\n\r\n"},
      {true, false, {}, "Total number of words  5\r\n\r\nWords selected for export to file  1\r\n\r\n"},
      // The input list's entries end without a line end.
      {false, true, {"cat", "dog"}, "Total number of words  5\r\n\r\nInput list use for word list :\r\n\r\ncat, dog"},
      {false, true, {}, "Total number of words  5\r\n\r\nInput list use for word list :\r\n\r\n"},
  };
  for (const Case &c : cases) {
    WordListFileTotals t;
    t.types = 1;
    t.tokens = 5;
    t.selectedOnly = c.selected;
    t.withInputList = c.withInput;
    t.inputList = c.input;
    const QByteArray file = wordListFileBytes(rows, t);
    EXPECT_TRUE(file.startsWith("cat\t0002\t\r\n\r\nTotal of unique words  1\r\n\r\n")) << file.constData();
    EXPECT_TRUE(file.endsWith(c.tail)) << file.constData();
  }
}

// Words the code page holds are written in it; a list with any word it
// cannot hold (Greek, Cyrillic) is written in UTF-8, so that no word turns
// into question marks.
TEST(WordListOutputs, TheListFileKeepsEveryWordReadable) {
  struct Case {
    QString word;
    QByteArray start;
  } cases[] = {
      {QStringLiteral("caf\u00e9"), QByteArray("caf\xe9\t0001\t\r\n")},
      {QStringLiteral("\u03bb\u03cc\u03b3\u03bf\u03c2"), QStringLiteral("\u03bb\u03cc\u03b3\u03bf\u03c2\t0001\t\r\n").toUtf8()},
      {QStringLiteral("\u0441\u043b\u043e\u0432\u043e"), QStringLiteral("\u0441\u043b\u043e\u0432\u043e\t0001\t\r\n").toUtf8()},
  };
  for (const Case &c : cases) {
    WordListFileTotals t;
    t.types = 1;
    t.tokens = 1;
    const QByteArray file = wordListFileBytes({{c.word, QStringLiteral("0001"), QString()}}, t);
    EXPECT_TRUE(file.startsWith(c.start)) << file.toHex().constData();
    EXPECT_FALSE(file.contains('?')) << file.constData();
  }
}

TEST(WordListOutputs, TheTableCutsLongWordsAndDatesItsHeader) {
  const WordListOutputRow row{QString(50, QLatin1Char('w')), QStringLiteral("0001"), QString()};
  const QByteArray table = dbase::characterTableBytes(wordListTableFields(), wordListTableWidths(),
                                                      {wordListTableRecord(row)}, QDate(2025, 3, 5));
  ASSERT_EQ(table.size(), 162 + 193 + 1);
  EXPECT_EQ(table.left(4), QByteArray("\x03\x19\x03\x05", 4));
  EXPECT_EQ(table.mid(32, 5), QByteArray("WORD\0", 5));
  EXPECT_EQ(table.mid(96, 10), QByteArray("FILE_NAME\0", 10));
  EXPECT_EQ(table.at(160), 13);
  EXPECT_EQ(table.mid(163, 49), QByteArray(48, 'w') + '0');
  EXPECT_EQ(table.back(), 26);
}

TEST(WordListOutputs, CopiedRowsAndTheFinder) {
  const QList<WordListOutputRow> rows = {{QStringLiteral("cat"), QStringLiteral("0002"), QStringLiteral("a.txt")}};
  EXPECT_EQ(copiedWordListRows(rows, true), QStringLiteral("cat\r\n"));
  EXPECT_EQ(copiedWordListRows(rows, false), QStringLiteral("cat\t0002\ta.txt\r\n"));
  EXPECT_EQ(copiedWordListRows({}, false), QString());
  const QString text = QStringLiteral("aaa Concat");
  EXPECT_EQ(findWordInText(text, QStringLiteral("aa"), 0), 0);
  EXPECT_EQ(findWordInText(text, QStringLiteral("aa"), 1), 1);  // finds overlap
  EXPECT_EQ(findWordInText(text, QStringLiteral("aa"), 2), -1);
  EXPECT_EQ(findWordInText(text, QStringLiteral("CAT"), 0), 7);  // inside a longer word, case aside
  EXPECT_EQ(findWordInText(text, QString(), 0), -1);
}

}  // namespace
}  // namespace vh::workbench
