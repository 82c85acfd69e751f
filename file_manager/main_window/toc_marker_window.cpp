#include "file_manager/main_window/toc_marker_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"

namespace vh::shelver {

namespace {
const QString kMarker = QStringLiteral("TocMarkerText");
const QString kMarker2 = QStringLiteral("TocMarkerText2");
const QString kLastLevel = QStringLiteral("TocMarkerLastLevel");
}  // namespace

frmEnterToC::frmEnterToC(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEnterToC"));
  setWindowTitle(QStringLiteral("Table of Contents marker"));
  Host &host = Host::current();
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Level:"), this));
  lstLevel = objectNamed(new QListWidget(this), "lstLevel");
  for (int level = 1; level <= 6; ++level) lstLevel->addItem(QString::number(level));
  const int last = host.keptValue(kLastLevel, 1).toInt();
  lstLevel->setCurrentRow(last >= 1 && last <= 6 ? last - 1 : 0);
  lstLevel->installEventFilter(this);
  layout->addWidget(lstLevel, 1);
  auto *markers = new QFormLayout;
  QString marker = host.keptValue(kMarker).toString();
  if (marker.isEmpty()) marker = QString(QChar(0x00A7));
  txtMarker = objectNamed(new QLineEdit(marker, this), "txtMarker");
  txtMarker_2 = objectNamed(new QLineEdit(host.keptValue(kMarker2).toString(), this), "txtMarker_2");
  markers->addRow(QStringLiteral("Marker 1"), txtMarker);
  markers->addRow(QStringLiteral("Marker 2"), txtMarker_2);
  layout->addLayout(markers);
  auto *buttons = new QHBoxLayout;
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Enter marker"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Hide window"), this), "cmdCancel");
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);

  // The marker text takes effect as it is typed; an empty one leaves the
  // standard "§" in use.
  connect(txtMarker, &QLineEdit::textChanged, this, [](const QString &text) {
    Host::current().keepValue(kMarker, text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed()));
  });
  connect(txtMarker_2, &QLineEdit::textChanged, this,
          [](const QString &text) { Host::current().keepValue(kMarker2, text.trimmed()); });
  connect(cmdOk, &QPushButton::clicked, this, &frmEnterToC::EnterMarker);
  connect(lstLevel, &QListWidget::itemDoubleClicked, this, &frmEnterToC::EnterMarker);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  resize(sizeHint().expandedTo(QSize(320, 340)));
}

void frmEnterToC::showModal(QWidget *parent) {
  frmEnterToC w(parent);
  runModal(w);
}

void frmEnterToC::EnterMarker() {
  QListWidgetItem *item = lstLevel->currentItem();
  if (!item) return;
  Host &host = Host::current();
  host.setValue(QStringLiteral("TocMarkerLevel"), item->text().trimmed());
  host.keepValue(kLastLevel, lstLevel->currentRow() + 1);
  accept();
}

bool frmEnterToC::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstLevel && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      EnterMarker();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::shelver
