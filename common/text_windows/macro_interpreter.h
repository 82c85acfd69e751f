#pragma once
// The macro language of the text tool's and the word processor's Alt-D
// macros: a plain text of one command ("{Find}", "{ReplaceWith}", "{Type}",
// "{BeginLoop}" ...) or argument per line, run line by line against the
// active text.  The interpreter needs no window: it reaches the text, the
// user and the log through MacroHooks, so both macro windows, the tests and
// the fuzz target drive the same code.  Where the two programs differ the
// hooks say which way.

#include <QString>
#include <QStringList>
#include <functional>

namespace vh {
class TextControl;
}

namespace vh {

// The lines a macro text runs: cut at line ends, comments (";" first) and
// empty lines dropped, leading blanks and tabs removed, quoted texts
// decoded, everything after the first "}" dropped.  The last line runs
// with or without a line end after it, unless endedLinesOnly: then text
// after the last line end is no line (the word processor's reading).
QStringList parseMacroLines(const QString &macro, bool smartQuotes, bool endedLinesOnly = false);
// A quoted line: first and last characters dropped; ^p CR LF, ^c CR, ^l
// LF, ^t tab (either case); straight quotes made typographic on request.
QString decodeQuotedLine(const QString &line, bool smartQuotes);
// The first "^n" (either case) replaced by the round number.
QString expandMacroCounter(const QString &text, qint64 round);
// The number a line starts with (rounded); 0 when it starts with none.
double macroLeadingNumber(const QString &line);

// The command words the interpreter knows, as the command list shows them
// (the text tool's; the word processor knows macroParagraphWords() too).
const QStringList &macroCommandWords();
const QStringList &macroParagraphWords();

struct MacroHooks {
  std::function<TextControl *()> activeText;  // nullptr: no text open
  std::function<QString()> activeCaption;
  std::function<void(const QString &title)> newText;
  std::function<bool(const QString &caption)> switchText;  // "" : the start text
  std::function<void(const QString &line)> log;
  std::function<void()> markAltered;
  // Lets the window take input (on a time budget); true when Stop was
  // pressed or the window is closing.
  std::function<bool()> stopRequested;
  bool confirmEachStep = false;
  bool smartQuotes = false;
  int tabWidthTwips = 720;
  int superscriptTwips = 60;
  // Counts of "{RepeatTimes}" beyond 16 bits are taken as written (up to
  // kMaxRounds); else such a count runs once.
  bool wideCounts = false;
  // The word processor's further commands: "{CtrlChars}", "{AlignJustify}",
  // "{SpacingTop}", "{SpacingBottom}", "{LineSpacing}",
  // "{LineSpacingExact}", "{FontTextBkColor}"; "{FontNoFormatting}" also
  // makes the background white.
  bool paragraphCommands = false;
  // The word processor's execution view: the line a command takes as its
  // argument is written once (the text tool's writes it twice), and the
  // third line of a counted block is written as "{RepeatStart}" whatever
  // it holds.
  bool takenLineLoggedOnce = false;
  bool repeatStartLoggedAsWord = false;
  // "{Copy}", "{Cut}" and "{Paste}" go through the text control's own
  // clipboard commands, which keep the text's formatting (else the
  // clipboard takes and gives plain text).
  bool richClipboard = false;
  // "{MoveHome}" on the first line stays there (the text tool's goes to
  // the start of the second line).
  bool moveHomeOnFirstLine = false;
};

// The stop test of a macro window with a Stop button and Esc: input is
// taken every 30 ms, not at every line, and then `stop` (which they set)
// is read.  `stop` must outlive the run.  While the test lives, Esc pressed
// in any window of the program (a modal one aside) stops the run as well.
std::function<bool()> stopTestTakingInput(const bool &stop);

enum class MacroEnd { Completed, Stopped, Unrecognised };

class MacroInterpreter {
 public:
  explicit MacroInterpreter(MacroHooks hooks) : hooks_(std::move(hooks)) {}
  MacroEnd run(const QStringList &lines);

  // The rounds of "{BeginLoop}".
  static constexpr int kLoopRounds = 8092;
  // The most rounds a counted block runs with wide counts.
  static constexpr qint64 kMaxRounds = 2147483647;
  // How many characters a replace-all scans between two looks at the stop
  // request.
  static constexpr qsizetype kScanStep = 4096;

 private:
  enum class Pending {
    None, GotoLine, MoveLeft, MoveRight, MoveUp, MoveDown, SelectStart, SelectLength, SelectText, Find, FindAll,
    FindBlock, FindToEnd, ReplaceWith, Type, FontName, FontSize, FontBold, FontItalic, FontUnderline, FontStrikthru,
    NewText, SwitchText
  };
  // One line; false ends the run.  consumedNext: an inline command took
  // the next line.
  bool dispatch(const QString &line, const QString &next, bool &consumedNext, bool &skipRound);
  bool command(const QString &word, const QString &next, bool &consumedNext);
  void argument(const QString &line);
  void find(const QString &what, bool all);
  void replaceWith(const QString &with);
  void noMoreFinds(const QString &what, const QString &counter, qint64 count);
  qsizetype findFrom(const QString &what, qsizetype from1) const;  // 1-based; -1 none
  TextControl *text() const;
  int clampPosition(double n) const;
  int lineStart(int line) const;  // 1-based line; -1 none
  int lineOf(int position) const;
  void insert(const QString &s);

  MacroHooks hooks_;
  Pending pending_ = Pending::None;
  qsizetype searchStart_ = 1;
  int held_ = 0, pastePos_ = 0, pasteLen_ = 0;
  QString search_, blockStart_;
  bool haveBlockStart_ = false;
  bool replaceAll_ = false;
  qint64 round_ = 1, finds_ = 0, replacements_ = 0;
  bool findFailed_ = false;
  bool stopped_ = false;
  QString unrecognised_;
  QString startCaption_;
};

}  // namespace vh
