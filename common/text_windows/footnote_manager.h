#pragma once
// frmFootnoteManage: the footnotes of a text.  The user writes a new
// footnote in a box of its own, lists the text's footnotes, goes to one,
// copies all of them into a second box, and opens, saves or appends
// footnote texts as files.  The window is modal and never changes the
// text itself: its opener performs the insertion or the move it asks for
// (handOver) afterwards.  Each program derives its own form, which adds
// its settings, tool windows and keys.

#include <QDialog>
#include <QPointer>
#include <functional>

class QAction;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QLabel;
class QSplitter;

namespace vh {
class TextButtonBar;
class TextControl;
class TextRuler;

// Appends (or, atStart, puts before) the footnote's RTF to a footnote
// file with the separator line between.  A file that cannot be read, or
// not read whole (a Word file read through a conversion, characters its
// format cannot keep), is left as it is, and `why` says so; the file is
// written whole or not at all.
bool AppendFootnoteToFile(const QString &path, const QByteArray &footnoteRtf, bool atStart, QWidget *owner = nullptr,
                          QString *why = nullptr);
// "+-" 32 times and "+".
QString footnoteSeparator();
// The footnotes of `text` for "List all": each as CR LF, its number, a
// blank and its own text, ending in a line feed; each note's text is read
// from the control, never searched for in the document's text.  Stops
// (false) when `stop` says so before a note.
bool listFootnotes(const TextControl &text, QString &out, const std::function<bool()> &stop = {});

class frmFootnoteManage : public QDialog {
 public:
  ~frmFootnoteManage() override;

  QMenuBar *menuBar;
  QMenu *mnuFile, *mnuEdit;
  QAction *mnuInsertFootnote, *mnuGoto, *mnuListAll, *mnuSetFontZoom, *mnuExit;
  QListWidget *List1;
  TextControl *TXNewFootnote, *TXAllFootnotes;
  TextButtonBar *TXButtonBar1;
  TextRuler *TXRuler1;
  QPushButton *cmdInsertFootnote, *cmdOpen, *cmdSaveAs, *cmdAppend, *cmdGoto, *cmdListAll, *cmdExit, *cmdStopOp;
  QLabel *Label1;
  QSplitter *imgSplitH;
  bool Loading = true;
  bool StopFlag = false;

  TextControl *document() const { return doc_; }
  void FillFootnoteList();
  void InsertFootnote();
  void GotoFootnote();
  void ListAllFootnotes();
  void SetFontAndZoom();
  void OpenFootnote();
  void SaveFootnote();
  void AppendToFootnote();
  // The caption: the list's count, " footnote(s) in:  " and `name`.
  void setCountCaption(const QString &name);
  // The splitter bar's top in the window (pixels).
  int splitterBarTop() const;
  void setSplitterBarTop(int top);

 protected:
  frmFootnoteManage(TextControl *document, QWidget *parent);
  // Insert (action 1, the box's rich text) or Go to (action 2, `number`):
  // the opener acts on it once the window has closed.
  virtual void handOver(int action, int number, const QByteArray &rtf) = 0;
  // Exit: nothing to do for the opener.
  virtual void handOverNothing() = 0;
  // A file for the footnote box ("" when cancelled).
  virtual QString pickFootnoteFile(const QString &title, const QString &proposed, bool save) = 0;
  // "Set font + zoom" answered Yes.
  virtual void keepBoxDefaults(int zoom, const QString &fontName, double fontSize) = 0;
  // Once, when the window closes however it closes.
  virtual void closing() {}
  // The program's own load and save of the box in a file's format.
  virtual bool loadBox(TextControl &box, const QString &path, int format);
  virtual bool saveBox(TextControl &box, const QString &path, int format);
  // The shared steps of closing: kept at most once.
  void keepOnClosing();
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

  QPointer<TextControl> doc_;

 private:
  bool kept_ = false;
  // The file last opened into the new-footnote box and what the box did
  // not take from it ("" when it took everything).
  QString loadedPath_, loadLoss_;
};

}  // namespace vh
