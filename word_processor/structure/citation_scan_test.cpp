#include "word_processor/structure/citation_scan.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vh::scribe {
namespace {

QStringList bodyItems(const QString &text, int range = 2) {
  const CitationScanResult r = CollectItems(text, {ScanMode::Body, range, 0, text.size()});
  QStringList out;
  for (const ReferenceItem &i : r.items) {
    EXPECT_GE(i.start, 0);
    EXPECT_LE(i.start + i.length, text.size());
    out << i.text;
  }
  return out;
}

QStringList referenceItems(const QString &text, int range = 2) {
  const CitationScanResult r = CollectItems(text, {ScanMode::References, range, 0, text.size()});
  QStringList out;
  for (const ReferenceItem &i : r.items) out << i.text;
  return out;
}

struct BodyCase {
  const char *text;
  QStringList items;
  int range = 2;
};

TEST(CitationScan, BodyCitationsAreCutAndNormalised) {
  const BodyCase cases[] = {
      {"As shown (Alder 2003) here.", {"Alder 2003"}},
      {"Then in 2003 the river rose.", {}},
      {"As said (Alder 2003 and 2005) here.", {"Alder 2005"}},
      {"Alder 2003 and 2005 argue so.", {"Alder 2005"}},
      {"See (Alder and Birch, 2004a: 23) here.", {"Alder and Birch 2004a"}},
      {"See (Alder 2004, 2005) here.", {"Alder 2004", "Alder 2005"}},
      {"See (Alder 1998; Birch 1999) here.", {"Alder 1998", "Birch 1999"}},
      {"See (Alder 1998 and Birch 1999) here.", {"Birch 1999"}},
      {"See (Alder [1887] 1990) here.", {"Alder 1990"}},
      {"See (Alder 2003-2004) here.", {"Alder 2003-2004"}},
      {"See (Alder 2003/2004) here.", {"Alder 2003/2004"}},
      {"See (Alder 2004a) here.", {"Alder 2004a"}},
      {"See (Cedar 1998) here.", {}, 1},
      {"See (Cedar 1998) here.", {"Cedar 1998"}, 2},
      {"See (McAsh 1999) here.", {"McAsh 1999"}},
      {"See (Mac Ash 1999) here.", {"Mac Ash 1999"}},
      {"See (Van Elm 1999) here.", {"Van Elm 1999"}},
      {"See (De Linden 1916) here.", {"De Linden 1916"}},
      {"See (Alder & Birch 1999) here.", {"Alder & Birch 1999"}},
      {"See (J.Alder 1999) here.", {"JAlder 1999"}},
      {"See (J. Alder 1999) here.", {"Alder 1999"}},
      {"See (Alder 2003) and (Alder 2003) here.", {"Alder 2003"}},
      // A paragraph end of the program's texts is CR LF.
      {"Cedar\r\n(1998) here.", {"Cedar 1998"}},
      // The name of a citation is never sought inside an earlier one.
      {"Alder and Birch (2004) showed, and Smith (2001a) agreed.", {"Alder and Birch 2004", "Smith 2001a"}},
      {"Alder (2004) argued, and Smith (2001) agreed.", {"Alder 2004", "Smith 2001"}},
      {"Alder (2004) and Birch (2005) agree.", {"Alder 2004", "Birch 2005"}},
      {"See Hazel (ed.) (1999) here.", {"Hazel ed 1999"}},
  };
  for (const BodyCase &c : cases) {
    QStringList expected;
    for (const QString &s : c.items) expected << s;
    EXPECT_EQ(bodyItems(QString::fromUtf8(c.text), c.range), expected) << c.text;
  }
}

TEST(CitationScan, NamesBeginAtCapitalsOfEveryAlphabetAndAtTheirParticles) {
  const BodyCase cases[] = {
      {"As shown (Özil 2003) here.", {"Özil 2003"}},
      {"As shown (Müller 2003) here.", {"Müller 2003"}},
      {"Text (Петров 2003) here.", {"Петров 2003"}},
      {"As (Ünal and Özdemir 2003) here.", {"Ünal and Özdemir 2003"}},
      {"As (Çelik 2001) here.", {"Çelik 2001"}},
      {"See (Ärger 2003) and (Öl 2004).", {"Ärger 2003", "Öl 2004"}},
      {"As (É. Zola 2001) here.", {"Zola 2001"}},
      {"As (Alder and Ørsted 2001) here.", {"Alder and Ørsted 2001"}},
      {"As shown (van Elm 1999) here.", {"van Elm 1999"}},
      {"As shown (de Linden 1916) here.", {"de Linden 1916"}},
      {"As shown (van der Berg 1999) here.", {"van der Berg 1999"}},
      {"As (Alder 2003) and (van Elm 1999).", {"Alder 2003", "van Elm 1999"}},
      {"As (Alder and van Elm 1999) here.", {"Alder and van Elm 1999"}},
      {"As (Alder 1998 and van Elm 1999) here.", {"van Elm 1999"}},
      {"Alder (2004) argued, and van Elm (2001) agreed.", {"Alder 2004", "van Elm 2001"}},
      {"So said van Elm (1999) too.", {"van Elm 1999"}},
      // Capitals of the Latin alphabet as before.
      {"See (Van Elm 1999) here.", {"Van Elm 1999"}},
      {"See (De Linden 1916) here.", {"De Linden 1916"}},
  };
  for (const BodyCase &c : cases) {
    QStringList expected;
    for (const QString &s : c.items) expected << s;
    EXPECT_EQ(bodyItems(QString::fromUtf8(c.text), c.range), expected) << c.text;
  }
  // An entry of the reference section is its line, whatever its alphabet.
  EXPECT_EQ(referenceItems(QString::fromUtf8("Özil, A. 2003. Title\r\nПетров, И. 2001. Книга\r\nvan Elm, J. 1999. X\r\n")),
            (QStringList{QString::fromUtf8("Özil A 2003"), QString::fromUtf8("Петров И 2001"), QStringLiteral("van Elm J 1999")}));
}

TEST(CitationScan, ForthcomingWorksAreItemsOfTheirOwn) {
  EXPECT_EQ(bodyItems(QStringLiteral("As (Alder forthc) shows.")), QStringList{QStringLiteral("Alder forthc")});
}

TEST(CitationScan, ForthcomingMarksAreFoundInAnyCaseAlsoWhenTheyReachPastTheSelection) {
  const struct {
    const char *text;
    const char *item;
  } cases[] = {
      {"As (Alder Forthc) shows.", "Alder Forthc"},
      {"As (Alder FORTHC) shows.", "Alder FORTHC"},
      {"As (Alder fC) shows.", "Alder fC"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(bodyItems(QString::fromUtf8(c.text)), QStringList{QString::fromUtf8(c.item)}) << c.text;
  }
  // A mark that begins inside the selection counts whole.
  const QString text = QStringLiteral("As (Alder forthc) shows.");
  const CitationScanResult r = CollectItems(text, {ScanMode::Body, 2, 0, text.indexOf(QLatin1String("forthc")) + 3});
  ASSERT_EQ(r.items.size(), 1);
  EXPECT_EQ(r.items[0].text, QStringLiteral("Alder forthc"));
  // A selection that starts later finds only what lies after its start.
  const QString two = QStringLiteral("As (Alder forthc) and (Birch FC) show.");
  const qsizetype from = two.indexOf(QLatin1String("and"));
  const CitationScanResult later = CollectItems(two, {ScanMode::Body, 2, from, two.size() - from});
  ASSERT_EQ(later.items.size(), 1);
  EXPECT_EQ(later.items[0].text, QStringLiteral("Birch FC"));
}

TEST(CitationScan, AnEmptySelectionFindsNothingAndTheStretchStaysInsideIt) {
  const QString text = QStringLiteral("See (Alder 2003) and (Birch 2004) here.");
  EXPECT_TRUE(CollectItems(text, {ScanMode::Body, 2, 0, 0}).items.isEmpty());
  // Only what lies in the selection counts.
  const CitationScanResult r = CollectItems(text, {ScanMode::Body, 2, 0, 18});
  ASSERT_EQ(r.items.size(), 1);
  EXPECT_EQ(r.items[0].text, QStringLiteral("Alder 2003"));
}

TEST(CitationScan, ConfirmationRejectsAndCancelKeepsWhatWasTaken) {
  const QString text = QStringLiteral("See (Alder 2003), (Birch 2004) and (Cedar 2005) here.");
  int asked = 0;
  CitationScanHooks hooks;
  hooks.confirm = [&](qint64, qint64) {
    ++asked;
    return asked == 1 ? FindAnswer::Accept : asked == 2 ? FindAnswer::Reject : FindAnswer::Cancel;
  };
  const CitationScanResult r = CollectItems(text, {ScanMode::Body, 2, 0, text.size()}, hooks);
  EXPECT_TRUE(r.cancelled);
  ASSERT_EQ(r.items.size(), 1);
  EXPECT_EQ(asked, 3);
}

TEST(CitationScan, ReferenceEntriesGiveOneRowForTheFirstYearOfTheirLine) {
  EXPECT_EQ(referenceItems(QStringLiteral("Alder, J. and M. Birch. 2004. Title\r\n")),
            QStringList{QStringLiteral("Alder J and M Birch 2004")});
  EXPECT_EQ(referenceItems(QStringLiteral("Alder 1998. Reprint 2004.\r\n"), 2), QStringList{QStringLiteral("Alder 1998")});
  EXPECT_TRUE(referenceItems(QStringLiteral("Alder 1998. Reprint 2004.\r\n"), 1).isEmpty());
  EXPECT_EQ(referenceItems(QStringLiteral("x\r\nAlder 2001. One.\r\nBirch 1999. Two.\r\n")),
            (QStringList{QStringLiteral("Alder 2001"), QStringLiteral("Birch 1999")}));
}

TEST(CitationScan, NormalisingAStretch) {
  EXPECT_EQ(NormaliseItemText(QStringLiteral("Alder and Birch, 2004a")), QStringLiteral("Alder and Birch 2004a"));
  EXPECT_EQ(NormaliseItemText(QStringLiteral("Cedar (1998")), QStringLiteral("Cedar 1998"));
  EXPECT_EQ(NormaliseItemText(QStringLiteral("Alder 2004, 2005")), QStringLiteral("Alder 2005"));
  EXPECT_EQ(StripPunctuation(QStringLiteral("  Alder, (ed.)  ")), QStringLiteral("Alder ed"));
  EXPECT_TRUE(IsAllDigits(u""));
  EXPECT_EQ(FourDigitRunEnd(u"ab 12 3456x"), 10);
  EXPECT_EQ(FourDigitRunEnd(u"12 345"), 0);
}

// The comparison as the rules read, one pair at a time.
ComparisonResult comparedPairByPair(const QList<ReferenceItem> &cited, const QList<ReferenceItem> &entries) {
  ComparisonResult r;
  for (const ReferenceItem &c : cited)
    if (std::none_of(entries.begin(), entries.end(), [&](const ReferenceItem &e) { return IsCoveredBy(c.text, e.text); }))
      r.missing << c;
  QList<int> rows;
  for (int i = 0; i < entries.size(); ++i)
    if (std::none_of(cited.begin(), cited.end(), [&](const ReferenceItem &c) { return IsCoveredBy(entries[i].text, c.text); })) {
      r.superfluous << entries[i];
      rows << i;
    }
  r.colouredEntries = rows;
  for (const ReferenceItem &c : cited)
    for (int x = 0; x < r.superfluous.size(); ++x)
      if (IsCoveredBy(c.text, r.superfluous[x].text)) {
        r.rescuedEntries << rows[x];
        r.superfluous.removeAt(x);
        rows.removeAt(x);
        break;
      }
  return r;
}

TEST(CitationScan, TheComparisonGivesWhatComparingEachPairGives) {
  // Lists of a few names and years, with empty items, doubled words, words
  // that reach across two items when joined, and items of one another.
  const char *const pool[] = {"Alder", "Alder,", "Birch", "2003", "2003.", "ed", "and", "et", "al.", "Al",
                              "der", "", "\n", "Alder's", "Birch\nAlder", "19", "1999"};
  const int poolSize = int(std::size(pool));
  unsigned seed = 7;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % unsigned(n));
  };
  auto list = [&](int count) {
    QList<ReferenceItem> items;
    for (int i = 0; i < count; ++i) {
      QStringList words;
      for (int w = next(4); w >= 0; --w) words << QString::fromUtf8(pool[next(poolSize)]);
      items << ReferenceItem{words.join(QLatin1Char(' ')), i, 1};
    }
    return items;
  };
  auto texts = [](const QList<ReferenceItem> &items) {
    QStringList out;
    for (const ReferenceItem &i : items) out << i.text;
    return out;
  };
  int withMissing = 0, withSuperfluous = 0, withRescued = 0;
  for (int round = 0; round < 300; ++round) {
    const QList<ReferenceItem> cited = list(next(8)), entries = list(next(8));
    const ComparisonResult fast = CompareReferenceLists(cited, entries), plain = comparedPairByPair(cited, entries);
    withMissing += !plain.missing.isEmpty();
    withSuperfluous += !plain.superfluous.isEmpty();
    withRescued += !plain.rescuedEntries.isEmpty();
    EXPECT_EQ(texts(fast.missing), texts(plain.missing)) << round;
    EXPECT_EQ(texts(fast.superfluous), texts(plain.superfluous)) << round;
    EXPECT_EQ(fast.colouredEntries, plain.colouredEntries) << round;
    EXPECT_EQ(fast.rescuedEntries, plain.rescuedEntries) << round;
  }
  // The lists were of every kind.
  EXPECT_GT(withMissing, 20);
  EXPECT_GT(withSuperfluous, 20);
  EXPECT_GT(withRescued, 20);
}

