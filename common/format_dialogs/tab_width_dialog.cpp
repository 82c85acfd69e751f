#include "common/format_dialogs/tab_width_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

int tabWidthFromText(const QString &text) {
  static const QRegularExpression number(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)))"));
  const QRegularExpressionMatch m = number.match(text);
  if (!m.hasMatch()) return 0;
  const double value = m.captured(1).toDouble();
  // Beyond what a page can hold the number means nothing as a width.
  if (!std::isfinite(value) || std::fabs(value) > 1e9) return 0;
  return int(std::lround(value));
}

namespace {
// What the program that opens the window makes of it, set once at its start.
struct TabWidthVariant {
  bool wordProcessor = false;
  bool textTool = false;
  int highestStop = 0;  // twips
  bool exitTakesTyped = false;
  bool enterCloses = false;
  bool applyStaysOpen = false;
  bool stopsOnly = false;
};
TabWidthVariant &tabWidthVariant() {
  static TabWidthVariant v;
  return v;
}
constexpr int kInchTwips = 1440, kCentimetreTwips = 567;
}  // namespace

void setTabWidthWordProcessorVariant(bool on) { tabWidthVariant().wordProcessor = on; }
void setTabWidthHighestStop(int twips) { tabWidthVariant().highestStop = twips; }
void setTabWidthExitTakesTypedWidth(bool on) { tabWidthVariant().exitTakesTyped = on; }
void setTabWidthEnterCloses(bool on) { tabWidthVariant().enterCloses = on; }
void setTabWidthApplyStaysOpen(bool on) { tabWidthVariant().applyStaysOpen = on; }
void setTabWidthStopsOnly(bool on) { tabWidthVariant().stopsOnly = on; }
void setTabWidthTextToolVariant(bool on) { tabWidthVariant().textTool = on; }

const QList<int> &tabWidthsCm() {
  static const QList<int> w = {284, 567, 851, 1134, 1418, 1701, 1985, 2268};
  return w;
}

const QList<int> &tabWidthsInches() {
  static const QList<int> w = {360, 720, 1080, 1440, 1800, 2160, 2520, 2880};
  return w;
}

