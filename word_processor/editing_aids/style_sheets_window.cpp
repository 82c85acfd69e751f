#include "word_processor/editing_aids/style_sheets_window.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/message_box.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/headings.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
// What each line of a style sheet sets, as the list shows it.
const char *const kFeatureNames[29] = {
    "Heading 1: font", "Heading 1: size", "Heading 1: bold", "Heading 1: italic",
    "Heading 2: font", "Heading 2: size", "Heading 2: bold", "Heading 2: italic",
    "Heading 3: font", "Heading 3: size", "Heading 3: bold", "Heading 3: italic",
    "Heading 4: font", "Heading 4: size", "Heading 4: bold", "Heading 4: italic",
    "Default font",    "Default size",    "Default bold",    "Default italic",
    "Custom font",     "Custom size",     "Custom bold",     "Custom italic",
    "Spacing before",  "Spacing after",   "Line spacing",    "Alignment",
    "Tab width"};
}  // namespace

frmStyleSheets::frmStyleSheets(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmStyleSheets"));
  setWindowTitle(QStringLiteral("Available style sheet features"));
  lblStyleSheet = new QLabel(this);
  lblStyleSheet->setObjectName(QStringLiteral("lblStyleSheet"));
  lblStyleSheet->setWordWrap(true);
  lstFeatures = new QListWidget(this);
  lstFeatures->setObjectName(QStringLiteral("lstFeatures"));
  chkLoadStyleOnStartup = new QCheckBox(QStringLiteral("Load style sheet on startup"), this);
  chkLoadStyleOnStartup->setObjectName(QStringLiteral("chkLoadStyleOnStartup"));
  chkLoadStyleOnStartup->setChecked(G().settings.number(line::StyleSheetAtStart) == 1);
  cmdGetStyleSheet = new QPushButton(QStringLiteral("&Get style sheet"), this);
  cmdGetStyleSheet->setObjectName(QStringLiteral("cmdGetStyleSheet"));
  cmdSaveStyleSheet = new QPushButton(QStringLiteral("&Save style sheet"), this);
  cmdSaveStyleSheet->setObjectName(QStringLiteral("cmdSaveStyleSheet"));
  mnuAccept = new QPushButton(QStringLiteral("&Accept"), this);
  mnuAccept->setObjectName(QStringLiteral("mnuAccept"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdGetStyleSheet);
  buttons->addWidget(cmdSaveStyleSheet);
  buttons->addStretch(1);
  buttons->addWidget(mnuAccept);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lblStyleSheet);
  layout->addWidget(lstFeatures, 1);
  layout->addWidget(chkLoadStyleOnStartup);
  layout->addLayout(buttons);
  connect(cmdGetStyleSheet, &QPushButton::clicked, this, &frmStyleSheets::cmdGetStyleSheet_Click);
  connect(cmdSaveStyleSheet, &QPushButton::clicked, this, &frmStyleSheets::cmdSaveStyleSheet_Click);
  connect(mnuAccept, &QPushButton::clicked, this, &frmStyleSheets::mnuAccept_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(chkLoadStyleOnStartup, &QCheckBox::toggled, this,
          [](bool on) { G().settings.set(line::StyleSheetAtStart, on ? 1 : 0); });
  resize(460, 520);
  ApplyWindowStyle(this);
  // The sheet named in the settings is read (not applied) as the window opens.
  currentPath_ = G().settings.text(line::StyleSheetFile);
  if (QFileInfo(currentPath_).isFile()) ReadStyleSheetFile(false);
  showSheet();
}

void frmStyleSheets::showModal(QWidget *parent) {
  frmStyleSheets window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmStyleSheets::showSheet() {
  const QString &path = currentPath_;
  lblStyleSheet->setText(path.isEmpty() ? QStringLiteral("No style sheet chosen") : path);
  lstFeatures->clear();
  const QStringList &sheet = G().StyleSheetLines;
  for (int i = 1; i <= 29; ++i)
    lstFeatures->addItem(QLatin1String(kFeatureNames[i - 1]) + QStringLiteral(":  ") + (i < sheet.size() ? sheet.at(i).trimmed() : QString()));
  mnuAccept->setEnabled(!sheet.isEmpty());
}

void frmStyleSheets::cmdGetStyleSheet_Click() {
  TextWindowPick pick;
  pick.pattern = QStringLiteral("*.sty");
  pick.title = QStringLiteral("Get style sheet");
  pick.proposed = G().settings.text(line::StyleSheetFile);
  const std::optional<QString> path = pickTextWindowFile(pick);
  if (!path || path->isEmpty()) return;
  const QString before = G().settings.text(line::StyleSheetFile);
  G().settings.set(line::StyleSheetFile, *path);
  // A file that cannot be read leaves the sheet that was chosen.
  if (!ReadStyleSheetFile(false)) G().settings.set(line::StyleSheetFile, before);
  currentPath_ = G().settings.text(line::StyleSheetFile);
  showSheet();
}

// The fonts the program holds and the sheet's paragraph values, under a
// name; the default sheet stays the default.
void frmStyleSheets::cmdSaveStyleSheet_Click() {
  TextWindowPick pick;
  pick.save = true;
  pick.pattern = QStringLiteral("*.sty");
  pick.title = QStringLiteral("Save style sheet");
  pick.proposed = currentPath_;
  const std::optional<QString> path = pickTextWindowFile(pick);
  if (!path || path->isEmpty()) return;
  if (!WriteStyleSheetFile(*path)) {
    msgBox(QStringLiteral("The style sheet could not be written: ") + *path, mb::OkOnly | mb::Exclamation);
    return;
  }
  currentPath_ = *path;
  showSheet();
}

void frmStyleSheets::mnuAccept_Click() {
  ApplyStyleSheet(G().StyleSheetLines, true);
  Host::current().DialogResult = 1;
  accept();
}

}  // namespace vh::scribe
