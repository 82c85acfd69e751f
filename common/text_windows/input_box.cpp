#include "common/text_windows/input_box.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {

namespace {
InputBoxButtons &inputBoxButtons() {
  static InputBoxButtons buttons;
  return buttons;
}
}  // namespace

void setInputBoxButtons(InputBoxButtons buttons) { inputBoxButtons() = std::move(buttons); }

frmMyInputBox::frmMyInputBox(QWidget *parent) : QDialog(parent) {
  Host &host = Host::current();
  const InputBoxButtons &extra = inputBoxButtons();
  txtBoxCaption = new QLabel(this);
  txtBoxCaption->setWordWrap(true);
  txtBoxText = new QLineEdit(this);
  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setToolTip(QStringLiteral("Cancel operation"));
  cmdExplorer = new QPushButton(QStringLiteral("E"), this);
  cmdExplorer->setToolTip(QStringLiteral("Windows Explorer"));
  cmdSmallExplorer = new QPushButton(QStringLiteral("S"), this);
  cmdSmallExplorer->setToolTip(QStringLiteral("Small Explorer"));
  cmdDesktop = new QPushButton(QStringLiteral("D"), this);
  cmdDesktop->setToolTip(QStringLiteral("Windows Desktop"));
  cmdScanner = new QPushButton(QStringLiteral("F"), this);
  cmdScanner->setToolTip(QStringLiteral("File Scanner"));
  cmdSmallExplorer->setVisible(extra.smallExplorer);
  cmdScanner->setVisible(bool(extra.scanner));
  // Enter in the field confirms through the default button; on another
  // button that has the focus it is that button (Cancel never answers).
  cmdOk->setDefault(true);

  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdExplorer, cmdSmallExplorer, cmdDesktop, cmdScanner}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtBoxCaption);
  layout->addWidget(txtBoxText);
  layout->addLayout(buttons);

  connect(cmdOk, &QPushButton::clicked, this, [this] { ok(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
  connect(cmdExplorer, &QPushButton::clicked, this, [] { ExploreFolder(QDir::currentPath()); });
  connect(cmdSmallExplorer, &QPushButton::clicked, this,
          [] { Host::current().runSmallExplorer(Host::current().activeDocumentFolder()); });
  connect(cmdDesktop, &QPushButton::clicked, this, [] { ToggleDesktop(); });
  connect(cmdScanner, &QPushButton::clicked, this, [] {
    if (inputBoxButtons().scanner) inputBoxButtons().scanner();
  });

  txtBoxCaption->setText(host.value(inputboxvalue::Prompt).toString());
  txtBoxText->setText(host.value(inputboxvalue::PresetText).toString());
  txtBoxText->setCursorPosition(int(txtBoxText->text().size()));
  txtBoxText->setFocus();
  host.setValue(inputboxvalue::Answer, QString());
}

void frmMyInputBox::setMasked(bool masked) {
  txtBoxText->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
  if (masked) txtBoxText->clear();
}

void frmMyInputBox::showModal(QWidget *parent) {
  frmMyInputBox box(parent);
  box.exec();
}

void frmMyInputBox::setVisible(bool visible) {
  QDialog::setVisible(visible);
  // A dialog that shows gives its first field a tab focus, which selects
  // the whole preset: typed text would replace it rather than follow it.
  if (!visible) return;
  txtBoxText->deselect();
  txtBoxText->setCursorPosition(int(txtBoxText->text().size()));
}

void frmMyInputBox::keyPressEvent(QKeyEvent *event) {
  // Esc is Cancel; only the close box leaves DialogResult alone.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    cancel();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmMyInputBox::ok() {
  Host::current().setValue(inputboxvalue::Answer, txtBoxText->text());
  Host::current().DialogResult = 1;
  accept();
}

void frmMyInputBox::cancel() {
  Host::current().DialogResult = 0;
  reject();
}

namespace {
std::function<void(QDialog &)> &inputBoxPreparer() {
  static std::function<void(QDialog &)> preparer;
  return preparer;
}
}  // namespace

void setInputBoxPreparer(std::function<void(QDialog &)> preparer) { inputBoxPreparer() = std::move(preparer); }

std::optional<QString> presentInputBox(const InputRequest &request, QWidget *parent) {
  Host &host = Host::current();
  const int savedResult = host.DialogResult;
  const QVariant savedPrompt = host.value(inputboxvalue::Prompt);
  const QVariant savedPreset = host.value(inputboxvalue::PresetText);
  const QVariant savedAnswer = host.value(inputboxvalue::Answer);
  host.setValue(inputboxvalue::Prompt, request.prompt);
  host.setValue(inputboxvalue::PresetText, request.defaultText);

  frmMyInputBox box(parent);
  if (!request.title.isEmpty()) box.setWindowTitle(request.title);
  box.setMasked(request.masked);
  if (!request.acceptCaption.isEmpty()) box.cmdOk->setText(request.acceptCaption);
  if (request.answerButtonsOnly)
    for (QPushButton *b : {box.cmdExplorer, box.cmdSmallExplorer, box.cmdDesktop, box.cmdScanner}) b->hide();
  if (inputBoxPreparer()) inputBoxPreparer()(box);
  const bool accepted = box.exec() == QDialog::Accepted;
  std::optional<QString> answer;
  if (accepted) answer = host.value(inputboxvalue::Answer).toString();

  host.DialogResult = savedResult;
  host.setValue(inputboxvalue::Prompt, savedPrompt);
  host.setValue(inputboxvalue::PresetText, savedPreset);
  host.setValue(inputboxvalue::Answer, savedAnswer);
  return answer;
}

}  // namespace vh
