#pragma once
// frmTXHyperlink, "Hyperlinks": inserts or changes a link field in a text
// (kind 1 to a file or address, kind 2 to a named target of the same text,
// written "#name"), or names a target at the caret ("Target name").  The
// mode is asked when the dialog first comes up.  Links are written to rich
// text as HYPERLINK fields and targets as bookmarks (the bookmarks window
// lists the same targets).
//
// Settings line 1134: the dialog's width (twips).

#include <QDialog>
#include <QPointer>

#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/text_control.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QLabel;

namespace vh::scribe {

// The target named exactly `name` (0 for none).
int GetTargetID(const TextControl &text, const QString &name);
// The link a link field shows in the dialog: its address, or "#" and the
// target's name for a link to a target.
QString linkFieldTarget(const TextControl &text);

class frmTXHyperlink : public QDialog, public ModalDriver<frmTXHyperlink> {
  Q_OBJECT
 public:
  explicit frmTXHyperlink(TextControl *work, QWidget *parent = nullptr);
  static void showModal(TextControl *work, QWidget *parent = nullptr);

  // Asks for the mode (Yes link, No target, Cancel neither: asked again at
  // the next activation).
  void Activate();
  void EnterLinkMode();
  void EnterTargetMode();
  void FillTargetsListbox(const TextControl *text);
  void Browse();
  void Proceed();
  void Accept();
  int mode() const { return mode_; }

  QLineEdit *txtLinkedText = nullptr, *txtLinkedTarget = nullptr, *txtTarget = nullptr;
  QListWidget *lstTargets = nullptr;
  QRadioButton *ShowTargetsOption0 = nullptr, *ShowTargetsOption1 = nullptr;
  QPushButton *cmdBrowse = nullptr, *cmdProceed = nullptr, *cmdAccept = nullptr, *CancelButton = nullptr;
  QLabel *lblTarget = nullptr;
  TextControl *txHidden = nullptr;

 protected:
  void changeEvent(QEvent *event) override;
  void done(int result) override;

 private:
  void updateEnabling();
  QPointer<TextControl> work_;
  int fieldAtOpening_ = 0;
  int mode_ = 0;  // 1 link, 2 target
  bool asking_ = false;
  // The dialog takes the keys back as its own question closes: that return
  // is no coming back to it.
  bool returningFromQuestion_ = false;
};

}  // namespace vh::scribe
