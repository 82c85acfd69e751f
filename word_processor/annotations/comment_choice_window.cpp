#include "word_processor/annotations/comment_choice_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

frmCommentChoice::frmCommentChoice(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCommentChoice"));
  setWindowTitle(QStringLiteral("Compose MS Word compatible comment"));
  static const char *const captions[4] = {
      "Enter new MS &Word compatible comment    [ Ctrl-Alt-C ]",
      "&List all MS Word compatible comments    [ Alt-Shift-C ]",
      "C&ustom comment editor (needs separate comment file)",
      "Collect &VH Scribe comment markers / jokers in  text",
  };
  auto *layout = new QVBoxLayout(this);
  for (int i = 0; i < 4; ++i) {
    optChoice[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
    optChoice[i]->setObjectName(QStringLiteral("optChoice") + QString::number(i));
    layout->addWidget(optChoice[i]);
  }
  optChoice[0]->setChecked(true);
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, &frmCommentChoice::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    SetDialogStatus(0);
    reject();
  });
  ApplyWindowStyle(this);
}

int frmCommentChoice::choice() const {
  for (int i = 0; i < 4; ++i)
    if (optChoice[i]->isChecked()) return i;
  return 0;
}

void frmCommentChoice::cmdOK_Click() {
  SetDialogStatus(1);
  accept();
}

int frmCommentChoice::ask(QWidget *parent) {
  SetDialogStatus(0);
  frmCommentChoice window(parent);
  runModal(window);
  return DialogStatus() == 1 ? window.choice() : -1;
}

}  // namespace vh::scribe
