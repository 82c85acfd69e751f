#include "common/format_dialogs/paragraph_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh::paragraph {

namespace {

enum Row { LeftAlign, CentreText, RightAlign, JustifyText, IndentText };

// The row chosen last lives for the program's run.
int &lastAlignRow() {
  static int row = LeftAlign;
  return row;
}

int keptInt(const char *role, int fallback) {
  return Host::current().keptValue(QLatin1String(role), fallback).toInt();
}

void keep(const char *role, int value) { Host::current().keepValue(QLatin1String(role), value); }

}  // namespace

IndentChoice indentFor(int tabs, int tabWidth, bool bullet, bool hanging, bool rightToo) {
  IndentChoice c;
  const int amount = tabs * tabWidth;
  if (bullet) {
    c.bullet = true;
    c.hanging = amount;
  } else if (hanging) {
    c.hanging = amount;
  } else {
    c.left = amount;
  }
  if (rightToo) c.right = 2 * amount;
  return c;
}

frmIndent::frmIndent(TextControl &target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmIndent"));
  setWindowTitle(QStringLiteral("Ctrl-5=Increase line spacing; Ctrl-Shift-L=Toggle numbering format"));
  auto *layout = new QHBoxLayout(this);
  auto *alignFrame = new QGroupBox(this);
  auto *alignColumn = new QVBoxLayout(alignFrame);
  lstClient = objectNamed(new QListWidget(alignFrame), "lstClient");
  lstClient->addItems({QStringLiteral(" Left align"), QStringLiteral(" Center text"), QStringLiteral(" Right align"),
                       QStringLiteral(" Justify text"), QStringLiteral(" Indent text")});
  lstClient->installEventFilter(this);
  cmdAlign = objectNamed(new QPushButton(QStringLiteral("&Align"), alignFrame), "cmdAlign");
  alignColumn->addWidget(lstClient);
  alignColumn->addWidget(cmdAlign);
  layout->addWidget(alignFrame);

  auto *indentFrame = new QGroupBox(this);
  auto *grid = new QGridLayout(indentFrame);
  for (int i = 0; i < 6; ++i) {
    Option[i] = objectNamed(new QRadioButton(i == 0 ? QStringLiteral("1 tab") : QStringLiteral("%1 tabs").arg(i + 1),
                                             indentFrame),
                            qPrintable(QStringLiteral("Option%1").arg(i + 1)));
    grid->addWidget(Option[i], i % 3, i / 3);
  }
  chkUseBullet = objectNamed(new QCheckBox(QStringLiteral("With bullet at left margin"), indentFrame), "chkUseBullet");
  chkHangingIndent =
      objectNamed(new QCheckBox(QStringLiteral("Leave first line hanging"), indentFrame), "chkHangingIndent");
  chkRightIndent = objectNamed(new QCheckBox(QStringLiteral("Indent on right as well"), indentFrame), "chkRightIndent");
  grid->addWidget(chkUseBullet, 3, 0, 1, 2);
  grid->addWidget(chkHangingIndent, 4, 0, 1, 2);
  grid->addWidget(chkRightIndent, 5, 0, 1, 2);
  cmdIndent = objectNamed(new QPushButton(QStringLiteral("&Indent"), indentFrame), "cmdIndent");
  cmdDeleteIndent = objectNamed(new QPushButton(QStringLiteral("&Delete"), indentFrame), "cmdDeleteIndent");
  grid->addWidget(cmdIndent, 6, 0);
  grid->addWidget(cmdDeleteIndent, 6, 1);
  layout->addWidget(indentFrame);

  auto *buttons = new QVBoxLayout;
  cmdPlainText = objectNamed(new QPushButton(QStringLiteral("&Plain text"), this), "cmdPlainText");
  cmdIncreaseSpacing = objectNamed(new QPushButton(QStringLiteral("&More space (Ctrl-5)"), this), "cmdIncreaseSpacing");
  cmdBullets = objectNamed(new QPushButton(QStringLiteral("&Bullets"), this), "cmdBullets");
  cmdLineSpacing = objectNamed(new QPushButton(QStringLiteral("&Single line spacing"), this), "cmdLineSpacing");
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdAccept");
  for (QPushButton *b : {cmdPlainText, cmdIncreaseSpacing, cmdBullets, cmdLineSpacing, cmdAccept}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons);

  connect(cmdAlign, &QPushButton::clicked, this, [this] { Align(); });
  connect(lstClient, &QListWidget::itemDoubleClicked, this, [this] { Align(); });
  connect(cmdIndent, &QPushButton::clicked, this, [this] { Indent(); });
  connect(cmdDeleteIndent, &QPushButton::clicked, this, [this] { DeleteIndent(); });
  connect(cmdBullets, &QPushButton::clicked, this, [this] { Bullets(); });
  connect(cmdPlainText, &QPushButton::clicked, this, [this] { PlainText(); });
  connect(cmdLineSpacing, &QPushButton::clicked, this, [this] { SingleLineSpacing(); });
  connect(cmdIncreaseSpacing, &QPushButton::clicked, this, [this] { MoreSpace(); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] { ExitKeepingChoices(); });

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  lstClient->setCurrentRow(std::clamp(lastAlignRow(), 0, 4));
  const int tabs = keptInt("Paragraph.TabCount", 1);
  Option[tabs >= 2 && tabs <= 6 ? tabs - 1 : 0]->setChecked(true);
  chkRightIndent->setChecked(keptInt("Paragraph.RightIndent", 0) == 1);
  chkHangingIndent->setChecked(keptInt("Paragraph.Hanging", 0) == 1);
  chkUseBullet->setChecked(keptInt("Paragraph.Bullet", 0) == 1);
  adjustSize();
  // A place off the screen puts the window at 360, 360 twips.
  const QRect screen = (parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen())->geometry();
  const int top = keptInt("Paragraph.Top", 0), left = keptInt("Paragraph.Left", 0);
  const int y = top > 0 && twipsToPixels(top) < screen.height() - twipsToPixels(240) ? top : 360;
  const int x = left > 0 && twipsToPixels(left) < screen.width() - twipsToPixels(240) ? left : 360;
  move(screen.left() + twipsToPixels(x), screen.top() + twipsToPixels(y));
  showMode(Host::current().value(QStringLiteral("IndentMode"), 0).toInt() == 1);
  Host::current().DialogResult = 0;
}

