#pragma once
// frmTabWidth ("Set tab width"): fourteen evenly spaced tab stops of one
// width and type for the selected paragraphs of a rich-text control, the
// width typed in twips or taken from the centimetre and inch lists.  The
// width lives on in the caller's value between showings.

#include <QDialog>
#include <QList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh {

class TextControl;

inline constexpr int kTabStopCount = 14;

// The width a text reads as, in twips: its leading number (blanks before
// it ignored), rounded; 0 when it starts with no number.
int tabWidthFromText(const QString &text);
// The widths of the centimetre and inch entries, in list order.
const QList<int> &tabWidthsCm();
const QList<int> &tabWidthsInches();

class frmTabWidth : public QDialog, public ModalDriver<frmTabWidth> {
 public:
  // `tabWidth`: the caller's width in twips, shown at opening and set by
  // "&Apply" and "E&xit"; `target`: the control whose selected paragraphs
  // get the stops.
  frmTabWidth(TextControl &target, int &tabWidth, QWidget *parent = nullptr);
  static void showModal(TextControl &target, int &tabWidth, QWidget *parent = nullptr);

  QLineEdit *txtTabWidth;
  QLabel *lblInch, *lblCm, *lblNote;
  QListWidget *lstTabType, *lstTabsCm, *lstTabsIns;
  QCheckBox *chkDeleteTabs;
  QPushButton *cmdApply, *cmdExit;

  // The chosen type for the current stop of the selected paragraphs.
  void SetTabType();
  // Fourteen stops at the width in the box.  A width of 0 or no number
  // would put every stop at 0: it is refused with a message and nothing
  // changes (false).
  bool ApplyTabs();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  TextControl &target_;
  int &tabWidth_;
};

}  // namespace vh
