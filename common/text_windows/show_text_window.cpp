#include "common/text_windows/show_text_window.h"

#include <QFileInfo>
#include <QAction>
#include <QCloseEvent>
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
#include "common/platform/system/keys.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/core/host.h"

namespace vh {

namespace {
ShowTextProgramForm &programForm() {
  static ShowTextProgramForm form;
  return form;
}
}  // namespace

void setShowTextProgramForm(ShowTextProgramForm form) { programForm() = std::move(form); }
const ShowTextProgramForm &showTextProgramForm() { return programForm(); }

QString showTextClosingQuestion() {
  return QStringLiteral("Do you wish to close this window?\r\n\r\n(choose \"No\" to cancel \"Exit\" and then save data to "
                        "the Windows clipboard.");
}

frmShowText::frmShowText(const QString &title, const QString &body, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowText"));
  setWindowTitle(title);
  menuBar = new QMenuBar(this);
  menuBar->addAction(QStringLiteral("E&xit"), this, &QDialog::accept);
  if (showTextProgramForm().textTool) menuBar->addAction(QStringLiteral("Si&ze"), this, &frmShowText::SizeOnMain);
  rtfText = objectNamed(new QTextEdit(this), "rtfText");
  rtfText->setReadOnly(true);
  rtfText->setFont(QFont(QStringLiteral("Courier New"), 10));
  rtfText->setPlainText(QString(body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(rtfText);
  resize(640, 420);
  setMinimumWidth(twipsToPixels(3200));
  CentreFormOnScreen(this, parent);
  if (showTextProgramForm().textTool) rtfText->installEventFilter(this);
}

void frmShowText::SizeOnMain() {
  QWidget *main = Host::current().mainWindow();
  if (!main) return;
  if (isMaximized() || isMinimized()) showNormal();
  const QRect m = main->frameGeometry();
  resize(QSize(m.width() * 95 / 100, m.height() * 95 / 100).expandedTo(minimumSize()));
  move(m.center() - QPoint(width() / 2, height() / 2));
}

bool frmShowText::eventFilter(QObject *watched, QEvent *event) {
  if (watched == rtfText && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    using namespace vh::shift;
    QWidget *main = Host::current().mainWindow();
    const auto is = [&](int key, int mods) { return k.key == key && k.shift == mods; };
    if (is(vk::Escape, 0)) return reject(), true;
    if (main && (is('L', Ctrl) || is('L', Ctrl | Alt))) return DockFormLeftOfMain(main, this, 1), true;
    if (main && is('L', Ctrl | Shift)) return DockFormLeftOfMain(main, this, 0), true;
    if (main && (is('R', Ctrl) || is('R', Ctrl | Alt))) return DockFormRightOfMain(main, this, 1), true;
    if (main && is('R', Ctrl | Shift)) return DockFormRightOfMain(main, this, 0), true;
    if (is(vk::F10, Alt)) {
      if (showTextProgramForm().customPrograms) showTextProgramForm().customPrograms(this);
      return true;
    }
    if (static_cast<QKeyEvent *>(event)->text() == QLatin1String("x") && k.shift == 0) return accept(), true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmShowText::showModal(const QString &title, const QString &body, QWidget *parent) {
  showModalForm(title, body, Form{false, false, false, showTextProgramForm().placementRole}, parent);
}

void frmShowText::showModalHtml(const QString &title, const QString &html, QWidget *parent) {
  frmShowText w(title, QString(), Form{false, false, false, showTextProgramForm().placementRole}, parent);
  w.rtfText->setHtml(html);
  runModal(w);
}

void frmShowText::showModalFile(const QString &path, QWidget *parent) {
  const bool textTool = showTextProgramForm().textTool;
  // The text tool's viewer takes the path as its caption once the file is
  // shown, not for a file it could not find or read.
  frmShowText w(textTool ? QString() : QStringLiteral("File :  ") + path, QString(), parent);
  ApplyMenuFont(w.menuBar);
  if (!textTool) {
    // A help text keeps the window's designed size: the text a little in
    // from the edges, the border fixed.
    w.layout()->setContentsMargins(twipsToPixels(80), twipsToPixels(80), twipsToPixels(40), twipsToPixels(40));
    w.setFixedSize(w.size());
  }
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
  } else {
    QTextDocument read;
    const IoResult loaded = loadTextDocument(path, TextFormatFromExtension(path, 0), &read);
    if (loaded.ok) {
      w.rtfText->setDocument(read.clone(w.rtfText));
      if (textTool) w.setWindowTitle(path);
    } else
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
  // The text tool's viewer asks before a window with text goes.
  if (showTextProgramForm().textTool && !rtfText->document()->isEmpty() &&
      msgBox(showTextClosingQuestion(), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  if (!placementRole_.isEmpty()) saveWindowPlacement(this, placementRole_);
  QDialog::done(result);
}

void frmShowText::closeEvent(QCloseEvent *event) {
  // The close box goes through the same question.
  event->ignore();
  done(QDialog::Rejected);
}

void frmShowText::keyPressEvent(QKeyEvent *event) {
  if (event->text() == QLatin1String("x")) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace vh
