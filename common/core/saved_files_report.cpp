#include "common/core/saved_files_report.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/item_grid_lines.h"

namespace vh {

namespace {

QTreeWidget *reportList(QWidget *parent, const char *name, const QString &heading, const QStringList &names,
                        const QStringList &folders, const QStringList *reasons = nullptr) {
  auto *list = objectNamed(new QTreeWidget(parent), name);
  QStringList headings{heading, QStringLiteral("Location")};
  if (reasons) headings << QStringLiteral("Reason");
  list->setHeaderLabels(headings);
  list->setRootIsDecorated(false);
  list->setAllColumnsShowFocus(true);  // whole-row selection
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  showItemGridLines(list, item_lines::Below);
  for (qsizetype i = 0; i < names.size(); ++i) {
    QStringList cells{names[i], QDir::toNativeSeparators(folders.value(i))};
    if (reasons) cells << reasons->value(i).simplified();
    auto *item = new QTreeWidgetItem(list, cells);
    item->setData(0, Qt::UserRole, QStringLiteral("K_%1").arg(i + 1));
  }
  list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  if (reasons) list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  list->header()->setStretchLastSection(true);
  return list;
}

QString reportLines(const QStringList &names, const QStringList &folders) {
  QString out;
  for (qsizetype i = 0; i < names.size(); ++i)
    out += QDir::toNativeSeparators(folders.value(i) + QLatin1Char('/') + names[i]) + QStringLiteral("\r\n");
  return out;
}

}  // namespace

QString savedFilesClipText(const SavedFilesReport &r) {
  QString text = QStringLiteral("\r\nAltered files (saved to disk):\r\n\r\n") + reportLines(r.savedNames, r.savedFolders) +
                 QStringLiteral("\r\nUnaltered files (not saved to disk):\r\n\r\n") +
                 reportLines(r.unalteredNames, r.unalteredFolders);
  if (!r.failedNames.isEmpty()) {
    text += QStringLiteral("\r\nAltered files that could not be saved:\r\n\r\n");
    for (qsizetype i = 0; i < r.failedNames.size(); ++i) {
      const QString reason = r.failedReasons.value(i).simplified();
      text += QDir::toNativeSeparators(r.failedFolders.value(i) + QLatin1Char('/') + r.failedNames[i]) +
              (reason.isEmpty() ? QString() : QStringLiteral("   (") + reason + QLatin1Char(')')) + QStringLiteral("\r\n");
    }
  }
  return text;
}

frmSavedAlteredFiles::frmSavedAlteredFiles(const SavedFilesReport &report, QWidget *parent)
    : QDialog(parent), report_(report) {
  setObjectName(QStringLiteral("frmSavedAlteredFiles"));
  setWindowTitle(QStringLiteral("Saved files"));
  menu = objectNamed(new QMenuBar(this), "menu");
  mnuExit = menu->addAction(QStringLiteral("&Close"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  mnuClip = menu->addAction(QStringLiteral("Clip &names"));
  mnuClip->setObjectName(QStringLiteral("mnuClip"));
  mnuExplorer = menu->addAction(QStringLiteral("E&xplorer"));
  mnuExplorer->setObjectName(QStringLiteral("mnuExplorer"));
  ListView1 = reportList(this, "ListView1", QStringLiteral("File (saved)"), report.savedNames, report.savedFolders);
  ListView2 = reportList(this, "ListView2", QStringLiteral("File (unaltered)"), report.unalteredNames,
                         report.unalteredFolders);
  lstNotSaved = reportList(this, "lstNotSaved", QStringLiteral("File (not saved)"), report.failedNames,
                           report.failedFolders, &report.failedReasons);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menu);
  layout->addWidget(ListView1, 1);
  layout->addWidget(lstNotSaved, 1);
  layout->addWidget(ListView2, 1);
  lstNotSaved->setVisible(!report.failedNames.isEmpty());
  connect(mnuExit, &QAction::triggered, this, &QDialog::close);
  connect(mnuClip, &QAction::triggered, this, &frmSavedAlteredFiles::mnuClip_Click);
  connect(mnuExplorer, &QAction::triggered, this, &frmSavedAlteredFiles::mnuExplorer_Click);
  for (QTreeWidget *list : {ListView1, ListView2, lstNotSaved}) list->installEventFilter(this);
  ApplyUserFontToControls(this, 0);
  resize(twipsToPixels(9000), twipsToPixels(5400));
}

void frmSavedAlteredFiles::showModal(const SavedFilesReport &report, QWidget *parent) {
  frmSavedAlteredFiles window(report, parent ? parent : Host::current().mainWindow());
  if (Host::current().mainWindow()) CentreFormOnMain(&window, 0);
  runModal(window);
}

void frmSavedAlteredFiles::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The first row of the first list that has one; the failed saves come
  // before the unaltered texts.
  QTreeWidget *first = ListView1->topLevelItemCount() > 0  ? ListView1
                       : lstNotSaved->topLevelItemCount() > 0 ? lstNotSaved
                                                             : ListView2;
  if (first->topLevelItemCount() > 0) {
    first->setCurrentItem(first->topLevelItem(0));
    first->setFocus();
  }
}

void frmSavedAlteredFiles::mnuClip_Click() {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(savedFilesClipText(report_));
  TellPasteFromClipboard();
}

void frmSavedAlteredFiles::mnuExplorer_Click() {
  const QTreeWidgetItem *item = ListView1->currentItem();
  if (!item && ListView1->topLevelItemCount() > 0) item = ListView1->topLevelItem(0);
  if (!item) return;
  openWithDesktop(QUrl::fromLocalFile(QDir::fromNativeSeparators(item->text(1))));
}

bool frmSavedAlteredFiles::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == ListView1 || watched == ListView2 || watched == lstNotSaved) && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
