#include "word_processor/annotations/row_height_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
constexpr int kSharedRowHeight = 811;
}

frmRowHeight::frmRowHeight(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmRowHeight"));
  setWindowTitle(QStringLiteral("Row height"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Row height (pixels)"), this));
  cboRowHeight = objectNamed(new QComboBox(this), "cboRowHeight");
  // Entry i is the height i; entry 0 stands for no height chosen.
  for (int i = 0; i <= kHighest; ++i) cboRowHeight->addItem(QString::number(i));
  const int kept = int(G().settings.number(kSharedRowHeight));
  cboRowHeight->setCurrentIndex(kept >= 1 && kept <= kHighest ? kept : 24);
  layout->addWidget(cboRowHeight);
  auto *buttons = new QHBoxLayout;
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdAccept->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, &frmRowHeight::cmdAccept_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  Host::current().DialogResult = 0;
  ApplyWindowStyle(this);
}

void frmRowHeight::showModal(QWidget *parent) {
  frmRowHeight w(parent);
  runModal(w);
}

void frmRowHeight::cmdAccept_Click() {
  // A height of 0 would hide every row: it is not taken.
  if (cboRowHeight->currentIndex() < 1) return;
  G().settings.set(kSharedRowHeight, cboRowHeight->currentIndex());
  Host::current().DialogResult = 1;
  accept();
}

}  // namespace vh::scribe

#include "moc_row_height_window.cpp"
