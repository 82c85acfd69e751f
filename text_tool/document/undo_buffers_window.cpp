#include "text_tool/document/undo_buffers_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {
frmUndoBuffs::frmUndoBuffs(Workbench &wb, QWidget *parent)
    : frmUndoBuffs(wb, wb.UndoBuffers, QStringLiteral("Undo buffers"), parent) {}

frmUndoBuffs::frmUndoBuffs(Workbench &wb, const QByteArray *buffers, const QString &caption, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("frmUndoBuffs"));
  setWindowTitle(caption);
  auto *grid = new QGridLayout(this);
  for (int i = 0; i < 4; ++i) {
    cmdInsert[i] = objectNamed(new QPushButton(QStringLiteral("Insert &%1").arg(i + 1), this),
                               qPrintable(QStringLiteral("cmdInsert%1").arg(i + 1)));
    grid->addWidget(cmdInsert[i], (i / 2) * 2, i % 2);
    txtBuffer[i] = objectNamed(new TextControl(this), qPrintable(QStringLiteral("txtBuffer%1").arg(i + 1)));
    txtBuffer[i]->setMinimumSize(240, 120);
    if (!buffers[i].isEmpty()) txtBuffer[i]->setRtfSelText(buffers[i]);
    txtBuffer[i]->setSelStart(0);
    grid->addWidget(txtBuffer[i], (i / 2) * 2 + 1, i % 2);
    cmdInsert[i]->setEnabled(!buffers[i].isEmpty());
    connect(cmdInsert[i], &QPushButton::clicked, this, [this, i] {
      choice_ = i + 1;
      accept();
    });
  }
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  grid->addWidget(cmdCancel, 4, 1);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  SetWindowsColours(wb, this);
  resize(640, 440);
}

int frmUndoBuffs::choose(Workbench &wb, QWidget *parent) {
  frmUndoBuffs w(wb, parent);
  runModal(w);
  return w.choice();
}

int frmUndoBuffs::chooseFrom(Workbench &wb, const QByteArray *buffers, const QString &caption, QWidget *parent) {
  frmUndoBuffs w(wb, buffers, caption, parent);
  runModal(w);
  return w.choice();
}

void frmUndoBuffs::showStored(Workbench &wb, const QByteArray *buffers, const QString &caption, QWidget *parent) {
  frmUndoBuffs w(wb, buffers, caption, parent);
  for (QPushButton *insert : w.cmdInsert) insert->hide();
  runModal(w);
}

}  // namespace vh::workbench
