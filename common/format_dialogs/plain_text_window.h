#pragma once
// frm_RTF_ASC: a file's text shown as it stands (an HTML file as its
// source), with a find selected, to read, edit and save.  A plain file is
// saved in the encoding, byte-order mark and line ends it came in, whole or
// not at all; a file that could not be read exactly is never saved over.

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QMenuBar;
class QTextEdit;
class QStatusBar;

namespace vh {

class SearchHaltBar;

// The HTML editor's form of the window, a viewer beside its file picker:
// the menus "E&xit", "&Back colour", "&Find", "&Save" (the save dialog
// "Save view file to disk" on the web types) and "&Clip", the text in
// Courier New 9, Ctrl+S and Ctrl+F12 saving under the name, Ctrl+Alt+D the
// desktop and Ctrl+Alt+X the file's folder; typing blanks alone leaves the
// text unaltered.  With `newText` the window starts on an empty
// "Untitled.Txt".
struct PlainViewerForm {
  bool newText = false;
  // The program's own cumulative clipboard for "&Clip": it takes the
  // selection (as rich text, empty when none) and, for its window, the way
  // to put plain text over the viewer's selection.  Empty: the suite's.
  std::function<void(const QByteArray &selectionRtf, const std::function<void(const QString &plain)> &insert)> clip;
};

class frm_RTF_ASC : public QDialog, public ModalDriver<frm_RTF_ASC> {
 public:
  explicit frm_RTF_ASC(const QString &path, QWidget *parent = nullptr);
  frm_RTF_ASC(const QString &path, QWidget *parent, const PlainViewerForm &form);
  ~frm_RTF_ASC() override;
  static void run(frm_RTF_ASC &window) { runModal(window); }

  // The find to show, 0-based in the text's characters.
  void selectFind(qint64 start, qint64 length);
  // The search's bar while a search halts here.
  void ShowSearchBar(const QString &findString);
  bool searchCancelled() const;
  // False (and said) when nothing was written.
  bool SaveText();
  // "Sa&ve as": a name from the save dialog, then the save; false when
  // cancelled or nothing was written (the window keeps its file then).
  bool SaveAs();
  bool altered() const;

  // The menu commands.
  void InfoOnFile();
  void FindString();
  // False when there is no further find (the window then closes while a
  // search runs, so that the search goes on with the next file).
  bool FindNext();
  void DefaultFont();
  void BackColour();
  // "&Array" (Ctrl+F5): an entry of the text array over the selection.
  void TextArray();
  // "&Macros" (F8) and Alt+0 to Alt+9: the Alt-key macros.
  void AltMacros();
  void PlayAltMacro(int n);
  // "&Word list" (Ctrl+K): a selection joins the held word list; without
  // one, the entry picked there goes over the selection.
  void WordList();
  // "&Clipboard" (Ctrl+Y): the selection into the cumulative clipboard, or
  // without one the clipboard's window, inserting here.
  void ClipSelection();
  // Ctrl+Shift+Home: the selection back to the box's own look.
  void ClearSelectionFormatting();
  // "&Fonts" (Ctrl+1): the quick font window's choice on the selection.
  void QuickFonts();
  // "&Symbols" (Ctrl+3): a shape or symbol over the selection.
  void Symbols();
  // "&Table" (F6): the character window, inserting at the caret.
  void CharacterTable();
  // "&Align" (Ctrl+2) and "&Indent" (F2): the paragraph and indent windows
  // on the selection's paragraphs.
  void Align();
  void Indent();
  // "To &buffers" (F4) and "From b&uffers" (F5).
  void ToBuffers();
  void FromBuffers();

  QMenuBar *menuBar = nullptr;
  // The viewer form's "E&xit" and "&Back colour" (its "&Find", "&Save" and
  // "&Clip" are mnuFind, mnuSaveAs and mnuClipboard).
  QAction *mnuExit = nullptr, *mnuBackColour = nullptr;
  QAction *mnuNextFile = nullptr, *mnuQuitSearch = nullptr;
  QAction *mnuInfo = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr, *mnuFind = nullptr, *mnuNext = nullptr,
          *mnuClipboard = nullptr, *mnuToBuffers = nullptr, *mnuFromBuffers = nullptr, *mnuArray = nullptr,
          *mnuMacros = nullptr, *mnuWordList = nullptr, *mnuDefaultFont = nullptr, *mnuFonts = nullptr,
          *mnuAlign = nullptr, *mnuSymbols = nullptr, *mnuIndent = nullptr, *mnuColour = nullptr, *mnuTable = nullptr;

  QString FilePath;
  // A rich box, so that the formatting windows can set paragraph
  // alignment and indents on what is shown; the file is saved as its plain
  // text.
  QTextEdit *ThisTextCtrl = nullptr;
  QStatusBar *staStatusBar1 = nullptr;
  SearchHaltBar *searchBar = nullptr;

 protected:
  void closeEvent(QCloseEvent *event) override;
  // The window's Alt-digit and Ctrl+K keys before the text box takes them
  // as its own.
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Escape closes the window as its frame does, asking first.
  void reject() override;

 private:
  QString withLineEnds(QString text) const;
  // The text in place of the selection, the window altered.
  void replaceSelection(const QString &text);
  void init(const QString &path);
  void buildMenus();
  void buildViewerMenus();
  bool viewerForm_ = false;
  decltype(PlainViewerForm::clip) clip_;
  void applyLook();
  bool actOnCloseDecision(int decision);
  // Whether the window may close: an altered text is asked for once.
  bool mayClose();
  bool closeDecided_ = false;
  bool readable_ = false;  // read exactly: may be saved over
  QString loadedPath_;     // the file the text came from
  int encoding_ = 0;
  QString lineEnd_ = QStringLiteral("\n");
};

}  // namespace vh
