#include "word_processor/core/text_cleanup.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <functional>
#include <gtest/gtest.h>

#include <QCollator>
#include <QLocale>

namespace vh::scribe::cleanup {
namespace {

const QChar P = kParagraphEnd;

QString para(std::initializer_list<const char *> lines) {
  QStringList l;
  for (const char *s : lines) l.append(QString::fromUtf8(s));
  return l.join(P);
}

TEST(TextCleanup, EmptyLinesAreThinnedPassByPass) {
  const QString three = QStringLiteral("a") + P + P + P + QStringLiteral("b");
  const QString once = applyEdits(three, emptyLinePass(three, 0, three.size()));
  EXPECT_EQ(once, QStringLiteral("a") + P + P + QStringLiteral("b"));
  const QString twice = applyEdits(once, emptyLinePass(once, 0, once.size()));
  EXPECT_EQ(twice, QStringLiteral("a") + P + QStringLiteral("b"));
}

// The pass read one character at a time, as it is defined.
QList<Edit> emptyLinesOneByOne(const QString &text, qsizetype from, qsizetype to) {
  QList<Edit> edits;
  for (qsizetype i = from; i + 1 < to;) {
    if (text[i] == P && text[i + 1] == P) {
      edits.append({i, 1, QString()});
      i += 2;
    } else {
      ++i;
    }
  }
  return edits;
}

// Ranges that begin and end inside a run of paragraph ends, on one, right
// after one, at the text's ends; runs of every length up to five.
TEST(TextCleanup, EmptyLinePassFindsWhatACharacterByCharacterReadingDoes) {
  const QString text = QStringLiteral("\u2029a\u2029\u2029b\u2029\u2029\u2029c d\u2029\u2029\u2029\u2029e\u2029f"
                                      "\u2029\u2029\u2029\u2029\u2029\u2029\u2029");
  for (qsizetype from = 0; from <= text.size(); ++from)
    for (qsizetype to = from; to <= text.size(); ++to)
      EXPECT_EQ(emptyLinePass(text, from, to), emptyLinesOneByOne(text, from, to)) << from << " " << to;
}

TEST(TextCleanup, CommentedLinesInARowAllGoAndTheRangeEndMoves) {
  const QString text = para({"keep", ";one", ";two", "last"});
  const MarkerResult r = commentedLines(text, 0, text.size(), QStringLiteral(";"));
  EXPECT_EQ(applyEdits(text, r.edits), para({"keep", "last"}));
  // An empty marker removes nothing.
  EXPECT_TRUE(commentedLines(text, 0, text.size(), QString()).edits.isEmpty());
  // A No keeps the line and the search goes on after its marker.
  int asked = 0;
  const MarkerResult kept = commentedLines(text, 0, text.size(), QStringLiteral(";"), [&asked](qsizetype, qsizetype) {
    return ++asked == 1 ? Answer::No : Answer::Yes;
  });
  EXPECT_EQ(applyEdits(text, kept.edits), para({"keep", ";one", "last"}));
  const MarkerResult stopped = commentedLines(text, 0, text.size(), QStringLiteral(";"), [](qsizetype, qsizetype) { return Answer::Cancel; });
  EXPECT_TRUE(stopped.cancelled);
  EXPECT_TRUE(stopped.edits.isEmpty());
}

// A marker inside a line takes the rest of that line but not its end: the
// text before it stays a line, and the next line is not joined to it.
TEST(TextCleanup, ACommentInsideALineLeavesTheLinesEnd) {
  const QString text = para({"keep; note", "next", ";whole", "last;"});
  const MarkerResult r = commentedLines(text, 0, text.size(), QStringLiteral(";"));
  EXPECT_EQ(applyEdits(text, r.edits), para({"keep", "next", "last"}));
}

TEST(TextCleanup, TocMarkersByLevelRange) {
  const QString text = QStringLiteral("\u00A73 Three ") + P + QStringLiteral("\u00A7b Bee");
  const QString marker = QStringLiteral("\u00A7");
  EXPECT_EQ(applyEdits(text, tocMarkers(text, 0, text.size(), marker, 2).edits), QStringLiteral(" Three ") + P + QStringLiteral("\u00A7b Bee"));
  EXPECT_EQ(applyEdits(text, tocMarkers(text, 0, text.size(), marker, 0).edits), QStringLiteral(" Three ") + P + QStringLiteral(" Bee"));
}

// The level is the one character after the marker: a heading that begins
// with a number does not raise it.
TEST(TextCleanup, TheTocLevelIsTheOneCharacterAfterTheMarker) {
  const QString marker = QStringLiteral("\u00A7");
  struct Case {
    const char *text;
    int rangeEntry;
    const char *left;
  };
  const Case cases[] = {
      {"\u00A711999 Report", 1, "\u00A711999 Report"},  // level 1, kept at "2 and more"
      {"\u00A711999 Report", 0, "1999 Report"},           // all markers: with its level
      {"\u00A721999 Report", 1, "1999 Report"},           // level 2 goes with its digit only
      {"\u00A731", 3, "\u00A731"},                       // level 3 kept at "4 and more"
      {"\u00A75", 4, ""},
  };
  for (const Case &c : cases) {
    const QString text = QString::fromUtf8(c.text);
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(applyEdits(text, tocMarkers(text, 0, text.size(), marker, c.rangeEntry).edits), QString::fromUtf8(c.left));
  }
}

TEST(TextCleanup, SortedLinesDropBlanksAndKeepEquals) {
  const QString s = sortLines(QStringLiteral("b") + P + QStringLiteral("  ") + P + QStringLiteral("a") + P + QStringLiteral("C") +
                                  kSoftBreak + QStringLiteral("a"),
                              true, true);
  EXPECT_EQ(s, para({"C", "a", "a", "b"}));
  EXPECT_EQ(sortLines(para({"b", "A", "c"}), false, false), para({"c", "b", "A"}));
}

// A list long enough to be sorted in two halves and merged, with lines
// that share their first four units, lines that are a prefix of others,
// letters that differ only in case and characters beyond the BMP: with
// case, the order is QString::compare's; without, the language's collation
// ignoring case; lines that compare equal ("a" and "A" without case) keep
// the order they had.
TEST(TextCleanup, ALongListSortsAsQStringCompareOrTheCollationHasItAndKeepsEqualLinesInOrder) {
  const QLocale before = QLocale();
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QCollator collation{QLocale(QLocale::German, QLocale::Germany)};
  collation.setCaseSensitivity(Qt::CaseInsensitive);
  static const char *stems[] = {"line", "line 1", "line 10", "Line 1", "lin", "l", "LINE", "line\u00e9", "\u00e9t\u00e9",
                                "\U0001F600 smile", "\U0001F600", "a", "A", "ab", "Ab", "zebra", "Zebra"};
  QStringList lines;
  for (int i = 0; i < 30'000; ++i) {
    const QString stem = QString::fromUtf8(stems[(i * 7) % std::size(stems)]);
    lines.append(i % 3 == 0 ? stem : stem + QString::number((i * 7919) % 997));
  }
  const QString selection = lines.join(P);
  for (const bool caseSensitive : {true, false}) {
    for (const bool ascending : {true, false}) {
      QStringList expected = lines;
      const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
      std::stable_sort(expected.begin(), expected.end(), [&](const QString &a, const QString &b) {
        const int c = caseSensitive ? QString::compare(a, b, cs) : collation.compare(a, b);
        return ascending ? c < 0 : c > 0;
      });
      EXPECT_EQ(sortedLineList(selection, caseSensitive, ascending), expected) << caseSensitive << ascending;
      EXPECT_EQ(sortLines(selection, caseSensitive, ascending), expected.join(P)) << caseSensitive << ascending;
    }
  }
  QLocale::setDefault(before);
}

TEST(TextCleanup, LineEndsStopAtAParagraphEnd) {
  const QString text = QStringLiteral("one") + P + QStringLiteral("two") + P + P + QStringLiteral("three and more text");
  const QList<Edit> edits = lineEndsToEnd(text, 0, true, false);
  EXPECT_EQ(applyEdits(text, edits), QStringLiteral("onetwo") + P + P + QStringLiteral("three and more text"));
  EXPECT_EQ(paragraphStartBefore(text, text.size() - 2), text.indexOf(QStringLiteral("three")));
}

TEST(TextCleanup, TableCellsAreNeverJoined) {
  QTextDocument doc;
  QTextCursor c(&doc);
  c.insertText(QStringLiteral("before"));
  c.insertBlock();
  QTextTable *table = c.insertTable(2, 2);
  table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("x"));
  const QString text = workingText(doc);
  const QString before = doc.toRawText();
  // New lines to spaces over the whole text: only the first paragraph's end
  // may go.
  const int made = applyToDocument(doc, replaceEvery(text, kParagraphEnd, QLatin1Char(' ')));
  EXPECT_LE(made, 1);
  EXPECT_EQ(doc.rootFrame()->childFrames().size(), 1);
  EXPECT_NE(doc.toRawText(), before);
}

// A commented line right before a table ends where the table begins: the
// line goes, the table stays.
TEST(TextCleanup, ACommentedLineBeforeATableEndsWhereTheTableBegins) {
  QTextDocument doc;
  QTextCursor c(&doc);
  c.insertText(QStringLiteral(";gone"));
  QTextTable *table = c.insertTable(1, 2);
  table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("two"));
  const QString text = workingText(doc);
  const MarkerResult r = commentedLines(text, 0, text.size(), QStringLiteral(";"));
  ASSERT_EQ(r.edits.size(), 1);
  EXPECT_EQ(applyToDocument(doc, r.edits), 1);
  EXPECT_FALSE(doc.toPlainText().contains(QStringLiteral("gone")));
  EXPECT_EQ(doc.rootFrame()->childFrames().size(), 1);
  EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("two")));
}

