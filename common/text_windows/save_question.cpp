#include "common/text_windows/save_question.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"

namespace vh {

frmWarn::frmWarn(const QString &caption, const QString &label, bool focusOnNoSave, int answer, QWidget *parent)
    : QDialog(parent), answer(answer) {
  setObjectName(QStringLiteral("frmWarn"));
  setWindowTitle(caption.isEmpty() ? QStringLiteral("Please confirm ...") : caption);
  auto *frame = new QFrame(this);
  frame->setFrameShape(QFrame::Box);
  lblWarn = objectNamed(new QLabel(label, frame), "lblWarn");
  auto *inner = new QVBoxLayout(frame);
  inner->addWidget(lblWarn);
  cmdYesSave = objectNamed(new QPushButton(QStringLiteral("&Yes Save"), this), "cmdYesSave");
  cmdNoSave = objectNamed(new QPushButton(QStringLiteral("&No Save"), this), "cmdNoSave");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdYesSave);
  buttons->addWidget(cmdNoSave);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);
  connect(cmdYesSave, &QPushButton::clicked, this, [this] {
    this->answer = 1;
    accept();
  });
  connect(cmdNoSave, &QPushButton::clicked, this, [this] {
    this->answer = 0;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    this->answer = -1;
    reject();
  });
  (focusOnNoSave ? cmdNoSave : cmdYesSave)->setDefault(true);
  (focusOnNoSave ? cmdNoSave : cmdYesSave)->setFocus();
  CentreFormOnScreen(this, parent);
}

int frmWarn::ask(const QString &caption, const QString &label, bool focusOnNoSave, int answer, QWidget *parent,
                 bool beep) {
  if (beep && qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
  frmWarn window(caption, label, focusOnNoSave, answer, parent);
  runModal(window);
  return window.answer;
}

}  // namespace vh
