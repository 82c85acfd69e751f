#include "common/core/saving_notice.h"

#include <QApplication>
#include <QEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

frmSaving::frmSaving(const QString &fileText, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSaving"));
  setWindowTitle(QStringLiteral("Saving current text file to disk ..."));
  if (fileText.isEmpty()) {
    setFixedSize(twipsToPixels(6480), twipsToPixels(270));
    return;
  }
  txtWhichFile = objectNamed(new QTextEdit(this), "txtWhichFile");
  txtWhichFile->setReadOnly(true);
  txtWhichFile->setPlainText(fileText);
  txtWhichFile->setAlignment(Qt::AlignCenter);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtWhichFile);
  resize(twipsToPixels(5400), twipsToPixels(1500));
}

frmSaving *frmSaving::showNotice(const QString &fileText, QWidget *parent) {
  auto *notice = new frmSaving(fileText, parent ? parent : Host::current().mainWindow());
  notice->setModal(false);
  notice->show();
  if (Host::current().mainWindow()) CentreFormOnMain(notice, 0);
  // The notice must be on the screen before the writing begins.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return notice;
}

void frmSaving::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (txtWhichFile) txtWhichFile->repaint();
}

void frmSaving::changeEvent(QEvent *event) {
  if (txtWhichFile && event->type() == QEvent::ActivationChange && isActiveWindow()) txtWhichFile->setFocus();
  QDialog::changeEvent(event);
}

}  // namespace vh
