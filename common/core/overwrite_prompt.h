#pragma once
// frmAskOverwrite, "Ask overwrite": before a text is saved over an
// existing file, the disk version is shown in a rich-text editor with its
// name, folder, size and date.  DialogResult: 6 overwrite, 7 choose another
// name (also closing the window without an answer, and after Append), 2
// cancel.  "&Append" puts the text being saved (the program's source, see
// setOverwriteAppendSource) before or after the disk version and saves it;
// it is offered only when the disk version was read whole and is written
// back as it was read (rich or plain text that the control writes back
// byte for byte), so that no file is ever rewritten in a lossy form.  Any
// other file is shown read-only; a PDF is shown as its pages.
// Settings by role: "OverwritePrompt.Top", ".Left", ".Width", ".Height".

#include <QByteArray>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "common/core/pdf_pages.h"
#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;

namespace vh {

class TextControl;

// Whether the document in the control, written back in its format, gives
// the bytes of `path` on disk: only then can it be changed and saved
// without changing the rest of the file (an encoding, line ends, a style
// sheet, a picture or any other group the control does not keep).
bool writesBackAsRead(TextControl &control, const QString &path, int format);
// The same, or nullopt when it cannot be told because the trial copy the
// check writes could not be written (a full disk, a file-size limit);
// `why` then holds the writer's reason.  A file that cannot be read gives
// false.
std::optional<bool> checkWritesBackAsRead(TextControl &control, const QString &path, int format,
                                          QString *why = nullptr);
// Whether a save to `target` would write over `loaded`, the file a text
// was read from (the same file by its full, cleaned path, a link, a hard
// link or a second mount).
bool WritesOverLoadedFile(const QString &target, const QString &loaded);
// What a save refused over a file that was not read whole says; `loss`,
// when given, names what the save would lose.
QString NotReadWholeText(const QString &path, const QString &loss = QString());
// What a save refused over a file that another window of the program
// holds says (`path` as that window names it).
QString OpenInAnotherWindowText(const QString &path);
// The caption of the program's window holding a text (Host::textsHeldOpen)
// whose file `path` is, the same path or one file reached through a link;
// empty when none holds it.  `asking`, the window about to write, does not
// count as holding its own file.
QString DocumentWindowHolding(const QString &path, const QWidget *asking = nullptr);
// True, having said so in OpenInAnotherWindowText's message, when a
// window other than `parent` holds `path`: that text is that window's to
// save.
bool SayIfDocumentWindowHolds(const QString &path, QWidget *parent);
class TextRuler;
class TextButtonBar;
class TextStatusBar;

// The text the program is saving, for "&Append" (a TextBeingSaved held
// comes first); its whole text goes in as rich text.  A source that gives
// none leaves "&Append" unavailable:
// that save has no text to add to the disk version.  Only the control is
// asked for when the window opens, so a long text is turned into rich
// text only when it is appended.
void setOverwriteAppendSource(std::function<TextControl *()> source);
// Held by a text window while its Save as asks for the name, so that a
// program's append source can give the text that is being saved.
class TextBeingSaved {
 public:
  explicit TextBeingSaved(TextControl *text);
  ~TextBeingSaved();
  TextBeingSaved(const TextBeingSaved &) = delete;
  TextBeingSaved &operator=(const TextBeingSaved &) = delete;
  // The text of the innermost Save as that is asking; nullptr when none is.
  static TextControl *current();

 private:
  TextControl *previous_;
};
// The whole text of a document as RTF, for the append source; the
// document's own selection is left as it was.
QByteArray wholeTextAsRtf(TextControl &document);
// The least size of the window, in twips.
inline constexpr int kOverwritePromptLeastWidth = 10600, kOverwritePromptLeastHeight = 8000;

// What a program's copy of the window does differently.
struct OverwritePromptForm {
  // A web page is shown as its source text, as the HTML editor keeps it.
  bool htmlAsSource = false;
  // "&Append" and its button (a program without them answers only).
  bool append = true;
  // The folder "E&xplorer" and the small explorer open; empty: the file's
  // folder for the one, none of its own for the other.
  QString explorerFolder;
};

class frmAskOverwrite : public QDialog, public ModalDriver<frmAskOverwrite> {
 public:
  explicit frmAskOverwrite(const QString &path, QWidget *parent = nullptr, OverwritePromptForm form = {});
  // Shows the window modally for the existing file; the answer.
  static int ask(const QString &path, QWidget *parent = nullptr, OverwritePromptForm form = {});
  ~frmAskOverwrite() override;

  QLabel *lblFile, *lblPath, *lblSize, *lblArchived;
  QPushButton *cmdYes, *cmdNo, *cmdCancel, *cmdAppend, *cndPutInClip, *cmdScanner, *cmdExplorer, *cmdTimer,
      *cmdCentreOnScreen;
  TextControl *TXTextControl1;
  TextRuler *TXRuler1;
  TextButtonBar *TXButtonBar1;
  TextStatusBar *TXStatusBar1;
  QLabel *lblAppendText;
  // Holds the PDF's page view (from the PDF module) when the file is a PDF.
  QWidget *PDFViewer1;

  bool LoadDiskVersion();
  bool SaveDiskVersion();
  void Append();
  void CopyContentsToClipboard();
  // "To clip&board": the text on the clipboard and the paste hint.
  void PutInClipboard();
  // "Centre &window": 95 per cent of the asking window's size, over it.
  void CentreOverOwner();
  void TogUnderline();
  bool diskVersionLoaded() const { return loaded_; }
  // Whether the disk version may be edited and written back (Append).
  bool diskVersionWritable() const { return writable_; }

 protected:
  void done(int r) override;
  // The keys of the disk version's editor: Tab, the character formats,
  // Ctrl+A, the control's dialogs, control characters and the view.
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void answer(int code);
  void showAsPdf();
  QString path_;
  OverwritePromptForm form_;
  std::unique_ptr<PdfDocument> pdf_;
  QWidget *pdfView_ = nullptr;
  bool loaded_ = false;
  bool writable_ = false;
  bool plain_ = false;
  bool altered_ = false;
};

}  // namespace vh
