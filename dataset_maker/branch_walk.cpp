#include "dataset_maker/branch_walk.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/folder_walk.h"

namespace vh::grower {

BranchCollection CollectBranchFolders(const QString &startFolder, const QString &templates,
                                      const std::function<bool(const QString &)> &keepGoing) {
  BranchCollection out;
  FolderWalkOptions options;
  options.templates = templates;
  const FolderWalkResult r = walkFolderTree(startFolder, options, [&](const WalkedFolder &f) {
    if (keepGoing && !keepGoing(f.path)) {
      out.stopped = true;
      return false;
    }
    BranchFolder b{f.path, {}};
    b.files.reserve(f.files.size());
    for (const WalkedFile &file : f.files)
      if (!file.name.endsWith(QLatin1String(".vhx"), Qt::CaseInsensitive)) b.files << file.name;  // never a dataset in a dataset
    out.fileCount += b.files.size();
    out.folders << std::move(b);
    return true;
  });
  out.skippedFolders = r.unreadableFolders;
  out.unspellableNames = r.unreadableNames;
  if (r.stopped) out.stopped = true;
  return out;
}

QString BranchDatasetProblem(const QString &startFolder, const QList<BranchFolder> &folders) {
  const QString start = QDir::cleanPath(startFolder);
  const QDir startDir(start);
  for (const BranchFolder &f : folders) {
    const QString path = QDir::cleanPath(f.path);
    const int depth = qMax(0, branchDepth(start, path));
    QString name = QFileInfo(path).fileName();
    if (name.isEmpty()) name = path;
    // The lines as the dataset holds them: the label with its indent, and
    // each file's path (below the start folder beyond its first level).
    const QString fault = nodeLineFault(QString(4 * depth, QLatin1Char(' ')) + name);
    if (!fault.isEmpty())
      return QStringLiteral("The folder \"") + path + QStringLiteral("\" cannot be an item of a dataset: its name ") +
             fault + QLatin1Char('.');
    for (const QString &file : f.files) {
      const QString full = QDir(path).filePath(file);
      const QString line = depth == 0 ? full : startDir.relativeFilePath(full);
      if (QString problem = datasetItemNameProblem(file, full); !problem.isEmpty()) return problem;
      if (const QString lineFault = nodeLineFault(line); !lineFault.isEmpty())
        return QStringLiteral("The file \"") + full +
               QStringLiteral("\" cannot be an item of a dataset: its path below the start folder ") + lineFault +
               QLatin1Char('.');
      if (QString problem = datasetFileProblem(full, line, full); !problem.isEmpty()) return problem;
    }
  }
  return QString();
}

bool WriteBranchDataset(const QString &startFolder, const QString &templates, const QString &datasetPath,
                        QString *error) {
  const BranchCollection c = CollectBranchFolders(startFolder, templates);
  return writeDatasetFile(datasetPath, branchDataset(startFolder, c.folders, QFileInfo(datasetPath).absolutePath()),
                          error);
}

}  // namespace vh::grower
