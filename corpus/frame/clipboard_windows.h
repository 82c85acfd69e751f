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

// "Insert symbols / characters": a double click, Enter or "&Insert" picks
// the current cell's character and shows the Alt-key sequence that types
// it; the window stays open until closed, so the last pick counts.
class frmASCIIBox : public QDialog, public ModalDriver<frmASCIIBox> {
 public:
  frmASCIIBox(CorpusSettings &settings, QWidget *parent = nullptr);
  // The character picked last, "" when none was.
  static QString ask(CorpusSettings &settings, QWidget *parent = nullptr);

  void pick();
  QString ChosenCharacter;
  QTableWidget *Grid1 = nullptr;
  QLabel *lblKeyStroke = nullptr;
  QPushButton *cmdInsert = nullptr, *cmdClose = nullptr;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  CorpusSettings &settings_;
};

// The key sequence that types a character of the code page: " Alt+65 ",
// " Alt+0233 ".
QString altKeySequence(int code);

}  // namespace vh::corpus
