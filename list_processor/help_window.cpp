#include "list_processor/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "list_processor/roster_messages.h"

namespace vh::roster {

frmShowHelp::frmShowHelp(const QString &helpPath, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowHelp"));
  setWindowTitle(QStringLiteral("Help text"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(twipsToPixels(9615), twipsToPixels(6225));
  hlpRTF_Text = objectNamed(new QPlainTextEdit(this), "hlpRTF_Text");
  hlpRTF_Text->setGeometry(twipsToPixels(QRect(120, 120, 9372, 5532)));
  cmdOK = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOK");
  cmdOK->setGeometry(twipsToPixels(QRect(4080, 5700, 1440, 420)));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  if (helpPath.isEmpty() || !QFileInfo(helpPath).isFile()) {
    ShowCannotLocate(helpPath);
    return;
  }
  QFile f(helpPath);
  if (f.open(QIODevice::ReadOnly)) hlpRTF_Text->setPlainText(decodeFileLine(f.readAll()));
  hlpRTF_Text->setReadOnly(true);
}

void frmShowHelp::showModal(const QString &helpPath, QWidget *parent) {
  frmShowHelp window(helpPath, parent);
  runModal(window);
}

}  // namespace vh::roster
