#include "corpus/frame/corpus_outputs.h"

#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/node_viewer.h"

namespace vh::corpus {

QString corpusFileReplacedBy(const CorpusMainWindow &window, const QString &path) {
  // Only an existing file can be replaced; a dangling link makes a new one.
  if (path.isEmpty() || !QFileInfo::exists(path)) return QString();
  const QString dataset = window.currentCorpus();
  if (!dataset.isEmpty() && pathsReachOneFile(path, dataset))
    return QStringLiteral("It is the open dataset, which the output would replace:\r\n") + dataset;
  for (const NodeRecord &node : window.NodeTable_.records()) {
    const QString text = planNode(node, window.BaseFolder, window.TextExtension).path;
    if (!text.isEmpty() && pathsReachOneFile(path, text))
      return QStringLiteral("It is a text of the open dataset, which the output would replace:\r\n") + text;
  }
  return QString();
}

}  // namespace vh::corpus
