#include "common/text_windows/paragraph_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"

namespace vh {
namespace {

// The values of the spacing entries, in units of 50 twips.
constexpr double kSpacingUnits[12] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8};
inline constexpr int kSpacingStep = 50;

// A kept top and left, fitted into the work area; 0 means never kept.
void placeKept(QWidget *dialog, const QString &prefix) {
  Host &h = Host::current();
  const int top = h.setting(prefix + QStringLiteral(".Top"), 0).toInt();
  const int left = h.setting(prefix + QStringLiteral(".Left"), 0).toInt();
  if (top > 0 || left > 0) {
    TwipsRect r = placementOf(dialog);
    r.top = top;
    r.left = left;
    applyPlacement(dialog, r);
  }
  if (QWidget *main = h.mainWindow()) FitFormIntoWorkArea(main, dialog);
}

void keepPlace(const QWidget *dialog, const QString &prefix) {
  Host &h = Host::current();
  const TwipsRect r = placementOf(dialog);
  h.setSetting(prefix + QStringLiteral(".Top"), r.top);
  h.setSetting(prefix + QStringLiteral(".Left"), r.left);
}

// The tick lasts the program's run: in its settings line where a program
// has one, else in memory.
const QString kSingleLineRole = QStringLiteral("ParaSpacing.SingleLine");

bool singleLineSpacingKept() {
  Host &h = Host::current();
  return (h.hasSetting(kSingleLineRole) ? h.setting(kSingleLineRole, 0) : h.value(kSingleLineRole, 0)).toInt() == 1;
}

void keepSingleLineSpacing(bool on) {
  Host &h = Host::current();
  if (h.hasSetting(kSingleLineRole))
    h.setSetting(kSingleLineRole, on ? 1 : 0);
  else
    h.setValue(kSingleLineRole, on ? 1 : 0);
}

}  // namespace

QStringList paragraphSpacingEntries() {
  QStringList entries;
  for (double v : kSpacingUnits) entries << QStringLiteral("  ") + QString::number(v, 'f', 1);
  return entries;
}

int paragraphSpacingIndex(double units) {
  if (units <= 0) return 0;
  for (int i = 1; i < 12; ++i)
    if (std::abs(kSpacingUnits[i] - units) < 1e-9) return i;
  return -1;
}

int frameStyleOf(const FrameParts &p) {
  int style = 0;
  const std::pair<bool, int> sides[] = {{p.left, 1}, {p.right, 2}, {p.top, 4}, {p.bottom, 8}, {p.tabLines, 0x10}};
  for (const auto &[on, bit] : sides) style += on ? bit : bit << 8;
  if (p.connected) style += 0x80;
  style += p.doubleLines ? 0x40 : 0x20;
  return style;
}

FrameParts framePartsOf(int style) {
  FrameParts p;
  p.left = style & 1;
  p.right = style & 2;
  p.top = style & 4;
  p.bottom = style & 8;
  p.tabLines = style & 0x10;
  p.doubleLines = style & 0x40;
  p.connected = style & 0x80;
  return p;
}

std::optional<int> frameLineWidthTwips(const QString &typed) {
  if (typed.trimmed().isEmpty()) return std::nullopt;
  return int(std::clamp(roundHalfEven(typedMeasure(typed)), 1.0, 12.0)) * 20;
}

std::optional<int> frameDistanceTwips(const QString &typed) {
  if (typed.trimmed().isEmpty()) return std::nullopt;
  return int(std::clamp(roundHalfEven(typedMeasure(typed)), 0.0, 24.0)) * 20;
}

