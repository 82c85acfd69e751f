#pragma once
// frmShowText as the word processor carries it: a text shown beside the
// documents (a help file, an information text, a document section, the
// list of text fields, any file opened in it), which can be edited,
// searched, formatted, saved, handed to the storage area and, with the
// clipboard, copied into the active document's endnotes.  Other programs'
// windows of the name are their own (common/text_windows/show_text_window).
//
// Host values read at the first activation (the first rule that applies
// fills the text): DialogResult 999 "InlineCommentRtf", 555 "ShowTextMarkup",
// 888 "VH_CommentsHelp.rtf" of the program folder; "ShowTextPlain";
// "ShowTextFields" (emptied after use); DialogResult 66 the selection of
// "ScratchText" (a TextControl); "ShowTextRich" (with 55 as plain text);
// else the file "ShowTextPath".  Kept values: "ShowTextPath",
// "ShowTextSavePath", "ShowTextZoom", the place "ShowTextPlace".  The
// active document's text is host value "ActiveDocumentText".

#include <QByteArray>
#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace vh {

class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;

namespace text_viewer {

class frmShowText : public QDialog, public ModalDriver<frmShowText> {
 public:
  explicit frmShowText(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  // The viewer on one content, its host values set for the showing and
  // emptied afterwards: a plain text, a rich text, the inline comment
  // window's rich text (code 999), a file ("ShowTextPath", which the caller
  // may put back).
  static void showPlainText(const QString &text, QWidget *parent = nullptr);
  static void showRichText(const QByteArray &rtf, QWidget *parent = nullptr);
  static void showCommentText(const QByteArray &rtf, QWidget *parent = nullptr);
  static void showFile(const QString &path, QWidget *parent = nullptr);

  void Fill();
  bool LoadShowTextFile();
  bool WriteShowTextFile();
  bool SaveText();
  void OpenFile();
  void DirectoryLister();
  void TextToTempClipboard();
  void CopyClipboardTextAndEndnotes();
  void TogglePageView();
  void DoConvertHTML();

  QMenuBar *menuBar = nullptr;
  TextControl *TXTextControl1 = nullptr;
  // The text's ruler, button bar and status bar, connected to it.
  TextRuler *TXRuler1 = nullptr;
  TextButtonBar *TXButtonBar1 = nullptr;
  TextStatusBar *TXStatusBar1 = nullptr;
  QLineEdit *txtWhatType = nullptr;
  // Left of the text in the normal view; hidden in the page view.
  QLabel *lblLeftMargin = nullptr;
  QPushButton *cmdCopyBack, *cmdFont, *cmdDirLister, *cmdFind, *cmdReplace, *cmdOpen, *cmdSize, *cmdExit, *cmdSave;

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void textKeyDown(int &vkCode, int &shiftSum);
  bool firstActivation_ = true;
  // The file the text was read from, and what a save over it would lose
  // (empty: it may be saved over).
  QString shownFile_;
  QString loadLoss_;
};

// Where a program keeps its active document's text and that window's
// scratch text, for a host that does not hand them in as the values
// "ActiveDocumentText" and "ScratchText"; and what renumbers the
// document's notes after "Copy clipboard text + endnotes" put one in.
void setViewerDocuments(std::function<TextControl *()> activeText, std::function<TextControl *()> scratchText,
                        std::function<void()> renumberNotes = {});

}  // namespace text_viewer
}  // namespace vh
