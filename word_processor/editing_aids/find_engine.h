#pragma once
// The search and replace engine of the extended find window: one call of
// FindString finds the next occurrence (finding), or walks every occurrence
// to the end of the text (replacing, with or without a question per find),
// or every section that runs from a find to an end marker.  It knows
// nothing of the window: the questions, the yields and the live counts go
// through hooks.

#include <QString>
#include <functional>
#include <vector>

namespace vh {
class TextControl;
}

namespace vh::scribe {

// The text a run searches, read once: an edit behind the search point
// moves every later position by a known amount, so a run of thousands of
// replacements never reads the whole text again.
class SearchText {
 public:
  void invalidate() { valid_ = false; }
  // The index of the first occurrence at or after `position` (0-based
  // caret offset) or, upward, of the last one lying wholly before
  // `endPosition`; -1 when none.  Positions are the control's.
  int findDown(const TextControl &t, const QString &needle, int position, bool caseSensitive);
  int findUp(const TextControl &t, const QString &needle, int endPosition, bool caseSensitive);
  // The character at a caret offset, a null character past the end.
  QChar at(const TextControl &t, int position);
  // The control replaced `length` positions at `position` by `newLength`
  // positions; nothing before `position + newLength` is searched again.
  void replaced(int position, int length, int newLength);
  // Whether the text holds characters beyond the basic plane.
  bool hasPairs(const TextControl &t) {
    ensure(t, 0);
    return !pairs_.empty();
  }

 private:
  void ensure(const TextControl &t, int position);
  int indexOf(int position) const;     // control position -> string index
  int positionOf(int index) const;     // string index -> control position
  QString text_;
  std::vector<int> pairs_;  // indices of surrogate pairs, one position each
  int shift_ = 0;           // control position - cached position, past validFrom_
  int validFrom_ = 0;       // first control position the cache still holds
  bool valid_ = false;
};

// The format a find or a section takes ("Us&e this font", "Format section").
struct ReplacementFormat {
  QString fontName;
  double fontSize = 0;  // 0 keeps the size
  int attribute = 0;    // 1 Normal .. 9 Strikthru, 0 none
  long textColour = 0;
  long backColour = -1;
  int superscriptOffset = 60;  // twips
};
void applyReplacementFormat(TextControl &t, const ReplacementFormat &format);

// Answers of the question per find.
inline constexpr int kReplyYes = 6, kReplyNo = 7, kReplyCancel = 2;
inline constexpr int kStopRequested = 27;
inline constexpr int kConvertOperation = 99;

struct FindEngine {
  // Options of the run.
  bool caseSensitive = false;
  bool upward = false;
  bool sections = false;   // section finding ticked, window opened for replacing
  QString endMarker;       // special codes already expanded
  int sectionOperation = 0;
  bool withBlock = false;
  TextControl *block = nullptr;       // the text block a find is replaced by
  bool useFont = false;
  ReplacementFormat format;
  TextControl *collection = nullptr;  // sections copied in a run
  QString replaceTyped;               // the replace box as typed

  // State of the window.
  int replacing = 0;
  int noConfirm = 0;
  int replacementCount = 0;
  long unattendedCount = 0;
  int sectionCount = 0;
  int confirmedCount = 0;
  int findCount = 0;
  int stopRequest = -1;
  int endOfRun = 0;
  int abort = 0;

  // Hooks.
  std::function<void()> yield;
  std::function<int()> confirm;                      // kReplyYes, kReplyNo, kReplyCancel
  std::function<int(int &operation)> askSection;     // 0 proceed, -1 skip, -2 cancel
  std::function<void()> noBlock;                     // "No text block present!"
  std::function<void()> showCounts;
  std::function<void(TextControl &)> scrollIntoView;
  // Converts the selected section in place and leaves the caret after it.
  std::function<void(TextControl &)> convertSection;

  // `start` is the 1-based position the search begins at; it is read and
  // written back.  True when the last search found something.
  bool FindString(const QString &find, const QString &replace, int &start, TextControl &t);

 private:
  SearchText text_;
  void pause();
  bool stopped() const { return stopRequest == kStopRequested; }
};

}  // namespace vh::scribe
