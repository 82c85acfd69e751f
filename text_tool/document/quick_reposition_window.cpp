#include "text_tool/document/quick_reposition_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"

namespace vh::workbench {

frmQuickReposition::frmQuickReposition(const QString &excerpt, bool holding, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmQuickReposition"));
  setWindowTitle(QStringLiteral("Quick reposition"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(holding ? QStringLiteral("This place in the text is held (Ctrl-Shift-F10 returns to it):")
                                       : QStringLiteral("Return to the place held in the text?"),
                               this));
  lblTextStretch = objectNamed(new QLabel(excerpt, this), "lblTextStretch");
  lblTextStretch->setWordWrap(true);
  lblTextStretch->setMinimumWidth(360);
  layout->addWidget(lblTextStretch);
  auto *buttons = new QHBoxLayout;
  cmdGoBack = objectNamed(new QPushButton(holding ? QStringLiteral("&Ok") : QStringLiteral("&Go back"), this), "cmdGoBack");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdCancel->setVisible(!holding);
  buttons->addWidget(cmdGoBack);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdGoBack, &QPushButton::clicked, this, [this, holding] {
    goBack_ = !holding;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmQuickReposition::ask(const QString &excerpt, bool holding, QWidget *parent) {
  frmQuickReposition w(excerpt, holding, parent);
  runModal(w);
  return w.goBack();
}

}  // namespace vh::workbench
