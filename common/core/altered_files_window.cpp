#include "common/core/altered_files_window.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"

namespace vh {

QString alteredFilesEntryText(const AlteredFileEntry &entry) {
  QString text = QString::number(entry.slot) + QStringLiteral("  ") + entry.caption;
  if (entry.altered) text += QStringLiteral("      * * *");
  return text;
}

QString alteredFilesReport(const QStringList &savedPaths, bool textToolForm) {
  const QString heading =
      QStringLiteral(" ") + QString::number(savedPaths.size()) + QStringLiteral(" altered file(s) saved to disk :");
  if (textToolForm) {
    QString text = QStringLiteral("\r\n") + heading + QStringLiteral("\r\n\r\n");
    for (const QString &path : savedPaths) text += QStringLiteral("      ") + path + QString(12, QLatin1Char(' ')) + QStringLiteral("\r\n");
    return text;
  }
  QString text = heading;
  for (const QString &path : savedPaths) text += QStringLiteral("\r\n      ") + path;
  return text;
}

frmAlteredFiles::frmAlteredFiles(Options options, QWidget *parent) : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmAlteredFiles"));
  setWindowTitle(QStringLiteral("Altered files"));
  // A fixed border: the list is short and the window a question.
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  lstFiles = objectNamed(new QListWidget(this), "lstFiles");
  txtReport = objectNamed(new QPlainTextEdit(this), "txtReport");
  txtReport->setReadOnly(true);
  txtReport->hide();
  cmdSaveAndExit = objectNamed(new QPushButton(QStringLiteral("&Save checked files and exit program"), this), "cmdSaveAndExit");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdSaveAndExit->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSaveAndExit);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lstFiles, 1);
  layout->addWidget(txtReport, 1);
  layout->addLayout(buttons);

  for (const AlteredFileEntry &e : options_.entries) {
    auto *item = new QListWidgetItem(alteredFilesEntryText(e), lstFiles);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(e.altered ? Qt::Checked : Qt::Unchecked);
    // The check mark stays with its own text, whatever slots lie between.
    item->setData(Qt::UserRole, e.slot);
    if (e.altered) ++AlteredCount;
  }
  if (lstFiles->count() > 0) lstFiles->setCurrentRow(0);
  if (AlteredCount == 0) cmdSaveAndExit->setText(QStringLiteral("No file&s altered, just exit"));
  connect(cmdSaveAndExit, &QPushButton::clicked, this, [this] { SaveCheckedAndExit(); });
  connect(cmdCancel, &QPushButton::clicked, this, &frmAlteredFiles::Cancel);

  resize(620, 320);
  ApplyUserFontToControls(this, 0);
  CentreFormOnScreen(this, parent);
}

int frmAlteredFiles::showModal(Options options, QWidget *parent) {
  Host::current().DialogResult = 0;
  frmAlteredFiles w(std::move(options), parent);
  runModal(w);
  // The saves share the result field with their file dialogs: only the
  // finished command lets the program end, never Esc or the close box
  // after a name was chosen and its write failed.
  Host::current().DialogResult = w.Finished ? 1 : 0;
  return Host::current().DialogResult;
}

QList<int> frmAlteredFiles::checkedSlots() const {
  QList<int> slots;
  for (int i = 0; i < lstFiles->count(); ++i)
    if (lstFiles->item(i)->checkState() == Qt::Checked) slots << lstFiles->item(i)->data(Qt::UserRole).toInt();
  return slots;
}

bool frmAlteredFiles::SaveCheckedAndExit() {
  const QList<int> checked = checkedSlots();
  for (qsizetype i = 0; i < options_.entries.size(); ++i) {
    AlteredFileEntry &e = options_.entries[i];
    if (!e.altered || !checked.contains(e.slot)) continue;
    // The first text that is not saved keeps the window open: the user
    // decides again, and the texts saved before it stay saved.
    if (!options_.save || !options_.save(e.slot)) return false;
    // Saved now: a second try after a later failure does not write it again,
    // and its entry shows the name it was saved under, unaltered.
    if (options_.captionOf) e.caption = options_.captionOf(e.slot);
    e.altered = false;
    saved_ << e.caption;
    if (QListWidgetItem *item = i < lstFiles->count() ? lstFiles->item(int(i)) : nullptr)
      item->setText(alteredFilesEntryText(e));
  }
  if (!saved_.isEmpty()) {
    lstFiles->hide();
    txtReport->setPlainText(alteredFilesReport(saved_, options_.textToolReport));
    txtReport->show();
    cmdSaveAndExit->setEnabled(false);
    cmdCancel->setEnabled(false);
    if (isVisible()) {
      QEventLoop wait;
      QTimer::singleShot(2000, &wait, &QEventLoop::quit);
      wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
  }
  Finished = true;
  Host::current().DialogResult = 1;
  done(QDialog::Accepted);
  return true;
}

void frmAlteredFiles::Cancel() {
  Host::current().DialogResult = 0;
  done(QDialog::Rejected);
}

}  // namespace vh
