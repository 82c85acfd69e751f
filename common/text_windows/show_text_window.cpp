#include "common/text_windows/show_text_window.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QTextDocument>
#include <QMenuBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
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

void frmShowText::showModalFile(const QString &path, QWidget *parent) {
  frmShowText w(QStringLiteral("File :  ") + path, QString(), parent);
  ApplyMenuFont(w.menuBar);
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
  } else {
    QTextDocument read;
    const IoResult loaded = loadTextDocument(path, TextFormatFromExtension(path, 0), &read);
    if (loaded.ok)
      w.rtfText->setDocument(read.clone(w.rtfText));
    else
      msgBox(QStringLiteral("Cannot read this file :\r\n\r\n") + path + QStringLiteral("\r\n\r\n") + loaded.error,
             mb::OkOnly | mb::Exclamation);
  }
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
