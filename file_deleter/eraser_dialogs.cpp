#include "file_deleter/eraser_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "file_deleter/deletion_list.h"

namespace vh::eraser {

QString noFileNamesText() {
  return QStringLiteral("\r\nN.B.: Windows clipboard does not contain file names.\r\n");
}

frmViewAndPaste::frmViewAndPaste(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmViewAndPaste"));
  setWindowTitle(QStringLiteral("Current contents of Windows clipboard"));
  Label1 = new QLabel(QStringLiteral("Below is the contents of the Windows clipboard which you can edit or just accept."), this);
  Label2 = new QLabel(QStringLiteral("This text must consist of one or more lines specifying the full path and name of "
                                     "the file(s) to delete."),
                      this);
  Label2->setWordWrap(true);
  Text1 = objectNamed(new QPlainTextEdit(this), "Text1");
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  cmdRetrieve = objectNamed(new QPushButton(QStringLiteral("&Retrieve"), this), "cmdRetrieve");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdExit");
  cmdRetrieve->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdRetrieve);
  buttons->addWidget(cmdExit);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Label2);
  layout->addWidget(Text1, 1);
  layout->addLayout(buttons);
  connect(cmdRetrieve, &QPushButton::clicked, this, &frmViewAndPaste::Retrieve);
  // Names the user types or edits in can be retrieved like those offered.
  connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
    const QString text = Text1->toPlainText();
    cmdRetrieve->setEnabled(!text.trimmed().isEmpty() && text.trimmed() != noFileNamesText().trimmed());
  });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  setMinimumSize(twipsToPixels(8400), twipsToPixels(4800));
  restoreWindowPlacement(this, QStringLiteral("ClipWindow"), parent ? parent->window() : nullptr);
  FillFromClipboard();
}

std::optional<QString> frmViewAndPaste::retrieve(QWidget *parent) {
  frmViewAndPaste w(parent);
  runModal(w);
  if (!w.retrieved) return std::nullopt;
  return w.Text1->toPlainText();
}

void frmViewAndPaste::FillFromClipboard() {
  QCoreApplication::processEvents();
  Text1->clear();
  const QMimeData *data = QGuiApplication::clipboard()->mimeData();
  // Files copied in a file manager come as a list of addresses; their
  // paths are the names.
  QStringList files;
  if (data && data->hasUrls())
    for (const QUrl &url : data->urls())
      if (url.isLocalFile()) files << url.toLocalFile();
  if (!data || (files.isEmpty() && !data->hasText() && !data->hasFormat(QStringLiteral("text/rtf")))) {
    ShowNoFileNames();
    return;
  }
  const KeptLines kept = keepExistingFileLines(files.isEmpty() ? data->text() : files.join(QStringLiteral("\r\n")));
  if (!kept.any) {
    ShowNoFileNames();
    return;
  }
  Text1->setPlainText(kept.text);
  cmdRetrieve->setEnabled(true);
  cmdRetrieve->setFocus();
}

void frmViewAndPaste::ShowNoFileNames() {
  QCoreApplication::processEvents();
  Text1->setPlainText(noFileNamesText());
  cmdRetrieve->setEnabled(false);
  cmdExit->setFocus();
}

void frmViewAndPaste::Retrieve() {
  if (!cmdRetrieve->isEnabled()) return;
  retrieved = true;
  Host::current().DialogResult = 1;
  QCoreApplication::processEvents();
  accept();
}

void frmViewAndPaste::changeEvent(QEvent *event) {
  // Coming back to the window shows the clipboard as it is now.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FillFromClipboard();
  QDialog::changeEvent(event);
}

void frmViewAndPaste::done(int r) {
  saveWindowPlacement(this, QStringLiteral("ClipWindow"));
  QDialog::done(r);
}

frmFindStringInList::frmFindStringInList(const QString &findText, std::function<void(const QString &)> search,
                                         std::function<void()> gotoTop, QWidget *parent)
    : QDialog(parent), search_(std::move(search)) {
  setObjectName(QStringLiteral("frmFindStringInList"));
  setWindowTitle(QStringLiteral("Find item in list"));
  txtStrToFind = objectNamed(new QLineEdit(findText, this), "txtStrToFind");
  cmdSearch = objectNamed(new QPushButton(QStringLiteral("&Search"), this), "cmdSearch");
  cmdGotoTop = objectNamed(new QPushButton(QStringLiteral("&Goto top"), this), "cmdGotoTop");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdSearch->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdSearch);
  buttons->addWidget(cmdGotoTop);
  buttons->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtStrToFind);
  layout->addLayout(buttons);
  connect(cmdSearch, &QPushButton::clicked, this, [this] { search_(txtStrToFind->text()); });
  connect(cmdGotoTop, &QPushButton::clicked, this, [gotoTop = std::move(gotoTop)] { gotoTop(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  resize(twipsToPixels(6000), sizeHint().height());
  CentreFormOnScreen(this, parent);
}

QString frmFindStringInList::showModal(const QString &findText, std::function<void(const QString &)> search,
                                       std::function<void()> gotoTop, QWidget *parent) {
  frmFindStringInList w(findText, std::move(search), std::move(gotoTop), parent);
  runModal(w);
  return w.txtStrToFind->text();
}

}  // namespace vh::eraser
