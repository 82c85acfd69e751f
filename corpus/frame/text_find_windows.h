#pragma once
// Two windows the result windows of the program share: frmShowText, the
// text window that shows a handed text or a file with a find to go back
// to, and frmQuickStringFind, "Find string" in a result window's text pane.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::corpus {

// What a caller hands to the text window.
struct ShowTextRequest {
  int ShowTextMode = 0;        // 1: show ShowTextContent
  QString ShowTextContent;
  QString ShowTextFile;
  QString ShowTextFindString;
  int ShowTextFindNumber = 0;
};

class frmShowText : public QDialog, public ModalDriver<frmShowText> {
  Q_OBJECT
 public:
  frmShowText(const ShowTextRequest &request, QWidget *parent = nullptr);
  static void showRequest(ShowTextRequest &request, QWidget *parent = nullptr);

  // Selects the find-number-th occurrence of the find string (exact case);
  // false when there is none.
  bool originalPosition();

  TextControl *txtText;
  QPushButton *cmdOriginalPosition, *cmdClose;

 private:
  ShowTextRequest request_;
};

// The n-th occurrence of a string (exact case, searching on after each
// occurrence's end); -1 when there are fewer.
int nthOccurrence(const QString &text, const QString &string, int n);

class frmQuickStringFind : public QDialog, public ModalDriver<frmQuickStringFind> {
  Q_OBJECT
 public:
  // mode: 0 the quick search pane, 1 the advanced search pane, 3 the
  // context window, 5 word tokens, 7 the R workspace.
  frmQuickStringFind(TextControl *pane, int mode, QWidget *parent = nullptr);
  static void find(TextControl *pane, int mode, QWidget *parent = nullptr);

  // Searches from the end of the pane's selection; true when found.
  bool findNext();

  QLineEdit *txtFind;
  QCheckBox *chkCase;
  QRadioButton *optUp, *optDown;
  QPushButton *cmdFind, *cmdClose;
  int mode = 0;

 private:
  TextControl *pane_;
};

}  // namespace vh::corpus
