#pragma once
// What the locate window does, without the window: the documents it may
// search, the wildcard preparation, the search run over one document or
// all of them, the finds with their context rows, and the search history.

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/byte_search.h"

namespace vh {

// The open documents of a program, by slot.  The host gives them; a slot
// whose document is nullptr is free.  A search keeps only QPointers, so a
// document closed while the search yields is passed over.
class LocateDocuments {
 public:
  virtual ~LocateDocuments() = default;
  virtual int slotCount() const = 0;
  virtual TextControl *document(int slot) const = 0;
  // The document's window caption; the grid rows show its file name.
  virtual QString caption(int slot) const = 0;
  virtual int activeSlot() const = 0;  // -1: none
  // Brings the slot's window to the front and makes it active.
  virtual void activate(int slot) = 0;
  // The same with the document's window maximised ("Goto text", "Quick
  // remove"); by default the window that holds the slot's text control.
  virtual void showMaximised(int slot);

  // The program's windows the locate window opens.  A program that lacks
  // one keeps the default, which says the option is unavailable.
  virtual void showFileInformation(int slot);  // "&Info on current file"
  virtual void showTextStatistics();          // "Te&xt statistics"
  virtual void showHelp();                    // "&Help"
  // After "Copy selected &rows" has put rows on the clipboard: by default
  // the clipboard is shown as it now stands.
  virtual void tellRowsCopied();
  // The word list's pick for the string box; nullopt when none was taken.
  virtual std::optional<QString> pickFromWordList(const QString &current);
  // The character table with host value "SymbolTarget" 64; the chosen
  // character, nullopt when none.
  virtual std::optional<QString> pickCharacter();
  // The quick font dialog, starting on host values "QuickFontName" and
  // "QuickFontSize"; a chosen font sets "QuickFontApplied" 1 and both.
  virtual void showQuickFontDialog();
  // The text colours dialog: DialogResult 0 or more when colours were
  // chosen, "TextForeColour", "TextBackColour" and "ColourTarget" (0 both,
  // 1 text only, 2 background only).  By default the colour dialog twice,
  // text first; cancelling the second keeps the text colour alone.
  virtual void showTextColoursDialog();
  // A program that shows the highlight of a find as a view over the text
  // (its text, undo and changed flag untouched) does so here and answers
  // true; by default the find's own colours are set.  The find is the
  // document's selection when this is asked.
  virtual bool highlightFind(int slot, long fore, long back);
  // The same program takes its highlights off the document; false by
  // default, when the colours are set back in the text.
  virtual bool clearHighlights(TextControl &document);
};

// A plain list of documents, for programs whose documents are a list.
class LocateDocumentList : public LocateDocuments {
 public:
  int add(TextControl *document, const QString &caption);
  void close(int slot);

  int slotCount() const override { return static_cast<int>(docs_.size()); }
  TextControl *document(int slot) const override;
  QString caption(int slot) const override;
  int activeSlot() const override { return active_; }
  void activate(int slot) override { active_ = slot; }

 private:
  struct Entry {
    QPointer<TextControl> control;
    QString caption;
  };
  QList<Entry> docs_;
  int active_ = -1;
};

struct LocateOptions {
  int IgnoreCase = 1;
  int WholeWord = 0;
  int SearchAllTexts = 0;
  int CollectAllFinds = 0;
  bool HighlightFinds = false;
  bool NoWildcards = false;
  int FlankingChars = 64;
  QString WordDelimiterChars;
  QString PunctuationChars;
  long LocateHighlightFore = 0x0000FF;
  long LocateHighlightBack = 0x00FFFF;
  // With a find (or any text) selected, a find-next begins behind it
  // rather than one after its start.
  bool resumeAfterSelection = false;
  // The context of a find: characters added to the flanking number before
  // and after it (-1 and 2: one fewer before, two more after).
  int contextLeftExtra = 0;
  int contextRightExtra = 0;
  // The no-match warning gives the number of texts searched with a blank
  // before it, as a number's sign-padded text reads.
  bool signPaddedTextCount = false;
  // With whole words, a find of a leading "?" whose text holds a blank or
  // a tab inside is refused too, as the middle-"*" finds are.
  bool wholeWordRefusesSpacedQuestionFinds = false;
};

// What the rows of one document's finds are made from: its text as the
// search read it (an edit since changes no row), its caption and the
// context's two widths.
struct LocateRowSource {
  QString text;
  QString caption;
  int leftChars = 0;
  int rightChars = 0;
  // Set where the text's positions are not its indices (it holds a
  // character outside the Basic Multilingual Plane).
  std::optional<StringPositions> positions;
};

// A find's grid row.  A collecting search may find a hundred thousand
// times, of which the list shows a screenful: such a row's text is made
// when something reads it (the list showing it, a copy, the kept rows, a
// sort).  A row given as text (the rows of the window's last showing) is
// kept as it is.
class LocateRow {
 public:
  LocateRow() = default;
  explicit LocateRow(QString text) : kept_(std::move(text)) {}
  LocateRow(std::shared_ptr<const LocateRowSource> source, int position, int length)
      : source_(std::move(source)), position_(position), length_(length) {}

