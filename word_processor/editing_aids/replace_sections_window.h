#pragma once
// frmReplaceSections: every occurrence of a formatted stretch of text (the
// left box) in the active text replaced by another formatted stretch (the
// right box).  The two boxes, and the confirm option, come back at the
// next opening while the program runs.

#include <QDialog>
#include <QTextDocumentFragment>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

// What the program keeps of the window for the run.
struct SectionBoxes {
  QByteArray findRtf, replaceRtf;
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
// The whole formatted text of a box, without the paragraph end that closes
// the box's last paragraph.
QTextDocumentFragment wholeBoxFragment(const TextControl &box);

class frmReplaceSections : public QDialog, public ModalDriver<frmReplaceSections> {
 public:
  // `target` the active text's control.
  explicit frmReplaceSections(TextControl *target, QWidget *parent = nullptr);
  static void showModal(TextControl *target, QWidget *parent = nullptr);

  QGroupBox *Frame1;
  TextControl *txtSectionToFind, *txtSectionToReplace;
  QCheckBox *chkConfirmSectionReplace;
  QLabel *lblFinds;
  QPushButton *cmdProceed, *cmdStop, *cmdHelp, *cmdClose;
  // 99 halts the run at its next step.
  int StopFlag = 0;
  bool Loading = true;
  int SectionsMayAlterText = 0;
  QString SectionFindPlain, SectionReplacePlain;

  void RestoreSectionBoxes();
  void KeepSectionBoxes();
  void cmdProceed_Click();
  void cmdStop_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int r) override;
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  bool boxKey(TextControl *box, int key, int shift);
  TextControl *target_;
  int keptStart_ = 0, keptLength_ = 0, keptRevision_ = 0;
  bool running_ = false;
  bool closed_ = false;
};

}  // namespace vh::scribe
