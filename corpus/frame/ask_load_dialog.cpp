#include "corpus/frame/ask_load_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
}  // namespace

AskLoadDialog::AskLoadDialog(const QString &currentCorpus, QWidget *parent)
    : QDialog(parent), currentCorpus_(currentCorpus) {
  setObjectName(QStringLiteral("frmAskLoad"));
  setWindowTitle(QStringLiteral("Varnholt 2025; Build 2.0"));
  setMinimumWidth(twipsToPixels(7700));
  setFixedHeight(twipsToPixels(5130));

  auto *frame = new QGroupBox(QStringLiteral(" Last-used dataset (corpus control file, extension *.vhx) "), this);
  const QFileInfo info(currentCorpus);
  auto *txtFile = new QLineEdit(currentCorpus.isEmpty() ? QString() : info.fileName(), frame);
  auto *txtPath = new QLineEdit(currentCorpus.isEmpty() ? QString() : info.absolutePath() + QLatin1Char('/'), frame);
  txtFile->setReadOnly(true);
  txtPath->setReadOnly(true);
  const bool exists = !currentCorpus.isEmpty() && info.isFile();
  exists_ = new QLabel(exists ? QStringLiteral("YES") : QStringLiteral("NO"), frame);
  auto *existsRow = new QHBoxLayout;
  existsRow->addWidget(new QLabel(QStringLiteral("Does this file exist on disk?"), frame));
  existsRow->addWidget(exists_);
  existsRow->addStretch();
  auto *frameLayout = new QVBoxLayout(frame);
  frameLayout->addWidget(txtFile);
  frameLayout->addWidget(txtPath);
  frameLayout->addLayout(existsRow);

  useLast_ = new QPushButton(QStringLiteral("&Use corpus from last work session (name in line below)"), this);
  useLast_->setEnabled(exists);
  recent_ = new QPushButton(QStringLiteral("&Show recent corpora list"), this);
  select_ = new QPushButton(QStringLiteral("&Select an existing dataset file (extension: .vhx ) for a corpus"), this);
  direct_ = new QPushButton(QStringLiteral("&Load text file(s) directly"), this);
  testDataset_ = new QPushButton(QStringLiteral("Load the &test dataset"), this);
  sampleCorpus_ = new QPushButton(QStringLiteral("Load the sample corpus &ZRN"), this);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(useLast_);
  layout->addWidget(frame);
  layout->addWidget(recent_);
  layout->addWidget(select_);
  layout->addWidget(direct_);
  auto *builtIn = new QHBoxLayout;
  builtIn->addWidget(testDataset_);
  builtIn->addWidget(sampleCorpus_);
  layout->addLayout(builtIn);

  SharedWindowKeys::install(this);

  connect(useLast_, &QPushButton::clicked, this, [this] {
    choose(1, !currentCorpus_.endsWith(QLatin1String(".VHX"), Qt::CaseInsensitive), true);
  });
  connect(recent_, &QPushButton::clicked, this, [this] { choose(-1, false, false); });
  connect(select_, &QPushButton::clicked, this, [this] { choose(0, false, false); });
  connect(direct_, &QPushButton::clicked, this, [this] { choose(0, true, false); });
  connect(testDataset_, &QPushButton::clicked, this, [this] {
    sampleChoice_ = kTestDataset;
    accept();
  });
  connect(sampleCorpus_, &QPushButton::clicked, this, [this] {
    sampleChoice_ = kSampleCorpus;
    accept();
  });
}

QString AskLoadDialog::existsText() const { return exists_->text(); }

void AskLoadDialog::choose(int startChoice, bool directLoad, bool keepCorpus) {
  chosen_ = true;
  startChoice_ = startChoice;
  directLoad_ = directLoad;
  if (!keepCorpus) currentCorpus_.clear();
  accept();
}

void AskLoadDialog::run() {
  runModal(*this);
}

QString builtInDatasetPath(int sampleChoice) {
  const QDir folder(programFolder());
  if (sampleChoice == kTestDataset) return folder.filePath(QStringLiteral("Test_VH.VHX"));
  if (sampleChoice == kSampleCorpus) return folder.filePath(QStringLiteral("Sample/ZRN.VHX"));
  return QString();
}

QString prepareBuiltInDataset(int sampleChoice) {
  const QString path = builtInDatasetPath(sampleChoice);
  if (path.isEmpty()) return QString();
  const QFileInfo info(path);
  if (!info.isFile()) {
    showCannotLocate(path);
    return QString();
  }
  QDir::setCurrent(info.absolutePath());
  return path;
}

}  // namespace vh::corpus

#include "moc_ask_load_dialog.cpp"