  QString text() const;
  // The source text's characters there; null for a row given as text.
  QString sourcePiece(int position, int length) const;
  // The row for a grid cell: wherever the grid reads the cell's text (to
  // paint, copy, search or sort it), it reads text().
  QVariant value() const;

 private:
  std::shared_ptr<const LocateRowSource> source_;
  QString kept_;
  int position_ = 0;
  int length_ = 0;
};

// One collected find: a grid row and its three companion entries.
struct LocateFind {
  LocateRow row;
  int slot = 0;
  int position = 0;
  int length = 0;  // in positions
  // The find as it reads in the document where the row's source cannot
  // give it (its positions are not the text's, or the row was given as
  // text); null otherwise.
  QString keptText;
  // The find's own colours before it was highlighted (-1: none of its own,
  // or mixed), so taking the highlight off gives them back.
  bool highlighted = false;
  long ownFore = -1;
  long ownBack = -1;
  // The text searched: a slot that another text took after it closed is
  // not that text.  Unknown (null, not known) for rows given as text.
  QPointer<TextControl> document;
  bool documentKnown = false;

  // The find as it reads in the document (the text control's selection).
  QString text() const { return keptText.isNull() ? row.sourcePiece(position, length) : keptText; }
};

// 0 no wildcards (or "*" inside), 42 leading "*", 63 leading "?".
struct WildcardPreparation {
  bool ok = false;
  int WildcardMode = 0;
  QByteArray TailBytes;
  bool forcesWholeWord = false;
};

// Checks the locate string and tells which routine searches it; a string
// that cannot be searched is reported in an error box.
WildcardPreparation PrepareWildcardSearch(const QString &locateString, bool noWildcards);

// The warning when a search found nothing.
QString noMoreMatchesText(const QString &locateString, int ignoreCase, int wholeWord, int textsSearched,
                          bool signPadded = false);
void ReportNoMoreMatches(const QString &locateString, int ignoreCase, int wholeWord, int textsSearched,
                         bool signPadded = false);

// The grid row of a find: context, the find between « and », the file
// name and the position.
QString findRowText(const QString &text, int position, int length, int flankingChars, const QString &caption);
// The same with the context's two sides apart (the viewer's locator shows
// one character fewer before a find and two more after it).
QString findRowText(const QString &text, int position, int length, int leftChars, int rightChars,
                    const QString &caption);

// Adds the string when the history holds 23 entries or fewer and not the
// string itself (exact comparison); the history stays in alphabetical order,
// letter case aside, as the history list shows it.
void addToHistory(QStringList &history, const QString &locateString);

class LocateSearch {
 public:
  enum class Outcome { NotStarted, Cancelled, Found, NoFind, Stopped };

  explicit LocateSearch(LocateDocuments &documents) : docs_(documents) {}

  LocateOptions options;
  QList<LocateFind> finds;
  QStringList history;
  int findsCount() const { return count_; }

  // Runs between the find attempts so the stop request can arrive; the
  // message loop by default.
  std::function<void()> yield;
  // After each accepted find, with the count so far.
  std::function<void(int count)> onFind;

  Outcome RunLocateSearch(const QString &locateString);
  bool running() const { return running_; }
  // The stop button and Escape: host value "BreakKey" 27, which a search
  // polls after every find attempt.  It ends the text being searched; a
  // search through all texts goes on with the next one.
  void requestStop();
  // The window closing: the whole search ends.
  void abort();
  bool stopRequested() const;

  void ClearFindsList();
  // The document a find was made in, while it is open in its slot; null
  // once it closed, whatever text took the slot since.
  TextControl *documentOf(const LocateFind &find) const;
  // Selects the find of the row in its document and makes that document
  // active; false when the row is gone or its document closed.
  bool gotoFind(int row);
  void removeFind(int row);
  // The rows without repeats, in row order.
  QStringList uniqueRows() const;
  // Takes the highlight colours off every listed find still open, giving
  // each its own colours back.
  void quickRemoveColours();
  // From the position to the end of the document, every character in both
  // highlight colours gets the document's own colours again (the colours
  // it had are not known across sessions).  Polls the stop request after
  // every character; false when stopped.  The selection is kept.
  bool removeHighlightColours(TextControl &document, int fromPosition);

 private:
  // True when the message loop (or the caller's yield) ran.
  bool doYield();
  static constexpr qint64 kYieldMs = 10;
  QElapsedTimer sinceYield_;
  // The clock is read every few attempts only: an attempt takes far less
  // than a reading of it is worth.
  static constexpr int kAttemptsPerClockReading = 32;
  int attemptsSinceReading_ = 0;
  // The text whose bytes the matcher holds: a search of the same text
  // again (the text unchanged, so still shared with this copy) skips the
  // conversion.
  QString convertedText_;
  void setBreakKey(int value);
  int slotOf(const TextControl *document) const;

  LocateDocuments &docs_;
  Strings strings_;
  int count_ = 0;
  bool running_ = false;
  bool stop_ = false;
  bool abort_ = false;
  // Where the last find-next ended, so the next one goes on from there even
  // when the host did not make that document the active one.
  QPointer<TextControl> lastFindDocument_;
  int lastFindPosition_ = -1;
  int lastFindLength_ = 0;
};

}  // namespace vh

Q_DECLARE_METATYPE(vh::LocateRow)
