#pragma once
// frmIndent as the text tool has it, "Ctrl-5=Increase line spacing;
// Ctrl-Shift-L=Toggle numbering format": the alignment of the current
// paragraphs of a text, or their indent in one to six tab widths (with a
// bullet, a hanging first line, the right side too), their bullets, plain
// type and single line spacing.  Everything acts on the one text it is
// opened for (a document's, or the secondary text window's).
//
// Host values in: "IndentMode" (1 opens for indenting), "TabWidth"
// (twips).  Out: DialogResult 44 (" Justify text": the caller justifies)
// or 50 ("&More space (Ctrl-5)"), else 0.  Kept: "Paragraph.TabCount"
// (1 to 6), "Paragraph.RightIndent", "Paragraph.Hanging",
// "Paragraph.Bullet" (0 or 1), "Paragraph" place (top, left);
// "PlainTextColour" for "&Plain text".

#include <QDialog>
#include <array>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vh {

class TextControl;

namespace paragraph {

// The indents the window gives for n tabs of width w: {left, hanging
// (first line back by), right, bullet}.
struct IndentChoice {
  int left = 0, hanging = 0, right = 0;
  bool bullet = false;
};
IndentChoice indentFor(int tabs, int tabWidth, bool bullet, bool hanging, bool rightToo);

class frmIndent : public QDialog, public ModalDriver<frmIndent> {
 public:
  explicit frmIndent(TextControl &target, QWidget *parent = nullptr);
  ~frmIndent() override;
  // Shown modally; the result code (0, 44, 50).
  static int showModal(TextControl &target, QWidget *parent = nullptr);

  QListWidget *lstClient;
  QPushButton *cmdAlign;
  std::array<QRadioButton *, 6> Option{};  // "1 tab" .. "6 tabs"
  QCheckBox *chkUseBullet, *chkHangingIndent, *chkRightIndent;
  QPushButton *cmdIndent, *cmdDeleteIndent, *cmdPlainText, *cmdIncreaseSpacing, *cmdBullets, *cmdLineSpacing,
      *cmdAccept;
  int result() const { return result_; }

  void Align();
  void Indent();
  void DeleteIndent();
  void Bullets();
  void PlainText();
  void SingleLineSpacing();
  void MoreSpace();
  void ExitKeepingChoices();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showMode(bool indent);
  bool needsSelection();
  TextControl &target_;
  int result_ = 0;
};

}  // namespace paragraph
}  // namespace vh
