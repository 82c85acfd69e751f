#pragma once
// frmCopyOntheFly, "Quick copy": the files of the open texts, as they are
// on disk, copied to the same folders on the removable drives chosen, each
// copy whole or not at all; the results list names what was copied and
// what was not, with the reason.  VH_Scribe and VH_Workbench share it;
// each installs its QuickCopyForm (its sources, its settings lines and the
// commands that differ).

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "common/core/whole_copy.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QTreeWidget;

namespace vh {

// One source row: the file on disk and whether its text is altered (the
// row shows "      * * *" after the path; the path itself stays clean).
struct QuickCopySource {
  QString path;
  bool altered = false;
};

// The values the window keeps in the program's settings.
// TargetMode 1: every file goes into TargetFolder (a Windows-form or
// native folder) instead of the same folders on each chosen drive.
enum class QuickCopyValue { TargetFolder, ConfirmOverwrite, Width, Height, Top, Left, TargetMode };

// What a program gives the window.
struct QuickCopyForm {
  // The source rows: the open texts' files (VH_Scribe adds the backup
  // copies its saves write); by default the host's loaded documents.
  std::function<QList<QuickCopySource>()> sources;
  // The text in memory of a source, for the information on files; the
  // disk file's text when this is not given.
  std::function<QString(const QString &path)> textOf;
  // "&Save source file(s) first".
  std::function<void()> saveAllAltered;
  // "&File scanner": the program's small explorer on the folder; without
  // one, the not-available notice.
  std::function<void(const QString &folder)> fileScanner;
  // Settings: an unkept value reads as invalid and is written nowhere.
  std::function<QVariant(QuickCopyValue)> kept;
  std::function<void(QuickCopyValue, const QVariant &)> keep;
  // The copy of one file; the suite's whole copy unless a test puts a
  // failing one in its place (a drive pulled half-way).
  std::function<WholeCopyResult(const QString &source, const QString &target)> copy;
  // The text tool's form: the results as a plain report (Text1: each
  // source with its targets, then the files started and the copies per
  // file), its captions and question, and TargetFolder left as the user
  // set it; otherwise VH_Scribe's list of copied files, which keeps the
  // last source folder as TargetFolder.
  bool plainResults = false;
};
void setQuickCopyForm(QuickCopyForm form);
QuickCopyForm &quickCopyForm();
// The form's sources, or the host's loaded documents.
QList<QuickCopySource> quickCopySources();
// The target rows: removable drives (and drives of unknown kind) of the
// drive table.
QList<Drive> quickCopyTargets(const QList<Drive> &table);
// "E: [STICK]", or the drive's letter and colon when it has no name.
QString quickCopyTargetText(const Drive &drive);
// The same folders below the target drive's root; "" when no drive of the
// table holds the source.
QString quickCopyTargetPath(const QString &source, const Drive &target);
// The fixed folder's target: the folder (its Windows form mapped through the
// drive table) and the source's file name; "" when the folder lies on no
// drive of the table.
QString quickCopyFixedTarget(const QString &folder, const QString &source);
// "2 file(s) copied to 1 drive(s)": the sources copied at least once and
// their good copies per source, rounded halves to even.
QString quickCopySummary(int copiedSources, int goodCopies);
// True when the target exists and was changed later than the source: a
// copy over it needs the overwrite question, confirmation or not.
bool quickCopyTargetIsNewer(const QString &source, const QString &target);
// Words of a text as the information counts them: a word ends where a
// blank, tab, line feed, form feed or carriage return follows a non-blank.
int quickCopyWordCount(const QByteArray &ansi);

class frmCopyOntheFly : public QDialog, public ModalDriver<frmCopyOntheFly> {
 public:
  explicit frmCopyOntheFly(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  // The frame's command and key: one window, shown without waiting (a
  // second call brings it to the front); a modal opening closes it first.
  static frmCopyOntheFly *showWithoutWaiting(QWidget *parent = nullptr);
  static frmCopyOntheFly *shownWithoutWaiting();

  QTreeWidget *lstLoadedFiles, *lstDrives, *ListView1;
  QCheckBox *chkConfirmQuickCopy;
  QLabel *lblTellCopy;
  QTextEdit *txtInfo;
  // The plain results of the text tool's form and its frame.
  class QPlainTextEdit *Text1;
  QString resultsText;  // CR LF line ends
  QGroupBox *Frame1, *Frame2, *Frame3, *FrameResults;
  QPushButton *cmdDoCopy, *cmdSaveToDisk, *cmdSelectAllDrives, *cmdDeselectAllDrives, *cmdInfo, *cmdCancel,
      *cmdCopyToClip;

  void CopyToDrives();
  void FillSources();
  void FillTargets();
  void SelectAllDrives(bool select);
  void ShowFileInfo();
  void CopyResultsToClipboard();
  void ShowResults();
  void ShowPlainResults();

 protected:
  void showEvent(QShowEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void keep();
  QList<Drive> targets_;
  int copyCounter_ = 0;
  bool kept_ = false;
};

}  // namespace vh
