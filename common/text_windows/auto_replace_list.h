#pragma once
// The list of automatic replacements the editors' auto-replace windows
// share: the reader of the list file (ANSI, one item a line, ";" lines
// comments wherever they stand, the other lines pairs of a string to find
// and a string to insert), its writer, and the look of the list view that
// shows it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

class QTreeWidget;
class QWidget;

namespace vh {

struct ReplacementPair {
  QString find;
  QString insert;
  bool operator==(const ReplacementPair &) const = default;
};

// Every line that does not start with ";" is a value, an empty one too, so
// that an empty string to insert never shifts the pairs after it.  Line
// ends CR LF, LF or CR; a last string to find without partner gets an empty
// string to insert.  ANSI, or UTF-8 (or UTF-16) by a byte-order mark or
// by bytes that are valid UTF-8.
QList<ReplacementPair> readReplacementList(const QByteArray &bytes);

// The file as the auto-replace windows write it: ";" header lines, "; File: "
// and the path, then a line for each string to find and each string to
// insert, in ANSI (UTF-8 with its mark where ANSI lacks a character of the
// list or its bytes would read as UTF-8).  Nullopt, with *problem saying
// which entry, when an entry cannot be read back as written (a line break
// in it, a string to find or to insert that starts with ";").
std::optional<QByteArray> replacementListBytes(const QList<ReplacementPair> &pairs, const QString &path,
                                               QString *problem = nullptr);

// Where `find` stands in `text` from `from` on, left to right, no two
// overlapping; none for an empty `find`.
QList<qsizetype> replacementFinds(const QString &text, const QString &find, qsizetype from,
                                  Qt::CaseSensitivity cs);
// `text` with each of `finds` (places of a string `length` long) replaced
// by `insert`.
QString replacedAt(const QString &text, const QList<qsizetype> &finds, qsizetype length, const QString &insert);
// A line break of a text or of a document's raw text (CR, LF, U+2028, U+2029).
bool isReplacementBreak(QChar c);
// The pieces [start, end) of `text` from `from` on, each about `size`
// characters and ending behind a line break (or at the text's end).  A
// string to find holds no line break, so no find reaches from one piece
// into the next, and the pairs run over each piece alone as over the
// whole text: in cache, and the later pieces untouched by the earlier.
QList<std::pair<qsizetype, qsizetype>> replacementPieces(const QString &text, qsizetype from, qsizetype size = 32768);
// Whether a string to find can be run piece by piece (it holds no line break).
bool runsByPieces(const QList<ReplacementPair> &pairs);
// Where a pair finds its string in a piece: `pieceStart` where the piece
// stands in the text, `pair` the pair's index, `finds` places in the piece
// as the pairs before this one left it, ascending.
using PairFinds = std::function<void(qsizetype pieceStart, int pair, const QList<qsizetype> &finds)>;
// After each piece [start, end): `piece` the piece as the pairs left it,
// null when none of them changed it.  False stops the run.
using PieceDone = std::function<bool(qsizetype start, qsizetype end, const QString *piece)>;
// The run without questions of pairs that run by pieces, over `text` from
// `from` on: each pair in turn over each piece (from the last piece to the
// first when `backward`, so that the places before a piece stay true while
// it is changed).  One scan of a piece tells which pairs occur in it; the
// others are not searched for.  False when `done` stopped it.
bool runPairsByPieces(const QString &text, qsizetype from, const QList<ReplacementPair> &pairs,
                      Qt::CaseSensitivity cs, bool backward, const PairFinds &finds, const PieceDone &done);
// The auto-replace run without questions: each pair in turn over the text
// the pairs before it left, from `from` on; *count, when given, is the
// number of strings replaced.
QString replacePairs(const QString &text, const QList<ReplacementPair> &pairs, qsizetype from,
                     Qt::CaseSensitivity cs, qsizetype *count = nullptr);

// The key of an entry of the list view: "K_" and the number with a
// leading blank ("K_ 3" for the third).
QString replacementEntryKey(int number);

// The list view's two columns, "String to find" and "String to insert".
void SetReplacementListColumns(QTreeWidget &list);
// The entries of the list, in order.
QList<ReplacementPair> replacementEntries(const QTreeWidget &list);
// Fills the list (each entry with its key) and selects the first entry.
void FillReplacementList(QTreeWidget &list, const QList<ReplacementPair> &pairs);
// Reads the file at `path` into the list.  A file that cannot be read
// gives "Can't open file: " and the path and leaves the list as it was.
bool LoadReplacementList(QTreeWidget &list, const QString &path, QWidget *parent = nullptr);
void ShowListGridLines(QTreeWidget &list);
void SetListFullRowSelect(QTreeWidget &list);
// cmdSelectAll: every entry selected.
void SelectAllReplacements(QTreeWidget &list);

}  // namespace vh
