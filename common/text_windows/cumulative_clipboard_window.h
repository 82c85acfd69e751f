#pragma once
// frmClipTmpDivider, "Contents of cumulative clipboard": the small form of
// the cumulative clipboard, one rich-text box over five buttons.  It shows
// the collected text, lets the user edit it, inserts all of it or the
// selected part into the opener's text, empties it, and asks whether a
// divider line goes between the entries.  Every closing keeps the box's
// text as the collected text.

#include <QByteArray>
#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QPushButton;

namespace vh {

class TextControl;

struct DividedClipboard {
  QByteArray rtf;     // the collected text; empty at start-up
  int divider = 0;    // 1: a divider line after each entry added
};

// The text anew with `deposit` (rich text) on top: a line end first, then
// the deposit, then the divider line ("+-" 36 times and "+", with line
// ends around it) when the divider is on.
QByteArray addToDividedClipboard(const QByteArray &rtf, const QByteArray &deposit, bool divider);

class frmClipTmpDivider : public QDialog, public ModalDriver<frmClipTmpDivider> {
 public:
  // `insert` writes the rich text over the selection of the opener's text.
  using Insert = std::function<void(const QByteArray &rtf)>;
  frmClipTmpDivider(DividedClipboard &clip, Insert insert, QWidget *parent = nullptr);
  static void showModal(DividedClipboard &clip, Insert insert, QWidget *parent = nullptr);

  TextControl *rtfClipboard;
  QPushButton *cmdInsertSelection, *cmdInsert, *cmdEmtpy, *cmdDivider, *cmdCancel;

  // "entire" (true) or "selected" contents into the opener's text, after
  // the question; the window then closes.
  void InsertContents(bool entire);
  void Empty();
  void AskDivider();

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void layoutControls();
  DividedClipboard &clip_;
  Insert insert_;
};

}  // namespace vh
