#pragma once
// The quick undelete: the characters a document loses one at a time to
// Delete and Backspace (nothing selected) are kept for the program's run,
// one line per run of such presses, and frmQuickUndelete ("F12 = Insert
// selected text") puts a chosen part back into the active document (the
// text registered for code 0 in text_receivers.h).

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "common/core/window_placement.h"
#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLabel;
class QMenuBar;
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
// The same on a text control, taken before the control deletes: what the
// key is about to remove, a paragraph end as CR LF, a character outside the
// Basic Multilingual Plane whole; nothing where the key removes nothing (the
// text's start or end, a table cell's edge, a read-only text, a Backspace
// that only takes a list's bullet or an indent away).
void captureSingleDeletion(QuickUndeleteStore &store, const TextControl &text, bool backspace);
QString singleDeletionPiece(const TextControl &text, bool backspace);
// Ctrl+Delete with nothing selected: the rest of the word after the caret
// (and the blanks behind it), appended as Delete appends its character.
void captureWordDeletion(QuickUndeleteStore &store, const TextControl &text);
QString wordDeletionPiece(const TextControl &text);
// Ctrl+Backspace with nothing selected: the word before the caret (up to
// the caret), gathered as Backspace gathers its character.
void captureWordBackspace(QuickUndeleteStore &store, const TextControl &text);
QString wordBackspacePiece(const TextControl &text);
// Ends the open run as one line; nothing when no run is open.
void CloseUndeleteEntry(QuickUndeleteStore &store = quickUndeleteStore());
// What goes back into the document: the selection without a last CR LF.
QString undeleteInsertion(const QString &selected);

// Where a program's form of the window differs.
struct QuickUndeleteForm {
  // The HTML editor's: "&Insert selection" and "&Clear text", no "&Help",
  // and "&Insert selection" with nothing selected does nothing.
  bool htmlEditor = false;
  // The word processor's: caption "Quick undelete", the File, Edit and
  // Misc menus over the buttons, the list in a frame beside a margin strip,
  // and the list's keys for docking, the browser, webmail, the desktop and
  // the explorer.
  bool wordProcessor = false;
  // The word processor's: the width and height (twips) the window opens
  // at and leaves when it closes; 0 for none kept.
  TwipsRect *place = nullptr;
  // The word processor's: the folder of the active text for the explorers;
  // none when there is no text (the program has said so).  Without it the
  // host's folderOfActiveText().
  std::function<std::optional<QString>()> activeFolder;
};

class frmQuickUndelete : public QDialog, public ModalDriver<frmQuickUndelete> {
 public:
  // undoBuffers: the program's undo-buffers window, run when its button is
  // pressed; none says the option is not available.
  // editorForm: the HTML editor's form (QuickUndeleteForm::htmlEditor).
  explicit frmQuickUndelete(std::function<void()> undoBuffers = {}, QWidget *parent = nullptr, bool editorForm = false);
  frmQuickUndelete(std::function<void()> undoBuffers, QWidget *parent, QuickUndeleteForm form);
  static void showModal(std::function<void()> undoBuffers = {}, QWidget *parent = nullptr, bool editorForm = false);
  static void showModal(std::function<void()> undoBuffers, QWidget *parent, const QuickUndeleteForm &form);

  TextControl *RichTextBox1 = nullptr;
  QPushButton *cmdInsert = nullptr, *cmdUndoBuffers = nullptr, *cmdClear = nullptr, *cmdHelp = nullptr,
              *cmdExit = nullptr;
  // The word processor's form only.
  QMenuBar *menuBar = nullptr;
  QGroupBox *Frame1 = nullptr;
  QLabel *lblLeftMargin = nullptr;

  void cmdInsert_Click();
  void cmdUndoBuffers_Click();
  void cmdClear_Click();
  void cmdHelp_Click();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  void buildWordProcessorForm();
  // The word processor's keys of the list; true when the key was one.
  bool wordProcessorKey(int key, Qt::KeyboardModifiers modifiers);
  std::optional<QString> activeFolder() const;
  std::function<void()> undoBuffers_;
  QuickUndeleteForm form_;
};

}  // namespace vh