std::optional<int> framePointsInRange(const QString &typed, int low, int high) {
  static const QRegularExpression points(QStringLiteral(R"(^\s*(\d{1,3}([.,]\d+)?)\s*(pt)?\s*$)"),
                                         QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = points.match(typed);
  if (!m.hasMatch()) return std::nullopt;
  const double value = typedMeasure(m.captured(1));
  if (value < low || value > high) return std::nullopt;
  return int(std::lround(value));
}

// --- Paragraph spacing -------------------------------------------------------

frmParaSpacing::frmParaSpacing(TextControl *target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmParaSpacing"));
  setWindowTitle(QStringLiteral("Paragraph spacing"));
  Host &h = Host::current();
  lstSpacingTop = objectNamed(new QListWidget(this), "lstSpacingTop");
  lstSpacingBottom = objectNamed(new QListWidget(this), "lstSpacingBottom");
  chkSingleLineSpacing = objectNamed(new QCheckBox(QStringLiteral("&Single line spacing"), this), "chkSingleLineSpacing");
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdOk");
  cmdRemoveSpacing = objectNamed(new QPushButton(QStringLiteral("&Remove all spacing"), this), "cmdRemoveSpacing");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdOk->setDefault(true);
  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Before"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("After"), this), 0, 1);
  grid->addWidget(lstSpacingTop, 1, 0);
  grid->addWidget(lstSpacingBottom, 1, 1);
  grid->addWidget(chkSingleLineSpacing, 2, 0, 1, 2);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdOk, cmdRemoveSpacing, cmdCancel}) buttons->addWidget(b);
  grid->addLayout(buttons, 3, 0, 1, 2);
  const QStringList entries = paragraphSpacingEntries();
  for (QListWidget *list : {lstSpacingTop, lstSpacingBottom}) {
    list->addItems(entries);
    list->installEventFilter(this);
    connect(list, &QListWidget::itemDoubleClicked, this, &frmParaSpacing::Accept);
  }
  chkSingleLineSpacing->setChecked(singleLineSpacingKept());
  connect(chkSingleLineSpacing, &QCheckBox::toggled, this, [](bool on) { keepSingleLineSpacing(on); });
  // The paragraphs' present spacing is shown; a value no entry holds
  // leaves its list without a choice.
  if (target_) {
    const double before = double(target_->indentT()) / kSpacingStep, after = double(target_->indentB()) / kSpacingStep;
    h.setSetting(QStringLiteral("ParaSpacing.Before"), before);
    h.setSetting(QStringLiteral("ParaSpacing.After"), after);
    const int top = paragraphSpacingIndex(before), bottom = paragraphSpacingIndex(after);
    lstSpacingTop->setCurrentRow(top);
    lstSpacingBottom->setCurrentRow(bottom);
    if (top < 0) lstSpacingTop->clearSelection();
    if (bottom < 0) lstSpacingBottom->clearSelection();
    h.setSetting(QStringLiteral("ParaSpacing.BeforeIndex"), std::max(top, 0));
    h.setSetting(QStringLiteral("ParaSpacing.AfterIndex"), std::max(bottom, 0));
  } else {
    // Without a text (a formatting tool that only wants the values) the
    // lists show the values "&Accept" would hand back unchanged, so what
    // is accepted is what was shown; a value no entry holds leaves its
    // list without a choice, and kept.
    for (const auto &[list, role] : {std::pair{lstSpacingTop, "ParaSpacing.Before"}, std::pair{lstSpacingBottom, "ParaSpacing.After"}}) {
      const int row = paragraphSpacingIndex(h.setting(QLatin1String(role), 0).toDouble());
      list->setCurrentRow(row);
      if (row < 0) list->clearSelection();
    }
  }
  connect(cmdOk, &QPushButton::clicked, this, &frmParaSpacing::Accept);
  connect(cmdRemoveSpacing, &QPushButton::clicked, this, &frmParaSpacing::RemoveAllSpacing);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  placeKept(this, QStringLiteral("ParaSpacing"));
}

void frmParaSpacing::showModal(TextControl *target, QWidget *parent) {
  frmParaSpacing window(target, parent);
  runModal(window);
}

std::optional<std::pair<long, long>> chooseParagraphSpacing(TextControl *target, QWidget *parent) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("StyleResultText"), QString());
  h.setValue(QStringLiteral("FormatToolCaller"), 31);
  h.DialogResult = 0;
  frmParaSpacing::showModal(target, parent);
  h.setValue(QStringLiteral("FormatToolCaller"), 0);
  if (h.DialogResult != 1) return std::nullopt;
  return std::pair{std::lround(h.setting(QStringLiteral("ParaSpacing.Before"), 0).toDouble()),
                   std::lround(h.setting(QStringLiteral("ParaSpacing.After"), 0).toDouble())};
}

void frmParaSpacing::Accept() {
  Host &h = Host::current();
  const auto valueOf = [](const QListWidget *list) {
    return list->currentRow() >= 0 && list->currentItem()->isSelected() ? kSpacingUnits[list->currentRow()] : -1.0;
  };
  // A list left without a choice keeps its value.
  const double before = valueOf(lstSpacingTop), after = valueOf(lstSpacingBottom);
  if (before >= 0) h.setSetting(QStringLiteral("ParaSpacing.Before"), before);
  if (after >= 0) h.setSetting(QStringLiteral("ParaSpacing.After"), after);
  const int caller = h.value(QStringLiteral("FormatToolCaller"), 0).toInt();
  if (caller != 31 && caller != 35 && target_) {
    if (before >= 0) target_->setIndentT(int(std::lround(before * kSpacingStep)));
    if (after >= 0) target_->setIndentB(int(std::lround(after * kSpacingStep)));
    if (before >= 0) h.setSetting(QStringLiteral("ParaSpacing.BeforeIndex"), lstSpacingTop->currentRow());
    if (after >= 0) h.setSetting(QStringLiteral("ParaSpacing.AfterIndex"), lstSpacingBottom->currentRow());
  }
  h.DialogResult = 1;
  accept();
}

