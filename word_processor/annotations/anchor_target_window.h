#pragma once
// frmShowFootnote: for one anchor field of a text, the text around the
// anchor and the paragraph that begins with its target (the text field
// whose tag is the anchor's with "TX-" for "AX-").  It is not modal; a new
// one closes the one before.  "&Close window" gives the text back the caret
// and selection it had, "&Goto endnote" leaves the target selected.

#include <QDialog>
#include <QPointer>

class QLineEdit;
class QMenuBar;

namespace vh {
class Host;
class TextControl;
}

namespace vh::scribe {

class frmShowFootnote : public QDialog {
  Q_OBJECT
 public:
  // The anchor's field identifier, label and tag.
  frmShowFootnote(TextControl *document, int anchorId, const QString &label, const QString &tag,
                  QWidget *parent = nullptr);
  ~frmShowFootnote() override;
  // Shows a new window for the anchor, closing the open one first.
  static frmShowFootnote *showFor(TextControl *document, int anchorId, const QString &label, const QString &tag,
                                  QWidget *parent = nullptr);
  static frmShowFootnote *current();

  void mnuClose_Click();
  void mnuGotoEndnote_Click();

  QMenuBar *menuBar = nullptr;
  QLineEdit *txtNumber = nullptr, *txtText = nullptr, *txtLabel = nullptr;
  TextControl *TXTextControl2 = nullptr;  // "Source of footnote"
  TextControl *TXTextControl1 = nullptr;  // "Text of footnote"

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  void firstActivation();
  void boxKeyDown(TextControl &box, int &vkCode, int &shiftSum);
  QPointer<TextControl> doc_;
  int anchorId_;
  QString label_, tag_;
  bool activated_ = false, closed_ = false;
  int keptStart_ = 0, keptLength_ = 0;
};

// The host's "AnchorTargetWindow": the window for the anchor named by host
// values "AnchorFieldNumber", "AnchorFieldText" and "AnchorFieldContents" of
// the text in "FieldTextTarget" (the active document's when none).
void installAnchorTargetWindow(Host &host);

}  // namespace vh::scribe
