#include "text_tool/analysis/reference_collect_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {

QPointer<frmCollectRefs> &openWindow() {
  static QPointer<frmCollectRefs> window;
  return window;
}

const QString kCaptionPrefix = QStringLiteral("Probable bibliographical items in current text :  ");

}  // namespace

frmCollectMore::frmCollectMore(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmCollectMore"));
  setWindowTitle(QStringLiteral("Find"));
  auto *outer = new QVBoxLayout(this);
  outer->addWidget(new QLabel(QStringLiteral("Look for the following strring in text"), this));
  txtCollectMoreBegin = objectNamed(new QLineEdit(this), "txtCollectMoreBegin");
  outer->addWidget(txtCollectMoreBegin);
  lstChars = objectNamed(new QListWidget(this), "lstChars");
  lstChars->setFont(QFont(QStringLiteral("Courier New")));
  outer->addWidget(lstChars, 1);
  auto *row = new QHBoxLayout;
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  row->addWidget(cmdProceed);
  row->addWidget(cmdCancel);
  outer->addLayout(row);
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
  txtCollectMoreBegin->setText(wb_.settings.text(line::CollectStartString));
  lstChars->addItems(endMarkerNames());
  const int kept = int(wb_.settings.number(line::CollectEndMarker));
  if (kept >= 0 && kept < lstChars->count()) lstChars->setCurrentRow(kept);
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 1;
    wb_.settings.set(line::CollectStartString, txtCollectMoreBegin->text());
    wb_.settings.set(line::CollectEndMarker, lstChars->currentRow());
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(twipsToPixels(5200), twipsToPixels(4200));
}

