#pragma once
// frmViewAndPaste, "Current contents of Windows clipboard": the text the
// clipboard holds when the window opens, in three views the user steps
// through (the full rich text, the basic rich text a plain rich-text box
// keeps, and the plain text).  "Retrieve" puts the view shown into the
// caller's text control in place of its selection and closes.  Each
// program shows it in its own form: where it opens, whether it saves the
// clipboard's text and shows all the clipboard's formats, and where it
// keeps its place.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace vh {

class TextControl;

struct ViewAndPasteForm {
  // The view shown first: 0 full, 1 basic, 2 plain text.
  int firstView = 0;
  // The text of the full view when the clipboard holds no text; `%1` is
  // what it holds instead (" an image ", " a list of file/folder names ",
  // or "").
  QString noTextNotice;
  // "&Save contents" and "&All types" with their buttons.
  bool saveAndAllTypes = false;
  // The window of all the clipboard's formats, shown over this one.
  std::function<void(QWidget *over)> showAllTypes;
  // The host roles of the window's place (rolePrefix + ".Left" and the
  // others, twips); empty: the window opens centred and keeps no place.
  QString placeRole;
  // Put before each view's label ("full RTF" and the others).
  QString labelPrefix;
  // An HTML clipboard without rich text fills the views as rich text.
  bool takesHtml = false;
  // The program's own keys and the like, put on the window once built.
  std::function<void(QWidget *window)> decorate;

  // The clipboard viewer's: the full view first, the notice of what the
  // clipboard holds instead of text, saving and all types, its place kept.
  static ViewAndPasteForm clipboardViewer(const QString &placeRole, std::function<void(QWidget *)> showAllTypes);
};

class frmViewAndPaste : public QDialog, public ModalDriver<frmViewAndPaste> {
 public:
  frmViewAndPaste(TextControl &target, ViewAndPasteForm form, QWidget *parent = nullptr);
  ~frmViewAndPaste() override;
  // 1 when text was handed to the target, else 0.
  static int showFor(TextControl &target, const ViewAndPasteForm &form, QWidget *parent = nullptr);

  // The next view: 0 → 1 → 2 → 0.
  void cycleView();
  void ShowContentsView();
  // Hands the view shown over and closes; with no text on the clipboard
  // it hands nothing.
  void retrieve();
  // Saves the full view's text in the format the name gives; false when
  // nothing was written.
  bool saveContents();

  TextControl *TXTextControl1 = nullptr;
  QTextEdit *RichTextBox1 = nullptr;
  QPlainTextEdit *Text1 = nullptr;
  QLabel *Label1 = nullptr;
  QPushButton *cmdExit = nullptr, *cmdSaveContents = nullptr, *cmdBasicRTF = nullptr, *cmdAllTypes = nullptr,
              *cmdRetrieve = nullptr;
  QAction *mnuExit = nullptr, *mnuSaveContents = nullptr, *mnuToggle = nullptr, *mnuAllTypes = nullptr,
          *mnuRetrieve = nullptr;
  int DialogResult = 0;
  int ViewState = 0;  // 0 full, 1 basic, 2 plain text
  // True when the clipboard held text as the window opened.
  bool HoldsText = false;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  void fill();

  TextControl &target_;
  ViewAndPasteForm form_;
};

}  // namespace vh
