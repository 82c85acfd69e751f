#pragma once
// STRINGS: the matcher every search, word list, concordance and cluster
// build of the corpus program rests on.  A text is matched as one
// Windows-1252 byte per position of the text control's plain text (CR LF
// paragraph ends), so a buffer index i is control position i and string
// position i + 1.
//
// The module keeps its working data in one object and is used from the
// user-interface thread only; the wildcard state describes the last
// wildcard search and is read right after the call that filled it.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "common/platform/system/ansi.h"
#include "common/platform/system/byte_matcher.h"
#include "common/platform/system/commented_text.h"

namespace vh::corpus {

// Space, TAB, FF, LF, CR.
QString blankCharacters();
inline bool isBlankByte(unsigned char b) { return bytematch::isWhitespace(b); }

// What the character tables are built from (the search parameters).
struct DelimiterSettings {
  QString sentenceDelimiters = QStringLiteral(".!?");
  QString wordDelimiters = QStringLiteral("'\",.;:#");
  QString punctuation = QStringLiteral(".,:;!?\"#()[]");
  QString endOfLineCharacter;

  // Word delimiters followed by the blanks.
  QString allWordDelimiters() const { return wordDelimiters + blankCharacters(); }
  // TAB, LF, FF, CR and the end-of-line character.
  QString lineCharacters() const;
};

// Four classes of bytes, one step to test.  Entries are only ever set: a
// character once made a delimiter stays one for the program's run.
class CharacterTables {
 public:
  void build(const DelimiterSettings &settings);

  bool isSentenceDelimiter(unsigned char b) const { return sentence_[b]; }
  bool isWordDelimiter(unsigned char b) const { return word_[b]; }
  bool isLineCharacter(unsigned char b) const { return line_[b]; }
  bool isPunctuation(unsigned char b) const { return punctuation_[b]; }

 private:
  std::array<bool, 256> sentence_{};
  std::array<bool, 256> word_{};
  std::array<bool, 256> line_{};
  std::array<bool, 256> punctuation_{};
};

// Plain search for a pattern in bytes.  Letter folding (ignoreCase) makes
// an ASCII letter of the pattern equal to either case of itself; every other
// pattern byte, accented letters included, must be identical.  The result
// is the index of the first match at or after start, or -1; an empty
// pattern finds nothing.  This is the inner loop of every corpus search.
qsizetype findBytes(const char *data, qsizetype size, qsizetype start, QByteArrayView pattern,
                    bool ignoreCase, bool anchored);

class Strings {
 public:
  static constexpr int kMatchedTextSize = 65;
  static constexpr int kMatchedTextLimit = 64;
  static constexpr int kWordBytesLimit = 512;

  // ---- the text being searched
  // Both the byte buffer and the string, from the control's plain text.
  void setText(const QString &plainText);
  void setBuffer(const QByteArray &bytes) { textBuffer_ = bytes; }
  void setTextString(const QString &text) { textString_ = text; }
  const QByteArray &textBuffer() const { return textBuffer_; }
  QByteArray &textBuffer() { return textBuffer_; }
  const QString &textString() const { return textString_; }

  // ---- parameters
  void buildCharacterTables(const DelimiterSettings &settings);
  const CharacterTables &tables() const { return tables_; }
  const DelimiterSettings &delimiters() const { return delimiters_; }
  void setCommentSettings(const CommentSettings &settings) { comments_ = settings; }
  const CommentSettings &commentSettings() const { return comments_; }

  // Options of the quick search that the wildcard matchers read.
  bool wildcardWholeWord = false;
  bool spacesMatchWildcards = false;

  // ---- matchers
  qsizetype findInByteBuffer(qsizetype start, QByteArrayView pattern, bool ignoreCase,
                             bool anchored) const;
  // "?" matches any byte but TAB, LF, FF, CR (a space only when spaces
  // match wildcards); literal bytes compare with bit folding (ignoreCase).
  qsizetype findWildcardInByteBuffer(qsizetype start, QByteArrayView pattern, bool ignoreCase);
  // "*" and "?"; start is moved as the search goes (see the caller loops).
  qsizetype findStarPatternInByteBuffer(qsizetype &start, QByteArrayView pattern, bool ignoreCase);
  // The next word after the one holding start that ends with the pattern
  // tail; start moves word by word.  A start before the text (-1) holds no
  // word, so the text's first word is the next one.
  qsizetype findWordEndingWith(qsizetype &start, bool ignoreCase);

