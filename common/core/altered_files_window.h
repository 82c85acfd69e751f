#pragma once
// frmAlteredFiles: before a multi-document editor ends, every open text
// with a check box, the altered ones checked.  "&Save checked files and
// exit program" saves the checked altered texts in list order through the
// program's own save routine and, when every one was saved, reports them
// for two seconds and closes with DialogResult 1, after which the program
// ends; the first save that fails or is cancelled stops the command with
// the window open and nothing more saved.  "&Cancel" closes with
// DialogResult 0.  With nothing altered the button reads "No file&s
// altered, just exit".

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vh {

struct AlteredFileEntry {
  int slot = 0;
  QString caption;  // the text's full path, or its "Untitled..." name
  bool altered = false;
};

// "3  C:\texts\a.htm      * * *" for an altered text in slot 3.
QString alteredFilesEntryText(const AlteredFileEntry &entry);
// " 2 altered file(s) saved to disk :" and a line per path, six blanks in front.
// The text tool's form: a line end first, an empty line under the heading,
// and each path followed by twelve blanks and a line end.
QString alteredFilesReport(const QStringList &savedPaths, bool textToolForm = false);

class frmAlteredFiles : public QDialog, public ModalDriver<frmAlteredFiles> {
 public:
  // Saves the text of a slot; true when it was written, false when the
  // user cancelled the name or the write failed (the routine has said why).
  // Afterwards the entry's caption is read again through `captionOf`.
  struct Options {
    QList<AlteredFileEntry> entries;
    std::function<bool(int slot)> save;
    std::function<QString(int slot)> captionOf;
    // The report in the text tool's form (alteredFilesReport).
    bool textToolReport = false;
  };
  explicit frmAlteredFiles(Options options, QWidget *parent = nullptr);
  // DialogResult afterwards: 1 when the program may end, else 0.
  static int showModal(Options options, QWidget *parent = nullptr);

  QListWidget *lstFiles;
  QPushButton *cmdSaveAndExit, *cmdCancel;
  QPlainTextEdit *txtReport;  // hidden until the report is shown
  int AlteredCount = 0;
  // Set when the checked texts were saved and the program may end.
  bool Finished = false;

  // False when a save failed or was cancelled (the window stays open).
  bool SaveCheckedAndExit();
  void Cancel();
  // The entries' slots whose check mark is set.
  QList<int> checkedSlots() const;

 private:
  Options options_;
  // The paths saved so far, over every try of the command.
  QStringList saved_;
};

}  // namespace vh
