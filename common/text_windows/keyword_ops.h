#pragma once
// Keywords in a text: a beginning marker, the keyword, an end marker, the
// markers compared without regard to case.  The operations gather them,
// number them, delete them from the text and take their markers away,
// from a position on; each keyword is handled whole (both markers or
// none), the search goes on behind the keyword just handled (at the place
// of a deleted one), and text outside the keywords is never changed.
//
// The operations edit through KeywordText, so that the same routine works
// on a program's rich-text control (keeping its formatting) and on a
// plain string.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "common/platform/widgets/text_control_positions.h"

namespace vh {

class TextControl;

struct KeywordMarkers {
  QString begin, end;
  bool complete() const { return !begin.isEmpty() && !end.isEmpty(); }
};
// "Beginning and End markers must be entered first !" with both markers.
QString keywordMarkersMissingText(const KeywordMarkers &markers);

// The keyword background as the settings keep it: 0 is no background
// (what a settings file holds before a colour was chosen), so a chosen
// black is kept as the palette-relative black, which reads as black.
inline constexpr long kKeptBlack = 0x02000000;
// The colour to keep for one chosen in the colour dialog.
long keywordBackgroundToKeep(long chosen);
// The background to give the text, -1 for none.
long keywordBackgroundOfSetting(long kept);

// Blanks (spaces only, not tabs or line ends) off both ends, as keyword
// lists and collected lines are trimmed.
QString trimBlankEnds(const QString &text);

struct KeywordSpan {
  int start = 0;   // 0-based offset of the beginning marker
  int length = 0;  // beginning marker, keyword and end marker
  QString keyword;  // the text between the markers
};
// Every keyword whose beginning marker lies at or after `from` (0-based),
// in text order.  A beginning marker with no end marker after it is no
// keyword.
QList<KeywordSpan> findKeywords(const QString &text, const KeywordMarkers &markers, int from);
// The next keyword at or after `from`, when there is one.
bool nextKeyword(const QString &text, const KeywordMarkers &markers, int from, KeywordSpan *span);

// The text the operations change.
class KeywordText {
 public:
  virtual ~KeywordText() = default;
  // The text as the edits so far leave it; cheap, asked for at every step.
  virtual QString text() const = 0;
  // Shows the place a question is about (0-based offsets).
  virtual void select(int start, int length) = 0;
  virtual void replace(int start, int length, const QString &with) = 0;
  // Text and background colour of a stretch (colours with red in the low byte).
  virtual void colour(int start, int length, long fore, long back) = 0;
};

// A plain string to edit (tests, the fuzz target, a text without a control).
class PlainKeywordText : public KeywordText {
 public:
  explicit PlainKeywordText(QString text) : text_(std::move(text)) {}
  QString text() const override { return text_; }
  void select(int, int) override {}
  void replace(int start, int length, const QString &with) override { text_.replace(start, length, with); }
  void colour(int, int, long, long) override {}

 private:
  QString text_;
};

// A program's rich-text control: replacements keep the formatting around
// them; the selection is left on the last place handled.  The operations'
// offsets are indices of text(), where a character outside the Basic
// Multilingual Plane counts two; the control counts it once, so each
// offset is mapped before it reaches the control.
class ControlKeywordText : public KeywordText {
 public:
  explicit ControlKeywordText(TextControl &control);
  QString text() const override { return text_; }
  void select(int start, int length) override;
  void replace(int start, int length, const QString &with) override;
  void colour(int start, int length, long fore, long back) override;
  // The control position of an index of text(), and back.
  int position(int index) const;
  int index(int position) const;

 private:
  // The map of positions, built when first asked for after an edit.
  const StringPositions &places() const;
  TextControl &control_;
  // The control's text as the edits leave it, read once.
  QString text_;
  bool pairs_ = false;
  mutable std::optional<StringPositions> places_;
};

enum class KeywordAnswer { Yes, No, Cancel };
// Asked for each keyword while "Confirm each instance" is on; the argument
// is the keyword with its markers.  Empty: every keyword is handled.
using KeywordQuestion = std::function<KeywordAnswer(const KeywordSpan &)>;

struct KeywordRun {
  int count = 0;           // keywords numbered, deleted or unmarked
  bool cancelled = false;  // Cancel in a question ended the run
  int lastAt = -1;         // offset of the last keyword the run reached
};

// Numbers the keywords "1. ", "2. ", ... at their first character; an old
// number (a keyword beginning with a digit and holding ". " before its end
// marker) goes first.
KeywordRun numberKeywords(KeywordText &text, const KeywordMarkers &markers, int from, const KeywordQuestion &ask = {});
// Deletes each keyword with its markers.
KeywordRun deleteKeywords(KeywordText &text, const KeywordMarkers &markers, int from, const KeywordQuestion &ask = {});

struct MarkerRemoval {
  // Only keywords that end at or before this offset (the end of the
  // selection), -1 for no limit.
  int limit = -1;
  // The keyword then gets these colours (black on white); without, its own
  // colours stay.
  bool recolour = false;
  long fore = 0x000000, back = 0xFFFFFF;
};
// Takes both markers of each keyword away, leaving the keyword.
KeywordRun removeKeywordMarkers(KeywordText &text, const KeywordMarkers &markers, int from,
                                const MarkerRemoval &how = {}, const KeywordQuestion &ask = {});

// Puts a keyword between the markers at a place; the whole insertion in
// the keyword colours when `colour` is set.  Returns the offset behind it.
int insertKeyword(KeywordText &text, const KeywordMarkers &markers, int at, const QString &keyword, bool colour,
                  long fore, long back);

}  // namespace vh
