#include "common/format_dialogs/align_indent_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/paragraph_dialogs.h"

namespace vh {

namespace {

Host &indentHost() { return Host::current(); }
int keptIndent(const char *name, int fallback = 0) { return indentHost().keptValue(QLatin1String(name), fallback).toInt(); }
void keepIndent(const char *name, int value) { indentHost().keepValue(QLatin1String(name), value); }
bool &wordProcessorForm() {
  static bool on = false;
  return on;
}
constexpr int kSliderRanges[5] = {2400, 4800, 7200, 9600, 12000};
// A number as the boxes take it: the whole text, blanks round it allowed.
std::optional<double> numberIn(const QString &text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? std::optional<double>(v) : std::nullopt;
}

}  // namespace

void setAlignIndentWordProcessorVariant(bool on) { wordProcessorForm() = on; }

frmIndent::frmIndent(TextControl &target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmIndent"));
  setWindowTitle(QStringLiteral("Align and indent"));
  lstClient = objectNamed(new QListWidget(this), "lstClient");
  lstClient->addItems({QStringLiteral(" Left align text"), QStringLiteral(" Right align text"),
                       QStringLiteral(" Center text"), QStringLiteral(" Justify text"),
                       QStringLiteral(" Single line spacing"), QStringLiteral(" One and a half"),
                       QStringLiteral(" Double line spacing")});
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Align"), this), "cmdAccept");
  cmdChooseFunction = objectNamed(new QPushButton(this), "cmdChooseFunction");
  static const char *const leftNames[7] = {"optNoLeftTab", "Option1", "Option2", "Option3",
                                           "Option4",      "Option5", "Option6"};
  static const char *const rightNames[4] = {"optNoRightIndent", "optOneRightIndent", "optTwoRightIndent",
                                            "optThreeRightIndent"};
  auto *leftBox = new QGroupBox(QStringLiteral("Left"), this);
  auto *leftLayout = new QVBoxLayout(leftBox);
  auto *leftGroup = new QButtonGroup(this);
  for (int i = 0; i < 7; ++i) {
    const QString caption = i == 0   ? QStringLiteral("No left indentation")
                            : i == 1 ? QStringLiteral("1 tab")
                                     : QStringLiteral("%1 tabs").arg(i);
    optLeft[size_t(i)] = objectNamed(new QRadioButton(caption, leftBox), leftNames[i]);
    leftGroup->addButton(optLeft[size_t(i)], i);
    leftLayout->addWidget(optLeft[size_t(i)]);
  }
  auto *rightBox = new QGroupBox(QStringLiteral("Right"), this);
  auto *rightLayout = new QVBoxLayout(rightBox);
  auto *rightGroup = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    const QString caption = i == 0   ? QStringLiteral("No right indent")
                            : i == 1 ? QStringLiteral("1 tab")
                                     : QStringLiteral("%1 tabs").arg(i);
    optRight[size_t(i)] = objectNamed(new QRadioButton(caption, rightBox), rightNames[i]);
    rightGroup->addButton(optRight[size_t(i)], i);
    rightLayout->addWidget(optRight[size_t(i)]);
  }
  chkHangingIndent = objectNamed(new QCheckBox(QStringLiteral("Left hanging indent"), this), "chkHangingIndent");
  auto button = [this](const char *name, const char *caption) {
    return objectNamed(new QPushButton(QLatin1String(caption), this), name);
  };
  cmdIndent = button("cmdIndent", "&Indent");
  cmdDeleteIndent = button("cmdDeleteIndent", "&Delete indent");
  cmdDelRightIndent = button("cmdDelRightIndent", "X");
  cmdDelRightIndent->setToolTip(QStringLiteral("Delete right indent"));
  cmdSetTabs = button("cmdSetTabs", "&Tabs");
  cmdParaSpacing = button("cmdParaSpacing", "&Paragraph spacing");
  cmdParagraph = button("cmdParagraph", "&Paragraph settings");
  cmdBullets = button("cmdBullets", "&Bullets");
  cmdFrames = button("cmdFrames", "Fra&mes");
  cmdStyle = button("cmdStyle", "S&hapes");
  cmdCancel = button("cmdCancel", "E&xit");

