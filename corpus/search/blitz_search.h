#pragma once
// The blitz search: a plain substring search over a text's characters,
// either the next (or previous) occurrence in the shown text, or every
// occurrence in the texts from the selected node on, with 120 characters
// of context each side, gathered into a plain-text report.

#include <QString>
#include <functional>

#include "corpus/frame/node_tree.h"

namespace vh::corpus {

// 1-based position of the next occurrence at or after `from` (1-based), or
// 0.  Up: the nearest occurrence that ends before `from` - length begins.
qint32 blitzFindInText(const QString &text, const QString &string, qint32 from, bool caseSensitive, bool up);

struct BlitzRunOptions {
  QString string;
  bool caseSensitive = false;
  bool onlyBranch = false;
  bool reportNonFinds = false;
  bool autoContinue = true;
  // Asked after each find unless autoContinue: false ends the whole run.
  std::function<bool()> continueAfterFind;
  // The text of a node's file; false when it cannot be loaded (the text is
  // then skipped and named in the report).
  std::function<bool(int node, const QString &path, QString &text)> loadText;
  std::function<bool()> stopRequested;  // polled before each text and each find
  std::function<void(int node, const QString &file, qint32 filesSearched, qint32 finds)> progress;
  std::function<void(qint32 finds)> findCounted;  // after each find, with the run's finds so far
  std::function<void(int node, qint32 position, qint32 length)> showFind;  // display during the run
};

struct BlitzRunOutcome {
  QString report;
  qint32 finds = 0;
  qint32 filesWithFinds = 0;
  qint32 filesSearched = 0;
  qint32 total = 0;          // texts the progress counts with
  bool stopped = false;
  bool declined = false;     // "Continue search ..." answered No
  int lastNode = 0;
};

// The texts a run counts for its progress: the selected branch's, or the
// nodes from the start whose file is not the placeholder.
qint32 blitzTextTotal(const NodeTable &nodes, int startNode, bool onlyBranch);

// The summary line block that ends every report.
QString blitzSummary(const BlitzRunOutcome &outcome);

BlitzRunOutcome runBlitzSearch(const NodeTable &nodes, const QString &datasetFolder, int startNode,
                               const BlitzRunOptions &options);

}  // namespace vh::corpus