// A formatted document: bold and italic runs, a hyperlink, a picture, a
// soft line break and a table.
void fillFormatted(QTextDocument &doc) {
  QTextCursor c(&doc);
  QTextCharFormat bold, italic, link;
  bold.setFontWeight(QFont::Bold);
  italic.setFontItalic(true);
  link.setAnchor(true);
  link.setAnchorHref(QStringLiteral("https://example.org/"));
  c.insertText(QStringLiteral("a plain start, "));
  c.insertText(QStringLiteral("a bold stretch a"), bold);
  c.insertText(QStringLiteral(" and plain again\u2028after a break a"), QTextCharFormat());
  c.insertBlock();
  c.insertText(QStringLiteral("italic a a a"), italic);
  c.insertText(QStringLiteral(" a link a "), link);
  QTextImageFormat picture;
  picture.setName(QStringLiteral("picture.png"));
  c.insertImage(picture);
  c.insertImage(picture);
  c.insertText(QStringLiteral(" a last a"), QTextCharFormat());
  c.insertBlock();
  QTextTable *table = c.insertTable(1, 2);
  table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("cell a a"));
  table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("a cell"));
  c.movePosition(QTextCursor::End);
  c.insertText(QStringLiteral("after the table a a"));
}

// Each character with its format, and each paragraph's format.
QList<std::pair<QString, QTextFormat>> characters(const QTextDocument &doc) {
  QList<std::pair<QString, QTextFormat>> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    out.append({QStringLiteral("<p>"), b.blockFormat()});
    for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
      for (QChar ch : it.fragment().text()) out.append({QString(ch), it.fragment().charFormat()});
  }
  return out;
}

