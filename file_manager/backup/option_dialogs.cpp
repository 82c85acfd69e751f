#include "file_manager/backup/option_dialogs.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/object_names.h"

namespace vh::shelver {

// --- Type of update ---

frmTypeOfUpdate::frmTypeOfUpdate(ShelverSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmTypeOfUpdate"));
  setWindowTitle(QStringLiteral("Type of update"));
  auto *v = new QVBoxLayout(this);
  v->addWidget(new QLabel(QStringLiteral("Backup with update involves files which are :"), this));
  Option3 = objectNamed(new QRadioButton(QStringLiteral("Both more recent and non-existent "), this), "Option3");
  Option2 = objectNamed(new QRadioButton(QStringLiteral("Only those newer than on target"), this), "Option2");
  Option1 = objectNamed(new QRadioButton(QStringLiteral("Only those not existing on target"), this), "Option1");
  for (QRadioButton *o : {Option3, Option2, Option1}) v->addWidget(o);
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  v->addWidget(cmdOk, 0, Qt::AlignRight);
  const qint64 type = settings_.number(backupline::UpdateType);
  (type == 1 ? Option2 : type == 2 ? Option1 : Option3)->setChecked(true);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  ApplyUserFontToControls(this, 0);
}

void frmTypeOfUpdate::done(int result) {
  settings_.set(backupline::UpdateType, Option2->isChecked() ? 1 : Option1->isChecked() ? 2 : 0);
  QDialog::done(result);
}

void frmTypeOfUpdate::ask(ShelverSettings &settings, QWidget *parent) {
  frmTypeOfUpdate w(settings, parent);
  runModal(w);
  // A driver that leaves the dialog open still stores the choice.
  if (w.isVisible()) w.done(QDialog::Rejected);
}

// --- Filter presets ---

frmBackupFilter::frmBackupFilter(ShelverSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmBackupFilter"));
  setWindowTitle(QStringLiteral("Filter for Backup"));
  auto *v = new QVBoxLayout(this);
  List1 = objectNamed(new QListWidget(this), "List1");
  for (const char *preset : {"Today", "Yesterday", "3 days ago", "5 days ago", "A week ago", "Two weeks ago", "A month ago",
                             "Two months ago", "Three months ago", "Six months ago", "Start of year", "A year ago"})
    List1->addItem(QStringLiteral("  ") + QString::fromLatin1(preset));
  v->addWidget(List1);
  auto *today = new QHBoxLayout;
  today->addWidget(new QLabel(QStringLiteral("Today:"), this));
  lblToday = objectNamed(new QLabel(QLatin1Char(' ') + QLocale(QLocale::English).toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy")), this), "lblToday");
  today->addWidget(lblToday, 1);
  v->addLayout(today);
  chkAutoUseBackupFilter = objectNamed(new QCheckBox(QStringLiteral("Auto use filter"), this), "chkAutoUseBackupFilter");
  v->addWidget(chkAutoUseBackupFilter);
  auto *row = new QHBoxLayout;
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  row->addWidget(cmdAccept);
  row->addWidget(cmdCancel);
  v->addLayout(row);
  chkAutoUseBackupFilter->setChecked(settings_.number(backupline::AutoUseFilter) == 1);
  const int choice = int(settings_.number(backupline::FilterChoice));
  List1->setCurrentRow(choice >= 0 && choice < List1->count() ? choice : 0);
  connect(chkAutoUseBackupFilter, &QCheckBox::toggled, this,
          [this](bool on) { settings_.setFlag(backupline::AutoUseFilter, on); });
  connect(cmdAccept, &QPushButton::clicked, this, &frmBackupFilter::Accept);
  connect(List1, &QListWidget::itemDoubleClicked, this, &frmBackupFilter::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    DialogResult = 0;
    reject();
  });
  List1->installEventFilter(this);
  resize(320, 380);
}

void frmBackupFilter::Accept() {
  settings_.set(backupline::FilterChoice, std::max(0, List1->currentRow()));
  DialogResult = 1;
  accept();
}

bool frmBackupFilter::eventFilter(QObject *watched, QEvent *event) {
  if (watched == List1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<FilterDate> frmBackupFilter::ask(ShelverSettings &settings, QWidget *parent) {
  frmBackupFilter w(settings, parent);
  runModal(w);
  if (w.DialogResult != 1) return std::nullopt;
  return backupFilterDate(QDate::currentDate(), int(settings.number(backupline::FilterChoice)));
}

// --- Top folder of the target ---

frmGetTargetPath::frmGetTargetPath(const QString &start, const QString &explorePath, QWidget *parent)
    : QDialog(parent), start_(start) {
  setObjectName(QStringLiteral("frmGetTargetPath"));
  setWindowTitle(QStringLiteral("Top directory"));
  auto *v = new QVBoxLayout(this);
  auto *frame = new QGroupBox(QStringLiteral(" Select top directory for backup"), this);
  auto *fv = new QVBoxLayout(frame);
  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(start);
  dirList = objectNamed(new QTreeView(frame), "dirList");
  dirList->setModel(model_);
  for (int c = 1; c < model_->columnCount(); ++c) dirList->hideColumn(c);
  dirList->header()->hide();
  dirList->setRootIndex(model_->index(start));
  fv->addWidget(dirList);
  v->addWidget(frame, 1);
  auto *row = new QHBoxLayout;
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdExplorer = objectNamed(new QPushButton(QStringLiteral("&Explorer"), this), "cmdExplorer");
  for (QPushButton *b : {cmdOk, cmdCancel, cmdExplorer}) row->addWidget(b);
  v->addLayout(row);
  connect(cmdOk, &QPushButton::clicked, this, [this] {
    // The folder the user highlighted; the view's current row alone is the
    // first folder it put the focus on, which nobody chose.
    const QModelIndexList highlighted = dirList->selectionModel()->selectedRows();
    ChosenTargetFolder = highlighted.isEmpty() ? start_ : model_->filePath(highlighted.constFirst());
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdExplorer, &QPushButton::clicked, this, [this, explorePath] { ExploreFolder(explorePath, this); });
  ApplyUserFontToControls(this, 0);
  resize(420, 460);
}

QString frmGetTargetPath::choose(const QString &start, const QString &explorePath, QWidget *parent) {
  frmGetTargetPath w(start, explorePath, parent);
  runModal(w);
  return w.ChosenTargetFolder;
}

}  // namespace vh::shelver

#include "moc_option_dialogs.cpp"
