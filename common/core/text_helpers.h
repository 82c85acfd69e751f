#pragma once
// Small text routines many windows share: title case for running text and
// for file names, the forbidden-character check of file names, and word
// scanning in texts and in Windows-1252 byte buffers; the zoom steps and
// the curly quotes of the rich-text panes; the order of a list's own text
// sort.

#include <QByteArray>
#include <QCollator>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "common/platform/documents/text_document_io.h"  // the format codes
#include "common/platform/documents/text_format.h"    // TextFormatFromExtension

class QDate;


namespace vh {

class TextControl;

// The zoom steps of the text panes, in per cent (30 to 500).  A zoom not
// on the list, or a step past either end, gives 100.
int zoomStepIn(int zoom);
int zoomStepOut(int zoom);

// The two characters on either side of the caret change places, each with
// its own format (the caret ends after them); nothing at either end of the
// text, across a line end or across a field's edge.  True when they
// changed.
bool SwapCharactersAtCaret(TextControl &text);

// A typed double quote or apostrophe (Windows-1252 codes) as its curly form
// by the character before the caret (nullopt at the text's start, where the
// opening form is used).  Other codes come back unchanged.
int ApplySmartQuote(int typedCode, std::optional<QChar> charBefore);
// The same for a quote typed at the caret of a text.
int SmartQuoteAtCaret(const TextControl &text, int typedCode);

// The quote conversions of a range of a text: the characters to replace,
// each by its offset and new character, in text order.  Plain to smart
// turns straight double quotes and then apostrophes into opening or
// closing marks by the character before them (as typing does); the others
// swap one kind of typographic mark for another.
enum class QuoteConversion { PlainToSmart, SmartToPlain, DoubleToSingle, SingleToDouble };
struct QuoteReplacement {
  int offset;
  QChar to;
};
QList<QuoteReplacement> quoteReplacements(const QString &text, int from, int to, QuoteConversion kind);

// Title case of running text.  charBefore is the character that stands
// before the text in its document (its first character counts); the first
// character is capitalised only after a line feed, blank or TAB.  Small
// words followed by a blank stay as they are; nothing is lowered.
QString TitleCaseText(const QString &text, const QString &charBefore);

// A file name from a title: blanks at both ends go (also in the caller's
// variable), with mode 1 each word but the small ones is capitalised, and
// every blank becomes "_".
QString UnderscoreAndTitleCase(QString &text, int mode);

// The rename window's "Underscore / Caps": trimmed, every word after a blank
// capitalised unless it is a small word, the first character capitalised,
// blanks to "_".  Only blanks part words here, so "a_b c" has two words.
QString UnderscoreAndCapsName(const QString &name);

// "_(dd-mmm-yyyy)" before the name's last "." or, without one, at the caret
// (clamped to the name).  The caret after the stamp goes to *caretAfter.
QString insertDateStamp(const QString &name, int caret, const QDate &date, int *caretAfter = nullptr);
// The same with the caret at the end of the name.
QString insertDateStamp(const QString &name, const QDate &date);

// True when the name holds none of \ / ? : * " > < |; otherwise the first of
// them (in that order) is reported in an error box and the answer is false.
bool CheckFileNameCharacters(const QString &name);
QString forbiddenCharacterText(QChar character);

// The text without characters below code 32.
QString RemoveControlCharacters(const QString &text);
// A line of blanks (U+0020) alone, or none: the line sorters leave it out,
// where a tab or any other character is text that goes back with the rest.
bool onlyBlanks(QStringView line);

// The 1-based position of the last character of the word that runs from
// start (1-based); the text's length when the word runs to the end or start
// is itself a separator at position 1.
int FindWordEnd(int start, const QString &text);

// The words of a Windows-1252 buffer (separators TAB, LF, FF, CR, blank);
// with shortWordLimit above 0, words of at most that many bytes do not
// count.
int countWords(const QByteArray &buffer, int shortWordLimit);
// The same with the host's short-word limit (setting "ShortWordLimit"); the
// count also goes into the host value "WordCounter".
int CountWordsInBuffer(const QByteArray &buffer);

// The order of a list view's or sorted list box's own text sort: the
// user's language with letter case left aside, so that "Äpfel" stands with
// "Apfel", not after "Zebra"; without a language set (the C locale, whose
// collation is the order of the codes), English.
QCollator listCollator();
// The positions 0 to count - 1 in that order; equal texts keep their order.
std::vector<qsizetype> listTextOrder(qsizetype count, const std::function<QString(qsizetype)> &textAt, bool descending);

}  // namespace vh
