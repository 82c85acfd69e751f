#pragma once
// Small windows of the corpus program that hand text to the window that
// opened them: frmShowClipboard, which shows the clipboard's text and asks
// whether to take it; frmViewAndPaste, which shows the clipboard in three
// views and pastes the one shown into a text; and frmASCIIBox, the table of
// the characters 32 to 255 from which a character is picked for a
// search-string box.

#include <QDialog>
#include <QString>
#include <optional>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/clipboard_viewer.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusSettings;

// "Current contents of Windows clipboard": "&Proceed" takes the text.
class frmShowClipboard : public QDialog, public ModalDriver<frmShowClipboard> {
 public:
  explicit frmShowClipboard(QWidget *parent = nullptr);
  // The clipboard's plain text when the user proceeds, nullopt otherwise.
  static std::optional<QString> ask(QWidget *parent = nullptr);

  QTextEdit *rtfClip = nullptr;
  QPushButton *cmdProceed = nullptr, *cmdCancel = nullptr;
  int DialogResult = 0;
  QString ClipboardPlainText;
};

// The suite's view-and-paste window in the corpus program's form: it
// opens on the basic view, names a clipboard without text in the full view
// and takes HTML as rich text; the program's window keys work in it.
ViewAndPasteForm corpusViewAndPasteForm();

// "Insert symbols / characters": the shared character table without its
// font box, at the program's kept place and with its window keys; the
// character picked last, "" when none was.
QString askCharacter(CorpusSettings &settings, QWidget *parent = nullptr);

}  // namespace vh::corpus