// Edits of all kinds go in together where they can: the document ends as
// it would with the edits made one at a time, every character keeping its
// format, the table whole, and the change undone in one step.
TEST(TextCleanup, EditsMadeTogetherLeaveTheDocumentAsOneAtATimeDoes) {
  const QChar picture = QChar::ObjectReplacementCharacter;
  struct Case {
    const char *name;
    std::function<QList<Edit>(const QString &)> edits;
  } cases[] = {
      {"every a longer", [](const QString &t) {
         QList<Edit> e;
         for (qsizetype i = t.indexOf(u'a'); i >= 0; i = t.indexOf(u'a', i + 1)) e.append({i, 1, QStringLiteral("AA")});
         return e;
       }},
      {"spaces out, paragraph ends to spaces",
       [](const QString &t) {
         QList<Edit> e;
         for (qsizetype i = 0; i < t.size(); ++i)
           if (t[i] == u' ' || t[i] == P) e.append({i, 1, t[i] == P ? QStringLiteral(" ") : QString()});
         return e;
       }},
      {"two characters at a time, pictures and new paragraphs",
       [picture](const QString &t) {
         QList<Edit> e;
         for (qsizetype i = 0; i + 1 < t.size(); i += 3)
           e.append({i, 2, t[i] == picture ? QStringLiteral("[pic]") : i % 4 == 1 ? QString(P) : QStringLiteral("-")});
         return e;
       }},
  };
  for (const Case &c : cases) {
    QTextDocument together, alone, withText;
    fillFormatted(together);
    fillFormatted(alone);
    fillFormatted(withText);
    const QString text = workingText(together);
    const QList<Edit> edits = c.edits(text);
    ASSERT_FALSE(edits.isEmpty());
    const auto before = characters(together);
    QTextCursor undo(&together);
    undo.beginEditBlock();
    const int made = applyToDocument(together, edits);
    undo.endEditBlock();
    int madeAlone = 0;
    for (qsizetype k = edits.size() - 1; k >= 0; --k) madeAlone += applyToDocument(alone, {edits[k]});
    // Given the text the edits were found in, the same edits go together.
    EXPECT_EQ(applyToDocument(withText, edits, text), made) << c.name;
    EXPECT_TRUE(characters(withText) == characters(alone)) << c.name;
    EXPECT_EQ(made, madeAlone) << c.name;
    EXPECT_EQ(together.toRawText(), alone.toRawText()) << c.name;
    EXPECT_TRUE(characters(together) == characters(alone)) << c.name;
    EXPECT_EQ(together.rootFrame()->childFrames().size(), 1) << c.name;
    together.undo();
    EXPECT_TRUE(characters(together) == before) << c.name;
  }
}