frmCollectRefs::frmCollectRefs(Workbench &wb, TextControl *text, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmCollectRefs"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kCaptionPrefix);
  setSizeGripEnabled(true);
  auto *outer = new QVBoxLayout(this);
  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *inFrame = new QVBoxLayout(Frame1);
  txtReferences = objectNamed(new QListWidget(Frame1), "txtReferences");
  txtReferences->setSelectionMode(QAbstractItemView::ExtendedSelection);
  txtReferences->setFont(QFont(QStringLiteral("Calibri")));
  rtfText = objectNamed(new TextControl(Frame1), "rtfText");
  inFrame->addWidget(txtReferences, 1);
  inFrame->addWidget(rtfText, 1);
  auto *options = new QHBoxLayout;
  chkAlwaysTakeContext = objectNamed(new QCheckBox(QStringLiteral("Always take context left of &bracket"), Frame1),
                                     "chkAlwaysTakeContext");
  txtContextSize = objectNamed(new QLineEdit(Frame1), "txtContextSize");
  txtContextSize->setMaximumWidth(twipsToPixels(800));
  options->addWidget(chkAlwaysTakeContext);
  options->addStretch(1);
  options->addWidget(new QLabel(QStringLiteral("Context size"), Frame1));
  options->addWidget(txtContextSize);
  inFrame->addLayout(options);
  outer->addWidget(Frame1, 1);
  auto *buttons = new QHBoxLayout;
  auto add = [&](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  cmdCollect = add("cmdCollect", QStringLiteral("&Collect references"));
  cmdMore = add("cmdMore", QStringLiteral("&Find"));
  cmdRemove = add("cmdRemove", QStringLiteral("Re&move items"));
  cmdSelectAll = add("cmdSelectAll", QStringLiteral("Select &all"));
  cmdRearrange = add("cmdRearrange", QStringLiteral("&Rearrange"));
  cmdRearrange->setToolTip(QStringLiteral("Clean up and sort list"));
  cmdLocate = add("cmdLocate", QStringLiteral("&Locate in text"));
  cmdClip = add("cmdClip", QStringLiteral("&Put in clipboard"));
  cmdExit = add("cmdExit", QStringLiteral("E&xit"));
  outer->addLayout(buttons);
  connect(cmdCollect, &QPushButton::clicked, this, &frmCollectRefs::cmdCollect_Click);
  connect(cmdMore, &QPushButton::clicked, this, &frmCollectRefs::cmdMore_Click);
  connect(cmdRemove, &QPushButton::clicked, this, &frmCollectRefs::cmdRemove_Click);
  connect(cmdSelectAll, &QPushButton::clicked, this, &frmCollectRefs::cmdSelectAll_Click);
  connect(cmdRearrange, &QPushButton::clicked, this, &frmCollectRefs::cmdRearrange_Click);
  connect(cmdLocate, &QPushButton::clicked, this, &frmCollectRefs::cmdLocate_Click);
  connect(txtReferences, &QListWidget::itemDoubleClicked, this, [this] { cmdLocate_Click(); });
  connect(cmdClip, &QPushButton::clicked, this, &frmCollectRefs::cmdClip_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  connect(txtContextSize, &QLineEdit::textChanged, this, [this](const QString &t) { ContextSize = contextSizeOf(t); });
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
  if (text) {
    QTextCursor whole(text->document());
    whole.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QTextCursor into(rtfText->document());
    into.insertFragment(whole.selection());
  }
  rtfText->setSelStart(0);
  rtfText->setDataChanged(false);
  txtContextSize->setText(QStringLiteral("32"));
  chkAlwaysTakeContext->setChecked(true);
  ListState = 0;
  resize(twipsToPixels(10400), twipsToPixels(7800));
  openWindow() = this;
}

frmCollectRefs *frmCollectRefs::current() { return openWindow().data(); }

void frmCollectRefs::showItems() {
  txtReferences->clear();
  for (const ReferenceItem &item : items_) txtReferences->addItem(item.text);
  rtfText->setSelStart(0);
  txtReferences->show();
  rtfText->show();
  if (!items_.isEmpty()) {
    txtReferences->setCurrentRow(0);
    txtReferences->setFocus();
    setWindowTitle(kCaptionPrefix + QLatin1Char(' ') + QString::number(items_.size()));
  }
}

void frmCollectRefs::cmdCollect_Click() {
  txtReferences->hide();
  rtfText->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ListState = 0;
  items_ = collectReferences(rtfText->text(), ContextSize, chkAlwaysTakeContext->isChecked());
  QApplication::restoreOverrideCursor();
  showItems();
}

void frmCollectRefs::cmdMore_Click() {
  Host::current().DialogResult = 0;
  {
    frmCollectMore ask(wb_, this);
    ask.run();
  }
  if (Host::current().DialogResult != 1) return;
  const QString start = wb_.settings.text(line::CollectStartString);
  txtReferences->hide();
  rtfText->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ListState = 0;
  items_ = findReferences(rtfText->text(), start, int(wb_.settings.number(line::CollectEndMarker)));
  QApplication::restoreOverrideCursor();
  if (items_.isEmpty()) msgBox(QStringLiteral("No find for: ") + start, mb::OkOnly | mb::Exclamation, QString(), this);
  showItems();
}

void frmCollectRefs::cmdRemove_Click() {
  if (items_.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("List empty !"), mb::OkOnly, QString(), this);
    return;
  }
  QList<int> rows;
  for (int i = 0; i < txtReferences->count(); ++i)
    if (txtReferences->item(i)->isSelected()) rows << i;
  QApplication::beep();
  if (msgBox(QStringLiteral("Remove ") + QString::number(rows.size()) + QStringLiteral(" items from list ?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  items_ = removeReferences(items_, rows);
  txtReferences->clear();
  for (const ReferenceItem &item : items_) txtReferences->addItem(item.text);
  if (!items_.isEmpty()) {
    txtReferences->setCurrentRow(0);
    txtReferences->setFocus();
  }
}

void frmCollectRefs::cmdSelectAll_Click() {
  txtReferences->hide();
  txtReferences->selectAll();
  txtReferences->show();
  txtReferences->setFocus();
}

void frmCollectRefs::cmdRearrange_Click() {
  txtReferences->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  items_ = rearrangeReferences(items_);
  ListState = 1;
  QApplication::restoreOverrideCursor();
  showItems();
}

void frmCollectRefs::cmdLocate_Click() {
  const int row = txtReferences->currentRow();
  if (row < 0 || row >= items_.size()) return;
  const QString &locate = items_[row].locate;
  const QString t = rtfText->text();
  const qsizetype at = locate.isEmpty() ? -1 : t.indexOf(locate);
  if (at < 0) return;
  // The find is a string index, where a character beyond the Basic
  // Multilingual Plane counts two; the text box counts it once.
  const StringPositions positions(t);
  const int from = positions.position(at);
  rtfText->setSelStart(from);
  rtfText->setSelLength(positions.position(at + locate.size()) - from);
}

void frmCollectRefs::cmdClip_Click() {
  if (items_.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("List empty !"), mb::OkOnly, QString(), this);
    return;
  }
  QString all;
  for (const ReferenceItem &item : items_) all += item.text + QStringLiteral("\r\n");
  QGuiApplication::clipboard()->setText(all);
  ShowPasteHint();
}

}  // namespace vh::workbench
