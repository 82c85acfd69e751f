#include "word_processor/annotations/anchor_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {
QColor windowsColour(long c) { return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)); }
}  // namespace

frmEnterAnchorTarget::frmEnterAnchorTarget(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmEnterAnchorTarget"));
  setWindowTitle(QStringLiteral("\u00B0"));
  ScribeSettings &s = G().settings;
  if (s.text(line::NotesHeading).trimmed().isEmpty()) s.set(line::NotesHeading, QStringLiteral("Notes"));
  auto *layout = new QVBoxLayout(this);
  auto lineEdit = [this, layout](const char *name, const QString &caption) {
    layout->addWidget(new QLabel(caption, this));
    auto *e = new QLineEdit(this);
    e->setObjectName(QLatin1String(name));
    layout->addWidget(e);
    return e;
  };
  auto check = [this](const char *name, const QString &caption) {
    auto *c = new QCheckBox(caption, this);
    c->setObjectName(QLatin1String(name));
    return c;
  };
  auto button = [this](const char *name, const QString &caption) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
  };
  txtAnchor = lineEdit("txtAnchor", QStringLiteral("Anchor    ( use # to have number inserted )"));
  txtTarget = lineEdit("txtTarget", QStringLiteral("Target    ( use # to have number inserted )"));
  chkFieldSuperscript = check("chkFieldSuperscript", QStringLiteral("Format anchor as superscript"));
  chkFieldTSuperscript = check("chkFieldTSuperscript", QStringLiteral("Format target as superscript"));
  layout->addWidget(chkFieldSuperscript);
  layout->addWidget(chkFieldTSuperscript);
  auto *frame = new QGroupBox(QStringLiteral(" Colours / font for anchor / target "), this);
  auto *grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(QStringLiteral("Values for anchor"), frame), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Values for target"), frame), 1, 0);
  lblAnchor = new QLabel(QStringLiteral("  - Sample -"), frame);
  lblAnchor->setObjectName(QStringLiteral("lblAnchor"));
  lblTarget = new QLabel(QStringLiteral("  - Sample -"), frame);
  lblTarget->setObjectName(QStringLiteral("lblTarget"));
  for (QLabel *l : {lblAnchor, lblTarget}) l->setAutoFillBackground(true);
  grid->addWidget(lblAnchor, 0, 1);
  grid->addWidget(lblTarget, 1, 1);
  cmdAFont = button("cmdAFont", QStringLiteral("&Fo&nt"));
  cmdFore = button("cmdFore", QStringLiteral("&Fore"));
  cmdBack = button("cmdBack", QStringLiteral("&Back"));
  cmdTFont = button("cmdTFont", QStringLiteral("Fon&t"));
  cmdTFore = button("cmdTFore", QStringLiteral("F&ore"));
  cmdTBAck = button("cmdTBAck", QStringLiteral("Bac&k"));
  grid->addWidget(cmdAFont, 0, 2);
  grid->addWidget(cmdFore, 0, 3);
  grid->addWidget(cmdBack, 0, 4);
  grid->addWidget(cmdTFont, 1, 2);
  grid->addWidget(cmdTFore, 1, 3);
  grid->addWidget(cmdTBAck, 1, 4);
  chkHardNoteEnterNumber = check("chkHardNoteEnterNumber", QStringLiteral("Enter number at end of note"));
  grid->addWidget(chkHardNoteEnterNumber, 2, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Left delimiter"), frame), 3, 0);
  txtHardNoteLeft = new QLineEdit(frame);
  txtHardNoteLeft->setObjectName(QStringLiteral("txtHardNoteLeft"));
  grid->addWidget(txtHardNoteLeft, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("Right delimiter"), frame), 3, 2);
  txtHardNoteRight = new QLineEdit(frame);
  txtHardNoteRight->setObjectName(QStringLiteral("txtHardNoteRight"));
  grid->addWidget(txtHardNoteRight, 3, 3);
  layout->addWidget(frame);
  txtNoteSectionHeading = lineEdit("txtNoteSectionHeading", QStringLiteral("Heading at start of endnotes section"));
  chkFieldAutoRenumberLater = check("chkFieldAutoRenumberLater", QStringLiteral("Auto renumber subsequent fields"));
  layout->addWidget(chkFieldAutoRenumberLater);
  auto *buttons = new QHBoxLayout;
  cmdReformat = button("cmdReformat", QStringLiteral("Just reformat anchors/targets"));
  cmdHelp = button("cmdHelp", QStringLiteral("&Help"));
  cmdReject = button("cmdReject", QStringLiteral("&Reject"));
  cmdAccept = button("cmdAccept", QStringLiteral("&Accept"));
  for (QPushButton *b : {cmdReformat, cmdHelp, cmdReject, cmdAccept}) buttons->addWidget(b);
  layout->addLayout(buttons);

  // Filled from the settings.
  txtAnchor->setText(s.text(line::AnchorTemplate));
  txtTarget->setText(s.text(line::TargetTemplate));
  chkFieldSuperscript->setChecked(s.number(line::AnchorSuperscript) == 1);
  chkFieldTSuperscript->setChecked(s.number(line::TargetSuperscript) == 1);
  chkFieldAutoRenumberLater->setChecked(s.number(line::AutoRenumberFields) == 1);
  chkHardNoteEnterNumber->setChecked(s.number(line::HardNoteEnterNumber) == 1);
  txtHardNoteLeft->setText(s.text(line::HardNoteLeft));
  txtHardNoteRight->setText(s.text(line::HardNoteRight));
  txtNoteSectionHeading->setText(s.text(line::NotesHeading));
  PaintSamples();
  SetDialogStatus(0);
  const bool reformat = annotationValues().ReformatFlag == 1;
  (reformat ? cmdReformat : cmdAccept)->setDefault(true);

  // These take effect on the settings at once.
  connect(chkHardNoteEnterNumber, &QCheckBox::clicked, this,
          [](bool on) { G().settings.set(line::HardNoteEnterNumber, on ? 1 : 0); });
  connect(txtHardNoteLeft, &QLineEdit::textEdited, this, [](const QString &t) { G().settings.set(line::HardNoteLeft, t); });
  connect(txtHardNoteRight, &QLineEdit::textEdited, this, [](const QString &t) { G().settings.set(line::HardNoteRight, t); });
  connect(txtNoteSectionHeading, &QLineEdit::textEdited, this, [](const QString &t) { G().settings.set(line::NotesHeading, t); });
  connect(cmdAFont, &QPushButton::clicked, this, [this] { chooseFont(false); });
  connect(cmdTFont, &QPushButton::clicked, this, [this] { chooseFont(true); });
  connect(cmdFore, &QPushButton::clicked, this, [this] { chooseColour(line::AnchorForeColour); });
  connect(cmdBack, &QPushButton::clicked, this, [this] { chooseColour(line::AnchorBackColour); });
  connect(cmdTFore, &QPushButton::clicked, this, [this] { chooseColour(line::TargetForeColour); });
  connect(cmdTBAck, &QPushButton::clicked, this, [this] { chooseColour(line::TargetBackColour); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(QStringLiteral("VH_AnchorsAndTargets.rtf"), this); });
  connect(cmdReject, &QPushButton::clicked, this, [this] { close(); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    TakeDialogValues();
    annotationValues().ReformatFlag = 0;
    SetDialogStatus(1);
    accept();
  });
  connect(cmdReformat, &QPushButton::clicked, this, [this] {
    if (msgBox(QStringLiteral("Re-assign colours/fonts to all markers in current text?"), mb::YesNo | mb::Question) == mb::Yes) {
      TakeDialogValues();
      annotationValues().ReformatFlag = 1;
    } else {
      annotationValues().ReformatFlag = 0;
    }
    SetDialogStatus(1);
    accept();
  });
  ApplyWindowStyle(this);
}