// Pass after pass the carried text stays the document's working text:
// where edits leave the text the same length, make it shorter or longer,
// put in paragraph ends, or are skipped at a table's cells; and the
// passes in one edit block undo in one step.
TEST(TextCleanup, TheCarriedTextFollowsEveryPass) {
  const std::function<QList<Edit>(const QString &)> passes[] = {
      [](const QString &t) { return replaceEvery(t, u'a', QLatin1Char('b')); },
      [](const QString &t) {
        QList<Edit> e;
        for (qsizetype i = t.indexOf(u' '); i >= 0; i = t.indexOf(u' ', i + 1)) e.append({i, 1, QString()});
        return e;
      },
      [](const QString &t) { return replaceEvery(t, u'b', QLatin1Char('c')); },
      [](const QString &t) {
        QList<Edit> e;
        for (qsizetype i = t.indexOf(u'c'); i >= 0; i = t.indexOf(u'c', i + 1)) e.append({i, 1, QStringLiteral("dd")});
        return e;
      },
      [](const QString &t) { return replaceEvery(t.left(t.size() - 1), kParagraphEnd, QLatin1Char(' ')); },
      [](const QString &t) { return replaceEvery(t, kSoftBreak, kParagraphEnd); },
      [](const QString &t) { return emptyLinePass(t, 0, t.size()); },
      [](const QString &t) { return commentedLines(t, 0, t.size(), QStringLiteral("dd")).edits; },
  };
  for (const bool formatted : {true, false}) {
    SCOPED_TRACE(formatted ? "formatted, with a table" : "plain");
    QTextDocument doc;
    if (formatted) fillFormatted(doc);
    else QTextCursor(&doc).insertText(QStringLiteral("a line a\u2029\u2029\u2029a b\u2028c a\u2029last a"));
    doc.clearUndoRedoStacks();
    const auto before = characters(doc);
    WorkingText working(doc);
    QTextCursor undo(&doc);
    undo.beginEditBlock();
    int step = 0;
    for (const auto &pass : passes) {
      working.apply(pass(working.text()));
      EXPECT_EQ(working.text(), workingText(doc)) << "after pass " << step;
      ++step;
    }
    undo.endEditBlock();
    EXPECT_FALSE(characters(doc) == before);
    doc.undo();
    EXPECT_TRUE(characters(doc) == before);
    EXPECT_FALSE(doc.isUndoAvailable());
  }
}

