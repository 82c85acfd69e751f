#pragma once
// The exit confirmation.  The caller sets DialogResult to 0 (and, for the
// per-file layout, host value "ExitFilePath" to the document's caption),
// shows it modally and goes on closing only when DialogResult is 1.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh {

struct ExitQuestion {
  bool perFile = false;  // file and path lines and an Explorer button
  QString question;
};
// The question of a program by its name ("VH_Scribe", ...); a program the
// table does not know gets the question-only layout with its own name.
ExitQuestion exitQuestionFor(const QString &program);

inline constexpr int kExitBoxHeightTwips = 3450;
inline constexpr int kExitBoxMinWidthTwips = 8900;

class frmDoExit : public QDialog, public ModalDriver<frmDoExit> {
 public:
  explicit frmDoExit(const QString &program, QWidget *parent = nullptr);
  static void showModal(const QString &program, QWidget *parent = nullptr);

  QLabel *lblQuestion;
  QLabel *lblFile = nullptr, *lblPath = nullptr;  // per-file layout only
  QPushButton *cmdYes, *cmdNo;
  QPushButton *cmdExplorer = nullptr;  // per-file layout only
};

}  // namespace vh
