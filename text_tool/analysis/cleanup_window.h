#pragma once
// frmCleanup ("Cleanup text"): empty lines removed from the active text
// from the caret on, one empty line left where several follow each other
// when asked.  Its options live for the program's run.

#include <QDialog>
#include <vector>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::workbench {

class Workbench;

struct CleanupOptions {
  bool removeEmptyLines = false, leaveSingleLines = false;
  // The Alt-Q paragraph options: kept and shown, used by no command.
  bool altQUseKey = false, altQMakePara = false, altQIndentPara = false, altQHangingIndent = false;
  QString fontName;
  int fontSize = 0;
};
CleanupOptions &cleanupOptions();

// The ranges (start, length) of `text` to delete from `from` on: each run
// of line ends (CR LF pairs) keeps one, or two (one empty line) with
// `leaveSingle`.  A line of blanks or tabs is not empty.  A line end
// among `edges` (lineEndsAtFlowEdges: the edge of a table cell or a
// frame) is never deleted; it starts a run of its own.
QList<std::pair<int, int>> emptyLineRuns(const QString &text, int from, bool leaveSingle,
                                         const std::vector<qsizetype> &edges = {});

class frmCleanup : public QDialog, public ModalDriver<frmCleanup> {
 public:
  frmCleanup(Workbench &wb, TextControl *text, QWidget *parent = nullptr);
  void run() { runModal(*this); }

  QCheckBox *chkCleanUp_RemoveEmptyLines, *chkCleanUp_LeaveSingleLines;
  QGroupBox *fraAltQ;
  QCheckBox *chkAltQ_UseKey, *chkAltQ_MakePara, *chkAltQ_IndentPara, *chkAltQ_HangingIndent;
  QLineEdit *txtFontName, *txtFontSize;
  QPushButton *cmdFontAndSize, *cmdProceed, *cmdExit;
  int Busy = 0;
  int StopKey = -1;  // 27 stops a run

  void cmdProceed_Click();
  void cmdExit_Click();
  void cmdFontAndSize_Click();
  // Esc and the close box: a running cleanup stops, else the window closes.
  void reject() override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Workbench &wb_;
  TextControl *text_;
};

}  // namespace vh::workbench