  auto *top = new QHBoxLayout;
  auto *listColumn = new QVBoxLayout;
  listColumn->addWidget(lstClient, 1);
  auto *listButtons = new QHBoxLayout;
  listButtons->addWidget(cmdAccept);
  listButtons->addWidget(cmdChooseFunction);
  listColumn->addLayout(listButtons);
  top->addLayout(listColumn, 1);
  auto *indents = new QGridLayout;
  indents->addWidget(leftBox, 0, 0, 2, 1);
  indents->addWidget(rightBox, 0, 1);
  indents->addWidget(cmdDelRightIndent, 1, 1, Qt::AlignTop | Qt::AlignRight);
  indents->addWidget(chkHangingIndent, 2, 0, 1, 2);
  top->addLayout(indents);
  auto *row1 = new QHBoxLayout;
  for (QPushButton *b : {cmdIndent, cmdDeleteIndent, cmdSetTabs, cmdParaSpacing, cmdParagraph}) row1->addWidget(b);
  auto *row2 = new QHBoxLayout;
  for (QPushButton *b : {cmdBullets, cmdFrames, cmdStyle}) row2->addWidget(b);
  row2->addStretch(1);
  row2->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(row1);
  layout->addLayout(row2);
  if (wordProcessorForm()) {
    auto *bar = new QMenuBar(this);
    auto item = [this, bar](const QString &caption, auto slot) {
      connect(bar->addAction(caption), &QAction::triggered, this, slot);
    };
    item(QStringLiteral("Cl&ose"), [this] { cmdCancel->click(); });
    item(QStringLiteral("Ali&gn"), [this] { ApplyAlignChoice(true); });
    item(QStringLiteral("Ind&ent"), [this] { cmdIndent->click(); });
    item(QStringLiteral("B&ullets"), [this] { cmdBullets->click(); });
    item(QStringLiteral("Pa&ragraph"), [this] { cmdParagraph->click(); });
    item(QStringLiteral("Spa&cing"), [this] { cmdParaSpacing->click(); });
    item(QStringLiteral("Ce&ntre"), [this] {
      if (QWidget *main = indentHost().mainWindow()) move(main->geometry().center() - rect().center());
    });
    layout->setMenuBar(bar);
    // The menu bar carries "Ali&gn" and "Ind&ent", so the buttons say what
    // they do instead of naming a mode.
    cmdAccept->setText(QStringLiteral("&Accept"));
    cmdParaSpacing->setText(QStringLiteral("Paragraph &spacing"));
    lstClient->addItem(QStringLiteral(" Exact line spacing"));
    txtExactValue = objectNamed(new QLineEdit(indentHost().keptValue(QStringLiteral("ExactLineSpacing"), QStringLiteral("12")).toString(), this), "txtExactValue");
    auto *exact = new QHBoxLayout;
    exact->addWidget(new QLabel(QStringLiteral("Exact value"), this));
    exact->addWidget(txtExactValue);
    exact->addWidget(new QLabel(QStringLiteral("pts."), this));
    listColumn->addLayout(exact);
    ZoomSlider = objectNamed(new QSlider(Qt::Horizontal, this), "ZoomSlider");
    ZoomSlider->setTracking(false);  // the indent follows the release, the width the move
    int range = keptIndent("IndentSliderRange", 2400);
    if (std::find(std::begin(kSliderRanges), std::end(kSliderRanges), range) == std::end(kSliderRanges)) range = 2400;
    ZoomSlider->setRange(0, range);
    cmdFactor = objectNamed(new QPushButton(this), "cmdFactor");
    cmdFactor->setToolTip(QStringLiteral("Range of the slider"));
    txtIndentSize = objectNamed(new QLineEdit(this), "txtIndentSize");
    txtIndentSize->installEventFilter(this);
    auto *slider = new QHBoxLayout;
    slider->addWidget(ZoomSlider, 1);
    slider->addWidget(cmdFactor);
    slider->addWidget(txtIndentSize);
    slider->addWidget(new QLabel(QStringLiteral("cm"), this));
    layout->addLayout(slider);
    connect(cmdFactor, &QPushButton::clicked, this, [this] { StepSliderRange(); });
    connect(ZoomSlider, &QSlider::sliderMoved, this, [this](int value) {
      Host &h = indentHost();
      if (h.keptValue(QStringLiteral("MeasureUnits"), 2).toInt() != 1) {
        h.keepValue(QStringLiteral("MeasureUnits"), 1);
        h.keepValue(QStringLiteral("PageUnits"), 2);
        showMode();
      }
      h.setValue(QStringLiteral("TabWidth"), value);
      txtIndentSize->setText(QString::number(value / 567.0, 'f', 2));
      // The caller's guide line through its text shows where the indent
      // will go (not in page view, where the text is not at the window's
      // edge).
      if (QWidget *line = hairline(); line && h.value(QStringLiteral("CallerCode")).toInt() == 0 &&
                                      target_.viewMode() != TextControl::PageView && line->parentWidget()) {
        line->setGeometry(twipsToPixels(int(value + value / 2.2)), 0, 1, line->parentWidget()->height());
        line->show();
        line->raise();
      }
    });
    connect(ZoomSlider, &QSlider::valueChanged, this, [this] { ApplySliderIndent(); });
    ShowIndentSize();
  }

