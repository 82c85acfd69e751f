#include "corpus/frame/recent_corpora_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
}  // namespace

RecentCorporaWindow::RecentCorporaWindow(RecentCorpora &recent, QWidget *parent) : QDialog(parent), recent_(recent) {
  setObjectName(QStringLiteral("frmRecentFiles"));
  setWindowTitle(QStringLiteral("List of recently opened corpora (.VHX files)"));
  setModal(true);
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Location"), QStringLiteral("Date")});
  ListView1->setRootIsDecorated(false);
  ListView1->installEventFilter(this);
  Label2 = new QLabel(this);
  cmdLoad = new QPushButton(QStringLiteral("&Open corpus from this list"), this);
  cmdLoadExtern = new QPushButton(QStringLiteral("&Close + Open corpus"), this);
  cmdCancel = new QPushButton(QStringLiteral("E&xit"), this);
  connect(cmdLoad, &QPushButton::clicked, this, &RecentCorporaWindow::OpenSelected);
  connect(cmdLoadExtern, &QPushButton::clicked, this, &RecentCorporaWindow::CloseAndOpenCorpus);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { OpenSelected(); });
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(ListView1);
  auto *row = new QHBoxLayout;
  row->addWidget(Label2);
  row->addStretch();
  row->addWidget(cmdLoad);
  row->addWidget(cmdLoadExtern);
  row->addWidget(cmdCancel);
  layout->addLayout(row);
  resize(560, 333);  // 8400 x 5000 twips
  SharedWindowKeys::install(this);
  FillList();
}

void RecentCorporaWindow::FillList() {
  ListView1->clear();
  for (const QString &entry : recent_.entries()) {
    if (entry.trimmed().isEmpty()) continue;
    const QString path = RecentCorpora::pathOfEntry(entry);
    const QFileInfo info(path);
    auto *item = new QTreeWidgetItem(ListView1);
    item->setText(0, info.fileName());
    item->setText(1, info.absolutePath());
    item->setData(0, Qt::UserRole, path);
    const bool found = !path.isEmpty() && info.isFile();
    if (found) item->setText(2, entry.mid(entry.indexOf(QLatin1Char('|')) + 1).trimmed());
    item->setData(0, Qt::UserRole + 1, found);
  }
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  Label2->setText(QStringLiteral("Files:  ") + QString::number(ListView1->topLevelItemCount()));
}

void RecentCorporaWindow::OpenSelected() {
  for (QTreeWidgetItem *item : ListView1->selectedItems()) {
    if (!item->data(0, Qt::UserRole + 1).toBool()) continue;
    recentChoice_ = item->data(0, Qt::UserRole).toString();
    dialogResult_ = 1;
    accept();
    return;
  }
}

void RecentCorporaWindow::CloseAndOpenCorpus() {
  dialogResult_ = 99;
  accept();
}

bool RecentCorporaWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      OpenSelected();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void RecentCorporaWindow::run() {
  dialogResult_ = 0;
  runModal(*this);
}

}  // namespace vh::corpus
