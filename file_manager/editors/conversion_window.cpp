#include "file_manager/editors/conversion_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "file_manager/core/shelver_settings.h"

namespace vh::shelver {

using namespace conversionline;

frmConversionType::frmConversionType(ShelverSettings &settings, int count, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmConversionType"));
  setWindowTitle(QString());
  auto *layout = new QVBoxLayout(this);
  lblCount = new QLabel(QStringLiteral("You have chosen to convert [ ") + QString::number(count) +
                            QStringLiteral(" ] files."),
                        this);
  layout->addWidget(lblCount);
  layout->addWidget(new QLabel(QStringLiteral("This option is intended for text conversion. If your files contain\n"
                                              "graphics, footnotes or headers/footers you should remove these first."),
                               this));
  auto *frame = new QGroupBox(QStringLiteral(" PDF conversion "), this);
  auto *inner = new QVBoxLayout(frame);
  chkRemoveLineEnds = new QCheckBox(QStringLiteral("Remove hard line-ends during conversion"), frame);
  chkPageMarkers = new QCheckBox(QStringLiteral("Enter page markers in converted text"), frame);
  inner->addWidget(chkRemoveLineEnds);
  inner->addWidget(chkPageMarkers);
  layout->addWidget(frame);
  chkRemoveLineEnds->setChecked(settings.number(RemoveLineEnds) == 1);
  chkPageMarkers->setChecked(settings.number(PageMarkers) == 1);
  // Each click is kept at once.
  connect(chkRemoveLineEnds, &QCheckBox::toggled, this, [&settings](bool on) { settings.set(RemoveLineEnds, on ? 1 : 0); });
  connect(chkPageMarkers, &QCheckBox::toggled, this, [&settings](bool on) { settings.set(PageMarkers, on ? 1 : 0); });
  auto *buttons = new QHBoxLayout;
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  buttons->addStretch();
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  cmdProceed->setDefault(true);
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    answer = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    answer = 0;
    reject();
  });
  ApplyWindowStyle(this);
}

int frmConversionType::ask(ShelverSettings &settings, int count, QWidget *parent) {
  frmConversionType w(settings, count, parent);
  runModal(w);
  return w.answer;
}

