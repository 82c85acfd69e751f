#include "find_text/section_windows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "find_text/search/section_replacement.h"
#include "find_text/seeker_settings.h"

namespace vh::seeker {

namespace {

constexpr PlaceLines kSectionsPlace{line::SectionsLeft, line::SectionsTop, line::SectionsWidth, line::SectionsHeight};
constexpr PlaceLines kConfirmPlace{line::ConfirmLeft, line::ConfirmTop, line::ConfirmWidth, line::ConfirmHeight};

QPlainTextEdit *sectionBox(const char *name, QWidget *parent) {
  auto *box = objectNamed(new QPlainTextEdit(parent), name);
  QFont font(QStringLiteral("Cambria"));
  font.setPointSizeF(10.5);
  box->setFont(font);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return box;
}

QPushButton *button(const char *name, const QString &caption, QWidget *parent, QBoxLayout *row) {
  auto *b = objectNamed(new QPushButton(caption, parent), name);
  b->setAutoDefault(false);
  row->addWidget(b);
  return b;
}

}  // namespace

// --- frmReplaceSections ---

frmReplaceSections::frmReplaceSections(SeekerSettings &settings, const QString &sectionToFind,
                                       const QString &sectionToReplace, QWidget *parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmReplaceSections"));
  setWindowTitle(QStringLiteral("N.B.: This function only uses unformatted text."));
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  auto *top = new QHBoxLayout;
  layout->addLayout(top);
  cmdCloseReplaceSections = button("cmdCloseReplaceSections", QStringLiteral("&Cancel"), this, top);
  cmdProceed = button("cmdProceed", QStringLiteral("&Proceed"), this, top);
  chkAndConfirm = objectNamed(new QCheckBox(QStringLiteral("Confirm section replacements"), this), "chkAndConfirm");
  top->addWidget(chkAndConfirm);
  top->addStretch();
  frameReplaceSection = objectNamed(
      new QGroupBox(QStringLiteral(" Replace text on left with text on right in each file "), this), "frameReplaceSection");
  auto *boxes = new QHBoxLayout(frameReplaceSection);
  txtSectionToFind = sectionBox("txtSectionToFind", frameReplaceSection);
  txtSectionToReplace = sectionBox("txtSectionToReplace", frameReplaceSection);
  boxes->addWidget(txtSectionToFind);
  boxes->addWidget(txtSectionToReplace);
  layout->addWidget(frameReplaceSection, 1);

  resize(twipsToPixels(9000), twipsToPixels(5400));
  restorePlace(this, settings_, kSectionsPlace);
  txtSectionToFind->setPlainText(sectionToFind);
  txtSectionToReplace->setPlainText(sectionToReplace);
  chkAndConfirm->setChecked(settings_.number(line::ConfirmReplacements) == 1);
  loading_ = false;

  connect(cmdProceed, &QPushButton::clicked, this, &frmReplaceSections::cmdProceed_Click);
  connect(cmdCloseReplaceSections, &QPushButton::clicked, this, &frmReplaceSections::cmdCloseReplaceSections_Click);
  connect(chkAndConfirm, &QCheckBox::toggled, this, [this](bool on) {
    if (!loading_) settings_.set(line::ConfirmReplacements, on ? 1 : 0);
  });
}

bool frmReplaceSections::ask(SeekerSettings &settings, QString &sectionToFind, QString &sectionToReplace,
                             QWidget *parent) {
  frmReplaceSections window(settings, sectionToFind, sectionToReplace, parent ? parent : Host::current().mainWindow());
  runModal(window);
  sectionToFind = window.txtSectionToFind->toPlainText();
  sectionToReplace = window.txtSectionToReplace->toPlainText();
  return window.modalAnswer == 1;
}

void frmReplaceSections::cmdProceed_Click() {
  if (txtSectionToFind->toPlainText().trimmed().isEmpty()) {
    msgBox(QStringLiteral("Text to find (in box on left above) is empty!"), mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  if (settings_.number(line::ConfirmReplacements) != 1 &&
      msgBox(QStringLiteral("Sections will be replaced without confirmation.\r\n\r\nAre you sure you with to continue?"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  modalAnswer = 1;
  accept();
}

void frmReplaceSections::cmdCloseReplaceSections_Click() {
  modalAnswer = 0;
  reject();
}

void frmReplaceSections::done(int result) {
  storePlace(this, settings_, kSectionsPlace);
  QDialog::done(result);
}

// --- frmAskForConfirmation ---

frmAskForConfirmation::frmAskForConfirmation(SeekerSettings &settings, const QString &sectionToFind,
                                             const QString &sectionToReplace, const QString &file,
                                             const QString &text, qint64 position, qint64 length, QWidget *parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmAskForConfirmation"));
  setWindowTitle(QStringLiteral("Please confirm replacement of text on left with that on right."));
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  auto *top = new QHBoxLayout;
  layout->addLayout(top);
  cmdYes = button("cmdYes", QStringLiteral("&Replace this instance"), this, top);
  cmdYes->setDefault(true);
  cmdNoThisTime = button("cmdNoThisTime", QStringLiteral("&Skip this instance"), this, top);
  cmdNo = button("cmdNo", QStringLiteral("&Move to next file"), this, top);
  cmdCancel = button("cmdCancel", QStringLiteral("&Abort operation"), this, top);
  top->addStretch();
  auto *fileRow = new QHBoxLayout;
  layout->addLayout(fileRow);
  fileRow->addWidget(new QLabel(QStringLiteral("Current File:"), this));
  lblCurrentFile = objectNamed(new QLabel(file, this), "lblCurrentFile");
  lblCurrentFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
  fileRow->addWidget(lblCurrentFile, 1);

  imgSplitH = objectNamed(new QSplitter(Qt::Vertical, this), "imgSplitH");
  imgSplitH->setHandleWidth(5);
  imgSplitH->setChildrenCollapsible(false);
  auto *upper = new QGroupBox(imgSplitH);
  auto *boxes = new QHBoxLayout(upper);
  txtSearch = sectionBox("txtSearch", upper);
  txtReplace = sectionBox("txtReplace", upper);
  txtSearch->setReadOnly(true);
  txtReplace->setReadOnly(true);
  txtSearch->setPlainText(sectionToFind);
  txtReplace->setPlainText(sectionToReplace);
  boxes->addWidget(txtSearch);
  boxes->addWidget(txtReplace);
  auto *lower = new QGroupBox(imgSplitH);
  auto *peek = new QVBoxLayout(lower);
  TextPeep = objectNamed(new TextControl(lower), "TextPeep");
  // The occurrence stands out while the buttons have the focus.
  TextPeep->setHideSelection(false);
  TextPeep->setText(text);
  TextPeep->setSelStart(int(position));
  TextPeep->setSelLength(int(length));
  peek->addWidget(TextPeep);
  layout->addWidget(imgSplitH, 1);

  resize(twipsToPixels(10000), twipsToPixels(7200));
  restorePlace(this, settings_, kConfirmPlace);
  const int split = int(settings_.number(line::ConfirmSplitter));
  const int inner = std::max(200, height() - 80);
  const int upperHeight = split >= 40 && split <= inner - 40 ? split : inner / 3;
  imgSplitH->setSizes({upperHeight, std::max(40, inner - upperHeight)});

  connect(cmdYes, &QPushButton::clicked, this, [this] { answerWith(sectionanswer::Replace); });
  connect(cmdNoThisTime, &QPushButton::clicked, this, [this] { answerWith(sectionanswer::Skip); });
  connect(cmdNo, &QPushButton::clicked, this, [this] { answerWith(sectionanswer::NextFile); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { answerWith(sectionanswer::Abort); });
}

int frmAskForConfirmation::ask(SeekerSettings &settings, const QString &sectionToFind, const QString &sectionToReplace,
                               const QString &file, const QString &text, qint64 position, qint64 length,
                               QWidget *parent, bool *stopSearch) {
  frmAskForConfirmation window(settings, sectionToFind, sectionToReplace, file, text, position, length,
                               parent ? parent : Host::current().mainWindow());
  runModal(window);
  if (stopSearch) *stopSearch = window.escaped;
  return window.answer;
}

void frmAskForConfirmation::keyPressEvent(QKeyEvent *event) {
  // Escape stops the search, as it does in the main window, which this
  // dialog keeps from the keys while it is open; the frame still only
  // moves on to the next file.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    escaped = true;
    answerWith(sectionanswer::NextFile);
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmAskForConfirmation::answerWith(int code) {
  answer = code;
  accept();
}

void frmAskForConfirmation::done(int result) {
  storePlace(this, settings_, kConfirmPlace);
  const QList<int> sizes = imgSplitH->sizes();
  if (!sizes.isEmpty()) settings_.set(line::ConfirmSplitter, sizes.first());
  QDialog::done(result);
}

}  // namespace vh::seeker

#include "moc_section_windows.cpp"