  // Opening: the kept choices.  As a chooser only the three alignments are
  // offered, the first selected.
  if (chooser()) {
    while (lstClient->count() > 3) delete lstClient->takeItem(lstClient->count() - 1);
    lstClient->setCurrentRow(0);
  } else {
    lstClient->setCurrentRow(qBound(0, keptIndent("AlignListIndex"), lstClient->count() - 1));
  }
  optLeft[size_t(qBound(0, keptIndent("LeftIndentTabs"), 6))]->setChecked(true);
  optRight[size_t(qBound(0, keptIndent("RightIndentTabs"), 3))]->setChecked(true);
  chkHangingIndent->setChecked(keptIndent("HangingIndent") == 1);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  showMode();
  // A program that keeps the window's place binds its two settings.
  if (indentHost().hasSetting(QStringLiteral("AlignIndent.Top"))) {
    adjustSize();
    TwipsRect r = placementOf(this);
    const int top = indentHost().setting(QStringLiteral("AlignIndent.Top"), 0).toInt();
    const int left = indentHost().setting(QStringLiteral("AlignIndent.Left"), 0).toInt();
    if (top > 0 || left > 0) {
      r.top = top;
      r.left = left;
      applyPlacement(this, r);
    }
    if (QWidget *main = indentHost().mainWindow()) FitFormIntoWorkArea(main, this);
  }

  // The word processor's reference check (caller 47) has no shapes for its pane.
  if (wordProcessorForm() && indentHost().value(QStringLiteral("CallerCode")).toInt() == 47)
    cmdStyle->setEnabled(false);

  lstClient->installEventFilter(this);
  connect(lstClient, &QListWidget::itemDoubleClicked, this, [this] { ApplyAlignChoice(true); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] { ApplyAlignChoice(); });
  connect(cmdChooseFunction, &QPushButton::clicked, this, [this] { SwitchMode(); });
  connect(cmdIndent, &QPushButton::clicked, this, [this] { IndentText(); });
  connect(cmdDeleteIndent, &QPushButton::clicked, this, [this] { DeleteIndent(); });
  connect(cmdDelRightIndent, &QPushButton::clicked, this, [this] { DeleteRightIndent(); });
  connect(cmdSetTabs, &QPushButton::clicked, this, [this] { showTabWidthForHost(target_, this); });
  connect(cmdParaSpacing, &QPushButton::clicked, this, [this] {
    indentHost().DialogResult = 0;
    frmParaSpacing::showModal(&target_, this);
    if (indentHost().DialogResult == 1 || indentHost().DialogResult == 99) accept();
  });
  connect(cmdParagraph, &QPushButton::clicked, this, [this] {
    if (ParagraphDialog::run(target_, this)) {
      target_.setDataChanged(true);
      indentHost().DialogResult = 1;
      accept();
    }
  });
  connect(cmdBullets, &QPushButton::clicked, this, [this] {
    if (BulletsNumberingDialog::run(target_, this)) {
      target_.setDataChanged(true);
      indentHost().DialogResult = 1;
      accept();
    }
  });
  connect(cmdFrames, &QPushButton::clicked, this, [this] { frmFramesDlg::showModal(&target_, this); });
  connect(cmdStyle, &QPushButton::clicked, this, [this] {
    Host &h = indentHost();
    const QVariant before = h.value(QStringLiteral("SymbolInsertTarget"));
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(&target_));
    h.showSymbolsWindow();
    h.setValue(QStringLiteral("SymbolInsertTarget"), before);
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    // A chooser's caller reads no choice from an exit: its result stays.
    if (!chooser()) indentHost().DialogResult = 0;
    reject();
  });
}

void frmIndent::done(int result) {
  if (txtExactValue) indentHost().keepValue(QStringLiteral("ExactLineSpacing"), txtExactValue->text());
  const TwipsRect r = placementOf(this);
  indentHost().setSetting(QStringLiteral("AlignIndent.Top"), r.top);
  indentHost().setSetting(QStringLiteral("AlignIndent.Left"), r.left);
  QDialog::done(result);
}

void frmIndent::showModal(TextControl &target, QWidget *parent) {
  frmIndent window(target, parent);
  runModal(window);
}

