#pragma once
// What the frame knows of a document window: its slot, its source box and
// text pad, the paths behind its two captions and its three views.  The
// window itself is the document subsystem's; the frame creates it through
// the factory the program installs.

#include <QString>
#include <QWidget>
#include <functional>

#include "common/platform/documents/text_document_io.h"

namespace vh {
class TextControl;
}

namespace vh::pagewright {

class Pagewright;

// The tabs of a document window.
namespace view {
inline constexpr int Source = 0, WebPage = 1, TextPad = 2;
}

class DocumentWindowBase : public QWidget {
 public:
  using QWidget::QWidget;
  ~DocumentWindowBase() override = default;

  int Tag = 0;  // the slot
  TextControl *rtfText = nullptr;  // the HTML source
  TextControl *TxtPad = nullptr;   // the text pad
  // The full paths of the source's and the text pad's files; switching to
  // the source or the text pad shows the one in the caption.
  QString lblFileName, lblTxtPadName;
  // How the source came in, and so how it is written back.
  TextEncoding encoding = TextEncoding::Ansi;
  // The file the source was read from as plain text: saved under that
  // name it stays plain text, whatever its ending.
  QString loadedFrom;
  // False when the source box could not take that file's bytes as they are
  // (a lone CR among other line ends): saving over it would change what the
  // user never touched.
  bool readExactly = true;
  // How the file's lines ended ("\r\n", or a line feed or a carriage
  // return alone throughout): the box holds them as paragraphs, and they
  // are written back with that end.
  QString lineEnd = QStringLiteral("\r\n");
  // The file the text pad was read from, and whether the pad writes it
  // back as it was: a page or a document read into the pad comes out in
  // the pad's own markup, and saving over it would lose what the pad never
  // showed.
  QString padLoadedFrom;
  bool padReadExactly = true;

  QString Caption() const { return windowTitle(); }
  // The source's file: the caption names the text pad's while the pad is
  // shown, and the source must never be saved over that.
  QString sourceName() const { return lblFileName.isEmpty() ? Caption() : lblFileName; }
  void setCaption(const QString &caption) { setWindowTitle(caption); }

  virtual int selectedTab() const = 0;
  // Selecting a tab runs the view switch, as a click on it does.
  virtual void selectTab(int index) = 0;
  virtual void Form_GotFocus() = 0;
  // The controls laid out for the window's inner size.
  virtual void ArrangeControls() = 0;
  // "Toggle &view mode": source, web page view, text pad, source.
  virtual void mnuFormat_ToggleViewMode_Clack() = 0;
  // The colouring of the source (caret kept).
  virtual void RecolourSource() = 0;
  // The source box's font from the settings.
  virtual void applySourceFont() = 0;
  // The commands of the Format and File menus that act on this window.
  virtual void mnuFormat_Repaint_Clack() = 0;
  virtual void mnuFormat_RepaintGrey_Clack() = 0;
  virtual void mnuFormat_RemoveSyntaxColouring_Clack() = 0;
  virtual void mnuFormat_Syntax_Clack() = 0;
  virtual void mnuFile_Save_Clack() = 0;
  virtual void mnuFile_SaveAs_Clack() = 0;
  virtual void mnuFile_DirList_Clack() = 0;
  virtual void mnuTextPad_Save_Clack() = 0;
  // A file put into the editor shown, read by its extension as "Insert
  // file" reads it (the source takes an HTML file as its code).
  virtual void InsertFileIntoText(const QString &path) = 0;
  // A public command of the window by its member name, as the menus, the
  // tool bar and the side bar call it; false when it has none of that name.
  virtual bool runClack(const QString &name) = 0;
};

using DocumentWindowFactory = std::function<DocumentWindowBase *(Pagewright &)>;

}  // namespace vh::pagewright
