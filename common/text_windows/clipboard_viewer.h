#pragma once
// The Windows-clipboard viewer (object name "frmViewAndPaste"): the
// clipboard's text in three views (full rich text, basic rich text, plain
// text), pasted into the window that opened it ("Retrieve"), handed to the
// storage area, saved to a file, or used to start a few programs.  The
// opener leaves its code in "CallerCode" (and, where it needs one,
// "ViewerHostMode", "MiniTextTarget", "FieldEditorOpen", a request in
// DialogResult); the viewer answers DialogResult 1 after a Retrieve that
// pasted, 0 otherwise.  The receiving texts are those registered in
// text_receivers.h.

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QMimeData;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QTableWidget;
class QTextEdit;

namespace vh {

class TextControl;

// What the viewer shows of a clipboard: its rich text (text/rtf, read with
// our codec; else its HTML), its own plain text.
struct ClipboardTextViews {
  QByteArray rtf;  // empty when there is no rich text
  QString html;    // when there is HTML but no rich text
  QString plain;
  bool hasText() const { return !rtf.isEmpty() || !html.isEmpty() || !plain.isEmpty(); }
};
ClipboardTextViews clipboardTextViews(const QMimeData *data);

// The notice the views show for a clipboard without text.
QString noClipboardTextNotice();

// The registered receiver Retrieve goes to, by the first row of the
// viewer's table that matches; nullopt for none.  The codes are those of
// text_receivers.h: the caller codes, 63 for the file chooser's pane,
// 81 and -13 for their host modes, 1000 + n for mini-text box n, 2000 for
// the field editor's entry.
std::optional<int> clipboardReceiverCode(int hostMode, int request, bool fieldEditorOpen, int miniTextTarget,
                                         int callerCode);
inline constexpr int kMiniTextReceiverBase = 1000, kFieldEditorReceiver = 2000;

class ClipboardViewerWindow : public QDialog, public ModalDriver<ClipboardViewerWindow> {
 public:
  explicit ClipboardViewerWindow(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  // Fills the views from the clipboard; runs once (showing the window
  // runs it).
  void FirstActivation();
  void TextStyles();
  void CumulativeClipboard();
  void SaveContents();
  void Retrieve();
  void ToggleFocus();
  // The grid's row command (1..8).
  void RunRow(int row);

  QMenuBar *menuBar = nullptr;
  QGroupBox *frame = nullptr;
  TextControl *TXTextControl1 = nullptr;  // full view
  QTextEdit *RichTextBox1 = nullptr;      // basic view
  QPlainTextEdit *Text1 = nullptr;        // plain view
  QLabel *lblLeftMargin = nullptr;
  QTableWidget *iGridListBar = nullptr;
  int viewerMode() const { return mode_; }

 protected:
  void showEvent(QShowEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showView();
  QWidget *shownView() const;

  int request_ = 0;
  int mode_ = 0;
  bool firstActivationPending_ = true;
  bool focusFlag_ = true;
  bool hadText_ = false;
  bool closed_ = false;
};

}  // namespace vh
