#pragma once
// frmFindString in VH_Cabinet, "Find string": finds the string of its find
// box in the text edit window's text, down or up, with or without case, or
// as a whole word bounded by blanks and the punctuation of its box; each
// find is selected in the text and scrolled a quarter of the view below
// its top, and the window stays open for the next.  The strings searched
// in a run go into a history box; the find text, the last non-empty one,
// the options and the place live in the program's settings.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/whole_word_find.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenuBar;
class QRadioButton;

namespace vh {
class TextControl;
}

namespace vh::cabinet {

// What lives between openings in one run.
struct FindStringRunState {
  QStringList history;
};
FindStringRunState &findStringRunState();

class frmFindString : public QDialog, public ModalDriver<frmFindString> {
 public:
  frmFindString(TextControl &text, QWidget *parent = nullptr);
  // "&Find string" (Ctrl+F) of the text edit window: its selection
  // collapses, the window opens over it, and the text gets the focus back.
  static void showFor(TextControl &text, QWidget *parent);

  TextControl *txtFindString;
  QComboBox *cboFindString;
  QCheckBox *chkCase, *chkWholeWord;
  QRadioButton *optUp, *optDown;
  QLineEdit *txtWordDelimiters;
  QMenuBar *menuBar;

  void mnuFind_Click();
  void mnuTop_Click();
  void mnuOutset_Click();
  void mnuUnicode_Click();
  void mnuCharacters_Click();
  void PrepareWholeWordSearch();
  void ReportNoFind(const QString &s);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void keepState();
  TextControl &text_;
  WholeWordFind whole_;
  bool kept_ = false;
};

}  // namespace vh::cabinet
