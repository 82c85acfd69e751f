#include "common/format_dialogs/name_size_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "common/core/control_helpers.h"
#include "common/platform/system/object_names.h"

namespace vh {

frmNameSize::frmNameSize(NameSizeMemory &memory, std::function<void()> quickHelp, QWidget *parent)
    : QDialog(parent), memory_(memory) {
  setObjectName(QStringLiteral("frmNameSize"));
  setWindowTitle(QStringLiteral("Set font name, size and attribute"));
  lstName = objectNamed(new QListWidget(this), "lstName");
  lstName->addItems({QStringLiteral("-----"), QStringLiteral("Arial"), QStringLiteral("Roman"), QStringLiteral("Verdana"),
                     QStringLiteral("Garamond"), QStringLiteral("Courier"), QStringLiteral("Tahoma"),
                     QStringLiteral("Symbol"), QStringLiteral("Calibri")});
  lstSize = objectNamed(new QListWidget(this), "lstSize");
  for (int i = 0; i <= 6; ++i) lstSize->addItem(QString::number(i));
  lstAttr = objectNamed(new QListWidget(this), "lstAttr");
  lstAttr->addItems({QStringLiteral("--------"), QStringLiteral("Boldface"), QStringLiteral("Italic"),
                     QStringLiteral("Underline"), QStringLiteral("Subscript"), QStringLiteral("Superscript")});
  cmdApply = objectNamed(new QPushButton(QStringLiteral("&Apply"), this), "cmdApply");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdHelp = objectNamed(new QPushButton(QStringLiteral("&Quick Help"), this), "cmdHelp");
  cmdApply->setDefault(true);
  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Name"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Size"), this), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Attribute"), this), 0, 2);
  grid->addWidget(lstName, 1, 0);
  grid->addWidget(lstSize, 1, 1);
  grid->addWidget(lstAttr, 1, 2);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdApply, cmdCancel, cmdHelp}) buttons->addWidget(b);
  grid->addLayout(buttons, 2, 0, 1, 3);
  for (QListWidget *l : {lstName, lstSize, lstAttr}) {
    l->installEventFilter(this);
    connect(l, &QListWidget::itemDoubleClicked, this, &frmNameSize::Apply);
  }
  connect(cmdApply, &QPushButton::clicked, this, &frmNameSize::Apply);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [quickHelp] {
    if (quickHelp) quickHelp();
  });
  lstName->setCurrentRow(qBound(0, memory_.nameIndex, lstName->count() - 1));
  lstSize->setCurrentRow(qBound(0, memory_.sizeIndex, lstSize->count() - 1));
  lstAttr->setCurrentRow(qBound(0, memory_.attributeIndex, lstAttr->count() - 1));
  ApplyUserFontToControls(this, 0);
  adjustSize();
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  lstName->setFocus();
}

std::optional<NameSizeChoice> frmNameSize::choose(NameSizeMemory &memory, std::function<void()> quickHelp,
                                                  QWidget *parent) {
  frmNameSize w(memory, std::move(quickHelp), parent);
  runModal(w);
  return w.choice_;
}

void frmNameSize::Apply() {
  NameSizeChoice c;
  const int name = lstName->currentRow();
  if (name > 0) c.fontName = lstName->item(name)->text();
  if (lstSize->currentItem()) c.fontSize = lstSize->currentItem()->text().toInt();
  c.attributeIndex = qMax(0, lstAttr->currentRow());
  if (lstAttr->currentItem()) c.attributeText = lstAttr->currentItem()->text();
  memory_ = {qMax(0, name), qMax(0, lstSize->currentRow()), c.attributeIndex};
  choice_ = c;
  accept();
}

bool frmNameSize::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Minus) {
      Apply();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
