#include "text_tool/document/sort_choice_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

frmWhichSort::frmWhichSort(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmWhichSort"));
  setWindowTitle(QStringLiteral("Sort"));
  auto *layout = new QVBoxLayout(this);
  optParagraphs = objectNamed(new QRadioButton(QStringLiteral("Sort paragraphs (retains formatting)"), this), "optParagraphs");
  optLines = objectNamed(new QRadioButton(QStringLiteral("Sort selected lines"), this), "optLines");
  chkAscending = objectNamed(new QCheckBox(QStringLiteral("Ascending order"), this), "chkAscending");
  for (QWidget *w : {static_cast<QWidget *>(optParagraphs), static_cast<QWidget *>(optLines),
                     static_cast<QWidget *>(chkAscending)})
    layout->addWidget(w);
  auto *buttons = new QHBoxLayout;
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  cmdOk->setDefault(true);
  WorkbenchSettings &s = wb_.settings;
  (s.number(line::SortParagraphs) == 1 ? optParagraphs : optLines)->setChecked(true);
  chkAscending->setChecked(s.number(line::SortOrder) == 0);
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    WorkbenchSettings &ws = wb_.settings;
    ws.set(line::SortOrder, chkAscending->isChecked() ? 0 : 1);
    ws.set(line::SortParagraphs, optParagraphs->isChecked() ? 1 : 0);
    result_ = optParagraphs->isChecked() ? sortkind::Paragraphs : sortkind::Lines;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  SetWindowsColours(wb_, this);
}

int frmWhichSort::ask(Workbench &wb, QWidget *parent) {
  frmWhichSort w(wb, parent);
  runModal(w);
  return w.result();
}

}  // namespace vh::workbench
