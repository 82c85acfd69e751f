#include "corpus/word_lists/cluster_list.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vh::corpus {
namespace {

QStringList rowsOf(const ClusterBuildResult &build) {
  QStringList out;
  for (quint32 o : clusterRowOrder(build)) out << build.rowText(o);
  return out;
}

TEST(ClusterBuild, RowsOfTwoWordClusters) {
  // Line ends are blanks once the buffer is prepared.
  QByteArray prepared("a b c\r\n");
  prepareClusterBuffer(prepared, false, {}, {});
  EXPECT_EQ(prepared, QByteArray("a b c  "));
  const auto built = clusterBuffers({prepared}, 2, 40);
  const QString pad(17, u' ');
  EXPECT_EQ(rowsOf(*built).join(u'\n').toStdString(),
            (QStringList{QStringLiteral("a b") + pad + " =>  <a b>  c   || 0 [text1.txt]",
                         QStringLiteral("b c") + pad + " => a  <b c>    || 2 [text1.txt]"})
                .join(u'\n')
                .toStdString());
}

TEST(ClusterBuild, ABranchWithoutATextExaminesNoneOfTheNextBranch) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile text(dir.filePath(QStringLiteral("b.txt")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("words of the next branch");
  text.close();
  const auto node = [](const QString &file, int level) {
    NodeRecord r;
    r.LabelLine = file;
    r.FileName = file;
    r.Level = level;
    return r;
  };
  SearchCorpus corpus;
  corpus.datasetFolder = dir.path();
  corpus.textExtension = QStringLiteral("txt");
  corpus.nodes.append(node(QStringLiteral("empty.xyz"), 1));
  corpus.nodes.append(node(QStringLiteral("next.xyz"), 1));
  corpus.nodes.append(node(QStringLiteral("b.txt"), 2));
  ClusterBuildOptions o;
  o.scope = 1;
  corpus.selectedNode = 1;
  const auto empty = buildClusterList(corpus, o);
  EXPECT_TRUE(empty->texts.isEmpty());
  EXPECT_TRUE(empty->unreadable.isEmpty());
  // The branch that holds the text examines it.
  corpus.selectedNode = 2;
  const auto next = buildClusterList(corpus, o);
  ASSERT_EQ(next->texts.size(), 1);
  EXPECT_EQ(next->texts.at(0).node, 3);
}

TEST(ClusterRows, AFindLooksInTheWholeClusterEvenWhenItHoldsAnArrow) {
  // The cluster "x => y" holds " =>" itself; its context holds "z".
  const auto built = clusterBuffers({QByteArray("x => y z ")}, 3, 40);
  ClusterRows rows;
  rows.setBuild(built, clusterRowOrder(*built));
  ASSERT_EQ(rows.size(), 2);
  qsizetype arrowRow = rows.clusterText(0) == QStringLiteral("x => y") ? 0 : 1;
  ASSERT_EQ(rows.clusterText(arrowRow), QStringLiteral("x => y"));
  const QString find = rows.findText(arrowRow);
  EXPECT_TRUE(find.contains(QStringLiteral("y"))) << find.toStdString();
  EXPECT_FALSE(find.contains(QStringLiteral("z"))) << find.toStdString();
  EXPECT_EQ(find, QStringLiteral("x => y") + QString(25, u' '));
  // A loaded row: up to the blank before its first " =>".
  rows.appendLoaded({QStringLiteral("abc        => q  <abc> z || 3 [t.txt]")});
  EXPECT_EQ(rows.findText(2), QStringLiteral("abc        "));
}

TEST(ClusterBuild, TheLastClusterOfATextIsListedWithoutATrailingBlank) {
  const auto build = clusterBuffers({QByteArray("one two")}, 1, 0);
  const QStringList rows = rowsOf(*build);
  ASSERT_EQ(rows.size(), 2);
  // Context 0: the cluster, its markers and the byte after it, if any.
  EXPECT_EQ(rows[0], QStringLiteral("one") + QString(7, u' ') + " =>  <one>   || 0 [text1.txt]");
  EXPECT_EQ(rows[1], QStringLiteral("two") + QString(7, u' ') + " =>  <two>  || 4 [text1.txt]");
}

TEST(ClusterBuild, PunctuationConversionSparesTheApostrophe) {
  QByteArray b("don't stop!\tnow.");
  prepareClusterBuffer(b, true, QStringLiteral("!'"), QStringLiteral("."));
  EXPECT_EQ(b, QByteArray("don't stop  now_"));
  QByteArray untouched("a!b");
  prepareClusterBuffer(untouched, false, QStringLiteral("!"), QString());
  EXPECT_EQ(untouched, QByteArray("a!b"));
}

TEST(ClusterFrequencies, CountsAboveSixteenBits) {
  // 40,000 times "ab" and once "cd": no count wraps at 32,767 or 65,535.
  QByteArray text;
  for (int i = 0; i < 40000; ++i) text += "ab ";
  text += "cd ";
  const auto build = clusterBuffers({text}, 1, 0);
  ClusterRows rows;
  rows.setBuild(build, clusterRowOrder(*build));
  const QList<ClusterFrequencyRow> all = clusterFrequencies(rows, 0);
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(rows.clusterText(all[0].firstRow), QStringLiteral("ab"));
  EXPECT_EQ(all[0].count, 40000);
  EXPECT_EQ(paddedCount(all[0].count), QStringLiteral("40000"));
  EXPECT_EQ(all[1].count, 1);
  EXPECT_EQ(paddedCount(all[1].count), QStringLiteral("0001"));
}

TEST(ClusterFrequencies, CountedByFoldedTextWhateverTheOrderAndLimited) {
  const auto build = clusterBuffers({QByteArray("The cat saw the Cat and THE CAT ran the dog ran "),
                                     QByteArray("the cat")},
                                    2, 5);
  ClusterRows rows;
  // The list's order reversed: the counts stay.
  rows.setBuild(build, clusterRowOrder(*build, true));
  const QList<ClusterFrequencyRow> all = clusterFrequencies(rows, 0);
  qint64 theCat = 0, total = 0;
  QString spelling;
  for (const ClusterFrequencyRow &f : all) {
    total += f.count;
    if (rows.clusterText(f.firstRow).compare(QStringLiteral("the cat"), Qt::CaseInsensitive) == 0) {
      theCat = f.count;
      spelling = rows.clusterText(f.firstRow);
    }
  }
  EXPECT_EQ(theCat, 4);
  EXPECT_EQ(total, rows.size());
  EXPECT_EQ(spelling, rows.clusterText(0).compare("the cat", Qt::CaseInsensitive) == 0 ? rows.clusterText(0) : spelling);
  // Limits: exactly the clusters of that frequency or more; 0 and 1 all.
  EXPECT_EQ(clusterFrequencies(rows, 1).size(), all.size());
  const QList<ClusterFrequencyRow> two = clusterFrequencies(rows, 2);
  for (const ClusterFrequencyRow &f : two) EXPECT_GE(f.count, 2);
  qint64 atLeastTwo = 0;
  for (const ClusterFrequencyRow &f : all) atLeastTwo += f.count >= 2 ? 1 : 0;
  EXPECT_EQ(two.size(), atLeastTwo);
  EXPECT_TRUE(clusterFrequencies(rows, 5).isEmpty());
}

// Rows and frequencies read through the rows' own order, whatever way the
// rows are held.
QStringList frequencyLines(const ClusterRows &rows, int limit) {
  QStringList out;
  for (const ClusterFrequencyRow &f : clusterFrequencies(rows, limit))
    out << QStringLiteral("%1|%2|%3").arg(rows.clusterText(f.firstRow)).arg(f.count).arg(f.firstRow);
  return out;
}

QStringList rowTexts(const ClusterRows &rows) {
  QStringList out;
  for (qsizetype r = 0; r < rows.size(); ++r) out << rows.rowText(r);
  return out;
}

TEST(ClusterRows, TheBuildsOwnOrderAndAListOfItsRowsAgree) {
  // Many clusters and words (the tables grow several times), letter cases
  // mixed, texts with too few words between the others.
  QList<QByteArray> texts;
  for (int t = 0; t < 6; ++t) {
    QByteArray b;
    for (int w = 0; w < 3000; ++w) {
      const int v = (w * 7919 + t * 104729) % (t % 2 ? 700 : 90);
      b += (w % 5 == 0 ? "W" : "w") + QByteArray::number(v) + (w % 3 ? " " : "  \t");
    }
    prepareClusterBuffer(b, false, {}, {});
    texts << b << QByteArray("lonely ");
  }
  for (int size : {1, 3}) {
    const auto build = clusterBuffers(texts, size, 8);
    for (const bool descending : {false, true}) {
      ClusterRows own, listed;
      own.setBuild(build, descending);
      listed.setBuild(build, clusterRowOrder(*build, descending));
      ASSERT_TRUE(own.inBuildOrder());
      ASSERT_FALSE(listed.inBuildOrder());
      ASSERT_EQ(own.size(), listed.size());
      EXPECT_EQ(rowTexts(own), rowTexts(listed));
      for (const int limit : {0, 3})
        EXPECT_EQ(frequencyLines(own, limit), frequencyLines(listed, limit)) << size << descending << limit;
      // Reversing, then removing a row, leaves the two alike.
      own.reverse();
      listed.reverse();
      EXPECT_EQ(frequencyLines(own, 0), frequencyLines(listed, 0));
      own.removeRow(1);
      listed.removeRow(1);
      EXPECT_FALSE(own.inBuildOrder());
      EXPECT_EQ(rowTexts(own), rowTexts(listed));
      EXPECT_EQ(frequencyLines(own, 2), frequencyLines(listed, 2));
    }
  }
}

TEST(ClusterRows, EveryRowsSpanHoldsItsClusterAndEachClusterItsRowsTogether) {
  const QByteArray text("Alpha  beta\tgamma ALPHA Beta gamma alpha beta delta ");
  QByteArray prepared = text;
  prepareClusterBuffer(prepared, false, {}, {});
  const auto build = clusterBuffers({prepared}, 2, 4);
  ClusterRows rows;
  rows.setBuild(build, false);
  ASSERT_EQ(rows.size(), 8);
  QStringList clusters;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    const ClusterPlace p = rows.place(r, QStringLiteral("/data"));
    EXPECT_EQ(ClusterCount::wordsOf(QString::fromLatin1(prepared), p.position, p.position + p.length),
              rows.clusterText(r));
    clusters << rows.clusterText(r).toCaseFolded();
  }
  // By the folded cluster text, each cluster's rows in the order met.
  EXPECT_EQ(clusters, QStringList({"alpha beta", "alpha beta", "alpha beta", "beta delta", "beta gamma", "beta gamma",
                                   "gamma alpha", "gamma alpha"}));
  EXPECT_EQ(rows.rowText(0).section(QLatin1String(" || "), 1), QStringLiteral("0 [text1.txt]"));
  EXPECT_EQ(rows.clusterOf(0), rows.clusterOf(2));
  EXPECT_NE(rows.clusterOf(2), rows.clusterOf(3));
}

TEST(ClusterFrequencies, LoadedRowsMeetBuiltRowsByText) {
  const auto build = clusterBuffers({QByteArray("red fox ")}, 2, 3);
  ClusterRows rows;
  rows.setBuild(build, clusterRowOrder(*build));
  rows.appendLoaded({QStringLiteral("Red Fox              =>  <Red Fox>  || 9 [b.txt]"),
                     QStringLiteral("no arrow at all")});
  const QList<ClusterFrequencyRow> f = clusterFrequencies(rows, 0);
  ASSERT_EQ(f.size(), 2);
  EXPECT_EQ(f[0].count, 2);
  EXPECT_EQ(rows.clusterText(f[0].firstRow), QStringLiteral("red fox"));
  EXPECT_EQ(f[1].count, 1);
}

TEST(ClusterRowParser, FromTheRight) {
  struct Case {
    const char *name;
    QString row;
    QString cluster, file;
    qint64 position, length;
  };
  const QList<Case> cases = {
      {"plain", "the cat              =>  a <the cat> sat || 12 [letters\\a.txt]", "the cat", "letters\\a.txt", 12, 7},
      {"blanks inside the span", "a b   => x <a   b> y || 3 [t.txt]", "a b", "t.txt", 3, 5},
      {"HTML in the context", "b c   => <p> <b c> </p> || 7 [t.htm]", "b c", "t.htm", 7, 3},
      {"markers in the context before", "x    => a> b <c <x> d || 5 [t.txt]", "x", "t.txt", 5, 1},
      {"a file name with brackets", "w    =>  <w>  || 0 [dir [2]/a [b].txt]", "w", "dir [2]/a [b].txt", 0, 1},
      {"bars and brackets in the context", "w    => x || 9 [y] <w>  || 6 [a.txt]", "w", "a.txt", 6, 1},
      {"a file name beginning with digits", "w    =>  <w>  || 42 [2024 notes.txt]", "w", "2024 notes.txt", 42, 1},
      {"no file", "w    =>  <w>  || 42", "w", "", -1, -1},
      {"no position", "w    =>  <w>  [a.txt]", "w", "", -1, -1},
      {"no arrow", "just text", "just text", "", -1, -1},
      {"empty", "", "", "", -1, -1},
  };
  for (const Case &c : cases) {
    const ParsedClusterRow p = parseClusterRow(c.row);
    EXPECT_EQ(p.cluster, c.cluster) << c.name;
    EXPECT_EQ(p.fileName, c.file) << c.name;
    EXPECT_EQ(p.position, c.position) << c.name;
    if (c.length >= 0) {
      EXPECT_EQ(p.length, c.length) << c.name;
    }
  }
}

TEST(ClusterRows, BuiltRowsKeepTheirPlaceWhateverTheirText) {
  // A context holding "|| ", " <", "> " and "[" around the cluster.
  QByteArray text("a || 9 [x] <b> c d ");
  const auto build = clusterBuffers({text}, 1, 8);
  ClusterRows rows;
  rows.setBuild(build, clusterRowOrder(*build));
  for (qsizetype r = 0; r < rows.size(); ++r) {
    const ClusterPlace p = rows.place(r, QStringLiteral("/corpus"));
    EXPECT_EQ(text.mid(p.position, p.length), rows.clusterText(r).toLatin1()) << rows.rowText(r).toStdString();
    EXPECT_EQ(p.path, QStringLiteral("/corpus/text1.txt"));
    EXPECT_EQ(p.node, 1);
  }
}

TEST(ClusterListFile, WrittenAndReadBack) {
  const auto build = clusterBuffers({QByteArray("one two three ")}, 2, 4);
  ClusterRows rows;
  rows.setBuild(build, clusterRowOrder(*build));
  int written = 0;
  const QString limited = clusterListFileText(rows, {}, 3, &written);
  EXPECT_EQ(written, 2);
  EXPECT_TRUE(limited.startsWith(";\r\n; Cluster and context\r\n;\r\n"));
  EXPECT_TRUE(limited.endsWith(";\r\n; Cluster size limit:  3 or greater\r\n; No. of clusters: 2\r\n"));
  const QString plain = clusterListFileText(rows, {false, false}, 1);
  EXPECT_EQ(plain, QStringLiteral(";\r\n; Cluster and context\r\n;\r\n\r\n; No. of clusters: \r\n"));
  const QStringList back = readClusterListFile(limited.toLatin1(), QStringLiteral(";"));
  EXPECT_EQ(back, QStringList({rows.rowText(0), rows.rowText(1)}));
  // TABs removed, the indicator compared without regard to case.
  EXPECT_EQ(readClusterListFile("REM x\na\tb\n\n\t\t\r\n", QStringLiteral("rem")), QStringList{"ab"});
}

TEST(ClusterFrequencyText, FileAndClipboard) {
  const QList<ClusterFrequencyLine> lines = {{"the cat", 3}, {"a dog", 12345}};
  EXPECT_EQ(clusterFrequencyText(lines, {}, false),
            QStringLiteral("\r\n; Cluster and frequency\r\n\r\nthe cat\t0003\r\na dog\t12345\r\n\r\n; No. of clusters: 2\r\n"));
  EXPECT_TRUE(clusterFrequencyText(lines, {true, false}, true).startsWith("\r\nCluster and frequency\r\n\r\nthe cat\t0003\r\n\r\n"));
}

}  // namespace
}  // namespace vh::corpus
