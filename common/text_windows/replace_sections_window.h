#pragma once
// frmReplaceSections: every occurrence of a stretch of text (the left box)
// in the active text replaced by another stretch (the right box).  The two
// boxes, and the confirm option, come back at the next opening while the
// program runs.  Two forms: the word processor's works on the text itself
// with formatted boxes; the text tool's works on a working copy of the
// whole text with plain boxes and writes the copy back on request (F4).

#include <QDialog>
#include <QTextDocumentFragment>
#include <functional>
#include <vector>

#include "common/core/window_placement.h"
#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vh {

class TextControl;

// What the program keeps of the window for the run.
struct SectionBoxes {
  QByteArray findRtf, replaceRtf;
  QString findPlain, replacePlain;  // the plain boxes of the working-copy form
  bool confirm = true;
};
SectionBoxes &sectionBoxes();

// The answer to one find: replace it, leave it, or end the run.
enum class SectionAnswer { Replace, Skip, Cancel };
struct SectionRunResult {
  int finds = 0, replacements = 0;
  bool stopped = false;
};
// Replaces every occurrence of `find` (the control's plain positions, no
// regard to case) in `target` from its start by `replacement`; the search
// goes on after each inserted stretch, so a replacement that holds the
// find is never found again.  `ask` (may be empty: replace every find)
// sees each find selected; `stop` is asked before each search.  An empty
// `find` finds nothing.
SectionRunResult replaceSections(TextControl &target, const QString &find, const QTextDocumentFragment &replacement,
                                 const std::function<SectionAnswer()> &ask, const std::function<bool()> &stop);
// The same with a plain replacement.  Without `ask` every occurrence is
// replaced in one edit.  A find across the edge of a table cell or a frame
// is no find: replacing it would take the whole table with it.
SectionRunResult replacePlainSections(TextControl &target, const QString &find, const QString &replacement,
                                      const std::function<SectionAnswer()> &ask, const std::function<bool()> &stop);
// The places of `find` in `text`, no regard to case, each search from the
// end of the one before; none for an empty `find`.  A place that takes in
// one of `edges` (lineEndsAtFlowEdges: the edge of a table cell or a
// frame, which a replacement cannot join) is passed over, and the search
// goes on from its next character.
QList<qsizetype> sectionFinds(const QString &text, const QString &find, const std::function<bool()> &stop = {},
                              const std::vector<qsizetype> &edges = {});
// The whole formatted text of a box, without the paragraph end that closes
// the box's last paragraph.
QTextDocumentFragment wholeBoxFragment(const TextControl &box);

struct SectionWindowForm {
  // The text tool's form: a working copy, plain boxes, F5 and F4.
  bool workingCopy = false;
  // The place kept for the window (twips; width 0 for none); the window
  // starts there and leaves its place in it when it closes.
  TwipsRect *place = nullptr;
  QWidget *mainWindow = nullptr;
  // The active text was changed.
  std::function<void()> markAltered;
  // "&Help" of the word processor's form.
  std::function<void(QWidget *)> help;
};

class frmReplaceSections : public QDialog, public ModalDriver<frmReplaceSections> {
 public:
  // `target` the active text's control.
  frmReplaceSections(TextControl *target, const SectionWindowForm &form, QWidget *parent = nullptr);
  static void showModal(TextControl *target, const SectionWindowForm &form, QWidget *parent = nullptr);

  QGroupBox *Frame1;
  TextControl *txtSectionToFind, *txtSectionToReplace;
  // The working copy of the text tool's form; none in the other.
  TextControl *SearchFileCtrl = nullptr;
  QCheckBox *chkConfirmSectionReplace;
  QLabel *lblFinds;
  QPushButton *cmdProceed, *cmdStop, *cmdHelp = nullptr, *cmdClose, *cmdWriteBack = nullptr;
  // 99 halts the run at its next step.
  int StopFlag = 0;
  bool Loading = true;
  int SectionsMayAlterText = 0;
  // The working copy was changed and not written back.
  bool CopyAltered = false;
  int Replacements = 0;  // since the window opened
  QString SectionFindPlain, SectionReplacePlain;

  void RestoreSectionBoxes();
  void KeepSectionBoxes();
  void cmdProceed_Click();
  void cmdStop_Click();
  void cmdWriteBack_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int r) override;
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  bool boxKey(TextControl *box, int key, int shift);
  void proceedOnCopy();
  void buildWorkingCopyForm();
  bool copyKey(QObject *watched, int key, int shift);
  TextControl *target_;
  SectionWindowForm form_;
  int keptStart_ = 0, keptLength_ = 0, keptRevision_ = 0;
  bool running_ = false;
  bool closed_ = false;
  bool filling_ = false;
};

}  // namespace vh
