#pragma once
// frmTableOfContents, "Table of contents": the marked headings of the
// active text with their printed pages as a two-column table in the
// window's own pane; the table can be edited, its page numbers shifted,
// an entry followed to its heading, and the table copied, saved or put
// into the text.  With "Always insert bookmarks" a build also sets a named
// target at each heading and makes each entry a link to it.
//
// Settings: 17 and 132 the markers, 133 use marker 2, 142 the marker the
// table looks for (1 marker 1, 2 marker 2, any other the marker Ctrl+6
// enters), 1219 to 1221 page increment and bookmarks, 230 grid lines, 231
// the last table file, 404 to 407 the window, 903 the pane's zoom, 776
// dark page view, 1167 ToC at top of text, 46 superscript offset.

#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::scribe {

namespace line {
inline constexpr int TocMarkerChoice = 142, TocGridLines = 230, TocTableFile = 231, TocWindowWidth = 404,
                     TocWindowHeight = 405, TocWindowTop = 406, TocWindowLeft = 407, ShowTextZoom = 903,
                     UsePageIncrement = 1219, PageIncrement = 1220, InsertTocBookmarks = 1221;
}

// The text control's own table of contents (the chooser's Word-style
// kind): two line ends at the top or the end of the text and there a
// field "TOC \o "1-6" \h" that other word processors bring up to date;
// until then it shows the headings the table of contents window would
// list, one a line.  A table of contents made so before goes first, so
// the text holds one.
void InsertWordTableOfContents(TextControl &t, bool atTop);
// The field of that table of contents, 0 when the text holds none.
int WordTableOfContentsField(TextControl &t);
// Its headings read anew from the text ("Update ToC"), or the table of
// contents taken out ("Delete ToC"); false when the text holds none.
bool UpdateWordTableOfContents(TextControl &t);
bool DeleteWordTableOfContents(TextControl &t);
// The marker a table of contents looks for, by settings line 142.
QString tocMarker();
// The target name of entry k (from 1): "ToC_001 — " and the entry's text.
QString tocTargetName(int k, const QString &entryText);
// The leading whole number of a text ("-2 pages" gives -2), 0 without one.
int leadingNumber(const QString &text);

// What a build leaves: per entry its indented text, page and 1-based
// marker position (decimal texts), and the pane's table.
struct TocTable {
  QStringList text, page, position;
  int id = 0;
};
// The table of the marked headings of `doc` made anew in `pane` (one
// empty paragraph, then a table of the entries + 2 rows); with bookmarks a
// target at each heading and a link in each entry to a target made.
TocTable buildTableOfContents(TextControl &doc, TextControl &pane, const QString &marker, bool bookmarks,
                              int increment);

class frmTableOfContents : public QDialog, public ModalDriver<frmTableOfContents> {
 public:
  explicit frmTableOfContents(QWidget *parent = nullptr);
  ~frmTableOfContents() override;
  // The window, modeless, brought to the front (made when not open).
  static frmTableOfContents *showModeless(QWidget *parent = nullptr);
  // Modal, for the structure window's command.
  static void showModal(QWidget *parent = nullptr);
  static frmTableOfContents *current();

  QMenuBar *menu;
  TextControl *TXTextControl1;  // the pane
  QLabel *lblLeftMargin;
  QPushButton *cmdRemake, *cmdTransfer, *cmdGoto, *cmdClip, *cmdSave, *cmdClose, *cmdLines, *cmdBookmarks, *cmdFont;
  QCheckBox *chkInsertBookmark, *chkUsePageIncrement;
  QLineEdit *txtPageNoIncrement;

  // Per entry of the last build.
  QStringList EntryText, EntryPage, EntryPos;
  int TableId = 0;
  int StartCaret = 0;
  int PageIncrement = 0;

  void MakeTable();
  void GotoEntry();
  void Transfer();
  void AlterIncrement();
  void Save();
  void TogglePageView();
  void QuickNameSize();
  void ClearFormatting();
  void TransposeCharacters();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  bool paneKey(int key, Qt::KeyboardModifiers modifiers);
  void keepPlacement();
  bool closed_ = false;
};

}  // namespace vh::scribe