// Paragraphs of several formats each (alignment, indents, margins) with
// bold and italic runs, commented lines among empty ones, and no table:
// where removals of several passes meet, which paragraph's format
// survives shows whether they went as the passes one by one would.
void fillParagraphs(QTextDocument &doc, bool formatted) {
  static const char *lines[] = {"keep a\u00A0b", ";one", "", "", ";two", "", "x mid x", "", "", "",
                                ";three", ";four", "", "tail\u00A0end", "", ";last", ""};
  QTextCursor c(&doc);
  int n = 0;
  for (const char *line : lines) {
    if (n > 0) {
      QTextBlockFormat block;
      if (formatted) {
        block.setAlignment(n % 3 == 0 ? Qt::AlignRight : n % 3 == 1 ? Qt::AlignCenter : Qt::AlignLeft);
        block.setLeftMargin(n * 3);
        block.setTopMargin(n);
      }
      c.insertBlock(block);
    }
    QTextCharFormat chars;
    if (formatted && n % 2 == 1) chars.setFontWeight(QFont::Bold);
    if (formatted && n % 4 == 2) chars.setFontItalic(true);
    c.insertText(QString::fromUtf8(line), chars);
    ++n;
  }
  doc.clearUndoRedoStacks();
}

// Removals held back over passes and made together where they meet leave
// the document as the passes made one by one do: the same characters and
// formats, each paragraph's format, the same counts, the carried text the
// document's after each pass and one undo step giving everything back;
// also where a pass that is no removal comes between, and in a document
// with a table, where nothing is held back.
TEST(TextCleanup, RemovalsGatheredOverPassesLeaveTheDocumentAsPassesOneByOne) {
  const std::function<QList<Edit>(const QString &)> passes[] = {
      [](const QString &t) { return commentedLines(t, 0, t.size(), QStringLiteral(";")).edits; },
      [](const QString &t) { return emptyLinePass(t, 0, t.size()); },
      [](const QString &t) { return replaceEvery(t, kNonBreakingSpace, QLatin1Char(' ')); },
      [](const QString &t) { return emptyLinePass(t, 0, t.size()); },
      [](const QString &t) { return markerOccurrences(t, 0, t.size(), QStringLiteral("x")).edits; },
      [](const QString &t) { return emptyLinePass(t, 0, t.size()); },
  };
  enum Fill { Plain, Formatted, WithTable };
  for (const Fill fill : {Plain, Formatted, WithTable}) {
    SCOPED_TRACE(fill == Plain ? "plain" : fill == Formatted ? "formatted" : "with a table");
    QTextDocument gathered, oneByOne;
    for (QTextDocument *doc : {&gathered, &oneByOne}) {
      if (fill == WithTable) {
        fillFormatted(*doc);
        QTextCursor(doc).insertText(QStringLiteral(";gone\u2029\u2029\u2029x"));
        doc->clearUndoRedoStacks();
      } else {
        fillParagraphs(*doc, fill == Formatted);
      }
    }
    const auto before = characters(gathered);
    WorkingText held(gathered), made(oneByOne);
    QTextCursor undo(&gathered), undoToo(&oneByOne);
    undo.beginEditBlock();
    undoToo.beginEditBlock();
    int step = 0;
    for (const auto &pass : passes) {
      const QList<Edit> edits = pass(held.text());
      const bool removals = std::all_of(edits.begin(), edits.end(), [](const Edit &e) { return e.replacement.isEmpty(); });
      EXPECT_EQ(removals ? held.gather(edits) : held.apply(edits), made.apply(pass(made.text()))) << "pass " << step;
      EXPECT_EQ(held.text(), made.text()) << "pass " << step;
      ++step;
    }
    held.flush();
    EXPECT_EQ(held.text(), workingText(gathered));
    undo.endEditBlock();
    undoToo.endEditBlock();
    EXPECT_EQ(gathered.toRawText(), oneByOne.toRawText());
    EXPECT_TRUE(characters(gathered) == characters(oneByOne));
    EXPECT_FALSE(characters(gathered) == before);
    gathered.undo();
    EXPECT_TRUE(characters(gathered) == before);
    EXPECT_FALSE(gathered.isUndoAvailable());
  }
}

