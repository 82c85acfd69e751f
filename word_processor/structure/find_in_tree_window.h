#pragma once
// frmFindTextInTree, "Find string in tree / text": the next entry of the
// structure window's headings tree (mode 0) or of a list (mode 1) whose
// text holds the search string, or the next occurrence in the anchors
// window's text (mode 99).  Modal; the caller sets the mode first.

#include <QDialog>
#include <QPointer>

#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh {
class TextControl;
}

namespace vh::scribe {

inline constexpr int kFindInTreeHeadings = 0, kFindInTreeList = 1, kFindInTreeAnchorText = 99;

struct FindInTreeState {
  int FindInTreeMode = kFindInTreeHeadings;
  QString LastTreeSearchString;
  QString LastAnchorSearchString;
};
FindInTreeState &findInTreeState();

class frmFindTextInTree : public QDialog, public ModalDriver<frmFindTextInTree> {
 public:
  // Modes 0 and 1 search `tree` (a list's rows are its top-level items);
  // mode 99 searches `text`.
  frmFindTextInTree(QTreeWidget *tree, TextControl *text, QWidget *parent = nullptr);
  // The anchors window's texts go into the frame's two labels.
  static void showModal(QTreeWidget *tree, TextControl *text, QWidget *parent = nullptr,
                        const QString &note = QString(), const QString &section = QString());

  QLineEdit *txtStrToFind;
  QPushButton *cmdSearch, *cmdClose, *cmdGotoTop;
  QGroupBox *Frame1;
  QLabel *lblSection, *lblNote;
  int SearchStart = 1;

  void cmdSearch_Click();
  void cmdGotoTop_Click();
  void cmdClose_Click();

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  int mode_;
  QPointer<QTreeWidget> tree_;
  QPointer<TextControl> text_;
  // After Go to top the next search starts with the first entry itself.
  bool includeCurrent_ = false;
  bool kept_ = false;
};

}  // namespace vh::scribe
