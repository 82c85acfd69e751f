#include "common/text_windows/finder_paragraph_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {

const QString kLevel = QStringLiteral("Indent.Level");
const QString kBullet = QStringLiteral("Indent.Bullet");
const QString kHanging = QStringLiteral("Indent.Hanging");
const QString kRight = QStringLiteral("Indent.Right");
const QString kCloseOnIndent = QStringLiteral("Indent.CloseOnIndent");
// The bullet's own indent, which the box does not lay out, kept with the
// paragraph so that it reads back as it was set.
constexpr int kBulletIndentProperty = QTextFormat::UserProperty + 1;

double pixelsOf(int twips) { return twips / double(kTwipsPerPixel); }
int twipsOf(double pixels) { return int(std::lround(pixels * kTwipsPerPixel)); }

// The paragraphs the selection touches, first to last.
QList<QTextBlock> selectedBlocks(QTextEdit &box) {
  const QTextCursor c = box.textCursor();
  QTextDocument *doc = box.document();
  QList<QTextBlock> out;
  const QTextBlock last = doc->findBlock(c.selectionEnd());
  for (QTextBlock b = doc->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
    out << b;
    if (b == last) break;
  }
  return out;
}

ParagraphIndents indentsOf(const QTextBlock &block) {
  const QTextBlockFormat f = block.blockFormat();
  ParagraphIndents i;
  i.hanging = std::max(0, -twipsOf(f.textIndent()));
  i.left = std::max(0, twipsOf(f.leftMargin()) - i.hanging);
  i.right = std::max(0, twipsOf(f.rightMargin()));
  i.bullet = block.textList() != nullptr;
  i.bulletIndent = f.intProperty(kBulletIndentProperty);
  return i;
}

void setBullet(const QTextBlock &block, bool on) {
  if (on == (block.textList() != nullptr)) return;
  QTextCursor c(block);
  if (on) {
    QTextListFormat list;
    list.setStyle(QTextListFormat::ListDisc);
    list.setIndent(0);
    c.createList(list);
  } else {
    block.textList()->remove(block);
    QTextBlockFormat f = block.blockFormat();
    f.setIndent(0);
    c.setBlockFormat(f);
  }
}

void setIndentsOf(const QTextBlock &block, const ParagraphIndents &indents) {
  setBullet(block, indents.bullet);
  QTextCursor c(block);
  QTextBlockFormat f = block.blockFormat();
  f.setLeftMargin(pixelsOf(indents.left + indents.hanging));
  f.setTextIndent(-pixelsOf(indents.hanging));
  f.setRightMargin(pixelsOf(indents.right));
  f.setProperty(kBulletIndentProperty, indents.bulletIndent);
  c.setBlockFormat(f);
}

}  // namespace

ParagraphIndents indentForLevel(ParagraphIndents present, int level, bool bullet, bool hanging, bool right) {
  const int step = level * kIndentTabTwips;
  if (bullet) {
    present.bullet = true;
    present.bulletIndent = 0;
    present.hanging = step;
    present.left = 0;
  } else if (hanging) {
    present.hanging = step;
    present.left = 0;
  } else {
    present.left = step;
  }
  if (right) present.right = 2 * step;
  return present;
}

ParagraphIndents selectionIndents(QTextEdit &box) {
  const QList<QTextBlock> blocks = selectedBlocks(box);
  return blocks.isEmpty() ? ParagraphIndents{} : indentsOf(blocks.front());
}

void setSelectionIndents(QTextEdit &box, const ParagraphIndents &indents) {
  QTextCursor edit = box.textCursor();
  edit.beginEditBlock();
  for (const QTextBlock &b : selectedBlocks(box)) setIndentsOf(b, indents);
  edit.endEditBlock();
}

int selectionAlignment(QTextEdit &box) {
  int found = -1;
  for (const QTextBlock &b : selectedBlocks(box)) {
    const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    int index = 0;
    if (a & Qt::AlignHCenter)
      index = 2;
    else if (a & (Qt::AlignRight | Qt::AlignTrailing))
      index = 3;
    else if (a & Qt::AlignJustify)
      index = 0;
    else
      index = 1;
    if (index == 0 || (found >= 0 && found != index)) return 0;
    found = index;
  }
  return std::max(found, 0);
}

