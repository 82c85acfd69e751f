#pragma once
// frmDetailedViewFiles: the detailed view of the "All files" list - the
// files of the tree's folder with icon, size, type and date, a template
// choice, a search in the names, the commands on the current file and a
// stop button while a large folder is read.  Its place and size are kept
// on settings lines 120 to 123, the text to find on line 124.

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QComboBox;
class QLineEdit;
class QMenuBar;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace vh::hunter {

class HunterSettings;

namespace line {
inline constexpr int DetailedViewTop = 120, DetailedViewLeft = 121, DetailedViewHeight = 122, DetailedViewWidth = 123,
                     DetailedViewFind = 124;
}

// One file of the folder: found false when it vanished or cannot be read
// (its cells stay empty).
struct FolderFileRow {
  QString name;
  qint64 size = 0;
  QString type;
  QDateTime modified;
  bool found = false;
};
// The type text: ".rtf", ".lst", ".asc" by name, else the kind the
// system's file types give, lower case; "unassigned file type" for none.
QString fileTypeText(const QString &path);
// The files of the folder that fit the templates ("*.rtf;*.doc"), sorted by
// name.
QStringList folderFileNames(const QString &folder, const QString &templates);
FolderFileRow readFolderFile(const QString &folder, const QString &name);
// "n files, size: total bytes", the numbers by "###,###" and "###,###,###".
QString detailedViewCaption(int files, qint64 total);
// The first row from `start` on whose name holds the text (any case), -1.
int findInNames(const QStringList &names, const QString &text, int start);
// The folders of 1001 files or more are read with the stop button.
inline constexpr int kLargeFolderFiles = 1001;

class frmDetailedViewFiles : public QDialog, public ModalDriver<frmDetailedViewFiles> {
 public:
  frmDetailedViewFiles(HunterSettings &settings, const QString &folder, const QString &templates,
                       const QString &locatedName, QWidget *parent = nullptr);
  static void showModal(HunterSettings &settings, const QString &folder, const QString &templates,
                        const QString &locatedName, QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QTreeWidget *ListView1;
  QLineEdit *txtFullPath, *txtFindString;
  QComboBox *txtSearchSpec;
  QProgressBar *ProgressBar1;
  QPushButton *cmdEscape, *cmdFindString;
  QPushButton *cmdExitProg, *cmdCentreScreen, *cmdYourProg, *cmdOpenFileWith, *cmdInfo, *cmdDesktop, *cmdExplorer,
      *cmdQuickLauncher, *cmdViewFile;

  // Reads the folder again with the template; false when it was stopped.
  bool FillList();
  void ViewFile();
  void FileInfo();
  void OpenWith();
  void YourProgram();
  void Centre();
  void FindString();
  // "Size", "Type" and "Modified" 1200, 2800 and 2000 twips, "Name" the
  // rest of the list's width less 7400 twips (at least 1500).
  void SetColumnWidths();
  QString currentPath() const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void done(int result) override;

 private:
  HunterSettings &settings_;
  QString folder_, locatedName_;
  bool firstShow_ = true, stop_ = false, filling_ = false;
};

namespace line {
inline constexpr int ListViewLeft = 29, ListViewTop = 30, ListViewHeight = 31, ListViewWidth = 32;
}

// frmListViewFiles: the files of the copy window's target folder, with
// "&View file", "E&xplorer" and "&Close" and a template choice; its place
// is kept on settings lines 29 to 32.
class frmListViewFiles : public QDialog, public ModalDriver<frmListViewFiles> {
 public:
  frmListViewFiles(HunterSettings &settings, const QString &folder, QWidget *parent = nullptr);
  static void showModal(HunterSettings &settings, const QString &folder, QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QLabel *lblPath;
  QComboBox *txtSearchSpec;
  QPushButton *cmdViewFile, *cmdExplorer, *cmdClose;

  void FillList();
  void ViewFile();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  HunterSettings &settings_;
  QString folder_;
};

}  // namespace vh::hunter