TEST(CitationScan, ComparisonFindsMissingAndSuperfluousItems) {
  auto item = [](const char *t) { return ReferenceItem{QString::fromUtf8(t), 0, 1}; };
  {
    // Step 4 marks the entry, step 5 takes it back.
    const ComparisonResult r =
        CompareReferenceLists({item("Alder and Birch 2004")}, {item("Alder J and M Birch 2004")});
    EXPECT_TRUE(r.missing.isEmpty());
    EXPECT_TRUE(r.superfluous.isEmpty());
    EXPECT_EQ(r.colouredEntries, QList<int>{0});
    EXPECT_EQ(r.rescuedEntries, QList<int>{0});
  }
  EXPECT_TRUE(IsCoveredBy(QStringLiteral("Grün's 2001"), QStringLiteral("Grün P 2001")));
  EXPECT_TRUE(IsCoveredBy(QStringLiteral("Alder et al. 2004"), QStringLiteral("Alder J 2004")));
  EXPECT_TRUE(IsCoveredBy(QStringLiteral("Alder et al 2004"), QStringLiteral("Alder J 2004")));
  EXPECT_TRUE(IsCoveredBy(QStringLiteral("Alder & Birch 2004"), QStringLiteral("Alder Birch 2004")));
  EXPECT_FALSE(IsCoveredBy(QStringLiteral("alder 2004"), QStringLiteral("Alder 2004")));
  EXPECT_TRUE(IsCoveredBy(QStringLiteral("Alder 2004"), QStringLiteral("Alderson 2004a")));
  const ComparisonResult r = CompareReferenceLists({item("Cedar 1999")}, {item("Alder 2004")});
  ASSERT_EQ(r.missing.size(), 1);
  ASSERT_EQ(r.superfluous.size(), 1);
  EXPECT_EQ(r.superfluous[0].text, QStringLiteral("Alder 2004"));
}