frmIndent::~frmIndent() {
  keep("Paragraph.Top", pixelsToTwips(pos().y()));
  keep("Paragraph.Left", pixelsToTwips(pos().x()));
}

int frmIndent::showModal(TextControl &target, QWidget *parent) {
  frmIndent w(target, parent);
  runModal(w);
  Host::current().DialogResult = w.result();
  return w.result();
}

void frmIndent::showMode(bool indent) {
  lstClient->setEnabled(!indent);
  cmdAlign->setEnabled(!indent);
  cmdIndent->setEnabled(indent);
  cmdDeleteIndent->setEnabled(indent);
  (indent ? cmdIndent : cmdAlign)->setDefault(true);
  (indent ? cmdAlign : cmdIndent)->setDefault(false);
  if (!indent) lstClient->setFocus();
}

void frmIndent::Align() {
  const int row = lstClient->currentRow();
  if (row < 0) return;
  lastAlignRow() = row;
  switch (row) {
    case LeftAlign: target_.setAlignment(TextControl::AlignLeft); break;
    case CentreText: target_.setAlignment(TextControl::AlignCentre); break;
    case RightAlign: target_.setAlignment(TextControl::AlignRight); break;
    case JustifyText: result_ = 44; break;
    default:
      // " Indent text" leaves the window open for the indent frame.
      showMode(true);
      return;
  }
  if (row != JustifyText) target_.setDataChanged(true);
  accept();
}

void frmIndent::Indent() {
  int tabs = 1;
  for (int i = 0; i < 6; ++i)
    if (Option[i]->isChecked()) tabs = i + 1;
  keep("Paragraph.TabCount", tabs);
  const int width = std::max(1, Host::current().value(QStringLiteral("TabWidth"), 720).toInt());
  const IndentChoice c =
      indentFor(tabs, width, chkUseBullet->isChecked(), chkHangingIndent->isChecked(), chkRightIndent->isChecked());
  if (c.bullet) target_.setListStyle(TextControl::ListBullet);
  if (c.hanging > 0) {
    // The paragraph at the amount, its first line back to the margin.
    target_.setIndentL(c.hanging);
    target_.setIndentFL(-c.hanging);
  } else {
    target_.setIndentL(c.left);
  }
  if (c.right > 0) target_.setIndentR(c.right);
  target_.setDataChanged(true);
  accept();
}

void frmIndent::DeleteIndent() {
  target_.setIndentL(0);
  target_.setIndentR(0);
  target_.setIndentFL(0);
  target_.setListStyle(TextControl::ListNone);
  target_.setDataChanged(true);
  accept();
}

void frmIndent::Bullets() {
  if (target_.listStyle() != TextControl::ListNone) {
    target_.setListStyle(TextControl::ListNone);
  } else {
    target_.setListStyle(TextControl::ListBullet);
    target_.setIndentL(0);
    target_.setIndentFL(-std::max(1, Host::current().value(QStringLiteral("TabWidth"), 720).toInt()));
  }
  target_.setDataChanged(true);
}

bool frmIndent::needsSelection() {
  if (target_.selLength() > 0) return false;
  msgBox(QStringLiteral("Please select text for this operation!"), mb::OkOnly, QString(), this);
  return true;
}

void frmIndent::PlainText() {
  if (needsSelection()) return;
  target_.setFontBold(0);
  target_.setFontItalic(0);
  target_.setFontUnderline(0);
  target_.setFontStrikethru(0);
  target_.setBaseLine(0);
  target_.setForeColor(Host::current().keptValue(QStringLiteral("PlainTextColour"), 0).toLongLong());
  target_.setDataChanged(true);
}

void frmIndent::SingleLineSpacing() {
  if (!needsSelection()) {
    target_.setLineSpacing(100);
    target_.setIndentT(0);
    target_.setIndentB(0);
    target_.setDataChanged(true);
  }
  accept();
}

void frmIndent::MoreSpace() {
  result_ = 50;
  accept();
}

void frmIndent::ExitKeepingChoices() {
  keep("Paragraph.RightIndent", chkRightIndent->isChecked() ? 1 : 0);
  keep("Paragraph.Hanging", chkHangingIndent->isChecked() ? 1 : 0);
  keep("Paragraph.Bullet", chkUseBullet->isChecked() ? 1 : 0);
  accept();
}

bool frmIndent::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstClient && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Align();
      return true;
    }
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::paragraph