frmConvert::frmConvert(ShelverSettings &settings, const QStringList &files, QWidget *parent)
    : QDialog(parent), settings_(settings), files_(files) {
  setObjectName(QStringLiteral("frmConvert"));
  setWindowTitle(QStringLiteral("File conversion from input to output format"));
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  QAction *exit = bar->addAction(QStringLiteral("E&xit"));
  QAction *stop = bar->addAction(QStringLiteral("&Stop (Escape)"));
  QAction *go = bar->addAction(QStringLiteral("&Proceed"));
  connect(exit, &QAction::triggered, this, &QDialog::close);
  connect(stop, &QAction::triggered, this, &frmConvert::RequestStop);
  connect(go, &QAction::triggered, this, &frmConvert::Proceed);

  auto *box = new QGroupBox(this);
  auto *grid = new QGridLayout(box);
  for (int code = 0; code < conversion::Count; ++code) {
    auto *o = new QRadioButton(conversionCaption(code), box);
    grid->addWidget(o, code % 7, code / 7);
    options << o;
  }
  layout->addWidget(box);
  chkWordFilesAreDOCX = new QCheckBox(QStringLiteral("Word files = DOCX"), this);
  layout->addWidget(chkWordFilesAreDOCX);
  auto *counts = new QGridLayout;
  counts->addWidget(new QLabel(QStringLiteral("Files to convert:"), this), 0, 0);
  lblFilesToConvert = new QLabel(QString::number(files.size()), this);
  counts->addWidget(lblFilesToConvert, 0, 1);
  counts->addWidget(new QLabel(QStringLiteral("Converted:"), this), 1, 0);
  lblCurrentFileNumber = new QLabel(this);
  counts->addWidget(lblCurrentFileNumber, 1, 1);
  lblCurrentFile = new QLabel(this);
  lblCurrentFile->setMinimumWidth(1);
  lblCurrentFile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  counts->addWidget(lblCurrentFile, 2, 0, 1, 2);
  counts->setColumnStretch(1, 1);
  layout->addLayout(counts);
  auto *buttons = new QHBoxLayout;
  cmdGo = new QPushButton(QStringLiteral("Proceed"), this);
  cmdStop = new QPushButton(QStringLiteral("Escape = Stop"), this);
  cmdExit = new QPushButton(QStringLiteral("Exit"), this);
  for (QPushButton *b : {cmdGo, cmdStop, cmdExit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  cmdStop->setEnabled(false);
  connect(cmdGo, &QPushButton::clicked, this, &frmConvert::Proceed);
  connect(cmdStop, &QPushButton::clicked, this, &frmConvert::RequestStop);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);

  const int last = int(settings.number(LastCode));
  options.at(preselectedConversion(files.value(0), last))->setChecked(true);
  chkWordFilesAreDOCX->setChecked(settings.number(WordIsDocx) == 1);
  connect(chkWordFilesAreDOCX, &QCheckBox::toggled, this, [this](bool on) { settings_.set(WordIsDocx, on ? 1 : 0); });

  ApplyWindowStyle(this);
  setMinimumSize(twipsToPixels(10425), twipsToPixels(6000));
  TwipsRect place{int(settings.number(Left)), int(settings.number(Top)), int(settings.number(Width)),
                  int(settings.number(Height))};
  restoreWindowPlacement(this, place, parentWidget());
}

frmConvert::~frmConvert() = default;

void frmConvert::showModal(ShelverSettings &settings, const QStringList &files, QWidget *parent) {
  frmConvert w(settings, files, parent);
  runModal(w);
}

int frmConvert::chosenCode() const {
  for (int code = 0; code < options.size(); ++code)
    if (options.at(code)->isChecked()) return code;
  return conversion::RtfToText;
}

void frmConvert::Proceed() {
  if (running_) return;
  if (frmConversionType::ask(settings_, int(files_.size()), this) != 1) return;
  ConversionOptions o;
  o.code = chosenCode();
  o.docx = chkWordFilesAreDOCX->isChecked();
  o.pageMarkers = settings_.number(PageMarkers) == 1;
  o.removeLineEnds = settings_.number(RemoveLineEnds) == 1;
  settings_.set(LastCode, o.code);
  running_ = true;
  stopRequested_ = false;
  cmdStop->setEnabled(true);
  cmdStop->setFocus();
  cmdGo->setEnabled(false);
  // The labels tell of this run only.
  lblCurrentFileNumber->clear();
  lblCurrentFile->clear();
  const ConversionResult result = runConversion(
      files_, o,
      [this](int index, const QString &output) {
        // A stop asked for while the last file was written is seen here.
        QApplication::processEvents();
        if (stopRequested_) return false;
        lblCurrentFileNumber->setText(QString::number(index));
        lblCurrentFile->setText(output);
        return true;
      },
      [this] { return stopRequested_; });
  if (result.stopped) msgBox(QStringLiteral("User interrupted file conversion!"), mb::OkOnly | mb::Exclamation, QString(), this);
  if (!result.existingOutput.isEmpty()) {
    const QString ext = QLatin1Char('.') + conversionOutputExtension(o.code, o.docx).toUpper();
    msgBox(QStringLiteral("The following file already exists in the current directory.\r\n\r\n") + result.existingOutput +
               QStringLiteral("\r\n\r\nThe conversion is terminating to allow you to remove all files\r\nwith the "
                              "target extension ") +
               ext + QStringLiteral("\r\n"),
           mb::OkOnly | mb::Critical, QString(), this);
  }
  msgBox(conversionSummary(result), result.notConverted.isEmpty() ? mb::OkOnly | mb::Information
                                                                   : mb::OkOnly | mb::Exclamation,
         QString(), this);
  cmdStop->setEnabled(false);
  cmdGo->setEnabled(true);
  running_ = false;
}

void frmConvert::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc stops a run; it never closes the window.
    RequestStop();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmConvert::keepPlace() {
  const TwipsRect place = placementOf(this);
  settings_.set(Left, place.left);
  settings_.set(Top, place.top);
  settings_.set(Width, place.width);
  settings_.set(Height, place.height);
}

void frmConvert::closeEvent(QCloseEvent *event) {
  // A run ends first; the window closes when the user asks again.
  if (running_) {
    RequestStop();
    event->ignore();
    return;
  }
  keepPlace();
  QDialog::closeEvent(event);
}

void frmConvert::reject() {
  if (running_) return RequestStop();
  keepPlace();
  QDialog::reject();
}

}  // namespace vh::shelver

#include "moc_conversion_window.cpp"
