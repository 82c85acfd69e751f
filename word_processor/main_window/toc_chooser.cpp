#include "word_processor/main_window/toc_chooser.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/main_window/help_window.h"
#include "word_processor/main_window/main_commands.h"
#include "word_processor/structure/toc_marker_windows.h"

namespace vh::scribe {

frmToC_Word::frmToC_Word(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmToC_Word"));
  setWindowTitle(QStringLiteral("Make Table of Contents"));
  auto *layout = new QVBoxLayout(this);
  auto *frame = new QGroupBox(QStringLiteral("Place Table of Contents at:"), this);
  auto *place = new QVBoxLayout(frame);
  Option1 = objectNamed(new QRadioButton(QStringLiteral(" Top of text"), frame), "Option1");
  Option2 = objectNamed(new QRadioButton(QStringLiteral("Bottom of text"), frame), "Option2");
  place->addWidget(Option1);
  place->addWidget(Option2);
  layout->addWidget(frame);
  auto *buttons = new QHBoxLayout;
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Word-style ToC"), this), "cmdProceed");
  cmdScribeToC = objectNamed(new QPushButton(QStringLiteral("&VH Scribe-style ToC"), this), "cmdScribeToC");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdHelp = objectNamed(new QPushButton(QStringLiteral("&Help text"), this), "cmdHelp");
  for (QPushButton *b : {cmdProceed, cmdScribeToC, cmdCancel, cmdHelp}) buttons->addWidget(b);
  layout->addLayout(buttons);
  SetDialogStatus(0);
  (G().settings.number(line::TocAtTop) == 1 ? Option1 : Option2)->setChecked(true);
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    G().settings.set(line::TocAtTop, Option1->isChecked() ? 1 : 0);
    SetDialogStatus(1);
    accept();
  });
  connect(cmdScribeToC, &QPushButton::clicked, this, [this] {
    SetDialogStatus(999);
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [] {
    HelpTopic() = QStringLiteral("6.18");
    ShowScribeHelp(1);
    HelpTopic().clear();
  });
  cmdScribeToC->setDefault(true);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmToC_Word::showModal(QWidget *parent) {
  frmToC_Word w(parent ? parent : Host::current().mainWindow());
  runModal(w);
}

}  // namespace vh::scribe