// Counts the critical messages Qt is given while it lives.
class Criticals {
 public:
  Criticals() : previous_(qInstallMessageHandler(&Criticals::handle)) { count_ = 0; }
  ~Criticals() { qInstallMessageHandler(previous_); }
  int count() const { return count_; }

 private:
  static void handle(QtMsgType type, const QMessageLogContext &, const QString &) {
    if (type == QtCriticalMsg) ++count_;
  }
  static inline int count_ = 0;
  QtMessageHandler previous_;
};

// Held-back removals are made before a later apply() and by flush(), so
// none is lost or made out of turn; after a flush the document may be
// changed outside, announced by forget(), and the next pass reads it.
// Working text that goes with removals held is the caller's fault: it is
// reported (and stops a debug build), the removals still made.
TEST(TextCleanup, HeldBackRemovalsAreMadeBeforeAnythingElse) {
  const QString start = QStringLiteral("a;x\u2029\u2029\u2029b a");
  for (int ending = 0; ending < 3; ++ending) {
    QTextDocument doc;
    QTextCursor(&doc).insertText(start);
    const auto held = [&](WorkingText &working) {
      EXPECT_EQ(working.gather(emptyLinePass(working.text(), 0, working.text().size())), 1);
      EXPECT_EQ(doc.toRawText(), start);
    };
    if (ending == 0) {
      WorkingText working(doc);
      held(working);
      // The removal goes first, then every "a" becomes "c".
      working.apply(replaceEvery(working.text(), u'a', u'c'));
      EXPECT_EQ(doc.toRawText(), QStringLiteral("c;x\u2029\u2029b c"));
    } else if (ending == 1) {
      Criticals criticals;
      WorkingText working(doc);
      held(working);
      working.flush();
      EXPECT_EQ(doc.toRawText(), QStringLiteral("a;x\u2029\u2029b a"));
      QTextCursor(&doc).insertText(QStringLiteral("XY"));
      working.forget();
      working.apply(replaceEvery(working.text(), u'a', u'c'));
      EXPECT_EQ(doc.toRawText(), QStringLiteral("XYc;x\u2029\u2029b c"));
      EXPECT_EQ(working.text(), workingText(doc));
      EXPECT_EQ(criticals.count(), 0);
    } else {
      const auto goesHolding = [&] {
        WorkingText working(doc);
        held(working);
      };
#ifdef QT_NO_DEBUG
      Criticals criticals;
      goesHolding();
      EXPECT_EQ(doc.toRawText(), QStringLiteral("a;x\u2029\u2029b a"));
      EXPECT_EQ(criticals.count(), 1);
#else
      EXPECT_DEATH(goesHolding(), "flush");
#endif
    }
  }
}

