#pragma once
// frmDirectoryInfo "Information on current directory" (Ctrl+Shift+I): a
// plain-text report on the listed folder, its counts and sizes, the
// drive's space, and one aligned line per file, first the selected files
// and then all of them.  The report box lays out only the lines it shows
// (a folder of 100,000 files gives a report of 200,000 lines); it selects,
// copies (Ctrl+C, its context menu) and finds (Ctrl+F, "&Find string").

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

namespace vh {
class LineTextView;
}

namespace vh::shelver {

class frmFileManager;

struct DirInfoRow {
  QString name, size, type, modified;
  bool selected = false;
};
struct DirInfoFacts {
  QString folder, pattern;
  double listedTotalBytes = 0;
  qint64 driveTotal = 0, driveFree = 0;
  QDateTime now;
};
// The report's text, CR LF between lines.
QString directoryInfoReport(const QList<DirInfoRow> &rows, const DirInfoFacts &facts);

class frmDirectoryInfo : public QDialog, public ModalDriver<frmDirectoryInfo> {
 public:
  explicit frmDirectoryInfo(frmFileManager &main);
  static void showModal(frmFileManager &main);

  void BuildReport();
  void FindString();

  LineTextView *RTFFileList = nullptr;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void ShowReport(const QString &text);

  frmFileManager &main_;
};

// frmDirInfo2, the tree picker's short form of "Information on current
// directory": the picker's folder, count and pattern, the main list's total
// size, the time, the date and the drive's space; "&Put info in clipboard".
class frmDirInfo2 : public QDialog, public ModalDriver<frmDirInfo2> {
 public:
  frmDirInfo2(const QString &folder, int fileCount, const QString &pattern, double listedTotalBytes,
              QWidget *parent = nullptr);
  static void showModal(const QString &folder, int fileCount, const QString &pattern, double listedTotalBytes,
                        QWidget *parent = nullptr);
  // The clipboard text of "&Put info in clipboard".
  QString clipText() const;
  void PutInClipboard();

  class QGroupBox *frameFolder = nullptr;
  class QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
               *lblTotalSize = nullptr, *lblFreeSpace = nullptr;
  class QPushButton *cmdOk = nullptr, *cmdPutInClipboard = nullptr;

 private:
  QString folder_;
};

}  // namespace vh::shelver
