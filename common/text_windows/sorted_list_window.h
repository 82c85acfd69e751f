#pragma once
// frmSortInput, "Sorted list": the sorted lines of a selection, to be
// copied to the clipboard or, in the text tool, back over the selection.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vh {

// The non-blank lines of a selection (split at line feeds, a CR before one
// dropped), sorted without regard to case.
QStringList sortedSelectionLines(const QString &selection);
// A list's rows sorted by the text of `column` in listTextOrder's order
// (common/core/text_helpers), as a list view's own text sort does.
void sortTreeRowsNoCase(QTreeWidget &list, int column, bool descending);

class frmSortInput : public QDialog, public ModalDriver<frmSortInput> {
  Q_OBJECT
 public:
  // copyBack: replaces the active text's selection; none hides "&Copy back".
  frmSortInput(const QStringList &rows, std::function<void(const QString &)> copyBack, QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QPushButton *cmdMarkAll, *cmdCopyToClipboard, *cmdAddNumbering, *cmdCopyBack, *cmdExit;
  // "No. of lines" and the count; hidden until a caller shows it.
  QLabel *lblLines, *lblHowMany;
  // "&Copy back" with nothing selected says "No items selected!" and the
  // window stays (otherwise it does nothing).
  bool warnWhenNoneSelected = false;
  // "&To clipboard" with nothing selected leaves an empty text there
  // (otherwise the clipboard stays as it was).
  bool clipboardEvenWhenEmpty = false;
  // Every row selected when the window shows (otherwise the first row).
  bool markAllOnShow = true;
  // What follows putting the rows on the clipboard; none: the note that
  // Ctrl+V retrieves them.
  std::function<void()> showClipboard;
  // A header click sorts without regard to case (otherwise by code).
  bool headerSortNoCase = false;

  void cmdMarkAll_Click();
  void cmdCopyToClipboard_Click();
  void cmdAddNumbering_Click();
  void cmdCopyBack_Click();
  void ListView1_ColumnClick();
  QStringList rows() const;
  // The order the rows stand in, which a header click turns round.
  void setDescending(bool descending) { descending_ = descending; }
  bool descending() const { return descending_; }
  void showLineCount(qsizetype count);
  void run() { runModal(*this); }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QString selectedText() const;
  std::function<void(const QString &)> copyBack_;
  bool descending_ = false;
};

}  // namespace vh