frmTabWidth::frmTabWidth(TextControl &target, int &tabWidth, QWidget *parent)
    : QDialog(parent), target_(target), tabWidth_(tabWidth) {
  setObjectName(QStringLiteral("frmTabWidth"));
  setWindowTitle(QStringLiteral("Set tab width"));
  txtTabWidth = objectNamed(new QLineEdit(QString::number(tabWidth), this), "txtTabWidth");
  lblInch = new QLabel(QStringLiteral("1 inch   =   1440 twips"), this);
  lblCm = new QLabel(QStringLiteral("1 cm.    =   567 twips"), this);
  lblNote = new QLabel(QStringLiteral("Note: Tab settings refer only to selected text; for entire text, press Ctrl-A first."),
                       this);
  lblNote->setWordWrap(true);
  lstTabType = objectNamed(new QListWidget(this), "lstTabType");
  lstTabType->addItems({QStringLiteral(" 1  Left tab"), QStringLiteral(" 2  Right tab"), QStringLiteral(" 3  Centered tab"),
                        QStringLiteral(" 4  Decimal tab")});
  if (tabWidthVariant().wordProcessor) lstTabType->addItem(QStringLiteral(" 5  Right most"));
  lstTabsCm = objectNamed(new QListWidget(this), "lstTabsCm");
  lstTabsCm->addItems({QStringLiteral(" ½ cm"), QStringLiteral(" 1 cm"), QStringLiteral(" 1½ cm"), QStringLiteral(" 2 cm"),
                       QStringLiteral(" 2½ cm"), QStringLiteral(" 3 cm"), QStringLiteral(" 3½ cm"), QStringLiteral(" 4 cm")});
  lstTabsIns = objectNamed(new QListWidget(this), "lstTabsIns");
  lstTabsIns->addItems({QStringLiteral(" ¼ ins"), QStringLiteral(" ½ ins"), QStringLiteral(" ¾ ins"), QStringLiteral(" 1 ins"),
                        QStringLiteral(" 1¼ ins"), QStringLiteral(" 1½ ins"), QStringLiteral(" 1¾ ins"),
                        QStringLiteral(" 2 ins")});
  for (QListWidget *l : {lstTabType, lstTabsCm, lstTabsIns}) {
    l->setCurrentRow(0);
    l->setMinimumHeight(l->sizeHintForRow(0) * l->count() + 2 * l->frameWidth());
  }
  Host &h = Host::current();
  chkDeleteTabs = objectNamed(new QCheckBox(QStringLiteral("Delete tabs before re-setting?"), this), "chkDeleteTabs");
  chkUndoIndents = objectNamed(new QCheckBox(QStringLiteral("Undo indents on reset?"), this), "chkUndoIndents");
  chkDefault = objectNamed(new QCheckBox(QStringLiteral("Use this value as default"), this), "chkDefault");
  chkDeleteTabs->setChecked(h.keptValue(QStringLiteral("DeleteTabsFirst"), 0).toInt() == 1);
  chkUndoIndents->setChecked(h.keptValue(QStringLiteral("UndoIndentsOnReset"), 0).toInt() == 1);
  chkDefault->setChecked(h.keptValue(QStringLiteral("TabWidthAsDefault"), 0).toInt() == 1);
  cmdApply = objectNamed(new QPushButton(QStringLiteral("&Apply"), this), "cmdApply");
  cmdShow = objectNamed(new QPushButton(QStringLiteral("&Show"), this), "cmdShow");
  cmdUnits = objectNamed(new QPushButton(QStringLiteral("&Units"), this), "cmdUnits");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
  const int kept = h.keptValue(QStringLiteral("TabWidthDefault"), 0).toInt();
  // The stops-only window offers no default width: the box shows the
  // program's width.
  if (kept > 0 && !tabWidthVariant().stopsOnly) txtTabWidth->setText(QString::number(kept));
  controlCharsAtOpening_ = target_.controlChars();
  valueOnly_ = h.value(QStringLiteral("TabWidthValueOnly")).toInt() == 99;
  if (valueOnly_) {
    cmdApply->setText(QStringLiteral("Accept"));
    cmdExit->setEnabled(false);
  }

  if (tabWidthVariant().textTool) {
    lblNote->setText(QStringLiteral("Setting only applies to selected text"));
    cmdUnits->setObjectName(QStringLiteral("cmdToggle"));
    lblUnits = objectNamed(new QLabel(this), "lblUnits");
    h.DialogResult = 0;
  }

  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Current tab width"), this), 0, 0);
  grid->addWidget(txtTabWidth, 0, 1);
  grid->addWidget(lblInch, 1, 0, 1, 2);
  grid->addWidget(lblCm, 2, 0, 1, 2);
  grid->addWidget(lblNote, 3, 0, 1, 2);
  auto *lists = new QHBoxLayout;
  auto *types = new QVBoxLayout;
  auto *typeLabel = new QLabel(QStringLiteral("Type of tab"), this);
  types->addWidget(typeLabel);
  types->addWidget(lstTabType);
  types->addStretch();
  lists->addLayout(types);
  lists->addWidget(lstTabsCm);
  lists->addWidget(lstTabsIns);
  auto *checks = new QVBoxLayout;
  checks->addWidget(chkDeleteTabs);
  checks->addWidget(chkUndoIndents);
  checks->addWidget(chkDefault);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdApply);
  buttons->addWidget(cmdShow);
  buttons->addWidget(cmdUnits);
  buttons->addWidget(cmdExit);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(lists);
  layout->addLayout(checks);
  if (lblUnits) {
    auto *units = new QHBoxLayout;
    units->addWidget(new QLabel(QStringLiteral("Measurement:"), this));
    units->addWidget(lblUnits);
    units->addStretch();
    layout->addLayout(units);
    // The text tool's window sets the stops alone.
    for (QWidget *w : std::initializer_list<QWidget *>{typeLabel, lstTabType, chkDeleteTabs, chkUndoIndents, cmdShow})
      w->hide();
    chkDeleteTabs->setChecked(false);
    chkUndoIndents->setChecked(false);
    lstTabType->setCurrentRow(0);
  }
  if (tabWidthVariant().applyStaysOpen) {
    for (QWidget *w : std::initializer_list<QWidget *>{chkUndoIndents, chkDefault, cmdShow, cmdUnits}) w->hide();
    chkUndoIndents->setChecked(false);
    chkDefault->setChecked(false);
  }
  if (tabWidthVariant().stopsOnly) {
    for (QWidget *w : std::initializer_list<QWidget *>{lblNote, typeLabel, lstTabType, chkUndoIndents, chkDefault, cmdShow})
      w->hide();
    chkUndoIndents->setChecked(false);
    chkDefault->setChecked(false);
  }
  layout->addLayout(buttons);
  connect(chkDeleteTabs, &QCheckBox::toggled, this,
          [](bool on) { Host::current().keepValue(QStringLiteral("DeleteTabsFirst"), on ? 1 : 0); });
  connect(chkUndoIndents, &QCheckBox::toggled, this,
          [](bool on) { Host::current().keepValue(QStringLiteral("UndoIndentsOnReset"), on ? 1 : 0); });
  connect(chkDefault, &QCheckBox::toggled, this,
          [](bool on) { Host::current().keepValue(QStringLiteral("TabWidthAsDefault"), on ? 1 : 0); });
  connect(cmdShow, &QPushButton::clicked, this, [this] { target_.setControlChars(!target_.controlChars()); });
  connect(cmdUnits, &QPushButton::clicked, this, [this] { lblUnits ? ToggleUnits() : AskUnits(); });
  if (lblUnits)
    lblUnits->setText(h.keptValue(QStringLiteral("RulerUnit"), kInchTwips).toInt() == kInchTwips
                          ? QStringLiteral("Imperial")
                          : QStringLiteral("Metric"));
  if (tabWidthVariant().wordProcessor && !lblUnits) {
    cmdApply->setText(QStringLiteral("&Apply width"));
    cmdShow->setText(QStringLiteral("Sho&w"));
    cmdApplyType = objectNamed(new QPushButton(QStringLiteral("Apply tab t&ype"), this), "cmdApplyType");
    cmdTabType = objectNamed(new QPushButton(QStringLiteral("&Choose type"), this), "cmdTabType");
    cmdTabDialog = objectNamed(new QPushButton(QStringLiteral("&Tab dialog"), this), "cmdTabDialog");
    auto *more = new QHBoxLayout;
    more->addStretch();
    for (QPushButton *b : {cmdApplyType, cmdTabType, cmdTabDialog}) {
      b->setAutoDefault(false);
      more->addWidget(b);
    }
    layout->addLayout(more);
    connect(cmdApplyType, &QPushButton::clicked, this, [this] { ApplyTabType(); });
    connect(lstTabType, &QListWidget::itemDoubleClicked, this, [this] { ApplyTabType(); });
    connect(cmdTabType, &QPushButton::clicked, this, [this] {
      const int w = tabWidthFromText(txtTabWidth->text());
      frmSetTabType::showModal(target_, w > 0 ? w : tabWidth_, this);
    });
    connect(cmdTabDialog, &QPushButton::clicked, this, [this] {
      Host::current().DialogResult = 99;
      accept();
    });
  }
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);

  // Opening selects the first type (the word processor's the kept one), as
  // a click on it would.
  if (cmdApplyType)
    lstTabType->setCurrentRow(qBound(0, h.keptValue(QStringLiteral("TabTypeChoice"), 0).toInt(), lstTabType->count() - 1));
  target_.setTabType(std::min(lstTabType->currentRow() + 1, 4));
  connect(lstTabType, &QListWidget::itemClicked, this, [this] { SetTabType(); });
  auto takeWidth = [this](QListWidget *list, const QList<int> &widths) {
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list, widths](QListWidgetItem *item) {
      const int row = list->row(item);
      if (row >= 0 && row < widths.size()) txtTabWidth->setText(QString::number(widths[row]));
    });
  };
  takeWidth(lstTabsCm, tabWidthsCm());
  takeWidth(lstTabsIns, tabWidthsInches());
  connect(cmdApply, &QPushButton::clicked, this, [this] {
    if (!ApplyTabs()) return;
    if (lblUnits) Host::current().DialogResult = 1;
    if (!tabWidthVariant().applyStaysOpen) accept();
  });
  connect(cmdExit, &QPushButton::clicked, this, [this] {
    // Only a width kept as the default is taken on the way out; one that is
    // no width leaves the one the caller had.
    if (chkDefault->isChecked() || tabWidthVariant().exitTakesTyped || tabWidthVariant().applyStaysOpen)
      if (const int w = typedWidth()) tabWidth_ = w;
    accept();
  });
  for (QWidget *w : std::initializer_list<QWidget *>{txtTabWidth, lstTabType}) w->installEventFilter(this);
  // A caller that only wants a width (host value "TabWidthPickMode" 99)
  // takes it by "Accept"; there is no leaving without one but Esc.
  if (Host::current().value(QStringLiteral("TabWidthPickMode")).toInt() == 99) {
    cmdApply->setText(QStringLiteral("Accept"));
    cmdExit->setEnabled(false);
  }
}

