#pragma once
// The save-untitled window: how a text that was never saved is kept, in the
// bucket file that collects such texts (newest first), in a file of its own,
// or not at all.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vh {

namespace untitledsave {
inline constexpr int Exit = -1, Bucket = 0, Custom = 1, NoSave = 2;
}  // namespace untitledsave

// The line that follows every text collected in a bucket file: 32 times
// "+-" and a final "+".
QString bucketSeparator();

// What the window reaches outside itself: the program's text editor for
// "Vie&w bucket file"; the program's own question for a bucket file and
// its own explorer of the bucket file's folder, where it has them (else
// the system's file dialog and the desktop's file manager).
struct SaveUntitledHooks {
  std::function<void(const QString &path)> viewFile;
  std::function<QString(const QString &current)> chooseFile;
  std::function<void(const QString &folder)> exploreFolder;
};

class frmSaveUntitled : public QDialog, public ModalDriver<frmSaveUntitled> {
 public:
  frmSaveUntitled(const QString &bucketFile, SaveUntitledHooks hooks, QWidget *parent = nullptr);
  // Shows the window modally; the bucket file the user typed or chose comes
  // back in `bucketFile`; the answer is one of `untitledsave`.
  static int ask(QString &bucketFile, SaveUntitledHooks hooks, QWidget *parent = nullptr);

  QLabel *lblHeading;
  QRadioButton *optSaveText[3];
  QLineEdit *txtBucketFile;
  QPushButton *cmdGetBucketFile, *cmdViewBucketFile, *cmdBucketFileFolder, *cmdSave, *cmdExit;

  int choice() const { return choice_; }
  QString bucketFile() const;

  void GetBucketFile();
  void ViewBucketFile();
  void BucketFileFolder();

 private:
  SaveUntitledHooks hooks_;
  int choice_ = untitledsave::Exit;
};

// Asks to create a missing bucket file ("This Bucket File does not exist:"
// with `question` as its first words) in the create-new-file window; the
// path of the file made, "" when none was.
QString createBucketFile(const QString &path, const QString &question, QWidget *parent = nullptr);

}  // namespace vh
