#pragma once
// The lexical-cluster list apart from its window: the build over the
// corpus's texts (each text's buffer prepared as the other lists prepare
// theirs, then cut and counted by the suite's one cluster routine), the
// rows of the list (built rows keep their text, position and length as
// data; rows loaded from a file are parsed from the right), the frequency
// list with its limit, the hand-over of a row to the context window, and
// the outputs.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "common/text_analysis/clusters.h"
#include "corpus/search/advanced_search.h"
#include "corpus/search/markup_codes.h"

namespace vh {
class XlsxWriter;
}

namespace vh::corpus {

// Settings lines of the cluster window.
namespace cl_line {
inline constexpr int WindowLeft = 292, WindowTop = 293, WindowWidth = 294, WindowHeight = 295;
inline constexpr int Size = 296, Scope = 297, RemovePunctuation = 298, ContextSize = 301, FrequencyLimit = 333;
inline constexpr int ConfirmDelete = 179;
inline constexpr int GridFontName = 390, GridFontSize = 391, GridFontBold = 392;
}  // namespace cl_line

struct ClusterBuildOptions {
  int size = 3;         // words a cluster, 1 to 8
  int scope = 3;        // 0 just current text ... 4 checked files
  int contextSize = 40; // characters each side; below 0 counts as 0
  bool removePunctuation = false;
  QString toSpaces, toUnderscores;
  bool checkFileNameSection = false;
  QString fileNameSection;
  CommentSettings comments;
  DelimiterSettings delimiters;
  TextLoader loadText;
  // Before each text: its number among those to examine, their count, the
  // node and its file name; the main window shows the text.
  std::function<void(int k, int count, int node, const QString &fileName)> textStarted;
  std::function<void(qint64 wordTotal)> wordsCounted;
  // Now and then while a text is cut: its clusters so far.
  std::function<void(qint64 clustersInText)> clustersCounted;
  // Asked now and then and before every text; false stops the build.
  KeepGoing keepGoing;
};

// One text of a build.
struct ClusterText {
  int node = 0;
  QString fileName;  // as the dataset holds it
};

// Where a row's cluster stands: for the context window.
struct ClusterPlace {
  int node = 0;       // 0: not a node of the open dataset
  QString path;       // the text's full path
  qint64 position = -1;
  qint64 length = 0;
  bool valid() const { return position >= 0 && !path.isEmpty(); }
};

class ClusterBuildResult {
 public:
  std::shared_ptr<ClusterCount> count;
  QList<ClusterText> texts;     // by the count's text index
  QList<QByteArray> buffers;    // each text's prepared bytes, by the same index
  int size = 3;
  int contextSize = 40;
  qint64 wordTotal = 0;
  int filesVisited = 0;
  QStringList unreadable;
  bool stopped = false;
  bool started = false;
  double seconds = 0;

