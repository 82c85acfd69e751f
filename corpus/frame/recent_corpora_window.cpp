#include "corpus/frame/recent_corpora_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/sibling_programs.h"
#include "corpus/frame/view_helpers.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
const QString kRecentCrLf = QStringLiteral("\r\n");
constexpr int kAutoReleaseLine = 439;
constexpr PlaceLines kRecentPlace{436, 435, 438, 437};  // left, top, width, height
constexpr int kPathRole = Qt::UserRole, kFoundRole = Qt::UserRole + 1;
}  // namespace

QStringList releasedRecentEntries(const QStringList &entries) {
  if (entries.size() < kRecentMax || entries.value(kRecentMax - 1).trimmed().isEmpty()) return entries;
  return entries.mid(0, kRecentRetained);
}

QString recentFileInfoText(const QString &path, const QDateTime &now, const QString &currentFolder) {
  const QFileInfo info(path);
  return QStringLiteral("File  ") + info.fileName() + kRecentCrLf + kRecentCrLf + QStringLiteral("Dir.:  ") +
         QDir::toNativeSeparators(info.absolutePath()) + kRecentCrLf + kRecentCrLf + QStringLiteral("Size  ") +
         countText(info.size()) + kRecentCrLf + kRecentCrLf + QStringLiteral("Archived  ") +
         info.lastModified().toString(QStringLiteral("yyyy.MM.dd   hh:mm:ss")) + kRecentCrLf + kRecentCrLf +
         QStringLiteral("Time  ") + now.toString(QStringLiteral("hh:mm:ss")) + kRecentCrLf + QStringLiteral("Date  ") +
         QLocale(QLocale::English).toString(now.date(), QStringLiteral("dddd, MMM d yyyy")) + kRecentCrLf +
         kRecentCrLf + QStringLiteral("Current Dir. :  ") + QDir::toNativeSeparators(currentFolder) +
         QLatin1Char('\t') + kRecentCrLf;
}

RecentCorporaWindow::RecentCorporaWindow(RecentCorpora &recent, QWidget *parent, CorpusSettings *settings,
                                         FileDialogState *fileDialog)
    : QDialog(parent), recent_(recent), settings_(settings), fileDialog_(fileDialog) {
  setObjectName(QStringLiteral("frmRecentFiles"));
  setWindowTitle(QStringLiteral("List of recently opened corpora (.VHX files)"));
  setModal(true);
  menuBar = new QMenuBar(this);
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Location"), QStringLiteral("Date")});
  ListView1->setRootIsDecorated(false);
  ListView1->header()->setSectionsClickable(true);
  ListView1->installEventFilter(this);
  Label2 = new QLabel(this);
  chkAutoRelease = new QCheckBox(QStringLiteral("Empty list when full ?  (16 of 64 items retained )"), this);
  chkAutoRelease->setChecked(settings_ && settings_->number(kAutoReleaseLine) == 1);
  cmdLoad = new QPushButton(QStringLiteral("&Open corpus from this list"), this);
  cmdLoadExtern = new QPushButton(QStringLiteral("&Close + Open corpus"), this);
  cmdAdd = new QPushButton(QStringLiteral("&Add file"), this);
  cmdExternalEdit = new QPushButton(QStringLiteral("&Make tree"), this);
  cmdInfo = new QPushButton(QStringLiteral("&Info"), this);
  cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
  cmdEmptyList = new QPushButton(QStringLiteral("&Empty"), this);
  cmdCancel = new QPushButton(QStringLiteral("E&xit"), this);
  const std::pair<QPushButton *, void (RecentCorporaWindow::*)()> commands[] = {
      {cmdLoad, &RecentCorporaWindow::OpenSelected}, {cmdLoadExtern, &RecentCorporaWindow::CloseAndOpenCorpus},
      {cmdAdd, &RecentCorporaWindow::AddFile},       {cmdExternalEdit, &RecentCorporaWindow::MakeTree},
      {cmdInfo, &RecentCorporaWindow::ShowInfo},     {cmdDelete, &RecentCorporaWindow::DeleteSelected},
      {cmdEmptyList, &RecentCorporaWindow::EmptyList}};
  for (const auto &[button, handler] : commands) {
    connect(button, &QPushButton::clicked, this, handler);
    // The menu's items run what the buttons run.
    QString caption = button->text();
    if (button == cmdLoad) caption = QStringLiteral("&Open corpus from this list");
    connect(file->addAction(caption), &QAction::triggered, this, handler);
  }
  file->addSeparator();
  connect(file->addAction(QStringLiteral("E&xit")), &QAction::triggered, this, &QDialog::reject);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { OpenSelected(); });
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &RecentCorporaWindow::ColumnClick);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(ListView1);
  auto *info = new QHBoxLayout;
  info->addWidget(Label2);
  info->addStretch();
  info->addWidget(chkAutoRelease);
  layout->addLayout(info);
  auto *row = new QHBoxLayout;
  for (QPushButton *b : {cmdLoad, cmdLoadExtern, cmdAdd, cmdExternalEdit, cmdInfo, cmdDelete, cmdEmptyList, cmdCancel})
    row->addWidget(b);
  layout->addLayout(row);
  setMinimumSize(560, 333);  // 8400 x 5000 twips
  resize(720, 420);
  if (settings_) placeFromSettings(this, *settings_, kRecentPlace);
  SharedWindowKeys::install(this);
  FillList();
}

