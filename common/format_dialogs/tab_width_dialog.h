#pragma once
// frmTabWidth ("Set tab width"): fourteen evenly spaced tab stops of one
// width and type for the selected paragraphs of a rich-text control, the
// width typed in twips or taken from the centimetre and inch lists.  The
// width lives on in the caller's value between showings; the kept choices
// are host values (settings where a program binds them): "TabWidthDefault",
// "TabWidthAsDefault", "DeleteTabsFirst", "UndoIndentsOnReset",
// "MeasureUnits" (1 metric, 2 imperial) and "PageUnits" (2, 1).  With the
// host value "TabWidthValueOnly" 99 the window only asks for a width.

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
  QCheckBox *chkDeleteTabs, *chkUndoIndents, *chkDefault;
  QPushButton *cmdApply, *cmdShow, *cmdUnits, *cmdExit;
  // The text tool's form: "Imperial" or "Metric".
  QLabel *lblUnits = nullptr;
  // The word processor's form: "Apply tab t&ype", "&Choose type" (the
  // small tab-type dialog) and "&Tab dialog" (DialogResult 99: the opener
  // shows the control's own tab dialog).
  QPushButton *cmdApplyType = nullptr, *cmdTabType = nullptr, *cmdTabDialog = nullptr;

  // The word processor's tab type: " 5  Right most" puts a tab at the
  // selection whose stop 1 becomes the right-most stop and closes; any
  // other type goes to the current stop and the window stays.
  void ApplyTabType();

  // The chosen type for the current stop of the selected paragraphs.
  void SetTabType();
  // Fourteen stops at the width in the box.  A width of 0 or no number
  // would put every stop at 0, a negative one or one wider than the page
  // has no place: each is refused with a message and nothing changes
  // (false).
  bool ApplyTabs();
  // "&Units": metric or imperial measures.
  void AskUnits();
  // The text tool's "&Units": 1440 becomes 567, any other value 1440.
  void ToggleUnits();

  // The widest tab the target's page takes, in twips.
  static int widestTab(const TextControl &target);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  // The width in the box, 0 where it is no number or one the page cannot
  // take: such a width is never kept.
  int typedWidth() const;

  TextControl &target_;
  int &tabWidth_;
  bool controlCharsAtOpening_ = false;
  bool valueOnly_ = false;
};

// The word processor's window: a fifth tab type " 5  Right most", its
// own wording of the units question, the tab-type buttons and the way out
// to the control's tab dialog; the chosen type is kept ("TabTypeChoice")
// and closing with "Use this value as default" ticked takes a good typed
// width as the width and the default (set once at its start).
void setTabWidthWordProcessorVariant(bool on);
// A program whose text keeps tab positions in 16 bits sets its highest
// position once at its start: the stops past it are not set.  0, the
// default, sets all fourteen.
void setTabWidthHighestStop(int twips);
// The text tool's form (set once at its start): no tab types, clearing or
// showing of stops; "&Units" switches the host value "RulerUnit" between
// 1440 (imperial) and 567 (metric) twips, shown beside "Measurement:";
// "&Apply" and a change of units set the host's dialog result 1; Enter in
// the width box applies and closes.
void setTabWidthTextToolVariant(bool on);
// A program whose window takes the typed width on "E&xit" and closes on
// Enter after applying sets this once at its start (default off).
void setTabWidthExitTakesTypedWidth(bool on);
// A program whose window closes once Enter in the width box has applied
// the width sets this once at its start (default off).
void setTabWidthEnterCloses(bool on);
// The database editor's window: "&Apply" sets the stops and leaves the
// window open for the next selection, "E&xit" takes a good typed width as
// the width, and the window has only the clearing of stops beside its
// lists (no indents, default width, showing of stops or units).
void setTabWidthApplyStaysOpen(bool on);
// A program whose window sets left stops of the width alone, with their
// clearing first (no tab types, indents, default width or showing of
// stops), sets this once at its start (default off).
void setTabWidthStopsOnly(bool on);

// frmSetTabType: a left tab turned into a right tab and back, on the
// caller's control, with the stops at multiples of the tab width.
class frmSetTabType : public QDialog, public ModalDriver<frmSetTabType> {
 public:
  frmSetTabType(TextControl &target, int tabWidth, QWidget *parent = nullptr);
  static void showModal(TextControl &target, int tabWidth, QWidget *parent = nullptr);
  QPushButton *cmdRightTab, *cmdLeftToRight, *cmdRightToLeft;
  void EnterRightTab();
  void LeftToRight();
  void RightToLeft();

 private:
  // "No tab text selected." unless the selection is one tab character.
  bool tabSelected();
  TextControl &target_;
  int tabWidth_;
};

// The tab width window on the host's "TabWidth" (twips, 720 when never
// set) for a control.
void showTabWidthForHost(TextControl &target, QWidget *parent = nullptr);

}  // namespace vh
