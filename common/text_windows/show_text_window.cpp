#include "common/text_windows/show_text_window.h"

#include <QFileInfo>
#include <QAction>
#include <QKeyEvent>
#include <QTextCursor>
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

frmShowText::frmShowText(const QString &title, const QString &body, const Form &form, QWidget *parent)
    : frmShowText(title, body, parent) {
  placementRole_ = form.placementRole;
  QAction *exit = menuBar->actions().value(0);
  if (form.find) {
    QAction *find = new QAction(QStringLiteral("&Find"), menuBar);
    connect(find, &QAction::triggered, this, &frmShowText::FindNext);
    menuBar->insertAction(exit, find);
  }
  if (form.writeBackMenu) {
    QAction *writeBack = new QAction(QStringLiteral("&Write text back"), menuBar);
    writeBack->setEnabled(form.writeBackEnabled);
    connect(writeBack, &QAction::triggered, this, [this] {
      msgBox(QStringLiteral("Has no effect when just viewing text."), mb::OkOnly | mb::Information, QString(), this);
    });
    menuBar->insertAction(exit, writeBack);
  }
  if (!placementRole_.isEmpty()) restoreWindowPlacement(this, placementRole_, parent);
}

void frmShowText::showModalForm(const QString &title, const QString &body, const Form &form, QWidget *parent) {
  frmShowText w(title, body, form, parent);
  runModal(w);
}

void frmShowText::FindNext() {
  QTextCursor cursor = rtfText->textCursor();
  cursor.clearSelection();
  rtfText->setTextCursor(cursor);
  searchStart_ = std::max(searchStart_, 1);
  findText_ = inputBox(QStringLiteral("Enter string to find."), QString(), findText_, this).value_or(QString());
  if (findText_.isEmpty()) return;
  const QString text = rtfText->document()->toPlainText();
  const qsizetype at = text.indexOf(findText_, searchStart_ - 1, Qt::CaseInsensitive);
  if (at < 0) {
    msgBox(QStringLiteral("No (further) find for \r\n\r\n\"") + findText_ + QStringLiteral("\"\r\n"),
           mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  cursor.setPosition(int(at));
  cursor.setPosition(int(at + findText_.size()), QTextCursor::KeepAnchor);
  rtfText->setTextCursor(cursor);
  searchStart_ = int(at + 1 + findText_.size());
}

void frmShowText::done(int result) {
  if (!placementRole_.isEmpty()) saveWindowPlacement(this, placementRole_);
  QDialog::done(result);
}

void frmShowText::keyPressEvent(QKeyEvent *event) {
  if (event->text() == QLatin1String("x")) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace vh
