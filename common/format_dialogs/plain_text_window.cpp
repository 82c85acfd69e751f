#include "common/format_dialogs/plain_text_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextBlock>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/text_windows/search_halt_bar.h"

namespace vh {

frm_RTF_ASC::frm_RTF_ASC(const QString &path, QWidget *parent) : QDialog(parent), FilePath(path) {
  setObjectName(QStringLiteral("frm_RTF_ASC"));
  setWindowTitle(QStringLiteral("File: ") + path);
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  ThisTextCtrl = objectNamed(new QPlainTextEdit(this), "ThisTextCtrl");
  layout->addWidget(ThisTextCtrl, 1);
  staStatusBar1 = objectNamed(new QStatusBar(this), "staStatusBar1");
  layout->addWidget(staStatusBar1);
  if (QWidget *main = Host::current().mainWindow()) resize(main->size());
  QFile file(path);
  if (path.isEmpty() || !file.exists()) {
    ShowCannotLocate(path);
  } else if (file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    const DecodedText decoded = decodePlainText(bytes);
    TextEncoding again = decoded.encoding;
    readable_ = !decoded.text.contains(QChar(0)) && encodePlainText(decoded.text, again) == bytes &&
                again == decoded.encoding;
    encoding_ = int(decoded.encoding);
    // The box knows one line end; the file's own is put back on saving.
    const qsizetype cr = decoded.text.indexOf(QLatin1Char('\r'));
    const qsizetype lf = decoded.text.indexOf(QLatin1Char('\n'));
    lineEnd_ = cr >= 0 && (lf < 0 || cr < lf) ? (lf == cr + 1 ? QStringLiteral("\r\n") : QStringLiteral("\r"))
                                              : QStringLiteral("\n");
    QString shown = decoded.text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    ThisTextCtrl->setPlainText(shown);
    // Mixed line ends, or characters the box would change, could not be
    // written back as they came.
    if (withLineEnds(ThisTextCtrl->toPlainText()) != decoded.text) readable_ = false;
    if (!readable_)
      staStatusBar1->showMessage(QStringLiteral("This file could not be read exactly: it is not saved over."));
  }
  ThisTextCtrl->document()->setModified(false);
  auto *save = new QAction(this);
  save->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::Key_F12)});
  connect(save, &QAction::triggered, this, [this] { SaveText(); });
  addAction(save);
}

frm_RTF_ASC::~frm_RTF_ASC() = default;

void frm_RTF_ASC::selectFind(qint64 start, qint64 length) {
  if (start < 0) return;
  QTextCursor cursor(ThisTextCtrl->document());
  cursor.setPosition(int(std::min<qint64>(start, ThisTextCtrl->document()->characterCount() - 1)));
  cursor.setPosition(int(std::min<qint64>(start + length, ThisTextCtrl->document()->characterCount() - 1)),
                     QTextCursor::KeepAnchor);
  ThisTextCtrl->setTextCursor(cursor);
  ThisTextCtrl->ensureCursorVisible();
}

void frm_RTF_ASC::ShowSearchBar(const QString &findString) {
  if (searchBar) return;
  searchBar = new SearchHaltBar(findString, this);
  static_cast<QVBoxLayout *>(layout())->insertWidget(0, searchBar);
}

bool frm_RTF_ASC::searchCancelled() const { return searchBar && searchBar->cancelled(); }

QString frm_RTF_ASC::withLineEnds(QString text) const {
  if (lineEnd_ != QLatin1String("\n")) text.replace(QLatin1Char('\n'), lineEnd_);
  return text;
}

bool frm_RTF_ASC::altered() const { return ThisTextCtrl->document()->isModified(); }

bool frm_RTF_ASC::SaveText() {
  if (!readable_) {
    msgBox(QStringLiteral("This file could not be read exactly; saving it would change what was not shown:\r\n\r\n") +
               FilePath,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  staStatusBar1->showMessage(QStringLiteral("Saving :  ") + FilePath);
  TextEncoding encoding = TextEncoding(encoding_);
  QString error;
  if (!writeWholeFile(FilePath, encodePlainText(withLineEnds(ThisTextCtrl->toPlainText()), encoding), &error)) {
    staStatusBar1->clearMessage();
    // The text stays altered, so that closing asks again.
    msgBox(QStringLiteral("The file could not be saved:\r\n\r\n") + FilePath + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Critical, QString(), this);
    return false;
  }
  staStatusBar1->clearMessage();
  ThisTextCtrl->document()->setModified(false);
  return true;
}

void frm_RTF_ASC::closeEvent(QCloseEvent *event) {
  if (altered()) {
    const int answer = msgBox(FilePath + QStringLiteral("\r\n\r\nThis text has been altered. Save it to disk?\r\n"),
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel || (answer == mb::Yes && !SaveText())) {
      event->ignore();
      return;
    }
  }
  QDialog::closeEvent(event);
}

}  // namespace vh