void RecentCorporaWindow::FillList() {
  if (chkAutoRelease->isChecked()) recent_.setEntries(releasedRecentEntries(recent_.entries()));
  ListView1->clear();
  const QIcon foundIcon = style()->standardIcon(QStyle::SP_FileIcon);
  const QIcon missingIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (const QString &entry : recent_.entries()) {
    if (entry.trimmed().isEmpty()) continue;
    const QString path = RecentCorpora::pathOfEntry(entry);
    const QFileInfo info(path);
    auto *item = new QTreeWidgetItem(ListView1);
    item->setText(0, info.fileName());
    item->setText(1, info.absolutePath());
    item->setData(0, kPathRole, path);
    const bool found = !path.isEmpty() && info.isFile();
    if (found) item->setText(2, entry.mid(entry.indexOf(QLatin1Char('|')) + 1).trimmed());
    item->setIcon(0, found ? foundIcon : missingIcon);
    item->setData(0, kFoundRole, found);
  }
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  showCount();
}

void RecentCorporaWindow::showCount(bool afterDelete) {
  const QString n = QString::number(ListView1->topLevelItemCount());
  Label2->setText(afterDelete ? QStringLiteral(" ") + n : QStringLiteral("Files:  ") + n);
}

QTreeWidgetItem *RecentCorporaWindow::selectedItem() const {
  const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
  return selected.isEmpty() ? ListView1->currentItem() : selected.first();
}

void RecentCorporaWindow::OpenSelected() {
  // A corpus whose file is gone is chosen all the same: the dataset reader
  // then tells the user what is missing.
  const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
  if (selected.isEmpty()) return;
  recentChoice_ = selected.first()->data(0, kPathRole).toString();
  dialogResult_ = 1;
  keepAutoRelease_ = true;
  accept();
}

void RecentCorporaWindow::CloseAndOpenCorpus() {
  dialogResult_ = 99;
  keepAutoRelease_ = false;
  accept();
}

