#include "file_manager/main_window/toc_marker_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "common/text_windows/document_structure_window.h"

namespace vh::shelver {

namespace {
const QString kMarker = QStringLiteral("TocMarkerText");
const QString kMarker2 = QStringLiteral("TocMarkerText2");
const QString kLastLevel = QStringLiteral("TocMarkerLastLevel");
const QString kUseMarker2 = QStringLiteral("TocUseMarker2");
}  // namespace

void bindDocumentStructureSettings() {
  Host &host = Host::current();
  namespace r = doc_struct_role;
  const std::pair<const char *, int> lines[] = {
      {r::IconSet, 54},   {r::MarkerChoice, 224}, {r::Top, 420},         {r::Left, 421},
      {r::Width, 422},    {r::Height, 423},       {r::SingleClick, 424}, {r::FontName, 567},
      {r::FontSize, 568}, {r::FontStyle, 569},    {r::ExpansionLevel, 834}};
  for (const auto &[role, line] : lines)
    if (!host.hasSetting(QLatin1String(role))) host.bindSetting(QLatin1String(role), line);
}

frmEnterToC::frmEnterToC(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEnterToC"));
  setWindowTitle(QStringLiteral("Table of Contents marker"));
  Host &host = Host::current();
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Level:"), this));
  lstLevel = objectNamed(new QListWidget(this), "lstLevel");
  // Two blanks before each level, as the list always showed them.
  for (int level = 1; level <= 6; ++level) lstLevel->addItem(QStringLiteral("  ") + QString::number(level));
  const int last = host.keptValue(kLastLevel, 1).toInt();
  lstLevel->setCurrentRow(last >= 1 && last <= 6 ? last - 1 : 0);
  lstLevel->installEventFilter(this);
  layout->addWidget(lstLevel, 1);
  auto *markers = new QFormLayout;
  txtMarker = objectNamed(new QLineEdit(structureMarker1(), this), "txtMarker");
  txtMarker_2 = objectNamed(new QLineEdit(structureMarker2(), this), "txtMarker_2");
  markers->addRow(QStringLiteral("Marker 1"), txtMarker);
  markers->addRow(QStringLiteral("Marker 2"), txtMarker_2);
  layout->addLayout(markers);
  // Which markers the structure tree reads.
  bindDocumentStructureSettings();
  auto *choice = new QHBoxLayout;
  optMarker1 = objectNamed(new QRadioButton(QStringLiteral("Marker 1"), this), "optMarker1");
  optMarker2 = objectNamed(new QRadioButton(QStringLiteral("Marker 2"), this), "optMarker2");
  optBoth = objectNamed(new QRadioButton(QStringLiteral("Both"), this), "optBoth");
  const int chosen = host.setting(QLatin1String(doc_struct_role::MarkerChoice), 1).toInt();
  (chosen == 2 ? optMarker2 : chosen == 3 ? optBoth : optMarker1)->setChecked(true);
  int code = 1;
  for (QRadioButton *o : {optMarker1, optMarker2, optBoth}) {
    choice->addWidget(o);
    connect(o, &QRadioButton::toggled, this, [code](bool on) {
      if (on) Host::current().setSetting(QLatin1String(doc_struct_role::MarkerChoice), code);
    });
    ++code;
  }
  layout->addLayout(choice);
  chkUserMarker_2 = objectNamed(new QCheckBox(QStringLiteral("Use marker 2"), this), "chkUserMarker_2");
  chkUserMarker_2->setChecked(host.keptValue(kUseMarker2, 0).toInt() == 1);
  connect(chkUserMarker_2, &QCheckBox::toggled, this,
          [](bool on) { Host::current().keepValue(kUseMarker2, on ? 1 : 0); });
  layout->addWidget(chkUserMarker_2);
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
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Minus) {
      EnterMarker();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::shelver
