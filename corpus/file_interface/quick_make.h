#pragma once
// Quick make: a corpus dataset straight from the file interface, either
// from the files chosen in the listing (flat, the dataset beside its texts)
// or from a folder branch (one heading per folder, the levels following
// the folders' depth).  The window frmAskToMakeDataset asks which way and
// with which file pattern; the rules are free functions for the tests.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/datasets/dataset.h"
#include "common/platform/system/modal_driver.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace vh::corpus {

// The dialog's answers.
inline constexpr int kMakeCancelled = 0, kMakeFromFiles = 1, kMakeFromBranch = 2;

class frmAskToMakeDataset : public QDialog, public ModalDriver<frmAskToMakeDataset> {
 public:
  // `selectedCount` goes into the caption; `listPattern` is the file
  // interface's pattern, which the dialog's choice replaces.
  // `showPicture` gets the file of a screen shot that is clicked.
  using PictureViewer = std::function<void(const QString &file)>;
  frmAskToMakeDataset(int selectedCount, const QString &listPattern, QWidget *parent = nullptr,
                      PictureViewer showPicture = {});
  // The answer; `pattern` takes the pattern chosen (unchanged when none was).
  static int ask(int selectedCount, const QString &listPattern, QString &pattern, QWidget *parent = nullptr,
                 PictureViewer showPicture = {});

  QComboBox *txtSearchSpec = nullptr;
  QTextEdit *RichTextBox1 = nullptr;
  QPushButton *cmdDatasetFromFiles = nullptr, *cmdDatasetFromTree = nullptr, *cmdCancel = nullptr;
  QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr;
  int result = kMakeCancelled;
  QString pattern;  // "" until the dialog differs from the list or is edited
 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  PictureViewer showPicture_;
  QStringList pictureFiles_;
};

// "Selected files: " with the count and the blank of its sign.
QString askToMakeCaption(int selectedCount);
QString saveDatasetTitle(qint64 fileCount);
QString datasetFilter();
QString quickMakeDoneMessage(const QString &chosenPath);
QString sameFolderMessage(const QString &textFolder);

// Whether two paths lead to one folder (a trailing separator, a link or a
// second mount make no difference).  Folders whose names differ in case
// alone are two folders here: a dataset in one would not find the texts
// of the other.
bool sameFolderPath(const QString &a, const QString &b);

// The files of a folder that a pattern ("*.txt", "*.htm;*.html", "*.*")
// lists, by name, hidden ones left out as the file list leaves them; dataset files whose name holds ".vhx" in lower case are
// not taken, as a branch's own datasets must not become its texts.
// A file whose name does not lead back to it (bytes that are not valid
// UTF-8) is passed over.
QStringList branchFilesOf(const QString &folder, const QString &pattern);

// The sentence that refuses chosen files of a folder when one of them
// cannot be found by its name (gone meanwhile, or a name that is not valid
// UTF-8 and so reads as another) or reads as a heading in the dataset
// (datasetFileProblem); "" when each one can.
QString chosenFileProblem(const QString &folder, const QStringList &names);

// The first file or folder of a branch whose name cannot stand in the
// dataset written from it (a line break, or the comment indicator at the
// start of a line written unindented); "" when every one can.
QString branchNameProblem(const QString &top, const QList<BranchFolder> &folders, const QString &c);

// The top folder and every folder below it that is not hidden, in the order their nodes are
// written.  `keepGoing` is asked with each folder; false abandons the walk
// and the folders gathered so far are returned with `abandoned` set.
struct BranchWalk {
  QStringList folders;
  bool abandoned = false;
};
BranchWalk collectBranchFolders(const QString &top, const std::function<bool(const QString &)> &keepGoing = {});

}  // namespace vh::corpus
