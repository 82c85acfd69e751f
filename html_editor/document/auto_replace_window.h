#pragma once
// frmAutoReplace, this program's automatic replacements: a list file of
// pairs (a string to find, a string to insert) read through the suite's
// list reader, applied to the HTML source of the active document in one
// run, each instance confirmed or not.  The window reads lists; it does
// not write them.

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

#include "common/platform/system/modal_driver.h"
#include "html_editor/frame/html_colour.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace vh {
class TextControl;
struct ReplacementPair;
}  // namespace vh

namespace vh::pagewright {

class Pagewright;

// The run without questions: the pairs over the box's text alone, the
// result put in as one undo step with the caret at the start; the number
// of strings replaced.  Without colours the caller colours the text again;
// with them the result goes in coloured, in the same step, so that the
// page is built once (not with tracked changes, where each replacement is
// an edit of its own and the caller colours afterwards).
qsizetype ReplacePairsInOneStep(TextControl &box, const QList<ReplacementPair> &pairs,
                                const std::optional<SourceColours> &colours = std::nullopt);

class frmAutoReplace : public QDialog, public ModalDriver<frmAutoReplace> {
 public:
  frmAutoReplace(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g);

  QTreeWidget *LV_Normalise;
  QPushButton *cmdOk, *cmdLoad, *cmdSelectAll, *cmdExit;
  QCheckBox *chkConfirm;
  QLabel *lblReplacing, *lblCounter;

  // The list file of settings line 141 into the list; false (after
  // saying so) when it cannot be read, the list then stays as it was.
  bool LoadReplacementList();
  void LoadList();
  void SelectAll();
  void Proceed();
  void ExitWindow();
  void ShowCaption();
  bool running() const { return running_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Pagewright &g_;
  bool running_ = false;
  bool stopRequested_ = false;
};

}  // namespace vh::pagewright
