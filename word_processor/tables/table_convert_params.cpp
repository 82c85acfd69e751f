#include "word_processor/tables/table_convert_params.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/object_names.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

inline constexpr int kTabBetweenColumnsLine = 917;

frmTableConvertParams::frmTableConvertParams(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTableConvertParams"));
  setWindowTitle(QStringLiteral("Table to text conversion"));
  auto *layout = new QVBoxLayout(this);
  chkTabOrNewLine = objectNamed(new QCheckBox(QStringLiteral("Separate columns with a Tab ?"), this), "chkTabOrNewLine");
  chkTabOrNewLine->setChecked(G().settings.number(kTabBetweenColumnsLine) == 1);
  layout->addWidget(chkTabOrNewLine);
  layout->addWidget(new QLabel(QStringLiteral("Otherwise NewLine character is used"), this));
  auto *buttons = new QHBoxLayout;
  cmdAllTables = objectNamed(new QPushButton(QStringLiteral("&All tables to text"), this), "cmdAllTables");
  cmdCurrentTable = objectNamed(new QPushButton(QStringLiteral("&Only the current table"), this), "cmdCurrentTable");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  for (QPushButton *b : {cmdAllTables, cmdCurrentTable, cmdCancel}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(cmdAllTables, &QPushButton::clicked, this, [this] { finish(1); });
  connect(cmdCurrentTable, &QPushButton::clicked, this, [this] { finish(2); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { finish(0); });
}

void frmTableConvertParams::finish(int status) {
  G().settings.set(kTabBetweenColumnsLine, chkTabOrNewLine->isChecked() ? 1 : 0);
  SetDialogStatus(status);
  status ? accept() : reject();
}

void frmTableConvertParams::showModal(QWidget *parent) {
  SetDialogStatus(0);
  frmTableConvertParams window(parent);
  runModal(window);
}

}  // namespace vh::scribe
