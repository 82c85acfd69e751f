#pragma once
// frmVeryShortText: a short text another window composed (the summary of a
// structure tree), shown to be copied to the clipboard or saved to a file
// (rich text for a name ending in ".rtf", else plain text).  Its size is
// kept in settings lines 1163 and 1164.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

class frmVeryShortText : public QDialog, public ModalDriver<frmVeryShortText> {
 public:
  explicit frmVeryShortText(const QString &text, QWidget *parent = nullptr);
  static void showModal(const QString &text, QWidget *parent = nullptr);

  TextControl *txtVeryShortString;
  QPushButton *cmdOk, *cmdCopy, *cmdSave;

  void CopyToClipboard();
  // False when nothing was written (cancelled, or the save failed: said).
  bool SaveToFile();

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vh::scribe
