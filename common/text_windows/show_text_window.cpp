#include "common/text_windows/show_text_window.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"

namespace vh {

frmShowText::frmShowText(const QString &title, const QString &body, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowText"));
  setWindowTitle(title);
  menuBar = new QMenuBar(this);
  menuBar->addAction(QStringLiteral("E&xit"), this, &QDialog::accept);
  rtfText = objectNamed(new QTextEdit(this), "rtfText");
  rtfText->setReadOnly(true);
  rtfText->setFont(QFont(QStringLiteral("Courier New"), 10));
  rtfText->setPlainText(QString(body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(rtfText);
  resize(640, 420);
  CentreFormOnScreen(this, parent);
}

void frmShowText::showModal(const QString &title, const QString &body, QWidget *parent) {
  frmShowText w(title, body, parent);
  runModal(w);
}

void frmShowText::showModalHtml(const QString &title, const QString &html, QWidget *parent) {
  frmShowText w(title, QString(), parent);
  w.rtfText->setHtml(html);
  runModal(w);
}

void frmShowText::keyPressEvent(QKeyEvent *event) {
  if (event->text() == QLatin1String("x")) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace vh
