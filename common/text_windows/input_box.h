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
// A program's own touch to every box presentInputBox shows (its window
// keys); empty for none.
void setInputBoxPreparer(std::function<void(QDialog &)> preparer);

}  // namespace vh
