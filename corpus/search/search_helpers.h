#pragma once
// Small routines the advanced, quick and blitz searches and the statistics
// of finds share.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

#include "corpus/search/strings.h"

namespace vh::corpus {

class StopWordList;

struct WordSentenceCounts {
  qint64 textWords = 0;
  qint64 textSentences = 0;
  qint64 totalWords = 0;
  qint64 totalSentences = 0;
};

// Counts the words and sentences of a buffer into the text's counts and
// adds them to the totals.  A word is a run of bytes that are no separators
// (blanks, punctuation, word delimiters); a sentence delimiter ends a
// sentence when a word came since the last one and the byte before is not a
// sentence delimiter too.  progress gets the words so far every 1,000 bytes
// and stops the count by returning false.  False when stopped.
bool countWordsAndSentences(QByteArrayView buffer, const CharacterTables &tables, WordSentenceCounts &counts,
                            const std::function<bool(qint64)> &progress = {});
// "Words : 1,234; Sentences : 56"
QString wordSentenceSummary(const WordSentenceCounts &counts);

// A dataset's file name after its last folder separator ("\\" or "/").
QString fileNameWithoutFolder(const QString &name);
// Whether a node's file holds no text a search reads: the heading's
// placeholder, a dBASE table, a sound or an image file.
bool namesNoSearchText(const QString &fileName);

// "###,###,###": a comma every three digits, zero as an empty text.
QString groupedNumber(qint64 value);

// Why one of the search strings cannot be searched for, "" when all can:
// the texts are matched as Windows ANSI bytes, where every character ANSI
// lacks is the same "?", so a Cyrillic word would find any other word of
// its length.
QString searchStringsRefusal(const QStringList &strings);

// The texts still to search: the nodes from the selected one (1-based) on
// whose file name does not hold "DUMMY.RTF" (any case).
int countTextsFromSelectedNode(const QStringList &nodeFileNames, int selectedNode);

struct HtmlRowOptions {
  QString findDelimiterLeft = QStringLiteral("[");
  QString findDelimiterRight = QStringLiteral("]");
  bool tableBorder = false;
  bool locationColumn = false;
  QString findColour = QStringLiteral("#FF0000");  // "#" and six hex digits
};

// A quick-search return line as one HTML table row; line becomes its
// escaped form.
QString buildHtmlReturnRow(QString &line, const HtmlRowOptions &options);
QString escapeHtml(const QString &text);
// The bytes of a text output: Windows-1252 where it holds every character;
// a dataset read as UTF-8 may give labels and file names it lacks, and
// those are written in UTF-8 then (a page with its mark, which a browser
// reads as its encoding).
QByteArray keptWhole(const QString &text, bool page);

// The quick search's terms for its report.
QString describeQuickSearchTerms(bool useWordList, const QStringList &forms, const QString &searchText);

// Each whole-word occurrence of a shifted stop word overwritten by its stop
// word; nothing changes unless the stop-word list is in use.
QString restoreShiftedStopWords(const QString &context, const StopWordList &stopWords, bool useStopWordList,
                                const Strings &strings);

QString lineBreaksToSpaces(QString text);
QString cleanLineBreaks(const QString &text);
QString numberText(qint32 value);

void showEndOfTree();
void warnNoItemsSelected();
void warnGridEmpty();
void warnEmptyWordList();

}  // namespace vh::corpus