void RecentCorporaWindow::AddFile() {
  QString chosen;
  if (fileDialog_ && settings_) {
    fileDialog_->FileDialogMode = 0;
    fileDialog_->FileDialogSaving = 0;
    runFileDialogRequest(*fileDialog_, *settings_, this);
    if (fileDialog_->DialogResult == 1 && !fileDialog_->ChosenFiles.isEmpty()) chosen = fileDialog_->ChosenFiles.first();
  } else {
    FileDialogAsk ask;
    ask.title = fileDialogTitle(0, false);
    ask.filter = fileDialogFilter(0);
    chosen = askStandardFileDialog(ask).value(0);
  }
  dialogResult_ = 0;
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  const QString path = QFileInfo(chosen).absoluteFilePath();
  // A whole path compares: a name that is only part of a listed one is new.
  for (const QString &e : recent_.entries()) {
    if (RecentCorpora::pathOfEntry(e).compare(path, Qt::CaseInsensitive) == 0) {
      msgBox(QStringLiteral("File already in list.") + kRecentCrLf + kRecentCrLf + QLatin1Char('"') +
                 QFileInfo(path).fileName() + QLatin1Char('"'),
             mb::Information, QString(), this);
      return;
    }
  }
  const QFileInfo info(path);
  auto *item = new QTreeWidgetItem(ListView1);
  item->setText(0, info.fileName());
  item->setText(1, info.absolutePath());
  item->setText(2, info.lastModified().toString(QStringLiteral("yyyy.MM.dd   hh:mm")));
  item->setData(0, kPathRole, path);
  item->setData(0, kFoundRole, true);
  item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
  recent_.add(path);
  showCount();
}

void RecentCorporaWindow::MakeTree() {
  QTreeWidgetItem *item = selectedItem();
  if (!item) return;
  runSiblingProgram(QStringLiteral("VH_Grower"), item->data(0, kPathRole).toString());
}

void RecentCorporaWindow::ShowInfo() {
  QTreeWidgetItem *item = selectedItem();
  // A corpus whose file is gone has no facts to tell: no size of 0 and no
  // empty date for a file that is not there.
  if (!item || item->text(2).contains(QLatin1String("not found")) || !item->data(0, kFoundRole).toBool()) return;
  msgBox(recentFileInfoText(item->data(0, kPathRole).toString(), QDateTime::currentDateTime(), QDir::currentPath()),
         mb::Information, QString(), this);
}

void RecentCorporaWindow::DeleteSelected() {
  QTreeWidgetItem *item = selectedItem();
  if (!item) return;
  const QString path = item->data(0, kPathRole).toString();
  delete item;
  // Only the entry of this very path goes; a longer name holding it stays.
  QStringList entries = recent_.entries();
  for (QString &e : entries)
    if (RecentCorpora::pathOfEntry(e) == path) e.clear();
  entries.removeAll(QString());
  recent_.setEntries(entries);
  showCount(true);
}

void RecentCorporaWindow::EmptyList() {
  if (msgBox(QStringLiteral("Clear all entries in recent files list?"), mb::YesNo | mb::Question | mb::DefaultButton2,
             QString(), this) != mb::Yes)
    return;
  recent_.setEntries({});
  FillList();
  Label2->setText(QStringLiteral("Files:  0"));
}

void RecentCorporaWindow::ColumnClick(int column) {
  if (ListView1->topLevelItemCount() < 2) return;
  // Every click turns the order over, on the same column or another.
  sortDescending_ = !sortDescending_;
  sortColumn_ = column;
  ListView1->sortItems(column, sortDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void RecentCorporaWindow::done(int result) {
  if (settings_) {
    if (keepAutoRelease_) settings_->set(kAutoReleaseLine, chkAutoRelease->isChecked() ? 1 : 0);
    keepPlaceInSettings(this, *settings_, kRecentPlace);
  }
  QDialog::done(result);
}

void RecentCorporaWindow::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  fitColumns();
}

void RecentCorporaWindow::fitColumns() {
  const int width = ListView1->width();
  ListView1->setColumnWidth(0, width * 14 / 48);
  ListView1->setColumnWidth(1, width * 42 / 96);
  ListView1->setColumnWidth(2, int(width * 4.5 / 24));
}

void RecentCorporaWindow::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  fitColumns();
  ListView1->setFocus();
}

bool RecentCorporaWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return QDialog::eventFilter(watched, event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: OpenSelected(); return true;
      case Qt::Key_Space: MakeTree(); return true;
      case Qt::Key_Delete: DeleteSelected(); return true;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void RecentCorporaWindow::run() {
  dialogResult_ = 0;
  runModal(*this);
}

}  // namespace vh::corpus
