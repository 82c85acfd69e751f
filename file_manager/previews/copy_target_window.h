#pragma once
// frmCopy, "(Copy) Target for:  n file(s)": the tile view's copy of its
// marked files.  The user picks the target folder in the drive tree (a
// node of the trash cannot be picked), may make a new folder there, and
// "&Ok" copies the files through the copy and move run: each file whole
// or not at all, the overwrite question for an existing target, the room
// on the target drive (lengths of any size) checked before each file, Esc
// or "Escape = Stop" between files.  The window closes at the end of a
// run and stays open after a refusal (source and target the same folder)
// or when files could not be copied, which are named.  The last target
// folder is kept in settings line 275.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh {
class FolderTree;
}

namespace vh::shelver {

class frmFileManager;

class frmCopy : public QDialog, public ModalDriver<frmCopy> {
 public:
  // `names`: the files to copy, bare names in `sourceFolder`.
  frmCopy(frmFileManager &main, const QString &sourceFolder, const QStringList &names, QWidget *parent = nullptr);
  ~frmCopy() override;
  static void showModal(frmFileManager &main, const QString &sourceFolder, const QStringList &names,
                        QWidget *parent = nullptr);

  FolderTree *dirTree;
  QLabel *lblPath;
  QPushButton *cmdOk, *cmdNewDir, *cmdExplorer, *cmdCancel;

  // The target folder the window shows.
  QString targetPath() const { return path_; }
  // Opens the tree at the folder and makes it the target.
  void SetTreePath(const QString &path);
  void Copy();
  void NewFolder();
  // -1 during a run, 27 once a stop was asked for.
  int StopCode = 0;
  bool running() const { return running_; }

 protected:
  void reject() override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void choose(const QString &key);
  frmFileManager &main_;
  QString sourceFolder_;
  QStringList names_;
  QString path_;
  QString startFolder_;
  bool running_ = false;
};

// Whether a folder of the tree may take the copies: not the trash.
bool copyTargetSelectable(const QString &folder);

// The room of the drive that holds a folder, in bytes.
struct DriveRoom {
  qint64 total = 0, free = 0;
};
using DriveRoomProbe = std::function<DriveRoom(const QString &folder)>;
// A full drive cannot be had at will; tests stand one in.  Empty restores
// the file system's own figures.
void setCopyTargetRoomProbe(DriveRoomProbe probe);

}  // namespace vh::shelver
