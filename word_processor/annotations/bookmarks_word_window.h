#pragma once
// frmWordBookmarks, "Word-compatible bookmarks": the named targets of one
// document (kept in its rich text as Word bookmarks) in a checkable list,
// with a small name box to insert, rename, delete, find, filter, go to and
// copy them.  Modeless on the document it was opened from; it closes when
// that document goes or another one becomes active.
//
// A line feed in a name is stored in the document as "¶", so a typed "¶"
// would read back as a line feed: names holding one are refused.
//
// Settings lines: 1135 to 1138 left, top, width, height (twips); 1185 the
// splitter position (pixels); 1186 the row height; 1223 the search text;
// 1224 the template; 1225 "Use template for list"; 49 typographic quotes.

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/text_control.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QSplitter;
class QTableWidget;

namespace vh::scribe {

// The name as listed (every "¶" a line feed) and as stored (line ends,
// CR LF or LF, as "¶").
QString bookmarkNameFromStored(const QString &stored);
QString bookmarkNameToStored(const QString &name);
// Whether a name is listed under the template (case-insensitive; a ticked
// box with an empty template lists nothing).
bool bookmarkNameListed(const QString &name, bool useTemplate, const QString &templ);
// The text without the upper-case tags <I> <B> <U> <S> and their closing
// forms; adjacent tags all go, other text stays.
QString withoutMarkupTags(const QString &text);
// True, after saying why, for a name that holds "¶".
bool RefuseBookmarkName(const QString &name, QWidget *parent);

struct BookmarkRow {
  int id = 0;
  QString name;  // as listed
  int offset = 0;
  bool ticked = false;
};
// The list as "Copy list" puts it on the clipboard (before its markup is
// turned into formatting): with numbers, "007 :" LF name LF LF for each
// ticked row; without, name LF LF for every row.
QString bookmarkListText(const QList<BookmarkRow> &rows, bool onlyTicked);

class frmWordBookmarks : public QDialog, public ModalDriver<frmWordBookmarks> {
  Q_OBJECT
 public:
  frmWordBookmarks(TextControl *document, const QString &suggestedName, QWidget *parent = nullptr);
  ~frmWordBookmarks() override;
  // Opens (or raises) the window on the document, the suggested name in
  // its name box.
  static frmWordBookmarks *showFor(TextControl *document, const QString &suggestedName, QWidget *parent);
  // Modally, as the table of contents opens it.
  static void showModalFor(TextControl *document, QWidget *parent);
  static frmWordBookmarks *current();
  TextControl *document() const { return doc_; }

  void FillList(bool keepRow);
  void NewBookmark();
  void Rename();
  void DeleteBookmark();
  void DeleteTicked();
  void Goto();
  void Find();
  void SelectAll();
  void DeselectAll();
  void CopyList();
  void RemoveMarkup();
  void ApplyRowHeightBox();
  QList<BookmarkRow> rows() const;
  int currentRow() const;  // from 0, -1 for none

  QMenuBar *menuBar = nullptr;
  // The pop-up menu of a right click in the grid or in the name box.
  QMenu *popupMenu = nullptr;
  TextControl *txtBookmark = nullptr;    // the name box
  TextControl *TXTextForCopy = nullptr;  // hidden, for "Copy list"
  QTableWidget *igBookmarks = nullptr;
  QLineEdit *txtFindBookmark = nullptr, *txtTemplate = nullptr, *txtRowHeight = nullptr;
  QCheckBox *chkUseTemplate = nullptr;
  QSlider *ZoomSlider = nullptr;
  QLabel *lblNoOfBkMarks = nullptr;
  QSplitter *imgSplitH = nullptr;
  QPushButton *cmdGoto = nullptr, *cmdReload = nullptr, *cmdNewBkmark = nullptr, *cmdCopyText = nullptr,
              *cmdDelete = nullptr, *cmdDeleteAll = nullptr, *cmdFindBookmark = nullptr, *cmdSelectAll = nullptr,
              *cmdDeselectAll = nullptr, *cmdCopyList = nullptr, *cmdDesktop = nullptr, *cmdCumClip = nullptr,
              *cmdExplorer = nullptr, *cmdScanner = nullptr, *cmdOk = nullptr;
  bool nameAltered = false;

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool nameBoxKey(int key, int shift);
  void rowToNameBox();
  void setRowHeight(int height);
  int rowId(int row) const;
  QString boxName() const;  // the name box's text as listed (line feeds)
  QString documentFolder() const;
  void keepSettings();
  QPointer<TextControl> doc_;
  bool firstActivation_ = true;
  bool filling_ = false;
  int rowHeight_ = 24;
};

}  // namespace vh::scribe
