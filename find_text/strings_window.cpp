#include "find_text/strings_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "find_text/search_aid_windows.h"
#include "find_text/seeker_routines.h"
#include "find_text/seeker_settings.h"

namespace vh::seeker {

namespace {

constexpr int kStringsHeightTwips = 5880;
constexpr int kStringsMinWidthTwips = 4600;
const QString kFtsFilter = QStringLiteral("Find Text Settings (*.fts)");
// Eight values of a line each: a file of this size is something else.
constexpr qint64 kLargestFtsFileBytes = qint64(16) * 1024 * 1024;

bool switchOn(const QString &line) {
  bool ok = false;
  const long long n = line.trimmed().toLongLong(&ok);
  return ok && n != 0;
}

}  // namespace

QByteArray ftsFileBytes(const SearchStrings &v) {
  auto bit = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
  return joinListLines({v.find, v.replace, v.templates, bit(v.doReplace), bit(v.confirm), bit(v.caseSensitive),
                        bit(v.halt), bit(v.collect)});
}

SearchStrings ftsFromLines(const QStringList &lines, const SearchStrings &before) {
  SearchStrings v = before;
  auto text = [&](int i, QString &value) {
    if (i < lines.size()) value = lines[i];
  };
  auto flag = [&](int i, bool &value) {
    if (i < lines.size()) value = switchOn(lines[i]);
  };
  text(0, v.find);
  text(1, v.replace);
  text(2, v.templates);
  flag(3, v.doReplace);
  flag(4, v.confirm);
  flag(5, v.caseSensitive);
  flag(6, v.halt);
  flag(7, v.collect);
  return v;
}

QString ftsValuesProblem(const SearchStrings &v) {
  const std::pair<const QString *, const char *> texts[] = {
      {&v.find, "string to find"}, {&v.replace, "string to replace"}, {&v.templates, "template"}};
  for (const auto &[value, name] : texts)
    if (value->contains(QLatin1Char('\r')) || value->contains(QLatin1Char('\n')))
      return QStringLiteral("The ") + QLatin1String(name) +
             QStringLiteral(" holds a line break.\r\n\r\nA settings file keeps each value on a line of its own, so "
                            "these values cannot be saved: nothing was written.");
  return QString();
}

frmFindReplaceStrings::frmFindReplaceStrings(SeekerSettings &settings, const SearchStrings &current, QWidget *parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmFindReplaceStrings"));
  setWindowTitle(QStringLiteral("Specify strings for search"));
  auto *layout = new QVBoxLayout(this);
  auto *menus = new QMenuBar(this);
  layout->setMenuBar(menus);
  auto item = [&](const char *name, const QString &caption) {
    QAction *a = menus->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
  };
  mnuCancel = item("mnuCancel", QStringLiteral("&Close"));
  mnuLoad = item("mnuLoad", QStringLiteral("&Load settings"));
  mnuSave = item("mnuSave", QStringLiteral("&Save settings"));
  mnuOptions = item("mnuOptions", QStringLiteral("&Options"));
  mnuProceed = item("mnuProceed", QStringLiteral("&Proceed"));

  auto *bar = new QHBoxLayout;
  layout->addLayout(bar);
  auto tool = [&](const char *name, const QString &face, const QString &tip) {
    return addToolButton(this, bar, name, face, tip);
  };
  cmdExit = tool("cmdExit", QStringLiteral("X"), QStringLiteral("Close window"));
  cmdLoad = tool("cmdLoad", QStringLiteral("Load"), QStringLiteral("Load file with values"));
  cmdSave = tool("cmdSave", QStringLiteral("Save"), QStringLiteral("Save values to disk file"));
  cmdOptions = tool("cmdOptions", QStringLiteral("Options"), QStringLiteral("Set options for search"));
  cmdProceed = tool("cmdProceed", QStringLiteral("Proceed"), QStringLiteral("Proceed"));
  bar->addStretch();

  auto *frame = new QGroupBox(this);
  auto *grid = new QGridLayout(frame);
  grid->addWidget(new QLabel(QStringLiteral("Enter string to find"), frame), 0, 0, 1, 3);
  txtFindString = objectNamed(new QLineEdit(frame), "txtFindString");
  grid->addWidget(txtFindString, 1, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Enter string to replace"), frame), 2, 0, 1, 3);
  txtReplaceString = objectNamed(new QLineEdit(frame), "txtReplaceString");
  grid->addWidget(txtReplaceString, 3, 0, 1, 2);
  cmdSwitch = objectNamed(new QPushButton(QStringLiteral("<>"), frame), "cmdSwitch");
  cmdSwitch->setToolTip(QStringLiteral("Exchange the two strings"));
  grid->addWidget(cmdSwitch, 3, 2);
  grid->addWidget(new QLabel(QStringLiteral("Enter template to be used"), frame), 4, 0, 1, 3);
  txtCustomTemplate = objectNamed(new QLineEdit(frame), "txtCustomTemplate");
  grid->addWidget(txtCustomTemplate, 5, 0, 1, 3);
  cmdClear = objectNamed(new QPushButton(QStringLiteral("C&lear"), frame), "cmdClear");
  cmdAddSection = objectNamed(new QPushButton(QStringLiteral("&Add section"), frame), "cmdAddSection");
  grid->addWidget(cmdClear, 6, 0);
  grid->addWidget(cmdAddSection, 6, 1);
  grid->addWidget(new QLabel(QStringLiteral(" ;*X*.*"), frame), 6, 2);
  txtFilePattern = objectNamed(new QComboBox(frame), "txtFilePattern");
  txtFilePattern->setEditable(true);
  txtFilePattern->addItems({QStringLiteral("*.*"), QStringLiteral("*.rtf"), QStringLiteral("*.doc;*.docx"),
                            QStringLiteral("*.rtf;*.doc;*.docx"), QStringLiteral("*.txt;*.asc;*.lst"),
                            QStringLiteral("*.htm;*.html;*.xhtml"),
                            QStringLiteral("*.rtf;*.doc;*.docx;*.txt;*.asc;*.lst;*.htm;*.html;*.xhtml")});
  grid->addWidget(txtFilePattern, 7, 0, 1, 3);
  auto *rule = new QFrame(frame);
  rule->setFrameShape(QFrame::HLine);
  grid->addWidget(rule, 8, 0, 1, 3);
  auto check = [&](const char *name, const QString &caption, int row) {
    auto *c = objectNamed(new QCheckBox(caption, frame), name);
    grid->addWidget(c, row, 0, 1, 3);
    return c;
  };
  chkDoReplace = check("chkDoReplace", QStringLiteral("Replace find string with second one?"), 9);
  chkAndConfirm = check("chkAndConfirm", QStringLiteral("Confirm all replacements?"), 10);
  chkCaseSensitive = check("chkCaseSensitive", QStringLiteral("Case sensitive search"), 11);
  chkHaltAtFinds = check("chkHaltAtFinds", QStringLiteral("Halt at finds and view"), 12);
  chkJustCollectFileNames = check("chkJustCollectFileNames", QStringLiteral("Just collect filenames"), 13);
  layout->addWidget(frame);
  layout->addStretch();

  const QString pattern = settings_.text(line::FilePattern);
  txtFilePattern->setEditText(pattern.isEmpty() ? QStringLiteral("*.*") : pattern);
  SearchStrings shown = current;
  // Collecting names excludes halting.
  if (shown.collect) shown.halt = false;
  setValues(shown);
  setMinimumWidth(twipsToPixels(kStringsMinWidthTwips));
  setFixedHeight(std::max(twipsToPixels(kStringsHeightTwips), sizeHint().height()));
  resize(std::max(width(), twipsToPixels(6200)), height());

  connect(mnuCancel, &QAction::triggered, this, &QDialog::reject);
  connect(cmdExit, &QToolButton::clicked, mnuCancel, &QAction::trigger);
  connect(mnuLoad, &QAction::triggered, this, &frmFindReplaceStrings::mnuLoad_Click);
  connect(cmdLoad, &QToolButton::clicked, mnuLoad, &QAction::trigger);
  connect(mnuSave, &QAction::triggered, this, &frmFindReplaceStrings::mnuSave_Click);
  connect(cmdSave, &QToolButton::clicked, mnuSave, &QAction::trigger);
  connect(mnuOptions, &QAction::triggered, this, [this] { frmOptions::edit(settings_, this); });
  connect(cmdOptions, &QToolButton::clicked, mnuOptions, &QAction::trigger);
  connect(mnuProceed, &QAction::triggered, this, &frmFindReplaceStrings::mnuProceed_Click);
  connect(cmdProceed, &QToolButton::clicked, mnuProceed, &QAction::trigger);
  connect(cmdSwitch, &QPushButton::clicked, this, &frmFindReplaceStrings::cmdSwitch_Click);
  connect(cmdClear, &QPushButton::clicked, txtCustomTemplate, &QLineEdit::clear);
  connect(cmdAddSection, &QPushButton::clicked, this, &frmFindReplaceStrings::cmdAddSection_Click);
  connect(txtFilePattern, &QComboBox::textActivated, txtCustomTemplate, &QLineEdit::setText);
}

std::optional<SearchStrings> frmFindReplaceStrings::ask(SeekerSettings &settings, const SearchStrings &current,
                                                        QWidget *parent) {
  frmFindReplaceStrings window(settings, current, parent ? parent : Host::current().mainWindow());
  runModal(window);
  return window.handedOver;
}

SearchStrings frmFindReplaceStrings::values() const {
  SearchStrings v;
  v.find = txtFindString->text();
  v.replace = txtReplaceString->text();
  v.templates = txtCustomTemplate->text();
  v.doReplace = chkDoReplace->isChecked();
  v.confirm = chkAndConfirm->isChecked();
  v.caseSensitive = chkCaseSensitive->isChecked();
  v.halt = chkHaltAtFinds->isChecked();
  v.collect = chkJustCollectFileNames->isChecked();
  return v;
}

void frmFindReplaceStrings::setValues(const SearchStrings &v) {
  txtFindString->setText(v.find);
  txtReplaceString->setText(v.replace);
  txtCustomTemplate->setText(v.templates);
  chkDoReplace->setChecked(v.doReplace);
  chkAndConfirm->setChecked(v.confirm);
  chkCaseSensitive->setChecked(v.caseSensitive);
  chkHaltAtFinds->setChecked(v.halt);
  chkJustCollectFileNames->setChecked(v.collect);
}

void frmFindReplaceStrings::mnuProceed_Click() {
  if (!txtFindString->text().trimmed().isEmpty()) {
    SearchStrings v = values();
    if (v.collect) v.halt = false;
    handedOver = v;
  }
  accept();
}

void frmFindReplaceStrings::cmdSwitch_Click() {
  const QString find = txtFindString->text();
  txtFindString->setText(txtReplaceString->text());
  txtReplaceString->setText(find);
}

void frmFindReplaceStrings::cmdAddSection_Click() {
  QString text = txtCustomTemplate->text();
  text += text.isEmpty() ? QStringLiteral("*X*.*") : QStringLiteral(";*X*.*");
  txtCustomTemplate->setText(text);
  txtCustomTemplate->setCursorPosition(int(text.size()) - 4);
  txtCustomTemplate->setFocus();
}

void frmFindReplaceStrings::mnuSave_Click() {
  // A line break would shift every later value of the file when it is
  // loaded again.
  if (const QString problem = ftsValuesProblem(values()); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString current = QDir::currentPath();
  std::optional<QString> chosen =
      askListFile(true, QStringLiteral("Save values to a settings file"), settings_.text(line::LastFtsFile), kFtsFilter,
                  QStringLiteral("fts"));
  QDir::setCurrent(current);
  if (!chosen) return;
  if (QFileInfo(*chosen).suffix().isEmpty()) {
    // The dialog asked about the name without its ending, not this one.
    const QString named = *chosen + QStringLiteral(".fts");
    if (!mayReplaceRenamed(*chosen, named, this)) return;
    *chosen = named;
  }
  settings_.set(line::LastFtsFile, *chosen);
  // Whole or not at all: a file that cannot be written keeps its old
  // values.
  QString error;
  if (!writeWholeFile(*chosen, ftsFileBytes(values()), &error)) ReportFailedSave(*chosen, error);
}

void frmFindReplaceStrings::mnuLoad_Click() {
  const QString current = QDir::currentPath();
  const std::optional<QString> chosen =
      askListFile(false, QStringLiteral("Load Find Text Settings file"), settings_.text(line::LastFtsFile), kFtsFilter);
  QDir::setCurrent(current);
  if (!chosen || !QFileInfo::exists(*chosen)) return;
  // A pipe, a device, a file of another kind or one far larger than eight
  // values is not read, and the window keeps its values.
  QByteArray bytes;
  QString failure;
  ListReadRules rules{QStringLiteral("It holds zero bytes: it is no settings file.")};
  rules.limit = kLargestFtsFileBytes;
  rules.tooLarge = QStringLiteral("The file is too large for a settings file.");
  if (readListBytes(*chosen, &bytes, &failure, rules) != ListFileStatus::Ok) {
    msgBox(QStringLiteral("This settings file could not be read; the values are left as they were:\r\n\r\n") +
               *chosen + QStringLiteral("\r\n\r\n") + failure,
           mb::OkOnly | mb::Exclamation);
    return;
  }
  settings_.set(line::LastFtsFile, *chosen);
  // A file cut short sets the values it holds and leaves the others.
  setValues(ftsFromLines(splitListLines(bytes), values()));
}

}  // namespace vh::seeker

#include "moc_strings_window.cpp"