  // Wildcard state.
  QByteArray matchedText() const;  // up to the first zero byte
  const std::array<char, kMatchedTextSize> &matchedTextBytes() const { return matchedText_; }
  void setPatternTail(QByteArrayView tail) { patternTail_ = tail.toByteArray(); }
  const QByteArray &patternTail() const { return patternTail_; }
  const QByteArray &wordBytes() const { return wordBytes_; }
  qsizetype matchedWordStart() const { return matchedWordStart_; }

  // ---- position and neighbourhood tests
  // before = index of the byte before the match; mode 1 at beginning,
  // 2 at end, 3 entire word.  A byte outside the buffer is a boundary.
  bool checkMatchPosition(qsizetype before, qsizetype patternLength, int mode) const;
  // The same on the text string, positions from 1; mode 0 is always true.
  bool checkMatchPositionInText(qsizetype before, const QString &found, int mode) const;
  bool isWholeWordInText(qsizetype before, const QString &word, const QString &text) const;
  bool isWholeWordInBuffer(qsizetype before, qsizetype wordLength) const;
  // unit 0: characters, 1: words (runs of word-delimiter bytes).
  bool checkInterveningItems(qsizetype from, qsizetype to, QByteArrayView buffer, int unit,
                             qsizetype limit) const;
  bool checkInterveningItemsInText(qsizetype from, qsizetype to, int unit, qsizetype limit) const;
  bool noSentenceDelimiterBetween(qsizetype from, qsizetype to, QByteArrayView buffer) const;
  bool noSentenceDelimiterInText(qsizetype from, qsizetype to) const;
  bool noBlankBetween(qsizetype from, qsizetype to, QByteArrayView buffer) const;
  bool noBlankInText(qsizetype from, qsizetype to) const;

  // ---- scanning helpers
  qsizetype skipBlanks(qsizetype &index) const;
  qsizetype findEndOfNthWord(int n, qsizetype &start) const;
  qsizetype distanceToDelimiter(qsizetype from, qsizetype subtract) const;
  qsizetype distanceToDelimiterInText(qsizetype from, qsizetype subtract) const;
  qsizetype distanceToSentenceEnd(qsizetype start, const QString &text) const;
  qsizetype distanceBackToSentenceStart(qsizetype start, const QString &text) const;
  qsizetype spanOfWordsAfter(int n, qsizetype &position, const QString &text) const;
  qsizetype spanOfWordsBefore(int n, qsizetype start, const QString &text) const;
  QString normaliseWhitespace(QString &text) const;
  qsizetype distanceToSentenceDelimiter(qsizetype from, QByteArrayView bytes) const;
  qsizetype distanceBackToSentenceDelimiter(qsizetype from, QByteArrayView bytes) const;

  // ---- comment handling
  void removeCommentedText();
  qsizetype isAtLineStart(qsizetype index) const;
  bool isCodeOfKeptPair(const QString &code) const;
  bool isInsidePassage(qsizetype start, const QString &startCode, const QString &endCode);
  bool isInsideKeptPassage(qsizetype start);
  qsizetype passageRest() const { return passageRest_; }
  qsizetype commentPassageLengthAt(qsizetype index) const;
  int isOnCommentLine(qsizetype index) const;
  QByteArray copyWithoutLineCharacterPairs(QByteArrayView bytes) const;

 private:
  bool isBoundaryByte(qsizetype index) const;
  bool isBoundaryInText(const QString &text, qsizetype position) const;
  bool wildcardStepMatches(unsigned char p, unsigned char t, bool ignoreCase) const;
  qsizetype endOfWildcardWord(qsizetype from) const;
  void clearMatchedText() { matchedText_.fill(0); }
  // The line characters below 256 as a table; those above, rare, apart.
  static std::array<bool, 256> lineCharacterTable(const QString &lineCharacters);
  static QString wideLineCharacters(const QString &lineCharacters);
  bool isLineCharacter(QChar c) const {
    return c.unicode() < 256 ? lineTable_[c.unicode()] : !wideLineChars_.isEmpty() && wideLineChars_.contains(c);
  }

  QByteArray textBuffer_;
  QString textString_;
  CharacterTables tables_;
  DelimiterSettings delimiters_;
  QString allWordDelimiters_ = DelimiterSettings().allWordDelimiters();
  CommentSettings comments_;
  std::array<bool, 256> lineTable_ = lineCharacterTable(DelimiterSettings().lineCharacters());
  QString wideLineChars_ = wideLineCharacters(DelimiterSettings().lineCharacters());

  std::array<char, kMatchedTextSize> matchedText_{};
  QByteArray patternTail_;
  QByteArray wordBytes_;
  qsizetype matchedWordStart_ = -1;
  qsizetype passageRest_ = 0;
};

}  // namespace vh::corpus
