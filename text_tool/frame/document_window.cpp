#include "text_tool/frame/document_window.h"

#include <QMetaObject>

namespace vh::workbench {

DocumentWindow::DocumentWindow(QWidget *parent) : QWidget(parent) {}

bool DocumentWindow::runCommand(const QString &name) {
  const QByteArray member = (name + QStringLiteral("_Clack")).toLatin1();
  if (metaObject()->indexOfMethod(QByteArray(member + "()").constData()) < 0) return false;
  return QMetaObject::invokeMethod(this, member.constData(), Qt::DirectConnection);
}

}  // namespace vh::workbench

#include "moc_document_window.cpp"
