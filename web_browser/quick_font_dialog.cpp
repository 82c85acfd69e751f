#include "web_browser/quick_font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh::roamer {

namespace {

const QStringList kAttributes = {QStringLiteral("--------"),    QStringLiteral("Normal"),
                                 QStringLiteral("Boldface"),    QStringLiteral("Italic"),
                                 QStringLiteral("Underline"),   QStringLiteral("Uppercase"),
                                 QStringLiteral("Lowercase"),   QStringLiteral("Strikthru"),
                                 QStringLiteral("Superscript"), QStringLiteral("Subscript")};
const QStringList kOffsets = {QStringLiteral("24"), QStringLiteral("32"), QStringLiteral("40"), QStringLiteral("48"),
                              QStringLiteral("64")};
constexpr int kMaxOffset = 32767;

// The line under a paragraph: frame style, line spacing (%), space below.
struct BottomLineFormat {
  int frameStyle, lineSpacing, spaceBelow;
};
constexpr BottomLineFormat kBottomLines[3] = {{2048, 100, 0}, {40, 140, 120}, {72, 140, 120}};

Host &host() { return Host::current(); }

}  // namespace

QuickFontKept &quickFontKept() {
  static QuickFontKept kept;
  return kept;
}

std::optional<int> superscriptOffsetFrom(const QString &text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  const double rounded = std::round(value);
  if (rounded < 0 || rounded > kMaxOffset) return std::nullopt;
  return int(rounded);
}

