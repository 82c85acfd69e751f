#include "file_manager/backup/drive_list_window.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/vb_format.h"

namespace vh::shelver {

namespace {
const QString kDriveListBytes = QStringLiteral("###,###,###,###");

QString driveListLabel(const Drive &d) {
  if (!d.name.trimmed().isEmpty()) return d.name;
  if (!d.label.trimmed().isEmpty() && !d.label.contains(QLatin1String("no label"), Qt::CaseInsensitive) &&
      !d.label.contains(QLatin1String("not ready"), Qt::CaseInsensitive))
    return d.label;
  return QStringLiteral("- - - - -");
}
}  // namespace

QString frmListDrivesWithNames::captionOf(int mode) {
  if (mode == 1) return QStringLiteral("Choose SOURCE drive for batch copy");
  if (mode == 0) return QStringLiteral("Choose TARGET drive for batch copy");
  return QStringLiteral("Drives on this computer");
}

frmListDrivesWithNames::frmListDrivesWithNames(ShelverSettings &settings, int mode, QWidget *parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmListDrivesWithNames"));
  setWindowTitle(captionOf(mode));
  auto *v = new QVBoxLayout(this);
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Letter"), QStringLiteral("Label"), QStringLiteral("Type"),
                              QStringLiteral("Size"), QStringLiteral("Free")});
  const QList<Drive> drives = driveTable();
  for (int i = 0; i < drives.size(); ++i) {
    const Drive &d = drives.at(i);
    auto *row = new QTreeWidgetItem(ListView1);
    row->setText(0, QStringLiteral("   ") + QString(d.letter).toUpper() + QLatin1Char(':'));
    row->setText(1, driveListLabel(d));
    row->setText(2, driveTypeText(d.type));
    row->setText(3, d.ready ? formatNumber(double(d.totalBytes), kDriveListBytes) : QString());
    row->setText(4, d.ready ? formatNumber(double(d.freeBytes), kDriveListBytes) : QString());
    row->setData(0, Qt::UserRole, d.root);
    row->setData(1, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(i + 1)));
    for (int c = 3; c <= 4; ++c) row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
  }
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  const QString fontName = settings_.text(drivelistline::FontName).trimmed();
  if (!fontName.isEmpty()) {
    QFont f(fontName);
    if (settings_.number(drivelistline::FontSize) > 0) f.setPointSize(int(settings_.number(drivelistline::FontSize)));
    f.setBold(false);
    ListView1->setFont(f);
  }
  v->addWidget(ListView1, 1);
  auto *row = new QHBoxLayout;
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Select drive"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdExplore = objectNamed(new QPushButton(QStringLiteral("E&xplore"), this), "cmdExplore");
  cmdPutInClip = objectNamed(new QPushButton(QStringLiteral("Copy to clip&board"), this), "cmdPutInClip");
  for (QPushButton *b : {cmdOk, cmdCancel, cmdExplore, cmdPutInClip}) row->addWidget(b);
  v->addLayout(row);
  connect(cmdOk, &QPushButton::clicked, this, &frmListDrivesWithNames::Select);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frmListDrivesWithNames::Select);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdExplore, &QPushButton::clicked, this, [this] {
    if (QTreeWidgetItem *at = ListView1->currentItem()) ExploreFolder(at->data(0, Qt::UserRole).toString(), this);
  });
  connect(cmdPutInClip, &QPushButton::clicked, this, [this] {
    QApplication::clipboard()->setText(clipboardText());
    TellPasteFromClipboard();
  });

  // The least size keeps every column readable; the stored place is kept
  // inside the work area.
  const int width = std::max<int>(9108, int(settings_.number(drivelistline::Width)));
  const int height = std::max<int>(6492, int(settings_.number(drivelistline::Height)));
  TwipsRect stored{int(settings_.number(drivelistline::Left)), int(settings_.number(drivelistline::Top)), width, height};
  if (const std::optional<TwipsRect> area = workAreaOf(this, parent)) {
    if (stored.top <= 0 || stored.top >= area->height - 240) stored.top = 360;
    if (stored.left <= 0 || stored.left >= area->width - 240) stored.left = 360;
  }
  restoreWindowPlacement(this, stored, parent);
  // The columns share the table's width, none narrower than its heading.
  const int w = std::max(this->width() - 40, 400);
  const int shares[] = {5, 12, 8, 12, 12};
  for (int c = 0; c < 5; ++c)
    ListView1->setColumnWidth(c, std::max(w * shares[c] / 50, ListView1->header()->sectionSizeHint(c) + 12));
}

void frmListDrivesWithNames::Select() {
  if (QTreeWidgetItem *at = ListView1->currentItem()) DriveListResult = at->text(0).remove(QLatin1Char(' '));
  accept();
}

QString frmListDrivesWithNames::clipboardText() const {
  QString out;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *r = ListView1->topLevelItem(i);
    out += QStringLiteral("Letter  \t") + r->text(0).remove(QLatin1Char(' ')).toUpper() + QStringLiteral("\r\n");
    out += QStringLiteral("Label   \t") + r->text(1) + QStringLiteral("\r\n");
    out += QStringLiteral("Type    \t") + r->text(2) + QStringLiteral("\r\n");
    out += QStringLiteral("Size    \t") + r->text(3) + QStringLiteral("\r\n");
    out += QStringLiteral("Free    \t") + r->text(4) + QStringLiteral("\r\n\r\n");
  }
  return out;
}

void frmListDrivesWithNames::done(int result) {
  const TwipsRect place = placementOf(this);
  settings_.set(drivelistline::Width, place.width);
  settings_.set(drivelistline::Height, place.height);
  settings_.set(drivelistline::Top, place.top);
  settings_.set(drivelistline::Left, place.left);
  QDialog::done(result);
}

QString frmListDrivesWithNames::choose(ShelverSettings &settings, int mode, QWidget *parent) {
  frmListDrivesWithNames w(settings, mode, parent);
  runModal(w);
  return w.DriveListResult;
}

}  // namespace vh::shelver

#include "moc_drive_list_window.cpp"