void frmEnterAnchorTarget::showModal(QWidget *parent) {
  frmEnterAnchorTarget w(parent);
  runModal(w);
}

void frmEnterAnchorTarget::PaintSamples() {
  const ScribeSettings &s = G().settings;
  auto paint = [&s](QLabel *label, int fontLine, int sizeLine, int foreLine, int backLine) {
    QFont f = label->font();
    if (!s.text(fontLine).isEmpty()) f.setFamily(s.text(fontLine));
    if (s.number(sizeLine) > 0) f.setPointSize(int(s.number(sizeLine)));
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, windowsColour(long(s.number(foreLine))));
    p.setColor(QPalette::Window, windowsColour(long(s.number(backLine))));
    label->setPalette(p);
  };
  paint(lblAnchor, line::AnchorFontName, line::AnchorFontSize, line::AnchorForeColour, line::AnchorBackColour);
  paint(lblTarget, line::TargetFontName, line::TargetFontSize, line::TargetForeColour, line::TargetBackColour);
}

void frmEnterAnchorTarget::TakeDialogValues() {
  ScribeSettings &s = G().settings;
  s.set(line::AnchorTemplate, txtAnchor->text());
  s.set(line::TargetTemplate, txtTarget->text());
  s.set(line::AnchorSuperscript, chkFieldSuperscript->isChecked() ? 1 : 0);
  s.set(line::TargetSuperscript, chkFieldTSuperscript->isChecked() ? 1 : 0);
  s.set(line::AutoRenumberFields, chkFieldAutoRenumberLater->isChecked() ? 1 : 0);
}

