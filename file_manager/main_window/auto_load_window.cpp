#include "file_manager/main_window/auto_load_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"

namespace vh::shelver {

namespace {
constexpr int kMostHeight = 4260;
}

QString autoLoadArgument(const QString &folder, const QString &name) { return QStringLiteral("/A-") + folder + name; }

frmAutoLoadListFiles::frmAutoLoadListFiles(ShelverSettings &settings, const QString &folder, const QString &fileName,
                                           QWidget *parent)
    : QDialog(parent), AutoLoadFolder(folder), AutoLoadFileName(fileName), settings_(settings) {
  setObjectName(QStringLiteral("frmAutoLoadListFiles"));
  setWindowTitle(QStringLiteral("Auto-load list files"));
  auto *programs = new QGroupBox(QStringLiteral(" Program to load list of files with "), this);
  auto *pv = new QVBoxLayout(programs);
  Option1[0] = objectNamed(new QRadioButton(QStringLiteral("Word Processor"), programs), "Option1_0");
  Option1[1] = objectNamed(new QRadioButton(QStringLiteral("Text Tool"), programs), "Option1_1");
  pv->addWidget(Option1[0]);
  pv->addWidget(Option1[1]);
  Frame2 = objectNamed(new QGroupBox(QStringLiteral(" List of files to edit "), this), "Frame2");
  auto *fv = new QVBoxLayout(Frame2);
  lblAutoLoadFileName = objectNamed(new QLabel(AutoLoadFileName, Frame2), "lblAutoLoadFileName");
  lblAutoLoadFilePath = objectNamed(new QLabel(AutoLoadFolder, Frame2), "lblAutoLoadFilePath");
  for (QLabel *l : {lblAutoLoadFileName, lblAutoLoadFilePath}) {
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    fv->addWidget(l);
  }
  cmdPorceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdPorceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *v = new QVBoxLayout(this);
  v->addWidget(programs);
  v->addWidget(Frame2);
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(cmdPorceed);
  row->addWidget(cmdCancel);
  v->addLayout(row);
  connect(cmdPorceed, &QPushButton::clicked, this, &frmAutoLoadListFiles::Proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyWindowStyle(this);
  Option1[settings_.number(line::AutoLoadProgram) == 1 ? 1 : 0]->setChecked(true);
  setMaximumHeight(twipsToPixels(kMostHeight));
}

void frmAutoLoadListFiles::Proceed() {
  const QString argument = autoLoadArgument(AutoLoadFolder, AutoLoadFileName);
  if (Option1[0]->isChecked()) {
    RunWordProcessor(argument);
    settings_.set(line::AutoLoadProgram, 0);
  } else if (Option1[1]->isChecked()) {
    RunTextEditor(argument);
    settings_.set(line::AutoLoadProgram, 1);
  }
}

void frmAutoLoadListFiles::showModal(ShelverSettings &settings, const QString &folder, const QString &fileName,
                                     QWidget *parent) {
  frmAutoLoadListFiles w(settings, folder, fileName, parent);
  runModal(w);
}

}  // namespace vh::shelver