QString chooseFromIndentWindow(int code, TextControl &text, QWidget *parent) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("IndentMode"), 0);
  h.setValue(QStringLiteral("StyleResultText"), QString());
  h.setValue(QStringLiteral("StyleCallerCode"), code);
  frmIndent::showModal(text, parent);
  h.setValue(QStringLiteral("StyleCallerCode"), 0);
  return h.value(QStringLiteral("StyleResultText")).toString();
}

bool frmIndent::indentMode() const { return indentHost().value(QStringLiteral("IndentMode")).toInt() != 0; }

void frmIndent::showMode() {
  const bool indent = indentMode();
  cmdAccept->setEnabled(!indent);
  lstClient->setEnabled(!indent);
  cmdDeleteIndent->setEnabled(indent);
  cmdIndent->setEnabled(indent);
  cmdIndent->setDefault(indent);
  cmdAccept->setDefault(!indent);
  if (wordProcessorForm()) cmdChooseFunction->setText(QStringLiteral("S&witch"));
  else cmdChooseFunction->setText(indent ? QStringLiteral("A&lign") : QStringLiteral("I&ndent"));
  if (!indent) lstClient->setFocus();
}

void frmIndent::SwitchMode() {
  indentHost().setValue(QStringLiteral("IndentMode"), indentMode() ? 0 : 1);
  showMode();
}

QWidget *frmIndent::hairline() const {
  return qobject_cast<QWidget *>(indentHost().value(QStringLiteral("TabHairline")).value<QObject *>());
}

bool frmIndent::chooser() const { return indentHost().value(QStringLiteral("AlignChooserMode")).toInt() == 1; }