  // The build's rows are its occurrences in list order (by cluster, each
  // cluster's in the order met); a row of the build is named by its place
  // there.
  qsizetype occurrenceCount() const { return count ? count->occurrenceCount() : 0; }
  // The text and span of the occurrence at a place, from the text's buffer.
  struct Span {
    quint32 text = 0, start = 0, end = 0;
  };
  Span spanAt(qsizetype place) const;
  // The row text: the cluster padded to 10 characters a word, " => ", the
  // context with " <" and "> " around the cluster, " || ", the position,
  // " [", the file name, "]".
  QString rowText(qsizetype place) const;
  // The cluster's words with one blank between them.
  QString clusterText(qsizetype place) const;
  ClusterPlace place(qsizetype place, const QString &datasetFolder) const;
};

// The build: walks the scope's texts and cuts the clusters of each.  No
// window; a text that cannot be read is skipped and named in `unreadable`.
std::shared_ptr<ClusterBuildResult> buildClusterList(const SearchCorpus &corpus, const ClusterBuildOptions &options);
// The clusters of texts given as prepared buffers (for the benchmark and
// the tests): each buffer as the build prepares it.
std::shared_ptr<ClusterBuildResult> clusterBuffers(const QList<QByteArray> &buffers, int size, int contextSize,
                                                   const KeepGoing &keepGoing = {});
// A text's bytes made ready for cutting: the punctuation conversions when
// asked for (never the apostrophe to a blank), then CR, FF, LF and TAB to
// blanks.
void prepareClusterBuffer(QByteArray &buffer, bool removePunctuation, const QString &toSpaces,
                          const QString &toUnderscores);
// "   (only current text)" ... by scope.
QString clusterScopeText(int scope);

// A row read from a cluster list file, taken apart from the right: the
// file name between the last " [" that follows " || " and digits and the
// closing "]"; the position after "|| "; the length between the markers
// " <" and "> " around the cluster in the context.
struct ParsedClusterRow {
  QString cluster;  // the text before " =>", trimmed
  QString fileName;
  qint64 position = -1;
  qint64 length = -1;
  bool ok() const { return position >= 0 && !fileName.isEmpty(); }
};
ParsedClusterRow parseClusterRow(const QString &row);

// The full path of a file name of a row: unchanged when absolute, else
// under the dataset's folder.
QString clusterTextPath(const QString &fileName, const QString &datasetFolder);

// The rows of the cluster list: built rows point into a build's result,
// loaded rows are texts.  Check marks per row.  A build's rows stand in its
// own order (or the reverse) without a table of their own until a row is
// removed or rows are loaded beside them.
class ClusterRows {
 public:
  // The build's rows in its order, or the reverse.
  void setBuild(std::shared_ptr<const ClusterBuildResult> build, bool descending);
  // The build's rows as `order` names them (places of the build).
  void setBuild(std::shared_ptr<const ClusterBuildResult> build, std::vector<quint32> &&order);
  void appendLoaded(const QStringList &rows);
  void clear();
  qsizetype size() const { return inBuildOrder_ ? buildRows_ : qsizetype(rows_.size()); }
  QString rowText(qsizetype row) const;
  QString clusterText(qsizetype row) const;
  // The part of the row a find looks in: the cluster with its padding and
  // the blank before "=>", never the context.
  QString findText(qsizetype row) const;
  ClusterPlace place(qsizetype row, const QString &datasetFolder, const class NodeTable *nodes = nullptr) const;
  bool isBuilt(qsizetype row) const { return !(entry(row) & kLoaded); }
  // The build's cluster number of a built row; -1 for a loaded one.
  qint64 clusterOf(qsizetype row) const;
  bool checked(qsizetype row) const { return checked_[size_t(row)]; }
  void setChecked(qsizetype row, bool on) { checked_[size_t(row)] = on; }
  void setAllChecked(bool on);
  void removeRow(qsizetype row);
  void reverse();
  bool hasLoaded() const { return !loaded_.isEmpty(); }
  const ClusterBuildResult *build() const { return build_.get(); }
  // True while the rows are exactly the build's, in its order (or the
  // reverse, then `descending`).
  bool inBuildOrder(bool *descending = nullptr) const {
    if (descending) *descending = descending_;
    return inBuildOrder_;
  }

 private:
  static constexpr quint32 kLoaded = 0x80000000u;
  quint32 entry(qsizetype row) const {
    if (!inBuildOrder_) return rows_[size_t(row)];
    return quint32(descending_ ? buildRows_ - 1 - row : row);
  }
  // Gives the rows a table of their own.
  void materialise();
  std::shared_ptr<const ClusterBuildResult> build_;
  bool inBuildOrder_ = false, descending_ = false;
  qsizetype buildRows_ = 0;
  // A place of the build, or with kLoaded the index of a loaded row.
  std::vector<quint32> rows_;
  std::vector<bool> checked_;
  QStringList loaded_;
};

// The build's rows in list order as places of the build: 0, 1, 2 ... (by
// cluster, the order of the case-folded cluster texts, within a cluster in
// the order met); descending reverses.
std::vector<quint32> clusterRowOrder(const ClusterBuildResult &build, bool descending = false);

struct ClusterFrequencyRow {
  qsizetype firstRow = 0;  // the row whose spelling the list shows
  qint64 count = 0;
};
// One row per cluster (counted by the case-folded cluster text, whatever
// the list's order; the spelling of its first row), in the order of first
// rows, holding only clusters of `limit` or more occurrences (0 and 1:
// all).  Empty when keepGoing stopped it.
QList<ClusterFrequencyRow> clusterFrequencies(const ClusterRows &rows, int limit, const KeepGoing &keepGoing = {},
                                              bool *stopped = nullptr);

// The outputs.  `chosen` empty: every row.
QString clusterListFileText(const ClusterRows &rows, const std::vector<bool> &chosen, int limit, int *written = nullptr);
QString clusterListClipboardText(const ClusterRows &rows, const std::vector<bool> &chosen);
struct ClusterFrequencyLine {
  QString cluster;
  qint64 count = 0;
};
QString clusterFrequencyText(const QList<ClusterFrequencyLine> &rows, const std::vector<bool> &chosen, bool forFile);
// The sheet: "Cluster and context" in A1, the rows from A2, an empty row,
// the count.  Returns the rows written.
int fillClusterSheet(XlsxWriter &writer, const ClusterRows &rows, const std::vector<bool> &chosen);
// A cluster list file's rows: lines that begin with the comment indicator
// (letter case aside) and are no row, and empty lines skipped, TABs removed.
QStringList readClusterListFile(const QByteArray &bytes, const QString &commentIndicator);

// "###,###": grouped digits, nothing for 0.
QString clusterCountText(qint64 n);

}  // namespace vh::corpus
