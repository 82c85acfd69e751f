#pragma once
// The one rule every output of the corpus program's windows keeps: it never
// replaces the dataset on show or one of its texts.

#include <QString>

namespace vh::corpus {

class CorpusMainWindow;

// Why an output may not be written at `path`: it is the open dataset or
// a text of it, under its own name, a link or another name, which the
// output would replace (the save question names only the name chosen).
// Empty when the path reaches none of them.
QString corpusFileReplacedBy(const CorpusMainWindow &window, const QString &path);

}  // namespace vh::corpus