void frmIndent::ApplyAlignChoice(bool doubleClicked) {
  const int row = lstClient->currentRow();
  if (row < 0) return;
  if (chooser()) {
    // The choice goes back to the caller; no text changes.
    indentHost().DialogResult = row;
    accept();
    return;
  }
  Host &h = indentHost();
  const int style = wordProcessorForm() ? h.value(QStringLiteral("StyleCallerCode")).toInt() : 0;
  if (row == 7 && !numberIn(txtExactValue->text())) {
    // A spacing that is no number would be taken as 0.
    msgBox(QStringLiteral("The exact line spacing must be a number of points:\r\n\r\n\"") + txtExactValue->text() +
               QStringLiteral("\"\r\n\r\nNothing was changed."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    txtExactValue->setFocus();
    return;
  }
  if (style == 32) {
    if (row <= 3) h.setValue(QStringLiteral("StyleResultText"), lstClient->item(row)->text());
    accept();
    return;
  }
  if (style == 30) {
    if (row == 7) h.setValue(QStringLiteral("StyleResultText"), QString(txtExactValue->text() + QStringLiteral(" (exact pts.)")));
    else if (row >= 4) h.setValue(QStringLiteral("StyleResultText"), lstClient->item(row)->text().trimmed());
    accept();
    return;
  }
  if (row == 7) {
    target_.setLineSpacingT(qRound(*numberIn(txtExactValue->text()) * 20));
    target_.setDataChanged(true);
    keepIndent("AlignListIndex", row);
    if (!indentMode() && !doubleClicked) accept();
    return;
  }
  if (row <= 3) target_.setAlignment(row);
  else target_.setLineSpacing(row == 4 ? 100 : row == 5 ? 150 : 200);
  target_.setDataChanged(true);
  keepIndent("AlignListIndex", row);
  if (!indentMode() && !doubleClicked) accept();
}

void frmIndent::IndentText() {
  const int tab = keptIndent("TabWidth", 720);
  for (int i = kTabStopCount; i >= 1; --i) {
    target_.setTabCurrent(i);
    target_.setCurrentTabPos(0);
  }
  for (int i = 1; i <= kTabStopCount; ++i) {
    target_.setTabCurrent(i);
    target_.setCurrentTabPos(i * tab);
  }
  target_.setTabCurrent(1);
  target_.setIndentR(0);
  target_.setIndentFL(0);
  target_.setIndentL(0);
  int left = 0, right = 0;
  for (int i = 0; i < 7; ++i)
    if (optLeft[size_t(i)]->isChecked()) left = i;
  for (int i = 0; i < 4; ++i)
    if (optRight[size_t(i)]->isChecked()) right = i;
  keepIndent("LeftIndentTabs", left);
  keepIndent("RightIndentTabs", right);
  keepIndent("RightIndentOn", right > 0 ? 1 : 0);
  keepIndent("HangingIndent", chkHangingIndent->isChecked() ? 1 : 0);
  target_.setIndentL(tab * left);
  if (right > 0) target_.setIndentR(tab * right);
  // The first line starts at the margin, the others at the indent.
  if (chkHangingIndent->isChecked()) target_.setIndentFL(-(tab * left));
  target_.setDataChanged(true);
  accept();
}

void frmIndent::DeleteIndent() {
  target_.setTabCurrent(1);
  target_.setIndentR(0);
  target_.setIndentFL(0);
  target_.setIndentL(0);
  keepIndent("RightIndentTabs", 0);
  keepIndent("RightIndentOn", 0);
  target_.setDataChanged(true);
  accept();
}

void frmIndent::DeleteRightIndent() {
  target_.setIndentR(0);
  keepIndent("RightIndentTabs", 0);
  keepIndent("RightIndentOn", 0);
  optRight[0]->setChecked(true);
  target_.setDataChanged(true);
}

void frmIndent::StepSliderRange() {
  int range = ZoomSlider->maximum();
  const int *at = std::find(std::begin(kSliderRanges), std::end(kSliderRanges), range);
  range = at == std::end(kSliderRanges) || at + 1 == std::end(kSliderRanges) ? kSliderRanges[0] : *(at + 1);
  keepIndent("IndentSliderRange", range);
  Host &h = indentHost();
  int width = h.value(QStringLiteral("TabWidth"), 720).toInt();
  if (width >= range) {
    width = range - 40;
    h.setValue(QStringLiteral("TabWidth"), width);
  }
  const QSignalBlocker quiet(ZoomSlider);
  ZoomSlider->setMaximum(range);
  ShowIndentSize();
}

void frmIndent::ShowIndentSize() {
  const int range = ZoomSlider->maximum();
  const int *at = std::find(std::begin(kSliderRanges), std::end(kSliderRanges), range);
  cmdFactor->setText(QString::number(at == std::end(kSliderRanges) ? 1 : int(at - std::begin(kSliderRanges)) + 1));
  const int width = indentHost().value(QStringLiteral("TabWidth"), 720).toInt();
  const QSignalBlocker quiet(ZoomSlider);
  ZoomSlider->setValue(width);
  txtIndentSize->setText(QString::number(width / 567.0, 'f', 2));
}

void frmIndent::ApplySliderIndent() {
  const int width = ZoomSlider->value();
  if (width <= ZoomSlider->minimum() || width > ZoomSlider->maximum()) return;
  Host &h = indentHost();
  h.setValue(QStringLiteral("TabWidth"), width);
  keepIndent("HangingIndent", chkHangingIndent->isChecked() ? 1 : 0);
  target_.setTabPos({width});
  target_.setIndentR(keptIndent("RightIndentOn") == 1 ? width : 0);
  target_.setIndentFL(chkHangingIndent->isChecked() ? -width : 0);
  target_.setIndentL(width);
  target_.setDataChanged(true);
  txtIndentSize->setText(QString::number(width / 567.0, 'f', 2));
  if (h.value(QStringLiteral("CallerCode")).toInt() == 0 && target_.viewMode() != TextControl::PageView) {
    msgBox(QStringLiteral("Left indent set to:  ") + QString::number(width / 567.0, 'f', 2) + QStringLiteral(" cms."),
           mb::OkOnly | mb::Information, QString(), this);
    if (QWidget *line = hairline()) line->hide();
  }
  ZoomSlider->setFocus();
}

bool frmIndent::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtIndentSize && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier)) {
      const std::optional<double> v = numberIn(txtIndentSize->text());
      if (!v || *v < 1 || *v > ZoomSlider->maximum()) {
        msgBox(QStringLiteral("The tab width must be a number of twips from 1 to ") + QString::number(ZoomSlider->maximum()) +
                   QStringLiteral(":\r\n\r\n\"") + txtIndentSize->text() + QStringLiteral("\""),
               mb::OkOnly | mb::Exclamation, QString(), this);
        return true;
      }
      indentHost().setValue(QStringLiteral("TabWidth"), int(std::lround(*v)));
      ShowIndentSize();
      return true;
    }
  }
  if (watched == lstClient && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Minus) {
      ApplyAlignChoice();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void showAlignIndentForHost(QWidget *parent) {
  QObject *named = indentHost().value(QStringLiteral("AlignIndentTarget")).value<QObject *>();
  auto *target = qobject_cast<TextControl *>(named);
  for (QWidget *w = QApplication::focusWidget(); !target && w; w = w->parentWidget())
    target = qobject_cast<TextControl *>(w);
  if (!target) return;
  indentHost().DialogResult = 0;
  frmIndent::showModal(*target, parent);
}

}  // namespace vh