void frmParaSpacing::RemoveAllSpacing() {
  if (target_) {
    target_->setIndentT(0);
    target_->setIndentB(0);
    if (chkSingleLineSpacing->isChecked()) target_->setLineSpacing(100);
  }
  Host::current().DialogResult = 99;
  accept();
}

bool frmParaSpacing::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && (watched == lstSpacingTop || watched == lstSpacingBottom)) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if ((k.key == vk::Enter || k.key == vk::Minus || k.key == vk::Subtract) && k.shift == 0) return Accept(), true;
    if (k.key == vk::Escape) return reject(), true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmParaSpacing::done(int r) {
  keepPlace(this, QStringLiteral("ParaSpacing"));
  QDialog::done(r);
}

// --- Paragraph frames ----------------------------------------------------------

frmFramesDlg::frmFramesDlg(TextControl *target, QWidget *parent, std::function<void(TextControl *)> insertTextFrame)
    : QDialog(parent), target_(target), insertTextFrame_(std::move(insertTextFrame)) {
  setObjectName(QStringLiteral("frmFramesDlg"));
  setWindowTitle(QStringLiteral("Paragraph frames"));
  const auto box = [this](const char *name, const QString &caption) {
    return objectNamed(new QCheckBox(caption, this), name);
  };
  chkLeft = box("chkLeft", QStringLiteral("&Left"));
  chkRight = box("chkRight", QStringLiteral("&Right"));
  chkTop = box("chkTop", QStringLiteral("&Top"));
  chkBottom = box("chkBottom", QStringLiteral("&Bottom"));
  chkTabLines = box("chkTabLines", QStringLiteral("T&ab Lines"));
  chkDoubleLines = box("chkDoubleLines", QStringLiteral("&Double Lines"));
  chkConnectedFrames = box("chkConnectedFrames", QStringLiteral("Connected &Frames"));
  cboLineWidth = objectNamed(new QComboBox(this), "cboLineWidth");
  cboTextDistance = objectNamed(new QComboBox(this), "cboTextDistance");
  for (QComboBox *c : {cboLineWidth, cboTextDistance}) c->setEditable(true);
  for (int i = 1; i <= 12; ++i) cboLineWidth->addItem(QString::number(i) + QStringLiteral(" pt"));
  for (int i = 0; i <= 24; ++i) cboTextDistance->addItem(QString::number(i) + QStringLiteral(" pt"));
  cmdBox = objectNamed(new QPushButton(QStringLiteral("&Mark all"), this), "cmdBox");
  cmdOK = objectNamed(new QPushButton(QStringLiteral("&OK"), this), "cmdOK");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdInsertTextFrame = objectNamed(new QPushButton(QStringLiteral("&Text frame"), this), "cmdInsertTextFrame");
  cmdOK->setDefault(true);

  auto *parts = new QGroupBox(QStringLiteral("Parts:"), this);
  auto *partsLayout = new QVBoxLayout(parts);
  for (QCheckBox *c : {chkLeft, chkRight, chkTop, chkBottom, chkTabLines}) partsLayout->addWidget(c);
  auto *styles = new QGroupBox(QStringLiteral("Styles:"), this);
  auto *stylesLayout = new QGridLayout(styles);
  stylesLayout->addWidget(chkDoubleLines, 0, 0, 1, 2);
  stylesLayout->addWidget(chkConnectedFrames, 1, 0, 1, 2);
  // Each label is its box's access key; without the box as its buddy the
  // label printed its "&".
  auto *lblLineWidth = objectNamed(new QLabel(QStringLiteral("&Line Width:"), styles), "lblLineWidth");
  auto *lblTextDistance = objectNamed(new QLabel(QStringLiteral("&Text Distance:"), styles), "lblTextDistance");
  lblLineWidth->setBuddy(cboLineWidth);
  lblTextDistance->setBuddy(cboTextDistance);
  stylesLayout->addWidget(lblLineWidth, 2, 0);
  stylesLayout->addWidget(cboLineWidth, 2, 1);
  stylesLayout->addWidget(lblTextDistance, 3, 0);
  stylesLayout->addWidget(cboTextDistance, 3, 1);
  auto *buttons = new QVBoxLayout;
  for (QPushButton *b : {cmdOK, cmdCancel, cmdBox, cmdInsertTextFrame}) buttons->addWidget(b);
  buttons->addStretch();
  auto *layout = new QHBoxLayout(this);
  layout->addWidget(parts);
  layout->addWidget(styles);
  layout->addLayout(buttons);

  // The target's present frame.
  if (target_) {
    const int style = target_->frameStyle();
    const FrameParts p = framePartsOf(style == TextControl::FrameNone ? 0 : style);
    chkLeft->setChecked(p.left);
    chkRight->setChecked(p.right);
    chkTop->setChecked(p.top);
    chkBottom->setChecked(p.bottom);
    chkTabLines->setChecked(p.tabLines);
    chkDoubleLines->setChecked(p.doubleLines);
    chkConnectedFrames->setChecked(p.connected);
    const int width = target_->frameLineWidth(), distance = target_->frameDistance();
    // No width kept: the first entry; no distance: 8 pt.
    cboLineWidth->setCurrentIndex(width <= 0 ? 0 : -1);
    if (width > 0) cboLineWidth->setEditText(QString::number(std::max(1L, std::lround(width / 20.0))) + QStringLiteral(" pt"));
    cboTextDistance->setCurrentIndex(distance <= 0 ? 8 : -1);
    if (distance > 0) cboTextDistance->setEditText(QString::number(std::lround(distance / 20.0)) + QStringLiteral(" pt"));
  }
  connect(cmdBox, &QPushButton::clicked, this, [this] {
    for (QCheckBox *c : {chkLeft, chkRight, chkTop, chkBottom}) c->setChecked(true);
  });
  connect(cmdOK, &QPushButton::clicked, this, &frmFramesDlg::Apply);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdInsertTextFrame, &QPushButton::clicked, this, [this] {
    if (insertTextFrame_) {
      insertTextFrame_(target_);
    } else if (target_ && Host::current().value(QStringLiteral("FramesInsertTextFrame")).toInt() == 1) {
      // The program's editors take the text frame of fixed measures at the
      // caret, whichever window opened the dialog.
      target_->textFrameInsert(TextControl::TextFrameSpec{});
    } else {
      ShowOptionNotAvailable();
      return;
    }
    accept();
  });
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  placeKept(this, QStringLiteral("Frames"));
}