void setSelectionAlignment(QTextEdit &box, int index) {
  if (index < 0 || index > 3) return;
  static const Qt::Alignment kAlignments[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  QTextCursor edit = box.textCursor();
  edit.beginEditBlock();
  for (const QTextBlock &b : selectedBlocks(box)) {
    if (index == 0) {
      ParagraphIndents i = indentsOf(b);
      i.bullet = false;
      i.hanging = 0;
      setIndentsOf(b, i);
    }
    QTextCursor c(b);
    QTextBlockFormat f = b.blockFormat();
    f.setAlignment(kAlignments[index] | Qt::AlignAbsolute);
    c.setBlockFormat(f);
  }
  edit.endEditBlock();
}

frmIndentFinder::frmIndentFinder(QTextEdit &box, QWidget *parent) : QDialog(parent), box_(box) {
  setObjectName(QStringLiteral("frmIndent"));
  setWindowTitle(QStringLiteral("Type of indent"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto *outer = new QVBoxLayout(this);
  auto *tabs = new QGridLayout;
  for (int i = 0; i < 6; ++i) {
    optTabs[i] = new QRadioButton(i == 0 ? QStringLiteral("1 tab") : QStringLiteral("%1 tabs").arg(i + 1), this);
    optTabs[i]->setObjectName(QStringLiteral("optTabs%1").arg(i + 1));
    tabs->addWidget(optTabs[i], i % 3, i / 3);
  }
  outer->addLayout(tabs);
  chkBullet = objectNamed(new QCheckBox(QStringLiteral("With bullet at left margin"), this), "chkBullet");
  chkHanging = objectNamed(new QCheckBox(QStringLiteral("Leave first line hanging"), this), "chkHanging");
  chkRight = objectNamed(new QCheckBox(QStringLiteral("Indent on right as well"), this), "chkRight");
  chkAcceptIndent =
      objectNamed(new QCheckBox(QStringLiteral("Close box on clicking \"Indent\""), this), "chkAcceptIndent");
  for (QCheckBox *c : {chkBullet, chkHanging, chkRight, chkAcceptIndent}) outer->addWidget(c);
  auto *row = new QHBoxLayout;
  cmdDeleteRight = objectNamed(new QToolButton(this), "cmdDeleteRight");
  cmdDeleteRight->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
  cmdDeleteRight->setToolTip(QStringLiteral("Delete any right indentation"));
  cmdDeleteRight->setAutoRaise(true);
  row->addWidget(cmdDeleteRight);
  row->addStretch();
  outer->addLayout(row);
  auto *buttons = new QGridLayout;
  cmdDeleteIndent = objectNamed(new QPushButton(QStringLiteral("&Delete indent"), this), "cmdDeleteIndent");
  cmdIndent = objectNamed(new QPushButton(QStringLiteral("&Indent"), this), "cmdIndent");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  buttons->addWidget(cmdDeleteIndent, 0, 0);
  buttons->addWidget(cmdIndent, 0, 1);
  buttons->addWidget(cmdCancel, 1, 0);
  buttons->addWidget(cmdAccept, 1, 1);
  for (QPushButton *b : {cmdDeleteIndent, cmdCancel, cmdAccept}) b->setAutoDefault(false);
  cmdIndent->setDefault(true);
  outer->addLayout(buttons);

  Host &h = Host::current();
  const int level = h.setting(kLevel, 1).toInt();
  optTabs[level >= 1 && level <= 5 ? level - 1 : 5]->setChecked(true);
  chkBullet->setChecked(h.setting(kBullet, 0).toInt() == 1);
  chkHanging->setChecked(h.setting(kHanging, 0).toInt() == 1);
  chkRight->setChecked(h.setting(kRight, 0).toInt() == 1);
  chkAcceptIndent->setChecked(h.setting(kCloseOnIndent, 0).toInt() == 1);
  // What "&Cancel" goes back to.
  undoSteps_ = box_.document()->availableUndoSteps();
  modified_ = box_.document()->isModified();

  connect(chkAcceptIndent, &QCheckBox::toggled, this,
          [](bool on) { Host::current().setSetting(kCloseOnIndent, on ? 1 : 0); });
  connect(cmdIndent, &QPushButton::clicked, this, &frmIndentFinder::IndentNow);
  connect(cmdAccept, &QPushButton::clicked, this, &frmIndentFinder::Accept);
  connect(cmdDeleteIndent, &QPushButton::clicked, this, &frmIndentFinder::DeleteIndent);
  connect(cmdDeleteRight, &QToolButton::clicked, this, &frmIndentFinder::DeleteRightIndent);
  connect(cmdCancel, &QPushButton::clicked, this, &frmIndentFinder::Cancel);

  resize(std::max(sizeHint().width(), twipsToPixels(3150)), std::max(sizeHint().height(), twipsToPixels(3735)));
  setFixedSize(size());
  // Below the top of the plain window, level with its right edge.
  if (QWidget *over = parentWidget() ? parentWidget()->window() : nullptr)
    move(over->x() + over->width() - width(), over->y() + twipsToPixels(360));
}

int frmIndentFinder::chosenLevel() const {
  for (int i = 0; i < 6; ++i)
    if (optTabs[i]->isChecked()) return i + 1;
  return 1;
}

void frmIndentFinder::IndentNow() {
  const int level = chosenLevel();
  Host::current().setSetting(kLevel, level);
  setSelectionIndents(box_, indentForLevel(selectionIndents(box_), level, chkBullet->isChecked(),
                                           chkHanging->isChecked(), chkRight->isChecked()));
  if (chkAcceptIndent->isChecked()) Accept();
}

void frmIndentFinder::Accept() {
  Host &h = Host::current();
  h.setSetting(kBullet, chkBullet->isChecked() ? 1 : 0);
  h.setSetting(kHanging, chkHanging->isChecked() ? 1 : 0);
  h.setSetting(kRight, chkRight->isChecked() ? 1 : 0);
  accept();
}

void frmIndentFinder::DeleteIndent() {
  setSelectionIndents(box_, ParagraphIndents{});
  accept();
}

void frmIndentFinder::DeleteRightIndent() {
  ParagraphIndents i = selectionIndents(box_);
  i.right = 0;
  setSelectionIndents(box_, i);
}

void frmIndentFinder::Cancel() {
  QTextDocument *doc = box_.document();
  while (doc->availableUndoSteps() > undoSteps_ && doc->isUndoAvailable()) doc->undo();
  doc->setModified(modified_);
  QDialog::reject();
}

void frmIndentFinder::reject() { Cancel(); }

void frmIndentFinder::showFor(QTextEdit &box, QWidget *parent) {
  frmIndentFinder window(box, parent);
  runModal(window);
}

frmParagraphFinder::frmParagraphFinder(QTextEdit &box, QWidget *parent) : QDialog(parent), box_(box) {
  setObjectName(QStringLiteral("frmParagraph"));
  setWindowTitle(QStringLiteral("Specify paragraph settings"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto *outer = new QHBoxLayout(this);
  auto *frame = objectNamed(new QGroupBox(QStringLiteral("Paragraph Alignment"), this), "Frame1");
  auto *options = new QVBoxLayout(frame);
  const char *const captions[] = {"None", "Left", "Center", "Right"};
  for (int i = 0; i < 4; ++i) {
    optAlign[i] = new QRadioButton(QString::fromLatin1(captions[i]), frame);
    optAlign[i]->setObjectName(QStringLiteral("optAlign%1").arg(i));
    options->addWidget(optAlign[i]);
  }
  outer->addWidget(frame, 1);
  auto *buttons = new QVBoxLayout;
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdOk->setDefault(true);
  cmdCancel->setAutoDefault(false);
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  buttons->addStretch();
  outer->addLayout(buttons);
  optAlign[selectionAlignment(box_)]->setChecked(true);
  connect(cmdOk, &QPushButton::clicked, this, &frmParagraphFinder::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(std::max(sizeHint().width(), twipsToPixels(3795)), std::max(sizeHint().height(), twipsToPixels(2565)));
  setFixedSize(size());
  CentreFormOnScreen(this, parent);
}

void frmParagraphFinder::Ok() {
  for (int i = 0; i < 4; ++i)
    if (optAlign[i]->isChecked()) setSelectionAlignment(box_, i);
  accept();
}

void frmParagraphFinder::showFor(QTextEdit &box, QWidget *parent) {
  frmParagraphFinder window(box, parent);
  runModal(window);
}

frmFontListFinder::frmFontListFinder(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFontList"));
  setWindowTitle(QStringLiteral("Custom font"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto *outer = new QVBoxLayout(this);
  WhichFont = objectNamed(new QListWidget(this), "WhichFont");
  QFont listFont(QStringLiteral("Calibri"));
  listFont.setPointSizeF(11.25);
  WhichFont->setFont(listFont);
  WhichFont->setSortingEnabled(true);
  outer->addWidget(WhichFont, 1);
  auto *row = new QHBoxLayout;
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdAccept->setDefault(true);
  cmdCancel->setAutoDefault(false);
  row->addWidget(cmdAccept);
  row->addWidget(cmdCancel);
  outer->addLayout(row);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (const QString &family : QFontDatabase::families())
    if (!family.trimmed().isEmpty()) WhichFont->addItem(family);
  QApplication::restoreOverrideCursor();
  if (WhichFont->count() > 0) WhichFont->setCurrentRow(0);
  WhichFont->installEventFilter(this);
  connect(WhichFont, &QListWidget::itemDoubleClicked, this, &frmFontListFinder::Accept);
  connect(cmdAccept, &QPushButton::clicked, this, &frmFontListFinder::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(twipsToPixels(3030), twipsToPixels(5205));
  setFixedSize(size());
  CentreFormOnScreen(this, parent);
}

void frmFontListFinder::Accept() {
  if (QListWidgetItem *it = WhichFont->currentItem()) picked = it->text();
  accept();
}

bool frmFontListFinder::eventFilter(QObject *watched, QEvent *event) {
  if (watched == WhichFont && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Insert) {
      Accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<QString> frmFontListFinder::choose(QWidget *parent) {
  frmFontListFinder window(parent);
  runModal(window);
  return window.picked;
}

}  // namespace vh
