#pragma once
// The exit confirmation.  The caller sets DialogResult to 0 (and, for the
// per-file layout, host value "ExitFilePath" to the document's caption),
// shows it modally and goes on closing only when DialogResult is 1.

#include <QDialog>
#include <QString>
#include <functional>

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

// A program with a storage area (cumulative clipboard) tells whether it
// holds text and whether that changed since it was saved, and opens it to
// look at or save.
struct ExitStorage {
  std::function<bool()> hasContents;
  std::function<bool()> altered;
  std::function<void()> view;
};

class frmDoExit : public QDialog, public ModalDriver<frmDoExit> {
 public:
  explicit frmDoExit(const QString &program, QWidget *parent = nullptr, const ExitStorage *storage = nullptr);
  // `dress`: what a program adds to the window before it shows (its own
  // caption, a picture, its window keys).
  static void showModal(const QString &program, QWidget *parent = nullptr, const ExitStorage *storage = nullptr,
                        const std::function<void(frmDoExit &)> &dress = {});

  // With a storage area: "Contents present ?" YES or NO, and the button
  // that shows them first in the tab order while there are any.
  void ShowStorageState();
  // "&Yes": while the storage contents are changed and not saved, asks
  // whether to save them first; the exit goes on only once they are saved
  // or emptied, or the user says No.
  void ConfirmExit();
  QPushButton *cmdViewStorage = nullptr;
  QLabel *lblStorage1 = nullptr;

  QLabel *lblQuestion;
  QLabel *lblFile = nullptr, *lblPath = nullptr;  // per-file layout only
  QPushButton *cmdYes, *cmdNo;
  QPushButton *cmdExplorer = nullptr;  // per-file layout only

 private:
  ExitStorage storage_;
  bool hasStorage_ = false;
};

}  // namespace vh
