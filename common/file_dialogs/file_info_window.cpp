#include "common/file_dialogs/file_info_window.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"

namespace vh {

QString fileFactsText(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("This file does not exist:\r\n\r\n") + path;
  const auto when = [](const QDateTime &t) { return t.isValid() ? formatDateTime(t, QStringLiteral("dd.mm.yyyy  hh:mm:ss")) : QString(); };
  QString rights;
  rights += info.isReadable() ? QLatin1Char('r') : QLatin1Char('-');
  rights += info.isWritable() ? QLatin1Char('w') : QLatin1Char('-');
  rights += info.isExecutable() ? QLatin1Char('x') : QLatin1Char('-');
  return joinLines({QStringLiteral("File: ") + path,
                    QStringLiteral("Type: ") + QMimeDatabase().mimeTypeForFile(info).comment(),
                    QStringLiteral("Size: ") + formatNumber(double(info.size()), QStringLiteral("###,###,##0")) +
                        QStringLiteral(" bytes"),
                    QStringLiteral("Owner: ") + info.owner(), QStringLiteral("Your rights: ") + rights,
                    QStringLiteral("Created: ") + when(info.birthTime()),
                    QStringLiteral("Altered: ") + when(info.lastModified()),
                    QStringLiteral("Last read: ") + when(info.lastRead())});
}

FileInformationWindow::FileInformationWindow(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTxtInfo"));
  setWindowTitle(QStringLiteral("File information"));
  const QStringList texts = Host::current().value(QStringLiteral("FileInfoTexts")).toStringList();
  auto *grid = new QGridLayout(this);
  const char *captions[] = {"Name", "Archived", "Size", "Folder", "Time", "Date"};
  const char *names[] = {"txtName", "txtArchived", "txtSize", "txtFolder", "txtTime", "txtDate"};
  QLineEdit **fields[] = {&txtName, &txtArchived, &txtSize, &txtFolder, &txtTime, &txtDate};
  for (int i = 0; i < 6; ++i) {
    grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), i, 0);
    *fields[i] = objectNamed(new QLineEdit(this), names[i]);
    (*fields[i])->setReadOnly(true);
    grid->addWidget(*fields[i], i, 1, 1, 3);
    QString text = texts.value(i);
    // The name field shows the name alone, whatever the caller gave.
    if (i == 0) text = text.mid(text.lastIndexOf(QLatin1Char('/')) + 1);
    (*fields[i])->setText(text);
  }
  cmdExplorer = objectNamed(new QPushButton(QStringLiteral("E&xplorer"), this), "cmdExplorer");
  cmdMoreInfo = objectNamed(new QPushButton(QStringLiteral("&More info"), this), "cmdMoreInfo");
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  grid->addWidget(cmdExplorer, 6, 1);
  grid->addWidget(cmdMoreInfo, 6, 2);
  grid->addWidget(cmdOk, 6, 3);
  cmdOk->setDefault(true);
  cmdOk->installEventFilter(this);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdExplorer, &QPushButton::clicked, this, [this] { ExploreFolder(txtFolder->text()); });
  connect(cmdMoreInfo, &QPushButton::clicked, this, &FileInformationWindow::MoreInfo);
  const int width = Host::current().setting(QStringLiteral("FileInfo.Width"), 0).toInt();
  resize(width > 0 ? twipsToPixels(width) : 520, sizeHint().height());
}

void FileInformationWindow::showModal(QWidget *parent) {
  FileInformationWindow window(parent);
  runModal(window);
}

void FileInformationWindow::MoreInfo() {
  msgBox(fileFactsText(QDir(txtFolder->text()).filePath(txtName->text())), mb::OkOnly | mb::Information,
         QStringLiteral("File information"), this);
}

void FileInformationWindow::done(int r) {
  Host::current().setSetting(QStringLiteral("FileInfo.Width"), pixelsToTwips(width()));
  QDialog::done(r);
}

bool FileInformationWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdOk && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
