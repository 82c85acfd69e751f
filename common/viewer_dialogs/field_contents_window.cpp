#include "common/viewer_dialogs/field_contents_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"

namespace vh {

bool OpenLink(const QString &link) {
  const QString l = link.trimmed();
  if (l.isEmpty()) return false;
  const bool web = l.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
                   l.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive) ||
                   l.startsWith(QStringLiteral("ftp://"), Qt::CaseInsensitive) ||
                   l.startsWith(QStringLiteral("www."), Qt::CaseInsensitive) ||
                   l.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive);
  if (web) return openWithDesktop(QUrl::fromUserInput(l));
  if (!QFileInfo::exists(l)) {
    ShowCannotLocate(l, CannotLocateForm::Brief);
    return false;
  }
  return openWithDesktop(QUrl::fromLocalFile(QFileInfo(l).absoluteFilePath()));
}

frmShowFieldContents::frmShowFieldContents(const QString &contents, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowFieldContents"));
  setWindowTitle(QStringLiteral("Field contents"));
  txtContents = new QLineEdit(contents, this);
  txtContents->setObjectName(QStringLiteral("txtContents"));
  txtContents->setMinimumWidth(420);
  cmdOpen = new QPushButton(QStringLiteral("&Open link"), this);
  cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
  cmdCopy = new QPushButton(QStringLiteral("&Copy"), this);
  cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdOpen);
  buttons->addWidget(cmdCopy);
  buttons->addStretch(1);
  buttons->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtContents);
  layout->addLayout(buttons);
  connect(cmdOpen, &QPushButton::clicked, this, [this] { OpenLink(txtContents->text()); });
  connect(cmdCopy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(txtContents->text()); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  ApplyWindowStyle(this);
}

void frmShowFieldContents::showModal(const QString &contents, bool followed, QWidget *parent) {
  // A link that yields nothing ends silently.
  if (contents.trimmed().isEmpty()) return;
  if (followed) OpenLink(contents);
  frmShowFieldContents window(contents, parent);
  runModal(window);
}

}  // namespace vh
