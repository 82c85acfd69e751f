#include "word_processor/editing_aids/macro_window.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {

QString programFile(const char *name) { return QDir(G().programFolder).filePath(QLatin1String(name)); }
QString macroPath() { return Host::current().setting(QStringLiteral("MacroFile")).toString(); }

}  // namespace

QString macroCommandListPath() { return programFile("VH_Scribe_MacroCommands.lst"); }

QString ExpandCounter(const QString &text, int runCounter) {
  const qsizetype at = text.indexOf(QStringLiteral("^n"), 0, Qt::CaseInsensitive);
  if (at < 0) return text;
  return text.left(at) + QString::number(runCounter) + text.mid(at + 2);
}

frmMacroFunction::frmMacroFunction(QWidget *parent) : MacroFrame(macroCommandListPath(), parent) {
  Options o;
  o.askBeforeDroppingChanges = true;
  o.keepEmptyCommandLines = true;
  o.reportEmptyMacroPath = true;
  o.alteredText = QStringLiteral("Text altered");
  setOptions(o);
  setAttribute(Qt::WA_DeleteOnClose);
  ApplyWindowStyle(this);
}

void frmMacroFunction::mnuStartMacro_Click() { ShowOptionUnavailable(); }

void frmMacroFunction::mnuHelp_Click() {
  const QString path = programFile("VH_Scribe_MacroHelp.rtf");
  if (!QFileInfo(path).isFile()) {
    ReportMissingFile(path, 0);
    return;
  }
  text_viewer::frmShowText::showFile(path, this);
  txtMacro->setFocus();
}

void frmMacroFunction::mnuInfo_Click() { ShowFileInfo(macroPath(), nullptr); }

void frmMacroFunction::mnuSettings_Click() {
  frmMacroSettings::showModal(this);
  txtMacro->setFocus();
}

void frmMacroFunction::cmdSurveyFiles_Click() { Host::current().runSmallExplorer(FolderOfActiveText()); }

void frmMacroFunction::cmdWordList_Click() {
  const QString word = PickWordFromList(this);
  txtMacro->setFocus();
  if (!word.isEmpty()) txtMacro->insertPlainText(word);
}

QString frmMacroFunction::askMacroFile(const QString &title, bool save) {
  const QString keep = QDir::currentPath();
  const QString chosen = PickFileFromTree(this, title, QStringLiteral("*.mcf"), macroPath(), save);
  QDir::setCurrent(keep);
  return chosen;
}

frmMacroFunction *showMacroEditor(QWidget *parent) {
  static QPointer<frmMacroFunction> open;
  if (!open) {
    open = new frmMacroFunction(parent);
    open->LoadMacroFile();
    open->ReadCommandList();
    if (open->lstMacroCommands->count() > 0) open->lstMacroCommands->setCurrentRow(0);
  }
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

frmMacroSettings::frmMacroSettings(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMacroSettings"));
  setWindowTitle(QStringLiteral("Macro settings"));
  Host &h = Host::current();
  auto *layout = new QVBoxLayout(this);
  auto *options = new QGroupBox(QStringLiteral(" Macro options "), this);
  auto *ol = new QVBoxLayout(options);
  auto box = [&](QCheckBox *&b, const char *name, const QString &caption, const QString &role) {
    b = new QCheckBox(caption, options);
    b->setObjectName(QLatin1String(name));
    b->setChecked(h.setting(role, 0).toInt() == 1);
    connect(b, &QCheckBox::clicked, this, [role](bool on) { Host::current().setSetting(role, on ? 1 : 0); });
    ol->addWidget(b);
  };
  box(chkConfirmMacroBegin, "chkConfirmMacroBegin", QStringLiteral("Confirm start of macro"),
      QStringLiteral("MacroConfirmStart"));
  box(chkAutoSaveMacro, "chkAutoSaveMacro", QStringLiteral("Autosave macro on exiting processor"),
      QStringLiteral("AutoSaveMacro"));
  box(chkMacroVerbose, "chkMacroVerbose", QStringLiteral("Confirm each step of macro"),
      QStringLiteral("MacroConfirmEachStep"));
  layout->addWidget(options);
  auto *altD = new QGroupBox(this);
  auto *al = new QVBoxLayout(altD);
  al->addWidget(new QLabel(QStringLiteral("Use <Alt-D> to activate one of the following:"), altD));
  const int current = h.setting(QStringLiteral("Cleaning.AltDChoice"), 0).toInt();
  auto option = [&](QRadioButton *&b, const char *name, const QString &caption, int value) {
    b = new QRadioButton(caption, altD);
    b->setObjectName(QLatin1String(name));
    b->setAutoExclusive(false);  // choice 4 ticks none of them
    b->setChecked(current == value);
    connect(b, &QRadioButton::clicked, this, [this, b, value] {
      for (QRadioButton *other : {Option1, Option2, Option3, Option4}) other->setChecked(other == b);
      Host::current().setSetting(QStringLiteral("Cleaning.AltDChoice"), value);
    });
    al->addWidget(b);
  };
  option(Option1, "Option1", QStringLiteral("Formatting macro"), 0);
  option(Option2, "Option2", QStringLiteral("Case alteration"), 1);
  option(Option3, "Option3", QStringLiteral("Outline tree of text"), 2);
  option(Option4, "Option4", QStringLiteral("Run macro module"), 3);
  layout->addWidget(altD);
  auto *close = new QPushButton(QStringLiteral("C&lose"), this);
  close->setObjectName(QStringLiteral("cmdCloseWindow"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(close, 0, Qt::AlignRight);
  ApplyWindowStyle(this);
}

void frmMacroSettings::showModal(QWidget *parent) {
  frmMacroSettings w(parent);
  runModal(w);
}

}  // namespace vh::scribe