// forget() announces a change already made: removals still held stand
// at positions of the document before it, so they are dropped (and the
// fault reported, a debug build stopped), never made where other
// characters now stand.
TEST(TextCleanup, RemovalsHeldWhenTheDocumentChangedOutsideAreNeverMadeAtStalePositions) {
  const QString start = QStringLiteral("ab\u2029\u2029\u2029cd");
  const auto changedOutside = [&](QTextDocument &doc) {
    QTextCursor(&doc).insertText(start);
    WorkingText working(doc);
    EXPECT_EQ(working.gather(emptyLinePass(working.text(), 0, working.text().size())), 1);
    QTextCursor(&doc).insertText(QStringLiteral("XY"));
    working.forget();
    EXPECT_EQ(working.text(), workingText(doc));
  };
  QTextDocument doc;
#ifdef QT_NO_DEBUG
  Criticals criticals;
  changedOutside(doc);
  EXPECT_EQ(doc.toRawText(), QStringLiteral("XYab\u2029\u2029\u2029cd"));
  EXPECT_EQ(criticals.count(), 1);
#else
  EXPECT_DEATH(changedOutside(doc), "flush");
#endif
}

int charFormatCount(const QTextDocument &doc) {
  int n = 0;
  for (const QTextFormat &f : doc.allFormats()) n += f.isCharFormat();
  return n;
}

// Replacements keep the format a look-up gives, replacements of one
// character, of several and insertions alike, in texts of one format
// (where none is looked up) and in texts whose every character has a
// format other than the empty one, loaded or typed: a shortcut taken
// there would leave the new characters plain.  The edits add no format.
TEST(TextCleanup, ReplacementsTakeTheFormatALookUpGives) {
  const QString text = QStringLiteral("one\u00A0two\u2029three four\u00A0\u00A0five\u2029six");
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  struct Case {
    const char *name;
    std::function<void(QTextDocument &)> fill;
  };
  const std::vector<Case> cases = {
      {"loaded plain", [&](QTextDocument &d) { d.setPlainText(text); }},
      {"plain, in a font of its own",
       [&](QTextDocument &d) {
         d.setDefaultFont(QFont(QStringLiteral("Liberation Serif"), 15));
         QTextCursor(&d).insertText(text);
       }},
      {"typed bold throughout", [&](QTextDocument &d) { QTextCursor(&d).insertText(text, bold); }},
      {"bold from the first paragraph's format",
       [&](QTextDocument &d) {
         QTextCursor c(&d);
         c.setBlockCharFormat(bold);
         c.insertText(text);
       }},
      {"loaded as HTML", [&](QTextDocument &d) { d.setHtml(QStringLiteral("<p><i>one&nbsp;two</i></p><p><i>three four&nbsp;&nbsp;five</i></p><p><i>six</i></p>")); }},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    QTextDocument doc, looked;
    k.fill(doc);
    k.fill(looked);
    const int formats = charFormatCount(doc);
    const QList<Edit> edits = {{3, 1, QStringLiteral(" ")}, {8, 5, QStringLiteral("3")}, {14, 0, QStringLiteral("++")},
                               {18, 2, QStringLiteral("  ")}, {25, 1, QString()}};
    EXPECT_EQ(applyToDocument(doc, edits), int(edits.size()));
    for (qsizetype i = edits.size() - 1; i >= 0; --i) {
      const Edit &e = edits[i];
      QTextCursor c(&looked), at(&looked);
      at.setPosition(int(e.start + 1));
      const QTextCharFormat format = at.charFormat();
      c.setPosition(int(e.start));
      c.setPosition(int(e.start + e.length), QTextCursor::KeepAnchor);
      if (e.replacement.isEmpty()) c.removeSelectedText();
      else c.insertText(e.replacement, format);
    }
    EXPECT_EQ(doc.toRawText(), looked.toRawText());
    EXPECT_TRUE(characters(doc) == characters(looked));
    EXPECT_EQ(charFormatCount(doc), formats);
  }
}

}  // namespace
}  // namespace vh::scribe::cleanup
