#pragma once
// frmRenFile, "Enter new name for file": renames one file within its
// folder.  The caller sets the host values "RenameFolder" and
// "RenameOldName" and DialogResult 0; after a rename "RenameNewName" holds
// the new name and DialogResult is 1.  A forbidden character, a name that
// is taken or a failed rename keep the window open with a message.  The
// width of a widened window is kept in the setting of role
// "RenameWindow.Width" (twips).

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {

inline constexpr int kRenameWindowHeightTwips = 3525;
inline constexpr int kRenameWindowMinWidthTwips = 8565;

// "_(16-Dec-2026)" put before the name's last "." (at the end of a name
// without one).
QString insertDateStamp(const QString &name, const QDate &date);

class frmRenFile : public QDialog, public ModalDriver<frmRenFile> {
 public:
  explicit frmRenFile(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QGroupBox *fraOldName, *fraNewName;
  QLineEdit *Text1, *Text2;
  QLabel *lblLength;
  QPushButton *cmdSpacesToUnderscores, *cmdAccept, *cmdBuffer, *cmdAddDate, *cmdUnderscoreAndCaps, *cmdCancel;

  // The accept routine: true when the file was renamed.
  bool AcceptNewName();
  // True when the text holds none of the nine forbidden characters, else
  // the forbidden-character box.
  static bool NoForbiddenCharacters(const QString &text);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
};

}  // namespace vh
