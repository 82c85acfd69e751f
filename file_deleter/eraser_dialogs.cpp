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

ViewAndPasteForm fileNamesClipboardForm() {
  ViewAndPasteForm form;
  form.intro = {QStringLiteral("Below is the contents of the Windows clipboard which you can edit or just accept."),
                QStringLiteral("This text must consist of one or more lines specifying the full path and name of "
                               "the file(s) to delete.")};
  form.noTextNotice = noFileNamesText();
  form.placeRole = QStringLiteral("ClipWindow");
  form.editableText = [](const QMimeData *data) -> QString {
    // Files copied in a file manager come as a list of addresses; their
    // paths are the names.
    QStringList files;
    if (data && data->hasUrls())
      for (const QUrl &url : data->urls())
        if (const QString file = fileOfAddress(url); !file.isEmpty()) files << file;
    if (!data || (files.isEmpty() && !data->hasText() && !data->hasFormat(QStringLiteral("text/rtf"))))
      return QString();
    const KeptLines kept =
        keepExistingFileLines(files.isEmpty() ? data->text() : files.join(QStringLiteral("\r\n")));
    return kept.any ? kept.text : QString();
  };
  return form;
}

std::optional<QString> retrieveClipboardFileNames(QWidget *parent) {
  return ClipboardViewerWindow::retrieveText(fileNamesClipboardForm(), parent);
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