TEST(CitationScan, DividingStringLineEndsMatchParagraphEnds) {
  const QString text = QStringLiteral("Body.\r\nReferences\r\nBooks\r\nAlder 2004");
  EXPECT_EQ(FindDividingString(text, QStringLiteral("References\\nBooks")), 7);
  EXPECT_EQ(FindDividingString(text, QStringLiteral("Nothing")), -1);
  // A leading line end is the paragraph end's last character, as a lone
  // line feed is: the character before it, which the body keeps, is the
  // CR, so the body's last character is scanned too.
  EXPECT_EQ(FindDividingString(text, QStringLiteral("\\nReferences")), 6);
  EXPECT_EQ(FindDividingString(QStringLiteral("Body.\nReferences"), QStringLiteral("\\nReferences")), 5);
  EXPECT_EQ(FindDividingString(QStringLiteral("Body.\rReferences"), QStringLiteral("\\nReferences")), 5);
  const QString fc = QStringLiteral("As said (Alder fc\r\nReferences\r\nAlder, J. fc. Rivers.\r\n");
  const qsizetype at = FindDividingString(fc, QStringLiteral("\\nReferences"));
  EXPECT_EQ(CollectItems(fc, {ScanMode::Body, 2, 0, at - 1}).items.size(), 1);
  EXPECT_EQ(FindDividingString(text, QString()), -1);
}

}  // namespace
}  // namespace vh::scribe