void frmEnterAnchorTarget::chooseFont(bool target) {
  ScribeSettings &s = G().settings;
  const int nameLine = target ? line::TargetFontName : line::AnchorFontName;
  const int sizeLine = target ? line::TargetFontSize : line::AnchorFontSize;
  QFont initial(s.text(nameLine));
  if (s.number(sizeLine) > 0) initial.setPointSize(int(s.number(sizeLine)));
  const std::optional<QFont> chosen = ChooseFont(this, initial);
  if (!chosen || chosen->family().isEmpty()) return;
  s.set(nameLine, chosen->family());
  s.set(sizeLine, int(std::lround(chosen->pointSizeF())));
  PaintSamples();
}

void frmEnterAnchorTarget::chooseColour(int settingLine) {
  long colour = long(G().settings.number(settingLine));
  if (ChooseColourSetting(this, true, colour)) {
    G().settings.set(settingLine, qint64(colour));
    PaintSamples();
  }
}

frmFieldDelete::frmFieldDelete(int count, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFieldDelete"));
  setWindowTitle(QStringLiteral("frmFieldDelete"));
  SetDialogStatus(0);
  auto *layout = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Selected fields:"), this));
  lblHowMany = new QLabel(QLatin1Char(' ') + QString::number(count), this);
  lblHowMany->setObjectName(QStringLiteral("lblHowMany"));
  row->addWidget(lblHowMany);
  layout->addLayout(row);
  lblTips = new QLabel(QStringLiteral("Only select Anchors for deletion (contents begin with AX-). Targets (begining in TX-) are deleted automatically."), this);
  lblTips->setObjectName(QStringLiteral("lblTips"));
  lblTips->setWordWrap(true);
  layout->addWidget(lblTips);
  chkRemoveFieldLabel = new QCheckBox(QStringLiteral("Remove field label(s)"), this);
  chkRemoveFieldLabel->setObjectName(QStringLiteral("chkRemoveFieldLabel"));
  chkInsertAsterisks = new QCheckBox(QStringLiteral("Enter deletion marker \"[del.:#]\""), this);
  chkInsertAsterisks->setObjectName(QStringLiteral("chkInsertAsterisks"));
  chkRemoveFieldLabel->setChecked(G().settings.number(line::RemoveFieldLabel) == 1);
  chkInsertAsterisks->setChecked(G().settings.number(line::EnterDeletionMarker) == 1);
  layout->addWidget(chkRemoveFieldLabel);
  layout->addWidget(chkInsertAsterisks);
  connect(chkRemoveFieldLabel, &QCheckBox::clicked, this, [](bool on) { G().settings.set(line::RemoveFieldLabel, on ? 1 : 0); });
  connect(chkInsertAsterisks, &QCheckBox::clicked, this, [this](bool on) {
    G().settings.set(line::EnterDeletionMarker, on ? 1 : 0);
    if (on && !chkRemoveFieldLabel->isChecked()) chkRemoveFieldLabel->click();
  });
  auto *buttons = new QHBoxLayout;
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    SetDialogStatus(6);
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    SetDialogStatus(7);
    reject();
  });
  ApplyWindowStyle(this);
}

void frmFieldDelete::showModal(int count, QWidget *parent) {
  frmFieldDelete w(count, parent);
  runModal(w);
}

}  // namespace vh::scribe
