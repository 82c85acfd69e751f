#include "database_editor/vault_dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"
#include "common/platform/system/vb_format.h"

namespace vh::vault {

QString aboutCaption() { return QStringLiteral("Running under ") + QSysInfo::prettyProductName(); }

frmAboutDlg::frmAboutDlg(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAboutDlg"));
  setWindowTitle(aboutCaption());
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("VH_Vault\nDatabase editor of the Varnholt suite\n\n"
                                              "dBASE III and dBASE IV tables with memo files"),
                               this));
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdOk->setDefault(true);
  layout->addWidget(cmdOk, 0, Qt::AlignRight);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAboutDlg::showModal(QWidget *parent) {
  frmAboutDlg box(parent);
  runModal(box);
}

}  // namespace vh::vault
