#pragma once
// The words of each heading's section of a text (the "Word count for
// sections" window's figures), and the reports of the word-count window.
// No widgets: the windows show what these give.

#include <QDateTime>
#include <QList>
#include <QString>

namespace vh::scribe {

// One heading as the sections window reads it.
struct SectionHeading {
  int position = 0;   // 1-based position of the marker
  int levelCode = 1;  // the level character's code ('1'..'7', 'a'..'g'), or 1 without one
  QString name;       // the title, indented by its level
};

struct SectionFigures {
  SectionHeading heading;
  qint64 characters = 0;  // from the marker to the end of the section
  qint64 words = 0;
};

struct SectionWords {
  QList<SectionFigures> rows;  // in text order
  qint64 totalWords = 0;
  qint64 textLength = 0;
};

// `selection` 1 marker 1, 2 marker 2, 3 both (the earlier found counts).
// Only a marker's first character counts; an empty marker finds nothing.
QList<SectionHeading> findSectionHeadings(const QString &text, const QString &marker1, const QString &marker2,
                                          int selection);

// A section runs from its heading's marker to the marker of the next
// heading whose level code is the same or lower (or to the end of the
// text), so it holds the deeper sections after it.  Words are runs of
// characters other than blank, TAB, LF, FF and CR.  Each character is
// read once, however deep the nesting.
SectionWords countSectionWords(const QString &text, const QString &marker1, const QString &marker2, int selection);

// The grid's texts of one row: characters, words, pages, percent.
struct SectionCells {
  QString characters, words, pages, percent;
};
SectionCells sectionCells(const SectionFigures &row, qint64 totalWords, int wordsPerPage);

// The clipboard report of the grid's rows (name, characters, words, pages,
// percent as the grid shows them).
QString sectionWordsReport(const QList<QStringList> &rows, qint64 totalWords);

// --- The word-count window's reports ---

// What the file block tells of a document.
struct FileFacts {
  QString name, folder;
  QDateTime lastSaved;  // invalid when no file is on disk
  qint64 size = -1;     // -1 when no file is on disk
};
// The facts of a document's file from its path (its window's caption).
FileFacts fileFactsOf(const QString &path);

// The words of a text, leaving out words of `shortWordLength` characters
// or fewer (0: none left out): runs of characters other than
// isWordSeparator's.
qint64 countTextWords(const QString &text, int shortWordLength);

// The plain report: the selection (or the text up to the caret) and the
// whole text.  `selStart`, `selLength` as the document's.
QString plainWordReport(const QString &text, int selStart, int selLength, const QString &selectedText,
                        int shortWordLength, const FileFacts &file, const QDateTime &now);

// The colour report's figures and text.
struct ColourCount {
  qint64 words = 0, excludedWords = 0, excludedCharacters = 0;
};
// `excluded(p)` tells whether the character at the 0-based string index p
// (the last unit of a word) carries both exclusion colours; lengths are in
// characters, a character beyond the Basic Multilingual Plane one.
template <class Excluded>
ColourCount countWordsByColour(const QString &text, int shortWordLength, Excluded excluded);
QString colourWordReport(const ColourCount &count, qint64 textLength, const FileFacts &file, const QDateTime &now);

struct OpenText {
  QString text;
  FileFacts file;
};
QString allTextsWordReport(const QList<OpenText> &texts, int shortWordLength, const QDateTime &now);

// Blank, TAB, LF, FF and CR part words; so does an object in the text (a
// picture, a comment's mark), which the text holds as U+FFFC and which is
// no letter of any word.
inline bool isWordSeparator(QChar c) {
  const char16_t u = c.unicode();
  return u == 32 || u == 9 || u == 10 || u == 12 || u == 13 || u == 0xFFFC;
}

template <class Excluded>
ColourCount countWordsByColour(const QString &text, int shortWordLength, Excluded excluded) {
  ColourCount out;
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n) {
    while (i < n && isWordSeparator(text.at(i))) ++i;
    const qsizetype begin = i;
    while (i < n && !isWordSeparator(text.at(i))) ++i;
    if (i <= begin) continue;
    // In characters: a character beyond the Basic Multilingual Plane is one.
    qsizetype length = i - begin;
    for (qsizetype k = begin + 1; k < i; ++k)
      if (text.at(k).isLowSurrogate() && text.at(k - 1).isHighSurrogate()) --length;
    const bool counted = shortWordLength <= 0 || length > shortWordLength;
    if (counted) ++out.words;
    if (excluded(int(i - 1))) {
      out.excludedCharacters += length;
      if (counted) ++out.excludedWords;
    }
  }
  return out;
}

}  // namespace vh::scribe
