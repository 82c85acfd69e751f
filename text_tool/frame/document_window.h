#pragma once
// What the frame knows of a document window: its text, its slot number
// (the window's Tag) and its caption, the full path of its file.  The
// document window itself, with its life cycle, builds on this.

#include <QWidget>

#include "common/platform/documents/text_document_io.h"

namespace vh {
class TextControl;
}

namespace vh::workbench {

class DocumentWindow : public QWidget {
  Q_OBJECT
 public:
  explicit DocumentWindow(QWidget *parent = nullptr);

  TextControl *rtfRichTextBox1 = nullptr;
  // The slot number in the document table.
  int Tag = 0;
  // The form the text is kept in and saved back in: textformat::Rtf or
  // textformat::Plain (whose encoding and line end the text control keeps).
  int TextFormat = textformat::Plain;
  // The file the text was loaded from when it could not be read as it is
  // on disk, and why: a save over that file would put the text in place of
  // what was not read, so only a save under another name is made.
  QString LoadedInPartFrom;
  QString LoadLoss;

  QString Caption() const { return windowTitle(); }
  void setCaption(const QString &caption) { setWindowTitle(caption); }

  // Every activation of the window in the frame.
  virtual void Form_Activate() {}
  // A file was loaded into the window's text.
  virtual void TextLoaded() {}
  // Runs a document command by its name followed by "_Clack"; false when
  // the window has no such command.
  bool runCommand(const QString &name);
  // Collects the text in the bucket file for untitled texts; false when it
  // was not saved there.
  virtual bool SaveToBucketFile(const QString &bucket) {
    (void)bucket;
    return false;
  }
};

// One record of the document table.
struct DocumentSlot {
  int Free = -1;    // -1 free, 0 in use
  int Altered = 0;  // -1 altered since loaded or saved
  int Flag2 = 0;    // -1 after a failed load or the lone untitled text's close
  // A slot whose window is being set up or saved: nothing else may close,
  // save or back it up meanwhile (the routines yield to pending events).
  bool settingUp = false;
  bool saving = false;
  // The title a macro's {NewText} gave the text: its {SwitchText} finds the
  // text by it, while the caption stays untitled so that a save asks for a
  // name.
  QString macroTitle;
};

}  // namespace vh::workbench
