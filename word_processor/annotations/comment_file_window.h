#pragma once
// frmCommentFile: the comment file of the numbered comment markers.  At
// its first activation it finds the active document's section (or appends
// one), and for a marker of the document places the caret on its entry or
// enters a new entry.  From an entry it goes to its marker in the
// document, or deletes both (the comment file's and the document's
// markers numbered anew).
//
// Opened by the document window: modally for a marker (Shift+Alt+N after
// the new marker), modelessly for browsing (Alt+Shift+L); the comment
// chooser's custom editor shows it modally.

#include <QDialog>
#include <QPointer>
#include <memory>

#include "common/platform/system/modal_driver.h"
#include "word_processor/annotations/comment_file.h"

class QLabel;
class QMenuBar;
class QAction;

namespace vh {
class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;
}

namespace vh::scribe {

class CommentBoxTools;

// What the document window hands over before it shows the window.
struct CommentFileRequest {
  int mode = 0;              // 0 browsing, 1 for a marker
  QString markerNumber;      // the marker at the document's caret, "" none
  bool newMarker = false;    // the document window has just put it in
  QString context;           // "[ " ... "... ]"
};
CommentFileRequest &commentFileRequest();

// The settings of the markers: begin and end characters, colours.
CommentMarkerChars commentMarkerChars();
long commentMarkerBackColour();
long commentMarkerTextColour();
// The comment file in use; empty proposes the document's path with
// "_(comments)" before its extension.
QString commentFilePathFor(const QString &documentPath);

// Loads a comment file into the box; *whole is false when it could be read
// only in part (what was read is shown, and the problem said).  False when
// nothing was read: the box keeps its text.
bool loadCommentText(TextControl &box, const QString &path, bool *whole);

class frmCommentFile : public QDialog, public ModalDriver<frmCommentFile> {
  Q_OBJECT
 public:
  explicit frmCommentFile(QWidget *parent = nullptr);
  ~frmCommentFile() override;
  // Modal in mode 1, else modeless; an open window is closed instead.
  static void showFor(const CommentFileRequest &request, QWidget *parent);
  static frmCommentFile *loaded();
  // The comment chooser's custom editor: a browsing request of its own (the
  // last marker's request would enter that marker's entry again); an open
  // window comes to the front instead.
  static void showForBrowsing(QWidget *parent);

  void FirstActivation();
  void GotoCommentInText();      // "&Goto comment in text" F12
  void GotoAndDeleteComment();   // "Goto and &delete" Ctrl+F12
  bool SaveCommentFileDirect();  // "&Direct save " F8
  bool SaveText();               // "&Save text" Ctrl+S
  // "&Open file" Ctrl+O: the altered text saved or asked about first; a
  // file that cannot be read leaves the window's text as it is.
  bool OpenFile();
  void QuickFont();              // "&Quick font" Ctrl+1
  // With nothing selected "//", "[]", "{}" or the curly double quotes
  // (0 to 3), the caret between them.
  void EnterBrackets(int pair);
  void DoSmallCaps();
  void PlainCharacterFormat();   // Ctrl+Shift+Home
  // Ctrl+Shift+Enter, Alt+Enter, Alt+Shift+Enter (0 to 2): the string in
  // its own colour, font and size, then a line break in the caret's format.
  void KeyPressString(int which);
  void ToggleViewMode();         // Alt+F3
  void BackgroundColour();
  // The box's keys; true when the key was one of them.
  bool boxKey(int key, int shift);
  QAction *action(const QString &name) const;

  TextControl *TXTextControl1 = nullptr;
  TextButtonBar *TXButtonBar1 = nullptr;
  TextRuler *TXRuler1 = nullptr;
  TextStatusBar *TXStatusBar1 = nullptr;
  QLabel *lblBeginChar = nullptr, *lblEndChar = nullptr, *lblColour = nullptr, *lblLeftMargin = nullptr;
  QMenuBar *menuBar = nullptr;
  CommentFileRequest request;
  bool firstActivation = true;

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void addEditingCommands();  // comment_file_commands.cpp
  void applyBackColour();
  // The file picker under "Save text to disk", for saving or opening.
  static QString chooseFile(bool save, const QString &proposed);
  // True, and said, when path is a text open in a document window.
  bool refuseOpenText(const QString &path);
  std::unique_ptr<CommentBoxTools> tools_;
  ControlCommentText commentText() const;
  QString markerAtCaret() const;
  long textBack_ = -1, textFore_ = 0;
  bool readWhole_ = true;  // the file on disk was read without loss
};

}  // namespace vh::scribe
