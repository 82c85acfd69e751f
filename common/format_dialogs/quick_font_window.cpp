#include "common/format_dialogs/quick_font_window.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"

namespace vh {

frmQuickNameSize::frmQuickNameSize(const QString &fontName, const QString &fontSize, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmQuickNameSize"));
  setWindowTitle(QStringLiteral("Font"));
  lstFontNames = objectNamed(new QListWidget(this), "lstFontNames");
  lstFontSizes = objectNamed(new QListWidget(this), "lstFontSizes");
  lstStyles = objectNamed(new QListWidget(this), "lstStyles");
  lstFontNames->addItem(QStringLiteral("-----"));
  lstFontNames->addItems(QFontDatabase::families());
  lstFontSizes->addItem(QStringLiteral("0"));
  for (int size : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 28, 32, 36, 48, 72})
    lstFontSizes->addItem(QString::number(size));
  lstStyles->addItems({QStringLiteral("--------"), QStringLiteral("Normal"), QStringLiteral("Uppercase"),
                       QStringLiteral("Lowercase"), QStringLiteral("Smart Upper"), QStringLiteral("Small CAPS")});
  const auto select = [](QListWidget *list, const QString &text) {
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    list->setCurrentItem(found.isEmpty() ? list->item(0) : found.first());
  };
  select(lstFontNames, fontName);
  select(lstFontSizes, fontSize);
  lstStyles->setCurrentRow(0);
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdAccept->setDefault(true);
  auto *lists = new QGridLayout;
  lists->addWidget(new QLabel(QStringLiteral("Font"), this), 0, 0);
  lists->addWidget(new QLabel(QStringLiteral("Size"), this), 0, 1);
  lists->addWidget(new QLabel(QStringLiteral("Style"), this), 0, 2);
  lists->addWidget(lstFontNames, 1, 0);
  lists->addWidget(lstFontSizes, 1, 1);
  lists->addWidget(lstStyles, 1, 2);
  for (QListWidget *l : {lstFontNames, lstFontSizes, lstStyles}) l->setMinimumSize(160, 200);
  lists->setColumnStretch(0, 3);
  lists->setColumnStretch(1, 1);
  lists->setColumnStretch(2, 2);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);
  resize(640, 400);
  connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

QuickFontChoice frmQuickNameSize::ask(const QString &fontName, const QString &fontSize, QWidget *parent) {
  frmQuickNameSize window(fontName, fontSize, parent);
  runModal(window);
  return window.choice;
}

void frmQuickNameSize::cmdAccept_Click() {
  choice.accepted = true;
  choice.fontName = lstFontNames->currentRow() > 0 ? lstFontNames->currentItem()->text() : QString();
  choice.size = lstFontSizes->currentRow() > 0 ? lstFontSizes->currentItem()->text().toInt() : 0;
  choice.styleCode = std::max(0, lstStyles->currentRow());
  accept();
}

}  // namespace vh
