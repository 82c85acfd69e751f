#pragma once
// The sorting of a selection: the chooser of what is sorted (paragraphs
// with their formatting or plain lines, the order, the letter case), the
// shared "Sorted list" for lines, and the paragraph window, which lists
// the paragraphs in a sortable grid and shows them, in the grid's order,
// as formatted text that goes back over the selection.

#include <QDialog>
#include <QStringList>
#include <QTextDocumentFragment>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/paragraph_sort_window.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {
class TextControl;
class TextButtonBar;
class TextRuler;
class TextStatusBar;
}

namespace vh::scribe {

namespace sortline {
inline constexpr int ParagraphsChosen = 482, SortDescending = 488, ListFontName = 489, ListFontSize = 490,
                     NumberParagraphs = 561, CaseSensitive = 1020;
inline constexpr int PlaceTop = 303, PlaceLeft = 304, PlaceWidth = 893, PlaceHeight = 305;
}  // namespace sortline

// What the chooser answers: 0 cancelled, 1 paragraphs, 2 lines.
class frmWhichSort : public QDialog, public ModalDriver<frmWhichSort> {
 public:
  explicit frmWhichSort(QWidget *parent = nullptr);
  static int ask(QWidget *parent);

  QRadioButton *optParagraphs, *optLines, *optAscending, *optDescending;
  QCheckBox *chkCaseSensLineSort;
  QPushButton *cmdOK, *cmdCancel;
  int dialogResult = 0;

 protected:
  void done(int result) override;
  void closeEvent(QCloseEvent *event) override;
};

// The paragraph window is the shared one (common/text_windows); VH_Scribe
// shows it in its own form.
using vh::frmSortParagraph;
using vh::kDeletedParagraph;
using vh::paragraphsOf;
using vh::SortParagraph;
ParagraphSortForm scribeParagraphSortForm();

// The document window's sort command over `text`'s selection; true when
// the text changed.
bool SortSelection(TextControl &text, QWidget *parent);

}  // namespace vh::scribe
