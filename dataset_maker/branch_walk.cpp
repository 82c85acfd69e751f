#include "dataset_maker/branch_walk.h"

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

bool WriteBranchDataset(const QString &startFolder, const QString &templates, const QString &datasetPath,
                        QString *error) {
  const BranchCollection c = CollectBranchFolders(startFolder, templates);
  return writeDatasetFile(datasetPath, branchDataset(startFolder, c.folders, QFileInfo(datasetPath).absolutePath()),
                          error);
}

}  // namespace vh::grower
