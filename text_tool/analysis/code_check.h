#pragma once
// The consistency checks of a text: every opening code of a list of code
// pairs followed by its own closing code with no other code between, and
// every character within a range of codes or in a list of other allowed
// characters.  No widgets: the window and the tests drive these.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vh::workbench {

inline constexpr int kMaxCodeEntries = 36;
inline constexpr int kMaxOtherChars = 64;

struct CodeEntry {
  QString line;     // as read, for the list
  QString opening;  // before the first tab
  QString closing;  // the rest, further tabs removed
};

// The lines of a list file: UTF-8 when the bytes are valid UTF-8, else
// Windows-1252; CR LF, LF or CR ends a line.
QStringList listFileLines(const QByteArray &bytes);
// A codes file: comment lines (";" first) skipped, every other line one
// entry, empty lines too; at most 36 entries.
QList<CodeEntry> readCodeList(const QByteArray &bytes);
// An other-characters file: comment lines skipped, at most 64 lines.
QStringList readOtherChars(const QByteArray &bytes);

enum class CheckOutcome { NoError, TextEnds, Inconsistent, IllegalCharacter, Stopped };

struct CheckResult {
  CheckOutcome outcome = CheckOutcome::NoError;
  int errorOffset = -1;  // offset in the text, -1 for none
  int errorLength = 0;
  QString character;  // the illegal character
};

// Called before each step; true stops the check.
using CheckStop = std::function<bool()>;
// Each code met, to be marked (offset, length).
using CheckMark = std::function<void(int offset, int length)>;

// From the start of `text`, the code nearest ahead opens (codes with no
// opening text are never met); inside it, its own closing code must come
// before any other entry's closing code and before any opening code.  A
// code closed at once (an empty span) is no error.  The first error ends
// the check.
CheckResult checkCodes(const QString &text, const QList<CodeEntry> &codes, const CheckMark &mark = {},
                       const CheckStop &stop = {});

// The Windows-1252 code of a character, -1 when that code page has none.
int ansiCodeOf(char32_t character);
// Every character but line feed, carriage return and form feed must have
// a Windows-1252 code from `first` to `last`, or equal a line of `others`
// (blanks trimmed at both ends).  A character the code page lacks is
// illegal unless it is one of the others.
CheckResult checkCharacters(const QString &text, int first, int last, const QStringList &others,
                            const CheckStop &stop = {});

}  // namespace vh::workbench
