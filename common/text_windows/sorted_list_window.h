#pragma once
// frmSortInput, "Sorted list": the sorted lines of a selection, to be
// copied to the clipboard or, in the text tool, back over the selection.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QPushButton;
class QTreeWidget;

namespace vh {

// The non-blank lines of a selection (split at line feeds, a CR before one
// dropped), sorted without regard to case.
QStringList sortedSelectionLines(const QString &selection);

class frmSortInput : public QDialog, public ModalDriver<frmSortInput> {
  Q_OBJECT
 public:
  // copyBack: replaces the active text's selection; none hides "&Copy back".
  frmSortInput(const QStringList &rows, std::function<void(const QString &)> copyBack, QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QPushButton *cmdMarkAll, *cmdCopyToClipboard, *cmdAddNumbering, *cmdCopyBack, *cmdExit;

  void cmdMarkAll_Click();
  void cmdCopyToClipboard_Click();
  void cmdAddNumbering_Click();
  void cmdCopyBack_Click();
  void ListView1_ColumnClick();
  QStringList rows() const;
  void run() { runModal(*this); }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  QString selectedText() const;
  std::function<void(const QString &)> copyBack_;
  bool descending_ = false;
};

}  // namespace vh
