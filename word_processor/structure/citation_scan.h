#pragma once
// The reference check's scans without a window: citations of the body
// (author and year, "forthc", "fc") and the entries of the reference
// section found by their years, each cut out of the text and turned into a
// normalised item text, and the comparison of the two lists.  frmCollectRefs
// runs them over its pane's plain text; the tests and the fuzz target drive
// them alone.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vh::scribe {

// One row of a list of the reference check.
struct ReferenceItem {
  QString text;
  qint64 start = 0;   // 0-based offset of its stretch in the scanned text
  qint64 length = 0;  // characters of the stretch
  bool operator==(const ReferenceItem &) const = default;
};

enum class ScanMode { Body = 1, References = 2 };
enum class FindAnswer { Accept, Reject, Cancel };

struct CitationScanRequest {
  ScanMode mode = ScanMode::Body;
  int timeRange = 2;   // 1 (from 2000) to 6 (from 1500); any other value means 2
  qint64 first = 0;    // the selection scanned: its start offset and length
  qint64 length = 0;
};

struct CitationScanHooks {
  // Polled by every loop; true ends the scan with what was taken.
  std::function<bool()> stopRequested;
  // A find about to be confirmed or taken: its stretch (for the display).
  std::function<void(qint64 start, qint64 length)> found;
  // Asked for each find when set; without it every find is taken.
  std::function<FindAnswer(qint64 start, qint64 length)> confirm;
};

struct CitationScanResult {
  QList<ReferenceItem> items;
  bool cancelled = false;
  bool stopped = false;
};

// Scans text[first, first + length) for items of the request's mode.  The
// body scan leaves out later rows of an item text already taken.  Every
// stretch lies inside the text.
CitationScanResult CollectItems(const QString &text, const CitationScanRequest &request,
                                const CitationScanHooks &hooks = {});

// The item text of a found stretch: «Alder and Birch, 2004a» gives «Alder
// and Birch 2004a», «Alder 2004, 2005» «Alder 2005».
QString NormaliseItemText(const QString &text);
// Whether the capital letter at 1-based `pos` begins the citation found
// by key index `key` (0 "fc", -1 "forthc", 1 to 6 the centuries).
bool IsCitationStart(const QString &text, qsizetype pos, int key);
// True for digits only, also for an empty text.
bool IsAllDigits(QStringView text);
// The 1-based position of the fourth digit of the first run of four
// digits; 0 when there is none.
qsizetype FourDigitRunEnd(QStringView text);
bool HasFourDigitRun(QStringView text);
// The first row of each text, in order.
QList<ReferenceItem> RemoveDuplicateItems(const QList<ReferenceItem> &items);

// Whether every word of `item` is found in `in` (the comparison's word
// rules: "and", "&" and "et al." count as found, a closing "'s" is left
// out, a word is found anywhere in the other text, case heeded).
bool IsCoveredBy(const QString &item, const QString &in);

struct ComparisonResult {
  QList<ReferenceItem> missing;      // cited, with no entry
  QList<ReferenceItem> superfluous;  // entries never cited
  QList<int> colouredEntries;        // rows of the entries marked superfluous at first
  QList<int> rescuedEntries;         // rows of those a citation took back
};
ComparisonResult CompareReferenceLists(const QList<ReferenceItem> &cited, const QList<ReferenceItem> &entries);

// "(...)", ":", ";", "." and "," left out, blanks trimmed at both ends.
QString StripPunctuation(const QString &text);

// Where the dividing string (its backslash-n pairs standing for a line end,
// which matches CR LF, CR or LF) first occurs in the text: its offset, -1
// when it does not.  A line end it begins with is found at the line feed
// of a CR LF.
qsizetype FindDividingString(const QString &text, const QString &dividing);

}  // namespace vh::scribe
