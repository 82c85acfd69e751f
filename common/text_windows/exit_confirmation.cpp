#include "common/text_windows/exit_confirmation.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/elided_label.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {

ExitQuestion exitQuestionFor(const QString &program) {
  static const QHash<QString, ExitQuestion> table = {
      {QStringLiteral("VH_Scribe"), {true, QStringLiteral("Exiting Word Processor, close this file ?")}},
      {QStringLiteral("VH_Workbench"), {true, QStringLiteral("Exiting Text Tool, close this file ?")}},
      {QStringLiteral("VH_Shelver"), {false, QStringLiteral("Exit File Manager ?")}},
      {QStringLiteral("VH_Pagewright"), {false, QStringLiteral("Exit Pagewright ?")}},
      {QStringLiteral("VH_Vault"), {false, QStringLiteral("Exit Database Editor  ?")}},
      {QStringLiteral("VH_Grower"), {false, QStringLiteral("Exit  Grower ?")}},
      {QStringLiteral("VH_Tabulist"), {false, QStringLiteral("Exit  VH Tabulist ?")}},
      {QStringLiteral("VH_Abacus"), {false, QStringLiteral("Exit Calculator ?")}},
      {QStringLiteral("VH_Foundry"), {false, QStringLiteral("Exit  VH Foundry ?")}},
      {QStringLiteral("VH_Roamer"), {false, QStringLiteral("Exit Roamer ?")}},
  };
  const auto it = table.constFind(program);
  if (it != table.constEnd()) return *it;
  return {false, QStringLiteral("Exit ") + program + QStringLiteral(" ?")};
}

namespace {
QFrame *separator(QWidget *parent) {
  auto *line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}
}  // namespace

frmDoExit::frmDoExit(const QString &program, QWidget *parent, const ExitStorage *storage) : QDialog(parent) {
  const ExitQuestion q = exitQuestionFor(program);
  setWindowTitle(program);
  lblQuestion = new QLabel(q.question, this);
  cmdYes = new QPushButton(QStringLiteral("&Yes"), this);
  cmdNo = new QPushButton(QStringLiteral("&No"), this);
  // Enter is "&Yes" unless another button has the focus: Enter on "&No"
  // must never end the program.
  cmdYes->setDefault(true);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lblQuestion);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdYes);
  buttons->addWidget(cmdNo);

  if (q.perFile) {
    const QString path = Host::current().value(QStringLiteral("ExitFilePath")).toString();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A long name or folder gives way in its middle: the question stays on
    // the screen with both ends of what it names.
    lblFile = new ElidedLabel(path.mid(slash + 1), this);
    lblPath = new ElidedLabel(path.left(slash + 1), this);
    cmdExplorer = new QPushButton(QStringLiteral("E&xplorer"), this);
    buttons->insertWidget(0, cmdExplorer);

    // The separators end 60 twips and the file and path lines 160 twips
    // before the right edge.
    auto *lines = new QVBoxLayout;
    lines->setContentsMargins(0, 0, twipsToPixels(60), 0);
    lines->addWidget(separator(this));
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, twipsToPixels(160 - 60), 0);
    grid->addWidget(new QLabel(QStringLiteral("File:"), this), 0, 0);
    grid->addWidget(lblFile, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Path:"), this), 1, 0);
    grid->addWidget(lblPath, 1, 1);
    grid->setColumnStretch(1, 1);
    lines->addLayout(grid);
    lines->addWidget(separator(this));
    layout->addLayout(lines);

    setFixedHeight(twipsToPixels(kExitBoxHeightTwips));
    setMinimumWidth(twipsToPixels(kExitBoxMinWidthTwips));
    connect(cmdExplorer, &QPushButton::clicked, this,
            [] { ExploreFolder(Host::current().activeDocumentFolder()); });
  }
  if (storage) {
    storage_ = *storage;
    hasStorage_ = true;
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(frame);
    cmdViewStorage = new QPushButton(QStringLiteral("&View returns storage"), frame);
    lblStorage1 = new QLabel(frame);
    row->addWidget(cmdViewStorage);
    row->addWidget(new QLabel(QStringLiteral("Contents present ?"), frame));
    row->addWidget(lblStorage1);
    row->addStretch();
    layout->addWidget(frame);
    connect(cmdViewStorage, &QPushButton::clicked, this, [this] {
      if (storage_.view) storage_.view();
      ShowStorageState();
      if (!storage_.hasContents || !storage_.hasContents()) cmdYes->setFocus();
    });
  }
  layout->addLayout(buttons);
  if (hasStorage_) ShowStorageState();

  connect(cmdYes, &QPushButton::clicked, this, &frmDoExit::ConfirmExit);
  connect(cmdNo, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 0;
    reject();
  });
}

void frmDoExit::ShowStorageState() {
  if (!hasStorage_) return;
  const bool present = storage_.hasContents && storage_.hasContents();
  lblStorage1->setText(present ? QStringLiteral("YES") : QStringLiteral("NO"));
  if (present)
    setTabOrder(cmdViewStorage, cmdYes);
  else
    setTabOrder(cmdYes, cmdViewStorage);
  (present ? static_cast<QWidget *>(cmdViewStorage) : cmdYes)->setFocus();
}

void frmDoExit::ConfirmExit() {
  while (hasStorage_ && storage_.altered && storage_.altered()) {
    const int answer = msgBox(QStringLiteral("The storage contents have been altered.\r\n\r\n"
                                             "Save these contents before exiting?"),
                              mb::YesNoCancel | mb::Exclamation, QString(), this);
    if (answer == mb::No) break;
    if (answer != mb::Yes) return;
    if (!storage_.view) break;
    // Only contents that were saved or emptied let the exit go on; the
    // question comes again otherwise.
    if (storage_.view) storage_.view();
    ShowStorageState();
  }
  Host::current().DialogResult = 1;
  accept();
}

void frmDoExit::showModal(const QString &program, QWidget *parent, const ExitStorage *storage,
                          const std::function<void(frmDoExit &)> &dress) {
  frmDoExit box(program, parent, storage);
  if (dress) dress(box);
  runModal(box);
}

}  // namespace vh
