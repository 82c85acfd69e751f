#pragma once
// The quick undelete: the characters a document loses one at a time to
// Delete and Backspace (nothing selected) are kept for the program's run,
// one line per run of such presses, and frmQuickUndelete ("F12 = Insert
// selected text") puts a chosen part back into the active document (the
// text registered for code 0 in text_receivers.h).

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QPushButton;

namespace vh {

class TextControl;

struct QuickUndeleteStore {
  QString text;          // closed runs, each ended by CR LF
  QString backspaceRun;  // what Backspace took in the open run, in text order
  bool runOpen = false;
};
// The program's one store.
QuickUndeleteStore &quickUndeleteStore();

// A Delete (the character after the caret) or Backspace (the one before)
// with nothing selected; either opens the run.
void captureSingleDeletion(QuickUndeleteStore &store, const QString &text, int caret, bool backspace);
// Ends the open run as one line; nothing when no run is open.
void CloseUndeleteEntry(QuickUndeleteStore &store = quickUndeleteStore());
// What goes back into the document: the selection without a last CR LF.
QString undeleteInsertion(const QString &selected);

class frmQuickUndelete : public QDialog, public ModalDriver<frmQuickUndelete> {
 public:
  // undoBuffers: the program's undo-buffers window, run when its button is
  // pressed; none says the option is not available.
  // editorForm: the HTML editor's form, "&Insert selection" and "&Clear
  // text", no "&Help", and "&Insert selection" with nothing selected does
  // nothing.
  explicit frmQuickUndelete(std::function<void()> undoBuffers = {}, QWidget *parent = nullptr, bool editorForm = false);
  static void showModal(std::function<void()> undoBuffers = {}, QWidget *parent = nullptr, bool editorForm = false);

  TextControl *RichTextBox1 = nullptr;
  QPushButton *cmdInsert = nullptr, *cmdUndoBuffers = nullptr, *cmdClear = nullptr, *cmdHelp = nullptr,
              *cmdExit = nullptr;

  void cmdInsert_Click();
  void cmdUndoBuffers_Click();
  void cmdClear_Click();
  void cmdHelp_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  std::function<void()> undoBuffers_;
  bool editorForm_ = false;
};

}  // namespace vh
