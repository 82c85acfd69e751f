#pragma once
// frmShowText: a text shown in a window of its own (a file's information,
// a report).  The caller gives the caption and the text; nothing is read
// back.  "E&xit" or the key x closes it.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QMenuBar;
class QTextEdit;

namespace vh {

// A program's form of every viewer it shows (the text tool's): "Si&ze"
// (95 per cent of the main window, centred on it), Ctrl+L / Ctrl+Alt+L and
// Ctrl+R / Ctrl+Alt+R beside the main window filling the room, with Shift
// keeping the width, Alt+F10 the program's custom programs, a file's path
// alone as the caption, and "Do you wish to close this window?" before a
// window that holds text closes.  Empty: none of it.
struct ShowTextProgramForm {
  bool textTool = false;
  std::function<void(QWidget *)> customPrograms;
  // The place every text shown by showModal and showModalHtml keeps under
  // this role (".Left", ".Top", ".Width", ".Height"); empty: centred, not kept.
  QString placementRole;
};
void setShowTextProgramForm(ShowTextProgramForm form);
const ShowTextProgramForm &showTextProgramForm();
QString showTextClosingQuestion();

class frmShowText : public QDialog, public ModalDriver<frmShowText> {
 public:
  frmShowText(const QString &title, const QString &body, QWidget *parent = nullptr);
  static void showModal(const QString &title, const QString &body, QWidget *parent = nullptr);
  // The same with formatted text (HTML), for a text copied out of a
  // document with its formatting.
  static void showModalHtml(const QString &title, const QString &html, QWidget *parent = nullptr);
  // A program's rich-text help file, under the caption "File :  " and its
  // path, with the menu font of the settings.  A path that names no file
  // gets the cannot-locate message and an empty window; a file that cannot
  // be read says why.
  static void showModalFile(const QString &path, QWidget *parent = nullptr);

  // A program's own form: "&Find" (asks for a text and finds it, ignoring
  // case, after the last find), "&Write text back" (shown, and enabled for a
  // text the caller handed to be worked on, where it tells that viewing
  // writes nothing back), and the place kept under `placementRole`
  // (".Left", ".Top", ".Width", ".Height"; empty: centred, not kept).
  struct Form {
    bool find = false;
    bool writeBackMenu = false, writeBackEnabled = false;
    QString placementRole;
  };
  frmShowText(const QString &title, const QString &body, const Form &form, QWidget *parent = nullptr);
  static void showModalForm(const QString &title, const QString &body, const Form &form, QWidget *parent = nullptr);
  // "&Find" of the program's form.
  void FindNext();
  // "Si&ze" of the program form: 95 per cent of the main window, centred.
  void SizeOnMain();

  QMenuBar *menuBar;
  QTextEdit *rtfText;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  QString placementRole_, findText_;
  int searchStart_ = 1;  // 1-based, as the user counts
};

}  // namespace vh
