#pragma once
// Collecting a folder branch for a hierarchical dataset: every folder below
// the start folder with its files that match the template.  A folder
// reached again through a link is not entered twice, a folder that cannot
// be read and a name that cannot be spelled are named and left out, and
// the walk ends when the caller's check says stop.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/datasets/dataset.h"

namespace vh::grower {

struct BranchCollection {
  QList<BranchFolder> folders;
  QStringList skippedFolders;
  // Files and folders whose names this system cannot spell: the dataset
  // could only name other files in their place, so they are left out.
  QStringList unspellableNames;
  qint64 fileCount = 0;
  bool stopped = false;
};

// keepGoing is asked before each folder with the folder's path; false ends
// the walk (the folders collected so far are kept).
BranchCollection CollectBranchFolders(const QString &startFolder, const QString &templates,
                                      const std::function<bool(const QString &folder)> &keepGoing = {});

// The sentence that refuses a branch whose dataset would not read back as
// the branch: a folder name that splits its label, a first subfolder whose
// name begins with the comment indicator (it begins its files' lines), a
// file name that cannot stand as a line; "" when the dataset can be made.
QString BranchDatasetProblem(const QString &startFolder, const QList<BranchFolder> &folders);

// The walk, the dataset text and the write in one: what the branch
// command does once the name is chosen.  False with the reason when the
// file could not be written.
bool WriteBranchDataset(const QString &startFolder, const QString &templates, const QString &datasetPath,
                        QString *error = nullptr);

}  // namespace vh::grower