frmQuickNameSize::frmQuickNameSize(TextControl &target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmQuickNameSize"));
  setWindowTitle(QStringLiteral("Set font name and size"));
  QuickFontKept &kept = quickFontKept();

  lstName = objectNamed(new QListWidget(this), "lstName");
  lstSize = objectNamed(new QListWidget(this), "lstSize");
  lstAttr = objectNamed(new QListWidget(this), "lstAttr");
  QStringList names = quickFontNames();
  names.sort(Qt::CaseInsensitive);
  lstName->addItem(QStringLiteral("-----"));
  lstName->addItems(names);
  lstSize->addItems(quickFontSizes());
  lstAttr->addItems(kAttributes);
  chkOnlyThis = objectNamed(new QCheckBox(QStringLiteral("&Only this"), this), "chkOnlyThis");
  cboSubSuper = objectNamed(new QComboBox(this), "cboSubSuper");
  cboSubSuper->setEditable(true);
  cboSubSuper->addItems(kOffsets);
  cboSubSuper->setInsertPolicy(QComboBox::NoInsert);
  Picture2 = objectNamed(new QPushButton(QStringLiteral("Select colour"), this), "Picture2");
  Picture2->setToolTip(QStringLiteral("Select colour"));
  lblForeColour = objectNamed(new QLabel(QStringLiteral("    Foreground colour"), this), "lblForeColour");
  lblLastUsed = objectNamed(new QLabel(QStringLiteral("Click to use"), this), "lblLastUsed");
  lblLastUsed->setAlignment(Qt::AlignCenter);
  lblLastUsed->setMargin(4);
  lblLastUsed->setCursor(Qt::PointingHandCursor);
  lblLastUsed->setToolTip(QStringLiteral("Last used colour"));
  auto button = [this](const char *caption, const char *name) {
    return objectNamed(new QPushButton(QString::fromUtf8(caption), this), name);
  };
  cmdApply = button("&Apply", "cmdApply");
  cmdCancel = button("&Cancel", "cmdCancel");
  cmdAllFonts = button("All &fonts", "cmdAllFonts");
  cmdNoLine = button("&No line", "cmdNoLine");
  cmdSingleLine = button("&Single line", "cmdSingleLine");
  cmdDouble = button("&Double", "cmdDouble");
  cmdApply->setDefault(true);

  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Font name"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Size"), this), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Attribute"), this), 0, 2);
  grid->addWidget(lstName, 1, 0);
  grid->addWidget(lstSize, 1, 1);
  grid->addWidget(lstAttr, 1, 2);
  for (QListWidget *l : {lstName, lstSize, lstAttr}) l->setMinimumSize(150, 220);
  lstName->setMinimumWidth(230);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 2);
  auto *side = new QVBoxLayout;
  for (QPushButton *b : {cmdApply, cmdCancel, cmdAllFonts}) side->addWidget(b);
  side->addWidget(chkOnlyThis);
  side->addStretch(1);
  grid->addLayout(side, 1, 3);
  auto *colours = new QHBoxLayout;
  colours->addWidget(Picture2);
  colours->addWidget(lblForeColour);
  colours->addWidget(lblLastUsed);
  colours->addStretch(1);
  colours->addWidget(new QLabel(QStringLiteral("Superscript offset"), this));
  colours->addWidget(cboSubSuper);
  auto *lines = new QHBoxLayout;
  for (QPushButton *b : {cmdNoLine, cmdSingleLine, cmdDouble}) lines->addWidget(b);
  lines->addStretch(1);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid, 1);
  layout->addLayout(colours);
  layout->addLayout(lines);

  // The choices of the last use in this run.
  auto restore = [](QListWidget *list, int row) { list->setCurrentRow(row >= 0 && row < list->count() ? row : 0); };
  restore(lstName, kept.nameIndex);
  restore(lstSize, kept.sizeIndex);
  restore(lstAttr, kept.attrIndex);
  chkOnlyThis->setChecked(kept.onlyThis);
  // 24 to 48 select their entry; any other offset, 64 too, is shown as typed.
  const int offset = host().setting(QStringLiteral("SubSuperOffset"), 0).toInt();
  const int entry = cboSubSuper->findText(QString::number(offset));
  if (entry >= 0 && entry < 4) {
    cboSubSuper->setCurrentIndex(entry);
  } else {
    cboSubSuper->setCurrentIndex(-1);
    cboSubSuper->setEditText(QString::number(offset));
  }
  kept.currentColour = 0;
  kept.result = QuickFontResult{};
  showColours();
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);

  for (QListWidget *l : {lstName, lstSize, lstAttr}) {
    l->installEventFilter(this);
    connect(l, &QListWidget::itemDoubleClicked, this, [this] { ApplyChoice(); });
  }
  lblLastUsed->installEventFilter(this);
  cboSubSuper->lineEdit()->installEventFilter(this);
  connect(cboSubSuper, &QComboBox::textActivated, this, [this] { TakeSubSuperOffset(); });
  connect(cboSubSuper->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    // Leaving the box for Cancel, or as the window closes, takes nothing
    // and says nothing.
    if (!closing_ && !cmdCancel->hasFocus()) TakeSubSuperOffset();
  });
  connect(cmdApply, &QPushButton::clicked, this, [this] { ApplyChoice(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(cmdAllFonts, &QPushButton::clicked, this, [this] { cmdAllFonts_Click(); });
  connect(Picture2, &QPushButton::clicked, this, [this] { Picture2_Click(); });
  connect(cmdNoLine, &QPushButton::clicked, this, [this] { BottomLine(0); });
  connect(cmdSingleLine, &QPushButton::clicked, this, [this] { BottomLine(1); });
  connect(cmdDouble, &QPushButton::clicked, this, [this] { BottomLine(2); });
  adjustSize();
}

void frmQuickNameSize::showModal(TextControl &target, QWidget *parent) {
  frmQuickNameSize window(target, parent);
  runModal(window);
}

void frmQuickNameSize::showColours() {
  const QuickFontKept &kept = quickFontKept();
  QPalette fore = lblForeColour->palette();
  fore.setColor(QPalette::WindowText, colourFromValue(kept.currentColour));
  lblForeColour->setPalette(fore);
  const QColor last = colourFromValue(kept.lastUsedColour);
  QPalette ground = lblLastUsed->palette();
  ground.setColor(QPalette::Window, last);
  // The label's words stay readable on whatever colour it shows.
  ground.setColor(QPalette::WindowText, last.lightness() < 128 ? Qt::white : Qt::black);
  lblLastUsed->setPalette(ground);
  lblLastUsed->setAutoFillBackground(true);
}

bool frmQuickNameSize::TakeSubSuperOffset() {
  const QString text = cboSubSuper->currentText();
  const std::optional<int> offset = superscriptOffsetFrom(text);
  if (!offset) {
    msgBox(QStringLiteral("The superscript offset must be a whole number of twips from 0 to ") +
               QString::number(kMaxOffset) + QStringLiteral(":\r\n\r\n\"") + text.trimmed() +
               QStringLiteral("\"\r\n\r\nThe offset was not changed."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    cboSubSuper->setEditText(QString::number(host().setting(QStringLiteral("SubSuperOffset"), 0).toInt()));
    cboSubSuper->setFocus();
    return false;
  }
  host().setSetting(QStringLiteral("SubSuperOffset"), *offset);
  return true;
}

void frmQuickNameSize::ApplyChoice() {
  if (!TakeSubSuperOffset()) return;
  QuickFontKept &kept = quickFontKept();
  QuickFontResult &r = kept.result;
  r.fontName = lstName->currentRow() > 0 ? lstName->currentItem()->text() : QString();
  r.size = lstSize->currentRow() > 0 ? lstSize->currentItem()->text().toInt() : 0;
  r.attribute = std::max(0, lstAttr->currentRow());
  r.attributeText = lstAttr->currentItem() ? lstAttr->currentItem()->text() : QString();
  r.onlyThis = chkOnlyThis->isChecked();
  r.fromFontDialog = false;
  r.applied = true;
  kept.nameIndex = std::max(0, lstName->currentRow());
  kept.sizeIndex = std::max(0, lstSize->currentRow());
  kept.attrIndex = r.attribute;
  kept.onlyThis = r.onlyThis;
  accept();
}

void frmQuickNameSize::cmdAllFonts_Click() {
  // The dialog starts from the font chosen in the lists, else the
  // selection's own.
  QFont current = target_.font();
  if (!target_.fontName().isEmpty()) current.setFamily(target_.fontName());
  if (target_.fontSize() > 0) current.setPointSizeF(target_.fontSize());
  if (lstName->currentRow() > 0) current.setFamily(lstName->currentItem()->text());
  if (lstSize->currentRow() > 0) current.setPointSize(lstSize->currentItem()->text().toInt());
  const std::optional<QFont> font = ChooseFont(this, current);
  if (!font || font->family().isEmpty()) return;
  QuickFontResult &r = quickFontKept().result;
  r.fontName = font->family();
  r.size = font->pointSizeF() > 0 ? int(std::lround(font->pointSizeF())) : 0;
  r.fromFontDialog = true;
  r.bold = font->bold();
  r.italic = font->italic();
  r.underline = font->underline();
  r.strikethru = font->strikeOut();
  r.attribute = r.bold && !r.italic ? kAttrBold : r.italic && !r.bold ? kAttrItalic : kAttrNone;
  r.attributeText = kAttributes.value(r.attribute);
  r.onlyThis = chkOnlyThis->isChecked();
  r.applied = true;
  accept();
}

void frmQuickNameSize::Picture2_Click() {
  QuickFontKept &kept = quickFontKept();
  const long chosen = PickColour(this, true, kept.currentColour);
  // A cancel, or black, leaves both colours as they are.
  if (chosen <= 0) return;
  kept.currentColour = kept.lastUsedColour = chosen;
  showColours();
}

void frmQuickNameSize::lblLastUsed_Click() {
  QuickFontKept &kept = quickFontKept();
  kept.currentColour = kept.lastUsedColour;
  showColours();
}

void frmQuickNameSize::BottomLine(int kind) {
  const BottomLineFormat &line = kBottomLines[std::clamp(kind, 0, 2)];
  target_.setFrameStyle(line.frameStyle);
  target_.setLineSpacing(line.lineSpacing);
  target_.setIndentB(line.spaceBelow);
  target_.setDataChanged(true);
  quickFontKept().result.lineSet = true;
  reject();
}

void frmQuickNameSize::done(int result) {
  closing_ = true;
  QDialog::done(result);
}

bool frmQuickNameSize::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lblLastUsed && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
    lblLastUsed_Click();
    return true;
  }
  if (event->type() == QEvent::KeyPress && watched == cboSubSuper->lineEdit()) {
    // Enter in the offset box applies as the default button does, but an
    // offset that is refused keeps the window open.
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ApplyChoice();
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && (watched == lstName || watched == lstSize || watched == lstAttr)) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return QDialog::eventFilter(watched, event);
    if (k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Minus) {
      ApplyChoice();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::roamer
