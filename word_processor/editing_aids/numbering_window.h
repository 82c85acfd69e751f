#pragma once
// frmNumbering, "Replace embedded markers by text clip": every marker of
// the active text from the caret on becomes a text clip whose "#" is a
// running counter; text between two delimiters is replaced the same way;
// clips are turned back into markers.  The lines holding the replacements
// can be collected and copied.
// Settings lines: 144 marker, 145 text clip, 146 and 147 the delimiters,
// 1025 collect lines, 1026 retain delimiters.

#include <QDialog>

#include <functional>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/marker_numbering.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

class frmNumbering : public QDialog, public ModalDriver<frmNumbering> {
 public:
  explicit frmNumbering(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QLineEdit *txtMarker, *txtTextClip, *txtStartValue, *txtDelimLeft, *txtDelimRight;
  QCheckBox *chkConfirm, *chkCollectMarkerLinesInList, *chkRetainDelimiters;
  QPushButton *cmdStart, *cmdReplace, *cmdRevert, *cmdTextToClipboard, *cmdHelp, *cmdScratchpad, *cmdExit;
  QPlainTextEdit *txtCollectFinds;

  void cmdStart_Click();
  void cmdReplace_Click();
  void cmdRevert_Click();
  void cmdTextToClipboard_Click();
  void cmdExit_Click();
  void ReportReplacements(qint64 count);
  void ReportClipsInserted(qint64 count);
  bool running() const { return running_; }
  // 27 when a stop was asked for.
  int StopRequest = 0;

 protected:
  void reject() override;
  void done(int r) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  // Yields to the message loop; true when the run is to stop.
  bool yieldAndStop();
  void beginRun();
  void endRun(TextControl *t, int outset);
  // Yes, No or Cancel for one find (Yes without the confirm switch).
  int confirm();
  // The find selected and asked about; a Yes replaces it at once.
  int askAndApply(TextControl &t, const ClipEdit &edit, qsizetype now);
  // One run over the active text from its caret: with confirmation each
  // Yes is made as it is given, without it all finds in one edit.
  ClipRun runClips(TextControl &t, const std::function<ClipRun(const QString &, qsizetype, const ClipQuestion &,
                                                              const std::function<bool()> &)> &run);
  bool running_ = false;
};

}  // namespace vh::scribe
