#pragma once
// frmVeryShortText: a short text another window composed (the summary of a
// structure tree), shown to be copied to the clipboard or saved to a file
// (rich text for a name ending in ".rtf", else plain text).  Its size is
// kept in settings lines 1163 and 1164.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

namespace vh {
class TextControl;
}

namespace vh::scribe {

class GraphicalButton;

class frmVeryShortText : public QDialog, public ModalDriver<frmVeryShortText> {
 public:
  explicit frmVeryShortText(const QString &text, QWidget *parent = nullptr);
  static void showModal(const QString &text, QWidget *parent = nullptr);

  TextControl *txtVeryShortString;
  // Each runs its menu item.
  GraphicalButton *cmdOk, *cmdCopy, *cmdSave;

  void CopyToClipboard();
  // False when nothing was written (cancelled, or the save failed: said).
  // The name comes from the program's tree file picker; when that picker
  // is open already (this window was opened from it), from the system's
  // save dialog.
  bool SaveToFile();
  // The tree file picker asked for a name to save under ("" when
  // cancelled); the program installs it, as the picker lives above this
  // library.
  using TreeSavePicker = std::function<QString(QWidget *owner, const QString &title, const QString &pattern)>;
  static void setTreeSavePicker(TreeSavePicker picker);

 protected:
  void done(int result) override;

 private:
  void keepSize();
};

}  // namespace vh::scribe