void frmFramesDlg::showModal(TextControl *target, QWidget *parent, std::function<void(TextControl *)> insertTextFrame) {
  frmFramesDlg window(target, parent, std::move(insertTextFrame));
  runModal(window);
}

void frmFramesDlg::Apply() {
  if (Host::current().value(QStringLiteral("FramesSayOutOfRange")).toInt() == 1) {
    const struct {
      QComboBox *box;
      int low, high;
      const char *what;
    } boxes[] = {{cboLineWidth, 1, 12, "line width"}, {cboTextDistance, 0, 24, "text distance"}};
    for (const auto &b : boxes) {
      const QString typed = b.box->currentText();
      if (typed.trimmed().isEmpty() || framePointsInRange(typed, b.low, b.high)) continue;
      msgBox(QStringLiteral("The %1 must be a number of points from %2 to %3:\r\n\r\n\"%4\"\r\n\r\nThe frames were not changed.")
                 .arg(QLatin1String(b.what))
                 .arg(b.low)
                 .arg(b.high)
                 .arg(typed),
             mb::OkOnly | mb::Exclamation);
      b.box->setFocus();
      return;
    }
  }
  if (target_) {
    FrameParts p;
    p.left = chkLeft->isChecked();
    p.right = chkRight->isChecked();
    p.top = chkTop->isChecked();
    p.bottom = chkBottom->isChecked();
    p.tabLines = chkTabLines->isChecked();
    p.doubleLines = chkDoubleLines->isChecked();
    p.connected = chkConnectedFrames->isChecked();
    target_->setFrameStyle(frameStyleOf(p));
    if (const std::optional<int> width = frameLineWidthTwips(cboLineWidth->currentText())) target_->setFrameLineWidth(*width);
    if (const std::optional<int> distance = frameDistanceTwips(cboTextDistance->currentText()))
      target_->setFrameDistance(*distance);
  }
  accept();
}

void frmFramesDlg::done(int r) {
  keepPlace(this, QStringLiteral("Frames"));
  QDialog::done(r);
}

}  // namespace vh
