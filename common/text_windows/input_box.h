#pragma once
// The suite's input box: one line of text under a prompt.  The caller sets
// the host values "InputBoxRequest.Prompt" and "InputBoxRequest.PresetText",
// shows the box modally and reads "InputBoxRequest.Answer" (empty unless Ok
// was used) and, where it cares, DialogResult (1 Ok, 0 Cancel; the close
// box leaves it as it was).

#include <QDialog>
#include <functional>
#include <optional>

#include "common/platform/system/message_box.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh {

namespace inputboxvalue {
inline const QString Prompt = QStringLiteral("InputBoxRequest.Prompt");
inline const QString PresetText = QStringLiteral("InputBoxRequest.PresetText");
inline const QString Answer = QStringLiteral("InputBoxRequest.Answer");
}  // namespace inputboxvalue

class frmMyInputBox : public QDialog {
 public:
  explicit frmMyInputBox(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QLabel *txtBoxCaption;
  QLineEdit *txtBoxText;
  QPushButton *cmdOk, *cmdCancel, *cmdExplorer, *cmdSmallExplorer, *cmdDesktop;
  // The file-scanning program's button, shown where the program named one
  // (setInputBoxButtons).
  QPushButton *cmdScanner;

  // Masked entry: one mask character for each typed one, no preset text.
  void setMasked(bool masked);
  void setVisible(bool visible) override;

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void ok();
  void cancel();
};

// The box as the presenter of a prompt request: the typed text, nullopt
// for Cancel, Esc or the close box.  The caller's DialogResult and request
// values are left as they were.
std::optional<QString> presentInputBox(const InputRequest &request, QWidget *parent = nullptr);
// The shortcut buttons a program's boxes carry beside Ok and Cancel: the
// explorer and the desktop always, the small explorer unless switched
// off, and the file scanner when the program names what it runs.  The box
// stays open after each; its text and answer do not change.
struct InputBoxButtons {
  bool smallExplorer = true;
  std::function<void()> scanner;
};
void setInputBoxButtons(InputBoxButtons buttons);

// A program's own touch to every box presentInputBox shows (its window
// keys); empty for none.
void setInputBoxPreparer(std::function<void(QDialog &)> preparer);

}  // namespace vh