void frmTabWidth::showModal(TextControl &target, int &tabWidth, QWidget *parent) {
  frmTabWidth dialog(target, tabWidth, parent);
  runModal(dialog);
}

void frmTabWidth::SetTabType() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  target_.setTabType(std::max(0, lstTabType->currentRow()) + 1);
  QApplication::restoreOverrideCursor();
}

int frmTabWidth::widestTab(const TextControl &target) {
  const int usable = target.pageWidth() - target.pageMarginL() - target.pageMarginR();
  // Without a page, the widest page the suite sets up (22 inches).
  return usable > 0 ? usable : 22 * 1440;
}

int frmTabWidth::typedWidth() const {
  const int width = tabWidthFromText(txtTabWidth->text());
  return width > 0 && width <= widestTab(target_) ? width : 0;
}

bool frmTabWidth::ApplyTabs() {
  const int width = tabWidthFromText(txtTabWidth->text());
  const int widest = widestTab(target_);
  if (width <= 0 || width > widest) {
    QApplication::beep();
    msgBox(QStringLiteral("The tab width must be a number of twips from 1 to ") + QString::number(widest) +
               QStringLiteral(" (the width of the page):\r\n\r\n\"") + txtTabWidth->text() +
               QStringLiteral("\"\r\n\r\nThe tabs were not changed."),
           mb::OkOnly | mb::Exclamation);
    txtTabWidth->setFocus();
    return false;
  }
  tabWidth_ = width;
  if (valueOnly_) {
    accept();
    return true;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The text is not redrawn stop by stop while the stops change.
  const bool drawing = target_.updatesEnabled();
  target_.setUpdatesEnabled(false);
  if (chkDeleteTabs->isChecked())
    for (int i = kTabStopCount; i >= 1; --i) {
      target_.setTabCurrent(i);
      target_.setCurrentTabPos(0);
    }
  const int type = std::max(0, lstTabType->currentRow()) + 1;
  for (int i = 1; i <= kTabStopCount; ++i) {
    if (tabWidthVariant().highestStop > 0 && i * width > tabWidthVariant().highestStop) break;
    target_.setTabCurrent(i);
    target_.setCurrentTabPos(i * width);
    target_.setTabType(type);
  }
  if (chkUndoIndents->isChecked()) {
    target_.setIndentR(0);
    target_.setIndentFL(0);
    target_.setIndentL(0);
  }
  target_.setTabCurrent(1);
  target_.setUpdatesEnabled(drawing);
  if (chkDefault->isChecked()) Host::current().keepValue(QStringLiteral("TabWidthDefault"), width);
  target_.setDataChanged(true);
  QApplication::restoreOverrideCursor();
  return true;
}

void frmTabWidth::AskUnits() {
  Host &h = Host::current();
  const bool metric = h.keptValue(QStringLiteral("MeasureUnits"), 1).toInt() == 1;
  const QString question = tabWidthVariant().wordProcessor ? QStringLiteral("Use metric units of measurement ?")
                                                  : QStringLiteral("Use metric units of measurement?");
  const int answer = msgBox(question + QStringLiteral("\r\n\r\n(\"No\" = Imperial system)\r\n\r\n"
                                           "Current value = ") +
                                (metric ? QStringLiteral("YES") : QStringLiteral("NO")) + QStringLiteral("\r\n"),
                            mb::YesNo | mb::Question, QString(), this);
  h.keepValue(QStringLiteral("MeasureUnits"), answer == mb::Yes ? 1 : 2);
  h.keepValue(QStringLiteral("PageUnits"), answer == mb::Yes ? 2 : 1);
}

void frmTabWidth::ToggleUnits() {
  Host &h = Host::current();
  const int unit = h.keptValue(QStringLiteral("RulerUnit"), kInchTwips).toInt() == kInchTwips ? kCentimetreTwips
                                                                                               : kInchTwips;
  h.keepValue(QStringLiteral("RulerUnit"), unit);
  if (lblUnits) lblUnits->setText(unit == kInchTwips ? QStringLiteral("Imperial") : QStringLiteral("Metric"));
  h.DialogResult = 1;
}

void frmTabWidth::done(int result) {
  target_.setControlChars(controlCharsAtOpening_);
  // The text tool takes the width in the box as its own however the window
  // closes, when it is to be the default.
  if (lblUnits && chkDefault->isChecked())
    if (const int w = typedWidth()) tabWidth_ = w;
  if (cmdApplyType) {
    Host &h = Host::current();
    h.keepValue(QStringLiteral("TabTypeChoice"), std::max(0, lstTabType->currentRow()));
    // A width that is no number, or none a page takes, is not kept.
    if (chkDefault->isChecked())
      if (const int w = typedWidth()) {
        tabWidth_ = w;
        h.keepValue(QStringLiteral("TabWidthDefault"), w);
      }
  }
  QDialog::done(result);
}

void frmTabWidth::ApplyTabType() {
  const int row = std::max(0, lstTabType->currentRow());
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (row == 4) {
    target_.setSelText(QStringLiteral("\t"));
    target_.setTabCurrent(1);
    target_.setTabType(5);
  } else {
    target_.setTabType(row + 1);
  }
  target_.setDataChanged(true);
  QApplication::restoreOverrideCursor();
  if (row == 4) accept();
}

frmSetTabType::frmSetTabType(TextControl &target, int tabWidth, QWidget *parent)
    : QDialog(parent), target_(target), tabWidth_(tabWidth) {
  setObjectName(QStringLiteral("frmSetTabType"));
  setWindowTitle(QString());
  cmdRightTab = objectNamed(new QPushButton(QStringLiteral("&Enter right tab"), this), "cmdRightTab");
  cmdLeftToRight = objectNamed(new QPushButton(QStringLiteral("&Left tab to right"), this), "cmdLeftToRight");
  cmdRightToLeft = objectNamed(new QPushButton(QStringLiteral("&Right tab to left"), this), "cmdRightToLeft");
  auto *layout = new QVBoxLayout(this);
  for (QPushButton *b : {cmdRightTab, cmdLeftToRight, cmdRightToLeft}) {
    b->setAutoDefault(false);
    layout->addWidget(b);
  }
  connect(cmdRightTab, &QPushButton::clicked, this, [this] { EnterRightTab(); });
  connect(cmdLeftToRight, &QPushButton::clicked, this, [this] { LeftToRight(); });
  connect(cmdRightToLeft, &QPushButton::clicked, this, [this] { RightToLeft(); });
  Host::current().DialogResult = 0;
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmSetTabType::showModal(TextControl &target, int tabWidth, QWidget *parent) {
  frmSetTabType dialog(target, tabWidth, parent);
  runModal(dialog);
}

bool frmSetTabType::tabSelected() {
  if (target_.selLength() == 1 && target_.selText() == QStringLiteral("\t")) return true;
  msgBox(QStringLiteral("No tab text selected."), mb::OkOnly | mb::Information, QString(), this);
  return false;
}

void frmSetTabType::EnterRightTab() {
  target_.setSelText(QStringLiteral("\t"));
  // The stop that was current stays so (the first when none was chosen).
  target_.setTabCurrent(target_.tabCurrent());
  target_.setTabType(5);
  target_.setDataChanged(true);
  target_.setFocus();
}

void frmSetTabType::LeftToRight() {
  if (!tabSelected()) return;
  target_.setSelText(QString());
  // All fourteen at once: set one by one they would be sorted among the
  // stops still there.
  QList<int> stops;
  for (int i = 1; i <= kTabStopCount; ++i) stops << i * tabWidth_ * 2;
  target_.setTabPos(stops);
  target_.setTabCurrent(1);
  EnterRightTab();
}

void frmSetTabType::RightToLeft() {
  if (!tabSelected()) return;
  QList<int> stops;
  for (int i = 1; i <= kTabStopCount; ++i) stops << i * tabWidth_;
  target_.setTabPos(stops);  // left stops
  target_.setTabCurrent(1);
  target_.setSelLength(0);
  target_.setDataChanged(true);
  target_.setFocus();
}

void showTabWidthForHost(TextControl &target, QWidget *parent) {
  Host &h = Host::current();
  int width = h.keptValue(QStringLiteral("TabWidth"), 720).toInt();
  frmTabWidth::showModal(target, width, parent);
  h.keepValue(QStringLiteral("TabWidth"), width);
}

bool frmTabWidth::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.shift == 0 && k.key == vk::Escape) {
      reject();
      return true;
    }
    if (watched == txtTabWidth && k.shift == 0 && k.key == vk::Enter) {
      if (ApplyTabs() && (tabWidthVariant().exitTakesTyped || tabWidthVariant().enterCloses || lblUnits)) {
        if (lblUnits) Host::current().DialogResult = 1;
        accept();
      }
      return true;
    }
    if (watched == lstTabType && k.shift == 0 &&
        (k.key == vk::Enter || k.key == vk::Minus || k.key == vk::Subtract)) {
      if (cmdApplyType && k.key == vk::Enter) ApplyTabType();
      else SetTabType();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
