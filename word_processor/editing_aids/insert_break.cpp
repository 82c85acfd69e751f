#include "word_processor/editing_aids/insert_break.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/documents/rtf_formats.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"

namespace vh::scribe {

bool InsertBreakOfKind(TextControl *target, int option) {
  if (!target) return false;
  switch (option) {
    case 0: return target->pageBreakInsert(-1);
    case 1: target->setSelText(QString(QChar::LineSeparator)); return true;
    case 2: return target->sectionBreakInsert(-1, rtf::kSectionNewPage);
    case 3: return target->sectionBreakInsert(-1, rtf::kSectionNewLine);
    default: return false;
  }
}

frmInsertBreak::frmInsertBreak(TextControl *target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmInsertBreak"));
  setWindowTitle(QStringLiteral("Insert Break"));
  auto *layout = new QVBoxLayout(this);
  auto *breaks = new QGroupBox(QStringLiteral("Break types"), this);
  auto *sections = new QGroupBox(QStringLiteral("Section break types"), this);
  auto *breaksLayout = new QVBoxLayout(breaks);
  auto *sectionsLayout = new QVBoxLayout(sections);
  const char *captions[] = {"Insert page &break", "Insert text &wrapping break", "Begin &at new page", "Begin at &new line"};
  for (int i = 0; i < 4; ++i) {
    OptionBreaks[i] = new QRadioButton(QLatin1String(captions[i]), i < 2 ? breaks : sections);
    OptionBreaks[i]->setObjectName(QStringLiteral("OptionBreaks") + QString::number(i));
    // The two frames make one group: the dialog ticks and unticks them.
    OptionBreaks[i]->setAutoExclusive(false);
    OptionBreaks[i]->installEventFilter(this);
    connect(OptionBreaks[i], &QRadioButton::clicked, this, [this, i] { SelectBreakOption(i); });
    (i < 2 ? breaksLayout : sectionsLayout)->addWidget(OptionBreaks[i]);
  }
  layout->addWidget(breaks);
  layout->addWidget(sections);
  auto *buttons = new QHBoxLayout;
  auto *ok = objectNamed(new QPushButton(QStringLiteral("OK"), this), "OKButton");
  auto *cancel = objectNamed(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &frmInsertBreak::OKButton_Click);
  connect(cancel, &QPushButton::clicked, this, &frmInsertBreak::CancelButton_Click);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  ApplyWindowStyle(this);
}

void frmInsertBreak::showModal(TextControl *target, QWidget *parent) {
  frmInsertBreak window(target, parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmInsertBreak::SelectBreakOption(int index) {
  for (int i = 0; i < 4; ++i) OptionBreaks[i]->setChecked(i == index);
}

void frmInsertBreak::OKButton_Click() {
  for (int i = 0; i < 4; ++i)
    if (OptionBreaks[i]->isChecked()) InsertBreakOfKind(target_, i);
  if (target_) target_->update();
  accept();
}

void frmInsertBreak::CancelButton_Click() { reject(); }

bool frmInsertBreak::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn)
    for (int i = 0; i < 4; ++i)
      if (watched == OptionBreaks[i]) SelectBreakOption(i);
  return QDialog::eventFilter(watched, event);
}

frmSectionOption::frmSectionOption(const QString &replaceText, bool allInstances, int mode, QWidget *parent)
    : QDialog(parent), SectionReplaceMode(mode) {
  setObjectName(QStringLiteral("frmSectionOption"));
  auto *layout = new QVBoxLayout(this);
  const char *captions[] = {"Copy section to clipboard", "Copy section and delete", "Just delete section",
                            "Format section", "Replace section with this string:"};
  auto *group = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    Option1[i] = new QRadioButton(QLatin1String(captions[i]), this);
    Option1[i]->setObjectName(QStringLiteral("Option1_") + QString::number(i));
    group->addButton(Option1[i], i);
    layout->addWidget(Option1[i]);
  }
  if (mode >= 0 && mode <= 4) Option1[mode]->setChecked(true);
  lblReplaceStr = objectNamed(new QLabel(replaceText, this), "lblReplaceStr");
  lblType = objectNamed(new QLabel(allInstances ? QStringLiteral("All instances") : QStringLiteral("Single instance"), this), "lblType");
  layout->addWidget(lblReplaceStr);
  layout->addWidget(lblType);
  auto *buttons = new QHBoxLayout;
  auto add = [&](const char *name, const QString &caption, void (frmSectionOption::*handler)()) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    connect(b, &QPushButton::clicked, this, handler);
    buttons->addWidget(b);
  };
  add("cmdProceed", QStringLiteral("&Proceed"), &frmSectionOption::cmdProceed_Click);
  add("cmdSkip", QStringLiteral("&Skip"), &frmSectionOption::cmdSkip_Click);
  add("cmdCancel", QStringLiteral("&Cancel"), &frmSectionOption::cmdCancel_Click);
  layout->addLayout(buttons);
  ApplyWindowStyle(this);
}

int frmSectionOption::ask(const QString &replaceText, bool allInstances, int &mode, QWidget *parent) {
  frmSectionOption window(replaceText, allInstances, mode, parent ? parent : Host::current().mainWindow());
  runModal(window);
  mode = window.SectionReplaceMode;
  return window.SectionDialogAnswer;
}

void frmSectionOption::cmdProceed_Click() {
  for (int i = 0; i < 5; ++i)
    if (Option1[i]->isChecked()) SectionReplaceMode = i;
  SectionDialogAnswer = kSectionProceed;
  accept();
}

// Only Proceed proceeds: the close box, like Cancel, must not go on to
// delete the section.
void frmSectionOption::cmdSkip_Click() {
  SectionDialogAnswer = kSectionSkip;
  accept();
}

void frmSectionOption::cmdCancel_Click() {
  SectionDialogAnswer = kSectionCancel;
  reject();
}

}  // namespace vh::scribe
